// Preloaded into a program started by bench_startup. It watches the program's
// main window: a frame is the end of an event-loop turn in which a widget of
// the exposed main window painted; the first frame is the first such turn.
// Once the window has painted nothing for FIRST_FRAME_SETTLED_MS
// milliseconds, the probe writes one line to the file descriptor named by
// FIRST_FRAME_FD: the monotonic clock and the process's processor time, in
// nanoseconds, at the first and at the last frame, the number of frames and
// the number of shared objects loaded at the first frame; and ends the
// program at once. Run under callgrind, it dumps the counts at every frame,
// so that the instructions up to each frame can be read from the dumps. The
// text cursor does not blink, so that a focused line edit makes no frames.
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
};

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
        if (event->type() == QEvent::Paint && !stampPending_ && InExposedMainWindow(watched)) {
            stampPending_ = true;
            QTimer::singleShot(0, this, &FrameWatch::Stamp);
        }
        return false;
    }

private:
    void Stamp()
    {
        stampPending_ = false;
        last_ = {Nanoseconds(CLOCK_MONOTONIC), Nanoseconds(CLOCK_PROCESS_CPUTIME_ID)};
        CALLGRIND_DUMP_STATS_AT("frame");
        if (++frames_ == 1) {
            first_ = last_;
            objects_ = LoadedObjectCount();
        }
        settled_.start();
    }

    void ReportAndEnd()
    {
        if (const char* fd = std::getenv("FIRST_FRAME_FD")) {
            char line[160];
            const int length = std::snprintf(line, sizeof line, "%lld %lld %lld %lld %d %d\n", first_.wall, first_.cpu,
                                             last_.wall, last_.cpu, frames_, objects_);
            [[maybe_unused]] const ssize_t written = write(std::atoi(fd), line, size_t(length));
        }
        _exit(0);
    }

    QTimer settled_;
    bool stampPending_ = false;
    Frame first_;
    Frame last_;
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
