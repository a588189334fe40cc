// The text primitives every report page places its labels and values with:
// marked-up text (MarkedText.h), text columns, right-aligned, centred and
// decimal-aligned values, dot leaders, titles and block headings.
//
// All take the target first and print at its print position; none ends the
// line unless said so. A column is a text column number (PrintTarget.h).
// Texts are marked up unless the name says "Plain"; texts the user typed
// (names, login, organisation) go through the plain primitives or Print.
// The optional italic flag sets italics for that one print.
#pragma once

#include "PrintTarget.h"
#include "ReportBlock.h"

#include "RecordTypes.h"
#include "ZArray.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// How far below the line it is printed on a lowered character reaches, at
// most, in text lines: in a font 3 points smaller, lowered by 1/1.6 of that
// font's height, it ends 1.6 (s - 3) / s - 1 of a line lower than the
// line's own letters, under half a line at every size a report prints at.
inline constexpr double kLoweredCharacterDepth = 0.5;

// Prints the marked-up text continuing the line and returns 0; with measure
// set prints nothing and returns its width in cm (marked characters
// measured in their smaller size or in the symbol font).
double PrintMarkedText(PrintTarget& target, const QString& text, bool measure = false);
inline double MarkedTextWidth(PrintTarget& target, const QString& text)
{
    return PrintMarkedText(target, text, true);
}

// X of the text column in the current font; the print position stays.
double TabX(PrintTarget& target, int column);
// TabX of the last element of a page's column array: its table's right edge.
double TableRightX(PrintTarget& target, const ZArray<Integer>& columns);
// A column number plus a width in cm, as the pages place value columns,
// rounded to a whole column, a half going to the even neighbour.
int NearestColumn(double column);

// Moves to the column and prints the text from there.
void PrintAtColumn(PrintTarget& target, int column, const QString& text, bool italic = false);
void PrintBoldAtColumn(PrintTarget& target, int column, const QString& text);
// Prints the text so that it ends at the column.
void PrintRightAligned(PrintTarget& target, int column, const QString& text, bool italic = false);
// Prints the text centred on the column, always on the current line.
void PrintCentered(PrintTarget& target, int column, const QString& text, bool italic = false);
// Formats the value with the pattern (default "###0.000"; a text that is
// not a number stays as it is) and prints it with its decimal point on the
// column; a text without a point ends at the column.
void PrintDecimalAligned(PrintTarget& target, int column, const QVariant& value, const QString& pattern = QString(),
                         bool italic = false);
// Fills the line from the print position with " ." leaders, stopping at
// least one leader short of the text, then prints the text right-aligned on
// the column.
void PrintDotLeaderRight(PrintTarget& target, int column, const QString& text);
// The same with the leaders up to the column and the text starting there.
void PrintDotLeaderAtColumn(PrintTarget& target, int column, const QString& text);
// PrintAtColumn and PrintDotLeaderRight for a text printed as it stands.
void PrintPlainAtColumn(PrintTarget& target, int column, const QString& text);
void PrintPlainDotLeaderRight(PrintTarget& target, int column, const QString& text);

// A bold title, the font `step` points larger, centred between X = 0 and
// rightX (default the right edge) but never left of 0, then ends the line.
// A step of 0 starts the title at X = 0 in the normal size.
void PrintTitle(PrintTarget& target, const QString& text, std::optional<double> rightX = std::nullopt,
                int step = 2);
// The same for a text printed as it stands, which may be longer than a
// line: it is broken into lines (TextWrap.h) no wider than rightX and the
// printable width, each centred, or at X = 0 for a step of 0.
void PrintPlainTitle(PrintTarget& target, const QString& text, std::optional<double> rightX = std::nullopt,
                     int step = 2);
// The lines PrintPlainTitle prints the text in, each as high as a line of
// the title's font.
int PlainTitleLineCount(PrintTarget& target, const QString& text, std::optional<double> rightX = std::nullopt,
                        int step = 2);
// Prints the marked-up text so that it ends at x (default the right edge),
// then ends the line.
void PrintFlushRight(PrintTarget& target, const QString& text, std::optional<double> x = std::nullopt);
// The title of a data item: two empty lines, the title bold, one point
// larger, centred between X = 0 and right, and one more line; printed with
// a new page first unless it fits.
ReportBlock ItemTitle(PrintTarget& target, const QString& text, double right);
void PrintItemTitle(PrintTarget& target, const QString& text, double right);
// A block heading of a data page: bold at X = 0 in the normal size, the
// line ended, and a rule from X = 0 to right.
void PrintBlockHeading(PrintTarget& target, const QString& text, double right);
// The same for a heading that holds a text the user typed, printed as it
// stands in as many lines as it takes (PlainTitleLineCount with a step of
// 0).
void PrintPlainBlockHeading(PrintTarget& target, const QString& text, double right);
// A block heading at column 1, underlined twice from the given column over
// the width of the text; the print position ends 1.5 lines lower, at X = 0.
void PrintSubtitle(PrintTarget& target, int column, const QString& text);

// True when every flag from the first index to the last is 0 (also when
// the first index lies beyond the last).
bool IsAllZero(const QList<Integer>& flags, qsizetype first = 0);
bool IsAllZero(const ZArray<Integer>& flags, std::optional<int32_t> first = std::nullopt);
