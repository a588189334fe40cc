/*
 * Sizes the conical joint between the stock and the part pushed onto it: required dimensions,
 * taper limits, push-up pressure, length and force, and key areas. ComputeConeCoupling drives the
 * run and fills one ConeResult step by step, so order matters: K1, ReH, Taper and MeanDia must be
 * set before the helpers that read them back. Status is written only on failure, a later failure
 * replaces an earlier one, and success leaves the caller's value untouched.
 */
#include "kernel/ConeCoupling.h"

#include "kernel/PlaneGeometry.h"
#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"

#include "core/CodeTables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Single kFriction = 0.15f;   // mu0
constexpr Single kRoughness = 0.01f;  // mean roughness Rtm, mm

bool IsRuleSetA(Long ruleSet)
{
    return codes::IsZarnRuleSet(ruleSet);
}

// Pressure factor of a gudgeon whose bore and outer diameters have the ratio a.
Single PressureShape(Single a)
{
    // For a = 0.5 this gives 0.75 / 1.75 = 0.43. It falls to 0 at a = 1 and turns negative beyond,
    // when no gudgeon wall is left.
    return (1.0f - a * a) / std::sqrt(3.0f + a * a * a * a);
}

// Rule values of the massive part and of the nut, steps that need du, dG
// and d0 (status kConeWrongGeometry when one is missing).
void CheckDimensions(Long ruleSet, const TY_Cone& cone, ConeResult& r, Integer& status)
{
    // A missing du skips only the checks built on it; the nut checks below still run.
    const Single du = cone.DStoCou;
    if (!(du > 0)) {
        status = kConeWrongGeometry;
    } else if (IsRuleSetA(ruleSet)) {
        // Needs r.K1 from the caller. With du = 400 and K1 = 1 the length is 600; K1 = 0.78 lowers
        // it to about 530.
        r.RuleTi = 1.5f * du * std::sqrt(r.K1);
        r.TiRatio = CapacityRatio(cone.ti, r.RuleTi);
        r.RuleDg = 0.65f * du;
        r.DgRatio = CapacityRatio(cone.Dg, r.RuleDg);
        r.RuleDE = 1.25f * du;
        r.DERatio = CapacityRatio(cone.DE, r.RuleDE);
    } else {
        r.RuleTs = 1.5f * du;
        r.TsRatio = CapacityRatio(cone.Ts, r.RuleTs);
        r.RuleDg = 0.65f * du;
        r.DgRatio = CapacityRatio(cone.Dg, r.RuleDg);
        r.RuleDE = 0.75f * (du + cone.D0);
        r.DERatio = CapacityRatio(cone.DE, r.RuleDE);
    }

    if (cone.Dg > 0) {
        r.RuleTn = 0.6f * cone.Dg;
        r.TnRatio = CapacityRatio(cone.Tn, r.RuleTn);
    } else {
        status = kConeWrongGeometry;
    }

    // One of the two diameters is enough here, as the larger demand governs: dG = 300 and d0 = 340
    // give max(450, 408) = 450.
    if (cone.Dg == 0 && cone.D0 == 0) {
        status = kConeWrongGeometry;
    } else {
        r.RuleDn = std::max(1.5f * cone.Dg, 1.2f * cone.D0);
        r.DnRatio = CapacityRatio(cone.Dn, r.RuleDn);
    }
}

}  // namespace

// Returns a copy, and default steel for index 0 or an index the table does not hold, so callers
// need no null check.
CMat ConeMaterial(const MaterialsRef& materials, Long index)
{
    const CMat* stored = index > 0 ? materials.Item(index) : nullptr;
    if (stored)
        return *stored;
    CMat steel;
    steel.SetMatType(kMatSteel);
    return steel;
}

Single ConeMaterialYield(const CMat& m, Long ruleSet)
{
    // Aluminium under the yacht rules takes its strength from its material factor; other cases use
    // yield and tensile strength together.
    if (ruleSet == codes::kYachts && IsAluminium(m))
        return MaterialReferenceStress(m, MaterialFactorK(m, ruleSet));
    return RuleYieldStress(m.Yield(), m.Tensile());
}

void ComputeConeCoupling(Long ruleSet, const TY_Cone& cone, const MaterialsRef& materials, Single ks,
                         Long stockMaterial, Single dt, Single da, Single Mb, ConeResult& r,
                         Integer& status)
{
    // Clearing first means an early return leaves no figures from a previous run.
    r = ConeResult{};
    // The yield moment divides by the stock factor, and a rule stock diameter
    // of 0 would ask for no push-up pressure at all.
    if (!IsPositiveNumber(dt) || !IsPositiveNumber(ks)) {
        status = kConeNoStockDiameter;
        return;
    }

    // The lookup is repeated to tell a real material from the steel fallback: without one K1 is
    // exactly 1, while E and ReH still come from the fallback.
    const CMat* stored = cone.iMAt > 0 ? materials.Item(cone.iMAt) : nullptr;
    const CMat gudgeon = ConeMaterial(materials, cone.iMAt);
    r.K1 = stored ? MaterialFactorK1(gudgeon, ruleSet) : 1.0f;
    const Single E = gudgeon.Young();
    r.ReH = ConeMaterialYield(gudgeon, ruleSet);

    const Single MY = StockYieldMoment(dt, da, ks);
    r.YieldMoment = MY;
    r.BendingMoment = Mb;

    const bool setA = IsRuleSetA(ruleSet);
    // Rule set A measures the taper over lc but the pressure over ti; the others use Ts for both.
    const Single coneLength = setA ? cone.lc : cone.Ts;
    if (coneLength > 0)
        r.Taper = (cone.DStoCou - cone.D0) / coneLength;
    else
        status = kConeWrongGeometry;
    const Single c = r.Taper;

    CheckDimensions(ruleSet, cone, r, status);

    // Equals (du + d0) / 2 when the length is positive: 400 and 340 over 600 give a taper of 0.1
    // and a mean of 370.
    r.MeanDia = cone.DStoCou - 0.5f * c * coneLength;
    const Single pressureLength = setA ? cone.ti : cone.Ts;
    const Boolean ruleSet2 = ToBoolean(ruleSet == codes::kCsrBulk);

    // This branch computes no key, so friction must carry the whole yield moment; the other branch
    // sizes a key and leaves half to friction.
    if (cone.WithLockKey) {
        r.TaperMin = 1.0f / 20.0f;
        r.TaperMax = 1.0f / 12.0f;
        if (setA) {
            r.WasherDia = std::max(1.6f * cone.Dg, 1.3f * cone.D0);
            r.WasherThickness = 0.09f * cone.Dg;
        }
        if (cone.DE != 0)
            ConePushUpPressure(r, MY, pressureLength, cone.DE, Mb, E, ruleSet2, status, ruleSet);
        else
            status = kConeWrongGeometry;
    } else {
        // Steeper cones are accepted here: a taper of 0.1 lies within 0.083 to 0.125 but exceeds
        // the other branch's upper limit of 0.083.
        r.TaperMin = 1.0f / 12.0f;
        r.TaperMax = 1.0f / 8.0f;
        // Reads r.ReH, so it must follow the gudgeon's yield stress above.
        ConeKeyShearArea(r, materials, cone.iKeyMat, r.MeanDia, MY, stockMaterial, ruleSet);
        ConePushUpPressure(r, MY / 2, pressureLength, cone.DE, Mb, E, ruleSet2, status, ruleSet);
    }

    r.TaperMinRatio = CapacityRatio(c, r.TaperMin);
    r.TaperMaxRatio = DemandRatio(c, r.TaperMax);
}

void ConePushUpPressure(ConeResult& r, Single M, Single l, Single dE, Single Mb, Single E,
                        Boolean ruleSet2Flag, Integer& status, Long ruleSet)
{
    if (!(l > 0)) {
        status = kConeWrongGeometry;
        return;
    }
    const Single dm = r.MeanDia;
    if (!(dm > 0) || !(dE > 0)) {
        status = kConeNullMeanDiameter;
        return;
    }

    // The factor 1000 turns Nm into Nmm. M = 100000, dm = 370 and l = 600 give about 5.2 N/mm²; Mb
    // = 50000 gives 2.25 below, so the torque governs.
    r.Preq1 = 2.0f * M * 1000.0f / (dm * dm * l * geo::kPi * kFriction);
    r.Preq2 = 6.0f * Mb * 1000.0f / (l * l * dm);
    r.Preq = std::max(r.Preq2, r.Preq1);

    const Single a = dm / dE;
    // Rule set A also deducts a bending share, so a large Mb can push the permissible pressure
    // below 0.
    if (IsRuleSetA(ruleSet))
        r.Pperm = 0.95f * r.ReH * PressureShape(a) - 3.5f * Mb * 1000.0f / (l * l * dm);
    else
        r.Pperm = 0.8f * r.ReH * PressureShape(a);
    // A permissible pressure of 0 or less leaves no pressure allowable.
    r.PressureRatio = DemandRatio(r.Preq, r.Pperm);

    const Single c = r.Taper;
    // Length and force need a slope; the pressures already stored remain valid.
    if (c == 0) {
        status = kConeWrongGeometry;
        return;
    }
    ConePushUpLength(r.Preq, dm, c, a, E, r.ReH, ruleSet2Flag, r.PushUpLengthMin, r.PushUpLengthMax, ruleSet,
                     r.Pperm);
    r.PushUpForce = 0.001f * r.Preq * dm * geo::kPi * l * (c / 2 + 0.02f);
}

void ConePushUpLength(Single p, Single dm, Single c, Single a, Single E, Single ReH, Boolean /*ruleSet2Flag*/,
                      Single& length1, Single& length2, Long ruleSet, Single pPerm)
{
    // Leaves both lengths as the caller had them.
    if (c == 0)
        return;
    // Extra travel for the flattening of surface roughness: 0.08 mm at a taper of 0.1, more on
    // slimmer cones.
    const Single roughness = 0.8f * kRoughness / c;
    // Without Young's modulus no length can be determined; a bore as wide as
    // the gudgeon (a >= 1) leaves the lengths that use 1 - a² undetermined.
    if (!(E > 0)) {
        length1 = 0;
        length2 = kPushUpNotCalculable;
        return;
    }
    const Single shape = E * (1.0f - a * a) / 2.0f;
    // With p = 50, dm = 370, E = 206000, a = 0.5 and c = 0.1 this is 18500 / 7725 + 0.08, about
    // 2.5 mm.
    length1 = shape > 0 ? p * dm / (shape * c) + roughness : 0;
    // Outside rule set A the upper length follows from the yield stress, not from pPerm, so it
    // stays defined even for a >= 1.
    if (!IsRuleSetA(ruleSet))
        length2 = 1.6f * ReH * dm / (E * std::sqrt(3.0f + a * a * a * a) * c) + roughness;
    else if (shape > 0 && pPerm > 0)
        length2 = pPerm * dm / (shape * c) + roughness;
    else
        length2 = kPushUpNotCalculable;
}

void ConeKeyShearArea(ConeResult& r, const MaterialsRef& materials, Long keyMaterial, Single dm, Single MY,
                      Long stockMaterial, Long ruleSet)
{
    const Single keyYield = ConeMaterialYield(ConeMaterial(materials, keyMaterial), ruleSet);
    const Single stockYield = ConeMaterialYield(ConeMaterial(materials, stockMaterial), ruleSet);
    r.KeyYield = keyYield;
    // Bearing is limited by the weakest of stock, gudgeon and key, whereas the shear area depends
    // on the key alone.
    r.KeyMinYield = std::min({stockYield, r.ReH, keyYield});
    // Areas need a bore and a key material with strength; without them they
    // stay 0 (the push-up step reports the missing bore).
    if (dm > 0 && keyYield > 0)
        r.KeyShearArea = 17.55f * MY / (keyYield * dm);
    if (dm > 0 && r.KeyMinYield > 0)
        r.KeyBearingArea = 5.0f * MY / (r.KeyMinYield * dm);
}
