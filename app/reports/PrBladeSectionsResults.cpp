/*
 * Prints the computed results for the chosen blade sections: one material block for the whole
 * blade, then for each flagged section its geometry, its moments and shear forces, and under the
 * sea-going rule sets its strength checks. The sections are matched by number across three arrays,
 * the selection flags, the input sections and the section results, whose bounds may differ. Two
 * result-wide flags, direct calculation and ice governing, are read once per section and passed
 * down, so forces and checks describe the same case. The helpers write at the current print
 * position and some leave their last line open for the caller to end.
 */
#include "PrBladeSectionsResults.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"

namespace {

constexpr int kLabelColumn = 1;
constexpr int kValueColumn = 60;
constexpr int kRightColumn = 100;

// The widest value of the geometry rows with its unit: it sets where the
// values end.
const QString kValueTemplate = QStringLiteral("0.000 000 (m2)");
const QString kForceFormat = QStringLiteral("### ### ##0.00");

// The title with the material rows; a section's title with its geometry
// rows.
constexpr int kTitleBlockLines = 9;
constexpr int kSectionHeadLines = 10;

// The recess, where a section needs a second check.
constexpr Long kInWayOfRecess = 3;

// The factor's symbol follows the rule set. A rule set not listed gives a null string, so the row
// still prints its value but with no label.
QString MaterialFactorLabel(Long ruleSet)
{
    switch (ruleSet) {
    case codes::kSteelShips:
    case codes::kCsrBulk: return QStringLiteral("Material factor k");
    case codes::kInland: return QStringLiteral("Material factor k0*k");
    case codes::kYachts: return QStringLiteral("Material factor k1");
    default: return QString();
    }
}

void PrintBladeMaterial(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results)
{
    // The material rows end level with the geometry rows: the value column plus the width of the
    // widest value, counted as five columns per unit of text width. A width of 5.2 gives 26 + 60 =
    // column 86.
    const int column = NearestColumn(5 * target.TextWidth(kValueTemplate) + kValueColumn);
    const MaterialStrengths blade =
        StrengthsOf(project.ShipData.Materials, project.RudderData.Blade.Contour.iMat);
    PrintLeaderRow(target, kLabelColumn, QStringLiteral("Blade material  (Yield / Tensile)"), column,
                   YieldTensileText(blade));
    target.EndLine();
    PrintLeaderRow(target, kLabelColumn, QStringLiteral("Blade standard material  (Yield)"), column,
                   StandardYieldText());
    target.EndLine();
    PrintLeaderRow(target, kLabelColumn, MaterialFactorLabel(project.ShipData.RuleSet), column,
                   FormatNumber(results.BladeMaterialK, QStringLiteral("### ##0.00")));
    target.EndLine();
    target.EndLine();
}

// Fixes the columns and the width template for all geometry rows, so that values of different
// formats and units line up under one another.
void PrintGeometryRow(PrintTarget& target, const char* label, Single value, const char* format, const char* unit)
{
    PrintValueRow(target, QString::fromLatin1(format), kLabelColumn, QString::fromLatin1(label), kValueColumn,
                  QString::fromLatin1(unit), kValueTemplate, value);
}

// The record keeps the second moment of area about x = 0; the page gives it
// about the centroid, like the one about the x axis.
Single InertiaAboutCentroidY(const SectionSums& sums)
{
    // The parallel axis theorem, taking off the area times the square of the centroid's distance.
    // With a sum of 0.50 m4, a centroid at x = 2 m and an area of 0.10 m2, it gives 0.50 - 4 *
    // 0.10 = 0.10 m4. Nothing is divided, so an area of zero does no harm here.
    return sums.SumX2A - sums.CentreX * sums.CentreX * sums.Area;
}

void PrintBladeSectionGeometry(PrintTarget& target, Single z, const SectionResult& result)
{
    const SectionSums& total = result.Total;
    PrintGeometryRow(target, "Z coordinate", z, "### ##0.000", "(m)");
    target.EndLine();
    PrintGeometryRow(target, "Area", total.Area, "##0.000 000", "(m2)");
    target.EndLine();
    PrintGeometryRow(target, "Xg of gravity center", total.CentreX, "### ##0.000", "(m)");
    target.EndLine();
    target.EndLine();
    // The sum over y prints as stored, while the one over x in the next row is first moved to the
    // centroid.
    PrintGeometryRow(target, "Moment of Inertia / Gx axis", total.SumY2A, "##0.000 000 000", "(m4)");
    target.EndLine();
    PrintGeometryRow(target, "Moment of Inertia / Gy axis", InertiaAboutCentroidY(total), "##0.000 000 000", "(m4)");
    target.EndLine();
    PrintGeometryRow(target, "Section modulus Ws", result.W, "##0.000 000", "(m3)");
}

void PrintBladeSectionForces(PrintTarget& target, bool dc, bool iceGoverns, const SectionResult& result)
{
    // One flag picks both the moment and the shear, so that the two rows belong to the same load
    // case. Index 1 and index 2 fill the two condition columns headed by ConditionHeads.
    const Fixed<Single, 1, 2>& moment = iceGoverns ? result.MIce : result.MNormal;
    const Fixed<Single, 1, 2>& shear = iceGoverns ? result.QIce : result.QNormal;
    ReportBlock block;
    block.AddSubtitle(kLabelColumn, dc ? QStringLiteral("Forces - direct calculation") : QStringLiteral("Forces"));
    block.Append(ConditionHeads(kValueColumn));
    // The line keeps a reference into the result instead of a copy, which holds because the block
    // is printed before this function returns.
    block.AddLine([&moment](PrintTarget& target) {
        PrintConditionRow(target, kForceFormat, kLabelColumn, QStringLiteral("Bending moment (N.m)"), kValueColumn,
                          moment(1), moment(2));
    });
    block.AddLine([&shear](PrintTarget& target) {
        PrintConditionRow(target, kForceFormat, kLabelColumn, QStringLiteral("Shear force (N)"), kValueColumn,
                          shear(1), shear(2));
    });
    block.Print(target);
}

void PrintBladeSectionChecks(PrintTarget& target, bool dc, bool iceGoverns, Long ruleSet, Long location,
                             const SectionResult& result)
{
    // The second table needs both a rule set that checks the recess and a section located there; a
    // section with location 3 under other rules gets the first table alone.
    const bool recessTable = codes::RuleSetChecksRecess(ruleSet) && location == kInWayOfRecess;
    PrintStrengthChecks(target, {iceGoverns ? result.ChecksIce : result.ChecksNormal, dc, false}, kLabelColumn,
                        kValueColumn);
    if (!recessTable)
        return;
    PrintStrengthChecks(target, {iceGoverns ? result.ChecksIceRecess : result.ChecksNormalRecess, dc, true},
                        kLabelColumn, kValueColumn);
}

void PrintBladeSection(PrintTarget& target, int i, const TY_Rudder& project, const TY_ResRudder& results)
{
    const ZArray<TY_BladeSection>& sections = project.RudderData.Blade.Sections;
    // The selection may run past the input sections. Such a number gets a null pointer and an
    // empty name, so its heading can still print before the early return below.
    const TY_BladeSection* section = i <= sections.UBound() ? &sections(i) : nullptr;
    const double right = TabX(target, kRightColumn);
    // The name prints as the user typed it, in as many lines as it takes.
    const QString name = section ? RecordText(section->Name) : QString();
    const QString heading = QStringLiteral("Blade section  ") + SectionShortLabel(i, name);
    // The head count already includes one title line, so only the further lines are added: a name
    // that wraps the heading to three lines asks for 10 + 3 - 1 = 12.
    NewPageIfNeeded(target, kSectionHeadLines + PlainTitleLineCount(target, heading, right, 0) - 1);
    PrintPlainBlockHeading(target, heading, right);
    // Input and result must both exist for this number. The null test also covers every later use
    // of the section pointer.
    if (section == nullptr || i > results.SectionResults.UBound()) {
        PrintAtColumn(target, kLabelColumn, QStringLiteral("No Blade section computed"));
        target.EndLine();
        return;
    }
    const SectionResult& result = results.SectionResults(i);
    const bool dc = results.StatusFlags(kUseDirectCalculation) != 0;
    const bool iceGoverns = results.IceGoverns != 0;
    PrintBladeSectionGeometry(target, section->z, result);
    // The geometry leaves its last row open, so the first call ends that row and the second makes
    // the empty line.
    target.EndLine();
    target.EndLine();
    PrintBladeSectionForces(target, dc, iceGoverns, result);
    target.EndLine();
    target.EndLine();
    const Long ruleSet = project.ShipData.RuleSet;
    if (codes::IsSeaGoingRuleSet(ruleSet))
        PrintBladeSectionChecks(target, dc, iceGoverns, ruleSet, section->Loc, result);
}

} // namespace

void PrintBladeSectionsResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results,
                               const ZArray<Integer>& selection)
{
    if (!selection.IsDim())
        return;
    NewPageIfNeeded(target, kTitleBlockLines);
    target.EndLine();
    target.EndLine();
    PrintTitle(target, QStringLiteral("BLADE SECTIONS"), TabX(target, kRightColumn), 1);
    target.EndLine();
    target.EndLine();
    PrintBladeMaterial(target, project, results);

    // Counts printed sections, not section numbers: if the first flag set is number 4, it still
    // follows the material block on the same page.
    int count = 0;
    for (int i = 1; i <= selection.UBound(); ++i) {
        if (selection(i) == 0)
            continue;
        ++count;
        // The page call is reached from the second printed section on. When it reports that no
        // page was begun, two line ends part the sections instead.
        if (count > 1 && !NewPageIfNeeded(target, kForcePageBreak)) {
            target.EndLine();
            target.EndLine();
        }
        PrintBladeSection(target, i, project, results);
    }
}
