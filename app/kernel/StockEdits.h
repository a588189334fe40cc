// What an edit of the stock form does to the project: the stock axis, the
// stock material, the two stock bearings, the bearing material and the cone
// coupling's level. Each edit stores the one field the user changed, the
// others untouched (a value with more decimals than the form shows keeps
// them), as the undo step "Stock data changes" recorded before the change.
#pragma once

#include "TY_Rudder.h"
#include "core/StockFields.h"

#include <QString>

// The numbers of the stock form. The bearing numbers come twice: bearing 1
// is the lower (or only) stock bearing, bearing 2 the upper one.
enum class StockNumber { AxisX, Level, Diameter, BearingHeight, BearingDiameter, ConeLevel };

// The number as the project holds it (bearing 1 or 2 for the bearing
// numbers, ignored for the others).
Single StockNumberOf(const TY_RudderData& rudder, StockNumber number, int bearing);

// The number's description (StockFields.h); the bearing 1 or 2 chooses the
// bearing of a bearing's numbers, framed as the project's rudder type
// frames it.
const ValueField& StockNumberField(StockNumber number, int bearing);

// Why the value cannot be stored as the number, empty when it can: a value
// that is not a number or lies outside its range; a diameter or a bearing
// height typed must be above 0 (a new project's 0 is one not given yet). The
// message names the field as the form captions it, and the range.
QString StockNumberProblem(StockNumber number, int bearing, Single value);

// Stores the value as the number; a moved stock axis also moves the blade's
// cut-out levels, silently, in the same undo step. A value with a problem is
// refused with a message, the project untouched (no undo step); the value
// the project holds already stores nothing. The result is true when the
// value was stored.
bool StoreStockNumber(StockNumber number, int bearing, Single value);

// The stock material (1-based into the materials, 0 none) and the bearing
// material (1 to 4, 0 none), each stored on its own; one that does not exist
// is refused with a message.
bool StoreStockMaterial(Long material);
bool StoreBearingMaterial(Long material);
