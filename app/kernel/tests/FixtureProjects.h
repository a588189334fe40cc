// Complete rudder projects of real ship sizes, built in code: the projects
// behind the data files in tests/data. Each has its materials, blade contour
// with stiffeners and plate data, blade sections, stock and bearings,
// coupling, pintles and direct-calculation data, and horn sections where its
// rudder type has a horn.
//
// The datafile_fixtures program writes them with the program's own writer;
// the tests check that the files still hold these projects.
#pragma once

#include "TY_Rudder.h"

#include <QString>

#include <vector>

struct FixtureProject {
    QString fileName;  // inside tests/data
    TY_Rudder project;
};

// Every fixture project, its blade geometry prepared (zones rebuilt) and its
// plate data set zone by zone.
std::vector<FixtureProject> AllFixtureProjects();
