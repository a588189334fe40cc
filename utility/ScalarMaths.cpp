#include "ScalarMaths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamsil::maths {

namespace {

constexpr int kMaxTerms = 100;
constexpr double kEpsilon = 3e-7;
constexpr double kTiny = 1e-30;

// ln Gamma(x) for x > 0, Lanczos approximation with six terms.
double LogGamma(double x)
{
    static const double c[6] = {76.18009172947146,     -86.50532032941678,
                                24.01409824083091,     -1.231739572450155,
                                0.001208650973866179,  -5.395239384953e-06};
    double t = x + 5.5;
    t -= (x + 0.5) * std::log(t);
    double s = 1.000000000190015;
    for (int j = 0; j < 6; ++j)
        s += c[j] / (x + j + 1);
    return -t + std::log(2.5066282746310007 * s / x);
}

// The regularised P(a, x) by its series, for x < a + 1. Should the series not
// settle within the term limit, its partial sum is the best value there is.
double GammaSeries(double a, double x)
{
    if (x <= 0)
        return 0;
    const double g = Single(LogGamma(a));
    double d = 1 / a;
    double s = d;
    for (int n = 1; n <= kMaxTerms; ++n) {
        d *= x / (a + n);
        s += d;
        if (std::fabs(d) < std::fabs(s) * kEpsilon)
            break;
    }
    return s * std::exp(a * std::log(x) - x - g);
}

// The regularised Q(a, x) = 1 - P(a, x) by its continued fraction (modified
// Lentz), for x >= a + 1.
double GammaContinuedFraction(double a, double x)
{
    const double g = LogGamma(a);
    double b = x + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i <= kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < kEpsilon)
            break;
    }
    return std::exp(a * std::log(x) - x - g) * h;
}

}  // namespace

Single ArcCos(Single x)
{
    return Single(std::acos(std::clamp(double(x), -1.0, 1.0)));
}

Single ArcSin(Single x)
{
    return Single(std::asin(std::clamp(double(x), -1.0, 1.0)));
}

Single TanH(Single x)
{
    return Single(std::tanh(double(x)));
}

Single Modulo(Single a, Single b)
{
    return Single(std::fmod(double(a), double(b)));
}

Single Gamma(Single x)
{
    if (!(x > 0))
        return std::numeric_limits<Single>::quiet_NaN();
    return Single(std::exp(LogGamma(x)));
}

Single GammaN(Single a, Single x)
{
    if (!(a > 0))
        return std::numeric_limits<Single>::quiet_NaN();
    const double gamma = std::exp(LogGamma(a));
    if (x < a + 1)
        return Single(gamma * GammaSeries(a, x));
    return Single(gamma * (1 - GammaContinuedFraction(a, x)));
}

}  // namespace tamsil::maths
