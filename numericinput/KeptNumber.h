// A number as the data file keeps it, and how it is written: seven
// significant digits, in fixed point, or in the file's exponent form from
// 1E+15 on. The numeric box shows its value so, and the messages that name a
// value write it so, so that a message names a value as its box shows it.
// Qt Core alone: the project core reads it without the widget.
#pragma once

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

// The significant digits the data file keeps of a number.
inline constexpr int kKeptDigits = 7;
// From this magnitude on a number is written with an exponent, as the data
// file writes it ("1E+30"): no field of the forms takes a number that large,
// and its fixed digits would only run out of the box.
inline constexpr double kLargestFixed = 1e15;
// The most decimals a number is written with in fixed point; one that needs
// more is written with an exponent ("1.5E-12").
inline constexpr int kMostFixedDecimals = 10;

// A number as the data file keeps it: rounded to seven significant digits,
// in the file's exponent form ("-1.28E+08", "1E+30") and as a value, with
// the decimals its digits need when written in fixed point. For a finite
// value.
struct KeptNumber {
    QString exponentForm;
    double value = 0;
    int decimals = 0;
};

inline KeptNumber KeptNumberOf(double value)
{
    // "-1.280000e+08": the sign, seven digits and the power of ten.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kKeptDigits - 1);
    const std::string_view scientific(buffer, size_t(written.ptr - buffer));
    const size_t e = scientific.find('e');
    const std::string_view power = scientific.substr(e + 1);
    int exponent = 0;
    std::from_chars(power.data() + (power.starts_with('+') ? 1 : 0), power.data() + power.size(), exponent);
    // Trailing zeros are not digits of the number, nor a point left alone.
    std::string_view mantissa = scientific.substr(0, e);
    while (mantissa.ends_with('0'))
        mantissa.remove_suffix(1);
    if (mantissa.ends_with('.'))
        mantissa.remove_suffix(1);
    const size_t point = mantissa.find('.');
    const int fractionDigits = point == mantissa.npos ? 0 : int(mantissa.size() - point - 1);

    KeptNumber kept;
    std::from_chars(buffer, written.ptr, kept.value);
    kept.decimals = std::max(0, fractionDigits - exponent);
    kept.exponentForm = QString::fromLatin1(mantissa.data(), qsizetype(mantissa.size())) + QLatin1Char('E')
                        + QString::fromLatin1(power.data(), qsizetype(power.size()));
    return kept;
}

// Whether a kept value written with the decimals is written in the exponent
// form instead: from 1E+15 on, or with more than ten decimals.
inline bool UsesExponentForm(double keptValue, int decimals)
{
    return std::fabs(keptValue) >= kLargestFixed || decimals > kMostFixedDecimals;
}

// Fixed-point with the decimals given, "." as the decimal point, no grouping.
// A value that rounds to zero is written without a sign: "-0.000" would read
// as a negative number to the eye, and as -0 to the host.
inline QString FixedPointText(double value, int decimals)
{
    char buffer[200];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QString();
    const std::string_view fixed(buffer, size_t(result.ptr - buffer));
    const bool negativeZero = fixed.starts_with('-') && fixed.find_first_not_of("-0.") == std::string_view::npos;
    const std::string_view shown = negativeZero ? fixed.substr(1) : fixed;
    return QString::fromLatin1(shown.data(), qsizetype(shown.size()));
}

// The digits before the decimal point of a fixed-point text (sign aside).
inline qsizetype WholeDigitCount(const QString& fixed)
{
    const qsizetype first = fixed.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    return (point < 0 ? fixed.size() : point) - first;
}

// The digits before the decimal point of a fixed-point text in groups of
// three, a blank between groups: "-1234567.5" gives "-1 234 567.5".
inline QString GroupedText(const QString& fixed)
{
    const qsizetype first = fixed.startsWith(QLatin1Char('-')) ? 1 : 0;
    QString grouped = fixed;
    for (qsizetype i = first + WholeDigitCount(fixed) - 3; i > first; i -= 3)
        grouped.insert(i, QLatin1Char(' '));
    return grouped;
}
