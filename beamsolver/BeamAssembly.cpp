#include "BeamAssembly.h"

#include <cmath>

namespace stavik {

Matrix ElementStiffness(const BeamElement& element)
{
    const double length = element.Length;
    const double d = element.EI / length;
    const double e = d / length;
    const double c = e / length;
    const double values[4][4] = {
        {12 * c, 6 * e, -12 * c, 6 * e},
        {6 * e, 4 * d, -6 * e, 2 * d},
        {-12 * c, -6 * e, 12 * c, -6 * e},
        {6 * e, 2 * d, -6 * e, 4 * d},
    };
    Matrix k(4, 4);
    for (size_t r = 0; r < 4; ++r)
        for (size_t col = 0; col < 4; ++col)
            k[r][col] = values[r][col];
    return k;
}

Vector FixedEndForces(const BeamElement& element)
{
    const double qs = element.LoadStart;
    const double qe = element.LoadEnd;
    const double length = element.Length;
    const double squared = length * length;
    return {
        -(7 * qs + 3 * qe) * length / 20,
        -(3 * qs + 2 * qe) * squared / 60,
        -(3 * qs + 7 * qe) * length / 20,
        (2 * qs + 3 * qe) * squared / 60,
    };
}

Matrix AssembleStiffness(const std::vector<BeamElement>& elements)
{
    const size_t n = 2 * elements.size() + 2;
    Matrix k(n, n);
    for (size_t i = 0; i < elements.size(); ++i)
        AddBlock(k, ElementStiffness(elements[i]), 4, 2 * i);
    return k;
}

Vector AssembleLoads(const std::vector<BeamElement>& elements)
{
    Vector f(2 * elements.size() + 2, 0.0);
    for (size_t i = 0; i < elements.size(); ++i)
        AddVector(f, FixedEndForces(elements[i]), 4, 2 * i);
    return f;
}

namespace {

// Holds degree of freedom r at zero: its row and column are cleared and its
// equation becomes x[r] = 0.
void HoldDegreeOfFreedom(Matrix& k, Vector& f, size_t n, size_t r)
{
    for (size_t c = 0; c < n; ++c) {
        k[r][c] = 0;
        k[c][r] = 0;
    }
    k[r][r] = 1;
    f[r] = 0;
}

}  // namespace

std::optional<Vector> ApplySupportsAndSolve(const std::vector<BeamNode>& nodes, Matrix& k,
                                            Vector& f)
{
    const size_t n = 2 * nodes.size();
    for (size_t node = 0; node < nodes.size(); ++node) {
        const size_t r = 2 * node;
        const BeamNode& support = nodes[node];
        switch (support.SupportType) {
        case kSupportClamped:
            HoldDegreeOfFreedom(k, f, n, r + 1);
            HoldDegreeOfFreedom(k, f, n, r);
            break;
        case kSupportPinned:
            HoldDegreeOfFreedom(k, f, n, r);
            break;
        case kSupportSprung:
            k[r][size_t(support.Dof1)] += support.K1;
            k[r][size_t(support.Dof2)] += support.K2;
            break;
        default:  // free
            break;
        }
    }
    Vector x(n, 0.0);
    if (!SolveSystem(k, n, f, x))
        return std::nullopt;
    return x;
}

bool SolveSystem(const Matrix& a, size_t n, const Vector& f, Vector& x)
{
    Matrix factor = a;
    Vector p(n, 0.0);
    if (!CholeskyDecompose(factor, n, p))
        return false;
    CholeskySolve(factor, n, p, f, x);
    return true;
}

namespace {

// A pivot below this fraction of its diagonal entry has lost more than ten of
// the sixteen digits of a double: the matrix is singular but for rounding (a
// mechanism, whose pivot comes out as a tiny number of either sign) or too
// ill-conditioned to give results good to single precision.
constexpr double kSmallestRelativePivot = 1e-10;

}  // namespace

bool CholeskyDecompose(Matrix& a, size_t n, Vector& p)
{
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i; j < n; ++j) {
            double s = a[i][j];
            for (size_t k = i; k-- > 0;)
                s -= a[i][k] * a[j][k];
            if (j == i) {
                // A NaN fails this test too.
                if (!(s > 0 && s > kSmallestRelativePivot * a[i][i]))
                    return false;
                p[i] = std::sqrt(s);
            } else {
                a[j][i] = s / p[i];
            }
        }
    }
    return true;
}

void CholeskySolve(const Matrix& a, size_t n, const Vector& p, const Vector& f, Vector& x)
{
    for (size_t i = 0; i < n; ++i) {
        double s = f[i];
        for (size_t k = i; k-- > 0;)
            s -= a[i][k] * x[k];
        x[i] = s / p[i];
    }
    for (size_t i = n; i-- > 0;) {
        double s = x[i];
        for (size_t k = i + 1; k < n; ++k)
            s -= a[k][i] * x[k];
        x[i] = s / p[i];
    }
}

}  // namespace stavik
