// Assembly of the stiffness system of the beam and its solution.
//
// Degrees of freedom: node k has 2k (displacement) and 2k + 1 (rotation);
// element i joins nodes i and i + 1, so its four local degrees of freedom
// are the global 2i to 2i + 3. All arithmetic here is in double precision.
#pragma once

#include "BeamModel.h"
#include "MatrixTools.h"

#include <optional>

namespace stavik {

// The 4 × 4 stiffness matrix of an element over (displacement and rotation
// at its start, displacement and rotation at its end).
Matrix ElementStiffness(const BeamElement& element);

// The nodal loads equivalent to the element's linear load; a positive load
// acts in the negative displacement direction.
Vector FixedEndForces(const BeamElement& element);

// The global stiffness matrix (N × N, N = 2m + 2) and load vector (N).
Matrix AssembleStiffness(const std::vector<BeamElement>& elements);
Vector AssembleLoads(const std::vector<BeamElement>& elements);

// Imposes the supports and springs of the nodes on k and f (both changed)
// and solves for the displacements; nothing when the system cannot be
// factorised (the beam is a mechanism, or a stiffness or spring makes it
// unstable).
std::optional<Vector> ApplySupportsAndSolve(const std::vector<BeamNode>& nodes, Matrix& k,
                                            Vector& f);

// Solves a x = f reading a on and above its diagonal only; false, with x
// untouched, when a is not positive definite.
bool SolveSystem(const Matrix& a, size_t n, const Vector& f, Vector& x);

// Factorises a = L Lᵀ in place: L below the diagonal of a, its diagonal in p.
// Reads a on and above its diagonal only. False at a pivot that is not
// positive or that is so small beside its diagonal entry that the matrix is
// singular but for rounding.
bool CholeskyDecompose(Matrix& a, size_t n, Vector& p);

// Forward and backward substitution with the factor of CholeskyDecompose.
void CholeskySolve(const Matrix& a, size_t n, const Vector& p, const Vector& f, Vector& x);

}  // namespace stavik
