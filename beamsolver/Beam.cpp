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

}  // namespace

int16_t SolveBeam(BeamInput& input)
{
    if (input.SpanCount == 0 || !ArraysMatchCounts(input))
        return 0;

    BeamModel model = SetupBeamModel(input);
    if (model.Elements.empty() || !SpringColumnsInModel(model.Nodes))
        return 0;

    SkylineMatrix stiffness = AssembleStiffness(model);
    Vector loads = AssembleLoads(model.Elements);
    const std::optional<Vector> displacements =
        ApplySupportsAndSolve(model.Nodes, stiffness, loads);
    if (!displacements)
        return 0;

    ElementEndForces(model.Elements, *displacements);
    StoreSpanResults(input, model.Elements);
    return 1;
}

}  // namespace stavik
