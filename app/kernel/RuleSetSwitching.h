// The changes of the general data that reshape it: the rule set, and the
// service notation, which can switch the rule set ("Bulk carrier CSR" is
// assessed under the CSR rules) and which chooses the ice classes offered.
// Each is one undo step "Main data changes" recorded before the change; the
// rule-set flags follow the new rule set.
#pragma once

#include "RecordTypes.h"
#include "TY_Rudder.h"

// The switch of ChangeRuleSet itself, on a project of the caller's, from a
// rule set a list offers to another: the notations and what the ship keeps
// across rule sets, nothing derived, no undo step, no message.
void SwitchRuleSet(TY_Rudder& project, Long ruleSet);

// Switches to the rule set (0 to 3). The ship keeps its notations across
// rule sets (the service, navigation, ice class and blade profile), so that
// whatever the way through other rule sets, back under its own rules it has
// them again, unless the user chose another on the way: that one then
// stays, with what follows from it (the ice class following a service).
//
// What it keeps is its notations as the steel-ships rules know them
// (ServiceNotationSaved, NavigationSaved, IceClassSaved, ProfileTypeSaved),
// the inland rules' own ice notation (InlandIceClassSaved) and whether the
// yacht rules give it its ice class (YachtsKeepIceClass). Each rule set
// gives the ship notations from what it keeps: the steel-ships rules, those
// notations themselves; the inland rules, the representative of the
// service's group, the inland ice notation the ship had under them (none at
// first) and no mixed profile (it becomes user defined, starting from the
// mixed profile's r2 factors as a profile chosen on the form does); the CSR
// rules, "Bulk carrier CSR" in unrestricted navigation, the ship keeping the
// ice class they do not use; the yacht rules, "Yacht" to a ship that is no
// yacht, and no ice class unless the ship had one under them when it last
// left them. When the ship leaves the steel-ships rules, they keep the
// notations it holds ("Bulk carrier CSR" too, which their list offers, so
// that it comes back from the inland rules, whose list does not); when it
// leaves other rules, each notation it holds other than the one those rules
// gave it was chosen there and is kept as the steel-ships rules know it
// ("Bulk carrier CSR" as a bulk carrier, the ice class following a service
// as it does on the form; a user-defined profile whose r2 factors were
// typed anew stays).
//
// One undo step "Main data changes" recorded before the change; each
// notation the switch changes is named in the error list. False, and
// nothing changed, for the rule set already chosen or an unknown code.
//
// A rule set no list offers (a data file brought it, and the opening named
// it) is corrected, not left: the rule set alone changes, the ship keeping
// its notations and what it keeps across rule sets as the file gave them;
// a notation the new rules do not offer is named until it is corrected.
bool ChangeRuleSet(Long ruleSet);

// Changes the service notation. "Bulk carrier CSR" switches to the CSR
// rules (not from the inland rules, which do not offer it), the ship being
// a bulk carrier to the steel-ships rules it leaves; under the CSR rules
// any other service falls back to the steel-ships rules, each as
// ChangeRuleSet switches, the service being the user's choice. Under the
// steel-ships rules the ice class follows the service (an icebreaker's
// ICEBREAKER n becomes POLAR CLASS n when it stops being one; a ship
// becoming an icebreaker gets ICEBREAKER n for POLAR CLASS n, else
// ICEBREAKER 1), the class before being remembered; under the inland and
// yacht rules only the service changes. One undo step; a switch of rule set
// names the other notations it changed. False, and nothing changed, for the
// service already chosen, and for one the rule set's list does not offer
// (with a message).
//
// A service the rule set's list does not offer (a data file brought it) is
// corrected: the service alone changes, the rule set, the ice class and
// what the ship keeps across rule sets staying as the file gave them. Under
// a rule set no list offers the service alone changes too: the rule set
// waits for its own correction.
bool ChangeServiceNotation(Long serviceNotation);
