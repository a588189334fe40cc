// Rudders the fixtures are not, made from the fixtures of tests/data as a
// user could make them in the forms, for the tests that hold every number
// and label of a drawing clear on screen and on paper:
// - stiffeners that leave strips of plating narrower than a zone's number
//   beside the stock axis, with the axis through one, and along the
//   blade's edges;
// - contour nodes closer together than their numbers are tall;
// - a blade far smaller than the drawing it is shown in, and one far
//   larger than the fixtures'.
// Their derived data (cut lines, plating zones, contour levels, section
// shapes) are rebuilt as an edit rebuilds them.
#pragma once

#include "TY_Rudder.h"

#include <string>
#include <vector>

struct GeneratedRudder {
    std::string name;
    std::string fixture;                 // the fixture of tests/data it is made from
    void (*change)(TY_Rudder& project);  // what is made of it
};

const std::vector<GeneratedRudder>& GeneratedRudders();

// The rudder made from its fixture, read with the user-interface services
// installed; false when the fixture cannot be read.
bool MakeGeneratedRudder(const GeneratedRudder& rudder, TY_Rudder& project);

// The fixture of tests/data read; false when it cannot be.
bool ReadFixture(const std::string& fixture, TY_Rudder& project);

// Everything the blade and section views draw made `factor` times larger:
// the contour, the stiffeners, the stock axis, the bearings, the coupling's
// level, the sections and the horn; the drawing's extent grows with a
// larger blade, and stays with a smaller one.
void ScaleBlade(TY_Rudder& project, Single factor);

// The derived data of the rudder (cut lines, plating zones, contour levels,
// section shapes) rebuilt as an edit rebuilds them.
void RebuildDerived(TY_Rudder& project);
