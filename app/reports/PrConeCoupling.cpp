#include "PrCoupling.h"

#include "CouplingRows.h"
#include "NumberFormat.h"
#include "PageFlow.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "kernel/ConeCoupling.h"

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
const QString kHydraulicNote = QStringLiteral("** for cone couplings with hydraulic arrangements");

// The rows of a cone's push-up pressures, lengths and force end here.
constexpr int kPressureValue = kPressure + 3;

bool HasWasherRules(Long ruleSet)
{
    return codes::IsZarnRuleSet(ruleSet);
}

QString Formatted(Single value, const QString& format, const QString& unit)
{
    return FormatNumber(value, format) + unit;
}

void PrintDataRow(PrintTarget& target, const QString& label, const QString& text)
{
    PrintLeaderRow(target, kLabel, label, kRight, text);
}

// A material row whose value is "No material!" is followed by the standard
// material the rules assume instead.
void PrintStockMaterialRows(PrintTarget& target, const TY_Rudder& project)
{
    const QString strengths =
        YieldTensileText(StrengthsOf(project.ShipData.Materials, project.RudderData.iMat), kStressUnit);
    PrintDataRow(target, QStringLiteral("Stock material  (Yield / Tensile)"), strengths);
    if (strengths == QLatin1String(kNoMaterialText)) {
        target.EndLine();
        PrintDataRow(target, QStringLiteral("Stock standard material  (Yield)"), StandardYieldText());
    }
    target.EndLine();
}

// A cone without material was checked with the steel defaults, which the
// standard row shows.
void PrintConeMaterialRows(PrintTarget& target, const TY_Rudder& project)
{
    const Long index = project.RudderData.Coupling.Cone.iMAt;
    const CMat* material = index > 0 ? project.ShipData.Materials.Item(index) : nullptr;
    if (material != nullptr) {
        PrintDataRow(target, QStringLiteral("Cone coupling material  (Yield / Tensile)"),
                     YieldTensileText({material->Yield(), material->Tensile()}, kStressUnit));
    } else {
        PrintDataRow(target, QStringLiteral("Cone coupling material  (Yield / Tensile)"),
                     QString::fromLatin1(kNoMaterialText));
        target.EndLine();
        const CMat steel = ConeMaterial(project.ShipData.Materials, 0);
        PrintDataRow(target, QStringLiteral("Cone coupling standard material  (Yield / Tensile)"),
                     YieldTensileText({steel.Yield(), steel.Tensile()}, kStressUnit));
    }
    target.EndLine();
}

void PrintKeyMaterialRows(PrintTarget& target, const TY_Rudder& project, const ConeResult& cone)
{
    NewPageIfNeeded(target, 4);
    const Single keyYield = StrengthsOf(project.ShipData.Materials, project.RudderData.Coupling.Cone.iKeyMat).Yield;
    if (keyYield != 0) {
        PrintDataRow(target, QStringLiteral("Key material  (Yield)"),
                     Formatted(keyYield, kStrengthFormat, kStressUnit));
    } else {
        PrintDataRow(target, QStringLiteral("Key material  (Yield)"), QString::fromLatin1(kNoMaterialText));
        target.EndLine();
        PrintDataRow(target, QStringLiteral("Key standard material  (Yield)"), StandardYieldText());
    }
    target.EndLine();
    PrintDataRow(target, QStringLiteral("Minimum Yield Stress used in Key Shear Area calculation"),
                 Formatted(cone.KeyYield, kStrengthFormat, kStressUnit));
    target.EndLine();
    PrintDataRow(target, QStringLiteral("Minimum Yield Stress used in Effective Surface Area calculation"),
                 Formatted(cone.KeyMinYield, kStrengthFormat, kStressUnit));
    NewLines(target, 2);
}

void PrintGeneralData(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                      bool directCalculation, const ConeResult& cone)
{
    const TY_Cone& data = project.RudderData.Coupling.Cone;
    NewPageIfNeeded(target, 6);
    PrintSubtitle(target, kLabel, QStringLiteral("General data for computation"));
    target.EndLine();

    PrintDataRow(target, QStringLiteral("Cone coupling type"),
                 data.WithLockKey != 0 ? QStringLiteral("with hydraulic arrangements") : QStringLiteral("with key"));
    NewLines(target, 2);
    PrintStockMaterialRows(target, project);
    PrintDataRow(target, QStringLiteral("Stock material factor k1"), FormatNumber(stock.K1, kValueFormat));
    NewLines(target, 2);

    NewPageIfNeeded(target, 3);
    PrintConeMaterialRows(target, project);
    PrintDataRow(target, QStringLiteral("Cone coupling material factor k1"), FormatNumber(cone.K1, kValueFormat));
    target.EndLine();
    PrintDataRow(target, QStringLiteral("Yield stress used for computation"),
                 Formatted(cone.ReH, kStrengthFormat, kStressUnit));
    NewLines(target, 2);

    const Long ruleSet = project.ShipData.RuleSet;
    if (codes::IsKnownRuleSet(ruleSet) && data.WithKey != 0)
        PrintKeyMaterialRows(target, project, cone);

    NewPageIfNeeded(target, 1);
    PrintDataRow(target, QStringLiteral("External diameter of massive part, d_E"),
                 Formatted(data.DE, kValueFormat, QStringLiteral(" (mm)")));
    target.EndLine();
    const Long profile = project.RudderData.eProfilType;
    if (profile == 4 || profile == 7) {
        NewPageIfNeeded(target, 2);
        PrintDataRow(target, QStringLiteral("Bending moment provided by the manufacturer"),
                     Formatted(data.MF, kValueFormat, QStringLiteral(" (N.m)")));
        target.EndLine();
        PrintDataRow(target, QStringLiteral("Torsional moment provided by the manufacturer"),
                     Formatted(data.MT, kValueFormat, QStringLiteral(" (N.m)")));
        target.EndLine();
    }

    target.EndLine();
    NewPageIfNeeded(target, 2);
    const QString method = QStringLiteral(" (") + StockMethodName(directCalculation) + QStringLiteral(" method)");
    PrintDataRow(target, QStringLiteral("Rule Stock diameter at lower bearing level") + method,
                 Formatted(directCalculation ? stock.DMaxBendDC : stock.DMaxBend, kValueFormat,
                           QStringLiteral(" (mm)")));
    target.EndLine();
    PrintDataRow(target, QStringLiteral("Rule Stock diameter at upper bearing level") + method,
                 Formatted(directCalculation ? stock.DMaxTorsDC : stock.DMaxTors, kValueFormat,
                           QStringLiteral(" (mm)")));
    NewLines(target, 2);

    NewPageIfNeeded(target, 2);
    PrintDataRow(target, QStringLiteral("Design yield moment of rudder stock"),
                 Formatted(cone.YieldMoment, kMomentFormat, QStringLiteral(" (N.m)")));
    target.EndLine();
    PrintDataRow(target, QStringLiteral("Bending moment in the cone coupling"),
                 Formatted(cone.BendingMoment, kMomentFormat, QStringLiteral(" (N.m)")));
    NewLines(target, 3);
}

void PrintTaperHeader(PrintTarget& target)
{
    NewPageIfNeeded(target, 2);
    PrintCentered(target, kFirst - 10, QStringLiteral("Min Rule"));
    PrintCentered(target, kSecond - 10, QStringLiteral("Actual"));
    PrintCentered(target, kSecond + 10, QStringLiteral("MaxRule"));
    target.EndLine();
    PrintRuleLine(target, TabX(target, kSecond + 15), TabX(target, kFirst - 15));
}

void PrintTaperResults(PrintTarget& target, const ConeResult& cone)
{
    NewPageIfNeeded(target, 5);
    PrintSubtitle(target, kLabel, QStringLiteral("Cone coupling results"));
    PrintTaperHeader(target);
    const bool fails = IsBelowLimit(cone.TaperMinRatio) || IsAboveLimit(cone.TaperMaxRatio);
    PrintAtColumn(target, kLabel, QStringLiteral("Taper on diameter"));
    PrintDotLeaderRight(target, kFirst - 7, FormatNumber(cone.TaperMin, kTaperFormat));
    PrintRightAligned(target, kSecond - 7, FormatNumber(cone.Taper, kTaperFormat) + NarrowMark(fails));
    PrintRightAligned(target, kRight - 7, FormatNumber(cone.TaperMax, kTaperFormat));
    if (fails)
        PrintAtColumn(target, kLabel, kNotAllowable, true);
    NewLines(target, 2);
}

// The pressures the push-up must reach, against the pressure the massive
// part permits.
void PrintPushUpPressureRows(PrintTarget& target, const ConeResult& cone)
{
    const QString unit = QStringLiteral(" (MPa)");
    PrintLeaderRow(target, kLabel, QStringLiteral("Push-up pressure Preq1"), kPressureValue,
                   Formatted(cone.Preq1, kPressureFormat, unit));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Push-up pressure Preq2"), kPressureValue,
                   Formatted(cone.Preq2, kPressureFormat, unit));
    NewLines(target, 2);

    PrintTwoColumnHeader(target, QStringLiteral("P_R_e_q (Min)"), QStringLiteral("P_P_e_r_m (Max)"),
                         QStringLiteral("(MPa)"));
    const QString format = QStringLiteral("# ##0.00");
    const bool fails = IsAboveLimit(cone.PressureRatio);
    PrintLeaderRow(target, kLabel, QStringLiteral("Push-up pressure"), kFirst + 4,
                   FormatNumber(cone.Preq, format) + NarrowMark(fails));
    PrintRightAligned(target, kSecond + 4, FormatNumber(cone.Pperm, format));
    target.EndLine();
    if (fails) {
        PrintAtColumn(target, kLabel, kNotAllowable, true);
        target.EndLine();
    }
}

void PrintMeanDiameterRow(PrintTarget& target, const ConeResult& cone)
{
    PrintLeaderRow(target, kLabel, QStringLiteral("Mean diameter of conical bore"), kPressureValue,
                   Formatted(cone.MeanDia, kValueFormat, QStringLiteral(" (mm)")));
}

// A keyed cone: its pressures come from half the stock's yield moment.
void PrintKeyResults(PrintTarget& target, const ConeResult& cone)
{
    NewPageIfNeeded(target, 5);
    PrintMeanDiameterRow(target, cone);
    NewLines(target, 2);
    PrintLeaderRow(target, kLabel, QStringLiteral("Key shear area**"), kPressureValue,
                   Formatted(cone.KeyShearArea, kValueFormat, QStringLiteral(" (cm2)")));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Key effective surface area**"), kPressureValue,
                   Formatted(cone.KeyBearingArea, kValueFormat, QStringLiteral(" (cm2)")));
    target.EndLine();
    PrintAtColumn(target, kLabel, QStringLiteral("** with a diameter at key taken as mean diameter"), true);
    NewLines(target, 2);

    // The heading, the pressures with a note, the lengths and the footnote.
    NewPageIfNeeded(target, 16);
    PrintSubtitle(target, kLabel, QStringLiteral("Push-up length***"));
    target.EndLine();
    PrintPushUpPressureRows(target, cone);
    target.EndLine();
    PrintPushUpLengthRows(target, cone.PushUpLengthMin, cone.PushUpLengthMax);
    target.EndLine();
    PrintAtColumn(target, kLabel, QStringLiteral("*** calculated with half the design yield moment of rudder stock"),
                  true);
}

// A cone with hydraulic arrangements: the washer (where the rules size one)
// and the pressures of the full yield moment.
void PrintHydraulicResults(PrintTarget& target, Long ruleSet, const ConeResult& cone)
{
    const bool washer = HasWasherRules(ruleSet);
    if (washer) {
        NewPageIfNeeded(target, 5);
        PrintTwoColumnHeader(target, QStringLiteral("Rule thickness"), QStringLiteral("Rule diameter"),
                             QStringLiteral("(mm)"));
        PrintLeaderRow(target, kLabel, QStringLiteral("Washer**"), kFirst + 4,
                       FormatNumber(cone.WasherThickness, kValueFormat));
        PrintRightAligned(target, kSecond + 4, FormatNumber(cone.WasherDia, kValueFormat));
        target.EndLine();
        PrintAtColumn(target, kLabel, kHydraulicNote, true);
        NewLines(target, 3);
    }

    // The heading, the bore, the pressures with a note, the lengths, the
    // force and the footnote.
    NewPageIfNeeded(target, 19);
    PrintSubtitle(target, kLabel, washer ? QStringLiteral("Push-up length**") : QStringLiteral("Push-up length"));
    target.EndLine();
    PrintMeanDiameterRow(target, cone);
    target.EndLine();
    PrintPushUpPressureRows(target, cone);
    target.EndLine();
    PrintPushUpLengthRows(target, cone.PushUpLengthMin, cone.PushUpLengthMax);
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Required push-up force"), kPressureValue,
                   Formatted(cone.PushUpForce, kPressureFormat, QStringLiteral(" (kN)")));
    target.EndLine();
    if (washer) {
        target.EndLine();
        PrintAtColumn(target, kLabel, kHydraulicNote, true);
    }
}

struct DimensionRow {
    const char* label;
    Single actual;
    Single rule;
    Single ratio;  // actual over rule
    bool guidance; // a recommended value, printed in italics
};

void PrintDimensions(PrintTarget& target, Long ruleSet, const TY_Cone& data, const ConeResult& cone)
{
    PrintSubtitle(target, kLabel, QStringLiteral("Dimensions massive part & slogging nut"));
    PrintTwoColumnHeader(target, QStringLiteral("Actual thickness"), QStringLiteral("Rule thickness"),
                         QStringLiteral("(mm)"));
    // The rules size ti under rule sets 0, 1 and 3 and tS under the bulk
    // carrier rules.
    const DimensionRow length = ruleSet == codes::kCsrBulk
                                    ? DimensionRow{"tS", data.Ts, cone.RuleTs, cone.TsRatio, false}
                                    : DimensionRow{"ti", data.ti, cone.RuleTi, cone.TiRatio, false};
    const bool hasLength = codes::IsKnownRuleSet(ruleSet);
    const DimensionRow others[] = {
        {"dG", data.Dg, cone.RuleDg, cone.DgRatio, true},
        {"tN", data.Tn, cone.RuleTn, cone.TnRatio, true},
        {"dN", data.Dn, cone.RuleDn, cone.DnRatio, true},
        {"dE", data.DE, cone.RuleDE, cone.DERatio, false},
    };
    bool anyFails = false;
    auto printRow = [&](const DimensionRow& row) {
        const bool fails = IsBelowLimit(row.ratio);
        anyFails = anyFails || fails;
        PrintAtColumn(target, kLabel, QString::fromLatin1(row.label), row.guidance);
        PrintDotLeaderRight(target, kFirst + 4, FormatNumber(row.actual, kValueFormat) + NarrowMark(fails));
        PrintRightAligned(target, kSecond + 4, FormatNumber(row.rule, kValueFormat), row.guidance);
        target.EndLine();
    };
    if (hasLength)
        printRow(length);
    for (const DimensionRow& row : others)
        printRow(row);

    if (anyFails)
        PrintAtColumn(target, kLabel, kNotAllowable, true);
    PrintAtColumn(target, kLabel, QStringLiteral("dG, dN, tN recommended values are given for guidance"), true);
}

} // namespace

void PrintConeCouplingResults(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                              bool directCalculation, const ConeResult& cone)
{
    const TY_Cone& data = project.RudderData.Coupling.Cone;
    const Long ruleSet = project.ShipData.RuleSet;
    NewPageIfNeeded(target, 3);
    PrintTitle(target, QStringLiteral("CONE COUPLINGS"), TabX(target, kRight), 1);
    NewLines(target, 2);

    PrintGeneralData(target, project, stock, directCalculation, cone);
    PrintTaperResults(target, cone);
    // The computation makes a cone either keyed or hydraulic; each block
    // follows its own flag.
    if (data.WithKey != 0)
        PrintKeyResults(target, cone);
    if (data.WithLockKey != 0)
        PrintHydraulicResults(target, ruleSet, cone);

    NewLines(target, 3);
    // The heading, the head of two lines, five rows and two notes.
    NewPageIfNeeded(target, 12);
    PrintDimensions(target, ruleSet, data, cone);
}
