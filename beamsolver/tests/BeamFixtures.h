// Small beams for the solver tests, laid out as the program lays them out:
// spans 1 to n, nodes 0 to n.
#pragma once

#include "Stavik.h"

#include <initializer_list>
#include <vector>

namespace beamtest {

constexpr Single kYoung = 2.06e11f;  // N/m²
constexpr Single kInertia = 1e-4f;   // m⁴
constexpr double kEI = double(kYoung * kInertia);

// The uniform load and span length of most cases.
constexpr Single q = 1.0e4f;  // N/m
constexpr Single L = 2.0f;    // m
constexpr double kTolerance = 2e-5;  // relative to the load's scale, for Single results

// A free node as the program writes one: sprung with two zero springs.
inline BeamNode FreeNode(Long node)
{
    BeamNode free;
    free.SupportType = kSupportSprung;
    free.Dof1 = 2 * node;
    free.Dof2 = 2 * node;
    return free;
}

inline BeamNode Support(Long type)
{
    BeamNode node;
    node.SupportType = type;
    return node;
}

// A spring to ground at the node's displacement.
inline BeamNode Spring(Long node, Single k)
{
    BeamNode spring = FreeNode(node);
    spring.K1 = k;
    return spring;
}

// A spring at the node's displacement, coupled to another degree of freedom.
inline BeamNode CoupledSpring(Long node, Single stiffness, Long otherDof, Single coupling)
{
    BeamNode spring = Spring(node, stiffness);
    spring.Dof2 = otherDof;
    spring.K2 = coupling;
    return spring;
}

// A beam of the given span lengths, each under a uniform load q, on the
// given nodes (one more than the spans).
inline BeamInput MakeBeam(std::initializer_list<Single> lengths, std::initializer_list<BeamNode> nodes,
                          Single q)
{
    BeamInput beam;
    beam.SpanCount = Long(lengths.size());
    beam.Spans.ReDim(1, beam.SpanCount);
    beam.Nodes.ReDim(0, beam.SpanCount);
    Long j = 1;
    for (Single length : lengths) {
        BeamSpan& span = beam.Spans(j++);
        span.Length = length;
        span.Young = kYoung;
        span.Inertia = kInertia;
        span.Load1Start = q;
        span.Load1End = q;
    }
    Long k = 0;
    for (const BeamNode& node : nodes)
        beam.Nodes(k++) = node;
    return beam;
}

// Asks for moment and shear at the given positions (from the beam start).
inline void SetStations(BeamSpan& span, const std::vector<Single>& positions)
{
    span.StationCount = Long(positions.size());
    span.Stations.ReDim(1, span.StationCount);
    for (Long t = 1; t <= span.StationCount; ++t)
        span.Stations(t).X = positions[size_t(t - 1)];
}

// Evenly spaced positions from start to end, both included.
inline std::vector<Single> Positions(Single start, Single end, int count)
{
    std::vector<Single> positions;
    for (int t = 0; t < count; ++t)
        positions.push_back(start + (end - start) * Single(t) / Single(count - 1));
    return positions;
}

}  // namespace beamtest
