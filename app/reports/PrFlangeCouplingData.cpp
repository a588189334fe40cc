#include "PrCouplingData.h"

#include "CouplingRows.h"
#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "SectionDataTables.h"
#include "TableHeads.h"
#include "TextPrimitives.h"

namespace {

// The page's text columns.
constexpr int kLabel = 1;
constexpr int kNodeNumber = 11;
constexpr int kBoltNumber = 16;
constexpr int kBoltX = 40;
constexpr int kNodeX = 50;
constexpr int kBoltY = 52;
constexpr int kNodeY = 70;
constexpr int kBoltR = 70;
constexpr int kBoltAngle = 83;
constexpr int kBoltRuleEnd = 90;
constexpr int kValue = 84;
constexpr int kRight = 100;

const QString kLengthFormat = QStringLiteral("### ##0.000");
const QString kDiameterFormat = QStringLiteral("### ##0.00");
const QString kNumberFormat = QStringLiteral("##0");
const QString kStressUnit = QStringLiteral(" (N/mm2)");
const QString kNone = QStringLiteral("--");
// The captions the value columns of the tables are set by.
const QString kNodeUnit = QStringLiteral("(m)");
const QString kAngleCaption = QStringLiteral("Alpha");

// The page title with the two lines below it, and the flange block from
// its heading to the circular diameter, which the title stays with.
constexpr int kTitleLines = 3;
constexpr int kFlangeLines = 16;
// The bolt block from its heading to the bolt diameter.
constexpr int kBoltLines = 7;
// A table's head and its first row.
constexpr int kNodeTableLines = 6;
constexpr int kBoltTableLines = 5;

void PrintValueLine(PrintTarget& target, const QString& label, const QString& value)
{
    PrintLeaderRow(target, kLabel, label, kValue, value);
    NewLines(target, 2);
}

void PrintNodeHead(PrintTarget& target)
{
    PrintThreeColumnHeader(target, kNodeNumber, kNodeX, kNodeY, QStringLiteral("Node Nb."), QStringLiteral("X"),
                           QStringLiteral("Y"), kNodeUnit, kNodeUnit);
}

void PrintFlangeNodeTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes)
{
    NewPageIfNeeded(target, kNodeTableLines);
    PrintNodeHead(target);
    const int xColumn = ValueColumn(target, kNodeX, 6, kNodeUnit);
    const int yColumn = ValueColumn(target, kNodeY, 6, kNodeUnit);
    PrintGroupedRows(
        target, nodes.UBound(), [&] { PrintNodeHead(target); },
        [&](int i) {
            PrintCentered(target, kNodeNumber, FormatNumber(i, kNumberFormat));
            PrintDotLeaderRight(target, xColumn, FormatNumber(nodes(i).u, kLengthFormat));
            PrintRightAligned(target, yColumn, FormatNumber(nodes(i).v, kLengthFormat));
            target.EndLine();
        });
}

void PrintBoltHead(PrintTarget& target)
{
    PrintTableHead(target,
                   {{kBoltNumber, QString(), QStringLiteral("Bolt Nb.")},
                    {kBoltX, QStringLiteral("X"), kNodeUnit},
                    {kBoltY, QStringLiteral("Y"), kNodeUnit},
                    {kBoltR, QStringLiteral("R"), kNodeUnit},
                    {kBoltAngle, kAngleCaption, QStringLiteral("(deg)")}},
                   kLabel, kBoltRuleEnd);
}

// A bolt entered as radius and angle shows "--" under X and Y, one entered
// as x and y "--" under R and Alpha. A bolt counts as entered as radius and
// angle only when the record holds its radius and angle.
void PrintBoltRow(PrintTarget& target, const TY_Bolts& bolts, int i)
{
    const auto column = [&target](int base, double widths) {
        return ValueColumn(target, base, widths, kAngleCaption);
    };
    PrintCentered(target, kBoltNumber, FormatNumber(i, kNumberFormat));
    if (bolts.PolarCoordinates.ValueOr(i, kFalse) != 0 && bolts.NodeRT.InBounds(i)) {
        const TY_PointUV& polar = bolts.NodeRT(i);
        PrintDotLeaderRight(target, column(kBoltX, 1), kNone);
        PrintRightAligned(target, column(kBoltY, 1), kNone);
        PrintRightAligned(target, column(kBoltR, 4), FormatNumber(polar.u, kLengthFormat));
        PrintRightAligned(target, column(kBoltAngle, 3), FormatNumber(polar.v, QStringLiteral("##0.0")));
    } else {
        const TY_PointUV& place = bolts.Nodexy(i);
        PrintDotLeaderRight(target, column(kBoltX, 4), FormatNumber(place.u, kLengthFormat));
        PrintRightAligned(target, column(kBoltY, 4), FormatNumber(place.v, kLengthFormat));
        PrintRightAligned(target, column(kBoltR, 1), kNone);
        PrintRightAligned(target, column(kBoltAngle, 1), kNone);
    }
    target.EndLine();
}

void PrintBoltTable(PrintTarget& target, const TY_Bolts& bolts)
{
    NewPageIfNeeded(target, kBoltTableLines);
    PrintBoltHead(target);
    PrintGroupedRows(
        target, bolts.Nodexy.UBound(), [&] { PrintBoltHead(target); }, [&](int i) { PrintBoltRow(target, bolts, i); });
}

void PrintFlange(PrintTarget& target, const TY_Flange& flange, const MaterialsRef& materials)
{
    NewPageIfNeeded(target, kFlangeLines);
    PrintSubtitle(target, kLabel, QStringLiteral("Flange:"));
    target.EndLine();
    PrintValueLine(target, QStringLiteral("Flange material  (Yield / Tensile)"),
                   YieldTensileText(StrengthsOf(materials, flange.iMat), kStressUnit));
    PrintValueLine(target, QStringLiteral("A Locking Key is provided between Flanges"), YesNo(flange.WithLockKey));
    PrintValueLine(target, QStringLiteral("Coupling Flange is welded onto the Stock"), YesNo(flange.Welded));
    if (flange.IsCircular != 0) {
        PrintAtColumn(target, kLabel, QStringLiteral("Flange has a circular geometry."));
        target.EndLine();
        PrintLeaderRow(target, kLabel, QStringLiteral("Diameter of Flange"), kValue,
                       FormatNumber(flange.FlangeDia, kLengthFormat) + QStringLiteral(" (m)"));
    } else if (flange.FlangeNodes.IsDim()) {
        PrintFlangeNodeTable(target, flange.FlangeNodes);
    } else {
        PrintAtColumn(target, kLabel, QStringLiteral("No input for Flange geometry!"));
    }
}

void PrintBolts(PrintTarget& target, const TY_Bolts& bolts, const MaterialsRef& materials)
{
    NewPageIfNeeded(target, kBoltLines);
    PrintSubtitle(target, kLabel, QStringLiteral("Bolts:"));
    target.EndLine();
    PrintValueLine(target, QStringLiteral("Bolt material  (Yield / Tensile)"),
                   YieldTensileText(StrengthsOf(materials, bolts.iMat), kStressUnit));
    PrintValueLine(target, QStringLiteral("Bolt diameter"),
                   FormatNumber(bolts.DiaB, kDiameterFormat) + QStringLiteral(" (mm)"));
    if (bolts.Nodexy.UBound() != 0) {
        NewLines(target, 2);
        PrintBoltTable(target, bolts);
    } else {
        PrintAtColumn(target, kLabel, QStringLiteral("No Bolts!"));
    }
}

} // namespace

void PrintFlangeCouplingData(PrintTarget& target, TY_Rudder& project, const TY_TraceInfo& options)
{
    const TY_Flange& flange = project.RudderData.Coupling.Flange;
    const MaterialsRef& materials = project.ShipData.Materials;
    const double right = TabX(target, kRight);
    NewPageIfNeeded(target, kTitleLines + kFlangeLines);
    PrintTitle(target, QStringLiteral("HORIZONTAL COUPLING FLANGE"), right, 1);
    NewLines(target, 2);
    PrintFlange(target, flange, materials);
    NewLines(target, 2);
    PrintBolts(target, flange.Bolts, materials);
    if (!flange.Bolts.Nodexy.IsDim() && !flange.FlangeNodes.IsDim())
        return;
    target.EndLine();
    PrintDrawingPage(target, QStringLiteral("Horizontal flange coupling geometry: "), right, 0, options,
                     kReportCouplingView, project);
}
