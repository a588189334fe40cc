// The program's Compute on its project.
//
// A run computes on the project as its recompute left it (ProjectRecompute.h)
// and changes nothing in it. What it needs is made ready first, each as a
// step the program takes on its own (ProgramChangedFrom): the plates
// rebuilt where they wait (an open outline offered to be closed), and the
// derived values a data file keeps brought up to date where an Undo gave
// them back as a file held them. Right after an opening or an edit these
// are up to date already, so a run changes no stored value unless the
// user's change asked for it.
#pragma once

#include "core/results/TY_ResRudder.h"

// The step of the values brought up to date before a run.
inline constexpr const char* kRunUpdatesLabel = "Values updated by the computation";

// Runs the computation on the program's project, the plates rebuilt first
// (RebuildProjectPlates: a rebuild that drops plate data is told and is a
// step of its own; an open outline is offered to be closed) and the
// derived values a data file keeps brought up to date (DeriveKeptData):
// each value that changed is named in the error list with what it was and
// what it is now, and the project takes them as the step kRunUpdatesLabel.
// After a step that promised Undo, one Undo gives back both. The result
// commands stay as the run left them.
void RunProjectComputation(TY_ResRudder& results);
