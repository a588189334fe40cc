// Rudders drawn at random from a seed, for the tests that hold every number
// of every drawing readable whatever the rudder: one of the fixtures of
// tests/data (so its rudder type, horn, bearings and coupling) made the size
// of a blade of 0.5 to 80 m², with an outline of 4 to 80 nodes whose
// corners are rounded by or crowded with nodes 1 to 5 cm apart and whose
// edges carry runs of nodes 1 cm to metres apart, a horn recess now and
// then; stiffeners spread over the blade with strips of 1 mm to 20 cm beside
// the stock axis and along the edges, several narrow strips side by side;
// blade sections of profiles whose noses are dense with nodes, with webs,
// and horn sections made so too. The same seed makes the same rudder in
// every build, whatever its compiler and standard library.
#pragma once

#include "TY_Rudder.h"

#include <string>

// The rudder of the seed, its derived data rebuilt as an edit rebuilds
// them, and what it is in a few words ("seed 12: spade_container_200m,
// 14.2 m², 37 nodes, 19 stiffeners, 104 zones, 2 sections"); false when
// its fixture cannot be read.
bool MakeRandomRudder(unsigned seed, TY_Rudder& project, std::string& summary);
