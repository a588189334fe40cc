// Where a leader to a zone's number may start: within the zone, or on its
// outline where the zone is too thin to hold a point off it. Zones too
// small to hold one, meeting where the drawing rounds them together, each
// give their leaders a point the other does not take, so that two leaders
// need not start together. A zone about a number's size offers its leader
// points nearer each other than a larger one.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "LabelPlaces.h"

namespace {

using rudder::ZoneLeaderEnds;

// How far the point lies from the zone's outline.
double FromOutline(const QPolygon& zone, const QPoint& point)
{
    double nearest = std::numeric_limits<double>::max();
    for (int k = 0; k < zone.size(); ++k) {
        const QPointF a = zone[k];
        const QPointF d = QPointF(zone[(k + 1) % zone.size()]) - a;
        const double length = QPointF::dotProduct(d, d);
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(QPointF(point) - a, d) / length, 0.0, 1.0) : 0;
        nearest = std::min(nearest, QLineF(QPointF(point), a + t * d).length());
    }
    return nearest;
}

struct Touching {
    std::string what;
    QPolygon one;
    QPolygon other;
};

// Pairs of zones a few logical units across that share a corner, as a
// drawing rounds strips a millimetre wide beside an edge.
const Touching kTouching[] = {
    {"slivers along an edge from one corner", QPolygon({{0, 1340}, {0, 1337}, {0, 1340}}),
     QPolygon({{0, 1340}, {0, 1341}, {0, 1341}, {0, 1340}})},
    {"squares of a unit meeting at a corner", QPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
     QPolygon({{1, 1}, {2, 1}, {2, 2}, {1, 2}})},
    {"slivers end to end", QPolygon({{5, 5}, {8, 5}, {5, 5}}), QPolygon({{8, 5}, {10, 5}, {8, 5}})},
};

void PrintTo(const Touching& zones, std::ostream* out)
{
    *out << zones.what;
}

class TinyZones : public testing::TestWithParam<Touching> {};

TEST_P(TinyZones, TouchingZonesGiveTheirLeadersPointsOfTheirOwn)
{
    const Touching& zones = GetParam();
    const QSize extent(20, 11);
    const auto ends = [&](const QPolygon& zone) {
        return ZoneLeaderEnds(zone.boundingRect().center(), extent, zone);
    };
    const std::vector<QPoint> one = ends(zones.one);
    const std::vector<QPoint> other = ends(zones.other);
    for (const QPoint& end : one)
        EXPECT_LE(FromOutline(zones.one, end), 0.5) << zones.what << ": (" << end.x() << ", " << end.y() << ")";
    for (const QPoint& end : other)
        EXPECT_LE(FromOutline(zones.other, end), 0.5) << zones.what << ": (" << end.x() << ", " << end.y() << ")";
    // Whichever point the one's leader takes, the other's may start
    // elsewhere, and the other way round.
    for (const QPoint& end : one)
        EXPECT_TRUE(std::any_of(other.begin(), other.end(), [&](const QPoint& p) { return p != end; }))
            << zones.what;
    for (const QPoint& end : other)
        EXPECT_TRUE(std::any_of(one.begin(), one.end(), [&](const QPoint& p) { return p != end; })) << zones.what;
}

INSTANTIATE_TEST_SUITE_P(Zones, TinyZones, testing::ValuesIn(kTouching));

struct Sized {
    std::string what;
    QPolygon zone;
    // Whether the zone holds more than one point of rings half a number
    // apart, and keeps them so.
    bool roomy;
};

// Zones about as large as a number 40 units tall, whose rings half a
// number apart hold their centre alone, and one that holds more of them.
const Sized kSized[] = {
    {"square a number across", QPolygon({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}), false},
    {"upright strip narrower than a number", QPolygon({{-14, -22}, {14, -22}, {14, 22}, {-14, 22}}), false},
    {"slanting quadrilateral", QPolygon({{-30, -10}, {-5, -34}, {30, 12}, {4, 33}}), false},
    {"triangle", QPolygon({{-26, -20}, {28, -18}, {0, 30}}), false},
    {"square four numbers across", QPolygon({{-80, -80}, {80, -80}, {80, 80}, {-80, 80}}), true},
};

void PrintTo(const Sized& sized, std::ostream* out)
{
    *out << sized.what;
}

class SizedZones : public testing::TestWithParam<Sized> {};

// A zone about a number's size gives its leader points to start from
// besides its centre, each an eighth of a number off its outline within
// it, nearest the centre first, so that a leader from the centre running
// too near another's may start from another; a roomier zone keeps them
// half a number apart.
TEST_P(SizedZones, GiveTheirLeadersPointsWellWithinThem)
{
    const Sized& sized = GetParam();
    const QSize extent(20, 40);
    const QPoint centre(0, 0);
    const std::vector<QPoint> ends = ZoneLeaderEnds(centre, extent, sized.zone);
    ASSERT_GT(ends.size(), 1u) << sized.what;
    EXPECT_EQ(ends.front(), centre) << sized.what;
    double before = 0;
    double closest = std::numeric_limits<double>::max();
    for (const QPoint& end : ends) {
        const std::string where = sized.what + ": (" + std::to_string(end.x()) + ", " + std::to_string(end.y()) + ")";
        EXPECT_TRUE(sized.zone.containsPoint(end, Qt::OddEvenFill)) << where;
        EXPECT_GE(FromOutline(sized.zone, end), extent.height() / 8) << where;
        const double distance = QLineF(QPointF(centre), QPointF(end)).length();
        EXPECT_GE(distance, before) << where;
        before = distance;
        for (const QPoint& other : ends)
            if (other != end)
                closest = std::min(closest, QLineF(QPointF(other), QPointF(end)).length());
    }
    if (sized.roomy)
        EXPECT_GE(closest, extent.height() / 2) << sized.what;
    else
        EXPECT_LT(closest, extent.height() / 2) << sized.what;
}

INSTANTIATE_TEST_SUITE_P(Zones, SizedZones, testing::ValuesIn(kSized));

}  // namespace
