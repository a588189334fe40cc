// Zodoze: sizing a ship's rudder under a classification society's rules.
#include "ApplicationSetup.h"
#include "MainWindow.h"
#include "ProgramStart.h"
#include "SingleInstance.h"

#include "core/GeneralTools.h"

#include <QApplication>

// Runs the event loop only when Main returns no exit code; any code it returns, 0 included,
// becomes the result at once.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpApplication();
    QApplication::setApplicationName(ApplicationTitle());
    SingleInstance instance;
    FM_Main window;
    InstallUi(&window);
    const std::optional<int> exitCode = Main(window, instance, application.arguments().mid(1));
    const int result = exitCode ? *exitCode : application.exec();
    // The window is a local destroyed on return, so the pointer given to InstallUi is replaced
    // first.
    InstallUi(nullptr);
    return result;
}
