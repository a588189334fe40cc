// Where the views write their numbers: at the usual place where they read
// clear there, else moved, and where they must, smaller, never below 6 pt;
// at the size the options ask for printed views; clear of the lines, the
// marks, the bolts, the axes and the other texts.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "DrawingFixture.h"
#include "ReadableTexts.h"

namespace {

// A blade view on a 400 x 500 area showing (-2, -1) to (6, 9): 200 logical
// units a metre, a quarter of a device unit each. A screen view whose
// callout finds no room beside the blade shows more, to leave it room: the
// world's metres map onto the device as the view was drawn.
struct PlacementCanvas : Canvas {
    PlacementCanvas() : Canvas(400, 500, -2, -1, 6, 9) {}
    void Draw(const TY_RudderData& rudder, TY_TraceInfo& options)
    {
        TraceBlade(painter.get(), &rudder, 8, 10, &options);
        worldToDevice = QTransform::fromScale(200, 200) * painter->combinedTransform();
        Finish();
    }

    QTransform worldToDevice;
};

// The device's pixels of a text of the points (96 dots an inch).
int PixelsOf(double points)
{
    return int(std::lround(points * 96 / 72));
}

std::vector<Primitive> Numbers(const RecordingDevice& device)
{
    std::vector<Primitive> numbers;
    for (const Primitive& p : device.Of(Primitive::Text))
        if (!p.text.isEmpty() && p.text.front().isDigit())
            numbers.push_back(p);
    return numbers;
}

TY_TraceInfo NodeOptions()
{
    TY_TraceInfo options = MakeOptions();
    options.ShowOutline = options.ShowNodeMarks = options.ShowNodeNumbers = kTrue;
    return options;
}

// A lone marked node, wherever it stands: its number, which reads clear up
// and right of it, stays there at its own size, where it always stood. (The
// number 1 leaves a gap to the mark at this place; a wider digit touches
// the mark's corner there and moves.)
TEST(LabelPlacement, ANumberThatReadsClearKeepsItsUsualPlaceAndSize)
{
    const TY_PointUV nodes[] = {{0, 0}, {4, 0}, {4, 6}, {-1.5f, 8.5f}, {5.5f, -0.5f}};
    for (const TY_PointUV& node : nodes) {
        SCOPED_TRACE(std::to_string(node.u) + ", " + std::to_string(node.v));
        TY_RudderData rudder;
        rudder.Blade.Contour.Nodes = List<TY_PointUV>({node, node});
        TY_TraceInfo options = NodeOptions();
        PlacementCanvas canvas;
        canvas.Draw(rudder, options);
        const std::vector<Primitive> numbers = Numbers(canvas.device);
        ASSERT_EQ(numbers.size(), 1u);
        // Device units: x = (u + 2) / 8 * 400, y = (9 - v) / 10 * 500; the
        // usual place 8 logical units, 2 device units, up and right.
        const QPointF usual((node.u + 2) * 50 + 2, (9 - node.v) * 50 - 2);
        EXPECT_EQ(numbers[0].points[0], usual);
        EXPECT_EQ(numbers[0].font.pixelSize(), PixelsOf(10));
        EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
    }
}

// A closed outline whose bottom and right edges have a node every
// `spacing` m, round a corner and with a notch in its top edge.
std::vector<TY_PointUV> CrowdedOutline(double spacing)
{
    std::vector<TY_PointUV> outline;
    for (double u = 0; u < 3; u += spacing)
        outline.push_back({Single(u), 0});
    for (double v = 0; v < 5; v += spacing)
        outline.push_back({3, Single(v)});
    outline.insert(outline.end(), {{3, 5}, {2, 5}, {2, 4}, {1.5f, 4}, {1.5f, 5}, {0, 5}, {0, 0}});
    return outline;
}

TY_RudderData RudderOutlined(const std::vector<TY_PointUV>& outline)
{
    TY_RudderData rudder;
    rudder.Blade.Contour.Nodes.ReDim(1, int(outline.size()));
    for (size_t k = 0; k < outline.size(); ++k)
        rudder.Blade.Contour.Nodes(int(k) + 1) = outline[k];
    return rudder;
}

// Nodes closer together than their numbers are tall, along straight edges,
// round a corner and in a notch, on screen and on paper: every number reads
// clear of the lines, the marks and the other numbers, none below 6 pt.
TEST(LabelPlacement, CrowdedNumbersReadClearAtSixPointsOrMore)
{
    struct Case {
        const char* name;
        double spacing;  // m between the nodes of the edges
    };
    const Case cases[] = {{"two numbers apart", 0.6}, {"one number apart", 0.3}, {"tighter", 0.2}};
    for (const Case& c : cases)
        for (const bool printer : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (printer ? " on paper" : " on screen"));
            const std::vector<TY_PointUV> outline = CrowdedOutline(c.spacing);
            const TY_RudderData rudder = RudderOutlined(outline);
            TY_TraceInfo options = NodeOptions();
            options.Style.ForPrinter = printer ? kTrue : kFalse;
            PlacementCanvas canvas;
            canvas.Draw(rudder, options);
            const std::vector<Primitive> numbers = Numbers(canvas.device);
            ASSERT_EQ(numbers.size(), outline.size() - 1);
            EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
            for (const Primitive& number : numbers)
                EXPECT_GE(number.font.pixelSize(), PixelsOf(6)) << number.text.toStdString();
        }
}

// What of the node numbers of a blade with the outline, drawn on screen or
// on paper, does not read as its node's (ReadableTexts.h).
std::vector<std::string> UnreadableOutlineNumbers(const std::vector<TY_PointUV>& outline, bool printer)
{
    const TY_RudderData rudder = RudderOutlined(outline);
    TY_TraceInfo options = NodeOptions();
    options.Style.ForPrinter = printer ? kTrue : kFalse;
    PlacementCanvas canvas;
    canvas.Draw(rudder, options);
    NumberedItems items;
    items.worldToDevice = canvas.worldToDevice;
    for (size_t k = 0; k + 1 < outline.size(); ++k)
        items.nodes.emplace_back(int(k) + 1, items.worldToDevice.map(QPointF(outline[k].u, outline[k].v)));
    return UnreadableTexts(canvas.device, items);
}

// The zones (world rectangles) where the view drew them.
NumberedItems ZonesDrawn(const std::vector<QRectF>& zones, const QTransform& worldToDevice)
{
    NumberedItems items;
    items.worldToDevice = worldToDevice;
    for (const QRectF& zone : zones)
        items.zones.push_back(worldToDevice.map(QPolygonF(zone)));
    return items;
}

// The crowded outlines above, and tighter: every number reads as its own
// node's (ReadableTexts.h): nearer its node than any other unless a leader
// runs from its node to it, in the callout where nothing near is clear, no
// two leaders crossing. None is left so.
TEST(LabelPlacement, ACrowdedNumberNearerAnotherNodeHasALeaderToItsOwn)
{
    for (const double spacing : {0.2, 0.13, 0.11})
        for (const bool printer : {false, true}) {
            SCOPED_TRACE(std::to_string(spacing) + (printer ? " on paper" : " on screen"));
            const std::vector<TY_PointUV> outline = CrowdedOutline(spacing);
            EXPECT_EQ(UnreadableOutlineNumbers(outline, printer), std::vector<std::string>());
        }
}

// A wide blade whose bottom edge holds, a little right of its middle, 28
// nodes a millimetre apart, five on a logical unit: no number reads as its
// node's near them, and the callouts take them all, the leaders to the
// far rows fanning out from one point a degree or two apart, where whole
// units of a start hold two of them. Each number reads as its own node's
// and no two leaders meet (ReadableTexts.h), on screen and on paper.
TEST(LabelPlacement, LeadersFromOnePointToTheCalloutNeverMeet)
{
    std::vector<TY_PointUV> outline;
    for (int k = 0; k < 28; ++k)
        outline.push_back({2.3f + 0.001f * Single(k), 0});
    outline.insert(outline.end(), {{5.5f, 0}, {5.5f, 8.5f}, {-1.5f, 8.5f}, {-1.5f, 0}, {2.3f, 0}});
    for (const bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "on paper" : "on screen");
        EXPECT_EQ(UnreadableOutlineNumbers(outline, printer), std::vector<std::string>());
    }
}

// A blade from `left` to 4 m across, 8.5 m tall, with a tab from 3.9 to
// 4.5 m up reaching to 5.8 m, whose end holds 20 nodes 2 cm apart.
std::vector<TY_PointUV> TabOutline(Single left)
{
    std::vector<TY_PointUV> tab = {{left, 0}, {4, 0}, {4, 3.9f}, {5.8f, 3.9f}};
    for (int k = 0; k < 20; ++k)
        tab.push_back({5.8f, 4 + 0.02f * Single(k)});
    tab.insert(tab.end(), {{5.8f, 4.5f}, {4, 4.5f}, {4, 8.5f}, {left, 8.5f}, {left, 0}});
    return tab;
}

// A plain blade from `left` to 5.8 m across, 8.5 m tall.
std::vector<TY_PointUV> PlainOutline(Single left)
{
    return {{left, 0}, {5.8f, 0}, {5.8f, 8.5f}, {left, 8.5f}, {left, 0}};
}

// A blade with a tab reaching almost to the window's right side, whose end
// holds 20 nodes 2 cm apart: on paper, laid out as the caller gives it, the
// right column finds no room beside the drawing and stands over its side,
// above and below the tab, beyond the line its leaders end on. The leaders
// from the tab's nodes would run back across the column's numbers; the
// other column takes them. On screen the view is drawn on a wider window,
// where the column stands beside the tab. Every number reads as its own
// node's, none crossed by a leader (ReadableTexts.h), on screen and on
// paper.
TEST(LabelPlacement, NoLeaderRunsBackAcrossItsColumn)
{
    const std::vector<TY_PointUV> outline = TabOutline(-1.5f);
    for (const bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "on paper" : "on screen");
        EXPECT_EQ(UnreadableOutlineNumbers(outline, printer), std::vector<std::string>());
    }
}

// The outline of the tab test above on screen, or a plain one. The tab's
// numbers find no room beside the blade, nor on a window a quarter wider:
// the view is drawn on a window two thirds wider and taller, from its left
// side and about its middle height, which leaves the callout room right of
// the blade; the painter keeps that window for the caller to map the
// pointer. A blade whose numbers all stand near their nodes keeps the
// window it was given.
TEST(LabelPlacement, AScreenViewShowsMoreWhereItsCalloutHasNoRoomBesideIt)
{
    const std::vector<TY_PointUV> tab = TabOutline(-1.5f);
    const std::vector<TY_PointUV> plain = PlainOutline(-1.5f);
    struct Case {
        const char* name;
        const std::vector<TY_PointUV>& outline;
        // The share of the window drawn on that the window given takes:
        // three fifths where it shows two thirds more.
        double share;
    };
    const Case cases[] = {{"crowded tab", tab, 0.6}, {"plain blade", plain, 1}};
    // The window given shows 8 m across on 400 device units.
    const double givenPerMetre = 400.0 / 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TY_RudderData rudder = RudderOutlined(c.outline);
        TY_TraceInfo options = NodeOptions();
        PlacementCanvas canvas;
        canvas.Draw(rudder, options);
        const QTransform& mapping = canvas.worldToDevice;
        EXPECT_NEAR(mapping.m11(), givenPerMetre * c.share, 0.01);
        EXPECT_NEAR(mapping.m22(), -givenPerMetre * c.share, 0.01);
        // The left side (-2 m) and the middle height (4 m) stay where they were.
        EXPECT_NEAR(mapping.map(QPointF(-2, 4)).x(), 0, 0.5);
        EXPECT_NEAR(mapping.map(QPointF(-2, 4)).y(), 250, 0.5);
    }
}

// The outline of the tab test above printed on a page at 1 200 dots an
// inch, the blade laid out to reach both sides of the room the page gives
// it, or a plain one. The tab's numbers find no room beside the blade on
// either side: the view is drawn narrower and the room right of it takes
// the callout, where every number reads as its node's. A blade whose
// numbers all stand near their nodes keeps its whole area.
TEST(LabelPlacement, APrintedViewNarrowsWhereItsCalloutHasNoRoomBesideIt)
{
    const std::vector<TY_PointUV> tab = TabOutline(-1.55f);
    const std::vector<TY_PointUV> plain = PlainOutline(-1.55f);
    struct Case {
        const char* name;
        const std::vector<TY_PointUV>& outline;
        bool narrowed;
    };
    const Case cases[] = {{"crowded tab", tab, true}, {"plain blade", plain, false}};
    // The room and the area: 7.5 m across from 1.6 m left of the stock
    // axis, laid out to the area's full width (an area taller than the
    // blade's box keeps its width).
    const QRect room(0, 0, 8000, 14000);
    const Single breadth = 7.5f / 1.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY_RudderData rudder = RudderOutlined(c.outline);
        rudder.X = 5.9f - 0.2f * 7.5f;
        rudder.Blade.Contour.ZMin = 0;
        rudder.Blade.Contour.ZMax = 8.5f;
        TY_TraceInfo options = NodeOptions();
        options.Style.ForPrinter = kTrue;
        options.Style.DrawingUnit = 1e-4f;
        RecordingDevice device(10000, 14000, 1200);
        QPainter painter(&device);
        painter.setClipRect(room);
        PrintDrawingData(&painter, &rudder, &options, nullptr, 0, 0, breadth, 0, room.width(), room.height(), 2);
        painter.end();
        ASSERT_FALSE(device.Primitives().empty());
        const Primitive& drawn = device.Primitives().front();
        EXPECT_EQ(drawn.viewport.width() < room.width() * 0.9, c.narrowed) << "viewport " << drawn.viewport.width();
        NumberedItems items;
        items.worldToDevice = QTransform::fromScale(options.Style.DrawingScale, options.Style.DrawingScale)
                              * DeviceMapping(drawn);
        for (size_t k = 0; k + 1 < c.outline.size(); ++k)
            items.nodes.emplace_back(int(k) + 1, items.worldToDevice.map(QPointF(c.outline[k].u, c.outline[k].v)));
        items.frame = room;
        EXPECT_EQ(UnreadableTexts(device, items), std::vector<std::string>());
    }
}

// A zone of the plates too low for a number of its size: the number stands
// within it at a smaller size, clear of its sides; one too low even at
// 6 pt stands beside it at its own size, with a leader in its colour from
// the zone's middle, clear of everything.
TEST(LabelPlacement, AZoneTooLowForItsNumberTakesItSmallerThenALeader)
{
    struct Case {
        const char* name;
        Single height;  // m, 0.05 m a device unit
        int pixels;     // the number's size: 10 pt, or 6 pt and more
        bool leader;
    };
    const Case cases[] = {{"a number of 10 pt fits", 0.9f, PixelsOf(10), false},
                          {"one of 6 pt fits", 0.4f, PixelsOf(6), false},
                          {"none fits", 0.15f, PixelsOf(10), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY_RudderData rudder;
        TY_Plate plate;
        plate.Polygon = List<TY_PointUV>({{0, 2}, {4, 2}, {4, 2 + c.height}, {0, 2 + c.height}, {0, 2}});
        rudder.Blade.Plates = List<TY_Plate>({plate});
        TY_TraceInfo options = MakeOptions();
        options.ShowPlates = options.ShowPlateNumbers = kTrue;
        PlacementCanvas canvas;
        canvas.Draw(rudder, options);
        const std::vector<Primitive> numbers = Numbers(canvas.device);
        ASSERT_EQ(numbers.size(), 1u);
        if (c.pixels == PixelsOf(10))
            EXPECT_EQ(numbers[0].font.pixelSize(), c.pixels);
        else
            EXPECT_GE(numbers[0].font.pixelSize(), c.pixels);
        const std::vector<Primitive> leaders = canvas.device.WithPen(Primitive::Line, numbers[0].pen.color());
        EXPECT_EQ(leaders.size(), c.leader ? 1u : 0u);
        EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
    }
}

// Zones too low for their numbers, more than a column holds, all left of
// the middle of the zones: what the left column cannot hold, the right one
// takes, each number once, with a leader that crosses no other.
TEST(LabelPlacement, ACalloutColumnTooFullPassesItsNumbersToTheOtherSide)
{
    const int strips = 48;
    TY_RudderData rudder;
    rudder.Blade.Plates.ReDim(1, strips + 1);
    for (int k = 0; k < strips; ++k) {
        const Single bottom = 0.5f + 0.17f * Single(k);
        rudder.Blade.Plates(k + 1).Polygon =
            List<TY_PointUV>({{0, bottom}, {1, bottom}, {1, bottom + 0.15f}, {0, bottom + 0.15f}, {0, bottom}});
    }
    rudder.Blade.Plates(strips + 1).Polygon =
        List<TY_PointUV>({{1.2f, 0.5f}, {5, 0.5f}, {5, 8.6f}, {1.2f, 8.6f}, {1.2f, 0.5f}});
    TY_TraceInfo options = MakeOptions();
    options.ShowPlates = options.ShowPlateNumbers = kTrue;
    PlacementCanvas canvas;
    canvas.Draw(rudder, options);
    std::vector<int> written;
    for (const Primitive& number : Numbers(canvas.device))
        written.push_back(number.text.toInt());
    std::sort(written.begin(), written.end());
    std::vector<int> every(strips + 1);
    std::iota(every.begin(), every.end(), 1);
    ASSERT_EQ(written, every);
    std::vector<QLineF> leaders;
    for (const Primitive& line : canvas.device.WithPen(Primitive::Line, Numbers(canvas.device).front().pen.color()))
        for (const QLineF& segment : DeviceSegments(line))
            leaders.push_back(segment);
    EXPECT_EQ(leaders.size(), size_t(strips));
    for (size_t a = 0; a < leaders.size(); ++a)
        for (size_t b = a + 1; b < leaders.size(); ++b)
            EXPECT_NE(leaders[a].intersects(leaders[b]), QLineF::BoundedIntersection) << a << " and " << b;
    EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
}

// Rows of plating, each of wide zones and, between them, two strips too
// narrow for their numbers: the strips' leaders to the callout run across
// the outer zones' numbers, most of which move aside within their zones
// rather than join the callout, whose columns cannot hold every number of
// the view. Every zone shows one number, reading as its own
// (ReadableTexts.h).
TEST(LabelPlacement, EveryZoneKeepsANumberWhenLeadersRunIntoMoreThanTheCalloutHolds)
{
    const int rows = 14;
    const Single tall = 0.55f;
    const Single sides[] = {0, 0.8f, 1.6f, 1.62f, 3.38f, 3.4f, 4.2f, 5};
    const int across = int(std::size(sides)) - 1;
    TY_RudderData rudder;
    rudder.Blade.Plates.ReDim(1, across * rows);
    std::vector<QRectF> zones;
    for (int k = 0; k < rows; ++k) {
        const Single bottom = 0.5f + tall * Single(k);
        for (int z = 0; z < across; ++z) {
            const Single left = sides[z];
            const Single right = sides[z + 1];
            rudder.Blade.Plates(across * k + z + 1).Polygon = List<TY_PointUV>(
                {{left, bottom}, {right, bottom}, {right, bottom + tall}, {left, bottom + tall}, {left, bottom}});
            zones.emplace_back(left, bottom, right - left, tall);
        }
    }
    TY_TraceInfo options = MakeOptions();
    options.ShowPlates = options.ShowPlateNumbers = kTrue;
    PlacementCanvas canvas;
    canvas.Draw(rudder, options);
    const NumberedItems items = ZonesDrawn(zones, canvas.worldToDevice);
    EXPECT_EQ(UnreadableTexts(canvas.device, items), std::vector<std::string>());
}

// Strips of plating too low for their numbers, one above another, more
// than two columns of rows spaced a gap apart hold even at 6 pt: the
// columns hold them in denser rows rather than leave any out. Every strip
// shows one number, reading as its own (ReadableTexts.h).
TEST(LabelPlacement, ColumnsTooFullForSpacedRowsHoldEveryNumberInDenserRows)
{
    const int strips = 80;
    const Single low = 0.08f;
    TY_RudderData rudder;
    rudder.Blade.Plates.ReDim(1, strips);
    std::vector<QRectF> zones;
    for (int k = 0; k < strips; ++k) {
        const Single bottom = 0.5f + 0.1f * Single(k);
        const Single top = bottom + low;
        rudder.Blade.Plates(k + 1).Polygon =
            List<TY_PointUV>({{1.5f, bottom}, {2.5f, bottom}, {2.5f, top}, {1.5f, top}, {1.5f, bottom}});
        zones.emplace_back(1.5, bottom, 1, low);
    }
    TY_TraceInfo options = MakeOptions();
    options.ShowPlates = options.ShowPlateNumbers = kTrue;
    PlacementCanvas canvas;
    canvas.Draw(rudder, options);
    const NumberedItems items = ZonesDrawn(zones, canvas.worldToDevice);
    EXPECT_EQ(UnreadableTexts(canvas.device, items), std::vector<std::string>());
}

// A printed view's texts at the fraction of their size its options ask
// for, never below 6 pt.
TEST(LabelPlacement, TheTextsFollowTheTextScaleDownToSixPoints)
{
    struct Case {
        Single scale;
        double points;
    };
    const Case cases[] = {{0, 10}, {1, 10}, {0.7f, 7}, {0.5f, 6}, {0.3f, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        TY_RudderData rudder;
        rudder.Blade.Contour.Nodes = List<TY_PointUV>({{0, 0}, {4, 0}, {4, 6}, {0, 0}});
        TY_TraceInfo options = NodeOptions();
        options.ShowAxes = kTrue;
        options.Style.TextScale = c.scale;
        PlacementCanvas canvas;
        canvas.Draw(rudder, options);
        const std::vector<Primitive> texts = canvas.device.Of(Primitive::Text);
        ASSERT_GE(texts.size(), 4u);
        for (const Primitive& text : texts)
            EXPECT_EQ(text.font.pixelSize(), PixelsOf(c.points)) << text.text.toStdString();
    }
}

// A section view whose stock axis runs through the place of the scale's
// number 1: the number moves along the scale, clear of the axis.
TEST(LabelPlacement, AScaleNumberCrossedByALineMovesAlongItsScale)
{
    for (const Single stockX : {0.98f, 0.99f, 1.0f, 1.01f}) {
        SCOPED_TRACE(stockX);
        TY_Rudder project = BuildRealisticRudder();
        TY_RudderData& rudder = project.RudderData;
        rudder.X = stockX;
        TY_TraceInfo options = MakeOptions();
        options.ShowAxes = options.ShowStockAxis = kTrue;
        options.Style.ShowGraduations = kTrue;
        options.ShowSectionNodes = options.ShowSectionNodeNumbers = kTrue;
        Canvas canvas(600, 400, -1, -1, 2, 1);
        TraceBladeSect(canvas.painter.get(), &rudder, 3, 2, &options);
        canvas.Finish();
        const std::vector<QString> texts = canvas.device.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("1")), texts.end());
        EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
    }
}

// A flange of nodes with a bolt and the axes beside the nodes' usual
// places: the numbers are written after them and keep clear of them.
TEST(LabelPlacement, FlangeNodeNumbersKeepClearOfTheBoltsAndTheAxes)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_Flange& flange = project.RudderData.Coupling.Flange;
    flange.IsCircular = kFalse;
    flange.FlangeNodes = List<TY_PointUV>(
        {{-0.3f, -0.02f}, {0.3f, -0.02f}, {0.3f, 0.3f}, {-0.02f, 0.3f}, {-0.3f, 0.1f}, {-0.3f, -0.02f}});
    flange.Bolts.Nodexy = List<TY_PointUV>({{0.33f, 0.33f}, {0.05f, 0.33f}, {0.33f, 0.02f}});
    flange.Bolts.DiaB = 40;
    TY_TraceInfo options = MakeOptions();
    options.ShowAxes = kTrue;
    options.Style.ShowGraduations = kTrue;
    options.ShowFlangeNodes = options.ShowFlangeNodeNumbers = options.ShowBolts = kTrue;
    Canvas canvas(400, 400, -0.5f, -0.5f, 0.5f, 0.5f);
    TraceFlangeCoupling(canvas.painter.get(), &project.RudderData, 1, 1, &options);
    canvas.Finish();
    EXPECT_EQ(Numbers(canvas.device).size(), 6u);  // five nodes and the origin's 0
    EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
}

// A section's half contour of 15 nodes over the chord (m), as thick as a
// tenth of it, its nose the most crowded, moved by the shift (m).
TY_BladeSection CrowdedSection(double chord, const TY_PointUV& shift)
{
    const int nodes = 15;
    TY_BladeSection section;
    section.Nodes.ReDim(1, nodes);
    section.Thick.ReDim(1, nodes - 1);
    section.Sym.ReDim(1, nodes - 1);
    section.ArcCoef.ReDim(1, nodes - 1);
    for (int k = 0; k < nodes; ++k) {
        const double t = double(k) / (nodes - 1);
        const double v = k == 0 || k == nodes - 1 ? 0 : 0.12 * std::sqrt(t) * (1 - t);
        section.Nodes(k + 1) = {Single(chord * t) + shift.u, Single(chord * v) + shift.v};
    }
    for (int k = 1; k < nodes; ++k) {
        section.Thick(k) = 5;
        section.Sym(k) = kTrue;
        section.ArcCoef(k) = 0;
    }
    return section;
}

// The nodes of the section drawn, each where it lies and at its mirror
// image, in device units: where the world's metres stand on the recording.
NumberedItems SectionNodes(const RecordingDevice& device, const TY_BladeSection& section)
{
    NumberedItems items;
    for (const Primitive& p : device.Primitives())
        if (p.window.width() != 0 && p.window.height() != 0) {
            items.worldToDevice = QTransform::fromScale(200, 200) * DeviceMapping(p);
            break;
        }
    for (int i = section.Nodes.LBound(); i <= section.Nodes.UBound(); ++i) {
        const TY_PointUV& node = section.Nodes(i);
        items.nodes.emplace_back(i, items.worldToDevice.map(QPointF(node.u, node.v)));
        items.nodes.emplace_back(i, items.worldToDevice.map(QPointF(node.u, -node.v)));
    }
    return items;
}

// Small sections crowded with nodes on coarse views, where a logical unit
// (1/200 m) spans 2 and 4 device units and a node's mark stands up to a
// unit each way from where the node lies, shifted by quarters of a unit:
// every number reads as its own node's (ReadableTexts.h), judged from where
// the nodes lie, whichever way their marks were rounded.
TEST(LabelPlacement, ANodeNumberReadsAsItsNodeWhereverTheNodesMarksWereRounded)
{
    for (const double chord : {0.15, 0.2, 0.3})
        for (const Single shown : {0.75f, 1.5f})
            for (int shiftU = 0; shiftU < 4; ++shiftU)
                for (int shiftV = 0; shiftV < 4; ++shiftV) {
                    SCOPED_TRACE(std::to_string(chord) + " m on " + std::to_string(shown) + " m shifted by "
                                 + std::to_string(shiftU) + ", " + std::to_string(shiftV));
                    TY_RudderData rudder;
                    const double unit = 1.0 / 200;
                    rudder.Blade.Sections = List<TY_BladeSection>(
                        {CrowdedSection(chord, {Single(shiftU * unit / 4), Single(shiftV * unit / 4)})});
                    rudder.Blade.CurSection = 1;
                    TY_TraceInfo options = MakeOptions();
                    options.ShowSectionNodes = options.ShowSectionNodeNumbers = kTrue;
                    Canvas canvas(600, 400, -shown / 3, -shown / 3, 2 * shown / 3, shown / 3);
                    TraceBladeSect(canvas.painter.get(), &rudder, shown, 2 * shown / 3, &options);
                    canvas.Finish();
                    EXPECT_EQ(UnreadableTexts(canvas.device, SectionNodes(canvas.device, rudder.Blade.Sections(1))),
                              std::vector<std::string>());
                }
}

}  // namespace
