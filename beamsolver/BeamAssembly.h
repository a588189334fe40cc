// Assembly of the stiffness system of the beam and its solution.
//
// Degrees of freedom: node k has 2k (displacement) and 2k + 1 (rotation);
// element i joins nodes i and i + 1, so its four local degrees of freedom
// are the global 2i to 2i + 3. All arithmetic here is in double precision.
#pragma once

#include "BeamModel.h"
#include "SkylineMatrix.h"

#include <vector>

namespace stavik {

// The 4 × 4 stiffness matrix of an element over (displacement and rotation
// at its start, displacement and rotation at its end).
ElementMatrix ElementStiffness(const BeamElement& element);

// The nodal loads equivalent to the element's linear load; a positive load
// acts in the negative displacement direction.
ElementVector FixedEndForces(const BeamElement& element);

// The stiffness system of a beam (N × N, N = 2m + 2) and its solution. A
// system assembled again takes the memory of its last assembly.
struct StiffnessSystem {
    // The first row of each column of k that may be non-zero.
    std::vector<size_t> profile;
    // The stiffness matrix, held by its profile: the element blocks along the
    // diagonal and room for the springs of the sprung nodes above it; after
    // the solution, its factor.
    SkylineMatrix k;
    Vector f;  // the loads
    Vector p;  // the diagonal of the factor
    Vector x;  // the displacements
};

// Assembles k and f of the model. The caller has checked that every spring
// column lies in the model.
void AssembleSystem(const BeamModel& model, StiffnessSystem& system);

// Imposes the supports and springs of the nodes on k and f and solves for the
// displacements x; false when the system cannot be factorised (the beam is a
// mechanism, or a stiffness or spring makes it unstable).
bool ApplySupportsAndSolve(const std::vector<BeamNode>& nodes, StiffnessSystem& system);

}  // namespace stavik
