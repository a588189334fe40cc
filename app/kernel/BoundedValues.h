// The values of a project that its forms bound, walked in one list: each
// number and code the forms take, against its field's description
// (ValueField.h: what the form takes, and 0 where it stands for a value not
// given yet), and every material number, which must name a material of the
// table (0 none; a project without materials is refused by the run as a
// whole).
//
// A project holds a value outside its range only when a data file brought
// it: the file opens all the same, keeping the value as read, and names each
// such value (with its line); the form shows it in the box the field's
// description gives, and takes a valid replacement; a run refuses to start
// while one remains, naming each one.
//
// The walk visits the values a run reads, and the form shows each of them
// (a box that the project does not use otherwise appears while its value is
// named): the inland range under the inland rules and its X where the
// range IN(X), or a tug that gives one, reads it, the navigation
// notation under the others, the ice class under the rule sets that have
// them, r2 where the profile has it typed, the upper stock bearing's sizes
// whatever the bearings (the stock above it takes the torsion), the horn and
// its sections where it has a horn, the direct-calculation values its model
// shows (one taken from a section or diameter named with its source, which
// is where it is corrected; every one needed when a run uses the beam
// model), the coupling of its type (the
// cone's ti and lc or ts by the rule set, its key material where it has a
// key, the maker's moments where the profile asks for them), its pintles'
// sizes by the rule set, every material with its type and the values the
// type offers or the rules read (core/MaterialValueFields.h), each bolt by
// the form it was entered by, and the codes of the lists, each one of its
// list. A code outside its list is named like any other value. 0, a value
// not given yet, lies within every range, but for the fields that say
// otherwise, a material's values, the values and typed spans of a
// direct-calculation model given in part and a direct-calculation value
// taken from its source, which a run cannot take as not given.
#pragma once

#include "TY_Rudder.h"
#include "core/ValueField.h"
#include "kernel/DCModelRows.h"
#include "kernel/ResultFields.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct OutOfRangeValue {
    const ValueField* description;  // the field the value belongs to
    const void* place;              // the value (or its material) in the record walked
    double value;                   // as the record holds it
    // Made only for a value out of range: its name as the messages give it
    // ("Stock diameter at Z1", "Angle of stiffener 2"), the value as its box
    // shows it, and what the form takes ("from 0 to 1 000 m", or a list's
    // codes "1 to 3").
    QString field;
    double shown = 0;
    QString range;
    // The whole sentence, where the value is one a source would give rather
    // than one the project holds (LinkedValues.h); empty otherwise.
    QString text = {};
};

// Whether the walk reads the direct-calculation model as a run that uses
// the beam model reads it, every value needed (a 0 there is no value not
// given), or as the project holds it, where a model given nowhere may
// still hold 0s.
enum class BeamModel { IfGiven, Read };

// The project's values outside their ranges, in the order of the forms.
std::vector<OutOfRangeValue> ValuesOutOfRange(const TY_ShipData& ship, const TY_RudderData& rudder,
                                              BeamModel model = BeamModel::IfGiven);

// Every value the walk checks, in its order, whether within its range or
// not; one within has no name or range text. For the tests that prove the
// walk against the descriptions and the run.
std::vector<OutOfRangeValue> ValuesChecked(const TY_ShipData& ship, const TY_RudderData& rudder,
                                           BeamModel model = BeamModel::IfGiven);

// The same for plates held apart from the project (the plates a data file
// stores, before they are carried onto the rebuilt zones).
std::vector<OutOfRangeValue> PlateValuesOutOfRange(const ZArray<TY_Plate>& plates);

// Whether a value the plates are cut from (a blade node, a stiffener's
// orientation, position or angle) lies outside its range.
bool BladeGeometryOutOfRange(const TY_Blade& blade);

// Whether the project's value at the place is one the walk names: a form
// shows the box of such a value even where the project does not use it
// otherwise.
bool IsNamedOutOfRange(const TY_Rudder& project, const void* place);

// Whether a value the linked value of `kind` is derived from lies outside
// its range: a value of its section (with the horn's d and e for the horn
// spring), or its diameter. Nothing is derived from it until it is
// corrected.
bool LinkSourceOutOfRange(const TY_RudderData& rudder, DCLinkKind kind);

// The source of a linked value as the messages name it: "blade section S
// 1", "horn section S 2", "a diameter of 0.3 m".
QString LinkSourceName(const TY_RudderData& rudder, DCLinkKind kind);

// The value of the source that lies nearest an end of its range, where one
// lies near it, as a message names it ("X of node 1 of blade section S 1 =
// 999 m", "d of the horn = 0.0001 m"): the value a derivation out of range
// comes from, which the user corrects. Empty where none lies near an end,
// and for a diameter, which the source's name gives.
QString LinkSourceValueNearAnEnd(const TY_RudderData& rudder, DCLinkKind kind);

// The values a part's results are computed from that lie nearest an end of
// their ranges, where they lie near one, as a message names them ("d of the
// horn = 1E-30 m"), nearest first: the values a result that is not a finite
// number comes from, which the user corrects. A part's own values come first
// (its data and the materials it names); where none lies near an end, those
// of the parts it takes its loads from (the beam model for a horn section,
// the rudder force for the beam model, the blade for the rudder force). At
// most kNamedSources; empty where none lies near an end.
QStringList ResultSourceValuesNearAnEnd(const TY_ShipData& ship, const TY_RudderData& rudder,
                                        const ResultOwner& owner);
inline constexpr size_t kNamedSources = 3;

// "Stock diameter at Z1 = 1 200, outside its range: above 0 and at most 5 m".
QString OutOfRangeText(const OutOfRangeValue& value);

// How many such values a message names; the rest it counts, so that a
// message box stays on the screen and the error list keeps the lines
// before it.
inline constexpr int kNamedOutOfRange = 10;
