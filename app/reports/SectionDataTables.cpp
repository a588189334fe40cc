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
    return flag != 0 ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

void PrintSegmentHeads(PrintTarget& target, int rightColumn, int labelColumn, int column1, int column2,
                       const QString& caption1, const QString& caption2, const QString& unit1, const QString& unit2,
                       const QString& fromCaption, const QString& toCaption)
{
    PrintTableHead(target,
                   {{labelColumn + 15, QStringLiteral("Segment"), QString()},
                    {labelColumn + 10, QString(), fromCaption},
                    {labelColumn + 20, QString(), toCaption},
                    {column1, caption1, unit1},
                    {column2, caption2, unit2}},
                   labelColumn, rightColumn);
}

void PrintWebHeads(PrintTarget& target, int rightColumn, int labelColumn, int column1, int column2, int column3,
                   const QString& numberCaption, const QString& caption1, const QString& caption2,
                   const QString& caption3, const QString& unit1, const QString& unit2, const QString& unit3)
{
    PrintTableHead(target,
                   {{labelColumn + 10, QString(), numberCaption},
                    {column1, caption1, unit1},
                    {column2, caption2, unit2},
                    {column3, caption3, unit3}},
                   labelColumn, rightColumn);
}

void PrintGroupedRows(PrintTarget& target, int count, const std::function<void()>& head,
                      const std::function<void(int)>& row)
{
    for (int i = 1; i <= count; ++i) {
        if (i > 1 && (i - 1) % 5 == 0)
            target.EndLine();
        if (NewPageIfNeeded(target, 1))
            head();
        row(i);
    }
}

void PrintSectionNodeTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes, const NodeTableCaptions& captions,
                           int lines)
{
    if (!nodes.IsDim()) {
        target.EndLine();
        return;
    }
    const auto head = [&] {
        PrintThreeColumnHeader(target, kNumber, kFirst, kSecond, QStringLiteral("Node nb."), captions.x, captions.y,
                               QStringLiteral(" (m)      "), QStringLiteral(" (m)      "));
    };
    NewPageWithSpace(target, lines);
    head();
    const int xColumn = ValueColumn(target, kFirst, captions.widths, captions.x);
    const int yColumn = ValueColumn(target, kSecond, captions.widths, captions.y);
    PrintGroupedRows(target, nodes.UBound(), head, [&](int j) {
        PrintCentered(target, kNumber, Number(j));
        PrintDotLeaderRight(target, xColumn, Length(nodes(j).u));
        PrintRightAligned(target, yColumn, Length(nodes(j).v));
        target.EndLine();
    });
}

void PrintSectionSegmentTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes, const ZArray<Single>& thicknesses,
                              const ZArray<Boolean>* symmetric, int lines, const QString& noNodes)
{
    if (!nodes.IsDim()) {
        PrintAtColumn(target, kLabel, noNodes);
        target.EndLine();
        return;
    }
    const QString symmetricCaption = symmetric ? QStringLiteral("Symmetric") : QString();
    const auto head = [&] {
        PrintSegmentHeads(target, kRight, kLabel, kSecond, kThird, kThicknessCaption, symmetricCaption,
                          QStringLiteral("(mm)"), symmetric ? QStringLiteral("(y/n)") : QString(),
                          QStringLiteral("from node"), QStringLiteral("to node"));
    };
    NewPageWithSpace(target, lines);
    head();
    const int thicknessColumn = ValueColumn(target, kSecond, 2, kThicknessCaption);
    const int symmetricColumn = ValueColumn(target, kThird, 1, symmetricCaption);
    int count = std::min(nodes.UBound() - 1, thicknesses.UBound());
    if (symmetric)
        count = std::min(count, symmetric->UBound());
    PrintGroupedRows(target, count, head, [&](int j) {
        PrintCentered(target, kNumber, Number(j));
        PrintCentered(target, kToNode, Number(j + 1));
        PrintDotLeaderRight(target, thicknessColumn, Length(thicknesses(j)));
        if (symmetric)
            PrintRightAligned(target, symmetricColumn, YesNo((*symmetric)(j)));
        target.EndLine();
    });
}

void PrintSectionWebTable(PrintTarget& target, const ZArray<Single>& positions, const ZArray<Single>& thicknesses,
                          const ZArray<Single>* holes, int lines, const QString& noWebs)
{
    if (!positions.IsDim()) {
        PrintAtColumn(target, kLabel, noWebs);
        target.EndLine();
        return;
    }
    target.EndLine();
    const auto head = [&] {
        PrintWebHeads(target, kRight, kLabel, kFirst, kSecond, kThird, QStringLiteral("Web nb."), kWebXCaption,
                      kThicknessCaption, holes ? kHoleCaption : QString(), QStringLiteral("(m)"),
                      QStringLiteral("(mm)"), holes ? QStringLiteral("(m)") : QString());
    };
    NewPageWithSpace(target, lines);
    head();
    const int xColumn = ValueColumn(target, kFirst, 10, kWebXCaption);
    const int thicknessColumn = ValueColumn(target, kSecond, 2, kThicknessCaption);
    const int holeColumn = ValueColumn(target, kThird, 4, kHoleCaption);
    int count = std::min(positions.UBound(), thicknesses.UBound());
    if (holes)
        count = std::min(count, holes->UBound());
    PrintGroupedRows(target, count, head, [&](int j) {
        PrintCentered(target, kNumber, Number(j));
        PrintDotLeaderRight(target, xColumn, Length(positions(j)));
        PrintRightAligned(target, thicknessColumn, Length(thicknesses(j)));
        if (holes)
            PrintRightAligned(target, holeColumn, Length((*holes)(j)));
        target.EndLine();
    });
    target.EndLine();
}

QString SectionMaterialText(const MaterialsRef& materials, Long position)
{
    const CMat* material = MaterialAt(materials, position);
    if (material == nullptr)
        return QString::fromLatin1(kNoMaterialText);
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
        if (++count > 1) {
            NewPageIfNeeded(target, kForcePageBreak);
            target.EndLine();
        }
        print(i);
    }
}
