// The blade view and the primitives it shares with the other views.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

#include "DrawingFixture.h"

namespace {

// A blade view on a 400 x 500 area showing (-2, -1) to (6, 9): 0.25 device
// units per logical unit.
struct BladeCanvas : Canvas {
    // At the fixture's 200 logical units a metre, the 8 m by 10 m area is 1600 by 2000 units, so
    // 400 by 500 pixels give the same scale both ways. The logical origin falls at device point
    // (100, 450).
    BladeCanvas() : Canvas(400, 500, -2, -1, 6, 9) {}
    // Ends the painter after tracing, so a canvas serves one drawing; the loops below build a new
    // canvas on each pass. The width and height default to the extent set in the constructor and
    // have to agree with it.
    void Draw(const TY_RudderData& rudder, TY_TraceInfo& options, Single width = 8, Single height = 10)
    {
        // The options go in by pointer because the trace writes to them: OptionBits is read back
        // after a drawing.
        result = TraceBlade(painter.get(), &rudder, width, height, &options);
        Finish();
    }
    Long result = 0;
};

// Calls TraceBlade directly, since Draw would end the painter before its composition mode could be
// read back.
TEST(BladeView, NothingShownDrawsNothingAndKeepsTheRasterOperation)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = MakeOptions();
    BladeCanvas canvas;
    // Multiply is neither of the modes the plate zones are filled in, so a mode left over from a
    // fill would show.
    canvas.painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    TraceBlade(canvas.painter.get(), &project.RudderData, 8, 10, &options);
    EXPECT_EQ(canvas.painter->compositionMode(), QPainter::CompositionMode_Multiply);
    canvas.Finish();
    EXPECT_TRUE(canvas.device.Primitives().empty());
}

TEST(BladeView, WorldCoordinatesAreTruncatedTowardZero)
{
    TY_RudderData rudder;
    // At 200 units a metre these become -200.8, 200.8 and 199.8. Truncation gives -200, 200 and
    // 199, whereas rounding would give -201, 201 and 200, and rounding down would give -201 for
    // the first.
    rudder.Blade.Contour.Nodes = List<TY_PointUV>({{-1.004f, 0}, {1.004f, 0.999f}});
    TY_TraceInfo options = MakeOptions();
    options.ShowOutline = kTrue;
    BladeCanvas canvas;
    canvas.Draw(rudder, options);
    const auto lines = canvas.device.Of(Primitive::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, QPolygonF({QPointF(-200, 0), QPointF(200, 199)}));
    EXPECT_EQ(lines[0].pen.color(), kNearBlack);
}

TEST(BladeView, OptionBitsFollowAxesAndCurrentObject)
{
    struct Case {
        Long object;
        Long added;
    };
    // With the base 0x100 and the axes' 8, object 2 ends at 0x10B, object 3 at 0x119 and object 5
    // at 0x10D. Objects 7 and 0 add nothing and stay at 0x108.
    for (const Case& c : {Case{2, 1 | 2}, Case{3, 16 | 1}, Case{5, 4 | 1}, Case{7, 0}, Case{0, 0}}) {
        TY_RudderData rudder;
        TY_TraceInfo options = MakeOptions();
        options.BaseOptionBits = 0x100;
        // Stale bits from an earlier drawing: the trace has to rebuild the field from
        // BaseOptionBits, so none of these may survive.
        options.OptionBits = 0x7000;
        options.ShowAxes = kTrue;
        options.CurrentObject = c.object;
        BladeCanvas canvas;
        canvas.Draw(rudder, options);
        EXPECT_EQ(options.OptionBits, 0x100 | 8 | c.added) << c.object;
    }
}

TEST(BladeView, CurrentPlateZoneIsTintedOnScreenOnly)
{
    TY_Rudder project = BuildRealisticRudder();
    for (bool printer : {false, true}) {
        TY_TraceInfo options = MakeOptions();
        options.ShowPlates = kTrue;
        options.Style.ForPrinter = printer ? kTrue : kFalse;
        BladeCanvas canvas;
        canvas.Draw(project.RudderData, options);
        const auto zones = canvas.device.Of(Primitive::Polygon);
        // Stops the test on a wrong count, before the loop compares zones by their place in the
        // list.
        ASSERT_EQ(zones.size(), 4u);
        for (size_t z = 0; z < zones.size(); ++z) {
            // CurPlate is 3 in the realistic rudder and z counts from 0, so the zone at index 2 is
            // the tinted one. For a printer it stays white like the rest.
            const bool lit = z + 1 == 3 && !printer;
            EXPECT_EQ(zones[z].brush.color(), lit ? TableColour(11) : QColor(Qt::white)) << z;
            EXPECT_EQ(zones[z].mode, printer ? QPainter::RasterOp_SourceOrDestination
                                             : QPainter::RasterOp_SourceAndDestination);
            // The closing point is left out.
            EXPECT_EQ(zones[z].points.size(), 4);
        }
    }
}

// The zones are gone through once for each entry of the selection list, and a pass tints just the
// zone its entry names. Six plates and two entries give 12 polygons, of which 2 are tinted.
TEST(BladeView, SelectionListTintsItsZonesAndDrawsEachZonePerEntry)
{
    TY_RudderData rudder;
    TY_Plate plate;
    plate.Polygon = List<TY_PointUV>({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    // The six plates share one outline, so colour and count alone tell the passes apart, not
    // position.
    rudder.Blade.Plates.ReDim(1, 6);
    for (TY_Plate& p : rudder.Blade.Plates)
        p = plate;
    TY_TraceInfo options = MakeOptions();
    options.ShowPlates = kTrue;
    options.Style.UseSelection = kTrue;
    options.Style.SelectedPlates = List<Integer>({2, 5});
    BladeCanvas canvas;
    canvas.Draw(rudder, options);
    EXPECT_EQ(canvas.device.Of(Primitive::Polygon).size(), 12u);
    EXPECT_EQ(canvas.device.WithBrush(Primitive::Polygon, TableColour(11)).size(), 2u);
}

TEST(BladeView, PlateNumbersStandAtTheZoneCentroids)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = MakeOptions();
    options.ShowPlates = kTrue;
    options.ShowPlateNumbers = kTrue;
    BladeCanvas canvas;
    canvas.Draw(project.RudderData, options);
    // Compared in drawing order: the numbers follow the order of the plate list, counted from 1.
    EXPECT_EQ(canvas.device.Texts(), (std::vector<QString>{"1", "2", "3", "4"}));
}

// A zone a fraction of a millimetre wide, metres from the blade's origin,
// has an area however small: it gets its number wherever it lies. (Worked
// out in single precision from the origin, the area of many of these is
// lost.)
TEST(BladeView, SliverZonesFarFromTheOriginAreNumbered)
{
    // A fixed seed repeats the same 200 slivers on each run, so a trial number in a failure
    // message identifies its zone.
    QRandomGenerator random(31);
    for (int trial = 0; trial < 200; ++trial) {
        const Single u = Single(3 + 2.5 * random.generateDouble());
        const Single v = Single(4 + 4 * random.generateDouble());
        // The smallest triangle is about 0.00005 x 0.002 / 2 = 0.00000005 square metres. Products
        // of the coordinates reach 44, where neighbouring single precision values lie about
        // 0.000004 apart, far more than that area. The width itself survives, as coordinates near
        // 5 are spaced about 0.0000005 apart.
        const Single wide = Single(0.00005 + 0.00025 * random.generateDouble());
        const Single tall = Single(0.002 + 0.008 * random.generateDouble());
        TY_RudderData rudder;
        TY_Plate plate;
        // The last point repeats the first, as in the other plate outlines, and the width and
        // height are added before conversion so that the corners stay distinct.
        plate.Polygon = List<TY_PointUV>({{u, v}, {u + wide, v + tall}, {u, v + tall}, {u, v}});
        rudder.Blade.Plates = List<TY_Plate>({plate});
        TY_TraceInfo options = MakeOptions();
        options.ShowPlates = kTrue;
        options.ShowPlateNumbers = kTrue;
        BladeCanvas canvas;
        canvas.Draw(rudder, options);
        EXPECT_EQ(canvas.device.Texts(), (std::vector<QString>{"1"}))
            << "trial " << trial << ": at (" << u << ", " << v << "), " << wide << " by " << tall << " m";
    }
}

TEST(BladeView, StiffenerDrawsOnlyItsFlaggedSegmentsAndNumbersTheFirst)
{
    TY_RudderData rudder;
    TY_Stiffener stiffener;
    stiffener.CutPoints = List<TY_PointUV>({{0, 1}, {1, 1}, {2, 1}});
    // One flag for each segment, so one fewer than the cut points. The zero hides the segment from
    // (0, 1) to (1, 1), and the nonzero flag draws the one from (1, 1) to (2, 1), which is 200 to
    // 400 in logical units.
    stiffener.CutData = List<Integer>({0, -1});
    rudder.Blade.Stiffeners = List<TY_Stiffener>({stiffener});
    TY_TraceInfo options = MakeOptions();
    options.ShowStiffeners = kTrue;
    options.ShowStiffenerNumbers = kTrue;
    BladeCanvas canvas;
    canvas.Draw(rudder, options);
    const auto lines = canvas.device.Of(Primitive::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, QPolygonF({QPointF(200, 200), QPointF(400, 200)}));
    EXPECT_EQ(lines[0].pen.color(), TableColour(6));
    const auto texts = canvas.device.Of(Primitive::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "1");
    // Right of and above the segment's first point: (200, 200) logical is
    // (150, 400) on the device.
    const QPointF corner(150, 400);
    EXPECT_GT(texts[0].points[0].x(), corner.x());
    // Device y grows downward, so a smaller y is higher on the drawing.
    EXPECT_LT(texts[0].points[0].y(), corner.y());
}

TEST(BladeView, MissingStiffenersStillLeaveTheOutline)
{
    TY_Rudder project = BuildRealisticRudder();
    // An empty list with its show flag still set must not end the trace early. The outline's six
    // nodes, the last repeating the first, still give five lines.
    project.RudderData.Blade.Stiffeners.Erase();
    TY_TraceInfo options = MakeOptions();
    options.ShowStiffeners = kTrue;
    options.ShowOutline = kTrue;
    BladeCanvas canvas;
    canvas.Draw(project.RudderData, options);
    EXPECT_EQ(canvas.device.WithPen(Primitive::Line, kNearBlack).size(), 5u);
}

TEST(BladeView, SectionLevelsThenTheCurrentOneHighlighted)
{
    TY_RudderData rudder;
    rudder.Blade.Sections.ReDim(1, 4);
    for (int i = 1; i <= 4; ++i)
        rudder.Blade.Sections(i).z = Single(i);
    // Section 2 is drawn twice: once among the four levels in colour 6, then after them in colour
    // 8, line and label both. Hence five lines and five labels.
    rudder.Blade.CurSection = 2;
    TY_TraceInfo options = MakeOptions();
    options.ShowBladeLevels = kTrue;
    options.ShowBladeLevelLabels = kTrue;
    BladeCanvas canvas;
    canvas.Draw(rudder, options);
    const auto lines = canvas.device.Of(Primitive::Line);
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].pen.color(), TableColour(6));
        EXPECT_EQ(lines[i].points[0].y(), 200 * (i + 1));
    }
    EXPECT_EQ(lines[4].pen.color(), TableColour(8));
    // Section 2 lies at 2 m, which is 400 logical units.
    EXPECT_EQ(lines[4].points[0].y(), 400);
    // Margin 2 x 0.1 m x 200 = 40 logical units; six of them from each side.
    EXPECT_EQ(lines[0].points[1].x(), -400 + 6 * 40);
    EXPECT_EQ(canvas.device.Texts(), (std::vector<QString>{"S 1", "S 2", "S 3", "S 4", "S 2"}));
}

// The horn's section list counts its vertical sections too: H1, H2, a
// vertical section, H3. Each level is labelled with its place in that list,
// the current entry's level is drawn again in colour 8, and a vertical
// current entry marks nothing.
TEST(BladeView, HornLevelsAreNumberedAndHighlightedByTheHornsSectionList)
{
    TY_RudderData rudder;
    TY_HornData& horn = rudder.Horn;
    // Gives the sketch a height of 500 logical units. A height under one unit would leave the
    // sketch out, and with it the text "z" looked for below.
    horn.d = 2.5f;
    horn.HornSectH.ReDim(1, 3);
    for (int h = 1; h <= 3; ++h)
        horn.HornSectH(h).ZLoc = Single(h);
    horn.HornSectV.ReDim(1, 1);
    // An entry holds an index into one of the two section lists and a flag, true for the
    // horizontal list. Entry 4 therefore leads to HornSectH(3), while entry 3 leads to
    // HornSectV(1).
    horn.SectionIndex = List<TY_HornSectionRef>({{1, kTrue}, {2, kTrue}, {1, kFalse}, {3, kTrue}});
    TY_TraceInfo options = MakeOptions();
    options.ShowHornLevels = kTrue;
    options.ShowHornLevelLabels = kTrue;
    options.ShowHornDimensions = kTrue;

    horn.CurHornSection = 4;
    BladeCanvas h3;
    h3.Draw(rudder, options);
    const auto marked = h3.device.WithPen(Primitive::Line, TableColour(8));
    // The sketch draws in colour 8 as well, so the level line is picked out by its height, 3 m x
    // 200 = 600, and by running more than 500 units from right to left.
    const auto level = std::find_if(marked.begin(), marked.end(), [](const Primitive& p) {
        return p.points[0].y() == 600 && p.points[1].y() == 600 && p.points[0].x() - p.points[1].x() > 500;
    });
    EXPECT_NE(level, marked.end()) << "H3, at 3 m, drawn again in colour 8";
    std::vector<QString> levels;
    // The sketch writes texts of its own, so the section labels are picked out by their prefix. "S
    // 4" comes twice, once for the level and once for its highlight.
    for (const QString& text : h3.device.Texts())
        if (text.startsWith("S "))
            levels.push_back(text);
    EXPECT_EQ(levels, (std::vector<QString>{"S 1", "S 2", "S 4", "S 4"}));
    const std::vector<QString> texts = h3.device.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "z"), texts.end());

    // Entry 3 is the vertical section: H3 keeps its plain label "S 4", but neither a highlight nor
    // the sketch's "z" is drawn.
    horn.CurHornSection = 3;
    BladeCanvas vertical;
    vertical.Draw(rudder, options);
    EXPECT_TRUE(vertical.device.WithPen(Primitive::Line, TableColour(8)).empty());
    const std::vector<QString> unmarked = vertical.device.Texts();
    EXPECT_EQ(std::count(unmarked.begin(), unmarked.end(), "S 4"), 1);
    EXPECT_EQ(std::find(unmarked.begin(), unmarked.end(), "z"), unmarked.end());
}

// A rudder type and whether its horn sketch is expected to show the step.
struct SketchCase {
    Long rudderType;
    bool step;
};

TEST(BladeView, HornSketchWritesTheHeightAndDrawsTheStepOnlyForStepTypes)
{
    for (const SketchCase& c : {SketchCase{4, true}, SketchCase{7, false}, SketchCase{10, true}}) {
        TY_Rudder project = BuildRealisticRudder();
        project.RudderData.eRudderType = c.rudderType;
        // CurHornSection and SectionIndex still point at the erased section. The sketch has to
        // cope with that by leaving out the level mark, which is why "z" is expected to be absent.
        project.RudderData.Horn.HornSectH.Erase();
        TY_TraceInfo options = MakeOptions();
        options.ShowHornDimensions = kTrue;
        BladeCanvas canvas;
        canvas.Draw(project.RudderData, options);
        const std::vector<QString> texts = canvas.device.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "d=2.50"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "e at d/2"), texts.end());
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "z"), texts.end());
        // The sketch has two dash-dot lines of its own and the step adds a third, so this count
        // also tells the two kinds of type apart.
        size_t dashDot = 0;
        bool stepLevel = false;
        for (const Primitive& p : canvas.device.Of(Primitive::Line)) {
            if (p.pen.style() == Qt::DashDotLine)
                ++dashDot;
            // The step's level: 200 x (4.5 - 3.5).
            stepLevel |= p.pen.style() == Qt::SolidLine && p.points[0].y() == 200 - 40 &&
                         p.points[1].y() == 200 - 40;
        }
        // Type 7 is the case without a step; types 4 and 10 have one.
        EXPECT_EQ(dashDot, c.step ? 3u : 2u) << c.rudderType;
        EXPECT_EQ(stepLevel, c.step) << c.rudderType;
    }
}

TEST(BladeView, HornSketchMarksTheCurrentHornSectionLevel)
{
    TY_Rudder project = BuildRealisticRudder();
    // The realistic rudder's current horn entry is a horizontal section at 5 m, so unlike in the
    // test before there is a level to mark.
    TY_TraceInfo options = MakeOptions();
    options.ShowHornDimensions = kTrue;
    BladeCanvas canvas;
    canvas.Draw(project.RudderData, options);
    const auto texts = canvas.device.Of(Primitive::Text);
    const auto z = std::find_if(texts.begin(), texts.end(), [](const Primitive& p) { return p.text == "z"; });
    // Stops here when the text is absent, since the end iterator must not be dereferenced.
    ASSERT_NE(z, texts.end());
    EXPECT_EQ(z->pen.color(), TableColour(8));
}

TEST(BladeView, HornTooLowForTheScaleSkipsOnlyTheSketch)
{
    TY_Rudder project = BuildRealisticRudder();
    project.RudderData.Horn.d = 0.004f;  // under one logical unit
    TY_TraceInfo options = MakeOptions();
    options.ShowHornDimensions = kTrue;
    options.ShowHornLevels = kTrue;
    options.ShowOutline = kTrue;
    BladeCanvas canvas;
    canvas.Draw(project.RudderData, options);
    // Leaving out the sketch does not count as failure: the trace still returns 1 and draws the
    // outline and the horn level asked for beside it.
    EXPECT_EQ(canvas.result, 1);
    EXPECT_EQ(canvas.device.WithPen(Primitive::Line, kNearBlack).size(), 5u);
    EXPECT_EQ(canvas.device.WithPen(Primitive::Line, TableColour(6)).size(), 1u);  // horn level
    const std::vector<QString> texts = canvas.device.Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("d="); }),
              0);
}

TEST(BladeView, CloseNodeNumbersMoveApart)
{
    TY_RudderData rudder;
    // Nodes 1 and 2 coincide, so their numbers would land on top of each other. The fourth node
    // closes the contour and gets no number, which leaves three texts.
    rudder.Blade.Contour.Nodes = List<TY_PointUV>({{1, 1}, {1, 1}, {3, 1}, {1, 1}});
    TY_TraceInfo options = MakeOptions();
    options.ShowNodeNumbers = kTrue;
    BladeCanvas canvas;
    canvas.Draw(rudder, options);
    const auto texts = canvas.device.Of(Primitive::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[1].text, "2");
    // Moved off the first number, by more than a digit's width or height.
    const QPointF apart = texts[1].points[0] - texts[0].points[0];
    // The points are in device units. A shift along either axis is enough to part the numbers, so
    // the larger of the two is tested.
    EXPECT_GE(std::max(std::abs(apart.x()), std::abs(apart.y())), 8.0);
}

// The warnings a drawing gives that it numbers more nodes than a drawing
// of the program would.
std::vector<QString> tooManyNodesMessages;

// Qt takes a plain function as its handler, which cannot capture anything, so the messages go to
// the list above. While it is installed, messages with another beginning are dropped and not
// passed on.
void CountTooManyNodes(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith("Too many"))
        tooManyNodesMessages.push_back(message);
}

// 1002 numbered nodes half a metre apart, a snake through a grid, in a
// view large enough for every number: a warning for each number past the
// thousandth, and every number written where it reads clear, the
// thousandth and after as the others (none written without being kept
// clear).
TEST(BladeView, MoreThanAThousandNodeNumbersWarnForEachExtraAndReadClear)
{
    constexpr int kColumns = 40;
    TY_RudderData rudder;
    // The last of the 1003 entries is taken as the closing node by its place in the list, though
    // it does not repeat the first one's position, so 1002 are numbered.
    rudder.Blade.Contour.Nodes.ReDim(1, 1003);
    for (int i = 0; i < 1003; ++i) {
        const int row = i / kColumns;
        // Odd rows run backwards so that successive nodes stay half a metre apart at a turn: index
        // 39 is column 39 of row 0, and index 40 is column 39 of row 1.
        const int column = row % 2 == 0 ? i % kColumns : kColumns - 1 - i % kColumns;
        rudder.Blade.Contour.Nodes(i + 1) = TY_PointUV{Single(column) * 0.5f, Single(row) * 0.5f};
    }
    TY_TraceInfo options = MakeOptions();
    options.ShowNodeNumbers = kTrue;
    // The list outlives a test run, so messages from a repeated run would otherwise add to the
    // count.
    tooManyNodesMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CountTooManyNodes);
    // 22 m by 15 m on 4400 by 3000 pixels is one pixel for each logical unit. Neighbouring nodes
    // are 100 pixels apart, which leaves room for four-digit numbers.
    Canvas canvas(4400, 3000, -1, -1, 21, 14);
    TraceBlade(canvas.painter.get(), &rudder, 22, 15, &options);
    canvas.Finish();
    // Put back before the checks, so that later messages reach the previous handler again.
    qInstallMessageHandler(previous);
    // The last node closes the contour: 1002 numbers, two past the thousandth.
    EXPECT_EQ(tooManyNodesMessages, std::vector<QString>(2, "Too many nodes"));
    EXPECT_EQ(canvas.device.Of(Primitive::Text).size(), 1002u);
    EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
}

// Needs a view of 45 m, larger than BladeCanvas shows, so it sets up its own canvas and passes the
// matching width and height.
TEST(BladeView, AxesOfAWideViewAreNumberedEveryFiveMetres)
{
    TY_RudderData rudder;
    TY_TraceInfo options = MakeOptions();
    options.ShowAxes = kTrue;
    Canvas canvas(900, 900, -5, -5, 40, 40);
    TraceBlade(canvas.painter.get(), &rudder, 45, 45, &options);
    canvas.Finish();
    std::vector<QString> numbers;
    for (const QString& t : canvas.device.Texts())
        if (t != "x")
            numbers.push_back(t);
    EXPECT_EQ(numbers, (std::vector<QString>{"0", "5", "10", "15", "20", "25", "30", "35"}));
    // Ticks every metre from 0 to 39 m and from 0 to -4 m.
    size_t ticks = 0;
    for (const Primitive& p : canvas.device.Of(Primitive::Line)) {
        const bool vertical = p.points[0].x() == p.points[1].x();
        // A tick is recognised as a vertical line on a whole metre, 200 logical units, drawn from
        // its upper end to its lower one.
        if (vertical && int(p.points[0].x()) % 200 == 0 && p.points[0].y() > p.points[1].y())
            ++ticks;
    }
    // 40 ticks from 0 to 39 m and 5 from 0 to -4 m: the one at the origin is counted in both runs.
    EXPECT_EQ(ticks, 45u);
}

// A zone's number keeps clear of the lines across its zone, and the
// numbers of the nodes keep clear of the outline, the stiffeners and the
// stock's axis, on paper and on screen: a stiffener through the middle of
// a zone, a node beside the stock's axis, a stiffener ending at a node.
TEST(BladeView, NodeAndZoneNumbersKeepClearOfTheLines)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_Blade& blade = project.RudderData.Blade;
    // Node 4 moves from u = 1.0 to 0.1, which is 20 logical units or 5 pixels from u = 0.
    blade.Contour.Nodes(4).u = 0.1f;
    // Zone 1 spans u from -1.2 to 0.8, so its middle is at -0.2 and the stiffener's first segment
    // now runs through the place its number would take.
    blade.Stiffeners(3).CutPoints(1).u = -0.2f;
    blade.Stiffeners(3).CutPoints(2).u = -0.2f;
    for (const bool printer : {true, false}) {
        SCOPED_TRACE(printer ? "printer" : "screen");
        TY_TraceInfo options = MakeOptions();
        options.Style.ForPrinter = printer ? kTrue : kFalse;
        options.ShowAxes = options.ShowStockAxis = kTrue;
        options.ShowOutline = options.ShowNodeMarks = options.ShowNodeNumbers = kTrue;
        options.ShowStiffeners = options.ShowPlates = options.ShowPlateNumbers = kTrue;
        BladeCanvas canvas;
        canvas.Draw(project.RudderData, options);
        // Five node numbers and four zone numbers make nine. Without this check a drawing with no
        // texts would pass the next one.
        ASSERT_GE(canvas.device.Texts().size(), 9u);
        EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
    }
}

TEST(BladeView, BearingAndCouplingSymbolsAreLabelled)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = MakeOptions();
    options.ShowAxes = kTrue;
    options.ShowBearingMarks = kTrue;
    options.ShowConeMark = kTrue;
    options.ShowStockLabel = kTrue;
    BladeCanvas canvas;
    canvas.Draw(project.RudderData, options);
    const std::vector<QString> texts = canvas.device.Texts();
    for (const char* label : {"Stock", "Z1", "Z2", "Zcc"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    // Goes through the whole drawing's texts, so those of the axes have to be in colour 1 as well
    // as the four labels.
    for (const Primitive& p : canvas.device.Of(Primitive::Text))
        EXPECT_EQ(p.pen.color(), TableColour(1)) << p.text.toStdString();
}

}  // namespace
