#include "LabelPlaces.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace rudder {

namespace {

// Orders the places from the first on by their distances, nearest first,
// those at the same distance in the order they came. By insertion: the
// places of rings come nearly in order, and a number's places are sorted
// for every crowded node of every paint.
void SortNearestFirst(std::vector<std::pair<qint64, QPoint>>& byDistance, size_t first)
{
    for (size_t k = first + 1; k < byDistance.size(); ++k) {
        const std::pair<qint64, QPoint> place = byDistance[k];
        size_t to = k;
        for (; to > first && byDistance[to - 1].first > place.first; --to)
            byDistance[to] = byDistance[to - 1];
        byDistance[to] = place;
    }
}

// The point and the rings around it, step apart: along the axes, then
// across, ring after ring, from ring `first` on.
std::vector<QPoint> RingsAround(const QPoint& centre, int step, int rings, int first = 1)
{
    std::vector<QPoint> points;
    if (first == 0)
        points.push_back(centre);
    const int x = centre.x();
    const int y = centre.y();
    for (int ring = std::max(first, 1); ring <= rings; ++ring) {
        const int d = ring * step;
        points.insert(points.end(), {{x + d, y}, {x - d, y}, {x, y + d}, {x, y - d}, {x + d, y + d}, {x - d, y + d},
                                     {x + d, y - d}, {x - d, y - d}});
    }
    return points;
}

// The places centred on the points, nearest the middle first.
std::vector<QPoint> NearestFirst(const QPoint& middle, const std::vector<QPoint>& points, const QSize& extent)
{
    std::vector<std::pair<qint64, QPoint>> byDistance;
    byDistance.reserve(points.size());
    for (const QPoint& m : points)
        byDistance.emplace_back(SquaredDistance(m, middle), m);
    SortNearestFirst(byDistance, 0);
    std::vector<QPoint> places;
    places.reserve(byDistance.size());
    for (const auto& [distance, m] : byDistance)
        places.push_back(CentredLabelPlace(m, extent));
    return places;
}

}  // namespace

QRect LabelBox(const QPoint& place, const QSize& extent)
{
    return QRect(place.x(), place.y() - extent.height() / 4, extent.width(), extent.height());
}

int LabelGap(const QSize& extent)
{
    return std::max(1, extent.height() / 8);
}

qint64 SquaredDistance(const QPoint& a, const QPoint& b)
{
    const qint64 dx = qint64(a.x()) - b.x();
    const qint64 dy = qint64(a.y()) - b.y();
    return dx * dx + dy * dy;
}


std::vector<QPoint> NodeLabelPlaces(const QPoint& node, int offset, const QSize& extent, const QRectF& ink,
                                    const QPointF& devicePerLogical)
{
    const int w = extent.width();
    const int h = extent.height();
    std::vector<QPoint> places;
    places.reserve(8 * kLabelRings);
    for (int ring = 0; ring < kLabelRings; ++ring) {
        const int d = offset + ring * h / 2;
        const int right = node.x() + d;
        const int left = node.x() - d - w;
        const int above = node.y() + d;
        const int below = node.y() - d - (3 * h) / 4;
        const int beside = node.y() - h / 4;
        places.insert(places.end(), {{right, above}, {right, beside}, {left, beside}, {node.x() - w / 2, above + h / 4},
                                     {node.x() - w / 2, below - h / 4}, {right, below}, {left, above}, {left, below}});
    }
    // A number whose ink stands farther than its height from its node
    // reads as its node's only with a leader: told on the device, where a
    // logical unit across may be longer than one up.
    const double height = h * devicePerLogical.y();
    std::vector<std::pair<qint64, QPoint>> byDistance;
    byDistance.reserve(places.size());
    for (const QPoint& place : places) {
        const QRectF at = ink.translated(place).normalized();
        const double dx = std::max({at.left() - node.x(), 0.0, node.x() - at.right()}) * devicePerLogical.x();
        const double dy = std::max({at.top() - node.y(), 0.0, node.y() - at.bottom()}) * devicePerLogical.y();
        if (dx * dx + dy * dy <= height * height)
            byDistance.emplace_back(SquaredDistance(LabelBox(place, extent).center(), node), place);
    }
    SortNearestFirst(byDistance, 1);
    places.clear();
    for (const auto& [distance, place] : byDistance)
        places.push_back(place);
    return places;
}


QPoint CentredLabelPlace(const QPoint& middle, const QSize& extent)
{
    return {middle.x() - extent.width() / 2, middle.y() - extent.height() / 3};
}

std::vector<QPoint> ZoneLabelPlaces(const QPoint& centre, const QSize& extent, const QPolygon& zone)
{
    std::vector<QPoint> places;
    for (const QPoint& middle : RingsAround(centre, std::max(1, extent.height() / 4), kZoneRings, 0))
        if (zone.containsPoint(middle, Qt::OddEvenFill))
            places.push_back(CentredLabelPlace(middle, extent));
    return places;
}


namespace {

// Whether the point lies within the zone, at least the margin from its
// outline.
bool WellWithin(const QPolygon& zone, const QPoint& point, int margin)
{
    if (!zone.containsPoint(point, Qt::OddEvenFill))
        return false;
    for (int k = 0; k < zone.size(); ++k) {
        const QPointF a = zone[k];
        const QPointF d = QPointF(zone[(k + 1) % zone.size()]) - a;
        const double length = QPointF::dotProduct(d, d);
        const double t =
            length > 0 ? std::clamp(QPointF::dotProduct(QPointF(point) - a, d) / length, 0.0, 1.0) : 0.0;
        const QPointF apart = QPointF(point) - (a + t * d);
        if (QPointF::dotProduct(apart, apart) < double(margin) * margin)
            return false;
    }
    return true;
}

}  // namespace

std::vector<QPoint> ZoneLeaderEnds(const QPoint& centre, const QSize& extent, const QPolygon& zone)
{
    // Off the outline by a clearance of the finest line, so that the
    // leader is seen to end within the zone.
    const int margin = std::max(1, extent.height() / 8);
    const auto endsWithin = [&](int step) {
        std::vector<std::pair<qint64, QPoint>> byDistance;
        for (const QPoint& point : RingsAround(centre, step, kZoneRings / 2, 0))
            if (WellWithin(zone, point, margin))
                byDistance.emplace_back(SquaredDistance(point, centre), point);
        SortNearestFirst(byDistance, 0);
        std::vector<QPoint> ends;
        for (const auto& [distance, point] : byDistance)
            if (ends.size() < kZoneLeaderEnds)
                ends.push_back(point);
        return ends;
    };
    std::vector<QPoint> ends = endsWithin(std::max(1, extent.height() / 2));
    // A zone about a number's size holds a single point of those rings:
    // rings as fine as the margin give its leader others to start from,
    // where one from that point runs too near another leader.
    if (ends.size() == 1)
        if (std::vector<QPoint> finer = endsWithin(margin); finer.size() > 1)
            ends = std::move(finer);
    if (!ends.empty() || zone.size() < 2)
        return ends.empty() ? std::vector<QPoint>{centre} : ends;
    // A zone too thin to hold a point off its outline: the centre where it
    // lies within the zone, then points along its outline from end to end,
    // every kThinZoneEnds-th of it (at least half a number's height apart),
    // nearest the centre first, then its corners, nearest first; a centre
    // outside so thin a zone would name another. Where two zones too small
    // to hold a point along their outlines meet, each has a corner of its
    // own for its leader, so that their leaders do not start together.
    double perimeter = 0;
    for (int k = 0; k < zone.size(); ++k)
        perimeter += QLineF(zone[k], zone[(k + 1) % zone.size()]).length();
    const double step = std::max(extent.height() / 2.0, perimeter / kThinZoneEnds);
    std::vector<std::pair<qint64, QPoint>> byDistance;
    double along = step / 2;
    for (int k = 0; k < zone.size(); ++k) {
        const QLineF edge(zone[k], zone[(k + 1) % zone.size()]);
        for (; along < edge.length(); along += step) {
            const QPoint point = edge.pointAt(along / edge.length()).toPoint();
            byDistance.emplace_back(SquaredDistance(point, centre), point);
        }
        along -= edge.length();
    }
    SortNearestFirst(byDistance, 0);
    const size_t corners = byDistance.size();
    for (const QPoint& corner : zone)
        byDistance.emplace_back(SquaredDistance(corner, centre), corner);
    SortNearestFirst(byDistance, corners);
    if (zone.containsPoint(centre, Qt::OddEvenFill))
        ends.push_back(centre);
    for (const auto& [distance, point] : byDistance)
        if (std::find(ends.begin(), ends.end(), point) == ends.end())
            ends.push_back(point);
    return ends;
}

std::vector<QPoint> PlacesAround(const QPoint& middle, const QSize& extent)
{
    return NearestFirst(middle, RingsAround(middle, std::max(1, extent.height() / 4), kZoneRings, 0), extent);
}


std::vector<LeaderPlace> LeaderPlaces(const QPoint& anchor, const QSize& extent)
{
    static const std::array<QPointF, kLeaderDirections> kDirections = [] {
        std::array<QPointF, kLeaderDirections> directions;
        for (int k = 0; k < kLeaderDirections; ++k) {
            const double angle = 2 * std::numbers::pi * k / kLeaderDirections;
            directions[size_t(k)] = {std::cos(angle), std::sin(angle)};
        }
        return directions;
    }();
    const int step = std::max(1, extent.height());
    std::vector<LeaderPlace> places;
    places.reserve(size_t(kLeaderHeights) * kLeaderDirections);
    for (int ring = 1; ring <= kLeaderHeights; ++ring) {
        const int every = ring == 1 ? kLeaderDirections / 8 : ring == 2 ? kLeaderDirections / 16 : 1;
        for (int k = 0; k < kLeaderDirections; k += every)
            places.push_back({CentredLabelPlace(anchor + (ring * step * kDirections[size_t(k)]).toPoint(), extent), k});
    }
    return places;
}

}  // namespace rudder
