/*
 * Turns the bending moment and shear force of a section into bending, shear and equivalent
 * stresses and stores each one against its allowable. One of four result groups is picked by the
 * governing force set and the recess flag, then filled for both load conditions.
 */
#include "kernel/BladeSectionChecks.h"

#include "kernel/NotCalculable.h"
#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"

#include <cmath>

namespace {

SectionChecks& ChecksGroup(SectionResult& r, Boolean iceGoverns, Boolean recess)
{
    if (recess)
        return iceGoverns ? r.ChecksIceRecess : r.ChecksNormalRecess;
    return iceGoverns ? r.ChecksIce : r.ChecksNormal;
}

}  // namespace

Integer CheckSectionStresses(Single k, Boolean recess, SectionResult& r, Boolean iceGoverns, Long ruleSet,
                             Boolean hornFlag)
{
    // The allowables depend on the material factor, location, rule set and horn flag but not on
    // the condition, so they are fetched once for both passes.
    const Single bendingAllowable = AllowableSectionStress(kBendingStress, k, recess, ruleSet, hornFlag);
    const Single shearAllowable = AllowableSectionStress(kShearStress, k, recess, ruleSet, hornFlag);
    const Single equivalentAllowable = AllowableSectionStress(kEquivalentStress, k, recess, ruleSet, hornFlag);
    SectionChecks& group = ChecksGroup(r, iceGoverns, recess);

    // The whole section area carries the shear.
    const bool hasModulus = r.W > 0;
    const bool hasArea = r.Total.Area > 0;
    for (int c = 1; c <= 2; ++c) {
        const Single M = iceGoverns ? r.MIce(c) : r.MNormal(c);
        const Single Q = iceGoverns ? r.QIce(c) : r.QNormal(c);
        // With M = 2e6 and W = 0.01 the divisor is 1e4 and sigma is 200.
        const Single sigma = hasModulus ? M / (r.W * 1.0e6f) : 0;
        const Single tau = hasArea ? Q / (r.Total.Area * 1.0e6f) : 0;

        group.Bending(c) =
            hasModulus ? CheckedStress(sigma, bendingAllowable) : NotCalculableStress(bendingAllowable);
        group.Shear(c) = hasArea ? CheckedStress(tau, shearAllowable) : NotCalculableStress(shearAllowable);
        // The combination needs both stresses: sigma 100 and tau 50 give sqrt(10000 + 7500), about
        // 132.3.
        if (hasModulus && hasArea)
            group.Equivalent(c) = CheckedStress(std::sqrt(sigma * sigma + 3 * tau * tau), equivalentAllowable);
        else
            group.Equivalent(c) = NotCalculableStress(equivalentAllowable);
    }
    return hasModulus && hasArea ? kSectionChecked : kSectionNotCalculable;
}
