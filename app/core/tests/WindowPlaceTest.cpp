// The main window's place in the settings file: kept as the user left it,
// every other line of the file untouched, and fitted with its frame into
// the screen's available area when it opens.
#include "SettingsFolder.h"

#include "core/WindowPlace.h"

namespace {

using WindowPlaceTest = SettingsFolderTest;

TEST_F(WindowPlaceTest, NoPlaceBeforeTheFirstClose)
{
    EXPECT_FALSE(ReadWindowPlace("Zodoze.ini"));
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(WindowPlaceTest, ThePlaceComesBackAsWritten)
{
    ASSERT_TRUE(WriteWindowPlace({QRect(-20, 35, 1100, 720), false}, "Zodoze.ini"));
    const std::optional<WindowPlace> place = ReadWindowPlace("Zodoze.ini");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->geometry, QRect(-20, 35, 1100, 720));
    EXPECT_FALSE(place->maximised);

    ASSERT_TRUE(WriteWindowPlace({QRect(10, 20, 800, 600), true}, "Zodoze.ini"));
    EXPECT_EQ(ReadWindowPlace("Zodoze.ini")->geometry, QRect(10, 20, 800, 600));
    EXPECT_TRUE(ReadWindowPlace("Zodoze.ini")->maximised);
}

TEST_F(WindowPlaceTest, WritingKeepsEveryOtherLineByteForByte)
{
    const QByteArray before = "; settings\r\n[Config]\r\nWork_Path=/ships/\r\nBAKFile=-1\r\n\r\n"
                              "[Print Data]\nLeft Margin=2.8\nFont Name=Caf\xe9 Sans\n"
                              "[Window]\r\nLeft=1\r\nNote=kept\r\nTop=2\r\nWidth=3\r\nHeight=4\r\nMaximized=1\r\n";
    WriteIni(before);
    ASSERT_TRUE(WriteWindowPlace({QRect(5, 6, 700, 500), false}, "Zodoze.ini"));
    EXPECT_EQ(ReadIni(), QByteArray("; settings\r\n[Config]\r\nWork_Path=/ships/\r\nBAKFile=-1\r\n\r\n"
                                    "[Print Data]\nLeft Margin=2.8\nFont Name=Caf\xe9 Sans\n"
                                    "[Window]\r\nLeft=5\r\nNote=kept\r\nTop=6\r\nWidth=700\r\nHeight=500\r\n"
                                    "Maximized=0\r\n"));
}

TEST_F(WindowPlaceTest, ADamagedPlaceIsNone)
{
    const char* const damaged[] = {
        "[Window]\nLeft=1\nTop=2\nWidth=800\nMaximized=0\n",             // a key missing
        "[Window]\nLeft=1\nTop=2\nWidth=800px\nHeight=600\nMaximized=0\n",  // not a whole number
        "[Window]\nLeft=1\nTop=2\nWidth=0\nHeight=600\nMaximized=0\n",      // no width
        "[Window]\nLeft=1\nTop=2\nWidth=800\nHeight=-600\nMaximized=0\n",   // a negative height
        "[Window]\nLeft=a\nTop=2\nWidth=800\nHeight=600\nMaximized=0\n",
    };
    for (const char* text : damaged) {
        WriteIni(text);
        EXPECT_FALSE(ReadWindowPlace("Zodoze.ini")) << text;
    }
}

struct OpeningCase {
    const char* what;
    std::optional<WindowPlace> kept;
    QMargins frame;
    QRect expected;
};

class OpeningGeometryTest : public testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningGeometryTest, FitsTheWindowWithItsFrameInTheAvailableArea)
{
    const OpeningCase& c = GetParam();
    // A screen of 1280 x 1024 whose panel takes 40 px at the top.
    EXPECT_EQ(OpeningGeometry(c.kept, QRect(0, 40, 1280, 984), c.frame), c.expected) << c.what;
}

// A frame with a title bar of 28 px and borders of 4 px.
const QMargins kFrame(4, 28, 4, 4);

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningGeometryTest,
    testing::Values(
        OpeningCase{"first start: the whole available area", std::nullopt, kFrame, QRect(4, 68, 1272, 952)},
        OpeningCase{"a place inside stays", WindowPlace{QRect(100, 80, 1024, 700), false}, kFrame,
                    QRect(100, 80, 1024, 700)},
        OpeningCase{"a place partly off the right moves in", WindowPlace{QRect(900, 80, 1024, 700), false}, kFrame,
                    QRect(252, 80, 1024, 700)},
        OpeningCase{"a title bar above the panel comes down", WindowPlace{QRect(10, 50, 800, 600), false}, kFrame,
                    QRect(10, 68, 800, 600)},
        OpeningCase{"a place above the panel moves down", WindowPlace{QRect(10, 0, 800, 600), true}, kFrame,
                    QRect(10, 68, 800, 600)},
        OpeningCase{"a place of a larger screen shrinks, its frame inside",
                    WindowPlace{QRect(-50, 10, 1920, 1200), false}, kFrame, QRect(4, 68, 1272, 952)},
        OpeningCase{"a place on a screen now gone comes back", WindowPlace{QRect(3000, 2000, 800, 600), false}, kFrame,
                    QRect(476, 420, 800, 600)},
        OpeningCase{"no frame told yet: the place alone fits", WindowPlace{QRect(-50, 10, 1920, 1200), false},
                    QMargins(), QRect(0, 40, 1280, 984)}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Once shown, the window is placed again while its frame, once known, does
// not lie inside the available area, whatever the window manager did with
// an earlier request, and is left alone once it has lain there a while.
class FramedPlacingTest : public testing::Test {
protected:
    // A screen of 1024 x 768; a kept place larger than it.
    const QRect available{0, 0, 1024, 768};
    const QMargins frame{1, 20, 1, 5};
    const QRect placed{1, 20, 1022, 743};
    FramedPlacing placing{WindowPlace{QRect(0, 0, 1400, 1000), false}};

    // Looks n times at a window that stays where it is.
    void LookStill(int n, const QRect& geometry)
    {
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(placing.Look(frame, geometry, available), std::nullopt) << "look " << i;
    }
};

TEST_F(FramedPlacingTest, WaitsForTheFrame)
{
    const QMargins unknown[] = {QMargins(), QMargins(-1, 20, 1, 5), QMargins(1, -20, 1, 5), QMargins(1, 20, 1, -5)};
    for (const QMargins& margins : unknown)
        EXPECT_EQ(placing.Look(margins, QRect(0, 0, 1024, 768), available), std::nullopt);
    EXPECT_FALSE(placing.Settled());
}

TEST_F(FramedPlacingTest, PlacesTheFramedWindowInsideAndLeavesItOnceStill)
{
    EXPECT_EQ(placing.Look(frame, QRect(0, 0, 1024, 768), available), placed);
    LookStill(FramedPlacing::kSettledLooks - 1, placed);
    EXPECT_FALSE(placing.Settled());
    LookStill(1, placed);
    EXPECT_TRUE(placing.Settled());
}

TEST_F(FramedPlacingTest, PlacesAgainAWindowTheManagerMovedWithItsTitleBarOff)
{
    EXPECT_EQ(placing.Look(frame, QRect(0, 0, 1024, 768), available), placed);
    LookStill(3, placed);
    // The manager puts the window at the screen's corner, its title bar
    // above the screen.
    EXPECT_EQ(placing.Look(frame, QRect(0, 0, 1022, 743), available), placed);
    LookStill(FramedPlacing::kSettledLooks - 1, placed);
    EXPECT_FALSE(placing.Settled());
    LookStill(1, placed);
    EXPECT_TRUE(placing.Settled());
}

}  // namespace
