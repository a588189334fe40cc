// What an edit of the shaft dialog does to the project: one of the rudder
// shaft's four dimensions d, a, b and l (m), stored on its own, the others
// untouched, as the undo step "Shaft data changes".
#pragma once

#include "TY_Rudder.h"

#include <QString>

enum class ShaftNumber { d, a, b, l };

Single ShaftNumberOf(const TY_Shaft& shaft, ShaftNumber number);

// Why the value cannot be stored as the number, empty when it can: a value
// that is not a number, which the data file could not hold.
QString ShaftNumberProblem(ShaftNumber number, Single value);

// Stores the value as one undo step, recorded before the change. A value
// with a problem is refused with a message, and the project stays as it was
// (no undo step); the value the shaft holds stores nothing. The result is
// true when the value was stored.
bool StoreShaftNumber(ShaftNumber number, Single value);
