#include "ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Long kBlack = 0x000000;
constexpr Long kWhite = 0xFFFFFF;

int Red(Long colour) { return colour & 0xFF; }
int Green(Long colour) { return (colour >> 8) & 0xFF; }
int Blue(Long colour) { return (colour >> 16) & 0xFF; }

// A component of 0 to 255 in linear light.
double Linear(int component)
{
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour moved the fraction t of the way towards the target.
Long Towards(Long colour, Long target, double t)
{
    const auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
    return Long(mix(Red(colour), Red(target)) + 256 * mix(Green(colour), Green(target))
                + 65536 * mix(Blue(colour), Blue(target)));
}

}  // namespace

double RelativeLuminance(Long colour)
{
    return 0.2126 * Linear(Red(colour)) + 0.7152 * Linear(Green(colour)) + 0.0722 * Linear(Blue(colour));
}

double ContrastRatio(Long colour, Long background)
{
    const double a = RelativeLuminance(colour);
    const double b = RelativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Long ReadableOn(Long colour, Long background, double ratio)
{
    if (ContrastRatio(colour, background) >= ratio)
        return colour;
    const Long target = ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
    // The first of 256 steps that reaches the ratio is the smallest move;
    // the target itself is the best the background allows.
    for (int step = 1; step < 256; ++step) {
        const Long moved = Towards(colour, target, step / 255.0);
        if (ContrastRatio(moved, background) >= ratio)
            return moved;
    }
    return target;
}
