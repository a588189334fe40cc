// The values of the direct-calculation model that their sources give: an
// inertia, the horn spring or a horn factor from a blade or horizontal horn
// section, a stock beam's inertia from a diameter.
//
// A value linked to its source follows it: the project's recompute
// (ProjectRecompute.h) brings it up to date whenever what it reads changes,
// with the derivation a run uses (UpdateDCLinkedValue). A value its source
// cannot give without asking the user or reporting a fault (a horn section
// that cannot be calculated, a horn without its d, a section the list no
// longer holds), or gives from a value outside its range, keeps what the
// project holds and is out of date.
//
// Whether a value is the one its source gives is judged by the value alone,
// whatever its link flag, so that a form or a page says "calculated for" a
// section only where that is true now.
#pragma once

#include "TY_Rudder.h"
#include "kernel/BoundedValues.h"
#include "kernel/DCSupportData.h"

#include <vector>

// Whether the stored value is the value its source gives: the same computed
// value (core/SameValue.h), or the whole number the link wizard shows and
// stores for it.
bool IsSameLinkedValue(Single stored, Single derived);

// Where a value of the rudder type's model comes from, judged now.
enum class ValueOrigin {
    User,       // typed, or a value that its source does not give and that does not follow one
    Source,     // the value its source gives now: "calculated for" it
    OutOfDate,  // follows its source, but is not the value the source gives now
};
ValueOrigin LinkedValueOrigin(const TY_RudderData& rudder, DCLinkKind kind);

// The values of the rudder type's model that are out of date.
std::vector<DCLinkKind> OutOfDateLinkedValues(const TY_RudderData& rudder);

// Brings every value of the rudder type's model that follows its source up
// to date, where the source, its values within their ranges, gives a finite
// value without a word to the user and the stored value is not that value
// already (IsSameLinkedValue).
void FollowLinkedValues(TY_RudderData& rudder);

// The values of the model that follow a source within its range which a
// run would derive outside the values' own ranges, where the project holds
// another value for them: the source gives none without a word to the user
// (a horn without its d gives a spring of 0) or none finite (a horn of d
// 1E-30 m), so the project keeps what it held. Each is named with its
// source and the value a run would compute with; the opening names them and
// a run refuses to start while one remains, as for a value typed out of
// range (BoundedValues.h).
std::vector<OutOfRangeValue> UnderivedLinkedValuesOutOfRange(const TY_RudderData& rudder);

// Every value a run refuses to start with: the project's values outside
// their ranges (ValuesOutOfRange), then the linked values above.
std::vector<OutOfRangeValue> ValuesARunRefuses(const TY_ShipData& ship, const TY_RudderData& rudder);

// The values of the model that follow their sources set to 0 (with a stock
// beam's diameter where it follows the stock's): what remains are the
// links themselves and the values the user gave.
void ClearFollowedValues(TY_DCData& dc, Long rudderType);
