// Rule stock diameters and stock bearing checks of one force set.
#pragma once

#include "RecordTypes.h"

// Mean pressure of one bearing in one condition, N/mm².
struct BearingCheck {
    Single Pressure = 0;
    Single Allowable = 0;
    Single Ratio = 0;  // Allowable / Pressure
    bool operator==(const BearingCheck&) const = default;
};

// Diameters in mm, reactions in N. (1 To 2) is the condition for the
// diameters and reactions, the bearing (1 lower, 2 upper) for PAllow,
// LenDiaRatio and Clearance.
struct StockResult {
    Single K1 = 0;
    Single DMaxBend = 0;
    Single RatioBend = 0;
    Single DMaxTors = 0;
    Single RatioTors = 0;
    Fixed<Single, 1, 2> DBend;
    Fixed<Single, 1, 2> DTors;
    Single DMaxBendDC = 0;
    Single RatioBendDC = 0;
    Single DMaxTorsDC = 0;
    Single RatioTorsDC = 0;
    Fixed<Single, 1, 2> DBendDC;
    Fixed<Single, 1, 2> DTorsDC;
    Fixed<Single, 1, 2> ReactLow;
    Fixed<Single, 1, 2> ReactUp;
    Fixed<Single, 1, 2> PAllow;
    Fixed<BearingCheck, 1, 2> BearLow;
    Fixed<BearingCheck, 1, 2> BearUp;
    Fixed<Single, 1, 2> LenDiaRatio;
    Fixed<Single, 1, 2> Clearance;
    Single BushMinThick = 0;
    bool operator==(const StockResult&) const = default;
};
