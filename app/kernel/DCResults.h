// Results of the solved direct-calculation beam model of one condition: the
// moment, shear and node force at each node, the largest stock and blade
// moments, the bearing and pintle forces and moments, and the loads at the
// blade sections.
//
// The spans of a beam are stacked from the level z0 of its first node
// upwards. Levels and lengths in m, moments in N·m, forces in N.
#pragma once

#include "BeamRecords.h"
#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// Forces or moments at the three supports, per condition.
using SupportValues = Fixed<Single, 1, 2>;

// The span that holds the level z, the lower one at a shared node; 0 when
// none does.
Integer FindBeamSpan(const ZArray<BeamSpan>& spans, Single z0, Single z, Single tolerance);

// Moment M, shear V and node force R (at the top end of the span holding z)
// at the level z; sign receives +1 or -1, the direction of the node force.
// The outputs keep their values when z lies outside the beam.
void BeamResultsAtZ(Single z, Single z0, const ZArray<BeamSpan>& spans, Single& M, Single& V, Single& R,
                    Single* sign = nullptr);

// The level of the beam's first node: the solepiece pintle span lies below
// the blade for rudder types 2 and 5; 0 for a beam without spans.
Single BeamStartZ(const TY_RudderData& rudder, const BeamInput& beam, Single zLow);

// NodeCount and the node levels of condition j.
void BeamNodeLevels(int j, Long rudderType, Single z0, DCCaseResults& dc, const BeamInput& beam);

void MaxStockMoment(int j, Long rudderType, const BeamInput& beam, DCCaseResults& dc);
void MaxBladeMoment(int j, Long rudderType, const BeamInput& beam, DCCaseResults& dc, const ForceSet& forces,
                    Single hmean);

// F1, F2, F3 of both conditions from the node forces (rudder types 1 and 3
// from the rudder force alone).
void BearingForces(Long rudderType, const DCCaseResults& dc, const ForceSet& forces, SupportValues& F1,
                   SupportValues& F2, SupportValues& F3);
void BearingMoments(Long rudderType, const DCCaseResults& dc, const ForceSet& forces, SupportValues& M1,
                    SupportValues& M2, SupportValues& M3, Single hmean);

// Reads the solved beam of condition j into the direct-calculation results
// (the support forces among them) and MBBeam of the force set, and the pintle forces and moments of
// condition j into the pintle results. axisZLow is the lowest crossing of
// the stock axis with the blade.
void ProcessBeamResults(const TY_RudderData& rudder, const BeamInput& beam, int j, DCCaseResults& dc,
                        ForceSet& forces, Single hmean, Boolean ice, Single axisZLow,
                        Fixed<PintleResult, 1, 3>& pintles);

// The stock bearing reactions of condition j, into StockIceMat or
// StockNormalMat, where the stock computation reads them.
void StoreBearingReactions(TY_ResRudder& results, const TY_RudderData& rudder, Boolean ice, int j,
                           const ForceSet& forces, const DCCaseResults& dc);

// Moment and shear of condition j at each blade section. A section whose
// level lies outside the beam gets 0 and, for the first condition of the
// normal force set, an error line.
void BladeSectionLoads(const TY_RudderData& rudder, const ZArray<TY_BladeSection>& sections, Single z0,
                       const ZArray<BeamSpan>& spans, int j, ZArray<SectionResult>& results, Boolean ice);
