// The program's Compute on its project: the computation run, and the truth
// about the values it stores in the project.
//
// A run stores some values that a save then writes: the torsion levers of
// the horn sections, which it computes, and the values the project keeps
// derived (the pintle count, the direct-calculation values taken from their
// links, the cone's key) where the run's derivation gives another value (a
// link naming no section is dropped). None of them is changed unasked, nor
// for a difference below the precision the program computes them with
// (core/SameValue.h): the run names each one it changed, and the project
// shows it has changes to save.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

#include <QStringList>

// The step of the values a run updated.
inline constexpr const char* kRunUpdatesLabel = "Values updated by the computation";

// Runs the computation on a copy of the program's project, the plates
// rebuilt first when the outline is closed (RebuildProjectPlates: a
// rebuild that drops plate data is told and is a step of its own); an open
// outline is left to the run, which asks whether to close it, and a closing
// it made becomes the project's. When the run changed a stored value that a
// save writes, each such value is named in the error list with what it was
// and what it is now, and the project takes them as a step the program
// takes on its own, kRunUpdatesLabel (ProgramChangedFrom): after a step
// that promised Undo, one Undo gives back both. The result commands stay as
// the run left them.
void RunProjectComputation(TY_ResRudder& results);

// The project's rudder data with the values a run stores taken from the
// record it ran on (ran), where they are not the same value: the pintle
// count, the values of the beam model that follow their sources, a link the
// run dropped, the horn sections' torsion levers and the cone's key.
TY_RudderData WithRunUpdates(const TY_RudderData& project, const TY_RudderData& ran);

// One line for each value a save writes that a run may bring up to date and
// that differs between the two records, as the file writes it; empty when
// none does.
QStringList StoredValueUpdates(const TY_RudderData& before, const TY_RudderData& after);
