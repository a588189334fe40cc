// The screen's drawing options as the program starts with them, for the
// drawing and printing tests.
#pragma once

#include "TY_TraceInfo.h"
#include "core/DrawingDefaults.h"

inline TY_TraceInfo ScreenTraceInfo()
{
    TY_TraceInfo options;
    options.Style.DrawingScale = 200;
    InitDrawingColors(options, kTrue);
    InitDrawingStyle(options.Style);
    return options;
}
