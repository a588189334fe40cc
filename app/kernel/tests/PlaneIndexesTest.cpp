// The indexes the blade rebuild looks things up in answer as the walks they
// stand for: an indexed polygon says what IsInsidePolygon and
// IsSegmentOnPolygonEdge say, a point grid gives every point of a box, and
// the zone list keeps the zones in the order the splits make and finds the
// first one holding a point, however often one zone is split.
#include "kernel/PointGrid.h"
#include "kernel/PolygonCutting.h"
#include "kernel/PolygonIndex.h"
#include "kernel/ZoneList.h"

#include "PointArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace {

// A blade outline with a recess, its edges cut into many short ones.
PointArray FinelyCutOutline()
{
    const PointArray corners = Points({{0, 0}, {5, 0}, {5.5f, 0.5f}, {5.5f, 3.5f}, {3.5f, 3.9f}, {3.5f, 4.4f},
                                       {4.5f, 4.4f}, {4.5f, 9}, {0, 9}, {0, 0}});
    std::vector<TY_PointUV> points;
    for (int k = 1; k < corners.UBound(); ++k)
        for (int step = 0; step < 16; ++step) {
            const Single t = Single(step) / 16;
            points.push_back({corners(k).u + (corners(k + 1).u - corners(k).u) * t,
                              corners(k).v + (corners(k + 1).v - corners(k).v) * t});
        }
    points.push_back(corners(1));
    PointArray outline;
    outline.ReDim(1, int(points.size()));
    std::copy(points.begin(), points.end(), outline.begin());
    return outline;
}

TEST(PolygonIndex, SaysWhatTheWalksSayAtNodesEdgesAndEverywhereElse)
{
    const PointArray outline = FinelyCutOutline();
    const PolygonIndex index(outline);
    std::vector<TY_PointUV> asked;
    for (int k = 1; k < outline.UBound(); ++k) {
        asked.push_back(outline(k));
        asked.push_back({(outline(k).u + outline(k + 1).u) / 2, (outline(k).v + outline(k + 1).v) / 2});
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<Single> u(-1, 7);
    std::uniform_real_distribution<Single> v(-1, 10);
    for (int k = 0; k < 2000; ++k)
        asked.push_back({u(random), v(random)});
    asked.push_back({std::numeric_limits<Single>::quiet_NaN(), 1});
    for (const TY_PointUV& p : asked)
        ASSERT_EQ(index.IsInside(p.u, p.v), IsInsidePolygon(outline, p.u, p.v)) << p;
    for (size_t k = 1; k < asked.size(); ++k)
        ASSERT_EQ(IsSegmentOnPolygonEdge(index, asked[k - 1], asked[k], 1e-5f),
                  IsSegmentOnPolygonEdge(outline, asked[k - 1], asked[k], 1e-5f))
            << asked[k - 1] << " " << asked[k];
}

TEST(PointGrid, GivesEveryPointOfABoxAndThoseThatAreNoNumbers)
{
    PointGrid grid(0.5);
    std::mt19937 random(11);
    std::uniform_real_distribution<Single> place(-3, 3);
    std::vector<TY_PointUV> points;
    for (int k = 0; k < 500; ++k) {
        points.push_back({place(random), place(random)});
        grid.Add(k, points.back());
    }
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    grid.Add(500, {nan, 0});
    for (const auto& [low, high] : std::vector<std::pair<TY_PointUV, TY_PointUV>>{
             {{-1, -1}, {1, 1}}, {{0.2f, -3}, {0.3f, 3}}, {{-1e30f, -1e30f}, {1e30f, 1e30f}}, {{nan, 0}, {1, 1}}}) {
        std::vector<int> found = grid.InBox(low, high);
        EXPECT_NE(std::find(found.begin(), found.end(), 500), found.end());
        for (int k = 0; k < 500; ++k) {
            const TY_PointUV& p = points[size_t(k)];
            const bool inside = !(p.u < low.u || p.u > high.u || p.v < low.v || p.v > high.v);
            EXPECT_TRUE(!inside || std::find(found.begin(), found.end(), k) != found.end()) << p;
        }
    }
}

ZoneList::Ring Slab(Single low, Single high)
{
    return {{0, low}, {1, low}, {1, high}, {0, high}};
}

// A tall zone sliced again and again, the slice put before what is left
// and after it in turn, so that the part the zone keeps in its place
// changes side: far more splits of one zone than the list's order numbers
// leave room for between two neighbours.
TEST(ZoneList, KeepsTheOrderOfTheSplitsAndFindsEachZone)
{
    constexpr int kSlices = 300;
    ZoneList zones(Slab(0, kSlices), 4);
    std::vector<ZoneList::Ring> expected{Slab(0, kSlices)};
    size_t restAt = 0;
    for (int k = 0; k < kSlices - 1; ++k) {
        const Single low = Single(k);
        const int rest = zones.Holding({0.5f, low + 0.5f});
        ASSERT_GE(rest, 0);
        ASSERT_EQ(zones.Points(rest), Slab(low, kSlices));
        const ZoneList::Ring slice = Slab(low, low + 1);
        const ZoneList::Ring left = Slab(low + 1, kSlices);
        const bool sliceFirst = k % 2 == 0;
        zones.Split(rest, sliceFirst ? slice : left, sliceFirst ? left : slice);
        expected[restAt] = sliceFirst ? slice : left;
        expected.insert(expected.begin() + std::ptrdiff_t(restAt) + 1, sliceFirst ? left : slice);
        restAt += sliceFirst ? 1 : 0;
        ASSERT_EQ(zones.Points(zones.Holding({0.5f, low + 0.5f})), slice);
    }
    EXPECT_EQ(zones.InOrder(), expected);
}

TEST(ZoneList, APointOnTheEdgeOfTwoZonesIsHeldByTheFirstOfThem)
{
    ZoneList zones(Slab(0, 2), 4);
    zones.Split(0, Slab(1, 2), Slab(0, 1));
    const int upper = zones.Holding({0.5f, 1.5f});
    const int lower = zones.Holding({0.5f, 0.5f});
    EXPECT_EQ(zones.Points(upper), Slab(1, 2));
    EXPECT_EQ(zones.Holding({0.5f, 1}), upper);
    EXPECT_NE(upper, lower);
}

TEST(ZoneList, APartOfFewerThanThreePointsIsDropped)
{
    ZoneList zones(Slab(0, 2), 4);
    zones.Split(0, {{0, 0}, {1, 0}}, Slab(0, 2));
    EXPECT_EQ(zones.InOrder(), std::vector<ZoneList::Ring>{Slab(0, 2)});
    zones.Split(0, {{0, 0}}, {{1, 1}});
    EXPECT_TRUE(zones.InOrder().empty());
    EXPECT_EQ(zones.Holding({0.5f, 1}), -1);
}

}  // namespace
