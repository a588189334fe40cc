// The program's Compute on its project: the computation run, and the truth
// about the values it stores in the project.
//
// A run brings some stored values up to date that a save then writes: the
// pintle count (it follows the rudder type), the direct-calculation values
// taken from their links (a link naming no section is dropped), the torsion
// levers of the horn sections and the key of a cone coupling (it follows
// the lock key). None of them is changed unasked: the run names each one it
// changed, and the project shows it has changes to save.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

#include <QStringList>

// The undo step of the values a run updated.
inline constexpr const char* kRunUpdatesLabel = "Values updated by the computation";
// The same when the plates rebuilt before the run dropped data or closed
// the outline: the step gives back both.
inline constexpr const char* kRebuildAndRunUpdatesLabel = "Plates rebuilt and values updated by the computation";

// Runs the computation on the program's project, the plates rebuilt first
// when the outline is closed (RebuildProjectPlates: a rebuild that drops
// plate data is told and is an undo step). When the run changed a stored
// value that a save writes, each such value is named in the error list with
// what it was and what it is now, and the project is marked modified with
// one undo step, kRunUpdatesLabel, that gives back the values it held; after
// a rebuild that recorded a step, that one step, kRebuildAndRunUpdatesLabel,
// gives back the project as it was before the rebuild, so that the Undo the
// rebuild's warning promised stays whole. The result commands stay as the
// run left them.
void RunProjectComputation(TY_ResRudder& results);

// One line for each value a save writes that a run may bring up to date and
// that differs between the two records, as the file writes it; empty when
// none does.
QStringList StoredValueUpdates(const TY_RudderData& before, const TY_RudderData& after);

// Its lines for the values of the rudder type's beam model (named as its
// form names them, with their diameters and links), each telling what
// `doer` ("The computation") changed.
QStringList DCValueUpdates(const TY_DCData& before, const TY_DCData& after, Long rudderType, const QString& doer);
