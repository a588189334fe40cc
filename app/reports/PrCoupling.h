// The result item "Coupling": the rule check of the rudder stock coupling,
// on the page of its coupling type.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// The page of the project's coupling type with the governing stock result
// (the ice force set's when it governs): "HORIZONTAL COUPLING FLANGE" or
// "CONE COUPLINGS". A vertical flange and a continuous stock have no check
// and print nothing.
void PrintCouplingResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results);

// "CONE COUPLINGS": the data the check used (materials, key, massive part,
// manufacturer's moments, rule stock diameters of the method used, yield
// and bending moment), the taper against its limits, the key areas or the
// washer, the push-up pressures and lengths, and the massive part and
// slogging nut against their rule dimensions.
void PrintConeCouplingResults(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                              bool directCalculation, const ConeResult& cone);

// "HORIZONTAL COUPLING FLANGE": materials and factors of stock, flange and
// bolts, locking key, welding and the rule stock diameter, then the bolts
// (number, diameter and each bolt's distance to the flange edge against
// the rule) and the flange (rule thickness, the welding or shoulder note).
void PrintFlangeCouplingResults(PrintTarget& target, const TY_Rudder& project, const StockResult& stock,
                                bool directCalculation, const FlangeResult& flange);
