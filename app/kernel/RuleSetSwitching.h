// The changes of the general data that reshape it: the rule set, and the
// service notation, which can switch the rule set ("Bulk carrier CSR" is
// assessed under the CSR rules) and which chooses the ice classes offered.
// Each is one undo step "Main data changes" recorded before the change; the
// rule-set flags follow the new rule set.
#pragma once

#include "RecordTypes.h"

// Switches to the rule set (0 to 3). ServiceNotationSaved, NavigationSaved
// and IceClassSaved hold the ship as the steel-ships rules know it: they are
// taken when the ship leaves those rules and given back when it returns, so
// that a round trip keeps the ship. Under the other rules the ship takes: the
// inland rules, the representative of its service's group and no ice class
// (they have notations of their own), and no mixed profile (it becomes user
// defined); the CSR rules, "Bulk carrier CSR" with unrestricted navigation,
// and the ship's ice class, which they do not use; the yacht rules, "Yacht"
// unless the ship is a yacht already, and no ice class. Back under the
// steel-ships rules the remembered service and navigation return unless
// another was chosen under the rules left (that one then stays, and the ice
// class follows the service); the remembered ice class returns, unless one
// was chosen under the yacht rules, which know the same classes. Each
// notation the switch changes is named in the error list.
// False, and nothing changed, for the rule set already chosen or an unknown
// code.
bool ChangeRuleSet(Long ruleSet);

// Changes the service notation. "Bulk carrier CSR" switches to the CSR
// rules, the ship then being remembered as a "Bulk carrier"; leaving it
// falls back to the steel-ships rules with the navigation and the ice class
// remembered. Otherwise the ice class follows the service (an icebreaker's
// ICEBREAKER n becomes POLAR CLASS n when it stops being one; a ship
// becoming an icebreaker gets ICEBREAKER n for POLAR CLASS n, else
// ICEBREAKER 1), the class before being remembered while the ship is under
// the steel-ships rules. Under the inland and yacht rules only the service
// changes. False, and nothing changed, for the service already chosen, and
// for one the rule set's list does not offer (with a message).
bool ChangeServiceNotation(Long serviceNotation);
