// The result page "BLADE - GEOMETRY & FORCES": the blade areas with their
// mean heights and breadths, the lever arms of the rudder force, and the
// coefficients, speeds and rudder forces for the ahead and astern
// conditions. Rudders whose blade is computed in two parts (a horn) show the
// parts A1 and A2; when the ice force set governs, the page shows it and its
// speeds.
#pragma once

#include "PrintTarget.h"
#include "ReportBlock.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "ZArray.h"
#include "core/results/TY_ResRudder.h"

void PrintBladeGeometryForces(PrintTarget& target, const TY_ResRudder& results, const TY_Rudder& project);

// The blocks of the page, on the page's column array (labels at column 1,
// areas at 3, mean heights and ahead values at 4, mean breadths, astern and
// single values at 5).
void PrintGeometryResults(PrintTarget& target, const BladeGeoResult& geometry, Boolean hornFlag,
                          const ZArray<Integer>& columns);
void PrintLeverArms(PrintTarget& target, const ForceSet& forces, Boolean hornFlag, const ZArray<Integer>& columns);
// speeds: ahead and astern, knots.
void PrintAppliedForces(PrintTarget& target, const ForceSet& forces, const Fixed<Single, 1, 2>& speeds,
                        Boolean iceGoverns, Boolean hornFlag, const ZArray<Integer>& columns, Long ruleSet);

// The captions of the ahead and astern columns.
struct ConditionCaptions {
    QString ahead;
    QString astern;
};
// The heads of the ahead and astern columns as rows of the block; the
// captions their values are placed by.
ConditionCaptions AddForceConditionHeads(ReportBlock& block, const ZArray<Integer>& columns);
// One row: the label at column 1, the ahead value with dot leaders, the
// astern value right-aligned; the line stays open.
void PrintForceConditionRow(PrintTarget& target, const ZArray<Integer>& columns, const QString& pattern,
                            const QString& label, const ConditionCaptions& captions, Single ahead, Single astern,
                            bool italic);
