/*
 * Multiplies an element's matrix by a vector, as when displacements become end forces.
 */
#include "MatrixTools.h"

namespace stavik {

ElementVector Product(const ElementMatrix& a, const ElementVector& v)
{
    ElementVector out{};
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 4; ++c)
            out[r] += a[r][c] * v[c];
    return out;
}

}  // namespace stavik
