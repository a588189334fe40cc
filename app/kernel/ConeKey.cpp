/*
 * Answers from the lock-key flag alone, where kFalse means a key.
 */
#include "kernel/ConeKey.h"

bool HasConeKey(const TY_Cone& cone)
{
    return cone.WithLockKey == kFalse;
}
