/*
 * Runs the real main window inside a benchmark process and times what it does. The platform and
 * the settings folder are passed through environment variables, so they have to be set before the
 * QApplication and the window are made. StartedWindow then starts the program on a project, and
 * its steps trigger buttons and let the event queue drain through Settle before a time is taken. A
 * measurement that needs a fresh process goes through SecondsOfChild, which reads the time from
 * the child's standard output.
 */
#include "MainWindowSteps.h"

#include "ui/ProgramStart.h"
#include "ui/SingleInstance.h"

#include "core/Settings.h"
#include "core/UiServices.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QWindow>

#include <ctime>

namespace {

// Long enough for any window system to follow a resize.
constexpr int kResizeTimeoutMs = 60000;
// Long enough for a child to start, show a form of the largest project and
// end.
constexpr int kChildTimeoutMs = 600000;

// The handler that was in place before QuietPlatformNotes, to which the filter passes messages on.
// Install the filter only once: a second time it would be stored here as its own predecessor and
// call itself without end.
QtMessageHandler standardMessages = nullptr;

void PassOnAllButSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (standardMessages && !message.contains(QLatin1String("propagateSizeHints")))
        standardMessages(type, context, message);
}

}  // namespace

void UseOffscreenWithoutDisplay()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool UseBenchSettings(const QTemporaryDir& folder)
{
    // Child processes inherit this variable, so they use the same settings folder.
    qputenv(kConfigDirVariable, folder.path().toUtf8());
    QFile ini(folder.filePath(QStringLiteral("Zodoze.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    return ini.write("[Config]\nWork_Path=" + folder.path().toUtf8() + "/\n") > 0;
}

void QuietPlatformNotes()
{
    standardMessages = qInstallMessageHandler(PassOnAllButSizeHints);
}

// Handling one event can post others, such as a layout request that leads to a paint, hence
// several rounds. The fixed count keeps the wait bounded.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void Idle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

__attribute__((noinline)) void ResizeAsUser(QWidget& window, QSize size)
{
    // Resizing the native window, which exists only once the widget has been created on screen,
    // makes the new size reach the widget as an event from the window system. The loop waits for
    // that.
    window.windowHandle()->resize(size);
    QElapsedTimer timer;
    timer.start();
    while (window.size() != size && timer.elapsed() < kResizeTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    Settle();
}

// Processor time of all threads of this process, not elapsed time; only the difference of two
// calls is meaningful.
double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::optional<double> SecondsOfChild(const QStringList& arguments)
{
    QProcess child;
    // Errors go straight to the console, leaving standard output to hold just the number.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return std::nullopt;
    bool timed = false;
    const double seconds = child.readAllStandardOutput().trimmed().toDouble(&timed);
    return timed ? std::optional(seconds) : std::nullopt;
}

StartedWindow::StartedWindow(const QString& project, QSize size)
{
    // Set before Main runs, so that a message box gets its default answer instead of waiting for a
    // user.
    window_.SetBoxAnswerer(
        [](const QString&, const QString&, MsgButtons buttons, MsgIcon) { return DefaultAnswer(buttons); });
    InstallUi(&window_);
    // A fresh identifier for each window keeps it apart from any other running instance.
    SingleInstance instance(QStringLiteral("zodoze-bench-") + QUuid::createUuid().toString(QUuid::Id128));
    started_ = !Main(window_, instance, {project}).has_value();
    window_.showNormal();
    window_.resize(size);
    Settle();
}

StartedWindow::~StartedWindow()
{
    // Withdraws the pointer installed by the constructor while window_ still exists.
    InstallUi(nullptr);
}

// Objects count from 1 but the action names from 0: object 3 is SS_Objects_2. A disabled button
// gives null, like a missing one.
QAction* StartedWindow::ObjectButton(int object)
{
    auto* button = window_.findChild<QAction*>(QStringLiteral("SS_Objects_%1").arg(object - 1));
    return button && button->isEnabled() ? button : nullptr;
}

double StartedWindow::Show(QAction* button)
{
    QElapsedTimer timer;
    timer.start();
    button->trigger();
    Settle();
    return double(timer.nsecsElapsed()) * 1e-9;
}
