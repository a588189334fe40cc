/*
 * Checks the rule diameters of the rudder stock and the ratios, bearing pressures and clearances
 * worked out from them. The first tests call StockDiameter directly with worked numbers; those on
 * StockFixture fill the ship, rudder and forces and run ComputeStockDiameters through Compute. The
 * result is input as well as output: bearing reactions must be set in it before the computation.
 * Rule diameters are in millimetres but the stock's own dimensions in metres, so the ratios
 * involve a factor of 1000.
 */
#include "kernel/StockDiameters.h"

#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The members stand in the order in which the table below lists its values; expected is in
// millimetres.
struct DiameterCase {
    Long ruleSet;
    Boolean serviceFlag;
    Single mb;
    Single mt;
    Single expected;
};

class StockDiameterTable : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(StockDiameterTable, RuleDiameter)
{
    const DiameterCase& c = GetParam();
    // Starts at a value no material factor has, so the 1 expected below must have been written by
    // the call.
    Single k1 = -1;
    const Single d = StockDiameter(0, c.serviceFlag, c.mb, c.mt, nullptr, k1, c.ruleSet);
    EXPECT_NEAR(d, c.expected, 0.01f);
    EXPECT_EQ(k1, 1.0f);
}

// The first row is 4.2 × 100000^(1/3) = 4.2 × 46.416 = 194.95. The service flag raises it by 5 %
// to 204.69, and rule set 3 has 4.0 in place of 4.2, which gives 185.66.
INSTANTIATE_TEST_SUITE_P(
    Worked, StockDiameterTable,
    ::testing::Values(DiameterCase{0, kFalse, 0, 100000, 194.95f},
                      DiameterCase{0, kTrue, 0, 100000, 204.69f},
                      DiameterCase{3, kFalse, 0, 100000, 185.66f},
                      // Mb = Mt multiplies by (1 + 4/3)^(1/6) = 1.1517.
                      DiameterCase{0, kFalse, 100000, 100000, 224.52f},
                      // Only the size of the torque counts.
                      DiameterCase{0, kFalse, 0, -100000, 194.95f},
                      // No torque and no moment: no diameter, and no
                      // number that is not finite.
                      DiameterCase{0, kFalse, 0, 0, 0},
                      // No torque: the limit 4.2 × (4/3 Mb²)^(1/6).
                      DiameterCase{0, kFalse, 100000, 0, 204.52f}));

// The factor multiplies the torque under the cube root, so it changes the diameter only by its own
// cube root.
TEST(StockDiameter, MaterialFactorOfTheStock)
{
    ColMat materials;
    CMat* steel = materials.Add(kMatSteel);
    steel->SetYield(355);
    steel->SetTensile(490);
    Single k1 = 0;
    const Single d = StockDiameter(1, kFalse, 0, 100000, steel, k1, 0);
    EXPECT_FLOAT_EQ(k1, MaterialFactorK1(*steel, 0));
    EXPECT_NEAR(d, 4.2f * std::cbrt(100000 * k1), 0.01f);
    // Material index 0 means no material, whatever is passed.
    StockDiameter(0, kFalse, 0, 100000, steel, k1, 0);
    EXPECT_EQ(k1, 1.0f);
}

// Both stock diameters are 0.2 m, that is 200 mm in the ratios. Position 1 carries the larger
// torque and the bending moment, so it decides the maxima.
struct StockFixture : ::testing::Test {
    TY_ShipData ship;
    TY_RudderData rudder;
    ForceSet forces;
    StockResult result;

    void SetUp() override
    {
        ship.RuleSet = 0;
        rudder.DSto(1) = 0.2f;
        rudder.DSto(2) = 0.2f;
        rudder.BearMat = 2;
        rudder.DiBear(1) = 0.3f;
        rudder.HBear(1) = 0.4f;
        rudder.DiBear(2) = 0.25f;
        rudder.HBear(2) = 0.3f;
        forces.QR(1) = 100000;
        forces.QR(2) = 50000;
        forces.MB(1) = 100000;
        // Half of MB(1), so that the diameters with and without the beam model's moment can be
        // told apart.
        forces.MBBeam(1) = 50000;
    }

    // Passes material index 0, hence factor 1, and no service flag. A test that needs a stock
    // material calls ComputeStockDiameters itself.
    void Compute(Boolean beamModel = kTrue)
    {
        ComputeStockDiameters(0, kFalse, beamModel, ship, rudder, forces, result);
    }
};

TEST_F(StockFixture, DiametersAndRatios)
{
    Compute();
    EXPECT_NEAR(result.DBend(1), 224.52f, 0.01f);
    EXPECT_NEAR(result.DTors(1), 194.95f, 0.01f);
    EXPECT_FLOAT_EQ(result.DMaxBend, result.DBend(1));
    EXPECT_FLOAT_EQ(result.RatioBend, result.DMaxBend / 200.0f);
    EXPECT_FLOAT_EQ(result.DMaxTors, result.DTors(1));
    EXPECT_FLOAT_EQ(result.RatioTors, result.DMaxTors / 200.0f);
    EXPECT_FLOAT_EQ(result.DTorsDC(1), result.DTors(1));
    // Half the moment gives (1 + 4/3 × 0.25)^(1/6) = 1.049 times the torsion diameter, about 204.5
    // mm, between the 194.95 of torque alone and the 224.52 of the full moment.
    EXPECT_GT(result.DBendDC(1), result.DTors(1));
    EXPECT_LT(result.DBendDC(1), result.DBend(1));
    EXPECT_FLOAT_EQ(result.RatioBendDC, result.DMaxBendDC / 200.0f);
}

TEST_F(StockFixture, RatioAgainstTheLowerStockDiameter)
{
    // A rule diameter of 210 mm on a 0.2 m stock.
    forces.MB(1) = 0;
    forces.QR(1) = 125000;  // (210 / 4.2)³
    Compute();
    EXPECT_NEAR(result.DMaxBend, 210.0f, 0.01f);
    EXPECT_NEAR(result.RatioBend, 1.05f, 1e-5f);
}

// Zero and a negative diameter both count as missing. Dividing by them would give an infinite or a
// negative ratio, and a negative one would look like a pass.
TEST_F(StockFixture, MissingStockDiameterCannotPass)
{
    rudder.DSto(1) = 0;
    rudder.DSto(2) = -0.1f;
    Compute();
    EXPECT_EQ(result.RatioBend, kRatioNotCalculable);
    EXPECT_EQ(result.RatioTors, kRatioNotCalculable);
    EXPECT_EQ(result.RatioBendDC, kRatioNotCalculable);
    EXPECT_EQ(result.RatioTorsDC, kRatioNotCalculable);
}

// A rule diameter of 0 divided by 200 mm would give ratio 0, which reads as a stock with ample
// reserve; the marker value is expected instead.
TEST_F(StockFixture, NoLoadGivesNoRuleDiameterThatPasses)
{
    forces = ForceSet{};
    Compute();
    EXPECT_EQ(result.DMaxBend, 0);
    EXPECT_EQ(result.RatioBend, kRatioNotCalculable);
    EXPECT_EQ(result.RatioTors, kRatioNotCalculable);
}

// A factor of 0 makes the rule diameter 0 as well, so without the marker the ratio would seem to
// pass although nothing was checked.
TEST_F(StockFixture, MaterialWithoutFactorCannotPass)
{
    CMat* unknown = ship.Materials->Add(0);
    unknown->SetYield(300);
    ship.RuleSet = 1;
    ComputeStockDiameters(1, kFalse, kTrue, ship, rudder, forces, result);
    EXPECT_EQ(result.K1, 0);
    EXPECT_EQ(result.RatioBend, kRatioNotCalculable);
    EXPECT_EQ(result.RatioTorsDC, kRatioNotCalculable);
}

TEST_F(StockFixture, BeamModelFieldsOnlyWithTheFlag)
{
    Compute(kFalse);
    EXPECT_EQ(result.DBendDC(1), 0);
    EXPECT_EQ(result.DMaxBendDC, 0);
    EXPECT_EQ(result.RatioBendDC, 0);
}

// The pressure is the reaction over the projected area: 200000 / (0.3 × 0.4) = 1.6667 million, or
// 1.6667 per square millimetre. The ratio is allowable over actual, 4.5 / 1.6667 = 2.7, so here a
// larger ratio is better, the reverse of the diameter ratios.
TEST_F(StockFixture, BearingPressure)
{
    result.ReactLow(1) = 200000;
    Compute();
    EXPECT_FLOAT_EQ(result.PAllow(1), 4.5f);
    EXPECT_NEAR(result.BearLow(1).Pressure, 1.6667f, 1e-4f);
    EXPECT_FLOAT_EQ(result.BearLow(1).Allowable, 4.5f);
    EXPECT_NEAR(result.BearLow(1).Ratio, 2.7f, 1e-5f);
    // No reaction: pressure 0 and no ratio.
    EXPECT_EQ(result.BearLow(2).Pressure, 0);
    EXPECT_EQ(result.BearLow(2).Ratio, 0);
    EXPECT_NEAR(result.LenDiaRatio(1), 0.4f / 0.3f, 1e-6f);
}

// A reaction that is not a number (from a beam model that could not carry
// the load) gives a pressure that is none and a ratio that does not pass.
TEST_F(StockFixture, BearingReactionThatIsNoNumberCannotPass)
{
    result.ReactLow(1) = std::numeric_limits<Single>::quiet_NaN();
    Compute();
    // Zero is the failing end of this ratio, since it has the pressure as its divisor.
    EXPECT_EQ(result.BearLow(1).Ratio, 0);
}

// The expected values fit 1 mm plus a thousandth of the diameter: 300 / 1000 + 1 = 1.3 and 250 /
// 1000 + 1 = 1.25.
TEST_F(StockFixture, ClearanceFromTheDiameterInMillimetres)
{
    Compute();
    EXPECT_NEAR(result.Clearance(1), 1.3f, 1e-6f);
    EXPECT_NEAR(result.Clearance(2), 1.25f, 1e-6f);
    ship.RuleSet = 2;
    const StockResult fresh;
    // Replaced so that the clearances of the first run cannot be mistaken for those of rule set 2,
    // which gives none.
    result = fresh;
    Compute();
    EXPECT_EQ(result.Clearance(1), 0);
    EXPECT_EQ(result.Clearance(2), 0);
}

// Without a diameter there is no area to divide by, so the bearing's own values stay 0. The
// allowable pressure of the material is still filled in, as it does not depend on the dimensions.
TEST_F(StockFixture, BearingWithoutDimensionsIsLeftAlone)
{
    rudder.DiBear(1) = 0;
    result.ReactLow(1) = 200000;
    Compute();
    EXPECT_EQ(result.BearLow(1).Pressure, 0);
    EXPECT_EQ(result.BearLow(1).Allowable, 0);
    EXPECT_EQ(result.LenDiaRatio(1), 0);
    EXPECT_FLOAT_EQ(result.PAllow(1), 4.5f);
}

TEST(BearingMaterial, LinerLimitAndAllowablePressure)
{
    EXPECT_EQ(BearingMaterialLimit(1), 22.0f);
    EXPECT_EQ(BearingMaterialLimit(3), 8.0f);
    EXPECT_EQ(BearingMaterialLimit(0), 8.0f);

    TY_ShipData ship;
    TY_RudderData rudder;
    ForceSet forces;
    StockResult result;
    // Without a bearing material there is no allowable pressure, yet the least bush thickness
    // still gets the 8 that material 0 has as its limit.
    rudder.BearMat = 0;
    ComputeStockDiameters(0, kFalse, kFalse, ship, rudder, forces, result);
    EXPECT_EQ(result.PAllow(1), 0);
    EXPECT_EQ(result.BushMinThick, 8.0f);
}

}  // namespace
