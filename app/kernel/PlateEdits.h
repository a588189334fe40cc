// What the stiffening form's plate page does to the project: opening the
// page (the plates rebuilt when out of date), the plates selected in its
// list, the reinforcement choices shown for them and their store, and
// stepping from plate to plate.
//
// The selection lives in the screen's drawing options, which the blade
// drawing reads: with two or more plates selected it highlights them all,
// otherwise the current plate. Plate numbers that name no plate (a list
// left from plates since rebuilt) are never read or written.
#pragma once

#include "TY_Rudder.h"
#include "core/BladeFields.h"
#include "TY_TraceInfo.h"

#include <QString>

#include <optional>
#include <vector>

// The two reinforcement choices as the page shows them. A value left out
// (an empty box, a list without choice) is one the plates edited keep.
struct PlateInputs {
    std::optional<Single> Thick1;  // mm
    std::optional<Long> ReinfType1;
    std::optional<Single> Thick2;  // mm; 0: no second choice
    std::optional<Long> ReinfType2;
    bool operator==(const PlateInputs&) const = default;
};

// The plate's own values, all four given.
PlateInputs PlateInputsOf(const TY_Plate& plate);

// Why the inputs cannot be stored, empty when they can: a thickness that is
// not a number or lies outside the thicknesses a data file holds, a
// reinforcement type outside 0 to 11.
QString PlateInputsProblem(const PlateInputs& inputs);

// Opening the plate page: plates out of date are rebuilt from the contour
// and the stiffeners (RebuildProjectPlates: an open contour is first offered
// to be closed, and when the user declines, the plates stay as they were; a
// rebuild that drops plate data is an undo step, told) and count as up to
// date afterwards; plate 1 becomes current when plates exist.
void OpenPlatesPage();

// The selection of the list: the plate numbers, ascending, that name a
// plate. Two or more make the drawing highlight them all.
void SetPlateSelection(TY_DrawingStyle& style, const std::vector<Integer>& selected, Integer plateCount);
void ClearPlateSelection(TY_DrawingStyle& style);

// The plates an edit of the page writes: the selected ones while several
// are selected, else the current one; only numbers that name a plate.
std::vector<Integer> EditedPlates(const TY_Blade& blade, const TY_DrawingStyle& style);

// What the page shows for these plates: each value the plates share (every
// two neighbours, in plate order, within 0.001) as the first plate has it,
// left out where they differ. Nothing for no plate.
PlateInputs CommonPlateInputs(const ZArray<TY_Plate>& plates, const std::vector<Integer>& numbers);

// Stores the inputs into the edited plates (EditedPlates of the screen's
// selection) as the undo step "EPP data changes"; each value left out is
// kept plate by plate. Plates out of date stay so: new data do not make
// them fit the stiffeners. Inputs with a problem are refused with a
// message; without a plate to write, or when every plate already holds the
// values, nothing is recorded. The result tells whether a plate changed.
bool StorePlateInputs(const PlateInputs& inputs);

// Makes plate k current (a number that names no plate: none, 0); not an
// edit, no undo step.
void SetCurrentPlate(Integer k);

// Whether the previous and next plate buttons act: never while several
// plates are selected; previous from plate 2 on, next up to the plate
// before the last.
struct PlateSteps {
    bool previous = false;
    bool next = false;
};
PlateSteps PlateStepsOf(const TY_Blade& blade, const TY_DrawingStyle& style);
