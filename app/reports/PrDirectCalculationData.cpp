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

SectionValue BeamInertia(const QString& sectionKind, const QString& section, const TY_BeamBlade& beam,
                         bool outOfDate)
{
    return {QStringLiteral("Inertia"), UserLabel(QStringLiteral("Inertia"), beam.Inertia), sectionKind, section,
            Inertia(beam.Inertia), beam.isLink, outOfDate};
}

// A beam of blade sections: its length, and its inertia unless the length
// alone is asked.
void PrintSectionBeam(const Page& page, const QString& heading, const QString& lengthName, const TY_BeamBlade& beam,
                      const SectionValue& inertia, bool lengthOnly)
{
    ReportBlock block = BlockHead(page, heading);
    AddRow(block, lengthName, Length(beam.Length));
    if (!lengthOnly)
        AddSectionValue(page, block, inertia);
    PrintBeamBlock(page, block, lengthOnly);
}

void PrintBladeBeam(const Page& page, const QString& heading, const QString& lengthName, DCLinkKind kind,
                    bool lengthOnly = false)
{
    const TY_BeamBlade& beam = BladeBeamOf(page.rudder.DC, kind);
    const ValueOrigin origin = page.OriginOf(kind);
    const QString section =
        origin == ValueOrigin::User || beam.idSec == 0 ? QString() : BladeSectionText(page.rudder, beam.idSec);
    PrintSectionBeam(page, heading, lengthName, beam,
                     BeamInertia(QStringLiteral("blade section"), section, beam, origin == ValueOrigin::OutOfDate),
                     lengthOnly);
}

// No solepiece section gives a value (LinkedValueOrigin): the inertia is
// the user's, whatever section it names.
void PrintSolepieceBeam(const Page& page)
{
    const TY_BeamBlade& beam = page.rudder.DC.SoleBeam;
    PrintSectionBeam(page, QStringLiteral("Solepiece:"), QStringLiteral("L50"), beam,
                     BeamInertia(QStringLiteral("solepiece section"), QString(), beam, false), false);
}

// The inertia of a stock beam: the user's, or the one its diameter gives.
void AddStockInertia(ReportBlock& block, const QString& diameterFormat, const TY_BeamStock& beam, bool outOfDate)
{
    if (beam.InertiaFromDiam == 0) {
        AddRow(block, UserLabel(QStringLiteral("Inertia"), beam.Inertia), Inertia(beam.Inertia));
        return;
    }
    AddRow(block,
           QStringLiteral("Inertia (") + SourceWording(outOfDate) + QStringLiteral("a stock diameter = ")
               + FormatNumber(beam.Diam, diameterFormat)
               + QStringLiteral(" (m))"),
           Inertia(beam.Inertia));
    AddRow(block, QStringLiteral("Link to the stock diameter "), LinkText(beam.isLink));
}

void PrintStockBeam(const Page& page, const QString& diameterFormat, const QString& heading,
                    const QString& lengthName, DCLinkKind kind, bool lengthOnly = false)
{
    const TY_BeamStock& beam = StockBeamOf(page.rudder.DC, kind);
    ReportBlock block = BlockHead(page, heading);
    AddRow(block, lengthName, Length(beam.Length));
    if (!lengthOnly)
        AddStockInertia(block, diameterFormat, beam, page.OriginOf(kind) == ValueOrigin::OutOfDate);
    PrintBeamBlock(page, block, lengthOnly);
}

void PrintStockBeam(const Page& page, const QString& heading, const QString& lengthName, DCLinkKind kind,
                    bool lengthOnly = false)
{
    PrintStockBeam(page, kStockDiameterFormat, heading, lengthName, kind, lengthOnly);
}

void PrintSolepiecePintleBeam(const Page& page)
{
    PrintStockBeam(page, kPintleDiameterFormat, QStringLiteral("Beam 1:"), QStringLiteral("L20"), kLinkSolePintle);
}

// A value of the horn that a horizontal horn section may give: its name,
// and the quantity a user gives ("Jth").
SectionValue HornValue(const Page& page, const QString& name, const QString& quantity, DCLinkKind kind,
                       const QString& value)
{
    const TY_BeamLink& link = HornValueOf(page.rudder.DC, kind);
    const ValueOrigin origin = page.OriginOf(kind);
    const QString section =
        origin == ValueOrigin::User || link.idSec == 0 ? QString() : HornSectionText(page.rudder, link.idSec);
    return {name, UserLabel(quantity, link.Value), QStringLiteral("horn section"), section, value, link.isLink,
            origin == ValueOrigin::OutOfDate};
}

void PrintHornSpring(const Page& page)
{
    const TY_BeamLink& spring = page.rudder.DC.HornBeam;
    const SectionValue value =
        HornValue(page, QStringLiteral("Spring constant"), QStringLiteral("Spring constant"),
                  kLinkHornSpring, FormatNumber(spring.Value, kInertiaFormat) + QStringLiteral(" (N/m)"));
    ReportBlock block = BlockHead(page, QStringLiteral("Horn:"));
    AddSectionValue(page, block, value);
    PrintBlock(page, block);
}

void PrintHornInertias(const Page& page)
{
    const TY_DCData& dc = page.rudder.DC;
    const SectionValue inertias[] = {
        HornValue(page, QStringLiteral("J1h inertia"), QStringLiteral("J1h inertia"), kLinkJ1h,
                  Inertia(dc.J1h.Value)),
        HornValue(page, QStringLiteral("J2h inertia"), QStringLiteral("J2h inertia"), kLinkJ2h,
                  Inertia(dc.J2h.Value)),
        HornValue(page, QStringLiteral("Jth factor"), QStringLiteral("Jth"), kLinkJth,
                  Inertia(dc.Jth.Value)),
    };
    // The heading stays with the first value; each value keeps its rows
    // together, an empty line before it.
    ReportBlock first = BlockHead(page, QStringLiteral("Horn:"));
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

enum class BeamKind { Blade, Stock, SolepiecePintle };
// What closes a model after its beams.
enum class ModelEnd { None, Solepiece, HornSpring, HornInertias };

struct ModelBeam {
    BeamKind kind;
    int index;  // in BBlad or BStock
    const char* lengthName;
};

struct BeamModel {
    double sketchWidth = 0;  // 0: the type has no beam model
    std::vector<ModelBeam> beams;
    ModelEnd end = ModelEnd::None;
};

// The beams of each type's model as its sketch numbers them, from the
// bottom; spade rudders (6 and 6 bis) print their lengths only.
BeamModel ModelOf(Long rudderType)
{
    using enum BeamKind;
    using enum codes::RudderTypeNumber;
    switch (rudderType) {
    case kRudderType2:
        return {5, {{SolepiecePintle, 0, "L20"}, {Blade, 1, "L10"}, {Blade, 2, "L30"}, {Stock, 1, "L40"}},
                ModelEnd::Solepiece};
    case kRudderType4:
        return {5.5, {{Blade, 1, "L10"}, {Blade, 2, "L20"}, {Blade, 3, "L30"}, {Stock, 1, "L40"}},
                ModelEnd::HornSpring};
    case kRudderType5:
        return {5, {{SolepiecePintle, 0, "L20"}, {Blade, 1, "L10"}, {Stock, 1, "L30"}, {Stock, 2, "L40"}},
                ModelEnd::Solepiece};
    case kRudderType6: return {4, {{Blade, 1, "L10"}, {Stock, 1, "L20"}, {Stock, 2, "L30"}}, ModelEnd::None};
    case kRudderType7:
        return {5.5, {{Blade, 1, "L10"}, {Blade, 2, "L20"}, {Stock, 1, "L30"}, {Stock, 2, "L40"}},
                ModelEnd::HornSpring};
    case kRudderType8:
        return {5.5, {{Blade, 1, "L10"}, {Blade, 2, "L20"}, {Blade, 3, "L30"}, {Stock, 2, "L40"}},
                ModelEnd::HornSpring};
    case kRudderType9:
        return {5.5, {{Blade, 1, "L10"}, {Blade, 2, "L20"}, {Stock, 1, "L30"}, {Stock, 2, "L40"}},
                ModelEnd::HornInertias};
    case kRudderType10:
        return {5.5, {{Blade, 1, "L10"}, {Blade, 2, "L20"}, {Blade, 3, "L30"}, {Stock, 2, "L40"}},
                ModelEnd::HornInertias};
    case kRudderType6Bis: return {4, {{Blade, 1, "L10"}, {Stock, 1, "L20"}}, ModelEnd::None};
    default: return {};
    }
}

void PrintModelBeam(const Page& page, int position, const ModelBeam& beam, bool lengthOnly)
{
    const QString heading = QStringLiteral("Beam %1:").arg(position);
    const QString length = QString::fromLatin1(beam.lengthName);
    switch (beam.kind) {
    case BeamKind::Blade:
        PrintBladeBeam(page, heading, length, DCLinkKind(kLinkBlade1 + beam.index - 1), lengthOnly);
        break;
    case BeamKind::Stock:
        PrintStockBeam(page, heading, length, DCLinkKind(kLinkStock1 + beam.index - 1), lengthOnly);
        break;
    case BeamKind::SolepiecePintle: PrintSolepiecePintleBeam(page); break;
    }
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
        PrintModelBeam(page, int(i + 1), model.beams[i], spade);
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
