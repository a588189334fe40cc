// The grid of what a view draws: whatever meets a box is among the items
// the grid asks about for it, wherever the items and the box lie, in the
// area, across its edges or far beyond it. The cells where ink surely lies
// tell a box it meets something only where it does. A text placed after a
// leader keeps farther from its end than its label.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <set>
#include <vector>

#include "DeviceContext.h"
#include "DrawnGrid.h"
#include "DrawnItems.h"
#include "InkCells.h"

namespace {

using rudder::DrawnGrid;
using rudder::InkCells;

// A view's window as the printed blade has it: y growing upward, a
// negative height.
const QRect kWindow(-2000, 6000, 8000, -9000);

// The items the box meets, by brute force.
std::set<int> Meeting(const std::vector<QLine>& segments, const QRect& box)
{
    std::set<int> meeting;
    for (size_t i = 0; i < segments.size(); ++i)
        if (rudder::SegmentMeetsBox(segments[i], box))
            meeting.insert(int(i));
    return meeting;
}

// The items the grid asks about for the box, every one asked.
std::set<int> Near(const DrawnGrid& grid, const QRect& box)
{
    std::set<int> asked;
    grid.AnyNear(box, [&](int item) {
        asked.insert(item);
        return false;
    });
    return asked;
}

void ExpectEveryMeetingItemNear(const DrawnGrid& grid, const std::vector<QLine>& segments, const QRect& box)
{
    const std::set<int> asked = Near(grid, box);
    for (int item : Meeting(segments, box))
        EXPECT_TRUE(asked.count(item)) << "segment " << item << " missing for the box at " << box.x() << ", "
                                       << box.y();
}

TEST(DrawnGrid, GivesEverySegmentThatMeetsABox)
{
    QRandomGenerator random(68);
    const auto coordinate = [&](int low, int high) { return low + int(random.bounded(high - low)); };
    const QRect area = kWindow.normalized();
    std::vector<QLine> segments;
    // Short and long segments, some reaching out of the area.
    for (int i = 0; i < 1500; ++i) {
        const QPoint from(coordinate(area.left() - 500, area.right() + 500),
                          coordinate(area.top() - 500, area.bottom() + 500));
        const int reach = i % 10 == 0 ? 6000 : 300;
        segments.emplace_back(from, from + QPoint(coordinate(-reach, reach), coordinate(-reach, reach)));
    }
    DrawnGrid grid(kWindow, 120);
    for (size_t i = 0; i < segments.size(); ++i)
        grid.AddSegment(int(i), segments[i]);
    for (int i = 0; i < 400; ++i) {
        const QRect box(coordinate(area.left() - 300, area.right() + 300),
                        coordinate(area.top() - 300, area.bottom() + 300), coordinate(1, 400), coordinate(1, 200));
        ExpectEveryMeetingItemNear(grid, segments, box);
    }
}

TEST(DrawnGrid, GivesSegmentsOnCellEdgesAndFarOutside)
{
    const std::vector<QLine> segments = {
        {120, 0, 120, 240},        // along a cell edge
        {0, 240, 240, 240},        // along a cell edge
        {500, 500, 500, 500},      // a point
        {-2000, 100, 5999, 101},   // across the whole area
        {1 << 29, 0, 1 << 29, 50}, // far beyond it
        {-(1 << 29), -(1 << 29), 1 << 29, 1 << 29},
        {119, 119, 121, 121},      // through a cell corner
    };
    DrawnGrid grid(kWindow, 120);
    for (size_t i = 0; i < segments.size(); ++i)
        grid.AddSegment(int(i), segments[i]);
    const QRect boxes[] = {{120, 100, 1, 1},   {100, 240, 30, 1},  {499, 499, 3, 3},     {5990, 95, 5, 10},
                           {1 << 29, 10, 2, 2}, {0, 0, 1, 1},       {121, 121, 1, 1},    {-1990, 99, 1, 1},
                           {-5000, -5000, 10, 10}};
    for (const QRect& box : boxes)
        ExpectEveryMeetingItemNear(grid, segments, box);
}

TEST(DrawnGrid, GivesBoxesThatMeetABox)
{
    DrawnGrid grid(kWindow, 50);
    const std::vector<QRect> kept = {{0, 0, 40, 20}, {100, 0, 400, 20}, {5990, -2995, 100, 100}, {-3000, 0, 10, 10}};
    for (size_t i = 0; i < kept.size(); ++i)
        grid.AddBox(int(i), kept[i]);
    const auto near = [&](const QRect& box) { return Near(grid, box); };
    EXPECT_TRUE(near({30, 10, 5, 5}).count(0));
    EXPECT_TRUE(near({450, 5, 5, 5}).count(1));
    EXPECT_TRUE(near({6050, -2950, 5, 5}).count(2));
    EXPECT_TRUE(near({-2995, 5, 2, 2}).count(3));
    // Far from every box, nothing: the box lies inside the area.
    EXPECT_EQ(near({3000, 3000, 5, 5}), std::set<int>());
    // The search ends at the first item that meets the box.
    int asked = 0;
    EXPECT_TRUE(grid.AnyNear({0, 0, 600, 30}, [&](int) { return ++asked > 0; }));
    EXPECT_EQ(asked, 1);
}

// Along a segment, every box within the reach of it is among the items the
// grid asks about, wherever the segment runs: steep, flat, a point, out of
// the area.
TEST(DrawnGrid, GivesTheBoxesWithinReachOfASegment)
{
    QRandomGenerator random(75);
    const auto coordinate = [&](int low, int high) { return low + int(random.bounded(high - low)); };
    const QRect area = kWindow.normalized();
    std::vector<QRect> boxes;
    DrawnGrid grid(kWindow, 90);
    for (int i = 0; i < 2000; ++i) {
        boxes.emplace_back(coordinate(area.left() - 200, area.right() + 200),
                           coordinate(area.top() - 200, area.bottom() + 200), coordinate(1, 60), coordinate(1, 60));
        grid.AddBox(int(i), boxes.back());
    }
    constexpr int kReach = 25;
    for (int i = 0; i < 300; ++i) {
        const QPoint from(coordinate(area.left() - 300, area.right() + 300),
                          coordinate(area.top() - 300, area.bottom() + 300));
        const int length = i % 3 == 0 ? 3000 : 400;
        const QLine segment(from, i % 7 == 0 ? from : from + QPoint(coordinate(-length, length), coordinate(-length, length)));
        std::set<int> asked;
        grid.AnyAlong(segment, kReach, [&](int item) {
            asked.insert(item);
            return false;
        });
        for (size_t k = 0; k < boxes.size(); ++k)
            EXPECT_TRUE(rudder::SegmentDistance(segment, boxes[k]) > kReach || asked.count(int(k)))
                << "box " << k << " missing along the segment " << i;
    }
}

// Random segments and boxes marked, random boxes asked: a box the cells say
// surely meets something does meet a segment or a box marked; one that a
// long segment runs across the middle of, or a box marked fills, is told so.
TEST(InkCells, SayABoxMeetsInkOnlyWhereItDoes)
{
    QRandomGenerator random(74);
    const auto coordinate = [&](int low, int high) { return low + int(random.bounded(high - low)); };
    const QRect area = kWindow.normalized();
    std::vector<QLine> segments;
    std::vector<QRect> boxes;
    InkCells cells(kWindow, 30);
    for (int i = 0; i < 600; ++i) {
        const QPoint from(coordinate(area.left() - 500, area.right() + 500),
                          coordinate(area.top() - 500, area.bottom() + 500));
        const int reach = i % 10 == 0 ? 6000 : 300;
        segments.emplace_back(from, from + QPoint(coordinate(-reach, reach), coordinate(-reach, reach)));
        cells.AddSegment(segments.back());
        if (i % 4 == 0) {
            boxes.emplace_back(from, QSize(coordinate(1, 80), coordinate(1, 80)));
            cells.AddBox(boxes.back());
        }
    }
    int told = 0;
    for (int i = 0; i < 3000; ++i) {
        const QRect box(coordinate(area.left() - 300, area.right() + 300), coordinate(area.top() - 300, area.bottom() + 300),
                        coordinate(1, 400), coordinate(1, 200));
        if (!cells.MarkedCellIn(box))
            continue;
        ++told;
        const bool meets = std::any_of(segments.begin(), segments.end(),
                                       [&](const QLine& s) { return rudder::SegmentMeetsBox(s, box); })
                           || std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.intersects(box); });
        EXPECT_TRUE(meets) << "box at " << box.x() << ", " << box.y() << " meets nothing marked";
    }
    EXPECT_GT(told, 100);

    InkCells few(kWindow, 30);
    few.AddSegment({0, 0, 3000, 0});
    few.AddBox({4000, 1000, 200, 200});
    const std::optional<QPoint> onSegment = few.MarkedCellIn({1000, -100, 200, 200});
    ASSERT_TRUE(onSegment);
    EXPECT_TRUE(few.IsMarked(*onSegment));
    EXPECT_TRUE(few.MarkedCellIn({4050, 1050, 100, 100}));
    EXPECT_FALSE(few.MarkedCellIn({1000, 50, 200, 200}));
    // Narrower than a cell: nothing sure.
    EXPECT_FALSE(few.MarkedCellIn({1000, -10, 20, 20}));
}

// A leader ends short of its label's ink, 20 logical units on a device
// where a logical unit spans two device units across and one up: 40 device
// units. A text placed later keeps farther from the leader's end than the
// label on the device, where it is read, so that the leader reads as coming
// into its own label; beside the rest of the leader it keeps the usual
// clearance alone, and from a leader that ends at no label too.
TEST(DrawnItems, KeepTextsFartherFromALeadersEndThanItsLabel)
{
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setWindow(0, 400, 200, -400);
    painter.setViewport(0, 0, 400, 400);
    rudder::DeviceContext dc(painter);
    const QRect label(120, 100, 10, 16);
    const QLine leader(QPoint(20, 108), QPoint(100, 108));
    // Three clearances of 3 from the leader, 9 logical units.
    const double clearance = 3;
    const QSize gap(4, 2);
    struct Case {
        const char* name;
        QRect text;
        bool toLabel;  // the leader ends at the label
        bool near;
    };
    const Case cases[] = {
        {"above the end, 22 device units", {96, 130, 8, 16}, true, true},
        {"above the end, 38 device units: 38 logical, farther than the label's 20", {96, 146, 8, 16}, true, true},
        {"above the end, 50 device units", {96, 158, 8, 16}, true, false},
        {"above the leader's middle", {56, 130, 8, 16}, true, false},
        {"beside the leader's middle, within its clearance", {56, 112, 8, 16}, true, true},
        {"above the end of a leader to no label", {96, 130, 8, 16}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rudder::DrawnItems drawn(dc);
        drawn.KeepLeader(leader, c.toLabel ? std::optional<QRect>(label) : std::nullopt);
        EXPECT_EQ(drawn.AnyNearer(c.text, clearance, gap), c.near);
    }
}

}  // namespace
