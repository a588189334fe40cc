/*
 * Rebuilds a blade's stiffener cuts and plating zones from its contour, then hands the plate data
 * of the old zones to the new ones. PrepareBladeForUse drives it: it cuts the contour at each
 * stiffener and, when the contour is closed, splits it into zones, orders the plates and returns
 * the count of plates whose data found no new home. Point arrays count from 1 and a closed polygon
 * repeats its first point at the end, while the rings used for splitting leave that repeat out.
 * The record changes in place, so the old plates are copied before the rebuild.
 */
#include "ReferenceRebuild.h"

#include "core/CodeTables.h"
#include "kernel/BladePreparation.h"
#include "kernel/PlaneGeometry.h"
#include "kernel/PolygonCutting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace reference {

namespace {

constexpr Single kCutTolerance = 1e-5f;
// Added to a stiffener's own angle before cutting, so a slanted stiffener with Angle 0 arrives as
// 90 and is cut as a vertical line.
constexpr Single kSlantAngleOffset = 90;
// How far a centroid may move while CarryZoneData still takes the zone for the same one.
constexpr Single kSameZoneCentroidTolerance = 0.001f;

using Ring = std::vector<TY_PointUV>;

TY_PointUV Midpoint(const TY_PointUV& a, const TY_PointUV& b)
{
    return {(b.u - a.u) / 2 + a.u, (b.v - a.v) / 2 + a.v};
}

void AppendPoint(PointArray& points, const TY_PointUV& p)
{
    // An array that starts at 0 is the emptied state PrepareBladeForUse leaves, so its content is
    // dropped and counting starts afresh at 1.
    if (!points.IsDim() || points.LBound() == 0)
        points.ReDim(1, 1);
    else
        points.ReDimPreserve(points.UBound() + 1);
    points(points.UBound()) = p;
}

void RemovePoint(PointArray& points, int index)
{
    for (int j = index; j < points.UBound(); ++j)
        points(j) = points(j + 1);
    points.ReDimPreserve(points.UBound() - 1);
}

// The exchange sort by u, or by v when the first two points share their u.
void PlainSortCutPoints(PointArray& points, bool descending)
{
    const int n = PointCount(points);
    // The first two points alone choose the key for the whole list. On a vertical line the u
    // values tie and could give no order, so v decides.
    const bool byV = n >= 2 && geo::IsSamePoint({points(1).u, 0}, {points(2).u, 0}, kCutTolerance);
    auto key = [byV](const TY_PointUV& p) { return byV ? p.v : p.u; };
    for (int i = 2; i <= n; ++i)
        for (int j = i; j <= n; ++j)
            if (descending ? key(points(i - 1)) < key(points(j)) : key(points(i - 1)) > key(points(j)))
                std::swap(points(i - 1), points(j));
}

// Merges coinciding neighbours and gives each piece between two neighbouring cut points its kind.
// The points must be sorted already. Entry i - 1 of pieceKinds belongs to the piece from point i -
// 1 to point i, so n remaining points give n - 1 kinds.
void PlainClassifyCutPieces(const PointArray& polygon, PointArray& cutPoints, ZArray<Integer>& pieceKinds)
{
    int i = 2;
    while (i <= PointCount(cutPoints)) {
        const TY_PointUV a = cutPoints(i - 1);
        const TY_PointUV b = cutPoints(i);
        if (geo::IsSamePoint(a, b, kCutTolerance)) {
            RemovePoint(cutPoints, i - 1);
            // The index stays put, because the list has moved down and the surviving point must
            // now be compared with its new predecessor.
            continue;
        }
        if (!pieceKinds.IsDim() || pieceKinds.LBound() != 1)
            pieceKinds.ReDim(1, i - 1);
        else
            pieceKinds.ReDimPreserve(i - 1);
        Integer kind = kPieceOutside;
        // The edge test goes first: a piece on the boundary has its midpoint there too, where an
        // inside test is no reliable guide.
        if (IsSegmentOnPolygonEdge(polygon, a, b, kCutTolerance))
            kind = kPieceAlongBoundary;
        else if (const TY_PointUV mid = Midpoint(a, b); IsInsidePolygon(polygon, mid.u, mid.v))
            kind = kPieceInside;
        pieceKinds(i - 1) = kind;
        ++i;
    }
}

// Collects the crossings of one line with the polygon's edges, then sorts and classifies them. The
// polygon must repeat its first point at the end, as the closing edge is not tested otherwise. An
// unknown kind leaves both outputs untouched.
void PlainCutPolygonByLine(const PointArray& polygon, Integer kind, Single value, Single angle, PointArray& cutPoints,
                      ZArray<Integer>& pieceKinds)
{
    if (kind != kCutLineHorizontal && kind != kCutLineVertical && kind != kCutLineSlanted)
        return;
    // A slanted line at 90 degrees goes the way of a vertical one, at u = value, and needs no
    // slanted segment.
    const bool slanted = kind == kCutLineSlanted && angle != 90;
    TY_PointUV slantStart, slantEnd;
    if (slanted)
        SlantedCutSegment(polygon, value, angle, slantStart, slantEnd);
    for (int i = 1; i <= PointCount(polygon) - 1; ++i) {
        const TY_PointUV& a = polygon(i);
        const TY_PointUV& b = polygon(i + 1);
        TY_PointUV crossing;
        const bool crosses =
            slanted ? geo::SegmentIntersection(slantStart, slantEnd, a, b, crossing, kCutTolerance)
                    : geo::SegmentCut(a, b, kind == kCutLineHorizontal ? geo::kCutHorizontal : geo::kCutVertical,
                                      value, crossing, kCutTolerance);
        if (crosses)
            AppendPoint(cutPoints, crossing);
    }
    // A single crossing bounds no piece; it stays in cutPoints without a kind.
    if (PointCount(cutPoints) <= 1)
        return;
    PlainSortCutPoints(cutPoints, false);
    PlainClassifyCutPieces(polygon, cutPoints, pieceKinds);
}

// Gives the points of line i plus its crossings with the lines before it, unsorted. Crossings with
// later lines are left out, since those lines are cut here when their own turn comes. Each earlier
// line counts as the straight segment from its first point to its last.
void PlainCollectLineCuts(const PolylineList& lines, int i, PointArray& points, Single tolerance)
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
        TY_PointUV crossing;
        if (PointCount(earlier) > 1
            && geo::SegmentIntersection(earlier(1), earlier(PointCount(earlier)), line(1), line(m), crossing,
                                        tolerance)
            && !IsPointInList(crossing.u, crossing.v, points, tolerance))
            AppendPoint(points, crossing);
    }
}

// The first zone holding the midpoint of a and b; the end when none does.
std::vector<Ring>::iterator ZoneHolding(std::vector<Ring>& zones, const TY_PointUV& a, const TY_PointUV& b)
{
    const TY_PointUV mid = Midpoint(a, b);
    return std::find_if(zones.begin(), zones.end(),
                        [&mid](const Ring& zone) { return IsInsidePolygon(zone, mid.u, mid.v) != 0; });
}

// Adds p between the two corners of the edge it lies on; a p that coincides with a corner is not
// added again. The ring must be closed by the caller for the last edge to be seen.
void InsertOnRing(Ring& ring, const TY_PointUV& p, Single tolerance)
{
    for (size_t i = 1; i < ring.size(); ++i)
        if (geo::IsPointInSegment(ring[i - 1], ring[i], p, tolerance) && !geo::IsSamePoint(p, ring[i - 1], tolerance)
            && !geo::IsSamePoint(p, ring[i], tolerance))
            ring.insert(ring.begin() + std::ptrdiff_t(i), p);
}

// Divides one zone along the cut from a to b. With corners 1 2 3 4, a on edge 1-2 and b on edge
// 3-4, the ring becomes 1 a 2 3 b 4; the walk from a to b gives a 2 3 b, and the rest is 1 a b 4.
// The insertion at the end invalidates the caller's iterator.
void SplitZone(std::vector<Ring>& zones, std::vector<Ring>::iterator zone, const PointArray& polygon,
               const TY_PointUV& a, const TY_PointUV& b, Single tolerance)
{
    if (IsSegmentOnPolygonEdge(polygon, a, b, tolerance))
        return;
    // Works on a copy, so a cut whose ends are not both on the ring leaves the zone as it was,
    // without the points inserted here.
    Ring ring = *zone;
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
    const int n = int(ring.size());
    std::vector<bool> used(size_t(n) + 1, false);
    Ring first;
    for (int i = ia, steps = 0; steps < n; ++steps, i = i < n ? i + 1 : 1) {
        first.push_back(ring[size_t(i - 1)]);
        used[size_t(i)] = true;
        if (geo::IsSamePoint(ring[size_t(i - 1)], b, tolerance))
            break;
    }
    // Both ends of the cut belong to both halves, so they are released for the second one.
    used[size_t(ia)] = false;
    used[size_t(ib)] = false;
    zone->clear();
    for (int j = 1; j <= n; ++j)
        if (!used[size_t(j)])
            zone->push_back(ring[size_t(j - 1)]);
    zones.insert(zone, std::move(first));
}

// Splits the closed polygon by one line after another, each piece of a line dividing the zone that
// holds its midpoint. Since later lines meet zones already split, the order of the lines shapes
// the order of the zones.
void PlainSplitPolygonByPolylines(const PointArray& polygon, const PolylineList& lines, PolylineList& zones,
                             Single tolerance)
{
    std::vector<Ring> split;
    const int n = PointCount(polygon);
    if (n - 1 >= 1)
        split.emplace_back(&polygon(1), &polygon(1) + (n - 1));
    for (int i = 1; i <= lines.UBound(); ++i) {
        if (PointCount(lines(i)) == 0)
            continue;
        PointArray cuts;
        PlainCollectLineCuts(lines, i, cuts, tolerance);
        PlainSortCutPoints(cuts, true);
        for (int k = 2; k <= PointCount(cuts); ++k) {
            const TY_PointUV a = cuts(k - 1);
            const TY_PointUV b = cuts(k);
            if (std::fabs(a.u - b.u) <= 10 * tolerance && std::fabs(a.v - b.v) <= 10 * tolerance)
                continue;
            const auto zone = ZoneHolding(split, a, b);
            if (zone == split.end())
                continue;
            SplitZone(split, zone, polygon, a, b, tolerance);
            // A cut along a zone's own edge leaves one half with just its two ends; dropping that
            // half keeps the zone whole.
            std::erase_if(split, [](const Ring& z) { return z.size() < 3; });
        }
    }
    zones.Erase();
    if (split.empty())
        return;
    zones.ReDim(1, int(split.size()));
    for (size_t z = 0; z < split.size(); ++z) {
        PointArray& zone = zones(int(z) + 1);
        zone.ReDim(1, int(split[z].size()) + 1);
        std::copy(split[z].begin(), split[z].end(), zone.begin());
        zone(zone.UBound()) = split[z].front();
    }
}

// Orders the plates from the lowest level up, keeping their present order within a level. Levels
// must ascend. With levels 2 and 5 and centroids at v = 6, 1 and 3, the second plate comes first,
// then the third, then the first, which lies above all levels.
void PlainOrderPlatesByLevel(ZArray<TY_Plate>& plates, const ZArray<Single>& levels)
{
    const int n = plates.UBound();
    if (n == 0)
        return;
    for (TY_Plate& plate : plates)
        plate.IsOrdered = kFalse;
    std::vector<int> order;
    const auto take = [&](int i) {
        order.push_back(i);
        plates(i).IsOrdered = kTrue;
    };
    for (int l = 1; l <= levels.UBound(); ++l)
        for (int i = 1; i <= n; ++i)
            if (!plates(i).IsOrdered && plates(i).CG.v <= levels(l))
                take(i);
    for (int i = 1; i <= n; ++i)
        if (!plates(i).IsOrdered)
            take(i);
    ZArray<TY_Plate> ordered;
    ordered.ReDim(1, n);
    for (int k = 1; k <= n; ++k)
        ordered(k) = plates(order[size_t(k - 1)]);
    plates = ordered;
}

void PlainBuildPlatingZones(TY_Blade& blade)
{
    const PointArray& contour = blade.Contour.Nodes;
    if (!contour.IsDim())
        return;
    if (!blade.Stiffeners.IsDim()) {
        blade.Plates.ReDim(1, 1);
        CopyPoints(contour, blade.Plates(1).Polygon);
    } else {
        PolylineList lines;
        StiffenerCutLines(lines, blade.Stiffeners);
        PolylineList zones;
        PlainSplitPolygonByPolylines(contour, lines, zones, kBladeTolerance);
        ZonesToPlates(zones, blade.Plates);
    }
    // Centroids must be known before the ordering below, which compares their v with the stiffener
    // levels.
    for (TY_Plate& plate : blade.Plates) {
        Single area = 0;
        geo::ComputeGravityCenter(plate.Polygon, plate.CG, area);
        plate.LongestRunX = 0;
        plate.LongestRunZ = 0;
        PolygonMaxRuns(plate.Polygon, plate.LongestRunX, plate.LongestRunZ);
    }
    if (!blade.Stiffeners.IsDim())
        return;
    ZArray<Single> levels;
    for (const TY_Stiffener& stiffener : blade.Stiffeners)
        if (stiffener.Orientation == codes::kHorizontalStiffener) {
            levels.ReDimPreserve(levels.UBound() + 1);
            levels(levels.UBound()) = stiffener.Position;
        }
    for (int i = 1; i <= levels.UBound(); ++i)
        for (int j = i + 1; j <= levels.UBound(); ++j)
            if (levels(j) < levels(i))
                std::swap(levels(i), levels(j));
    PlainOrderPlatesByLevel(blade.Plates, levels);
}

bool HasPlateData(const TY_Plate& plate)
{
    return plate.Thick1 != 0 || plate.ReinfType1 != 0 || plate.Thick2 != 0 || plate.ReinfType2 != 0;
}

}  // namespace

// Matches new zones to old ones in two passes and copies thickness and reinforcement. Returns how
// many old plates with such data passed it to no new zone. Both arrays must be separate, as plates
// is overwritten while old is read.
int CarryZoneData(ZArray<TY_Plate>& plates, const ZArray<TY_Plate>& old)
{
    const int count = plates.UBound();
    std::vector<int> source(size_t(count) + 1, 0);
    std::vector<bool> unchanged(size_t(old.UBound()) + 1, false);
    for (int i = 1; i <= count; ++i) {
        TY_PointUV centre;
        Single area = 0;
        if (!geo::ComputeGravityCenter(plates(i).Polygon, centre, area))
            continue;
        for (int k = 1; k <= old.UBound(); ++k)
            if (geo::IsSamePoint(old(k).CG, centre, kSameZoneCentroidTolerance)) {
                source[size_t(i)] = k;
                unchanged[size_t(k)] = true;
                break;
            }
    }
    // A zone that changed shape takes the data of the one unclaimed old zone whose centroid lies
    // in it. If an old zone is split in two, the half holding its centroid inherits and the other
    // starts blank. If two are merged, neither is preferred: the new zone stays blank and both
    // count as lost when they held data.
    for (int i = 1; i <= count; ++i) {
        if (source[size_t(i)] != 0)
            continue;
        int holders = 0;
        for (int k = 1; k <= old.UBound(); ++k)
            if (!unchanged[size_t(k)] && IsInsidePolygon(plates(i).Polygon, old(k).CG.u, old(k).CG.v)) {
                ++holders;
                source[size_t(i)] = k;
            }
        if (holders != 1)
            source[size_t(i)] = 0;
    }
    std::vector<bool> carried(size_t(old.UBound()) + 1, false);
    for (int i = 1; i <= count; ++i) {
        TY_Plate& plate = plates(i);
        // Without a source the default plate clears the four values.
        const TY_Plate from = source[size_t(i)] != 0 ? old(source[size_t(i)]) : TY_Plate{};
        plate.Thick1 = from.Thick1;
        plate.ReinfType1 = from.ReinfType1;
        plate.Thick2 = from.Thick2;
        plate.ReinfType2 = from.ReinfType2;
        if (source[size_t(i)] != 0)
            carried[size_t(source[size_t(i)])] = true;
    }
    int lost = 0;
    for (int k = 1; k <= old.UBound(); ++k)
        if (!carried[size_t(k)] && HasPlateData(old(k)))
            ++lost;
    return lost;
}

int PrepareBladeForUse(TY_RudderData& rudder)
{
    TY_Blade& blade = rudder.Blade;
    blade.PlatesFitBlade = true;
    rudder.IsBladeClosed = ToBoolean(IsContourClosed(blade.Contour.Nodes));
    for (TY_Stiffener& stiffener : blade.Stiffeners) {
        stiffener.CutPoints.ReDim(0, 0);
        PlainCutPolygonByLine(blade.Contour.Nodes, Integer(stiffener.Orientation), stiffener.Position,
                         stiffener.Angle + kSlantAngleOffset, stiffener.CutPoints, stiffener.CutData);
    }
    // An open contour encloses no zones, so the plates stay as they are; the cuts above are
    // renewed all the same.
    if (!rudder.IsBladeClosed)
        return 0;
    ZArray<TY_Plate> old;
    CopyZones(old, blade.Plates);
    PlainBuildPlatingZones(blade);
    return reference::CarryZoneData(blade.Plates, old);
}

}  // namespace reference
