// Cuts, load kinks and stations: a span cut into several elements must give
// the same moments and shears as the closed form of the whole span, with its
// end values and greatest moment taken at and between its cuts.
#include "BeamFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace beamtest;

namespace {

using LoadFunction = std::function<double(double x)>;

// Moment and shear of a pinned span of length L under any load, by
// integrating the load (fine Simpson steps; the kinks fall on the grid).
struct PinnedSpan {
    explicit PinnedSpan(LoadFunction load) : load_(std::move(load))
    {
        reactionStart_ = Integral(L, [&](double t) { return load_(t) * (L - t); }) / L;
    }
    double Moment(double x) const
    {
        return reactionStart_ * x - Integral(x, [&](double t) { return load_(t) * (x - t); });
    }
    double Shear(double x) const { return reactionStart_ - Integral(x, load_); }

private:
    static double Integral(double to, const LoadFunction& f)
    {
        const int steps = 2000;
        const double h = to / steps;
        double sum = f(0) + f(to);
        for (int k = 1; k < steps; ++k)
            sum += (k % 2 ? 4 : 2) * f(k * h);
        return sum * h / 3;
    }
    LoadFunction load_;
    double reactionStart_ = 0;
};

BeamInput PinnedBeam()
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, 0);
    SetStations(beam.Spans(1), Positions(0, L, 41));
    return beam;
}

void ExpectMatches(const BeamSpan& span, const PinnedSpan& exact)
{
    const double scaleM = q * L * L;
    const double scaleV = q * L;
    for (Long t = 1; t <= span.StationCount; ++t) {
        const BeamStation& s = span.Stations(t);
        EXPECT_NEAR(s.M, exact.Moment(s.X), kTolerance * scaleM) << "x " << s.X;
        EXPECT_NEAR(s.V, exact.Shear(s.X), kTolerance * scaleV) << "x " << s.X;
    }
    EXPECT_NEAR(span.MStart, 0, kTolerance * scaleM);
    EXPECT_NEAR(span.MEnd, 0, kTolerance * scaleM);
    EXPECT_NEAR(span.VStart, exact.Shear(0), kTolerance * scaleV);
    EXPECT_NEAR(span.VEnd, exact.Shear(L), kTolerance * scaleV);

    // The greatest moment: where the exact curve peaks on a fine grid.
    double peak = 0;
    double peakAt = 0;
    for (int k = 0; k <= 400; ++k) {
        const double x = L * k / 400;
        if (std::fabs(exact.Moment(x)) > std::fabs(peak)) {
            peak = exact.Moment(x);
            peakAt = x;
        }
    }
    EXPECT_NEAR(span.MMax, peak, kTolerance * scaleM);
    EXPECT_NEAR(span.MMaxPos, peakAt, 0.01 * L);
}

struct KinkCase {
    const char* name;
    std::function<void(BeamSpan&)> load;
    LoadFunction exact;
};

const KinkCase kKinkCases[] = {
    {"falling triangle on component 1",
     [](BeamSpan& s) {
         s.Load1Start = q;
         s.Kink1 = 0.4f * L;
     },
     [](double x) { return x < 0.4 * L ? q * (0.4 * L - x) / (0.4 * L) : 0.0; }},
    {"rising triangle, both kinks at mid-span",
     [](BeamSpan& s) {
         s.Load1End = q;
         s.Kink1 = s.Kink2 = 0.5f * L;
     },
     [](double x) { return x > 0.5 * L ? q * (x - 0.5 * L) / (0.5 * L) : 0.0; }},
    {"falling and rising triangles on the two components",
     [](BeamSpan& s) {
         s.Load1Start = q;
         s.Kink1 = 0.3f * L;
         s.Load2End = 2 * q;
         s.Kink2 = 0.6f * L;
     },
     [](double x) {
         return (x < 0.3 * L ? q * (0.3 * L - x) / (0.3 * L) : 0.0) +
                (x > 0.6 * L ? 2 * q * (x - 0.6 * L) / (0.4 * L) : 0.0);
     }},
    {"linear loads with kinks at the span end",
     [](BeamSpan& s) {
         s.Load1Start = q;
         s.Load1End = 2 * q;
         s.Load2Start = -q / 2;
         s.Load2End = q / 2;
         s.Kink1 = s.Kink2 = L;
     },
     [](double x) { return q + q * x / L + (-q / 2 + q * x / L); }},
    {"small end values count as none",
     [](BeamSpan& s) {
         s.Load1Start = q;
         s.Load1End = 0.0005f;
         s.Kink1 = 0.5f * L;
     },
     [](double x) { return x < 0.5 * L ? q * (0.5 * L - x) / (0.5 * L) : 0.0; }},
};

}  // namespace

TEST(SpanModel, TriangularLoadsCutAtTheirKinks)
{
    for (const KinkCase& c : kKinkCases) {
        SCOPED_TRACE(c.name);
        BeamInput beam = PinnedBeam();
        c.load(beam.Spans(1));
        ASSERT_EQ(CBeam(&beam), 1);
        ExpectMatches(beam.Spans(1), PinnedSpan(c.exact));
    }
}

// With cuts the span's end values are those at the cuts; stations anywhere,
// in the cut pieces too, follow the whole span.
TEST(SpanModel, CutsGiveValuesAtTheCuts)
{
    BeamInput beam = PinnedBeam();
    BeamSpan& span = beam.Spans(1);
    span.Load1Start = span.Load1End = q;
    span.CutStart = 0.3f;
    span.CutEnd = 0.2f;
    ASSERT_EQ(CBeam(&beam), 1);

    auto moment = [](double x) { return q * x * (L - x) / 2; };
    auto shear = [](double x) { return q * (L / 2 - x); };
    EXPECT_NEAR(span.MStart, moment(0.3), kTolerance * q * L * L);
    EXPECT_NEAR(span.VStart, shear(0.3), kTolerance * q * L);
    EXPECT_NEAR(span.MEnd, moment(1.8), kTolerance * q * L * L);
    EXPECT_NEAR(span.VEnd, shear(1.8), kTolerance * q * L);
    EXPECT_NEAR(span.MMax, q * L * L / 8, kTolerance * q * L * L);
    EXPECT_NEAR(span.MMaxPos, L / 2, 1e-5);
    for (Long t = 1; t <= span.StationCount; ++t) {
        const BeamStation& s = span.Stations(t);
        EXPECT_NEAR(s.M, moment(s.X), kTolerance * q * L * L) << "x " << s.X;
        EXPECT_NEAR(s.V, shear(s.X), kTolerance * q * L) << "x " << s.X;
    }
}

// The greatest moment is sought between the cuts only: the root moment of a
// cantilever inside its start cut does not count, nor one inside an end cut.
TEST(SpanModel, GreatestMomentBetweenTheCuts)
{
    {
        BeamInput beam = MakeBeam({L}, {Support(kSupportClamped), FreeNode(1)}, q);
        beam.Spans(1).CutStart = 0.5f;
        ASSERT_EQ(CBeam(&beam), 1);
        const double atCut = -q * 1.5 * 1.5 / 2;
        EXPECT_NEAR(beam.Spans(1).MStart, atCut, kTolerance * q * L * L);
        EXPECT_NEAR(beam.Spans(1).VStart, q * 1.5, kTolerance * q * L);
        EXPECT_NEAR(beam.Spans(1).MMax, atCut, kTolerance * q * L * L);
        EXPECT_NEAR(beam.Spans(1).MMaxPos, 0.5, 1e-5);
        EXPECT_NEAR(beam.Spans(1).MEnd, 0, kTolerance * q * L * L);
    }
    {
        BeamInput beam = MakeBeam({L}, {FreeNode(0), Support(kSupportClamped)}, q);
        beam.Spans(1).CutEnd = 0.5f;
        ASSERT_EQ(CBeam(&beam), 1);
        const double atCut = -q * 1.5 * 1.5 / 2;
        EXPECT_NEAR(beam.Spans(1).MEnd, atCut, kTolerance * q * L * L);
        EXPECT_NEAR(beam.Spans(1).VEnd, -q * 1.5, kTolerance * q * L);
        EXPECT_NEAR(beam.Spans(1).MMax, atCut, kTolerance * q * L * L);
        EXPECT_NEAR(beam.Spans(1).MMaxPos, 1.5, 1e-5);
    }
}

// Cuts, kinks and stations in the second span: its stations count from the
// beam start, and the spring columns of the program's numbering still fit.
TEST(SpanModel, CutsInALaterSpan)
{
    BeamInput beam = MakeBeam({L, L}, {Support(kSupportPinned), Support(kSupportPinned),
                                       Support(kSupportPinned)},
                              q);
    BeamInput cut = beam;
    cut.Spans(2).CutStart = 0.25f;
    cut.Spans(2).CutEnd = 0.25f;
    SetStations(cut.Spans(2), Positions(L, 2 * L, 9));
    ASSERT_EQ(CBeam(&beam), 1);
    ASSERT_EQ(CBeam(&cut), 1);

    // Span 2 from its start: M = -q L² / 8 + 5 q L y / 8 - q y² / 2, greatest
    // at y = 5 L / 8 where the shear vanishes.
    auto moment = [](double y) { return -q * L * L / 8 + 5 * q * L * y / 8 - q * y * y / 2; };
    EXPECT_NEAR(cut.Spans(1).MEnd, beam.Spans(1).MEnd, kTolerance * q * L * L);
    EXPECT_NEAR(cut.Spans(1).VEnd, beam.Spans(1).VEnd, kTolerance * q * L);
    EXPECT_NEAR(cut.Spans(2).MStart, moment(0.25), kTolerance * q * L * L);
    EXPECT_NEAR(cut.Spans(2).VStart, 5 * q * L / 8 - q * 0.25, kTolerance * q * L);
    EXPECT_NEAR(cut.Spans(2).MEnd, moment(L - 0.25), kTolerance * q * L * L);
    EXPECT_NEAR(cut.Spans(2).MMax, moment(5 * L / 8), kTolerance * q * L * L);
    EXPECT_NEAR(cut.Spans(2).MMaxPos, 5 * L / 8, 1e-5);
    for (Long t = 1; t <= 9; ++t) {
        const BeamStation& s = cut.Spans(2).Stations(t);
        EXPECT_NEAR(s.M, moment(s.X - L), kTolerance * q * L * L) << "x " << s.X;
    }
}

// A station beyond the span's last element, and every later one, keeps its
// values; X and Reserved are never written.
TEST(SpanModel, StationsBeyondTheSpanKeepTheirValues)
{
    BeamInput beam = MakeBeam({L, L}, {Support(kSupportPinned), Support(kSupportPinned),
                                       Support(kSupportPinned)},
                              q);
    SetStations(beam.Spans(1), {0.5f, 1.0f, 2.5f, 3.0f});
    for (BeamStation& s : beam.Spans(1).Stations) {
        s.Reserved = 7;
        s.M = 11;
        s.V = 13;
    }
    ASSERT_EQ(CBeam(&beam), 1);

    const ZArray<BeamStation>& stations = beam.Spans(1).Stations;
    EXPECT_NE(stations(1).M, 11);
    EXPECT_NE(stations(2).V, 13);
    for (Long t : {3, 4}) {
        EXPECT_EQ(stations(t).M, 11);
        EXPECT_EQ(stations(t).V, 13);
    }
    for (Long t = 1; t <= 4; ++t)
        EXPECT_EQ(stations(t).Reserved, 7);
    EXPECT_EQ(stations(3).X, 2.5f);
}

// Only StationCount stations are evaluated; the array's lower bound does not
// matter; a span without stations may have no array at all.
TEST(SpanModel, StationCountAndBounds)
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, q);
    beam.Spans(1).Stations.ReDim(-3, 0);
    for (BeamStation& s : beam.Spans(1).Stations)
        s.X = L / 2;
    beam.Spans(1).StationCount = 2;
    ASSERT_EQ(CBeam(&beam), 1);
    const ZArray<BeamStation>& stations = beam.Spans(1).Stations;
    EXPECT_NEAR(stations(-3).M, q * L * L / 8, kTolerance * q * L * L);
    EXPECT_NEAR(stations(-2).V, 0, kTolerance * q * L);
    EXPECT_EQ(stations(-1).M, 0);
    EXPECT_EQ(stations(0).M, 0);

    BeamInput bare = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, q);
    ASSERT_TRUE(bare.Spans(1).Stations.IsNull());
    ASSERT_EQ(CBeam(&bare), 1);
    EXPECT_TRUE(bare.Spans(1).Stations.IsNull());
}

// CBeam writes results only: every input field stays as it was.
TEST(SpanModel, InputsAreNotChanged)
{
    BeamInput beam = MakeBeam({L, L}, {Support(kSupportClamped), Spring(1, 1e7f),
                                       Support(kSupportPinned)},
                              q);
    beam.Spans(1).CutStart = 0.2f;
    beam.Spans(2).Load1End = 0;
    beam.Spans(2).Kink1 = 1.0f;
    SetStations(beam.Spans(2), {2.5f, 3.5f});
    const BeamInput before = beam;
    ASSERT_EQ(CBeam(&beam), 1);

    EXPECT_TRUE(beam.Nodes == before.Nodes);
    for (Long j = 1; j <= 2; ++j) {
        BeamSpan inputs = beam.Spans(j);
        inputs.MStart = inputs.MEnd = inputs.MMax = inputs.MMaxPos = 0;
        inputs.VStart = inputs.VEnd = 0;
        for (BeamStation& s : inputs.Stations)
            s.M = s.V = 0;
        EXPECT_TRUE(inputs == before.Spans(j)) << "span " << j;
    }
}

TEST(SpanModel, Version)
{
    EXPECT_EQ(GetBeamVersion(), 0.9f);
}
