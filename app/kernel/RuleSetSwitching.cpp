#include "RuleSetSwitching.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/GeneralDataFields.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/GenDataEdits.h"
#include "kernel/RuleCoefficients.h"
#include "kernel/ProjectCommit.h"

#include <iterator>

namespace {

const QString kRuleSetLabel = QStringLiteral("Main data changes");

using codes::kBulkCarrier;
using codes::kBulkCarrierCsr;
using codes::kCharterYacht;
using codes::kMixedProfile;
using codes::kUserDefinedProfile;
using codes::kYacht;

// The notations a rule set gives a ship: those a switch may change.
struct ShipNotations {
    Long service = 0;
    Long navigation = 0;
    Long iceClass = 0;
    Long profile = 0;
};

ShipNotations HeldNotations(const TY_Rudder& project)
{
    const TY_ShipData& ship = project.ShipData;
    return {ship.ServiceNotation, ship.Navigation, ship.IceClass, project.RudderData.eProfilType};
}

// What the ship keeps across rule sets: its notations as the steel-ships
// rules know them, the ice notation of the inland rules (their own), and
// whether the yacht rules give it its ice class.
struct NotationMemory {
    ShipNotations steel;
    Long inlandIceClass = 0;
    bool yachtsKeepIceClass = false;
};

// The service kept for the steel-ships rules from a "Bulk carrier CSR"
// the CSR rules gave, or that was chosen to take the ship under them: a
// bulk carrier. A ship under the steel-ships rules that holds it
// otherwise (their list offers it; a data file gave it) keeps it as it is.
Long SteelService(Long service)
{
    return service == kBulkCarrierCsr ? kBulkCarrier : service;
}

bool IsYachtService(Long service)
{
    return service == kYacht || service == kCharterYacht;
}

// The memory the fields of the ship keep. A service, navigation or profile
// they keep none of is the one the ship holds.
NotationMemory MemoryOf(const TY_Rudder& project)
{
    const TY_ShipData& ship = project.ShipData;
    const ShipNotations held = HeldNotations(project);
    NotationMemory memory;
    memory.steel.service = codes::IsKnownServiceNotation(ship.ServiceNotationSaved) ? ship.ServiceNotationSaved
                                                                                    : SteelService(held.service);
    memory.steel.navigation = codes::IsKnownNavigation(ship.NavigationSaved) ? ship.NavigationSaved
                                                                             : held.navigation;
    memory.steel.iceClass = ship.IceClassSaved;
    memory.steel.profile = codes::IsKnownProfile(ship.ProfileTypeSaved) ? ship.ProfileTypeSaved : held.profile;
    memory.inlandIceClass = ship.InlandIceClassSaved;
    memory.yachtsKeepIceClass = ship.YachtsKeepIceClass != kFalse;
    return memory;
}

// The notations the rule set gives a ship with the memory. The steel-ships
// rules give the memory itself; the inland rules the representative of the
// service's group, their own ice notation and no mixed profile (it becomes
// user defined); the CSR rules "Bulk carrier CSR" in unrestricted
// navigation, the ship keeping the ice class they do not use; the yacht
// rules "Yacht" to a ship that is no yacht, and no ice class unless the
// ship had one under them when it last left them.
ShipNotations NotationsUnder(Long ruleSet, const NotationMemory& memory)
{
    ShipNotations given = memory.steel;
    switch (ruleSet) {
    case codes::kInland:
        given.service = ShipTypeGroup(given.service);
        given.iceClass = memory.inlandIceClass;
        if (given.profile == kMixedProfile)
            given.profile = kUserDefinedProfile;
        break;
    case codes::kCsrBulk:
        given.service = kBulkCarrierCsr;
        given.navigation = codes::kUnrestrictedNavigation;
        break;
    case codes::kYachts:
        if (!IsYachtService(given.service))
            given.service = kYacht;
        if (!memory.yachtsKeepIceClass)
            given.iceClass = 0;
        break;
    default:
        break;
    }
    return given;
}

// Whether the profile the rudder holds was chosen under rules that gave it
// another: a profile other than the one given, or the user-defined profile
// given in place of the remembered one once its r2 factors are no longer
// those it started from (the remembered profile's).
bool ProfileChosen(const TY_RudderData& rudder, Long given, Long remembered)
{
    if (rudder.eProfilType != given)
        return true;
    if (given == remembered)
        return false;
    return rudder.R2Ahead != ProfileCoefK2(Integer(remembered), 1)
           || rudder.R2Astern != ProfileCoefK2(Integer(remembered), 2);
}

// The memory once the ship leaves the rules it is under. Under the
// steel-ships rules the notations the ship holds are those the memory
// keeps. Under other rules a notation the ship holds other than the one
// the rules gave it was chosen there: it goes into the memory as the
// steel-ships rules know it, a service chosen with the ice class following
// it; a notation the rules gave leaves the memory as it was. The inland ice
// notations are the inland rules' own; the yacht rules offer the classes of
// the steel-ships rules.
NotationMemory MemoryOnLeaving(const TY_Rudder& project)
{
    const Long ruleSet = project.ShipData.RuleSet;
    const ShipNotations held = HeldNotations(project);
    NotationMemory memory = MemoryOf(project);
    ShipNotations& steel = memory.steel;
    if (!codes::IsKnownRuleSet(ruleSet) || ruleSet == codes::kSteelShips) {
        steel = held;
        return memory;
    }
    const ShipNotations given = NotationsUnder(ruleSet, memory);
    const Long service = SteelService(held.service);
    if (held.service != given.service && service != steel.service) {
        steel.iceClass = AdaptIceClass(steel.iceClass, service, steel.service, kFalse);
        steel.service = service;
    }
    if (held.navigation != given.navigation)
        steel.navigation = held.navigation;
    if (ProfileChosen(project.RudderData, given.profile, steel.profile))
        steel.profile = held.profile;
    if (ruleSet == codes::kInland) {
        memory.inlandIceClass = held.iceClass;
        return memory;
    }
    if (held.iceClass != given.iceClass)
        steel.iceClass = held.iceClass;
    if (ruleSet == codes::kYachts)
        memory.yachtsKeepIceClass = held.iceClass != 0;
    return memory;
}

// Puts the ship under the rule set: it takes the notations the rules give
// it with the memory, and its fields keep the memory. The navigation and
// profile remembered, the inland ice notation and whether the yacht rules
// give the ice class are kept apart only while the rules the ship is under
// give it another (0 or false otherwise), so that a data file holds them
// only while they matter. Under the steel-ships rules the remembered
// service and ice class stay as they were: the ship holds its own, which
// are taken again when it leaves.
void ArriveUnder(TY_Rudder& project, Long ruleSet, const NotationMemory& memory)
{
    const ShipNotations given = NotationsUnder(ruleSet, memory);
    TY_ShipData& ship = project.ShipData;
    ship.RuleSet = ruleSet;
    ship.ServiceNotation = given.service;
    ship.Navigation = given.navigation;
    ship.IceClass = given.iceClass;
    TY_RudderData& rudder = project.RudderData;
    if (given.profile != rudder.eProfilType) {
        // As a profile chosen on the form: a user-defined profile starts
        // from the r2 factors the profile before showed.
        rudder.R2Ahead = ShownR2(rudder, 1);
        rudder.R2Astern = ShownR2(rudder, 2);
        rudder.eProfilType = given.profile;
    }
    if (ruleSet != codes::kSteelShips) {
        ship.ServiceNotationSaved = memory.steel.service;
        ship.IceClassSaved = memory.steel.iceClass;
    }
    ship.NavigationSaved = given.navigation == memory.steel.navigation ? 0 : memory.steel.navigation;
    ship.ProfileTypeSaved = given.profile == memory.steel.profile ? 0 : memory.steel.profile;
    ship.InlandIceClassSaved = ruleSet == codes::kInland ? 0 : memory.inlandIceClass;
    ship.YachtsKeepIceClass = ToBoolean(ruleSet != codes::kYachts && memory.yachtsKeepIceClass);
}

// The rule set a service chosen under the rule set puts the ship under:
// "Bulk carrier CSR" is assessed under the CSR rules (the inland rules do
// not offer it), and any other service falls back from them to the
// steel-ships rules. A rule set no list offers (a data file brought it)
// waits for its own correction: the ship left no rules it could keep
// notations of.
Long RuleSetForService(Long ruleSet, Long service)
{
    if (!codes::IsKnownRuleSet(ruleSet))
        return ruleSet;
    if (service == kBulkCarrierCsr)
        return ruleSet == codes::kInland ? ruleSet : codes::kCsrBulk;
    return ruleSet == codes::kCsrBulk ? codes::kSteelShips : ruleSet;
}

// The service chosen under the rules the ship is under, on a copy of the
// ship data. Under the steel-ships rules the ice class follows it, the
// class before being remembered; under other rules the service alone
// changes, and the memory takes it when the ship leaves them.
void ChooseService(TY_ShipData& ship, Long service)
{
    const Long old = ship.ServiceNotation;
    ship.ServiceNotation = service;
    if (ship.RuleSet != codes::kSteelShips)
        return;
    ship.IceClassSaved = ship.IceClass;
    ship.IceClass = AdaptIceClass(ship.IceClassSaved, service, old, kFalse);
}

// The notations a switch names when it changes them.
struct NotationRow {
    Message name;
    Long ShipNotations::*code;
    QString (*nameOf)(Long);
};

const NotationRow kNotationRows[] = {
    {Message::kServiceNotation, &ShipNotations::service, ShipTypeName},
    {Message::kNavigationNotation, &ShipNotations::navigation, NavigationName},
    {Message::kIceClass, &ShipNotations::iceClass, IceClassName},
    {Message::kBladeProfile, &ShipNotations::profile, BladeProfileName},
};

// The names of the ship's notations as its rule set names them: the names
// read the rule-set flags, so they are taken while the flags are the ship's.
QStringList NotationNames(const TY_Rudder& project)
{
    const ShipNotations notations = HeldNotations(project);
    QStringList names;
    for (const NotationRow& row : kNotationRows)
        names << row.nameOf(notations.*row.code).trimmed();
    return names;
}

// Stores the project, changed on a copy, as one undo step; the rule-set
// flags follow its rule set, and the caption, refreshed with the undo step,
// names it. A change of rule set names each notation it changed besides the
// service the user chose.
void CommitProject(const TY_Rudder& changed, bool serviceChosen)
{
    const TY_Rudder before = Project;
    const QStringList namesBefore = NotationNames(before);
    CommitProjectChange(changed, kRuleSetLabel);

    if (before.ShipData.RuleSet == Project.ShipData.RuleSet)
        return;
    const QStringList namesAfter = NotationNames(Project);
    const ShipNotations was = HeldNotations(before);
    const ShipNotations is = HeldNotations(Project);
    for (size_t k = 0; k < std::size(kNotationRows); ++k) {
        const NotationRow& row = kNotationRows[k];
        if (was.*row.code == is.*row.code || (serviceChosen && row.code == &ShipNotations::service))
            continue;
        Ui().PostErrorLine(MessageText(Message::kRuleSetChanged)
                               .arg(MessageText(row.name), namesBefore[qsizetype(k)], namesAfter[qsizetype(k)]));
    }
}

}  // namespace

void SwitchRuleSet(TY_Rudder& project, Long ruleSet)
{
    ArriveUnder(project, ruleSet, MemoryOnLeaving(project));
}

bool ChangeRuleSet(Long ruleSet)
{
    if (!codes::IsKnownRuleSet(ruleSet) || ruleSet == Project.ShipData.RuleSet)
        return false;
    TY_Rudder changed = Project;
    if (codes::IsKnownRuleSet(changed.ShipData.RuleSet))
        SwitchRuleSet(changed, ruleSet);
    else
        changed.ShipData.RuleSet = ruleSet;
    CommitProject(changed, false);
    return true;
}

bool ChangeServiceNotation(Long serviceNotation)
{
    const TY_ShipData& ship = Project.ShipData;
    if (serviceNotation == ship.ServiceNotation
        || Refused(FieldProblem(fields::kServiceNotation, serviceNotation, ship)))
        return false;
    TY_Rudder changed = Project;
    if (FieldHolds(fields::kServiceNotation, double(ship.ServiceNotation), ship)) {
        // A service that takes the ship to other rules is chosen as the
        // rules it leaves know it: "Bulk carrier CSR" chosen under the
        // steel-ships rules is a bulk carrier to them.
        const Long ruleSet = RuleSetForService(changed.ShipData.RuleSet, serviceNotation);
        const bool switches = ruleSet != changed.ShipData.RuleSet;
        ChooseService(changed.ShipData, switches ? SteelService(serviceNotation) : serviceNotation);
        if (switches)
            SwitchRuleSet(changed, ruleSet);
    } else {
        changed.ShipData.ServiceNotation = serviceNotation;
    }
    CommitProject(changed, true);
    return true;
}
