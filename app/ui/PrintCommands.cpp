// The print commands of the main window.
#include "MainWindow.h"

#include "core/Globals.h"
#include "reports/PrintCommand.h"

#include <QAction>

void FM_Main::ME_PrintData_Click()
{
    MouseMode = kMousePrintData;
    RunPrintCommand(this, ReportKind::Data, findChild<QAction*>(QStringLiteral("ME_PrintData"))->text());
    MouseMode = kMouseNormal;
}

void FM_Main::ME_PrintResult_Click()
{
    MouseMode = kMousePrintResult;
    RunPrintCommand(this, ReportKind::Result, printResultItem_->text());
    MouseMode = kMouseNormal;
}
