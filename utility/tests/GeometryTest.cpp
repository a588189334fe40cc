#include "Tamsil.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tamsil;

namespace {

constexpr Single kPi = 3.14159265f;

struct Point {
    Single x, y;
};

}  // namespace

TEST(TamsilDistance, ExactZeroAndPythagoras)
{
    EXPECT_EQ(Distance(1, 1, 1, 1), 0.0f);
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(Distance(3, 4, 0, 0), 5.0f);
}

TEST(TamsilGeneralLine, NormalPointsRightOfDirection)
{
    LineCoefficients line;
    GeneralLine(0, 0, 2, 0, &line);
    EXPECT_EQ(line.a, 0.0f);
    EXPECT_EQ(line.b, -2.0f);
    EXPECT_EQ(line.c, 0.0f);
    GeneralLine(1, -1, 1, 1, &line);
    EXPECT_EQ(line.a, 2.0f);
    EXPECT_EQ(line.b, 0.0f);
    EXPECT_EQ(line.c, -2.0f);
}

TEST(TamsilLineIntersection, CrossingAndParallel)
{
    LineCoefficients horizontal, vertical, parallel;
    GeneralLine(0, 0, 2, 0, &horizontal);
    GeneralLine(1, -1, 1, 1, &vertical);
    GeneralLine(0, 1, 2, 1, &parallel);
    Single x = 9, y = 9;
    EXPECT_EQ(LineIntersection(&horizontal, &vertical, &x, &y), kTrue);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    x = 9, y = 9;
    EXPECT_EQ(LineIntersection(&horizontal, &parallel, &x, &y), kFalse);
    EXPECT_EQ(x, 9.0f);
    EXPECT_EQ(y, 9.0f);
}

TEST(TamsilLineParallel, PositiveDistanceIsToTheLeft)
{
    LineCoefficients line;
    GeneralLine(0, 0, 2, 0, &line);  // along +x: left is +y
    line.c = LineParallel(&line, 1);
    Single x, y;
    OrthoPoint(&line, 5, 7, &x, &y);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 1);
}

TEST(TamsilOrthoPoint, FootOrNoFootMarker)
{
    LineCoefficients line;
    GeneralLine(0, 0, 2, 0, &line);
    Single x, y;
    OrthoPoint(&line, 1, 5, &x, &y);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    const LineCoefficients none{0, 0, 3};
    OrthoPoint(&none, 1, 5, &x, &y);
    EXPECT_EQ(x, kNoFoot);
    EXPECT_EQ(y, kNoFoot);
    EXPECT_EQ(kNoFoot, -3e-38f);
}

TEST(TamsilPointTests, SamePointInSegmentAndPointInSegment)
{
    EXPECT_EQ(IsSamePoint(0, 0, 0.01f, 0, 0.01f), kFalse);  // strict
    EXPECT_EQ(IsSamePoint(0, 0, 0.01f, 0, 0.02f), kTrue);
    EXPECT_EQ(InSegment(0, 0, 2, 2, 2.5f, 1, 0.5f), kTrue);  // widened box includes its edges
    EXPECT_EQ(InSegment(0, 0, 2, 2, 2.6f, 1, 0.5f), kFalse);

    const struct {
        Single x1, y1, x2, y2, px, py, tol;
        Boolean on;
    } cases[] = {
        {0, 0, 10, 0, 5, 0.05f, 0.1f, kTrue},
        {0, 0, 10, 0, 5, 0.15f, 0.1f, kFalse},
        {0, 0, 10, 0, 10.05f, 0, 0.1f, kTrue},   // the end's box is widened
        {0, 0, 10, 0, 10.2f, 0, 0.1f, kFalse},
        {0, 0, 10, 10, 5, 5, 1e-5f, kTrue},      // on a slanted segment
        {0, 0, 0.005f, 0, 0, 0, 0.1f, kFalse},   // segment not longer than 0.1 x tol
        {3, 3, 3, 3, 3, 3, 0.1f, kFalse},        // a point is no segment
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointInSegment(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.tol), c.on)
            << "(" << c.px << ", " << c.py << ") on (" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", "
            << c.y2 << ")";
}

TEST(TamsilSegmentCut, VerticalAndHorizontalLines)
{
    const struct {
        Point p1, p2;
        Integer kind;
        Point given;
        Boolean found;
        Point cut;  // the outputs afterwards
    } cases[] = {
        {{0, 0}, {2, 2}, 2, {7, 1}, kTrue, {1, 1}},
        {{0, 0}, {2, 2}, 1, {3, 7}, kFalse, {3, 7}},      // beyond the end: untouched
        {{0, 0}, {2, 4}, 1, {0.5f, 9}, kTrue, {0.5f, 1}},
        {{0, 0}, {0, 2}, 1, {0, 9}, kFalse, {0, 9}},      // parallel to the cutting line
        {{0, 0}, {2, 2}, 3, {1, 1}, kFalse, {1, 1}},      // no such kind
    };
    for (const auto& c : cases) {
        Single x = c.given.x, y = c.given.y;
        EXPECT_EQ(SegmentCut(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.kind, &x, &y, 1e-5f), c.found);
        EXPECT_FLOAT_EQ(x, c.cut.x);
        EXPECT_FLOAT_EQ(y, c.cut.y);
    }
}

TEST(TamsilSegmentIntersection, CrossingTouchingAndCollinear)
{
    const struct {
        Point p1, p2, p3, p4;
        Boolean found;
        Point at;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, kTrue, {1, 1}},   // crossing
        {{0, 0}, {2, 0}, {2, 0}, {4, 0}, kTrue, {2, 0}},   // collinear, one shared end
        {{0, 0}, {2, 0}, {0, 0}, {2, 0}, kFalse, {0, 0}},  // the same segment: two pairs
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, kFalse, {0, 0}},  // parallel apart
        {{4, 0}, {2, 0}, {0, 0}, {2, 0}, kTrue, {2, 0}},   // shared end is P2
        {{0, 0}, {1, 1}, {0, 4}, {4, 0}, kFalse, {2, 2}},  // lines cross beyond the segments
        {{0, 0}, {2, 0}, {2, 0}, {2, 3}, kTrue, {2, 0}},   // touching at an end
    };
    for (const auto& c : cases) {
        Single x = 9, y = 9;
        EXPECT_EQ(SegmentIntersection(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y, c.p4.x, c.p4.y, &x, &y,
                                      0.01f),
                  c.found);
        EXPECT_FLOAT_EQ(x, c.at.x);
        EXPECT_FLOAT_EQ(y, c.at.y);
    }
}

TEST(TamsilArcs, AnglesAndLengths)
{
    EXPECT_NEAR(AngleInCircle(0, 0, 0, -1), 3 * kPi / 2, 1e-6);
    EXPECT_EQ(AngleInCircle(0, 0, 0, 0), 0.0f);
    EXPECT_NEAR(AngleInCircle(0, 0, -1, 0), kPi, 1e-6);
    EXPECT_NEAR(AngleInCircle(1, 1, 2, 2), kPi / 4, 1e-6);
    EXPECT_NEAR(ArcLength(0, kPi / 2, 1), kPi / 2, 1e-6);
    EXPECT_NEAR(ArcLength(0, kPi / 2, -1), 3 * kPi / 2, 1e-5);
    EXPECT_NEAR(ArcLength(3 * kPi / 2, kPi / 2, 2), 2 * kPi, 1e-5);  // passes through 0
    EXPECT_EQ(ArcLength(1, 1, 5), 0.0f);
}

TEST(TamsilArcs, ArcThroughTwoPoints)
{
    Single cx = 9, cy = 9, a1 = 9, a2 = 9;
    EXPECT_EQ(ComputeArc(0, 0, 2, 0, 1, &cx, &cy, &a1, &a2), kTrue);
    EXPECT_FLOAT_EQ(cx, 1);
    EXPECT_NEAR(cy, 0, 1e-6);
    EXPECT_NEAR(a1, kPi, 1e-6);
    EXPECT_NEAR(a2, 0, 1e-6);

    // Quarter circle of radius 1 about the origin, counter-clockwise: the
    // centre is left of P1 -> P2; clockwise (r < 0) it is right.
    EXPECT_EQ(ComputeArc(1, 0, 0, 1, 1, &cx, &cy, &a1, &a2), kTrue);
    EXPECT_NEAR(cx, 0, 1e-6);
    EXPECT_NEAR(cy, 0, 1e-6);
    EXPECT_NEAR(a1, 0, 1e-6);
    EXPECT_NEAR(a2, kPi / 2, 1e-6);
    EXPECT_EQ(ComputeArc(1, 0, 0, 1, -1, &cx, &cy, &a1, &a2), kTrue);
    EXPECT_NEAR(cx, 1, 1e-6);
    EXPECT_NEAR(cy, 1, 1e-6);

    cx = 9;
    EXPECT_EQ(ComputeArc(0, 0, 2, 0, 0.5f, &cx, &cy, &a1, &a2), kFalse);
    EXPECT_EQ(cx, 9.0f);
}

TEST(TamsilArcs, FilletBetweenTwoLines)
{
    // A right-angle corner at (2, 0) turning left from +x to +y.
    Single cx, cy, t1x, t1y, t2x, t2y, a1, a2;
    EXPECT_EQ(ComputeRound(0, 0, 2, 0, 2, 2, 0.5f, &cx, &cy, &t1x, &t1y, &t2x, &t2y, &a1, &a2), kTrue);
    EXPECT_FLOAT_EQ(cx, 1.5f);
    EXPECT_FLOAT_EQ(cy, 0.5f);
    EXPECT_FLOAT_EQ(t1x, 1.5f);
    EXPECT_NEAR(t1y, 0, 1e-6);
    EXPECT_FLOAT_EQ(t2x, 2);
    EXPECT_FLOAT_EQ(t2y, 0.5f);
    EXPECT_NEAR(a1, 3 * kPi / 2, 1e-5);
    EXPECT_NEAR(a2, 0, 1e-5);
    // Straight on: the offset lines are parallel.
    EXPECT_EQ(ComputeRound(0, 0, 1, 0, 2, 0, 0.5f, &cx, &cy, &t1x, &t1y, &t2x, &t2y, &a1, &a2), kFalse);
}

TEST(TamsilArcs, PointOnArc)
{
    // The quarter arc from (1, 0) to (0, 1) about the origin.
    const struct {
        Single r, px, py;
        Boolean inArc, onArc;
    } cases[] = {
        {1, 0.7f, 0.7f, kTrue, kFalse},  // right direction, inside the circle
        {1, 0.70710678f, 0.70710678f, kTrue, kTrue},
        {1, 0, -1, kFalse, kFalse},
        {-1, 0, -1, kTrue, kTrue},  // clockwise the same ends take the other three quarters
        {-1, 0.70710678f, 0.70710678f, kFalse, kFalse},
        {1, 0, 1.00001f, kTrue, kTrue},  // within the tolerance
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InArc(0, 0, 1, 0, 0, 1, c.r, c.px, c.py, 1e-3f), c.inArc) << c.r << " " << c.px << " " << c.py;
        EXPECT_EQ(IsPointInArc(0, 0, 1, 0, 0, 1, c.r, c.px, c.py, 1e-3f), c.onArc)
            << c.r << " " << c.px << " " << c.py;
    }
}

TEST(TamsilArcs, CutByVerticalAndHorizontalLines)
{
    // The upper half circle of radius 1 about the origin, from (1, 0) to (-1, 0).
    Single x = 0.6f, y = 9;
    EXPECT_EQ(ArcCut(0, 0, 1, 0, -1, 0, 1, 1, &x, &y, 1e-4f), kTrue);
    EXPECT_FLOAT_EQ(x, 0.6f);
    EXPECT_FLOAT_EQ(y, 0.8f);
    x = 9, y = -0.6f;  // the lower crossings are not on the arc
    EXPECT_EQ(ArcCut(0, 0, 1, 0, -1, 0, 1, 2, &x, &y, 1e-4f), kFalse);
    EXPECT_FLOAT_EQ(y, -0.6f);
    // Clockwise from (1, 0) to (-1, 0) is the lower half.
    x = 9, y = -0.6f;
    EXPECT_EQ(ArcCut(0, 0, 1, 0, -1, 0, -1, 2, &x, &y, 1e-4f), kTrue);
    EXPECT_NEAR(std::fabs(x), 0.8f, 1e-6);
    x = 2, y = 9;  // beyond the circle: untouched
    EXPECT_EQ(ArcCut(0, 0, 1, 0, -1, 0, 1, 1, &x, &y, 1e-4f), kFalse);
    EXPECT_EQ(y, 9.0f);
    x = 0.6f, y = 9;  // no such kind: untouched
    EXPECT_EQ(ArcCut(0, 0, 1, 0, -1, 0, 1, 3, &x, &y, 1e-4f), kFalse);
    EXPECT_EQ(y, 9.0f);
}

TEST(TamsilArcs, SegmentAcrossArc)
{
    // The upper half circle of radius 1 about the origin.
    Single x = 9, y = 9;
    // A horizontal chord at y = 0.6 meets it twice; the outputs hold the second.
    EXPECT_EQ(SegmentArcIntersection(-2, 0.6f, 2, 0.6f, 1, 0, -1, 0, 0, 0, 1, &x, &y, 1e-4f), 2);
    EXPECT_NEAR(std::fabs(x), 0.8f, 1e-6);
    EXPECT_NEAR(y, 0.6f, 1e-6);
    // A segment that ends inside the circle meets it once.
    EXPECT_EQ(SegmentArcIntersection(0, 0.6f, 2, 0.6f, 1, 0, -1, 0, 0, 0, 1, &x, &y, 1e-4f), 1);
    EXPECT_NEAR(x, 0.8f, 1e-6);
    // A vertical segment through the arc.
    EXPECT_EQ(SegmentArcIntersection(0.6f, -2, 0.6f, 2, 1, 0, -1, 0, 0, 0, 1, &x, &y, 1e-4f), 1);
    EXPECT_NEAR(x, 0.6f, 1e-6);
    EXPECT_NEAR(y, 0.8f, 1e-6);
    // A chord below the arc's half: the circle is crossed, the arc is not.
    EXPECT_EQ(SegmentArcIntersection(-2, -0.6f, 2, -0.6f, 1, 0, -1, 0, 0, 0, 1, &x, &y, 1e-4f), 0);
    // A segment far away, and a segment of coincident ends: nothing written.
    x = 9, y = 9;
    EXPECT_EQ(SegmentArcIntersection(5, 5, 5, 5, 1, 0, -1, 0, 0, 0, 1, &x, &y, 1e-4f), 0);
    EXPECT_EQ(x, 9.0f);
    EXPECT_EQ(SegmentArcIntersection(5, -2, 5, 2, 1, 0, -1, 0, 0, 0, 1, &x, &y, 1e-4f), 0);
    EXPECT_EQ(x, 9.0f);
}
