// Point arrays written out as lists, for the geometry tests.
#pragma once

#include "kernel/PolygonTools.h"

#include <initializer_list>
#include <ostream>

inline PointArray Points(std::initializer_list<TY_PointUV> points)
{
    PointArray array;
    array.ReDim(1, int(points.size()));
    int i = 1;
    for (const TY_PointUV& p : points)
        array(i++) = p;
    return array;
}

inline std::ostream& operator<<(std::ostream& out, const TY_PointUV& p)
{
    return out << "(" << p.u << ", " << p.v << ")";
}

// The closed rectangle from (u0, v0) to (u1, v1), counter-clockwise.
inline PointArray Rectangle(Single u0, Single v0, Single u1, Single v1)
{
    return Points({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}, {u0, v0}});
}

#include <vector>

inline std::vector<TY_PointUV> ToVector(const PointArray& points)
{
    return std::vector<TY_PointUV>(points.begin(), points.end());
}
