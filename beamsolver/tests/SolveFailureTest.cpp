// Models the solver must refuse: CBeam gives 0 and leaves the records as
// they were.
#include "BeamFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace beamtest;

namespace {

constexpr Single kUntouched = 4321.0f;  // a result value no solve would give

// Fills every result field so that a write shows.
void MarkResults(BeamInput& beam)
{
    for (BeamSpan& span : beam.Spans) {
        span.MStart = span.MEnd = span.MMax = span.MMaxPos = kUntouched;
        span.VStart = span.VEnd = kUntouched;
    }
}

void ExpectRefusedUntouched(BeamInput& beam)
{
    MarkResults(beam);
    const BeamInput before = beam;
    EXPECT_EQ(CBeam(&beam), 0);
    EXPECT_TRUE(beam == before);
}

struct MechanismCase {
    const char* name;
    std::function<BeamInput()> make;
};

const MechanismCase kMechanisms[] = {
    {"only free supports",
     [] { return MakeBeam({L, L}, {FreeNode(0), FreeNode(1), FreeNode(2)}, q); }},
    {"free supports of another type",
     [] { return MakeBeam({L}, {Support(3), Support(-1)}, q); }},
    {"one pinned node",
     [] { return MakeBeam({L}, {Support(kSupportPinned), FreeNode(1)}, q); }},
    {"pinned at one end of two spans",
     [] { return MakeBeam({L, L}, {FreeNode(0), FreeNode(1), Support(kSupportPinned)}, q); }},
    {"one spring",
     [] { return MakeBeam({L}, {Spring(0, 1e6f), FreeNode(1)}, q); }},
    {"zero stiffness",
     [] {
         BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, q);
         beam.Spans(1).Young = 0;
         return beam;
     }},
    {"zero stiffness, start free",
     [] {
         BeamInput beam = MakeBeam({L}, {FreeNode(0), Support(kSupportClamped)}, q);
         beam.Spans(1).Inertia = 0;
         return beam;
     }},
    // Each half then hangs on one pin.
    {"zero-stiffness span splitting the beam",
     [] {
         BeamInput beam = MakeBeam(
             {L, L, L},
             {Support(kSupportPinned), FreeNode(1), FreeNode(2), Support(kSupportPinned)}, q);
         beam.Spans(2).Young = 0;
         return beam;
     }},
    {"negative spring",
     [] { return MakeBeam({L}, {Support(kSupportPinned), Spring(1, -1e8f)}, q); }},
    // Springs k at both ends coupled by -2k: a common settlement of both
    // ends meets the spring energy 2k - 4k < 0.
    {"coupled springs not positive definite",
     [] { return MakeBeam({L}, {CoupledSpring(0, 1e6f, 2, -2e6f), Spring(1, 1e6f)}, q); }},
    {"zero length",
     [] { return MakeBeam({0.0f}, {Support(kSupportPinned), Support(kSupportPinned)}, q); }},
};

}  // namespace

TEST(SolveFailure, MechanismsAndUnstableModelsAreRefused)
{
    for (const MechanismCase& c : kMechanisms) {
        SCOPED_TRACE(c.name);
        BeamInput beam = c.make();
        ExpectRefusedUntouched(beam);
    }
}

// The same springs with a coupling that keeps the matrix positive definite
// carry the beam: the two reactions balance the load.
TEST(SolveFailure, PositiveDefiniteCoupledSpringsSolve)
{
    BeamInput beam = MakeBeam({L}, {CoupledSpring(0, 1e6f, 2, 5e5f), Spring(1, 1e6f)}, q);
    ASSERT_EQ(CBeam(&beam), 1);
    EXPECT_NEAR(beam.Spans(1).VStart - beam.Spans(1).VEnd, q * L, 1e-4 * q * L);
    EXPECT_NEAR(beam.Spans(1).MMax, q * L * L / 8, 1e-4 * q * L * L);
}

// Only the entry on or above the diagonal counts: a spring whose column lies
// below its row changes nothing.
TEST(SolveFailure, SpringBelowDiagonalHasNoEffect)
{
    BeamInput plain = MakeBeam(
        {L, L}, {Support(kSupportPinned), FreeNode(1), Support(kSupportClamped)}, q);
    BeamInput withSpring = plain;
    withSpring.Nodes(1).Dof1 = 1;  // node 1's row is 2
    withSpring.Nodes(1).K1 = 1e9f;
    ASSERT_EQ(CBeam(&plain), 1);
    ASSERT_EQ(CBeam(&withSpring), 1);
    EXPECT_TRUE(plain.Spans == withSpring.Spans);
}

TEST(SolveFailure, NoSpanIsRefused)
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, q);
    beam.SpanCount = 0;
    ExpectRefusedUntouched(beam);

    BeamInput empty;
    EXPECT_EQ(CBeam(&empty), 0);
    EXPECT_EQ(CBeam(nullptr), 0);
}

// Counts that promise more than the arrays hold, or a spring column outside
// the model, are refused instead of reaching outside the caller's memory.
TEST(SolveFailure, InconsistentCountsAreRefused)
{
    auto pinned = [] {
        return MakeBeam({L, L}, {Support(kSupportPinned), FreeNode(1), Support(kSupportPinned)},
                        q);
    };
    const std::function<void(BeamInput&)> breakers[] = {
        [](BeamInput& b) { b.SpanCount = 3; },
        [](BeamInput& b) { b.SpanCount = -1; },
        [](BeamInput& b) { b.Nodes.ReDimPreserve(1); },
        [](BeamInput& b) { b.Spans.Erase(); },
        [](BeamInput& b) { b.Spans(1).StationCount = 2; },
        [](BeamInput& b) {
            SetStations(b.Spans(1), {0.5f});
            b.Spans(1).StationCount = 2;
        },
        [](BeamInput& b) { b.Spans(1).StationCount = -1; },
        [](BeamInput& b) { b.Nodes(1).Dof1 = 6; },
        [](BeamInput& b) { b.Nodes(1).Dof2 = -1; },
    };
    for (size_t k = 0; k < std::size(breakers); ++k) {
        SCOPED_TRACE(k);
        BeamInput beam = pinned();
        breakers[k](beam);
        ExpectRefusedUntouched(beam);
    }
}

// A spring column is only read for sprung nodes.
TEST(SolveFailure, SpringColumnsOfOtherNodesAreNotRead)
{
    BeamInput beam = MakeBeam({L}, {Support(kSupportPinned), Support(kSupportPinned)}, q);
    beam.Nodes(0).Dof1 = 99;
    beam.Nodes(1).Dof2 = -5;
    EXPECT_EQ(CBeam(&beam), 1);
}
