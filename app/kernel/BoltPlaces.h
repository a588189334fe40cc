// A bolt of the flange is held both ways, as an x, y point and as a radius
// and angle about the stock axis; the form it was entered by is the one its
// row offers and the rules read, the other follows it.
#pragma once

#include "TY_Rudder.h"

// Bolt positions are kept to the millimetre: a polar point's coordinate
// below it is 0, and two places this close are one.
inline constexpr Single kBoltTolerance = 0.001f;

// The point of the other form.
TY_PointUV BoltXY(const TY_PointUV& rt);
TY_PointUV BoltRT(const TY_PointUV& xy);

// The place of bolt `number` in the form it was not entered by, as the one
// it was entered by gives it: a polar bolt's x and y from its radius and
// angle, another's radius and angle from its x and y. False for a bolt the
// lists do not hold, or whose form entered is no place (a value outside its
// field's range, which the opening names): it has no other form to give.
bool BoltOtherForm(const TY_Bolts& bolts, int number, TY_PointUV& other);

// Whether the bolt's two forms name one place: its x and y and the point
// its radius and angle give lie within kBoltTolerance of each other.
bool BoltFormsAgree(const TY_Bolts& bolts, int number);

// The form bolt `number` was not entered by: its x and y where it is polar,
// else its radius and angle.
TY_PointUV& OtherBoltForm(TY_Bolts& bolts, int number);
const TY_PointUV& OtherBoltForm(const TY_Bolts& bolts, int number);
