// Area and centroid of plane polygons.
#include <gtest/gtest.h>

#include <vector>

#include "RudderExports.h"

namespace {

// A centre with negative coordinates, which no ring below can yield, so finding it afterwards
// proves the output was not written.
constexpr TY_PointUV kUntouched{-7.0f, -7.0f};

struct Result {
    Integer status;
    TY_PointUV centre;
    Single area;
};

// Both outputs start from impossible values, the area from -1, so a test can tell a result of zero
// from one never written.
Result Compute(const std::vector<TY_PointUV>& ring)
{
    Result r{0, kUntouched, -1.0f};
    r.status = ComputeGravityCenter(ring.data(), Long(ring.size()), &r.centre, &r.area);
    return r;
}

TEST(GravityCenter, RectangleEitherWayRound)
{
    // The same 2 by 1 rectangle in both directions: the shoelace sum changes sign with the
    // direction, yet area and centre must not.
    const std::vector<TY_PointUV> forward{{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    const std::vector<TY_PointUV> backward{{0, 0}, {0, 1}, {2, 1}, {2, 0}, {0, 0}};
    for (const auto& ring : {forward, backward}) {
        const Result r = Compute(ring);
        EXPECT_EQ(r.status, 1);
        EXPECT_FLOAT_EQ(r.area, 2.0f);
        EXPECT_FLOAT_EQ(r.centre.u, 1.0f);
        EXPECT_FLOAT_EQ(r.centre.v, 0.5f);
    }
}

TEST(GravityCenter, TriangleAwayFromTheOrigin)
{
    // Legs of 3 and 6 give 3 * 6 / 2 = 9; the corners' mean is (33 / 3, 66 / 3) = (11, 22).
    const Result r = Compute({{10, 20}, {13, 20}, {10, 26}, {10, 20}});
    EXPECT_EQ(r.status, 1);
    EXPECT_FLOAT_EQ(r.area, 9.0f);
    EXPECT_NEAR(r.centre.u, 11.0f, 1e-4f);
    EXPECT_NEAR(r.centre.v, 22.0f, 1e-4f);
}

TEST(GravityCenter, TooFewPointsLeaveBothOutputsUntouched)
{
    const Result r = Compute({{0, 0}, {2, 0}});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.centre, kUntouched);
    EXPECT_EQ(r.area, -1.0f);
}

TEST(GravityCenter, ZeroAreaGivesZeroAreaAndLeavesTheCentre)
{
    // Unlike a ring with too few points, this one has its area written, as 0, though the status is
    // 0 too.
    const Result collinear = Compute({{0, 0}, {1, 1}, {2, 2}, {0, 0}});
    EXPECT_EQ(collinear.status, 0);
    EXPECT_EQ(collinear.area, 0.0f);
    EXPECT_EQ(collinear.centre, kUntouched);

    // A figure of eight whose two loops cancel encloses no net area.
    const Result eight = Compute({{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}});
    EXPECT_EQ(eight.status, 0);
    EXPECT_EQ(eight.centre, kUntouched);
}

TEST(GravityCenter, OpenRingIsClosedByWayOfTheOrigin)
{
    // The closing edge is not added: the ring (1,1) (3,1) (3,2) (1,2) is read
    // as if it returned to (1,1) through the origin, whose edges add nothing.
    const Result open = Compute({{1, 1}, {3, 1}, {3, 2}, {1, 2}});
    // The given edges contribute -2, 3 and 4, half of which is 2.5; closing from (1,2) to (1,1)
    // would add -1 and give 2.
    EXPECT_EQ(open.status, 1);
    // Shoelace over the ring (0,0) (1,1) (3,1) (3,2) (1,2) back to (0,0).
    EXPECT_FLOAT_EQ(open.area, 2.5f);
}

TEST(GravityCenter, NullOutputsAreRefused)
{
    const std::vector<TY_PointUV> ring{{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    Single area = 0;
    TY_PointUV centre;
    // One null at a time beside a valid ring, so the status can only come from that argument.
    EXPECT_EQ(ComputeGravityCenter(ring.data(), 5, nullptr, &area), 0);
    EXPECT_EQ(ComputeGravityCenter(ring.data(), 5, &centre, nullptr), 0);
    EXPECT_EQ(ComputeGravityCenter(nullptr, 5, &centre, &area), 0);
}

}  // namespace
