// The values of the direct-calculation model that their sources give: an
// inertia, the horn spring or a horn factor from a blade or horizontal horn
// section, a stock beam's inertia from a diameter.
//
// The project's recompute (ProjectRecompute.h) derives what each source
// gives once per change of what it reads, and keeps it with the project
// (TY_Rudder::LinkSources); the forms, the pages and a run's checks read
// that. A value linked to its source follows it: it takes the value the
// source gives where the source, its values within their ranges, gives one
// without a word to the user, finite and within the value's own range.
// Otherwise the value keeps what the project holds and is out of date (a
// horn section that cannot be calculated, a horn without its d, a section
// the list no longer holds, a node that makes an inertia no form takes);
// the opening and the edit name it with its source, and a run refuses it.
//
// Whether a value is the one its source gives is judged by the value alone,
// whatever its link flag, so that a form or a page says "calculated for" a
// section only where that is true now.
#pragma once

#include "TY_Rudder.h"
#include "kernel/BoundedValues.h"

#include <vector>

// Whether the stored value is the value its source gives: the same computed
// value (core/SameValue.h), or the whole number the link wizard shows and
// stores for it.
bool IsSameLinkedValue(Single stored, double derived);

// Where a value of the rudder type's model comes from, judged now.
enum class ValueOrigin {
    User,       // typed, or a value that its source does not give and that does not follow one
    Source,     // the value its source gives now: "calculated for" it
    OutOfDate,  // follows its source, but is not the value the source gives now
};
ValueOrigin LinkedValueOrigin(const TY_Rudder& project, DCLinkKind kind);

// The values of the rudder type's model that are out of date.
std::vector<DCLinkKind> OutOfDateLinkedValues(const TY_Rudder& project);

// Derives what the source of each value of the rudder type's model gives
// (TY_Rudder::LinkSources), and brings a value that follows its source up
// to date where the source gives a value the project can hold and the
// stored value is not that value already (IsSameLinkedValue). With the
// project before a change, only the values whose own inputs the change
// touched follow: their link, the rudder type or what their source gives
// (a stock diameter edited leaves a value that follows a blade section as
// it is, whatever it holds); without, every value.
void FollowLinkedValues(TY_Rudder& project, const TY_Rudder* before = nullptr);

// How a value held is set to what its derivation gives.
enum class HeldValue {
    AsDerived,  // exactly, as a run computes with it
    UpToDate,   // unless it is the same value already, as a change brings it up to date
};

// Every value that follows its source set to what LinkSources says the
// source gives, where the project can hold it.
void TakeSourceValues(TY_Rudder& project, HeldValue form);

// The links of the model (what follows which source), without the values
// that follow nor the span lengths, which no source reads.
TY_DCData LinksOf(const TY_DCData& dc, Long rudderType);

// The values of the model that follow a source within its range but not
// the value it gives, because it gives none the project can hold: none
// without a word to the user (a horn without its d), none finite, or one
// outside the value's own range. Each is named with its source, the value
// of the source nearest an end of its range and what the derivation gives
// ("J10 of the direct calculation would be 4.290907E+12 cm4 from blade
// section S 1 (X of node 1 of blade section S 1 = 999 m), outside its
// range: ..."); the opening and an edit name them and a run refuses to
// start while one remains, as for a value typed out of range
// (BoundedValues.h).
std::vector<OutOfRangeValue> UnderivedLinkedValues(const TY_Rudder& project);

// Every value a run refuses to start with: the project's values outside
// their ranges (ValuesOutOfRange, the model read as `model` says), then the
// linked values above.
std::vector<OutOfRangeValue> ValuesARunRefuses(const TY_Rudder& project, BeamModel model = BeamModel::IfGiven);

// The values of the model that follow their sources set to 0 (with a stock
// beam's diameter where it follows the stock's): what remains are the
// links themselves and the values the user gave.
void ClearFollowedValues(TY_DCData& dc, Long rudderType);

// The values of the model that follow their sources (with a stock beam's
// diameter where it follows the stock's) taken from `from`: what a data
// file holds of them.
void TakeFollowedValues(TY_DCData& dc, const TY_DCData& from, Long rudderType);
