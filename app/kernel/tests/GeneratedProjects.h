// Valid projects the fixtures do not hold, made from them: each a fixture
// of tests/data opened as the program opens it, then varied the way a
// designer could have made it otherwise (seeded, so the same project each
// time): another stiffener layout (an almost vertical stiffener among it),
// horn sections added and taken away, the solepiece's spans and their link
// to a solepiece section, a circle of bolts entered some by their radius
// and angle and some by x and y, the beam model's values linked to other
// sections, to a diameter or typed, another rudder type with a horn (the
// horn as a spring, with its factors), and other rules or services (an
// inland tug, the ranges IN and IN(X), a ship switched to the inland
// rules). Each opens without a value named out of range and computes;
// GeneratedProjectsTest holds the generator to that.
#pragma once

#include "TY_Rudder.h"

#include <QByteArray>

#include <ostream>
#include <random>
#include <vector>

struct GeneratedProject {
    const char* name;     // as a test's parameter names it
    const char* fixture;  // the file of tests/data it is made from
    unsigned seed;  // of the one random sequence the variations draw from
    // The variations, applied in this order; each says whether it applies
    // to the project.
    std::vector<bool (*)(TY_Rudder&, std::mt19937&)> variations;
};

void PrintTo(const GeneratedProject& project, std::ostream* out);

// Every generated project, listed without making any: a test lists them
// before it runs.
const std::vector<GeneratedProject>& GeneratedProjects();

// The project's data file, as a save of the varied project writes it with
// the fixture's header; empty when the fixture cannot be read or a
// variation does not apply to it.
QByteArray GeneratedFile(const GeneratedProject& project);
