// The functions the reports call in the printer library, the only part of
// the program that links Qt's print support: it is loaded at the first
// print. Their types come from the library's own header, so the two cannot
// disagree; see there for what each function does.
#pragma once

#include "core/LibraryBinding.h"

#include "printer/Printer.h"

inline constexpr const char* kPrinterLibrary = "libzodoze_printer.so";

namespace dll {

inline BoundFunction<decltype(printer::NewPrinter)> NewPrinter{kPrinterLibrary, "NewPrinter"};
inline BoundFunction<decltype(printer::DeletePrinter)> DeletePrinter{kPrinterLibrary, "DeletePrinter"};
inline BoundFunction<decltype(printer::SetPrinterName)> SetPrinterName{kPrinterLibrary, "SetPrinterName"};
inline BoundFunction<decltype(printer::SetPdfOutput)> SetPdfOutput{kPrinterLibrary, "SetPdfOutput"};
inline BoundFunction<decltype(printer::PrinterResolution)> PrinterResolution{kPrinterLibrary,
                                                                              "PrinterResolution"};
inline BoundFunction<decltype(printer::InstalledPrinters)> InstalledPrinters{kPrinterLibrary,
                                                                              "InstalledPrinters"};
inline BoundFunction<decltype(printer::DefaultPrinterName)> DefaultPrinterName{kPrinterLibrary,
                                                                                "DefaultPrinterName"};
inline BoundFunction<decltype(printer::ExecPrintDialog)> ExecPrintDialog{kPrinterLibrary, "ExecPrintDialog"};
inline BoundFunction<decltype(printer::ExecPrintPreview)> ExecPrintPreview{kPrinterLibrary, "ExecPrintPreview"};

}  // namespace dll

// A printer made and deleted by the printer library, for as long as it
// lives.
class OwnedPrinter {
public:
    OwnedPrinter() : printer_(dll::NewPrinter()) {}
    ~OwnedPrinter() { dll::DeletePrinter(printer_); }
    OwnedPrinter(const OwnedPrinter&) = delete;
    OwnedPrinter& operator=(const OwnedPrinter&) = delete;

    QPrinter& operator*() const { return *printer_; }

private:
    QPrinter* printer_;
};
