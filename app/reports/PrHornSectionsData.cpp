/*
 * Prints the input data of the horizontal horn sections: a title, the bearing levels, then a run
 * of tables for each chosen section. PrintHornSectionsData checks the selection and hands
 * PrintHornSection to PrintChosenSections as a callback; that function takes one section through
 * header, nodes, segments, webs and drawing in this order. Rows are gathered as lambdas in a
 * ReportBlock and run with the target when the block is printed. The print position of the target
 * is the state the helpers share, so each must leave it where the next one starts.
 */
#include "PrHornSectionsData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "SectionDataTables.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/HornFields.h"

using namespace sectioncol;

namespace {

// Used for the section level and the reference origin alike; 4.5 prints as 4.500.
const QString kLevelFormat = QStringLiteral("##0.000");


// The bearing levels of the horn: two for the rudder types whose horn has a
// lower and an upper bearing, else the pintle's; then d and e, and an empty
// line.
void PrintHornLevels(PrintTarget& target, const TY_RudderData& rudder)
{
    const TY_HornData& horn = rudder.Horn;
    ReportBlock block;
    const auto row = [&block](const QString& label, Single value) {
        // Label and value are captured by copy, since the caption is a temporary string that is
        // gone by the time the block is printed.
        block.AddLine([label, value](PrintTarget& target) {
            PrintValueRow(target, QString::fromLatin1(kSectionLengthFormat), kLabel, label, kThird,
                          QStringLiteral("(m)"), QString(), value);
        });
    };
    // Captioned as the horn section form captions them.
    const QString userSystem = QStringLiteral(" in the user reference system");
    // Both branches read ZMidHornLow for their first row and differ there in the caption alone.
    // The upper level is derived from the whole rudder record, so it is asked for only where the
    // type has that bearing.
    if (codes::RudderTypeHasUpperHornBearing(rudder.eRudderType)) {
        row(FieldCaptionText(fields::kHornLowerBearing) + userSystem, horn.ZMidHornLow);
        row(FieldCaptionText(fields::kHornUpperBearing) + userSystem, codes::UpperHornBearingLevel(rudder));
    } else {
        row(FieldCaptionText(fields::kHornPintleBearing) + userSystem, horn.ZMidHornLow);
    }
    row(FieldCaptionText(fields::kHornD), horn.d);
    row(FieldCaptionText(fields::kHornE), horn.e);
    block.AddEmpty();
    block.Print(target);
}

void AddLeaderRow(ReportBlock& block, const QString& label, const QString& text)
{
    // Copies the texts, because callers pass temporaries and the line runs later, in Print.
    block.AddLine([label, text](PrintTarget& target) { PrintLeaderRow(target, kLabel, label, kThird, text); });
}

// The title, material, level and reference origin, and an empty line.
void PrintHornSectionHeader(PrintTarget& target, const TY_HornData& horn, int index, const MaterialsRef& materials,
                            Long rudderType)
{
    const TY_HornSectionH& section = horn.HornSectH(index);
    const double right = TabX(target, kRight);
    ReportBlock block;
    block.AddPlainTitle(target, QStringLiteral("Horizontal horn section ") + HornSectionShortLabel(horn, Integer(index)),
                        right, 0);
    block.AddRule(kLabel, kRight);
    // The rows read as the horn section form captions them.
    AddLeaderRow(block, FieldCaptionText(fields::kHornHorizontalMaterial) + QStringLiteral(" (Yield/ Tensile)"),
                 SectionMaterialText(materials, section.iMat));
    AddLeaderRow(block, FieldCaptionText(HornHorizontalLocationField(rudderType)),
                 FormatNumber(section.ZLoc, kLevelFormat) + QStringLiteral(" (m)"));
    // An origin of exactly 0 is taken as no reference system, so 0 prints the sentence while 1.25
    // prints "1.250 (m)".
    AddLeaderRow(block, FieldCaptionText(fields::kHornXOrigin),
                 section.XOrigin == 0 ? QStringLiteral("No horn reference system")
                                      : FormatNumber(section.XOrigin, kLevelFormat) + QStringLiteral(" (m)"));
    block.AddEmpty();
    block.Print(target);
}

// The node table with the note on its coordinates, and an empty line;
// without nodes two.
void PrintHornSectionNodes(PrintTarget& target, const TY_HornSectionH& section)
{
    PrintSectionNodeTable(target, section.Nodes, {QStringLiteral("X (**)"), QStringLiteral("Y (**)"), 3});
    // Without nodes there are no coordinates for the (**) note to explain, so two line ends
    // replace it and the tables that follow still start clear.
    if (!section.Nodes.IsDim()) {
        NewLines(target, 2);
        return;
    }
    target.EndLine();
    ReportBlock note;
    note.AddLine([](PrintTarget& target) {
        PrintAtColumn(target, kLabel, QStringLiteral("(**) in the horn reference system"));
    });
    note.Print(target);
    target.EndLine();
}

void PrintHornSection(PrintTarget& target, const TY_Rudder& project, int index, const TY_TraceInfo& options)
{
    // The index counts from 1 and must lie within HornSectH; nothing here tests it, the caller
    // passes the array's upper bound to PrintChosenSections for that.
    const TY_HornSectionH& section = project.RudderData.Horn.HornSectH(index);
    PrintHornSectionHeader(target, project.RudderData.Horn, index, project.ShipData.Materials,
                           project.RudderData.eRudderType);
    PrintHornSectionNodes(target, section);
    // The segment and web tables are called even when the arrays are empty, each with its own
    // sentence for missing input.
    PrintSectionSegmentTable(target, section.Nodes, section.Thick, nullptr,
                             QStringLiteral("No input for horizontal horn section nodes!"));
    PrintSectionWebTable(target, section.WebPos, section.WebThick, nullptr,
                         QStringLiteral("No input for horizontal horn section webs!"));
    NewLines(target, 2);
    // The drawing is made from the nodes, so a section without them gets no drawing page.
    if (section.Nodes.IsDim())
        PrintDrawingPage(target,
                         QStringLiteral("Horizontal horn section geometry : ''") + RecordText(section.Name).trimmed()
                             + QStringLiteral("''"),
                         TabX(target, kRight), Integer(index), options, kReportHornSectionView, project);
}

} // namespace

void PrintHornSectionsData(PrintTarget& target, const TY_Rudder& project, const ZArray<Integer>& selection,
                           const TY_TraceInfo& options)
{
    // Comes before the title, so that an undimensioned selection leaves no heading behind.
    if (!selection.IsDim())
        return;
    PrintItemTitle(target, QStringLiteral("HORIZONTAL HORN SECTIONS DATA"), TabX(target, kRight));
    PrintHornLevels(target, project.RudderData);
    // The bound is that of the sections, not of the selection, as the callback indexes HornSectH
    // directly.
    PrintChosenSections(target, selection, project.RudderData.Horn.HornSectH.UBound(),
                        [&](int i) { PrintHornSection(target, project, i, options); });
}
