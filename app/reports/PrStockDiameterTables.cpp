#include "PrStockResults.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

namespace {

using namespace stockcol;

const QString kAheadCaption = QStringLiteral("Ahead Condition");
const QString kAsternCaption = QStringLiteral("Astern Condition");
const QString kActualCaption = QStringLiteral("Actual value");
const QString kRuleCaption = QStringLiteral("Rule value");
const QString kDiameterFormat = QStringLiteral("### ##0.00");
const QString kBearingFormat = QStringLiteral("## ##0.000");

// A bearing block from its subtitle to the liner row, kept on one page.
constexpr int kBearingBlockLines = 17;

// The rudder types with a single stock bearing.
bool HasOneStockBearing(Long rudderType)
{
    return rudderType >= 1 && rudderType <= 4;
}

// The rule diameters of one record for the method used, per condition
// (1 ahead, 2 astern).
struct DiameterPairs {
    Fixed<Single, 1, 2> lower;
    Fixed<Single, 1, 2> upper;
};

DiameterPairs PairsOf(const StockResult& result, bool dc)
{
    return dc ? DiameterPairs{result.DBendDC, result.DTorsDC} : DiameterPairs{result.DBend, result.DTors};
}

void PrintDiameterTableHeads(PrintTarget& target)
{
    NewPageIfNeeded(target, 4);
    target.EndLine();
    const int ahead = kTable + 10;
    PrintCentered(target, ahead, kAheadCaption);
    PrintCentered(target, kAstern, kAsternCaption);
    target.EndLine();
    PrintCentered(target, ValueColumn(target, ahead, -3, kAheadCaption), QStringLiteral("DLower"));
    PrintCentered(target, ValueColumn(target, ahead, 3, kAheadCaption), QStringLiteral("DUpper"));
    PrintCentered(target, ValueColumn(target, kAstern, -3, kAsternCaption), QStringLiteral("DLower"));
    PrintCentered(target, ValueColumn(target, kAstern, 3, kAsternCaption), QStringLiteral("DUpper"));
    target.EndLine();
    PrintRuleLine(target, TabX(target, kAstern + 12), TabX(target, kTable - 2));
}

void PrintDiameterRow(PrintTarget& target, const QString& label, const DiameterPairs& ahead,
                      const DiameterPairs& astern)
{
    const int ruleColumn = kTable + 10;
    PrintAtColumn(target, kLabel, label);
    PrintDotLeaderRight(target, ValueColumn(target, ruleColumn, -1, kAheadCaption),
                        FormatNumber(ahead.lower(1), kDiameterFormat));
    PrintRightAligned(target, ValueColumn(target, ruleColumn, 4.5, kAheadCaption),
                      FormatNumber(ahead.upper(1), kDiameterFormat));
    PrintRightAligned(target, ValueColumn(target, kAstern, -1, kAsternCaption),
                      FormatNumber(astern.lower(2), kDiameterFormat));
    PrintRightAligned(target, ValueColumn(target, kAstern, 4.5, kAsternCaption),
                      FormatNumber(astern.upper(2), kDiameterFormat));
}

void PrintIceSeparator(PrintTarget& target)
{
    target.EndLine();
    PrintRuleLine(target, TabX(target, kAstern + 12), TabX(target, kLabel));
    target.EndLine();
}

void PrintDiameterTable(PrintTarget& target, const TY_ResRudder& results, bool hasIce, bool dc)
{
    NewPageIfNeeded(target, hasIce ? 16 : 8);
    PrintDiameterTableHeads(target);
    const DiameterPairs normalBasic = PairsOf(results.StockNormalRef, dc);
    const DiameterPairs normal = PairsOf(results.StockNormalMat, dc);
    PrintDiameterRow(target, QStringLiteral("Basic Stock Diameter"), normalBasic, normalBasic);
    PrintDiameterRow(target, QStringLiteral("Rule Stock Diameter (1)"), normal, normal);
    if (!hasIce)
        return;
    const DiameterPairs iceBasic = PairsOf(results.StockIceRef, dc);
    const DiameterPairs ice = PairsOf(results.StockIceMat, dc);
    PrintIceSeparator(target);
    PrintDiameterRow(target, QStringLiteral("Basic ICE CLASS Stock Diameter"), iceBasic, iceBasic);
    PrintDiameterRow(target, QStringLiteral("Rule ICE CLASS Stock Diameter (1)"), ice, ice);
    PrintIceSeparator(target);
    // Each condition takes the greater diameter; a tie astern keeps the
    // normal set.
    const DiameterPairs& ahead = results.IceGoverns != 0 ? ice : normal;
    const DiameterPairs& astern = ice.lower(2) > normal.lower(2) ? ice : normal;
    PrintDiameterRow(target, QStringLiteral("Rule Stock Diameter"), ahead, astern);
}

void PrintActualRuleHeads(PrintTarget& target)
{
    NewPageIfNeeded(target, 4);
    PrintCentered(target, kAhead, kActualCaption);
    PrintCentered(target, kAstern, kRuleCaption);
    target.EndLine();
    PrintCentered(target, kAhead, QStringLiteral("(mm)"));
    PrintCentered(target, kAstern, QStringLiteral("(mm)"));
    target.EndLine();
    PrintRuleLine(target, TabX(target, kAstern + 10), TabX(target, kAhead - 10));
}

void PrintActualRuleRow(PrintTarget& target, const QString& label, Single actual, Single rule, const QString& mark)
{
    PrintAtColumn(target, kLabel, label);
    PrintDotLeaderRight(target, ValueColumn(target, kAhead, 2, kActualCaption),
                        FormatNumber(actual, kDiameterFormat) + mark);
    PrintRightAligned(target, ValueColumn(target, kAstern, 2, kRuleCaption),
                      FormatNumber(rule, kDiameterFormat) + QStringLiteral("  "));
}

// The actual stock diameters against the rule diameters of the governing
// force set, a diameter smaller than its rule marked.
void PrintActualAgainstRule(PrintTarget& target, const TY_RudderData& rudder, const StockResult& governing, bool dc)
{
    const Single ruleLower = dc ? governing.DMaxBendDC : governing.DMaxBend;
    const Single ruleUpper = dc ? governing.DMaxTorsDC : governing.DMaxTors;
    const bool lowerFails = IsAboveLimit(dc ? governing.RatioBendDC : governing.RatioBend);
    const bool upperFails = IsAboveLimit(dc ? governing.RatioTorsDC : governing.RatioTors);

    NewPageIfNeeded(target, 6);
    PrintActualRuleHeads(target);
    PrintActualRuleRow(target,
                       HasOneStockBearing(rudder.eRudderType)
                           ? QStringLiteral("Stock diameter at the lower level")
                           : QStringLiteral("Stock diameter at the lower bearing level"),
                       1000 * rudder.DSto(1), ruleLower, WideMark(lowerFails));
    target.EndLine();
    PrintActualRuleRow(target, QStringLiteral("Stock diameter at the upper bearing level"), 1000 * rudder.DSto(2),
                       ruleUpper, WideMark(upperFails));
    if (lowerFails || upperFails)
        PrintAtColumn(target, kLabel, QStringLiteral(" *   not allowable"), true);
    target.EndLine();
    target.EndLine();
}

void PrintBearingDimension(PrintTarget& target, const QString& label, Single metres)
{
    PrintLeaderRow(target, kLabel, label, kAstern + 8,
                   FormatNumber(metres, QStringLiteral("# ##0.00")) + QStringLiteral(" (m)"));
}

// The bearing's support force and mean pressure in both conditions, the
// pressure beside its allowable value.
void PrintBearingLoads(PrintTarget& target, int bearing, const StockResult& governing, const StockResult& normal)
{
    PrintCentered(target, kAhead, QStringLiteral("Ahead Conditions"));
    PrintCentered(target, kAstern, QStringLiteral("Astern Conditions"));
    PrintRightAligned(target, kRight + 3, kRuleCaption);
    target.EndLine();
    PrintRuleLine(target, TabX(target, kRight + 4), TabX(target, kAhead - 10));

    const Fixed<Single, 1, 2>& force = bearing == 1 ? governing.ReactLow : governing.ReactUp;
    PrintLeaderRow(target, kLabel, QStringLiteral("Support Force Fa acting on the bearing (N)"), kAhead + 8,
                   FormatNumber(force(1), kBearingFormat) + QStringLiteral(" "));
    PrintRightAligned(target, kAstern + 8, FormatNumber(force(2), kBearingFormat) + QStringLiteral(" "));
    PrintRightAligned(target, kRight + 3, QStringLiteral("-    "));
    target.EndLine();

    const Fixed<BearingCheck, 1, 2>& check = bearing == 1 ? governing.BearLow : governing.BearUp;
    QString pressure[2];
    for (int j = 1; j <= 2; ++j)
        pressure[j - 1] = FormatNumber(check(j).Pressure, kBearingFormat) + NarrowMark(IsBelowLimit(check(j).Ratio));
    const Fixed<BearingCheck, 1, 2>& rule = bearing == 1 ? normal.BearLow : normal.BearUp;
    PrintLeaderRow(target, kLabel, QStringLiteral("Mean Bearing Pressure (N/mm2)"), kAhead + 8, pressure[0]);
    PrintRightAligned(target, kAstern + 8, pressure[1]);
    PrintRightAligned(target, kRight + 3, FormatNumber(rule(2).Allowable, kBearingFormat));
    target.EndLine();
    target.EndLine();
}

void PrintLengthDiameterRatio(PrintTarget& target, Single ratio)
{
    const Single maximum = 1.2f;
    const QString ratioFormat = QStringLiteral("#0.00");
    PrintCentered(target, kAhead + 4, QStringLiteral("Actual"));
    PrintCentered(target, kAstern + 4, QStringLiteral("Max Rule"));
    target.EndLine();
    PrintRuleLine(target, TabX(target, kAstern + 10), TabX(target, kAhead - 2));
    PrintLeaderRow(target, kLabel, QStringLiteral("Length/diameter ratio of the bearing surface"), kAhead + 1,
                   QString());
    PrintRightAligned(target, kAhead + 6,
                      FormatNumber(ratio, ratioFormat) + NarrowMark(IsAboveLimit(ratio, maximum)));
    PrintRightAligned(target, kAstern + 6, FormatNumber(maximum, ratioFormat));
    target.EndLine();
    target.EndLine();
}

void PrintBearingRules(PrintTarget& target, int bearing, const StockResult& normal)
{
    const QString millimetres = QStringLiteral(" (mm)");
    PrintLeaderRow(target, kLabel, QStringLiteral("Rule bearing clearance (metallic supports)"), kRight + 3,
                   FormatNumber(normal.Clearance(bearing), kBearingFormat) + millimetres);
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Rule bearing clearance (non-metallic supports)"), kRight + 3,
                   QStringLiteral("1.50 (mm)"));
    target.EndLine();
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Rule minimum thickness of liner and bush"), kRight + 3,
                   FormatNumber(normal.BushMinThick, kBearingFormat) + millimetres);
    target.EndLine();
    target.EndLine();
}

// The block of one stock bearing (1 lower, 2 upper); false when the page
// ends instead: a rudder with one stock bearing has no second block, and an
// upper bearing without any dimension only says so.
bool PrintBearingBlock(PrintTarget& target, int bearing, const TY_RudderData& rudder, const TY_ResRudder& results)
{
    if (HasOneStockBearing(rudder.eRudderType) && bearing == 2)
        return false;
    target.EndLine();
    target.EndLine();
    NewPageIfNeeded(target, kBearingBlockLines);
    if (HasOneStockBearing(rudder.eRudderType)) {
        PrintSubtitle(target, kLabel, QStringLiteral("Zodoze Stock Bearing"));
    } else if (bearing == 1) {
        PrintSubtitle(target, kLabel, QStringLiteral("Zodoze Stock Lower Bearing"));
    } else {
        PrintSubtitle(target, kLabel, QStringLiteral("Zodoze Stock Upper Bearing"));
        if (rudder.DiBear(2) == 0 && rudder.HBear(2) == 0) {
            PrintBoldAtColumn(target, kLabel, QStringLiteral("No value input! Please check your data."));
            return false;
        }
    }
    PrintBearingDimension(target, QStringLiteral("Actual bearing inner diameter dm"), rudder.DiBear(bearing));
    target.EndLine();
    PrintBearingDimension(target, QStringLiteral("Actual bearing length hm"), rudder.HBear(bearing));
    target.EndLine();
    target.EndLine();

    const StockResult& governing = results.IceGoverns != 0 ? results.StockIceMat : results.StockNormalMat;
    PrintBearingLoads(target, bearing, governing, results.StockNormalMat);
    PrintLengthDiameterRatio(target, results.StockNormalMat.LenDiaRatio(bearing));
    PrintBearingRules(target, bearing, results.StockNormalMat);
    return true;
}

} // namespace

void PrintStockDiameterTables(PrintTarget& target, const TY_RudderData& rudder, const TY_ResRudder& results,
                              bool hasIce)
{
    const bool dc = results.StatusFlags(kUseDirectCalculation) != 0;
    const StockResult& governing = results.IceGoverns != 0 ? results.StockIceMat : results.StockNormalMat;

    PrintDiameterTable(target, results, hasIce, dc);
    target.EndLine();
    NewPageIfNeeded(target, 2);
    PrintAtColumn(target, kLabel, QStringLiteral("(1) "));
    PrintAtColumn(target, kLabel + 5, QStringLiteral("all corrections taken into account (material, serv. notation, etc.)"),
                  true);
    target.EndLine();
    target.EndLine();

    PrintActualAgainstRule(target, rudder, governing, dc);
    for (int bearing = 1; bearing <= 2; ++bearing)
        if (!PrintBearingBlock(target, bearing, rudder, results))
            return;
}
