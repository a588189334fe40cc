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

// Brings the form each bolt was not entered by to the place of the one it
// was, where the two lie apart (a data file may hold them so): a polar
// bolt's x and y follow its radius and angle, another's radius and angle its
// x and y. A form entered that is no place (a value outside its field's
// range, which the opening names) leaves the other as it is. The result is
// whether a bolt changed.
bool FollowBoltPlaces(TY_Bolts& bolts);
// The same for one bolt, as an edit that entered its place leaves it.
bool FollowBoltPlace(TY_Bolts& bolts, int number);
