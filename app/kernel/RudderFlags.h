// The flags of the rudder data that follow from its types and are never
// entered: whether the blade is a single plate (it picks the plating
// formula), whether the rudder has a horn, and whether a direct-calculation
// model is offered. The computation derives them before it runs, so that
// its results never depend on whether the menus were refreshed; the main
// window derives them for its menus.
#pragma once

#include "TY_Rudder.h"

// IsSinglePlate: true unless the blade type is 1, where only profile 6 (a
// single plate) makes it true. HasHorn: rudder types 4 and 7 to 10.
// HasDCModel: always true.
void SetRudderFlags(TY_RudderData& rudder);
