/*
 * Checks how the title block and the page headers are filled from a project, the print settings
 * and the path of the current database. The fixture sets a known ship name and path and puts the
 * changed globals back afterwards, so tests may overwrite PrintSettings freely. It wraps the
 * settings folder fixture, whose set-up runs first and whose clean-up runs last.
 */
#include "SettingsFolder.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/TitleBlockFill.h"

#include <QDate>
#include <QLocale>

namespace {

QString BlockText(const ZText& text)
{
    return QString::fromStdU16String(TextOf(text));
}

class TitleBlockFillTest : public SettingsFolderTest {
protected:
    void SetUp() override
    {
        SettingsFolderTest::SetUp();
        SetText(project_.ShipData.ShipName, u"  Nordic Star  ");
        oldCurrentDB_ = PathSettings.CurrentDB;
        oldPrintSettings_ = PrintSettings;
        PathSettings.CurrentDB = "/ships/star.rud";
    }
    void TearDown() override
    {
        PathSettings.CurrentDB = oldCurrentDB_;
        PrintSettings = oldPrintSettings_;
        SettingsFolderTest::TearDown();
    }

    TY_Rudder project_;
    QString oldCurrentDB_;
    TY_PrintSettings oldPrintSettings_;
};

TEST_F(TitleBlockFillTest, FillsEveryField)
{
    TY_PrintSettings settings;
    settings.FootMargin = 0.9f;
    settings.FontSize = 10;
    settings.FontName = "Arial";
    TitleBlock block;
    // Text 1 ends up empty, so the old entry shows that filling also clears what the block held
    // before.
    SetText(block.Texts(1), u"stale");
    FillTitleBlock(block, project_, settings);

    // The margin is scaled by ten and the font size by five: 0.9 gives 9 and 10 gives 50.
    EXPECT_EQ(block.Margin, 9);
    EXPECT_EQ(block.FontHeight, 50);
    EXPECT_EQ(BlockText(block.FontFace), "Arial");
    for (int i : {1, 2, 5, 8})
        EXPECT_EQ(BlockText(block.Texts(i)), "") << i;
    EXPECT_EQ(BlockText(block.Texts(3)), "Zodoze v." + VersionText());
    EXPECT_EQ(BlockText(block.Texts(4)), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(BlockText(block.Texts(6)), "Ship Name: Nordic Star");
    EXPECT_EQ(BlockText(block.Texts(7)), "File: /ships/star.rud");
}

TEST_F(TitleBlockFillTest, MarginRoundsHalvesToEven)
{
    TY_PrintSettings settings;
    TitleBlock block;
    settings.FootMargin = 0.25f;
    FillTitleBlock(block, project_, settings);
    // 0.25 is exact in binary, so ten times it is exactly 2.5, and the half goes to the even 2
    // instead of up to 3.
    EXPECT_EQ(block.Margin, 2);
    settings.FootMargin = 0.35f;  // held just above 0.35
    FillTitleBlock(block, project_, settings);
    EXPECT_EQ(block.Margin, 4);
}

TEST_F(TitleBlockFillTest, PageHeadersComeFromTheTitleBlock)
{
    PrintSettings.HeaderTexts(1) = "stale";
    SetPageHeaderTexts(project_);
    EXPECT_EQ(PrintSettings.HeaderTexts(1), "");
    // The order differs from the title block's: its text 3 appears as header 2, text 7 as header
    // 3, text 6 as header 5 and text 4 as header 6.
    EXPECT_EQ(PrintSettings.HeaderTexts(2), "Zodoze v." + VersionText());
    EXPECT_EQ(PrintSettings.HeaderTexts(3), "File: /ships/star.rud");
    EXPECT_EQ(PrintSettings.HeaderTexts(4), "");
    EXPECT_EQ(PrintSettings.HeaderTexts(5), "Ship Name: Nordic Star");
    EXPECT_EQ(PrintSettings.HeaderTexts(6), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

TEST_F(TitleBlockFillTest, CartoucheTakesMarginAndFontFromTheSettingsFile)
{
    WriteIni("[Print Data]\nFoot Margin=1.25\nFont Size=12\nFont Name=DejaVu Serif\n");
    TitleBlock block;
    PrintDataToCartouche("Zodoze.ini", block);
    // 1.25 gives 12.5, again a half that goes to the even neighbour.
    EXPECT_EQ(block.Margin, 12);
    EXPECT_EQ(block.FontHeight, 60);
    EXPECT_EQ(BlockText(block.FontFace), "DejaVu Serif");
    EXPECT_EQ(BlockText(block.Texts(3)), "");
}

} // namespace
