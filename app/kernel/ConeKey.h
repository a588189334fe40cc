// The key of a cone coupling follows its lock key: a coupling locked by a
// lock key has no key, and one without a lock key has one. The coupling form
// shows its key options by it, the computation run and the reports read it;
// the project keeps it as WithKey (ProjectRecompute.h).
#pragma once

#include "TY_Rudder.h"

// True when the cone has a key: exactly when it has no lock key.
bool HasConeKey(const TY_Cone& cone);
