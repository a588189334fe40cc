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

// A type 2 blade whose stock axis u = 1 runs through a cut-out from the aft
// edge: the axis crosses the contour at v = 0, 1, 2.5 and 4.
inline PointArray CutOutBlade()
{
    return Points({{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 2.5f}, {1.5f, 2.5f}, {1.5f, 1}, {0, 1}, {0, 0}});
}

#include <vector>

inline std::vector<TY_PointUV> ToVector(const PointArray& points)
{
    return std::vector<TY_PointUV>(points.begin(), points.end());
}
