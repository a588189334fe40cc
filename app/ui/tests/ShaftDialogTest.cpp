// The shaft dialog, opened through the stock form's button that the form
// never shows: the project's four values, each committed value one undo
// step, and OK and Cancel closing without another.
#include "MainWindowFixture.h"

#include "forms/FM_Shaft.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QStringList kBoxes = {"TX_d", "TX_a", "TX_b", "TX_l"};

class ShaftDialogTest : public MainWindowFixture {
protected:
    // The base class must set up first, since Start and Project rely on it. The shaft values are
    // written straight into Project, so they are the state before any undo step: the tests later
    // expect 0.45 and 3.5 in UndoCopy.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_FALSE(Start('"' + CopyFixture("spade_container_200m.rud") + '"'));
        Project.RudderData.Shaft = {0.45f, 1.2f, 0.8f, 3.5f};
        ChooseObject(2);
    }

    // Opens the dialog as the stock form's button does, lets act work on
    // it and waits until the dialog is closed.
    void WithShaftDialog(std::function<void(FM_Shaft*)> act)
    {
        // The handler is registered before the click because the click returns only once the
        // dialog is closed. That also lets act capture a test's local variables by reference. The
        // cast is unchecked and relies on the object name belonging to an FM_Shaft.
        WhenShown<QDialog>(Watches(), "FM_Shaft", [act](QDialog* dialog) { act(static_cast<FM_Shaft*>(dialog)); });
        // Qt's click() works on a hidden button as long as it is enabled.
        Control<QPushButton>("BT_Shaft")->click();
    }
    static Valuna* Box(FM_Shaft* dialog, const QString& name) { return dialog->findChild<Valuna*>(name); }
    static void Press(FM_Shaft* dialog, const char* button)
    {
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
};

TEST_F(ShaftDialogTest, TheStockFormNeverShowsItsShaftButton)
{
    auto* button = Control<QPushButton>("BT_Shaft");
    EXPECT_EQ(button->text(), "Rudder &Shaft");
    for (Long type = 1; type <= 11; ++type) {
        Project.RudderData.eRudderType = type;
        // The type is changed behind the form's back, so the form is left and chosen again before
        // its button is looked at.
        ChooseObject(1);
        ChooseObject(2);
        EXPECT_TRUE(Control<QWidget>("FM_Stock")->isVisible());
        // isHidden() tells that the button itself is hidden, not merely inside a hidden parent.
        EXPECT_TRUE(button->isHidden()) << "rudder type " << type;
    }
}

TEST_F(ShaftDialogTest, ShowsTheFourValuesAndOkKeepsTheOnesNotChanged)
{
    QStringList shown, captions;
    QString title;
    WithShaftDialog([&](FM_Shaft* dialog) {
        title = dialog->windowTitle();
        for (const QString& name : kBoxes) {
            shown << Box(dialog, name)->Text();
            captions << AccessibleText(Box(dialog, name), QAccessible::Name);
        }
        TypeInto(Box(dialog, "TX_a"), "1.35");
        Press(dialog, "BT_OK");
    });
    EXPECT_EQ(title, "Rudder Shaft");
    EXPECT_EQ(shown, QStringList({"0.450", "1.200", "0.800", "3.500"}));
    EXPECT_EQ(captions, QStringList({"Diameter d", "a", "b", "l"}));
    // The inner parentheses keep the macro from splitting its argument at the commas between the
    // braces.
    EXPECT_TRUE(Project.RudderData.Shaft == (TY_Shaft{0.45f, 1.35f, 0.8f, 3.5f}));
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Shaft data changes");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShaftDialogTest, CancelKeepsACommittedValueAsItsUndoStep)
{
    WithShaftDialog([&](FM_Shaft* dialog) {
        TypeInto(Box(dialog, "TX_d"), "0.5");
        Press(dialog, "BT_Cancel");
    });
    // Cancel does not take back 0.5, which was committed before the press; only the undo below
    // restores 0.45.
    EXPECT_EQ(Project.RudderData.Shaft.d, 0.5f);
    EXPECT_EQ(UndoLabel, "Shaft data changes");
    EXPECT_EQ(UndoCopy.RudderData.Shaft.d, 0.45f);
    EXPECT_TRUE(IsModified);

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.Shaft.d, 0.45f);
}

TEST_F(ShaftDialogTest, OkStoresTypingNotYetCommittedAsAnUndoStep)
{
    WithShaftDialog([&](FM_Shaft* dialog) {
        // Key_unknown stands in for the committing key, so the text is still pending when OK is
        // pressed. The decimal comma is accepted: "4,2" is stored as 4.2.
        TypeInto(Box(dialog, "TX_l"), "4,2", Qt::Key_unknown);
        Press(dialog, "BT_OK");
    });
    EXPECT_EQ(Project.RudderData.Shaft.l, 4.2f);
    EXPECT_EQ(UndoLabel, "Shaft data changes");
    EXPECT_EQ(UndoCopy.RudderData.Shaft.l, 3.5f);
    EXPECT_TRUE(IsModified);
}

}  // namespace
