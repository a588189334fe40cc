// The number-format patterns in which every printed value is written.
//
// A pattern is a text of digit characters and literals:
//   "0"  a digit always written (a zero where the number has none),
//   "#"  a digit written only where the number has one (no leading zeros;
//        in the fraction, no trailing zeros),
//   "."  the decimal point; the number is rounded to as many decimals as
//        there are digit characters after it,
//   " E-" at the end: scientific notation, the mantissa written with the
//        pattern before it, then " E" and the exponent (a minus sign for a
//        negative exponent, none for a positive one, at least two digits),
//   anything else (a blank, letters, parentheses) is copied at its place.
// Integer digits beyond the pattern's digit characters are all written in
// front; a blank between integer digit characters thus groups thousands
// ("## ### ##0.00" writes 3481512.5 as "3 481 512.50"), a blank among the
// decimals groups them ("##0.000 000" writes 40.69 as "40.690 000"). A
// literal of the integer part with no digit written left of it is dropped.
// The decimal point is always ".". Halves are rounded away from zero.
#pragma once

#include "RecordTypes.h"

#include <QString>
#include <QVariant>

// The text written for a value that is not a finite number.
inline constexpr const char* kNotANumberText = "***";

// The value written with the pattern.
QString FormatNumber(double value, const QString& pattern);

// A value that holds a number (or a text that reads wholly as one) written
// with the pattern; any other text comes back unchanged.
QString FormatValue(const QVariant& value, const QString& pattern);

// The pattern of values printed without a pattern of their own.
inline constexpr const char* kDefaultPattern = "###0.000";
QString FormatDefault(const QVariant& value);

// Scientific notation (the pattern followed by " E-") when the value's size
// is at least the threshold, else the plain pattern: with 1E-12 and
// "##0.000", zero writes "0.000" and 0.00123 writes "1.230 E-03".
QString FormatExponent(double value, Single threshold, const QString& pattern);
