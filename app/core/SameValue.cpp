/*
 * Compares values relative to their size, so one tolerance fits large and small numbers alike.
 */
#include "SameValue.h"

#include <algorithm>
#include <cmath>

bool IsSameComputedValue(double a, double b)
{
    if (a == b)
        return true;
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    const double larger = std::max(std::abs(a), std::abs(b));
    // For 0.8240038 the logarithm floors to -1, so the unit is 1e-7 and the values may differ by
    // 4e-7.
    const double seventhDigit = std::pow(10.0, std::floor(std::log10(larger)) - 6);
    return std::abs(a - b) <= kSameValueDigitUnits * seventhDigit;
}

bool IsSameKeptValue(double kept, double derived, int keptDecimals)
{
    if (IsSameComputedValue(kept, derived))
        return true;
    if (!std::isfinite(derived))
        return false;
    const double scale = std::pow(10.0, keptDecimals);
    return IsSameComputedValue(kept, std::round(derived * scale) / scale);
}
