// Rule diameters of the rudder stock and the checks of the two stock
// bearings, for one force set.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// Fills the diameters, ratios and bearing checks of the stock result. The
// bearing reactions (ReactLow, ReactUp) must already be in the result: the
// direct calculation stores them there first. A material index of 0 computes
// with k1 = 1; useBeamModel adds the diameters from the beam-model moments.
void ComputeStockDiameters(Long materialIndex, Boolean serviceFlag, Boolean useBeamModel,
                           const TY_ShipData& ship, const TY_RudderData& rudder, const ForceSet& forces,
                           StockResult& result);

// Rule stock diameter (mm) for the bending moment mb and the torque mt
// (N·m). k1 receives the material factor used: 1 for material index 0 or a
// missing material.
Single StockDiameter(Long materialIndex, Boolean serviceFlag, Single mb, Single mt, const CMat* material,
                     Single& k1, Long ruleSet);

// Rule minimum thickness of liner and bush (mm): 22 for lignum vitae (1),
// 8 for any other bearing material.
Single BearingMaterialLimit(Long bearingMaterial);

// Rule bearing clearance for metallic supports (mm) of a bearing whose
// diameter is given in mm.
Single BearingClearance(Single diameterMm);
