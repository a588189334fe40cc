// The results record: everything one computation run produces.
//
// The computation driver resets it at the start of a run and the rule
// routines fill it region by region; forms, drawings and result reports read
// it afterwards. It stays inside the program.
#pragma once

#include "core/results/BladeGeoResult.h"
#include "core/results/CouplingResults.h"
#include "core/results/DCCaseResults.h"
#include "core/results/ForceSet.h"
#include "core/results/HornSectionResult.h"
#include "core/results/PintleResult.h"
#include "core/results/PlatingResult.h"
#include "core/results/RuleData.h"
#include "core/results/SectionResult.h"
#include "core/results/StockResult.h"

// Indexes of StatusFlags. 0 to 4 are set by the driver, 10 to 15 and 20 by
// the computation dialog before the run.
enum StatusFlagIndex : int {
    kFlagBladeGeometry = 0,
    kFlagForces = 1,
    kFlagStockBeamModel = 2,
    kFlagPlating = 3,
    kFlagSections = 4,
    kAskStock = 10,
    kAskPlating = 11,
    kAskSections = 12,
    kAskHornSections = 13,
    kAskCoupling = 14,
    kAskPintles = 15,
    kUseDirectCalculation = 20,
};

struct TY_ResRudder {
    Fixed<Boolean, 0, 20> StatusFlags;
    ::RuleData RuleData;
    // Levels (m) where the stock axis crosses the blade contour: lowest,
    // highest, second and fourth crossing.
    Single AxisZLow = 0;
    Single AxisZHigh = 0;
    Single AxisZCutLow = 0;
    Single AxisZCutUp = 0;
    Single BladeMaterialK = 0;
    // Horn support coefficients of rudder types 9 and 10.
    Single k11 = 0;
    Single k12 = 0;
    Single k22 = 0;
    ::BladeGeoResult BladeGeoResult;
    ForceSet NormalForces;
    ForceSet IceForces;
    DCCaseResults NormalDC;
    DCCaseResults IceDC;
    StockResult StockNormalRef;  // material index 0, no service factor
    StockResult StockNormalMat;  // the stock material and the service factor
    StockResult StockIceRef;
    StockResult StockIceMat;
    Boolean IceGoverns = 0;
    ZArray<SectionResult> SectionResults;    // one per blade section
    ZArray<HornSectionResult> HornResults;   // one per horizontal horn section
    ::FlangeResult FlangeResult;
    ::ConeResult ConeResult;
    Fixed<PintleResult, 1, 3> PintleResults;
    ::PlatingResult PlatingResult;
    bool operator==(const TY_ResRudder&) const = default;
};
