/*
 * Resets a rudder record to the starting values of a new project.
 */
#include "ProjectDefaults.h"

#include "CodeTables.h"

void NewRudderDefaults(TY_Rudder& rudder)
{
    rudder = TY_Rudder{};
    rudder.ShipData.IsRudderData = kTrue;
    rudder.ShipData.ServiceNotation = 1;
    rudder.ShipData.Navigation = 1;

    TY_RudderData& data = rudder.RudderData;
    data.eRudderType = codes::kRudderType1;
    data.eCouplingType = codes::kHorizontalFlange;
    data.Propeller = 1;
    data.eBladType = codes::kDoublePlated;
    data.eProfilType = 1;
    // The rudder type must be set before this, as the count follows from it. Pintle slots count
    // from 1.
    data.NbPintles = codes::RudderTypePintleCount(data.eRudderType);
    for (int i = 1; i <= data.NbPintles; ++i)
        data.Pintle(i) = TY_Pintle{};
}
