/*
 * Prints the blade section item of the data report: a title, then for the sections picked by the
 * selection flags a header block, the node, segment and web tables, and a drawing page where nodes
 * exist. The public function checks and titles, then hands a callback to PrintChosenSections,
 * which calls it with a section number. The project record is only read, so the print target is
 * the one thing that changes from section to section, and the order of the calls is the order on
 * paper.
 */
#include "PrBladeSectionsData.h"

#include "NumberFormat.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "SectionDataTables.h"
#include "TextPrimitives.h"

#include "core/BladeFields.h"
#include "core/DisplayNames.h"

using namespace sectioncol;

namespace {

// The title and rule, the location, the level and the blade material, with
// the empty line after them.
ReportBlock BladeSectionHeader(PrintTarget& target, const TY_Rudder& project, int index)
{
    const TY_BladeSection& section = project.RudderData.Blade.Sections(index);
    const QString location = section.Loc != 0 ? SectionKindName(section.Loc) : QStringLiteral("No location");
    const QString level =
        FormatNumber(section.z, QString::fromLatin1(kSectionLengthFormat)) + QStringLiteral(" (m)");
    // The material belongs to the blade contour, not to the section, so the same text appears
    // under every section of the blade.
    const QString material =
        SectionMaterialText(project.ShipData.Materials, project.RudderData.Blade.Contour.iMat);
    ReportBlock header;
    header.AddPlainTitle(target, QStringLiteral("Blade section ") + SectionShortLabel(index, RecordText(section.Name)),
                         TabX(target, kRight), 0);
    header.AddRule(kLabel, kRight);
    // The rows read as the section's form captions them.
    const auto row = [&header](const QString& label, const QString& value) {
        // Label and text are captured by copy, because the line runs when the block is printed,
        // after this call's arguments are gone.
        header.AddLine([label, value](PrintTarget& t) { PrintLeaderRow(t, kLabel, label, kThird, value); });
    };
    row(FieldCaptionText(fields::kBladeSectionLocation), location);
    row(FieldCaptionText(fields::kBladeSectionLevel), level);
    row(FieldCaptionText(fields::kBladeMaterial) + QStringLiteral(" (Yield/ Tensile)"), material);
    header.AddEmpty();
    return header;
}

void PrintBladeSection(PrintTarget& target, const TY_Rudder& project, int index, const TY_TraceInfo& options)
{
    const TY_BladeSection& section = project.RudderData.Blade.Sections(index);
    BladeSectionHeader(target, project, index).Print(target);
    PrintSectionNodeTable(target, section.Nodes, {QStringLiteral("X    "), QStringLiteral("Z    "), 4});
    target.EndLine();
    PrintSectionSegmentTable(target, section.Nodes, section.Thick, &section.Sym,
                             QStringLiteral("No input for blade section nodes!"));
    target.EndLine();
    PrintSectionWebTable(target, section.WebPos, section.WebThick, &section.WebHole,
                         QStringLiteral("No input for blade section webs!"));
    target.EndLine();
    // Without dimensioned nodes there is no outline to draw, so the page is left out; the tables
    // above are called either way.
    if (section.Nodes.IsDim())
        PrintDrawingPage(target,
                         QStringLiteral("Blade section geometry ''") + RecordText(section.Name).trimmed()
                             + QStringLiteral("''"),
                         TabX(target, kRight), Integer(index), options, kReportBladeSectionView, project);
}

} // namespace

void PrintBladeSectionsData(PrintTarget& target, const TY_Rudder& project, const ZArray<Integer>& selection,
                            const TY_TraceInfo& options)
{
    // Tested before the title goes out, so that no lone heading is left on the page.
    if (!selection.IsDim())
        return;
    PrintItemTitle(target, QStringLiteral("BLADE SECTIONS DATA"), TabX(target, kRight));
    // The callback holds references to this function's arguments and must be run within this call,
    // not stored.
    PrintChosenSections(target, selection, project.RudderData.Blade.Sections.UBound(),
                        [&](int i) { PrintBladeSection(target, project, i, options); });
}
