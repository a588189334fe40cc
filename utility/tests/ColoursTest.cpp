/*
 * Checks the conversions between packed colours and hue, saturation and lightness, and the
 * lightening built on the same scale. Known colours are tested in each direction first, then a
 * spread of colours is sent through both conversions and compared channel by channel. Hue,
 * saturation and lightness run from 0 to 1, and red is the lowest byte of a colour.
 */
#include "Tamsil.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tamsil;

namespace {

Long Rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

Long RoundTrip(Long colour)
{
    double h, s, l;
    RGBtoHSL(colour, &h, &s, &l);
    return HSLtoRGB(h, s, l);
}

// k is 0 for red, 1 for green and 2 for blue, matching the byte order that Rgb builds.
int Channel(Long colour, int k)
{
    return (colour >> (8 * k)) & 0xFF;
}

}  // namespace

TEST(TamsilRGBtoHSL, PrimariesAndGrey)
{
    const struct {
        Long colour;
        double h, s, l;
    } cases[] = {
        {255, 0, 1, 0.5},
        {65280, 1.0 / 3, 1, 0.5},
        {16711680, 2.0 / 3, 1, 0.5},
        {Rgb(128, 128, 128), 0, 0, 128.0 / 255},
        {0, 0, 0, 0},
        {16777215, 0, 0, 1},
        {Rgb(255, 0, 255), 5.0 / 6, 1, 0.5},  // magenta: a negative hue wraps
    };
    for (const auto& c : cases) {
        // -1 is outside the range of all three values, so an output left unwritten would show.
        double h = -1, s = -1, l = -1;
        RGBtoHSL(c.colour, &h, &s, &l);
        EXPECT_DOUBLE_EQ(h, c.h) << c.colour;
        EXPECT_DOUBLE_EQ(s, c.s) << c.colour;
        EXPECT_DOUBLE_EQ(l, c.l) << c.colour;
    }
}

TEST(TamsilRGBtoHSL, HighByteIsIgnored)
{
    double h1, s1, l1, h2, s2, l2;
    RGBtoHSL(Rgb(10, 200, 30), &h1, &s1, &l1);
    RGBtoHSL(Rgb(10, 200, 30) | Long(0x7F000000), &h2, &s2, &l2);
    EXPECT_EQ(h1, h2);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(l1, l2);
}

TEST(TamsilHSLtoRGB, KnownColoursAndTruncation)
{
    EXPECT_EQ(HSLtoRGB(0, 1, 0.5), 255);
    EXPECT_EQ(HSLtoRGB(1.0 / 3, 1, 0.5), 65280);
    EXPECT_EQ(HSLtoRGB(2.0 / 3, 1, 0.5), 16711680);
    for (double hue : {0.0, 0.3, 0.99})
        EXPECT_EQ(HSLtoRGB(hue, 0, 1), 16777215);
    // 0.999 * 255 = 254.745, which becomes 254.
    EXPECT_EQ(HSLtoRGB(0, 0, 0.999), Rgb(254, 254, 254));  // truncated, not rounded
}

TEST(TamsilRGBtoHSL, RoundTripLosesAtMostTheTruncatedUnit)
{
    // Exact for the primaries, black and white; otherwise each channel comes
    // back equal or one lower, never higher (yellow loses a unit of red).
    const Long exact[] = {0, 16777215, Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
    for (Long colour : exact)
        EXPECT_EQ(RoundTrip(colour), colour) << colour;
    EXPECT_EQ(RoundTrip(Rgb(255, 255, 0)), Rgb(254, 255, 0));
    // The uneven steps mix many channel values without trying all 16 million colours.
    for (int r = 0; r < 256; r += 17)
        for (int g = 3; g < 256; g += 29)
            for (int b = 7; b < 256; b += 31) {
                const Long back = RoundTrip(Rgb(r, g, b));
                for (int k = 0; k < 3; ++k) {
                    const int before = Channel(Rgb(r, g, b), k);
                    const int after = Channel(back, k);
                    EXPECT_TRUE(after == before || after == before - 1)
                        << r << "," << g << "," << b << " channel " << k << " came back " << after;
                }
            }
}

TEST(TamsilLightColor, ScalesLightnessUpToWhite)
{
    // The lightness of this blue is 128 / 255 / 2, about 0.251. The factor is 1 / 0.251 + 1, so
    // the product is about 1.251 and has to be held at 1, which is white.
    EXPECT_EQ(LightColor(Rgb(0, 0, 128), 1.0 / (128.0 / 255 / 2) + 1), 16777215);
    EXPECT_EQ(LightColor(Rgb(12, 34, 56), 100), 16777215);
    EXPECT_EQ(LightColor(Rgb(200, 100, 50), 0), 0);
    // Halving the lightness of pure red gives dark red.
    EXPECT_EQ(LightColor(255, 0.5), Rgb(127, 0, 0));
}
