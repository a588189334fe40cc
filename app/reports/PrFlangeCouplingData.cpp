#include "PrCouplingData.h"

#include "CouplingRows.h"
#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "SectionDataTables.h"
#include "TableHeads.h"
#include "TextPrimitives.h"

#include "core/CouplingFields.h"

#include <algorithm>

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

void AddValueLine(ReportBlock& block, const QString& label, const QString& value)
{
    block.AddLine([label, value](PrintTarget& target) { PrintLeaderRow(target, kLabel, label, kValue, value); });
    block.AddEmpty();
}

void PrintFlangeNodeTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes)
{
    const ReportBlock head = ThreeColumnHead(kNodeNumber, kNodeX, kNodeY, QStringLiteral("Node Nb."),
                                             QStringLiteral("X"), QStringLiteral("Y"), kNodeUnit, kNodeUnit);
    const int xColumn = ValueColumn(target, kNodeX, 6, kNodeUnit);
    const int yColumn = ValueColumn(target, kNodeY, 6, kNodeUnit);
    PrintGroupedRows(target, head, nodes.UBound(), [&nodes, xColumn, yColumn](PrintTarget& t, int i) {
        PrintCentered(t, kNodeNumber, FormatNumber(i, kNumberFormat));
        PrintDotLeaderRight(t, xColumn, FormatNumber(nodes(i).u, kLengthFormat));
        PrintRightAligned(t, yColumn, FormatNumber(nodes(i).v, kLengthFormat));
    });
}

ReportBlock BoltHead()
{
    return TableHead({{kBoltNumber, QString(), QStringLiteral("Bolt Nb.")},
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
}

// The page title and the flange block from its heading: a circular flange
// ends with its diameter, one given by nodes with their table, which the
// block does not hold. Ends with the space before the bolts.
void PrintFlange(PrintTarget& target, const TY_Flange& flange, const MaterialsRef& materials)
{
    ReportBlock block;
    block.AddTitle(target, QStringLiteral("HORIZONTAL COUPLING FLANGE"), TabX(target, kRight), 1);
    block.AddEmpty(2);
    block.AddSubtitle(kLabel, QStringLiteral("Flange:"));
    block.AddEmpty();
    // The rows read as the flange page of the coupling form captions them.
    AddValueLine(block, FieldCaptionText(fields::kFlangeMaterial) + QStringLiteral("  (Yield / Tensile)"),
                 YieldTensileText(StrengthsOf(materials, flange.iMat), kStressUnit));
    AddValueLine(block, FieldCaptionText(fields::kFlangeLockKey), YesNo(flange.WithLockKey));
    AddValueLine(block, FieldCaptionText(fields::kFlangeWelded), YesNo(flange.Welded));
    if (flange.IsCircular != 0) {
        block.AddLine(
            [](PrintTarget& t) { PrintAtColumn(t, kLabel, QStringLiteral("Flange has a circular geometry.")); });
        const QString diameter = FormatNumber(flange.FlangeDia, kLengthFormat) + QStringLiteral(" (m)");
        block.AddLine([diameter](PrintTarget& t) {
            PrintLeaderRow(t, kLabel, FieldCaptionText(fields::kFlangeDiameter), kValue, diameter);
        });
    } else if (!flange.FlangeNodes.IsDim()) {
        block.AddLine(
            [](PrintTarget& t) { PrintAtColumn(t, kLabel, QStringLiteral("No input for Flange geometry!")); });
    }
    block.Print(target);
    if (flange.IsCircular == 0 && flange.FlangeNodes.IsDim()) {
        PrintFlangeNodeTable(target, flange.FlangeNodes);
        target.EndLine();
    }
    target.EndLine();
}

// The bolt block from its heading to the bolt diameter, then the bolt
// table; without bolts "No Bolts!", its line left open.
void PrintBolts(PrintTarget& target, const TY_Bolts& bolts, const MaterialsRef& materials)
{
    ReportBlock block;
    block.AddSubtitle(kLabel, QStringLiteral("Bolts:"));
    block.AddEmpty();
    // The rows read as the bolts page of the coupling form captions them.
    AddValueLine(block, FieldCaptionText(fields::kBoltMaterial) + QStringLiteral("  (Yield / Tensile)"),
                 YieldTensileText(StrengthsOf(materials, bolts.iMat), kStressUnit));
    AddValueLine(block, FieldCaptionText(fields::kBoltDiameter),
                 FormatNumber(bolts.DiaB, kDiameterFormat) + QStringLiteral(" (mm)"));
    block.Print(target);
    if (bolts.Nodexy.UBound() != 0) {
        NewLines(target, 2);
        PrintGroupedRows(target, BoltHead(), bolts.Nodexy.UBound(),
                         [&bolts](PrintTarget& t, int i) { PrintBoltRow(t, bolts, i); });
    } else {
        PrintAtColumn(target, kLabel, QStringLiteral("No Bolts!"));
    }
}

} // namespace

void PrintFlangeCouplingData(PrintTarget& target, const TY_Rudder& project, const TY_TraceInfo& options)
{
    const TY_Flange& flange = project.RudderData.Coupling.Flange;
    const MaterialsRef& materials = project.ShipData.Materials;
    PrintFlange(target, flange, materials);
    PrintBolts(target, flange.Bolts, materials);
    if (!flange.Bolts.Nodexy.IsDim() && !flange.FlangeNodes.IsDim())
        return;
    target.EndLine();
    PrintDrawingPage(target, QStringLiteral("Horizontal flange coupling geometry: "), TabX(target, kRight), 0, options,
                     kReportCouplingView, project);
}
