// Area properties of a blade or horn section and one stress check, shared by
// the blade-section and horn-section results.
#pragma once

#include "RecordTypes.h"

// Areas in m², first moments in m³, second moments in m⁴; x along the chord,
// y away from the centre line.
struct SectionSums {
    Single Area = 0;
    Single SumYA = 0;
    Single SumXA = 0;
    Single CentreX = 0;
    Single CentreY = 0;
    Single SumY2A = 0;
    Single SumX2A = 0;
    Single SumXYA = 0;
    bool operator==(const SectionSums&) const = default;
};

// Stresses in N/mm².
struct StressCheck {
    Single Value = 0;
    Single Allowable = 0;
    Single Ratio = 0;  // Value / Allowable
    bool operator==(const StressCheck&) const = default;
};
