// The libraries' plane geometry put in terms of points: the point and segment
// tests of the utility library and the polygon centroid of the rudder library.
//
// The kernel's polygon routines call these instead of the library functions
// directly, so that each call site reads as the geometry it asks for. The
// polygon routines ask these tests about every edge, and most edges lie far
// from the point or line in question: where the answer is plainly no,
// IsSamePoint, IsPointInSegment and SegmentCut give it here without the
// library call.
#pragma once

#include "TY_Rudder.h"

#include <cmath>

namespace geo {

// Pi in single precision, as the kernel's formulas and angles take it.
inline constexpr Single kPi = 3.141593f;

// Whether x may lie within reach of the interval from a to b as the library's
// segment tests measure it: false only where their answer is certainly no.
// They accept a point whose foot on the segment's line lies within tol of
// the segment's box and which lies within tol of that foot, so nothing
// further out than twice tol passes. The reach adds a third tol and a term
// relative to x far above the rounding of the coordinates on the way, these
// differences included. A NaN gives true.
inline bool MayBeNear(Single a, Single b, Single x, Single tol)
{
    const Single reach = 3 * std::fabs(tol) + 1e-9f * std::fabs(x);
    const Single da = a - x;
    const Single db = b - x;
    return !((da > reach && db > reach) || (da < -reach && db < -reach));
}

// False only where IsPointInSegment is certainly false; cheap enough to ask
// of every edge of a polygon before the library test.
inline bool MayTouchSegment(const TY_PointUV& a, const TY_PointUV& b, const TY_PointUV& p, Single tol)
{
    return MayBeNear(a.u, b.u, p.u, tol) && MayBeNear(a.v, b.v, p.v, tol);
}

// Line kinds of SegmentCut: the vertical line u = value (the crossing's v is
// computed) and the horizontal line v = value (its u is computed).
enum SegmentCutKind : Integer { kCutVertical = 1, kCutHorizontal = 2 };

// The library tests themselves, asked only where the answer may be yes.
bool LibraryIsSamePoint(const TY_PointUV& p, const TY_PointUV& q, Single tol);
bool LibraryIsPointInSegment(const TY_PointUV& a, const TY_PointUV& b, const TY_PointUV& p, Single tol);
bool LibrarySegmentCut(const TY_PointUV& a, const TY_PointUV& b, SegmentCutKind kind, Single value,
                       TY_PointUV& crossing, Single tol);

// Both coordinates differ by less than tol (strict).
inline bool IsSamePoint(const TY_PointUV& p, const TY_PointUV& q, Single tol)
{
    // The library's test is narrower than a segment test's reach.
    return MayBeNear(p.u, p.u, q.u, tol) && MayBeNear(p.v, p.v, q.v, tol) && LibraryIsSamePoint(p, q, tol);
}

// p lies within tol of the segment from a to b.
inline bool IsPointInSegment(const TY_PointUV& a, const TY_PointUV& b, const TY_PointUV& p, Single tol)
{
    return MayTouchSegment(a, b, p, tol) && LibraryIsPointInSegment(a, b, p, tol);
}

// Where the segment a-b crosses the line of the given kind through value;
// false when it does not (a segment along the line gives no crossing).
inline bool SegmentCut(const TY_PointUV& a, const TY_PointUV& b, SegmentCutKind kind, Single value,
                       TY_PointUV& crossing, Single tol)
{
    // The crossing lies on the line, so its coordinate across the line is
    // value itself; a segment parallel to the line, its ends at one
    // coordinate across it, has no crossing.
    const Single aAcross = kind == kCutVertical ? a.u : a.v;
    const Single bAcross = kind == kCutVertical ? b.u : b.v;
    const bool mayCross = aAcross != bAcross && MayBeNear(aAcross, bAcross, value, tol);
    return mayCross && LibrarySegmentCut(a, b, kind, value, crossing, tol);
}

// The common point of the segments a-b and c-d.
bool SegmentIntersection(const TY_PointUV& a, const TY_PointUV& b, const TY_PointUV& c,
                         const TY_PointUV& d, TY_PointUV& crossing, Single tol);

// Area (positive) and centroid of a closed ring of points; false, with the
// outputs untouched, for fewer than three points, and false with the area 0
// for a ring that encloses no area.
bool ComputeGravityCenter(const ZArray<TY_PointUV>& ring, TY_PointUV& centre, Single& area);

}  // namespace geo
