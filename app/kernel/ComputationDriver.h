// The computation run: the one entry of the rule computation.
//
// RunComputation resets the results record, checks the blade, computes the
// blade geometry, then runs the assessments chosen in the
// results' StatusFlags 10 to 15 in a fixed order: rudder force and torque,
// stock diameters (with the direct-calculation beam model when StatusFlags 20
// is set), blade sections, horn sections, coupling, pintles and blade
// plating. It names each step in the status panel, posts problems to the
// error list and ends with one message box: "Computation SUCCESSFULLY
// completed!", "Computation PARTIALLY completed!" or "Computation failed!".
// A run that posted any error line never ends "SUCCESSFULLY". At the end it
// tells the main window which result commands to enable.
#pragma once

#include "BeamRecords.h"
#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// The solved beam model of the ahead condition of the governing force set,
// read by the direct-calculation curves and the results file. Emptied when
// the stock step of a run with direct calculation fails; left as it was by a
// run that does not compute the stock with the beam model.
extern BeamInput GoverningBeamModel;

// Runs the computation on the project as its recompute left it
// (ProjectRecompute.h): every value derived from what the user gave (the
// blade's plates, the section shapes, the beam lengths) is read as the
// project holds it, and those a data file keeps (the values that follow
// their sources, the torsion levers, the bolts' other form, the pintle
// count, the cone's key) as their derivations gave them, at full precision,
// whatever value the project keeps; a kept value that is not the same value
// (one an Undo gave back) is told after the outcome with both values. The
// run derives nothing and changes nothing in the project; a caller holding
// a record as read brings it up to date first. The caller
// sets StatusFlags 10 to 15 (the assessments chosen) and 20 (use the beam
// model) first. A run does not start while a value it reads lies outside
// the range its form takes, a value that follows its source is not the
// value the source gives, or a material number names no material of the
// table (RunInputChecks.h): it names each one and fails. A part without a
// material (its number 0) keeps none: it is computed with the rules'
// reference factor k = 1 (the blade's beam model with the reference steel's
// modulus), and the run names every such part, and every bearing without
// its bearing material, in one warning line, which leaves the outcome as it
// is. A call made while a run is under way (from events let through during
// it) returns at once.
void RunComputation(const TY_Rudder& project, TY_ResRudder& results);

// True for the rudder types with a horn: 4, 7, 8, 9 and 10.
Boolean IsHornRudder(Long rudderType);

// True when a run computes the ice force set besides the normal one: the ship
// has an ice class under the rules for steel ships, inland vessels or yachts.
bool ComputesIceForceSet(const TY_ShipData& ship);
