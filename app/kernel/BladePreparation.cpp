/*
 * Keeps the data derived from the blade in step with its contour and stiffeners.
 * PrepareBladeForUse checks that the contour is closed, cuts it along the stiffeners and rebuilds
 * the plates from the zones between them. Thicknesses and reinforcement kinds are then carried
 * from the old plates to the new by their centroids. The order matters: the zones need fresh cut
 * points, and the old plates must be copied before the rebuild overwrites them. The checks of the
 * stock axis derive the cut-out levels and heights from its crossings with the contour, as the
 * rudder type requires.
 */
#include "kernel/BladePreparation.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/BoundedValues.h"
#include "kernel/PlaneGeometry.h"
#include "kernel/PointGrid.h"
#include "kernel/PolygonCutting.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace {

// An almost vertical stiffener's Angle is measured from the vertical; the
// cut routine takes the angle from the horizontal.
constexpr Single kSlantAngleOffset = 90;
// Two rebuilds of the same zone give centroids that agree far closer than
// this; distinct zones lie much farther apart.
constexpr Single kSameZoneCentroidTolerance = 0.001f;
// Beyond this from a zone's outline no centroid counts as held by it (one
// within a millionth of a metre of an edge does).
constexpr Single kCentroidSearchReach = 0.001f;

// Handles just the four fields that must outlive a rebuild; outline, centroid and runs belong to
// the new zone. HasPlateData tests the same four, so a field added here must be added there too.
void TakePlateData(TY_Plate& plate, const TY_Plate& from)
{
    plate.Thick1 = from.Thick1;
    plate.ReinfType1 = from.ReinfType1;
    plate.Thick2 = from.Thick2;
    plate.ReinfType2 = from.ReinfType2;
}

void ClearPlateData(TY_Plate& plate)
{
    TakePlateData(plate, TY_Plate{});
}

// The centroids of the old zones, found by where they lie: cells about as
// large as a zone, so that a zone's box holds few of them.
PointGrid OldCentroids(const ZArray<TY_Plate>& old)
{
    Single uLow = 0, uHigh = 0, vLow = 0, vHigh = 0;
    bool any = false;
    for (const TY_Plate& plate : old) {
        // A centroid that is not finite would spoil the extents and with them the cell size.
        if (!std::isfinite(plate.CG.u) || !std::isfinite(plate.CG.v))
            continue;
        uLow = any ? std::min(uLow, plate.CG.u) : plate.CG.u;
        uHigh = any ? std::max(uHigh, plate.CG.u) : plate.CG.u;
        vLow = any ? std::min(vLow, plate.CG.v) : plate.CG.v;
        vHigh = any ? std::max(vHigh, plate.CG.v) : plate.CG.v;
        any = true;
    }
    const double area = (double(uHigh) - uLow) * (double(vHigh) - vLow);
    // The cell is the side of a square with the average area per plate: 100 plates over 10 by 4 m
    // give 0.63 m. The lower limit of 0.01 m covers a single plate or centroids in one line, where
    // the area is 0, and the inner maximum avoids a division by 0 when there are no plates.
    const double cell = std::max(std::sqrt(area / std::max(old.UBound(), 1)), 10.0 * kSameZoneCentroidTolerance);
    PointGrid grid(std::isfinite(cell) ? cell : 1.0);
    // The key is the plate's number in old, counted from 1, which the searches use directly as an
    // index.
    for (int k = 1; k <= old.UBound(); ++k)
        grid.Add(k, old(k).CG);
    return grid;
}

// The old zone that a rebuilt zone is the same as: the first whose centroid
// agrees with the rebuilt outline's centroid. 0 when none.
int SameZoneAs(const TY_Plate& plate, const ZArray<TY_Plate>& old, const PointGrid& centroids)
{
    TY_PointUV centre;
    Single area = 0;
    if (!geo::ComputeGravityCenter(plate.Polygon, centre, area))
        return 0;
    int first = 0;
    // The grid is searched a little wider than the tolerance, and IsSamePoint decides. Taking the
    // smallest number keeps the result independent of the order in which the grid returns its
    // candidates.
    for (int k : centroids.Near(centre, 2 * kSameZoneCentroidTolerance))
        if ((first == 0 || k < first) && geo::IsSamePoint(old(k).CG, centre, kSameZoneCentroidTolerance))
            first = k;
    return first;
}

// The old zone whose centroid the new zone holds, when it holds no other's;
// 0 otherwise. Zones rebuilt unchanged are theirs already and not counted.
int SoleCentroidHeld(const TY_Plate& plate, const ZArray<TY_Plate>& old, const PointGrid& centroids,
                     const std::vector<bool>& unchanged)
{
    const PolygonBand band = PolygonVBand(plate.Polygon);
    int holder = 0;
    const PolygonBox box = PolygonBounds(plate.Polygon, kCentroidSearchReach);
    // The tests run from cheap to costly: the box picks the candidates, the band drops those at
    // the wrong height, and the full polygon test is left for the rest.
    for (int k : centroids.InBox(box.low, box.high)) {
        const TY_PointUV& centre = old(k).CG;
        if (unchanged[size_t(k)] || !MayBeInsideBand(band, centre.v)
            || !IsInsidePolygon(plate.Polygon, centre.u, centre.v))
            continue;
        // Two old centroids mean that zones were merged, for example when the stiffener between
        // them was removed. Neither plate's data can be preferred, so none is taken.
        if (holder != 0)
            return 0;
        holder = k;
    }
    return holder;
}

bool HasPlateData(const TY_Plate& plate)
{
    return plate.Thick1 != 0 || plate.ReinfType1 != 0 || plate.Thick2 != 0 || plate.ReinfType2 != 0;
}

// The centroid of every zone whose centroid can be computed.
void SetZoneCentroids(ZArray<TY_Plate>& plates)
{
    for (int i = 1; i <= plates.UBound(); ++i) {
        TY_PointUV centre;
        Single area = 0;
        if (geo::ComputeGravityCenter(plates(i).Polygon, centre, area))
            plates(i).CG = centre;
    }
}

// The longest runs of every zone, from its outline; a zone kept from an
// earlier rebuild loses the runs of its old outline.
void SetZoneRuns(ZArray<TY_Plate>& plates)
{
    for (TY_Plate& plate : plates) {
        plate.LongestRunX = 0;
        plate.LongestRunZ = 0;
        PolygonMaxRuns(plate.Polygon, plate.LongestRunX, plate.LongestRunZ);
    }
}

}  // namespace

int PrepareBladeForUse(TY_RudderData& rudder)
{
    TY_Blade& blade = rudder.Blade;
    blade.PlatesFitBlade = true;
    // CheckContourClosed does not report whether it added the closing node, so the count before
    // and after has to tell.
    const int nodesBefore = PointCount(blade.Contour.Nodes);
    CheckContourClosed(blade.Contour.Nodes, rudder.IsBladeClosed);
    // Closing the contour adds an edge, which the stock axis may cross.
    if (PointCount(blade.Contour.Nodes) != nodesBefore)
        UpdateContourFields(rudder, kFalse);
    // Must come before the rebuild, which reads the cut points and piece kinds stored in the
    // stiffeners.
    ComputeCutLines(blade);
    // An open contour encloses no zones, so the plates stay as they are and none counts as lost.
    if (!rudder.IsBladeClosed)
        return 0;
    return RebuildPlatingZones(blade);
}

int RebuildPlatingZones(TY_Blade& blade)
{
    // Saved first because BuildPlatingZones writes the new outlines and centroids into the same
    // plates. The result is the number of old plates whose data found no new place.
    ZArray<TY_Plate> old;
    CopyZones(old, blade.Plates);
    BuildPlatingZones(blade, kBladeTolerance);
    blade.PlatesFitBlade = true;
    return CarryZoneData(blade.Plates, old);
}

bool BladeDataCurrent(const TY_RudderData& rudder)
{
    return rudder.Blade.PlatesFitBlade && rudder.IsBladeClosed != kFalse && IsContourClosed(rudder.Blade.Contour.Nodes)
           && !BladeGeometryOutOfRange(rudder.Blade);
}

bool IsContourClosed(const PointArray& nodes)
{
    const int n = PointCount(nodes);
    if (n <= 2)
        return false;
    const TY_PointUV& first = nodes(nodes.LBound());
    const TY_PointUV& last = nodes(n);
    // The comparison is exact, so ends a millimetre apart count as open.
    return first.u == last.u && first.v == last.v;
}

void CheckContourClosed(PointArray& nodes, Boolean& flag)
{
    flag = ToBoolean(IsContourClosed(nodes));
    if (flag || PointCount(nodes) <= 2)
        return;
    // Reached with three or more nodes and open ends. Any answer but Yes leaves the nodes open and
    // the flag false.
    const QString question = MessageText(Message::kContourNotClosed);
    if (Ui().MessageBox(question, ApplicationTitle(), MsgButtons::YesNo, MsgIcon::Exclamation)
        != MsgAnswer::Yes)
        return;
    ClosePolyline(nodes);
    Ui().RefreshCurrentGraphic();
    flag = kTrue;
}

void ComputeCutLine(const TY_Blade& blade, TY_Stiffener& stiffener)
{
    // Builds an index for this one stiffener; for several, ComputeCutLines shares a single index.
    ComputeCutLine(PolygonIndex(blade.Contour.Nodes), stiffener);
}

void ComputeCutLine(const PolygonIndex& contour, TY_Stiffener& stiffener)
{
    stiffener.CutPoints.ReDim(0, 0);
    // A stiffener with Angle 5, that is 5 degrees from the vertical, is passed on as 95 degrees
    // from the horizontal.
    CutPolygonByLine(contour, Integer(stiffener.Orientation), stiffener.Position,
                     stiffener.Angle + kSlantAngleOffset, stiffener.CutPoints, stiffener.CutData);
}

void ComputeCutLines(TY_Blade& blade)
{
    // One index of the contour for every stiffener.
    const PolygonIndex contour(blade.Contour.Nodes);
    for (int i = 1; i <= blade.Stiffeners.UBound(); ++i)
        ComputeCutLine(contour, blade.Stiffeners(i));
}

void BuildPlatingZones(TY_Blade& blade, Single tolerance)
{
    const PointArray& contour = blade.Contour.Nodes;
    if (!contour.IsDim())
        return;
    // Without stiffeners the whole contour is one plate.
    if (!blade.Stiffeners.IsDim()) {
        // The single zone gets its centroid too: the plate data are matched
        // to the rebuilt zones by centroid at the next preparation.
        blade.Plates.ReDim(1, 1);
        CopyPoints(contour, blade.Plates(1).Polygon);
        SetZoneCentroids(blade.Plates);
        SetZoneRuns(blade.Plates);
        return;
    }
    PolylineList lines;
    StiffenerCutLines(lines, blade.Stiffeners);
    PolylineList zones;
    SplitPolygonByPolylines(contour, lines, zones, tolerance);
    ZonesToPlates(zones, blade.Plates);
    // The centroids must be set before OrderPlatesByLevel, which sorts by their height.
    SetZoneCentroids(blade.Plates);
    SetZoneRuns(blade.Plates);
    ZArray<Single> levels;
    HorizontalStiffenerLevels(levels, blade.Stiffeners);
    OrderPlatesByLevel(blade.Plates, levels);
}

void StiffenerCutLines(PolylineList& lines, const ZArray<TY_Stiffener>& stiffeners)
{
    lines.Erase();
    if (!stiffeners.IsDim())
        return;
    // Each stiffener keeps its own entry, which stays empty when it has fewer than two cut points
    // or no piece inside the blade.
    lines.ReDim(1, stiffeners.UBound());
    for (int s = 1; s <= stiffeners.UBound(); ++s) {
        const TY_Stiffener& stiffener = stiffeners(s);
        const PointArray& cuts = stiffener.CutPoints;
        if (PointCount(cuts) <= 1)
            continue;
        PointArray& line = lines(s);
        // Piece k runs from cut point k to k + 1, so there is one piece fewer than there are
        // points.
        for (int piece = 1; piece < PointCount(cuts); ++piece) {
            if (!stiffener.CutData.InBounds(piece) || stiffener.CutData(piece) != kPieceInside)
                continue;
            // An inside piece adds both its ends. Four cut points with pieces 1 and 3 inside give
            // the points 1, 2, 3, 4; with pieces 1 and 2 inside they give 1, 2, 2, 3.
            line.ReDimPreserve(line.UBound() + 2);
            line(line.UBound() - 1) = cuts(piece);
            line(line.UBound()) = cuts(piece + 1);
        }
    }
}

void ZonesToPlates(PolylineList& zones, ZArray<TY_Plate>& plates)
{
    const int count = zones.UBound();
    if (count == 0) {
        plates.Erase();
        return;
    }
    // Plates that keep their number also keep their old data here, which belong to another zone
    // perhaps; CarryZoneData replaces or clears them afterwards.
    plates.ReDimPreserve(count);
    // The outlines are moved out, so the caller must not use zones after this.
    for (int i = 1; i <= count; ++i)
        plates(i).Polygon = std::move(zones(i));
}

void HorizontalStiffenerLevels(ZArray<Single>& levels, const ZArray<TY_Stiffener>& stiffeners)
{
    levels.Erase();
    for (int s = 1; s <= stiffeners.UBound(); ++s) {
        if (stiffeners(s).Orientation != codes::kHorizontalStiffener)
            continue;
        levels.ReDimPreserve(levels.UBound() + 1);
        levels(levels.UBound()) = stiffeners(s).Position;
    }
    // OrderPlatesByLevel searches the levels by bisection, which needs them ascending.
    std::sort(levels.begin(), levels.end());
}

void OrderPlatesByLevel(ZArray<TY_Plate>& plates, const ZArray<Single>& levels)
{
    const int n = plates.UBound();
    if (n == 0)
        return;
    // Each plate's band: the first level at or above its centroid; those
    // above every level (or with a centroid that is not a number) last.
    const std::span<const Single> ascending(levels.begin(), size_t(levels.Count()));
    // With levels at 1 and 2.5, centroids at 0.4, 1.8 and 3 fall into bands 0, 1 and 2. A centroid
    // exactly on a level belongs to the band below it.
    const auto bandOf = [&ascending](const TY_Plate& plate) {
        if (std::isnan(plate.CG.v))
            return std::ptrdiff_t(ascending.size());
        return std::lower_bound(ascending.begin(), ascending.end(), plate.CG.v) - ascending.begin();
    };
    // Pairs of band and present plate number; sorting these avoids moving whole plates about.
    std::vector<std::pair<std::ptrdiff_t, int>> order;
    order.reserve(size_t(n));
    for (int i = 1; i <= n; ++i)
        order.emplace_back(bandOf(plates(i)), i);
    // Band by band, each in its present order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    ZArray<TY_Plate> ordered;
    ordered.ReDim(1, n);
    for (int k = 1; k <= n; ++k) {
        // Each number occurs once in the order, so no plate is moved from twice. The order counts
        // from 0, the plates from 1.
        ordered(k) = std::move(plates(order[size_t(k - 1)].second));
        ordered(k).IsOrdered = kTrue;
    }
    plates = std::move(ordered);
}

int CarryZoneData(ZArray<TY_Plate>& plates, const ZArray<TY_Plate>& old)
{
    const int count = plates.UBound();
    // The old zone each new one takes its data from, 0 for none.
    std::vector<int> source(size_t(count) + 1, 0);
    // The extra element lets these vectors be indexed by plate number; entry 0 is not used.
    std::vector<bool> unchanged(size_t(old.UBound()) + 1, false);
    const PointGrid centroids = OldCentroids(old);
    for (int i = 1; i <= count; ++i)
        if (const int k = SameZoneAs(plates(i), old, centroids); k != 0) {
            source[size_t(i)] = k;
            unchanged[size_t(k)] = true;
        }
    // A second pass, because the unchanged zones must all be known before a held centroid can be
    // judged. When a new stiffener splits a plate, the part that holds the old centroid takes the
    // data and the other part starts without.
    for (int i = 1; i <= count; ++i)
        if (source[size_t(i)] == 0)
            source[size_t(i)] = SoleCentroidHeld(plates(i), old, centroids, unchanged);

    std::vector<bool> carried(size_t(old.UBound()) + 1, false);
    for (int i = 1; i <= count; ++i) {
        const int k = source[size_t(i)];
        if (k == 0) {
            // Clearing is needed because the plate may still hold the data of the old plate with
            // the same number.
            ClearPlateData(plates(i));
            continue;
        }
        TakePlateData(plates(i), old(k));
        carried[size_t(k)] = true;
    }
    int lost = 0;
    // Old plates without any data are not counted, as nothing was lost with them.
    for (int k = 1; k <= old.UBound(); ++k)
        if (!carried[size_t(k)] && HasPlateData(old(k)))
            ++lost;
    return lost;
}

bool PlateHasCentroid(const TY_Plate& plate)
{
    TY_PointUV centre;
    Single area = 0;
    return geo::ComputeGravityCenter(plate.Polygon, centre, area);
}

void CopyZones(ZArray<TY_Plate>& copy, const ZArray<TY_Plate>& plates)
{
    // Copies just what the matching needs, the centroid and the plate data, and leaves the
    // outlines out. Without plates the copy stays as handed in, so it should start empty.
    if (!plates.IsDim())
        return;
    copy.ReDim(1, plates.UBound());
    for (int i = 1; i <= plates.UBound(); ++i) {
        copy(i).CG = plates(i).CG;
        TakePlateData(copy(i), plates(i));
    }
}

void CheckStockAxisCrossings(const PointArray& nodes, Single x, const TY_RudderData& rudder,
                             Single& lowest, Single& highest, Single& secondLevel,
                             Single& fourthLevel, Single& firstCutOutHeight,
                             Single& secondCutOutHeight, Integer& status, Boolean show)
{
    status = kStockAxisOk;
    // Zeroed first, so that a wrong number of crossings leaves no levels from an earlier contour.
    lowest = highest = secondLevel = fourthLevel = firstCutOutHeight = secondCutOutHeight = 0;
    // Sets the status and tells the user if asked; it does not end the check, so each call is
    // followed by a return.
    auto fail = [&] {
        if (show)
            Ui().PostErrorLine(MessageText(Message::kBladeAxisIncoherent));
        status = kStockAxisIncoherent;
    };

    PointArray crossings;
    ZArray<Integer> pieceKinds;
    CutPolygonByLine(nodes, kCutLineVertical, x, 0, crossings, pieceKinds);
    const int n = PointCount(crossings);
    const Long type = rudder.eRudderType;
    if (!codes::IsRudderType(type)) {
        fail();
        return;
    }
    const int expected = codes::RudderTypeAxisCrossings(type);
    // Type 4 is accepted from four crossings up; the other types need exactly their own number.
    const bool countFits = type == codes::kRudderType4 ? n >= 4 : n == expected;
    if (!countFits) {
        fail();
        return;
    }
    // Reached when the type expects no crossing and there is none: the status is fine and the
    // levels stay 0.
    if (n == 0)
        return;
    auto v = [&](int k) { return crossings(k).v; };
    lowest = v(1);
    highest = v(n);
    // Crossings at 0, 2, 2.5 and 6 give the second level 2 and a cut-out height of 0.5. With six,
    // at 0, 2, 2.5, 4, 4.3 and 6, the fourth level is 4 and the second cut-out 0.3 high.
    if (expected == 4) {
        secondLevel = v(2);
        firstCutOutHeight = v(3) - v(2);
    } else if (expected == 6) {
        secondLevel = v(2);
        fourthLevel = v(4);
        firstCutOutHeight = v(3) - v(2);
        // A semi-spade rudder of type 4 may show only four crossings.
        if (n < 5) {
            // The extremes and the first cut-out are already filled in here, so the caller
            // receives them together with the incoherent status.
            fail();
            return;
        }
        secondCutOutHeight = v(5) - v(4);
    }
}

void UpdateContourFields(TY_RudderData& rudder, Boolean show)
{
    TY_BladeContour& contour = rudder.Blade.Contour;
    BladeExtents(contour);
    Single lowest = 0;
    Single highest = 0;
    Integer status = 0;
    // The cut-out fields are written straight into the contour. The extreme crossings and the
    // status are dropped, so a caller that needs the verdict must run the check itself.
    CheckStockAxisCrossings(contour.Nodes, rudder.X, rudder, lowest, highest, contour.ZCutLow, contour.ZCutUp,
                            contour.HCutLow, contour.HCutUp, status, show);
}

void TellIncoherentBlade(const TY_RudderData& rudder)
{
    // These receive results that nobody reads; the check is run for its message alone.
    Single lowest = 0, highest = 0, cutLow = 0, cutUp = 0, heightLow = 0, heightUp = 0;
    Integer status = 0;
    CheckStockAxisCrossings(rudder.Blade.Contour.Nodes, rudder.X, rudder, lowest, highest, cutLow, cutUp, heightLow,
                            heightUp, status, kTrue);
}

void BladeExtents(TY_BladeContour& contour)
{
    contour.ZMax = PolygonExtremePoint(contour.Nodes, kHighestV).v;
    contour.ZMin = PolygonExtremePoint(contour.Nodes, kLowestV).v;
    contour.XMin = PolygonExtremePoint(contour.Nodes, kLowestU).u;
    contour.XMax = PolygonExtremePoint(contour.Nodes, kHighestU).u;
}

void CopyPoints(const PointArray& source, PointArray& destination)
{
    const int n = PointCount(source);
    // An empty source erases the destination, so that no earlier points remain in it.
    if (n == 0) {
        destination.Erase();
        return;
    }
    destination.ReDim(1, n);
    for (int k = 1; k <= n; ++k)
        destination(k) = source(k);
}

void CopyPolylines(const PolylineList& source, PolylineList& destination)
{
    if (!source.IsDim())
        return;
    destination.ReDimPreserve(source.UBound());
    // An empty polyline is skipped, which leaves the destination's entry of that number as it was.
    for (int i = 1; i <= source.UBound(); ++i)
        if (PointCount(source(i)) > 0)
            CopyPoints(source(i), destination(i));
}
