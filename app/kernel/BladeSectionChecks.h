// Stress checks of a horizontal blade section: bending, shear and their
// combination per condition, against the allowable stresses of its location.
#pragma once

#include "core/results/SectionResult.h"

enum SectionCheckStatus : Integer {
    kSectionChecked = 0,
    // The section has no section modulus or no area: the checks that need
    // them hold no stress and the ratio kRatioNotCalculable.
    kSectionNotCalculable = 1,
};

// Checks the section with the loads of the governing force set (the ice set
// when iceGoverns) and stores the checks into the group chosen by iceGoverns
// and recess. k is the blade material factor; hornFlag the rudder's horn flag.
Integer CheckSectionStresses(Single k, Boolean recess, SectionResult& result, Boolean iceGoverns, Long ruleSet,
                             Boolean hornFlag);
