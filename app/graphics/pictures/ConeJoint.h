// A cone joint in section: a shaft whose tapered end is pressed into the
// bore of a massive part and held by a nut on its threaded end. The stock's
// cone coupling and a pintle's both look like this.
#pragma once

#include "Sketch.h"

namespace pictures {

struct ConeJoint {
    double axis = 0;
    double largeEnd = 0;   // level of the cone's large end
    double smallEnd = 0;   // level of its small end
    double hubEnd = 0;     // end of the massive part beyond the large end
    double nutNear = 0, nutFar = 0;
    double threadEnd = 0;
    double rU = 0, r0 = 0, rG = 0, rN = 0, rE = 0;  // radii: large end, small end, thread, nut, massive part
};

// The joint with its large end at (axis, largeEnd), the cone narrowing
// downwards (direction +1) or upwards (-1); `unit` scales every size.
ConeJoint ConeJointAt(double axis, double largeEnd, double direction, double unit);

// The massive part in section, the cone, the thread and the nut. The shaft
// beyond the large end is the caller's.
void DrawConeJoint(Sketch& sketch, const ConeJoint& joint);

}  // namespace pictures
