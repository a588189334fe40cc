/*
 * Cuts small outlines with straight lines and splits them into zones, against results worked out
 * by hand. A cut yields the sorted points where the line meets the outline and, for each stretch
 * between neighbouring points, whether it runs inside, outside or along the boundary. Splitting
 * takes a list of such lines and yields closed zones that repeat their first point at the end.
 * Results are mostly compared exactly, order and starting point included, so a change that merely
 * reorders points or zones fails here too; slanted lines and areas are allowed a small rounding
 * error.
 */
#include "kernel/PolygonCutting.h"

#include "PointArrays.h"

#include <gtest/gtest.h>

namespace {

constexpr Single kCutTol = 1e-5f;
const PointArray kSquare = Rectangle(0, 0, 1, 1);

std::vector<Integer> Kinds(const ZArray<Integer>& kinds)
{
    return std::vector<Integer>(kinds.begin(), kinds.end());
}

// What one cut gives: kinds(k) belongs to the piece from points(k) to points(k + 1), so there is
// one kind fewer than there are points.
struct Cut {
    PointArray points;
    ZArray<Integer> kinds;
};

Cut CutBy(const PointArray& polygon, Integer kind, Single value, Single angle = 0)
{
    Cut cut;
    // An array from 0 to 0 has one element, yet PointCount reads it as no points. A line that
    // misses leaves it like this, so callers can tell a miss by the count.
    cut.points.ReDim(0, 0);
    CutPolygonByLine(polygon, kind, value, angle, cut.points, cut.kinds);
    return cut;
}

TEST(CutPolygonByLine, UnitSquareAcrossAndAlongItsEdge)
{
    const Cut across = CutBy(kSquare, kCutLineHorizontal, 0.5f);
    EXPECT_EQ(ToVector(across.points), ToVector(Points({{0, 0.5f}, {1, 0.5f}})));
    EXPECT_EQ(Kinds(across.kinds), std::vector<Integer>{kPieceInside});

    // The line v = 0 lies on the bottom edge, so its piece is neither inside nor outside but has a
    // kind of its own.
    const Cut along = CutBy(kSquare, kCutLineHorizontal, 0);
    EXPECT_EQ(ToVector(along.points), ToVector(Points({{0, 0}, {1, 0}})));
    EXPECT_EQ(Kinds(along.kinds), std::vector<Integer>{kPieceAlongBoundary});
}

// The edges on both sides of the notch end in (1, 1), so the line v = 1 meets that corner once for
// each. Kept twice, it would add a piece of no length between the two real ones.
TEST(CutPolygonByLine, NotchVertexFoundTwiceIsKeptOnce)
{
    const PointArray notch = Points({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 0}});
    const Cut cut = CutBy(notch, kCutLineHorizontal, 1);
    EXPECT_EQ(ToVector(cut.points), ToVector(Points({{0, 1}, {1, 1}, {2, 1}})));
    EXPECT_EQ(Kinds(cut.kinds), (std::vector<Integer>{kPieceInside, kPieceInside}));
}

TEST(CutPolygonByLine, VerticalCutThroughANotchHasAPieceOutside)
{
    // The notch opens forward: the line u = 1 runs outside between v = 1 and 2.5.
    const PointArray blade = Points({{0, 0}, {2, 0}, {2, 1}, {0.5f, 1}, {0.5f, 2.5f}, {2, 2.5f}, {2, 4},
                                     {0, 4}, {0, 0}});
    const Cut cut = CutBy(blade, kCutLineVertical, 1);
    EXPECT_EQ(ToVector(cut.points), ToVector(Points({{1, 0}, {1, 1}, {1, 2.5f}, {1, 4}})));
    EXPECT_EQ(Kinds(cut.kinds), (std::vector<Integer>{kPieceInside, kPieceOutside, kPieceInside}));
}

// On a miss the outputs are not cleared: the 7 put in beforehand is still there. A caller that
// reuses its arrays must reset them first or it reads the previous cut.
TEST(CutPolygonByLine, LineMissingThePolygonChangesNothing)
{
    Cut cut;
    cut.points.ReDim(0, 0);
    cut.kinds.ReDim(1, 2);
    cut.kinds(1) = 7;
    CutPolygonByLine(kSquare, kCutLineHorizontal, 3, 0, cut.points, cut.kinds);
    EXPECT_EQ(cut.points.LBound(), 0);
    EXPECT_EQ(cut.points.Count(), 1);
    EXPECT_EQ(cut.kinds(1), 7);
    EXPECT_EQ(cut.kinds.Count(), 2);

    // 4 is none of the line kinds, and gives no points instead of an error.
    const Cut unknownKind = CutBy(kSquare, 4, 0.5f);
    EXPECT_EQ(PointCount(unknownKind.points), 0);
}

TEST(CutPolygonByLine, SlantedAtNinetyDegreesIsTheVerticalLine)
{
    const Cut slanted = CutBy(kSquare, kCutLineSlanted, 0.25f, 90);
    const Cut vertical = CutBy(kSquare, kCutLineVertical, 0.25f);
    EXPECT_EQ(ToVector(slanted.points), ToVector(vertical.points));
    EXPECT_EQ(Kinds(slanted.kinds), Kinds(vertical.kinds));
}

// The value 3 is the place where the line starts on the bottom edge, (3, 0). Rising 2 at 45
// degrees it moves back by 2 and leaves at (1, 2). The points are sorted by u, so the upper end
// comes first.
TEST(CutPolygonByLine, SlantedLineLeansFromTheLowestCrossing)
{
    // Angle 135: 45 degrees from the vertical, leaning back (towards lower u).
    const PointArray box = Rectangle(0, 0, 4, 2);
    const Cut cut = CutBy(box, kCutLineSlanted, 3, 135);
    ASSERT_EQ(PointCount(cut.points), 2);
    EXPECT_NEAR(cut.points(1).u, 1, 1e-4);
    EXPECT_NEAR(cut.points(1).v, 2, 1e-4);
    EXPECT_NEAR(cut.points(2).u, 3, 1e-4);
    EXPECT_NEAR(cut.points(2).v, 0, 1e-4);
    EXPECT_EQ(Kinds(cut.kinds), std::vector<Integer>{kPieceInside});
}

TEST(SlantedCutSegment, StartsAtTheLowestCrossingOrAtZero)
{
    TY_PointUV start, end;
    // The upright u = 1 first meets this box at v = 1, and the segment starts there. Further down,
    // u = 5 misses the box, and the start falls back to v = 0.
    SlantedCutSegment(Rectangle(0, 1, 2, 3), 1, 90, start, end);
    EXPECT_EQ(start, (TY_PointUV{1, 1}));
    EXPECT_NEAR(end.u, 1, 1e-3);
    EXPECT_EQ(end.v, 1000);
    SlantedCutSegment(Rectangle(0, 1, 2, 3), 5, 90, start, end);
    EXPECT_EQ(start, (TY_PointUV{5, 0}));
}

// The points count as a vertical line when they share their u; then v decides. Otherwise u alone
// does, even where v falls: (0, 5) comes before (2, 0).
TEST(SortCutPoints, ByVAlongAVerticalLineElseByU)
{
    PointArray vertical = Points({{1, 3}, {1, 1}, {1, 2}});
    SortCutPoints(vertical, kCutTol);
    EXPECT_EQ(ToVector(vertical), ToVector(Points({{1, 1}, {1, 2}, {1, 3}})));
    SortCutPointsDescending(vertical, kCutTol);
    EXPECT_EQ(ToVector(vertical), ToVector(Points({{1, 3}, {1, 2}, {1, 1}})));

    PointArray slanted = Points({{2, 0}, {0, 5}, {1, 1}});
    SortCutPoints(slanted, kCutTol);
    EXPECT_EQ(ToVector(slanted), ToVector(Points({{0, 5}, {1, 1}, {2, 0}})));
}

// The direction of the segment does not matter, and one that reaches past an edge still counts as
// long as it holds the whole edge. The last one has both ends on the outline but crosses the
// middle.
TEST(IsSegmentOnPolygonEdge, WholeEdgeOrPartOfIt)
{
    EXPECT_EQ(IsSegmentOnPolygonEdge(kSquare, {1, 0}, {0, 0}, kCutTol), kTrue);
    EXPECT_EQ(IsSegmentOnPolygonEdge(kSquare, {0, 0}, {2, 0}, kCutTol), kTrue);   // holds edge (0,0)-(1,0)
    EXPECT_EQ(IsSegmentOnPolygonEdge(kSquare, {0, 0.5f}, {1, 0.5f}, kCutTol), kFalse);
}

// An end itself is not inside, and the ends may come in either order. The diagonal is refused
// although the point is its midpoint: only horizontal and vertical segments count.
TEST(IsPointInsideAxisSegment, StrictlyBetweenTheEnds)
{
    EXPECT_EQ(IsPointInsideAxisSegment({0, 0.5f}, {0, 0}, {0, 1}, kCutTol), kTrue);
    EXPECT_EQ(IsPointInsideAxisSegment({0, 1}, {0, 0}, {0, 1}, kCutTol), kFalse);
    EXPECT_EQ(IsPointInsideAxisSegment({0.5f, 2}, {1, 2}, {0, 2}, kCutTol), kTrue);
    EXPECT_EQ(IsPointInsideAxisSegment({0.5f, 0.5f}, {0, 0}, {1, 1}, kCutTol), kFalse);
}

// Of two equal points the first is found. 0 can stand for "none" because these arrays count from
// 1.
TEST(FindPointIndex, InclusiveTolerance)
{
    const PointArray points = Points({{0, 0}, {1, 1}, {1, 1}});
    EXPECT_EQ(FindPointIndex(points, {1.00001f, 1}, 1e-4f), 2);
    EXPECT_EQ(FindPointIndex(points, {3, 3}, 1e-4f), 0);
}

std::vector<std::vector<TY_PointUV>> Zones(const PolylineList& zones)
{
    std::vector<std::vector<TY_PointUV>> out;
    for (const PointArray& zone : zones)
        out.push_back(ToVector(zone));
    return out;
}

PolylineList Lines(std::initializer_list<PointArray> lines)
{
    PolylineList list;
    list.ReDim(1, int(lines.size()));
    int i = 1;
    for (const PointArray& line : lines)
        list(i++) = line;
    return list;
}

TEST(SplitPolygonByPolylines, UnitSquareSplitAtHalf)
{
    PolylineList zones;
    SplitPolygonByPolylines(kSquare, Lines({Points({{0.5f, 0}, {0.5f, 1}})}), zones, kCutTol);
    const std::vector<std::vector<TY_PointUV>> expected = {
        ToVector(Points({{0.5f, 1}, {0, 1}, {0, 0}, {0.5f, 0}, {0.5f, 1}})),
        ToVector(Points({{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 0}})),
    };
    EXPECT_EQ(Zones(zones), expected);
}

TEST(SplitPolygonByPolylines, NoLineOrALineAlongAnEdgeKeepsTheSquare)
{
    PolylineList zones;
    SplitPolygonByPolylines(kSquare, PolylineList{}, zones, kCutTol);
    EXPECT_EQ(Zones(zones), std::vector<std::vector<TY_PointUV>>{ToVector(kSquare)});

    // The same zones array is passed again without a reset: each split replaces what it held. A
    // line along an edge cuts nothing off, and neither does an empty line.
    SplitPolygonByPolylines(kSquare, Lines({Points({{0, 0}, {0, 1}})}), zones, kCutTol);
    EXPECT_EQ(Zones(zones), std::vector<std::vector<TY_PointUV>>{ToVector(kSquare)});

    SplitPolygonByPolylines(kSquare, Lines({PointArray{}}), zones, kCutTol);
    EXPECT_EQ(zones.UBound(), 1);
}

TEST(SplitPolygonByPolylines, TwoCrossingLinesGiveFourQuarters)
{
    PolylineList zones;
    const PolylineList lines = Lines({Points({{0, 0.5f}, {1, 0.5f}}), Points({{0.5f, 0}, {0.5f, 1}})});
    SplitPolygonByPolylines(kSquare, lines, zones, kCutTol);
    ASSERT_EQ(zones.UBound(), 4);
    Single total = 0;
    for (const PointArray& zone : zones) {
        EXPECT_EQ(zone(1), zone(PointCount(zone)));  // closed
        EXPECT_EQ(PointCount(zone), 5);
        // The shoelace sum is twice the area, with a sign that depends on the direction of the
        // zone, hence fabs. A quarter with sides of 0.5 sums to 0.5 and so has area 0.25.
        Single doubleArea = 0;
        for (int k = 2; k <= PointCount(zone); ++k)
            doubleArea += zone(k - 1).u * zone(k).v - zone(k).u * zone(k - 1).v;
        EXPECT_NEAR(std::fabs(doubleArea) / 2, 0.25f, 1e-6);
        total += std::fabs(doubleArea) / 2;
    }
    EXPECT_NEAR(total, 1, 1e-6);

    PointArray cuts;
    // The second line's own ends come first and its crossing with the other line is added after
    // them, so the cuts are not in order along the line.
    CollectLineCuts(lines, 2, cuts, kCutTol);
    EXPECT_EQ(ToVector(cuts), ToVector(Points({{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}})));
}

// The points are 0.00005 apart, more than the tolerance passed in (0.00001), and still the square
// stays whole.
TEST(SplitPolygonByPolylines, CutPointsTooCloseTogetherDoNotSplit)
{
    PolylineList zones;
    SplitPolygonByPolylines(kSquare, Lines({Points({{0.5f, 0}, {0.5f, 0.00005f}})}), zones, kCutTol);
    EXPECT_EQ(zones.UBound(), 1);
}

// The line stops at the centre of the square, so it does not reach from edge to edge and cannot
// close off a second zone.
TEST(SplitPolygonByPolylines, ChordWhoseEndIsInsideTheZoneIsSkipped)
{
    PolylineList zones;
    SplitPolygonByPolylines(kSquare, Lines({Points({{0.5f, 1}, {0.5f, 0.5f}})}), zones, kCutTol);
    EXPECT_EQ(Zones(zones), std::vector<std::vector<TY_PointUV>>{ToVector(kSquare)});
}

}  // namespace
