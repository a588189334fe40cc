// Rule thicknesses and spacings of the blade's plating fields.
#pragma once

#include "ZArray.h"
#include "RecordTypes.h"

// One reinforcement choice of a plating field; thicknesses in mm, the "0"
// fields without the material correction.
struct ReinforcementResult {
    Boolean Present = 0;
    Single TPlate = 0;
    Single ThicknessRatio = 0;
    Single TPlate0 = 0;
    Single THorWeb = 0;
    Single THorWeb0 = 0;
    Single TVertWeb = 0;
    Single TVertWeb0 = 0;
    bool operator==(const ReinforcementResult&) const = default;
};

// One plating field; spacings in m, thicknesses in mm.
struct PlateResult {
    Single SpacingX = 0;
    Single SpacingXRule = 0;
    Single SpacingXRatio = 0;
    Single SpacingZ = 0;
    Single SpacingZRule = 0;
    Single SpacingZRatio = 0;
    Single ShortSide = 0;
    Single LongSide = 0;
    Single TRule = 0;
    Single TRule0 = 0;
    Boolean Reinforced = 0;
    Fixed<ReinforcementResult, 1, 2> Reinf;  // 1 main choice, 2 additional choice
    bool operator==(const PlateResult&) const = default;
};

struct PlatingResult {
    ZArray<PlateResult> PlateResults;  // one per plate, in the order of the blade's plates
    Single K = 0;
    Single K1 = 0;
    bool operator==(const PlatingResult&) const = default;
};
