// The start-up defaults of the drawing options: the text style and the
// colour table of a TY_TraceInfo.
#pragma once

#include "TY_TraceInfo.h"

// Font face "Times New Roman", text sizes 9, label size 40 and the text
// offset factor 0.1. The scale, the selection list and the flags are kept.
void InitDrawingStyle(TY_DrawingStyle& style);

// red + 256 x green + 65536 x blue.
constexpr Long RgbColour(int red, int green, int blue)
{
    return Long(red + 256 * green + 65536 * blue);
}

// The background of the pictures the screen drawings are made on.
inline constexpr Long kScreenPictureBackground = RgbColour(255, 255, 255);
// The least contrast ratio of a line or label of a screen drawing with the
// picture's background.
inline constexpr double kScreenDrawingContrast = 3.0;

// Sets the entries of the colour table (0 to 27) that the drawings use: the
// screen scheme when screen is -1 (the program's true), the printing scheme
// for any other value. Entries it does not set keep their value; a new table
// starts black.
//
// The screen scheme takes the system's button colours for the axes and the
// outline, and fixed colours for the rest; each colour of a line or label
// that stands out too little against the picture's background (the button
// face on a white picture is nearly invisible) is darkened until it reaches
// kScreenDrawingContrast. The highlight of the current plate, a fill under
// dark lines and numbers, stays light. Printing keeps its own colours.
void InitDrawingColors(TY_TraceInfo& info, Boolean screen);

// The entries of the screen scheme drawn as lines or labels.
inline constexpr int kScreenLineColours[] = {0, 1, 3, 6, 8, 10, 14, 15};
