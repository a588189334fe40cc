// The solver against closed-form results of textbook beams: moments and
// shear forces at the span ends and along the beam, greatest moments,
// reactions and deflections.
#include "BeamFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace beamtest;

namespace {

// A closed-form moment or shear at x from the beam start, in the given span
// (at a support the two spans differ).
using Curve = std::function<double(double x, Long span)>;

// Every station of every span against the closed-form moment and shear.
void ExpectAlongBeam(BeamInput& beam, const Curve& moment, const Curve& shear)
{
    const double scaleM = q * L * L;
    const double scaleV = q * L;
    for (Long j = 1; j <= beam.SpanCount; ++j) {
        const BeamSpan& span = beam.Spans(j);
        ASSERT_GT(span.StationCount, 0);
        for (Long t = 1; t <= span.StationCount; ++t) {
            const BeamStation& s = span.Stations(t);
            EXPECT_NEAR(s.M, moment(s.X, j), kTolerance * scaleM) << "span " << j << " x " << s.X;
            EXPECT_NEAR(s.V, shear(s.X, j), kTolerance * scaleV) << "span " << j << " x " << s.X;
        }
    }
}

void ExpectMoment(Single actual, double expected)
{
    EXPECT_NEAR(actual, expected, kTolerance * q * L * L);
}

void ExpectShear(Single actual, double expected)
{
    EXPECT_NEAR(actual, expected, kTolerance * q * L);
}

void ExpectPosition(Single actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-5 * L);
}

}  // namespace

TEST(ClosedForm, SimplySupportedUniformLoad)
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, q);
    SetStations(beam.Spans(1), Positions(0, L, 9));
    ASSERT_EQ(CBeam(&beam), 1);

    const BeamSpan& span = beam.Spans(1);
    ExpectMoment(span.MStart, 0);
    ExpectMoment(span.MEnd, 0);
    ExpectMoment(span.MMax, q * L * L / 8);
    ExpectPosition(span.MMaxPos, L / 2);
    ExpectShear(span.VStart, q * L / 2);
    ExpectShear(span.VEnd, -q * L / 2);
    ExpectAlongBeam(beam, [](double x, Long) { return q * x * (L - x) / 2; },
                    [](double x, Long) { return q * (L / 2 - x); });
}

TEST(ClosedForm, TwoEqualSpansUniformLoad)
{
    BeamInput beam = MakeBeam(
        {L, L}, {Support(kSupportPinned), Support(kSupportPinned), Support(kSupportPinned)}, q);
    SetStations(beam.Spans(1), Positions(0, L, 9));
    SetStations(beam.Spans(2), Positions(L, 2 * L, 9));
    ASSERT_EQ(CBeam(&beam), 1);

    const BeamSpan& first = beam.Spans(1);
    const BeamSpan& second = beam.Spans(2);
    ExpectMoment(first.MStart, 0);
    ExpectMoment(first.MEnd, -q * L * L / 8);
    ExpectMoment(first.MMax, -q * L * L / 8);
    ExpectPosition(first.MMaxPos, L);
    ExpectMoment(second.MStart, -q * L * L / 8);
    ExpectMoment(second.MEnd, 0);
    ExpectMoment(second.MMax, -q * L * L / 8);
    ExpectPosition(second.MMaxPos, 0);

    // Reactions from the shear jumps: 3qL/8 at the ends, 10qL/8 in the middle.
    ExpectShear(first.VStart, 3 * q * L / 8);
    ExpectShear(first.VEnd, -5 * q * L / 8);
    ExpectShear(second.VStart, 5 * q * L / 8);
    ExpectShear(second.VEnd, -3 * q * L / 8);
    ExpectShear(second.VStart - first.VEnd, 10 * q * L / 8);

    // Span 2 mirrors span 1 about the middle support.
    auto moment = [](double x, Long j) {
        const double y = j == 1 ? x : 2 * L - x;
        return 3 * q * L * y / 8 - q * y * y / 2;
    };
    auto shear = [](double x, Long j) {
        return j == 1 ? 3 * q * L / 8 - q * x : -(3 * q * L / 8 - q * (2 * L - x));
    };
    ExpectAlongBeam(beam, moment, shear);
}

TEST(ClosedForm, CantileverUniformLoad)
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportClamped), FreeNode(1)}, q);
    SetStations(beam.Spans(1), Positions(0, L, 9));
    ASSERT_EQ(CBeam(&beam), 1);

    const BeamSpan& span = beam.Spans(1);
    ExpectMoment(span.MStart, -q * L * L / 2);
    ExpectMoment(span.MEnd, 0);
    ExpectMoment(span.MMax, -q * L * L / 2);
    ExpectPosition(span.MMaxPos, 0);
    ExpectShear(span.VStart, q * L);
    ExpectShear(span.VEnd, 0);
    ExpectAlongBeam(beam, [](double x, Long) { return -q * (L - x) * (L - x) / 2; },
                    [](double x, Long) { return q * (L - x); });
}

// A weak spring at the tip carries R = k w, and the tip deflects by the free
// deflection w0 less R L³ / (3 EI): so w0 = R (1/k + L³ / (3 EI)) must be
// q L⁴ / (8 EI).
TEST(ClosedForm, CantileverTipDeflection)
{
    const double freeDeflection = q * std::pow(L, 4) / (8 * kEI);
    const Single k = Single(1e-3 * q * L / freeDeflection);
    BeamInput beam = MakeBeam({L}, {Support(kSupportClamped), Spring(1, k)}, q);
    ASSERT_EQ(CBeam(&beam), 1);

    const double reaction = -beam.Spans(1).VEnd;
    ASSERT_GT(reaction, 0);
    const double deflection = reaction * (1 / double(k) + std::pow(L, 3) / (3 * kEI));
    EXPECT_NEAR(deflection, freeDeflection, 1e-4 * freeDeflection);
}

TEST(ClosedForm, ClampedBothEndsUniformLoad)
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportClamped), Support(kSupportClamped)}, q);
    SetStations(beam.Spans(1), Positions(0, L, 9));
    ASSERT_EQ(CBeam(&beam), 1);

    const BeamSpan& span = beam.Spans(1);
    ExpectMoment(span.MStart, -q * L * L / 12);
    ExpectMoment(span.MEnd, -q * L * L / 12);
    // The start wins over the equal end; q L² / 24 at mid-span is smaller.
    ExpectMoment(span.MMax, -q * L * L / 12);
    ExpectPosition(span.MMaxPos, 0);
    ExpectShear(span.VStart, q * L / 2);
    ExpectShear(span.VEnd, -q * L / 2);
    ExpectMoment(span.Stations(5).M, q * L * L / 24);
    ExpectAlongBeam(beam, [](double x, Long) { return -q * L * L / 12 + q * L * x / 2 - q * x * x / 2; },
                    [](double x, Long) { return q * L / 2 - q * x; });
}

// A beam of 2L pinned at its ends on a spring k at mid-length: the spring
// takes F and sinks by F / k, which must equal the free mid-span deflection
// less that of F on the pinned beam: F / k = 5 q (2L)⁴ / (384 EI) - F (2L)³ / (48 EI).
TEST(ClosedForm, SprungMiddleSupport)
{
    const double span = 2.0 * L;
    const double freeDeflection = 5 * q * std::pow(span, 4) / (384 * kEI);
    const double flexibility = std::pow(span, 3) / (48 * kEI);
    for (double k : {0.1 / flexibility, 1 / flexibility, 10 / flexibility}) {
        SCOPED_TRACE(k);
        BeamInput beam = MakeBeam(
            {L, L}, {Support(kSupportPinned), Spring(1, Single(k)), Support(kSupportPinned)}, q);
        SetStations(beam.Spans(1), Positions(0, L, 5));
        SetStations(beam.Spans(2), Positions(L, 2 * L, 5));
        ASSERT_EQ(CBeam(&beam), 1);

        const double force = freeDeflection / (1 / k + flexibility);
        ExpectShear(beam.Spans(2).VStart - beam.Spans(1).VEnd, force);
        const double deflection = (beam.Spans(2).VStart - beam.Spans(1).VEnd) / k;
        EXPECT_NEAR(deflection, force / k, 1e-4 * force / k);

        const double endReaction = (q * span - force) / 2;
        auto moment = [&](double x, Long j) {
            const double y = j == 1 ? x : span - x;
            return endReaction * y - q * y * y / 2;
        };
        auto shear = [&](double x, Long j) {
            return j == 1 ? endReaction - q * x : -(endReaction - q * (span - x));
        };
        ExpectAlongBeam(beam, moment, shear);
    }
}

// A linear load from q1 to q2 on a pinned span: reactions L (2 q1 + q2) / 6
// and L (q1 + 2 q2) / 6, greatest moment where the shear vanishes.
TEST(ClosedForm, TrapezoidalLoad)
{
    const double q1 = q;
    const double q2 = 3 * q;
    BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, Single(q1));
    beam.Spans(1).Load1End = Single(q2);
    SetStations(beam.Spans(1), Positions(0, L, 9));
    ASSERT_EQ(CBeam(&beam), 1);

    const double ra = L * (2 * q1 + q2) / 6;
    const double rb = L * (q1 + 2 * q2) / 6;
    auto moment = [&](double x, Long) { return ra * x - q1 * x * x / 2 - (q2 - q1) * x * x * x / (6 * L); };
    auto shear = [&](double x, Long) { return ra - q1 * x - (q2 - q1) * x * x / (2 * L); };
    // ra - q1 x - (q2 - q1) x² / (2L) = 0
    const double a = (q2 - q1) / (2 * L);
    const double zeroShear = (-q1 + std::sqrt(q1 * q1 + 4 * a * ra)) / (2 * a);

    const BeamSpan& span = beam.Spans(1);
    ExpectMoment(span.MStart, 0);
    ExpectMoment(span.MEnd, 0);
    ExpectShear(span.VStart, ra);
    ExpectShear(span.VEnd, -rb);
    ExpectPosition(span.MMaxPos, zeroShear);
    ExpectMoment(span.MMax, moment(zeroShear, 1));
    ExpectAlongBeam(beam, moment, shear);
}

// The two load components add up.
TEST(ClosedForm, LoadComponentsAdd)
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, q / 4);
    beam.Spans(1).Load2Start = 3 * q / 4;
    beam.Spans(1).Load2End = 3 * q / 4;
    ASSERT_EQ(CBeam(&beam), 1);
    ExpectMoment(beam.Spans(1).MMax, q * L * L / 8);
    ExpectShear(beam.Spans(1).VStart, q * L / 2);
}

// Ends differing by 1e-7 relative: the zero-shear point must still be found
// at mid-span, not lost to cancellation in the quadratic formula.
TEST(ClosedForm, NearlyUniformLoadFindsMidSpanMaximum)
{
    for (Single load : {1.0f, 1.0e3f, 1.0e4f, 2.5e5f}) {
        for (Single factor : {1.0f + 1e-7f, 1.0f - 1e-7f}) {
            SCOPED_TRACE(testing::Message() << "q " << load << " factor " << factor);
            BeamInput beam =
                MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, load);
            beam.Spans(1).Load1End = load * factor;
            ASSERT_EQ(CBeam(&beam), 1);
            EXPECT_NEAR(beam.Spans(1).MMax, load * L * L / 8, 1e-5 * load * L * L);
            EXPECT_NEAR(beam.Spans(1).MMaxPos, L / 2, 1e-3 * L);
        }
    }
}

TEST(ClosedForm, NoLoadGivesZeroResults)
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, 0);
    beam.Spans(1).MMax = 123;
    ASSERT_EQ(CBeam(&beam), 1);
    EXPECT_EQ(beam.Spans(1).MMax, 0);
    EXPECT_EQ(beam.Spans(1).VStart, 0);
}

// A model as the program builds it: a cantilevered blade below two pinned
// stock bearings (the beam ends free), a linear load on the blade only.
TEST(ClosedForm, OverhangOnTwoBearings)
{
    const Single blade = 3.0f;
    const Single stock = 1.5f;
    BeamInput beam = MakeBeam({blade, stock, stock},
                              {FreeNode(0), FreeNode(1), Support(kSupportPinned),
                               Support(kSupportPinned)},
                              0);
    beam.Spans(1).Load1Start = q;
    beam.Spans(1).Load1End = 2 * q;
    ASSERT_EQ(CBeam(&beam), 1);

    // The overhang is statically determinate: its root moment and shear
    // balance the load on it.
    const double load = blade * (q + 2 * q) / 2;
    const double lever = blade * (q + 2 * 2 * q) / (3 * (q + 2 * q));  // centroid from start
    ExpectMoment(beam.Spans(1).MStart, 0);
    ExpectShear(beam.Spans(1).VStart, 0);
    ExpectShear(beam.Spans(1).VEnd, -load);
    EXPECT_NEAR(beam.Spans(1).MEnd, -load * (blade - lever), kTolerance * load * blade);
    EXPECT_NEAR(beam.Spans(2).MStart, beam.Spans(1).MEnd, kTolerance * load * blade);
    ExpectMoment(beam.Spans(3).MEnd, 0);
}
