// The plates made ready for what relies on them.
//
// The project's plates follow every change of the blade outline and the
// stiffeners (ProjectRecompute.h). Plates that cannot follow it yet (the
// outline is open, or they are held as a file stores them and would lose
// data) are rebuilt when they are next relied on: the plate page, the save,
// print and computation commands do it here.
//
// Such a rebuild changes only data derived from what the user entered (the
// plates' outlines, centroids and order, the stiffeners' cut lines), unless
// it must drop the thicknesses and reinforcements of plates that did not
// keep their place, or the user lets it close an open outline. It is then
// a step the program takes on its own (ProgramChangedFrom), and dropped data
// are told at once in a warning box that says how many plates lost them and
// how to get them back.
#pragma once

#include "TY_Rudder.h"

#include <QString>

// The undo label of a rebuild that dropped plate data.
inline constexpr const char* kPlatesRebuiltLabel = "Plates rebuilt";

// Rebuilds the project's plates unless they are current already
// (BladeDataCurrent), offering first to close an open outline. A rebuild
// that drops plate data is the step "Plates rebuilt" and is told. Returns
// how many plates lost their data. While a blade node or a stiffener value
// lies outside its range, nothing is rebuilt: the plates wait for its
// correction.
int RebuildProjectPlates();

// The rebuild before a save, as RebuildProjectPlates, except that plates
// about to be written without data are asked about first: data the rebuild
// would drop, or data that the file the project came from (file, when
// given) holds for plates none of those written keeps by place. No leaves
// the project as it was and returns false: nothing is to be saved. So a
// save never writes a loss of plate data unasked, however it came about
// (the opening, the plate page, a print or a run).
bool RebuildPlatesForSave(const QString& file);

// What follows the first sentence of a warning about dropped plate data
// (PlatesLostMessage) when the plates dropped did not fit the blade before
// the rebuild (stale plates, or plates read from a file): Undo gives them
// back, and they keep their data once the blade is as they were made for.
QString PlatesKeptRemedy();
