// Scalar functions on Singles: clamped arc cosine and sine, hyperbolic
// tangent, remainder, gamma and lower incomplete gamma.
#pragma once

#include "RecordTypes.h"

namespace tamsil::maths {

Single ArcCos(Single x);  // x clamped to [-1, 1]
Single ArcSin(Single x);  // x clamped to [-1, 1]
Single TanH(Single x);
Single Modulo(Single a, Single b);  // sign of a, as fmod
Single Gamma(Single x);             // NaN for x <= 0
Single GammaN(Single a, Single x);  // integral of t^(a-1) e^-t from 0 to x; NaN for a <= 0

}  // namespace tamsil::maths
