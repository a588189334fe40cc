/*
 * Thin wrappers over Qt's print classes, grouped behind plain functions so that callers need no
 * print-support header of their own. The printer from NewPrinter passes by reference through the
 * setters, the dialog and the preview.
 */
#include "Printer.h"

#include "ReportPreview.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace printer {

QPrinter* NewPrinter()
{
    return new QPrinter(QPrinter::HighResolution);
}

void DeletePrinter(QPrinter* printer)
{
    delete printer;
}

void SetPrinterName(QPrinter& printer, const QString& name)
{
    printer.setPrinterName(name);
}

void SetPdfOutput(QPrinter& printer, const QString& file)
{
    // Set before the file name, so the output is PDF whatever suffix the name has.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

int PrinterResolution(const QPrinter& printer)
{
    return printer.resolution();
}

void InstalledPrinters(QStringList& names)
{
    names = QPrinterInfo::availablePrinterNames();
}

void DefaultPrinterName(QString& name)
{
    name = QPrinterInfo::defaultPrinterName();
}

int ExecPrintDialog(QPrinter& printer, QWidget* parent)
{
    // The dialog works on the caller's printer itself, so accepted choices stay on it after the
    // return.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec();
}

int ExecPrintPreview(QPrinter& printer, QWidget* parent, const QString& caption,
                     const std::function<bool(QPrinter&)>& fits, const std::function<void(QPrinter&)>& draw)
{
    // The preview lives until its modal loop ends.
    ReportPreview preview(printer, fits, draw, parent);
    preview.setWindowTitle(caption);
    return preview.exec();
}

}  // namespace printer
