// The result page "BLADE SECTIONS": the blade material, then for every
// blade section chosen its properties, the loads at its level and its
// strength checks against the rule allowable stresses.
#pragma once

#include "PrintTarget.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "ZArray.h"
#include "core/results/TY_ResRudder.h"

// The selection holds one flag per blade section, from 1 (PrintDrivers.h);
// not dimensioned, the page prints nothing. Each chosen section after the
// first starts a page; one without results prints its title and says so.
// The strength checks print under the rules for steel ships, bulk carriers
// and yachts, and a section in way of the recess gets a second table under
// the steel-ship and yacht rules.
void PrintBladeSectionsResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results,
                               const ZArray<Integer>& selection);
