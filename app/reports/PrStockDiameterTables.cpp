/*
 * Builds the second half of the stock page: the rule stock diameters, the actual diameters set
 * against them, then a block for each stock bearing that has one. The helpers queue line closures
 * in a ReportBlock, and text reaches the target when that block's Print runs, so whatever a
 * closure holds must still be valid then. Two choices steer the numbers: dc picks the direct
 * calculation fields, and IceGoverns picks the ice or the normal record as the governing one.
 * Result arrays count from 1, where 1 is ahead or the lower bearing and 2 is astern or the upper
 * one.
 */
#include "PrStockResults.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/LengthUnits.h"
#include "core/StockFields.h"

namespace {

using namespace stockcol;

// Heads and rows share these captions: the heads centre them, and the rows pass the same text to
// ValueColumn to find where their numbers go. A row must therefore name the caption that stands
// over its own column.
const QString kAheadCaption = QStringLiteral("Ahead Condition");
const QString kAsternCaption = QStringLiteral("Astern Condition");
const QString kActualCaption = QStringLiteral("Actual value");
const QString kRuleCaption = QStringLiteral("Rule value");
const QString kDiameterFormat = QStringLiteral("### ##0.00");
const QString kBearingFormat = QStringLiteral("## ##0.000");

// The ahead condition of the rule diameter table is placed from here.
constexpr int kDiameterAhead = kTable + 10;

// The rudder types with a single stock bearing.
bool HasOneStockBearing(Long rudderType)
{
    return codes::RudderTypeHasOneStockBearing(rudderType);
}

// The rule diameters of one record for the method used, per condition
// (1 ahead, 2 astern).
struct DiameterPairs {
    Fixed<Single, 1, 2> lower;
    Fixed<Single, 1, 2> upper;
};

// The initialisers follow the member order: the DBend fields fill lower and the DTors fields fill
// upper. Both members have the same type, so swapping them would still compile and would exchange
// the DLower and DUpper columns.
DiameterPairs PairsOf(const StockResult& result, bool dc)
{
    return dc ? DiameterPairs{result.DBendDC, result.DTorsDC} : DiameterPairs{result.DBend, result.DTors};
}

// The two captions are centred on columns 50 and 80, and each gets its DLower and DUpper headings
// at offsets -3 and 3. The closing rule runs from column 38 to 92, leaving the label area open.
void AddDiameterTableHeads(ReportBlock& block)
{
    block.AddEmpty();
    block.AddLine([](PrintTarget& target) {
        PrintCentered(target, kDiameterAhead, kAheadCaption);
        PrintCentered(target, kAstern, kAsternCaption);
    });
    block.AddLine([](PrintTarget& target) {
        PrintCentered(target, ValueColumn(target, kDiameterAhead, -3, kAheadCaption), QStringLiteral("DLower"));
        PrintCentered(target, ValueColumn(target, kDiameterAhead, 3, kAheadCaption), QStringLiteral("DUpper"));
        PrintCentered(target, ValueColumn(target, kAstern, -3, kAsternCaption), QStringLiteral("DLower"));
        PrintCentered(target, ValueColumn(target, kAstern, 3, kAsternCaption), QStringLiteral("DUpper"));
    });
    block.AddRule(kTable - 2, kAstern + 12);
}

// Takes two pairs because the halves of a row can come from different records: entry 1 is read
// from ahead and entry 2 from astern. A caller with a single record passes it twice. The closure
// copies both pairs, so they may be locals of the caller.
void AddDiameterRow(ReportBlock& block, const QString& label, const DiameterPairs& ahead, const DiameterPairs& astern)
{
    block.AddLine([label, ahead, astern](PrintTarget& target) {
        PrintAtColumn(target, kLabel, label);
        PrintDotLeaderRight(target, ValueColumn(target, kDiameterAhead, -1, kAheadCaption),
                            FormatNumber(ahead.lower(1), kDiameterFormat));
        // Values are right-aligned, so the offsets -1 and 4.5 say where a number ends, whereas the
        // headings are centred at -3 and 3.
        PrintRightAligned(target, ValueColumn(target, kDiameterAhead, 4.5, kAheadCaption),
                          FormatNumber(ahead.upper(1), kDiameterFormat));
        PrintRightAligned(target, ValueColumn(target, kAstern, -1, kAsternCaption),
                          FormatNumber(astern.lower(2), kDiameterFormat));
        PrintRightAligned(target, ValueColumn(target, kAstern, 4.5, kAsternCaption),
                          FormatNumber(astern.upper(2), kDiameterFormat));
    });
}

// Starts at the label column, unlike the rule under the table heads, so it sets off whole rows. It
// is used before and after the two ice rows.
void AddIceSeparator(ReportBlock& block)
{
    block.AddRule(kLabel, kAstern + 12);
    block.AddEmpty();
}

// The rule diameters and the footnote on their corrections.
void AddDiameterTable(ReportBlock& block, const TY_ResRudder& results, bool hasIce, bool dc)
{
    AddDiameterTableHeads(block);
    // The Ref records feed the "Basic" rows and the Mat records the "Rule" rows. Each goes through
    // PairsOf with the same dc, so the table never mixes the two methods.
    const DiameterPairs normalBasic = PairsOf(results.StockNormalRef, dc);
    const DiameterPairs normal = PairsOf(results.StockNormalMat, dc);
    AddDiameterRow(block, QStringLiteral("Basic Stock Diameter"), normalBasic, normalBasic);
    AddDiameterRow(block, QStringLiteral("Rule Stock Diameter (1)"), normal, normal);
    if (hasIce) {
        const DiameterPairs iceBasic = PairsOf(results.StockIceRef, dc);
        const DiameterPairs ice = PairsOf(results.StockIceMat, dc);
        AddIceSeparator(block);
        AddDiameterRow(block, QStringLiteral("Basic ICE CLASS Stock Diameter"), iceBasic, iceBasic);
        AddDiameterRow(block, QStringLiteral("Rule ICE CLASS Stock Diameter (1)"), ice, ice);
        AddIceSeparator(block);
        // Each condition takes the greater diameter; a tie astern keeps the
        // normal set.
        const DiameterPairs& ahead = results.IceGoverns != 0 ? ice : normal;
        // Astern is decided here on the lower diameter alone, and the upper one comes along from
        // the same set. With 310 for ice and 300 for normal the ice pair prints; with 300 for
        // both, the strict comparison keeps the normal pair. The ahead half follows IceGoverns
        // instead.
        const DiameterPairs& astern = ice.lower(2) > normal.lower(2) ? ice : normal;
        AddDiameterRow(block, QStringLiteral("Rule Stock Diameter"), ahead, astern);
    }
    block.AddLine([](PrintTarget& target) {
        PrintAtColumn(target, kLabel, QStringLiteral("(1) "));
        PrintAtColumn(target, kLabel + 5,
                      QStringLiteral("all corrections taken into account (material, serv. notation, etc.)"), true);
    });
}

// The ahead and astern columns are reused with another meaning: kAhead carries the actual value
// and kAstern the rule value, not the two conditions.
void AddActualRuleHeads(ReportBlock& block)
{
    block.AddLine([](PrintTarget& target) {
        PrintCentered(target, kAhead, kActualCaption);
        PrintCentered(target, kAstern, kRuleCaption);
    });
    block.AddLine([](PrintTarget& target) {
        PrintCentered(target, kAhead, QStringLiteral("(mm)"));
        PrintCentered(target, kAstern, QStringLiteral("(mm)"));
    });
    block.AddRule(kAhead - 10, kAstern + 10);
}

// The mark is joined to the actual value's text. The rule value gets two blanks in its place,
// which moves its last digit left of the column's end.
void AddActualRuleRow(ReportBlock& block, const QString& label, Single actual, Single rule, const QString& mark)
{
    block.AddLine([label, actual, rule, mark](PrintTarget& target) {
        PrintAtColumn(target, kLabel, label);
        PrintDotLeaderRight(target, ValueColumn(target, kAhead, 2, kActualCaption),
                            FormatNumber(actual, kDiameterFormat) + mark);
        PrintRightAligned(target, ValueColumn(target, kAstern, 2, kRuleCaption),
                          FormatNumber(rule, kDiameterFormat) + QStringLiteral("  "));
    });
}

// The actual stock diameters against the rule diameters of the governing
// force set, a diameter smaller than its rule marked.
void AddActualAgainstRule(ReportBlock& block, const TY_RudderData& rudder, const StockResult& governing, bool dc)
{
    // These fields hold one figure per level, with no entry per condition, so the comparison needs
    // a single rule column.
    const Single ruleLower = dc ? governing.DMaxBendDC : governing.DMaxBend;
    const Single ruleUpper = dc ? governing.DMaxTorsDC : governing.DMaxTors;
    // The marks come from the stored ratios, not from the two printed numbers, so rounding to two
    // decimals cannot change them. The dc choice must match the one made for the rule values
    // above.
    const bool lowerFails = IsAboveLimit(dc ? governing.RatioBendDC : governing.RatioBend);
    const bool upperFails = IsAboveLimit(dc ? governing.RatioTorsDC : governing.RatioTors);
    AddActualRuleHeads(block);
    // DSto is in metres and is converted here, while the rule diameters are printed as stored
    // under the "(mm)" head: 0.25 m prints as 250.00. The label leaves out the word "bearing" for
    // a rudder type with a single stock bearing.
    AddActualRuleRow(block,
                     HasOneStockBearing(rudder.eRudderType) ? QStringLiteral("Stock diameter at the lower level")
                                                            : QStringLiteral("Stock diameter at the lower bearing level"),
                     MetresToMillimetres(rudder.DSto(1)), ruleLower, WideMark(lowerFails));
    AddActualRuleRow(block, QStringLiteral("Stock diameter at the upper bearing level"),
                     MetresToMillimetres(rudder.DSto(2)), ruleUpper, WideMark(upperFails));
    // The footnote explains the mark, so it is queued only when at least one of the two rows
    // carries it.
    if (lowerFails || upperFails)
        block.AddLine([](PrintTarget& target) {
            PrintAtColumn(target, kLabel, QStringLiteral(" *   not allowable"), true);
        });
}

// The caller chooses the value column: the bearing dimensions end at 88, the rule clearances and
// thickness at 103.
void AddRow(ReportBlock& block, const QString& label, int valueColumn, const QString& text)
{
    block.AddLine([label, valueColumn, text](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, label, valueColumn, text);
    });
}

void AddBearingDimension(ReportBlock& block, const QString& label, Single metres)
{
    AddRow(block, label, kAstern + 8, FormatNumber(metres, QStringLiteral("# ##0.00")) + QStringLiteral(" (m)"));
}

// The bearing's support force and mean pressure in both conditions, the
// pressure beside its allowable value.
void AddBearingLoads(ReportBlock& block, int bearing, const StockResult& governing, const StockResult& normal)
{
    block.AddLine([](PrintTarget& target) {
        PrintCentered(target, kAhead, QStringLiteral("Ahead Conditions"));
        PrintCentered(target, kAstern, QStringLiteral("Astern Conditions"));
        PrintRightAligned(target, kRight + 3, kRuleCaption);
    });
    block.AddRule(kAhead - 10, kRight + 4);

    // A bearing number of 1 selects the Low fields, any other number the Up fields. The same test
    // picks the pressures and the allowable value below.
    const Fixed<Single, 1, 2>& force = bearing == 1 ? governing.ReactLow : governing.ReactUp;
    // The reference is bound to a field inside the results, not to a local, so it outlives this
    // function. The results must stay in place until the block has been printed.
    block.AddLine([&force](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, QStringLiteral("Support Force Fa acting on the bearing (N)"), kAhead + 8,
                       FormatNumber(force(1), kBearingFormat) + QStringLiteral(" "));
        PrintRightAligned(target, kAstern + 8, FormatNumber(force(2), kBearingFormat) + QStringLiteral(" "));
        PrintRightAligned(target, kRight + 3, QStringLiteral("-    "));
    });

    const Fixed<BearingCheck, 1, 2>& check = bearing == 1 ? governing.BearLow : governing.BearUp;
    QString pressure[2];
    // Conditions count from 1 and the array from 0, so the ahead text goes to pressure[0]. The
    // sense of the ratio is the reverse of the diameters': a pressure is marked when its ratio is
    // below the limit, a diameter when its ratio is above it.
    for (int j = 1; j <= 2; ++j)
        pressure[j - 1] = FormatNumber(check(j).Pressure, kBearingFormat) + NarrowMark(IsBelowLimit(check(j).Ratio));
    const Fixed<BearingCheck, 1, 2>& rule = bearing == 1 ? normal.BearLow : normal.BearUp;
    // One allowable figure stands beside both conditions. It is read from entry 2 of the normal
    // record, also when the pressures come from the ice record.
    const Single allowable = rule(2).Allowable;
    block.AddLine([pressure, allowable](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, QStringLiteral("Mean Bearing Pressure (N/mm2)"), kAhead + 8, pressure[0]);
        PrintRightAligned(target, kAstern + 8, pressure[1]);
        PrintRightAligned(target, kRight + 3, FormatNumber(allowable, kBearingFormat));
    });
    block.AddEmpty();
}

void AddLengthDiameterRatio(ReportBlock& block, Single ratio)
{
    // The limit is kept in one variable so that the test behind the mark and the "Max Rule" column
    // use the same number.
    const Single maximum = 1.2f;
    block.AddLine([](PrintTarget& target) {
        PrintCentered(target, kAhead + 4, QStringLiteral("Actual"));
        PrintCentered(target, kAstern + 4, QStringLiteral("Max Rule"));
    });
    block.AddRule(kAhead - 2, kAstern + 10);
    block.AddLine([ratio, maximum](PrintTarget& target) {
        const QString ratioFormat = QStringLiteral("#0.00");
        // The row is printed with an empty value so that the leader stops at column 61; the ratio
        // and its mark are then right-aligned at 66.
        PrintLeaderRow(target, kLabel, QStringLiteral("Length/diameter ratio of the bearing surface"), kAhead + 1,
                       QString());
        PrintRightAligned(target, kAhead + 6,
                          FormatNumber(ratio, ratioFormat) + NarrowMark(IsAboveLimit(ratio, maximum)));
        PrintRightAligned(target, kAstern + 6, FormatNumber(maximum, ratioFormat));
    });
    block.AddEmpty();
}

// The metallic clearance is read per bearing and the thickness is one figure for both bearings.
// The non-metallic clearance is a fixed text that does not depend on the results.
void AddBearingRules(ReportBlock& block, int bearing, const StockResult& normal)
{
    const QString millimetres = QStringLiteral(" (mm)");
    AddRow(block, QStringLiteral("Rule bearing clearance (metallic supports)"), kRight + 3,
           FormatNumber(normal.Clearance(bearing), kBearingFormat) + millimetres);
    AddRow(block, QStringLiteral("Rule bearing clearance (non-metallic supports)"), kRight + 3,
           QStringLiteral("1.50 (mm)"));
    block.AddEmpty();
    AddRow(block, QStringLiteral("Rule minimum thickness of liner and bush"), kRight + 3,
           FormatNumber(normal.BushMinThick, kBearingFormat) + millimetres);
}

// The block of one stock bearing (1 lower, 2 upper); false when the page
// ends instead: a rudder with one stock bearing has no second block, and an
// upper bearing without any dimension only says so.
bool PrintBearingBlock(PrintTarget& target, int bearing, const TY_RudderData& rudder, const TY_ResRudder& results)
{
    // Tested before any line is ended, so a rudder with one stock bearing leaves no blank space
    // behind.
    if (HasOneStockBearing(rudder.eRudderType) && bearing == 2)
        return false;
    target.EndLine();
    target.EndLine();
    ReportBlock block;
    // Titled as the stock form titles the bearing's frame.
    block.AddSubtitle(kLabel, QString::fromUtf8(fields::StockBearingFieldsOf(rudder.eRudderType, bearing).frame));
    // Both dimensions must be exactly zero for the short form. If just one is zero the full block
    // prints and shows it as 0.00; the lower bearing gets the full block in either case.
    if (bearing == 2 && rudder.DiBear(2) == 0 && rudder.HBear(2) == 0) {
        block.AddLine([](PrintTarget& target) {
            PrintBoldAtColumn(target, kLabel, QStringLiteral("No value input! Please check your data."));
        });
        block.Print(target);
        return false;
    }
    AddBearingDimension(block, QStringLiteral("Actual bearing inner diameter dm"), rudder.DiBear(bearing));
    AddBearingDimension(block, QStringLiteral("Actual bearing length hm"), rudder.HBear(bearing));
    block.AddEmpty();

    // The loads are shown for the governing set, while the length/diameter ratio and the rule
    // clearances are taken from the normal record.
    const StockResult& governing = results.IceGoverns != 0 ? results.StockIceMat : results.StockNormalMat;
    AddBearingLoads(block, bearing, governing, results.StockNormalMat);
    AddLengthDiameterRatio(block, results.StockNormalMat.LenDiaRatio(bearing));
    AddBearingRules(block, bearing, results.StockNormalMat);
    block.Print(target);
    target.EndLine();
    return true;
}

} // namespace

void PrintStockDiameterTables(PrintTarget& target, const TY_RudderData& rudder, const TY_ResRudder& results,
                              bool hasIce)
{
    // PrintStockResults reads the same flag for its title, so the method named there is the one
    // whose diameters are listed here.
    const bool dc = results.StatusFlags(kUseDirectCalculation) != 0;
    const StockResult& governing = results.IceGoverns != 0 ? results.StockIceMat : results.StockNormalMat;

    // The rule diameters and the actual ones against them, on one page.
    ReportBlock diameters;
    AddDiameterTable(diameters, results, hasIce, dc);
    diameters.AddEmpty();
    AddActualAgainstRule(diameters, rudder, governing, dc);
    diameters.Print(target);
    target.EndLine();
    // The lower bearing goes first, and its block always returns true. A false can only come from
    // the upper one and ends the page.
    for (int bearing = 1; bearing <= 2; ++bearing)
        if (!PrintBearingBlock(target, bearing, rudder, results))
            return;
}
