#include "MatrixTools.h"

namespace stavik {

void AddBlock(Matrix& target, const Matrix& block, size_t n, size_t offset)
{
    for (size_t r = 0; r < n; ++r)
        for (size_t c = 0; c < n; ++c)
            target[offset + r][offset + c] += block[r][c];
}

void AddVector(Vector& target, const Vector& v, size_t n, size_t offset)
{
    for (size_t r = 0; r < n; ++r)
        target[offset + r] += v[r];
}

Vector MatVecProduct(const Matrix& a, const Vector& v, size_t n)
{
    Vector out(n, 0.0);
    for (size_t r = 0; r < n; ++r)
        for (size_t c = 0; c < n; ++c)
            out[r] += a[r][c] * v[c];
    return out;
}

}  // namespace stavik
