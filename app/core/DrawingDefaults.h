// The start-up defaults of the drawing options: the text style and the
// colour table of a TY_TraceInfo.
#pragma once

#include "TY_TraceInfo.h"

// Font face "Times New Roman", text sizes 9, label size 40 and the text
// offset factor 0.1. The scale, the selection list and the flags are kept.
void InitDrawingStyle(TY_DrawingStyle& style);

// Sets the entries of the colour table (0 to 27) that the drawings use: the
// screen scheme when screen is -1 (the program's true), the printing scheme
// for any other value. Entries it does not set keep their value; a new table
// starts black.
void InitDrawingColors(TY_TraceInfo& info, Boolean screen);

// red + 256 x green + 65536 x blue.
constexpr Long RgbColour(int red, int green, int blue)
{
    return Long(red + 256 * green + 65536 * blue);
}
