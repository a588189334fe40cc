// Assembly of the stiffness system of the beam and its solution.
//
// Degrees of freedom: node k has 2k (displacement) and 2k + 1 (rotation);
// element i joins nodes i and i + 1, so its four local degrees of freedom
// are the global 2i to 2i + 3. All arithmetic here is in double precision.
#pragma once

#include "BeamModel.h"
#include "SkylineMatrix.h"

#include <optional>

namespace stavik {

// The 4 × 4 stiffness matrix of an element over (displacement and rotation
// at its start, displacement and rotation at its end).
ElementMatrix ElementStiffness(const BeamElement& element);

// The nodal loads equivalent to the element's linear load; a positive load
// acts in the negative displacement direction.
ElementVector FixedEndForces(const BeamElement& element);

// The global stiffness matrix (N × N, N = 2m + 2), held by its profile: the
// element blocks along the diagonal and room for the springs of the sprung
// nodes above it. The caller has checked that every spring column lies in
// the model.
SkylineMatrix AssembleStiffness(const BeamModel& model);

// The global load vector (N).
Vector AssembleLoads(const std::vector<BeamElement>& elements);

// Imposes the supports and springs of the nodes on k and f (both changed)
// and solves for the displacements; nothing when the system cannot be
// factorised (the beam is a mechanism, or a stiffness or spring makes it
// unstable). k holds its factor afterwards.
std::optional<Vector> ApplySupportsAndSolve(const std::vector<BeamNode>& nodes, SkylineMatrix& k,
                                            Vector& f);

}  // namespace stavik
