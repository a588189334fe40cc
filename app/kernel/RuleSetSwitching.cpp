#include "RuleSetSwitching.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/UiServices.h"

namespace {

const QString kLabel = QStringLiteral("Main data changes");

constexpr Long kBulkCarrier = 7;
constexpr Long kYacht = 17;
constexpr Long kCharterYacht = 24;
using codes::kMixedProfile;
using codes::kUserDefinedProfile;

// The switch itself, without the undo step.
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
    SetRuleFlags(ruleSet);
}

}  // namespace

bool ChangeRuleSet(Long ruleSet)
{
    if (ruleSet < codes::kSteelShips || ruleSet > codes::kYachts || ruleSet == Project.ShipData.RuleSet)
        return false;
    DataChanged(kLabel);
    SwitchRuleSet(Project, ruleSet);
    // The caption names the rule set.
    Ui().RefreshCaption();
    return true;
}

bool ChangeServiceNotation(Long serviceNotation)
{
    TY_ShipData& ship = Project.ShipData;
    const Long old = ship.ServiceNotation;
    if (serviceNotation == old)
        return false;
    if (ship.RuleSet == codes::kInland) {
        DataChanged(kLabel);
        ship.ServiceNotation = serviceNotation;
        return true;
    }
    if (serviceNotation == codes::kBulkCarrierCsr && ship.RuleSet != codes::kCsrBulk)
        return ChangeRuleSet(codes::kCsrBulk);

    DataChanged(kLabel);
    if (old == codes::kBulkCarrierCsr) {
        ship.RuleSet = codes::kSteelShips;
        SetRuleFlags(codes::kSteelShips);
        ship.ServiceNotation = serviceNotation;
        ship.IceClass = ship.IceClassSaved;
        Ui().RefreshCaption();
        return true;
    }
    ship.ServiceNotation = serviceNotation;
    ship.IceClassSaved = ship.IceClass;
    ship.IceClass = AdaptIceClass(ship.IceClassSaved, serviceNotation, old, kFalse);
    return true;
}
