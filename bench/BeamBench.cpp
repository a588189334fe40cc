// Cost of one CBeam call as the beam grows: a continuous beam of equal
// spans, one element each, pinned at every other node, under a linear load.
// The stiffness matrix is held by its profile, so the cost should grow
// linearly with the element count; the complexity report gives the fit.
#include "Stavik.h"

#include <benchmark/benchmark.h>

namespace {

BeamInput ContinuousBeam(Long elements)
{
    BeamInput beam;
    beam.SpanCount = elements;
    beam.Spans.ReDim(1, elements);
    beam.Nodes.ReDim(0, elements);
    for (Long j = 1; j <= elements; ++j) {
        BeamSpan& span = beam.Spans(j);
        span.Length = 0.5f;
        span.Young = 2.06e11f;
        span.Inertia = 1e-4f;
        span.Load1Start = 1.0e4f;
        span.Load1End = 2.0e4f;
    }
    for (Long k = 0; k <= elements; ++k) {
        BeamNode& node = beam.Nodes(k);
        if (k % 2 == 0 || k == elements) {
            node.SupportType = kSupportPinned;
        } else {
            node.SupportType = kSupportSprung;  // free: two zero springs
            node.Dof1 = node.Dof2 = 2 * k;
        }
    }
    return beam;
}

void BM_CBeam_SolveContinuousBeam(benchmark::State& state)
{
    BeamInput beam = ContinuousBeam(Long(state.range(0)));
    for (auto _ : state) {
        if (CBeam(&beam) != 1) {
            state.SkipWithError("CBeam refused the model");
            break;
        }
        benchmark::DoNotOptimize(beam.Spans(1).MMax);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_CBeam_SolveContinuousBeam)
    ->ArgName("elements")
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
