/*
 * Collects rows, each a height in text lines with a function that prints it, and runs those
 * functions only when the block prints. The heights are summed first to decide on a page break, so
 * each must match how far its function moves CurrentY; a height too small could let the block run
 * past the bottom of the page. Rows print in the order they were added.
 */
#include "ReportBlock.h"

#include "PageFlow.h"
#include "TextPrimitives.h"

#include <cmath>

namespace {

// The height of a rule line and of a subtitle, in text lines, as
// PrintRuleLine and PrintSubtitle move down.
constexpr double kRuleLines = 2.0 / 3.0;
constexpr double kSubtitleLines = 1.5;

// Sums of thirds and halves of a line are not exact in binary.
constexpr double kLineTolerance = 1e-6;

// The height of a title's line in text lines of the target's font.
double TitleLines(PrintTarget& target, int step)
{
    const double line = target.LineHeight();
    const double size = target.FontSize();
    const bool bold = target.Bold();
    target.SetFontSize(size + step);
    target.SetBold(true);
    const double title = target.LineHeight();
    target.SetFontSize(size);
    target.SetBold(bold);
    return title / line;
}

} // namespace

void ReportBlock::AddLine(LineText text)
{
    rows_.append({1, [text = std::move(text)](PrintTarget& target) {
                      text(target);
                      target.EndLine();
                  }});
}

void ReportBlock::AddEmpty(int count)
{
    rows_.append({double(count), [count](PrintTarget& target) { NewLines(target, count); }});
}

void ReportBlock::AddSpace(double lines)
{
    rows_.append({lines, [lines](PrintTarget& target) { target.CurrentY += lines * target.LineHeight(); }});
}

void ReportBlock::AddRule(int leftColumn, int rightColumn)
{
    rows_.append({kRuleLines, [leftColumn, rightColumn](PrintTarget& target) {
                      PrintRuleLine(target, TabX(target, rightColumn), TabX(target, leftColumn));
                  }});
}

void ReportBlock::AddRuleTo(double right)
{
    rows_.append({kRuleLines, [right](PrintTarget& target) { PrintRuleLine(target, right); }});
}

void ReportBlock::AddBlockHeading(const QString& text, double right)
{
    rows_.append({1 + kRuleLines, [text, right](PrintTarget& target) { PrintBlockHeading(target, text, right); }});
}

void ReportBlock::AddSubtitle(int column, const QString& text)
{
    rows_.append({kSubtitleLines, [column, text](PrintTarget& target) { PrintSubtitle(target, column, text); }});
}

void ReportBlock::AddTitle(PrintTarget& target, const QString& text, double right, int step)
{
    // The height is measured now but the title prints later, so the target should have the same
    // font at both times.
    rows_.append({TitleLines(target, step), [text, right, step](PrintTarget& t) { PrintTitle(t, text, right, step); }});
}

void ReportBlock::AddPlainTitle(PrintTarget& target, const QString& text, double right, int step)
{
    rows_.append({TitleLines(target, step) * PlainTitleLineCount(target, text, right, step),
                  [text, right, step](PrintTarget& t) { PrintPlainTitle(t, text, right, step); }});
}

void ReportBlock::AddLines(int count, LineText text)
{
    rows_.append({double(count), [text = std::move(text)](PrintTarget& target) {
                      text(target);
                      target.EndLine();
                  }});
}

void ReportBlock::Append(const ReportBlock& rows)
{
    // Copies the rows with their functions; variables those functions hold by reference are still
    // shared with the other block.
    rows_.append(rows.rows_);
}

int ReportBlock::Lines() const
{
    double lines = 0;
    for (const Row& row : rows_)
        lines += row.lines;
    // Three rules of 2/3 make 2 lines; without the tolerance, a sum a hair above 2 would be
    // rounded up to 3. An empty block gives 0.
    return int(std::ceil(lines - kLineTolerance));
}

bool ReportBlock::Print(PrintTarget& target, int emptyLinesOnNewPage) const
{
    return PrintRows(target, [emptyLinesOnNewPage](PrintTarget& t) { NewLines(t, emptyLinesOnNewPage); });
}

bool ReportBlock::PrintUnderHead(PrintTarget& target, const std::function<void(PrintTarget&)>& head) const
{
    return PrintRows(target, head);
}

bool ReportBlock::PrintRows(PrintTarget& target, const std::function<void(PrintTarget&)>& onNewPage) const
{
    const bool newPage = NewPageIfNeeded(target, Lines());
    if (newPage)
        onNewPage(target);
    // Taken after onNewPage has run, so a head or empty lines at the top stay out of the printed
    // height, as they do out of Lines().
    const double top = target.CurrentY;
    for (const Row& row : rows_)
        row.print(target);
    if (target.PrintedBlocks != nullptr)
        target.PrintedBlocks->append({Lines(), (target.CurrentY - top) / target.LineHeight()});
    return newPage;
}
