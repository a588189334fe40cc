#include "PrBladeGeometryForces.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"

namespace {

const QString kAreaPattern = QStringLiteral("##0.000 000");
const QString kMeanPattern = QStringLiteral("#0.000");
const QString kLeverPattern = QStringLiteral("#0.00");
const QString kCoefficientPattern = QStringLiteral("##0.00");
const QString kForcePattern = QStringLiteral("## ### ##0.00");

// The rudder's speed that the force of the yacht rules is computed with.
constexpr Single kYachtSpeedFactor = 0.85f;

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

GeometryCaptions PrintGeometryHeads(PrintTarget& target, const ZArray<Integer>& columns)
{
    const GeometryCaptions captions{QStringLiteral("Cross sectional"), QStringLiteral("Mean height"),
                                    QStringLiteral("Mean breadth")};
    NewPageIfNeeded(target, 3);
    PrintCentered(target, columns(3), captions.area);
    PrintCentered(target, columns(4), captions.height);
    PrintCentered(target, columns(5), captions.breadth);
    target.EndLine();
    PrintCentered(target, columns(3), QStringLiteral("area (m2)"));
    PrintCentered(target, columns(4), QStringLiteral("Hmean (m)"));
    PrintCentered(target, columns(5), QStringLiteral("Bmean (m)"));
    target.EndLine();
    PrintRuleLine(target, TabX(target, columns(5) + 10), TabX(target, columns(3) - 10));
    return captions;
}

// A mean height or breadth; "--" where the blade part has none.
void PrintMean(PrintTarget& target, int column, int valueColumn, Single value)
{
    if (value == 0)
        PrintCentered(target, column, QStringLiteral("--"));
    else
        PrintRightAligned(target, valueColumn, FormatNumber(value, kMeanPattern));
}

void PrintAreaRow(PrintTarget& target, const ZArray<Integer>& columns, const GeometryCaptions& captions,
                  const QString& label, Single area, Single height, Single breadth)
{
    PrintAtColumn(target, columns(1), label);
    PrintDotLeaderRight(target, ValueColumn(target, columns(3), 1.5, captions.area), FormatNumber(area, kAreaPattern));
    PrintMean(target, columns(4), ValueColumn(target, columns(4), 2, captions.height), height);
    PrintMean(target, columns(5), ValueColumn(target, columns(5), 2, captions.breadth), breadth);
}

} // namespace

void PrintBladeGeometryForces(PrintTarget& target, const TY_ResRudder& results, const TY_Rudder& project)
{
    const Boolean hornFlag = results.RuleData.HornFlag;
    const bool ice = results.IceGoverns != kFalse;
    const ForceSet& forces = ice ? results.IceForces : results.NormalForces;
    const RuleSpeeds& ruleSpeeds = results.RuleData.RuleSpeeds;
    Fixed<Single, 1, 2> speeds;
    speeds(1) = ice ? ruleSpeeds.VIceAhead : ruleSpeeds.VAhead;
    speeds(2) = ice ? ruleSpeeds.VIceAstern : ruleSpeeds.VAstern;

    ZArray<Integer> columns;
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
    NewPageIfNeeded(target, 12);
    PrintSubtitle(target, columns(1), QStringLiteral("GEOMETRY RESULTS"));
    const GeometryCaptions captions = PrintGeometryHeads(target, columns);

    PrintAreaRow(target, columns, captions, QStringLiteral("Area A (full blade)"), geometry.A, geometry.Hmean,
                 geometry.Bmean);
    if (hornFlag != kFalse) {
        for (int part = 1; part <= 2; ++part) {
            target.EndLine();
            PrintAreaRow(target, columns, captions, QStringLiteral("Area A%1").arg(part), geometry.APart(part),
                         geometry.HmeanPart(part), geometry.BmeanPart(part));
        }
        for (int part = 1; part <= 2; ++part) {
            target.EndLine();
            PrintAreaRow(target, columns, captions, QStringLiteral("Area A%1F").arg(part), geometry.AFPart(part), 0,
                         0);
        }
    } else {
        target.EndLine();
        PrintAreaRow(target, columns, captions, QStringLiteral("Area AF (afore the stock axis)"), geometry.AF, 0, 0);
    }
    EndLines(target, 2);

    PrintAtColumn(target, columns(1), QStringLiteral("Area AT = A + rudder post or horn area"));
    PrintDotLeaderRight(target, ValueColumn(target, columns(4), 0.5, captions.height),
                        FormatNumber(geometry.AT, kAreaPattern) + QStringLiteral(" (m2)"));
    target.EndLine();
}

void PrintLeverArms(PrintTarget& target, const ForceSet& forces, Boolean hornFlag, const ZArray<Integer>& columns)
{
    EndLines(target, 3);
    NewPageIfNeeded(target, 6);
    PrintSubtitle(target, columns(1), QStringLiteral("LEVER ARMS"));
    const ConditionCaptions captions = PrintForceConditionHeads(target, columns);
    if (hornFlag != kFalse) {
        PrintForceConditionRow(target, columns, kLeverPattern, QStringLiteral("Lever r1 (m)"), captions,
                               forces.Lever1(1), forces.Lever1(2), false);
        target.EndLine();
        PrintForceConditionRow(target, columns, kLeverPattern, QStringLiteral("Lever r2 (m)"), captions,
                               forces.Lever2(1), forces.Lever2(2), false);
    } else {
        PrintForceConditionRow(target, columns, kLeverPattern, QStringLiteral("Lever r (m)"), captions,
                               forces.Lever(1), forces.Lever(2), false);
    }
    target.EndLine();
}

void PrintAppliedForces(PrintTarget& target, const ForceSet& forces, const Fixed<Single, 1, 2>& speeds,
                        Boolean iceGoverns, Boolean hornFlag, const ZArray<Integer>& columns, Long ruleSet)
{
    const bool ice = iceGoverns != kFalse;
    EndLines(target, 3);
    NewPageIfNeeded(target, 10);
    PrintSubtitle(target, columns(1),
                  QStringLiteral("APPLIED FORCES") + (ice ? QStringLiteral(" - ICE STRENGTHENING") : QString()));
    target.EndLine();

    PrintAtColumn(target, columns(1),
                  ruleSet == codes::kInland ? QStringLiteral("navigation coefficient n")
                                            : QStringLiteral("navigation coefficient n_R"),
                  true);
    PrintDotLeaderRight(target, columns(5), FormatNumber(forces.NavCoef, kCoefficientPattern));
    PrintAtColumn(target, columns(1), QStringLiteral("coefficient r_3"), true);
    PrintDotLeaderRight(target, columns(5), FormatNumber(forces.K3, kCoefficientPattern));
    EndLines(target, 2);

    const ConditionCaptions captions = PrintForceConditionHeads(target, columns);
    target.EndLine();
    PrintForceConditionRow(target, columns, kForcePattern, QStringLiteral("speed"), captions, speeds(1), speeds(2),
                           true);
    PrintForceConditionRow(target, columns, kForcePattern, QStringLiteral("coefficient r_1"), captions, forces.K1(1),
                           forces.K1(2), true);
    PrintForceConditionRow(target, columns, kForcePattern, QStringLiteral("coefficient r_2"), captions, forces.K2(1),
                           forces.K2(2), true);
    EndLines(target, 2);

    if (hornFlag != kFalse) {
        PrintForceConditionRow(target, columns, kForcePattern,
                               QStringLiteral("Zodoze Force CR1, acting on part A1 (N)"), captions, forces.CR1(1),
                               forces.CR1(2), false);
        target.EndLine();
        PrintForceConditionRow(target, columns, kForcePattern,
                               QStringLiteral("Zodoze Force CR2, acting on part A2 (N)"), captions, forces.CR2(1),
                               forces.CR2(2), false);
    } else {
        PrintForceConditionRow(target, columns, kForcePattern,
                               QStringLiteral("Zodoze Force CR acting on full blade (N)"), captions, forces.CR(1),
                               forces.CR(2), false);
    }
    if (ruleSet == codes::kYachts && !ice)
        PrintForceConditionRow(target, columns, kForcePattern, QStringLiteral("speed used for CR"), captions,
                               kYachtSpeedFactor * speeds(1), kYachtSpeedFactor * speeds(2), true);
    target.EndLine();
}

ConditionCaptions PrintForceConditionHeads(PrintTarget& target, const ZArray<Integer>& columns)
{
    const ConditionCaptions captions{QStringLiteral("Ahead Condition"), QStringLiteral("Astern Condition")};
    NewPageIfNeeded(target, 2);
    PrintCentered(target, columns(4), captions.ahead);
    PrintCentered(target, columns(5), captions.astern);
    target.EndLine();
    PrintRuleLine(target, TabX(target, columns(5) + 10), TabX(target, columns(4) - 10));
    return captions;
}

void PrintForceConditionRow(PrintTarget& target, const ZArray<Integer>& columns, const QString& pattern,
                            const QString& label, const ConditionCaptions& captions, Single ahead, Single astern,
                            bool italic)
{
    PrintAtColumn(target, columns(1), label, italic);
    PrintDotLeaderRight(target, ValueColumn(target, columns(4), 1, captions.ahead), FormatNumber(ahead, pattern));
    PrintRightAligned(target, ValueColumn(target, columns(5), 2, captions.astern), FormatNumber(astern, pattern));
}
