// The edits of the direct-calculation data form: each typed value validated
// and stored as one undo step.
#pragma once

#include "RecordTypes.h"
#include "core/ValueField.h"
#include "kernel/DCSupportData.h"

#include <QString>

// What a typed value of the form goes into.
struct DCInput {
    enum Field { Value, Length, C1, C2 };
    Field field = Value;
    DCLinkKind kind = kLinkBlade1;  // the row's record, for Value and Length
};

// The field a typed value goes into (DCFields.h), as the form of the
// project's rudder type shows it: "L50", "C1", "J10", "Spring", "Inertia
// J1h"; a length or position in metres, an inertia or a horn factor in cm4,
// the horn spring in N/m.
ValueField DCInputField(const DCInput& input);

// Why the typed value cannot be stored, empty when it can: a value that is
// not a number or lies outside its field's range, named with the field and
// the range. The range holds for the number typed: 1E+12 + 1 typed is beyond
// 1E+12, though its single is not.
QString DCInputProblem(const DCInput& input, double value);

// Stores a typed value as the undo step "Direct Calculation data changes".
// A typed value no longer comes from a source: a section number of the
// record is cleared, an inertia of a stock beam no longer comes from its
// diameter; whether the value is linked is left as it is. A value typed
// over one the opening names out of its range corrects it: the section
// number stays as the file gave it (a stock beam's diameter would give its
// inertia again, so the typed inertia still no longer comes from it). A
// value with a problem is refused with a message and the project stays as
// it was (no undo step); the result is false then.
bool StoreDCInput(const DCInput& input, double typed);

// Puts the direct-calculation data, changed on a copy, in place as the undo
// step "Direct Calculation data changes", for the form and its link wizard.
void CommitDCData(const TY_DCData& changed);
