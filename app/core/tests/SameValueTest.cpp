#include "core/SameValue.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SameValue, ValuesApartInTheSeventhDigitAreTheSameAndInTheFifthAreNot)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double a;
        double b;
        bool same;
    } cases[] = {
        {2833467, 2833467, true},
        {2833467, 2833468, true},       // one unit of the seventh digit
        {155478.5, 155478.6, true},
        {2485.049, 2485.05, true},
        {9999999, 10000002, true},      // across a power of ten: the larger's digit
        {-42.09814, -42.09811, true},
        {2833467, 2833567, false},      // one unit of the fifth digit
        {2833467, 2833472, false},      // five units of the seventh
        {0.824, 0.8240038, false},      // apart in the sixth digit
        {1, -1, false},
        {0, 1e-30, false},
        {0, 0, true},
        {nan, nan, false},
        {nan, 1, false},
        {inf, inf, true},
        {inf, 1e38, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSameComputedValue(c.a, c.b), c.same) << c.a << " and " << c.b;
        EXPECT_EQ(IsSameComputedValue(c.b, c.a), c.same) << c.b << " and " << c.a;
    }
}
