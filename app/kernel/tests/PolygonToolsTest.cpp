/*
 * Checks the polygon, polar and array helpers on shapes small enough to work out by hand. Most
 * cases build a point array, call one helper and compare with literal numbers, adding the edge
 * cases a caller can meet: empty input, too few points, ties and values at a tolerance. The band
 * test instead sets two helpers against each other, and the whole-turn test compares two calls of
 * the same conversion. The tests share only constants and the Values builder, so they can run in
 * any order.
 */
#include "kernel/PolygonTools.h"

#include "PointArrays.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Neither square repeats its first point, so the edge from the last point back to the first is
// implied. The second has the opposite winding, and the same cases run on both because the answer
// must not depend on direction.
const PointArray kUnitSquare = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
const PointArray kUnitSquareClockwise = Points({{0, 0}, {0, 1}, {1, 1}, {1, 0}});

struct InsideCase {
    Single u, v;
    bool inside;
};

TEST(IsInsidePolygon, EdgesVerticesAndTheOnEdgeTolerance)
{
    const InsideCase cases[] = {
        {0.5f, 0.5f, true},        // interior
        {0.5f, 0, true},           // on an edge
        {1, 1, true},              // a vertex
        {0.5f, -0.5e-6f, true},    // within 1e-6 of an edge
        {0.5f, -2e-6f, false},     // just beyond it
        {1.5f, 0.5f, false},
        {0, 0.5f, true},           // the implicit closing edge
    };
    for (const InsideCase& c : cases) {
        EXPECT_EQ(IsInsidePolygon(kUnitSquare, c.u, c.v) != 0, c.inside) << c.u << ", " << c.v;
        EXPECT_EQ(IsInsidePolygon(kUnitSquareClockwise, c.u, c.v) != 0, c.inside) << c.u << ", " << c.v;
    }
}

TEST(IsInsidePolygon, ConcaveOutlineAndEmptyPolygon)
{
    // This outline does repeat its first point. At v = 1.5 the notch is open from u = 0.5 to 1.5,
    // so (1, 1.5) is outside although the bounding box holds it. At u = 0.5 the slanted edge lies
    // at v = 1.5, so (0.5, 1.2) is inside.
    const PointArray notch = Points({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 0}});
    EXPECT_EQ(IsInsidePolygon(notch, 1, 1.5f), kFalse);
    EXPECT_EQ(IsInsidePolygon(notch, 0.5f, 1.2f), kTrue);
    EXPECT_EQ(IsInsidePolygon(PointArray{}, 0, 0), kFalse);
}

// A point the band rules out is never inside, even within the on-edge
// tolerance of a horizontal top edge or a bottom vertex; points well away
// from the band are ruled out.
TEST(PolygonVBand, PointsRuledOutByTheBandAreNeverInside)
{
    const PointArray triangle = Points({{0.5f, 0.25f}, {1, 1}, {0, 1}});
    const PolygonBand band = PolygonVBand(triangle);
    EXPECT_EQ(band.low, 0.25f);
    EXPECT_EQ(band.high, 1.0f);
    for (const Single edge : {0.25f, 1.0f}) {
        // The sweep reaches 3e-6 to both sides of the band's limits, past the 1e-6 on-edge
        // tolerance. Only one direction is required: the band may admit a point that is outside,
        // but must not exclude one that is inside.
        for (int i = -30; i <= 30; ++i) {
            const Single v = edge + Single(i) * 1e-7f;
            for (const Single u : {0.0f, 0.5f, 0.75f}) {
                if (IsInsidePolygon(triangle, u, v)) {
                    EXPECT_TRUE(MayBeInsideBand(band, v)) << u << ", " << v;
                }
            }
        }
    }
    EXPECT_FALSE(MayBeInsideBand(band, 0.2f));
    EXPECT_FALSE(MayBeInsideBand(band, 1.05f));
    EXPECT_TRUE(MayBeInsideBand(band, 0.6f));

    // A NaN ordinate leaves the band unknown: nothing is ruled out.
    const PolygonBand unknown = PolygonVBand(Points({{0, 0}, {1, std::nanf("")}, {0, 1}}));
    EXPECT_TRUE(MayBeInsideBand(unknown, 5));
}

TEST(PolygonExtremePoint, FirstOfEqualExtremesWins)
{
    // Each extreme is shared by two corners, so the order of the points decides. For example v = 0
    // occurs at (1, 0) and (0, 0), and the earlier (1, 0) wins.
    const PointArray square = Points({{1, 0}, {1, 1}, {0, 1}, {0, 0}});
    EXPECT_EQ(PolygonExtremePoint(square, kLowestV), (TY_PointUV{1, 0}));
    EXPECT_EQ(PolygonExtremePoint(square, kHighestV), (TY_PointUV{1, 1}));
    EXPECT_EQ(PolygonExtremePoint(square, kLowestU), (TY_PointUV{0, 1}));
    EXPECT_EQ(PolygonExtremePoint(square, kHighestU), (TY_PointUV{1, 0}));
    // A selector that is none of the four named ones gives the first point.
    EXPECT_EQ(PolygonExtremePoint(square, 7), (TY_PointUV{1, 0}));
    EXPECT_EQ(PolygonExtremePoint(PointArray{}, kLowestV), (TY_PointUV{0, 0}));
}

TEST(PolarConversion, AxesAndRoundTrips)
{
    // The result holds the radius in u and the angle in degrees in v, counted from 0 upwards:
    // straight down is 270, not -90.
    EXPECT_EQ(CartesianToPolar(0, -2), (TY_PointUV{2, 270}));
    EXPECT_EQ(PolarToCartesian(-2, 90, 1e-5f), (TY_PointUV{0, -2}));
    EXPECT_EQ(CartesianToPolar(-3, 0), (TY_PointUV{3, 180}));
    // The origin has no direction of its own; 90 is the fixed answer.
    EXPECT_EQ(CartesianToPolar(0, 0), (TY_PointUV{0, 90}));
    EXPECT_EQ(PolarToCartesian(1, 90, 1e-5f), (TY_PointUV{0, 1}));

    const TY_PointUV polar = CartesianToPolar(1, -1);
    EXPECT_NEAR(polar.u, std::sqrt(2.0f), 1e-6);
    EXPECT_NEAR(polar.v, 315, 1e-3);
    const TY_PointUV back = PolarToCartesian(polar.u, polar.v, 1e-5f);
    EXPECT_NEAR(back.u, 1, 1e-5);
    EXPECT_NEAR(back.v, -1, 1e-5);
}

// Whole turns go before the single conversion: 1e9 degrees is 280 degrees,
// and the point lies there, not where a single's rounding of 1e9 x pi / 180
// would put it (near 4.8 degrees).
TEST(PolarConversion, WholeTurnsAreLeftOut)
{
    const struct {
        Single angle;
        // The remainder after whole turns keeps the sign of the angle: -450 leaves -90.
        Single shown;
    } cases[] = {{1e9f, 280}, {-1e9f, -280}, {720, 0}, {-450, -90}, {359, 359}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const TY_PointUV p = PolarToCartesian(2, c.angle, 1e-3f);
        const TY_PointUV expected = PolarToCartesian(2, c.shown, 1e-3f);
        EXPECT_NEAR(p.u, expected.u, 1e-5);
        EXPECT_NEAR(p.v, expected.v, 1e-5);
    }
}

TEST(CartesianToPolar, TinyOrdinateBesideLargeAbscissaKeepsTheAxisAngle)
{
    // In single precision 1e12 + 1e-12 is just 1e12, so the radius equals the abscissa and the
    // ordinate vanishes from it. The angle must still come out as a number on the axis.
    const TY_PointUV above = CartesianToPolar(1e6f, 1e-6f);
    EXPECT_FALSE(std::isnan(above.v));
    EXPECT_NEAR(above.v, 0, 1e-3);
    const TY_PointUV below = CartesianToPolar(-1e6f, -1e-6f);
    EXPECT_FALSE(std::isnan(below.v));
    EXPECT_NEAR(below.v, 180, 1e-3);
}

TEST(PolygonMaxRuns, ParallelogramRunsAreInsideNotTheBoundingBox)
{
    // The bounding box is 3 wide, but a horizontal line at any height between the slanted sides
    // covers only 2.
    const PointArray parallelogram = Points({{0, 0}, {2, 0}, {3, 1}, {1, 1}, {0, 0}});
    Single horizontal = -1, vertical = -1;
    PolygonMaxRuns(parallelogram, horizontal, vertical);
    EXPECT_FLOAT_EQ(horizontal, 2);
    EXPECT_FLOAT_EQ(vertical, 1);
}

TEST(PolygonMaxRuns, TooFewPointsLeaveTheOutputs)
{
    // The outputs keep their earlier values, so a caller must set them before the call.
    Single horizontal = 7, vertical = 8;
    PolygonMaxRuns(Points({{0, 0}, {1, 1}}), horizontal, vertical);
    PolygonMaxRuns(Points({{0, 0}}), horizontal, vertical);
    EXPECT_EQ(horizontal, 7);
    EXPECT_EQ(vertical, 8);
}

TEST(LineCrossings, VertexCrossingAppearsTwiceSorted)
{
    const PointArray diamond = Points({{1, 0}, {2, 1}, {1, 2}, {0, 1}});
    ZArray<Single> c;
    // The line v = 1 meets the corners (0, 1) and (2, 1). Two edges share each corner and both
    // report it, giving 0, 0, 2, 2.
    ASSERT_EQ(LineCrossings(diamond, 1, kHorizontalLine, c, 0.001f), kTrue);
    EXPECT_EQ(c.LBound(), 0);
    ASSERT_EQ(c.Count(), 4);
    EXPECT_FLOAT_EQ(c(0), 0);
    EXPECT_FLOAT_EQ(c(1), 0);
    EXPECT_FLOAT_EQ(c(2), 2);
    EXPECT_FLOAT_EQ(c(3), 2);

    // The array still holds the four crossings from before; a miss must clear it.
    EXPECT_EQ(LineCrossings(diamond, 5, kVerticalLine, c, 0.001f), kFalse);
    EXPECT_FALSE(c.IsDim());
    EXPECT_EQ(LineCrossings(PointArray{}, 0, kVerticalLine, c, 0.001f), kFalse);
}

TEST(MaxProfileOrdinate, StraightAndArcedSegments)
{
    ZArray<Single> flat;
    flat.ReDim(1, 2);
    // The largest magnitude counts, so -0.5 gives 0.5.
    EXPECT_FLOAT_EQ(MaxProfileOrdinate(Points({{0, 0.2f}, {1, -0.5f}}), flat), 0.5f);

    ZArray<Single> arc;
    arc.ReDim(1, 2);
    arc(1) = -1;
    // Both ends lie at ordinate 0, so the 0.25 comes from the arc value alone, and is positive
    // although that value is negative.
    EXPECT_NEAR(MaxProfileOrdinate(Points({{0, 0}, {1, 0}}), arc), 0.25f, 1e-6);

    EXPECT_FLOAT_EQ(MaxProfileOrdinate(Points({{0, 0}, {0, 0.3f}, {1, 0}}), flat), 0.3f);
    // One point makes no segment, so its ordinate of 5 is not counted.
    EXPECT_EQ(MaxProfileOrdinate(Points({{0, 5}}), flat), 0);
}

// The array starts at index 1, which the index expected from MinOfArray relies on.
ZArray<Single> Values(std::initializer_list<Single> list)
{
    ZArray<Single> values;
    values.ReDim(1, int(list.size()));
    int i = 1;
    for (Single x : list)
        values(i++) = x;
    return values;
}

TEST(AreValuesEqual, NeighboursWithinTolerance)
{
    EXPECT_EQ(AreValuesEqual(Values({1}), 0.1f), kFalse);
    // Only neighbours are compared: steps of 0.05 pass although the ends lie about 0.1 apart. A
    // single value has no neighbour and gives false.
    EXPECT_EQ(AreValuesEqual(Values({1, 1.05f, 1.1f}), 0.1f), kTrue);
    EXPECT_EQ(AreValuesEqual(Values({1, 1.2f}), 0.1f), kFalse);
    EXPECT_EQ(AreValuesEqual(ZArray<Single>{}, 0.1f), kFalse);
}

TEST(MinOfArray, FirstOccurrenceAndEmptyArray)
{
    Single minimum = -1;
    Integer index = -1;
    MinOfArray(Values({3, 1, 2, 1}), minimum, index);
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(index, 2);
    // Empty input resets both outputs; index 0 cannot be mistaken for an element of a one-based
    // array.
    MinOfArray(ZArray<Single>{}, minimum, index);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(index, 0);
}

TEST(ClosePolyline, AppendsTheFirstPointEvenWhenClosed)
{
    PointArray open = Points({{0, 0}, {1, 0}, {1, 1}});
    ClosePolyline(open);
    EXPECT_EQ(ToVector(open), ToVector(Points({{0, 0}, {1, 0}, {1, 1}, {0, 0}})));
    // Closing is not idempotent: a second call takes the four points to five.
    ClosePolyline(open);
    EXPECT_EQ(PointCount(open), 5);
    PointArray none;
    ClosePolyline(none);
    EXPECT_FALSE(none.IsDim());
}

}  // namespace
