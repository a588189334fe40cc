/*
 * Checks the main window around its input forms: the list of posted messages, the progress text,
 * which commands are enabled, undo, the choice of an input object and the names given to the bars.
 * Each test gets a new window that has been through a start without arguments, on program globals
 * the fixture has reset. A test then acts as the user would, by triggering an action, or as the
 * program does, by calling the window or the free functions PostError and DataChanged. The effect
 * is read back from the window's named child widgets and from globals such as Project and
 * TraceInfo, so an object name used here must match the one the window gives.
 */
#include "MainWindowFixture.h"

#include "../AboutBox.h"
#include "../StatusPanel.h"

#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Messages.h"
#include "kernel/ProjectRecompute.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

class MainWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base creates and installs the window, so it must run before the start. An empty
        // result means the start gave no exit code; a value here fails the test before its body
        // runs.
        MainWindowFixture::SetUp();
        ASSERT_FALSE(StartWith({}));
    }

    QComboBox* ErrorList() const { return window->findChild<QComboBox*>("CB_Error"); }
    QLabel* ProgressLabel() const { return window->findChild<QLabel*>("PAN_Help"); }

    // Which object buttons (0 to 8) are enabled, as a text of 0 and 1; the
    // menu items must agree.
    QString EnabledObjects() const
    {
        // Position i pairs with the button SS_Objects_i, so the order carries meaning.
        static const char* const items[] = {"ME_GDATA",    "ME_STOCK",   "ME_BGEOMETRY", "ME_BSTIFFENING", "ME_BSECTION",
                                            "ME_HSECTION", "ME_MODELDC", "ME_COUPLING",  "ME_PINTLE"};
        QString text;
        for (int i = 0; i < kObjectCount; ++i) {
            const bool button = Action(qPrintable(QStringLiteral("SS_Objects_%1").arg(i)))->isEnabled();
            // The text records the button alone, so a menu item that disagrees is reported here
            // and not by the caller's comparison.
            EXPECT_EQ(Action(items[i])->isEnabled(), button) << items[i];
            text += button ? '1' : '0';
        }
        return text;
    }
};

}  // namespace

TEST_F(MainWindowTest, ErrorListKeepsTheNewestFortyLines)
{
    for (int i = 1; i <= 41; ++i)
        PostError(QStringLiteral("line %1").arg(i));
    QComboBox* list = ErrorList();
    ASSERT_EQ(list->count(), 40);
    EXPECT_EQ(list->itemText(0), "line 2");
    EXPECT_EQ(list->itemText(39), "line 41");
    EXPECT_EQ(list->currentIndex(), 39);

    // The number 0 in place of a text empties the list.
    PostError(0);
    EXPECT_EQ(list->count(), 0);
}

TEST_F(MainWindowTest, CarriageReturnsBecomeBlanksLineFeedsStay)
{
    // Each carriage return is replaced, not dropped: A, CR, LF, B gives A, blank, LF, B.
    window->PostErrorLine(QStringLiteral("A\r\nB"));
    EXPECT_EQ(ErrorList()->currentText(), "A \nB");
    // An empty line still counts as an entry, and becomes the current one.
    window->PostErrorLine("");
    EXPECT_EQ(ErrorList()->count(), 2);
    EXPECT_EQ(ErrorList()->currentIndex(), 1);
}

TEST_F(MainWindowTest, StatusTextCarriesThreeDots)
{
    window->ShowStatusText("Compute Blade");
    EXPECT_EQ(ProgressLabel()->text(), "Compute Blade...");
    // The same text again must not gather a second set of dots; an empty text gets none.
    window->ShowStatusText("Compute Blade");
    EXPECT_EQ(ProgressLabel()->text(), "Compute Blade...");
    window->ShowStatusText("");
    EXPECT_EQ(ProgressLabel()->text(), "");
}

TEST_F(MainWindowTest, StatusPanelWidthIsSharedByProgressAndErrorList)
{
    StatusPanel* panel = window->findChild<StatusPanel*>("PAN_State");
    ASSERT_NE(panel, nullptr);
    panel->resize(800, panel->height());
    // Both widths are taken at 800 so that the 100 pixels added next can be seen to split into 50
    // and 50.
    const int progress = ProgressLabel()->width();
    const int errors = ErrorList()->width();
    panel->resize(900, panel->height());
    EXPECT_EQ(ProgressLabel()->width(), progress + 50);
    EXPECT_EQ(ErrorList()->width(), errors + 50);
    // QRect::right() is the last pixel inside, hence the 1 added: at a width of 900 the list ends
    // at 889.
    EXPECT_EQ(ErrorList()->geometry().right() + 1, 900 - 11);
}

TEST_F(MainWindowTest, ObjectMenusFollowTheProject)
{
    struct Case {
        const char* name;
        Long bladeType, profile, rudderType, coupling;
        Integer pintles;
        const char* enabled;
    };
    // Character k of the expected text stands for button k. The stiffened single plate, for
    // example, gives 111100111: buttons 4 and 5, the blade and horn sections, are off. Every row
    // keeps button 6 on, which agrees with HasDCModel being true in each case.
    const Case cases[] = {
        {"double plated", 1, 1, 1, 1, 3, "111110111"},
        {"single plate profile", 1, 6, 1, 1, 3, "111100111"},
        {"stiffened single plate", 2, 1, 1, 1, 3, "111100111"},
        {"non-stiffened single plate", 3, 1, 1, 1, 3, "111000111"},
        {"horn on a single plate", 3, 1, 4, 2, 2, "111001111"},
        {"vertical flange, no pintles", 1, 1, 6, 3, 0, "111110100"},
        {"continuous stock", 1, 1, 5, 4, 1, "111110101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference into the global project. Each case sets all five values, so none carries
        // over from the case before.
        TY_RudderData& rudder = Project.RudderData;
        rudder.eBladType = c.bladeType;
        rudder.eProfilType = c.profile;
        rudder.eRudderType = c.rudderType;
        rudder.eCouplingType = c.coupling;
        rudder.NbPintles = c.pintles;
        // As an edit leaves the project: its flags derived from its types.
        RecomputeDerived(Project, nullptr);
        // The fields were written directly, so the refresh is asked for here, after the flags it
        // depends on are derived.
        window->RefreshMenuToolBar();
        EXPECT_EQ(EnabledObjects(), c.enabled);
        EXPECT_EQ(rudder.HasDCModel, kTrue);
    }
}

TEST_F(MainWindowTest, ResultCommandsFollowTheComputedResults)
{
    QAction* printResult = Action("ME_PrintResult");
    QAction* printButton = Action("SS_File_2");
    QAction* curves = Action("ME_ViewDCcurves");
    QAction* curvesButton = Action("SS_File_3");
    QAction* dcFile = Action("ME_CreateDCFile_Excel");
    EXPECT_FALSE(printResult->isEnabled());
    EXPECT_FALSE(curves->isEnabled());

    // The first flag enables both the printing of results and the curves; the second, tried alone
    // below, enables only the printing.
    window->RefreshMenuButt4Results(kTrue, kFalse);
    EXPECT_TRUE(printResult->isEnabled() && printButton->isEnabled());
    EXPECT_TRUE(curves->isEnabled() && curvesButton->isEnabled() && dcFile->isEnabled());

    window->RefreshMenuButt4Results(kFalse, kTrue);
    EXPECT_TRUE(printResult->isEnabled() && printButton->isEnabled());
    EXPECT_FALSE(curves->isEnabled() || curvesButton->isEnabled() || dcFile->isEnabled());

    // An edit makes the results stale.
    window->RefreshMenuButt4Results(kTrue, kTrue);
    // Both flags were set just before, so the commands are known to be on when the edit turns them
    // off.
    DataChanged("Main data changes");
    EXPECT_FALSE(printResult->isEnabled() || curves->isEnabled());
}

TEST_F(MainWindowTest, EditIsMarkedAndUndone)
{
    QAction* undo = Action("ME_EditUndo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));

    Project.ShipData.Length = 100;
    // The change is announced before it is made: undo returns to the project as it stood at this
    // call, with length 100, not 120.
    DataChanged("Main data changes");
    Project.ShipData.Length = 120;
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Undo Main data changes");
    EXPECT_TRUE(window->windowTitle().startsWith("Zodoze -  *"));

    undo->trigger();
    EXPECT_EQ(Project.ShipData.Length, 100);
    // There is a single step of undo. Undoing counts as a change itself, so the project stays
    // modified and the title keeps its asterisk.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Undo ");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_TRUE(window->windowTitle().startsWith("Zodoze -  *"));
}

TEST_F(MainWindowTest, ObjectButtonsAndMenuItemsChooseTheObject)
{
    // Posted first so that choosing an object can be seen to clear the list.
    PostError(QStringLiteral("old line"));
    Action("SS_Objects_1")->trigger();
    // Buttons count from 0 and objects from 1: SS_Objects_1 gives object 2, and the pintle item,
    // paired with button 8, gives object 9.
    EXPECT_EQ(TraceInfo.CurrentObject, 2);
    EXPECT_EQ(ErrorList()->count(), 0);
    EXPECT_TRUE(Action("SS_Objects_1")->isChecked());

    Action("ME_PINTLE")->trigger();
    EXPECT_EQ(TraceInfo.CurrentObject, 9);
    EXPECT_TRUE(Action("SS_Objects_8")->isChecked());
    EXPECT_FALSE(Action("SS_Objects_1")->isChecked());

    // Handlers stay quiet while controls are filled.
    IsFillingControls = kTrue;
    // Without the guard this would choose object 1; the current object must stay 9.
    Action("SS_Objects_0")->trigger();
    EXPECT_EQ(TraceInfo.CurrentObject, 9);
    IsFillingControls = kFalse;
}

TEST_F(MainWindowTest, MenusAndShortcuts)
{
    EXPECT_EQ(Action("ME_New")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Action("ME_Load")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(Action("ME_Save")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(Action("ME_PrintData")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(Action("ME_Quit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(Action("ME_SaveAs")->text(), "Sa&ve as...");
    EXPECT_EQ(Action("SS_RUN_0")->text(), "Compute");
    EXPECT_EQ(Action("SS_Objects_3")->text(), "Stiffening - Scantling");
}

// A bar button's caption wraps to keep the bars narrow; what assistive
// technology reads of it is its text on one line.
TEST_F(MainWindowTest, BarButtonsAreNamedByTheirTextsOnOneLine)
{
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            if (!button || action->text().isEmpty())
                continue;
            EXPECT_EQ(AccessibleText(button, QAccessible::Name), action->text());
        }
    }
    auto* objects = window->findChild<QToolBar*>("SS_Objects");
    ASSERT_NE(objects, nullptr);
    QWidget* stiffening = objects->widgetForAction(Action("SS_Objects_3"));
    // The line break proves that this caption really wraps, so the name compared next differs from
    // the text the button draws.
    EXPECT_TRUE(static_cast<QToolButton*>(stiffening)->text().contains('\n'));
    EXPECT_EQ(AccessibleText(stiffening, QAccessible::Name), "Stiffening - Scantling");
}

TEST_F(MainWindowTest, AboutBoxShowsVersionAndRuleSet)
{
    // Set before the box is built, since its labels are read without showing it.
    Project.ShipData.RuleSet = 1;
    FM_AboutRud about(window.get());
    EXPECT_EQ(about.windowTitle(), "About Helvora");
    EXPECT_EQ(about.findChild<QLabel*>("LB_Title_1")->text(), "Zodoze v" + VersionText());
    EXPECT_EQ(about.findChild<QLabel*>("LB_Title_0")->text(), "Zodoze v" + VersionText());
    EXPECT_EQ(about.findChild<QLabel*>("LB_RuleEdition")->text(), "Zarn Rules for Inland Vessels\nJune 2021");
}
