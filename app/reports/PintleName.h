// The names of a rudder's pintles, as the pintle pages head them.
#pragma once

#include "TY_Rudder.h"

#include <QString>

// The name of pintle 1 to 3 of the rudder type: "Upper Pintle", "Middle
// Pintle", "Lower Pintle" or "Pintle"; empty for a pintle the type does not
// have, for a type without pintles and for any other number.
QString PintleName(const TY_RudderData& rudder, int pintle);
