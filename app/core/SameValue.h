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

// Whether a derived value the project keeps (a data file, the link wizard)
// is the value its derivation gives: the same computed value, or the
// derivation rounded to the decimals the value is kept with (a torsion
// lever kept to the millimetre, 0.824 m for 0.8240038 m; an inertia the
// wizard stores as a whole number). Fewer decimals are another value: 0.8 m
// or 0 m is not 0.8240038 m.
bool IsSameKeptValue(double kept, double derived, int keptDecimals);
