// Moments and shear forces from the displacements, and their way back into
// the caller's spans. Along an element, x from its start, everything here is
// evaluated in single precision.
#pragma once

#include "BeamModel.h"
#include "MatrixTools.h"

namespace stavik {

// Bending moment at x from the element start:
// MStart + VStart x - qs x² / 2 + (qs - qe) x³ / (6 L).
Single MomentAt(const BeamElement& element, Single x);

// Shear force V(x) = a x² + b x + c.
struct ShearCoefficients {
    Single a = 0;
    Single b = 0;
    Single c = 0;
};
ShearCoefficients ShearCoefficientsOf(const BeamElement& element);

// The real roots of a x² + b x + c = 0: their number (0, 1 or 2), the
// unfound ones left at 0. The first root is (-b + √D) / (2a), the second
// (-b - √D) / (2a); each is computed in the form that avoids cancellation.
int QuadraticRoots(Single a, Single b, Single c, Single& root1, Single& root2);

// The element's signed moment of greatest magnitude and its position,
// from its ends and its points of zero shear.
void ElementMaxMoment(BeamElement& element);

// End moments and shears, greatest moment and station values of every
// element from the displacements of the solved system.
void ElementEndForces(std::vector<BeamElement>& elements, const Vector& displacements);

// Writes the span results and the station values into the caller's records.
void StoreSpanResults(BeamInput& input, const std::vector<BeamElement>& elements);

}  // namespace stavik
