/*
 * Turns a beam model into the linear system k x = f and solves it for the node displacements and
 * rotations. Node n owns unknowns 2n (displacement) and 2n + 1 (rotation), and element i joins
 * nodes i and i + 1. AssembleSystem sizes and fills k and f; ApplySupportsAndSolve then works the
 * supports into that same system and solves it in place, so each solve needs a fresh assembly.
 */
#include "BeamAssembly.h"

#include <algorithm>

namespace stavik {

// Rows and columns run displacement, rotation at the start, then the same at the end. Length is a
// divisor and must not be zero.
ElementMatrix ElementStiffness(const BeamElement& element)
{
    const double length = element.Length;
    const double d = element.EI / length;
    const double e = d / length;
    const double c = e / length;
    return {{
        {12 * c, 6 * e, -12 * c, 6 * e},
        {6 * e, 4 * d, -6 * e, 2 * d},
        {-12 * c, -6 * e, 12 * c, -6 * e},
        {6 * e, 2 * d, -6 * e, 4 * d},
    }};
}

// The load varies linearly along the element. With both ends at q the entries become -qL/2,
// -qL²/12, -qL/2 and qL²/12, so a positive load pushes towards negative displacement.
ElementVector FixedEndForces(const BeamElement& element)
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

namespace {

// The first row of each column that may be non-zero: an element couples its
// four degrees of freedom, a spring its node's displacement with its column.
// Only the entries on and above the diagonal are ever read.
void StiffnessProfile(const BeamModel& model, std::vector<size_t>& firstRows)
{
    firstRows.resize(2 * model.Nodes.size());
    for (size_t column = 0; column < firstRows.size(); ++column)
        firstRows[column] = column;
    for (size_t i = 0; i < model.Elements.size(); ++i) {
        // Two elements without springs give first rows 0, 0, 0, 0, 2, 2: the minimum keeps the
        // shared node's columns reaching up to the earlier element.
        for (size_t column = 2 * i; column < 2 * i + 4; ++column)
            firstRows[column] = std::min(firstRows[column], 2 * i);
    }
    for (size_t node = 0; node < model.Nodes.size(); ++node) {
        const BeamNode& support = model.Nodes[node];
        if (support.SupportType != kSupportSprung)
            continue;
        const size_t row = 2 * node;
        for (const Long dof : {support.Dof1, support.Dof2}) {
            // The index is not checked here; SolveBeam has already turned away columns outside the
            // model.
            const size_t column = size_t(dof);
            firstRows[column] = std::min(firstRows[column], row);
        }
    }
}

void AssembleStiffness(const std::vector<BeamElement>& elements, SkylineMatrix& k)
{
    for (size_t i = 0; i < elements.size(); ++i) {
        const ElementMatrix block = ElementStiffness(elements[i]);
        const size_t offset = 2 * i;
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = r; c < 4; ++c)
                k.At(offset + r, offset + c) += block[r][c];
    }
}

void AssembleLoads(const std::vector<BeamElement>& elements, Vector& f)
{
    f.assign(2 * elements.size() + 2, 0.0);
    for (size_t i = 0; i < elements.size(); ++i) {
        const ElementVector fixed = FixedEndForces(elements[i]);
        for (size_t r = 0; r < 4; ++r)
            f[2 * i + r] += fixed[r];
    }
}

}  // namespace

void AssembleSystem(const BeamModel& model, StiffnessSystem& system)
{
    StiffnessProfile(model, system.profile);
    // The profile must already cover the spring entries, for AddSpring writes to them later.
    system.k.Reset(system.profile);
    AssembleStiffness(model.Elements, system.k);
    AssembleLoads(model.Elements, system.f);
}

namespace {

// Holds degree of freedom r at zero: its row and column are cleared and its
// equation becomes x[r] = 0.
void HoldDegreeOfFreedom(SkylineMatrix& k, Vector& f, size_t r)
{
    // The held value is zero, so dropping the column leaves the other equations' loads unchanged.
    for (size_t row = k.FirstRow(r); row < r; ++row)
        k.At(row, r) = 0;
    for (size_t column : k.ColumnsReaching(r))
        k.At(r, column) = 0;
    k.At(r, r) = 1;
    f[r] = 0;
}

// A spring in a column left of the diagonal has no effect.
void AddSpring(SkylineMatrix& k, size_t row, Long dof, Single stiffness)
{
    const size_t column = size_t(dof);
    if (column >= row)
        k.At(row, column) += stiffness;
}

}  // namespace

bool ApplySupportsAndSolve(const std::vector<BeamNode>& nodes, StiffnessSystem& system)
{
    SkylineMatrix& k = system.k;
    Vector& f = system.f;
    // Nodes go in ascending order: a spring at node 1 may add to k(2, 4), and holding node 2
    // afterwards clears that entry again. The other way round, the spring would couple a held
    // unknown.
    for (size_t node = 0; node < nodes.size(); ++node) {
        const size_t r = 2 * node;
        const BeamNode& support = nodes[node];
        switch (support.SupportType) {
        case kSupportClamped:
            HoldDegreeOfFreedom(k, f, r + 1);
            HoldDegreeOfFreedom(k, f, r);
            break;
        case kSupportPinned:
            HoldDegreeOfFreedom(k, f, r);
            break;
        case kSupportSprung:
            AddSpring(k, r, support.Dof1, support.K1);
            AddSpring(k, r, support.Dof2, support.K2);
            break;
        default:  // free
            break;
        }
    }
    system.p.assign(k.Order(), 0.0);
    // On failure x still holds what an earlier call left there.
    if (!CholeskyDecompose(k, system.p))
        return false;
    system.x.assign(k.Order(), 0.0);
    CholeskySolve(k, system.p, f, system.x);
    return true;
}

}  // namespace stavik
