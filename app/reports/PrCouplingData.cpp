/*
 * Hands the project's coupling to its page printer by type; only the flange page also takes the
 * options.
 */
#include "PrCouplingData.h"

#include "core/CodeTables.h"

void PrintCouplingData(PrintTarget& target, const TY_Rudder& project, const TY_TraceInfo& options)
{
    switch (project.RudderData.eCouplingType) {
    case codes::kHorizontalFlange: PrintFlangeCouplingData(target, project, options); break;
    case codes::kCone: PrintConeCouplingData(target, project); break;
    default: break;
    }
}
