#include "FakeUi.h"

#include "core/DrawingDefaults.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingDefaults, StyleKeepsScaleAndSelection)
{
    TY_DrawingStyle style;
    style.DrawingScale = 200;
    style.UseSelection = kTrue;
    InitDrawingStyle(style);
    EXPECT_EQ(TextOf(style.FontFace), u"Times New Roman");
    EXPECT_EQ(style.TextSize1, 9);
    EXPECT_EQ(style.TextSize2, 9);
    EXPECT_EQ(style.TextSize3, 9);
    EXPECT_EQ(style.PlateNumberSize, 9);
    EXPECT_EQ(style.TextSize4, 9);
    EXPECT_EQ(style.LabelSize, 40);
    EXPECT_EQ(style.DrawingUnit, 0.1f);
    EXPECT_EQ(style.DrawingScale, 200);
    EXPECT_EQ(style.UseSelection, kTrue);
}

TEST(DrawingDefaults, ScreenColoursUseTheSystemColours)
{
    FakeUi ui;
    TY_TraceInfo info;
    InitDrawingColors(info, kTrue);
    const ZArray<Long>& c = info.Colours.First;
    EXPECT_EQ(c.LBound(), 0);
    EXPECT_EQ(c.UBound(), 27);
    EXPECT_EQ(c(0), ui.SystemColor(SystemColorRole::ButtonShadow));
    EXPECT_EQ(c(1), ui.SystemColor(SystemColorRole::ButtonFace));
    EXPECT_EQ(c(3), RgbColour(255, 50, 255));
    EXPECT_EQ(c(6), RgbColour(0, 0, 225));
    EXPECT_EQ(c(11), RgbColour(100, 255, 100));
    EXPECT_EQ(c(14), 0x00FF00);
    EXPECT_EQ(c(15), 0xFF0000);
    EXPECT_EQ(c(2), 0);
}

TEST(DrawingDefaults, PrintingColoursLeaveOtherEntries)
{
    TY_TraceInfo info;
    info.Colours.First.ReDim(0, 20);
    for (int32_t i = 0; i <= 20; ++i)
        info.Colours.First(i) = 1000 + i;
    InitDrawingColors(info, kFalse);
    const ZArray<Long>& c = info.Colours.First;
    EXPECT_EQ(c.UBound(), 27);
    for (int32_t i : {0, 1, 3, 6, 8, 10, 15})
        EXPECT_EQ(c(i), 0) << i;
    EXPECT_EQ(c(11), UiServices().SystemColor(SystemColorRole::ButtonShadow));
    EXPECT_EQ(c(14), RgbColour(225, 225, 0));
    for (int32_t i : {2, 4, 5, 7, 9, 12, 13, 16, 17, 18, 19, 20})
        EXPECT_EQ(c(i), 1000 + i) << i;
    for (int32_t i = 21; i <= 27; ++i)
        EXPECT_EQ(c(i), 0) << i;
    // Any value other than -1 selects the printing scheme.
    TY_TraceInfo other;
    InitDrawingColors(other, 1);
    EXPECT_EQ(other.Colours.First(14), RgbColour(225, 225, 0));
}

} // namespace
