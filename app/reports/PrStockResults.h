// The result page "RUDDER STOCK DIAMETER": the method that gave the stock's
// bending moments, the stock material, the beam-model results and stock
// moments of each force set, then the rule stock diameters against the
// actual ones and one block per stock bearing.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// The text columns of the page: labels, the diameter table's ahead pair,
// the ahead values, the astern (and single) values, the right edge.
namespace stockcol {
inline constexpr int kLabel = 1;
inline constexpr int kTable = 40;
inline constexpr int kAhead = 60;
inline constexpr int kAstern = 80;
inline constexpr int kRight = 100;
} // namespace stockcol

// The whole page. The ice force set's blocks and rows print when the run
// computed that set (ComputesIceForceSet).
void PrintStockResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results);

// The page's second half: the rule diameter table (with the ice rows when
// hasIce), the actual against the rule diameters, and the bearing blocks.
void PrintStockDiameterTables(PrintTarget& target, const TY_RudderData& rudder, const TY_ResRudder& results,
                              bool hasIce);
