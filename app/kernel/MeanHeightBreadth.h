// Mean height and mean breadth of a polygon, from its edges classed as
// bottom, top, aft (lower u) and forward (higher u) sides.
#pragma once

#include "kernel/PolygonTools.h"

// The side an edge belongs to.
enum SideCode : Integer { kSideNone = 0, kSideBottom = 1, kSideTop = 2, kSideLowerU = 3, kSideHigherU = 4 };

// Hmean is the mean midpoint height of the top edges less that of the bottom
// edges, Bmean the same with the abscissas of the higher-u and lower-u edges.
// The polygon must be explicitly closed. A missing side shows its message box
// and sets the status to 4, leaving that output unwritten.
void ComputeMeanHeightBreadth(const PointArray& polygon, const TY_PointUV& centroid, Single& bmean,
                              Single& hmean, Integer& status);

// The inclination of the edge p-q in degrees, in (-90, 90], whatever its
// direction along u; 90 for an edge shorter than 0.001 in u. False, with the
// angle untouched, when p and q coincide within the tolerance.
Boolean EdgeAngle(const TY_PointUV& p, const TY_PointUV& q, Single& angle, Single tolerance, Single pi);

// Half the sum of u(i-1) v(i) - u(i) v(i-1) over the explicit edges: positive
// for an outline that runs counter-clockwise.
void SignedArea(const PointArray& points, Single& area);
