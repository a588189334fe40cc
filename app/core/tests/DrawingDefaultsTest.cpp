/*
 * Checks the default text sizes and colours a drawing starts with, for the screen and for
 * printing. The screen scheme takes two colours from the desktop's buttons and darkens a line
 * colour that stands out too little on the picture, so a fake desktop supplies button colours from
 * dark to white. The contrast functions then measure the results: at least 3 : 1, but hardly more
 * where a colour had to be moved. The printing scheme writes only some entries, which is shown by
 * filling the array with marks first.
 */
#include "FakeUi.h"

#include "core/ColourContrast.h"
#include "core/DrawingDefaults.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingDefaults, StyleKeepsScaleAndSelection)
{
    TY_DrawingStyle style;
    // Set before the call, to show that the defaults leave the scale and the selection flag as
    // they were.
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
    // This is the float nearest to 0.1; comparing with the double 0.1 would fail.
    EXPECT_EQ(style.DrawingUnit, 0.1f);
    EXPECT_EQ(style.DrawingScale, 200);
    EXPECT_EQ(style.UseSelection, kTrue);
}

// A desktop whose button colours are given.
class ButtonColoursUi : public FakeUi {
public:
    ButtonColoursUi(Long shadow, Long face) : shadow_(shadow), face_(face) {}
    Long SystemColor(SystemColorRole role) override
    {
        // Only the two button roles are replaced. Any other role still gets the base answer, so
        // the scheme sees a complete set of system colours.
        if (role == SystemColorRole::ButtonShadow)
            return shadow_;
        return role == SystemColorRole::ButtonFace ? face_ : FakeUi::SystemColor(role);
    }

private:
    Long shadow_;
    Long face_;
};

TEST(DrawingDefaults, ScreenColoursTakeTheSystemColoursWhenTheyStandOut)
{
    // Dark button colours stand out on the white picture as they are.
    ButtonColoursUi ui(RgbColour(40, 40, 40), RgbColour(90, 60, 30));
    TY_TraceInfo info;
    // The desktop object above must exist before this call, since the button colours are asked for
    // while the scheme is built.
    InitDrawingColors(info, kTrue);
    const ZArray<Long>& c = info.Colours.First;
    EXPECT_EQ(c.LBound(), 0);
    EXPECT_EQ(c.UBound(), 27);
    EXPECT_EQ(c(0), RgbColour(40, 40, 40));
    EXPECT_EQ(c(1), RgbColour(90, 60, 30));
    EXPECT_EQ(c(6), RgbColour(0, 0, 225));
    EXPECT_EQ(c(10), RgbColour(0, 0, 225));
    // Red is the low byte and blue the third, so this value is pure blue, which has 8.59 : 1 on
    // white and needs no darkening.
    EXPECT_EQ(c(15), 0xFF0000);
    // The highlighted plate is a fill under dark numbers: it stays light.
    EXPECT_EQ(c(11), RgbColour(100, 255, 100));
    EXPECT_EQ(c(2), 0);
}

TEST(DrawingDefaults, EveryScreenLineAndLabelStandsOutOnThePicture)
{
    struct Desktop {
        const char* what;
        Long shadow;
        Long face;
    };
    // The range runs from buttons dark enough to be kept to pure white ones, which start at 1 : 1
    // on a white picture and need the largest move.
    const Desktop desktops[] = {
        {"classic grey buttons", 0x808080, 0xC0C0C0},
        {"light buttons", RgbColour(160, 160, 160), RgbColour(239, 239, 239)},
        {"white buttons", 0xFFFFFF, 0xFFFFFF},
        {"dark buttons", RgbColour(35, 35, 35), RgbColour(53, 53, 53)},
    };
    for (const Desktop& desktop : desktops) {
        // Made inside the loop, so each desktop is installed for its own pass and removed before
        // the next one.
        ButtonColoursUi ui(desktop.shadow, desktop.face);
        TY_TraceInfo info;
        InitDrawingColors(info, kTrue);
        for (int index : kScreenLineColours)
            EXPECT_GE(ContrastRatio(info.Colours.First(index), kScreenPictureBackground), 3.0)
                << desktop.what << ", colour " << index;
    }
}

TEST(DrawingDefaults, ColoursThatStandOutTooLittleAreDarkenedNoFurtherThanNeeded)
{
    ButtonColoursUi ui(0x808080, 0xC0C0C0);
    TY_TraceInfo info;
    InitDrawingColors(info, kTrue);
    const ZArray<Long>& c = info.Colours.First;
    // The button face stays a grey, the magenta a magenta, the green a green.
    for (int index : {0, 1}) {
        // Equal bytes mean no tint: the darkening must lower the three channels together.
        EXPECT_EQ(c(index) & 0xFF, (c(index) >> 8) & 0xFF) << index;
        EXPECT_EQ(c(index) & 0xFF, (c(index) >> 16) & 0xFF) << index;
    }
    EXPECT_GT(c(3) & 0xFF, 200);
    EXPECT_EQ(c(3), c(8));
    EXPECT_EQ(c(14) & 0xFF, 0);
    // The upper limit of 3.1 fits only colours that had to move. Entry 0 is left out because its
    // grey, 128, already has about 3.9 : 1 and is kept as it is.
    for (int index : {1, 3, 14}) {
        EXPECT_LT(ContrastRatio(c(index), kScreenPictureBackground), 3.1) << index;
        EXPECT_NE(c(index), 0) << index;
    }
}

TEST(DrawingDefaults, PrintingColoursLeaveOtherEntries)
{
    TY_TraceInfo info;
    // The array starts shorter than the scheme needs and each entry holds its own mark, 1000 plus
    // its index. A mark that survives shows an untouched entry, and the call must widen the array
    // to 27 without losing them.
    info.Colours.First.ReDim(0, 20);
    for (int32_t i = 0; i <= 20; ++i)
        info.Colours.First(i) = 1000 + i;
    InitDrawingColors(info, kFalse);
    const ZArray<Long>& c = info.Colours.First;
    EXPECT_EQ(c.UBound(), 27);
    for (int32_t i : {0, 1, 3, 6, 8, 10, 15})
        EXPECT_EQ(c(i), 0) << i;
    // No fake desktop is made in this test, so the expected colour is asked from the installed
    // services instead of being written out.
    EXPECT_EQ(c(11), UiServices().SystemColor(SystemColorRole::ButtonShadow));
    EXPECT_EQ(c(14), RgbColour(225, 225, 0));
    for (int32_t i : {2, 4, 5, 7, 9, 12, 13, 16, 17, 18, 19, 20})
        EXPECT_EQ(c(i), 1000 + i) << i;
    // The entries added by the widening start at 0.
    for (int32_t i = 21; i <= 27; ++i)
        EXPECT_EQ(c(i), 0) << i;
    // Any value other than -1 selects the printing scheme.
    TY_TraceInfo other;
    // The screen scheme is chosen by kTrue, which is -1, so a plain 1 counts as printing.
    InitDrawingColors(other, 1);
    EXPECT_EQ(other.Colours.First(14), RgbColour(225, 225, 0));
}

} // namespace
