// Where a leader to a zone's number may start: within the zone, or on its
// outline where the zone is too thin to hold a point off it. Zones too
// small to hold one, meeting where the drawing rounds them together, each
// give their leaders a point the other does not take, so that two leaders
// need not start together.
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

}  // namespace
