// Preloaded into a program started by bench_startup. It watches the program's
// main window: a frame is the end of an event-loop turn in which a widget of
// the exposed main window painted; the first frame is the first such turn.
// The program is ready for input when its main thread, after the first
// frame, last began to wait for events: work it does after a frame (a click
// would wait for it) counts to the start. Once the window has painted
// nothing for FIRST_FRAME_SETTLED_MS milliseconds, the probe writes one line
// to the file descriptor named by FIRST_FRAME_FD: the monotonic clock and the
// process's processor time, in nanoseconds, at the first frame, at the last
// frame and when ready, the number of frames, the number of shared objects
// loaded at the first frame, and the numbers of the callgrind dumps taken at
// the first frame, the last frame and when ready; and ends the program at
// once. Run under callgrind, it dumps the counts at every frame and every
// wait after the first frame, so that the instructions up to each moment can
// be read from the dumps. The text cursor does not blink, so that a focused
// line edit makes no frames, and the window never learns of the pointer, so
// that a pointer resting where the window opens (the middle of the screen on
// Xvfb) makes no hover frame: the start is counted as a user who has not yet
// moved the mouse sees it.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kDefaultSettledMs = 500;

long long Nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

int LoadedObjectCount()
{
    int count = 0;
    dl_iterate_phdr([](dl_phdr_info*, size_t, void* data) { return ++*static_cast<int*>(data), 0; }, &count);
    return count;
}

struct Frame {
    long long wall = 0;
    long long cpu = 0;
    int dump = 0;
};

bool IsPointerEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

bool InExposedMainWindow(const QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const QWidget* window = static_cast<const QWidget*>(object)->window();
    return window->inherits("QMainWindow") && window->windowHandle() && window->windowHandle()->isExposed();
}

// Sees every event before it is delivered: a paint in the main window makes
// a frame, which is stamped at the next turn of the event loop, when the
// window has been painted and flushed.
class FrameWatch : public QObject {
public:
    FrameWatch()
    {
        const char* settled = std::getenv("FIRST_FRAME_SETTLED_MS");
        settled_.setSingleShot(true);
        settled_.setInterval(settled ? std::atoi(settled) : kDefaultSettledMs);
        connect(&settled_, &QTimer::timeout, this, &FrameWatch::ReportAndEnd);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (IsPointerEvent(event) && (watched->isWidgetType() || watched->isWindowType()))
            return true;
        if (event->type() == QEvent::Paint && !stampPending_ && InExposedMainWindow(watched)) {
            stampPending_ = true;
            QTimer::singleShot(0, this, &FrameWatch::Stamp);
        }
        return false;
    }

private:
    Frame Now(const char* dumpName)
    {
        CALLGRIND_DUMP_STATS_AT(dumpName);
        return {Nanoseconds(CLOCK_MONOTONIC), Nanoseconds(CLOCK_PROCESS_CPUTIME_ID), ++dumps_};
    }

    void Stamp()
    {
        stampPending_ = false;
        last_ = Now("frame");
        if (++frames_ == 1) {
            first_ = last_;
            objects_ = LoadedObjectCount();
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    &FrameWatch::StampWait);
        }
        ready_ = last_;
        settled_.start();
    }

    void StampWait() { ready_ = Now("wait"); }

    void ReportAndEnd()
    {
        if (const char* fd = std::getenv("FIRST_FRAME_FD")) {
            char line[240];
            const int length = std::snprintf(line, sizeof line, "%lld %lld %lld %lld %lld %lld %d %d %d %d %d\n",
                                             first_.wall, first_.cpu, last_.wall, last_.cpu, ready_.wall, ready_.cpu,
                                             frames_, objects_, first_.dump, last_.dump, ready_.dump);
            [[maybe_unused]] const ssize_t written = write(std::atoi(fd), line, size_t(length));
        }
        _exit(0);
    }

    QTimer settled_;
    bool stampPending_ = false;
    Frame first_;
    Frame last_;
    Frame ready_;
    int dumps_ = 0;
    int frames_ = 0;
    int objects_ = 0;
};

void InstallWatch()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QCoreApplication::instance()->installEventFilter(new FrameWatch);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWatch)
