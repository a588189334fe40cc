// Plane-geometry tools on point arrays: point in polygon, extreme points,
// polar conversion, the longest runs inside a polygon, the largest ordinate
// of a profile of parabolic arcs and small array helpers.
//
// A point array is indexed from 1 and its point count is its upper bound (0
// when it is not dimensioned). The tools here close a polygon implicitly (the
// edge from the last point back to the first is used too); an explicitly
// closed polygon works as well.
#pragma once

#include "TY_Rudder.h"
#include "kernel/PlaneGeometry.h"

#include <span>

using PointArray = ZArray<TY_PointUV>;
// Cut polylines and plating zones: one point array each, indexed from 1.
using PolylineList = ZArray<PointArray>;

// Point count of a point array: its upper bound, 0 when not dimensioned.
inline int PointCount(const PointArray& points) { return points.UBound(); }

// How near an edge a point counts as inside the polygon.
constexpr Single kOnEdgeTolerance = 1e-6f;

// True when (u, v) is inside the polygon or within kOnEdgeTolerance of one of
// its edges; False for a polygon without points.
Boolean IsInsidePolygon(const PointArray& polygon, Single u, Single v);
// The same for a polygon whose points are held elsewhere.
Boolean IsInsidePolygon(std::span<const TY_PointUV> points, Single u, Single v);
// The same from some of its edges, by number (edge i runs from point i to
// point i + 1, the last edge from the last point back to the first): those
// near the point, which decide (PolygonIndex.h), give the same answer as
// all of them.
Boolean IsInsidePolygon(std::span<const TY_PointUV> points, std::span<const int> edges, Single u, Single v);

// The band of v that the points of a polygon span; NaN bounds when a point's
// v is NaN.
struct PolygonBand {
    Single low = 0;
    Single high = 0;
};
PolygonBand PolygonVBand(const PointArray& polygon);
PolygonBand PolygonVBand(std::span<const TY_PointUV> points);

// False only where IsInsidePolygon is certainly False for a point at v: v
// lies clearly below or above the polygon's band, beyond the on-edge
// tolerance. Lets a caller that tests many points against one polygon, or a
// point against many polygons, skip the walk over the edges for most of
// them. (Outside the band every edge lies beyond the reach of the on-edge
// test, and every point lies on the same side of v, so no edge crosses the
// ray.)
inline bool MayBeInsideBand(const PolygonBand& band, Single v)
{
    return geo::MayBeNear(band.low, band.high, v, kOnEdgeTolerance);
}

// The box the points of a polygon span, widened by a reach on every side;
// NaN corners when a coordinate is NaN.
struct PolygonBox {
    TY_PointUV low;
    TY_PointUV high;
};
PolygonBox PolygonBounds(std::span<const TY_PointUV> points, Single reach);
PolygonBox PolygonBounds(const PointArray& polygon, Single reach);

// Directions of PolygonExtremePoint.
enum ExtremeDirection : Integer { kLowestV = 1, kHighestV = 2, kLowestU = 3, kHighestU = 4 };

// The first point with the smallest v (1), largest v (2), smallest u (3) or
// largest u (4); (0, 0) for no point, point 1 for any other direction.
TY_PointUV PolygonExtremePoint(const PointArray& points, Integer direction);

// (r cos a, r sin a) with the angle in degrees, whole turns left out; a
// coordinate below the tolerance in size becomes 0.
TY_PointUV PolarToCartesian(Single r, Single angleDegrees, Single tolerance);

// r in u and the angle in degrees, in [0, 360), in v. A point on the v axis
// gives r = |v| and the angle 90 (v >= 0) or 270 (v < 0).
TY_PointUV CartesianToPolar(Single u, Single v);

// The longest horizontal and vertical straight runs inside the polygon,
// measured along the lines through its points. The last point is taken as
// the closing copy of the first; with fewer than three points the outputs
// are left untouched.
void PolygonMaxRuns(const PointArray& polygon, Single& longestHorizontal, Single& longestVertical);

// Axes of LineCrossings.
enum CrossingAxis : Long { kVerticalLine = 1, kHorizontalLine = 2 };

// The crossings of the line u = value (axis 1, their v) or v = value (axis 2,
// their u) with every edge of the polygon, sorted ascending in an array
// indexed from 0. A crossing at a vertex appears twice. True when at least
// one crossing was found.
Boolean LineCrossings(const PointArray& polygon, Single value, Long axis, ZArray<Single>& crossings,
                      Single tolerance);

// The largest absolute ordinate of a profile whose segment i (point i to
// point i + 1) is a parabolic arc of coefficient coefficients(i).
Single MaxProfileOrdinate(const PointArray& points, const ZArray<Single>& coefficients);

// The smallest value and the index of its first occurrence; 0 and 0 for an
// array that is not dimensioned.
void MinOfArray(const ZArray<Single>& values, Single& minimum, Integer& index);

// Appends a copy of the first point to a dimensioned point array.
void ClosePolyline(PointArray& points);

// True when the array holds at least two values and no two neighbours differ
// by more than the tolerance.
Boolean AreValuesEqual(const ZArray<Single>& values, Single tolerance);
