// Where reports go: one of the installed (CUPS) printers, or a PDF file.
// The choice holds for the whole run; the print dialog changes it.
#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>

class QComboBox;
class QPrinter;

// The last entry of every printer list.
inline constexpr const char* kPdfFileEntry = "PDF file";

// The papers a PDF file can be written on, as the print dialog lists them.
// A printer prints on the paper its own settings name.
inline constexpr QPageSize::PageSizeId kPdfPapers[] = {QPageSize::A3,     QPageSize::A4,    QPageSize::A5,
                                                       QPageSize::B5,     QPageSize::Letter, QPageSize::Legal,
                                                       QPageSize::Tabloid};

struct PrinterChoice {
    QString printerName;  // empty: a PDF file
    QString pdfFile;
    QPageSize::PageSizeId pdfPaper = QPageSize::A4;
    bool IsPdfFile() const { return printerName.isEmpty(); }
};

// The current choice: at first the system's default printer, or a PDF file
// when no printer is installed.
PrinterChoice& CurrentPrinter();

// The installed printers in the system's order, then "PDF file"; the entry
// of the current choice selected.
void FillPrinterList(QComboBox& list);
// The choice the list's entry names, keeping the PDF file of base; base
// itself when no entry is chosen.
PrinterChoice ChoiceFromList(const QComboBox& list, PrinterChoice base);
// The entry chosen in the list becomes the current printer.
void SetPrinterFromList(const QComboBox& list);

// Sets the printer up for the choice: the named printer, or PDF output to
// the file on its paper.
void SetUpPrinter(QPrinter& printer, const PrinterChoice& choice);
