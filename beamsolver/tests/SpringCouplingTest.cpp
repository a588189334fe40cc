// Springs that couple a node's displacement with a degree of freedom further
// along the beam, past its neighbouring nodes, checked against beams whose
// results they must equal.
#include "BeamFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace beamtest;

namespace {

constexpr Single k = 1.0e7f;
constexpr Single c = 4.0e6f;

// Three equal spans on two pins between the given end supports, with
// stations along every span.
BeamInput ThreeSpans(const BeamNode& start, const BeamNode& end)
{
    BeamInput beam = MakeBeam(
        {L, L, L}, {start, Support(kSupportPinned), Support(kSupportPinned), end}, q);
    for (Long j = 1; j <= 3; ++j)
        SetStations(beam.Spans(j), Positions(Single(j - 1) * L, Single(j) * L, 5));
    return beam;
}

void ExpectSameResults(const BeamInput& actual, const BeamInput& expected)
{
    const double scaleM = 1e-5 * q * L * L;
    const double scaleV = 1e-5 * q * L;
    for (Long j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const BeamSpan& a = actual.Spans(j);
        const BeamSpan& e = expected.Spans(j);
        EXPECT_NEAR(a.MStart, e.MStart, scaleM);
        EXPECT_NEAR(a.MEnd, e.MEnd, scaleM);
        EXPECT_NEAR(a.MMax, e.MMax, scaleM);
        EXPECT_NEAR(a.MMaxPos, e.MMaxPos, 1e-5 * L);
        EXPECT_NEAR(a.VStart, e.VStart, scaleV);
        EXPECT_NEAR(a.VEnd, e.VEnd, scaleV);
        for (Long t = 1; t <= a.StationCount; ++t) {
            EXPECT_NEAR(a.Stations(t).M, e.Stations(t).M, scaleM) << "station " << t;
            EXPECT_NEAR(a.Stations(t).V, e.Stations(t).V, scaleV) << "station " << t;
        }
    }
}

struct EquivalentCase {
    const char* name;
    std::function<BeamInput()> coupled;
    std::function<BeamInput()> equivalent;
};

const EquivalentCase kCases[] = {
    // The beam and its load are symmetric, so both ends sink alike and each
    // end spring carries (k + c) times its settlement.
    {"ends coupled across three spans",
     [] { return ThreeSpans(CoupledSpring(0, k, 6, c), Spring(3, k)); },
     [] { return ThreeSpans(Spring(0, k + c), Spring(3, k + c)); }},
    // Holding a degree of freedom clears its column, the coupling included.
    {"coupling into a pinned node",
     [] { return ThreeSpans(CoupledSpring(0, k, 6, c), Support(kSupportPinned)); },
     [] { return ThreeSpans(Spring(0, k), Support(kSupportPinned)); }},
};

}  // namespace

TEST(SpringCoupling, CouplingPastTheNeighboursActsLikeItsEquivalent)
{
    for (const EquivalentCase& test : kCases) {
        SCOPED_TRACE(test.name);
        BeamInput coupled = test.coupled();
        BeamInput equivalent = test.equivalent();
        ASSERT_EQ(CBeam(&coupled), 1);
        ASSERT_EQ(CBeam(&equivalent), 1);
        ExpectSameResults(coupled, equivalent);
    }
}
