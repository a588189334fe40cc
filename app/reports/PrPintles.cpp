/*
 * Prints the rule check of each pintle: materials, diameter, cone dimensions, nut, taper, and the
 * bearing with its pressures and clearances. PrintPintleResults prints the page head, pairs input
 * and result of the same index and hands them to PrintPintle, which fixes the order of the blocks.
 * The Add functions append to a block of their caller, while the Print functions send out their
 * own. Some lines keep references into the project and the results, which must therefore outlive
 * the printing. The rule set decides which tables and columns appear.
 */
#include "PrPintles.h"

#include "CouplingRows.h"
#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "PintleName.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"

#include <vector>

namespace {

// The text columns of the page.
constexpr int kLabel = 1;
// The columns are shared by several tables under different captions, so moving one shifts all
// tables that use it. The offsets written at the uses, such as + 3, place the right edge of a
// number relative to its centred caption.
constexpr int kActual = 60;  // also the "Min Rule" column of the taper tables
constexpr int kAhead = 73;   // also their "Actual" column
constexpr int kRuleCaption = 80;
constexpr int kAstern = 85;  // also their "Max Rule" column
constexpr int kRight = 90;

const QString kLengthFormat = QStringLiteral("# ##0.00");
const QString kForceFormat = QStringLiteral("### ### ##0.000");
const QString kStressUnit = QStringLiteral(" (N/mm2)");
const QString kNotAllowable = QStringLiteral("* not allowable");

bool IsRuleSetA(Long ruleSet)
{
    // Decides on two rule columns, the corrosion coefficient and the push-up length, here and in
    // the blocks below.
    return codes::IsZarnRuleSet(ruleSet);
}

QString Length(Single value)
{
    return FormatNumber(value, kLengthFormat);
}

QString Force(Single value)
{
    // Three decimals; also used for the factor k1 and the pressures, not for forces alone.
    return FormatNumber(value, kForceFormat);
}

// ---- Column heads

struct HeadCaption {
    int column;
    QString text;
};
using HeadLine = std::vector<HeadCaption>;

// Each line's captions centred on their columns, then a rule line from the
// column to the table's right edge.
void AddColumnHead(ReportBlock& block, const std::vector<HeadLine>& lines, int ruleFrom)
{
    for (const HeadLine& line : lines) {
        // The line is copied into the lambda, because callers build the list as a temporary that
        // is gone when the block is printed.
        block.AddLine([line](PrintTarget& target) {
            for (const HeadCaption& caption : line)
                PrintCentered(target, caption.column, caption.text);
        });
    }
    block.AddRule(ruleFrom, kRight);
}

void AddRuleAheadAsternHeader(ReportBlock& block)
{
    // "Rule (mm)" stands at column 80, over the pair Ahead at 73 and Astern at 85; the rule line
    // runs from 52 to 90.
    AddColumnHead(block,
                  {{{kActual, "Actual"}, {kRuleCaption, "Rule (mm)"}},
                   {{kActual, "(mm)"}, {kAhead, "Ahead"}, {kAstern, "Astern"}}},
                  kActual - 8);
}

void AddAheadAsternHeader(ReportBlock& block)
{
    AddColumnHead(block, {{{kActual + 5, "Ahead"}, {kAstern, "Astern"}}}, kActual - 8);
}

void AddPressureHeader(ReportBlock& block)
{
    // "Actual" is centred between its two columns: (60 + 73) / 2.0 is 66.5, which NearestColumn
    // turns into a whole column. The 2.0 keeps the half from being cut off before that.
    AddColumnHead(block,
                  {{{NearestColumn((kActual + kAhead) / 2.0), "Actual"}, {kAstern, "Rule"}},
                   {{kActual, "Ahead"}, {kAhead, "Astern"}, {kAstern, "(N/mm2)"}}},
                  kActual - 8);
}

void AddMinActualMaxHeader(ReportBlock& block)
{
    AddColumnHead(block, {{{kActual, "Min Rule"}, {kAhead, "Actual"}, {kAstern, "Max Rule"}}}, kActual - 7);
}

void AddActualRuleHeader(ReportBlock& block, const QString& unitText)
{
    // Both captions are pulled towards each other, to columns 76 and 87, and the rule line starts
    // at 70, since this table has just two columns.
    AddColumnHead(block,
                  {{{kAhead + 3, "Actual"}, {kRight - 3, "Rule"}}, {{kAhead + 3, unitText}, {kRight - 3, unitText}}},
                  kAhead - 3);
}

// A row of a Min Rule / Actual / Max Rule table.
void AddMinActualMaxRow(ReportBlock& block, const QString& label, const QString& minText, const QString& actualText,
                        const QString& maxText)
{
    block.AddLine([=](PrintTarget& target) {
        PrintAtColumn(target, kLabel, label);
        // The leader ends at column 57 with no text of its own, leaving room for the minimum,
        // whose right edge is at 61.
        PrintDotLeaderRight(target, kActual - 3, QString());
        PrintRightAligned(target, kActual + 1, minText);
        PrintRightAligned(target, kAhead + 2, actualText);
        PrintRightAligned(target, kAstern + 1, maxText);
    });
}

void AddRow(ReportBlock& block, const QString& label, int valueColumn, const QString& text)
{
    block.AddLine([label, valueColumn, text](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, label, valueColumn, text);
    });
}

// An italic note at the label column.
void AddNote(ReportBlock& block, const QString& text)
{
    block.AddLine([text](PrintTarget& target) { PrintAtColumn(target, kLabel, text, true); });
}

// ---- Blocks of one pintle

struct Pintle {
    // Both members are references, so this pair owns nothing and is cheap to pass on; it must not
    // outlive the project or the results.
    const TY_Pintle& data;
    const PintleResult& result;
};

void AddMaterials(ReportBlock& block, const TY_Rudder& project, const Pintle& pintle)
{
    AddRow(block, QStringLiteral("Pintle material  (Yield / Tensile)"), kRight,
           YieldTensileText(StrengthsOf(project.ShipData.Materials, pintle.data.PintleMat), kStressUnit));
    AddRow(block, QStringLiteral("Pintle material factor k1"), kRight, Force(pintle.result.K1));
    // Code 0 means no bearing material was chosen and is caught before the name lookup.
    const Long bearing = pintle.data.PintleBearMat;
    AddRow(block, QStringLiteral("Pintle Bearing material"), kRight,
           bearing == 0 ? QString::fromLatin1(kNoMaterialText) : BearingMaterialName(bearing));
    // Only the bulk carrier rules show the yield stress used for the massive part.
    if (project.ShipData.RuleSet == codes::kCsrBulk) {
        AddRow(block, QStringLiteral("Minimum Yield Stress used in the Pintle massive part material"), kRight,
               FormatNumber(pintle.result.ReHMassive, QStringLiteral("###0")) + kStressUnit);
    }
}

// The value with its mark right after it, a blank where it passes, so that
// marked and unmarked numbers stay aligned.
QString MarkedLength(Single value, bool fails, const QString& mark = QStringLiteral("*"))
{
    return Length(value) + (fails ? mark : QStringLiteral(" "));
}

void AddDiameter(ReportBlock& block, Long ruleSet, const Pintle& pintle)
{
    const PintleResult& result = pintle.result;
    // The coefficient has its own row above the table for the rule sets with ahead and astern rule
    // values; the table itself is printed under every rule set.
    if (IsRuleSetA(ruleSet)) {
        AddRow(block, QStringLiteral("Pintle Corrosion Coefficient fC"), kRight,
               FormatNumber(result.FC, QStringLiteral("##0.0")));
        block.AddEmpty();
    }
    AddRuleAheadAsternHeader(block);
    // The marks come from the stored ratios, not from the printed lengths, so a value can be
    // marked even where rounding to two decimals makes both numbers look equal.
    const bool aheadFails = IsAboveLimit(result.DARatio(1));
    const bool asternFails = IsAboveLimit(result.DARatio(2));
    const Single diameter = pintle.data.PintleDia;
    // The lambda runs after this function has returned. The captured reference leads to the result
    // record of the caller, while the diameter and both verdicts are copied.
    block.AddLine([&result, diameter, aheadFails, asternFails](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, QStringLiteral("Pintle diameter dA"), kActual + 3, Length(diameter));
        PrintRightAligned(target, kAhead + 3, MarkedLength(result.DA(1), aheadFails));
        PrintRightAligned(target, kAstern + 3, MarkedLength(result.DA(2), asternFails));
    });
    if (aheadFails || asternFails)
        AddNote(block, kNotAllowable);
}

// The rule values and ratios are references into the result record. Copying a row, as the lambdas
// below do, copies these references and not the arrays.
struct DimensionRow {
    const char* label;
    Single actual;
    const Fixed<Single, 1, 2>& rule;
    const Fixed<Single, 1, 2>& ratio;  // rule over actual
    const char* mark;
};

// The massive part and slogging nut: ahead and astern rule values under
// rule sets 0, 1 and 3, the ahead values alone under the bulk carrier rules.
void AddDimensions(ReportBlock& block, Long ruleSet, const Pintle& pintle)
{
    const TY_Pintle& data = pintle.data;
    const PintleResult& result = pintle.result;
    bool anyFails = false;
    // There are three outcomes: two rule columns, one rule column, or, for a rule set in neither
    // group, no table and just the empty line at the end.
    if (IsRuleSetA(ruleSet)) {
        AddRuleAheadAsternHeader(block);
        // The printed label and the input field do not always share a name: hL is set against ti
        // and dE against dOuter. The mark of dG is not ASCII, which is why marks are read as UTF-8
        // below while labels are read as Latin-1.
        const DimensionRow rows[] = {
            {"hL", data.ti, result.HL, result.HLRatio, "*"},
            {"dE", data.dOuter, result.DE, result.DERatio, "*"},
            {"dG", data.dG, result.DG, result.DGRatio, "°"},
        };
        for (const DimensionRow& row : rows) {
            bool fails[2];
            for (int j = 1; j <= 2; ++j) {
                fails[j - 1] = IsAboveLimit(row.ratio(j));
                anyFails = anyFails || fails[j - 1];
            }
            // The row and the two flags are captured by copy, as both are locals that end before
            // the block is printed; an array captured this way is copied whole.
            block.AddLine([row, fails](PrintTarget& target) {
                PrintLeaderRow(target, kLabel, QString::fromLatin1(row.label), kActual + 3, Length(row.actual));
                const int columns[] = {kAhead + 3, kAstern + 3};
                for (int j = 1; j <= 2; ++j)
                    PrintRightAligned(target, columns[j - 1],
                                      MarkedLength(row.rule(j), fails[j - 1], QString::fromUtf8(row.mark)));
            });
        }
        AddNote(block, QStringLiteral("Note: dG values are given for information only"));
    } else if (ruleSet == codes::kCsrBulk) {
        AddActualRuleHeader(block, QStringLiteral("(mm)"));
        const DimensionRow rows[] = {
            {"dE, external diameter of the massive part", data.dOuter, result.DE, result.DERatio, "*"},
            {"dG", data.dG, result.DG, result.DGRatio, "*"},
        };
        for (const DimensionRow& row : rows) {
            // Looks at the ahead ratio alone, matching the single rule column of this table; an
            // astern ratio has no effect here.
            const bool fails = IsAboveLimit(row.ratio(1));
            anyFails = anyFails || fails;
            block.AddLine([row, fails](PrintTarget& target) {
                PrintLeaderRow(target, kLabel, QString::fromLatin1(row.label), kRuleCaption, Length(row.actual));
                PrintRightAligned(target, kRight, MarkedLength(row.rule(1), fails));
            });
        }
    }
    // Added whether or not a value fails, so the note, when there is one, stands apart from the
    // table.
    block.AddEmpty();
    if (anyFails)
        AddNote(block, kNotAllowable);
}

void PrintNutRows(PrintTarget& target, const PintleResult& result)
{
    const QString unit = QStringLiteral(" (mm)");
    ReportBlock block;
    // These lambdas may capture by reference because the block is printed before the function
    // returns. Handing the block to a caller would need copies of the unit text.
    block.AddLine([&](PrintTarget& target) {
        PrintAtColumn(target, kLabel, QStringLiteral("tN dimension is to be not less than "));
        PrintDotLeaderAtColumn(target, kRuleCaption - 3, Length(result.TNMin) + unit);
    });
    block.AddLine([&](PrintTarget& target) {
        PrintAtColumn(target, kLabel, QStringLiteral("dN dimension is to be not less than "));
        PrintDotLeaderAtColumn(target, kRuleCaption - 3, Length(result.DNMin) + unit);
    });
    block.Print(target);
}

// The pintle's taper against the limits with and without hydraulic
// arrangements, both limits allowed.
void PrintTaper(PrintTarget& target, Single taper)
{
    // Each limit is held twice, as the fraction to print and as the number to compare, and the two
    // have to be changed together.
    struct Limits {
        const char* label;
        const char* minText;
        Single lower;
        const char* maxText;
        Single upper;
    };
    const Limits rows[] = {
        {"Taper on diameter (without hydraulic arrangements)", "1/12", 1.0f / 12.0f, "1/8", 1.0f / 8.0f},
        {"Taper on diameter (with hydraulic arrangements)", "1/20", 1.0f / 20.0f, "1/12", 1.0f / 12.0f},
    };
    ReportBlock block;
    AddMinActualMaxHeader(block);
    bool anyFails = false;
    for (const Limits& row : rows) {
        // Both limits count as allowed. A taper of 0.1 lies within 1/12 to 1/8 (0.083 to 0.125)
        // and passes the first row, but exceeds 1/12 and is marked in the second. The negated form
        // also marks a taper that is not a number.
        const bool fails = !(taper >= row.lower && taper <= row.upper);
        anyFails = anyFails || fails;
        AddMinActualMaxRow(block, QString::fromLatin1(row.label), QString::fromLatin1(row.minText),
                           MarkedLength(taper, fails, QStringLiteral("(*)")), QString::fromLatin1(row.maxText));
    }
    if (anyFails)
        AddNote(block, QStringLiteral("(*) not allowable if current assembling and disassembling process"));
    block.Print(target);
}

void AddSupportForce(ReportBlock& block, bool iceGoverns, const PintleResult& result)
{
    // Ahead and astern are taken from the same set, ice or normal. The line holds a reference to
    // that set in the results, so they must still exist when the caller prints the block.
    const Fixed<Single, 1, 2>& force = iceGoverns ? result.FaIce : result.FaNormal;
    block.AddLine([&force](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, QStringLiteral("Support Force acting on pintle Fa (N)"), kActual + 8,
                       Force(force(1)));
        PrintRightAligned(target, kAstern + 3, Force(force(2)));
    });
}

// The pressure of each condition against the rule value.
struct PressureRow {
    // Carries the verdicts ready made, since the two pressures are judged in opposite directions
    // and the printing code should not need to know which applies.
    QString label;
    const Fixed<Single, 1, 2>& pressure;
    Single rule;
    bool aheadFails;
    bool asternFails;
};

void PrintPressureBlock(PrintTarget& target, const PressureRow& row)
{
    ReportBlock block;
    AddPressureHeader(block);
    // Capturing the row by reference is enough, as the block is printed further down in this same
    // call, while the caller's temporary still exists.
    block.AddLine([&row](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, row.label, kActual + 3, Force(row.pressure(1)) + NarrowMark(row.aheadFails));
        PrintRightAligned(target, kAhead + 3, Force(row.pressure(2)) + NarrowMark(row.asternFails));
        PrintRightAligned(target, kAstern + 3, Force(row.rule));
    });
    if (row.aheadFails || row.asternFails)
        AddNote(block, kNotAllowable);
    block.Print(target);
    target.EndLine();
}

// The bearing pressure fails above the allowable one (its ratio is allowable
// over actual), the push-up pressure above its rule value (actual over rule).
void PrintPressures(PrintTarget& target, const PintleResult& result)
{
    // An actual 10 against an allowable 7 gives a bearing ratio of 0.7, and smaller is worse; a
    // push-up pressure of 10 against 7 gives about 1.43, and larger is worse. Swapping the two
    // limit tests would turn the marks round. The one rule column prints the first element, while
    // each condition is judged by its own ratio.
    PrintPressureBlock(target, {QStringLiteral("Bearing Pressure"), result.BearPress, result.BearAllow(1),
                                IsBelowLimit(result.BearRatio(1)), IsBelowLimit(result.BearRatio(2))});
    PrintPressureBlock(target, {QStringLiteral("Push-up pressure in pintle bearing"), result.PushReq,
                                result.PushPerm(1), IsAboveLimit(result.PushRatio(1)),
                                IsAboveLimit(result.PushRatio(2))});
}

void AddClearances(ReportBlock& block, Long ruleSet, const PintleResult& result)
{
    const QString unit = QStringLiteral(" (mm)");
    AddRow(block, QStringLiteral("Rule bearing clearance (metallic supports)"), kAstern + 3,
           Length(result.Clearance) + unit);
    // A fixed text, not a computed result, unlike the clearance for metallic supports above it.
    AddRow(block, QStringLiteral("Rule bearing clearance (non-metallic supports)"), kAstern + 3,
           QStringLiteral("1.50 (mm)"));
    // The liner thickness row, with its empty line, appears only for a rule set the code tables
    // know.
    if (codes::IsKnownRuleSet(ruleSet)) {
        block.AddEmpty();
        AddRow(block, QStringLiteral("Rule minimum thickness of any liner or bush"), kAstern + 3,
               Length(result.BushMinThick) + unit);
    }
}

// The bearing length and the clearances, kept on one page.
void PrintBearingLength(PrintTarget& target, Long ruleSet, const PintleResult& result)
{
    const Single ratio = result.LenDiaRatio;
    ReportBlock block;
    AddMinActualMaxHeader(block);
    // Both ends are allowed, and the test uses the unrounded ratio: 1.204 prints as 1.20 and is
    // still marked. A ratio that is not a number is marked as well.
    const bool fails = !(ratio >= 1.0f && ratio <= 1.2f);
    AddMinActualMaxRow(block, QStringLiteral("Length/diameter ratio of the bearing surface"), QStringLiteral("1"),
                       FormatNumber(ratio, QStringLiteral("#0.00")) + NarrowMark(fails), QStringLiteral("1.2"));
    block.AddEmpty();
    AddClearances(block, ruleSet, result);
    block.Print(target);
    target.EndLine();
}

// The pintle's blocks, its materials after the rows of its head.
void PrintPintle(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results, const Pintle& pintle,
                 const ReportBlock& head)
{
    const Long ruleSet = project.ShipData.RuleSet;
    // The head is copied and the material rows are added to the copy, so the pintle's name and its
    // materials form one block. With a single pintle the head is empty and the materials stand
    // alone.
    ReportBlock materials = head;
    AddMaterials(materials, project, pintle);
    materials.Print(target);
    NewLines(target, 2);

    ReportBlock diameter;
    diameter.AddSubtitle(kLabel, QStringLiteral("Pintle Diameter"));
    diameter.AddEmpty();
    AddDiameter(diameter, ruleSet, pintle);
    diameter.Print(target);
    NewLines(target, 3);

    ReportBlock dimensions;
    dimensions.AddSubtitle(kLabel,
                           QStringLiteral("Dimensions: massive part & slogging nut of the pintle cone coupling"));
    dimensions.AddEmpty();
    AddDimensions(dimensions, ruleSet, pintle);
    dimensions.Print(target);
    // The dimensions, the nut rows and the taper are separate blocks, so a page change may fall
    // between them; the line ends in between supply the spacing that the blocks do not contain.
    target.EndLine();
    PrintNutRows(target, pintle.result);
    target.EndLine();
    PrintTaper(target, pintle.result.Taper);
    NewLines(target, 3);

    ReportBlock bearing;
    bearing.AddSubtitle(kLabel, QStringLiteral("Pintle Bearing"));
    AddAheadAsternHeader(bearing);
    // Converts the ice flag of the whole calculation once; it is not stored per pintle.
    AddSupportForce(bearing, results.IceGoverns != 0, pintle.result);
    bearing.Print(target);
    target.EndLine();
    PrintPressures(target, pintle.result);

    // Only these rule sets print a push-up length. The two line ends belong to it, so the other
    // rule sets do not get an extra gap before the bearing length.
    if (IsRuleSetA(ruleSet)) {
        PrintPushUpLengthRows(target, pintle.result.PushUpLen(1), pintle.result.PushUpLen(2));
        NewLines(target, 2);
    }
    PrintBearingLength(target, ruleSet, pintle.result);
}

} // namespace

void PrintPintleResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results)
{
    const TY_RudderData& rudder = project.RudderData;
    const double right = TabX(target, kRight);
    // The page head also returns how many pintles to print; at 0 the loop does not run.
    const int count = PrintPintlePageHead(target, rudder, right);
    for (int i = 1; i <= count; ++i) {
        // The name heads the pintle's materials on the same page.
        ReportBlock head;
        // A single pintle needs no name to tell it apart, so its head stays empty and no line is
        // ended before it.
        if (count > 1) {
            target.EndLine();
            head.AddTitle(target, PintleName(rudder, i), right, 0);
            head.AddRule(kLabel, kRight);
            head.AddEmpty();
        }
        // The same index, counted from 1, picks the input and the result, so the results must hold
        // an entry for each pintle the page head counted.
        PrintPintle(target, project, results, {rudder.Pintle(i), results.PintleResults(i)}, head);
    }
}
