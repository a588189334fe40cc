#include "PrHornSectionsResults.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"

namespace {

constexpr int kLabelColumn = 1;
constexpr int kForceColumn = 60;
constexpr int kGeometryColumn = 83;
constexpr int kMaterialColumn = 90;
constexpr int kRightColumn = 100;

// The title with the horn-level rows; a section's title with its material
// and level rows.
constexpr int kTitleBlockLines = 8;
constexpr int kSectionHeadLines = 10;

const QString kValueTemplate = QStringLiteral("0.000 000 (m2)");
const QString kLevelFormat = QStringLiteral("### ### ##0.000");
const QString kForceFormat = QStringLiteral("### ### ##0.00");

// The horn bearing levels and the lever of the horn; the last row stays
// open.
void PrintHornLevels(PrintTarget& target, const TY_RudderData& rudder)
{
    const TY_HornData& horn = rudder.Horn;
    const auto row = [&target](const char* label, Single value) {
        PrintValueRow(target, kLevelFormat, kLabelColumn, QString::fromLatin1(label), kRightColumn,
                      QStringLiteral("(m)"), kValueTemplate, value);
    };
    if (codes::RudderTypeHasUpperHornBearing(rudder.eRudderType)) {
        row("Z at mid-height of lower bearing in the user reference system", horn.ZMidHornLow);
        target.EndLine();
        row("Z at mid-height of upper bearing in the user reference system", codes::UpperHornBearingLevel(rudder));
    } else {
        row("Z at mid-height of pintle bearing in the user reference system", horn.ZMidHornLow);
    }
    target.EndLine();
    row("d", horn.d);
    target.EndLine();
    row("e at d/2", horn.e);
}

void PrintHornMaterial(PrintTarget& target, const MaterialStrengths& strengths, Single k1)
{
    const int column = NearestColumn(target.TextWidth(kValueTemplate) + kMaterialColumn);
    PrintLeaderRow(target, kLabelColumn, QStringLiteral("Horn section material  (Yield / Tensile)"), column,
                   YieldTensileText(strengths));
    target.EndLine();
    PrintLeaderRow(target, kLabelColumn, QStringLiteral("Horn section standard material  (Yield)"), column,
                   StandardYieldText());
    target.EndLine();
    PrintLeaderRow(target, kLabelColumn, QStringLiteral("Material factor k1"), column,
                   FormatNumber(k1, QStringLiteral("### ##0.00")));
    target.EndLine();
    target.EndLine();
}

void PrintSectionLevel(PrintTarget& target, Long rudderType, Single z)
{
    const int column = NearestColumn(target.TextWidth(kValueTemplate) + kMaterialColumn);
    PrintLeaderRow(target, kLabelColumn,
                   codes::RudderTypeIsHornSpringCase(rudderType)
                       ? QStringLiteral("z location of section from the mid-height of lower pintle")
                       : QStringLiteral("z location of section from the mid-height of pintle"),
                   column, FormatNumber(z, QStringLiteral("##0.000")) + QStringLiteral("  (m)"));
    target.EndLine();
    target.EndLine();
}

struct GeometryRow {
    const char* label;
    double value;
    const char* format;  // null: the block's format
    const char* unit;
};

void PrintHornSectionGeometry(PrintTarget& target, const HornSectionResult& result)
{
    const SectionSums& total = result.Total;
    const GeometryRow groups[4][4] = {
        {{"Total area", total.Area, "##0.000 000", "(m2)"},
         {"Shear area", result.WebArea, "##0.000 000", "(m2)"},
         {"Enclosed area", result.CellArea, "##0.000 000", "(m2)"},
         {"Mean sectional area", result.CellArea, "##0.000 000", "(m2)"}},
        {{"Xg of gravity center", total.CentreX, nullptr, "(m)"},
         {"Moment of Inertia / Gx axis", total.SumY2A, "##0.000 000 000", "(m4)"},
         {"Moment of Inertia / Gy axis", total.SumX2A, "##0.000 000 000", "(m4)"},
         {"Section modulus Ws ", result.W, "##0.000 000", "(m3)"}},
        {{"Plate thickness of rudder horn", result.TMin, "### ##0.00", "(mm)"},
         {"Sum of (ui / ti) (fT calculation)", result.SumUT, nullptr, ""},
         {"Jth factor", result.Jth, "##0.000 000 000", "(m4)"},
         {nullptr, 0, nullptr, nullptr}},
        {{"Unit displacement due to a 1N force (fB)", result.Fb, nullptr, "(1E-08)(m/N)"},
         {"Unit displacement due to torsion (fT)", result.Ft, nullptr, "(1E-08)(m/N)"},
         {"Spring constant Zp", result.Z * 0.001, nullptr, "(1E+03)(N/m)"},
         {nullptr, 0, nullptr, nullptr}},
    };
    NewPageIfNeeded(target, 4);
    PrintSubtitle(target, kLabelColumn, QStringLiteral("Geometry results"));
    NewPageIfNeeded(target, 4);
    bool firstRow = true;
    for (const auto& group : groups) {
        if (!firstRow) {
            // An empty line, then up to four rows.
            target.EndLine();
            NewPageIfNeeded(target, 5);
        }
        for (const GeometryRow& row : group) {
            if (row.label == nullptr)
                break;
            if (!firstRow)
                target.EndLine();
            firstRow = false;
            PrintValueRow(target, row.format ? QString::fromLatin1(row.format) : kLevelFormat, kLabelColumn,
                          QString::fromLatin1(row.label), kGeometryColumn, QString::fromLatin1(row.unit),
                          kValueTemplate, row.value);
        }
    }
}

void PrintHornSectionForces(PrintTarget& target, bool dc, bool iceGoverns, const HornSectionResult& result)
{
    NewPageIfNeeded(target, 8);
    PrintSubtitle(target, kLabelColumn,
                  dc ? QStringLiteral("Forces - direct calculation") : QStringLiteral("Forces - simplified method"));
    PrintConditionHeads(target, kForceColumn);
    const Fixed<Single, 1, 2>& shear = iceGoverns ? result.QIce : result.QNormal;
    const Fixed<Single, 1, 2>& moment = iceGoverns ? result.MIce : result.MNormal;
    PrintConditionRow(target, kForceFormat, kLabelColumn, QStringLiteral("Shear force (N)"), kForceColumn, shear(1),
                      shear(2));
    target.EndLine();
    PrintConditionRow(target, kForceFormat, kLabelColumn, QStringLiteral("Bending moment (N.m)"), kForceColumn,
                      moment(1), moment(2));
    target.EndLine();
    PrintConditionRow(target, kForceFormat, kLabelColumn, QStringLiteral("Torque (N.m)"), kForceColumn,
                      result.Torsion(1), result.Torsion(2));
}

void PrintHornSection(PrintTarget& target, int i, const TY_Rudder& project, const TY_ResRudder& results)
{
    const TY_RudderData& rudder = project.RudderData;
    const ZArray<TY_HornSectionH>& sections = rudder.Horn.HornSectH;
    const TY_HornSectionH* section = i <= sections.UBound() ? &sections(i) : nullptr;
    const double right = TabX(target, kRightColumn);
    NewPageIfNeeded(target, kSectionHeadLines);
    // The name prints as the user typed it.
    PrintPlainBlockHeading(target,
                           QStringLiteral("Horn section: ")
                               + (section ? HornSectionShortLabel(rudder.Horn, Integer(i)) : SectionShortLabel(i, QString())),
                           right);
    if (section == nullptr || i > results.HornResults.UBound()) {
        PrintAtColumn(target, kLabelColumn, QStringLiteral("No Horn section computed"));
        return;
    }
    const HornSectionResult& result = results.HornResults(i);
    const bool dc = results.StatusFlags(kUseDirectCalculation) != 0;
    PrintHornMaterial(target, StrengthsOf(project.ShipData.Materials, section->iMat), result.K);
    PrintSectionLevel(target, rudder.eRudderType, section->ZLoc);
    PrintHornSectionGeometry(target, result);
    target.EndLine();
    target.EndLine();
    PrintHornSectionForces(target, dc, results.IceGoverns != 0, result);
    target.EndLine();
    target.EndLine();
    const SectionChecks checks{result.BendingCheck, result.ShearCheck, result.EquivalentCheck};
    PrintStrengthChecks(target, {checks, dc, false, &result.TauTorsion}, kLabelColumn, kForceColumn);
}

} // namespace

void PrintHornSectionsResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results,
                              const ZArray<Integer>& selection)
{
    if (!selection.IsDim())
        return;
    NewPageIfNeeded(target, kTitleBlockLines);
    target.EndLine();
    PrintTitle(target, QStringLiteral("HORN SECTIONS"), TabX(target, kRightColumn), 1);
    target.EndLine();
    PrintHornLevels(target, project.RudderData);

    int count = 0;
    for (int i = 1; i <= selection.UBound(); ++i) {
        if (selection(i) == 0)
            continue;
        ++count;
        target.EndLine();
        target.EndLine();
        if (count > 1) {
            NewPageIfNeeded(target, kForcePageBreak);
            target.EndLine();
            target.EndLine();
        }
        PrintHornSection(target, i, project, results);
    }
}
