/*
 * Checks ComputeFlangeCoupling and MeanBoltRadius on bolted flanges small enough to verify by
 * hand. FlangeFixture starts each test with the same six-bolt circular flange; a test then alters
 * the flange, the materials or the rule set and calls Compute, which leaves its outcome in the
 * shared result and status. Flange dimensions go in as metres, while the stock diameter goes in
 * and the results come out as millimetres. Because status outlives a call, a second check for the
 * same error has to reset it first.
 */
#include "kernel/FlangeCoupling.h"

#include "kernel/RuleRatios.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Single kDegree = 3.14159265f / 180;

// n bolts entered in polar coordinates on a circle of the given radius (m).
void BoltCircle(TY_Flange& flange, int n, Single radius)
{
    TY_Bolts& b = flange.Bolts;
    b.PolarCoordinates.ReDim(1, n);
    b.Nodexy.ReDim(1, n);
    b.NodeRT.ReDim(1, n);
    for (int i = 1; i <= n; ++i) {
        // Angles are in degrees and start at 0, so bolt 1 lies on the u axis; with n = 6, bolt 3
        // is at 120 degrees.
        const Single angle = Single(i - 1) * 360.0f / Single(n);
        b.PolarCoordinates(i) = kTrue;
        b.NodeRT(i) = {radius, angle};
        // Both forms must describe the same point: the edge distance of a polygonal flange follows
        // Nodexy alone, as PolygonalFlange shows by moving a bolt that way.
        b.Nodexy(i) = {radius * std::cos(angle * kDegree), radius * std::sin(angle * kDegree)};
    }
}

struct FlangeFixture : ::testing::Test {
    TY_Flange flange;
    MaterialsRef materials;
    FlangeResult result;
    Integer status = 0;
    Long ruleSet = 0;

    void SetUp() override
    {
        flange.IsCircular = kTrue;
        flange.FlangeDia = 0.8f;
        // Leaves 0.4 - 0.3 = 0.1 m between the bolt centres and the flange edge.
        BoltCircle(flange, 6, 0.3f);
    }

    void Compute(Single d = 400, Single ks = 1)
    {
        ComputeFlangeCoupling(flange, materials, d, ks, result, ruleSet, status);
    }
};

TEST_F(FlangeFixture, SixBoltsOnACircle)
{
    Compute();
    EXPECT_EQ(status, kFlangeOk);
    EXPECT_EQ(result.RuleBoltCount, 6);
    EXPECT_FLOAT_EQ(result.BoltCountRatio, 1.0f);
    EXPECT_NEAR(result.BoltRadius, 300.0f, 1e-3f);
    // Equals 0.62 × sqrt(400³ / (6 × 300)), with the material factors at 1.
    EXPECT_NEAR(result.RuleBoltDia, 116.9f, 0.05f);
    EXPECT_FLOAT_EQ(result.FlangeBoltDia, result.RuleBoltDia);
    EXPECT_FLOAT_EQ(result.BoltK1, 1.0f);
    EXPECT_FLOAT_EQ(result.FlangeK1, 1.0f);
    // No materials: t_F = Max(0.9 d_b', d_b') = d_b'.
    EXPECT_FLOAT_EQ(result.RuleFlangeThickness, result.FlangeBoltDia);
    EXPECT_FLOAT_EQ(result.ShoulderRadius, 60.0f);
    ASSERT_EQ(result.EdgeChecks.UBound(), 6);
    EXPECT_NEAR(result.EdgeChecks(1).EdgeActual, 100.0f, 1e-3f);
    EXPECT_NEAR(result.EdgeChecks(1).EdgeRule, 1.2f * result.RuleBoltDia, 1e-3f);
    // About 140.3 / 100 = 1.40: the required distance exceeds the actual one, yet status is
    // kFlangeOk. The status tells that the calculation ran, not that the rule is met.
    EXPECT_NEAR(result.EdgeChecks(1).EdgeRatio, 1.2f * result.RuleBoltDia / 100, 1e-4f);
}

TEST_F(FlangeFixture, AtMostEightBoltsCountForTheThickness)
{
    BoltCircle(flange, 10, 0.3f);
    Compute();
    EXPECT_GT(result.FlangeBoltDia, result.RuleBoltDia);
    // Ten bolts are fitted but eight counted, so the diameter behind the thickness grows by
    // sqrt(10 / 8) = 1.118. Rule set 2 has no such limit, and the two diameters agree.
    EXPECT_NEAR(result.FlangeBoltDia / result.RuleBoltDia, std::sqrt(10.0f / 8), 1e-5f);
    ruleSet = 2;
    Compute();
    EXPECT_FLOAT_EQ(result.FlangeBoltDia, result.RuleBoltDia);
}

TEST_F(FlangeFixture, WeldedFlange)
{
    Compute();
    const Single plain = result.RuleFlangeThickness;
    flange.Welded = kTrue;
    Compute();
    EXPECT_NEAR(result.RuleFlangeThickness, 1.1f * plain, 1e-4f);
}

TEST_F(FlangeFixture, BoltsAgainstTheCircularEdge)
{
    flange.FlangeDia = 1.0f;
    BoltCircle(flange, 6, 0.45f);
    Compute();
    EXPECT_EQ(status, kFlangeOk);
    EXPECT_NEAR(result.EdgeChecks(3).EdgeActual, 50.0f, 1e-3f);

    // Bolt centres exactly on the edge, 0.5 m from the axis of a 1.0 m flange, already count as
    // outside.
    BoltCircle(flange, 6, 0.5f);
    Compute();
    EXPECT_EQ(status, kFlangeBoltsOutside);
}

TEST_F(FlangeFixture, PolygonalFlange)
{
    flange.IsCircular = kFalse;
    flange.FlangeNodes.ReDim(1, 5);
    flange.FlangeNodes(1) = {-0.4f, -0.4f};
    flange.FlangeNodes(2) = {0.4f, -0.4f};
    flange.FlangeNodes(3) = {0.4f, 0.4f};
    flange.FlangeNodes(4) = {-0.4f, 0.4f};
    // Repeating node 1 closes the square; without it the edge x = -0.4 would be left out.
    flange.FlangeNodes(5) = {-0.4f, -0.4f};
    Compute();
    EXPECT_EQ(status, kFlangeOk);
    // Bolt 1 at (0.3, 0): 0.1 m from the edge x = 0.4.
    EXPECT_NEAR(result.EdgeChecks(1).EdgeActual, 100.0f, 1e-3f);

    // A bolt on an edge line cannot be allowable.
    flange.Bolts.Nodexy(1) = {0.4f, 0};
    Compute();
    EXPECT_EQ(result.EdgeChecks(1).EdgeActual, 0);
    // The actual distance divides in the ratio, so a distance of 0 gives a marker value instead.
    EXPECT_EQ(result.EdgeChecks(1).EdgeRatio, kRatioNotCalculable);
}

TEST_F(FlangeFixture, OpenOutlineLeavesOutTheClosingEdge)
{
    flange.IsCircular = kFalse;
    flange.FlangeNodes.ReDim(1, 2);
    flange.FlangeNodes(1) = {-0.4f, -0.4f};
    flange.FlangeNodes(2) = {0.4f, -0.4f};
    Compute();
    EXPECT_EQ(status, kFlangeOk);
    // Bolt 1 at (0.3, 0) lies 0.4 m from the line y = -0.4, the single edge that two nodes give.
    EXPECT_NEAR(result.EdgeChecks(1).EdgeActual, 400.0f, 1e-3f);
}

TEST_F(FlangeFixture, OutlineWithoutAnEdgeLine)
{
    flange.IsCircular = kFalse;
    Compute();
    EXPECT_EQ(status, kFlangeNoOutline);

    // Reset so that the next check cannot pass on the status left by the first call.
    status = 0;
    flange.FlangeNodes.ReDim(1, 1);
    flange.FlangeNodes(1) = {0.4f, 0.4f};
    Compute();
    EXPECT_EQ(status, kFlangeNoOutline);
}

TEST_F(FlangeFixture, NoBolts)
{
    // Clearing Nodexy alone is enough, though PolarCoordinates and NodeRT still hold six entries.
    flange.Bolts.Nodexy.Erase();
    Compute();
    EXPECT_EQ(status, kFlangeNoBolts);
}

TEST_F(FlangeFixture, SingleCartesianBoltHasNoMeanDistance)
{
    TY_Bolts& b = flange.Bolts;
    b.PolarCoordinates.ReDim(1, 1);
    b.Nodexy.ReDim(1, 1);
    b.NodeRT.ReDim(1, 1);
    b.Nodexy(1) = {0.2f, 0};
    b.NodeRT(1) = {0.2f, 0};
    Compute();
    // One Cartesian bolt is its own centroid, so its mean distance is 0 although NodeRT holds 0.2.
    // A zero radius is reported like missing bolts.
    EXPECT_EQ(status, kFlangeNoBolts);
    EXPECT_EQ(result.BoltRadius, 0);
}

// Older files stored a bolt straight below the axis with a negative radius
// at 90 degrees; it lies as far from the axis as the others.
TEST_F(FlangeFixture, NegativeStoredRadiusCountsAsItsLength)
{
    Compute();
    // A copy, since the next Compute overwrites result.
    const FlangeResult positive = result;
    flange.Bolts.NodeRT(5) = {-0.3f, 90};
    Compute();
    EXPECT_EQ(status, kFlangeOk);
    // Averaged with its sign, the radius would pull the mean down to (5 × 0.3 - 0.3) / 6 = 0.2.
    EXPECT_FLOAT_EQ(MeanBoltRadius(flange), 0.3f);
    EXPECT_FLOAT_EQ(result.BoltRadius, positive.BoltRadius);
    EXPECT_FLOAT_EQ(result.RuleBoltDia, positive.RuleBoltDia);
}

TEST_F(FlangeFixture, MeanRadiusOfCartesianBoltsFromTheirCentroid)
{
    TY_Bolts& b = flange.Bolts;
    for (int i = 1; i <= 6; ++i) {
        b.PolarCoordinates(i) = kFalse;
        b.Nodexy(i).u += 1;  // shifted off the flange axis
    }
    EXPECT_NEAR(MeanBoltRadius(flange), 0.3f, 1e-5f);
}

TEST_F(FlangeFixture, NoRuleStockDiameter)
{
    Compute(0, 1);
    EXPECT_EQ(status, kFlangeNoStockDiameter);
    status = 0;
    Compute(400, 0);
    EXPECT_EQ(status, kFlangeNoStockDiameter);
    EXPECT_EQ(result.RuleBoltDia, 0);
}

TEST_F(FlangeFixture, MaterialFactorsOfBoltsAndFlange)
{
    CMat* strong = materials->Add(kMatSteel);
    strong->SetYield(355);
    strong->SetTensile(490);
    // Materials are numbered from 1. The flange itself is given none and so keeps the factor 1.
    flange.Bolts.iMat = 1;
    Compute();
    EXPECT_LT(result.BoltK1, 1.0f);
    EXPECT_FLOAT_EQ(result.FlangeK1, 1.0f);
    // The flange must carry what the stronger bolts carry.
    EXPECT_NEAR(result.RuleFlangeThickness, result.FlangeBoltDia * std::sqrt(1.0f / result.BoltK1), 1e-3f);
}

TEST_F(FlangeFixture, BoltMaterialWithoutFactor)
{
    // Under the inland rules a material of no known type has the factor 0.
    CMat* unknown = materials->Add(0);
    unknown->SetYield(300);
    flange.Bolts.iMat = 1;
    ruleSet = 1;
    Compute();
    EXPECT_EQ(status, kFlangeNoBoltMaterial);
    EXPECT_EQ(result.BoltK1, 0);
    // The bolt factor divides in the thickness formula, so a factor of 0 leaves the thickness at
    // 0.
    EXPECT_EQ(result.RuleFlangeThickness, 0);
}

}  // namespace
