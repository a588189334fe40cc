// How well a colour stands out against another, as the accessibility
// guidelines measure it: the ratio of their relative luminances, each
// raised by 0.05, from 1 (the same) to 21 (black on white). Colours are
// values red + 256 × green + 65536 × blue.
#pragma once

#include "RecordTypes.h"

// The least contrast the guidelines ask of text against its background.
inline constexpr double kReadableTextContrast = 4.5;

// The relative luminance of the colour, 0 for black to 1 for white.
double RelativeLuminance(Long colour);
// The contrast ratio of the two colours, the lighter one over the darker.
double ContrastRatio(Long colour, Long background);
// The colour itself when its contrast with the background reaches the
// ratio; otherwise the colour moved towards black (or, on a dark
// background, towards white) just far enough to reach it, so that it keeps
// as much of its hue as it can.
Long ReadableOn(Long colour, Long background, double ratio);
