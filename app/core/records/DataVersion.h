// The version of the rudder data file's layout: the one the program writes
// into every file it saves, the one the rudder library reports
// (GetRudderDataVersion) and the one start-up requires of that library.
// Kept with the records because the program and the rudder library both
// read it.
#pragma once

#include "RecordTypes.h"

// Held and compared as a Single: ".2" in a file reads as exactly this value.
inline constexpr Single kDataVersion = 0.2f;
