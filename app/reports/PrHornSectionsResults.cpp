/*
 * Prints the computed results of the horizontal horn sections, the first below the horn's levels
 * and each further one on a new page. PrintHornSectionsResults walks the selection flags and calls
 * PrintHornSection, which joins the input section and the result of the same index and prints
 * material, geometry, forces and checks in that order. Two flags in the results steer the text:
 * one for direct calculation, one for whether the ice values govern. The Add functions append rows
 * to a block their caller prints, so several of them can share one block.
 */
#include "PrHornSectionsResults.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/HornFields.h"

namespace {

constexpr int kLabelColumn = 1;
constexpr int kForceColumn = 60;
constexpr int kGeometryColumn = 83;
// Not the final column of a material row: AddMaterialRow adds the width of the value template to
// it first.
constexpr int kMaterialColumn = 90;
constexpr int kRightColumn = 100;

// Besides being handed to PrintValueRow, this text sets the column of the material rows through
// its width, so changing it moves them too.
const QString kValueTemplate = QStringLiteral("0.000 000 (m2)");
const QString kLevelFormat = QStringLiteral("### ### ##0.000");
const QString kForceFormat = QStringLiteral("### ### ##0.00");

void AddValueRow(ReportBlock& block, const QString& format, const QString& label, int valueColumn,
                 const QString& unit, double value)
{
    // Everything is captured by value, because the strings handed in are often temporaries and the
    // line runs when the block is printed.
    block.AddLine([=](PrintTarget& target) {
        PrintValueRow(target, format, kLabelColumn, label, valueColumn, unit, kValueTemplate, value);
    });
}

// The horn bearing levels and the lever of the horn.
void AddHornLevels(ReportBlock& block, const TY_RudderData& rudder)
{
    const TY_HornData& horn = rudder.Horn;
    // Converts nothing itself; it fixes format, column and unit so that the level and lever rows
    // line up.
    const auto row = [&block](const QString& label, Single value) {
        AddValueRow(block, kLevelFormat, label, kRightColumn, QStringLiteral("(m)"), value);
    };
    // Captioned as the horn section form captions them.
    const QString userSystem = QStringLiteral(" in the user reference system");
    // The lower bearing and the pintle bearing share the field ZMidHornLow; the rudder type
    // decides which caption it gets and whether an upper level follows.
    if (codes::RudderTypeHasUpperHornBearing(rudder.eRudderType)) {
        row(FieldCaptionText(fields::kHornLowerBearing) + userSystem, horn.ZMidHornLow);
        row(FieldCaptionText(fields::kHornUpperBearing) + userSystem, codes::UpperHornBearingLevel(rudder));
    } else {
        row(FieldCaptionText(fields::kHornPintleBearing) + userSystem, horn.ZMidHornLow);
    }
    row(FieldCaptionText(fields::kHornD), horn.d);
    row(FieldCaptionText(fields::kHornE), horn.e);
}

void AddMaterialRow(ReportBlock& block, const QString& label, const QString& text)
{
    block.AddLine([label, text](PrintTarget& target) {
        // Worked out inside the lambda, since measuring text needs the target the line is printed
        // on.
        const int column = NearestColumn(target.TextWidth(kValueTemplate) + kMaterialColumn);
        PrintLeaderRow(target, kLabelColumn, label, column, text);
    });
}

// The material rows, then an empty line.
void AddHornMaterial(ReportBlock& block, const MaterialStrengths& strengths, Single k1)
{
    // The first row shows the section's own material, the second the standard yield it can be
    // compared with; the latter takes no argument and so is the same for each section.
    AddMaterialRow(block, QStringLiteral("Horn section material  (Yield / Tensile)"), YieldTensileText(strengths));
    AddMaterialRow(block, QStringLiteral("Horn section standard material  (Yield)"), StandardYieldText());
    AddMaterialRow(block, QStringLiteral("Material factor k1"), FormatNumber(k1, QStringLiteral("### ##0.00")));
    block.AddEmpty();
}

// The section's level, then an empty line.
void AddSectionLevel(ReportBlock& block, Long rudderType, Single z)
{
    AddMaterialRow(block, FieldCaptionText(HornHorizontalLocationField(rudderType)),
                   FormatNumber(z, QStringLiteral("##0.000")) + QStringLiteral("  (m)"));
    block.AddEmpty();
}

// One line of the geometry table. The texts are plain pointers to string literals, which live as
// long as the program, so rows can be copied freely.
struct GeometryRow {
    const char* label;
    double value;
    const char* format;  // null: the block's format
    const char* unit;
};

void PrintHornSectionGeometry(PrintTarget& target, const HornSectionResult& result)
{
    const SectionSums& total = result.Total;
    // Four groups of four slots. A group with fewer rows ends in a row with a null label, which
    // stops the row loop, so a real row placed after it would not print.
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
    // The subtitle with the first group, then each group after an empty
    // line; the last with the empty line after the geometry.
    ReportBlock block;
    block.AddSubtitle(kLabelColumn, QStringLiteral("Geometry results"));
    bool first = true;
    for (const auto& group : groups) {
        // Each new group first prints the block of the one before and then starts a fresh block
        // with an empty line. For the second group this sends out the subtitle with the four
        // areas; splitting the blocks lets a page change fall between groups.
        if (!first) {
            block.Print(target);
            block = ReportBlock();
            block.AddEmpty();
        }
        first = false;
        for (const GeometryRow& row : group) {
            // The null label marks the end of a short group, as in the last two, which have three
            // rows.
            if (row.label == nullptr)
                break;
            // A null format falls back to three decimals. The spring constant uses it after the
            // factor 0.001 in the table, which matches its unit text: 2500 prints as 2.500
            // (1E+03)(N/m).
            AddValueRow(block, row.format ? QString::fromLatin1(row.format) : kLevelFormat,
                        QString::fromLatin1(row.label), kGeometryColumn, QString::fromLatin1(row.unit), row.value);
        }
    }
    // The loop prints a block only when another group follows, so the last one is still pending
    // here and would be lost without this Print.
    block.AddEmpty();
    block.Print(target);
}

void AddConditionRow(ReportBlock& block, const QString& label, const Fixed<Single, 1, 2>& values)
{
    // Index 1 is ahead and 2 astern; the two numbers are copied so that the row does not depend on
    // the array later.
    const Single ahead = values(1);
    const Single astern = values(2);
    block.AddLine([label, ahead, astern](PrintTarget& target) {
        PrintConditionRow(target, kForceFormat, kLabelColumn, label, kForceColumn, ahead, astern);
    });
}

// The forces with the empty line after them.
void PrintHornSectionForces(PrintTarget& target, bool dc, bool iceGoverns, const HornSectionResult& result)
{
    ReportBlock block;
    block.AddSubtitle(kLabelColumn,
                      dc ? QStringLiteral("Forces - direct calculation") : QStringLiteral("Forces - simplified method"));
    block.Append(ConditionHeads(kForceColumn));
    // Ice or normal values are chosen for both conditions together. The torque row has a single
    // set and prints the same in either case.
    AddConditionRow(block, QStringLiteral("Shear force (N)"), iceGoverns ? result.QIce : result.QNormal);
    AddConditionRow(block, QStringLiteral("Bending moment (N.m)"), iceGoverns ? result.MIce : result.MNormal);
    AddConditionRow(block, QStringLiteral("Torque (N.m)"), result.Torsion);
    block.AddEmpty();
    block.Print(target);
}

void PrintHornSection(PrintTarget& target, int i, const TY_Rudder& project, const TY_ResRudder& results)
{
    const TY_RudderData& rudder = project.RudderData;
    const ZArray<TY_HornSectionH>& sections = rudder.Horn.HornSectH;
    // The selection can be longer than the section array, so the pointer stays null for an index
    // beyond it instead of reading past the end.
    const TY_HornSectionH* section = i <= sections.UBound() ? &sections(i) : nullptr;
    const double right = TabX(target, kRightColumn);
    // The name prints as the user typed it.
    ReportBlock head;
    head.AddPlainTitle(target,
                       QStringLiteral("Horizontal horn section ")
                           + (section ? HornSectionShortLabel(rudder.Horn, Integer(i)) : SectionShortLabel(i, QString())),
                       right, 0);
    head.AddRule(kLabelColumn, kRightColumn);
    // Either a missing section or a missing result ends the page here, after the title. With three
    // sections and two results, section 3 prints its name and the sentence. The order matters, as
    // the code below dereferences both.
    if (section == nullptr || i > results.HornResults.UBound()) {
        head.AddLine([](PrintTarget& target) {
            PrintAtColumn(target, kLabelColumn, QStringLiteral("No Horn section computed"));
        });
        head.Print(target);
        return;
    }
    const HornSectionResult& result = results.HornResults(i);
    const bool dc = results.StatusFlags(kUseDirectCalculation) != 0;
    // Material and level join the title's block, so the heading is not parted from its first rows.
    AddHornMaterial(head, StrengthsOf(project.ShipData.Materials, section->iMat), result.K);
    AddSectionLevel(head, rudder.eRudderType, section->ZLoc);
    head.Print(target);
    PrintHornSectionGeometry(target, result);
    PrintHornSectionForces(target, dc, results.IceGoverns != 0, result);
    // The order bending, shear, equivalent is positional and must match the fields of
    // SectionChecks.
    const SectionChecks checks{result.BendingCheck, result.ShearCheck, result.EquivalentCheck};
    PrintStrengthChecks(target, {checks, dc, false, &result.TauTorsion}, kLabelColumn, kForceColumn);
}

} // namespace

void PrintHornSectionsResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results,
                              const ZArray<Integer>& selection)
{
    // Tested first because UBound is read below and an undimensioned selection has nothing to loop
    // over.
    if (!selection.IsDim())
        return;
    ReportBlock title;
    title.AddEmpty();
    title.AddTitle(target, QStringLiteral("HORN SECTIONS"), TabX(target, kRightColumn), 1);
    title.AddEmpty();
    AddHornLevels(title, project.RudderData);
    title.Print(target);

    // The first section an empty line below the levels, each other on a
    // page of its own.
    int count = 0;
    // The count follows printed sections, not indices. With flags set for 2 and 4, section 2 has
    // count 1 and stays below the levels, while section 4 has count 2 and forces a new page.
    for (int i = 1; i <= selection.UBound(); ++i) {
        if (selection(i) == 0)
            continue;
        if (++count > 1) {
            NewPageIfNeeded(target, kForcePageBreak);
            target.EndLine();
        }
        target.EndLine();
        PrintHornSection(target, i, project, results);
    }
}
