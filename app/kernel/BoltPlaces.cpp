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

bool FollowBoltPlaces(TY_Bolts& bolts)
{
    bool changed = false;
    for (int k = 1; k <= bolts.Nodexy.UBound(); ++k) {
        if (!bolts.NodeRT.InBounds(k) || !bolts.PolarCoordinates.InBounds(k))
            continue;
        TY_PointUV& xy = bolts.Nodexy(k);
        TY_PointUV& rt = bolts.NodeRT(k);
        if (bolts.PolarCoordinates(k) != kFalse) {
            if (!fields::kBoltRadius.range.Contains(rt.u) || !fields::kBoltAngle.range.Contains(rt.v)
                || SamePlace(xy, BoltXY(rt)))
                continue;
            xy = BoltXY(rt);
        } else {
            if (!fields::kBoltX.range.Contains(xy.u) || !fields::kBoltY.range.Contains(xy.v)
                || SamePlace(xy, BoltXY(rt)))
                continue;
            rt = BoltRT(xy);
        }
        changed = true;
    }
    return changed;
}
