// The lengths and second moments of area of the direct-calculation beams.
//
// The lengths are derived from the blade, stock and horn levels for each
// rudder type; an inertia, a horn spring constant or a horn factor may be
// taken from a blade section, a horn section or a diameter
// (LinkedValues.h). Both are derived with the project (ProjectRecompute.h).
// Lengths in m, diameters in m, inertias in cm⁴.
#pragma once

#include "TY_Rudder.h"
#include "kernel/DCModelRows.h"

#include <QString>

// π d⁴ / 64 with π in single precision; d in the caller's unit.
Single CircleInertia(Single d);

// Why a source gives no value a run could take without a word to the user.
enum class LinkFault : Integer {
    None = 0,
    NotCalculable = 1,  // the horn section cannot be calculated
    HornWithoutD = 2,   // the horn spring needs the horn's d
};

// What the source of a value of the kind gives (a blade section's inertia,
// a horn section's spring, inertia or torsional constant, a circle's
// inertia): from blade section or horizontal horn section number `section`,
// or from a diameter (the stock diameter DSto when useStockDiameter is set,
// else `diameter`), which it gives back with the value. The solepiece
// section gives nothing (0); a kind outside 0 to 10, or a section the list
// does not hold, gives 0. Derived without a word to the user: why it gives
// no value a run could take is the fault.
struct LinkSourceValue {
    double value = 0;
    Single diameter = 0;
    LinkFault fault = LinkFault::None;
};
LinkSourceValue SourceValueOf(const TY_RudderData& rudder, Long kind, bool useStockDiameter, Single diameter,
                              Long section);

// The same for the link wizard, which shows the value a choice gives: the
// fault is told (an error line, or the question for the horn's d) and the
// value is then 0 for a horn section that cannot be calculated.
void LinkedInertia(const TY_RudderData& rudder, Long kind, Boolean useStockDiameter, Single value, Long section,
                   Single& diameter, Single& result);

// The beam lengths of the rudder type's model from the levels of the blade
// (the crossings of the stock axis with the contour), the stock bearings
// and the horn; a type without a model keeps them as they are. The spade
// rudders' models (6 and 6 bis) are statically determinate: their spans
// need lengths alone (the beam model takes a unit inertia for them).
void DeriveDCBeamLengths(TY_RudderData& rudder);

// True when every beam of the rudder type's model whose length is derived
// from the levels has a positive length. A beam that has not gets an error
// line naming it: its levels are out of order and the model cannot be
// solved. A typed span is a field of its own, which the check of the values
// a run reads names (BoundedValues.h).
Boolean CheckDCBeamLengths(const TY_RudderData& rudder);
