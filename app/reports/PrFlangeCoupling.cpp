/*
 * Prints the results of the rudder stock coupling check and holds the dispatch between the flange
 * page and the cone page. The checked values come ready in the results; the code here chooses
 * which stock result to show, lays out rows in ReportBlock objects and marks values that fail. The
 * flange page runs through title, general data, bolts and flange, each starting where the one
 * before left the shared PrintTarget. Rows are closures drawn only when their block is printed, so
 * whatever they use must still exist then.
 */
#include "PrCoupling.h"

#include "CouplingRows.h"
#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/LengthUnits.h"

namespace {

using namespace couplingcol;

const QString kValueFormat = QStringLiteral("### ##0.00");
const QString kCountFormat = QStringLiteral("##0");
const QString kStressUnit = QStringLiteral(" (N/mm2)");
const QString kActualCaption = QStringLiteral("Actual value");
// The caption is also a measure: its printed width sets where the values of both distance columns
// end, so a change of wording moves the numbers too.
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

void AddRow(ReportBlock& block, const QString& label, int valueColumn, const QString& text)
{
    // Label and text are captured by value because the line is drawn after this call has returned,
    // when the caller's temporary strings are gone.
    block.AddLine([label, valueColumn, text](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, label, valueColumn, text);
    });
}

void AddNote(ReportBlock& block, const QString& note)
{
    block.AddLine([note](PrintTarget& target) { PrintAtColumn(target, kLabel, note); });
}

// The material's strengths, the standard material and the material factor.
void AddMaterialRows(ReportBlock& block, const MaterialsRef& materials, const QString& part, Long index,
                     const QString& factorLabel, Single factor)
{
    AddRow(block, part + QStringLiteral(" material  (Yield / Tensile)"), kSecond,
           YieldTensileText(StrengthsOf(materials, index), kStressUnit));
    AddRow(block, part + QStringLiteral(" standard material  (Yield)"), kSecond, StandardYieldText());
    AddRow(block, factorLabel, kSecond, FormatNumber(factor, kValueFormat));
    block.AddEmpty();
}

void PrintGeneralData(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                      bool directCalculation, const FlangeResult& result)
{
    const MaterialsRef& materials = project.ShipData.Materials;
    const TY_Flange& flange = project.RudderData.Coupling.Flange;
    ReportBlock block;
    block.AddSubtitle(kLabel, QStringLiteral("General data for computation"));
    block.AddEmpty();
    // The stock's factor comes from the stock result the caller chose, those of flange and bolts
    // from the flange result; the strengths are looked up in the project's materials.
    AddMaterialRows(block, materials, QStringLiteral("Stock"), project.RudderData.iMat,
                    QStringLiteral("Stock material factor k1"), stock.K1);
    AddMaterialRows(block, materials, QStringLiteral("Flange"), flange.iMat,
                    QStringLiteral("Flange material factor k1F"), result.FlangeK1);
    AddMaterialRows(block, materials, QStringLiteral("Bolt"), flange.Bolts.iMat,
                    QStringLiteral("Bolt material factor k1B"), result.BoltK1);

    AddRow(block, QStringLiteral("A Locking Key is provided between flanges"), kSecond, YesNo(flange.WithLockKey));
    AddRow(block, QStringLiteral("Coupling Flange is welded onto the Stock"), kSecond, YesNo(flange.Welded));
    block.AddEmpty();

    // The method name and the diameter hang on the same flag and must change together: DMaxBendDC
    // with direct calculation, DMaxBend without it.
    AddRow(block,
           QStringLiteral("Rule Stock diameter (") + StockMethodName(directCalculation) + QStringLiteral(" method)"),
           kSecond,
           FormatNumber(directCalculation ? stock.DMaxBendDC : stock.DMaxBend, kValueFormat)
               + QStringLiteral(" (mm)"));
    block.Print(target);
    target.EndLine();
}

ReportBlock EdgeDistanceHeader()
{
    ReportBlock header;
    header.AddLine([](PrintTarget& target) {
        PrintCentered(target, kFirst, kEdgeActualCaption);
        PrintCentered(target, kSecond, QStringLiteral("DistFlExt Rule (**)"));
    });
    header.AddLine([](PrintTarget& target) {
        PrintCentered(target, kLabel + 10, QStringLiteral("Bolt Nb."));
        PrintCentered(target, kFirst, QStringLiteral("(mm)"));
        PrintCentered(target, kSecond, QStringLiteral("(mm)"));
    });
    header.AddRule(kLabel, kSecond + 10);
    return header;
}

// The row keeps its own copy of the check. Both values are shifted by the width of the actual
// caption, the rule value too, so the two columns stay evenly offset.
void AddEdgeDistanceRow(ReportBlock& block, int bolt, const BoltEdgeCheck& check, bool fails)
{
    block.AddLine([bolt, check, fails](PrintTarget& target) {
        PrintAtColumn(target, kLabel + 10, FormatNumber(bolt, kCountFormat));
        PrintDotLeaderRight(target, ColumnAfterCaption(target, kFirst, kEdgeActualCaption),
                            FormatNumber(check.EdgeActual, kValueFormat) + WideMark(fails));
        PrintRightAligned(target, ColumnAfterCaption(target, kSecond, kEdgeActualCaption),
                          FormatNumber(check.EdgeRule, kValueFormat));
    });
}

// Each bolt's distance to the flange edge against the rule, the head kept
// with the first bolt; true when one fails.
bool PrintEdgeDistances(PrintTarget& target, const FlangeResult& result)
{
    bool anyFails = false;
    ReportBlock rows = EdgeDistanceHeader();
    for (int32_t i = 1; i <= result.EdgeChecks.UBound(); ++i) {
        const BoltEdgeCheck& check = result.EdgeChecks(i);
        // The stored ratio decides, not the two printed distances, which show two decimals and may
        // look equal on a marked row.
        const bool fails = IsAboveLimit(check.EdgeRatio);
        anyFails = anyFails || fails;
        AddEdgeDistanceRow(rows, i, check, fails);
        // The first block still holds the header, so it asks for two empty lines if it has to
        // start a new page. Later bolts are blocks of one row, and the table may break between
        // them.
        if (i == 1)
            rows.Print(target, 2);
        else
            rows.Print(target);
        // Emptied for the next bolt, or each pass would print the header and earlier bolts again.
        // Three bolts give three blocks: header with bolt 1, bolt 2, bolt 3.
        rows = ReportBlock();
    }
    // Without a bolt the loop prints nothing, so the bare header is still waiting here.
    if (result.EdgeChecks.UBound() < 1)
        rows.Print(target, 2);
    return anyFails;
}

void PrintBoltResults(PrintTarget& target, int boltCount, Single boltDiameter, const FlangeResult& result)
{
    ReportBlock radius;
    radius.AddSubtitle(kLabel, QStringLiteral("Bolt results"));
    radius.AddEmpty();
    AddRow(radius, QStringLiteral("Mean distance from bolt axes to longitudinal flange axis"), kResultValue,
           FormatNumber(result.BoltRadius, kValueFormat) + QStringLiteral(" (mm)"));
    radius.Print(target);
    target.EndLine();

    ReportBlock bolts = TwoColumnHeader(kActualCaption, QStringLiteral("Rule value"), QString());
    const bool tooFewBolts = IsAboveLimit(result.BoltCountRatio);
    // Capturing by reference works because the block is printed before this function returns; the
    // references would dangle if the block were handed out or kept.
    bolts.AddLine([&](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, QStringLiteral("Total number of bolts"), kFirst,
                       FormatNumber(boltCount, kCountFormat) + WideMark(tooFewBolts));
        PrintDotLeaderRight(target, kSecond, FormatNumber(result.RuleBoltCount, kCountFormat));
    });
    // A bolt exactly as thick as the rule asks is marked too.
    const bool tooThin = !(boltDiameter > result.RuleBoltDia);
    bolts.AddLine([&](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, QStringLiteral("Bolt diameter (mm)"),
                       ColumnAfterCaption(target, kFirst, kActualCaption),
                       FormatNumber(boltDiameter, kValueFormat) + WideMark(tooThin));
        PrintDotLeaderRight(target, ColumnAfterCaption(target, kSecond, kActualCaption),
                            FormatNumber(result.RuleBoltDia, kValueFormat));
    });
    bolts.Print(target, 1);
    target.EndLine();

    // The table has to be printed before the notes are put together, as its return value decides
    // on the legend.
    const bool edgeFails = PrintEdgeDistances(target, result);
    ReportBlock notes;
    notes.AddEmpty();
    // One legend serves count, diameter and edge distances. The (**) note has no condition because
    // the table header carries that sign even without bolts.
    if (tooFewBolts || tooThin || edgeFails) {
        AddNote(notes, QStringLiteral("*   not allowable"));
    }
    AddNote(notes, QStringLiteral("(**)  DistFlExt = distance from bolt axes to the external edges of flange"));
    notes.Print(target);
}

void PrintFlangeResults(PrintTarget& target, Single stockDiameter, const TY_Flange& flange,
                        const FlangeResult& result)
{
    const QString format = QStringLiteral("## ##0.00");
    ReportBlock thickness;
    thickness.AddSubtitle(kLabel, QStringLiteral("Flange results"));
    thickness.AddEmpty();
    AddRow(thickness, QStringLiteral("Bolt diameter used for flange thick. computation"), kResultValue,
           FormatNumber(result.FlangeBoltDia, format) + QStringLiteral(" (mm)"));
    thickness.AddEmpty();
    // Drives the (**) sign, the note explaining it and the advice below. In this section (**)
    // points to the weld note, not to the edge distance note of the bolt results. The thickness is
    // printed as the result holds it; the 10% is only worded here, not added.
    const bool welded = flange.Welded != 0;
    AddRow(thickness, QStringLiteral("Rule Flange thickness"), kResultValue,
           FormatNumber(result.RuleFlangeThickness, format) + (welded ? QStringLiteral(" (**)") : QString())
               + QStringLiteral(" (mm)"));
    if (welded) {
        thickness.AddEmpty();
        AddNote(thickness, QStringLiteral("(**) Coupling flange thickness is increased by 10%, because flange is "
                                          "welded onto the stock"));
    }
    thickness.Print(target);

    ReportBlock advice;
    advice.AddEmpty();
    // The stock diameter arrives in metres, while the limit and the text are in millimetres: 0.4
    // becomes 400, which exceeds 350 and brings the warning for a welded flange.
    const Single diameterMm = MetresToMillimetres(stockDiameter);
    // A welded flange at or below the limit gets no advice, not even the empty line waiting in the
    // block. A flange that is not welded gets the shoulder radius whatever the stock diameter.
    if (welded && diameterMm > kLargestWeldedStock) {
        AddNote(advice, QStringLiteral("Coupling flange may be welded onto the stock only if the rudder stock"));
        AddNote(advice, QStringLiteral("does not exceed 350 mm. Actual rudder stock diameter is ")
                            + FormatNumber(diameterMm, kValueFormat) + QStringLiteral(" (mm)."));
        advice.Print(target);
    } else if (!welded) {
        AddNote(advice, QStringLiteral("A shoulder radius as large as practicable is to be provided for between the"));
        AddNote(advice, QStringLiteral("rudder stock and the coupling flange. This radius is to be not less then ")
                            + FormatNumber(result.ShoulderRadius, kValueFormat) + QStringLiteral(" (mm)."));
        advice.Print(target);
        target.EndLine();
    }
}

} // namespace

void PrintCouplingResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results)
{
    // Only the stock values switch between the ice and the normal result; the flange and cone
    // results are passed on as they are.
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
    ReportBlock title;
    title.AddTitle(target, QStringLiteral("HORIZONTAL COUPLING FLANGE"), TabX(target, kRight), 1);
    title.AddEmpty(2);
    title.Print(target);
    PrintGeneralData(target, project, stock, directCalculation, flange);
    // The bolt count is the upper bound of the node array, which equals the number of bolts only
    // while nodes are numbered from 1.
    PrintBoltResults(target, data.Bolts.Nodexy.UBound(), data.Bolts.DiaB, flange);
    target.EndLine();
    PrintFlangeResults(target, project.RudderData.DSto(1), data, flange);
}
