#include "kernel/FlangeCoupling.h"

#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"

#include "core/CodeTables.h"
#include "core/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

Integer BoltCount(const TY_Flange& flange)
{
    return Integer(flange.Bolts.Nodexy.UBound());
}

bool IsPolarBolt(const TY_Bolts& bolts, int i)
{
    return bolts.PolarCoordinates.InBounds(i) && bolts.PolarCoordinates(i) != 0;
}

// Radius of bolt i from the flange axis (m), in the form the bolt was
// entered: its polar radius (older files hold a bolt below the axis with a
// negative radius), or the radius of its x, y point. The other form is the
// forms' copy, which the rules do not read.
Single BoltRadius(const TY_Bolts& bolts, int i)
{
    if (IsPolarBolt(bolts, i) && bolts.NodeRT.InBounds(i))
        return std::fabs(bolts.NodeRT(i).u);
    const TY_PointUV& p = bolts.Nodexy(i);
    return std::hypot(p.u, p.v);
}

Single MaterialFactorOr1(const MaterialsRef& materials, Long index, Long ruleSet)
{
    const CMat* material = index > 0 ? materials.Item(index) : nullptr;
    return material ? MaterialFactorK1(*material, ruleSet) : 1.0f;
}

// Distance from p to the line through a and b; no value for coincident a, b.
bool PointLineDistance(const TY_PointUV& p, const TY_PointUV& a, const TY_PointUV& b, Single& distance)
{
    const Single dx = b.u - a.u;
    const Single dy = b.v - a.v;
    const Single length = std::hypot(dx, dy);
    if (!(length > 0))
        return false;
    distance = std::fabs(dx * (p.v - a.v) - dy * (p.u - a.u)) / length;
    return true;
}

// Smallest distance (m) from p to the edge lines of the outline as stored
// (the closing edge counts only when the last node repeats the first). False
// when the outline has no edge line.
bool OutlineDistance(const ZArray<TY_PointUV>& outline, const TY_PointUV& p, Single& smallest)
{
    bool found = false;
    smallest = std::numeric_limits<Single>::max();
    for (int j = 1; j < outline.UBound(); ++j) {
        Single distance = 0;
        if (PointLineDistance(p, outline(j), outline(j + 1), distance)) {
            smallest = std::min(smallest, distance);
            found = true;
        }
    }
    return found;
}

bool HasEdgeLine(const ZArray<TY_PointUV>& outline)
{
    Single unused = 0;
    return OutlineDistance(outline, TY_PointUV{}, unused);
}

bool AnyBoltOutsideCircle(const TY_Flange& flange)
{
    for (int i = 1; i <= BoltCount(flange); ++i)
        if (BoltRadius(flange.Bolts, i) >= flange.FlangeDia / 2)
            return true;
    return false;
}

}  // namespace

Single MeanBoltRadius(const TY_Flange& flange)
{
    const TY_Bolts& bolts = flange.Bolts;
    const int n = BoltCount(flange);
    if (n == 0)
        return 0;
    TY_PointUV centre;
    for (int i = 1; i <= n; ++i) {
        centre.u += bolts.Nodexy(i).u;
        centre.v += bolts.Nodexy(i).v;
    }
    centre.u /= Single(n);
    centre.v /= Single(n);

    Single sum = 0;
    for (int i = 1; i <= n; ++i) {
        if (IsPolarBolt(bolts, i))
            sum += BoltRadius(bolts, i);
        else
            sum += std::hypot(bolts.Nodexy(i).u - centre.u, bolts.Nodexy(i).v - centre.v);
    }
    return sum / Single(n);
}

void CheckBoltEdgeDistances(const TY_Flange& flange, FlangeResult& r)
{
    const int n = BoltCount(flange);
    if (n == 0)
        return;
    r.EdgeChecks.ReDim(1, n);
    for (int i = 1; i <= n; ++i) {
        BoltEdgeCheck& check = r.EdgeChecks(i);
        if (flange.IsCircular) {
            check.EdgeActual = MetresToMillimetres(flange.FlangeDia / 2 - BoltRadius(flange.Bolts, i));
        } else {
            Single distance = 0;
            // An outline without an edge line leaves no distance to the edge.
            if (OutlineDistance(flange.FlangeNodes, flange.Bolts.Nodexy(i), distance))
                check.EdgeActual = MetresToMillimetres(distance);
        }
        check.EdgeRule = 1.2f * r.RuleBoltDia;
        // A bolt on the edge (distance 0) cannot be allowable.
        check.EdgeRatio = DemandRatio(check.EdgeRule, check.EdgeActual);
    }
}

void ComputeFlangeCoupling(const TY_Flange& flange, const MaterialsRef& materials, Single d, Single ks,
                           FlangeResult& r, Long ruleSet, Integer& status)
{
    r.RuleBoltCount = 6;
    const Integer n = BoltCount(flange);
    if (n == 0) {
        status = kFlangeNoBolts;
        return;
    }
    if (flange.IsCircular) {
        if (AnyBoltOutsideCircle(flange)) {
            status = kFlangeBoltsOutside;
            return;
        }
    } else if (!HasEdgeLine(flange.FlangeNodes)) {
        status = kFlangeNoOutline;
        return;
    }
    // The bolt formula divides by the stock factor, and a rule stock
    // diameter of 0 would make every bolt pass.
    if (!IsPositiveNumber(d) || !IsPositiveNumber(ks)) {
        status = kFlangeNoStockDiameter;
        return;
    }

    r.BoltCountRatio = DemandRatio(6.0f, Single(n));
    r.FlangeK1 = MaterialFactorOr1(materials, flange.iMat, ruleSet);
    r.BoltK1 = MaterialFactorOr1(materials, flange.Bolts.iMat, ruleSet);
    const Single kB = r.BoltK1;

    const Single e = MetresToMillimetres(MeanBoltRadius(flange));
    r.BoltRadius = e;
    if (!(e > 0)) {
        status = kFlangeNoBolts;
        return;
    }

    r.RuleBoltDia = BoltDiameter(d, kB, ks, n, e);
    CheckBoltEdgeDistances(flange, r);
    r.ShoulderRadius = 0.15f * d;

    const bool setA = codes::IsZarnRuleSet(ruleSet);
    const Integer countForThickness = setA ? std::min<Integer>(8, n) : n;
    const Single dbFlange = BoltDiameter(d, kB, ks, countForThickness, e);
    r.FlangeBoltDia = dbFlange;

    if (!(kB > 0)) {
        status = kFlangeNoBoltMaterial;
        return;
    }
    const Single kF = std::max(r.FlangeK1, 0.0f);
    r.RuleFlangeThickness = std::max(0.9f * dbFlange, dbFlange * std::sqrt(kF / kB));
    if (flange.Welded)
        r.RuleFlangeThickness *= 1.1f;
}
