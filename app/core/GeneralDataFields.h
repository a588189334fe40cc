// The fields of the general-data form (ValueField.h): the ship's notations,
// main data and drawing extent, and the rudder's main data. The material
// table's values are described in MaterialValueFields.h.
#pragma once

#include "core/CodeTables.h"
#include "core/ValueField.h"

// The codes the lists that depend on the ship offer (CodeList): those of
// its rule set (GeneralDataLists.h), the ice classes of its service.
std::vector<Long> ServiceNotationCodesOf(const TY_ShipData& ship);
// The rudder types in the order of the form's list ("6 bis" after 6).
std::vector<Long> RudderTypeCodes(const TY_ShipData& ship);
std::vector<Long> IceClassCodesOf(const TY_ShipData& ship);
std::vector<Long> ProfileCodesOf(const TY_ShipData& ship);

namespace fields {

// ---- The ship's notations

inline constexpr ValueField kRuleSet{.caption = "&Rule Set",
                                     .range = {codes::kSteelShips, codes::kYachts, ""},
                                     .object = kGeneralDataObject,
                                     .box = "CB_RuleSet",
                                     .kind = FieldKind::Code,
                                     .zeroNotGiven = false};
// The run reads the service notation under every rule set.
inline constexpr ValueField kServiceNotation{
    .caption = "Ser&vice",
    .object = kGeneralDataObject,
    .box = "CB_Serv",
    .kind = FieldKind::Code,
    .codes = ServiceNotationCodesOf,
    .zeroNotGiven = false,
    .noEndChangesARun = "The rules tell apart only the services they name (a tug, those of the service flag): "
                        "the services the yacht rules offer compute alike."};
// The navigation coefficient of the rudder force: a notation under the
// sea-going rules, an inland range under the inland rules (the same row of
// the form).
inline constexpr ValueField kNavigation{.caption = "&Navigation",
                                        .range = {codes::kUnrestrictedNavigation, codes::kLastNavigation, ""},
                                        .object = kGeneralDataObject,
                                        .box = "CB_Navi",
                                        .kind = FieldKind::Code,
                                        .zeroNotGiven = false};
inline constexpr ValueField kInlandRange{.caption = "&Navigation",
                                         .range = {0, 1, ""},
                                         .object = kGeneralDataObject,
                                         .box = "CB_INRange",
                                         .kind = FieldKind::Code,
                                         .zeroNotGiven = false};
// The X of "IN(X)", read under the inland rules (a tug takes it under either
// range).
inline constexpr ValueField kInlandX{.caption = "&X",
                                     .range = bounds::kInlandX,
                                     .decimals = 2,
                                     .object = kGeneralDataObject,
                                     .box = "TX_INXrange",
                                     .place = "of the navigation range IN(X)",
                                     .zeroNotGiven = false};
// An ice class of the list the service notation offers, or none (0); read
// under the rule sets with ice classes.
inline constexpr ValueField kIceClass{.caption = "&Ice strengthening",
                                      .object = kGeneralDataObject,
                                      .box = "CB_Ice",
                                      .kind = FieldKind::Code,
                                      .codes = IceClassCodesOf};

// ---- The ship's main data and the drawing extent. Speeds in knots, as
// stored (the inland rules show them in km/h: ShownSpeed).

inline constexpr ValueField kLength{.caption = "&Length",
                                    .range = bounds::kShipLength,
                                    .decimals = 3,
                                    .object = kGeneralDataObject,
                                    .box = "TX_m_0",
                                    .noEndChangesARun = "The computation dialog reads it (the yacht rules take a ship "
                                                        "of at most 90 m) and the drawings' least extent; no rule "
                                                        "formula does."};
inline constexpr ValueField kDraught{.caption = "&Draught",
                                     .range = bounds::kDraught,
                                     .decimals = 3,
                                     .object = kGeneralDataObject,
                                     .box = "TX_m_1"};
inline constexpr ValueField kAheadSpeed{.caption = "&Maximum ahead service speed",
                                        .range = bounds::kSpeed,
                                        .decimals = 2,
                                        .object = kGeneralDataObject,
                                        .box = "TX_m_2"};
inline constexpr ValueField kAsternSpeed{.caption = "Maximum &astern speed",
                                         .range = bounds::kSpeed,
                                         .decimals = 2,
                                         .object = kGeneralDataObject,
                                         .box = "TX_m_3"};
// A size of the drawing: never below 0, though the data file reads the
// extent as it reads a level.
inline constexpr ValueField kGraphicalHeight{.caption = "Height",
                                             .range = bounds::kMetres,
                                             .decimals = 3,
                                             .object = kGeneralDataObject,
                                             .box = "TX_g_0",
                                             .place = "of the graphical bounds",
                                             .noEndChangesARun = "The drawings' extent: no run reads it."};
inline constexpr ValueField kGraphicalBreadth{.caption = "Breadth",
                                              .range = bounds::kMetres,
                                              .decimals = 3,
                                              .object = kGeneralDataObject,
                                              .box = "TX_g_1",
                                              .place = "of the graphical bounds",
                                              .noEndChangesARun = "The drawings' extent: no run reads it."};

// ---- The rudder's main data

inline constexpr ValueField kRudderType{.caption = "Rudder type",
                                        .object = kGeneralDataObject,
                                        .box = "CB_RType",
                                        .kind = FieldKind::Code,
                                        .codes = RudderTypeCodes,
                                        .zeroNotGiven = false};
inline constexpr ValueField kCouplingType{.caption = "Stock coupling",
                                          .range = {codes::kHorizontalFlange, codes::kContinuousStock, ""},
                                          .object = kGeneralDataObject,
                                          .box = "CB_SCoup",
                                          .kind = FieldKind::Code,
                                          .zeroNotGiven = false};
inline constexpr ValueField kPropellerLocation{.caption = "Location of blade compared to propeller",
                                               .range = {1, 3, ""},
                                               .object = kGeneralDataObject,
                                               .box = "CB_Loc",
                                               .kind = FieldKind::Code,
                                               .zeroNotGiven = false};
inline constexpr ValueField kBladeType{.caption = "Blade type",
                                       .range = {codes::kDoublePlated, codes::kNonStiffenedSinglePlate, ""},
                                       .object = kGeneralDataObject,
                                       .box = "CB_BType",
                                       .kind = FieldKind::Code,
                                       .zeroNotGiven = false};
inline constexpr ValueField kProfileType{.caption = "Blade profile",
                                         .object = kGeneralDataObject,
                                         .box = "CB_BProf",
                                         .kind = FieldKind::Code,
                                         .codes = ProfileCodesOf,
                                         .zeroNotGiven = false};
// The r2 factors are typed for a user-defined profile (HasTypedR2); the
// other profiles show their own coefficients.
inline constexpr ValueField kR2Ahead{.caption = "r2 (ahead)",
                                     .range = bounds::kFactor,
                                     .decimals = 2,
                                     .object = kGeneralDataObject,
                                     .box = "TX_Speed_0"};
inline constexpr ValueField kR2Astern{.caption = "r2 (astern)",
                                      .range = bounds::kFactor,
                                      .decimals = 2,
                                      .object = kGeneralDataObject,
                                      .box = "TX_Speed_1"};
inline constexpr ValueField kHornArea{.caption = "Area of rudder post or rudder horn",
                                      .range = bounds::kArea,
                                      .decimals = 6,
                                      .object = kGeneralDataObject,
                                      .box = "TX_a"};

}  // namespace fields

// The r2 factors are typed for a user-defined profile; for the others they
// are the profile's coefficients.
bool HasTypedR2(Long profileType);

// ---- Speeds: the inland rules give them in km/h, the project keeps knots.

// The speed as the form shows it.
Single ShownSpeed(Single knots, Long ruleSet);
// A speed's range as the form shows it: in km/h under the inland rules.
ValueRange ShownSpeedRange(Long ruleSet);
