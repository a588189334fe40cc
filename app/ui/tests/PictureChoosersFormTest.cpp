// The rudder-type and profile choosers opened from the general-data form:
// the picture framed for the form's choice, OK stored as one edit of the
// main data, and Cancel changing nothing.
#include "MainWindowFixture.h"

#include "forms/FM_HelpBladProf.h"
#include "forms/FM_HelpRuddType.h"
#include "forms/InputForm.h"
#include "forms/PictureChooser.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Drives both choosers through the form's own picture buttons, so a case covers the whole way from
// the stored number to the framed picture and back from the clicked picture to the stored number.
// Picture index, list index and stored number are three separate counts, and the cases pin down
// how they map to one another.
class PictureChoosersFormTest : public MainWindowFixture {
protected:
    void StartOn(const QString& fixture)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        ASSERT_NE(Form(), nullptr);
        // The lists and their picture buttons are on the rudder page.
        Control<QTabWidget>("TabMain")->setCurrentIndex(2);
    }
    InputForm* Form() const { return window->findChild<InputForm*>("FM_GenData"); }
    QComboBox* List(const QString& name) const { return Control<QComboBox>(name); }

    // Opens the chooser with the form's picture button, lets act work on
    // it and waits until the chooser is closed.
    template <class Chooser>
    void WithChooser(const QString& name, const QString& button, std::function<void(Chooser*)> act)
    {
        // Turns true once the chooser appears. Without it a button that opens nothing would leave
        // act uncalled, and the checks inside act would be skipped without a failure.
        bool shown = false;
        // The watch has to be in place before the click, because act does its work while click()
        // is still running; shown is read as soon as click() returns.
        WhenShown<QDialog>(Watches(), name, [act, &shown](QDialog* dialog) {
            shown = true;
            // The cast is unchecked, so Chooser has to be the class of the dialog that carries
            // this name. The two wrappers below keep name, button and class together.
            act(static_cast<Chooser*>(dialog));
        });
        Control<QToolButton>(button)->click();
        EXPECT_TRUE(shown) << name.toStdString();
    }
    void WithTypeChooser(std::function<void(FM_HelpRuddType*)> act)
    {
        WithChooser<FM_HelpRuddType>("FM_HelpRuddType", "Pic_RType", act);
    }
    void WithProfileChooser(std::function<void(FM_HelpBladProf*)> act)
    {
        WithChooser<FM_HelpBladProf>("FM_HelpBladProf", "Pic_BProf", act);
    }

    static void Click(PictureChoice* picture)
    {
        QTest::mouseClick(picture->Box(), Qt::LeftButton, {}, picture->Box()->rect().center());
    }
    static void Press(QDialog* chooser, const char* button)
    {
        chooser->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    // Gathers every framed index instead of asking for one, so a second frame or a missing one
    // shows up in the comparison.
    static std::vector<int> Framed(const PictureChooser* chooser)
    {
        std::vector<int> framed;
        for (int i = 0; i < 11; ++i)
            if (chooser->Picture(i)->IsChosen())
                framed.push_back(i);
        return framed;
    }
};

TEST_F(PictureChoosersFormTest, TheChosenRudderTypeIsStoredAsOneUndoStep)
{
    StartOn("spade_container_200m.rud");
    // Type 11 stands at list index 6 and so puts type 7 at index 7, while among the pictures type
    // 11 is index 10 and type 7 is index 6.
    const struct {
        Long stored;
        std::vector<int> framed;
        int click;  // -1: OK without a click
        int listIndex;
        Long type;
    } cases[] = {
        {11, {10}, -1, 6, 11},  // "6 bis"
        {2, {1}, 6, 7, 7},      // picture 6 is type 7
        {0, {}, -1, 0, 1},      // no type: the first picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Writing the number straight into Project records no undo step, so what the Undo action
        // shows afterwards comes from the chooser.
        Project.RudderData.eRudderType = c.stored;
        Form()->RefreshControls();
        std::vector<int> framed;
        WithTypeChooser([&](FM_HelpRuddType* chooser) {
            framed = Framed(chooser);
            if (c.click >= 0)
                Click(chooser->Picture(c.click));
            Press(chooser, "BT_Ok");
        });
        EXPECT_EQ(framed, c.framed);
        EXPECT_EQ(List("CB_RType")->currentIndex(), c.listIndex);
        EXPECT_EQ(Project.RudderData.eRudderType, c.type);
        if (c.type == c.stored) {
            // The type the rudder has already: nothing stored, no undo step.
            EXPECT_FALSE(Action("ME_EditUndo")->isEnabled());
            continue;
        }
        EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Main data changes");
        // One step, recorded before the choice.
        Action("ME_EditUndo")->trigger();
        EXPECT_EQ(Project.RudderData.eRudderType, c.stored);
    }
}

// The code and the number in the caption can differ: here code 7 is picture 6 with caption number
// 8, while picture 2 stores code 3 and is captioned 3.
TEST_F(PictureChoosersFormTest, TheChosenProfileIsStoredByItsCode)
{
    StartOn("spade_container_200m.rud");
    Project.RudderData.eProfilType = 7;
    Form()->RefreshControls();
    bool userDefinedFramed = false;
    QString caption;
    WithProfileChooser([&](FM_HelpBladProf* chooser) {
        userDefinedFramed = chooser->Picture(6)->IsChosen();
        caption = chooser->Picture(6)->Caption();
        Click(chooser->Picture(2));
        Press(chooser, "BT_Ok");
    });
    EXPECT_TRUE(userDefinedFramed);
    EXPECT_EQ(caption, "8 - User defined profile");
    EXPECT_EQ(Project.RudderData.eProfilType, 3);
    EXPECT_EQ(List("CB_BProf")->currentText(), "3 - Flat side profiles");
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.eProfilType, 7);
}

// The same code 7 is again picture 6, but its caption number is 7 here, since the list is one
// profile shorter than in the test before.
TEST_F(PictureChoosersFormTest, TheInlandRulesOfferSevenProfiles)
{
    StartOn("inland_cargo_110m.rud");
    Project.RudderData.eProfilType = 7;
    Form()->RefreshControls();
    int shown = 0;
    QString caption;
    WithProfileChooser([&](FM_HelpBladProf* chooser) {
        // Asks eight pictures, one more than is expected to show. This has to happen while the
        // chooser is open, as isVisible() is false for a child of a closed window.
        for (int i = 0; i < 8; ++i)
            shown += chooser->Picture(i)->isVisible();
        caption = chooser->Picture(6)->Caption();
        Press(chooser, "BT_Ok");
    });
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(caption, "7 - User defined profile");
    EXPECT_EQ(Project.RudderData.eProfilType, 7);
}

TEST_F(PictureChoosersFormTest, CancelAfterAClickChangesNothing)
{
    StartOn("semispade_cargo_120m.rud");
    const TY_Rudder before = Project;
    const int typeIndex = List("CB_RType")->currentIndex();
    const int profileIndex = List("CB_BProf")->currentIndex();
    WithTypeChooser([&](FM_HelpRuddType* chooser) {
        // The clicked picture has to differ from the present choice, or Cancel would have nothing
        // to discard.
        Click(chooser->Picture(typeIndex == 0 ? 1 : 0));
        Press(chooser, "BT_Quit");
    });
    WithProfileChooser([&](FM_HelpBladProf* chooser) {
        Click(chooser->Picture(profileIndex == 0 ? 1 : 0));
        Press(chooser, "BT_Quit");
    });
    EXPECT_EQ(List("CB_RType")->currentIndex(), typeIndex);
    EXPECT_EQ(List("CB_BProf")->currentIndex(), profileIndex);
    EXPECT_TRUE(Project == before);
    // Comparing the data is not enough: a step recorded for an edit that was then taken back would
    // leave Project equal but still fail here.
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_FALSE(IsModified);
}

}  // namespace
