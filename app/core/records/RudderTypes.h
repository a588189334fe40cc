// The rudder types by the numbers the rules give them, and which supports
// each type has. The program's code tables and the rudder library's drawings
// read these same facts; kept with the records, inline, because the rudder
// library shares the records and nothing else of the program.
#pragma once

#include "RecordTypes.h"

namespace codes {

// Rudder types 1 to 11, named by the numbers the rules give them (11 is "6 bis").
enum RudderTypeNumber : Long {
    kRudderType1 = 1,
    kRudderType2 = 2,
    kRudderType3 = 3,
    kRudderType4 = 4,
    kRudderType5 = 5,
    kRudderType6 = 6,
    kRudderType7 = 7,
    kRudderType8 = 8,
    kRudderType9 = 9,
    kRudderType10 = 10,
    kRudderType6Bis = 11,
};
constexpr int kRudderTypeCount = 11;

// Types 1 to 4 have one stock bearing.
inline bool RudderTypeHasOneStockBearing(Long rudderType)
{
    return rudderType >= kRudderType1 && rudderType <= kRudderType4;
}

// The horn's upper bearing sits at the stock's lower bearing (types 8 to 10).
inline bool RudderTypeHasUpperHornBearingAtStock(Long rudderType)
{
    return rudderType == kRudderType8 || rudderType == kRudderType9 || rudderType == kRudderType10;
}

// The horn has an upper bearing (types 4 and 8 to 10): for type 4 at its
// own level ZMidHornUp, for types 8 to 10 at the stock's lower bearing.
inline bool RudderTypeHasUpperHornBearing(Long rudderType)
{
    return rudderType == kRudderType4 || RudderTypeHasUpperHornBearingAtStock(rudderType);
}

// The horn carries the blade as a spring whose compliance the horn sections
// give (types 9 and 10); the horn's bearing then closes round the stock.
inline bool RudderTypeIsHornSpringCase(Long rudderType)
{
    return rudderType == kRudderType9 || rudderType == kRudderType10;
}

// The blade is taken as uniformly loaded between its supports and computed
// by closed formulas, without a beam model (types 1 and 3).
inline bool RudderTypeHasUniformLoad(Long rudderType)
{
    return rudderType == kRudderType1 || rudderType == kRudderType3;
}

// A solepiece carries the lowest pintle (types 2 and 5).
inline bool RudderTypeHasSolepiece(Long rudderType)
{
    return rudderType == kRudderType2 || rudderType == kRudderType5;
}

// A spade rudder, carried by the stock alone (types 6 and 6 bis).
inline bool RudderTypeIsSpade(Long rudderType)
{
    return rudderType == kRudderType6 || rudderType == kRudderType6Bis;
}

}  // namespace codes
