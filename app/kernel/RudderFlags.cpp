/*
 * Overwrites the three flags from the type fields alone, reading no earlier flag, so repeating the
 * call changes nothing.
 */
#include "RudderFlags.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"

void SetRudderFlags(TY_RudderData& rudder)
{
    rudder.IsSinglePlate =
        rudder.eBladType == codes::kDoublePlated ? ToBoolean(rudder.eProfilType == codes::kSinglePlateProfile) : kTrue;
    rudder.HasHorn = ToBoolean(codes::RudderTypeHasHorn(rudder.eRudderType));
    rudder.HasDCModel = kTrue;
}
