#include "PrStockResults.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PrBladeGeometryForces.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "kernel/ComputationDriver.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using namespace stockcol;

const QString kMomentFormat = QStringLiteral("## ### ##0.00");

constexpr double kCaptionFontSize = 8.5;

// The lines of the page's first block (titles and material rows) and of the
// beam-model block with its subtitle, so that neither starts where it
// cannot end before the footer.
constexpr int kTitleBlockLines = 9;
constexpr int kDirectCalculationBlockLines = 10;

// The page's column array, as the blade geometry page builds the same.
ZArray<Integer> StockColumns()
{
    ZArray<Integer> columns;
    ToIntegerArray(columns, {kLabel, 5, kTable, kAhead, kAstern, kRight});
    return columns;
}

bool IsDirectCalculation(const TY_ResRudder& results)
{
    return results.StatusFlags(kUseDirectCalculation) != 0;
}

// A bold caption over the blocks of one force set, kept with the first of
// them; the font size comes back.
void PrintForceSetCaption(PrintTarget& target, const QString& caption)
{
    NewPageIfNeeded(target, 2 + kDirectCalculationBlockLines);
    const double size = target.FontSize();
    target.SetBold(true);
    target.SetFontSize(kCaptionFontSize);
    PrintAtColumn(target, kLabel, caption);
    target.SetBold(false);
    target.SetFontSize(size);
    target.EndLine();
    target.EndLine();
}

// The ahead value with dot leaders, the astern value under its caption; the
// line stays open.
void PrintStockConditionRow(PrintTarget& target, const ConditionCaptions& captions, const QString& label,
                            const Fixed<Single, 1, 2>& values)
{
    PrintAtColumn(target, kLabel, label);
    PrintDotLeaderRight(target, ValueColumn(target, kAhead, 2, captions.ahead), FormatNumber(values(1), kMomentFormat));
    PrintRightAligned(target, ValueColumn(target, kAstern, 2, captions.astern),
                      FormatNumber(values(2), kMomentFormat));
}

void PrintStockMomentRows(PrintTarget& target, const ForceSet& forces, bool beamMoment)
{
    const ConditionCaptions captions = PrintForceConditionHeads(target, StockColumns());
    PrintStockConditionRow(target, captions, QStringLiteral("Zodoze stock bending moment (N.m)"),
                           beamMoment ? forces.MBBeam : forces.MB);
    target.EndLine();
    PrintStockConditionRow(target, captions, QStringLiteral("Zodoze torque (N.m)"), forces.QR);
    target.EndLine();
}

void PrintHornCompliance(PrintTarget& target, const TY_ResRudder& results)
{
    target.EndLine();
    NewPageIfNeeded(target, 5);
    PrintAtColumn(target, kLabel, QStringLiteral("Horn Compliance Matrix terms (m/N)"));
    target.EndLine();
    PrintRuleLine(target, TabX(target, kRight), 0);
    const std::pair<const char*, Single> terms[] = {
        {"k11", results.k11}, {"k12", results.k12}, {"k22", results.k22}};
    for (const auto& [label, term] : terms) {
        PrintLeaderRow(target, kLabel, QString::fromLatin1(label), kAstern,
                       FormatExponent(term, 1e-12f, QStringLiteral("##0.000")));
        target.EndLine();
    }
}

// The beam model's greatest moments and shear force and the support forces
// of one force set; which rows a rudder type has depends on its supports.
void PrintDirectCalculationRows(PrintTarget& target, Long rudderType, const DCCaseResults& dc,
                                const TY_ResRudder& results)
{
    NewPageIfNeeded(target, 8);
    const ConditionCaptions captions = PrintForceConditionHeads(target, StockColumns());

    using enum codes::RudderTypeNumber;
    const auto is = [rudderType](std::initializer_list<Long> types) {
        return std::find(types.begin(), types.end(), rudderType) != types.end();
    };
    const struct {
        const char* label;
        const Fixed<Single, 1, 2>& values;
        bool shown;
    } rows[] = {
        {"Bending moment MB (N.m)", dc.MaxStockM, true},
        {"Bending moment MR (N.m)", dc.MaxBladeM, !codes::RudderTypeIsSpade(rudderType)},
        {"Shear force QR (N)", dc.MaxShearBelow,
         !is({kRudderType1, kRudderType3, kRudderType5, kRudderType6, kRudderType6Bis})},
        {"Support force FA1 (N)", dc.SupportForces(1), !is({kRudderType6})},
        {"Support force FA2 (N)", dc.SupportForces(2), !is({kRudderType6Bis})},
        {"Support force FA3 (N)", dc.SupportForces(3), !is({kRudderType6Bis})},
    };
    bool first = true;
    for (const auto& row : rows) {
        if (!row.shown)
            continue;
        if (!first)
            target.EndLine();
        PrintStockConditionRow(target, captions, QString::fromLatin1(row.label), row.values);
        first = false;
    }
    target.EndLine();
    if (codes::RudderTypeIsHornSpringCase(rudderType))
        PrintHornCompliance(target, results);
}

void PrintForceSetBlocks(PrintTarget& target, Long rudderType, const DCCaseResults& dc, const ForceSet& forces,
                         const TY_ResRudder& results)
{
    NewPageIfNeeded(target, kDirectCalculationBlockLines);
    PrintSubtitle(target, kLabel, QStringLiteral("Direct Calculation Results"));
    PrintDirectCalculationRows(target, rudderType, dc, results);
    target.EndLine();
    NewPageIfNeeded(target, 7);
    PrintSubtitle(target, kLabel, QStringLiteral("Stock Diameter Results"));
    PrintStockMomentRows(target, forces, true);
}

void PrintStockMaterial(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results)
{
    const StockResult& governing = results.IceGoverns != 0 ? results.StockIceMat : results.StockNormalMat;
    const MaterialStrengths stock = StrengthsOf(project.ShipData.Materials, project.RudderData.iMat);
    PrintLeaderRow(target, kLabel, QStringLiteral("Stock material  (Yield / Tensile)"), kAstern,
                   YieldTensileText(stock, QStringLiteral(" (N/mm2)")));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Stock standard material (Yield)"), kAstern, StandardYieldText());
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Material factor k1"), kAstern,
                   FormatNumber(governing.K1, QStringLiteral("### ##0.00")));
    for (int k = 0; k < 3; ++k)
        target.EndLine();
}

} // namespace

void PrintStockResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results)
{
    const bool dc = IsDirectCalculation(results);
    const bool hasIce = ComputesIceForceSet(project.ShipData);
    const Long rudderType = project.RudderData.eRudderType;
    const double right = TabX(target, kRight);

    NewPageIfNeeded(target, kTitleBlockLines);
    target.EndLine();
    PrintTitle(target, QStringLiteral("ZODOZE STOCK DIAMETER"), right, 1);
    target.EndLine();
    PrintTitle(target, dc ? QStringLiteral(" - Direct Calculation - ") : QStringLiteral(" - Simplified  Method - "),
               right, 1);
    target.EndLine();
    PrintStockMaterial(target, project, results);

    if (!dc) {
        PrintStockMomentRows(target, results.NormalForces, false);
    } else if (!hasIce) {
        PrintForceSetBlocks(target, rudderType, results.NormalDC, results.NormalForces, results);
    } else {
        PrintForceSetCaption(target, QStringLiteral("BASIC RESULTS (NO ICE CLASS):"));
        PrintForceSetBlocks(target, rudderType, results.NormalDC, results.NormalForces, results);
        for (int k = 0; k < 3; ++k)
            target.EndLine();
        NewPageIfNeeded(target, 2);
        PrintForceSetCaption(target, QStringLiteral("ICE CLASS RESULTS:"));
        PrintForceSetBlocks(target, rudderType, results.IceDC, results.IceForces, results);
        target.EndLine();
    }
    PrintStockDiameterTables(target, project.RudderData, results, hasIce);
}
