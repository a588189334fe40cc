// Direct-calculation (beam model) results of one force set.
#pragma once

#include "RecordTypes.h"

// One node of the solved beam; for node 0 only z is written.
struct DCNode {
    Single z = 0;
    Single MAbs = 0;   // absolute bending moment
    Single RAbs = 0;   // absolute node force
    Single VAbs = 0;   // absolute shear
    Single RSign = 0;  // +1 or -1: direction of the node force
    bool operator==(const DCNode&) const = default;
};

struct DCCaseResults {
    Integer NodeCount = 0;                       // number of spans; nodes 0 to NodeCount
    Fixed<Fixed<DCNode, 0, 4>, 1, 2> Nodes;      // Nodes(condition)(node)
    Fixed<Single, 1, 2> MaxStockM;
    Fixed<Single, 1, 2> MaxBladeM;
    Fixed<Single, 1, 2> MaxShearBelow;
    // The support forces FA1 to FA3 (N): SupportForces(support)(condition).
    Fixed<Fixed<Single, 1, 2>, 1, 3> SupportForces;
    bool operator==(const DCCaseResults&) const = default;
};
