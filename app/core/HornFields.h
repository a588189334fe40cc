// The fields of the horn-section form (ValueField.h): the horn's general
// data, and each section's material, location, nodes and webs. A horizontal
// section's nodes carry the thickness of the segment that ends at each; its
// webs a position and a thickness. A vertical section's two tables are its
// external and internal curves, points (Y, Z). A section is numbered by its
// place in the horn's section list, as the form's list names it ("S 4").
#pragma once

#include "core/CodeTables.h"
#include "core/ValueField.h"

namespace fields {

// ---- The horn's general data (m). Rudder type 7 has a single horn bearing,
// the pintle bearing; the others a lower one, and types 4 and 8 to 10 an
// upper one (the horn's own for type 4, the stock's lower bearing for 8 to
// 10, shown greyed).

inline constexpr ValueField kHornLowerBearing{.caption = "Z at mid-height of Lower bearing",
                                              .range = bounds::kLevel,
                                              .decimals = 3,
                                              .object = kHornSectionObject,
                                              .box = "TX_LowerBear"};
// Differs from kHornLowerBearing in its caption alone: both name the box TX_LowerBear, with the
// same range and decimals. A change to one of these must be made in both, or the limits of that
// box would depend on the rudder type.
inline constexpr ValueField kHornPintleBearing{.caption = "Z at mid-height of Pintle bearing",
                                               .range = bounds::kLevel,
                                               .decimals = 3,
                                               .object = kHornSectionObject,
                                               .box = "TX_LowerBear"};
// Has a box of its own, since the upper level can stand beside the lower one.
// HasOwnUpperHornBearing tells whether the level is the horn's to edit.
inline constexpr ValueField kHornUpperBearing{.caption = "Z at mid-height of Upper bearing",
                                              .range = bounds::kLevel,
                                              .decimals = 3,
                                              .object = kHornSectionObject,
                                              .box = "TX_UpperBear"};
// The place has no %1, because d belongs to the horn as a whole and not to a numbered section. It
// is still needed: the caption alone, a single letter, would not tell whose d is meant.
inline constexpr ValueField kHornD{.caption = "d",
                                   .range = bounds::kMetres,
                                   .decimals = 3,
                                   .object = kHornSectionObject,
                                   .box = "TX_Main_1",
                                   .place = "of the horn"};
// The caption ties this value to kHornD: e is taken at half of d, so with d = 3.000 m it is the e
// found at 1.500 m. Changing d therefore also changes where e is meant.
inline constexpr ValueField kHornE{.caption = "e at d/2",
                                   .range = bounds::kMetres,
                                   .decimals = 3,
                                   .object = kHornSectionObject,
                                   .box = "TX_Main_2",
                                   .place = "of the horn"};

// ---- A horizontal section

inline constexpr ValueField kHornHorizontalMaterial{.caption = "Material",
                                                    .object = kHornSectionObject,
                                                    .box = "CB_Mat",
                                                    .place = "of horizontal horn section S %1",
                                                    .kind = FieldKind::Code,
                                                    .codes = MaterialNumbers};
// The caption names the lower bearing as the level the location is measured from, which does not
// suit rudder type 7. Take the field through HornHorizontalLocationField rather than directly, so
// that the wording follows the type.
inline constexpr ValueField kHornHorizontalLocation{.caption =
                                                        "Z location of section from the mid-height of lower bearing",
                                                    .range = bounds::kLevel,
                                                    .decimals = 3,
                                                    .object = kHornSectionObject,
                                                    .box = "TX_X_0",
                                                    .place = "of horizontal horn section S %1"};
// The type 7 wording of kHornHorizontalLocation: with a single bearing the caption drops "lower".
// Range, decimals, box and place are the same in both and have to stay so, as both describe the
// one box TX_X_0.
inline constexpr ValueField kHornHorizontalPintleLocation{
    .caption = "Z location of section from the mid-height of bearing",
    .range = bounds::kLevel,
    .decimals = 3,
    .object = kHornSectionObject,
    .box = "TX_X_0",
    .place = "of horizontal horn section S %1"};
// One value for each section, so the place takes the section number alone, unlike the nodes and
// webs below, whose places take two numbers. It is checked against kLevel, the range the Z
// locations use, although it is an X.
inline constexpr ValueField kHornXOrigin{.caption = "X origin of horn reference system",
                                         .range = bounds::kLevel,
                                         .decimals = 3,
                                         .object = kHornSectionObject,
                                         .box = "TX_X_1",
                                         .place = "of horizontal horn section S %1"};
// In the place %1 is the node and %2 the section, so node 3 of the fourth section reads "of node 3
// of horizontal horn section S 4". Numbers given in the other order would still make a sensible
// text, but point to the wrong row.
inline constexpr ValueField kHornNodeX{.caption = "X",
                                       .range = bounds::kSectionNodeX,
                                       .decimals = 3,
                                       .object = kHornSectionObject,
                                       .box = "UC_Nodes",
                                       .cell = 1,
                                       .place = "of node %1 of horizontal horn section S %2"};
// Has a range separate from that of X. kHornExternalZ uses the same range and the same cell, so a
// new limit here also reaches the external curve of vertical sections.
inline constexpr ValueField kHornNodeY{.caption = "Y",
                                       .range = bounds::kSectionNodeY,
                                       .decimals = 3,
                                       .object = kHornSectionObject,
                                       .box = "UC_Nodes",
                                       .cell = 2,
                                       .place = "of node %1 of horizontal horn section S %2"};
// The cell is 4, not 3, so cell numbers cannot be worked out by counting the fields. The value at
// node 3 belongs to the segment from node 2 to node 3, and its range is kMillimetres, unlike the
// coordinates in the same row.
inline constexpr ValueField kHornNodeThickness{.caption = "Thickness",
                                               .range = bounds::kMillimetres,
                                               .decimals = 3,
                                               .object = kHornSectionObject,
                                               .box = "UC_Nodes",
                                               .cell = 4,
                                               .place = "of node %1 of horizontal horn section S %2"};
// A web's X is checked against kLevel, not against kSectionNodeX as a node's X is, so a change to
// the node limits does not carry over to the webs.
inline constexpr ValueField kHornWebX{.caption = "X",
                                      .range = bounds::kLevel,
                                      .decimals = 3,
                                      .object = kHornSectionObject,
                                      .box = "UC_Webs",
                                      .cell = 1,
                                      .place = "of web %1 of horizontal horn section S %2"};
// Cell 2 is the thickness here but Y in the node table, so a cell number identifies a field only
// together with its box.
inline constexpr ValueField kHornWebThickness{.caption = "Thickness",
                                              .range = bounds::kMillimetres,
                                              .decimals = 3,
                                              .object = kHornSectionObject,
                                              .box = "UC_Webs",
                                              .cell = 2,
                                              .place = "of web %1 of horizontal horn section S %2"};

// ---- A vertical section

// The horn is computed on its horizontal sections.
inline constexpr const char* kDrawnNotComputed = "A vertical section is drawn, not computed.";

// A code field: its values come from MaterialNumbers, so it gives no range and no decimals. It
// shares the box CB_Mat with the horizontal sections' material, and only the place tells the two
// apart.
inline constexpr ValueField kHornVerticalMaterial{.caption = "Material",
                                                  .object = kHornSectionObject,
                                                  .box = "CB_Mat",
                                                  .place = "of vertical horn section S %1",
                                                  .kind = FieldKind::Code,
                                                  .codes = MaterialNumbers};
// Uses the same box, TX_X_0, as the horizontal location, but its caption names no bearing, so one
// field serves every rudder type. The last member gives the reason why this value has no effect on
// a run.
inline constexpr ValueField kHornVerticalLocation{.caption = "Location",
                                                  .range = bounds::kLevel,
                                                  .decimals = 3,
                                                  .object = kHornSectionObject,
                                                  .box = "TX_X_0",
                                                  .place = "of vertical horn section S %1",
                                                  .noEndChangesARun = kDrawnNotComputed};
// The first cell holds Y here, where a horizontal section has X. The range goes with the cell and
// not with the letter: this Y is checked against kSectionNodeX, the limits of a horizontal node's
// X.
inline constexpr ValueField kHornExternalY{.caption = "Y",
                                           .range = bounds::kSectionNodeX,
                                           .decimals = 3,
                                           .object = kHornSectionObject,
                                           .box = "UC_Nodes",
                                           .cell = 1,
                                           .place = "of external node %1 of vertical horn section S %2",
                                           .noEndChangesARun = kDrawnNotComputed};
// As with Y, the range follows the cell: Z is checked against kSectionNodeY. The external nodes
// have no thickness field, so cell 4 of UC_Nodes has a meaning for horizontal sections only.
inline constexpr ValueField kHornExternalZ{.caption = "Z",
                                           .range = bounds::kSectionNodeY,
                                           .decimals = 3,
                                           .object = kHornSectionObject,
                                           .box = "UC_Nodes",
                                           .cell = 2,
                                           .place = "of external node %1 of vertical horn section S %2",
                                           .noEndChangesARun = kDrawnNotComputed};
// The internal curve uses the webs' table, UC_Webs, and the kLevel range of a web's X. Its caption
// is the same as that of kHornExternalY, so the word "internal" in the place is what tells the two
// curves apart.
inline constexpr ValueField kHornInternalY{.caption = "Y",
                                           .range = bounds::kLevel,
                                           .decimals = 3,
                                           .object = kHornSectionObject,
                                           .box = "UC_Webs",
                                           .cell = 1,
                                           .place = "of internal node %1 of vertical horn section S %2",
                                           .noEndChangesARun = kDrawnNotComputed};
// This cell holds a web's thickness, with the range kMillimetres, when the section is horizontal,
// and a Z coordinate when it is vertical. The kind of section must be known before a field is
// chosen for a cell of UC_Webs.
inline constexpr ValueField kHornInternalZ{.caption = "Z",
                                           .range = bounds::kLevel,
                                           .decimals = 3,
                                           .object = kHornSectionObject,
                                           .box = "UC_Webs",
                                           .cell = 2,
                                           .place = "of internal node %1 of vertical horn section S %2",
                                           .noEndChangesARun = kDrawnNotComputed};

}  // namespace fields

// The horn's lower bearing as the rudder type names it: the pintle bearing
// of type 7, the lower bearing of the others; and a horizontal section's
// location, measured from it.
inline const ValueField& HornLowerBearingField(Long rudderType)
{
    // Any code other than type 7, even an unknown one, gets the lower bearing's field. The
    // reference returned is to a constant of static storage, so a caller may keep it for the whole
    // run.
    return rudderType == codes::kRudderType7 ? fields::kHornPintleBearing : fields::kHornLowerBearing;
}
// Makes the same test on the rudder type as HornLowerBearingField, and the two must stay in step:
// otherwise a section's location would be captioned as measured from a bearing that the general
// data names differently.
inline const ValueField& HornHorizontalLocationField(Long rudderType)
{
    return rudderType == codes::kRudderType7 ? fields::kHornHorizontalPintleLocation
                                              : fields::kHornHorizontalLocation;
}

// Whether the horn has an upper bearing of its own (type 4), whose level
// its form edits; types 8 to 10 show the stock's lower bearing there.
inline bool HasOwnUpperHornBearing(Long rudderType)
{
    // The first test also holds for types 8 to 10, so the second has to take them out. Type 4
    // passes the first and not the second, giving true; type 8 passes both, giving false; type 7
    // fails the first, giving false.
    return codes::RudderTypeHasUpperHornBearing(rudderType) && !codes::RudderTypeHasUpperHornBearingAtStock(rudderType);
}
