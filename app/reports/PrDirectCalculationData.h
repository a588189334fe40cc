// The data page "DIRECT CALCULATION DATA": the sketch of the rudder type's
// beam model, then each beam with its length and its moment of inertia
// (from a blade section, a stock diameter or as the user gave it, with the
// link flag), and the solepiece, the horn's spring constant or the horn's
// inertias of the types that have them. Spade rudders give the positions C1
// and C2 of the rudder force and their beams' lengths only.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"

// Prints the page at the print position, from the values the project holds
// (the span lengths derived from the levels among them); a value is printed
// as calculated for a section only when it is what the section gives now
// (LinkedValueOrigin), one that follows its section and is not as not up to
// date with it. The last line stays open. A rudder without a beam model
// prints that no direct calculation can be made.
void PrintDirectCalculationData(PrintTarget& target, const TY_Rudder& project);
