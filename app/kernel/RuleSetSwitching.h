// The changes of the general data that reshape it: the rule set, and the
// service notation, which can switch the rule set ("Bulk carrier CSR" is
// assessed under the CSR rules) and which chooses the ice classes offered.
// Each is one undo step "Main data changes" recorded before the change; the
// rule-set flags follow the new rule set.
#pragma once

#include "RecordTypes.h"

// Switches to the rule set (0 to 3). The service notation and the ice class
// are carried across: the inland rules take the representative of the
// service's group and no ice class, remembering both, and give back the
// remembered service on the way out when it is of the same group; the CSR
// rules take "Bulk carrier CSR" with unrestricted navigation, remembering
// "Bulk carrier"; the yacht rules take "Yacht" unless the ship is a yacht
// already, without ice class; the steel-ships rules take the remembered
// service (not after the yacht rules) without ice class. The inland rules
// have no mixed profiles: a mixed profile becomes user defined.
// False, and nothing changed, for the rule set already chosen or an unknown
// code.
bool ChangeRuleSet(Long ruleSet);

// Changes the service notation. "Bulk carrier CSR" switches to the CSR
// rules; leaving it falls back to the steel-ships rules with the ice class
// remembered before. Otherwise the ice class follows the service (an
// icebreaker's ICEBREAKER n becomes POLAR CLASS n when it stops being one;
// a ship becoming an icebreaker gets ICEBREAKER n for POLAR CLASS n, else
// ICEBREAKER 1), the class before being remembered. Under the inland rules
// only the service changes. False, and nothing changed, for the service
// already chosen.
bool ChangeServiceNotation(Long serviceNotation);
