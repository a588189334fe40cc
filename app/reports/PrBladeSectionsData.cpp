#include "PrBladeSectionsData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "SectionDataTables.h"
#include "TextPrimitives.h"

#include "core/DisplayNames.h"

using namespace sectioncol;

namespace {

// The section's title and rule, location, level and the blade material.
constexpr int kHeaderLines = 7;
// A table's blank line, its head and a first row.
constexpr int kTableLines = 8;

// The title, the location and the level; the level's line stays open.
void PrintBladeSectionHeader(PrintTarget& target, const TY_BladeSection& section, int index)
{
    NewPageIfNeeded(target, kHeaderLines);
    const QString title = QStringLiteral("Blade section ") + SectionShortLabel(index, RecordText(section.Name));
    PrintPlainBlockHeading(target, title, TabX(target, kRight));
    PrintLeaderRow(target, kLabel, QStringLiteral("Location"), kThird,
                   section.Loc != 0 ? SectionKindName(section.Loc) : QStringLiteral("No location"));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Z of the blade section"), kThird,
                   FormatNumber(section.z, QString::fromLatin1(kSectionLengthFormat)) + QStringLiteral(" (m)"));
}

void PrintBladeSection(PrintTarget& target, TY_Rudder& project, int index, const TY_TraceInfo& options)
{
    const TY_BladeSection& section = project.RudderData.Blade.Sections(index);
    PrintBladeSectionHeader(target, section, index);
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Blade material (Yield/ Tensile)"), kThird,
                   SectionMaterialText(project.ShipData.Materials, project.RudderData.Blade.Contour.iMat));
    NewLines(target, 2);
    PrintSectionNodeTable(target, section.Nodes, {QStringLiteral("X    "), QStringLiteral("Z    "), 4}, kTableLines);
    target.EndLine();
    PrintSectionSegmentTable(target, section.Nodes, section.Thick, &section.Sym, kTableLines,
                             QStringLiteral("No input for blade section nodes!"));
    target.EndLine();
    PrintSectionWebTable(target, section.WebPos, section.WebThick, &section.WebHole, kTableLines,
                         QStringLiteral("No input for blade section webs!"));
    target.EndLine();
    if (section.Nodes.IsDim())
        PrintDrawingPage(target,
                         QStringLiteral("Blade section geometry ''") + RecordText(section.Name).trimmed()
                             + QStringLiteral("''"),
                         TabX(target, kRight), Integer(index), options, kReportBladeSectionView, project);
}

} // namespace

void PrintBladeSectionsData(PrintTarget& target, TY_Rudder& project, const ZArray<Integer>& selection,
                            const TY_TraceInfo& options)
{
    if (!selection.IsDim())
        return;
    PrintItemTitle(target, QStringLiteral("BLADE SECTIONS DATA"), TabX(target, kRight));
    PrintChosenSections(target, selection, project.RudderData.Blade.Sections.UBound(),
                        [&](int i) { PrintBladeSection(target, project, i, options); });
}
