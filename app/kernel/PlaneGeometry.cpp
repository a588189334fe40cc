/*
 * Unpacks points into the single coordinates the libraries take and turns their integer results
 * into bools. The three functions named Library are reached through the header's inline tests,
 * which have already ruled out plain misses; the other two call the library each time.
 */
#include "kernel/PlaneGeometry.h"

#include "core/Dll_Rudder.h"
#include "core/Dll_Tamsil.h"

namespace geo {

bool LibraryIsSamePoint(const TY_PointUV& p, const TY_PointUV& q, Single tol)
{
    return dll::IsSamePoint(p.u, p.v, q.u, q.v, tol) != 0;
}

bool LibraryIsPointInSegment(const TY_PointUV& a, const TY_PointUV& b, const TY_PointUV& p, Single tol)
{
    return dll::IsPointInSegment(a.u, a.v, b.u, b.v, p.u, p.v, tol) != 0;
}

bool LibrarySegmentCut(const TY_PointUV& a, const TY_PointUV& b, SegmentCutKind kind, Single value,
                       TY_PointUV& crossing, Single tol)
{
    // The line's own coordinate goes in as value, the other as 0 for the library to compute:
    // vertical at 2.5 starts as x = 2.5, y = 0.
    Single x = kind == kCutVertical ? value : 0.0f;
    Single y = kind == kCutHorizontal ? value : 0.0f;
    if (dll::SegmentCut(a.u, a.v, b.u, b.v, kind, &x, &y, tol) == 0)
        return false;
    // Written only on success, so a miss leaves the caller's point alone.
    crossing = {x, y};
    return true;
}

bool SegmentIntersection(const TY_PointUV& a, const TY_PointUV& b, const TY_PointUV& c,
                         const TY_PointUV& d, TY_PointUV& crossing, Single tol)
{
    Single x = 0;
    Single y = 0;
    if (dll::SegmentIntersection(a.u, a.v, b.u, b.v, c.u, c.v, d.u, d.v, &x, &y, tol) == 0)
        return false;
    crossing = {x, y};
    return true;
}

bool ComputeGravityCenter(const ZArray<TY_PointUV>& ring, TY_PointUV& centre, Single& area)
{
    return dll::ComputeGravityCenter(ring.begin(), ring.UBound(), &centre, &area) != 0;
}

}  // namespace geo
