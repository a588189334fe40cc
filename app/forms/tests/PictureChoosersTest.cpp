// The rudder-type and profile choosers on their own: the drawing behind each
// picture, the picture framed at load, a click framing another, and the
// pictures the inland rules offer.
#include "forms/FM_HelpBladProf.h"
#include "forms/FM_HelpRuddType.h"
#include "forms/PictureChooser.h"

#include "FormsTestApplication.h"

#include <QFrame>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PictureChoosersTest : public ::testing::Test {
protected:
    // Widgets cannot be built before a QApplication exists, so this runs once, before the suite's
    // first chooser.
    static void SetUpTestSuite() { EnsureFormsTestApplication(); }

    // The pictures framed, in order.
    static std::vector<int> Framed(const PictureChooser& chooser, int count)
    {
        // The loop goes through all the pictures instead of stopping at the first framed one, so a
        // frame left behind on a former choice gives a second entry and fails the comparison. An
        // empty vector means that no picture is framed.
        std::vector<int> framed;
        for (int i = 0; i < count; ++i)
            if (chooser.Picture(i)->IsChosen())
                framed.push_back(i);
        return framed;
    }
    static void Click(PictureChoice* picture)
    {
        // The event goes to the box inside the picture, and the point is in the box's own
        // coordinates.
        QTest::mouseClick(picture->Box(), Qt::LeftButton, {}, picture->Box()->rect().center());
    }
};

TEST_F(PictureChoosersTest, RudderTypePicturesShowTheirTypes)
{
    // The drawing of each picture, by its type.
    const int drawings[] = {2, 0, 7, 1, 4, 6, 5, 3, 8, 9, 10};
    const FM_HelpRuddType chooser(-1);
    // The bound has to match the length of drawings, which the compiler does not check here.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(chooser.Picture(i)->Drawing(), drawings[i]) << "picture " << i;
    EXPECT_EQ(chooser.Picture(6)->Caption(), "Type7 : 3 bearing semi - spade rudder (2 stock bearings)");
    EXPECT_EQ(chooser.windowTitle(), "Rudder Types");
}

TEST_F(PictureChoosersTest, RudderTypeChooserFramesTheListsTypeAndAClickedOne)
{
    // "6 bis" sits at list index 6 but is the last picture, 10. Up to 5 the two numbers agree, as
    // in 3 and 3; from type 7 on the list index is one above the picture, so list index 7 frames
    // picture 6.
    const struct {
        int listIndex;
        std::vector<int> framed;
        int okListIndex;  // OK without a click
    } cases[] = {
        {6, {10}, 6},  // "6 bis"
        {7, {6}, 7},   // type 7
        {3, {3}, 3},
        {-1, {}, 0},   // no type: OK chooses type 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listIndex);
        const FM_HelpRuddType chooser(c.listIndex);
        EXPECT_EQ(Framed(chooser, 11), c.framed);
        EXPECT_EQ(chooser.ChosenListIndex(), c.okListIndex);
    }

    // It opens on picture 10, so the click has to move the frame and not merely add one.
    FM_HelpRuddType chooser(6);
    chooser.show();
    Click(chooser.Picture(6));
    EXPECT_EQ(chooser.SelPicture(), 6);
    EXPECT_EQ(Framed(chooser, 11), std::vector<int>{6});
    EXPECT_EQ(chooser.ChosenListIndex(), 7);
    // Space on a picture with the focus frames it too.
    chooser.Picture(8)->setFocus();
    QTest::keyClick(chooser.Picture(8), Qt::Key_Space);
    EXPECT_EQ(chooser.ChosenListIndex(), 9);
    // Framed reads IsChosen; these two lines check the frame really drawn on the box, on the new
    // picture and gone from the old.
    EXPECT_EQ(chooser.Picture(8)->Box()->frameShape(), QFrame::Box);
    EXPECT_EQ(chooser.Picture(6)->Box()->frameShape(), QFrame::NoFrame);
}

TEST_F(PictureChoosersTest, ProfilePicturesShowTheirProfiles)
{
    const int drawings[] = {4, 3, 1, 2, 0, 5, 6, 7};
    const FM_HelpBladProf chooser(0, false);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(chooser.Picture(i)->Drawing(), drawings[i]) << "picture " << i;
    EXPECT_EQ(chooser.windowTitle(), "Blade Profiles");
}

TEST_F(PictureChoosersTest, ProfileChooserFramesTheListsProfileAndAClickedOne)
{
    // Profiles count from 1 and pictures from 0, so profile 7 frames picture 6.
    const struct {
        Long profile;
        std::vector<int> framed;
        Long okProfile;  // OK without a click
    } cases[] = {
        {7, {6}, 7},  // user defined, numbered 8 in its caption
        {8, {7}, 8},
        {1, {0}, 1},
        {0, {}, 1},   // no profile: OK chooses profile 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        const FM_HelpBladProf chooser(c.profile, false);
        EXPECT_EQ(Framed(chooser, 8), c.framed);
        EXPECT_EQ(chooser.ChosenProfile(), c.okProfile);
    }

    FM_HelpBladProf chooser(2, false);
    chooser.show();
    Click(chooser.Picture(7));
    EXPECT_EQ(chooser.SelPicture(), 7);
    EXPECT_EQ(Framed(chooser, 8), std::vector<int>{7});
    EXPECT_EQ(chooser.ChosenProfile(), 8);
}

TEST_F(PictureChoosersTest, InlandRulesShowSevenProfilesTheUserDefinedOneNumberedSeven)
{
    for (bool inland : {false, true}) {
        SCOPED_TRACE(inland);
        FM_HelpBladProf chooser(7, inland);
        // A child of a window that is not shown reports isVisible as false, so the count below
        // needs the chooser shown first.
        chooser.show();
        int shown = 0;
        // Each visible picture adds 1, since the bool converts to 0 or 1.
        for (int i = 0; i < 8; ++i)
            shown += chooser.Picture(i)->isVisible();
        EXPECT_EQ(shown, inland ? 7 : 8);
        EXPECT_EQ(chooser.Picture(7)->isVisible(), !inland);
        EXPECT_EQ(chooser.Picture(6)->Caption(), inland ? "7 - User defined profile" : "8 - User defined profile");
        EXPECT_EQ(chooser.Picture(6)->accessibleName(), chooser.Picture(6)->Caption());
        EXPECT_TRUE(chooser.Picture(6)->IsChosen());
    }
}

}  // namespace
