// Rudder force, torque and the simplified stock bending moment of one force
// set (normal or ice), for the ahead (1) and astern (2) conditions.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// Levels (m) where the stock axis crosses the blade contour.
struct StockAxisLevels {
    Single zBottom = 0;  // lowest crossing
    Single zTop = 0;     // highest crossing
    Single z2 = 0;       // second crossing: the lower level of the horn
};

// The crossing levels as the results record holds them.
StockAxisLevels AxisLevelsOf(const TY_ResRudder& results);

// Status of ComputeForceAndTorque and SimplifiedStockMoment.
enum ForceStatus : Integer {
    kForceOk = 0,
    kForceNoBendingMoment = 1,  // the lower-bearing geometry gives no moment
};

// Fills every field of the force set except MBBeam. For rudder types 5 to 11
// the status becomes kForceOk or kForceNoBendingMoment; for other types it is
// left as it was. speeds(1) is the ahead speed, speeds(2) the astern speed
// (knots); the force set keeps them as its Speed.
void ComputeForceAndTorque(const Fixed<Single, 1, 2>& speeds, const TY_ShipData& ship, Boolean iceFlag,
                           const TY_RudderData& rudder, const RuleData& ruleData,
                           const StockAxisLevels& levels, const BladeGeoResult& geometry,
                           ForceSet& forces, Integer& status);

// Fills NavCoef, K1, K2, K3 and CR. A is the blade area, AT the blade plus
// horn area (it enters only the aspect coefficient), h the mean height.
void ComputeRudderForce(const TY_ShipData& ship, Boolean iceFlag, const TY_RudderData& rudder, Single A,
                        Single AT, Single h, const Fixed<Single, 1, 2>& speeds, ForceSet& forces);

// Lengths (m) of the simplified moment formulas. l30 is set for rudder types
// 7, 9 and 10 only.
struct MomentLengths {
    Single l10 = 0;
    Single l30 = 0;
    Single l20 = 0;
};

MomentLengths SimplifiedMomentLengths(Long rudderType, const TY_RudderData& rudder,
                                      const StockAxisLevels& levels);

struct MomentCoefs {
    Single c1 = 0;
    Single c2 = 0;
    Single c3 = 0;
    Single c4 = 0;
    Single c5 = 0;
    Single c6 = 0;
};

MomentCoefs SimplifiedMomentCoefs(Single u);

Single SemiSpadeMomentTerm(Single A1, Single A2, const MomentCoefs& c, Single l10, Single l30);

// The moment factor M (m³) of the simplified stock bending moment; the
// status is kForceNoBendingMoment when the lengths give no lever.
Single SimplifiedStockMoment(Long rudderType, const TY_RudderData& rudder, const StockAxisLevels& levels,
                             const BladeGeoResult& geometry, Integer& status);
