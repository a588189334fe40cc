// The fields of the stock form (ValueField.h): the stock axis and material,
// the lower (or only) stock bearing at Z1 and the upper one at Z2, the
// bearing material and the cone coupling's level.
#pragma once

#include "core/ValueField.h"

namespace fields {

inline constexpr ValueField kStockAxisX{.caption = "X coordinate of the stock axis",
                                        .range = bounds::kLevel,
                                        .decimals = 3,
                                        .object = kStockObject,
                                        .box = "TX_X"};
inline constexpr ValueField kStockMaterial{.caption = "Material of stock",
                                           .object = kStockObject,
                                           .box = "CB_SMat",
                                           .kind = FieldKind::Code,
                                           .codes = MaterialNumbers};

// A bearing's level, the stock diameter there, the bearing's height and its
// inner diameter, in the order of the form's frames; index 0 the lower (or
// only) bearing at Z1, 1 the upper one at Z2. A bearing is checked where its
// height and inner diameter are both given.
inline constexpr const char* kHeightWithoutDiameter =
    "A bearing is checked where its inner diameter is given too: beside an inner diameter of 0 its height changes "
    "nothing.";
struct StockBearingFields {
    ValueField level;
    ValueField diameter;
    ValueField height;
    ValueField innerDiameter;
};
inline constexpr StockBearingFields kStockBearings[2] = {
    {{.caption = "Z1 at midspan", .range = bounds::kLevel, .decimals = 3, .object = kStockObject, .box = "TX_BLow_0"},
     {.caption = "Stock diameter at Z1",
      .range = bounds::kStockSize,
      .decimals = 3,
      .object = kStockObject,
      .box = "TX_BLow_1"},
     {.caption = "Bearing height",
      .range = bounds::kStockSize,
      .decimals = 3,
      .object = kStockObject,
      .box = "TX_BLow_2",
      .place = "at Z1",
      .noEndChangesARun = kHeightWithoutDiameter},
     {.caption = "Bearing inner diameter",
      .range = bounds::kStockSize,
      .decimals = 3,
      .object = kStockObject,
      .box = "TX_BLow_3",
      .place = "at Z1"}},
    {{.caption = "Z2 at midspan", .range = bounds::kLevel, .decimals = 3, .object = kStockObject, .box = "TX_BUp_0"},
     {.caption = "Stock diameter at Z2",
      .range = bounds::kStockSize,
      .decimals = 3,
      .object = kStockObject,
      .box = "TX_BUp_1"},
     {.caption = "Bearing height",
      .range = bounds::kStockSize,
      .decimals = 3,
      .object = kStockObject,
      .box = "TX_BUp_2",
      .place = "at Z2",
      .noEndChangesARun = kHeightWithoutDiameter},
     {.caption = "Bearing inner diameter",
      .range = bounds::kStockSize,
      .decimals = 3,
      .object = kStockObject,
      .box = "TX_BUp_3",
      .place = "at Z2"}},
};

inline constexpr ValueField kStockBearingMaterial{.caption = "Material of bearing",
                                                  .range = bounds::kBearingMaterials,
                                                  .object = kStockObject,
                                                  .box = "CB_BMat",
                                                  .kind = FieldKind::Code};
inline constexpr ValueField kConeLevel{.caption = "Zcc at midspan",
                                       .range = bounds::kLevel,
                                       .decimals = 3,
                                       .object = kStockObject,
                                       .box = "TX_StckCC"};

}  // namespace fields
