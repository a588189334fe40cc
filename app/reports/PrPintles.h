// The result item "Pintles": the rule check of every pintle of the rudder.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// "PINTLES": for each pintle (named when the rudder has more than one) its
// materials, its diameter against the rule diameters ahead and astern, the
// massive part and slogging nut of its cone, the taper, the support force,
// the bearing and push-up pressures, the push-up lengths, the bearing's
// length/diameter ratio, clearances and liner thickness. A rudder type
// without pintles prints "No pintle for this type of rudder".
void PrintPintleResults(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results);
