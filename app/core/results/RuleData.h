// Rule quantities of the ship and rudder type, set before anything else of
// a computation run.
#pragma once

#include "RecordTypes.h"

// Speeds in knots: the normal force set and the ice force set.
struct RuleSpeeds {
    Single VAhead = 0;
    Single VAstern = 0;
    Single VIceAhead = 0;
    Single VIceAstern = 0;
    bool operator==(const RuleSpeeds&) const = default;
};

struct RuleData {
    Boolean HornFlag = 0;     // the rudder type has a horn
    Boolean ServiceFlag = 0;  // the service notation asks for 1.05 on the stock diameter
    ::RuleSpeeds RuleSpeeds;
    bool operator==(const RuleData&) const = default;
};
