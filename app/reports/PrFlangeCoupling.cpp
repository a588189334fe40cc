#include "PrCoupling.h"

#include "CouplingRows.h"
#include "NumberFormat.h"
#include "PageFlow.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"

namespace {

using namespace couplingcol;

const QString kValueFormat = QStringLiteral("### ##0.00");
const QString kCountFormat = QStringLiteral("##0");
const QString kStressUnit = QStringLiteral(" (N/mm2)");
const QString kActualCaption = QStringLiteral("Actual value");
const QString kEdgeActualCaption = QStringLiteral("DistFlExt Actual (**)");

// Bolt and flange values end here.
constexpr int kResultValue = kSecond + 6;
// The stock diameter above which a flange must not be welded onto it, mm.
constexpr Single kLargestWeldedStock = 350;

// The column a value under a caption ends on: the caption's printed width
// in cm added to the column.
int ColumnAfterCaption(PrintTarget& target, int column, const QString& caption)
{
    return NearestColumn(column + target.TextWidth(caption));
}

// The material's strengths, the standard material and the material factor.
void PrintMaterialRows(PrintTarget& target, const MaterialsRef& materials, const QString& part, Long index,
                       const QString& factorLabel, Single factor)
{
    PrintLeaderRow(target, kLabel, part + QStringLiteral(" material  (Yield / Tensile)"), kSecond,
                   YieldTensileText(StrengthsOf(materials, index), kStressUnit));
    target.EndLine();
    PrintLeaderRow(target, kLabel, part + QStringLiteral(" standard material  (Yield)"), kSecond,
                   StandardYieldText());
    target.EndLine();
    PrintLeaderRow(target, kLabel, factorLabel, kSecond, FormatNumber(factor, kValueFormat));
    NewLines(target, 2);
}

void PrintGeneralData(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                      bool directCalculation, const FlangeResult& result)
{
    const MaterialsRef& materials = project.ShipData.Materials;
    const TY_Flange& flange = project.RudderData.Coupling.Flange;
    // The heading, three materials of four lines, key, welding and diameter.
    NewPageIfNeeded(target, 21);
    PrintSubtitle(target, kLabel, QStringLiteral("General data for computation"));
    target.EndLine();

    PrintMaterialRows(target, materials, QStringLiteral("Stock"), project.RudderData.iMat,
                      QStringLiteral("Stock material factor k1"), stock.K1);
    PrintMaterialRows(target, materials, QStringLiteral("Flange"), flange.iMat,
                      QStringLiteral("Flange material factor k1F"), result.FlangeK1);
    PrintMaterialRows(target, materials, QStringLiteral("Bolt"), flange.Bolts.iMat,
                      QStringLiteral("Bolt material factor k1B"), result.BoltK1);

    PrintLeaderRow(target, kLabel, QStringLiteral("A Locking Key is provided between flanges"), kSecond,
                   YesNo(flange.WithLockKey));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Coupling Flange is welded onto the Stock"), kSecond,
                   YesNo(flange.Welded));
    NewLines(target, 2);

    PrintLeaderRow(target, kLabel,
                   QStringLiteral("Rule Stock diameter (") + StockMethodName(directCalculation)
                       + QStringLiteral(" method)"),
                   kSecond,
                   FormatNumber(directCalculation ? stock.DMaxBendDC : stock.DMaxBend, kValueFormat)
                       + QStringLiteral(" (mm)"));
    NewLines(target, 2);
}

void PrintEdgeDistanceHeader(PrintTarget& target)
{
    NewPageIfNeeded(target, 4);
    PrintCentered(target, kFirst, kEdgeActualCaption);
    PrintCentered(target, kSecond, QStringLiteral("DistFlExt Rule (**)"));
    target.EndLine();
    PrintCentered(target, kLabel + 10, QStringLiteral("Bolt Nb."));
    PrintCentered(target, kFirst, QStringLiteral("(mm)"));
    PrintCentered(target, kSecond, QStringLiteral("(mm)"));
    target.EndLine();
    PrintRuleLine(target, TabX(target, kSecond + 10), TabX(target, kLabel));
}

// Each bolt's distance to the flange edge against the rule; true when one
// fails.
bool PrintEdgeDistances(PrintTarget& target, const FlangeResult& result)
{
    const int actualColumn = ColumnAfterCaption(target, kFirst, kEdgeActualCaption);
    const int ruleColumn = ColumnAfterCaption(target, kSecond, kEdgeActualCaption);
    bool anyFails = false;
    for (int32_t i = 1; i <= result.EdgeChecks.UBound(); ++i) {
        const BoltEdgeCheck& check = result.EdgeChecks(i);
        const bool fails = IsAboveLimit(check.EdgeRatio);
        anyFails = anyFails || fails;
        NewPageIfNeeded(target, 1);
        PrintAtColumn(target, kLabel + 10, FormatNumber(i, kCountFormat));
        PrintDotLeaderRight(target, actualColumn, FormatNumber(check.EdgeActual, kValueFormat) + WideMark(fails));
        PrintRightAligned(target, ruleColumn, FormatNumber(check.EdgeRule, kValueFormat));
        target.EndLine();
    }
    return anyFails;
}

void PrintBoltResults(PrintTarget& target, int boltCount, Single boltDiameter, const FlangeResult& result)
{
    NewPageIfNeeded(target, 5);
    PrintSubtitle(target, kLabel, QStringLiteral("Bolt results"));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Mean distance from bolt axes to longitudinal flange axis"),
                   kResultValue, FormatNumber(result.BoltRadius, kValueFormat) + QStringLiteral(" (mm)"));
    NewLines(target, 2);

    if (NewPageIfNeeded(target, 4))
        target.EndLine();
    PrintTwoColumnHeader(target, kActualCaption, QStringLiteral("Rule value"), QString());
    const bool tooFewBolts = IsAboveLimit(result.BoltCountRatio);
    PrintLeaderRow(target, kLabel, QStringLiteral("Total number of bolts"), kFirst,
                   FormatNumber(boltCount, kCountFormat) + WideMark(tooFewBolts));
    PrintDotLeaderRight(target, kSecond, FormatNumber(result.RuleBoltCount, kCountFormat));
    target.EndLine();
    // A bolt exactly as thick as the rule asks is marked too.
    const bool tooThin = !(boltDiameter > result.RuleBoltDia);
    PrintLeaderRow(target, kLabel, QStringLiteral("Bolt diameter (mm)"),
                   ColumnAfterCaption(target, kFirst, kActualCaption),
                   FormatNumber(boltDiameter, kValueFormat) + WideMark(tooThin));
    PrintDotLeaderRight(target, ColumnAfterCaption(target, kSecond, kActualCaption),
                        FormatNumber(result.RuleBoltDia, kValueFormat));
    NewLines(target, 2);

    if (NewPageIfNeeded(target, 5))
        NewLines(target, 2);
    PrintEdgeDistanceHeader(target);
    const bool edgeFails = PrintEdgeDistances(target, result);
    NewPageIfNeeded(target, 4);
    if (tooFewBolts || tooThin || edgeFails) {
        target.EndLine();
        PrintAtColumn(target, kLabel, QStringLiteral("*   not allowable"));
    }
    target.EndLine();
    PrintAtColumn(target, kLabel,
                  QStringLiteral("(**)  DistFlExt = distance from bolt axes to the external edges of flange"));
}

void PrintFlangeResults(PrintTarget& target, Single stockDiameter, const TY_Flange& flange,
                        const FlangeResult& result)
{
    const QString format = QStringLiteral("## ##0.00");
    NewPageIfNeeded(target, 7);
    PrintSubtitle(target, kLabel, QStringLiteral("Flange results"));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Bolt diameter used for flange thick. computation"), kResultValue,
                   FormatNumber(result.FlangeBoltDia, format) + QStringLiteral(" (mm)"));
    NewLines(target, 2);
    const bool welded = flange.Welded != 0;
    PrintLeaderRow(target, kLabel, QStringLiteral("Rule Flange thickness"), kResultValue,
                   FormatNumber(result.RuleFlangeThickness, format) + (welded ? QStringLiteral(" (**)") : QString())
                       + QStringLiteral(" (mm)"));
    target.EndLine();

    if (welded) {
        target.EndLine();
        PrintAtColumn(target, kLabel,
                      QStringLiteral("(**) Coupling flange thickness is increased by 10%, because flange is welded "
                                     "onto the stock"));
        const Single diameterMm = stockDiameter * 1000;
        if (diameterMm > kLargestWeldedStock) {
            target.EndLine();
            NewPageIfNeeded(target, 3);
            target.EndLine();
            PrintAtColumn(target, kLabel,
                          QStringLiteral("Coupling flange may be welded onto the stock only if the rudder stock"));
            target.EndLine();
            PrintAtColumn(target, kLabel,
                          QStringLiteral("does not exceed 350 mm. Actual rudder stock diameter is ")
                              + FormatNumber(diameterMm, kValueFormat) + QStringLiteral(" (mm)."));
            target.EndLine();
        }
    } else {
        NewPageIfNeeded(target, 3);
        target.EndLine();
        PrintAtColumn(target, kLabel,
                      QStringLiteral("A shoulder radius as large as practicable is to be provided for between the"));
        target.EndLine();
        PrintAtColumn(target, kLabel,
                      QStringLiteral("rudder stock and the coupling flange. This radius is to be not less then ")
                          + FormatNumber(result.ShoulderRadius, kValueFormat) + QStringLiteral(" (mm)."));
        NewLines(target, 2);
    }
}

} // namespace

void PrintCouplingResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results)
{
    const StockResult& stock = results.IceGoverns != 0 ? results.StockIceMat : results.StockNormalMat;
    const bool directCalculation = results.StatusFlags(kUseDirectCalculation) != 0;
    switch (project.RudderData.eCouplingType) {
    case codes::kHorizontalFlange:
        PrintFlangeCouplingResults(target, project, stock, directCalculation, results.FlangeResult);
        break;
    case codes::kCone:
        PrintConeCouplingResults(target, project, stock, directCalculation, results.ConeResult);
        break;
    default:  // a vertical flange or a continuous stock has no coupling check
        break;
    }
}

void PrintFlangeCouplingResults(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                                bool directCalculation, const FlangeResult& flange)
{
    const TY_Flange& data = project.RudderData.Coupling.Flange;
    NewPageIfNeeded(target, 3);
    PrintTitle(target, QStringLiteral("HORIZONTAL COUPLING FLANGE"), TabX(target, kRight), 1);
    NewLines(target, 2);
    PrintGeneralData(target, project, stock, directCalculation, flange);
    PrintBoltResults(target, data.Bolts.Nodexy.UBound(), data.Bolts.DiaB, flange);
    NewLines(target, 2);
    PrintFlangeResults(target, project.RudderData.DSto(1), data, flange);
}
