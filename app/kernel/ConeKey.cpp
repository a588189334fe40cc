#include "kernel/ConeKey.h"

bool HasConeKey(const TY_Cone& cone)
{
    return cone.WithLockKey == kFalse;
}

void AffectConeKeyRecord(TY_Cone& cone)
{
    cone.WithKey = ToBoolean(HasConeKey(cone));
}
