// When a value the program keeps is the value its derivation gives.
//
// The program computes in single precision and a data file keeps seven
// significant digits, so two derivations of one value by different paths,
// or a derivation and what a file kept of it, may differ in the last digit
// or two. Such values are the same value: an opening that finds one says
// nothing and changes nothing, a run updates nothing for it, and a value
// linked to its source still counts as calculated for that source.
#pragma once

// How many units of the seventh significant digit two values may differ by
// and still be the same value.
inline constexpr double kSameValueDigitUnits = 4;

// Whether the two values are the same value: equal, or finite and apart by
// at most kSameValueDigitUnits units of the seventh significant digit of
// the larger in magnitude. A value that is not a number is no value's.
bool IsSameComputedValue(double a, double b);
