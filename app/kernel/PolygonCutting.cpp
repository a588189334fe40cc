#include "kernel/PolygonCutting.h"

#include "core/GeneralTools.h"
#include "kernel/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr Single kCutTolerance = 1e-5f;
constexpr Single kSlantTop = 1000;

// A cut-point array handed in empty is either not dimensioned or the one
// element 0; the first crossing makes it the one element 1.
void AppendCutPoint(PointArray& cutPoints, const TY_PointUV& p)
{
    if (!cutPoints.IsDim() || cutPoints.LBound() == 0)
        cutPoints.ReDim(1, 1);
    else
        cutPoints.ReDimPreserve(cutPoints.UBound() + 1);
    cutPoints(cutPoints.UBound()) = p;
}

void AppendPoint(PointArray& points, const TY_PointUV& p)
{
    points.ReDimPreserve(points.UBound() + 1);
    points(points.UBound()) = p;
}

void RemovePoint(PointArray& points, int index)
{
    for (int j = index; j < points.UBound(); ++j)
        points(j) = points(j + 1);
    points.ReDimPreserve(points.UBound() - 1);
}

TY_PointUV Midpoint(const TY_PointUV& a, const TY_PointUV& b)
{
    return {(b.u - a.u) / 2 + a.u, (b.v - a.v) / 2 + a.v};
}

// The sort key of SortCutPoints: v along a vertical line, else u.
bool SortsByV(const PointArray& points, Single tolerance)
{
    return PointCount(points) >= 2
           && geo::IsSamePoint({points(1).u, 0}, {points(2).u, 0}, tolerance);
}

void SortCutPointsBy(PointArray& points, Single tolerance, bool descending)
{
    const int n = PointCount(points);
    const bool byV = SortsByV(points, tolerance);
    auto key = [byV](const TY_PointUV& p) { return byV ? p.v : p.u; };
    for (int i = 2; i <= n; ++i) {
        for (int j = i; j <= n; ++j) {
            const Single ki = key(points(i - 1));
            const Single kj = key(points(j));
            if (descending ? ki < kj : ki > kj)
                std::swap(points(i - 1), points(j));
        }
    }
}

bool CrossLine(const TY_PointUV& a, const TY_PointUV& b, Integer kind, Single value,
               bool slanted, const TY_PointUV& slantStart, const TY_PointUV& slantEnd,
               TY_PointUV& crossing)
{
    if (slanted)
        return geo::SegmentIntersection(slantStart, slantEnd, a, b, crossing, kCutTolerance);
    if (kind == kCutLineHorizontal)
        return geo::SegmentCut(a, b, geo::kCutHorizontal, value, crossing, kCutTolerance);
    return geo::SegmentCut(a, b, geo::kCutVertical, value, crossing, kCutTolerance);
}

}  // namespace

void CutPolygonByLine(const PointArray& polygon, Integer kind, Single value, Single angle,
                      PointArray& cutPoints, ZArray<Integer>& pieceKinds)
{
    if (kind != kCutLineHorizontal && kind != kCutLineVertical && kind != kCutLineSlanted)
        return;
    const bool slanted = kind == kCutLineSlanted && angle != 90;
    TY_PointUV slantStart, slantEnd;
    if (slanted)
        SlantedCutSegment(polygon, value, angle, slantStart, slantEnd);

    const int n = PointCount(polygon);
    for (int i = 1; i <= n - 1; ++i) {
        TY_PointUV crossing;
        if (CrossLine(polygon(i), polygon(i + 1), kind, value, slanted, slantStart, slantEnd, crossing))
            AppendCutPoint(cutPoints, crossing);
    }
    if (PointCount(cutPoints) <= 1)
        return;
    SortCutPoints(cutPoints, kCutTolerance);
    ClassifyCutPieces(polygon, cutPoints, pieceKinds, kCutTolerance);
}

void SlantedCutSegment(const PointArray& polygon, Single u0, Single angle, TY_PointUV& start,
                       TY_PointUV& end)
{
    bool any = false;
    Single vmin = 0;
    for (int i = 1; i <= PointCount(polygon) - 1; ++i) {
        TY_PointUV crossing;
        if (!geo::SegmentCut(polygon(i), polygon(i + 1), geo::kCutVertical, u0, crossing, kCutTolerance))
            continue;
        if (!any || crossing.v < vmin)
            vmin = crossing.v;
        any = true;
    }
    start = {u0, vmin};
    end = {u0 - kSlantTop * std::tan((angle - 90) * geo::kPi / 180), kSlantTop};
}

void SortCutPoints(PointArray& points, Single tolerance)
{
    SortCutPointsBy(points, tolerance, false);
}

void SortCutPointsDescending(PointArray& points, Single tolerance)
{
    SortCutPointsBy(points, tolerance, true);
}

void ClassifyCutPieces(const PointArray& polygon, PointArray& cutPoints, ZArray<Integer>& pieceKinds,
                       Single tolerance)
{
    int i = 2;
    while (i <= PointCount(cutPoints)) {
        const TY_PointUV a = cutPoints(i - 1);
        const TY_PointUV b = cutPoints(i);
        if (geo::IsSamePoint(a, b, tolerance)) {
            RemovePoint(cutPoints, i - 1);
            continue;
        }
        if (!pieceKinds.IsDim() || pieceKinds.LBound() != 1)
            pieceKinds.ReDim(1, i - 1);
        else
            pieceKinds.ReDimPreserve(i - 1);
        Integer kindOfPiece = kPieceOutside;
        if (IsSegmentOnPolygonEdge(polygon, a, b, tolerance)) {
            kindOfPiece = kPieceAlongBoundary;
        } else {
            const TY_PointUV mid = Midpoint(a, b);
            if (IsInsidePolygon(polygon, mid.u, mid.v))
                kindOfPiece = kPieceInside;
        }
        pieceKinds(i - 1) = kindOfPiece;
        ++i;
    }
}

Boolean IsSegmentOnPolygonEdge(const PointArray& polygon, const TY_PointUV& a, const TY_PointUV& b,
                               Single tolerance)
{
    for (int i = 1; i <= PointCount(polygon) - 1; ++i) {
        const TY_PointUV& e1 = polygon(i);
        const TY_PointUV& e2 = polygon(i + 1);
        if (ArePointPairsEqual(a, b, e1, e2, tolerance) || ArePointPairsEqual(b, a, e1, e2, tolerance))
            return kTrue;
        const bool e2AtAnEnd = geo::IsSamePoint(e2, a, tolerance) || geo::IsSamePoint(e2, b, tolerance);
        if (e2AtAnEnd && IsPointInsideAxisSegment(e1, a, b, tolerance))
            return kTrue;
        const bool e1AtAnEnd = geo::IsSamePoint(e1, a, tolerance) || geo::IsSamePoint(e1, b, tolerance);
        if (e1AtAnEnd && IsPointInsideAxisSegment(e2, a, b, tolerance))
            return kTrue;
    }
    return kFalse;
}

Boolean ArePointPairsEqual(const TY_PointUV& p, const TY_PointUV& q, const TY_PointUV& r,
                           const TY_PointUV& s, Single tolerance)
{
    return ToBoolean(std::fabs(p.u - r.u) <= tolerance && std::fabs(p.v - r.v) <= tolerance
                     && std::fabs(q.u - s.u) <= tolerance && std::fabs(q.v - s.v) <= tolerance);
}

Boolean IsPointInsideAxisSegment(const TY_PointUV& p, const TY_PointUV& a, const TY_PointUV& b,
                                 Single tolerance)
{
    const bool vertical = IsNearZero(b.u - a.u, tolerance) || IsNearZero(a.u - b.u, tolerance);
    if (vertical && IsNearZero(b.u - p.u, tolerance) && IsNearZero(a.u - p.u, tolerance)) {
        return ToBoolean((p.v - tolerance >= a.v && p.v + tolerance <= b.v)
                         || (p.v - tolerance >= b.v && p.v + tolerance <= a.v));
    }
    const bool horizontal = IsNearZero(b.v - a.v, tolerance) || IsNearZero(a.v - b.v, tolerance);
    if (horizontal && IsNearZero(b.v - p.v, tolerance) && IsNearZero(a.v - p.v, tolerance)) {
        return ToBoolean((p.u - tolerance >= a.u && p.u + tolerance <= b.u)
                         || (p.u - tolerance >= b.u && p.u + tolerance <= a.u));
    }
    return kFalse;
}

void CollectLineCuts(const PolylineList& lines, int i, PointArray& points, Single tolerance)
{
    const PointArray& line = lines(i);
    const int m = PointCount(line);
    points.ReDim(1, m);
    for (int k = 1; k <= m; ++k)
        points(k) = line(k);
    if (m <= 1)
        return;
    for (int j = 1; j < i; ++j) {
        const PointArray& earlier = lines(j);
        if (PointCount(earlier) <= 1)
            continue;
        TY_PointUV crossing;
        if (!geo::SegmentIntersection(earlier(1), earlier(PointCount(earlier)), line(1), line(m),
                                      crossing, tolerance))
            continue;
        if (!IsPointInList(crossing.u, crossing.v, points, tolerance))
            AppendPoint(points, crossing);
    }
}

Boolean IsPointInList(Single u, Single v, const PointArray& points, Single tolerance)
{
    for (int k = 1; k <= PointCount(points); ++k)
        if (geo::IsSamePoint(points(k), {u, v}, tolerance))
            return kTrue;
    return kFalse;
}

namespace {

using Ring = std::vector<TY_PointUV>;

// A zone while the polygon is being split: its points, not closed, and the
// band of v they span, which rules most zones out of the search for the one
// holding a chord without a walk over their edges.
struct Zone {
    explicit Zone(Ring zonePoints) : points(std::move(zonePoints)), band(PolygonVBand(points)) {}
    Ring points;
    PolygonBand band;
};

// Working space of the splits, kept from one to the next.
struct SplitScratch {
    Ring ring;               // the zone being split, closed while the cut points go on
    std::vector<bool> used;  // by position from 1: the points of the part from a to b
};

// The first zone holding the midpoint of a and b; the end when none does.
std::vector<Zone>::iterator ZoneHolding(std::vector<Zone>& zones, const TY_PointUV& a, const TY_PointUV& b)
{
    const TY_PointUV mid = Midpoint(a, b);
    return std::find_if(zones.begin(), zones.end(), [&mid](const Zone& zone) {
        return MayBeInsideBand(zone.band, mid.v) && IsInsidePolygon(zone.points, mid.u, mid.v) != 0;
    });
}

// Puts p into the ring on the first edge (and any later one) that holds it
// without p coinciding with either end.
void InsertOnRing(Ring& ring, const TY_PointUV& p, Single tolerance)
{
    for (size_t i = 1; i < ring.size(); ++i) {
        const TY_PointUV s = ring[i - 1];
        const TY_PointUV e = ring[i];
        if (geo::IsPointInSegment(s, e, p, tolerance) && !geo::IsSamePoint(p, s, tolerance)
            && !geo::IsSamePoint(p, e, tolerance))
            ring.insert(ring.begin() + std::ptrdiff_t(i), p);
    }
}

// Splits the zone along the chord a-b into the part from a round to b, which
// comes first, and the rest, which follows it. A chord along an edge of the
// polygon, or with a cut point inside the zone rather than on its boundary,
// splits nothing.
void SplitZone(std::vector<Zone>& zones, std::vector<Zone>::iterator zone, const PointArray& polygon,
               const TY_PointUV& a, const TY_PointUV& b, Single tolerance, SplitScratch& scratch)
{
    if (IsSegmentOnPolygonEdge(polygon, a, b, tolerance))
        return;
    Ring& ring = scratch.ring;
    ring = zone->points;
    if (!ring.empty()) {
        ring.push_back(ring.front());
        InsertOnRing(ring, a, tolerance);
        InsertOnRing(ring, b, tolerance);
        ring.pop_back();
    }
    const int ib = FindPointIndex(ring, b, tolerance);
    const int ia = FindPointIndex(ring, a, tolerance);
    if (ia == 0 || ib == 0)
        return;

    // Positions from 1, as FindPointIndex gives them.
    const int n = int(ring.size());
    auto point = [&ring](int i) { return ring[size_t(i - 1)]; };
    std::vector<bool>& used = scratch.used;
    used.assign(size_t(n) + 1, false);
    Ring first;
    first.reserve(size_t(n));
    int i = ia;
    for (int steps = 0; steps < n; ++steps) {
        first.push_back(point(i));
        used[size_t(i)] = true;
        if (geo::IsSamePoint(point(i), b, tolerance))
            break;
        i = i < n ? i + 1 : 1;
    }
    used[size_t(ia)] = false;
    used[size_t(ib)] = false;
    // The rest stays in the zone's own list; the ring holds its old points.
    Ring& rest = zone->points;
    rest.clear();
    for (int j = 1; j <= n; ++j)
        if (!used[size_t(j)])
            rest.push_back(point(j));
    zone->band = PolygonVBand(rest);
    zones.insert(zone, Zone(std::move(first)));
}

}  // namespace

Integer FindPointIndex(std::span<const TY_PointUV> points, const TY_PointUV& p, Single tolerance)
{
    for (size_t k = 0; k < points.size(); ++k)
        if (std::fabs(points[k].u - p.u) <= tolerance && std::fabs(points[k].v - p.v) <= tolerance)
            return Integer(k + 1);
    return 0;
}

void SplitPolygonByPolylines(const PointArray& polygon, const PolylineList& lines, PolylineList& zones,
                             Single tolerance)
{
    std::vector<Zone> split;
    SplitScratch scratch;
    const int n = PointCount(polygon);
    if (n - 1 >= 1)
        split.emplace_back(Ring(&polygon(1), &polygon(1) + (n - 1)));
    for (int i = 1; i <= lines.UBound(); ++i) {
        if (PointCount(lines(i)) == 0)
            continue;
        PointArray cuts;
        CollectLineCuts(lines, i, cuts, tolerance);
        if (PointCount(cuts) > 1)
            SortCutPointsDescending(cuts, tolerance);
        for (int k = 2; k <= PointCount(cuts); ++k) {
            const TY_PointUV a = cuts(k - 1);
            const TY_PointUV b = cuts(k);
            if (std::fabs(a.u - b.u) <= 10 * tolerance && std::fabs(a.v - b.v) <= 10 * tolerance)
                continue;
            const auto zone = ZoneHolding(split, a, b);
            if (zone == split.end())
                continue;
            SplitZone(split, zone, polygon, a, b, tolerance, scratch);
            std::erase_if(split, [](const Zone& z) { return z.points.size() < 3; });
        }
    }
    // Each zone comes out closed.
    zones.Erase();
    if (split.empty())
        return;
    zones.ReDim(1, int(split.size()));
    for (size_t z = 0; z < split.size(); ++z) {
        const Ring& points = split[z].points;
        PointArray& zone = zones(int(z) + 1);
        zone.ReDim(1, int(points.size()) + 1);
        std::copy(points.begin(), points.end(), zone.begin());
        zone(zone.UBound()) = points.front();
    }
}
