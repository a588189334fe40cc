#include "PrDirectCalculationData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PreparedPicturePrint.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "kernel/DCModelRows.h"
#include "kernel/LinkedValues.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The text columns of the page.
constexpr int kLabel = 1;
constexpr int kValue = 90;
constexpr int kRight = 100;

// The sketch is 6 units high, and as wide as its type needs; a unit is 3.5
// text lines. It stands 1 cm right of the left margin.
constexpr double kSketchUnit = 3.5;
constexpr double kSketchHeight = 6;
constexpr double kSketchX = 1;

const QString kLengthFormat = QStringLiteral("##0.000");
const QString kInertiaFormat = QStringLiteral("### ### ### ##0");
const QString kStockDiameterFormat = QStringLiteral("### ##0.000");
const QString kPintleDiameterFormat = QStringLiteral("##0.000");
const QString kPositionFormat = QStringLiteral("# ##0.000");

struct Page {
    PrintTarget& target;
    const TY_Rudder& project;
    const TY_RudderData& rudder;
    double right;

    ValueOrigin OriginOf(DCLinkKind kind) const { return LinkedValueOrigin(project, kind); }
};

// A value is printed as calculated for its source only when it is what the
// source gives now; one that follows its source and is not, as not up to
// date with it.
QString SourceWording(bool outOfDate)
{
    return outOfDate ? QStringLiteral("not up to date with ") : QStringLiteral("calculated for ");
}

QString Length(Single value)
{
    return FormatNumber(value, kLengthFormat) + QStringLiteral(" (m)");
}

QString Inertia(Single value)
{
    return FormatNumber(value, kInertiaFormat) + QStringLiteral(" (cm4)");
}

// The label of a value the user gives: "Inertia (input by the user)", or
// "Inertia (not given)" while it is 0, as a value not given yet is held.
QString UserLabel(const QString& quantity, Single value)
{
    return quantity + (value == 0 ? QStringLiteral(" (not given)") : QStringLiteral(" (input by the user)"));
}

QString LinkText(Boolean isLink)
{
    return isLink != 0 ? QStringLiteral("YES") : QStringLiteral("NO");
}

void AddRow(ReportBlock& block, const QString& label, const QString& value)
{
    block.AddLine([label, value](PrintTarget& target) { PrintLeaderRow(target, kLabel, label, kValue, value); });
}

// A label that holds a section's name, which the user typed, in as many
// lines as it takes; the value goes on a line of its own when the label
// leaves no room for it.
void AddSectionRow(PrintTarget& target, ReportBlock& block, const QString& label, const QString& value)
{
    block.AddLines(PlainLabelRowLines(target, kLabel, label, kValue, value),
                   [label, value](PrintTarget& target) { PrintPlainLabelRow(target, kLabel, label, kValue, value); });
}

// A block's heading, ruled to the right edge, as the first rows of the
// block; the block starts on a new page, after one empty line, when it does
// not fit (PrintBlock).
ReportBlock BlockHead(const Page& page, const QString& heading)
{
    ReportBlock block;
    block.AddTitle(page.target, heading, page.right, 0);
    block.AddRule(kLabel, kRight);
    return block;
}

void PrintBlock(const Page& page, const ReportBlock& block)
{
    block.Print(page.target, 1);
}

// A beam of a spade rudder shows its length alone, and one more empty line
// after it than a beam with its inertia.
void PrintBeamBlock(const Page& page, const ReportBlock& block, bool lengthOnly)
{
    PrintBlock(page, block);
    if (lengthOnly)
        page.target.EndLine();
}

// The labels of linked sections. A link to a section the project no longer
// holds names its number alone.
QString BladeSectionText(const TY_RudderData& rudder, Long index)
{
    if (!rudder.Blade.Sections.InBounds(index))
        return QStringLiteral("S ") + FormatNumber(index, QStringLiteral("##0"));
    const TY_BladeSection& section = rudder.Blade.Sections(index);
    return SectionLabel(int(index), section.z, RecordText(section.Name), true);
}

QString HornSectionText(const TY_RudderData& rudder, Long index)
{
    if (!rudder.Horn.HornSectH.InBounds(index))
        return QStringLiteral("S ") + FormatNumber(index, QStringLiteral("##0"));
    return HornSectionLabel(rudder.Horn, Integer(index));
}

// ---- Blocks

// A value that a section may give: the value the user gave on one row, or
// its name, the section it is calculated for with the value, and whether it
// follows the section.
struct SectionValue {
    QString name;         // "Inertia"
    QString userLabel;    // "Inertia (input by the user)", UserLabel
    QString sectionKind;  // "blade section"
    QString section;      // the section's label; empty for a value the user gave
    QString value;
    Boolean isLink = 0;
    bool outOfDate = false;
};

void AddSectionValue(const Page& page, ReportBlock& block, const SectionValue& value)
{
    if (value.section.isEmpty()) {
        AddRow(block, value.userLabel, value.value);
        return;
    }
    const QString name = value.name;
    block.AddLine([name](PrintTarget& target) { PrintAtColumn(target, kLabel, name); });
    AddSectionRow(page.target, block,
                  u'(' + SourceWording(value.outOfDate) + value.sectionKind + u' ' + value.section + u')', value.value);
    AddRow(block, QStringLiteral("Link to the ") + value.sectionKind, LinkText(value.isLink));
}

SectionValue BeamInertia(const QString& name, const QString& sectionKind, const QString& section,
                         const TY_BeamBlade& beam, bool outOfDate)
{
    return {name, UserLabel(name, beam.Inertia), sectionKind, section, Inertia(beam.Inertia), beam.isLink, outOfDate};
}

// The form's row of the kind in the rudder type's model: its frame heads
// the beam's block on the page, its names label the block's rows.
const DCModelRow& RowOf(const Page& page, DCLinkKind kind)
{
    const std::vector<DCModelRow>& rows = DCModelRows(page.rudder.eRudderType);
    const auto row = std::find_if(rows.begin(), rows.end(), [kind](const DCModelRow& r) { return r.kind == kind; });
    static const DCModelRow kNone;
    return row != rows.end() ? *row : kNone;
}

QString Heading(const DCModelRow& row)
{
    return row.frame + u':';
}

// A beam of blade sections: its length, and its inertia unless the length
// alone is asked.
void PrintSectionBeam(const Page& page, const DCModelRow& row, const TY_BeamBlade& beam, const SectionValue& inertia,
                      bool lengthOnly)
{
    ReportBlock block = BlockHead(page, Heading(row));
    AddRow(block, row.lengthName, Length(beam.Length));
    if (!lengthOnly)
        AddSectionValue(page, block, inertia);
    PrintBeamBlock(page, block, lengthOnly);
}

void PrintBladeBeam(const Page& page, DCLinkKind kind, bool lengthOnly)
{
    const DCModelRow& row = RowOf(page, kind);
    const TY_BeamBlade& beam = BladeBeamOf(page.rudder.DC, kind);
    const ValueOrigin origin = page.OriginOf(kind);
    const QString section =
        origin == ValueOrigin::User || beam.idSec == 0 ? QString() : BladeSectionText(page.rudder, beam.idSec);
    PrintSectionBeam(
        page, row, beam,
        BeamInertia(row.valueName, QStringLiteral("blade section"), section, beam, origin == ValueOrigin::OutOfDate),
        lengthOnly);
}

// No solepiece section gives a value (LinkedValueOrigin): the inertia is
// the user's, whatever section it names.
void PrintSolepieceBeam(const Page& page)
{
    const DCModelRow& row = RowOf(page, kLinkSoleBeam);
    const TY_BeamBlade& beam = page.rudder.DC.SoleBeam;
    PrintSectionBeam(page, row, beam,
                     BeamInertia(row.valueName, QStringLiteral("solepiece section"), QString(), beam, false), false);
}

// The inertia of a stock beam: the user's, or the one its diameter gives.
void AddStockInertia(ReportBlock& block, const QString& name, const QString& diameterFormat, const TY_BeamStock& beam,
                     bool outOfDate)
{
    if (beam.InertiaFromDiam == 0) {
        AddRow(block, UserLabel(name, beam.Inertia), Inertia(beam.Inertia));
        return;
    }
    AddRow(block,
           name + QStringLiteral(" (") + SourceWording(outOfDate) + QStringLiteral("a stock diameter = ")
               + FormatNumber(beam.Diam, diameterFormat)
               + QStringLiteral(" (m))"),
           Inertia(beam.Inertia));
    AddRow(block, QStringLiteral("Link to the stock diameter "), LinkText(beam.isLink));
}

// A stock beam, or the solepiece's pintle beam, whose diameter has a
// format of its own.
void PrintStockBeam(const Page& page, DCLinkKind kind, bool lengthOnly)
{
    const DCModelRow& row = RowOf(page, kind);
    const TY_BeamStock& beam = StockBeamOf(page.rudder.DC, kind);
    const QString& diameterFormat = kind == kLinkSolePintle ? kPintleDiameterFormat : kStockDiameterFormat;
    ReportBlock block = BlockHead(page, Heading(row));
    AddRow(block, row.lengthName, Length(beam.Length));
    if (!lengthOnly)
        AddStockInertia(block, row.valueName, diameterFormat, beam, page.OriginOf(kind) == ValueOrigin::OutOfDate);
    PrintBeamBlock(page, block, lengthOnly);
}

// A value of the horn that a horizontal horn section may give, named as
// the form's row names it ("Spring", "Inertia J1h").
SectionValue HornValue(const Page& page, DCLinkKind kind, const QString& value)
{
    const QString name = RowOf(page, kind).valueName;
    const TY_BeamLink& link = HornValueOf(page.rudder.DC, kind);
    const ValueOrigin origin = page.OriginOf(kind);
    const QString section =
        origin == ValueOrigin::User || link.idSec == 0 ? QString() : HornSectionText(page.rudder, link.idSec);
    return {name, UserLabel(name, link.Value), QStringLiteral("horizontal horn section"), section, value, link.isLink,
            origin == ValueOrigin::OutOfDate};
}

void PrintHornSpring(const Page& page)
{
    const TY_BeamLink& spring = page.rudder.DC.HornBeam;
    const SectionValue value =
        HornValue(page, kLinkHornSpring, FormatNumber(spring.Value, kInertiaFormat) + QStringLiteral(" (N/m)"));
    ReportBlock block = BlockHead(page, Heading(RowOf(page, kLinkHornSpring)));
    AddSectionValue(page, block, value);
    PrintBlock(page, block);
}

void PrintHornInertias(const Page& page)
{
    const TY_DCData& dc = page.rudder.DC;
    const SectionValue inertias[] = {
        HornValue(page, kLinkJ1h, Inertia(dc.J1h.Value)),
        HornValue(page, kLinkJ2h, Inertia(dc.J2h.Value)),
        HornValue(page, kLinkJth, Inertia(dc.Jth.Value)),
    };
    // The heading stays with the first value; each value keeps its rows
    // together, an empty line before it.
    ReportBlock first = BlockHead(page, Heading(RowOf(page, kLinkJ1h)));
    AddSectionValue(page, first, inertias[0]);
    PrintBlock(page, first);
    for (size_t i = 1; i < std::size(inertias); ++i) {
        page.target.EndLine();
        ReportBlock block;
        AddSectionValue(page, block, inertias[i]);
        block.Print(page.target);
    }
}

// The two positions of the rudder force of a spade rudder.
void PrintSpadePositions(const Page& page)
{
    ReportBlock block;
    AddRow(block, QStringLiteral("C1"), FormatNumber(page.rudder.DC.C1, kPositionFormat) + QStringLiteral(" (m)"));
    AddRow(block, QStringLiteral("C2"), FormatNumber(page.rudder.DC.C2, kPositionFormat) + QStringLiteral(" (m)"));
    block.Print(page.target);
}

// ---- The beam model of each rudder type

// What closes a model after its beams.
enum class ModelEnd { None, Solepiece, HornSpring, HornInertias };

struct BeamModel {
    double sketchWidth = 0;  // 0: the type has no beam model
    // The beams as the sketch and the form number them, from the bottom.
    std::vector<DCLinkKind> beams;
    ModelEnd end = ModelEnd::None;
};

// The beams of each type's model; spade rudders (6 and 6 bis) print their
// lengths only.
BeamModel ModelOf(Long rudderType)
{
    using enum codes::RudderTypeNumber;
    switch (rudderType) {
    case kRudderType2:
        return {5, {kLinkSolePintle, kLinkBlade1, kLinkBlade2, kLinkStock1}, ModelEnd::Solepiece};
    case kRudderType4: return {5.5, {kLinkBlade1, kLinkBlade2, kLinkBlade3, kLinkStock1}, ModelEnd::HornSpring};
    case kRudderType5:
        return {5, {kLinkSolePintle, kLinkBlade1, kLinkStock1, kLinkStock2}, ModelEnd::Solepiece};
    case kRudderType6: return {4, {kLinkBlade1, kLinkStock1, kLinkStock2}, ModelEnd::None};
    case kRudderType7: return {5.5, {kLinkBlade1, kLinkBlade2, kLinkStock1, kLinkStock2}, ModelEnd::HornSpring};
    case kRudderType8: return {5.5, {kLinkBlade1, kLinkBlade2, kLinkBlade3, kLinkStock2}, ModelEnd::HornSpring};
    case kRudderType9: return {5.5, {kLinkBlade1, kLinkBlade2, kLinkStock1, kLinkStock2}, ModelEnd::HornInertias};
    case kRudderType10:
        return {5.5, {kLinkBlade1, kLinkBlade2, kLinkBlade3, kLinkStock2}, ModelEnd::HornInertias};
    case kRudderType6Bis: return {4, {kLinkBlade1, kLinkStock1}, ModelEnd::None};
    default: return {};
    }
}

void PrintModelBeam(const Page& page, DCLinkKind kind, bool lengthOnly)
{
    if (IsStockBeamKind(kind))
        PrintStockBeam(page, kind, lengthOnly);
    else
        PrintBladeBeam(page, kind, lengthOnly);
}

void PrintModelEnd(const Page& page, ModelEnd end)
{
    switch (end) {
    case ModelEnd::Solepiece: PrintSolepieceBeam(page); break;
    case ModelEnd::HornSpring: PrintHornSpring(page); break;
    case ModelEnd::HornInertias: PrintHornInertias(page); break;
    case ModelEnd::None: break;
    }
}

void PrintSketch(const Page& page, double width)
{
    PrintTarget& target = page.target;
    const double unit = kSketchUnit * target.LineHeight();
    NewPageIfNeeded(target, int(kSketchUnit * kSketchHeight));
    PrintPreparedPicture(target, pictures::PictureKind::BeamModel, int(page.rudder.eRudderType), kSketchX,
                         target.CurrentY, width * unit, kSketchHeight * unit);
    target.CurrentY += kSketchHeight * unit;
}

void PrintBeamModel(const Page& page)
{
    const Long type = page.rudder.eRudderType;
    const BeamModel model = ModelOf(type);
    if (model.sketchWidth == 0)
        return;
    PrintSketch(page, model.sketchWidth);
    const bool spade = codes::RudderTypeIsSpade(type);
    // An empty line between the blocks; the positions of the rudder force
    // of a type 6 rudder follow its first beam.
    for (size_t i = 0; i < model.beams.size(); ++i) {
        if (i > 0) {
            if (i == 1 && type == codes::kRudderType6)
                PrintSpadePositions(page);
            page.target.EndLine();
        }
        PrintModelBeam(page, model.beams[i], spade);
    }
    if (model.end != ModelEnd::None) {
        page.target.EndLine();
        PrintModelEnd(page, model.end);
    }
    if (type == codes::kRudderType6Bis)
        page.target.EndLine();
}

} // namespace

void PrintDirectCalculationData(PrintTarget& target, const TY_Rudder& project)
{
    const TY_RudderData& rudder = project.RudderData;
    const Page page{target, project, rudder, TabX(target, kRight)};
    ReportBlock title;
    title.AddTitle(target, QStringLiteral("DIRECT CALCULATION DATA"), page.right, 1);
    title.AddEmpty(2);
    title.Print(target);
    if (rudder.HasDCModel == 0) {
        PrintAtColumn(target, kLabel, QStringLiteral("A direct calculation cannot be performed for this type of rudder!"));
        return;
    }
    PrintBeamModel(page);
}
