// How wide a report page is: the text columns every page keeps to, the
// width of one column in a font, and the largest font size at which the
// columns fit the printable width of a printer's paper.
#pragma once

#include <QString>

class QFont;
class QPrinter;

// The font sizes of the reports, in points.
inline constexpr int kSmallestFontSize = 6;
inline constexpr int kLargestFontSize = 36;
// The size a report prints at unless the user chose another.
inline constexpr int kDefaultReportFontSize = 10;

// The text columns a report page takes: the grid's 100 columns, and the
// unit printed after a value of the last column.
inline constexpr int kPageColumns = 110;

// The width of one text column of the font on the printer, in cm: the
// average width of a character of running text.
double ColumnWidthCm(const QFont& font, const QPrinter& printer);

// The printer's device units in one cm.
double DeviceUnitsPerCm(const QPrinter& printer);

// The width of the printer's printable area, in cm.
double PrintableWidthCm(const QPrinter& printer);

// The largest whole font size, from kSmallestFontSize up to largest, at
// which the face (the default face when empty) puts the page's columns
// inside the printable width right of the left margin; 0 when even the
// smallest does not.
int LargestFittingFontSize(const QPrinter& printer, const QString& face, double leftMargin,
                           int largest = kLargestFontSize);

// Why the page's columns do not fit the printable width of the printer's
// paper right of the left margin at the font size, naming the largest size
// that fits; empty when they fit. The print dialog and the print preview
// refuse a paper or a font size with it.
QString PageWidthProblem(const QPrinter& printer, const QString& face, int size, double leftMargin);
