/*
 * Compares the scalar functions' Single results with constants and closed forms worked out in
 * double, so that rounding in the expected values stays far below the tolerances. Tables hold the
 * ordinary values, and single expectations cover the ends of each domain, where results saturate,
 * vanish, or become infinite or NaN. The tests share one constant and can run in any order.
 */
#include "Tamsil.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tamsil;

namespace {

constexpr double kPiInDouble = 3.14159265358979323846;

}  // namespace

TEST(TamsilScalarMaths, ClampedArcCosineAndSine)
{
    // Arguments outside -1 to 1 give the value at the nearer end instead of NaN: 1.5 gives the
    // same 0 and pi / 2 as 1.
    const struct {
        Single x, acos, asin;
    } cases[] = {
        {1.5f, 0, Single(kPiInDouble / 2)},
        {1, 0, Single(kPiInDouble / 2)},
        {0, Single(kPiInDouble / 2), 0},
        {-1, Single(kPiInDouble), Single(-kPiInDouble / 2)},
        {-2, Single(kPiInDouble), Single(-kPiInDouble / 2)},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ArcCos(c.x), c.acos) << c.x;
        EXPECT_FLOAT_EQ(ArcSin(c.x), c.asin) << c.x;
    }
}

TEST(TamsilScalarMaths, TanHAndModulo)
{
    EXPECT_EQ(TanH(0), 0.0f);
    EXPECT_FLOAT_EQ(TanH(1), 0.76159416f);
    EXPECT_EQ(TanH(50), 1.0f);
    EXPECT_EQ(TanH(-50), -1.0f);
    EXPECT_EQ(Modulo(7, 3), 1.0f);
    // The remainder takes the sign of the dividend: -7 = -2 x 3 - 1 gives -1, while 7 divided by
    // -3 still leaves 1.
    EXPECT_EQ(Modulo(-7, 3), -1.0f);
    EXPECT_EQ(Modulo(7, -3), 1.0f);
    EXPECT_FLOAT_EQ(Modulo(5.5f, 2), 1.5f);
    EXPECT_TRUE(std::isnan(Modulo(5, 0)));
}

TEST(TamsilScalarMaths, Gamma)
{
    const struct {
        Single x;
        double value;
    } cases[] = {{1, 1}, {5, 24}, {0.5f, std::sqrt(kPiInDouble)}, {10, 362880}, {35, 2.9523279903960414e38}};
    // The tolerance is relative, since the values run from 1 to about 3e38. Gamma(n) is (n - 1)!,
    // so 5 gives 24.
    for (const auto& c : cases)
        EXPECT_NEAR(Gamma(c.x), c.value, c.value * 1e-6) << c.x;
    EXPECT_TRUE(std::isinf(Gamma(36)));  // beyond what a Single holds
    EXPECT_TRUE(std::isnan(Gamma(0)));
    EXPECT_TRUE(std::isnan(Gamma(-1.5f)));
}

TEST(TamsilScalarMaths, LowerIncompleteGammaOnBothSidesOfTheSwitch)
{
    // The series serves x < a + 1, the continued fraction the rest.
    const struct {
        // The value is not divided by Gamma(a). Gamma(1) and Gamma(2) are both 1, so only the row
        // with a = 0.5 shows this, through its factor sqrt(pi).
        Single a, x;
        double value;
    } cases[] = {
        {1, 1, 1 - std::exp(-1.0)},                     // 0.6321206, series
        {1, 3, 1 - std::exp(-3.0)},                     // 0.9502129, continued fraction
        {1, 1.999f, 1 - std::exp(-1.999)},              // just below the switch
        {1, 2, 1 - std::exp(-2.0)},                     // at the switch
        {2, 2.999f, 1 - 3.999 * std::exp(-2.999)},      // gamma(2, x) = 1 - (1 + x) e^-x
        {2, 3, 1 - 4 * std::exp(-3.0)},
        {2, 30, 1 - 31 * std::exp(-30.0)},
        {0.5f, 0.5f, std::sqrt(kPiInDouble) * std::erf(std::sqrt(0.5))},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GammaN(c.a, c.x), c.value, 1e-6) << c.a << ", " << c.x;
    EXPECT_EQ(GammaN(2, 0), 0.0f);
    EXPECT_EQ(GammaN(2, -1), 0.0f);
    EXPECT_TRUE(std::isnan(GammaN(0, 1)));
    EXPECT_TRUE(std::isnan(GammaN(-1, 1)));
}
