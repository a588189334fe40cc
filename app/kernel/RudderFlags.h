// The flags of the rudder data that follow from its types and are never
// entered: whether the blade is a single plate (it picks the plating
// formula), whether the rudder has a horn, and whether a direct-calculation
// model is offered. The project's recompute derives them with every change
// of the types (ProjectRecompute.h), so that a run's results never depend
// on whether the menus were refreshed.
#pragma once

#include "TY_Rudder.h"

// IsSinglePlate: true unless the blade type is 1, where only profile 6 (a
// single plate) makes it true. HasHorn: rudder types 4 and 7 to 10.
// HasDCModel: always true.
void SetRudderFlags(TY_RudderData& rudder);
