/*
 * Places marked-up or plain text on a PrintTarget by moving its print position. PrintMarkedText is
 * the core: one walk over the pieces either prints or measures, so the aligning functions can
 * shift CurrentX by the width of what they print next. Tab turns a column number into a position,
 * and TabX does the same without moving. Widths depend on the font, so size, bold and italics must
 * be set before measuring. Titles and headings build on these steps and also end their lines.
 */
#include "TextPrimitives.h"

#include "MarkedText.h"
#include "NumberFormat.h"
#include "PageFlow.h"
#include "TextWrap.h"

#include <algorithm>
#include <cmath>

namespace {

// Marked characters are printed this many points smaller.
constexpr double kMarkedSizeStep = 3;

double PrintTextPiece(PrintTarget& target, const QString& text, bool measure)
{
    // The 0 returned after printing is not a width; a caller that needs the width must ask with
    // measure set.
    if (measure)
        return target.TextWidth(text);
    target.Print(text);
    return 0;
}

// Sets italics for the one print it lives around.
class ItalicPrint {
public:
    ItalicPrint(PrintTarget& target, bool italic) : target_(target), italic_(italic)
    {
        if (italic_)
            target_.SetItalic(true);
    }
    ~ItalicPrint()
    {
        // Italics are switched off, not put back to an earlier state, so a caller's own italics
        // end here too.
        if (italic_)
            target_.SetItalic(false);
    }
    ItalicPrint(const ItalicPrint&) = delete;
    ItalicPrint& operator=(const ItalicPrint&) = delete;

private:
    PrintTarget& target_;
    bool italic_;
};

// The lines of a title that holds a text the user typed, in the current
// font: none wider than the title's right end or the printable width.
QStringList PlainTitleLines(const PrintTarget& target, const QString& text, double right)
{
    return WrappedLines(target, text, std::min(right, target.RightEdge()));
}

// Prints " ." from the print position while one more leader and a blank
// step stay left of the stop.
void PrintLeaders(PrintTarget& target, double stop)
{
    // A leader is added only while two leader widths still fit before the stop. With a width of
    // 0.25, a start at 0 and a stop at 1, two are printed: the third would need 0.5 + 0.5 < 1.
    const double width = target.TextWidth(PrintTarget::Leader());
    const double step = 2 * width;
    int count = 0;
    for (double x = target.CurrentX; x + step < stop; x += width)
        ++count;
    target.PrintLeaders(count);
}

} // namespace

double PrintMarkedText(PrintTarget& target, const QString& text, bool measure)
{
    const QList<TextPiece> pieces = SplitMarkedText(text);
    if (pieces.isEmpty())
        return 0;
    // Face, size and height of the line are kept here because each marked piece changes one or
    // more of them, also when only measuring.
    const QString face = target.FontName();
    const double size = target.FontSize();
    const double y = target.CurrentY;
    double width = 0;
    for (const TextPiece& piece : pieces) {
        if (piece.marker == u'~') {
            target.SetFontName(target.SymbolFontName);
            width += PrintTextPiece(target, piece.text, measure);
            target.SetFontName(face);
        } else if (piece.marker == u'^' || piece.marker == u'_') {
            target.SetFontSize(size - kMarkedSizeStep);
            // Taken after the size is reduced, so the shift follows the smaller font. For a height
            // of 0.4 cm a lowered piece goes down 0.25 cm and a raised one up 0.1 cm.
            const double shift = target.TextHeight(QStringLiteral("A")) / 1.6;
            target.CurrentY += piece.marker == u'_' ? shift : -shift / 2.5;
            width += PrintTextPiece(target, piece.text, measure);
            target.SetFontSize(size);
        } else {
            width += PrintTextPiece(target, piece.text, measure);
        }
        // Only Y goes back to the line; X stays where the piece ended, so the next one follows on.
        target.CurrentY = y;
    }
    return measure ? width : 0;
}

double TabX(PrintTarget& target, int column)
{
    // Tab moves the real print position, so both coordinates are saved and put back around it.
    const double x = target.CurrentX;
    const double y = target.CurrentY;
    target.Tab(column);
    const double columnX = target.CurrentX;
    target.CurrentX = x;
    target.CurrentY = y;
    return columnX;
}

double TableRightX(PrintTarget& target, const ZArray<Integer>& columns)
{
    // An array without dimensions has no last column to look up, and gives 0.
    return columns.IsDim() ? TabX(target, columns(columns.UBound())) : 0;
}

int NearestColumn(double column)
{
    // Relies on the default rounding mode: 12.5 becomes 12 and 13.5 becomes 14.
    return int(std::nearbyint(column));
}

void PrintAtColumn(PrintTarget& target, int column, const QString& text, bool italic)
{
    const ItalicPrint style(target, italic);
    target.Tab(column);
    PrintMarkedText(target, text);
}

void PrintBoldAtColumn(PrintTarget& target, int column, const QString& text)
{
    target.SetBold(true);
    PrintAtColumn(target, column, text);
    target.SetBold(false);
}

void PrintRightAligned(PrintTarget& target, int column, const QString& text, bool italic)
{
    const ItalicPrint style(target, italic);
    target.Tab(column);
    // Measured with italics already set, as the slanted face can have other widths.
    target.CurrentX -= MarkedTextWidth(target, text);
    PrintMarkedText(target, text);
}

void PrintCentered(PrintTarget& target, int column, const QString& text, bool italic)
{
    const ItalicPrint style(target, italic);
    // Starting from X = 0 keeps Tab on this line even when the last text ended beyond the column,
    // as happens between neighbouring heads.
    target.CurrentX = 0;
    target.Tab(column);
    target.CurrentX -= MarkedTextWidth(target, text) / 2;
    PrintMarkedText(target, text);
}

void PrintDecimalAligned(PrintTarget& target, int column, const QVariant& value, const QString& pattern, bool italic)
{
    const QString text = pattern.isEmpty() ? FormatDefault(value) : FormatValue(value, pattern);
    const qsizetype point = text.indexOf(u'.');
    // PrintRightAligned sets its own italics, so this branch comes before the ItalicPrint below.
    if (point < 0) {
        PrintRightAligned(target, column, text, italic);
        return;
    }
    const ItalicPrint style(target, italic);
    target.Tab(column);
    // Moves back by the part before the point only: for "12.345" that is the width of "12", which
    // puts the point at the column.
    target.CurrentX -= MarkedTextWidth(target, text.left(point));
    PrintMarkedText(target, text);
}

void PrintDotLeaderRight(PrintTarget& target, int column, const QString& text)
{
    const double start = target.CurrentX;
    PrintLeaders(target, TabX(target, column) - MarkedTextWidth(target, text));
    // The leaders moved the print position; going back lets Tab find the column from the same
    // place as TabX did.
    target.CurrentX = start;
    PrintRightAligned(target, column, text);
}

void PrintDotLeaderAtColumn(PrintTarget& target, int column, const QString& text)
{
    const double start = target.CurrentX;
    PrintLeaders(target, TabX(target, column));
    target.CurrentX = start;
    PrintAtColumn(target, column, text);
}

void PrintPlainAtColumn(PrintTarget& target, int column, const QString& text)
{
    target.Tab(column);
    target.Print(text);
}

void PrintPlainDotLeaderRight(PrintTarget& target, int column, const QString& text)
{
    // The text's left end serves as both the stop for the leaders and the print position, so no
    // second Tab is needed.
    const double start = TabX(target, column) - target.TextWidth(text);
    PrintLeaders(target, start);
    target.CurrentX = start;
    target.Print(text);
}

void PrintTitle(PrintTarget& target, const QString& text, std::optional<double> rightX, int step)
{
    const double right = rightX.value_or(target.RightEdge());
    target.SetFontSize(target.FontSize() + step);
    target.SetBold(true);
    // With right = 16 a title 6 wide starts at 5; one 20 wide would start at -2 and is held at 0.
    target.CurrentX = step != 0 ? std::max(0.0, (right - MarkedTextWidth(target, text)) / 2) : 0.0;
    PrintMarkedText(target, text);
    target.EndLine();
    target.SetBold(false);
    target.SetFontSize(target.FontSize() - step);
}

void PrintPlainTitle(PrintTarget& target, const QString& text, std::optional<double> rightX, int step)
{
    const double right = rightX.value_or(target.RightEdge());
    target.SetFontSize(target.FontSize() + step);
    target.SetBold(true);
    for (const QString& line : PlainTitleLines(target, text, right)) {
        const double width = target.TextWidth(line);
        target.CurrentX = step != 0 ? std::min((right - width) / 2, target.RightEdge() - width) : 0.0;
        target.Print(line);
        target.EndLine();
    }
    target.SetBold(false);
    target.SetFontSize(target.FontSize() - step);
}

int PlainTitleLineCount(PrintTarget& target, const QString& text, std::optional<double> rightX, int step)
{
    // Size and bold must match those of PrintPlainTitle, or the text would break at other places
    // and the count be wrong. Nothing is printed, so the caller's bold state is restored.
    target.SetFontSize(target.FontSize() + step);
    const bool bold = target.Bold();
    target.SetBold(true);
    const QStringList lines = PlainTitleLines(target, text, rightX.value_or(target.RightEdge()));
    target.SetBold(bold);
    target.SetFontSize(target.FontSize() - step);
    return int(lines.size());
}

void PrintFlushRight(PrintTarget& target, const QString& text, std::optional<double> x)
{
    target.CurrentX = x.value_or(target.RightEdge()) - MarkedTextWidth(target, text);
    PrintMarkedText(target, text);
    target.EndLine();
}

ReportBlock ItemTitle(PrintTarget& target, const QString& text, double right)
{
    ReportBlock title;
    title.AddEmpty(2);
    title.AddTitle(target, text, right, 1);
    title.AddEmpty();
    return title;
}

void PrintItemTitle(PrintTarget& target, const QString& text, double right)
{
    ItemTitle(target, text, right).Print(target);
}

void PrintBlockHeading(PrintTarget& target, const QString& text, double right)
{
    // PrintTitle has ended the line by the time the rule is drawn, so the rule comes under the
    // heading.
    PrintTitle(target, text, right, 0);
    PrintRuleLine(target, right);
}

void PrintPlainBlockHeading(PrintTarget& target, const QString& text, double right)
{
    PrintPlainTitle(target, text, right, 0);
    PrintRuleLine(target, right);
}

void PrintSubtitle(PrintTarget& target, int column, const QString& text)
{
    PrintAtColumn(target, 1, text);
    // Both rules share ends worked out once, before the lines advance: with x = 3 and a text 4
    // wide they run from 3 to 7.
    const double x = TabX(target, column);
    const double width = target.TextWidth(text);
    AdvanceLine(target, 1.5);
    PrintRuleLine(target, x + width, x);
    AdvanceLine(target, -2);
    PrintRuleLine(target, x + width, x);
}

bool IsAllZero(const QList<Integer>& flags, qsizetype first)
{
    // A negative first index starts at 0. An empty list counts as all zero, and {1, 0, 0} does so
    // from index 1.
    for (qsizetype i = std::max<qsizetype>(first, 0); i < flags.size(); ++i)
        if (flags[i] != 0)
            return false;
    return true;
}

bool IsAllZero(const ZArray<Integer>& flags, std::optional<int32_t> first)
{
    // Without dimensions there are no bounds to ask for, so this test must come first; no flags
    // count as all zero.
    if (!flags.IsDim())
        return true;
    // A first index below the lower bound is raised to it: for bounds 1 to 3, a first of 0 starts
    // at 1.
    for (int32_t i = std::max(first.value_or(flags.LBound()), flags.LBound()); i <= flags.UBound(); ++i)
        if (flags(i) != 0)
            return false;
    return true;
}
