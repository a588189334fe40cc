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
// (the report gives the lengths the levels give now); a linked value that is
// not what its source gives now is printed as not up to date with it, not
// as calculated for it. The last line stays open. A rudder
// without a beam model prints that no direct calculation can be made.
void PrintDirectCalculationData(PrintTarget& target, const TY_RudderData& rudder);
