/*
 * Follows the computation dialog from the ticking of its boxes to the flags, messages and enabled
 * actions that a run leaves behind. SetUp loads one fixture for every case, and a case that needs
 * other data writes it to the global Project before it makes the dialog concerned. Some cases go
 * through the Run button, with the dialog worked on while the action is still running; others
 * build FM_Prerun directly, to look at its boxes or call Compute(). Results are read from the
 * global Results, the recorded message boxes and the window's actions.
 */
#include "ForeignIconTheme.h"
#include "MainWindowFixture.h"

#include "../PrerunDialog.h"

#include "core/RudderFile.h"
#include "graphics/MessageIcons.h"
#include "kernel/ProjectRecompute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

class PrerunDialogTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_FALSE(StartWith({CopyFixture("semispade_cargo_120m.rud")}));
    }

    // Runs act on the computation dialog opened by the Run button.
    void WithRunDialog(std::function<void(FM_Prerun*)> act)
    {
        // Set before the trigger, which opens the dialog. If no dialog appears, act is not called
        // and nothing fails here, so a case has to notice it by its own checks, as those with
        // stayedOpen do.
        WhenShown<QDialog>(Watches(), "FM_Prerun", [act](QDialog* dialog) { act(static_cast<FM_Prerun*>(dialog)); });
        Action("SS_RUN_0")->trigger();
    }

    // Writes the boxes as a string with box 1 at the left: "100100" means that boxes 1 and 4 are
    // ticked. Box numbers start at 1, so the loop includes kBoxCount.
    static QString Ticks(const FM_Prerun& dialog)
    {
        QString text;
        for (int i = 1; i <= FM_Prerun::kBoxCount; ++i)
            text += dialog.Box(i)->isChecked() ? '1' : '0';
        return text;
    }

    // The request flags in the order of their indices, stock first and pintles last. A value that
    // is neither kTrue nor kFalse gives '?', so a stray number cannot pass for "not requested".
    static QString RequestedFlags()
    {
        QString text;
        for (int i = kAskStock; i <= kAskPintles; ++i)
            text += Results.StatusFlags(i) == kTrue ? '1' : (Results.StatusFlags(i) == kFalse ? '0' : '?');
        return text;
    }
};

}  // namespace

TEST_F(PrerunDialogTest, NothingTickedIsRefused)
{
    bool stayedOpen = false;
    WithRunDialog([&](FM_Prerun* dialog) {
        dialog->findChild<QPushButton*>("BT_Compute")->click();
        // Read inside the callback, right after the click, to show that the refusal itself did not
        // close the dialog.
        stayedOpen = dialog->isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Choose an item to compute!");
    EXPECT_EQ(boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes[0].title, "Zodoze");
}

TEST_F(PrerunDialogTest, LargeYachtIsRefusedAndTheChoiceNotWritten)
{
    Project.ShipData.RuleSet = 3;
    Project.ShipData.Length = 90.01f;
    Results.StatusFlags(kAskCoupling) = 7;  // a value the dialog must leave alone
    bool stayedOpen = false;
    WithRunDialog([&](FM_Prerun* dialog) {
        dialog->Box(FM_Prerun::kCoupling)->setChecked(true);
        dialog->Compute();
        stayedOpen = dialog->isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(BoxTexts(), QStringList{"Rule Set in BASIC SHIP DATA must be Zarn Rules - Steel Ships!"});
    EXPECT_EQ(Results.StatusFlags(kAskCoupling), 7);
    // A coupling run asks for the stock too, so this flag would also have changed if the request
    // had been written.
    EXPECT_EQ(Results.StatusFlags(kAskStock), 0);
}

TEST_F(PrerunDialogTest, YachtLimits)
{
    struct Case {
        Long ruleSet;
        Single length;
        Boolean passengers;
        bool refused;
    };
    // The length limit includes 90 m itself: 90.0 passes and 90.01 does not. The passenger flag
    // refuses even a 40 m yacht, and under rule set 0 neither length nor passengers matter.
    const Case cases[] = {
        {3, 90.0f, kFalse, false},
        {3, 90.01f, kFalse, true},
        {3, 40.0f, kTrue, true},
        {0, 120.0f, kTrue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ruleSet << " " << c.length << " " << c.passengers);
        Project.ShipData.RuleSet = c.ruleSet;
        Project.ShipData.Length = c.length;
        Project.ShipData.MoreThan36Pax = c.passengers;
        // The messages pile up over the loop; without this a refusal from an earlier case would
        // still be found in the last one.
        boxes.clear();
        FM_Prerun dialog(window.get());
        dialog.Box(FM_Prerun::kBladeSection)->setChecked(true);
        dialog.Compute();
        // Looks for this one message among whatever else the computation reports, since a case
        // that is not refused goes on to compute.
        const bool refused = BoxTexts().contains("Rule Set in BASIC SHIP DATA must be Zarn Rules - Steel Ships!");
        EXPECT_EQ(refused, c.refused);
    }
}

TEST_F(PrerunDialogTest, FullRunEndsSuccessfullyAndEnablesPrintResult)
{
    // Checked before the run, so that the enabled action further down is known to be the run's
    // doing.
    EXPECT_FALSE(Action("ME_PrintResult")->isEnabled());
    WithRunDialog([](FM_Prerun* dialog) {
        dialog->findChild<QPushButton*>("BT_Checkall")->click();
        dialog->findChild<QPushButton*>("BT_Compute")->click();
    });
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().text.startsWith("Computation SUCCESSFULLY completed!")) << BoxTexts().join("|").toStdString();
    EXPECT_EQ(RequestedFlags(), "111111");
    EXPECT_EQ(Results.StatusFlags(kUseDirectCalculation), kTrue);
    EXPECT_TRUE(Action("ME_PrintResult")->isEnabled());
    EXPECT_TRUE(Action("SS_File_2")->isEnabled());

    // The stock was computed with the beam model: its results file can be written.
    ASSERT_TRUE(Action("ME_CreateDCFile_Excel")->isEnabled());
    // Drops the messages of the run, so the comparison below sees the one about the file alone.
    boxes.clear();
    Action("ME_CreateDCFile_Excel")->trigger();
    const QString file = QDir(WorkFolder()).filePath("semispade_cargo_120m_FileDCRes.txt");
    EXPECT_EQ(BoxTexts(), QStringList{"File " + file + " created!"});
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(PrerunDialogTest, FailedRunReportsInTheErrorList)
{
    // An empty material table makes the computation fail. The message box says no more than that;
    // the cause goes to the window's error list.
    Project.ShipData.Materials.Reset();
    WithRunDialog([](FM_Prerun* dialog) {
        dialog->Box(FM_Prerun::kStockDiameter)->setChecked(true);
        dialog->Compute();
    });
    EXPECT_EQ(BoxTexts(), QStringList{"Computation failed!"});
    auto* errors = window->findChild<QComboBox*>("CB_Error");
    ASSERT_EQ(errors->count(), 1);
    EXPECT_EQ(errors->currentText(), "No materials input!");
    EXPECT_FALSE(Action("ME_PrintResult")->isEnabled());
}

TEST_F(PrerunDialogTest, TickingFollowsTheRules)
{
    {
        // Lives in its own block so that it is gone before the rule set changes; the second dialog
        // is then built under the new rules.
        FM_Prerun dialog(window.get());
        dialog.Box(FM_Prerun::kHornSection)->setChecked(true);
        EXPECT_EQ(Ticks(dialog), "100100");
        dialog.Box(FM_Prerun::kHornSection)->setChecked(false);
        // The stock was ticked for the horn section's sake and goes with it, as nothing else needs
        // it.
        EXPECT_EQ(Ticks(dialog), "000000");
        dialog.Box(FM_Prerun::kBladePlating)->setChecked(true);
        // Ticking the plating brings in the stock and box 6. Under rule set 2, below, the same
        // tick stands alone.
        EXPECT_EQ(Ticks(dialog), "110001");
    }
    Project.ShipData.RuleSet = 2;
    FM_Prerun dialog(window.get());
    dialog.Box(FM_Prerun::kBladePlating)->setChecked(true);
    EXPECT_EQ(Ticks(dialog), "010000");
}

// The assessments that take their loads from the stock never stay ticked
// without it, and the stock stays while one of them needs it.
TEST_F(PrerunDialogTest, UntickingTheStockUnticksWhatNeedsItsLoads)
{
    FM_Prerun dialog(window.get());
    dialog.CheckAll(true);
    EXPECT_EQ(Ticks(dialog), "111111");
    dialog.Box(FM_Prerun::kHornSection)->setChecked(false);
    // The stock stays, because other ticked boxes still need it.
    EXPECT_EQ(Ticks(dialog), "111011");
    dialog.Box(FM_Prerun::kStockDiameter)->setChecked(false);
    // Unticking the stock clears what depends on its loads and leaves the plating, box 2.
    EXPECT_EQ(Ticks(dialog), "010000");

    dialog.Box(FM_Prerun::kBladeSection)->setChecked(true);
    dialog.Box(FM_Prerun::kBladePlating)->setChecked(false);
    // The blade section does not stay ticked without the plating, and the stock is not left behind
    // alone.
    EXPECT_EQ(Ticks(dialog), "000000");
}

TEST_F(PrerunDialogTest, OnlyCouplingAlsoAsksForTheStock)
{
    WithRunDialog([](FM_Prerun* dialog) {
        dialog->Box(FM_Prerun::kCoupling)->setChecked(true);
        dialog->Compute();
    });
    // Flags 1 and 5: the coupling that was ticked and the stock it needs.
    EXPECT_EQ(RequestedFlags(), "100010");
}

TEST_F(PrerunDialogTest, CheckAllNeverTicksADisabledBox)
{
    Project.RudderData.eRudderType = 6;
    Project.RudderData.NbPintles = 0;
    Project.RudderData.eCouplingType = 4;
    // The numbers above were written straight into Project, so the derived values and the window's
    // actions are brought up to date by hand before the dialog is built.
    RecomputeDerived(Project, nullptr);
    window->RefreshMenuToolBar();
    FM_Prerun dialog(window.get());
    EXPECT_FALSE(dialog.Box(FM_Prerun::kPintles)->isEnabled());
    EXPECT_FALSE(dialog.Box(FM_Prerun::kCoupling)->isEnabled());
    EXPECT_FALSE(dialog.Box(FM_Prerun::kHornSection)->isEnabled());
    dialog.CheckAll(true);
    // The three enabled boxes are ticked; boxes 4 to 6 are disabled and left out.
    EXPECT_EQ(Ticks(dialog), "111000");
    dialog.CheckAll(false);
    EXPECT_EQ(Ticks(dialog), "000000");
}

TEST_F(PrerunDialogTest, ScopeWarning)
{
    struct Case {
        Long ruleSet, rudderType;
        const char* rulesNamed;  // nullptr: no warning
    };
    // The warning depends on the pair, not on the rule set alone: under rule set 2, type 9 gives
    // none and type 11 does.
    const Case cases[] = {
        {1, 1, "Zarn - Inland Navigation"},
        {2, 9, nullptr},
        {2, 11, "IACS CSR - Bulk Carriers"},
        {0, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ruleSet << " " << c.rudderType);
        Project.ShipData.RuleSet = c.ruleSet;
        Project.RudderData.eRudderType = c.rudderType;
        // Made before the dialog and kept to the end of the pass, so the dialog is built while the
        // foreign theme is in force.
        const ForeignIconTheme theme;
        FM_Prerun dialog(window.get());
        // Has to be shown first, as isVisible() would be false for both labels in a hidden dialog.
        dialog.show();
        // The program's own warning sign, whatever the desktop's icon theme.
        EXPECT_EQ(dialog.findChild<QLabel*>("PIC_Warning")->pixmap().toImage(),
                  MessageIcon(MsgIcon::Exclamation).pixmap(32, 32).toImage());
        auto* warning = dialog.findChild<QLabel*>("LB_Rules");
        EXPECT_EQ(warning->isVisible(), c.rulesNamed != nullptr);
        EXPECT_EQ(dialog.findChild<QLabel*>("PIC_Warning")->isVisible(), c.rulesNamed != nullptr);
        if (c.rulesNamed) {
            EXPECT_EQ(warning->text(), QString("WARNING: The current rudder type chosen is outside the scope of the ")
                                           + c.rulesNamed + " rules. Results are for information purpose only. ");
        }
        dialog.reject();
    }
}

TEST_F(PrerunDialogTest, RunButtonKeepsTheCurrentObject)
{
    Action("SS_Objects_2")->trigger();
    WithRunDialog([](FM_Prerun* dialog) { dialog->reject(); });
    // SS_Objects_2 counts from 0 and CurrentObject from 1, so 3 is the object chosen above.
    // Opening and dismissing the dialog must change neither the number nor the checked button.
    EXPECT_EQ(TraceInfo.CurrentObject, 3);
    EXPECT_TRUE(Action("SS_Objects_2")->isChecked());
}
