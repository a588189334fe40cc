// The print commands of the main window.
#include "MainWindow.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/LibraryBinding.h"
#include "core/Messages.h"
#include "reports/PrintCommand.h"

#include <QAction>

namespace {

// The printer library is loaded at the first print: when it cannot be, the
// command says so and the program goes on.
void RunReportCommand(QWidget* parent, ReportKind kind, const QString& caption)
{
    try {
        RunPrintCommand(parent, kind, caption);
    } catch (const LibraryError& error) {
        CursorDefault();
        ShowMessage(QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace

void FM_Main::ME_PrintData_Click()
{
    MouseMode = kMousePrintData;
    RunReportCommand(this, ReportKind::Data, findChild<QAction*>(QStringLiteral("ME_PrintData"))->text());
    MouseMode = kMouseNormal;
}

void FM_Main::ME_PrintResult_Click()
{
    MouseMode = kMousePrintResult;
    RunReportCommand(this, ReportKind::Result, printResultItem_->text());
    MouseMode = kMouseNormal;
}
