// Properties, loads and stress checks of one horizontal blade section.
#pragma once

#include "core/results/SectionSums.h"

// The checks of one set of loads, per condition (1 ahead, 2 astern).
struct SectionChecks {
    Fixed<StressCheck, 1, 2> Bending;
    Fixed<StressCheck, 1, 2> Shear;
    Fixed<StressCheck, 1, 2> Equivalent;
    bool operator==(const SectionChecks&) const = default;
};

struct SectionResult {
    SectionSums Total;    // plating and webs
    SectionSums Plating;  // plating alone
    Single W = 0;         // section modulus, m³
    Single YMax = 0;      // largest absolute profile ordinate, m
    Fixed<Single, 1, 2> MNormal;  // N·m
    Fixed<Single, 1, 2> QNormal;  // N
    SectionChecks ChecksNormal;
    Fixed<Single, 1, 2> MIce;
    Fixed<Single, 1, 2> QIce;
    SectionChecks ChecksIce;
    SectionChecks ChecksNormalRecess;
    SectionChecks ChecksIceRecess;
    bool operator==(const SectionResult&) const = default;
};
