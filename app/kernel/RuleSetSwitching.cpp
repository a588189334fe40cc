#include "RuleSetSwitching.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/GeneralDataFields.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/UiServices.h"

namespace {

const QString kRuleSetLabel = QStringLiteral("Main data changes");

using codes::kBulkCarrier;
using codes::kCharterYacht;
using codes::kYacht;
using codes::kMixedProfile;
using codes::kUserDefinedProfile;

// The service the rule set gives a ship that the steel-ships rules know by
// steelService.
Long ServiceUnder(Long ruleSet, Long steelService)
{
    switch (ruleSet) {
    case codes::kInland:
        return ShipTypeGroup(steelService);
    case codes::kCsrBulk:
        return codes::kBulkCarrierCsr;
    case codes::kYachts:
        return steelService == kYacht || steelService == kCharterYacht ? steelService : kYacht;
    default:
        return steelService;
    }
}

// The navigation the rule set gives a ship that the steel-ships rules know
// with steelNavigation: the CSR rules know no restricted navigation.
Long NavigationUnder(Long ruleSet, Long steelNavigation)
{
    return ruleSet == codes::kCsrBulk ? codes::kUnrestrictedNavigation : steelNavigation;
}

// Back under the steel-ships rules from the rule set old, the navigation:
// the remembered one, unless another was chosen under the rules left.
void ReturnNavigation(TY_ShipData& ship, Long old)
{
    if (codes::IsKnownNavigation(ship.NavigationSaved) && ship.Navigation == NavigationUnder(old, ship.NavigationSaved))
        ship.Navigation = ship.NavigationSaved;
}

// Back under the steel-ships rules from the rule set old.
void ReturnToSteelShips(TY_ShipData& ship, Long old)
{
    ReturnNavigation(ship, old);
    Long iceClass = ship.IceClassSaved;
    // The yacht rules offer the classes of the steel-ships rules: one chosen
    // there is the ship's latest.
    if (old == codes::kYachts && ship.IceClass != 0)
        iceClass = ship.IceClass;
    // A service chosen under the rules left stays, and the ice class follows it.
    if (ship.ServiceNotation == ServiceUnder(old, ship.ServiceNotationSaved))
        ship.ServiceNotation = ship.ServiceNotationSaved;
    else
        iceClass = AdaptIceClass(iceClass, ship.ServiceNotation, ship.ServiceNotationSaved, kFalse);
    ship.IceClass = iceClass;
}

// The rule-set switch itself, on a copy of the project. The remembered
// service, navigation and ice class are those the steel-ships rules know:
// taken when the ship leaves them, kept through the other rule sets. A
// service the user chose to enter the CSR rules ("Bulk carrier CSR") is
// remembered as the steel-ships rules know it, "Bulk carrier".
void SwitchRuleSet(TY_Rudder& project, Long ruleSet, bool serviceChosen)
{
    TY_ShipData& ship = project.ShipData;
    const Long old = ship.RuleSet;
    if (old == codes::kSteelShips) {
        ship.ServiceNotationSaved = ship.ServiceNotation;
        ship.NavigationSaved = ship.Navigation;
        ship.IceClassSaved = ship.IceClass;
    }
    switch (ruleSet) {
    case codes::kSteelShips:
        ReturnToSteelShips(ship, old);
        break;
    case codes::kInland:
        ship.ServiceNotation = ServiceUnder(ruleSet, ship.ServiceNotationSaved);
        ship.IceClass = 0;
        if (project.RudderData.eProfilType == kMixedProfile)
            project.RudderData.eProfilType = kUserDefinedProfile;
        break;
    case codes::kCsrBulk:
        ship.ServiceNotation = ServiceUnder(ruleSet, ship.ServiceNotationSaved);
        if (serviceChosen)
            ship.ServiceNotationSaved = kBulkCarrier;
        // These rules use no ice class; the ship keeps its own.
        ship.IceClass = ship.IceClassSaved;
        ship.Navigation = NavigationUnder(ruleSet, ship.NavigationSaved);
        break;
    case codes::kYachts:
        ship.ServiceNotation = ServiceUnder(ruleSet, ship.ServiceNotationSaved);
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
    if (old == codes::kBulkCarrierCsr && ship.RuleSet != codes::kInland) {
        ReturnNavigation(ship, ship.RuleSet);
        ship.RuleSet = codes::kSteelShips;
        ship.IceClass = ship.IceClassSaved;
        return;
    }
    // The remembered notations are the steel-ships rules' own.
    if (ship.RuleSet != codes::kSteelShips)
        return;
    ship.IceClassSaved = ship.IceClass;
    ship.IceClass = AdaptIceClass(ship.IceClassSaved, serviceNotation, old, kFalse);
}

// The ship's notations as its rule set names them: the names read the
// rule-set flags, so they are taken while the flags are the ship's.
struct NotationNames {
    QString service;
    QString navigation;
    QString iceClass;

    explicit NotationNames(const TY_ShipData& ship)
        : service(ShipTypeName(ship.ServiceNotation)),
          navigation(NavigationName(ship.Navigation)),
          iceClass(IceClassName(ship.IceClass))
    {
    }
};

void PostNotationChange(const QString& notation, const QString& before, const QString& after)
{
    Ui().PostErrorLine(QStringLiteral("The new rule set changed the %1 from %2 to %3.")
                           .arg(notation, before.trimmed(), after.trimmed()));
}

// Stores the project, changed on a copy, as one undo step; the rule-set
// flags follow its rule set, and the caption, refreshed with the undo step,
// names it. A change of rule set names the notations it changed besides the
// service the user chose.
void CommitProject(const TY_Rudder& changed, bool serviceChosen)
{
    const TY_Rudder before = Project;
    const NotationNames namesBefore(before.ShipData);
    Project = changed;
    SetRuleFlags(Project.ShipData.RuleSet);
    DataChangedFrom(before, kRuleSetLabel);

    const TY_ShipData& was = before.ShipData;
    const TY_ShipData& is = Project.ShipData;
    if (was.RuleSet == is.RuleSet)
        return;
    const NotationNames namesAfter(is);
    if (!serviceChosen && was.ServiceNotation != is.ServiceNotation)
        PostNotationChange(QStringLiteral("service notation"), namesBefore.service, namesAfter.service);
    if (was.Navigation != is.Navigation)
        PostNotationChange(QStringLiteral("navigation notation"), namesBefore.navigation, namesAfter.navigation);
    if (was.IceClass != is.IceClass)
        PostNotationChange(QStringLiteral("ice class"), namesBefore.iceClass, namesAfter.iceClass);
}

bool SwitchProjectRuleSet(Long ruleSet, bool serviceChosen)
{
    if (!codes::IsKnownRuleSet(ruleSet) || ruleSet == Project.ShipData.RuleSet)
        return false;
    TY_Rudder changed = Project;
    SwitchRuleSet(changed, ruleSet, serviceChosen);
    CommitProject(changed, serviceChosen);
    return true;
}

}  // namespace

bool ChangeRuleSet(Long ruleSet)
{
    return SwitchProjectRuleSet(ruleSet, false);
}

bool ChangeServiceNotation(Long serviceNotation)
{
    const TY_ShipData& ship = Project.ShipData;
    if (serviceNotation == ship.ServiceNotation
        || Refused(FieldProblem(fields::kServiceNotation, serviceNotation, ship)))
        return false;
    if (ship.RuleSet != codes::kInland && serviceNotation == codes::kBulkCarrierCsr && ship.RuleSet != codes::kCsrBulk)
        return SwitchProjectRuleSet(codes::kCsrBulk, true);
    TY_Rudder changed = Project;
    SwitchService(changed.ShipData, serviceNotation);
    CommitProject(changed, true);
    return true;
}
