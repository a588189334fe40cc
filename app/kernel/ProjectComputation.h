// The program's Compute on its project.
//
// A run computes with what the project's derivations give (ProjectRecompute.h)
// and changes nothing in the project. What it needs is made ready first:
// plates that wait are rebuilt (an open outline offered to be closed), a
// step the program takes on its own (ProgramChangedFrom) when it drops
// plate data or closes the outline. Nothing else changes, so the Undo of the
// user's last change stays after any Compute.
#pragma once

#include "core/results/TY_ResRudder.h"

// Runs the computation on the program's project, the plates rebuilt first
// (RebuildProjectPlates: a rebuild that drops plate data is told and is a
// step of its own; an open outline is offered to be closed). The result
// commands stay as the run left them.
void RunProjectComputation(TY_ResRudder& results);
