/*
 * Keeps one printer choice for the whole run and carries it between a list control and a QPrinter.
 * An empty printer name stands for PDF output throughout, and the list shows that case as its last
 * entry.
 */
#include "PrinterChoice.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"

#include <QComboBox>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

PrinterChoice DefaultChoice()
{
    PrinterChoice choice;
    choice.printerName = QPrinterInfo::defaultPrinterName();
    if (choice.printerName.isEmpty()) {
        const QStringList installed = QPrinterInfo::availablePrinterNames();
        if (!installed.isEmpty())
            choice.printerName = installed.first();
    }
    return choice;
}

} // namespace

PrinterChoice& CurrentPrinter()
{
    static PrinterChoice choice = DefaultChoice();
    return choice;
}

void FillPrinterList(QComboBox& list)
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    list.clear();
    list.addItems(QPrinterInfo::availablePrinterNames());
    list.addItem(QString::fromLatin1(kPdfFileEntry));
    // With two installed printers the PDF entry has index 2. A chosen printer missing from the
    // list gives -1, and the first entry is selected instead.
    const int current = CurrentPrinter().IsPdfFile() ? list.count() - 1 : list.findText(CurrentPrinter().printerName);
    list.setCurrentIndex(current < 0 ? 0 : current);
    IsFillingControls = saved;
}

PrinterChoice ChoiceFromList(const QComboBox& list, PrinterChoice base)
{
    const int index = list.currentIndex();
    // The PDF entry is recognised by its place, not its text, so FillPrinterList must keep it
    // last.
    if (index >= 0)
        base.printerName = index == list.count() - 1 ? QString() : list.itemText(index);
    return base;
}

void SetPrinterFromList(const QComboBox& list)
{
    CurrentPrinter() = ChoiceFromList(list, CurrentPrinter());
}

void SetUpPrinter(QPrinter& printer, const PrinterChoice& choice)
{
    if (choice.IsPdfFile()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.pdfFile);
        printer.setPageSize(QPageSize(choice.pdfPaper));
        return;
    }
    printer.setPrinterName(choice.printerName);
}
