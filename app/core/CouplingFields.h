// The fields of the coupling form (ValueField.h): the cone coupling's panel;
// the horizontal flange's page with its contour nodes; the bolts' page with
// its bolts, each entered by x, y or by radius and angle; and the circle of
// bolts the dialog behind the bolts page generates.
#pragma once

#include "core/ValueField.h"

#include <array>

namespace fields {

// ---- The cone coupling

// Its type: with hydraulic arrangements (locked, -1) or with a key (0).
inline constexpr ValueField kConeType{.caption = "Type",
                                      .range = {kTrue, kFalse, ""},
                                      .object = kCouplingObject,
                                      .box = "CB_ConeGeo_CSR",
                                      .place = "of the cone coupling",
                                      .kind = FieldKind::Code};
// Has no range: the codes come from MaterialNumbers, whereas the yes-or-no fields here give their
// two values as a range. The caption "Material" also serves the flange and the bolts, so the place
// has to say whose material it is.
inline constexpr ValueField kConeMaterial{.caption = "Material",
                                          .object = kCouplingObject,
                                          .box = "CB_ConeMat",
                                          .place = "of the massive part",
                                          .kind = FieldKind::Code,
                                          .codes = MaterialNumbers};
// Has a meaning only for a cone with a key, type 0 above. The caption already names the part, so
// no place is given.
inline constexpr ValueField kConeKeyMaterial{.caption = "Key Material",
                                             .object = kCouplingObject,
                                             .box = "CB_KeyMat",
                                             .kind = FieldKind::Code,
                                             .codes = MaterialNumbers};

// A length of the cone (mm) or a moment the maker gives (N.m), in the order
// of the form's box numbers (ConeDimension).
inline constexpr ValueField ConeLength(const char* caption, const char* box)
{
    // Stays constexpr because kConeDimensions is built from it at compile time. The caption and
    // box should be string literals, which last as long as the program and so as long as the
    // field.
    return {.caption = caption,
            .range = bounds::kMillimetres,
            .decimals = 2,
            .object = kCouplingObject,
            .box = box,
            .place = "of the cone coupling"};
}
// Differs from ConeLength only in its limits: a moment in N.m cannot share a range meant for
// millimetres. Anything else changed in one of the two functions should normally be changed in the
// other, so that the boxes of the panel keep behaving alike.
inline constexpr ValueField ConeMoment(const char* caption, const char* box)
{
    return {.caption = caption,
            .range = bounds::kMoment,
            .decimals = 2,
            .object = kCouplingObject,
            .box = box,
            .place = "of the cone coupling"};
}
// The index equals the number at the end of the box name, so entry 7 is the bending moment in
// FTX_ConeGeo_7 and entry 10 is lc. Keep that order when editing. The two moments, at 7 and 8,
// stand between lengths, so a loop over the whole array must not treat every entry as millimetres.
// Which of ts, ti and lc apply depends on the rule set: codes::RuleSetTakesTs and
// codes::RuleSetTakesTiAndLc decide.
inline constexpr std::array<ValueField, 11> kConeDimensions{
    ConeLength("du", "FTX_ConeGeo_0"),          ConeLength("tn", "FTX_ConeGeo_1"),
    ConeLength("ts", "FTX_ConeGeo_2"),          ConeLength("d0", "FTX_ConeGeo_3"),
    ConeLength("dG", "FTX_ConeGeo_4"),          ConeLength("dn", "FTX_ConeGeo_5"),
    ConeLength("dE", "FTX_ConeGeo_6"),          ConeMoment("Bending moment", "FTX_ConeGeo_7"),
    ConeMoment("Torsional moment", "FTX_ConeGeo_8"), ConeLength("ti", "FTX_ConeGeo_9"),
    ConeLength("lc", "FTX_ConeGeo_10"),
};

// ---- The horizontal flange

inline constexpr ValueField kFlangeMaterial{.caption = "Material",
                                            .object = kCouplingObject,
                                            .box = "CB_FlangeMat",
                                            .place = "of the flange",
                                            .kind = FieldKind::Code,
                                            .codes = MaterialNumbers};
// Its geometry: a polygon (0) or a circle (-1).
inline constexpr ValueField kFlangeGeometry{.caption = "Geometry",
                                            .range = {kTrue, kFalse, ""},
                                            .object = kCouplingObject,
                                            .box = "CB_Geo",
                                            .place = "of the flange",
                                            .kind = FieldKind::Code};
// Yes is stored as -1 and no as 0, so kTrue is the lower limit and has to come first; the other
// way round the range would hold no value.
inline constexpr ValueField kFlangeLockKey{.caption = "Locking key",
                                           .range = {kTrue, kFalse, ""},
                                           .object = kCouplingObject,
                                           .box = "CB_FlanLocKey",
                                           .place = "of the flange",
                                           .kind = FieldKind::Code};
// The caption is a whole statement that already names the flange, so no place is added.
inline constexpr ValueField kFlangeWelded{.caption = "Coupling flange is welded onto the stock",
                                          .range = {kTrue, kFalse, ""},
                                          .object = kCouplingObject,
                                          .box = "CB_FlWeld",
                                          .kind = FieldKind::Code};
// The diameter of a circular flange (m).
inline constexpr ValueField kFlangeDiameter{.caption = "Diameter",
                                            .range = bounds::kMetres,
                                            .decimals = 3,
                                            .object = kCouplingObject,
                                            .box = "FTX_Dia",
                                            .place = "of the flange"};
// A node of a polygonal flange's contour (m). The rules read the outline
// through each bolt's least distance to its edge lines.
inline constexpr const char* kNodeThroughNearestEdge =
    "A node counts through each bolt's least distance to the outline's edge lines: an edge line moved away from "
    "every bolt changes nothing.";
// Both coordinates share the note above, since either one moves the same edge lines. For a bolt
// 0.1 from one edge line and 0.4 from another, the least distance is 0.1: moving the second line
// out to 0.5 changes nothing, bringing it in to 0.05 does.
inline constexpr ValueField kFlangeNodeX{.caption = "X",
                                         .range = bounds::kLevel,
                                         .decimals = 3,
                                         .object = kCouplingObject,
                                         .box = "UC_Nodes",
                                         .cell = 1,
                                         .place = "of node %1 of the flange",
                                         .noEndChangesARun = kNodeThroughNearestEdge};
// The second coordinate is in cell 2 here, while the node lists of the blade forms keep theirs in
// cell 3; a field copied from there needs its cell changed.
inline constexpr ValueField kFlangeNodeY{.caption = "Y",
                                         .range = bounds::kLevel,
                                         .decimals = 3,
                                         .object = kCouplingObject,
                                         .box = "UC_Nodes",
                                         .cell = 2,
                                         .place = "of node %1 of the flange",
                                         .noEndChangesARun = kNodeThroughNearestEdge};

// ---- The bolts

inline constexpr ValueField kBoltMaterial{.caption = "Material",
                                          .object = kCouplingObject,
                                          .box = "CB_BoltMat",
                                          .place = "of the bolts",
                                          .kind = FieldKind::Code,
                                          .codes = MaterialNumbers};
// One value for all the bolts, so it has neither a cell nor a bolt number, unlike the fields of a
// single bolt below. Its note holds only as long as the run computes the rule diameter without
// reading this value.
inline constexpr ValueField kBoltDiameter{.caption = "One Bolt Diameter",
                                          .range = bounds::kMillimetres,
                                          .decimals = 3,
                                          .object = kCouplingObject,
                                          .box = "FTX_BoltDia",
                                          .noEndChangesARun = "The result page sets it beside the rule diameter, "
                                                              "which the run computes without it."};
// A bolt is entered by x, y (0) or by radius and angle (-1); the form it is
// entered by is the one the rules read, the other computed from it.
inline constexpr ValueField kBoltPolar{.caption = "Coord. system type",
                                       .range = {kTrue, kFalse, ""},
                                       .object = kCouplingObject,
                                       .box = "UC_Bolts",
                                       .cell = 5,
                                       .place = "of bolt %1",
                                       .kind = FieldKind::Code};
// Is the entered value only while the bolt's coordinate type is 0; at -1 it is computed from
// radius and angle. Code that changes a bolt should write the pair that the type selects, and then
// bring the other pair into line with it.
inline constexpr ValueField kBoltX{.caption = "X",
                                   .range = bounds::kLevel,
                                   .decimals = 3,
                                   .object = kCouplingObject,
                                   .box = "UC_Bolts",
                                   .cell = 1,
                                   .place = "of bolt %1"};
// Goes together with X: the coordinate type in cell 5 applies to the pair, so one bolt cannot mix
// an entered Y with an entered radius.
inline constexpr ValueField kBoltY{.caption = "Y",
                                   .range = bounds::kLevel,
                                   .decimals = 3,
                                   .object = kCouplingObject,
                                   .box = "UC_Bolts",
                                   .cell = 2,
                                   .place = "of bolt %1"};
// Limited by kMetres, as the flange's diameter is, and not by the kLevel of X and Y, because it is
// a distance and not a coordinate. It is the value the rules read when the bolt's type is -1.
inline constexpr ValueField kBoltRadius{.caption = "R",
                                        .range = bounds::kMetres,
                                        .decimals = 3,
                                        .object = kCouplingObject,
                                        .box = "UC_Bolts",
                                        .cell = 3,
                                        .place = "of bolt %1"};
// Turning a bolt entered by radius and angle leaves its own radius as it was, but moves the bolt
// and with it the bolts' centre. That reaches the result only if another bolt is entered by x and
// y, as its distance is measured from that centre. With every bolt entered by radius, the angles
// have no effect. The note has to be revised if the rules come to read the angle directly.
inline constexpr ValueField kBoltAngle{.caption = "Alpha",
                                       .range = bounds::kBoltAngle,
                                       .decimals = 3,
                                       .object = kCouplingObject,
                                       .box = "UC_Bolts",
                                       .cell = 4,
                                       .place = "of bolt %1",
                                       .noEndChangesARun = "The rules read a bolt entered by its angle for its radius; "
                                                           "the angle counts only through the bolts' centre, from "
                                                           "which a bolt entered by x and y is measured."};

// ---- The circle of bolts the dialog generates (not kept by the data file)

inline constexpr ValueField kCircleBoltCount{.caption = "Number of bolts",
                                             .range = bounds::kCircleBolts,
                                             .object = kCouplingObject,
                                             .box = "FTX_BoltsNb",
                                             .kind = FieldKind::WholeNumber};
// Describes the first bolt of the generated circle, not a row of the bolt list, so it has no cell.
// Its range is its own and it keeps two decimals, where a bolt's Alpha has three.
inline constexpr ValueField kCircleStartAngle{.caption = "Start angle between the center of the first bolt and 0x axis",
                                              .range = bounds::kCircleStartAngle,
                                              .decimals = 2,
                                              .object = kCouplingObject,
                                              .box = "FTX_StartAng"};
// A diameter, whereas a bolt's R is a radius: on a circle of 0.8 each bolt lies 0.4 from the
// circle's centre. It concerns the arrangement, not the thickness of a bolt, which is
// kBoltDiameter, in millimetres.
inline constexpr ValueField kCircleDiameter{.caption = "Bolts arrangement diameter",
                                            .range = bounds::kBoltCircleDiameter,
                                            .decimals = 3,
                                            .object = kCouplingObject,
                                            .box = "FTX_ArrDia"};

}  // namespace fields
