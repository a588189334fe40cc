/*
 * Checks the numbers behind the curve pictures: the height range, the maxima, the load at a level,
 * the strips that fill a curve, the support levels and the moves of the current location. A beam
 * is a list of spans stacked upwards from a start level, and the state holds the range and the
 * maxima that strips, extents and steps are worked out from. Beam, rudder and current location are
 * in metres, while the state's range and the drawn levels are in millimetres.
 */
#include "graphics/CurveData.h"

#include "CurveFixtures.h"
#include "kernel/DCResults.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace curvefixture;

TEST(SetZRange, FromTheBeamStartToTheHighestOfBladeAndBearings)
{
    struct Case {
        Single startZ, bladeTop, zMid1, zMid2;
        Single zLow, zUp, margin, sketchHeight;
    };
    // The margin is a tenth of the height, and the sketch height adds it at both ends: -500 to
    // 9000 is 9500, and 9500 + 2 x 950 = 11400. A start at or above the highest level gives a
    // sketch height of 1 instead of 0 or less, and HasHeight is then false.
    const Case cases[] = {
        {0.0f, 4.0f, 5.0f, 7.0f, 0, 7000, 700, 8400},
        {-0.5f, 9.0f, 5.0f, 7.0f, -500, 9000, 950, 11400},
        {8.0f, 4.0f, 5.0f, 7.0f, 8000, 7000, -100, 1},  // no height
        {7.0f, 4.0f, 5.0f, 7.0f, 7000, 7000, 0, 1},
    };
    for (const Case& c : cases) {
        TY_RudderData rudder = SpadeRudder();
        rudder.Blade.Contour.ZMax = c.bladeTop;
        rudder.ZMid(1) = c.zMid1;
        rudder.ZMid(2) = c.zMid2;
        CurveState state;
        state.StartZ = c.startZ;
        SetZRange(state, rudder);
        EXPECT_FLOAT_EQ(state.ZLow, c.zLow);
        EXPECT_FLOAT_EQ(state.ZUp, c.zUp);
        EXPECT_FLOAT_EQ(state.ZMargin, c.margin);
        EXPECT_FLOAT_EQ(state.SketchHeight, c.sketchHeight) << "start " << c.startZ;
        EXPECT_EQ(HasHeight(state), c.sketchHeight != 1);
    }
}

TEST(ComputeCurveMaxima, LargestMagnitudesOfAllSpans)
{
    ZArray<BeamSpan> spans = SpadeBeam();
    spans(3).Load2End = 45000;  // the second load component counts too
    spans(2).Load2Start = -2000;
    CurveState state;
    ComputeCurveMaxima(spans, state);
    // Both extremes come from the second load component: 45000 exceeds the first one's 30000, and
    // -2000 is kept with its sign.
    EXPECT_FLOAT_EQ(state.MaxLoad, 45000);
    EXPECT_FLOAT_EQ(state.MinLoad, -2000);
    EXPECT_FLOAT_EQ(state.MaxMoment, 266667);
    EXPECT_FLOAT_EQ(state.MaxShear, 133333);
}

TEST(ComputeCurveMaxima, WithoutSpansTheMaximaStay)
{
    CurveState state;
    // Four different values, so that a maximum reset to 0 or written to the wrong field would
    // show.
    state.MaxLoad = 7, state.MinLoad = 6, state.MaxMoment = 5, state.MaxShear = 4;
    ComputeCurveMaxima(ZArray<BeamSpan>{}, state);
    EXPECT_EQ(state.MaxLoad, 7);
    EXPECT_EQ(state.MinLoad, 6);
    EXPECT_EQ(state.MaxMoment, 5);
    EXPECT_EQ(state.MaxShear, 4);
}

TEST(LoadAtHeight, LinearAlongTheSpanThatHoldsTheLevel)
{
    // Spans 0 to 4 m (30 000 falling to 10 000), 4 to 4 m (no length), 4 to 6 m.
    const ZArray<BeamSpan> spans = Spans({{4, 30000, 10000}, {0, 7000, 9000}, {2, 500, 1500}});
    struct Case {
        Single z;
        Single load;
    };
    // At 1 m the first span gives 30000 - 20000 x 1/4 = 25000, and at 5 m the last gives the mean
    // of 500 and 1500. The empty span at 4 m would offer 7000, but the lower span's end load wins.
    const Case cases[] = {
        {0.0f, 30000}, {1.0f, 25000}, {4.0f, 10000},  // the shared node belongs to the lower span
        {5.0f, 1000},  {6.0f, 1500},  {6.5f, 0},      {-0.1f, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LoadAtHeight(c.z, 0, spans), c.load) << "z " << c.z;
    EXPECT_EQ(LoadAtHeight(1, 0, ZArray<BeamSpan>{}), 0);
}

TEST(LoadAtHeight, ASpanWithoutLengthGivesItsStartLoad)
{
    const ZArray<BeamSpan> spans = Spans({{0, 7000, 9000}, {2, 500, 1500}});
    // No lower span can claim the level 1 m here. The start load is taken as it stands, since
    // interpolation would divide by a length of 0. A level 0.005 mm higher still counts as the
    // same node and does not fall to the next span's 500.
    EXPECT_FLOAT_EQ(LoadAtHeight(1.000005f, 1, spans), 7000);
    EXPECT_FLOAT_EQ(LoadAtHeight(1.0f, 1, spans), 7000);
}

TEST(UniformBladeLoad, LargestRudderForceOverTheBladeHeight)
{
    TY_RudderData rudder = SpadeRudder();
    TY_ResRudder results;
    results.NormalForces.CR(1) = 4.0e5f;
    results.NormalForces.CR(2) = 2.0e5f;
    results.IceForces.CR(2) = 6.0e5f;
    // The ice force outweighs both normal forces: 6.0e5 over the blade's 4 m is 1.5e5. A blade
    // without height gives 0 and no division by 0.
    EXPECT_FLOAT_EQ(UniformBladeLoad(rudder, results), 1.5e5f);
    rudder.Blade.Contour.ZMax = rudder.Blade.Contour.ZMin;
    EXPECT_EQ(UniformBladeLoad(rudder, results), 0);
}

TEST(UniformLoadSpans, NoLoadBelowAndAboveTheBlade)
{
    TY_RudderData rudder = SpadeRudder();
    rudder.Blade.Contour.ZMin = 0.5f;
    CurveState state;
    state.MaxLoad = 1000;
    const ZArray<BeamSpan> spans = UniformLoadSpans(state, rudder);
    ASSERT_EQ(spans.UBound(), 3);
    // The beam runs from 0 to the lower bearing at 5 m and is cut at the blade's ends, 0.5 and 4
    // m. The unloaded pieces are needed too, as they hold the loaded one at its level.
    const Single lengths[] = {0.5f, 3.5f, 1.0f};
    const Single loads[] = {0, 1000, 0};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(spans(i).Length, lengths[i - 1]) << i;
        EXPECT_EQ(spans(i).Load1Start, loads[i - 1]) << i;
        EXPECT_EQ(spans(i).Load1End, loads[i - 1]) << i;
    }
}

TEST(UpdateValuesAtZ, MomentShearAndLoadAtTheLocation)
{
    const ZArray<BeamSpan> spans = SpadeBeam();
    CurveState state = SpadeState(spans);
    state.CurrentZ = 2;
    UpdateValuesAtZ(state, spans);
    Single M = 0, V = 0, R = 0;
    BeamResultsAtZ(2, 0, spans, M, V, R);
    EXPECT_EQ(state.MomentAtZ, M);
    EXPECT_EQ(state.ShearAtZ, V);
    EXPECT_FLOAT_EQ(state.LoadAtZ, 20000);

    // Above the beam the moment and shear stay, the load is 0.
    state.CurrentZ = 7.5f;
    UpdateValuesAtZ(state, spans);
    EXPECT_EQ(state.MomentAtZ, M);
    EXPECT_EQ(state.ShearAtZ, V);
    EXPECT_EQ(state.LoadAtZ, 0);

    // Without a beam model the moment and shear stay, the load is 0.
    state.LoadAtZ = 9;
    UpdateValuesAtZ(state, ZArray<BeamSpan>{});
    EXPECT_EQ(state.MomentAtZ, M);
    EXPECT_EQ(state.LoadAtZ, 0);
}

TEST(CurveRange, SymmetricRangesWithATenthMargin)
{
    CurveState state;
    state.MaxLoad = 300, state.MinLoad = -500, state.MaxMoment = 1000, state.MaxShear = 50;
    struct Case {
        CurveKind kind;
        Single left, right, width, margin;
    };
    // A curve's range is twice its larger magnitude, and the margin a tenth of that: the load
    // reaches 500 x 100 = 50000 either side, the margin is 10000, so the ends lie at 60000. The
    // sketch follows the blade's breadth, 300 cm with 30 cm added at each side, and need not be
    // symmetric.
    const Case cases[] = {
        {CurveKind::Sketch, -130, 230, 360, 30},         // blade x -1 to 2 m, in cm
        {CurveKind::Load, -60000, 60000, 120000, 10000},  // the larger magnitude, x 100
        {CurveKind::Moment, -1200, 1200, 2400, 200},
        {CurveKind::Shear, -60, 60, 120, 10},
    };
    for (const Case& c : cases) {
        const CurveExtent e = CurveRange(c.kind, state, SpadeRudder());
        EXPECT_FLOAT_EQ(e.left, c.left) << int(c.kind);
        EXPECT_FLOAT_EQ(e.right, c.right) << int(c.kind);
        EXPECT_FLOAT_EQ(e.width, c.width) << int(c.kind);
        EXPECT_FLOAT_EQ(e.margin, c.margin) << int(c.kind);
    }
    // Maxima of 0 give equal ends, but a width of 1, so that a division by the width stays
    // defined.
    const CurveExtent empty = CurveRange(CurveKind::Moment, CurveState{}, SpadeRudder());
    EXPECT_EQ(empty.left, empty.right);
    EXPECT_EQ(empty.width, 1);
}

TEST(SpanPointCount, AboutFortyIntervalsOverTheHeightAndAtLeastOne)
{
    const CurveState state = SpadeState();  // 7 m: 175 mm an interval
    EXPECT_EQ(SpanPointCount(4, state), 23);      // 22.86
    EXPECT_EQ(SpanPointCount(0.2625f, state), 2);  // 1.5, halves to the even number
    EXPECT_EQ(SpanPointCount(0.4375f, state), 2);  // 2.5
    EXPECT_EQ(SpanPointCount(0, state), 1);
    EXPECT_EQ(SpanPointCount(4, CurveState{}), 1);  // no height: nothing to divide
}

TEST(SpanStrips, AFallingLoadIsDrawnFalling)
{
    const ZArray<BeamSpan> spans = SpadeBeam();
    const std::vector<CurveStrip> strips = SpanStrips(CurveKind::Load, 1, spans, SpadeState(spans));
    ASSERT_EQ(strips.size(), 23u);
    EXPECT_EQ(strips.front()[0], QPoint(0, 0));
    EXPECT_EQ(strips.back()[2], QPoint(1000000, 4000));  // 10 000 N/m x 100 at the span top
    for (size_t k = 0; k < strips.size(); ++k) {
        // Corners 0 and 1 share the lower level and 2 and 3 the upper one, with 1 and 2 on the
        // curve. A strip starts at the level where the one before it ended, so the fill has no
        // gaps.
        const CurveStrip& s = strips[k];
        // Each strip is a rectangle as wide as the load at its upper end.
        EXPECT_EQ(s[1].x(), s[2].x()) << k;
        EXPECT_EQ(s[0].y(), s[1].y());
        EXPECT_EQ(s[2].y(), s[3].y());
        EXPECT_LT(s[1].y(), s[2].y());
        if (k > 0) {
            EXPECT_LT(s[2].x(), strips[k - 1][2].x()) << k;
            EXPECT_EQ(s[0].y(), strips[k - 1][3].y()) << k;
        }
    }
    // The first strip ends at 4/23 m, where the load is 30000 - 20000/23, about 29130 N/m, drawn
    // as 2913000.
    EXPECT_GT(strips.front()[2].x(), 2900000);
}

TEST(SpanStrips, MomentAndShearFollowTheBeam)
{
    const ZArray<BeamSpan> spans = SpadeBeam();
    const CurveState state = SpadeState(spans);
    const int n = SpanPointCount(4, state);
    for (CurveKind kind : {CurveKind::Moment, CurveKind::Shear}) {
        const std::vector<CurveStrip> strips = SpanStrips(kind, 1, spans, state);
        ASSERT_EQ(strips.size(), size_t(n));
        for (int k = 0; k < n; ++k) {
            // The strip runs between the samples k and k + 1 of the span.
            for (int end : {0, 1}) {
                Single M = 0, V = 0, R = 0;
                BeamResultsAtZ(Single(k + end) * 4 / Single(n), 0, spans, M, V, R);
                // Corner 1 takes the value of the lower sample and corner 2 that of the upper one,
                // so these strips may slant, unlike the load's rectangles.
                const QPoint& corner = strips[size_t(k)][1 + end];
                EXPECT_EQ(corner.x(), std::lrint(kind == CurveKind::Moment ? M : V)) << "sample " << k + end;
            }
        }
    }
}

TEST(SpanStrips, StripsThatRoundToOneMillimetreAreLeftOut)
{
    // A span of 0.4 mm gets one interval whose ends round to the same mm; a
    // span without length gets one interval and no strip.
    const ZArray<BeamSpan> spans = Spans({{0.0004f, 1000, 1000, 5, 5, 5, 5, 5}, {0, 1000, 1000, 5, 5, 5, 5, 5},
                                          {7, 1000, 1000, 5, 5, 5, 5, 5}});
    const CurveState state = SpadeState(spans);
    for (CurveKind kind : {CurveKind::Load, CurveKind::Moment, CurveKind::Shear}) {
        EXPECT_TRUE(SpanStrips(kind, 1, spans, state).empty());
        EXPECT_TRUE(SpanStrips(kind, 2, spans, state).empty());
        // The 7 m span is the counterpart: 7000 mm at 175 mm an interval makes 40 strips, so the
        // empty results above come from the lengths and not from the values.
        EXPECT_EQ(SpanStrips(kind, 3, spans, state).size(), 40u);
    }
}

TEST(SpanStrips, NoneWithoutSpansOrHeight)
{
    const ZArray<BeamSpan> spans = SpadeBeam();
    EXPECT_TRUE(SpanStrips(CurveKind::Load, 1, ZArray<BeamSpan>{}, SpadeState()).empty());
    EXPECT_TRUE(SpanStrips(CurveKind::Load, 4, spans, SpadeState()).empty());
    CurveState flat = SpadeState();
    flat.ZLow = flat.ZUp;
    EXPECT_TRUE(SpanStrips(CurveKind::Load, 1, spans, flat).empty());
}

TEST(SupportMarks, EachRudderTypeHasItsSupports)
{
    TY_RudderData rudder = SpadeRudder();  // blade 0 to 4 m, bearings at 5 and 7 m
    rudder.Blade.Contour.ZCutLow = 1.0f;
    rudder.Blade.Contour.HCutLow = 0.4f;
    rudder.Blade.Contour.ZCutUp = 2.0f;
    rudder.Blade.Contour.HCutUp = 0.6f;
    rudder.Pintle(1).hm = 400;  // mm
    rudder.Pintle(3).hm = 600;
    CurveState state;
    state.ZLow = -500;
    struct Case {
        Long type;
        std::vector<Single> levels;
        bool white;
    };
    // For type 1, half of Pintle(3).hm, 0.3 m, comes off the blade's ends 0 and 4 m. Type 3 takes
    // half of Pintle(1).hm off ZLow: -0.5 - 0.2 = -0.7. The level 1.2 is ZCutLow plus 0.2 m, and
    // 2.3 is ZCutUp plus 0.3 m. Marks are compared by position, so their order is part of the
    // result.
    const Case cases[] = {
        {1, {-0.3f, 3.7f, 1.7f, 5.0f}, true},  // the third midway between the first two
        {2, {-0.5f, 1.2f, 5.0f}, false},
        {3, {-0.7f, 4.0f, 5.0f}, false},
        {4, {1.2f, 2.3f, 5.0f}, false},
        {5, {-0.5f, 5.0f, 7.0f}, false},
        {6, {5.0f, 7.0f}, false},
        {7, {1.2f, 5.0f, 7.0f}, false},
        {10, {1.2f, 5.0f, 7.0f}, false},
        {11, {5.0f, 7.0f}, false},
        {12, {}, false},
    };
    for (const Case& c : cases) {
        rudder.eRudderType = c.type;
        const std::vector<SupportMark> marks = SupportMarks(rudder, state);
        ASSERT_EQ(marks.size(), c.levels.size()) << "type " << c.type;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_FLOAT_EQ(marks[i].z, c.levels[i]) << "type " << c.type << " mark " << i;
            // Only the pintles of rudder type 1 are white; its bearing is grey.
            EXPECT_EQ(marks[i].white, c.white && i < 3) << "type " << c.type << " mark " << i;
        }
    }
}

TEST(StepLocation, StepsOfAThousandthOfTheRangeUntilAnEnd)
{
    CurveState state;
    state.ZLow = 0;
    state.ZUp = 12400;
    EXPECT_EQ(LocationStep(state), 12);
    state.ZUp = 12500;
    EXPECT_EQ(LocationStep(state), 12);  // 12.5, halves to the even number
    state.ZUp = 500;
    EXPECT_EQ(LocationStep(state), 0);

    state.ZUp = 12400;
    state.CurrentZ = 0.006f;
    // The end is tested before the step and not after it: from 6 mm above the foot a step of 12 mm
    // lands 6 mm below, and only the next one is refused.
    EXPECT_TRUE(StepLocation(state, StepDirection::Down));
    EXPECT_FLOAT_EQ(state.CurrentZ, -0.006f);  // the last step may pass the end
    EXPECT_FALSE(StepLocation(state, StepDirection::Down));
    EXPECT_FLOAT_EQ(state.CurrentZ, -0.006f);
    EXPECT_TRUE(StepLocation(state, StepDirection::Up));
    EXPECT_FLOAT_EQ(state.CurrentZ, 0.006f);

    state.CurrentZ = 12.4f;
    EXPECT_FALSE(StepLocation(state, StepDirection::Up));
    EXPECT_TRUE(StepLocation(state, StepDirection::Down));
    EXPECT_FLOAT_EQ(state.CurrentZ, 12.388f);
}

TEST(StepLocation, NoStepWithoutHeight)
{
    CurveState state;
    // The location stands at both ends of the range at once, so neither direction may move it.
    state.ZLow = state.ZUp = 4000;
    state.CurrentZ = 4;
    EXPECT_FALSE(StepLocation(state, StepDirection::Down));
    EXPECT_FALSE(StepLocation(state, StepDirection::Up));
    EXPECT_EQ(state.CurrentZ, 4);
}

TEST(PickLocation, OnlyWithinTheRange)
{
    CurveState state = SpadeState();  // 0 to 7000 mm
    EXPECT_TRUE(PickLocation(state, 5000));
    EXPECT_FLOAT_EQ(state.CurrentZ, 5);
    EXPECT_TRUE(PickLocation(state, 0));
    EXPECT_EQ(state.CurrentZ, 0);
    // A refused level must leave the last accepted one, 0, in place.
    for (Single z : {-1.0f, 7001.0f}) {
        EXPECT_FALSE(PickLocation(state, z));
        EXPECT_EQ(state.CurrentZ, 0);
    }
}
