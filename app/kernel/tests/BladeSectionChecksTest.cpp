/*
 * Puts one loaded blade section through CheckSectionStresses and compares stress, allowable and
 * ratio with values worked by hand. The results are written into the section passed in, in one of
 * four groups picked by the recess and ice flags. Each test therefore starts from a new section,
 * and a group that was not picked must still equal a default SectionChecks.
 */
#include "kernel/BladeSectionChecks.h"

#include "kernel/RuleRatios.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// W = 0.002 m³, A = 0.02 m²; ahead 100 kN·m and 200 kN, astern half that.
SectionResult LoadedSection()
{
    SectionResult r;
    r.W = 0.002f;
    r.Total.Area = 0.02f;
    r.MNormal(1) = 100000;
    r.QNormal(1) = 200000;
    r.MNormal(2) = 50000;
    r.QNormal(2) = 100000;
    r.MIce(1) = 200000;
    r.QIce(1) = 400000;
    return r;
}

TEST(BladeSectionChecks, StressesOfTheNormalSet)
{
    SectionResult r = LoadedSection();
    EXPECT_EQ(CheckSectionStresses(1.0f, kFalse, r, kFalse, 0, kFalse), kSectionChecked);
    const SectionChecks& c = r.ChecksNormal;
    // Moment over modulus: 100000 / 0.002 = 5e7 N/m², which is 50 N/mm²; the shear is 200000 /
    // 0.02, or 10 N/mm².
    EXPECT_NEAR(c.Bending(1).Value, 50.0f, 1e-4f);
    EXPECT_FLOAT_EQ(c.Bending(1).Allowable, 110.0f);
    EXPECT_NEAR(c.Bending(1).Ratio, 50.0f / 110, 1e-6f);
    EXPECT_NEAR(c.Shear(1).Value, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(c.Shear(1).Allowable, 50.0f);
    // Bending and shear combine as sqrt(50² + 3 · 10²) = sqrt(2800), about 52.9.
    EXPECT_NEAR(c.Equivalent(1).Value, std::sqrt(2800.0f), 1e-3f);
    EXPECT_FLOAT_EQ(c.Equivalent(1).Allowable, 120.0f);
    // Condition 2: same allowables, its own loads.
    EXPECT_NEAR(c.Bending(2).Value, 25.0f, 1e-4f);
    EXPECT_FLOAT_EQ(c.Bending(2).Allowable, 110.0f);
    EXPECT_EQ(r.ChecksIce, SectionChecks{});
}

TEST(BladeSectionChecks, GroupFollowsIceAndRecess)
{
    SectionResult r = LoadedSection();
    CheckSectionStresses(1.0f, kFalse, r, kTrue, 0, kFalse);
    CheckSectionStresses(1.0f, kTrue, r, kTrue, 0, kFalse);
    // Both calls find 200000 / 0.002 = 100 N/mm². That is within 110 but over the 75 allowed in
    // way of a recess, where the ratio becomes about 1.33.
    EXPECT_NEAR(r.ChecksIce.Bending(1).Value, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(r.ChecksIce.Bending(1).Allowable, 110.0f);
    EXPECT_NEAR(r.ChecksIceRecess.Bending(1).Value, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(r.ChecksIceRecess.Bending(1).Allowable, 75.0f);
    EXPECT_GT(r.ChecksIceRecess.Bending(1).Ratio, 1.0f);
    EXPECT_EQ(r.ChecksNormal, SectionChecks{});
    EXPECT_EQ(r.ChecksNormalRecess, SectionChecks{});
}

TEST(BladeSectionChecks, NoSectionModulusIsNotCalculable)
{
    SectionResult r = LoadedSection();
    r.W = 0;
    EXPECT_EQ(CheckSectionStresses(1.0f, kFalse, r, kFalse, 0, kFalse), kSectionNotCalculable);
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(r.ChecksNormal.Bending(c).Ratio, kRatioNotCalculable);
        EXPECT_EQ(r.ChecksNormal.Equivalent(c).Ratio, kRatioNotCalculable);
        EXPECT_FLOAT_EQ(r.ChecksNormal.Bending(c).Allowable, 110.0f);
    }
    // The shear needs only the area.
    EXPECT_NEAR(r.ChecksNormal.Shear(1).Value, 10.0f, 1e-4f);
    EXPECT_NEAR(r.ChecksNormal.Shear(1).Ratio, 0.2f, 1e-6f);
}

TEST(BladeSectionChecks, NoAreaIsNotCalculable)
{
    SectionResult r = LoadedSection();
    r.W = 0;
    r.Total.Area = 0;
    // Without loads the stress would be 0 / 0. It must not read as a stress of zero, which would
    // pass.
    r.MNormal(1) = 0;
    r.QNormal(1) = 0;
    EXPECT_EQ(CheckSectionStresses(1.0f, kFalse, r, kFalse, 0, kFalse), kSectionNotCalculable);
    EXPECT_EQ(r.ChecksNormal.Shear(1).Ratio, kRatioNotCalculable);
    EXPECT_EQ(r.ChecksNormal.Bending(1).Ratio, kRatioNotCalculable);
}

TEST(BladeSectionChecks, MaterialFactorZeroCannotPass)
{
    // 110 / k has no value for k = 0; such an allowable passes nothing.
    SectionResult r = LoadedSection();
    CheckSectionStresses(0.0f, kFalse, r, kFalse, 0, kFalse);
    EXPECT_EQ(r.ChecksNormal.Bending(1).Ratio, kRatioNotCalculable);
}

TEST(BladeSectionChecks, CsrAllowablesWithAHorn)
{
    SectionResult r = LoadedSection();
    CheckSectionStresses(1.2f, kFalse, r, kFalse, 2, kTrue);
    // The equivalent allowable is 120 / 1.2 = 100. For bending, 110 / 1.2 would give about 91.7,
    // so 75 shows that these arguments select another base value.
    EXPECT_FLOAT_EQ(r.ChecksNormal.Bending(1).Allowable, 75.0f);
    EXPECT_FLOAT_EQ(r.ChecksNormal.Equivalent(1).Allowable, 100.0f);
}

}  // namespace
