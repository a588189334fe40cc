// What an edit of the stock form does to the project: the stock axis, the
// stock material, the two stock bearings, the bearing material and the cone
// coupling's level, validated and stored as one undo step.
#pragma once

#include "TY_Rudder.h"

#include <QString>

// The values the stock form shows and edits. Index 1 is the lower (or only)
// stock bearing, index 2 the upper one.
struct StockValues {
    Single X = 0;
    Long iMat = 0;                // 1-based into the materials, 0 none
    Fixed<Single, 1, 2> ZMid;
    Fixed<Single, 1, 2> DSto;
    Fixed<Single, 1, 2> HBear;
    Fixed<Single, 1, 2> DiBear;
    Long BearMat = 0;             // bearing material 1 to 4, 0 none
    Single ZCCMid = 0;
};

StockValues StockValuesOf(const TY_RudderData& rudder);

// Why the values cannot be stored, empty when they can: a value that is not
// a number, a negative diameter or height, a material that does not exist.
QString StockValuesProblem(const StockValues& values, Long materialCount);

// Stores the values into the project as the undo step "Stock data changes";
// a moved stock axis also moves the blade's cut-out levels, silently.
// Values with a problem are refused with a message, and the project stays
// as it was (no undo step); the result is false then.
bool StoreStockValues(const StockValues& values);
