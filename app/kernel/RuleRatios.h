// Ratios of a rule value and a designed value, as the results store them.
//
// The reports judge every ratio without knowing how it was made, so a ratio
// that cannot be formed (a zero or negative divisor, a value that is not a
// number) must never read as allowable. Each helper returns a mark that the
// reports flag instead.
#pragma once

#include "RecordTypes.h"

#include <cmath>

// A value a rule can divide by or scale with: a positive, finite number.
inline bool IsPositiveNumber(Single value)
{
    return value > 0 && std::isfinite(value);
}

// A ratio that cannot be formed where above 1 is not allowable; the stock
// ratios already use it for a missing stock diameter.
constexpr Single kRatioNotCalculable = 9999.0f;

// A push-up length that cannot be determined; the reports print "N.C".
constexpr Single kPushUpNotCalculable = -99999.0f;

// demand / capacity, for ratios where above 1 is not allowable (rule diameter
// over actual diameter, stress over allowable stress). kRatioNotCalculable
// when the capacity is not a positive number or the quotient is not finite.
inline Single DemandRatio(Single demand, Single capacity)
{
    if (!IsPositiveNumber(capacity))
        return kRatioNotCalculable;
    const Single ratio = demand / capacity;
    return std::isfinite(ratio) ? ratio : kRatioNotCalculable;
}

// capacity / demand, for ratios where below 1 is not allowable (allowable
// pressure over pressure, actual dimension over rule dimension). 0 when the
// demand is not a positive number or the quotient is not finite.
inline Single CapacityRatio(Single capacity, Single demand)
{
    if (!IsPositiveNumber(demand))
        return 0;
    const Single ratio = capacity / demand;
    return std::isfinite(ratio) ? ratio : 0;
}
