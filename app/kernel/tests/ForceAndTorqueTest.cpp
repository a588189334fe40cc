/*
 * Checks the rudder force, torque and simplified bending moment of ComputeForceAndTorque against
 * values worked out by hand. PlainRudder supplies a one-part blade and HornRudder builds on it
 * with a blade split in two parts; a test changes a few inputs, calls Compute and reads the
 * returned ForceSet. In speeds and results, index 1 is the ahead condition and index 2 the astern
 * one. The last two tests call the moment's coefficient and length helpers directly.
 */
#include "kernel/ForceAndTorque.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Single precision holds about seven digits, so results are compared to one part in 100 000. Large
// values scale this by the expected number; coefficients near 1 use it as it is.
constexpr Single kRel = 1e-5f;

Fixed<Single, 1, 2> Speeds(Single ahead, Single astern)
{
    Fixed<Single, 1, 2> v;
    v(1) = ahead;
    v(2) = astern;
    return v;
}

// A rudder without a horn: 10 m² of blade, 5 m high, 2 m mean breadth, NACA
// profile outside the propeller jet, under the steel-ship rules.
struct PlainRudder : ::testing::Test {
    TY_ShipData ship;
    TY_RudderData rudder;
    RuleData ruleData;
    BladeGeoResult geometry;
    StockAxisLevels levels;

    void SetUp() override
    {
        ship.RuleSet = 0;
        ship.Navigation = 1;
        ship.ServiceNotation = 1;
        rudder.eRudderType = 2;
        rudder.eProfilType = 1;
        rudder.Propeller = 1;
        geometry.A = 10;
        geometry.AT = 10;
        // The aspect ratio is 5² / 10 = 2.5, above the limit of 2 that counts for k1.
        geometry.Hmean = 5;
        geometry.Bmean = 2;
        geometry.AF = 2;
        levels = {0, 5, 0};
    }

    // A fresh ForceSet for each call, so nothing carries over from an earlier one. The status
    // belongs to the caller, who can preset it to see whether the calculation writes it.
    ForceSet Compute(Fixed<Single, 1, 2> speeds, Integer& status, Boolean ice = kFalse)
    {
        ForceSet forces;
        ComputeForceAndTorque(speeds, ship, ice, rudder, ruleData, levels, geometry, forces, status);
        return forces;
    }
};

TEST_F(PlainRudder, WorkedRudderForce)
{
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    EXPECT_FLOAT_EQ(f.NavCoef, 1.0f);
    // (2 + 2) / 3, with the aspect ratio of 2.5 cut to 2; uncut it would give 1.5.
    EXPECT_NEAR(f.K1(1), 4.0f / 3.0f, kRel);
    EXPECT_NEAR(f.K2(1), 1.1f, kRel);
    EXPECT_NEAR(f.K2(2), 0.8f, kRel);
    EXPECT_NEAR(f.K3, 0.8f, kRel);
    // 132 × 10 × 15² × 4/3 × 1.1 × 0.8, with the speed in knots. Astern, 7.5 knots and k2 = 0.8
    // give 63 360.
    EXPECT_NEAR(f.CR(1), 348480.0f, 348480.0f * kRel);
    EXPECT_NEAR(f.CR(2), 63360.0f, 63360.0f * kRel);
}

TEST_F(PlainRudder, TorqueAndGoverningCondition)
{
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    // alpha 0.33 / 0.66 less A_F/A = 0.2, times b = 2.
    EXPECT_NEAR(f.Lever(1), 0.26f, 1e-6f);
    EXPECT_NEAR(f.Lever(2), 0.92f, 1e-6f);
    EXPECT_NEAR(f.QR(1), f.CR(1) * 0.26f, 1.0f);
    EXPECT_NEAR(f.QR(2), f.CR(2) * 0.92f, 1.0f);
    // About 90 600 ahead against 58 300 astern: the larger force outweighs the longer astern
    // lever.
    EXPECT_EQ(f.GoverningCondition, 1);
    EXPECT_EQ(f.CR1(1), 0);  // part fields belong to horn rudders
}

TEST_F(PlainRudder, LeversRaisedToTheirLeastValues)
{
    geometry.AF = 8;  // 0.8 A ahead of the stock: both alphas exceeded
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    // Unlimited, the levers would be (0.33 - 0.8) × 2 = -0.94 and (0.66 - 0.8) × 2 = -0.28. Ahead
    // the floor is 0.1 b = 0.2; astern it is a small positive length.
    EXPECT_NEAR(f.Lever(1), 0.2f, 1e-7f);
    EXPECT_NEAR(f.Lever(2), 0.001f, 1e-9f);
}

TEST_F(PlainRudder, EqualTorquesGiveTheAsternCondition)
{
    // A user-defined profile takes its coefficients even when they are 0.
    rudder.eProfilType = 7;
    rudder.R2Ahead = 0;
    rudder.R2Astern = 0;
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    EXPECT_EQ(f.CR(1), 0);
    EXPECT_EQ(f.QR(1), f.QR(2));
    // Ahead governs only when its torque is strictly greater, so a tie goes to astern.
    EXPECT_EQ(f.GoverningCondition, 2);
}

TEST_F(PlainRudder, InlandTugNavigationCoefficient)
{
    ship.RuleSet = 1;
    ship.ServiceNotation = 18;
    ship.INRange = 0;
    ship.INXRange = 1.0f;
    Integer status = 0;
    const ForceSet f = Compute(Speeds(10, 5), status);
    EXPECT_NEAR(f.NavCoef, 0.198f, 1e-6f);
    // The inland formula takes km/h, while speeds are passed in knots: 10 knots are 18.52 km/h.
    const Single v = 1.852f * 10;
    const Single expected = std::pow(1 + 5.15f * 0.198f, 0.15f) * 28.86f * 10 * v * v * (4.0f / 3.0f) * 1.1f * 0.8f;
    EXPECT_NEAR(f.CR(1), expected, expected * kRel);
}

TEST_F(PlainRudder, IceSpeedAtClassMinimum)
{
    ship.IceClass = 2;  // IA: 18 kn
    Integer status = 0;
    const ForceSet f = Compute(Speeds(18, 7.5f), status, kTrue);
    // At exactly the class speed the ahead coefficients drop to 1. The astern ones keep their
    // usual values, as the ice speed concerns the ahead condition.
    EXPECT_EQ(f.K1(1), 1.0f);
    EXPECT_EQ(f.K2(1), 1.0f);
    EXPECT_NEAR(f.K1(2), 4.0f / 3.0f, kRel);
    EXPECT_NEAR(f.K2(2), 0.8f, kRel);

    // The inland rules raise k2 to 1.1 and keep k1.
    ship.RuleSet = 1;
    const ForceSet inland = Compute(Speeds(18, 7.5f), status, kTrue);
    EXPECT_NEAR(inland.K2(1), 1.1f, kRel);
    EXPECT_NEAR(inland.K1(1), 4.0f / 3.0f, kRel);
}

TEST_F(PlainRudder, IceSpeedAboveClassMinimumKeepsCoefficients)
{
    ship.IceClass = 2;
    Integer status = 0;
    const ForceSet f = Compute(Speeds(20, 7.5f), status, kTrue);
    // At 20 knots, above the 18 of the class, the ship's own speed decides and the blade's usual
    // coefficients apply.
    EXPECT_NEAR(f.K1(1), 4.0f / 3.0f, kRel);
    EXPECT_NEAR(f.K2(1), 1.1f, kRel);
}

TEST_F(PlainRudder, TypesOneToFourLeaveStatusAndHaveNoMoment)
{
    // An arbitrary preset: finding it unchanged shows that types without a simplified moment leave
    // the status alone. The moment tests below preset 7 to show the opposite.
    Integer status = 7;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    EXPECT_EQ(status, 7);
    EXPECT_EQ(f.MB(1), 0);
    EXPECT_EQ(f.MB(2), 0);
}

TEST_F(PlainRudder, SpadeRudderMoment)
{
    rudder.eRudderType = 6;
    rudder.ZMid(1) = 6.5f;
    rudder.HBear(1) = 1;
    // l10 = 5, l20 = 6.5 - 0.5 - 5 = 1: M = 10 × (2.5 + 1) = 35 m³.
    Integer status = 7;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    EXPECT_EQ(status, kForceOk);
    // The moment scales with force per area: 0.866 × 35 / 10 = 3.031 m times the force.
    EXPECT_NEAR(f.MB(1), 0.866f * 35 * f.CR(1) / 10, f.MB(1) * kRel);
}

TEST_F(PlainRudder, Type8HasNoSimplifiedMoment)
{
    rudder.eRudderType = 8;
    Integer status = 7;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    // Unlike types 1 to 4, type 8 does write the status, although its moment also stays 0.
    EXPECT_EQ(status, kForceOk);
    EXPECT_EQ(f.MB(1), 0);
}

TEST_F(PlainRudder, NoLeverForTheMomentIsReported)
{
    rudder.eRudderType = 5;
    // l10 = 5 and l20 = -5: the lengths cancel.
    rudder.ZMid(1) = 0.5f;
    rudder.HBear(1) = 1;
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    // With l10 + l20 = 0 there is no length to divide by, so the moments stay 0 and the status
    // says why.
    EXPECT_EQ(status, kForceNoBendingMoment);
    EXPECT_EQ(f.MB(1), 0);
    EXPECT_EQ(f.MB(2), 0);
}

TEST_F(PlainRudder, ZeroBladeAreaGivesNoNumbersThatAreNotFinite)
{
    // The area divides in the aspect ratio, in A_F/A and in the moment. Type 6 is chosen so that
    // the moment is reached too; a NaN would fail the comparisons with 0.
    geometry.A = 0;
    geometry.AT = 0;
    rudder.eRudderType = 6;
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(f.CR(i), 0);
        EXPECT_EQ(f.QR(i), 0);
        EXPECT_EQ(f.MB(i), 0);
    }
}

struct HornRudder : PlainRudder {
    void SetUp() override
    {
        // Base values first: the part areas 4 + 6 set below must add up to its total of 10.
        PlainRudder::SetUp();
        rudder.eRudderType = 8;
        ruleData.HornFlag = kTrue;
        geometry.APart(1) = 4;
        geometry.APart(2) = 6;
        geometry.AFPart(1) = 0.4f;
        geometry.AFPart(2) = 1.2f;
        geometry.BmeanPart(1) = 1.5f;
        geometry.BmeanPart(2) = 2.5f;
    }
};

TEST_F(HornRudder, TorqueFromBothParts)
{
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    // The force is shared by area: 4 / 10 to part 1 and 6 / 10 to part 2.
    EXPECT_NEAR(f.CR1(1), 0.4f * f.CR(1), f.CR(1) * kRel);
    EXPECT_NEAR(f.CR2(1), 0.6f * f.CR(1), f.CR(1) * kRel);
    // A_F/A of part 1 is 0.4 / 4 = 0.1, giving a lever of 0.225 m. Part 2 has 1.2 / 6 = 0.2.
    EXPECT_NEAR(f.Lever1(1), (0.25f - 0.1f) * 1.5f, 1e-6f);
    EXPECT_NEAR(f.Lever2(2), (0.66f - 0.2f) * 2.5f, 1e-6f);
    EXPECT_NEAR(f.QR(2), f.CR1(2) * f.Lever1(2) + f.CR2(2) * f.Lever2(2), f.QR(2) * kRel);
    // The single lever stays 0 here, since the torque is built from Lever1 and Lever2.
    EXPECT_EQ(f.Lever(1), 0);
}

TEST_F(HornRudder, AheadTorqueRaisedToItsLeastValue)
{
    // Both parts almost wholly ahead of the stock: negative levers.
    geometry.AFPart(1) = 3.9f;
    geometry.AFPart(2) = 5.9f;
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    // The floor applies to the sum of both parts: 0.1 × (6 + 15) / 10 = 0.21 m times the force.
    // Part 1 alone would have the lever (0.25 - 0.975) × 1.5, about -1.09 m.
    const Single least = 0.1f * f.CR(1) * (4 * 1.5f + 6 * 2.5f) / 10;
    EXPECT_NEAR(f.QR(1), least, least * kRel);
}

TEST_F(HornRudder, PartWithoutAreaCarriesNoTorque)
{
    // Makes A_F/A of part 1 a division of 0 by 0, which must not reach the total torque.
    geometry.APart(1) = 0;
    geometry.AFPart(1) = 0;
    Integer status = 0;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(f.CR1(i), 0);
        EXPECT_EQ(f.Lever1(i), 0);
        EXPECT_TRUE(std::isfinite(f.QR(i)));
    }
    EXPECT_NEAR(f.QR(2), f.CR2(2) * f.Lever2(2), std::fabs(f.QR(2)) * kRel);
}

TEST_F(HornRudder, SemiSpadeMoment)
{
    rudder.eRudderType = 7;
    levels = {0, 5, 2};  // l10 = 3, l30 = 2
    rudder.ZMid(1) = 6.5f;
    rudder.HBear(1) = 1;  // l20 = 1
    Integer status = 1;
    const ForceSet f = Compute(Speeds(15, 7.5f), status);
    EXPECT_EQ(status, kForceOk);
    // 0.75 equals l10 / (l10 + l20) = 3 / (3 + 1) for the lengths set above.
    const MomentCoefs c = SimplifiedMomentCoefs(0.75f);
    const Single M = 0.83f * SemiSpadeMomentTerm(4, 6, c, 3, 2);
    // A term of 0 would let the comparison below pass for a moment never calculated.
    EXPECT_GT(M, 0);
    EXPECT_NEAR(f.MB(1), 0.866f * M * f.CR(1) / 10, f.MB(1) * kRel);
}

TEST(SimplifiedMoment, CoefficientsAtHalfSpan)
{
    const MomentCoefs c = SimplifiedMomentCoefs(0.5f);
    EXPECT_NEAR(c.c1, 1.675f, 1e-6f);
    EXPECT_NEAR(c.c2, 0.8375f, 1e-6f);
    EXPECT_NEAR(c.c3, 0.9625f, 1e-6f);
    EXPECT_NEAR(c.c4, 0.425f, 1e-6f);
    EXPECT_NEAR(c.c5, 0.3875f, 1e-6f);
    // Negative at half span, so the coefficients are not held at 0 or above.
    EXPECT_NEAR(c.c6, -0.040625f, 1e-6f);
}

TEST(SimplifiedMoment, LengthsOfTheHornTypes)
{
    TY_RudderData rudder;
    rudder.ZMid(1) = 7;
    rudder.HBear(1) = 0.4f;
    const StockAxisLevels levels{1, 6, 3};
    const MomentLengths plain = SimplifiedMomentLengths(5, rudder, levels);
    EXPECT_FLOAT_EQ(plain.l10, 5);
    // The bearing's middle less half its height and the blade top: 7 - 0.2 - 6 = 0.8.
    EXPECT_FLOAT_EQ(plain.l20, 0.8f);
    EXPECT_EQ(plain.l30, 0);
    const MomentLengths horn = SimplifiedMomentLengths(9, rudder, levels);
    // With a horn, the third level splits the blade height of 5 m: 6 - 3 = 3 above it and 3 - 1 =
    // 2 below.
    EXPECT_FLOAT_EQ(horn.l10, 3);
    EXPECT_FLOAT_EQ(horn.l30, 2);
    EXPECT_FLOAT_EQ(horn.l20, 0.8f);
}

}  // namespace
