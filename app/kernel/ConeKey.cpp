#include "kernel/ConeKey.h"

void AffectConeKeyRecord(TY_Cone& cone)
{
    cone.WithKey = cone.WithLockKey ? kFalse : kTrue;
}
