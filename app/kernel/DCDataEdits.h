// The edits of the direct-calculation data form: each typed value validated
// and stored as one undo step.
#pragma once

#include "RecordTypes.h"
#include "kernel/DCSupportData.h"

#include <QString>

// What a typed value of the form goes into.
struct DCInput {
    enum Field { Value, Length, C1, C2 };
    Field field = Value;
    DCLinkKind kind = kLinkBlade1;  // the row's record, for Value and Length
};

// Why the typed value cannot be stored, empty when it can: a value that is
// not a number or is negative, a length or position beyond any rudder.
QString DCInputProblem(const DCInput& input, Single value);

// Stores a typed value as the undo step "Direct Calculation data changes".
// A typed value no longer comes from a source: a section number of the
// record is cleared, an inertia of a stock beam no longer comes from its
// diameter; whether the value is linked is left as it is. A value with a
// problem is refused with a message and the project stays as it was (no
// undo step); the result is false then.
bool StoreDCInput(const DCInput& input, Single value);
