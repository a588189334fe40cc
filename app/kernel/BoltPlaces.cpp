#include "kernel/BoltPlaces.h"

#include "core/CouplingFields.h"
#include "kernel/PolygonTools.h"

#include <cmath>

namespace {

bool SamePlace(const TY_PointUV& a, const TY_PointUV& b)
{
    return std::hypot(a.u - b.u, a.v - b.v) <= kBoltTolerance;
}

}  // namespace

TY_PointUV BoltXY(const TY_PointUV& rt)
{
    return PolarToCartesian(rt.u, rt.v, kBoltTolerance);
}

TY_PointUV BoltRT(const TY_PointUV& xy)
{
    return CartesianToPolar(xy.u, xy.v);
}

bool FollowBoltPlace(TY_Bolts& bolts, int number)
{
    if (!bolts.Nodexy.InBounds(number) || !bolts.NodeRT.InBounds(number) || !bolts.PolarCoordinates.InBounds(number))
        return false;
    TY_PointUV& xy = bolts.Nodexy(number);
    TY_PointUV& rt = bolts.NodeRT(number);
    if (SamePlace(xy, BoltXY(rt)))
        return false;
    if (bolts.PolarCoordinates(number) != kFalse) {
        if (!fields::kBoltRadius.range.Contains(rt.u) || !fields::kBoltAngle.range.Contains(rt.v))
            return false;
        xy = BoltXY(rt);
    } else {
        if (!fields::kBoltX.range.Contains(xy.u) || !fields::kBoltY.range.Contains(xy.v))
            return false;
        rt = BoltRT(xy);
    }
    return true;
}

bool FollowBoltPlaces(TY_Bolts& bolts)
{
    bool changed = false;
    for (int k = 1; k <= bolts.Nodexy.UBound(); ++k)
        changed = FollowBoltPlace(bolts, k) || changed;
    return changed;
}
