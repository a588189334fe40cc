// Conversions between RGB colours (red + 256 * green + 65536 * blue) and hue,
// saturation and lightness in [0, 1].
#pragma once

#include <cstdint>

namespace tamsil::colours {

struct Hsl {
    double h = 0;
    double s = 0;
    double l = 0;
};

Hsl RgbToHsl(int32_t colour);
// Channels are truncated, not rounded; values outside [0, 1] are not limited
// (each channel keeps the low 8 bits of its value).
int32_t HslToRgb(const Hsl& hsl);
// The colour with its lightness multiplied by factor, at most 1.
int32_t LightColor(int32_t colour, double factor);

}  // namespace tamsil::colours
