// Area and centroid of a plane polygon.
#pragma once

#include "TY_Rudder.h"

namespace rudder {

// The area (always positive) and the centroid of the closed ring of count
// points (the last point repeats the first; the closing edge back to the
// first point is not added). Returns false, leaving centre untouched, when
// there are fewer than three points or the area is zero; area is then 0 for
// a zero area and untouched for too few points. Single arithmetic throughout.
bool ComputeGravityCenter(const TY_PointUV* points, Long count, TY_PointUV& centre, Single& area);

}  // namespace rudder
