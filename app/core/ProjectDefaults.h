// A new project.
#pragma once

#include "TY_Rudder.h"

// Resets the record to a new project: everything empty, a rudder project of
// type 1 with its pintle slots, no materials.
void NewRudderDefaults(TY_Rudder& rudder);
