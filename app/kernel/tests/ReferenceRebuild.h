// The rebuild of the blade's cut lines and plating zones written the plain
// way, step by step: every stiffener crossed with every contour edge, every
// chord's zone searched through the whole zone list, every rebuilt zone
// compared with every old one. The tests hold the program's rebuild, which
// finds the same things through indexes of where they lie, to give exactly
// what this one gives.
#pragma once

#include "TY_Rudder.h"

namespace reference {

// PrepareBladeForUse: the cut lines, the zones with their centroids, runs
// and order, and the data of the old zones carried over. Returns how many
// plates lost their data. Contours that are not closed are left so (no
// question is asked).
int PrepareBladeForUse(TY_RudderData& rudder);

// CarryZoneData: the plate data of the old zones given to the new ones.
int CarryZoneData(ZArray<TY_Plate>& plates, const ZArray<TY_Plate>& old);

}  // namespace reference
