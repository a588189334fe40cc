// The fields of the direct-calculation form and of its link wizard
// (ValueField.h): the spade rudder's positions C1 and C2, the typed span
// lengths, and the value each row of the model carries (an inertia, a horn
// factor or the horn spring), which the wizard may take from a section or a
// diameter. Each row's fields come with the row (DCModelRows.h); a value
// derived from its source meets the range of its row's field as a typed one
// does.
#pragma once

#include "core/ValueField.h"

namespace fields {

inline constexpr ValueField DCPosition(const char* caption, const char* box)
{
    return {.caption = caption,
            .range = bounds::kMetres,
            .decimals = 3,
            .object = kDirectCalculationObject,
            .box = box,
            .place = "of the direct calculation"};
}
inline constexpr ValueField kC1 = DCPosition("C1", "TX_C1");
inline constexpr ValueField kC2 = DCPosition("C2", "TX_C2");

// A span length typed on the form (m), or the value a row carries, shown as
// a whole number: an inertia or a horn factor in cm4, the horn spring in N/m.
// A model is given whole or not at all: once one of its values is given, a
// length or value of 0 is a span without length or stiffness, which no beam
// model solves.
inline constexpr ValueField DCLength(const char* caption, const char* box)
{
    return {.caption = caption,
            .range = bounds::kTypedSpan,
            .decimals = 3,
            .object = kDirectCalculationObject,
            .box = box,
            .place = "of the direct calculation",
            .zeroNotGiven = false};
}
inline constexpr ValueField DCValue(const char* caption, const char* box, const ValueRange& range)
{
    return {.caption = caption,
            .range = range,
            .object = kDirectCalculationObject,
            .box = box,
            .place = "of the direct calculation",
            .zeroNotGiven = false};
}

// The link wizard's choices for a row's value, each named with the value it
// serves ("Diameter for J30"): whether the value keeps following its source
// (-1 yes, 0 no) and the section it follows; for a stock beam, whether its
// inertia is taken from a diameter, and that diameter.
inline constexpr ValueField kDCLink{.caption = "Keep link",
                                    .range = {kTrue, kFalse, ""},
                                    .object = kDirectCalculationObject,
                                    .box = "OP_Link",
                                    .place = "for %1",
                                    .kind = FieldKind::Code,
                                    .noEndChangesARun = "A run reads the value, which is the same linked or not "
                                                        "while it is what its source gives."};
inline constexpr ValueField kDCFromDiameter{.caption = "Taken from the diameter",
                                            .range = {kTrue, kFalse, ""},
                                            .object = kDirectCalculationObject,
                                            .box = "TX_d",
                                            .place = "for %1",
                                            .kind = FieldKind::Code,
                                            .noEndChangesARun = "A run reads the inertia, which is the same taken "
                                                                "from the diameter or not while it is what the "
                                                                "diameter gives."};
// The section a linked value follows, among the blade's or the horn's
// horizontal sections (a data file's link to no section is cut as it is
// read).
inline constexpr ValueField kDCSection{.caption = "Select a section",
                                       .range = {1, bounds::kListCount.high, ""},
                                       .object = kDirectCalculationObject,
                                       .box = "CB_Sec",
                                       .place = "for %1",
                                       .kind = FieldKind::Code,
                                       .zeroNotGiven = false};
// A diameter gives a stiffness only above 0.
inline constexpr ValueField kDCDiameter{.caption = "Diameter",
                                        .range = {bounds::kMetres.low, bounds::kMetres.high, "m", true},
                                        .decimals = 3,
                                        .object = kDirectCalculationObject,
                                        .box = "TX_d",
                                        .place = "for %1",
                                        .zeroNotGiven = false};

}  // namespace fields
