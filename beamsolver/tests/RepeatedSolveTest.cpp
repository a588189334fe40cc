// The solver keeps its working memory from one call to the next on the same
// thread. A call must give the results of a first call whatever was solved
// before it, refused models included, and threads solving at the same time
// must not disturb each other.
#include "BeamFixtures.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace beamtest;

namespace {

// A continuous beam of many spans that uses every working list: pinned and
// sprung nodes, a spring coupling two nodes, start and end cuts, triangular
// loads cut at their kinks, and stations on every span.
BeamInput LargeBeam()
{
    constexpr Long spans = 120;
    constexpr Single length = 0.8f;
    BeamInput beam;
    beam.SpanCount = spans;
    beam.Spans.ReDim(1, spans);
    beam.Nodes.ReDim(0, spans);
    for (Long j = 1; j <= spans; ++j) {
        BeamSpan& span = beam.Spans(j);
        span.Length = length;
        span.Young = kYoung;
        span.Inertia = kInertia * (1 + Single(j % 5));
        span.Load1Start = 1.0e4f + 50 * Single(j);
        span.Load1End = j % 3 == 0 ? 0 : 2.0e4f;
        span.Kink1 = j % 3 == 0 ? length / 3 : 0;
        span.CutStart = j % 4 == 0 ? 0.1f : 0;
        span.CutEnd = j % 7 == 0 ? 0.15f : 0;
        const Single start = length * Single(j - 1);
        SetStations(span, Positions(start + 0.05f, start + length - 0.05f, 3));
    }
    for (Long k = 0; k <= spans; ++k)
        beam.Nodes(k) = k % 3 == 0 ? Support(kSupportPinned) : Spring(k, 5.0e7f);
    // The displacement of node 2 held to that of node 4 by a spring.
    beam.Nodes(2).Dof2 = 8;
    beam.Nodes(2).K2 = 1.0e6f;
    return beam;
}

BeamInput SmallBeam()
{
    BeamInput beam = MakeBeam({1.5f, 2.0f}, {Support(kSupportClamped), Spring(1, 2.0e6f), Support(kSupportPinned)},
                              3.0e4f);
    SetStations(beam.Spans(1), Positions(0, 1.5f, 4));
    SetStations(beam.Spans(2), Positions(1.6f, 3.5f, 5));
    return beam;
}

// A mechanism: refused after its model is set up.
BeamInput FreeFloatingBeam()
{
    return MakeBeam({1.0f, 1.0f}, {FreeNode(0), FreeNode(1), FreeNode(2)}, 1.0e4f);
}

BeamInput Solved(BeamInput beam)
{
    EXPECT_EQ(CBeam(&beam), 1);
    return beam;
}

// What the first call of a new thread gives.
BeamInput SolvedOnAFreshThread(const BeamInput& beam)
{
    BeamInput result;
    std::thread([&] { result = Solved(beam); }).join();
    return result;
}

TEST(RepeatedSolve, ResultsDoNotDependOnWhatWasSolvedBefore)
{
    const BeamInput large = LargeBeam();
    const BeamInput small = SmallBeam();
    const BeamInput largeFirst = SolvedOnAFreshThread(large);
    const BeamInput smallFirst = SolvedOnAFreshThread(small);

    EXPECT_EQ(Solved(large), largeFirst);
    EXPECT_EQ(Solved(small), smallFirst);  // a smaller model in the larger arrays
    BeamInput refused = FreeFloatingBeam();
    EXPECT_EQ(CBeam(&refused), 0);
    EXPECT_EQ(refused, FreeFloatingBeam());
    EXPECT_EQ(Solved(small), smallFirst);  // after a model left half solved
    EXPECT_EQ(Solved(large), largeFirst);
}

TEST(RepeatedSolve, ThreadsSolvingAtOnceGetTheResultsOfAFirstCall)
{
    const BeamInput large = LargeBeam();
    const BeamInput small = SmallBeam();
    const BeamInput largeFirst = SolvedOnAFreshThread(large);
    const BeamInput smallFirst = SolvedOnAFreshThread(small);

    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (size_t t = 0; t < mismatches.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                const bool largeFirstThisRound = (round + t) % 2 == 0;
                mismatches[t] += !(Solved(largeFirstThisRound ? large : small)
                                   == (largeFirstThisRound ? largeFirst : smallFirst));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(mismatches.size(), 0));
}

}  // namespace
