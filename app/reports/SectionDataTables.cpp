/*
 * Prints the node, segment and web tables of the section data pages and runs through the chosen
 * sections. Each table routine first deals with missing data, then builds its head, works out its
 * value columns and the number of rows its arrays can fill, and passes a row function to
 * PrintGroupedRows. That routine alone decides on grouping, page breaks and repeated heads, so row
 * functions only place text and leave the line open. Rows and arrays are counted from 1.
 */
#include "SectionDataTables.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ResultRows.h"
#include "TableHeads.h"
#include "TextPrimitives.h"

#include <algorithm>

using namespace sectioncol;

namespace {

const QString kThicknessCaption = QStringLiteral("Thickness");
const QString kWebXCaption = QStringLiteral("X");
const QString kHoleCaption = QStringLiteral("Hole");

QString Number(int i)
{
    return FormatNumber(i, QStringLiteral("##0"));
}

QString Length(Single value)
{
    return FormatNumber(value, QString::fromLatin1(kSectionLengthFormat));
}

QString YesNo(Boolean flag)
{
    // Tested against 0 and not against 1, so any nonzero flag reads as "yes".
    return flag != 0 ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

ReportBlock SegmentHead(int rightColumn, int labelColumn, int column1, int column2, const QString& caption1,
                        const QString& caption2, const QString& unit1, const QString& unit2,
                        const QString& fromCaption, const QString& toCaption)
{
    // Each entry gives a column, an upper and a lower text. "Segment" sits midway between the two
    // node captions: with the label column 1 it is centred on 16, between 11 and 21, the columns
    // kNumber and kToNode of the rows.
    return TableHead({{labelColumn + 15, QStringLiteral("Segment"), QString()},
                      {labelColumn + 10, QString(), fromCaption},
                      {labelColumn + 20, QString(), toCaption},
                      {column1, caption1, unit1},
                      {column2, caption2, unit2}},
                     labelColumn, rightColumn);
}

ReportBlock WebHead(int rightColumn, int labelColumn, int column1, int column2, int column3,
                    const QString& numberCaption, const QString& caption1, const QString& caption2,
                    const QString& caption3, const QString& unit1, const QString& unit2, const QString& unit3)
{
    // With the label column 1 the number caption falls on 11, the column kNumber on which the rows
    // centre the web number.
    return TableHead({{labelColumn + 10, QString(), numberCaption},
                      {column1, caption1, unit1},
                      {column2, caption2, unit2},
                      {column3, caption3, unit3}},
                     labelColumn, rightColumn);
}

void PrintGroupedRows(PrintTarget& target, const ReportBlock& head, int count, const TableRowText& row,
                      int emptyLinesOnNewPage)
{
    if (count < 1) {
        head.Print(target, emptyLinesOnNewPage);
        return;
    }
    for (int i = 1; i <= count; ++i) {
        // The empty line comes after each fifth row: i = 6 gives 5 % 5 = 0, and so does i = 11. It
        // is ended before the room for the row is tested, so that test already counts it.
        if (i > 1 && (i - 1) % 5 == 0)
            target.EndLine();
        ReportBlock line;
        // The row function is captured by reference, which holds because the block is printed
        // within this pass of the loop.
        line.AddLine([&row, i](PrintTarget& t) { row(t, i); });
        if (i == 1) {
            // Append changes the block, so a copy is extended; the head itself stays free of row 1
            // for the pages that follow.
            ReportBlock first = head;
            first.Append(line);
            first.Print(target, emptyLinesOnNewPage);
            continue;
        }
        // A row that does not fit goes to a new page, under the head again.
        if (NewPageIfNeeded(target, line.Lines()))
            head.Print(target);
        line.Print(target);
    }
}

void PrintSectionNodeTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes, const NodeTableCaptions& captions)
{
    if (!nodes.IsDim()) {
        target.EndLine();
        return;
    }
    const ReportBlock head = ThreeColumnHead(kNumber, kFirst, kSecond, QStringLiteral("Node nb."), captions.x,
                                             captions.y, QStringLiteral(" (m)      "), QStringLiteral(" (m)      "));
    // Worked out once for the whole table, as the columns depend on the captions and the font and
    // not on the row.
    const int xColumn = ValueColumn(target, kFirst, captions.widths, captions.x);
    const int yColumn = ValueColumn(target, kSecond, captions.widths, captions.y);
    PrintGroupedRows(
        target, head, nodes.UBound(),
        [&nodes, xColumn, yColumn](PrintTarget& t, int j) {
            PrintCentered(t, kNumber, Number(j));
            PrintDotLeaderRight(t, xColumn, Length(nodes(j).u));
            PrintRightAligned(t, yColumn, Length(nodes(j).v));
        },
        1);
}

void PrintSectionSegmentTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes, const ZArray<Single>& thicknesses,
                              const ZArray<Boolean>* symmetric, const QString& noNodes)
{
    if (!nodes.IsDim()) {
        PrintAtColumn(target, kLabel, noNodes);
        target.EndLine();
        return;
    }
    // Without flags the caption and unit are empty, so the same head serves both forms of the
    // table.
    const QString symmetricCaption = symmetric ? QStringLiteral("Symmetric") : QString();
    const ReportBlock head = SegmentHead(kRight, kLabel, kSecond, kThird, kThicknessCaption, symmetricCaption,
                                         QStringLiteral("(mm)"), symmetric ? QStringLiteral("(y/n)") : QString(),
                                         QStringLiteral("from node"), QStringLiteral("to node"));
    const int thicknessColumn = ValueColumn(target, kSecond, 2, kThicknessCaption);
    const int symmetricColumn = ValueColumn(target, kThird, 1, symmetricCaption);
    // A segment needs two nodes, so n nodes give n - 1 rows at most. Six nodes with four
    // thicknesses give min(5, 4) = 4 rows, and three flags would cut that to 3; a single node
    // gives 0 and prints the head alone. The limit keeps the row function within every array it
    // reads.
    int count = std::min(nodes.UBound() - 1, thicknesses.UBound());
    if (symmetric)
        count = std::min(count, symmetric->UBound());
    PrintGroupedRows(
        target, head, count,
        [&](PrintTarget& t, int j) {
            PrintCentered(t, kNumber, Number(j));
            PrintCentered(t, kToNode, Number(j + 1));
            PrintDotLeaderRight(t, thicknessColumn, Length(thicknesses(j)));
            if (symmetric)
                PrintRightAligned(t, symmetricColumn, YesNo((*symmetric)(j)));
        },
        1);
}

void PrintSectionWebTable(PrintTarget& target, const ZArray<Single>& positions, const ZArray<Single>& thicknesses,
                          const ZArray<Single>* holes, const QString& noWebs)
{
    if (!positions.IsDim()) {
        PrintAtColumn(target, kLabel, noWebs);
        target.EndLine();
        return;
    }
    target.EndLine();
    const ReportBlock head = WebHead(kRight, kLabel, kFirst, kSecond, kThird, QStringLiteral("Web nb."), kWebXCaption,
                                     kThicknessCaption, holes ? kHoleCaption : QString(), QStringLiteral("(m)"),
                                     QStringLiteral("(mm)"), holes ? QStringLiteral("(m)") : QString());
    // The factor makes up for the length of the caption: ten widths of the single letter "X", but
    // two of "Thickness" and four of "Hole".
    const int xColumn = ValueColumn(target, kFirst, 10, kWebXCaption);
    const int thicknessColumn = ValueColumn(target, kSecond, 2, kThicknessCaption);
    const int holeColumn = ValueColumn(target, kThird, 4, kHoleCaption);
    // The shortest array sets the number of rows, so no web is printed with a value missing.
    int count = std::min(positions.UBound(), thicknesses.UBound());
    if (holes)
        count = std::min(count, holes->UBound());
    PrintGroupedRows(
        target, head, count,
        [&](PrintTarget& t, int j) {
            PrintCentered(t, kNumber, Number(j));
            PrintDotLeaderRight(t, xColumn, Length(positions(j)));
            PrintRightAligned(t, thicknessColumn, Length(thicknesses(j)));
            if (holes)
                PrintRightAligned(t, holeColumn, Length((*holes)(j)));
        },
        1);
    // The last row has already ended its line, so this leaves an empty line below the table.
    target.EndLine();
}

QString SectionMaterialText(const MaterialsRef& materials, Long position)
{
    const CMat* material = MaterialAt(materials, position);
    if (material == nullptr)
        return QString::fromLatin1(kNoMaterialText);
    // Only a missing material gives the fallback text; unlike in YieldTensileText, strengths of 0
    // are printed as numbers.
    return Length(material->Yield()) + QStringLiteral(" /") + Length(material->Tensile());
}

void PrintChosenSections(PrintTarget& target, const ZArray<Integer>& selection, int sectionCount,
                         const std::function<void(int)>& print)
{
    const int last = std::min(selection.UBound(), sectionCount);
    int count = 0;
    for (int i = 1; i <= last; ++i) {
        if (selection.ValueOr(i, 0) == 0)
            continue;
        // The count of printed sections, not the index, decides on the break. With sections 2 and
        // 3 ticked out of three, section 2 starts on the current page and the only break comes
        // before section 3.
        if (++count > 1) {
            NewPageIfNeeded(target, kForcePageBreak);
            target.EndLine();
        }
        print(i);
    }
}
