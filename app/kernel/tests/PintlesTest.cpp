/*
 * Checks the pintle count derived from a rudder type, and the sizing of a pintle by ComputePintle
 * against hand-worked numbers for diameter, bearing, gudgeon, bush and push-up. A fixture holds
 * one set of dimensions and forces for three pintles, and a test alters what it studies before it
 * calls Compute. The support forces and moments are read from the same result record that the
 * sizes are written to, so clearing a record also clears its input. The status is carried from one
 * call to the next, which lets a failure on one pintle affect those computed after it.
 */
#include "kernel/Pintles.h"

#include "kernel/RuleRatios.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PintleCountOf, FromTheRudderType)
{
    struct Case {
        Long type;
        Integer expected;
    };
    for (const Case c : {Case{1, 3}, Case{2, 2}, Case{4, 2}, Case{6, 0}, Case{11, 0}, Case{3, 1}, Case{5, 1},
                         Case{7, 1}, Case{10, 1}, Case{0, 9}, Case{12, 9}}) {
        TY_RudderData rudder;
        // A count no listed rudder type gives, so that types 0 and 12 show the stored count being
        // returned when the type decides nothing.
        rudder.NbPintles = 9;
        rudder.eRudderType = c.type;
        EXPECT_EQ(PintleCountOf(rudder), c.expected) << "rudder type " << c.type;
    }
}

// One steel pintle of 300 mm in a steel gudgeon, lignum-vitae free bearing
// of white metal, under the steel-ship rules at 15 kn.
struct PintleFixture : ::testing::Test {
    TY_RudderData rudder;
    MaterialsRef materials;
    TY_ResRudder results;
    // Selects the formulas: the tests use 0 for the steel-ship rules, 2 for CSR and 3 for yachts.
    Long ruleSet = 0;
    // Passed in and out of ComputePintle and not reset by Compute, so a second call within one
    // test starts from the first call's status.
    Integer status = 0;

    void SetUp() override
    {
        materials->Add(kMatSteel);
        results.RuleData.RuleSpeeds.VAhead = 15;
        results.RuleData.RuleSpeeds.VIceAhead = 18;
        for (int i = 1; i <= 3; ++i) {
            TY_Pintle& p = rudder.Pintle(i);
            p.PintleMat = 1;
            p.PintleBearMat = 2;
            p.PintleDia = 300;
            p.hm = 400;
            p.dU = 350;
            p.d0 = 300;
            p.lc = 600;
            p.tS = 300;
            p.ti = 400;
            p.dOuter = 600;
            p.dG = 230;
            PintleResult& r = results.PintleResults(i);
            // Index 1 and 2 are two separate force cases. The value 1.0e6 has the square root
            // 1000, which keeps the expected sizes easy to work out by hand.
            r.FaNormal(1) = 1.0e6f;
            r.FaNormal(2) = 0.5e6f;
            r.MbNormal(1) = 1000;
            r.MbNormal(2) = 500;
        }
    }

    // Returns a reference into the results, not a copy: a later change to the same record shows
    // through it.
    const PintleResult& Compute(int i = 1)
    {
        ComputePintle(ruleSet, rudder, i, materials, results, status);
        return results.PintleResults(i);
    }
};

TEST_F(PintleFixture, WorkedRuleDiameter)
{
    const PintleResult& r = Compute();
    EXPECT_EQ(status, kPintleOk);
    EXPECT_FLOAT_EQ(r.K1, 1.0f);
    EXPECT_FLOAT_EQ(r.FC, 30.0f);
    // With V = 15, B = 1.0e6 and k1 = 1: 0.38 × 15 / 18 × 1000 = 316.67, plus FC of 30 gives
    // 346.67.
    EXPECT_NEAR(r.DA(1), 346.67f, 0.01f);
    EXPECT_NEAR(r.DARatio(1), 346.67f / 300, 1e-4f);
    EXPECT_NEAR(r.Clearance, 1.3f, 1e-6f);
    EXPECT_NEAR(r.LenDiaRatio, 400.0f / 300, 1e-6f);
    // The taper is (dU - d0) / lc = (350 - 300) / 600.
    EXPECT_NEAR(r.Taper, 50.0f / 600, 1e-7f);
}

TEST_F(PintleFixture, BearingAndMassivePart)
{
    const PintleResult& r = Compute();
    EXPECT_FLOAT_EQ(r.BearAllow(1), 4.5f);
    EXPECT_NEAR(r.BearPress(1), 1.0e6f / (300 * 400), 1e-4f);
    // The allowable pressure stands on top here, 4.5 / 8.33 = 0.54, whereas DARatio has the
    // required value over the actual one.
    EXPECT_NEAR(r.BearRatio(1), 4.5f / (1.0e6f / 120000), 1e-5f);
    EXPECT_NEAR(r.HL(1), 350.0f, 1e-3f);  // 0.35 × √(B k1) above d_A
    EXPECT_NEAR(r.HLRatio(1), 350.0f / 400, 1e-6f);
    // 325 is the mean cone diameter, (350 + 300) / 2.
    EXPECT_NEAR(r.DE(1), 325 + 0.6f * r.DA(1), 1e-3f);
    EXPECT_NEAR(r.DG(1), 0.65f * 350, 1e-4f);
    EXPECT_FLOAT_EQ(r.ReHMassive, 235.0f);
    EXPECT_FLOAT_EQ(r.TNMin, 0.6f * 230);
    EXPECT_FLOAT_EQ(r.DNMin, 1.2f * 300);
    EXPECT_EQ(r.BushMinThick, 10.0f);  // 0.01 × √1e6 above the 8 mm of white metal
}

TEST_F(PintleFixture, PushUpOfThePintleCone)
{
    const PintleResult& r = Compute();
    const Single dm = 325;
    const Single alpha = dm / 600;
    const Single shape = (1 - alpha * alpha) / std::sqrt(alpha * alpha * alpha * alpha + 3);
    EXPECT_NEAR(r.PushReq(1), 0.4f * 1.0e6f * 300 / (dm * dm * 400), 1e-5f);
    // With alpha = 325 / 600 = 0.542 the shape factor is about 0.402, so the yield term is about
    // 89.8; the bending moment takes off about 0.07.
    EXPECT_NEAR(r.PushPerm(1), 0.95f * 235 * shape - 3500.0f * 1000 / (400 * 400 * dm), 1e-3f);
    EXPECT_NEAR(r.PushRatio(1), r.PushReq(1) / r.PushPerm(1), 1e-6f);
    EXPECT_GT(r.PushUpLen(1), 0);
    EXPECT_GT(r.PushUpLen(2), r.PushUpLen(1));
}

TEST_F(PintleFixture, IceSetGoverns)
{
    // The flag switches both inputs of the diameter: the speed becomes VIceAhead, 18, and the
    // force becomes FaIce.
    results.IceGoverns = kTrue;
    results.PintleResults(1).FaIce(1) = 2.0e6f;
    const PintleResult& r = Compute();
    EXPECT_NEAR(r.DA(1), 0.38f * 18 / 21 * std::sqrt(2.0e6f) + 30, 0.01f);
    // The bush still follows the normal-set forces.
    EXPECT_EQ(r.BushMinThick, 10.0f);
}

TEST_F(PintleFixture, YachtSpeedReduced)
{
    ruleSet = 3;
    const PintleResult& r = Compute();
    // Only 85 % of the speed counts: V = 12.75, so the diameter falls from 346.67 to about 337.6.
    const Single V = 0.85f * 15;
    EXPECT_NEAR(r.DA(1), 0.38f * V / (V + 3) * 1000 + r.FC, 0.01f);
}

TEST_F(PintleFixture, LignumVitaeBush)
{
    rudder.Pintle(1).PintleBearMat = 1;
    // Raised so that the thickness comes from the force: 0.01 × √9.0e6 = 30.
    results.PintleResults(1).FaNormal(1) = 9.0e6f;
    const PintleResult& r = Compute();
    EXPECT_EQ(r.BushMinThick, 30.0f);
    EXPECT_FLOAT_EQ(r.BearAllow(1), 2.5f);
}

TEST_F(PintleFixture, CsrRules)
{
    ruleSet = 2;
    const PintleResult& r = Compute();
    EXPECT_EQ(status, kPintleOk);
    EXPECT_EQ(r.FC, 0);
    EXPECT_EQ(r.HL(1), 0);
    EXPECT_NEAR(r.DA(1), 0.35f * 1000, 0.01f);
    // Here the taper is taken over tS = 300, not over lc = 600 as under rule set 0.
    EXPECT_NEAR(r.Taper, 50.0f / 300, 1e-6f);
    EXPECT_NEAR(r.DG(1), 0.65f * 300, 1e-4f);  // rewritten with d0
    EXPECT_NEAR(r.DE(1), 1.5f * 325, 1e-3f);
    EXPECT_EQ(r.PushUpLen(1), 0);  // no push-up lengths under these rules
    EXPECT_NEAR(r.PushReq(1), 0.4f * 1.0e6f * 300 / (325.0f * 325 * 300), 1e-5f);
}

// A pintle without a material takes the rules' reference factor k1 = 1:
// it is sized as the reference steel of the fixture is. An index that names
// no material is no material either.
TEST_F(PintleFixture, NoMaterialTakesTheReferenceFactor)
{
    // A copy is needed, since the loop overwrites the record that Compute refers to.
    const PintleResult withSteel = Compute();
    for (const Long none : {0, 5}) {
        rudder.Pintle(1).PintleMat = none;
        // Cleared so that no value of the steel run can satisfy the comparison; the forces must
        // then be put back, as they live in the same record.
        results.PintleResults(1) = PintleResult{};
        results.PintleResults(1).FaNormal = withSteel.FaNormal;
        results.PintleResults(1).MbNormal = withSteel.MbNormal;
        const PintleResult& r = Compute();
        EXPECT_EQ(status, kPintleOk) << none;
        EXPECT_FLOAT_EQ(r.K1, 1.0f) << none;
        EXPECT_EQ(r, withSteel) << none;
    }
}

TEST_F(PintleFixture, MaterialWithoutFactorCountsAsNone)
{
    // The table already holds the steel, so this entry is number 2. It has a yield stress, yet
    // that alone does not make it usable: the calculation stops before the diameter.
    CMat* unknown = materials->Add(0);
    unknown->SetYield(300);
    rudder.Pintle(1).PintleMat = 2;
    ruleSet = 1;
    const PintleResult& r = Compute();
    EXPECT_EQ(status, kPintleNoMaterial);
    EXPECT_EQ(r.DA(1), 0);
}

TEST_F(PintleFixture, NullDiameterStopsAfterTheClearance)
{
    rudder.Pintle(1).PintleDia = 0;
    const PintleResult& r = Compute();
    EXPECT_EQ(status, kPintleNullDiameter);
    EXPECT_FLOAT_EQ(r.K1, 1.0f);
    EXPECT_FLOAT_EQ(r.FC, 30.0f);
    EXPECT_FLOAT_EQ(r.BearAllow(1), 4.5f);
    // The clearance is 0.001 × diameter + 1, so a null diameter leaves 1.0 where 300 mm gives 1.3.
    EXPECT_FLOAT_EQ(r.Clearance, 1.0f);
    EXPECT_EQ(r.DA(1), 0);
    EXPECT_EQ(r.BushMinThick, 0);
}

struct NullDimensionCase {
    // A pointer to member, so one test body can null a different dimension for each case.
    Single TY_Pintle::*field;
    Long ruleSet;
    Integer status;
};

class PintleNullDimension : public PintleFixture, public ::testing::WithParamInterface<NullDimensionCase> {};

TEST_P(PintleNullDimension, ReportedAndNothingNotFinite)
{
    const NullDimensionCase& c = GetParam();
    ruleSet = c.ruleSet;
    rudder.Pintle(1).*c.field = 0;
    const PintleResult& r = Compute();
    EXPECT_EQ(status, c.status);
    for (int j = 1; j <= 2; ++j) {
        // These values start from divisions by the dimensions, where a null one could give
        // infinity or NaN that would spread into the ratios.
        for (Single value : {r.DA(j), r.DARatio(j), r.DE(j), r.DERatio(j), r.DG(j), r.DGRatio(j), r.HL(j), r.HLRatio(j),
                             r.PushReq(j), r.PushPerm(j), r.PushRatio(j), r.PushUpLen(j), r.BearPress(j), r.BearRatio(j)})
            EXPECT_TRUE(std::isfinite(value));
    }
}

// The rule set matters to the case: tS is nulled under 2, where it divides the taper, and lc under
// 0, where that one does.
INSTANTIATE_TEST_SUITE_P(
    Dimensions, PintleNullDimension,
    ::testing::Values(NullDimensionCase{&TY_Pintle::hm, 0, kPintleNullBearingLength},
                      NullDimensionCase{&TY_Pintle::lc, 0, kPintleNullLc},
                      NullDimensionCase{&TY_Pintle::ti, 0, kPintleNullTi},
                      NullDimensionCase{&TY_Pintle::dG, 0, kPintleNullDg},
                      NullDimensionCase{&TY_Pintle::dOuter, 0, kPintleNullOuterDiameter},
                      NullDimensionCase{&TY_Pintle::tS, 2, kPintleNullTs},
                      NullDimensionCase{&TY_Pintle::dG, 2, kPintleNullDg},
                      NullDimensionCase{&TY_Pintle::dOuter, 2, kPintleNullOuterDiameter}));

TEST_F(PintleFixture, MissingDivisorsCannotPass)
{
    rudder.Pintle(1).ti = 0;
    rudder.Pintle(1).dOuter = 0;
    const PintleResult& r = Compute();
    // The ratio divides by ti, and a plain 0 would read as a requirement easily met; the marker
    // value keeps it distinct. DERatio does the same for dOuter.
    EXPECT_EQ(r.HLRatio(1), kRatioNotCalculable);
    EXPECT_EQ(r.DERatio(1), kRatioNotCalculable);
}

TEST_F(PintleFixture, FailureSuppressesPushUpOfLaterPintles)
{
    rudder.Pintle(1).ti = 0;
    Compute(1);
    Compute(2);
    // Pintle 2 has valid dimensions, so the status still reported is the one left by pintle 1.
    EXPECT_EQ(status, kPintleNullTi);
    EXPECT_EQ(results.PintleResults(2).PushUpLen(1), 0);
    EXPECT_EQ(results.PintleResults(2).PushUpLen(2), 0);
    // Shows that the zeros above come from the push-up being skipped, not from pintle 2 being left
    // out altogether.
    EXPECT_GT(results.PintleResults(2).DA(1), 0);
}

TEST_F(PintleFixture, NoPermissiblePressureCannotPass)
{
    // A bore as wide as the gudgeon leaves no permissible push-up pressure.
    rudder.Pintle(1).dOuter = 325;
    const PintleResult& r = Compute();
    // dOuter equals the mean cone diameter, so alpha = 1 and the shape factor is 0; only the
    // negative bending term of about -0.07 remains.
    EXPECT_LE(r.PushPerm(1), 0);
    EXPECT_EQ(r.PushRatio(1), kRatioNotCalculable);
    EXPECT_EQ(r.PushUpLen(2), kPushUpNotCalculable);
}

TEST_F(PintleFixture, NegativeSupportForceTakenBySize)
{
    results.PintleResults(1).FaNormal(1) = -1.0e6f;
    const PintleResult& r = Compute();
    // Same diameter as for +1.0e6: the magnitude is used, as the square root of a negative force
    // would be NaN.
    EXPECT_NEAR(r.DA(1), 346.67f, 0.01f);
    EXPECT_EQ(r.BushMinThick, 10.0f);
}

TEST_F(PintleFixture, PintleNumberOutsideTheRecord)
{
    // Called directly because Compute would go on to index the results with the bad number. 4 and
    // 0 lie just outside the range 1 to 3, and neither may raise a failure status.
    ComputePintle(ruleSet, rudder, 4, materials, results, status);
    ComputePintle(ruleSet, rudder, 0, materials, results, status);
    EXPECT_EQ(status, kPintleOk);
}

}  // namespace
