// Every number of every drawing of rudders drawn at random (RandomRudders.h)
// reads as what it names (ReadableTexts.h): every view the drawing windows
// show beside the forms, at the three window sizes of the screen views
// (ScreenViews.h), and every drawing of the data report on A4 and A5 at the
// smallest and the largest font the print dialog accepts there, each
// recorded primitive by primitive as the window or the printed page draws
// it. A text that does not read as what it names is reported with the seed
// of its rudder, the view and why.
//
// The suite's tests share the seeds: each draws its part of
// ZODOZE_RANDOM_RUDDERS rudders (kRudders unless the variable is set), so
// that a run of a few thousand is `ZODOZE_RANDOM_RUDDERS=3000 ctest -R
// RandomRudders`.
#include "RandomRudders.h"
#include "GeneratedRudders.h"
#include "ReadableTexts.h"
#include "ReportPdf.h"
#include "ScreenViews.h"

#include "core/tests/FakeUi.h"
#include "graphics/ReportViews.h"
#include "graphics/TraceOptions.h"
#include "graphics/tests/ScreenOptions.h"
#include "reports/PageWidth.h"
#include "reports/PrintTarget.h"
#include "reports/ReportDrawing.h"
#include "reports/PageFlow.h"

#include "core/CodeTables.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// The tests of the suite, and the rudders they draw together unless
// ZODOZE_RANDOM_RUDDERS says otherwise: about half a second of one core a
// rudder, a minute and a quarter in all, as many as keep the whole test
// run within its hour on two cores (the sanitized build, three times the
// cost a rudder, draws fewer: tools/build-and-test.sh).
constexpr int kTests = 20;
constexpr int kRudders = 150;

int RuddersPerTest()
{
    const int wanted = qEnvironmentVariableIsSet("ZODOZE_RANDOM_RUDDERS")
                           ? qEnvironmentVariableIntValue("ZODOZE_RANDOM_RUDDERS")
                           : kRudders;
    return (wanted + kTests - 1) / kTests;
}

// Metres to device units for a view drawn at the scale (logical units a
// metre) through the mapping its primitives were drawn with.
QTransform WorldToDevice(const RecordingDevice& device, int scale)
{
    for (const Primitive& p : device.Primitives())
        if (p.window.width() != 0 && p.window.height() != 0)
            return QTransform::fromScale(scale, scale) * DeviceMapping(p);
    return {};
}

// The nodes from first to last, and their mirror images where the view
// marks them.
std::vector<std::pair<int, QPointF>> Nodes(const ZArray<TY_PointUV>& nodes, int last, bool mirrored,
                                           const QTransform& world)
{
    std::vector<std::pair<int, QPointF>> places;
    for (int i = nodes.LBound(); i <= last; ++i) {
        places.emplace_back(i, world.map(QPointF(nodes(i).u, nodes(i).v)));
        if (mirrored)
            places.emplace_back(i, world.map(QPointF(nodes(i).u, -nodes(i).v)));
    }
    return places;
}

std::vector<QPolygonF> Zones(const ZArray<TY_Plate>& plates, const QTransform& world)
{
    std::vector<QPolygonF> zones;
    for (const TY_Plate& plate : plates) {
        QPolygonF zone;
        for (int i = plate.Polygon.LBound(); i < plate.Polygon.UBound(); ++i)
            zone << world.map(QPointF(plate.Polygon(i).u, plate.Polygon(i).v));
        zones.push_back(zone);
    }
    return zones;
}

// What a view numbers.
enum class Numbered { Nothing, ContourNodes, Zones, BladeSectionNodes, HornSectionNodes, FlangeNodes };

NumberedItems ItemsOf(const RecordingDevice& device, int scale, Numbered numbered, const TY_RudderData& rudder,
                      int element)
{
    NumberedItems items;
    items.worldToDevice = WorldToDevice(device, scale);
    const QTransform& world = items.worldToDevice;
    switch (numbered) {
    case Numbered::ContourNodes: {
        const ZArray<TY_PointUV>& nodes = rudder.Blade.Contour.Nodes;
        items.nodes = Nodes(nodes, nodes.UBound() - 1, false, world);
        break;
    }
    case Numbered::Zones:
        items.zones = Zones(rudder.Blade.Plates, world);
        break;
    case Numbered::BladeSectionNodes: {
        const ZArray<TY_PointUV>& nodes = rudder.Blade.Sections(element).Nodes;
        items.nodes = Nodes(nodes, nodes.UBound(), true, world);
        break;
    }
    case Numbered::HornSectionNodes: {
        const ZArray<TY_PointUV>& nodes = rudder.Horn.HornSectH(element).Nodes;
        items.nodes = Nodes(nodes, nodes.UBound(), true, world);
        break;
    }
    case Numbered::FlangeNodes: {
        items.scaleUp = true;
        const TY_Flange& flange = rudder.Coupling.Flange;
        if (!flange.IsCircular && flange.FlangeNodes.IsDim())
            items.nodes = Nodes(flange.FlangeNodes, flange.FlangeNodes.UBound() - 1, false, world);
        break;
    }
    case Numbered::Nothing:
        break;
    }
    return items;
}

// What a screen view numbers, by its name (ScreenViews.h), and the element
// it draws.
std::pair<Numbered, int> ScreenViewNumbers(const QString& name, const TY_RudderData& rudder)
{
    const auto element = [&](const char* prefix) { return name.mid(int(strlen(prefix))).toInt(); };
    if (name == QLatin1String("geometry"))
        return {Numbered::ContourNodes, 0};
    if (name == QLatin1String("plates"))
        return {Numbered::Zones, 0};
    if (name.startsWith(QLatin1String("section")))
        return {Numbered::BladeSectionNodes, element("section")};
    if (name.startsWith(QLatin1String("horn")))
        return {Numbered::HornSectionNodes, rudder.Horn.SectionIndex(element("horn")).Section};
    if (name == QLatin1String("coupling"))
        return {Numbered::FlangeNodes, 0};
    return {Numbered::Nothing, 0};
}

// Collects what does not read, each named with the rudder and the view.
class Verdicts {
public:
    explicit Verdicts(std::string rudder) : rudder_(std::move(rudder)) {}
    void Add(const std::string& view, const std::vector<std::string>& unreadable)
    {
        for (const std::string& text : unreadable)
            all_.push_back(rudder_ + ": " + view + ": " + text);
    }
    const std::vector<std::string>& All() const { return all_; }

private:
    std::string rudder_;
    std::vector<std::string> all_;
};

void JudgeScreenViews(TY_Rudder& project, Verdicts& verdicts)
{
    for (const screen_views::WindowPictures& window : screen_views::kWindows)
        for (const fixture_views::RenderedView& view :
             screen_views::RenderScreenViews(project, window, fixture_views::Output::Recording)) {
            const auto [numbered, element] = ScreenViewNumbers(view.name, project.RudderData);
            verdicts.Add(std::string(window.name) + " " + view.name.toStdString(),
                         UnreadableTexts(*view.recorded,
                                         ItemsOf(*view.recorded, kScreenScale, numbered, project.RudderData, element)));
        }
}

// A printed drawing: its view, element and what it numbers.
struct PrintedView {
    std::string name;
    ReportViewType type;
    int element;
    Numbered numbered;
};

std::vector<PrintedView> PrintedViews(const TY_RudderData& rudder)
{
    std::vector<PrintedView> views = {{"blade", kReportBladeView, 0, Numbered::ContourNodes},
                                      {"plates", kReportStiffeningView, 0, Numbered::Zones}};
    for (int k = 1; k <= rudder.Blade.Sections.UBound(); ++k)
        views.push_back({"section" + std::to_string(k), kReportBladeSectionView, k, Numbered::BladeSectionNodes});
    for (int k = 1; k <= rudder.Horn.HornSectH.UBound(); ++k)
        if (rudder.Horn.HornSectH(k).Nodes.IsDim())
            views.push_back({"horn" + std::to_string(k), kReportHornSectionView, k, Numbered::HornSectionNodes});
    if (rudder.eCouplingType == codes::kHorizontalFlange)
        views.push_back({"coupling", kReportCouplingView, 0, Numbered::FlangeNodes});
    return views;
}

// Every drawing of the data report on the paper at the font size, each on
// a page of its own as the report starts it, recorded where the report
// draws it.
void JudgePrintedViews(const TY_Rudder& project, QPageSize::PageSizeId paper, bool largestFont, Verdicts& verdicts)
{
    QTemporaryDir folder;
    const std::unique_ptr<QPrinter> printer = PdfPrinter(folder.filePath(QStringLiteral("drawings.pdf")));
    QPageLayout layout = printer->pageLayout();
    layout.setPageSize(QPageSize(paper));
    printer->setPageLayout(layout);
    TY_PrintSettings settings = ReportTestSettings();
    settings.FontSize =
        Integer(largestFont ? LargestFittingFontSize(*printer, settings.FontName, settings.LeftMargin) : kSmallestFontSize);
    PrintTarget target(*printer);
    InitPrintTarget(target, settings);
    const std::string where = QPageSize::name(paper).toStdString() + " at " + std::to_string(settings.FontSize) + " pt ";
    for (const PrintedView& view : PrintedViews(project.RudderData)) {
        StartDrawingPage(target, QString::fromStdString(view.name), target.RightEdge());
        RecordingDevice device(printer->width(), printer->height(), printer->resolution());
        {
            QPainter painter(&device);
            TY_TraceInfo options = ScreenTraceInfo();
            StartScreenDrawing(options);
            if (!DrawRudderView(painter, DrawingPlace(target), view.element, options, view.type, project))
                continue;
        }
        const ReportViewPlace place = DrawingPlace(target);
        NumberedItems items =
            ItemsOf(device, ReportViewScale(view.type), view.numbered, project.RudderData, view.element);
        items.frame = QRectF(place.topLeft, place.room);
        verdicts.Add(where + view.name, UnreadableTexts(device, items));
    }
    target.EndDoc();
}

// Every drawing of the project, on screen and on paper, that does not read
// as what it names, each named with the summary.
std::vector<std::string> UnreadableDrawings(TY_Rudder& project, const std::string& summary)
{
    Verdicts verdicts(summary);
    JudgeScreenViews(project, verdicts);
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::A5})
        for (const bool largest : {false, true})
            JudgePrintedViews(project, paper, largest, verdicts);
    return verdicts.All();
}

// Every drawing of the seed's random rudder that does not read as what it
// names; a seed the generator makes no rudder of is named as such.
std::vector<std::string> UnreadableDrawingsOfSeed(unsigned seed)
{
    TY_Rudder project;
    std::string summary;
    if (!MakeRandomRudder(seed, project, summary))
        return {"seed " + std::to_string(seed) + ": no rudder made"};
    return UnreadableDrawings(project, summary);
}

std::string Listed(const std::vector<std::string>& unreadable)
{
    std::string listed;
    for (const std::string& text : unreadable)
        listed += "\n  " + text;
    return listed;
}

// Every drawing of the seeds' random rudders that does not read as what it
// names.
std::vector<std::string> UnreadableDrawingsOfSeeds(std::initializer_list<unsigned> seeds)
{
    std::vector<std::string> unreadable;
    for (const unsigned seed : seeds) {
        const std::vector<std::string> drawings = UnreadableDrawingsOfSeed(seed);
        unreadable.insert(unreadable.end(), drawings.begin(), drawings.end());
    }
    return unreadable;
}

class RandomRudders : public testing::TestWithParam<int> {};

TEST_P(RandomRudders, NumberEveryDrawingReadably)
{
    EnsureGuiApplication();
    FakeUi ui;
    const int count = RuddersPerTest();
    std::vector<std::string> unreadable;
    for (int k = 0; k < count; ++k) {
        const std::vector<std::string> drawings = UnreadableDrawingsOfSeed(unsigned(GetParam() * count + k));
        unreadable.insert(unreadable.end(), drawings.begin(), drawings.end());
    }
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " texts do not read as what they name:" << Listed(unreadable);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRudders, testing::Range(0, kTests));

// A seed names the same rudder in every build, so that a seed failing in
// one build can be drawn again in the other: these rudders as the
// generator made them when they were written down.
TEST(RandomRudderSeeds, MakeTheSameRudderInEveryBuild)
{
    const std::pair<unsigned, const char*> made[] = {
        {0, "seed 0: semispade_bulk_ice_225m, 10.1 m², 69 nodes, 9 stiffeners, 30 zones, 3 sections, 3 horn sections"},
        {1, "seed 1: semispade_bulk_180m, 78.9 m², 21 nodes, 15 stiffeners, 63 zones, 3 sections, 3 horn sections"},
        {27, "seed 27: semispade_bulk_180m, 5.7 m², 33 nodes, 5 stiffeners, 10 zones, 2 sections, 3 horn sections"},
        {144, "seed 144: coaster_3bearing_ice, 3.5 m², 52 nodes, 10 stiffeners, 35 zones, 3 sections, 0 horn sections"},
    };
    for (const auto& [seed, expected] : made) {
        TY_Rudder project;
        std::string summary;
        ASSERT_TRUE(MakeRandomRudder(seed, project, summary)) << "seed " << seed;
        EXPECT_EQ(summary, expected);
    }
}

// Rudders whose crowded plates or geometry views once left two leaders of
// a column within a hair of each other, from points in line with their
// way to the column: seeds the run above does not reach. Those of the
// first 2 000, and 7487, whose zone 3 starts its leader on zone 32's until
// zone 32 takes another point and zone 3's points are tried again.
TEST(RandomRudderSeeds, NumberTheRuddersOnceLeftWithLeadersTouchingReadably)
{
    EnsureGuiApplication();
    FakeUi ui;
    const std::vector<std::string> unreadable =
        UnreadableDrawingsOfSeeds({345u, 550u, 739u, 984u, 1601u, 1671u, 1750u, 1917u, 7487u});
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " texts do not read as what they name:" << Listed(unreadable);
}

// A rudder whose first plating zone is a sliver 0.15 mm wide, metres from
// the blade's origin, whose area single precision lost where the drawing
// worked out its centroid from the origin: it is numbered on every view.
TEST(RandomRudderSeeds, NumberAZoneAFractionOfAMillimetreWide)
{
    EnsureGuiApplication();
    FakeUi ui;
    const std::vector<std::string> unreadable = UnreadableDrawingsOfSeed(6686);
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " texts do not read as what they name:" << Listed(unreadable);
}

// Rudders among seeds 4 000 to 19 999 that read once the judge read them
// as a reader does, once a small node number stood where no other node is
// plainly nearer, or once its glyphs, not the whole units around them,
// stood within reach of its node: zone numbers a metre apart at the metres
// 1 and 2 above a scale of 0 and 2 (4332), callout leaders from the
// blade's edge on the y axis (5502), a web at the blade's corner from
// beside a node to the outline (7178), a section's node number shrunk to 9
// pixels (6020), two node numbers right at the metres 2 and 3 above a
// blade's scale of 0 and 2 (8922), a web from a corner of the blade's
// outline up to its slanted side (19135), a section's node number shrunk
// to 7 pixels, where a logical unit spans 1.4 (16273), and two leaders
// whose starts whole units set less than a pixel apart (20950).
TEST(RandomRudderSeeds, NumberTheRuddersOnceMisreadReadably)
{
    EnsureGuiApplication();
    FakeUi ui;
    const std::vector<std::string> unreadable =
        UnreadableDrawingsOfSeeds({4332u, 5502u, 6020u, 7178u, 8922u, 16273u, 19135u, 20950u});
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " texts do not read as what they name:" << Listed(unreadable);
}

// Rudders whose printed blade or plates view left its callout no room
// beside the drawing, its columns standing over the blade's side or too
// full to part their leaders: two leaders within a tenth of a millimetre
// on A5 (7088, 6486), node 21 left without a number (9965), leaders from
// a corner to a column at the page's edge almost on top of each other on
// A4 (11064). Such a view is drawn narrower, and the page's room beside it
// takes the callout; and where a column's row stands level with the
// scale's numbers beyond the scale's end, a number there reads as the
// scale's (4584, 6688), so the column takes no such row. On screen at
// 1024 x 768, columns at the window's side right above or below the nodes
// they number, whose leaders ran up or down along one line or the blade's
// edge (13277, 22127, 28438), or a leader within a pixel of another's
// start (30757): such a view is drawn on a wider window. An A4 plates page
// whose narrowed view still left a column over the drawing and a leader
// within 0.1 mm of another's start (17463) is narrowed further. A view at
// 1067 x 654 whose callout, beside the blade, reads no better on a wider
// window keeps its own (8856): there two leaders touched.
TEST(RandomRudderSeeds, NumberTheRuddersWhoseCalloutHadNoRoomBesideReadably)
{
    EnsureGuiApplication();
    FakeUi ui;
    const std::vector<std::string> unreadable = UnreadableDrawingsOfSeeds(
        {4584u, 6486u, 6688u, 7088u, 8856u, 9965u, 11064u, 13277u, 17463u, 22127u, 28438u, 30757u});
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " texts do not read as what they name:" << Listed(unreadable);
}

// The rudders made from the fixtures (GeneratedRudders.h), those the
// drawings were seen to fail on among them, judged so too.
class MadeRudders : public testing::TestWithParam<const GeneratedRudder*> {};

TEST_P(MadeRudders, NumberEveryDrawingReadably)
{
    EnsureGuiApplication();
    FakeUi ui;
    TY_Rudder project;
    ASSERT_TRUE(MakeGeneratedRudder(*GetParam(), project));
    const std::vector<std::string> unreadable = UnreadableDrawings(project, GetParam()->name);
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " texts do not read as what they name:" << Listed(unreadable);
}

std::vector<const GeneratedRudder*> EveryMadeRudder()
{
    std::vector<const GeneratedRudder*> rudders;
    for (const GeneratedRudder& rudder : GeneratedRudders())
        rudders.push_back(&rudder);
    return rudders;
}

INSTANTIATE_TEST_SUITE_P(Made, MadeRudders, testing::ValuesIn(EveryMadeRudder()),
                         [](const auto& info) { return info.param->name; });

}  // namespace
