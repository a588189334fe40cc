#include "kernel/PlaneGeometry.h"

#include "core/Dll_Rudder.h"
#include "core/Dll_Tamsil.h"

namespace geo {

bool IsSamePoint(const TY_PointUV& p, const TY_PointUV& q, Single tol)
{
    // The library's test is narrower than a segment test's reach.
    if (!MayBeNear(p.u, p.u, q.u, tol) || !MayBeNear(p.v, p.v, q.v, tol))
        return false;
    return dll::IsSamePoint(p.u, p.v, q.u, q.v, tol) != 0;
}

bool IsPointInSegment(const TY_PointUV& a, const TY_PointUV& b, const TY_PointUV& p, Single tol)
{
    if (!MayTouchSegment(a, b, p, tol))
        return false;
    return dll::IsPointInSegment(a.u, a.v, b.u, b.v, p.u, p.v, tol) != 0;
}

bool SegmentCut(const TY_PointUV& a, const TY_PointUV& b, SegmentCutKind kind, Single value,
                TY_PointUV& crossing, Single tol)
{
    // The crossing lies on the line, so its coordinate across the line is
    // value itself.
    const bool mayCross = kind == kCutVertical ? MayBeNear(a.u, b.u, value, tol) : MayBeNear(a.v, b.v, value, tol);
    if (!mayCross)
        return false;
    Single x = kind == kCutVertical ? value : 0.0f;
    Single y = kind == kCutHorizontal ? value : 0.0f;
    if (dll::SegmentCut(a.u, a.v, b.u, b.v, kind, &x, &y, tol) == 0)
        return false;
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
