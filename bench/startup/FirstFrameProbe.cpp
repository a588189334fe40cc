// Preloaded into a program started by bench_startup: when the first main
// window has been exposed and painted, it writes the monotonic clock (in
// nanoseconds) and the number of shared objects then loaded to the file
// descriptor named by FIRST_FRAME_FD, and ends the program at once.
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int LoadedObjectCount()
{
    int count = 0;
    dl_iterate_phdr([](dl_phdr_info*, size_t, void* data) { return ++*static_cast<int*>(data), 0; }, &count);
    return count;
}

void ReportAndEnd()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = now.tv_sec * 1000000000LL + now.tv_nsec;
    const char* fd = std::getenv("FIRST_FRAME_FD");
    if (fd) {
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%lld %d\n", nanoseconds, LoadedObjectCount());
        [[maybe_unused]] const ssize_t written = write(std::atoi(fd), line, size_t(length));
    }
    _exit(0);
}

bool IsMainWindow(const QObject* object)
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == object && widget->inherits("QMainWindow"))
            return true;
    return false;
}

// Sees every event before it is delivered: after the main window's first
// expose event, the next turn of the event loop finds it painted.
class FirstFrameWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Expose && IsMainWindow(watched)
            && static_cast<QWindow*>(watched)->isExposed()) {
            seen_ = true;
            QTimer::singleShot(0, ReportAndEnd);
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallWatch()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWatch)
