/*
 * Prints the stock result page from top to bottom: title with the calculation method, material,
 * moments, then the diameter tables through PrintStockDiameterTables. The method flag and the
 * presence of an ice force set decide the middle part: the simplified method gives one moment
 * table, the direct calculation one group of blocks per force set. Each part fills its own
 * ReportBlock and prints it before the next is started, so the order of the calls is the order on
 * paper. Row helpers copy their values into the queued closures, which run at Print.
 */
#include "PrStockResults.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PrBladeGeometryForces.h"
#include "ReportBlock.h"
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

// The page's column array, as the blade geometry page builds the same.
ZArray<Integer> StockColumns()
{
    // Gives 1, 5, 40, 60, 80, 100. AddForceConditionHeads takes the page's columns in this form;
    // the 5 is the one entry without a name in stockcol.
    ZArray<Integer> columns;
    ToIntegerArray(columns, {kLabel, 5, kTable, kAhead, kAstern, kRight});
    return columns;
}

bool IsDirectCalculation(const TY_ResRudder& results)
{
    return results.StatusFlags(kUseDirectCalculation) != 0;
}

// A bold caption over the blocks of one force set, and an empty line; the
// font size comes back.
void AddForceSetCaption(ReportBlock& block, const QString& caption)
{
    block.AddLine([caption](PrintTarget& target) {
        // The size is read when the line prints, not when it is queued, so the size restored is
        // the one in force at that moment. Bold is simply switched off afterwards, whatever it was
        // before.
        const double size = target.FontSize();
        target.SetBold(true);
        target.SetFontSize(kCaptionFontSize);
        PrintAtColumn(target, kLabel, caption);
        target.SetBold(false);
        target.SetFontSize(size);
    });
    block.AddEmpty();
}

// The ahead value with dot leaders, the astern value under its caption.
void AddStockConditionRow(ReportBlock& block, const ConditionCaptions& captions, const QString& label,
                          const Fixed<Single, 1, 2>& values)
{
    // The two values are copied out so that the closure holds no reference to the caller's array.
    const Single ahead = values(1);
    const Single astern = values(2);
    block.AddLine([captions, label, ahead, astern](PrintTarget& target) {
        PrintAtColumn(target, kLabel, label);
        PrintDotLeaderRight(target, ValueColumn(target, kAhead, 2, captions.ahead), FormatNumber(ahead, kMomentFormat));
        PrintRightAligned(target, ValueColumn(target, kAstern, 2, captions.astern),
                          FormatNumber(astern, kMomentFormat));
    });
}

// The heads are queued first because they return the captions that the rows need to place their
// values. With beamMoment the bending moment is the beam model's MBBeam, otherwise MB; the torque
// is QR in both cases.
void AddStockMomentRows(ReportBlock& block, const ForceSet& forces, bool beamMoment)
{
    const ConditionCaptions captions = AddForceConditionHeads(block, StockColumns());
    AddStockConditionRow(block, captions, QStringLiteral("Rudder stock bending moment (N.m)"),
                         beamMoment ? forces.MBBeam : forces.MB);
    AddStockConditionRow(block, captions, QStringLiteral("Rudder torque (N.m)"), forces.QR);
}

// The terms of the horn compliance matrix, after an empty line.
void PrintHornCompliance(PrintTarget& target, const TY_ResRudder& results)
{
    target.EndLine();
    ReportBlock block;
    block.AddLine([](PrintTarget& target) {
        PrintAtColumn(target, kLabel, QStringLiteral("Horn Compliance Matrix terms (m/N)"));
    });
    block.AddRule(kLabel, kRight);
    const std::pair<const char*, Single> terms[] = {
        {"k11", results.k11}, {"k12", results.k12}, {"k22", results.k22}};
    // Label and value are turned into strings here and copied into the closure, so nothing refers
    // to the local terms table when the block prints.
    for (const auto& term : terms) {
        const QString label = QString::fromLatin1(term.first);
        const QString value = FormatExponent(term.second, 1e-12f, QStringLiteral("##0.000"));
        block.AddLine([label, value](PrintTarget& target) { PrintLeaderRow(target, kLabel, label, kAstern, value); });
    }
    block.Print(target);
}

// The beam model's greatest moments and shear force and the support forces
// of one force set; which rows a rudder type has depends on its supports.
void AddDirectCalculationRows(ReportBlock& block, Long rudderType, const DCCaseResults& dc)
{
    const ConditionCaptions captions = AddForceConditionHeads(block, StockColumns());

    using enum codes::RudderTypeNumber;
    // True when the rudder type is in the given list; the table below uses it to name the types
    // that lack a row.
    const auto is = [rudderType](std::initializer_list<Long> types) {
        return std::find(types.begin(), types.end(), rudderType) != types.end();
    };
    // The values are held by reference, which is enough because the table is used up before the
    // function returns. For kRudderType6 the shear force and FA1 are dropped and FA2 and FA3 stay;
    // for kRudderType6Bis the shear force, FA2 and FA3 are dropped and FA1 stays.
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
    for (const auto& row : rows)
        if (row.shown)
            AddStockConditionRow(block, captions, QString::fromLatin1(row.label), row.values);
}

// The blocks of one force set, under its caption when the page has two.
void PrintForceSetBlocks(PrintTarget& target, Long rudderType, const DCCaseResults& dc, const ForceSet& forces,
                         const TY_ResRudder& results, const QString& caption = QString())
{
    ReportBlock block;
    if (!caption.isEmpty())
        AddForceSetCaption(block, caption);
    block.AddSubtitle(kLabel, QStringLiteral("Direct Calculation Results"));
    AddDirectCalculationRows(block, rudderType, dc);
    block.Print(target);
    // The matrix terms belong to the whole results, not to a force set. A page with both sets
    // therefore shows the same terms under each caption.
    if (codes::RudderTypeIsHornSpringCase(rudderType))
        PrintHornCompliance(target, results);
    target.EndLine();
    ReportBlock moments;
    moments.AddSubtitle(kLabel, QStringLiteral("Stock Diameter Results"));
    // This function runs only for the direct calculation, hence the beam model's bending moment.
    AddStockMomentRows(moments, forces, true);
    moments.Print(target);
}

void AddLeaderRow(ReportBlock& block, const QString& label, const QString& text)
{
    block.AddLine([label, text](PrintTarget& target) { PrintLeaderRow(target, kLabel, label, kAstern, text); });
}

// The strengths come from the project's material list through the rudder's iMat, while k1 is read
// from the record of the governing force set, ice or normal.
void AddStockMaterial(ReportBlock& block, const TY_Rudder& project, const TY_ResRudder& results)
{
    const StockResult& governing = results.IceGoverns != 0 ? results.StockIceMat : results.StockNormalMat;
    const MaterialStrengths stock = StrengthsOf(project.ShipData.Materials, project.RudderData.iMat);
    AddLeaderRow(block, QStringLiteral("Stock material  (Yield / Tensile)"),
                 YieldTensileText(stock, QStringLiteral(" (N/mm2)")));
    AddLeaderRow(block, QStringLiteral("Stock standard material (Yield)"), StandardYieldText());
    AddLeaderRow(block, QStringLiteral("Material factor k1"), FormatNumber(governing.K1, QStringLiteral("### ##0.00")));
}

} // namespace

void PrintStockResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results)
{
    const bool dc = IsDirectCalculation(results);
    // Decided from the ship data, not from the results. The same value is handed on to the
    // diameter tables, so both halves of the page agree on whether there are ice entries.
    const bool hasIce = ComputesIceForceSet(project.ShipData);
    const Long rudderType = project.RudderData.eRudderType;
    const double right = TabX(target, kRight);

    ReportBlock title;
    title.AddEmpty();
    title.AddTitle(target, QStringLiteral("RUDDER STOCK DIAMETER"), right, 1);
    title.AddEmpty();
    title.AddTitle(target, dc ? QStringLiteral(" - Direct Calculation - ") : QStringLiteral(" - Simplified  Method - "),
                   right, 1);
    title.AddEmpty();
    AddStockMaterial(title, project, results);
    title.Print(target);
    NewLines(target, 2);

    // The simplified method prints the moments of the normal set alone, with MB as bending moment.
    // Captions are passed only when two sets follow each other, since a single set needs no
    // telling apart.
    if (!dc) {
        ReportBlock moments;
        AddStockMomentRows(moments, results.NormalForces, false);
        moments.Print(target);
    } else if (!hasIce) {
        PrintForceSetBlocks(target, rudderType, results.NormalDC, results.NormalForces, results);
    } else {
        PrintForceSetBlocks(target, rudderType, results.NormalDC, results.NormalForces, results,
                            QStringLiteral("BASIC RESULTS (NO ICE CLASS):"));
        NewLines(target, 3);
        PrintForceSetBlocks(target, rudderType, results.IceDC, results.IceForces, results,
                            QStringLiteral("ICE CLASS RESULTS:"));
        target.EndLine();
    }
    // Comes last in every branch, after the moments. With hasIce the ice rows appear in its table
    // for the simplified method too.
    PrintStockDiameterTables(target, project.RudderData, results, hasIce);
}
