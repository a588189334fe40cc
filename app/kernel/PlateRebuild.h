// Rebuilding the project's plates from its blade outline and stiffeners, as
// the plate page, the save, print and computation commands do before they
// rely on the plates.
//
// A rebuild changes only data derived from what the user entered (the
// plates' outlines, centroids and order, the stiffeners' cut lines), unless
// it must drop the thicknesses and reinforcements of plates that did not
// keep their place, or the user lets it close an open outline. Then it is an
// undo step recorded before the change, so that one Undo brings the project
// back as it was; dropped data are told in a warning box that says how many
// plates lost them.
#pragma once

#include <QString>

// The undo label of a rebuild that dropped plate data.
inline constexpr const char* kPlatesRebuiltLabel = "Plates rebuilt";

// Rebuilds the project's plates (PrepareBladeForUse); the plates count as
// up to date afterwards. note, when given, ends the warning. Returns how
// many plates lost their data.
int RebuildProjectPlates(const QString& note = QString());

// The warning of a rebuild that dropped the data of `lost` plates.
QString PlatesLostMessage(int lost);
