// The values of a project that its forms bound, walked in one list: the
// numbers and codes the forms take, each with the range its edit reads, and
// every material number, which must name a material of the table (0 none;
// a project without materials is refused by the run as a whole).
//
// A project holds a value outside its range only when a data file brought
// it: the file opens all the same, keeping the value as read, and names each
// such value (with its line); the form shows it and takes a valid
// replacement; a run refuses to start while one remains, naming each one.
//
// The walk visits the values the project uses, as its forms show them: the
// inland X under the inland rules, r2 where the profile has it typed, the
// upper stock bearing where the rudder type has two, the horn and its
// sections where it has a horn, the direct-calculation values its model
// shows and are typed rather than linked, the coupling of its type, its
// pintles, every material with its type and the values the type offers or
// the rules read (core/MaterialValueFields.h), every bolt's x and y, the
// codes of the general data's lists (each one of its list) and the yes-or-no
// flags a run reads, and the section a linked direct-calculation value
// follows. A code outside its list is named like any other value. 0, a
// value not given yet, lies within every range (IsStorable), but for a
// material's values and the values of a direct-calculation model given in
// part, which a run cannot take as not given.
#pragma once

#include "TY_Rudder.h"
#include "core/ValueBounds.h"
#include "kernel/DCSupportData.h"

#include <QString>

#include <vector>

struct OutOfRangeValue {
    QString field;      // as the forms name it: "Stock diameter at Z1", "Stiffener 2: angle"
    const void* place;  // the value (or its material) in the record walked
    double value;
    QString range;      // the values a project may hold: "0 to 1000 m"
    ValueRange limits;  // the range itself
};

// The project's values outside their ranges, in the order of the forms.
std::vector<OutOfRangeValue> ValuesOutOfRange(const TY_ShipData& ship, const TY_RudderData& rudder);

// Every value the walk checks, in its order, whether within its range or
// not; one within has no field name or range text (they are made only for
// a value out of range). For a test that proves the walk against the run.
std::vector<OutOfRangeValue> ValuesChecked(const TY_ShipData& ship, const TY_RudderData& rudder);

// The same for plates held apart from the project (the plates a data file
// stores, before they are carried onto the rebuilt zones).
std::vector<OutOfRangeValue> PlateValuesOutOfRange(const ZArray<TY_Plate>& plates);

// Whether a value the plates are cut from (a blade node, a stiffener's
// orientation, position or angle) lies outside its range.
bool BladeGeometryOutOfRange(const TY_Blade& blade);

// Whether a value the linked value of `kind` is derived from lies outside
// its range: a value of its section (with the horn's d and e for a horn
// value), or its diameter. Nothing is derived from it until it is
// corrected.
bool LinkSourceOutOfRange(const TY_RudderData& rudder, DCLinkKind kind);

// "Stock diameter at Z1 = 1200, outside 0 to 1000 m".
QString OutOfRangeText(const OutOfRangeValue& value);

// How many such values a message names; the rest it counts, so that a
// message box stays on the screen and the error list keeps the lines
// before it.
inline constexpr int kNamedOutOfRange = 10;
