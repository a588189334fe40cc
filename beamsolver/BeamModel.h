// The solver's own model: the caller's spans cut into beam elements.
#pragma once

#include "BeamRecords.h"

#include <vector>

namespace stavik {

// One beam element; the load on it is linear from LoadStart to LoadEnd.
struct BeamElement {
    std::vector<BeamStation> Stations;  // copies of the span's stations on it
    Single EI = 0;                      // bending stiffness
    Single Length = 0;
    Single LoadStart = 0;
    Single LoadEnd = 0;
    Long SpanIndex = 0;                 // span it belongs to, from 0
    bool IsCutPiece = false;            // between a span end and its cut
    // Results; MMaxPos from the element start.
    Single MStart = 0;
    Single MEnd = 0;
    Single MMax = 0;
    Single MMaxPos = 0;
    Single VStart = 0;
    Single VEnd = 0;
};

// A line of m elements and m + 1 nodes: node k stands at the start of
// element k, node m at the end of the last element.
struct BeamModel {
    std::vector<BeamElement> Elements;
    std::vector<BeamNode> Nodes;
};

// The distributed load of a span at x from its start: the sum of its two
// components, each linear or a triangle rising from or falling to its kink.
Single LoadAtPosition(const BeamSpan& span, Single x);

// Cuts the spans into elements: at the start and end cuts and at the load
// kinks, so that the load is linear along every element; hands each element
// the stations of its span that lie on it. The caller has checked that the
// arrays hold SpanCount spans, SpanCount + 1 nodes and every span's stations.
// The model is emptied first; its lists keep the memory they hold.
void SetupBeamModel(const BeamInput& input, BeamModel& model);

}  // namespace stavik
