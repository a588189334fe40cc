/*
 * Checks small helpers for geometry, the login name, regional settings, file dialogs, picture
 * colours and number parsing. A FakeUi is set up where a helper might ask or tell the user
 * something, so that unwanted boxes can be counted.
 */
#include "FakeUi.h"

#include "core/GeneralTools.h"
#include "core/UtilityWrappers.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(UtilityWrappers, PointLineDistance)
{
    EXPECT_FLOAT_EQ(PointLineDistance(0, 1, 0, 0, 1, 0), 1.0f);
    EXPECT_FLOAT_EQ(PointLineDistance(0.5f, 0.5f, 0, 0, 1, 1), 0.0f);
    // The line through (0, 0) and (0, 2) is the y axis, so the distance is 3. Measured to the
    // stretch between the two points it would be about 3.6, so the line counts as endless.
    EXPECT_FLOAT_EQ(PointLineDistance(3, 4, 0, 0, 0, 2), 3.0f);
}

TEST(UtilityWrappers, LoginNameHasNoNul)
{
    const QString name = GetLoginName();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(QChar(0)));
}

TEST(UtilityWrappers, RegionalSettingsSuitWithoutAsking)
{
    FakeUi ui;
    EXPECT_TRUE(CheckRegionalSettings());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(UtilityWrappers, FileDialogWithoutWindowsGivesNothing)
{
    FakeUi ui;
    EXPECT_EQ(AskFileName("rud", "", "Select database", "Zodoze (*.rud)|*.rud|", false), "");
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(UtilityWrappers, TrueColourPicturesTakeTheNewColourUnchanged)
{
    FakeUi ui;
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    picture.setPixel(0, 0, qRgb(0, 0, 255));
    const Long buttonFace = ui.SystemColor(SystemColorRole::ButtonFace);
    // The colour to replace has red in its lowest byte, so 0x0000FF means the red fill and the
    // blue pixel must stay.
    ReplacePictureColor(&picture, 4, 3, 0x0000FF, buttonFace);
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(192, 192, 192));  // the silent button face, unchanged
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(0, 0, 255));
}

TEST(UtilityWrappers, ParseValuesReadsPointedNumbers)
{
    ZArray<double> values;
    EXPECT_EQ(ParseValues("1.5, 2;3=4", values), 4);
    // The array is larger than the four values found; the returned count tells how many entries
    // are filled.
    EXPECT_EQ(values.UBound(), 400);
    EXPECT_EQ(values(1), 1.5);
    EXPECT_EQ(values(2), 2);
    EXPECT_EQ(values(3), 3);
    EXPECT_EQ(values(4), 4);
    EXPECT_EQ(ParseValues("", values), 0);
}

} // namespace
