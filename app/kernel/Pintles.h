// The pintles: their number from the rudder type, and the check of each
// pintle, its cone in the gudgeon and its bearing.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// Status shared by all pintles of one computation; a later failure
// overwrites an earlier one.
enum PintleStatus : Integer {
    kPintleOk = 0,
    kPintleNoMaterial = 1,
    kPintleNullDiameter = 2,
    kPintleNullBearingLength = 3,
    kPintleNullTs = 4,
    kPintleNullOuterDiameter = 5,
    kPintleNullDg = 6,
    kPintleNullTi = 7,
    kPintleNullLc = 8,
};

// The number of pintles the rudder type gives; for an unknown type the
// number the rudder data hold.
Integer PintleCountOf(const TY_RudderData& rudder);

// Checks pintle i (1 to 3) into PintleResults(i) of the results. The support
// forces and moments (FaNormal, MbNormal, FaIce, MbIce) must already be there.
// status is never cleared here: a failure on one pintle also suppresses the
// push-up lengths of the pintles after it.
void ComputePintle(Long ruleSet, const TY_RudderData& rudder, int i, const MaterialsRef& materials,
                   TY_ResRudder& results, Integer& status);
