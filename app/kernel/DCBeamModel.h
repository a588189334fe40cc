// The direct-calculation beam model: the blade, the stock and, for some
// rudder types, the solepiece as a line of spans from the lowest point of the
// rudder up to the upper stock bearing, carried by pintles, bearings and the
// springs of a horn or a solepiece, and loaded by the rudder force of one
// condition.
//
// Units of the model: lengths m, inertias m⁴, Young's modulus N/m², loads
// N/m, spring constants N/m; the solver gives moments in N·m and forces in N.
#pragma once

#include "BeamRecords.h"
#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// True when the direct-calculation data of the rudder allow a beam model.
// Reads AxisZHigh of the results. Rudder types 1 and 3 need nothing; a blade
// without a material is computed with the reference material. A spade rudder whose lower stock bearing lies on the wrong side
// of the blade top is refused with a message box; a beam of the model whose
// length is zero or negative is refused with an error line; every other
// failed test is silent.
Boolean CheckDirectCalcData(const TY_RudderData& rudder, const TY_ResRudder& results);

// Fills the beam for condition j (1 ahead, 2 astern) with the forces of the
// force set. Rudder types 1 and 3 have no model: true at once, the beam
// untouched. For types 9 and 10 the horn coefficients k11, k12, k22 go into
// the results. False, with the beam emptied, when the horn matrix is singular
// (message box), a span of the model has no positive length or the blade
// material gives no Young's modulus. A blade without a material takes the
// Young's modulus of the reference material (MissingMaterials.h).
Boolean BuildBeamModel(const TY_ShipData& ship, const TY_RudderData& rudder, BeamInput& beam,
                       const ForceSet& forces, int j, TY_ResRudder& results);

// Solves the model with the beam solver library and returns its result: 1
// solved, 0 not solved (also when the library cannot be loaded or is of
// another version: the reason is then a line in the error list). Rudder
// types 1 and 3 have no model to solve and give 1.
Integer SolveBeamModel(Long rudderType, BeamInput& beam);

// The flexibility coefficients of a horn carrying the pintle and, for type
// 9, the lower stock bearing: d and e of the horn (m), L2 the blade span
// above the pintle, LS1 the lower stock span (m), the horn inertias in cm⁴
// and E in N/m².
void HornSpringCoefs(Single d, Single e, Single L2, Single LS1, const TY_BeamLink& J1h,
                     const TY_BeamLink& J2h, const TY_BeamLink& Jth, Single E, Single& k11, Single& k12,
                     Single& k22, Boolean type9);

// The ordinates p (span start) and q (span end) of a linear load over the
// length L whose resultant is F with its centroid at the distance c from
// the span end.
void TrapezoidLoad(Single& p, Single& q, Single F, Single L, Single c);
