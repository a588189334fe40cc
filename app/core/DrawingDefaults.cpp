/*
 * Fills the drawing options with their defaults. InitDrawingColors first makes sure the table
 * covers 0 to 27, then writes either the screen or the printing scheme through SetColour.
 */
#include "DrawingDefaults.h"

#include "ColourContrast.h"
#include "UiServices.h"

namespace {

constexpr int32_t kLastColour = 27;

void SetColour(TY_TraceInfo& info, int32_t index, Long colour)
{
    info.Colours.First(index) = colour;
}

} // namespace

void InitDrawingStyle(TY_DrawingStyle& style)
{
    SetText(style.FontFace, u"Times New Roman");
    style.TextSize1 = 9;
    style.TextSize2 = 9;
    style.TextSize3 = 9;
    style.PlateNumberSize = 9;
    style.TextSize4 = 9;
    style.LabelSize = 40;
    style.DrawingUnit = 0.1f;
}

void InitDrawingColors(TY_TraceInfo& info, Boolean screen)
{
    ZArray<Long>& table = info.Colours.First;
    // Only a table that starts at 0 can be resized with its entries kept; any other is set up
    // anew. This must come before the first SetColour, which indexes the table directly.
    if (table.IsDim() && table.LBound() == 0)
        table.ReDimPreserve(kLastColour);
    else
        table.ReDim(0, kLastColour);

    if (screen == kTrue) {
        SetColour(info, 0, Ui().SystemColor(SystemColorRole::ButtonShadow));
        SetColour(info, 1, Ui().SystemColor(SystemColorRole::ButtonFace));
        SetColour(info, 3, RgbColour(255, 50, 255));
        SetColour(info, 6, RgbColour(0, 0, 225));
        SetColour(info, 8, RgbColour(255, 50, 255));
        SetColour(info, 10, RgbColour(0, 0, 225));
        SetColour(info, 11, RgbColour(100, 255, 100));
        SetColour(info, 14, RgbColour(0, 255, 0));
        SetColour(info, 15, RgbColour(0, 0, 255));
        // This runs after the fixed and system colours are set, as it reads each entry back and
        // adjusts it. Entry 11, the highlight, is not in the list.
        for (int32_t index : kScreenLineColours)
            SetColour(info, index, ReadableOn(info.Colours.First(index), kScreenPictureBackground,
                                              kScreenDrawingContrast));
    } else {
        for (int32_t index : {0, 1, 3, 6, 8, 10, 15})
            SetColour(info, index, 0);
        SetColour(info, 11, Ui().SystemColor(SystemColorRole::ButtonShadow));
        SetColour(info, 14, RgbColour(225, 225, 0));
    }
}
