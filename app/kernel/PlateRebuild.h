// Keeping the project's plates in step with its blade outline and
// stiffeners.
//
// An edit of the outline or of the stiffeners rebuilds the plates within
// its own undo step (CommitBladeGeometry), so that one Undo gives back the
// geometry and the plates together. Plates that cannot follow an edit (the
// outline is open, or they are still held as a file stores them) are rebuilt
// when they are next relied on: the plate page, the save, print and
// computation commands do it (RebuildProjectPlates, RebuildPlatesForSave).
//
// A rebuild changes only data derived from what the user entered (the
// plates' outlines, centroids and order, the stiffeners' cut lines), unless
// it must drop the thicknesses and reinforcements of plates that did not
// keep their place, or the user lets it close an open outline. Dropped data
// are told at once in a warning box that says how many plates lost them and
// how to get them back.
#pragma once

#include "TY_Rudder.h"

#include <QString>

// The undo label of a rebuild that dropped plate data.
inline constexpr const char* kPlatesRebuiltLabel = "Plates rebuilt";

// Commits an edit of the blade's outline or stiffeners, made on a copy of
// the rudder data, as the one undo step `label`. The stiffeners' cut lines
// are rebuilt in every case. When the outline is closed and the plates were
// built from an outline, the plates are rebuilt in the same step
// (PrepareBladeForUse), each keeping its data where it keeps its place, and
// count as up to date; data that could not be kept are told. Otherwise the
// plates are out of date.
void CommitBladeGeometry(TY_RudderData edited, const QString& label);

// Rebuilds the project's plates (PrepareBladeForUse) unless they are
// current already (BladeDataCurrent); the plates count as up to date
// afterwards. A rebuild that drops plate data is the undo step
// "Plates rebuilt", recorded before it, and is told; note, when given, ends
// the warning. Returns how many plates lost their data; stepRecorded, when
// given, receives whether the rebuild recorded an undo step (it dropped
// data or closed the outline). While a blade node or a stiffener value lies
// outside its range, nothing is rebuilt: the plates wait for its correction.
int RebuildProjectPlates(const QString& note = QString(), bool* stepRecorded = nullptr);

// The rebuild before a save, as RebuildProjectPlates, except that plates
// about to be written without data are asked about first: data the rebuild
// would drop, or data that the file the project came from (file, when
// given) holds for plates none of those written keeps by place. No leaves
// the project as it was and returns false: nothing is to be saved. So a
// save never writes a loss of plate data unasked, however it came about
// (the opening, the plate page, a print or a run).
bool RebuildPlatesForSave(const QString& file);

// The first sentence of every warning about dropped plate data.
QString PlatesLostMessage(int lost);
// What follows it when the plates dropped did not fit the blade before the
// rebuild (stale plates, or plates read from a file): Undo gives them back,
// and they keep their data once the blade is as they were made for.
QString PlatesKeptRemedy();
