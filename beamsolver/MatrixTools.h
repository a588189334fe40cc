// The small dense matrix and vector toolkit of the solver, in double
// precision.
#pragma once

#include <cstddef>
#include <vector>

namespace stavik {

using Vector = std::vector<double>;

// A zero-filled matrix held row after row in one block.
class Matrix {
public:
    Matrix(size_t rows, size_t columns) : columns_(columns), values_(rows * columns, 0.0) {}

    double* operator[](size_t row) { return values_.data() + row * columns_; }
    const double* operator[](size_t row) const { return values_.data() + row * columns_; }

private:
    size_t columns_;
    std::vector<double> values_;
};

// target[offset + r][offset + c] += block[r][c] for an n × n block.
void AddBlock(Matrix& target, const Matrix& block, size_t n, size_t offset);

// target[offset + r] += v[r] for r from 0 to n - 1.
void AddVector(Vector& target, const Vector& v, size_t n, size_t offset);

// a v for an n × n matrix a.
Vector MatVecProduct(const Matrix& a, const Vector& v, size_t n);

}  // namespace stavik
