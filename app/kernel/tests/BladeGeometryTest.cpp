/*
 * Checks the blade's area, centroid, mean height and mean breadth, how the stock axis and a horn
 * level divide that area, and the edge angle and signed area helpers. The outlines are small
 * enough to work out by hand. The ComputeBladeGeometry cases build a rudder record from an
 * outline, run the computation through one helper and read result and status together; the others
 * call the splitting functions with their own output variables. A FakeUi in scope collects message
 * boxes and error lines without being passed in, so it is created before the call.
 */
#include "kernel/BladeGeometry.h"

#include "core/tests/FakeUi.h"
#include "kernel/MeanHeightBreadth.h"

#include "PointArrays.h"

#include <gtest/gtest.h>

namespace {

TY_RudderData Rudder(const PointArray& contour, Single stockX = 0, Single areaHP = 0)
{
    TY_RudderData rudder;
    rudder.Blade.Contour.Nodes = contour;
    rudder.X = stockX;
    rudder.AreaHP = areaHP;
    return rudder;
}

struct Computed {
    BladeGeoResult geo;
    Integer status = 0;
};

// Each call starts from a fresh result and status 0, so no value can carry over from an earlier
// case. By default the horn flag is off.
Computed Compute(const TY_RudderData& rudder, Boolean hornFlag = kFalse, Single zCutLow = 0)
{
    Computed c;
    ComputeBladeGeometry(rudder, hornFlag, zCutLow, c.geo, c.status);
    return c;
}

TEST(ComputeBladeGeometry, RectangleEitherWayRound)
{
    const PointArray ccw = Rectangle(0, 0, 4, 2);
    // The same rectangle in clockwise order: its signed area is -8, but the reported area and
    // centroid must not depend on the drawing direction.
    const PointArray cw = Points({{0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 0}});
    for (const PointArray& contour : {ccw, cw}) {
        FakeUi ui;
        const Computed c = Compute(Rudder(contour, 5, 1.5f));
        EXPECT_EQ(c.status, kBladeGeoOk);
        EXPECT_FLOAT_EQ(c.geo.A, 8);
        // AT is the blade's own area plus the record's AreaHP: 8 + 1.5 = 9.5.
        EXPECT_FLOAT_EQ(c.geo.AT, 9.5f);
        EXPECT_FLOAT_EQ(c.geo.Centroid.u, 2);
        EXPECT_FLOAT_EQ(c.geo.Centroid.v, 1);
        EXPECT_FLOAT_EQ(c.geo.Hmean, 2);
        EXPECT_FLOAT_EQ(c.geo.Bmean, 4);
        EXPECT_TRUE(ui.boxes.empty());
    }
}

TEST(ComputeBladeGeometry, TriangleHasNoTopAndNoSides)
{
    FakeUi ui;
    // The apex (2, 3) leaves no top edge and both sides slope, so neither mean can be formed. Each
    // failure shows its own box, Hmean first, and leaves its value at 0; the second is still tried
    // after the first has failed.
    const Computed c = Compute(Rudder(Points({{0, 0}, {4, 0}, {2, 3}, {0, 0}}), 10));
    EXPECT_EQ(c.status, kBladeGeoMeanError);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, "Error in computation of Hmean!");
    EXPECT_EQ(ui.boxes[1].text, "Error in computation of Bmean!");
    EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(c.geo.Hmean, 0);
    EXPECT_EQ(c.geo.Bmean, 0);
}

TEST(ComputeBladeGeometry, NoNodesOrNoArea)
{
    FakeUi ui;
    EXPECT_EQ(Compute(Rudder(PointArray{})).status, kBladeGeoNoContour);

    // Two nodes enclose nothing, so A is 0, yet AT still carries the 2.5 of AreaHP although the
    // status reports a failure.
    const Computed twoNodes = Compute(Rudder(Points({{0, 0}, {1, 1}}), 0, 2.5f));
    EXPECT_EQ(twoNodes.status, kBladeGeoNoArea);
    EXPECT_EQ(twoNodes.geo.A, 0);
    EXPECT_EQ(twoNodes.geo.AT, 2.5f);

    // Closed and with enough nodes, but they all lie on v = 0: the status follows from the area,
    // not from the node count.
    const Computed flat = Compute(Rudder(Points({{0, 0}, {1, 0}, {2, 0}, {0, 0}})));
    EXPECT_EQ(flat.status, kBladeGeoNoArea);
}

TEST(ComputeBladeGeometry, AreaAheadOfTheStockAxis)
{
    FakeUi ui;
    // Ahead means towards larger u: the axis at u = 1 leaves a strip from 1 to 4, so AF = 3 x 2 =
    // 6.
    const Computed split = Compute(Rudder(Rectangle(0, 0, 4, 2), 1));
    EXPECT_EQ(split.status, kBladeGeoOk);
    EXPECT_NEAR(split.geo.AF, 6, 1e-5);

    // Rudder type 1: the stock axis misses the blade on either side.
    EXPECT_EQ(Compute(Rudder(Rectangle(0, 0, 4, 2), -1)).geo.AF, 0);
    const Computed behind = Compute(Rudder(Rectangle(0, 0, 4, 2), 5));
    EXPECT_EQ(behind.geo.AF, 0);
    EXPECT_EQ(behind.status, kBladeGeoOk);
}

// The stock axis u = 1 crosses a cut-out that opens forward, so the blade
// ahead of the axis is two separate zones: 1 x 1 below and 1 x 1.5 above.
const PointArray kForwardCutOut = Points(
    {{0, 0}, {2, 0}, {2, 1}, {0.5f, 1}, {0.5f, 2.5f}, {2, 2.5f}, {2, 4}, {0, 4}, {0, 0}});

TEST(ComputeBladeGeometry, EveryZoneAheadOfTheAxisCounts)
{
    FakeUi ui;
    const Computed c = Compute(Rudder(kForwardCutOut, 1));
    EXPECT_NEAR(c.geo.AF, 2.5f, 1e-5);

    PolylineList zones;
    // The start value -1 cannot be a real area, so an output that was never written would show.
    Single ahead = -1;
    AreaAheadOfAxis(kForwardCutOut, 1, zones, ahead, 1e-5f);
    // Two zones ahead of the axis and one behind it, which stays in one piece along u from 0 to
    // 0.5.
    EXPECT_EQ(zones.UBound(), 3);
    EXPECT_NEAR(ahead, 2.5f, 1e-5);
}

TEST(AreasAheadOfAxisByLevel, SumsEveryZoneOnEachSide)
{
    // Level 3.5: both forward zones lie below it.
    PolylineList zones;
    Single above = -1, below = -1;
    AreasAheadOfAxisByLevel(kForwardCutOut, 1, 3.5f, zones, above, below, 1e-5f);
    EXPECT_NEAR(above, 0, 1e-6);
    EXPECT_NEAR(below, 2.5f, 1e-5);

    // Zones go to a side whole, by their centroids at v = 0.5 and 3.25. Level 1.8 lies between
    // them, giving 1.5 above and 1 below; at 3.5 the upper zone counted as below although it
    // reaches up to 4.
    AreasAheadOfAxisByLevel(kForwardCutOut, 1, 1.8f, zones, above, below, 1e-5f);
    EXPECT_NEAR(above, 1.5f, 1e-5);
    EXPECT_NEAR(below, 1, 1e-5);

    Single untouchedAbove = 7, untouchedBelow = 8;
    // An axis at u = 9 misses the blade: the zone list is emptied, but both areas keep what the
    // caller had in them, so a caller must set them beforehand.
    AreasAheadOfAxisByLevel(kForwardCutOut, 9, 1, zones, untouchedAbove, untouchedBelow, 1e-5f);
    EXPECT_EQ(zones.UBound(), 0);
    EXPECT_EQ(untouchedAbove, 7);
    EXPECT_EQ(untouchedBelow, 8);
}

TEST(SplitBladeAtLevel, UpperPartComesFirst)
{
    PolylineList parts;
    TY_PointUV above, below;
    Single areaAbove = 0, areaBelow = 0;
    // The cut at 0.5 leaves 4 x 1.5 = 6 above with its centroid at 1.25, and 4 x 0.5 = 2 below
    // with its centroid at 0.25.
    SplitBladeAtLevel(Rectangle(0, 0, 4, 2), 0.5f, parts, above, below, areaAbove, areaBelow, 1e-5f);
    ASSERT_EQ(parts.UBound(), 2);
    EXPECT_NEAR(areaAbove, 6, 1e-5);
    EXPECT_NEAR(areaBelow, 2, 1e-5);
    EXPECT_NEAR(above.v, 1.25f, 1e-5);
    EXPECT_NEAR(below.v, 0.25f, 1e-5);
    EXPECT_GT(PolygonExtremePoint(parts(1), kHighestV).v, 1.9f);
    EXPECT_LT(PolygonExtremePoint(parts(2), kHighestV).v, 0.6f);
}

// A semi-spade blade: the stock axis u = 1 crosses at 0, 1, 2.5 and 4, the
// horn's lower cut-out runs from 1 to 2.5 on the aft side.
const PointArray kHornBlade = Points(
    {{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 2.5f}, {1.5f, 2.5f}, {1.5f, 1}, {0, 1}, {0, 0}});

TEST(ComputeBladeGeometry, HornRudderPartsAboveAndBelowTheCutOut)
{
    FakeUi ui;
    const Computed c = Compute(Rudder(kHornBlade, 1), kTrue, 1);
    EXPECT_EQ(c.status, kBladeGeoOk);
    // The full 2 x 4 outline less the 1.5 x 1.5 cut-out: 8 - 2.25 = 5.75, which the two parts
    // below share as 3.75 + 2.
    EXPECT_NEAR(c.geo.A, 5.75f, 1e-5);
    EXPECT_NEAR(c.geo.APart(1), 3.75f, 1e-5);  // the column and the top band
    EXPECT_NEAR(c.geo.APart(2), 2, 1e-5);      // the bottom band
    // Ahead of the axis the blade is one zone, its centroid above the level.
    EXPECT_NEAR(c.geo.AFPart(1), 3.25f, 1e-5);
    // The zone ahead is 1 x 4 less 0.5 x 1.5 = 3.25, with its centroid at about v = 2.06. It goes
    // whole to the upper part and leaves nothing for the lower one.
    EXPECT_NEAR(c.geo.AFPart(2), 0, 1e-6);
    EXPECT_NEAR(c.geo.HmeanPart(2), 1, 1e-5);
    EXPECT_NEAR(c.geo.BmeanPart(2), 2, 1e-5);
    // With the horn flag set, the area ahead is given by part and the undivided AF stays at 0.
    EXPECT_EQ(c.geo.AF, 0);
    EXPECT_TRUE(ui.errorList.isEmpty());
}

TEST(ComputeBladeGeometry, HornLevelBelowTheBladeIsAnErrorLineOnly)
{
    FakeUi ui;
    // Level -1 cuts nothing off, so the areas and means by part stay at 0. The split ahead of the
    // axis goes by centroid and still works, and the status stays Ok.
    const Computed c = Compute(Rudder(kHornBlade, 1), kTrue, -1);
    EXPECT_EQ(c.status, kBladeGeoOk);
    EXPECT_EQ(ui.errorList, QStringList{"Error:  Wrong input for Z of the flat part in Blade Geometry!"});
    EXPECT_EQ(c.geo.APart(1), 0);
    EXPECT_EQ(c.geo.APart(2), 0);
    EXPECT_EQ(c.geo.BmeanPart(1), 0);
    EXPECT_EQ(c.geo.HmeanPart(2), 0);
    EXPECT_NEAR(c.geo.AFPart(1), 3.25f, 1e-5);
    EXPECT_NEAR(c.geo.AFPart(2), 0, 1e-6);
}

TEST(ComputeBladeGeometry, HornRudderWhoseStockAxisMissesTheBlade)
{
    FakeUi ui;
    // With the horn flag set, an axis that misses the blade is a failure, whereas the plain
    // rectangle above accepts it with AF = 0.
    const Computed c = Compute(Rudder(kHornBlade, 7), kTrue, 1);
    EXPECT_EQ(c.status, kBladeGeoAxisMisses);
}

TEST(EdgeAngle, DirectionAlongUDoesNotMatter)
{
    Single angle = -1;
    ASSERT_EQ(EdgeAngle({0, 0}, {1, 1}, angle, 1e-5f, 3.141593f), kTrue);
    EXPECT_NEAR(angle, 45, 1e-4);
    // The sign follows the change in v alone: this edge runs back in u but rises, so it gives 45,
    // while the falling one after it gives -45.
    ASSERT_EQ(EdgeAngle({1, 1}, {0, 2}, angle, 1e-5f, 3.141593f), kTrue);
    EXPECT_NEAR(angle, 45, 1e-4);
    ASSERT_EQ(EdgeAngle({1, 1}, {0, 0}, angle, 1e-5f, 3.141593f), kTrue);
    EXPECT_NEAR(angle, -45, 1e-4);
    // An almost vertical edge gives exactly 90, even though this one runs downwards.
    ASSERT_EQ(EdgeAngle({0, 1}, {0.0005f, 0}, angle, 1e-5f, 3.141593f), kTrue);
    EXPECT_EQ(angle, 90);
    angle = 7;
    // The two points are only 0.000001 apart, too close for a direction: the call returns false
    // and leaves the caller's angle as it was.
    EXPECT_EQ(EdgeAngle({0, 1}, {0.000001f, 1}, angle, 1e-5f, 3.141593f), kFalse);
    EXPECT_EQ(angle, 7);
}

TEST(SignedArea, PositiveCounterClockwise)
{
    Single area = 0;
    SignedArea(Rectangle(0, 0, 4, 2), area);
    EXPECT_FLOAT_EQ(area, 8);
    SignedArea(Points({{0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 0}}), area);
    EXPECT_FLOAT_EQ(area, -8);
}

}  // namespace
