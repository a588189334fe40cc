// The text columns of the coupling result pages, the YES / NO of the
// coupling pages, and the rows the result pages share with the pintle result
// page: the head of two value columns and the push-up lengths against their
// rule limits.
#pragma once

#include "ReportBlock.h"

#include "RecordTypes.h"

#include <QString>

namespace couplingcol {
inline constexpr int kLabel = 1;
inline constexpr int kFirst = 60;    // the first of two value columns
inline constexpr int kSecond = 80;   // the second
inline constexpr int kPressure = 90; // the cone's pressures end 3 columns after it
inline constexpr int kRight = 100;   // the data values and the pages' right edge
} // namespace couplingcol

// "YES" for a set flag, else "NO".
QString YesNo(Boolean flag);

// The method that gave the rule stock diameters a coupling was checked with.
QString StockMethodName(bool directCalculation);

// The two captions centred on the two value columns, the unit text (unless
// empty) centred under each, then a rule line 10 columns beyond either side;
// half a line more below captions with a lowered letter.
ReportBlock TwoColumnHeader(const QString& caption1, const QString& caption2, const QString& unitText);

// The "Min Rule" / "Max Rule" head and the row "Push-up length (mm)"; a
// maximum the computation could not determine prints "N.C". The rows, and
// the rows printed as a block of their own.
ReportBlock PushUpLengthRows(Single pushUpMin, Single pushUpMax);
void PrintPushUpLengthRows(PrintTarget& target, Single pushUpMin, Single pushUpMax);
