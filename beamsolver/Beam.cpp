#include "Beam.h"

#include "BeamAssembly.h"
#include "BeamModel.h"
#include "BeamResults.h"
#include "RecordArrays.h"

namespace stavik {

namespace {

// The arrays hold at least what the counts promise.
bool ArraysMatchCounts(const BeamInput& input)
{
    if (input.SpanCount < 0)
        return false;
    const size_t spanCount = size_t(input.SpanCount);
    const std::span<const BeamSpan> spans = ElementsOf(input.Spans);
    if (spans.size() < spanCount || ElementsOf(input.Nodes).size() < spanCount + 1)
        return false;
    for (size_t j = 0; j < spanCount; ++j) {
        const BeamSpan& span = spans[j];
        if (span.StationCount < 0)
            return false;
        if (span.StationCount > 0 && ElementsOf(span.Stations).size() < size_t(span.StationCount))
            return false;
    }
    return true;
}

// Every spring column names a degree of freedom of the model.
bool SpringColumnsInModel(const std::vector<BeamNode>& nodes)
{
    const Long dofCount = Long(2 * nodes.size());
    auto inModel = [dofCount](Long dof) { return dof >= 0 && dof < dofCount; };
    for (const BeamNode& node : nodes) {
        if (node.SupportType == kSupportSprung && !(inModel(node.Dof1) && inModel(node.Dof2)))
            return false;
    }
    return true;
}

// The working memory of a solution. Each thread keeps its own from one call
// to the next: a model solved again finds its lists and its matrix already
// sized, instead of taking fresh pages from the allocator (and zeroing them)
// at every call. Nothing but memory is carried over, for every call sets up
// all it reads, and threads share nothing. The memory is that of the largest
// model the thread has solved, released when the thread ends.
struct Workspace {
    BeamModel model;
    StiffnessSystem system;
};

}  // namespace

int16_t SolveBeam(BeamInput& input)
{
    if (input.SpanCount == 0 || !ArraysMatchCounts(input))
        return 0;

    thread_local Workspace work;
    BeamModel& model = work.model;
    SetupBeamModel(input, model);
    if (model.Elements.empty() || !SpringColumnsInModel(model.Nodes))
        return 0;

    AssembleSystem(model, work.system);
    if (!ApplySupportsAndSolve(model.Nodes, work.system))
        return 0;

    ElementEndForces(model.Elements, work.system.x);
    StoreSpanResults(input, model.Elements);
    return 1;
}

}  // namespace stavik
