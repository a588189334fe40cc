// The data page "SHIP GENERAL DATA": the identification texts, the
// notation, the main dimensions and speeds, the drawing extent the user set,
// the material table with the material of each part of the rudder, and the
// rudder's main data with the pictures of its type and blade profile.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"

// Prints the page at the print position; the last line stays open. A
// project without a material collection prints "No material!" in place of
// the table.
void PrintGeneralData(PrintTarget& target, const TY_Rudder& project);

