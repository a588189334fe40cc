// The data page "BLADE GEOMETRY": the blade outline's nodes, the stock data,
// the stock bearings, and on a page of its own the drawing of the blade.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

// The whole item at the print position. The drawing is made from the
// options handed in (the screen's), which stay as they are.
void PrintBladeGeometryData(PrintTarget& target, const TY_Rudder& project, const TY_TraceInfo& options);
