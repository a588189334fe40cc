/*
 * Sums signed edge cross products around a closed ring to get its area and centroid.
 */
#include "GravityCenter.h"

#include <cmath>

namespace rudder {

bool ComputeGravityCenter(const TY_PointUV* points, Long count, TY_PointUV& centre, Single& area)
{
    if (!points || count < 3)
        return false;
    Single a = 0;
    Single mu = 0;
    Single mv = 0;
    area = 0;
    for (Long i = 0; i + 1 < count; ++i) {
        const TY_PointUV& p = points[i];
        const TY_PointUV& q = points[i + 1];
        const Single c = p.u * q.v - p.v * q.u;
        a += c;
        mu += c * (p.u + q.u) / 3.0f;
        mv += c * (p.v + q.v) / 3.0f;
    }
    if (a == 0)
        return false;
    // The winding's sign cancels in the quotient: a unit square from the origin gives a = 2, mu =
    // 1, so u = 0.5.
    centre.u = mu / a;
    centre.v = mv / a;
    area = std::fabs(a) / 2.0f;
    return true;
}

}  // namespace rudder
