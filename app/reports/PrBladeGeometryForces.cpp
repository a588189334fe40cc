/*
 * Prints a results page for the rudder blade from finished results: one entry function picks the
 * ordinary or the ice force set with its matching speeds, then hands them to three block printers
 * in page order. Each block printer collects its rows as lambdas in a local ReportBlock and prints
 * that block before it returns. Heads and values share two caption constants, because a value's
 * position is worked out from the caption above it. Where a quantity has an ahead and an astern
 * value, index 1 is ahead and index 2 astern.
 */
#include "PrBladeGeometryForces.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"

namespace {

const QString kAreaPattern = QStringLiteral("##0.000 000");
const QString kMeanPattern = QStringLiteral("#0.000");
const QString kLeverPattern = QStringLiteral("#0.00");
const QString kCoefficientPattern = QStringLiteral("##0.00");
// Also formats the speeds and the coefficients r_1 and r_2, so each row with an ahead and an
// astern value in the applied forces table has two decimals.
const QString kForcePattern = QStringLiteral("## ### ##0.00");

struct GeometryCaptions {
    QString area;
    QString height;
    QString breadth;
};

void EndLines(PrintTarget& target, int count)
{
    for (int i = 0; i < count; ++i)
        target.EndLine();
}

// Used twice: printed as the first head line, and passed to ValueColumn to place the numbers
// below. Changing a text can therefore also move the values of its column.
const GeometryCaptions kGeometryCaptions{QStringLiteral("Cross sectional"), QStringLiteral("Mean height"),
                                         QStringLiteral("Mean breadth")};

// The block is returned and printed later by the caller, so the lambdas hold their own copy of the
// columns instead of a reference to the parameter.
ReportBlock GeometryHeads(const ZArray<Integer>& columns)
{
    ReportBlock heads;
    heads.AddLine([columns](PrintTarget& target) {
        PrintCentered(target, columns(3), kGeometryCaptions.area);
        PrintCentered(target, columns(4), kGeometryCaptions.height);
        PrintCentered(target, columns(5), kGeometryCaptions.breadth);
    });
    heads.AddLine([columns](PrintTarget& target) {
        PrintCentered(target, columns(3), QStringLiteral("area (m2)"));
        PrintCentered(target, columns(4), QStringLiteral("Hmean (m)"));
        PrintCentered(target, columns(5), QStringLiteral("Bmean (m)"));
    });
    heads.AddRule(columns(3) - 10, columns(5) + 10);
    return heads;
}

// A mean height or breadth; "--" where the blade part has none.
void PrintMean(PrintTarget& target, int column, int valueColumn, Single value)
{
    // The test is for exactly 0, which the rows of the AF areas pass in for both means. The dashes
    // are centred on the column itself, while a number ends at valueColumn, so both positions are
    // handed in.
    if (value == 0)
        PrintCentered(target, column, QStringLiteral("--"));
    else
        PrintRightAligned(target, valueColumn, FormatNumber(value, kMeanPattern));
}

void AddAreaRow(ReportBlock& block, const ZArray<Integer>& columns, const QString& label, Single area, Single height,
                Single breadth)
{
    // Capturing by value matters: a label built with arg() is a temporary that is gone by the time
    // the block prints its rows.
    block.AddLine([=](PrintTarget& target) {
        const GeometryCaptions& captions = kGeometryCaptions;
        PrintAtColumn(target, columns(1), label);
        PrintDotLeaderRight(target, ValueColumn(target, columns(3), 1.5, captions.area),
                            FormatNumber(area, kAreaPattern));
        PrintMean(target, columns(4), ValueColumn(target, columns(4), 2, captions.height), height);
        PrintMean(target, columns(5), ValueColumn(target, columns(5), 2, captions.breadth), breadth);
    });
}

const ConditionCaptions kConditionCaptions{QStringLiteral("Ahead Condition"), QStringLiteral("Astern Condition")};

ReportBlock ForceConditionHeads(const ZArray<Integer>& columns)
{
    ReportBlock heads;
    heads.AddLine([columns](PrintTarget& target) {
        PrintCentered(target, columns(4), kConditionCaptions.ahead);
        PrintCentered(target, columns(5), kConditionCaptions.astern);
    });
    heads.AddRule(columns(4) - 10, columns(5) + 10);
    return heads;
}

// The row is placed by the captions of ForceConditionHeads, so those heads belong above it in the
// same block.
void AddForceConditionRow(ReportBlock& block, const ZArray<Integer>& columns, const QString& pattern,
                          const QString& label, Single ahead, Single astern, bool italic)
{
    block.AddLine([=](PrintTarget& target) {
        PrintForceConditionRow(target, columns, pattern, label, kConditionCaptions, ahead, astern, italic);
    });
}

} // namespace

void PrintBladeGeometryForces(PrintTarget& target, const TY_ResRudder& results, const TY_Rudder& project)
{
    const Boolean hornFlag = results.RuleData.HornFlag;
    // Forces and speeds hang on this one flag and must switch together: with ice governing,
    // IceForces go with VIceAhead and VIceAstern, otherwise NormalForces with VAhead and VAstern.
    const bool ice = results.IceGoverns != kFalse;
    const ForceSet& forces = ice ? results.IceForces : results.NormalForces;
    const RuleSpeeds& ruleSpeeds = results.RuleData.RuleSpeeds;
    Fixed<Single, 1, 2> speeds;
    speeds(1) = ice ? ruleSpeeds.VIceAhead : ruleSpeeds.VAhead;
    speeds(2) = ice ? ruleSpeeds.VIceAstern : ruleSpeeds.VAstern;

    ZArray<Integer> columns;
    // One column array serves all three blocks, which keeps their values under each other down the
    // page. The block printers read entries 1, 3, 4 and 5.
    ToIntegerArray(columns, {1, 5, 40, 60, 80, 100});

    EndLines(target, 2);
    PrintTitle(target, QStringLiteral("BLADE - GEOMETRY & FORCES"), TableRightX(target, columns), 1);
    target.EndLine();
    PrintGeometryResults(target, results.BladeGeoResult, hornFlag, columns);
    PrintLeverArms(target, forces, hornFlag, columns);
    PrintAppliedForces(target, forces, speeds, results.IceGoverns, hornFlag, columns, project.ShipData.RuleSet);
}

void PrintGeometryResults(PrintTarget& target, const BladeGeoResult& geometry, Boolean hornFlag,
                          const ZArray<Integer>& columns)
{
    EndLines(target, 3);
    ReportBlock block;
    block.AddSubtitle(columns(1), QStringLiteral("GEOMETRY RESULTS"));
    block.Append(GeometryHeads(columns));
    AddAreaRow(block, columns, QStringLiteral("Area A (full blade)"), geometry.A, geometry.Hmean, geometry.Bmean);
    // The full blade row above is printed in either case. A horn adds the rows of the two parts;
    // without one a single AF row follows.
    if (hornFlag != kFalse) {
        for (int part = 1; part <= 2; ++part)
            AddAreaRow(block, columns, QStringLiteral("Area A%1").arg(part), geometry.APart(part),
                       geometry.HmeanPart(part), geometry.BmeanPart(part));
        // A second loop rather than a longer first one gives the order A1, A2, A1F, A2F. The zeros
        // turn into "--" in both mean columns.
        for (int part = 1; part <= 2; ++part)
            AddAreaRow(block, columns, QStringLiteral("Area A%1F").arg(part), geometry.AFPart(part), 0, 0);
    } else {
        AddAreaRow(block, columns, QStringLiteral("Area AF (afore the stock axis)"), geometry.AF, 0, 0);
    }
    block.AddEmpty();
    // Capturing by reference works here because the block is printed before this function returns.
    // The area stands in the mean height column, whose head says metres, so the text carries its
    // own unit.
    block.AddLine([&](PrintTarget& target) {
        PrintAtColumn(target, columns(1), QStringLiteral("Area AT = A + rudder post or horn area"));
        PrintDotLeaderRight(target, ValueColumn(target, columns(4), 0.5, kGeometryCaptions.height),
                            FormatNumber(geometry.AT, kAreaPattern) + QStringLiteral(" (m2)"));
    });
    block.Print(target);
}

// The force set must already be the governing one, as nothing here tells ice from ordinary. The
// horn flag decides which members are read: Lever1 and Lever2 with a horn, Lever without.
void PrintLeverArms(PrintTarget& target, const ForceSet& forces, Boolean hornFlag, const ZArray<Integer>& columns)
{
    EndLines(target, 3);
    ReportBlock block;
    block.AddSubtitle(columns(1), QStringLiteral("LEVER ARMS"));
    block.Append(ForceConditionHeads(columns));
    if (hornFlag != kFalse) {
        AddForceConditionRow(block, columns, kLeverPattern, QStringLiteral("Lever r1 (m)"), forces.Lever1(1),
                             forces.Lever1(2), false);
        AddForceConditionRow(block, columns, kLeverPattern, QStringLiteral("Lever r2 (m)"), forces.Lever2(1),
                             forces.Lever2(2), false);
    } else {
        AddForceConditionRow(block, columns, kLeverPattern, QStringLiteral("Lever r (m)"), forces.Lever(1),
                             forces.Lever(2), false);
    }
    block.Print(target);
}

// The ice flag only extends the subtitle and holds back the last row. It selects no data, so the
// forces and speeds handed in must already belong to the case it names.
void PrintAppliedForces(PrintTarget& target, const ForceSet& forces, const Fixed<Single, 1, 2>& speeds,
                        Boolean iceGoverns, Boolean hornFlag, const ZArray<Integer>& columns, Long ruleSet)
{
    const bool ice = iceGoverns != kFalse;
    EndLines(target, 3);
    ReportBlock block;
    block.AddSubtitle(columns(1),
                      QStringLiteral("APPLIED FORCES") + (ice ? QStringLiteral(" - ICE STRENGTHENING") : QString()));
    block.AddEmpty();
    // This coefficient and r_3 have one value for both conditions, so they stand above the ahead
    // and astern heads. The rule set changes only the symbol in the label; the value is NavCoef
    // either way.
    block.AddLine([&](PrintTarget& target) {
        PrintAtColumn(target, columns(1),
                      ruleSet == codes::kInland ? QStringLiteral("navigation coefficient n")
                                                : QStringLiteral("navigation coefficient n_R"),
                      true);
        PrintDotLeaderRight(target, columns(5), FormatNumber(forces.NavCoef, kCoefficientPattern));
    });
    block.AddLine([&](PrintTarget& target) {
        PrintAtColumn(target, columns(1), QStringLiteral("coefficient r_3"), true);
        PrintDotLeaderRight(target, columns(5), FormatNumber(forces.K3, kCoefficientPattern));
    });
    block.AddEmpty();

    block.Append(ForceConditionHeads(columns));
    block.AddEmpty();
    // These are the rule speeds handed in by the caller. The force set has speeds of its own,
    // which appear in the last row for yachts.
    AddForceConditionRow(block, columns, kForcePattern, QStringLiteral("speed"), speeds(1), speeds(2), true);
    AddForceConditionRow(block, columns, kForcePattern, QStringLiteral("coefficient r_1"), forces.K1(1), forces.K1(2),
                         true);
    AddForceConditionRow(block, columns, kForcePattern, QStringLiteral("coefficient r_2"), forces.K2(1), forces.K2(2),
                         true);
    block.AddEmpty();

    // Matches the lever arms block: CR1 and CR2 go with the levers r1 and r2, CR with the single
    // lever r.
    if (hornFlag != kFalse) {
        AddForceConditionRow(block, columns, kForcePattern, QStringLiteral("Rudder force CR1, acting on part A1 (N)"),
                             forces.CR1(1), forces.CR1(2), false);
        AddForceConditionRow(block, columns, kForcePattern, QStringLiteral("Rudder force CR2, acting on part A2 (N)"),
                             forces.CR2(1), forces.CR2(2), false);
    } else {
        AddForceConditionRow(block, columns, kForcePattern, QStringLiteral("Rudder force CR acting on full blade (N)"),
                             forces.CR(1), forces.CR(2), false);
    }
    // Needs both conditions: with ice governing, the row is left out for yachts too.
    if (ruleSet == codes::kYachts && !ice)
        AddForceConditionRow(block, columns, kForcePattern, QStringLiteral("speed used for CR"), forces.Speed(1),
                             forces.Speed(2), true);
    block.Print(target);
}

// Lets a caller with its own block use the same heads. Passing the returned captions on to
// PrintForceConditionRow puts its values in line with them.
ConditionCaptions AddForceConditionHeads(ReportBlock& block, const ZArray<Integer>& columns)
{
    block.Append(ForceConditionHeads(columns));
    return kConditionCaptions;
}
void PrintForceConditionRow(PrintTarget& target, const ZArray<Integer>& columns, const QString& pattern,
                            const QString& label, const ConditionCaptions& captions, Single ahead, Single astern,
                            bool italic)
{
    // The columns and captions must be those of the heads above the row, since both value
    // positions are derived from them.
    PrintAtColumn(target, columns(1), label, italic);
    PrintDotLeaderRight(target, ValueColumn(target, columns(4), 1, captions.ahead), FormatNumber(ahead, pattern));
    PrintRightAligned(target, ValueColumn(target, columns(5), 2, captions.astern), FormatNumber(astern, pattern));
}
