#include "kernel/PolygonCutting.h"

#include "core/GeneralTools.h"
#include "kernel/PlaneGeometry.h"
#include "kernel/PointGrid.h"
#include "kernel/ZoneList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

void RemovePoint(PointArray& points, int index)
{
    for (int j = index; j < points.UBound(); ++j)
        points(j) = points(j + 1);
    points.ReDimPreserve(points.UBound() - 1);
}

PointArray ToPointArray(const std::vector<TY_PointUV>& points)
{
    PointArray array;
    array.ReDim(1, int(points.size()));
    std::copy(points.begin(), points.end(), array.begin());
    return array;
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

// The exchange sort of the cut points by their key.
void ExchangeSort(PointArray& points, bool byV, bool descending)
{
    const int n = PointCount(points);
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

bool SameBits(const TY_PointUV& p, const TY_PointUV& q)
{
    return std::memcmp(&p, &q, sizeof p) == 0;
}

// The exchange sort's order in n log n: with every key a number and no two
// different points sharing a key, the sorted order is the one order there
// is. Otherwise the exchange sort itself orders them, as its own order of
// two points with one key is the one the zones were always cut in.
void SortCutPointsBy(PointArray& points, Single tolerance, bool descending)
{
    const int n = PointCount(points);
    if (n < 2)
        return;
    const bool byV = SortsByV(points, tolerance);
    auto key = [byV](const TY_PointUV& p) { return byV ? p.v : p.u; };
    std::vector<TY_PointUV> sorted(&points(1), &points(1) + n);
    if (std::any_of(sorted.begin(), sorted.end(), [&key](const TY_PointUV& p) { return std::isnan(key(p)); }))
        return ExchangeSort(points, byV, descending);
    std::stable_sort(sorted.begin(), sorted.end(), [&key, descending](const TY_PointUV& p, const TY_PointUV& q) {
        return descending ? key(p) > key(q) : key(p) < key(q);
    });
    for (size_t k = 1; k < sorted.size(); ++k)
        if (key(sorted[k - 1]) == key(sorted[k]) && !SameBits(sorted[k - 1], sorted[k]))
            return ExchangeSort(points, byV, descending);
    std::copy(sorted.begin(), sorted.end(), &points(1));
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

// Whether the edge from e1 to e2 runs along the segment a-b: it is that
// segment, in either direction, or shares one end with it and lies along it.
bool EdgeRunsAlong(const TY_PointUV& e1, const TY_PointUV& e2, const TY_PointUV& a, const TY_PointUV& b,
                   Single tolerance)
{
    if (ArePointPairsEqual(a, b, e1, e2, tolerance) || ArePointPairsEqual(b, a, e1, e2, tolerance))
        return true;
    const bool e2AtAnEnd = geo::IsSamePoint(e2, a, tolerance) || geo::IsSamePoint(e2, b, tolerance);
    if (e2AtAnEnd && IsPointInsideAxisSegment(e1, a, b, tolerance))
        return true;
    const bool e1AtAnEnd = geo::IsSamePoint(e1, a, tolerance) || geo::IsSamePoint(e1, b, tolerance);
    return e1AtAnEnd && IsPointInsideAxisSegment(e2, a, b, tolerance);
}

// The straight segment of every polyline (its first to its last point), and
// which earlier ones may cross each. Two segments along one level (both ends
// of each at one v) meet only where an end of one lies on an end of the
// other, and two upright ones likewise: so each level segment asks only
// those at its own level and the segments that are not level, each upright
// one likewise, and only a slanting one asks every earlier segment.
class LineSegments {
public:
    explicit LineSegments(const PolylineList& lines)
        : lie_(size_t(lines.UBound()) + 1, Lie::None), at_(size_t(lines.UBound()) + 1, 0)
    {
        for (int i = 1; i <= lines.UBound(); ++i) {
            const PointArray& line = lines(i);
            const int m = PointCount(line);
            if (m <= 1)
                continue;
            const TY_PointUV first = line(1);
            const TY_PointUV last = line(m);
            const Lie lie = first.v == last.v ? Lie::Level : first.u == last.u ? Lie::Upright : Lie::Slanting;
            lie_[size_t(i)] = lie;
            at_[size_t(i)] = lie == Lie::Level ? first.v : first.u;
            numbers_[size_t(lie)].push_back(i);
            if (lie != Lie::Slanting)
                alike_[size_t(lie)].emplace_back(at_[size_t(i)], i);
        }
        for (auto& alike : alike_)
            std::sort(alike.begin(), alike.end());
    }

    // The earlier segments (before i, with two points or more) that may
    // cross that of i, ascending.
    std::vector<int> EarlierCrossing(int i, Single tolerance) const
    {
        std::vector<int> found;
        const Lie lie = lie_[size_t(i)];
        if (lie == Lie::None)
            return found;
        for (Lie other : {Lie::Level, Lie::Upright, Lie::Slanting})
            if (other != lie || lie == Lie::Slanting)
                for (int j : numbers_[size_t(other)]) {
                    if (j >= i)
                        break;
                    found.push_back(j);
                }
        if (lie != Lie::Slanting) {
            // Those of its own kind within reach of its level or abscissa.
            const std::vector<std::pair<Single, int>>& alike = alike_[size_t(lie)];
            const double reach = 2.0 * tolerance;
            const Single at = at_[size_t(i)];
            for (auto s = std::lower_bound(alike.begin(), alike.end(), std::pair(Single(at - reach), 0));
                 s != alike.end() && s->first <= at + reach; ++s)
                if (s->second < i)
                    found.push_back(s->second);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    enum class Lie { None, Level, Upright, Slanting };
    std::vector<Lie> lie_;   // by line number
    std::vector<Single> at_;  // a level segment's v, an upright one's u
    std::vector<int> numbers_[4];                        // the lines of each kind, ascending
    std::vector<std::pair<Single, int>> alike_[4];       // a level or upright kind's lines by level or abscissa
};

// The points of polyline i, plus its crossings with the earlier polylines'
// segments that are not near a point already listed.
void CollectLineCuts(const PolylineList& lines, const LineSegments& segments, int i, PointArray& points,
                     Single tolerance)
{
    const PointArray& line = lines(i);
    const int m = PointCount(line);
    std::vector<TY_PointUV> cuts;
    for (int k = 1; k <= m; ++k)
        cuts.push_back(line(k));
    if (m > 1) {
        PointGrid listed(10.0 * tolerance);
        for (size_t k = 0; k < cuts.size(); ++k)
            listed.Add(int(k), cuts[k]);
        for (int j : segments.EarlierCrossing(i, tolerance)) {
            const PointArray& earlier = lines(j);
            TY_PointUV crossing;
            if (!geo::SegmentIntersection(earlier(1), earlier(PointCount(earlier)), line(1), line(m), crossing,
                                          tolerance))
                continue;
            const std::vector<int> near = listed.Near(crossing, 2.0 * tolerance);
            if (std::any_of(near.begin(), near.end(),
                            [&](int k) { return geo::IsSamePoint(cuts[size_t(k)], crossing, tolerance); }))
                continue;
            listed.Add(int(cuts.size()), crossing);
            cuts.push_back(crossing);
        }
    }
    points = ToPointArray(cuts);
}

}  // namespace

void CutPolygonByLine(const PolygonIndex& index, Integer kind, Single value, Single angle, PointArray& cutPoints,
                      ZArray<Integer>& pieceKinds)
{
    if (kind != kCutLineHorizontal && kind != kCutLineVertical && kind != kCutLineSlanted)
        return;
    const PointArray& polygon = index.Polygon();
    const bool slanted = kind == kCutLineSlanted && angle != 90;
    TY_PointUV slantStart, slantEnd;
    if (slanted)
        SlantedCutSegment(polygon, value, angle, slantStart, slantEnd);

    const int n = PointCount(polygon);
    const auto cross = [&](int i) {
        TY_PointUV crossing;
        if (CrossLine(polygon(i), polygon(i + 1), kind, value, slanted, slantStart, slantEnd, crossing))
            AppendCutPoint(cutPoints, crossing);
    };
    if (slanted) {
        for (int i = 1; i <= n - 1; ++i)
            cross(i);
    } else {
        // The edges near the line, in the order of the walk; the closing
        // edge is not walked.
        for (int i : kind == kCutLineHorizontal ? index.EdgesNearLevel(value) : index.EdgesNearAbscissa(value))
            if (i <= n - 1)
                cross(i);
    }
    if (PointCount(cutPoints) <= 1)
        return;
    SortCutPoints(cutPoints, kCutTolerance);
    ClassifyCutPieces(index, cutPoints, pieceKinds, kCutTolerance);
}

void CutPolygonByLine(const PointArray& polygon, Integer kind, Single value, Single angle,
                      PointArray& cutPoints, ZArray<Integer>& pieceKinds)
{
    CutPolygonByLine(PolygonIndex(polygon), kind, value, angle, cutPoints, pieceKinds);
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

void ClassifyCutPieces(const PolygonIndex& index, PointArray& cutPoints, ZArray<Integer>& pieceKinds,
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
        if (IsSegmentOnPolygonEdge(index, a, b, tolerance)) {
            kindOfPiece = kPieceAlongBoundary;
        } else {
            const TY_PointUV mid = Midpoint(a, b);
            if (index.IsInside(mid.u, mid.v))
                kindOfPiece = kPieceInside;
        }
        pieceKinds(i - 1) = kindOfPiece;
        ++i;
    }
}

void ClassifyCutPieces(const PointArray& polygon, PointArray& cutPoints, ZArray<Integer>& pieceKinds,
                       Single tolerance)
{
    ClassifyCutPieces(PolygonIndex(polygon), cutPoints, pieceKinds, tolerance);
}

Boolean IsSegmentOnPolygonEdge(const PointArray& polygon, const TY_PointUV& a, const TY_PointUV& b,
                               Single tolerance)
{
    for (int i = 1; i <= PointCount(polygon) - 1; ++i)
        if (EdgeRunsAlong(polygon(i), polygon(i + 1), a, b, tolerance))
            return kTrue;
    return kFalse;
}

Boolean IsSegmentOnPolygonEdge(const PolygonIndex& index, const TY_PointUV& a, const TY_PointUV& b,
                               Single tolerance)
{
    const PointArray& polygon = index.Polygon();
    if (tolerance > PolygonIndex::kLargestTolerance)
        return IsSegmentOnPolygonEdge(polygon, a, b, tolerance);
    // An edge that runs along the segment has an end at a or at b.
    const int n = index.PointCount();
    const auto anyRunsAlong = [&](std::span<const int> edges) {
        return std::any_of(edges.begin(), edges.end(), [&](int i) {
            return i <= n - 1 && EdgeRunsAlong(polygon(i), polygon(i + 1), a, b, tolerance);
        });
    };
    return ToBoolean(anyRunsAlong(index.EdgesNearLevel(a.v)) || anyRunsAlong(index.EdgesNearLevel(b.v)));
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
    CollectLineCuts(lines, LineSegments(lines), i, points, tolerance);
}

Boolean IsPointInList(Single u, Single v, const PointArray& points, Single tolerance)
{
    for (int k = 1; k <= PointCount(points); ++k)
        if (geo::IsSamePoint(points(k), {u, v}, tolerance))
            return kTrue;
    return kFalse;
}

namespace {

using Ring = ZoneList::Ring;

// Working space of the splits, kept from one to the next.
struct SplitScratch {
    Ring ring;               // the zone being split, closed while the cut points go on
    std::vector<bool> used;  // by position from 1: the points of the part from a to b
};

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

// The zone's points split along the chord a-b into the part from a round to
// b (first) and the rest, which holds a, b and the points on the other side
// of the chord. False when the chord splits nothing: it runs along an edge
// of the polygon, or a cut point lies inside the zone rather than on its
// boundary.
bool SplitRing(const Ring& zone, const PolygonIndex& polygon, const TY_PointUV& a, const TY_PointUV& b,
               Single tolerance, SplitScratch& scratch, Ring& first, Ring& rest)
{
    if (IsSegmentOnPolygonEdge(polygon, a, b, tolerance))
        return false;
    Ring& ring = scratch.ring;
    ring = zone;
    if (!ring.empty()) {
        ring.push_back(ring.front());
        InsertOnRing(ring, a, tolerance);
        InsertOnRing(ring, b, tolerance);
        ring.pop_back();
    }
    const int ib = FindPointIndex(ring, b, tolerance);
    const int ia = FindPointIndex(ring, a, tolerance);
    if (ia == 0 || ib == 0)
        return false;

    // Positions from 1, as FindPointIndex gives them.
    const int n = int(ring.size());
    auto point = [&ring](int i) { return ring[size_t(i - 1)]; };
    std::vector<bool>& used = scratch.used;
    used.assign(size_t(n) + 1, false);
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
    for (int j = 1; j <= n; ++j)
        if (!used[size_t(j)])
            rest.push_back(point(j));
    return true;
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
    zones.Erase();
    const int n = PointCount(polygon);
    if (n - 1 < 1)
        return;
    // Every line's cut points first, sorted along it: they depend on the
    // lines alone, and their count sizes the zones' grid.
    const PolygonIndex index(polygon);
    const LineSegments segments(lines);
    std::vector<PointArray> cuts(size_t(lines.UBound()) + 1);
    size_t chords = 0;
    for (int i = 1; i <= lines.UBound(); ++i) {
        if (PointCount(lines(i)) == 0)
            continue;
        CollectLineCuts(lines, segments, i, cuts[size_t(i)], tolerance);
        if (PointCount(cuts[size_t(i)]) > 1)
            SortCutPointsDescending(cuts[size_t(i)], tolerance);
        chords += size_t(std::max(PointCount(cuts[size_t(i)]) - 1, 0));
    }

    ZoneList split(Ring(&polygon(1), &polygon(1) + (n - 1)), chords + 1);
    SplitScratch scratch;
    for (const PointArray& line : cuts) {
        for (int k = 2; k <= PointCount(line); ++k) {
            const TY_PointUV a = line(k - 1);
            const TY_PointUV b = line(k);
            if (std::fabs(a.u - b.u) <= 10 * tolerance && std::fabs(a.v - b.v) <= 10 * tolerance)
                continue;
            const int zone = split.Holding(Midpoint(a, b));
            if (zone < 0)
                continue;
            Ring first;
            Ring rest;
            if (SplitRing(split.Points(zone), index, a, b, tolerance, scratch, first, rest))
                split.Split(zone, std::move(first), std::move(rest));
            else
                split.DropIfDegenerate(zone);
        }
    }
    // Each zone comes out closed.
    const std::vector<Ring> rings = split.InOrder();
    if (rings.empty())
        return;
    zones.ReDim(1, int(rings.size()));
    for (size_t z = 0; z < rings.size(); ++z) {
        const Ring& points = rings[z];
        PointArray& zone = zones(int(z) + 1);
        zone.ReDim(1, int(points.size()) + 1);
        std::copy(points.begin(), points.end(), zone.begin());
        zone(zone.UBound()) = points.front();
    }
}
