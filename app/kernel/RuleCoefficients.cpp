/*
 * Turns ship, rudder and material data into the speeds, coefficients, material factors and
 * allowable values that the rule formulas use. The functions share no state: a few write into what
 * the caller passes, and the others return their result. ComputeRuleSpeeds draws on
 * IceClassMinSpeed, and the material functions share the tests for steel and aluminium. Many of
 * the lookups answer 0 for a code or material they do not know, so a caller must rule that out
 * before dividing by the result.
 */
#include "kernel/RuleCoefficients.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Single kKnotInKmh = 1.852f;
constexpr Single kInlandMinSpeedKmh = 8;

bool IsSteel(const CMat& material)
{
    return material.MatType() == kMatSteel || material.MatType() == kMatStainless;
}

// With yield 215 and tensile 260, 0.7 * 260 = 182 governs.
Single AluminiumStrength(const CMat& material)
{
    return std::min(material.Yield(), 0.7f * material.Tensile());
}

}  // namespace

bool IsAluminium(const CMat& material)
{
    return material.MatType() == kMatAluRolled || material.MatType() == kMatAluExtruded;
}

void SetHornFlag(const TY_RudderData& rudder, RuleData& ruleData)
{
    using enum codes::RudderTypeNumber;
    switch (rudder.eRudderType) {
    case kRudderType4: case kRudderType7: case kRudderType8: case kRudderType9: case kRudderType10:
        ruleData.HornFlag = kTrue;
        break;
    case kRudderType1: case kRudderType2: case kRudderType3: case kRudderType5: case kRudderType6: case kRudderType6Bis:
        ruleData.HornFlag = kFalse;
        break;
    // An unknown type leaves the flag as the caller had it.
    default:
        break;
    }
}

void SetServiceFlag(Long serviceNotation, RuleData& ruleData, Long ruleSet)
{
    bool flag = (serviceNotation >= 11 && serviceNotation <= 14) || serviceNotation == 19;
    // For a tug the rule set alone decides, replacing the result of the range test above.
    if (serviceNotation == codes::kTug)
        flag = ruleSet == codes::kSteelShips;
    ruleData.ServiceFlag = ToBoolean(flag);
}

void ComputeRuleSpeeds(const TY_ShipData& ship, RuleData& ruleData)
{
    const Single v = ship.AhSpeed;
    const Single w = ship.AsSpeed;
    const Long ruleSet = ship.RuleSet;
    RuleSpeeds& speeds = ruleData.RuleSpeeds;

    // Inland, the floor is 8 km/h, about 4.32 knots. Otherwise a speed below 10 is raised: 7 gives
    // (7 + 20) / 3 = 9, and at 10 both forms give 10, so there is no jump.
    if (ruleSet == codes::kInland)
        speeds.VAhead = std::max(kInlandMinSpeedKmh / kKnotInKmh, v);
    else
        speeds.VAhead = v >= 10 ? v : (v + 20) / 3;
    // Needs VAhead as just set: with 9 ahead and 3 entered astern, the result is 4.5.
    speeds.VAstern = std::max(0.5f * speeds.VAhead, w);
    // The ice speeds start as the ordinary ones and stay so when the return below is taken.
    speeds.VIceAhead = speeds.VAhead;
    speeds.VIceAstern = speeds.VAstern;

    if (!codes::RuleSetHasIceClasses(ruleSet) || ship.IceClass == 0)
        return;
    Single iceSpeed = IceClassMinSpeed(ship.IceClass);
    // The class minimum counts as km/h inland, so 20 becomes about 10.8 knots.
    if (ruleSet == codes::kInland)
        iceSpeed = iceSpeed / kKnotInKmh;
    // Ahead, the minimum is compared with the speed as entered, not with VAhead; astern, half of
    // VAhead still counts.
    if (ruleSet == codes::kYachts) {
        speeds.VIceAhead = std::max(iceSpeed, codes::kYachtSpeedFactor * v);
        speeds.VIceAstern = std::max(0.5f * speeds.VAhead, w) * codes::kYachtSpeedFactor;
    } else {
        speeds.VIceAhead = std::max(iceSpeed, v);
        speeds.VIceAstern = std::max(0.5f * speeds.VAhead, w);
    }
}

Single IceClassMinSpeed(Long iceClass)
{
    switch (iceClass) {
    case 1: case 11: case 18: return 20;
    case 2: case 12: case 19: return 18;
    case 3: return 16;
    case 4: case 5: return 14;
    case 6: case 13: case 21: case 22: return 26;
    case 7: case 14: return 24;
    case 8: case 15: return 23;
    case 9: case 16: case 20: return 22;
    case 10: case 17: return 21;
    // A minimum of 0 lets the ship's own speed win in ComputeRuleSpeeds.
    default: return 0;
    }
}

Single MaterialFactorK1(const CMat& material, Long ruleSet)
{
    // Avoids dividing by a yield stress of zero below.
    if (IsNearZero(material.Yield()))
        return 1;
    const Single reh = RuleYieldStress(material.Yield(), material.Tensile());
    // A yield of 355 with a tensile strength of 510 gives reh 355 and a factor of (235 /
    // 355)^0.75, about 0.73.
    const Single e = reh > 235 ? 0.75f : 1.0f;
    if (ruleSet == codes::kInland) {
        if (IsSteel(material))
            return std::pow(235 / reh, e);
        if (IsAluminium(material))
            return 235 / AluminiumStrength(material);
        return 0;
    }
    if (ruleSet == codes::kYachts) {
        if (IsSteel(material)) {
            const Single f = material.MatType() == kMatStainless ? 0.9f : 1.0f;
            return std::pow(f * 235 / reh, e);
        }
        if (IsAluminium(material))
            return 211.5f / AluminiumStrength(material);
        return 0;
    }
    return std::pow(235 / reh, e);
}

Single RuleYieldStress(Single yield, Single tensile)
{
    // With yield 500 and tensile 600 the result is 420, from the tensile strength.
    return std::min({yield, 0.7f * tensile, 450.0f});
}

Single ShearModulus(Single young)
{
    return young / (2 * (1 + 0.33f));
}

Single MaterialFactorK(const CMat& material, Long ruleSet)
{
    if (IsSteel(material))
        return SteelFactorByYield(material.Yield());
    if (IsAluminium(material))
        return AluminiumFactor(material.Yield(), material.Tensile(), ruleSet);
    return 0;
}

Single SteelFactorByYield(Single yield)
{
    // Stands first so that a yield of 0 never reaches the division below.
    if (yield == 0 || yield > 460)
        return 0.62f;
    if (yield < 235)
        return 235 / yield;
    // Neighbouring pieces share their end values, so the factor has no jumps; a yield of 275 gives
    // 0.89.
    if (yield <= 315)
        return LinearInterpolate(235, 1.0f, 315, 0.78f, yield);
    if (yield <= 355)
        return LinearInterpolate(315, 0.78f, 355, 0.72f, yield);
    if (yield <= 390)
        return LinearInterpolate(355, 0.72f, 390, 0.68f, yield);
    return LinearInterpolate(390, 0.68f, 460, 0.62f, yield);
}

Single AluminiumFactor(Single yield, Single tensile, Long ruleSet)
{
    // Yield 125 and tensile 250 give a strength of 125, hence 0.8 for yachts and 1.88 otherwise.
    // Neither input may be 0.
    const Single strength = std::min(yield, 0.7f * tensile);
    return (ruleSet == codes::kYachts ? 100.0f : 235.0f) / strength;
}

// Only steel uses k, which must then not be 0.
Single MaterialReferenceStress(const CMat& material, Single k)
{
    if (IsSteel(material))
        return 235 / k;
    if (IsAluminium(material))
        return AluminiumStrength(material);
    return 0;
}

Single LinearInterpolate(Single x1, Single y1, Single x2, Single y2, Single x)
{
    if (IsNearZero(x2 - x1))
        return y1;
    // Not limited to the interval: an x outside it is extrapolated.
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

Single NavigationCoef(Long navigation)
{
    switch (navigation) {
    case 1: return 1.0f;
    case 2: return 0.95f;
    case 3: case 4: return 0.85f;
    case 5: return 0.75f;
    default: return 0;
    }
}

Single InlandNavCoef(Long rangeIndex, Single inx)
{
    if (rangeIndex == 0)
        return 0.099f;
    if (rangeIndex == 1)
        return 0.165f * inx;
    return 0;
}

Single AspectCoefK1(Single totalArea, Single meanHeight)
{
    if (totalArea == 0)
        return 1;
    // Height 4 and area 10 give (1.6 + 2) / 3 = 1.2; the cap of 2 keeps the result at 4/3 or less.
    return (std::min(meanHeight * meanHeight / totalArea, 2.0f) + 2) / 3;
}

Single ProfileCoefK2(Integer profile, Integer condition)
{
    struct Row {
        Integer profile;
        Single ahead;
        Single astern;
    };
    static constexpr Row kTable[] = {
        {1, 1.1f, 0.8f}, {2, 1.35f, 0.9f}, {3, 1.1f, 0.9f}, {4, 1.7f, 1.3f},
        {5, 1.4f, 0.8f}, {6, 1.0f, 1.0f}, {8, 1.21f, 0.9f},
    };
    for (const Row& row : kTable) {
        if (row.profile != profile)
            continue;
        if (condition == 1)
            return row.ahead;
        if (condition == 2)
            return row.astern;
    }
    // Reached by a profile with no row, such as 7, and by a condition other than 1 or 2.
    return 0;
}

Single IceProfileCoefK2(Single k2, Boolean inland, Boolean iceSpeed)
{
    // Inland is tested first, so it wins when both flags are set.
    if (inland)
        return 1.1f;
    if (iceSpeed)
        return 1.0f;
    return k2;
}

Single LocationCoefK3(Single propellerLocation)
{
    if (propellerLocation == 1)
        return 0.8f;
    if (propellerLocation == 2)
        return 1.15f;
    return 1.0f;
}

Single TorqueAlpha(Integer condition, Boolean partFlag, Boolean hollowCsr)
{
    if (condition == 1)
        return partFlag ? 0.25f : 0.33f;
    if (condition == 2) {
        // The part flag wins over hollowCsr, which counts only astern.
        if (partFlag)
            return 0.55f;
        return hollowCsr ? 0.75f : 0.66f;
    }
    return 0;
}

Single TorqueLever(Single chord, Single area, Single areaAhead, Integer condition, Boolean partFlag,
                   Boolean hollowCsr)
{
    // Chord 3, area 10 and 2 of it ahead give (0.33 - 0.2) * 3 = 0.39 in condition 1. The lever
    // turns negative once the share ahead exceeds alpha, and area must not be 0.
    return (TorqueAlpha(condition, partFlag, hollowCsr) - areaAhead / area) * chord;
}

Single PlatingAspectFactor(Single s, Single l, Boolean capAtOne)
{
    const Single ratio = s / l;
    // Expects s to be the shorter side: the root fails once s / l passes about 1.48. A square
    // panel gives 0.77.
    const Single beta = std::sqrt(1.1f - 0.5f * ratio * ratio);
    const Single slenderness = l / s;
    if (capAtOne || slenderness > 2.5f)
        return std::min(beta, 1.0f);
    return beta;
}

Single BoltDiameter(Single d, Single kb, Single ks, Integer n, Single e)
{
    // The count is converted first, so the product is formed in Single. With d 400, both factors
    // 1, n 8 and e 300, the result is about 101.
    return 0.62f * std::sqrt(d * d * d * kb / (Single(n) * e * ks));
}

Single StockYieldMoment(Single ruleDiameter, Single actualDiameter, Single k)
{
    // Limits the diameter to between 1 and 1.145 times the rule value: for a rule diameter of 300,
    // an actual 400 counts as 343.5.
    const Single d = actualDiameter < ruleDiameter ? ruleDiameter
                                                   : std::min(actualDiameter, 1.145f * ruleDiameter);
    return 0.02664f * d * d * d / k;
}

void ReinforcementFactors(Long rudderType, Single t, Boolean openings, Single& first, Single& second)
{
    // A type that meets no branch leaves first and second untouched, so the caller must set them
    // beforehand. The last branch relies on the numeric order of the type constants.
    if (codes::RudderTypeHasOneStockBearing(rudderType)) {
        first = openings ? 1.2f * t : t;
        second = openings ? 1.3f * t : t;
    } else if (rudderType == codes::kRudderType5) {
        first = openings ? 1.4f * t : 1.2f * t;
        second = openings ? 1.6f * t : 1.2f * t;
    } else if (rudderType >= codes::kRudderType6 && rudderType <= codes::kRudderType6Bis) {
        first = openings ? 1.6f * t : 1.3f * t;
        second = openings ? 2.0f * t : 1.4f * t;
    }
}

Single AllowableSectionStress(Integer kind, Single k, Boolean recess, Long ruleSet, Boolean hornFlag)
{
    // These values ignore both k and recess, and hornFlag matters only here.
    if (ruleSet == codes::kCsrBulk) {
        switch (kind) {
        case kBendingStress: return hornFlag ? 75.0f : 110.0f;
        case kShearStress: return 50;
        case kEquivalentStress: return hornFlag ? 100.0f : 120.0f;
        default: return 0;
        }
    }
    // In way of a recess the yacht rules keep the material factor; the other
    // rule sets give fixed values.
    const Single divisor = !recess || ruleSet == codes::kYachts ? k : 1.0f;
    switch (kind) {
    case kBendingStress: return (recess ? 75.0f : 110.0f) / divisor;
    case kShearStress: return 50 / divisor;
    case kEquivalentStress: return (recess ? 100.0f : 120.0f) / divisor;
    default: return 0;
    }
}

Single AllowableHornStress(Integer kind, Single k)
{
    switch (kind) {
    case kBendingStress: return 67 / k;
    case kShearStress: return 48 / k;
    case kEquivalentStress: return 120 / k;
    default: return 0;
    }
}

Single AllowableBearingPressure(Long bearingMaterial)
{
    switch (bearingMaterial) {
    case 1: return 2.5f;
    case 2: return 4.5f;
    case 3: return 5.5f;
    case 4: return 7.0f;
    // An unknown bearing material gives 0, not a default pressure.
    default: return 0;
    }
}
