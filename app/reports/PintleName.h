// What the two pintle pages (data and results) share: the head of the page
// and the names of a rudder's pintles.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"

#include <QString>

// The name of pintle 1 to 3 of the rudder type: "Upper Pintle", "Middle
// Pintle", "Lower Pintle" or "Pintle"; empty for a pintle the type does not
// have, for a type without pintles and for any other number.
QString PintleName(const TY_RudderData& rudder, int pintle);

// The page's title "PINTLES", centred over the page's width `right`, and for
// a rudder without pintles the line "No pintle for this type of rudder".
// Returns the number of pintles to print: a record holds three at most,
// whatever count it claims.
int PrintPintlePageHead(PrintTarget& target, const TY_RudderData& rudder, double right);
