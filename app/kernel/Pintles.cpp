/*
 * Sizes and checks one pintle at a time against one of two formula sets, chosen by the rule set.
 * ComputePintle reads the support forces already in the results, fixes material factor, speed and
 * taper, then runs the load-dependent checks for two conditions and ends with the push-up lengths
 * and fixed proportions. An unusable factor or contact diameter ends the check at once, while
 * other missing sizes set the status and let the remaining checks run. The status is shared and is
 * not reset between pintles, so the caller clears it before the first.
 */
#include "kernel/Pintles.h"

#include "core/CodeTables.h"
#include "kernel/ConeCoupling.h"
#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"
#include "kernel/StockDiameters.h"

#include <algorithm>
#include <cmath>

namespace {

// Push-up pressure factor of a gudgeon of diameter ratio alpha.
Single PushUpShape(Single alpha)
{
    // Falls as the gudgeon wall gets thinner: alpha 0 gives 0.577, 0.5 gives 0.75 / 1.75 = 0.429,
    // and 1 gives 0.
    return (1.0f - alpha * alpha) / std::sqrt(alpha * alpha * alpha * alpha + 3.0f);
}

// The pintle's support force and moment of condition j in the governing set.
struct PintleLoads {
    Single B = 0;
    Single M = 0;
};

PintleLoads GoverningLoads(const PintleResult& r, int j, Boolean iceGoverns)
{
    if (iceGoverns)
        return {r.FaIce(j), r.MbIce(j)};
    return {r.FaNormal(j), r.MbNormal(j)};
}

}  // namespace

Integer PintleCountOf(const TY_RudderData& rudder)
{
    return codes::IsRudderType(rudder.eRudderType) ? codes::RudderTypePintleCount(rudder.eRudderType)
                                                   : rudder.NbPintles;
}

void ComputePintle(Long ruleSet, const TY_RudderData& rudder, int i, const MaterialsRef& materials,
                   TY_ResRudder& results, Integer& status)
{
    // Such a number leaves the results and the status as they were.
    if (i < 1 || i > 3)
        return;
    const TY_Pintle& p = rudder.Pintle(i);
    PintleResult& r = results.PintleResults(i);
    // Rule sets 0, 1 and 3 share one set of pintle formulas; rule set 2 has its own.
    const bool setA = codes::IsZarnRuleSet(ruleSet);

    // A material index naming no material counts as none: the pintle takes
    // the rules' reference factor, and the run names it.
    const CMat* material = p.PintleMat > 0 ? materials.Item(p.PintleMat) : nullptr;
    // Set before the early returns, so the allowable pressure is there even when the pintle itself
    // cannot be checked.
    r.BearAllow(1) = AllowableBearingPressure(p.PintleBearMat);
    r.BearAllow(2) = r.BearAllow(1);
    r.K1 = material ? MaterialFactorK1(*material, ruleSet) : 1.0f;
    // The negated comparison also catches a factor that is not a number.
    if (!(r.K1 > 0)) {
        // A factor of 0 would size the pintle to nothing: the material is unusable.
        status = kPintleNoMaterial;
        return;
    }

    Single V = 0;
    if (setA) {
        r.FC = 30.0f * std::sqrt(r.K1);
        const RuleSpeeds& speeds = results.RuleData.RuleSpeeds;
        // The ice speed is taken as it is; only the ahead speed is scaled by the rule set's
        // factor.
        if (results.IceGoverns)
            V = speeds.VIceAhead;
        else
            V = codes::ForceSpeedFactor(ruleSet) * speeds.VAhead;
    }
    const Single dm = (p.dU + p.d0) / 2;
    r.Clearance = BearingClearance(p.PintleDia);

    // The contact diameter divides the length ratio and the bearing pressure below, so nothing
    // after this point is computed without it.
    if (!(p.PintleDia > 0)) {
        status = kPintleNullDiameter;
        return;
    }

    r.LenDiaRatio = p.hm / p.PintleDia;
    // The cone length is lc in one set and tS in the other: dU 300 and d0 250 over a length of 500
    // give a taper of 0.1.
    if (setA) {
        if (p.lc > 0)
            r.Taper = (p.dU - p.d0) / p.lc;
        else
            status = kPintleNullLc;
    } else {
        if (p.tS > 0)
            r.Taper = (p.dU - p.d0) / p.tS;
        else
            status = kPintleNullTs;
    }

    const CMat massive = ConeMaterial(materials, p.GudgeonMat);
    r.ReHMassive = ConeMaterialYield(massive, ruleSet);
    // Declared outside the loop because the push-up lengths need it afterwards. It depends only on
    // the sizes, so both conditions give the same value.
    Single alpha = 0;

    for (int j = 1; j <= 2; ++j) {
        // Support forces are magnitudes; the sign only gives the direction.
        const PintleLoads loads = GoverningLoads(r, j, results.IceGoverns);
        const Single B = std::fabs(loads.B);
        const Single faNormal = std::fabs(r.FaNormal(j));

        // The first set sizes from the governing force, the second from the normal force even
        // where ice governs. With V = 12, B = 1000000 and K1 = 1, the first gives 0.38 * 12 / 15 *
        // 1000 + 30 = 334.
        if (setA)
            r.DA(j) = 0.38f * V / (V + 3.0f) * std::sqrt(B * r.K1) + r.FC;
        else
            r.DA(j) = 0.35f * std::sqrt(faNormal * r.K1);
        r.DARatio(j) = DemandRatio(r.DA(j), p.PintleDia);

        if (p.hm > 0) {
            const Single force = setA ? B : faNormal;
            r.BearPress(j) = force / (p.PintleDia * p.hm);
            r.BearRatio(j) = CapacityRatio(r.BearAllow(j), r.BearPress(j));
        } else {
            status = kPintleNullBearingLength;
        }

        if (setA) {
            // The bearing height is never required to be less than the diameter just found.
            r.HL(j) = std::max(r.DA(j), 0.35f * std::sqrt(B * r.K1));
            r.HLRatio(j) = DemandRatio(r.HL(j), p.ti);
            if (!(p.ti > 0))
                status = kPintleNullTi;
            // With dm 275 and a required diameter of 334 this asks for 275 + 200.4 = 475.4.
            r.DE(j) = dm + 0.6f * r.DA(j);
            r.DERatio(j) = DemandRatio(r.DE(j), p.dOuter);
            if (!(p.dOuter > 0))
                status = kPintleNullOuterDiameter;
            r.DG(j) = 0.65f * p.dU;
            r.DGRatio(j) = DemandRatio(r.DG(j), p.dG);
            if (!(p.dG > 0))
                status = kPintleNullDg;
        }

        if (!setA) {
            if (p.tS > 0 && dm > 0) {
                r.PushReq(j) = 0.4f * faNormal * p.PintleDia / (dm * dm * p.tS);
                if (p.dOuter > 0) {
                    alpha = dm / p.dOuter;
                    r.PushPerm(j) = 0.8f * r.ReHMassive * PushUpShape(alpha);
                    r.PushRatio(j) = DemandRatio(r.PushReq(j), r.PushPerm(j));
                } else {
                    status = kPintleNullOuterDiameter;
                }
            } else {
                status = kPintleNullTs;
            }
        } else if (!(p.ti > 0) || !(dm > 0)) {
            status = kPintleNullTi;
        } else {
            r.PushReq(j) = 0.4f * B * p.PintleDia / (dm * dm * p.ti);
            if (p.dOuter > 0) {
                alpha = dm / p.dOuter;
                r.PushPerm(j) = 0.95f * r.ReHMassive * PushUpShape(alpha) -
                                3500.0f * loads.M / (p.ti * p.ti * dm);
                r.PushRatio(j) = DemandRatio(r.PushReq(j), r.PushPerm(j));
            } else {
                status = kPintleNullOuterDiameter;
            }
        }
    }

    // Runs only with a clean status, because a missing size leaves the taper, alpha or a pressure
    // unset. The greater required and the smaller permissible pressure make one call cover both
    // conditions.
    if (setA && status == kPintleOk) {
        ConePushUpLength(std::max(r.PushReq(1), r.PushReq(2)), dm, r.Taper, alpha, massive.Young(),
                         massive.Yield(), kFalse, r.PushUpLen(1), r.PushUpLen(2), ruleSet,
                         std::min(r.PushPerm(1), r.PushPerm(2)));
    }

    // The largest of three limits, from the normal forces whichever set governs: a force of 250000
    // asks for 0.01 * 500 = 5.
    r.BushMinThick = std::max({BearingMaterialLimit(p.PintleBearMat), 0.01f * std::sqrt(std::fabs(r.FaNormal(1))),
                               0.01f * std::sqrt(std::fabs(r.FaNormal(2)))});
    r.TNMin = 0.6f * p.dG;
    // With d0 250 and dG 180 the limits are 300 and 270, so 300 holds.
    r.DNMin = std::max(1.2f * p.d0, 1.5f * p.dG);

    // In this set these two sizes depend on no force, so only the first slot is filled, and the
    // thread diameter follows from d0 instead of dU.
    if (!setA) {
        r.DG(1) = 0.65f * p.d0;
        r.DGRatio(1) = DemandRatio(r.DG(1), p.dG);
        if (!(p.dG > 0))
            status = kPintleNullDg;
        r.DE(1) = 1.5f * dm;
        r.DERatio(1) = DemandRatio(r.DE(1), p.dOuter);
        if (!(p.dOuter > 0))
            status = kPintleNullOuterDiameter;
    }
}
