// Results of a check that a run could not compute.
//
// The reports judge each ratio without knowing whether it was computed, and a
// result left at zero reads as allowable wherever a ratio above 1 fails. So
// a check that a run prevents gets the marks of RuleRatios.h instead:
// kRatioNotCalculable where above 1 fails (rule over designed, stress over
// allowable), 0 where below 1 fails (designed over rule, allowable over
// pressure). The values the ratios are formed from are left as they are.
#pragma once

#include "core/results/TY_ResRudder.h"

void MarkNotCalculable(StockResult& result);
void MarkNotCalculable(SectionResult& result);
void MarkNotCalculable(FlangeResult& result);
void MarkNotCalculable(ConeResult& result);
void MarkNotCalculable(PintleResult& result);

// The checks of the cone coupling that need the bending moment in the
// coupling: its push-up pressure ratio and push-up lengths.
void MarkConeMomentNotCalculable(ConeResult& result);

// A stress against its allowable, with their ratio.
StressCheck CheckedStress(Single value, Single allowable);

// A stress that cannot be formed: no value, and a ratio that cannot pass.
StressCheck NotCalculableStress(Single allowable);
