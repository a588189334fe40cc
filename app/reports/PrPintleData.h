// The data page "PINTLES": for each pintle of the rudder (headed by its name
// when there are several) the contact diameter, the materials, the bearing
// length and material, and the dimensions of its cone beside the picture of
// the rudder type's pintles.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"

// Prints the page at the print position; the last line stays open. A rudder
// type without pintles prints "No pintle for this type of rudder".
void PrintPintleData(PrintTarget& target, const TY_Rudder& project);
