// The result page "HORN SECTIONS": the horn's bearing levels and lever, then
// for every horizontal horn section chosen its material, geometry, torsion
// and spring results, the forces at its level and its strength checks.
#pragma once

#include "PrintTarget.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "ZArray.h"
#include "core/results/TY_ResRudder.h"

// The selection holds one flag per horizontal horn section, from 1
// (PrintDrivers.h); not dimensioned, the page prints nothing. Each chosen
// section after the first starts a page; one without results prints its
// title and says so.
void PrintHornSectionsResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results,
                              const ZArray<Integer>& selection);
