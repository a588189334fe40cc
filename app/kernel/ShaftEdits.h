// What an edit of the shaft dialog does to the project: the rudder shaft's
// four dimensions d, a, b and l, stored as the undo step "Shaft data
// changes".
#pragma once

#include "TY_Rudder.h"

#include <QString>

// Why the values cannot be stored, empty when they can: a value that is not
// a number or too large for the data file.
QString ShaftValuesProblem(const TY_Shaft& values);

// Stores the values as one undo step, recorded before the change. Values
// with a problem are refused with a message, and the project stays as it
// was (no undo step); the result is false then.
bool StoreShaftValues(const TY_Shaft& values);
