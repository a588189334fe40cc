// The fixed-size matrix and vector of one beam element and the solver's
// vector, in double precision.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace stavik {

using Vector = std::vector<double>;

// Over the element's four degrees of freedom: displacement and rotation at
// its start, displacement and rotation at its end.
using ElementVector = std::array<double, 4>;
using ElementMatrix = std::array<ElementVector, 4>;

// a v, each row summed from its first column on.
ElementVector Product(const ElementMatrix& a, const ElementVector& v);

}  // namespace stavik
