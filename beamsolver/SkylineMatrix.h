// A symmetric matrix held by its profile, and its Cholesky factorisation.
//
// Column c keeps its entries from its first row that may be non-zero down to
// the diagonal; the entries below the diagonal are the mirror image and are
// not held. A banded matrix with a few longer columns, such as the stiffness
// matrix of a continuous beam with its spring couplings, so takes memory and
// time in proportion to its order.
#pragma once

#include "MatrixTools.h"

#include <cstddef>
#include <span>
#include <vector>

namespace stavik {

class SkylineMatrix {
public:
    // Makes this the zero matrix whose column c may be non-zero from row
    // firstRows[c] (at most c) down to the diagonal. The memory already held
    // is used again, so a matrix reset to a profile no larger than before
    // obtains none.
    void Reset(std::span<const size_t> firstRows);

    size_t Order() const { return firstRows_.size(); }
    size_t FirstRow(size_t column) const { return firstRows_[column]; }

    // Entry (row, column) for FirstRow(column) <= row <= column.
    double& At(size_t row, size_t column) { return values_[Offset(row, column)]; }
    double At(size_t row, size_t column) const { return values_[Offset(row, column)]; }

    // The columns right of the diagonal whose profile reaches down to row,
    // ascending: the entries of the row right of the diagonal that are held.
    std::span<const size_t> ColumnsReaching(size_t row) const;

private:
    size_t Offset(size_t row, size_t column) const
    {
        return columnStarts_[column] + (row - firstRows_[column]);
    }

    std::vector<size_t> firstRows_;
    std::vector<size_t> columnStarts_;  // where each column's first entry is held
    std::vector<double> values_;
    std::vector<size_t> reachStarts_;   // where each row's list of columns starts
    std::vector<size_t> reachingColumns_;
    std::vector<size_t> reachFill_;     // while resetting: where each row's list goes on
};

// Factorises a = L Lᵀ in place: each column's entries above the diagonal
// become the row of L left of its diagonal, whose diagonal goes to p; the
// diagonal of a stays. False at a pivot that is not positive or that is so
// small beside its diagonal entry that the matrix is singular but for
// rounding.
bool CholeskyDecompose(SkylineMatrix& a, Vector& p);

// Forward and backward substitution with the factor of CholeskyDecompose.
void CholeskySolve(const SkylineMatrix& a, const Vector& p, const Vector& f, Vector& x);

}  // namespace stavik
