/*
 * Checks the section property calculation against areas and moments worked out by hand, on shapes
 * simple enough to verify on paper. The section tests start from one small box and change a single
 * input each, then run the web thickness step before the property sums, as the sums are taken on
 * the section that step has worked on. The other tests call the underlying pieces directly: the
 * curvature of each profile segment, the ordinate at a given x, the sums of one plate strip and
 * the area under a profile. Lengths are in metres and thicknesses in millimetres.
 */
#include "kernel/SectionProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

// Fills from index 1 in the order given, the base the calculation's arrays use.
template <class T>
ZArray<T> ArrayOf(std::initializer_list<T> values)
{
    ZArray<T> array;
    array.ReDim(1, int(values.size()));
    int i = 1;
    for (const T& value : values)
        array(i++) = value;
    return array;
}

// A symmetric box: plates of 10 mm at y = ±0.1 m from x = 0 to 1 m, entered
// as one symmetric segment, with one 10 mm web at x = 0.5 m.
TY_BladeSection Box()
{
    TY_BladeSection s;
    // Two nodes make one segment, so the lists by segment hold one value, and those by web one
    // value for the single web.
    s.Nodes = ArrayOf<TY_PointUV>({{0, 0.1f}, {1, 0.1f}});
    s.Thick = ArrayOf<Single>({10});
    s.Sym = ArrayOf<Boolean>({kTrue});
    s.WebPos = ArrayOf<Single>({0.5f});
    s.WebThick = ArrayOf<Single>({10});
    s.WebHole = ArrayOf<Single>({0});
    return s;
}

TEST(SectionProperties, SymmetricBox)
{
    TY_BladeSection section = Box();
    SectionResult result;
    // The modulus needs the largest half-breadth, which the test gives as an input.
    result.YMax = 0.1f;
    ProfileThicknessAtWebs(section);
    ComputeSectionProperties(section, result);

    EXPECT_NEAR(result.Plating.Area, 0.02f, 1e-7f);
    // Both plates lie 0.1 m from the axis: 0.02 m² × 0.1² = 2.0e-4 m⁴. The own inertia of the 10
    // mm thickness is left out.
    EXPECT_NEAR(result.Plating.SumY2A, 2.0e-4f, 1e-9f);
    EXPECT_NEAR(result.Plating.SumX2A, 0.02f / 3, 1e-7f);
    EXPECT_NEAR(result.Plating.CentreX, 0.5f, 1e-6f);

    ASSERT_EQ(section.WebFaceY1.UBound(), 1);
    EXPECT_FLOAT_EQ(section.WebFaceY1(1), 0.1f);
    EXPECT_FLOAT_EQ(section.WebFaceY2(1), 0.1f);

    // The web is 0.2 m high: 0.002 m² and 0.2³ × 0.01 / 12 m⁴.
    EXPECT_NEAR(result.Total.Area, 0.022f, 1e-7f);
    EXPECT_NEAR(result.Total.SumXA, 0.011f, 1e-7f);
    EXPECT_NEAR(result.Total.CentreX, 0.5f, 1e-6f);
    // Exact zeros, not just small values: a section symmetric about the centre line must give no
    // sideways moment.
    EXPECT_EQ(result.Total.CentreY, 0);
    EXPECT_EQ(result.Total.SumYA, 0);
    EXPECT_EQ(result.Total.SumXYA, 0);
    EXPECT_NEAR(result.Total.SumY2A, 2.0666667e-4f, 1e-9f);
    // The web adds 0.002 × 0.5² = 5.0e-4 about x = 0 and 0.2 × 0.01³ / 12 = 1.6667e-8 about its
    // own middle.
    EXPECT_NEAR(result.Total.SumX2A, 0.02f / 3 + 5.0e-4f + 1.6667e-8f, 1e-7f);
    // The modulus is the total SumY2A over YMax: 2.0666667e-4 / 0.1.
    EXPECT_NEAR(result.W, 2.0666667e-3f, 1e-8f);
}

TEST(SectionProperties, UnsymmetricSegmentCountsOnce)
{
    TY_BladeSection section = Box();
    // Without the mirrored half only one plate is left: 1 m × 0.01 m = 0.01 m².
    section.Sym(1) = kFalse;
    SectionResult result;
    ProfileThicknessAtWebs(section);
    ComputeSectionProperties(section, result);
    EXPECT_NEAR(result.Plating.Area, 0.01f, 1e-7f);
    EXPECT_EQ(result.W, 0);  // YMax 0: no modulus
}

TEST(SectionProperties, WebHoleIsTakenOut)
{
    TY_BladeSection section = Box();
    // A hole 0.1 m high in a 10 mm web takes out 0.001 m². It is centred on the axis, so only its
    // own inertia of 0.001 × 0.1² / 12 goes with it.
    section.WebHole(1) = 0.1f;
    SectionResult result;
    ProfileThicknessAtWebs(section);
    ComputeSectionProperties(section, result);
    EXPECT_NEAR(result.Total.Area, 0.022f - 0.001f, 1e-7f);
    EXPECT_NEAR(result.Total.SumY2A, 2.0666667e-4f - 0.001f * 0.01f / 12, 1e-9f);
}

TEST(SectionProperties, SectionWithoutThicknessHasNoCentroid)
{
    TY_BladeSection section = Box();
    // With no area at all the centroid would be 0 / 0; it must read 0 instead.
    section.Thick(1) = 0;
    section.WebThick(1) = 0;
    SectionResult result;
    result.YMax = 0.1f;
    ProfileThicknessAtWebs(section);
    ComputeSectionProperties(section, result);
    EXPECT_EQ(result.Total.Area, 0);
    EXPECT_EQ(result.Total.CentreX, 0);
    EXPECT_EQ(result.W, 0);
}

TEST(SectionProperties, ShortPerSegmentArraysReadAsZero)
{
    TY_BladeSection section = Box();
    // The nodes and the web position stay, so there is still a segment and a web to go through,
    // but no value to read for them.
    section.Thick.Erase();
    section.Sym.Erase();
    section.WebThick.Erase();
    section.WebHole.Erase();
    SectionResult result;
    ProfileThicknessAtWebs(section);
    ComputeSectionProperties(section, result);
    EXPECT_EQ(result.Total.Area, 0);
}

TEST(SectionProperties, NoNodesLeavesTheResultAlone)
{
    TY_BladeSection section = Box();
    section.Nodes.Erase();
    SectionResult result;
    // Values no calculation has given, so that a result set to zero or computed anew would show.
    result.W = 5;
    result.Total.Area = 3;
    ProfileThicknessAtWebs(section);
    ComputeSectionProperties(section, result);
    EXPECT_EQ(result.W, 5);
    EXPECT_EQ(result.Total.Area, 3);
}

TEST(ProfileArcs, StraightNodesGiveStraightArcs)
{
    const auto nodes = ArrayOf<TY_PointUV>({{0, 0}, {0.5f, 0.05f}, {1, 0.1f}});
    ZArray<Single> coefs;
    ProfileArcCoefficients(nodes, coefs);
    // One coefficient per node, though three nodes make two segments; the last one belongs to no
    // segment and is 0.
    ASSERT_EQ(coefs.UBound(), 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(coefs(k), 0);
    EXPECT_NEAR(ProfileOrdinateAt(0.25f, nodes, coefs), 0.025f, 1e-7f);
}

TEST(ProfileArcs, ThreeNodesOfAParabola)
{
    // y = x²: both end segments fit the exact parabola (no limiter there).
    const auto nodes = ArrayOf<TY_PointUV>({{0, 0}, {0.1f, 0.01f}, {0.2f, 0.04f}});
    ZArray<Single> coefs;
    ProfileArcCoefficients(nodes, coefs);
    EXPECT_NEAR(coefs(1), 1.0f, 1e-4f);
    EXPECT_NEAR(coefs(2), 1.0f, 1e-4f);
    EXPECT_EQ(coefs(3), 0);
    // The chord gives 0.005 at x = 0.05, and the arc adds 1 × 0.05 × (-0.05) = -0.0025 to it.
    EXPECT_NEAR(ProfileOrdinateAt(0.05f, nodes, coefs), 0.0025f, 1e-7f);
    EXPECT_NEAR(ProfileOrdinateAt(0.15f, nodes, coefs), 0.0225f, 1e-7f);
    EXPECT_EQ(ProfileOrdinateAt(0.3f, nodes, coefs), 0);  // outside every segment
}

TEST(ProfileArcs, LimiterKeepsInnerArcsNearTheirNeighbours)
{
    // The fit through the neighbours asks for a curvature of 12.5; the chord
    // slope 1 lies 1 from the flatter neighbour's slope 0, so the arc may
    // turn by at most 0.5 over the segment of 0.1 m: a = 5.
    const auto nodes = ArrayOf<TY_PointUV>({{0, 0}, {0.1f, 0}, {0.2f, 0.1f}, {0.3f, 0.6f}});
    ZArray<Single> coefs;
    ProfileArcCoefficients(nodes, coefs);
    // Segment 2 is the only one here with a neighbour on both sides. The slopes are 0, 1 and 5,
    // and 0.5 / 0.1 gives the 5.
    EXPECT_NEAR(coefs(2), 5.0f, 1e-4f);
}

TEST(ProfileArcs, FewerThanThreeNodes)
{
    const auto nodes = ArrayOf<TY_PointUV>({{0, 0.1f}, {1, 0.2f}});
    ZArray<Single> coefs;
    ProfileArcCoefficients(nodes, coefs);
    ASSERT_EQ(coefs.UBound(), 2);
    EXPECT_EQ(coefs(1), 0);
    // The coefficients still hold two values from the call above; a profile without nodes must
    // clear them.
    const ZArray<TY_PointUV> none;
    ProfileArcCoefficients(none, coefs);
    EXPECT_FALSE(coefs.IsDim());
}

TEST(ProfileArcs, VerticalSegment)
{
    const auto nodes = ArrayOf<TY_PointUV>({{0, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.3f}});
    ZArray<Single> coefs;
    ProfileArcCoefficients(nodes, coefs);
    // A segment without extent in x has no slope to fit, so it stays straight.
    EXPECT_EQ(coefs(2), 0);
    // Both segments hold x = 0.5; the last, vertical one gives the larger y.
    EXPECT_FLOAT_EQ(ProfileOrdinateAt(0.5f, nodes, coefs), 0.3f);
    EXPECT_FLOAT_EQ(ArcOrdinate(nodes, coefs, 2, 0.5f), 0.3f);
}

TEST(PlateSums, OneStrip)
{
    SectionSums sums;
    PlateSegmentSums(0, 0.1f, 0.4f, 0.4f, 20, sums);
    // Length 0.5 m, 20 mm: 0.01 m², mid-point (0.2, 0.25).
    EXPECT_NEAR(sums.Area, 0.01f, 1e-8f);
    EXPECT_NEAR(sums.SumXA, 0.002f, 1e-8f);
    EXPECT_NEAR(sums.SumYA, 0.0025f, 1e-8f);
    EXPECT_NEAR(sums.SumY2A, (0.09f / 12 + 0.0625f) * 0.01f, 1e-9f);
    EXPECT_NEAR(sums.SumX2A, (0.16f / 12 + 0.04f) * 0.01f, 1e-9f);
    // The mean of xy along the strip is (x1 y1 + x2 y2 + (x1 y2 + x2 y1) / 2) / 3, here 0.18 / 3 =
    // 0.06.
    EXPECT_NEAR(sums.SumXYA, (0.16f + 0 + (0.04f + 0) / 2) * 0.01f / 3, 1e-9f);
}

TEST(ProfileAreaTest, HalfOfARectangle)
{
    // From large to small x, 0.1 m from the centre line.
    const auto nodes = ArrayOf<TY_PointUV>({{1, 0.1f}, {0.5f, 0.1f}, {0, 0.1f}});
    const auto coefs = ArrayOf<Single>({0, 0, 0});
    // Starts at a value no area can have, and is used again without a reset, so each call must set
    // the area and not add to it.
    Single area = -1;
    ProfileArea(nodes, coefs, area, {0.5f, 0.1f}, kTrue);
    EXPECT_NEAR(area, 0.05f, 1e-7f);
    ProfileArea(nodes, coefs, area, {0.25f, 0.1f}, kTrue);
    EXPECT_NEAR(area, 0.075f, 1e-7f);
    // With the flag off the end point is ignored and the whole 1 m × 0.1 m counts.
    ProfileArea(nodes, coefs, area, {0.25f, 0.1f}, kFalse);
    EXPECT_NEAR(area, 0.1f, 1e-7f);
}

TEST(ProfileAreaTest, ProfileClosingOnTheCentreLineCountsBeyondTheEnd)
{
    // The last node lies on the centre line, unlike in the rectangle above. The stretch from 0.5
    // to 0.4 still stays out.
    const auto nodes = ArrayOf<TY_PointUV>({{1, 0.1f}, {0.6f, 0.1f}, {0.4f, 0.1f}, {0, 0}});
    const auto coefs = ArrayOf<Single>({0, 0, 0, 0});
    Single area = 0;
    ProfileArea(nodes, coefs, area, {0.5f, 0.1f}, kTrue);
    // 0.04 + the stretch from 0.6 to 0.5 (0.01) + the whole last segment (0.02).
    EXPECT_NEAR(area, 0.07f, 1e-7f);
}

TEST(ProfileAreaTest, ParabolicSegment)
{
    // One segment from x = 1 down to 0 with curvature a: area h (y1 + y2 - a h²/3) / 2.
    const auto nodes = ArrayOf<TY_PointUV>({{1, 0}, {0, 0}});
    const auto coefs = ArrayOf<Single>({-0.6f, 0});
    Single area = 0;
    // Both ends lie at 0, so the whole area comes from the arc: 1 × (0.6 / 3) / 2 = 0.1.
    ProfileArea(nodes, coefs, area, {0, 0}, kTrue);
    EXPECT_NEAR(area, 0.1f, 1e-7f);
}

}  // namespace
