// What the lists of the general-data form offer under each rule set: the
// service notations, the ice classes and the blade profiles, as codes in
// list order. An unknown rule set offers what the steel-ships rules offer.
#pragma once

#include "RecordTypes.h"

#include <vector>

std::vector<Long> ServiceNotationCodes(Long ruleSet);

// An icebreaker offers only the ICEBREAKER classes; the inland rules have
// their own ice notations.
std::vector<Long> IceClassCodes(Long serviceNotation, Long ruleSet);

// The profile at list position k carries the display number k + 1: the
// mixed profiles (code 8) come before the user-defined ones (code 7), and the
// inland rules offer no mixed profiles.
std::vector<Long> ProfileCodes(Long ruleSet);

// The rule set the flags IsInlandRules, IsCSRRules and IsYachtRules select.
Long RuleSetOfFlags();
