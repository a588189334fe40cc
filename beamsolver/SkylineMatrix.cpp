#include "SkylineMatrix.h"

#include <algorithm>
#include <cmath>

namespace stavik {

void SkylineMatrix::Reset(std::span<const size_t> firstRows)
{
    const size_t n = firstRows.size();
    firstRows_.assign(firstRows.begin(), firstRows.end());
    columnStarts_.resize(n);
    reachStarts_.assign(n + 1, 0);
    size_t held = 0;
    for (size_t column = 0; column < n; ++column) {
        columnStarts_[column] = held;
        held += column - firstRows_[column] + 1;
        for (size_t row = firstRows_[column]; row < column; ++row)
            ++reachStarts_[row + 1];
    }
    values_.assign(held, 0.0);

    for (size_t row = 0; row < n; ++row)
        reachStarts_[row + 1] += reachStarts_[row];
    reachingColumns_.resize(reachStarts_[n]);
    reachFill_.assign(reachStarts_.begin(), reachStarts_.end() - 1);
    for (size_t column = 0; column < n; ++column) {
        for (size_t row = firstRows_[column]; row < column; ++row)
            reachingColumns_[reachFill_[row]++] = column;
    }
}

std::span<const size_t> SkylineMatrix::ColumnsReaching(size_t row) const
{
    return {reachingColumns_.data() + reachStarts_[row], reachStarts_[row + 1] - reachStarts_[row]};
}

namespace {

// A pivot below this fraction of its diagonal entry has lost more than ten of
// the sixteen digits of a double: the matrix is singular but for rounding (a
// mechanism, whose pivot comes out as a tiny number of either sign) or too
// ill-conditioned to give results good to single precision.
constexpr double kSmallestRelativePivot = 1e-10;

}  // namespace

// Row j of L is worked out left to right from the rows above it. Outside the
// profile L is zero, so each sum runs over the rows both columns hold, from
// the diagonal upwards.
bool CholeskyDecompose(SkylineMatrix& a, Vector& p)
{
    for (size_t j = 0; j < a.Order(); ++j) {
        const size_t first = a.FirstRow(j);
        for (size_t i = first; i < j; ++i) {
            double s = a.At(i, j);
            const size_t shared = std::max(first, a.FirstRow(i));
            for (size_t k = i; k-- > shared;)
                s -= a.At(k, i) * a.At(k, j);
            a.At(i, j) = s / p[i];
        }
        double s = a.At(j, j);
        for (size_t k = j; k-- > first;)
            s -= a.At(k, j) * a.At(k, j);
        // A NaN fails this test too.
        if (!(s > 0 && s > kSmallestRelativePivot * a.At(j, j)))
            return false;
        p[j] = std::sqrt(s);
    }
    return true;
}

void CholeskySolve(const SkylineMatrix& a, const Vector& p, const Vector& f, Vector& x)
{
    const size_t n = a.Order();
    for (size_t i = 0; i < n; ++i) {
        double s = f[i];
        for (size_t k = i; k-- > a.FirstRow(i);)
            s -= a.At(k, i) * x[k];
        x[i] = s / p[i];
    }
    for (size_t i = n; i-- > 0;) {
        double s = x[i];
        for (size_t k : a.ColumnsReaching(i))
            s -= a.At(i, k) * x[k];
        x[i] = s / p[i];
    }
}

}  // namespace stavik
