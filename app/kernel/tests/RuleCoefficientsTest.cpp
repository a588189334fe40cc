/*
 * Checks the rule formulas for speeds, materials, force coefficients, torque, plating, sizing and
 * allowable stresses against tables of inputs and expected figures. ComputeRuleSpeeds, SetHornFlag
 * and SetServiceFlag store their results in a RuleData, ReinforcementFactors writes to two
 * references, and the other functions tested return their value. Tests that reuse one record
 * across calls depend on the order of their steps. The codes used as indexes are also tried
 * outside their tables, where the expected result is 0.
 */
#include "kernel/RuleCoefficients.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SpeedCase {
    Long ruleSet;
    Long iceClass;
    Single ahead, astern;
    Single vAhead, vAstern, vIceAhead, vIceAstern;
};

TEST(ComputeRuleSpeeds, NormalAndIceSpeeds)
{
    // Under rule set 0 a slow ship gets (V + 20) / 3, so 8 gives 28 / 3. Rule set 1 has a floor of
    // 8 km/h instead, divided by 1.852 for knots. Astern is the larger of the given speed and half
    // the ahead speed: 6 beats 5, but 2 yields to 6.
    const SpeedCase cases[] = {
        {0, 0, 8, 0, 28.0f / 3, 14.0f / 3, 28.0f / 3, 14.0f / 3},
        {0, 0, 10, 6, 10, 6, 10, 6},
        {1, 0, 3, 0, 8 / 1.852f, 4 / 1.852f, 8 / 1.852f, 4 / 1.852f},
        {1, 0, 12, 2, 12, 6, 12, 6},
        {0, 2, 15, 5, 15, 7.5f, 18, 7.5f},            // ice class IA
        {2, 2, 15, 5, 15, 7.5f, 15, 7.5f},            // CSR: no ice speeds
        {1, 21, 12, 2, 12, 6, 26 / 1.852f, 6},        // inland ICE-40, km/h
        {3, 2, 15, 5, 15, 7.5f, 18, 7.5f * 0.85f},    // yachts
        {3, 4, 20, 5, 20, 10, 17, 8.5f},              // yachts: 0.85 V beats 14
    };
    for (const SpeedCase& c : cases) {
        TY_ShipData ship;
        ship.RuleSet = c.ruleSet;
        ship.IceClass = c.iceClass;
        ship.AhSpeed = c.ahead;
        ship.AsSpeed = c.astern;
        RuleData data;
        ComputeRuleSpeeds(ship, data);
        SCOPED_TRACE(testing::Message() << "rule set " << c.ruleSet << " ice " << c.iceClass);
        EXPECT_FLOAT_EQ(data.RuleSpeeds.VAhead, c.vAhead);
        EXPECT_FLOAT_EQ(data.RuleSpeeds.VAstern, c.vAstern);
        EXPECT_FLOAT_EQ(data.RuleSpeeds.VIceAhead, c.vIceAhead);
        EXPECT_FLOAT_EQ(data.RuleSpeeds.VIceAstern, c.vIceAstern);
    }
}

TEST(ComputeRuleSpeeds, QuotedFigures)
{
    TY_ShipData ship;
    ship.AhSpeed = 8;
    RuleData data;
    ComputeRuleSpeeds(ship, data);
    EXPECT_NEAR(data.RuleSpeeds.VAhead, 9.333f, 5e-4);
    ship.RuleSet = 1;
    ship.AhSpeed = 3;
    ComputeRuleSpeeds(ship, data);
    EXPECT_NEAR(data.RuleSpeeds.VAhead, 4.32f, 5e-3);
    // Rule set 1 still holds from the step before, so class 21 gives 26 km/h / 1.852 = 14.039
    // knots.
    ship.AhSpeed = 12;
    ship.IceClass = 21;
    ComputeRuleSpeeds(ship, data);
    EXPECT_NEAR(data.RuleSpeeds.VIceAhead, 14.039f, 5e-4);
}

TEST(IceClassMinSpeed, Table)
{
    // Codes 0 and 23 have no minimum speed and give 0.
    const std::pair<Long, Single> cases[] = {{1, 20}, {11, 20}, {18, 20}, {2, 18}, {3, 16}, {4, 14}, {5, 14},
                                             {6, 26}, {22, 26}, {7, 24}, {8, 23}, {20, 22}, {17, 21},
                                             {0, 0}, {23, 0}};
    for (const auto& [code, speed] : cases)
        EXPECT_EQ(IceClassMinSpeed(code), speed) << code;
}

TEST(RuleFlags, HornAndService)
{
    RuleData data;
    TY_RudderData rudder;
    for (Long type : {4, 7, 8, 9, 10}) {
        // Cleared for each type, so a flag left by the previous one cannot pass the check.
        data.HornFlag = kFalse;
        rudder.eRudderType = type;
        SetHornFlag(rudder, data);
        EXPECT_EQ(data.HornFlag, kTrue) << type;
    }
    rudder.eRudderType = 11;
    SetHornFlag(rudder, data);
    EXPECT_EQ(data.HornFlag, kFalse);
    // Set beforehand, so the check shows that type 12 does not clear the flag, whereas type 11 had
    // to clear the one type 10 left.
    data.HornFlag = kTrue;
    rudder.eRudderType = 12;
    SetHornFlag(rudder, data);
    EXPECT_EQ(data.HornFlag, kTrue);

    SetServiceFlag(12, data, 1);
    EXPECT_EQ(data.ServiceFlag, kTrue);
    SetServiceFlag(18, data, 0);
    EXPECT_EQ(data.ServiceFlag, kTrue);
    // The flag is still set from the calls before and has to be cleared here: service 18 sets it
    // with a last argument of 0 but not with 1.
    SetServiceFlag(18, data, 1);
    EXPECT_EQ(data.ServiceFlag, kFalse);
    SetServiceFlag(15, data, 0);
    EXPECT_EQ(data.ServiceFlag, kFalse);
}

CMat Material(Long type, Single yield, Single tensile)
{
    CMat m;
    m.SetMatType(type);
    m.SetYield(yield);
    m.SetTensile(tensile);
    return m;
}

TEST(MaterialFactorK1, SteelAluminiumAndRuleSets)
{
    // 0.7 x 490 = 343 is below the yield of 355 and replaces it. The exponent is 0.75 above 235
    // and 1 below, as the yield of 200 shows.
    const CMat steel355 = Material(kMatSteel, 355, 490);
    EXPECT_FLOAT_EQ(MaterialFactorK1(steel355, 0), std::pow(235.0f / 343.0f, 0.75f));
    EXPECT_FLOAT_EQ(MaterialFactorK1(steel355, 2), std::pow(235.0f / 343.0f, 0.75f));
    EXPECT_FLOAT_EQ(MaterialFactorK1(Material(kMatSteel, 235, 400), 0), 1.0f);
    EXPECT_FLOAT_EQ(MaterialFactorK1(Material(kMatSteel, 200, 400), 0), 235.0f / 200.0f);

    const CMat alu = Material(kMatAluRolled, 120, 200);  // 0.7 x 200 = 140
    EXPECT_FLOAT_EQ(MaterialFactorK1(alu, 1), 235.0f / 120.0f);
    // Rule set 3 starts from 0.9 x 235 = 211.5 in place of 235.
    EXPECT_FLOAT_EQ(MaterialFactorK1(alu, 3), 211.5f / 120.0f);
    EXPECT_FLOAT_EQ(MaterialFactorK1(Material(kMatStainless, 355, 490), 3),
                    std::pow(0.9f * 235.0f / 343.0f, 0.75f));
    // kMatNone gives 0 despite its yield, while an empty CMat gives the neutral 1. MaterialFactorK
    // returns 0 for that same empty CMat.
    EXPECT_EQ(MaterialFactorK1(Material(kMatNone, 300, 400), 1), 0);
    EXPECT_EQ(MaterialFactorK1(CMat{}, 0), 1);  // no yield
}

TEST(MaterialFactors, YieldStressAndSteelTable)
{
    // The yield counts up to 0.7 x tensile and at most 450: here 0.7 x 800 = 560 does not limit
    // it, but 450 does.
    EXPECT_EQ(RuleYieldStress(500, 800), 450);
    EXPECT_FLOAT_EQ(RuleYieldStress(355, 490), 343);
    // Between table steels the factor is interpolated: 275 lies midway between 235 and 315, giving
    // (1.0 + 0.78) / 2 = 0.89. Below 235 it is 235 / yield, so 200 gives 1.175, while 0 gives the
    // last value, 0.62.
    const std::pair<Single, Single> steel[] = {{235, 1.0f}, {315, 0.78f}, {355, 0.72f}, {390, 0.68f},
                                               {460, 0.62f}, {500, 0.62f}, {0, 0.62f}, {200, 1.175f},
                                               {275, 0.89f}};
    for (const auto& [yield, k] : steel)
        EXPECT_NEAR(SteelFactorByYield(yield), k, 1e-6) << yield;
    EXPECT_FLOAT_EQ(AluminiumFactor(120, 200, 3), 100.0f / 120.0f);
    EXPECT_FLOAT_EQ(AluminiumFactor(120, 160, 0), 235.0f / 112.0f);
    EXPECT_FLOAT_EQ(MaterialFactorK(Material(kMatSteel, 315, 450), 0), 0.78f);
    EXPECT_FLOAT_EQ(MaterialReferenceStress(Material(kMatSteel, 315, 450), 0.78f), 235 / 0.78f);
    // Aluminium takes its own stress, 0.7 x 160 = 112, not 235 / k.
    EXPECT_FLOAT_EQ(MaterialReferenceStress(Material(kMatAluRolled, 120, 160), 1), 112);
    EXPECT_EQ(MaterialFactorK(CMat{}, 0), 0);
    EXPECT_NEAR(ShearModulus(206000), 77443.6f, 0.1);
    // Abscissas only 0.0005 apart count as equal and give the first ordinate, where extrapolating
    // to 3 would give 16005.
    EXPECT_EQ(LinearInterpolate(1, 5, 1.0005f, 9, 3), 5);
}

TEST(ProfileCoefK2, EveryProfileAheadAndAstern)
{
    // Each row holds the profile, then its coefficient ahead (1) and astern (2). Profile 7, the
    // user-defined one, has no table value and gives 0.
    const Single table[][3] = {{1, 1.1f, 0.8f}, {2, 1.35f, 0.9f}, {3, 1.1f, 0.9f}, {4, 1.7f, 1.3f},
                               {5, 1.4f, 0.8f}, {6, 1.0f, 1.0f}, {7, 0, 0}, {8, 1.21f, 0.9f}, {9, 0, 0}};
    for (const auto& row : table) {
        const Integer profile = Integer(row[0]);
        EXPECT_EQ(ProfileCoefK2(profile, 1), row[1]) << profile;
        EXPECT_EQ(ProfileCoefK2(profile, 2), row[2]) << profile;
    }
    EXPECT_EQ(ProfileCoefK2(2, 3), 0);
    EXPECT_EQ(IceProfileCoefK2(1.35f, kTrue, kTrue), 1.1f);
    EXPECT_EQ(IceProfileCoefK2(1.35f, kFalse, kTrue), 1.0f);
    EXPECT_EQ(IceProfileCoefK2(1.35f, kFalse, kFalse), 1.35f);
}

TEST(ForceCoefficients, NavigationAspectLocation)
{
    const Single nav[] = {0, 1.0f, 0.95f, 0.85f, 0.85f, 0.75f, 0};
    for (Long n = 0; n <= 6; ++n)
        EXPECT_EQ(NavigationCoef(n), nav[n]) << n;
    EXPECT_FLOAT_EQ(InlandNavCoef(0, 5), 0.099f);
    EXPECT_FLOAT_EQ(InlandNavCoef(1, 1.2f), 0.198f);
    EXPECT_EQ(InlandNavCoef(2, 1.2f), 0);
    EXPECT_FLOAT_EQ(AspectCoefK1(10, 5), 4.0f / 3.0f);   // h²/A 2.5 capped at 2
    // (h²/A + 2) / 3 with 2² / 8 = 0.5. An area of 0 has no ratio and gives 1.
    EXPECT_FLOAT_EQ(AspectCoefK1(8, 2), 2.5f / 3.0f);
    EXPECT_EQ(AspectCoefK1(0, 5), 1);
    EXPECT_EQ(LocationCoefK3(1), 0.8f);
    EXPECT_EQ(LocationCoefK3(2), 1.15f);
    EXPECT_EQ(LocationCoefK3(3), 1.0f);
}

TEST(Torque, AlphaAndLever)
{
    EXPECT_EQ(TorqueAlpha(1, kFalse, kFalse), 0.33f);
    EXPECT_EQ(TorqueAlpha(2, kFalse, kFalse), 0.66f);
    EXPECT_EQ(TorqueAlpha(2, kFalse, kTrue), 0.75f);
    EXPECT_EQ(TorqueAlpha(1, kTrue, kTrue), 0.25f);
    EXPECT_EQ(TorqueAlpha(2, kTrue, kFalse), 0.55f);
    EXPECT_EQ(TorqueAlpha(3, kFalse, kFalse), 0);
    // The lever is the alpha less the balance 2 / 8 = 0.25, times the 4.
    EXPECT_NEAR(TorqueLever(4, 8, 2, 1, kFalse, kFalse), (0.33f - 0.25f) * 4, 1e-6);
}

TEST(PlatingAspectFactor, CappedOnlyForLongFieldsOrOnRequest)
{
    // sqrt(1.1 - 0.5 x 0.42²) = 1.0059 stays above 1 because the field ratio 1 / 0.42 = 2.4 is too
    // short for the cap. At 0.2 the ratio is 5, and 1.039 is cut to 1.
    EXPECT_NEAR(PlatingAspectFactor(0.42f, 1), 1.0059f, 1e-4);
    EXPECT_EQ(PlatingAspectFactor(0.42f, 1, kTrue), 1.0f);
    EXPECT_EQ(PlatingAspectFactor(0.2f, 1), 1.0f);
    EXPECT_NEAR(PlatingAspectFactor(1, 1), std::sqrt(0.6f), 1e-6);
}

TEST(SizingHelpers, BoltsYieldMomentReinforcement)
{
    EXPECT_NEAR(BoltDiameter(400, 1, 1, 8, 300), 0.62f * std::sqrt(400.0f * 400 * 400 / 2400), 1e-3);
    EXPECT_NEAR(StockYieldMoment(400, 380, 1), 0.02664f * 400 * 400 * 400, 1);
    // The actual diameter counts only between the required 400 and 1.145 x 400 = 458, so 380 is
    // raised and 500 cut. The moment is then divided by the last argument.
    EXPECT_NEAR(StockYieldMoment(400, 500, 1), 0.02664f * 458 * 458 * 458, 5);
    EXPECT_NEAR(StockYieldMoment(400, 420, 2), 0.02664f * 420 * 420 * 420 / 2, 1);

    // No expected factor is -1, so the first call passes only if it writes both references.
    Single first = -1, second = -1;
    ReinforcementFactors(2, 10, kTrue, first, second);
    EXPECT_FLOAT_EQ(first, 12);
    EXPECT_FLOAT_EQ(second, 13);
    ReinforcementFactors(5, 10, kFalse, first, second);
    EXPECT_FLOAT_EQ(first, 12);
    EXPECT_FLOAT_EQ(second, 12);
    ReinforcementFactors(11, 10, kTrue, first, second);
    EXPECT_FLOAT_EQ(first, 16);
    EXPECT_FLOAT_EQ(second, 20);
    ReinforcementFactors(12, 10, kTrue, first, second);
    EXPECT_FLOAT_EQ(first, 16);
}

struct StressCase {
    Integer kind;
    Boolean recess;
    Long ruleSet;
    Boolean horn;
    Single expected;  // with k = 1.25
};

TEST(AllowableStresses, SectionHornAndBearing)
{
    // Without recess or horn the bases 110, 50 and 120 are divided by k: 110 / 1.25 = 88. A recess
    // lowers them to 75, 50 and 100, which only rule set 3 still divides by k. Rule set 2 uses no
    // k, and there the horn, not the recess, brings the lower values.
    const StressCase cases[] = {
        {1, kFalse, 0, kFalse, 88}, {2, kFalse, 0, kFalse, 40}, {3, kFalse, 1, kFalse, 96},
        {1, kTrue, 3, kFalse, 60},  {2, kTrue, 3, kFalse, 40},  {3, kTrue, 3, kFalse, 80},
        {1, kTrue, 0, kFalse, 75},  {2, kTrue, 1, kFalse, 50},  {3, kTrue, 0, kFalse, 100},
        {1, kFalse, 2, kTrue, 75},  {1, kTrue, 2, kFalse, 110}, {2, kFalse, 2, kTrue, 50},
        {3, kFalse, 2, kTrue, 100}, {3, kTrue, 2, kFalse, 120}, {4, kFalse, 0, kFalse, 0},
    };
    for (const StressCase& c : cases)
        EXPECT_FLOAT_EQ(AllowableSectionStress(c.kind, 1.25f, c.recess, c.ruleSet, c.horn), c.expected)
            << c.kind << " " << c.recess << " " << c.ruleSet << " " << c.horn;
    EXPECT_EQ(AllowableSectionStress(1, 1.2f, kFalse, 2, kTrue), 75);

    // The bases 67, 48 and 120 are divided by k = 2.
    EXPECT_FLOAT_EQ(AllowableHornStress(1, 2), 33.5f);
    EXPECT_FLOAT_EQ(AllowableHornStress(2, 2), 24);
    EXPECT_FLOAT_EQ(AllowableHornStress(3, 2), 60);
    EXPECT_EQ(AllowableHornStress(0, 2), 0);
    const Single pressures[] = {0, 2.5f, 4.5f, 5.5f, 7.0f, 0};
    for (Long m = 0; m <= 5; ++m)
        EXPECT_EQ(AllowableBearingPressure(m), pressures[m]) << m;
}

}  // namespace
