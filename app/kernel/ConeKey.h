// The key of a cone coupling follows its lock key: a coupling locked by a
// lock key has no key, and one without a lock key has one. The coupling form
// applies this before showing its key options, and the computation run
// before the cone coupling is computed.
#pragma once

#include "TY_Rudder.h"

// WithKey becomes the opposite of WithLockKey.
void AffectConeKeyRecord(TY_Cone& cone);
