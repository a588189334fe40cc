/*
 * Splits a packed colour into channels, converts them to hue, saturation and lightness and back,
 * and changes brightness by scaling the lightness between the two conversions.
 */
#include "Colours.h"

#include <algorithm>
#include <cmath>

namespace tamsil::colours {

namespace {

double ChannelOf(int32_t colour, int shift)
{
    return double((uint32_t(colour) >> shift) & 0xFF) * (1.0 / 255.0);
}

// The low 8 bits of value * 255 truncated toward zero; 0 for a value that is
// not a number.
int32_t ChannelByte(double value)
{
    const double scaled = std::trunc(value * 255.0);
    if (!std::isfinite(scaled))
        return 0;
    // Reducing by 256 first keeps the int64_t cast in range for huge values. A value of 1.5
    // becomes 382, then 126; -0.01 becomes -2, then 254.
    return int32_t(int64_t(std::fmod(scaled, 256.0)) & 0xFF);
}

double HueToChannel(double m1, double m2, double hue)
{
    // One wrap is enough for a hue in [0, 1], as HslToRgb shifts it by at most a third.
    if (hue < 0)
        hue += 1;
    if (hue > 1)
        hue -= 1;
    if (6 * hue < 1)
        return m1 + (m2 - m1) * hue * 6;
    if (2 * hue < 1)
        return m2;
    if (3 * hue < 2)
        return m1 + (m2 - m1) * (2.0 / 3.0 - hue) * 6;
    return m1;
}

}  // namespace

Hsl RgbToHsl(int32_t colour)
{
    const double r = ChannelOf(colour, 0);
    const double g = ChannelOf(colour, 8);
    const double b = ChannelOf(colour, 16);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    Hsl hsl;
    hsl.l = (max + min) / 2;
    // Equal channels keep hue and saturation at 0 and would make the divisor d zero below.
    if (max == min)
        return hsl;  // a grey
    const double d = max - min;
    hsl.s = hsl.l < 0.5 ? d / (max + min) : d / (2 - max - min);
    double hue;
    if (r == max)
        hue = (g - b) / d;
    else if (g == max)
        hue = 2 + (b - r) / d;
    else
        hue = 4 + (r - g) / d;
    // Magenta (red 1, green 0, blue 1) gives -1, so -1/6, which the wrap turns into 5/6.
    hsl.h = hue / 6;
    if (hsl.h < 0)
        hsl.h += 1;
    return hsl;
}

int32_t HslToRgb(const Hsl& hsl)
{
    double r = hsl.l, g = hsl.l, b = hsl.l;
    if (hsl.s != 0) {
        // l + s - l*s, written so that a lightness of 1 gives exactly 1 (white).
        const double m2 = hsl.l <= 0.5 ? hsl.l * (1 + hsl.s) : hsl.l + hsl.s * (1 - hsl.l);
        const double m1 = 2 * hsl.l - m2;
        r = HueToChannel(m1, m2, hsl.h + 1.0 / 3.0);
        g = HueToChannel(m1, m2, hsl.h);
        b = HueToChannel(m1, m2, hsl.h - 1.0 / 3.0);
    }
    return ChannelByte(r) + 256 * ChannelByte(g) + 65536 * ChannelByte(b);
}

int32_t LightColor(int32_t colour, double factor)
{
    Hsl hsl = RgbToHsl(colour);
    hsl.l *= factor;
    // At lightness 1 both m1 and m2 are 1, so the result is white; above 1 the channel bytes could
    // wrap round.
    if (hsl.l >= 1)
        hsl.l = 1.0;
    return HslToRgb(hsl);
}

}  // namespace tamsil::colours
