/*
 * Prints the results of a cone coupling check in a fixed order: general data, taper, the push-up
 * results of either a keyed or a hydraulic cone, and the dimensions of the massive part and nut.
 * All figures arrive computed in the stock and cone results; this code chooses rows, formats and
 * marks values that miss their limits. Rows are collected in blocks as small functions that run
 * when the block is printed, so what they capture must live until then. The rule set decides on
 * the key material rows, the washer table and the length row.
 */
#include "PrCoupling.h"

#include "CouplingRows.h"
#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "kernel/ConeCoupling.h"
#include "kernel/ConeKey.h"

#include "core/CodeTables.h"

namespace {

using namespace couplingcol;

const QString kValueFormat = QStringLiteral("### ##0.00");
const QString kStrengthFormat = QStringLiteral("###0");
const QString kMomentFormat = QStringLiteral("# ### ##0.00");
const QString kPressureFormat = QStringLiteral("### ##0.000");
const QString kTaperFormat = QStringLiteral("0.000##");
const QString kStressUnit = QStringLiteral(" (N/mm2)");
const QString kNotAllowable = QStringLiteral("* not allowable");
// The two stars match those in the washer's label and in the push-up subtitle, so mark and note
// have to change together.
const QString kHydraulicNote = QStringLiteral("** for cone couplings with hydraulic arrangements");

// The rows of a cone's push-up pressures, lengths and force end here.
constexpr int kPressureValue = kPressure + 3;

bool HasWasherRules(Long ruleSet)
{
    return codes::IsZarnRuleSet(ruleSet);
}

// Value and unit are joined as they are, which is why the unit texts begin with a space of their
// own.
QString Formatted(Single value, const QString& format, const QString& unit)
{
    return FormatNumber(value, format) + unit;
}

void AddDataRow(ReportBlock& block, const QString& label, const QString& text)
{
    // Both texts are copied into the line, because callers pass temporaries that are gone when the
    // block prints.
    block.AddLine([label, text](PrintTarget& target) { PrintLeaderRow(target, kLabel, label, kRight, text); });
}

// A material row whose value is "No material!" is followed by the standard
// material the rules assume instead.
void AddStockMaterialRows(ReportBlock& block, const TY_Rudder& project)
{
    const QString strengths =
        YieldTensileText(StrengthsOf(project.ShipData.Materials, project.RudderData.iMat), kStressUnit);
    AddDataRow(block, QStringLiteral("Stock material  (Yield / Tensile)"), strengths);
    // A missing material is recognised by the text itself. The test works as long as
    // YieldTensileText returns exactly this constant, without the unit, when there is no material.
    if (strengths == QLatin1String(kNoMaterialText))
        AddDataRow(block, QStringLiteral("Stock standard material  (Yield)"), StandardYieldText());
}

// A cone without material was checked with the steel defaults, which the
// standard row shows.
void AddConeMaterialRows(ReportBlock& block, const TY_Rudder& project)
{
    // An index of 0 or less means that no material was chosen, and the list is not asked. A null
    // item for a positive index takes the same path, so the pointer is not used without a check.
    const Long index = project.RudderData.Coupling.Cone.iMAt;
    const CMat* material = index > 0 ? project.ShipData.Materials.Item(index) : nullptr;
    if (material != nullptr) {
        AddDataRow(block, QStringLiteral("Cone coupling material  (Yield / Tensile)"),
                   YieldTensileText({material->Yield(), material->Tensile()}, kStressUnit));
    } else {
        AddDataRow(block, QStringLiteral("Cone coupling material  (Yield / Tensile)"),
                   QString::fromLatin1(kNoMaterialText));
        // Index 0 asks the kernel's own function for its default steel, so the figures shown are
        // not kept a second time in the report.
        const CMat steel = ConeMaterial(project.ShipData.Materials, 0);
        AddDataRow(block, QStringLiteral("Cone coupling standard material  (Yield / Tensile)"),
                   YieldTensileText({steel.Yield(), steel.Tensile()}, kStressUnit));
    }
}

void PrintKeyMaterialRows(PrintTarget& target, const TY_Rudder& project, const ConeResult& cone)
{
    ReportBlock block;
    // A yield of 0 stands for no key material here; the row then says so and the standard yield
    // follows it.
    const Single keyYield = StrengthsOf(project.ShipData.Materials, project.RudderData.Coupling.Cone.iKeyMat).Yield;
    if (keyYield != 0) {
        AddDataRow(block, QStringLiteral("Key material  (Yield)"), Formatted(keyYield, kStrengthFormat, kStressUnit));
    } else {
        AddDataRow(block, QStringLiteral("Key material  (Yield)"), QString::fromLatin1(kNoMaterialText));
        AddDataRow(block, QStringLiteral("Key standard material  (Yield)"), StandardYieldText());
    }
    // This row and the next show the yields the computation worked with, taken from the result.
    // They may differ from the key material's own yield above.
    AddDataRow(block, QStringLiteral("Minimum Yield Stress used in Key Shear Area calculation"),
               Formatted(cone.KeyYield, kStrengthFormat, kStressUnit));
    AddDataRow(block, QStringLiteral("Minimum Yield Stress used in Effective Surface Area calculation"),
               Formatted(cone.KeyMinYield, kStrengthFormat, kStressUnit));
    block.Print(target);
    target.EndLine();
}

// Builds the section from small blocks, each printed by itself and followed by an empty line, so
// that related rows stay together. The key rows and the maker's moments drop out where they do not
// apply, without disturbing the blocks around them.
void PrintGeneralData(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                      bool directCalculation, const ConeResult& cone)
{
    const TY_Cone& data = project.RudderData.Coupling.Cone;
    ReportBlock general;
    general.AddSubtitle(kLabel, QStringLiteral("General data for computation"));
    general.AddEmpty();
    // A nonzero WithLockKey stands for the hydraulic cone and 0 for the keyed one.
    AddDataRow(general, QStringLiteral("Cone coupling type"),
               data.WithLockKey != 0 ? QStringLiteral("with hydraulic arrangements") : QStringLiteral("with key"));
    general.AddEmpty();
    AddStockMaterialRows(general, project);
    AddDataRow(general, QStringLiteral("Stock material factor k1"), FormatNumber(stock.K1, kValueFormat));
    general.Print(target);
    target.EndLine();

    ReportBlock coneMaterial;
    AddConeMaterialRows(coneMaterial, project);
    // This factor belongs to the cone's material and is held in the cone result; the k1 printed
    // above it is the stock's.
    AddDataRow(coneMaterial, QStringLiteral("Cone coupling material factor k1"), FormatNumber(cone.K1, kValueFormat));
    AddDataRow(coneMaterial, QStringLiteral("Yield stress used for computation"),
               Formatted(cone.ReH, kStrengthFormat, kStressUnit));
    coneMaterial.Print(target);
    target.EndLine();

    const Long ruleSet = project.ShipData.RuleSet;
    // Two conditions, as the key rows need both a cone with a key and a rule set the program
    // knows.
    if (codes::IsKnownRuleSet(ruleSet) && HasConeKey(data))
        PrintKeyMaterialRows(target, project, cone);

    ReportBlock diameter;
    AddDataRow(diameter, QStringLiteral("External diameter of massive part, d_E"),
               Formatted(data.DE, kValueFormat, QStringLiteral(" (mm)")));
    // The moments are input of certain profile types; for the others the fields are not shown,
    // even if they hold values.
    if (codes::ProfileHasMakersMoments(project.RudderData.eProfilType)) {
        AddDataRow(diameter, QStringLiteral("Bending moment provided by the manufacturer"),
                   Formatted(data.MF, kValueFormat, QStringLiteral(" (N.m)")));
        AddDataRow(diameter, QStringLiteral("Torsional moment provided by the manufacturer"),
                   Formatted(data.MT, kValueFormat, QStringLiteral(" (N.m)")));
    }
    diameter.Print(target);
    target.EndLine();

    ReportBlock ruleDiameters;
    const QString method = QStringLiteral(" (") + StockMethodName(directCalculation) + QStringLiteral(" method)");
    // One flag chooses the method named in the label and the field behind the value, here and in
    // the next row, so text and number cannot drift apart. The lower bearing takes the bending
    // diameter, the upper one the torsion diameter.
    AddDataRow(ruleDiameters, QStringLiteral("Rule Stock diameter at lower bearing level") + method,
               Formatted(directCalculation ? stock.DMaxBendDC : stock.DMaxBend, kValueFormat,
                         QStringLiteral(" (mm)")));
    AddDataRow(ruleDiameters, QStringLiteral("Rule Stock diameter at upper bearing level") + method,
               Formatted(directCalculation ? stock.DMaxTorsDC : stock.DMaxTors, kValueFormat,
                         QStringLiteral(" (mm)")));
    ruleDiameters.Print(target);
    target.EndLine();

    ReportBlock moments;
    AddDataRow(moments, QStringLiteral("Design yield moment of rudder stock"),
               Formatted(cone.YieldMoment, kMomentFormat, QStringLiteral(" (N.m)")));
    AddDataRow(moments, QStringLiteral("Bending moment in the cone coupling"),
               Formatted(cone.BendingMoment, kMomentFormat, QStringLiteral(" (N.m)")));
    moments.Print(target);
    NewLines(target, 2);
}

// The header is returned as a block and appended to the one with the values, so that headings and
// figures are printed together.
ReportBlock TaperHeader()
{
    ReportBlock header;
    header.AddLine([](PrintTarget& target) {
        PrintCentered(target, kFirst - 10, QStringLiteral("Min Rule"));
        PrintCentered(target, kSecond - 10, QStringLiteral("Actual"));
        PrintCentered(target, kSecond + 10, QStringLiteral("MaxRule"));
    });
    header.AddRule(kFirst - 15, kSecond + 15);
    return header;
}

void PrintTaperResults(PrintTarget& target, const ConeResult& cone)
{
    ReportBlock block;
    block.AddSubtitle(kLabel, QStringLiteral("Cone coupling results"));
    block.Append(TaperHeader());
    // The taper has a bound on each side, with a ratio for each. Missing either one sets the same
    // mark beside the actual value and brings the note below.
    const bool fails = IsBelowLimit(cone.TaperMinRatio) || IsAboveLimit(cone.TaperMaxRatio);
    // Capturing by reference is enough, since the block is printed further down in this same
    // function.
    block.AddLine([&](PrintTarget& target) {
        PrintAtColumn(target, kLabel, QStringLiteral("Taper on diameter"));
        // Figures end three columns to the right of their heading's centre: kFirst - 7 here
        // against kFirst - 10 in the header, and likewise for the actual value.
        PrintDotLeaderRight(target, kFirst - 7, FormatNumber(cone.TaperMin, kTaperFormat));
        PrintRightAligned(target, kSecond - 7, FormatNumber(cone.Taper, kTaperFormat) + NarrowMark(fails));
        PrintRightAligned(target, kRight - 7, FormatNumber(cone.TaperMax, kTaperFormat));
    });
    if (fails)
        block.AddLine([](PrintTarget& target) { PrintAtColumn(target, kLabel, kNotAllowable, true); });
    block.Print(target);
    target.EndLine();
}

// Works like AddDataRow but ends its values at the pressure column instead of the right edge.
void AddPressureRow(ReportBlock& block, const QString& label, const QString& text)
{
    block.AddLine([label, text](PrintTarget& target) { PrintLeaderRow(target, kLabel, label, kPressureValue, text); });
}

// The pressures the push-up must reach, against the pressure the massive
// part permits.
void AddPushUpPressureRows(ReportBlock& block, const ConeResult& cone)
{
    const QString unit = QStringLiteral(" (MPa)");
    AddPressureRow(block, QStringLiteral("Push-up pressure Preq1"), Formatted(cone.Preq1, kPressureFormat, unit));
    AddPressureRow(block, QStringLiteral("Push-up pressure Preq2"), Formatted(cone.Preq2, kPressureFormat, unit));
    block.AddEmpty();

    block.Append(TwoColumnHeader(QStringLiteral("P_R_e_q (Min)"), QStringLiteral("P_P_e_r_m (Max)"),
                                 QStringLiteral("(MPa)")));
    // The required pressure is checked from above: it may not exceed what the massive part
    // permits. The mark therefore goes on the required value, not on the permitted one.
    const bool fails = IsAboveLimit(cone.PressureRatio);
    // The flag is captured by copy because it is local here and the caller prints the block after
    // this function has returned. The cone result belongs to the caller and may stay a reference,
    // provided it outlives the print.
    block.AddLine([&cone, fails](PrintTarget& target) {
        const QString format = QStringLiteral("# ##0.00");
        PrintLeaderRow(target, kLabel, QStringLiteral("Push-up pressure"), kFirst + 4,
                       FormatNumber(cone.Preq, format) + NarrowMark(fails));
        PrintRightAligned(target, kSecond + 4, FormatNumber(cone.Pperm, format));
    });
    if (fails)
        block.AddLine([](PrintTarget& target) { PrintAtColumn(target, kLabel, kNotAllowable, true); });
}

void AddMeanDiameterRow(ReportBlock& block, const ConeResult& cone)
{
    AddPressureRow(block, QStringLiteral("Mean diameter of conical bore"),
                   Formatted(cone.MeanDia, kValueFormat, QStringLiteral(" (mm)")));
}

void AddNote(ReportBlock& block, const QString& note)
{
    // The final true sets the text in italics, the same switch that the guidance rows of the
    // dimensions table use.
    block.AddLine([note](PrintTarget& target) { PrintAtColumn(target, kLabel, note, true); });
}

// A keyed cone: its pressures come from half the stock's yield moment.
void PrintKeyResults(PrintTarget& target, const ConeResult& cone)
{
    // The areas form a block of their own, apart from the push-up rows, so a page may turn between
    // the two but their notes stay with the figures they explain.
    ReportBlock areas;
    AddMeanDiameterRow(areas, cone);
    areas.AddEmpty();
    AddPressureRow(areas, QStringLiteral("Key shear area**"),
                   Formatted(cone.KeyShearArea, kValueFormat, QStringLiteral(" (cm2)")));
    AddPressureRow(areas, QStringLiteral("Key effective surface area**"),
                   Formatted(cone.KeyBearingArea, kValueFormat, QStringLiteral(" (cm2)")));
    AddNote(areas, QStringLiteral("** with a diameter at key taken as mean diameter"));
    areas.Print(target);
    target.EndLine();

    ReportBlock pushUp;
    pushUp.AddSubtitle(kLabel, QStringLiteral("Push-up length***"));
    pushUp.AddEmpty();
    AddPushUpPressureRows(pushUp, cone);
    pushUp.AddEmpty();
    pushUp.Append(PushUpLengthRows(cone.PushUpLengthMin, cone.PushUpLengthMax));
    pushUp.AddEmpty();
    // Three stars, because two already mark the note on the key areas printed just before.
    AddNote(pushUp, QStringLiteral("*** calculated with half the design yield moment of rudder stock"));
    pushUp.Print(target);
    NewLines(target, 2);
}

// A cone with hydraulic arrangements: the washer (where the rules size one)
// and the pressures of the full yield moment.
void PrintHydraulicResults(PrintTarget& target, Long ruleSet, const ConeResult& cone)
{
    // Read once and used four times: for the washer table, the stars in the subtitle, the closing
    // note and the number of empty lines at the end. The stars may appear only where a note
    // explains them.
    const bool washer = HasWasherRules(ruleSet);
    if (washer) {
        // The header block itself is extended with the washer row and its note, so the three are
        // printed as one.
        ReportBlock washerRows = TwoColumnHeader(QStringLiteral("Rule thickness"), QStringLiteral("Rule diameter"),
                                                 QStringLiteral("(mm)"));
        washerRows.AddLine([&cone](PrintTarget& target) {
            PrintLeaderRow(target, kLabel, QStringLiteral("Washer**"), kFirst + 4,
                           FormatNumber(cone.WasherThickness, kValueFormat));
            PrintRightAligned(target, kSecond + 4, FormatNumber(cone.WasherDia, kValueFormat));
        });
        AddNote(washerRows, kHydraulicNote);
        washerRows.Print(target);
        NewLines(target, 2);
    }

    ReportBlock pushUp;
    pushUp.AddSubtitle(kLabel, washer ? QStringLiteral("Push-up length**") : QStringLiteral("Push-up length"));
    pushUp.AddEmpty();
    AddMeanDiameterRow(pushUp, cone);
    AddPushUpPressureRows(pushUp, cone);
    pushUp.AddEmpty();
    pushUp.Append(PushUpLengthRows(cone.PushUpLengthMin, cone.PushUpLengthMax));
    pushUp.AddEmpty();
    AddPressureRow(pushUp, QStringLiteral("Required push-up force"),
                   Formatted(cone.PushUpForce, kPressureFormat, QStringLiteral(" (kN)")));
    if (washer) {
        pushUp.AddEmpty();
        AddNote(pushUp, kHydraulicNote);
    }
    pushUp.Print(target);
    // Three empty lines after the force, two after the washer's note.
    NewLines(target, washer ? 2 : 3);
}

// Holds what one line of the dimensions table needs. It is copied into the line that prints it,
// and the label may remain a plain pointer because it leads to a string literal.
struct DimensionRow {
    const char* label;
    Single actual;
    Single rule;
    Single ratio;  // actual over rule
    bool guidance; // a recommended value, printed in italics
};

// Collects the rows first and prints at the end, because whether the failure note is needed is
// known only after the last row has been checked.
void PrintDimensions(PrintTarget& target, Long ruleSet, const TY_Cone& data, const ConeResult& cone)
{
    ReportBlock block;
    block.AddSubtitle(kLabel, QStringLiteral("Dimensions massive part & slogging nut"));
    block.Append(TwoColumnHeader(QStringLiteral("Actual thickness"), QStringLiteral("Rule thickness"),
                                 QStringLiteral("(mm)")));
    // The rule set settles which of the two lengths applies. The choice falls to ti for any rule
    // set that does not take tS, even one that uses neither, so the next test has to decide
    // whether the row is shown.
    const DimensionRow length = codes::RuleSetTakesTs(ruleSet)
                                    ? DimensionRow{"tS", data.Ts, cone.RuleTs, cone.TsRatio, false}
                                    : DimensionRow{"ti", data.ti, cone.RuleTi, cone.TiRatio, false};
    const bool hasLength = codes::RuleSetTakesTs(ruleSet) || codes::RuleSetTakesTiAndLc(ruleSet);
    // The order here is the order on the page. The last value puts dG, tN and dN in italics as
    // recommendations, while dE is a plain requirement.
    const DimensionRow others[] = {
        {"dG", data.Dg, cone.RuleDg, cone.DgRatio, true},
        {"tN", data.Tn, cone.RuleTn, cone.TnRatio, true},
        {"dN", data.Dn, cone.RuleDn, cone.DnRatio, true},
        {"dE", data.DE, cone.RuleDE, cone.DERatio, false},
    };
    bool anyFails = false;
    auto addRow = [&](const DimensionRow& row) {
        // The ratio is actual over rule, so a shortfall lies below the limit: 45 mm against a rule
        // value of 50 mm gives 0.9 and the row is marked.
        const bool fails = IsBelowLimit(row.ratio);
        // Gathers the outcome over all rows, recommended ones included, so that the note appears
        // once however many rows fail.
        anyFails = anyFails || fails;
        // Row and flag are copied, since both end with this call while the line waits in the
        // block.
        block.AddLine([row, fails](PrintTarget& target) {
            PrintAtColumn(target, kLabel, QString::fromLatin1(row.label), row.guidance);
            PrintDotLeaderRight(target, kFirst + 4, FormatNumber(row.actual, kValueFormat) + NarrowMark(fails));
            PrintRightAligned(target, kSecond + 4, FormatNumber(row.rule, kValueFormat), row.guidance);
        });
    };
    // The length row is added ahead of the others and therefore heads the table; with a rule set
    // that takes neither length, the table starts at dG.
    if (hasLength)
        addRow(length);
    for (const DimensionRow& row : others)
        addRow(row);

    // Added after the loops, as lines print in the order they were added and the notes belong
    // under the rows.
    if (anyFails)
        AddNote(block, kNotAllowable);
    AddNote(block, QStringLiteral("dG, dN, tN recommended values are given for guidance"));
    block.Print(target);
}

} // namespace

// Sets the order of the whole item. The stock result is needed for the general data alone; the
// later parts work from the cone result, with the rule set and the cone's input where rows depend
// on them.
void PrintConeCouplingResults(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                              bool directCalculation, const ConeResult& cone)
{
    const TY_Cone& data = project.RudderData.Coupling.Cone;
    const Long ruleSet = project.ShipData.RuleSet;
    ReportBlock title;
    title.AddTitle(target, QStringLiteral("CONE COUPLINGS"), TabX(target, kRight), 1);
    title.AddEmpty(2);
    title.Print(target);

    PrintGeneralData(target, project, stock, directCalculation, cone);
    PrintTaperResults(target, cone);
    // The computation makes a cone either keyed or hydraulic, by its lock
    // key: each block follows it.
    if (HasConeKey(data))
        PrintKeyResults(target, cone);
    else
        PrintHydraulicResults(target, ruleSet, cone);
    // Common to both kinds of cone, so it stands outside the choice above.
    PrintDimensions(target, ruleSet, data, cone);
}
