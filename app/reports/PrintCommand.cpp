#include "PrintCommand.h"

#include "Dll_Printer.h"
#include "PageWidth.h"
#include "PrintDialog.h"
#include "PrintDrivers.h"
#include "PrintTarget.h"
#include "PrinterChoice.h"
#include "SectionListDialog.h"
#include "TextPrimitives.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/RudderIni.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/PlateRebuild.h"

#include <QPrinter>

namespace {

// The sections chosen for the report.
struct SectionChoice {
    ZArray<Integer> blade;
    ZArray<Integer> horn;
};

// Drops the chosen result items whose results are missing, each with its
// warning; true when something is left to print.
bool KeepAvailableResults()
{
    for (int item = kResultBladeGeometryForces; item < PrintSettings.PrintItems.size(); ++item)
        if (IsItemChosen(PrintSettings, item) && !CheckResultAvailable(item, Results))
            PrintSettings.PrintItems[item] = kFalse;
    if (!IsAllZero(PrintSettings.PrintItems))
        return true;
    ShowMessage(StringId(2000));
    return false;
}

// Asks for the sections of the section items chosen; false when the user
// cancels a list.
bool ChooseReportSections(QWidget* parent, SectionChoice& choice)
{
    const TY_RudderData& rudder = Project.RudderData;
    // The section items have the same numbers in both reports.
    if (IsItemChosen(PrintSettings, kDataBladeSections)) {
        if (!ChooseSections(parent, SectionKind::Blade, rudder, rudder.Blade.Sections.UBound()))
            return false;
        CopySelection(choice.blade, ElementSelection);
    }
    if (IsItemChosen(PrintSettings, kDataHornSections)) {
        if (!ChooseSections(parent, SectionKind::HornHorizontal, rudder, rudder.Horn.HornSectH.UBound()))
            return false;
        CopySelection(choice.horn, ElementSelection);
    }
    return true;
}

void PrintReport(PrintTarget& target, ReportKind kind, const SectionChoice& sections)
{
    if (kind == ReportKind::Data)
        PrintDataItems(target, Project, PrintSettings, sections.blade, sections.horn);
    else
        PrintResultItems(target, Project, Results, PrintSettings, sections.blade, sections.horn);
}

void PrintOnPrinter(ReportKind kind, const SectionChoice& sections)
{
    const OwnedPrinter made;
    QPrinter& printer = *made;
    SetUpPrinter(printer, CurrentPrinter());
    PrintTarget target(printer);
    if (!target.IsActive()) {
        WarningBox(CurrentPrinter().IsPdfFile()
                       ? MessageText(Message::kPdfNotWritable).arg(CurrentPrinter().pdfFile)
                       : MessageText(Message::kPrinterUnusable).arg(CurrentPrinter().printerName));
        return;
    }
    PrintReport(target, kind, sections);
}

// The report in the print preview. Each showing draws the whole report from
// the start page again; the page counter keeps what a printing from the
// preview reached, and stays as it was when the preview closes unprinted.
void Preview(QWidget* parent, ReportKind kind, const SectionChoice& sections, const QString& caption)
{
    const OwnedPrinter made;
    QPrinter& printer = *made;
    SetUpPrinter(printer, CurrentPrinter());
    const Integer startPage = PrintSettings.PageNumber;
    // The pages' columns must fit the paper the preview's page setup chose,
    // as the print dialog checks them.
    const auto fits = [](QPrinter& pages) {
        return !Refused(
            PageWidthProblem(pages, PrintSettings.FontName, PrintSettings.FontSize, PrintSettings.LeftMargin));
    };
    const auto draw = [&](QPrinter& pages) {
        PrintSettings.PageNumber = startPage;
        PrintTarget target(pages);
        PrintReport(target, kind, sections);
    };
    CursorDefault();
    if (dll::ExecPrintPreview(printer, parent, caption, fits, draw) != QDialog::Accepted)
        PrintSettings.PageNumber = startPage;
}

void PrepareBladeForData()
{
    // Data the rebuild of the plates must drop are told, and stay within one
    // Undo.
    RebuildProjectPlates();
}

} // namespace

void RunPrintCommand(QWidget* parent, ReportKind kind, const QString& caption)
{
    const QString settingsFile = QString::fromLatin1(kSettingsFileName);
    ReadPrintData(settingsFile, PrintSettings);
    {
        FM_Print dialog(PrintSettings, parent);
        dialog.setWindowTitle(MenuCaptionText(caption));
        for (int item = 0; PrintItemName(kind, item) != QStringLiteral("Cancel"); ++item)
            dialog.AddItem(PrintItemName(kind, item), item);
        if (kind == ReportKind::Data)
            PrepareBladeForData();

        CursorHourglass();
        dialog.exec();
        CursorDefault();
        Ui().DoEvents();

        SectionChoice sections;
        const bool go = dialog.answer() != FM_Print::Answer::Cancel
                        && (kind == ReportKind::Data || KeepAvailableResults())
                        && ChooseReportSections(parent, sections);
        if (go && dialog.answer() == FM_Print::Answer::Ok)
            PrintOnPrinter(kind, sections);
        else if (go)
            Preview(parent, kind, sections, dialog.windowTitle());
    }
    Ui().DoEvents();
    WritePrintData(settingsFile, PrintSettings);
    CursorDefault();
}
