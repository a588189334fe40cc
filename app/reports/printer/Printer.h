// The exported functions of the printer library (libzodoze_printer.so): the
// few steps of printing that need Qt's print support (making a printer, the
// installed printers, the print dialog and the preview). The program loads
// the library, and with it Qt's print support, at the first print; nothing
// at start-up needs it.
//
// This header is the one description of the library's surface: the library
// defines these functions, and the program binds them by name through
// app/reports/Dll_Printer.h using the types declared here. The printers
// the library makes are deleted by it. Nothing here keeps a pointer after
// returning.
#pragma once

#include "Export.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace printer {

// A new printer at high resolution, owned by the caller until DeletePrinter.
ZODOZE_EXPORT QPrinter* NewPrinter();
ZODOZE_EXPORT void DeletePrinter(QPrinter* printer);

// Output to the named installed printer, or to the PDF file.
ZODOZE_EXPORT void SetPrinterName(QPrinter& printer, const QString& name);
ZODOZE_EXPORT void SetPdfOutput(QPrinter& printer, const QString& file);
// The printer's resolution in dots per inch.
ZODOZE_EXPORT int PrinterResolution(const QPrinter& printer);

// The installed printers in the system's order, and the system's default
// printer (empty when none is set).
ZODOZE_EXPORT void InstalledPrinters(QStringList& names);
ZODOZE_EXPORT void DefaultPrinterName(QString& name);

// The system's print dialog on the printer; the dialog's result code.
ZODOZE_EXPORT int ExecPrintDialog(QPrinter& printer, QWidget* parent);
// The print preview of a report on the printer, with its caption: fits
// says whether the report fits the pages the preview's page setup chose
// (and tells the user when not), draw prints the report on the pages it is
// given, whenever the preview asks. The dialog's result code.
ZODOZE_EXPORT int ExecPrintPreview(QPrinter& printer, QWidget* parent, const QString& caption,
                                   const std::function<bool(QPrinter&)>& fits,
                                   const std::function<void(QPrinter&)>& draw);

}  // namespace printer
