// Checks of the stock coupling: horizontal flange and cone.
#pragma once

#include "ZArray.h"
#include "RecordTypes.h"

// Distances of one bolt from the outer edge of the flange, mm.
struct BoltEdgeCheck {
    Single EdgeActual = 0;
    Single EdgeRule = 0;
    Single EdgeRatio = 0;  // EdgeRule / EdgeActual
    bool operator==(const BoltEdgeCheck&) const = default;
};

// Lengths in mm.
struct FlangeResult {
    Single BoltK1 = 0;
    Single RuleBoltCount = 0;
    Single BoltCountRatio = 0;
    Single RuleBoltDia = 0;
    Single FlangeBoltDia = 0;
    Single BoltRadius = 0;             // mean distance of the bolts from the flange axis
    ZArray<BoltEdgeCheck> EdgeChecks;  // one per bolt, 1 to n
    Single FlangeK1 = 0;
    Single RuleFlangeThickness = 0;
    Single ShoulderRadius = 0;
    bool operator==(const FlangeResult&) const = default;
};

// Diameters and lengths in mm, moments in N·m, stresses and pressures in
// N/mm², key areas in cm², the push-up force in kN.
struct ConeResult {
    Single K1 = 0;
    Single ReH = 0;
    Single MeanDia = 0;
    Single Taper = 0;
    Single TaperMin = 0;
    Single TaperMinRatio = 0;
    Single TaperMax = 0;
    Single TaperMaxRatio = 0;
    Single PushUpLengthMin = 0;
    Single PushUpLengthMax = 0;
    Single RuleTs = 0;
    Single TsRatio = 0;
    Single RuleDg = 0;
    Single DgRatio = 0;
    Single RuleDE = 0;
    Single DERatio = 0;
    Single RuleTn = 0;
    Single TnRatio = 0;
    Single RuleDn = 0;
    Single DnRatio = 0;
    Single RuleTi = 0;
    Single TiRatio = 0;
    Single WasherThickness = 0;
    Single WasherDia = 0;
    Single KeyBearingArea = 0;
    Single KeyShearArea = 0;
    Single KeyYield = 0;
    Single KeyMinYield = 0;
    Single YieldMoment = 0;
    Single BendingMoment = 0;
    Single Preq1 = 0;
    Single Preq2 = 0;
    Single Preq = 0;
    Single Pperm = 0;
    Single PressureRatio = 0;
    Single PushUpForce = 0;
    bool operator==(const ConeResult&) const = default;
};
