// Rudder force, torque and stock moments of one force set (normal or ice).
#pragma once

#include "RecordTypes.h"

// (1 To 2) arrays are indexed by condition: 1 ahead, 2 astern. Speeds in
// knots, forces in N, levers in m, torques and moments in N·m.
struct ForceSet {
    Single NavCoef = 0;
    Fixed<Single, 1, 2> K1;  // aspect coefficient
    Fixed<Single, 1, 2> K2;  // profile coefficient
    Single K3 = 0;           // location coefficient
    Fixed<Single, 1, 2> CR;
    Fixed<Single, 1, 2> Lever;   // rudders without a horn
    Fixed<Single, 1, 2> CR1;     // blade part above the horn's lower level
    Fixed<Single, 1, 2> Lever1;
    Fixed<Single, 1, 2> CR2;     // blade part below that level
    Fixed<Single, 1, 2> Lever2;
    Fixed<Single, 1, 2> QR;
    Integer GoverningCondition = 0;
    Fixed<Single, 1, 2> MB;      // simplified formulas
    Fixed<Single, 1, 2> MBBeam;  // beam model
    Fixed<Single, 1, 2> Speed;   // the speed the force was computed with
    bool operator==(const ForceSet&) const = default;
};
