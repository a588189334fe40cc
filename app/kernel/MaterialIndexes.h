// The material numbers of a project: every field that names a material by
// its place in the material table (1 for the first, 0 for none). When the
// table changes, these routines keep each number naming the material it
// named before, or none.
//
// Every material field is visited: the blade, the stock, the flange and its
// bolts, the cone and its key, the pintles and their gudgeons, the
// horizontal and vertical horn sections, the solepiece sections and the
// steering nozzle. Bearing-material codes are not material numbers and are
// left alone.
#pragma once

#include "TY_Rudder.h"

// The number, or 0 when it lies above the count or the count is 0.
Long ClearIndexAbove(Long index, Long count);

// Clears every material number that lies above the count (every one when the
// count is 0): after the table has been replaced or shortened, no number
// names a material that is not there.
void ResetMaterialIndexes(TY_Rudder& project, Long count);

// After material `removed` has been taken out of the table: every number
// naming it becomes 0 and every number above it is lowered by one, so each
// other reference still names the material it named.
void RemoveMaterialIndex(TY_Rudder& project, Long removed);
