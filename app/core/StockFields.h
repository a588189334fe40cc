// The fields of the stock form (ValueField.h): the stock axis and material,
// the lower (or only) stock bearing at Z1 and the upper one at Z2, each in
// its frame, the bearing material and the cone coupling's level.
#pragma once

#include "core/CodeTables.h"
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

// A bearing's frame on the form, its level, the stock diameter there, the
// bearing's height and its inner diameter, in the order of the frame's
// boxes. The form frames the lower (or only) bearing at Z1 and the upper
// one at Z2; the frame's title names the bearing on the form, the pages
// and in the messages, where it tells apart the boxes the two frames share
// ("Bearing height (Upper rudder stock bearing)"). A bearing is checked
// where its height and inner diameter are both given.
inline constexpr const char* kHeightWithoutDiameter =
    "A bearing is checked where its inner diameter is given too: beside an inner diameter of 0 its height changes "
    "nothing.";
struct StockBearingFields {
    const char* frame;
    ValueField level;
    ValueField diameter;
    ValueField height;
    ValueField innerDiameter;
};

// The bearing's boxes in the frame, its level and the stock diameter at
// Z1 or Z2.
inline constexpr StockBearingFields StockBearing(const char* frame, int z, const char* const (&boxes)[4])
{
    const auto box = [frame](const char* caption, const ValueRange& range, const char* name, bool shared,
                             const char* unread = "") {
        return ValueField{.caption = caption,
                          .range = range,
                          .decimals = 3,
                          .object = kStockObject,
                          .box = name,
                          .frame = shared ? frame : "",
                          .noEndChangesARun = unread};
    };
    return {frame,
            box(z == 1 ? "Z1 at midspan" : "Z2 at midspan", bounds::kLevel, boxes[0], false),
            box(z == 1 ? "Stock diameter at Z1" : "Stock diameter at Z2", bounds::kStockSize, boxes[1], false),
            box("Bearing height", bounds::kStockSize, boxes[2], true, kHeightWithoutDiameter),
            box("Bearing inner diameter", bounds::kStockSize, boxes[3], true)};
}

inline constexpr const char* kLowerStockBearingBoxes[4] = {"TX_BLow_0", "TX_BLow_1", "TX_BLow_2", "TX_BLow_3"};
// The one stock bearing of rudder types 1 to 4; the lower and the upper
// one of the others.
inline constexpr StockBearingFields kOnlyStockBearing =
    StockBearing("Rudder stock bearing", 1, kLowerStockBearingBoxes);
inline constexpr StockBearingFields kLowerStockBearing =
    StockBearing("Lower rudder stock bearing", 1, kLowerStockBearingBoxes);
inline constexpr StockBearingFields kUpperStockBearing =
    StockBearing("Upper rudder stock bearing", 2, {"TX_BUp_0", "TX_BUp_1", "TX_BUp_2", "TX_BUp_3"});

// The fields of bearing 1 (the lower or only one) or 2 (the upper one) as
// the form of the rudder type frames them.
inline const StockBearingFields& StockBearingFieldsOf(Long rudderType, int bearing)
{
    if (bearing == 2)
        return kUpperStockBearing;
    return codes::RudderTypeHasOneStockBearing(rudderType) ? kOnlyStockBearing : kLowerStockBearing;
}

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
