// The judge of a drawing's texts (ReadableTexts.h) on small drawings made
// by hand, line by line: where it reads leaders that cross, and where what
// looks like a leader is part of the drawing.
#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <string>
#include <vector>

#include "ReadableTexts.h"

namespace {

// Numbers of 20 pixels on a screen's device, in black as their leaders.
constexpr int kPixels = 20;

struct Row {
    QString text;
    QPoint baseline;
};

// Writes the numbers and draws the lines, all in black.
void Draw(RecordingDevice& device, const std::vector<Row>& numbers, const std::vector<QLineF>& lines)
{
    QPainter painter(&device);
    QFont font = painter.font();
    font.setPixelSize(kPixels);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 0));
    for (const Row& number : numbers)
        painter.drawText(number.baseline, number.text);
    for (const QLineF& line : lines)
        painter.drawLine(line);
}

bool SaysCross(const std::vector<std::string>& verdicts)
{
    return std::any_of(verdicts.begin(), verdicts.end(),
                       [](const std::string& verdict) { return verdict.find("cross") != std::string::npos; });
}

// Three zones, or nodes, too near to tell apart on the device, each
// within a logical unit of the point they meet at, numbered in a column on
// the left: their leaders start together there and fan out, which is no
// crossing, nor where whole units set their starts a unit apart, so that
// two of them cross where they run within that unit of each other. Three
// a little apart whose leaders run to each other's rows cross, as do
// leaders from starts a few units apart.
TEST(ReadableTexts, LeadersFanningFromOnePointDoNotCross)
{
    struct Case {
        const char* name;
        bool zones;
        QPointF starts[3];
        bool cross;
    };
    const QPointF meet(250, 150);
    const Case cases[] = {
        {"zones, from the point they meet at", true, {meet, meet, meet}, false},
        {"zones, from whole units a unit apart", true, {{249, 150}, meet, {251, 150}}, false},
        {"zones, from starts a few units apart", true, {{247, 150}, meet, {253, 150}}, true},
        {"zone 1 above zone 2, to the rows below it", true, {{250, 110}, {250, 190}, meet}, true},
        {"nodes, from the point they meet at", false, {meet, meet, meet}, false},
        {"node 1 above node 2, to the rows below it", false, {{250, 110}, {250, 190}, meet}, true},
    };
    const std::vector<Row> column = {{"2", {60, 100}}, {"3", {60, 140}}, {"1", {60, 180}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberedItems items;
        std::vector<QLineF> leaders;
        for (int k = 0; k < 3; ++k) {
            const QPointF& start = c.starts[k];
            const QPointF apart(0.4 * (k - 1), 0);
            if (c.zones)
                items.zones.push_back(QPolygonF(QRectF(start + apart, QSizeF(0.4, 0.4))));
            else
                items.nodes.push_back({k + 1, start + apart});
            const Row& row = *std::find_if(column.begin(), column.end(),
                                           [&](const Row& r) { return r.text == QString::number(k + 1); });
            leaders.emplace_back(start, QPointF(80, row.baseline.y() - 7));
        }
        RecordingDevice device(400, 300);
        Draw(device, column, leaders);
        const std::vector<std::string> verdicts = UnreadableTexts(device, items);
        EXPECT_EQ(SaysCross(verdicts), c.cross) << ::testing::PrintToString(verdicts);
        if (!c.cross) {
            EXPECT_EQ(verdicts, std::vector<std::string>());
        }
    }
}

// Node 1's number stands above its node at the blade's top edge; a web
// drawn up from beside the node ends on that edge, under the number, and
// node 2's leader to the callout crosses it. A line ending on another is
// part of the drawing, not a leader: on a line drawn alone, or, where the
// blade is a strip drawn as one polygon, on both its sides a fraction of a
// logical unit off, as where the web and the outline are both rounded to
// whole units. The strip's outline may have a corner where the web starts,
// as a blade's contour has a node there. Ending free, in the clear under the
// number or beyond the strip, it reads as node 1's leader, which node 2's
// crosses.
TEST(ReadableTexts, ALineEndingOnAnotherIsNoLeader)
{
    struct Case {
        const char* name;
        QLineF web;
        bool edgeLine;
        bool strip;
        bool cornerAtFoot;
        bool cross;
    };
    const Case cases[] = {
        {"the web ends on the edge", {200, 158, 200, 150}, true, false, false, false},
        {"it spans the strip, within the rounding", {200, 159.6, 200, 150.6}, false, true, false, false},
        {"it spans the strip from a corner of its outline", {200, 160, 200, 150.2}, false, true, true, false},
        {"it ends in the clear", {200, 158, 200, 150}, false, false, false, true},
        {"it ends beyond the strip by more than the rounding", {200, 159.6, 200, 148}, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberedItems items;
        items.nodes = {{1, QPointF(200, 160)}, {2, QPointF(330, 154)}};
        std::vector<QLineF> lines = {c.web, {326, 154, 80, 152}};
        if (c.edgeLine)
            lines.emplace_back(120, 150, 350, 150);
        RecordingDevice device(400, 300);
        Draw(device, {{"1", {190, 144}}, {"2", {60, 160}}}, lines);
        if (c.strip) {
            QPainter painter(&device);
            QPolygonF outline({{120, 150}, {350, 150}, {350, 160}, {120, 160}});
            if (c.cornerAtFoot)
                outline.insert(3, c.web.p1());
            painter.drawPolygon(outline);
        }
        const std::vector<std::string> verdicts = UnreadableTexts(device, items);
        EXPECT_EQ(SaysCross(verdicts), c.cross) << ::testing::PrintToString(verdicts);
        if (!c.cross) {
            EXPECT_EQ(verdicts, std::vector<std::string>());
        }
    }
}

// A scale's tick stands on the x axis where a section's node 1 lies, its
// number written under it; node 2's leader to the callout crosses the
// tick as it crosses any line. A reader takes the tick for a tick, not for
// node 1's leader. Leaders of a column, as long as each other, that start
// on the blade's edge where it lies on the y axis are leaders all the
// same, though they stand upright on that line as ticks do; so is a
// leader whose end, at its number, stands a pixel beside a tick's end.
TEST(ReadableTexts, ATickIsNoLeaderButLeadersOnAnAxisAre)
{
    const QTransform world(50, 0, 0, -50, 100, 250);
    {
        SCOPED_TRACE("a tick by node 1's number");
        NumberedItems items;
        items.worldToDevice = world;
        items.nodes = {{1, QPointF(150, 250)}, {2, QPointF(300, 247)}};
        std::vector<QLineF> lines = {{20, 250, 380, 250}, {296, 247, 80, 238}};
        for (int x = 100; x <= 350; x += 50)
            lines.emplace_back(x, 250, x, 240);
        RecordingDevice device(400, 300);
        Draw(device, {{"1", {145, 272}}, {"2", {60, 244}}}, lines);
        EXPECT_EQ(UnreadableTexts(device, items), std::vector<std::string>());
    }
    {
        SCOPED_TRACE("a column's leaders from the edge on the y axis");
        NumberedItems items;
        items.worldToDevice = world;
        items.zones = {QPolygonF(QRectF(100, 100, 0.6, 50)), QPolygonF(QRectF(100, 150, 0.6, 50))};
        RecordingDevice device(400, 300);
        Draw(device, {{"1", {20, 132}}, {"2", {20, 182}}},
             {{100, 100, 100, 200}, {100.6, 100, 100.6, 200}, {100, 125, 40, 125}, {100, 175, 40, 175}});
        EXPECT_EQ(UnreadableTexts(device, items), std::vector<std::string>());
    }
    {
        SCOPED_TRACE("a leader ending beside a tick's end");
        NumberedItems items;
        items.worldToDevice = world;
        items.nodes = {{3, QPointF(120, 200)}};
        std::vector<QLineF> lines = {{20, 250, 380, 250}, {123, 203, 150.8, 239.2}};
        for (int x = 100; x <= 350; x += 50)
            lines.emplace_back(x, 250, x, 240);
        RecordingDevice device(400, 300);
        Draw(device, {{"3", {153, 247}}}, lines);
        EXPECT_EQ(UnreadableTexts(device, items), std::vector<std::string>());
    }
}

}  // namespace
