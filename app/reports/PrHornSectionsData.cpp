#include "PrHornSectionsData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "SectionDataTables.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"

using namespace sectioncol;

namespace {

const QString kLevelFormat = QStringLiteral("##0.000");

// The horn's levels and lever data with the empty line after them.
constexpr int kLevelLines = 5;
// The section's title and rule, material, level and reference origin.
constexpr int kHeaderLines = 6;

// The bearing levels of the horn: two for the rudder types whose horn has a
// lower and an upper bearing, else the pintle's; then d and e.
void PrintHornLevels(PrintTarget& target, const TY_RudderData& rudder)
{
    const TY_HornData& horn = rudder.Horn;
    const auto row = [&target](const QString& label, Single value) {
        PrintValueRow(target, QString::fromLatin1(kSectionLengthFormat), kLabel, label, kThird, QStringLiteral("(m)"),
                      QString(), value);
        target.EndLine();
    };
    NewPageIfNeeded(target, kLevelLines);
    if (codes::RudderTypeHasUpperHornBearing(rudder.eRudderType)) {
        row(QStringLiteral("Z at mid-height of lower bearing in the user reference system"), horn.ZMidHornLow);
        row(QStringLiteral("Z at mid-height of upper bearing in the user reference system"),
            codes::UpperHornBearingLevel(rudder));
    } else {
        row(QStringLiteral("Z at mid-height of pintle bearing in the user reference system"), horn.ZMidHornLow);
    }
    row(QStringLiteral("d"), horn.d);
    row(QStringLiteral("e at d/2"), horn.e);
    target.EndLine();
}

// The title, material, level and reference origin; the origin's line stays
// open.
void PrintHornSectionHeader(PrintTarget& target, const TY_HornData& horn, int index, const MaterialsRef& materials,
                            Long rudderType)
{
    const TY_HornSectionH& section = horn.HornSectH(index);
    NewPageIfNeeded(target, kHeaderLines);
    const QString title = QStringLiteral("Horn section: ") + HornSectionShortLabel(horn, Integer(index));
    PrintPlainBlockHeading(target, title, TabX(target, kRight));
    PrintLeaderRow(target, kLabel, QStringLiteral("Horn section material (Yield/ Tensile)"), kThird,
                   SectionMaterialText(materials, section.iMat));
    target.EndLine();
    PrintLeaderRow(target, kLabel,
                   codes::RudderTypeIsHornSpringCase(rudderType)
                       ? QStringLiteral("z location of section from the mid-height of lower pintle")
                       : QStringLiteral("z location of section from the mid-height of pintle"),
                   kThird, FormatNumber(section.ZLoc, kLevelFormat) + QStringLiteral(" (m)"));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("X horn reference system origin"), kThird,
                   section.XOrigin == 0 ? QStringLiteral("No horn reference system")
                                        : FormatNumber(section.XOrigin, kLevelFormat) + QStringLiteral(" (m)"));
}

// The node table with the note on its coordinates, which stays open;
// without nodes an empty line.
void PrintHornSectionNodes(PrintTarget& target, const TY_HornSectionH& section)
{
    PrintSectionNodeTable(target, section.Nodes, {QStringLiteral("X (**)"), QStringLiteral("Y (**)"), 3});
    if (!section.Nodes.IsDim())
        return;
    target.EndLine();
    NewPageIfNeeded(target, 1);
    PrintAtColumn(target, kLabel, QStringLiteral("(**) in the horn reference system"));
}

void PrintHornSection(PrintTarget& target, TY_Rudder& project, int index, const TY_TraceInfo& options)
{
    const TY_HornSectionH& section = project.RudderData.Horn.HornSectH(index);
    PrintHornSectionHeader(target, project.RudderData.Horn, index, project.ShipData.Materials,
                           project.RudderData.eRudderType);
    NewLines(target, 2);
    PrintHornSectionNodes(target, section);
    NewLines(target, 2);
    PrintSectionSegmentTable(target, section.Nodes, section.Thick, nullptr,
                             QStringLiteral("No input for horizontal horn section nodes!"));
    PrintSectionWebTable(target, section.WebPos, section.WebThick, nullptr,
                         QStringLiteral("No input for horizontal horn section webs!"));
    NewLines(target, 2);
    if (section.Nodes.IsDim())
        PrintDrawingPage(target,
                         QStringLiteral("Horizontal horn section geometry : ''") + RecordText(section.Name).trimmed()
                             + QStringLiteral("''"),
                         TabX(target, kRight), Integer(index), options, kReportHornSectionView, project);
}

} // namespace

void PrintHornSectionsData(PrintTarget& target, TY_Rudder& project, const ZArray<Integer>& selection,
                           const TY_TraceInfo& options)
{
    if (!selection.IsDim())
        return;
    PrintItemTitle(target, QStringLiteral("HORIZONTAL HORN SECTIONS DATA"), TabX(target, kRight));
    PrintHornLevels(target, project.RudderData);
    PrintChosenSections(target, selection, project.RudderData.Horn.HornSectH.UBound(),
                        [&](int i) { PrintHornSection(target, project, i, options); });
}
