/*
 * Checks the cone coupling calculation against figures worked out by hand from the rule formulas.
 * Most tests start from one valid cone, change the inputs under test, run ComputeConeCoupling
 * through the fixture's Compute and read the shared result and status. The failure cases expect a
 * status code, zeros or a "not calculable" value instead of a division by zero. The last two tests
 * call ConePushUpLength directly.
 */
#include "kernel/ConeCoupling.h"

#include "kernel/RuleRatios.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Single kPi = 3.141593f;

// A keyed cone of 500 / 450 mm over 600 mm in a default-steel gudgeon, on a
// 400 mm rule stock (actual 420 mm), under the steel-ship rules.
struct ConeFixture : ::testing::Test {
    TY_Cone cone;
    MaterialsRef materials;
    ConeResult result;
    Integer status = 0;
    Long ruleSet = 0;
    Single ks = 1;
    Single Mb = 0;

    void SetUp() override
    {
        cone.DStoCou = 500;
        cone.D0 = 450;
        cone.lc = 600;
        cone.Ts = 750;
        cone.ti = 800;
        cone.Dg = 330;
        cone.Tn = 200;
        cone.Dn = 500;
        cone.DE = 700;
    }

    // Everything but the two stock diameters comes from the fixture's members, so a test sets
    // those first. The yield moment follows da, while a zero dt stops the calculation.
    void Compute(Single dt = 400, Single da = 420)
    {
        ComputeConeCoupling(ruleSet, cone, materials, ks, 0, dt, da, Mb, result, status);
    }
};

TEST_F(ConeFixture, TaperAndMeanDiameter)
{
    Compute();
    EXPECT_EQ(status, kConeOk);
    EXPECT_NEAR(result.Taper, 1.0f / 12, 1e-7f);
    EXPECT_NEAR(result.MeanDia, 475.0f, 1e-3f);
    EXPECT_NEAR(result.TaperMinRatio, 1.0f, 1e-5f);
    EXPECT_NEAR(result.TaperMaxRatio, 8.0f / 12, 1e-5f);
}

// Each ratio is the taper over a limit. Keyed limits are 1/12 and 1/8, so 1/10 gives 1.2 and 0.8;
// keyless limits are 1/20 and 1/12, giving 2.0 and 1.2. A taper within its limits has a minimum
// ratio of at least 1 and a maximum ratio of at most 1.
TEST_F(ConeFixture, TaperRatiosOfBothKinds)
{
    cone.D0 = 440;  // c = 60 / 600 = 1/10
    Compute();
    EXPECT_NEAR(result.TaperMinRatio, 1.2f, 1e-5f);
    EXPECT_NEAR(result.TaperMaxRatio, 0.8f, 1e-5f);
    cone.WithLockKey = kTrue;
    Compute();
    EXPECT_NEAR(result.TaperMinRatio, 2.0f, 1e-5f);
    EXPECT_NEAR(result.TaperMaxRatio, 1.2f, 1e-5f);
}

TEST_F(ConeFixture, DefaultSteelGudgeon)
{
    Compute();
    EXPECT_FLOAT_EQ(result.K1, 1.0f);
    EXPECT_FLOAT_EQ(result.ReH, 235.0f);
}

TEST_F(ConeFixture, DimensionsOfMassivePartAndNut)
{
    Compute();
    // 1.5 * 500, the diameter at the top of the cone.
    EXPECT_NEAR(result.RuleTi, 750.0f, 1e-3f);
    EXPECT_NEAR(result.TiRatio, 800.0f / 750, 1e-5f);
    EXPECT_NEAR(result.RuleDg, 325.0f, 1e-3f);
    EXPECT_NEAR(result.RuleDE, 625.0f, 1e-3f);
    EXPECT_NEAR(result.RuleTn, 198.0f, 1e-3f);
    // 1.2 * 450 governs over 1.5 * 330 = 495. The 500 mm nut falls short of it, hence a ratio
    // below 1.
    EXPECT_NEAR(result.RuleDn, 540.0f, 1e-3f);
    EXPECT_NEAR(result.DnRatio, 500.0f / 540, 1e-5f);
    EXPECT_EQ(result.RuleTs, 0);

    // Under rule set 2 the taper is taken over Ts instead of lc, 50 / 750, and the length
    // requirement moves from RuleTi to RuleTs, leaving the former at 0.
    ruleSet = 2;
    Compute();
    EXPECT_NEAR(result.Taper, 50.0f / 750, 1e-6f);
    EXPECT_NEAR(result.RuleTs, 750.0f, 1e-3f);
    EXPECT_NEAR(result.RuleDE, 712.5f, 1e-3f);
    EXPECT_EQ(result.RuleTi, 0);
}

TEST_F(ConeFixture, KeyedCouplingUsesHalfTheYieldMoment)
{
    Compute();
    const Single MY = 0.02664f * 420 * 420 * 420;
    EXPECT_NEAR(result.YieldMoment, MY, MY * 1e-5f);
    const Single dm = 475;
    const Single l = 800;
    // Only the pressure takes half of MY, about 23.2 here; the key areas below use the full
    // moment. Without a key the pressure doubles to about 46.4 and the shear area is 0.
    EXPECT_NEAR(result.Preq1, 2 * (MY / 2) * 1000 / (dm * dm * l * kPi * 0.15f), 1e-3f);
    EXPECT_NEAR(result.KeyShearArea, 17.55f * MY / (235 * dm), 1e-2f);
    EXPECT_NEAR(result.KeyBearingArea, 5 * MY / (235 * dm), 1e-2f);
    EXPECT_FLOAT_EQ(result.KeyYield, 235.0f);
    EXPECT_FLOAT_EQ(result.KeyMinYield, 235.0f);

    cone.WithLockKey = kTrue;
    Compute();
    EXPECT_NEAR(result.Preq1, 2 * MY * 1000 / (dm * dm * l * kPi * 0.15f), 1e-3f);
    EXPECT_EQ(result.KeyShearArea, 0);
    EXPECT_NEAR(result.WasherDia, 585.0f, 1e-3f);
    EXPECT_NEAR(result.WasherThickness, 29.7f, 1e-3f);
}

TEST_F(ConeFixture, PushUpPressuresLengthsAndForce)
{
    cone.WithLockKey = kTrue;
    Mb = 100000;
    Compute();
    // The contact length l is the gudgeon height ti, not the cone length lc; a is the mean
    // diameter over DE, about 0.679.
    const Single dm = 475, l = 800, a = dm / 700;
    const Single shape = (1 - a * a) / std::sqrt(3 + a * a * a * a);
    EXPECT_NEAR(result.Preq2, 6 * Mb * 1000 / (l * l * dm), 1e-4f);
    // The torque governs here: Preq1 is about 46.4 against 1.97 for Preq2 from the bending moment.
    EXPECT_FLOAT_EQ(result.Preq, std::max(result.Preq1, result.Preq2));
    EXPECT_NEAR(result.Pperm, 0.95f * 235 * shape - 3.5f * Mb * 1000 / (l * l * dm), 1e-3f);
    EXPECT_NEAR(result.PressureRatio, result.Preq / result.Pperm, 1e-5f);
    const Single c = 1.0f / 12, E = 206000;
    EXPECT_NEAR(result.PushUpLengthMin, result.Preq * dm / (E * (1 - a * a) / 2 * c) + 0.8f * 0.01f / c, 1e-3f);
    EXPECT_NEAR(result.PushUpLengthMax, result.Pperm * dm / (E * (1 - a * a) / 2 * c) + 0.8f * 0.01f / c, 1e-3f);
    EXPECT_NEAR(result.PushUpForce, 0.001f * result.Preq * dm * kPi * l * (c / 2 + 0.02f), 1e-2f);
}

// Only what depends on the thread is lost: the nut height goes to 0, while the nut diameter still
// follows from D0.
TEST_F(ConeFixture, ThreadDiameterMissing)
{
    cone.Dg = 0;
    Compute();
    EXPECT_EQ(status, kConeWrongGeometry);
    EXPECT_EQ(result.RuleTn, 0);
    EXPECT_EQ(result.TnRatio, 0);
    EXPECT_NEAR(result.RuleDn, 540.0f, 1e-3f);
}

TEST_F(ConeFixture, OuterDiameterMissing)
{
    cone.DE = 0;
    cone.WithLockKey = kTrue;
    Compute();
    EXPECT_EQ(status, kConeWrongGeometry);
    EXPECT_EQ(result.Preq, 0);

    // Cleared so that the code checked next can only come from the second run. The same missing DE
    // is reported differently for a keyed cone.
    status = 0;
    cone.WithLockKey = kFalse;
    Compute();
    EXPECT_EQ(status, kConeNullMeanDiameter);
    EXPECT_EQ(result.Preq, 0);
}

TEST_F(ConeFixture, NoConeLength)
{
    cone.lc = 0;
    Compute();
    EXPECT_EQ(status, kConeWrongGeometry);
    EXPECT_EQ(result.Taper, 0);
    EXPECT_EQ(result.PushUpLengthMax, 0);
}

TEST_F(ConeFixture, NoStockDiameterAboveTheCone)
{
    cone.DStoCou = 0;
    Compute();
    EXPECT_EQ(status, kConeWrongGeometry);
    EXPECT_EQ(result.RuleTi, 0);
    EXPECT_EQ(result.TiRatio, 0);  // below 1: not allowable
}

TEST_F(ConeFixture, NoRuleStockDiameter)
{
    Compute(0, 420);
    EXPECT_EQ(status, kConeNoStockDiameter);
    EXPECT_EQ(result, ConeResult{});
    status = 0;
    // A zero ks leaves no stock diameter either, even with dt back at 400.
    ks = 0;
    Compute();
    EXPECT_EQ(status, kConeNoStockDiameter);
}

TEST_F(ConeFixture, NoPermissiblePressureCannotPass)
{
    // DE equals the mean diameter, so a is 1 and 1 - a * a is 0. With Mb at 0 the permissible
    // pressure is 0 too, and neither the ratio nor the maximum length can be divided out.
    cone.DE = 475;  // as wide as the bore
    cone.WithLockKey = kTrue;
    Compute();
    EXPECT_LE(result.Pperm, 0);
    EXPECT_EQ(result.PressureRatio, kRatioNotCalculable);
    EXPECT_EQ(result.PushUpLengthMax, kPushUpNotCalculable);
    EXPECT_TRUE(std::isfinite(result.PushUpLengthMin));
}

// Both lengths divide by E, so neither can be worked out: the maximum takes the marker value and
// the minimum stays 0.
TEST_F(ConeFixture, GudgeonWithoutYoungsModulus)
{
    materials->Add(0);  // a material without type carries no values
    cone.iMAt = 1;
    cone.WithLockKey = kTrue;
    Compute();
    EXPECT_EQ(result.PushUpLengthMax, kPushUpNotCalculable);
    EXPECT_EQ(result.PushUpLengthMin, 0);
    EXPECT_TRUE(std::isfinite(result.PressureRatio));
}

TEST(ConePushUpLength, NoTaperLeavesTheLengths)
{
    // Arbitrary non-zero values, to show that a zero taper returns without writing to either
    // length.
    Single l1 = 7, l2 = 8;
    ConePushUpLength(100, 475, 0, 0.5f, 206000, 235, kFalse, l1, l2, 0, 100);
    EXPECT_EQ(l1, 7);
    EXPECT_EQ(l2, 8);
}

TEST(ConePushUpLength, CsrMaximumFromTheYield)
{
    Single l1 = 0, l2 = 0;
    const Single a = 0.5f, c = 0.1f;
    // The last argument, the permissible pressure, is 0, so the maximum can only come from the
    // yield: 150400 / 36050 + 0.08, about 4.25.
    ConePushUpLength(100, 400, c, a, 206000, 235, kTrue, l1, l2, 2, 0);
    EXPECT_NEAR(l2, 1.6f * 235 * 400 / (206000 * std::sqrt(3 + a * a * a * a) * c) + 0.08f, 1e-4f);
}

}  // namespace
