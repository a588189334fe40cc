// Check of the horizontal flange coupling between rudder stock and blade:
// bolt number and diameter, bolt edge distances, flange thickness and
// shoulder radius.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// Status of ComputeFlangeCoupling; the routine only sets it on failure and
// returns at once, keeping the fields written before.
enum FlangeCouplingStatus : Integer {
    kFlangeOk = 0,
    kFlangeNoBolts = 1,          // no bolts, or a mean bolt distance of 0
    kFlangeBoltsOutside = 2,     // a bolt lies outside a circular flange
    kFlangeNoOutline = 3,        // a polygonal flange without an edge line
    kFlangeNoBoltMaterial = 4,   // bolt material factor 0
    kFlangeNoStockDiameter = 5,  // no rule stock diameter or stock material factor
};

// d is the rule stock diameter (mm), ks the material factor k1 of the stock.
void ComputeFlangeCoupling(const TY_Flange& flange, const MaterialsRef& materials, Single d, Single ks,
                           FlangeResult& result, Long ruleSet, Integer& status);

// Mean distance (m) of the bolt axes from the flange axis; 0 without bolts.
Single MeanBoltRadius(const TY_Flange& flange);

// Fills EdgeChecks, one per bolt, from RuleBoltDia of the result.
void CheckBoltEdgeDistances(const TY_Flange& flange, FlangeResult& result);
