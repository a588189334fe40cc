// Contrast ratios as the accessibility guidelines measure them, and colours
// moved just far enough to reach one.
#include "core/ColourContrast.h"
#include "core/DrawingDefaults.h"

#include <gtest/gtest.h>

namespace {

constexpr Long kWhite = RgbColour(255, 255, 255);
constexpr Long kBlack = RgbColour(0, 0, 0);

// One row of the table. The text in what reaches the output only when a check fails, to name the
// row that broke.
struct RatioCase {
    const char* what;
    Long a;
    Long b;
    double ratio;
};

class ContrastRatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatioTest, MatchesTheGuidelinesFigures)
{
    const RatioCase& c = GetParam();
    // The expected figures are rounded to two decimals, so 0.01 is as close as the comparison can
    // be: grey 118 on white works out at about 4.542 against 4.54.
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.what;
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01) << c.what << ", either way round";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContrastRatioTest,
    testing::Values(RatioCase{"black on white", kBlack, kWhite, 21.0},
                    RatioCase{"a colour on itself", RgbColour(12, 130, 200), RgbColour(12, 130, 200), 1.0},
                    RatioCase{"grey 118 on white", RgbColour(118, 118, 118), kWhite, 4.54},
                    RatioCase{"button face grey on white", RgbColour(192, 192, 192), kWhite, 1.81},
                    RatioCase{"magenta 255, 50, 255 on white", RgbColour(255, 50, 255), kWhite, 2.94},
                    RatioCase{"pure blue on white", RgbColour(0, 0, 255), kWhite, 8.59}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ReadableOn, KeepsAColourThatStandsOut)
{
    // Both colours already pass 3 : 1, so they must come back bit for bit, not merely close.
    EXPECT_EQ(ReadableOn(RgbColour(0, 0, 225), kWhite, 3), RgbColour(0, 0, 225));
    EXPECT_EQ(ReadableOn(RgbColour(250, 250, 250), kBlack, 3), RgbColour(250, 250, 250));
}

TEST(ReadableOn, DarkensALightColourOnWhiteJustEnough)
{
    const Long grey = ReadableOn(RgbColour(192, 192, 192), kWhite, 3);
    EXPECT_GE(ContrastRatio(grey, kWhite), 3.0);
    // One step lighter would not do.
    const int level = grey & 0xFF;
    EXPECT_LT(ContrastRatio(RgbColour(level + 1, level + 1, level + 1), kWhite), 3.0);
    // The level was read from the low byte alone, so this proves that the other two channels moved
    // with it and the grey took on no tint.
    EXPECT_EQ(grey, RgbColour(level, level, level));
}

TEST(ReadableOn, LightensADarkColourOnBlack)
{
    const Long blue = ReadableOn(RgbColour(0, 0, 60), kBlack, 3);
    EXPECT_GE(ContrastRatio(blue, kBlack), 3.0);
    // Blue sits in the third byte. Full blue on black reaches only 21 / 8.59, about 2.4 : 1, so
    // raising the blue channel alone could not satisfy the check above.
    EXPECT_GT(blue >> 16 & 0xFF, 60);
}

// Against grey 128, black gives about 5.3 : 1 and white about 3.9 : 1, so an unreachable ratio
// must end at black and not at white.
TEST(ReadableOn, GivesTheBestTheBackgroundAllowsForARatioNoColourReaches)
{
    // Nothing reaches 10 : 1 on a middle grey: black comes closest.
    EXPECT_EQ(ReadableOn(RgbColour(100, 100, 100), RgbColour(128, 128, 128), 10), kBlack);
}

}  // namespace
