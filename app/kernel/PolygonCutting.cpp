#include "kernel/PolygonCutting.h"

#include "core/GeneralTools.h"
#include "kernel/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr Single kCutTolerance = 1e-5f;
constexpr Single kPi = 3.141593f;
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

// Points 1 to n of a new point array; not dimensioned when there are none.
PointArray PointsFrom(const std::vector<TY_PointUV>& points)
{
    PointArray array;
    if (points.empty())
        return array;
    array.ReDim(1, int(points.size()));
    std::copy(points.begin(), points.end(), array.begin());
    return array;
}

void RemovePoint(PointArray& points, int index)
{
    for (int j = index; j < points.UBound(); ++j)
        points(j) = points(j + 1);
    points.ReDimPreserve(points.UBound() - 1);
}

void InsertPoint(PointArray& points, int index, const TY_PointUV& p)
{
    points.ReDimPreserve(points.UBound() + 1);
    for (int j = points.UBound(); j > index; --j)
        points(j) = points(j - 1);
    points(index) = p;
}

void InsertEmptyZone(PolylineList& zones, int index)
{
    zones.ReDimPreserve(zones.UBound() + 1);
    for (int j = zones.UBound(); j > index; --j)
        zones(j) = std::move(zones(j - 1));
    zones(index) = PointArray{};
}

void RemoveSmallZones(PolylineList& zones)
{
    // Usually every zone stays, and the list with it.
    const auto isSmall = [](const PointArray& zone) { return PointCount(zone) < 3; };
    if (zones.IsDim() && zones.LBound() == 1 && std::none_of(zones.begin(), zones.end(), isSmall))
        return;
    std::vector<PointArray> kept;
    for (int j = 1; j <= zones.UBound(); ++j)
        if (PointCount(zones(j)) >= 3)
            kept.push_back(std::move(zones(j)));
    zones.Erase();
    if (kept.empty())
        return;
    zones.ReDim(1, int(kept.size()));
    for (size_t j = 0; j < kept.size(); ++j)
        zones(int(j) + 1) = std::move(kept[j]);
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
    end = {u0 - kSlantTop * std::tan((angle - 90) * kPi / 180), kSlantTop};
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

Integer FindZoneContaining(const PolylineList& zones, const TY_PointUV& a, const TY_PointUV& b)
{
    const TY_PointUV mid = Midpoint(a, b);
    for (int z = 1; z <= zones.UBound(); ++z)
        if (IsInsidePolygon(zones(z), mid.u, mid.v))
            return Integer(z);
    return 0;
}

namespace {

// Puts p into the ring on the first edge (and any later one) that holds it
// without p coinciding with either end.
void InsertOnRing(PointArray& ring, const TY_PointUV& p, Single tolerance)
{
    for (int i = 2; i <= PointCount(ring); ++i) {
        const TY_PointUV& s = ring(i - 1);
        const TY_PointUV& e = ring(i);
        if (geo::IsPointInSegment(s, e, p, tolerance) && !geo::IsSamePoint(p, s, tolerance)
            && !geo::IsSamePoint(p, e, tolerance))
            InsertPoint(ring, i, p);
    }
}

}  // namespace

void SplitZone(PolylineList& zones, const PointArray& polygon, int k, const TY_PointUV& a,
               const TY_PointUV& b, Single tolerance)
{
    PointArray ring = zones(k);
    ClosePolyline(ring);
    InsertOnRing(ring, a, tolerance);
    InsertOnRing(ring, b, tolerance);
    ring.ReDimPreserve(ring.UBound() - 1);

    if (IsSegmentOnPolygonEdge(polygon, a, b, tolerance))
        return;
    const int ib = FindPointIndex(ring, b, tolerance);
    const int ia = FindPointIndex(ring, a, tolerance);
    // A cut point inside the zone rather than on its boundary: no chord.
    if (ia == 0 || ib == 0)
        return;

    const int n = PointCount(ring);
    std::vector<bool> used(size_t(n) + 1, false);
    std::vector<TY_PointUV> first;
    first.reserve(size_t(n));
    int i = ia;
    for (int steps = 0; steps < n; ++steps) {
        first.push_back(ring(i));
        used[size_t(i)] = true;
        if (geo::IsSamePoint(ring(i), b, tolerance))
            break;
        i = i < n ? i + 1 : 1;
    }
    used[size_t(ia)] = false;
    used[size_t(ib)] = false;
    std::vector<TY_PointUV> rest;
    rest.reserve(size_t(n));
    for (int j = 1; j <= n; ++j)
        if (!used[size_t(j)])
            rest.push_back(ring(j));

    InsertEmptyZone(zones, k);
    zones(k) = PointsFrom(first);
    zones(k + 1) = PointsFrom(rest);
}

Integer FindPointIndex(const PointArray& points, const TY_PointUV& p, Single tolerance)
{
    for (int k = 1; k <= PointCount(points); ++k)
        if (std::fabs(points(k).u - p.u) <= tolerance && std::fabs(points(k).v - p.v) <= tolerance)
            return Integer(k);
    return 0;
}

void SplitPolygonByPolylines(const PointArray& polygon, const PolylineList& lines, PolylineList& zones,
                             Single tolerance)
{
    zones.Erase();
    const int n = PointCount(polygon);
    if (n - 1 >= 1) {
        zones.ReDim(1, 1);
        zones(1).ReDim(1, n - 1);
        for (int k = 1; k <= n - 1; ++k)
            zones(1)(k) = polygon(k);
    }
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
            const int z = FindZoneContaining(zones, a, b);
            if (z == 0)
                continue;
            SplitZone(zones, polygon, z, a, b, tolerance);
            RemoveSmallZones(zones);
        }
    }
    for (int z = 1; z <= zones.UBound(); ++z)
        ClosePolyline(zones(z));
}
