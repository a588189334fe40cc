// What the stiffening form's first page does to the project: the blade
// material, a stiffener's orientation, position and angle, and inserting or
// deleting a stiffener.
//
// Every change is one undo step recorded before the change; a value that
// cannot be stored is refused with a message, the project untouched and
// nothing recorded. The plates follow a stiffener edit within its step
// (CommitBladeGeometry): plate data it drops are told at once, and one
// Undo gives back the stiffeners and the plates together.
#pragma once

#include "TY_Rudder.h"
#include "core/BladeFields.h"
#include "core/CodeTables.h"

#include <QString>

#include <optional>

// The stiffener orientations of the code tables, as the table's list offers
// them from its first item.
using enum codes::StiffenerOrientation;

struct StiffenerValues {
    Long Orientation = kNoOrientation;
    Single Position = 0;  // m: Z of a horizontal stiffener, X otherwise
    Single Angle = 0;     // degrees from the vertical, almost vertical ones
};

StiffenerValues StiffenerValuesOf(const TY_Stiffener& stiffener);

// Why the values cannot be stored as stiffener `number`, empty when they
// can: an orientation other than 0 to 3, a position that is not a number or
// lies outside the levels a data file holds, an angle that is not a number,
// or, for an almost vertical stiffener, one that does not lean less than a
// right angle from the vertical.
QString StiffenerValuesProblem(Integer number, const StiffenerValues& values);

// Stores the blade material (1-based, 0 for none) as the undo step of the
// page shown: "Stiff data changes" on the stiffeners' page, "EPP data
// changes" on the plates'. A number past the project's materials is
// refused; the material already stored records nothing.
bool StoreBladeMaterial(Long material, bool platesPage);

// Stores stiffener `number` as "Stiff data changes" and computes its cut
// line. Nothing for a number outside the list.
bool StoreStiffener(Integer number, const StiffenerValues& values);

// Insert and Delete, as the undo step "Stiff section data changes". shown
// is the current stiffener as its row shows it with what is typed there; it
// is stored first, in the same step, so Undo brings back the list as it was
// before the typing. Values with a problem refuse the whole step.
//
// Insert puts a copy of the current stiffener after it and makes the copy
// current; with none current the copy is of the last stiffener, so the
// list is never lost, and an empty list gets one blank stiffener. Delete
// removes the current stiffener (the next becomes current, or the last when
// the last went) and does nothing without one.
bool InsertStiffener(const std::optional<StiffenerValues>& shown);
bool DeleteCurrentStiffener(const std::optional<StiffenerValues>& shown);

// Makes the stiffener current (0 for none); not an edit, no undo step.
void SetCurrentStiffener(Integer stiffener);
