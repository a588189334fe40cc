/*
 * Computes the area, centroid and mean dimensions of the blade from its contour, and the areas
 * ahead of the stock axis. ComputeBladeGeometry runs the steps in order and stops at the first
 * failure, leaving the later results as they were. The partial areas come from cutting the contour
 * along a straight line and sorting the zones by their centroids, first against the axis x and
 * then against the level z. Without a horn the total area ahead is enough; with one the blade is
 * also split at the level handed in.
 */
#include "kernel/BladeGeometry.h"

#include "core/Messages.h"
#include "core/MessageTexts.h"
#include "kernel/MeanHeightBreadth.h"
#include "kernel/PlaneGeometry.h"
#include "kernel/PolygonCutting.h"

#include <utility>

namespace {

constexpr Single kGeometryTolerance = 1e-5f;

// Splits the contour along the line of the given kind through value, using
// all its crossings as one cut polyline. False, with zones empty, when the
// line crosses the contour fewer than twice.
bool SplitAlongLine(const PointArray& contour, Integer kind, Single value, PolylineList& zones,
                    Single tolerance)
{
    zones.Erase();
    PointArray crossings;
    ZArray<Integer> pieceKinds;
    CutPolygonByLine(contour, kind, value, 0, crossings, pieceKinds);
    if (PointCount(crossings) < 2)
        return false;
    PolylineList lines;
    lines.ReDim(1, 1);
    lines(1) = crossings;
    SplitPolygonByPolylines(contour, lines, zones, tolerance);
    return true;
}

}  // namespace

void ComputeBladeGeometry(const TY_RudderData& rudder, Boolean hornFlag, Single axisZCutLow,
                          BladeGeoResult& result, Integer& status)
{
    const PointArray& contour = rudder.Blade.Contour.Nodes;
    if (PointCount(contour) == 0) {
        status = kBladeGeoNoContour;
        return;
    }
    TY_PointUV centroid;
    Single area = 0;
    // A failed centroid is turned into area 0, so the run leaves through the no-area status below,
    // with AT already set to AreaHP alone.
    if (!geo::ComputeGravityCenter(contour, centroid, area)) {
        centroid = {};
        area = 0;
    }
    result.Centroid = centroid;
    result.A = area;
    result.AT = area + rudder.AreaHP;
    if (result.A == 0) {
        status = kBladeGeoNoArea;
        return;
    }
    ComputeMeanHeightBreadth(contour, result.Centroid, result.Bmean, result.Hmean, status);
    if (status != kBladeGeoOk)
        return;

    if (!hornFlag) {
        PolylineList zones;
        AreaAheadOfAxis(contour, rudder.X, zones, result.AF, kGeometryTolerance);
        return;
    }

    const Single z = axisZCutLow;
    PolylineList parts;
    TY_PointUV centroidAbove, centroidBelow;
    Single areaAbove = 0;
    Single areaBelow = 0;
    SplitBladeAtLevel(contour, z, parts, centroidAbove, centroidBelow, areaAbove, areaBelow,
                      kGeometryTolerance);
    PolylineList zones;
    AreasAheadOfAxisByLevel(contour, rudder.X, z, zones, result.AFPart(1), result.AFPart(2),
                            kGeometryTolerance);
    // The empty zone list is what tells that the axis misses the blade, as AreasAheadOfAxisByLevel
    // returns no status.
    if (zones.UBound() == 0) {
        status = kBladeGeoAxisMisses;
        return;
    }
    // A level that misses the blade, or only runs along its outline, leaves
    // no two parts: the run goes on without them.
    if (parts.UBound() < 2) {
        PostError(MessageText(Message::kErrorPrefix), {MessageText(Message::kFlatPartZ)});
        return;
    }
    result.APart(1) = areaAbove;
    result.APart(2) = areaBelow;
    // Pairing parts(1) with the upper centroid relies on SplitBladeAtLevel having put the upper
    // part first.
    ComputeMeanHeightBreadth(parts(1), centroidAbove, result.BmeanPart(1), result.HmeanPart(1), status);
    ComputeMeanHeightBreadth(parts(2), centroidBelow, result.BmeanPart(2), result.HmeanPart(2), status);
}

void SplitBladeAtLevel(const PointArray& contour, Single z, PolylineList& parts,
                       TY_PointUV& centroidAbove, TY_PointUV& centroidBelow, Single& areaAbove,
                       Single& areaBelow, Single tolerance)
{
    if (!SplitAlongLine(contour, kCutLineHorizontal, z, parts, tolerance))
        return;
    bool secondIsUpper = false;
    for (int k = 1; k <= 2 && k <= parts.UBound(); ++k) {
        TY_PointUV centre;
        Single area = 0;
        geo::ComputeGravityCenter(parts(k), centre, area);
        // With z = 3, a part whose centroid lies at 4.2 is the upper one and a part at 1.5 the
        // lower. If the part at 4.2 came second, the two polygons are swapped after the loop; the
        // areas and centroids are already in the right outputs.
        if (centre.v > z) {
            areaAbove = area;
            centroidAbove = centre;
            secondIsUpper = k == 2;
        } else {
            areaBelow = area;
            centroidBelow = centre;
        }
    }
    if (secondIsUpper)
        std::swap(parts(1), parts(2));
}

void AreasAheadOfAxisByLevel(const PointArray& contour, Single x, Single z, PolylineList& zones,
                             Single& aheadAbove, Single& aheadBelow, Single tolerance)
{
    if (!SplitAlongLine(contour, kCutLineVertical, x, zones, tolerance))
        return;
    // Cleared only once the split has succeeded, so that a miss leaves the caller's values alone.
    aheadAbove = 0;
    aheadBelow = 0;
    for (int k = 1; k <= zones.UBound(); ++k) {
        TY_PointUV centre;
        Single area = 0;
        // Written as a negation so that a centroid that is not a number is skipped too, like one
        // on the axis itself.
        if (!geo::ComputeGravityCenter(zones(k), centre, area) || !(centre.u > x))
            continue;
        // A zone whose centroid lies exactly at the level counts in neither sum.
        if (centre.v > z)
            aheadAbove += area;
        else if (centre.v < z)
            aheadBelow += area;
    }
}

void AreaAheadOfAxis(const PointArray& contour, Single x, PolylineList& zones, Single& ahead,
                     Single tolerance)
{
    if (!SplitAlongLine(contour, kCutLineVertical, x, zones, tolerance))
        return;
    ahead = 0;
    // A zone counts with its whole area or not at all. As the contour is cut at x, zones of 6 and
    // 4 m² with centroids at x + 1 and x - 1 give 6 m².
    for (int k = 1; k <= zones.UBound(); ++k) {
        TY_PointUV centre;
        Single area = 0;
        if (geo::ComputeGravityCenter(zones(k), centre, area) && centre.u > x)
            ahead += area;
    }
}
