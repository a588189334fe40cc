/*
 * Computes rudder force, torque and the simplified stock bending moment for the ahead (1) and
 * astern (2) conditions. ComputeForceAndTorque runs the chain: the coefficients and forces CR come
 * first, then the levers and torques QR that multiply them, then the moments MB that scale with
 * CR. The blade is treated as one area, or as two parts when the rule data sets HornFlag. The
 * moment helpers turn axis levels into lengths, lengths into a ratio u, and u into coefficients.
 */
#include "kernel/ForceAndTorque.h"

#include "kernel/RuleCoefficients.h"

#include "core/CodeTables.h"

#include <algorithm>
#include <cmath>

namespace {

bool HasSimplifiedMoment(Long rudderType)
{
    return codes::RudderTypeHasTwoStockBearings(rudderType);
}

// These types measure l10 from the second crossing z2 and use the two area parts in the moment.
bool IsSemiSpadeWithHornLever(Long rudderType)
{
    return rudderType == codes::kRudderType7 || codes::RudderTypeIsHornSpringCase(rudderType);
}

Single NavigationCoefficient(const TY_ShipData& ship)
{
    if (codes::IsSeaGoingRuleSet(ship.RuleSet))
        return NavigationCoef(ship.Navigation);
    // A tug is taken in range 1 with x at least 1.2: a stored 0.6 counts as 1.2, while 2.0 stays
    // 2.0.
    if (ship.ServiceNotation == codes::kTug)
        return InlandNavCoef(1, std::max(ship.INXRange, 1.2f));
    return InlandNavCoef(ship.INRange, ship.INXRange);
}

// Torque lever of a blade part; a part without area carries no force and so
// has no lever (the lever formula divides by the area).
Single PartLever(Single b, Single area, Single forwardArea, Integer condition, Boolean partFlag,
                 Boolean hollowCsr)
{
    if (!(area > 0))
        return 0;
    return TorqueLever(b, area, forwardArea, condition, partFlag, hollowCsr);
}

void LeversWithoutHorn(const BladeGeoResult& g, Boolean hollowCsr, ForceSet& f)
{
    // Without blade area the levers and torques keep what the force set already held.
    if (!(g.A > 0))
        return;
    // Each lever has a lower limit: a tenth of the mean breadth ahead (0.2 m for a breadth of 2 m)
    // and 1 mm astern.
    f.Lever(1) = std::max(TorqueLever(g.Bmean, g.A, g.AF, 1, kFalse, hollowCsr), 0.1f * g.Bmean);
    f.Lever(2) = std::max(TorqueLever(g.Bmean, g.A, g.AF, 2, kFalse, hollowCsr), 0.001f);
    for (int i = 1; i <= 2; ++i)
        f.QR(i) = f.CR(i) * f.Lever(i);
}

void LeversWithHorn(const BladeGeoResult& g, Boolean hollowCsr, ForceSet& f)
{
    if (!(g.A > 0))
        return;
    const Single A1 = g.APart(1);
    const Single A2 = g.APart(2);
    const Single b1 = g.BmeanPart(1);
    const Single b2 = g.BmeanPart(2);
    for (int i = 1; i <= 2; ++i) {
        const auto condition = Integer(i);
        // The force is shared by area: with A1 = 4, A2 = 6, g.A = 10 and a force of 500 the parts
        // carry 200 and 300.
        f.CR1(i) = A1 * f.CR(i) / g.A;
        f.Lever1(i) = PartLever(b1, A1, g.AFPart(1), condition, kTrue, hollowCsr);
        f.CR2(i) = A2 * f.CR(i) / g.A;
        f.Lever2(i) = PartLever(b2, A2, g.AFPart(2), condition, kFalse, hollowCsr);
        f.QR(i) = f.CR1(i) * f.Lever1(i) + f.CR2(i) * f.Lever2(i);
    }
    // Only the ahead torque has a minimum, a tenth of the force times the area-weighted breadth.
    // With those areas, breadths 2 and 3 give 2.6, so the torque is at least 0.1 * 500 * 2.6 =
    // 130.
    f.QR(1) = std::max(f.QR(1), 0.1f * f.CR(1) * (A1 * b1 + A2 * b2) / g.A);
}

// True when l10 + l20, held as a Single, gives no lever.
bool HasNoLever(const MomentLengths& l)
{
    // This sum is the divisor of u in SimplifiedStockMoment, so a zero has to be caught before the
    // division.
    const Single sum = l.l10 + l.l20;
    return sum == 0;
}

}  // namespace

StockAxisLevels AxisLevelsOf(const TY_ResRudder& results)
{
    return {results.AxisZLow, results.AxisZHigh, results.AxisZCutLow};
}

void ComputeRudderForce(const TY_ShipData& ship, Boolean iceFlag, const TY_RudderData& rudder, Single A,
                        Single AT, Single h, const Fixed<Single, 1, 2>& speeds, ForceSet& f)
{
    const Single n = NavigationCoefficient(ship);
    f.NavCoef = n;

    f.K1(1) = AspectCoefK1(AT, h);
    f.K1(2) = f.K1(1);

    if (rudder.eProfilType == codes::kUserDefinedProfile) {
        f.K2(1) = rudder.R2Ahead;
        f.K2(2) = rudder.R2Astern;
    } else {
        for (int i = 1; i <= 2; ++i)
            f.K2(i) = ProfileCoefK2(Integer(rudder.eProfilType), Integer(i));
    }

    if (iceFlag) {
        const bool inland = ship.RuleSet == codes::kInland;
        // Exact comparison: true when the ice class minimum set the ice speed.
        const bool iceSpeed = IceClassMinSpeed(ship.IceClass) == speeds(1);
        if (iceSpeed && !inland)
            f.K1(1) = 1.0f;
        // This adjusts the ahead K2 found above, so it must come after that choice; the astern K2
        // is not touched.
        f.K2(1) = IceProfileCoefK2(f.K2(1), ToBoolean(inland), ToBoolean(iceSpeed));
    }

    f.K3 = LocationCoefK3(Single(rudder.Propeller));

    for (int i = 1; i <= 2; ++i) {
        const Single V = speeds(i);
        if (codes::IsSeaGoingRuleSet(ship.RuleSet)) {
            // Speed enters in knots and the navigation coefficient as a plain factor; in the other
            // branch the coefficient sits inside a power.
            f.CR(i) = (132.0f * n * A) * V * V * f.K1(i) * f.K2(i) * f.K3;
        } else {
            // Knots become km/h for this formula: 10 knots give 18.52.
            const Single v = 1.852f * V;
            f.CR(i) = (std::pow(1.0f + 5.15f * n, 0.15f) * 28.86f * A) * v * v * f.K1(i) * f.K2(i) * f.K3;
        }
    }
}

void ComputeForceAndTorque(const Fixed<Single, 1, 2>& speeds, const TY_ShipData& ship, Boolean iceFlag,
                           const TY_RudderData& rudder, const RuleData& ruleData,
                           const StockAxisLevels& levels, const BladeGeoResult& g, ForceSet& f,
                           Integer& status)
{
    const Boolean hollowCsr = ToBoolean(ship.RuleSet == codes::kCsrBulk && rudder.eProfilType == codes::kHollowProfile);

    f.Speed = speeds;
    // The lever functions below read f.CR, so the forces have to be filled first.
    ComputeRudderForce(ship, iceFlag, rudder, g.A, g.AT, g.Hmean, speeds, f);

    if (ruleData.HornFlag)
        LeversWithHorn(g, hollowCsr, f);
    else
        LeversWithoutHorn(g, hollowCsr, f);

    // Equal torques, including two zeros, select the astern condition.
    f.GoverningCondition = f.QR(1) > f.QR(2) ? 1 : 2;

    // Cleared before the early return, so a rudder type without a simplified moment holds 0 and no
    // earlier result.
    f.MB(1) = 0;
    f.MB(2) = 0;
    if (!HasSimplifiedMoment(rudder.eRudderType))
        return;
    const Single M = SimplifiedStockMoment(rudder.eRudderType, rudder, levels, g, status);
    if (status == kForceOk && g.A > 0) {
        for (int i = 1; i <= 2; ++i)
            f.MB(i) = 0.866f * M * f.CR(i) / g.A;
    }
}

MomentLengths SimplifiedMomentLengths(Long rudderType, const TY_RudderData& rudder,
                                      const StockAxisLevels& levels)
{
    MomentLengths l;
    l.l10 = levels.zTop - levels.zBottom;
    // l20 runs from the blade top to the lower edge of the bearing: a bearing centre at 6, height
    // 0.4 and blade top at 5 give 0.8.
    l.l20 = rudder.ZMid(1) - rudder.HBear(1) / 2 - levels.zTop;
    if (IsSemiSpadeWithHornLever(rudderType)) {
        l.l10 = levels.zTop - levels.z2;
        l.l30 = levels.z2 - levels.zBottom;
    }
    return l;
}

MomentCoefs SimplifiedMomentCoefs(Single u)
{
    // u is the share of l10 in l10 + l20, so it is 1 when l20 is 0; then c1 = 0.8, c2 = 0.2, c3 =
    // 0 and c4 = 0.225.
    const Single u2 = u * u;
    MomentCoefs c;
    c.c1 = 2.55f - 1.75f * u;
    c.c2 = 1.75f * u2 - 3.9f * u + 2.35f;
    c.c3 = 2.65f * u2 - 5.9f * u + 3.25f;
    c.c4 = 1.1f * u2 - 2.05f * u + 1.175f;
    c.c5 = 1.15f * u2 - 1.85f * u + 1.025f;
    c.c6 = -3.05f * u2 * u2 + 8.14f * u2 * u - 8.15f * u2 + 3.81f * u - 0.735f;
    return c;
}

Single SemiSpadeMomentTerm(Single A1, Single A2, const MomentCoefs& c, Single l10, Single l30)
{
    // The terms can have either sign, so sizes are compared and the larger one governs.
    const Single ahead = std::fabs(A1 * c.c4 * l10 + A2 * (c.c5 * l10 + c.c6 * l30));
    const Single astern = std::fabs(A1 * c.c2 * l10 - A2 * (c.c3 * l10 + 0.5f * l30));
    return std::max(ahead, astern);
}

Single SimplifiedStockMoment(Long rudderType, const TY_RudderData& rudder, const StockAxisLevels& levels,
                             const BladeGeoResult& g, Integer& status)
{
    const MomentLengths l = SimplifiedMomentLengths(rudderType, rudder, levels);
    status = kForceOk;

    // Spade types need no ratio u and return before the lever test: an area of 10 with l10 = 5 and
    // l20 = 0.8 gives 10 * (2.5 + 0.8) = 33.
    if (codes::RudderTypeIsSpade(rudderType))
        return g.A * (l.l10 / 2 + l.l20);

    if (rudderType == codes::kRudderType5 || IsSemiSpadeWithHornLever(rudderType)) {
        if (HasNoLever(l)) {
            status = kForceNoBendingMoment;
            return 0;
        }
        const Single u = l.l10 / (l.l10 + l.l20);
        const MomentCoefs c = SimplifiedMomentCoefs(u);
        if (rudderType == codes::kRudderType5)
            return g.A * c.c1 * c.c4 * l.l10;
        return 0.83f * SemiSpadeMomentTerm(g.APart(1), g.APart(2), c, l.l10, l.l30);
    }
    return 0;
}
