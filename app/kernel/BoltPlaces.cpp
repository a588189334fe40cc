/*
 * Converts a flange bolt's place between x, y and radius, angle; the bolt's PolarCoordinates flag
 * decides which form is the source and which one follows.
 */
#include "kernel/BoltPlaces.h"

#include "core/CouplingFields.h"
#include "kernel/PolygonTools.h"

#include <cmath>

TY_PointUV BoltXY(const TY_PointUV& rt)
{
    return PolarToCartesian(rt.u, rt.v, kBoltTolerance);
}

TY_PointUV BoltRT(const TY_PointUV& xy)
{
    return CartesianToPolar(xy.u, xy.v);
}

bool BoltOtherForm(const TY_Bolts& bolts, int number, TY_PointUV& other)
{
    if (!bolts.Nodexy.InBounds(number) || !bolts.NodeRT.InBounds(number) || !bolts.PolarCoordinates.InBounds(number))
        return false;
    const TY_PointUV& xy = bolts.Nodexy(number);
    const TY_PointUV& rt = bolts.NodeRT(number);
    if (bolts.PolarCoordinates(number) != kFalse) {
        // Only the entered form is range-checked, before converting; on false, other keeps what
        // the caller had in it.
        if (!fields::kBoltRadius.range.Contains(rt.u) || !fields::kBoltAngle.range.Contains(rt.v))
            return false;
        other = BoltXY(rt);
    } else {
        if (!fields::kBoltX.range.Contains(xy.u) || !fields::kBoltY.range.Contains(xy.v))
            return false;
        other = BoltRT(xy);
    }
    return true;
}

bool BoltFormsAgree(const TY_Bolts& bolts, int number)
{
    const TY_PointUV& xy = bolts.Nodexy(number);
    // Compared as x, y, so angles a full turn apart still agree; with equal y, x of 0.3000 and
    // 0.3006 agree, 0.3000 and 0.3020 do not.
    const TY_PointUV rt = BoltXY(bolts.NodeRT(number));
    return std::hypot(xy.u - rt.u, xy.v - rt.v) <= kBoltTolerance;
}

TY_PointUV& OtherBoltForm(TY_Bolts& bolts, int number)
{
    // Refers to the list's own entry, so assigning to it changes bolts.
    return bolts.PolarCoordinates(number) != kFalse ? bolts.Nodexy(number) : bolts.NodeRT(number);
}

const TY_PointUV& OtherBoltForm(const TY_Bolts& bolts, int number)
{
    return bolts.PolarCoordinates(number) != kFalse ? bolts.Nodexy(number) : bolts.NodeRT(number);
}
