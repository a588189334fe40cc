#include "RuleSetSwitching.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"

namespace {

const QString kRuleSetLabel = QStringLiteral("Main data changes");

using codes::kBulkCarrier;
using codes::kCharterYacht;
using codes::kYacht;
using codes::kMixedProfile;
using codes::kUserDefinedProfile;

// The rule-set switch itself, on a copy of the project.
void SwitchRuleSet(TY_Rudder& project, Long ruleSet)
{
    TY_ShipData& ship = project.ShipData;
    const Long old = ship.RuleSet;
    switch (ruleSet) {
    case codes::kSteelShips:
        if (old != codes::kYachts
            && (old != codes::kInland || IsSameShipTypeGroup(ship.ServiceNotation, ship.ServiceNotationSaved)))
            ship.ServiceNotation = ship.ServiceNotationSaved;
        ship.IceClass = 0;
        break;
    case codes::kInland:
        ship.ServiceNotationSaved = ship.ServiceNotation;
        ship.ServiceNotation = ShipTypeGroup(ship.ServiceNotation);
        ship.IceClassSaved = ship.IceClass;
        ship.IceClass = 0;
        if (project.RudderData.eProfilType == kMixedProfile)
            project.RudderData.eProfilType = kUserDefinedProfile;
        break;
    case codes::kCsrBulk:
        ship.ServiceNotation = codes::kBulkCarrierCsr;
        ship.ServiceNotationSaved = kBulkCarrier;
        ship.Navigation = 1;
        break;
    case codes::kYachts:
        if (ship.ServiceNotation != kYacht && ship.ServiceNotation != kCharterYacht)
            ship.ServiceNotation = kYacht;
        ship.IceClass = 0;
        break;
    }
    ship.RuleSet = ruleSet;
}

// The service change itself, on a copy of the ship data, for a change that
// does not switch to the CSR rules.
void SwitchService(TY_ShipData& ship, Long serviceNotation)
{
    const Long old = ship.ServiceNotation;
    ship.ServiceNotation = serviceNotation;
    if (ship.RuleSet == codes::kInland)
        return;
    if (old == codes::kBulkCarrierCsr) {
        ship.RuleSet = codes::kSteelShips;
        ship.IceClass = ship.IceClassSaved;
        return;
    }
    ship.IceClassSaved = ship.IceClass;
    ship.IceClass = AdaptIceClass(ship.IceClassSaved, serviceNotation, old, kFalse);
}

// Stores the project, changed on a copy, as one undo step; the rule-set
// flags follow its rule set, and the caption, refreshed with the undo step,
// names it.
void CommitProject(const TY_Rudder& changed)
{
    const TY_Rudder before = Project;
    Project = changed;
    SetRuleFlags(Project.ShipData.RuleSet);
    DataChangedFrom(before, kRuleSetLabel);
}

}  // namespace

bool ChangeRuleSet(Long ruleSet)
{
    if (!codes::IsKnownRuleSet(ruleSet) || ruleSet == Project.ShipData.RuleSet)
        return false;
    TY_Rudder changed = Project;
    SwitchRuleSet(changed, ruleSet);
    CommitProject(changed);
    return true;
}

bool ChangeServiceNotation(Long serviceNotation)
{
    const TY_ShipData& ship = Project.ShipData;
    if (serviceNotation == ship.ServiceNotation)
        return false;
    if (ship.RuleSet != codes::kInland && serviceNotation == codes::kBulkCarrierCsr && ship.RuleSet != codes::kCsrBulk)
        return ChangeRuleSet(codes::kCsrBulk);
    TY_Rudder changed = Project;
    SwitchService(changed.ShipData, serviceNotation);
    CommitProject(changed);
    return true;
}
