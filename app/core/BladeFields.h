// The fields of the blade (ValueField.h): the contour's nodes on the blade
// geometry form; the blade material, the stiffeners and the plates'
// reinforcements on the stiffening form; the blade sections, their nodes and
// webs on the blade section form.
#pragma once

#include "core/CodeTables.h"
#include "core/ValueField.h"

namespace fields {

// ---- The contour's nodes (m), in the user reference system

inline constexpr ValueField kBladeNodeX{.caption = "X",
                                        .range = bounds::kLevel,
                                        .decimals = 3,
                                        .object = kBladeGeometryObject,
                                        .box = "UC_Nodes",
                                        .cell = 1,
                                        .place = "of node %1"};
// Shares the box UC_Nodes with X; only the cell, 1 against 3, tells the two apart. The blade
// section form has a UC_Nodes too, so a box name identifies a control only together with its
// object. The designated initialisers must stay in the order in which ValueField declares its
// members, or the file does not compile.
inline constexpr ValueField kBladeNodeZ{.caption = "Z",
                                        .range = bounds::kLevel,
                                        .decimals = 3,
                                        .object = kBladeGeometryObject,
                                        .box = "UC_Nodes",
                                        .cell = 3,
                                        .place = "of node %1"};

// ---- The stiffening form

inline constexpr ValueField kBladeMaterial{.caption = "Blade material",
                                           .object = kStiffeningObject,
                                           .box = "CB_BMat",
                                           .kind = FieldKind::Code,
                                           .codes = MaterialNumbers};
// Its orientation, chosen in the row's list (0, none, is not offered).
inline constexpr ValueField kStiffenerOrientation{.caption = "Position",
                                                  .range = {codes::kHorizontalStiffener,
                                                            codes::kAlmostVerticalStiffener, ""},
                                                  .object = kStiffeningObject,
                                                  .box = "UC_Stif",
                                                  .cell = 5,
                                                  .place = "of stiffener %1",
                                                  .kind = FieldKind::Code};
// One field serves both coordinates, because a row of UC_Stif holds a single position, in cell 1,
// beside the angle in cell 4 and the orientation in cell 5. Its limits are those of the contour
// nodes' X and Z, so they suit either reading. The caption leaves open which coordinate is meant.
inline constexpr ValueField kStiffenerPosition{.caption = "X or Z",
                                               .range = bounds::kLevel,
                                               .decimals = 3,
                                               .object = kStiffeningObject,
                                               .box = "UC_Stif",
                                               .cell = 1,
                                               .place = "of stiffener %1"};
// Only an almost vertical stiffener leans.
inline constexpr ValueField kStiffenerAngle{.caption = "Angle",
                                            .range = bounds::kStiffenerLean,
                                            .decimals = 3,
                                            .object = kStiffeningObject,
                                            .box = "UC_Stif",
                                            .cell = 4,
                                            .place = "of stiffener %1"};

// A plate's two reinforcements, each a type and a thickness (mm), shown for
// the plates selected in the plate list.
struct ReinforcementFields {
    // A code, not a quantity: it has no decimals, and codes::ReinforcementTextId gives the text
    // that names it.
    ValueField type;
    // Entered in its own box beside the type's list, so the two values of one reinforcement have
    // to be read and written as a pair.
    ValueField thickness;
};
// The index is the number at the end of the box names: entry 0 pairs CB_Reinf0 with TX_thick_0,
// entry 1 pairs CB_Reinf1 with TX_thick_1. Reordering the entries would attach a reinforcement to
// the other one's boxes. In all four places %1 is the plate, never the reinforcement, so only the
// caption says which of the two is meant.
inline constexpr ReinforcementFields kReinforcements[2] = {
    {{.caption = "First reinforcement",
      .range = bounds::kReinforcementTypes,
      .object = kStiffeningObject,
      .box = "CB_Reinf0",
      .place = "of plate %1",
      .kind = FieldKind::Code},
     {.caption = "First reinforcement thickness",
      .range = bounds::kMillimetres,
      .decimals = 3,
      .object = kStiffeningObject,
      .box = "TX_thick_0",
      .place = "of plate %1"}},
    {{.caption = "Second reinforcement choice",
      .range = bounds::kReinforcementTypes,
      .object = kStiffeningObject,
      .box = "CB_Reinf1",
      .place = "of plate %1",
      .kind = FieldKind::Code},
     {.caption = "Second reinforcement choice thickness",
      .range = bounds::kMillimetres,
      .decimals = 3,
      .object = kStiffeningObject,
      .box = "TX_thick_1",
      .place = "of plate %1"}},
};

// ---- A blade section: its header, then its nodes (the thickness of the
// segment that ends at each node after the first, and whether that segment
// is symmetric) and its webs, each row numbered in the section.

inline constexpr ValueField kBladeSectionLocation{.caption = "Location",
                                                  .range = {1, 3, ""},
                                                  .object = kBladeSectionObject,
                                                  .box = "CB_Loc",
                                                  .place = "of blade section S %1",
                                                  .kind = FieldKind::Code};
// Held once per section, in a box of its own, hence no cell. Here %1 is the section's number; in
// the node and web fields below the section moves to %2 and %1 becomes the row.
inline constexpr ValueField kBladeSectionLevel{.caption = "Z",
                                               .range = bounds::kLevel,
                                               .decimals = 3,
                                               .object = kBladeSectionObject,
                                               .box = "TX_Z",
                                               .place = "of blade section S %1"};
// The numbers for the place go in row first, section second: node 5 of section 2 reads "of node 5
// of blade section S 2". Swapped, they would name node 2 of section 5, and nothing in the text
// would show the mistake. The limits are the section's own, kSectionNodeX, not the kLevel of the
// contour's nodes.
inline constexpr ValueField kBladeSectionNodeX{.caption = "X",
                                               .range = bounds::kSectionNodeX,
                                               .decimals = 3,
                                               .object = kBladeSectionObject,
                                               .box = "UC_Nodes",
                                               .cell = 1,
                                               .place = "of node %1 of blade section S %2"};
// Has limits separate from those of X, so a change to one coordinate's range leaves the other
// alone. It sits in cell 3, not 2: the cell follows the columns of the list, not the order of the
// fields here.
inline constexpr ValueField kBladeSectionNodeY{.caption = "Y",
                                               .range = bounds::kSectionNodeY,
                                               .decimals = 3,
                                               .object = kBladeSectionObject,
                                               .box = "UC_Nodes",
                                               .cell = 3,
                                               .place = "of node %1 of blade section S %2"};
// Belongs to a segment although it is stored with a node. With four nodes there are three
// segments, and rows 2, 3 and 4 carry the thicknesses of 1-2, 2-3 and 3-4; the first row has no
// segment to describe. Code that adds or removes a node must keep this shift by one in mind.
inline constexpr ValueField kBladeSectionThickness{.caption = "Thickness",
                                                   .range = bounds::kMillimetres,
                                                   .decimals = 3,
                                                   .object = kBladeSectionObject,
                                                   .box = "UC_Nodes",
                                                   .cell = 4,
                                                   .place = "of node %1 of blade section S %2"};
// Whether the segment that ends at the node is symmetric: -1 yes, 0 no.
inline constexpr ValueField kBladeSectionSymmetric{.caption = "Symmetric",
                                                   .range = {kTrue, kFalse, ""},
                                                   .object = kBladeSectionObject,
                                                   .box = "CB_Sym",
                                                   .place = "of node %1 of blade section S %2",
                                                   .kind = FieldKind::Code};
// A web is placed by X alone; it has no Y field. Its limits are kLevel and not the kSectionNodeX
// of the nodes, so tightening the nodes' range does not reach the webs.
inline constexpr ValueField kBladeSectionWebX{.caption = "X",
                                              .range = bounds::kLevel,
                                              .decimals = 3,
                                              .object = kBladeSectionObject,
                                              .box = "UC_Webs",
                                              .cell = 1,
                                              .place = "of web %1 of blade section S %2"};
// Has the same caption as the thickness of a node's segment; the place, "of web" against "of
// node", is what tells a reader which value is meant. The cell differs as well: 2 in UC_Webs, 4 in
// UC_Nodes.
inline constexpr ValueField kBladeSectionWebThickness{.caption = "Thickness",
                                                      .range = bounds::kMillimetres,
                                                      .decimals = 3,
                                                      .object = kBladeSectionObject,
                                                      .box = "UC_Webs",
                                                      .cell = 2,
                                                      .place = "of web %1 of blade section S %2"};
// Entered in a separate box, not in a cell of UC_Webs, though it still belongs to one web, named
// by %1. It is bounded in metres while the web's thickness is bounded in millimetres: a hole of
// 0.6 m is entered as 0.6, a plate of 12 mm as 12. A formula that uses both has to convert one by
// 1000.
inline constexpr ValueField kBladeSectionWebHole{.caption = "Hole breadth",
                                                 .range = bounds::kMetres,
                                                 .decimals = 3,
                                                 .object = kBladeSectionObject,
                                                 .box = "TX_WH",
                                                 .place = "of web %1 of blade section S %2"};

}  // namespace fields
