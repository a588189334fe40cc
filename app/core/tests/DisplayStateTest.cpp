/*
 * Checks how an edit is recorded and undone, and how the window caption and drawing height follow
 * from the project's state. The state lives in globals: the project, one undo copy with its label,
 * the modified flag and the current file path. DataChanged has to run before an edit, because it
 * copies the project as it stands; UndoDataChange then puts that copy back. The fake user
 * interface records which parts of the window are asked to refresh, and in what order.
 */
#include "FakeUi.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/ProjectDefaults.h"

#include <gtest/gtest.h>

namespace {

class DisplayStateTest : public testing::Test {
protected:
    // The tests share global state, so every global they touch is reset here; a test may then rely
    // on an unmodified default project, an empty label and no current file.
    void SetUp() override
    {
        NewRudderDefaults(Project);
        UndoCopy = TY_Rudder();
        UndoLabel.clear();
        IsModified = kFalse;
        PathSettings.CurrentDB.clear();
    }
    // Resetting afterwards too keeps these globals from reaching tests outside this fixture.
    void TearDown() override { SetUp(); }

    FakeUi ui;
};

}  // namespace

TEST_F(DisplayStateTest, DataChangedKeepsTheStateBeforeTheEdit)
{
    Project.ShipData.Length = 120;
    DataChanged("Main data changes");
    // Edited after the call on purpose: the undo copy must still hold 120, which shows that it is
    // a separate copy and not a view of the project.
    Project.ShipData.Length = 140;

    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoLabel, "Main data changes");
    EXPECT_EQ(UndoCopy.ShipData.Length, 120);
    // The whole list is compared, so an extra, missing or reordered refresh fails.
    EXPECT_EQ(ui.calls, (QStringList{"RefreshMenuButt4Results: 0|0", "RefreshCaption", "RefreshUndoMenu"}));
    EXPECT_EQ(UndoMenuCaption(), "Undo Main data changes");
}

TEST_F(DisplayStateTest, UndoRestoresTheProjectButNotTheModifiedFlag)
{
    Project.ShipData.Length = 120;
    DataChanged("Stock data changes");
    Project.ShipData.Length = 140;
    Project.RudderData.eRudderType = 7;
    Project.ShipData.RuleSet = codes::kYachts;
    // The flags are stored apart from the project's RuleSet, so the test must set them itself, and
    // undo has to bring both back.
    SetRuleFlags(codes::kYachts);
    // Drops the refreshes made by DataChanged, so the list checked below holds those of the undo
    // alone.
    ui.calls.clear();

    UndoDataChange();
    EXPECT_EQ(Project.ShipData.Length, 120);
    EXPECT_EQ(Project.RudderData.eRudderType, 1);
    // The rule-set flags follow the rule set put back.
    EXPECT_EQ(IsYachtRules, kFalse);
    EXPECT_TRUE(UndoLabel.isEmpty());
    // Undoing does not make the project count as saved: the flag set by DataChanged stays.
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(ui.calls, (QStringList{"RefreshCaption", "RefreshUndoMenu"}));
}

TEST_F(DisplayStateTest, ANewStepReplacesTheSlot)
{
    Project.ShipData.Length = 100;
    DataChanged("first");
    Project.ShipData.Length = 110;
    DataChanged("second");
    Project.ShipData.Length = 120;
    UndoDataChange();
    // There is one slot, so the second step's copy of 110 has replaced the first step's 100.
    EXPECT_EQ(Project.ShipData.Length, 110);
}

TEST_F(DisplayStateTest, EmptyLabelStillMarksTheProject)
{
    DataChanged("");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoMenuCaption(), "Undo ");
    // With neither a file nor a ship name, just the star follows the dash; it brings its own
    // blank, hence the two blanks.
    EXPECT_TRUE(MainCaption().startsWith("Zodoze -  *"));
}

TEST_F(DisplayStateTest, CaptionParts)
{
    const QString blanks(30, ' ');
    EXPECT_EQ(MainCaption(), "Zodoze - " + blanks + "ZARN RULES FOR STEEL SHIPS SELECTED");

    PathSettings.CurrentDB = "/work/ships/Ship A.rud";
    SetText(Project.ShipData.ShipName, u"Nordic Star");
    Project.ShipData.RuleSet = 3;
    IsModified = kTrue;
    EXPECT_EQ(MainCaption(), "Zodoze - Ship A.rud - Nordic Star *" + blanks + "ZARN RULES FOR YACHTS KT208 SELECTED");

    // A path without any folder must work as well as the full path above, of which only the file
    // name was shown.
    PathSettings.CurrentDB = "bare.rud";
    EXPECT_TRUE(MainCaption().startsWith("Zodoze - bare.rud - Nordic Star *"));
}

TEST(RuleSetLabel, BothForms)
{
    // A second argument of 0 gives the one-line caption form; 1 and -1 both give the form broken
    // by a carriage return.
    EXPECT_EQ(RuleSetLabel(1, 0), "ZARN RULES FOR INLAND VESSELS SELECTED");
    // Code 7 has no name, which leaves the bare suffix in this form. An unknown code in the
    // two-line form, as in the last check, gives an empty text.
    EXPECT_EQ(RuleSetLabel(7, 0), " SELECTED");
    EXPECT_EQ(RuleSetLabel(2, 1), "CSR for Bulk Carriers" + QString(QChar(13)) + "July 2012*");
    EXPECT_EQ(RuleSetLabel(0, -1), "Zarn Rules for Steel Ships" + QString(QChar(13)) + "July 2021");
    EXPECT_EQ(RuleSetLabel(-1, 1), "");
}

TEST_F(DisplayStateTest, DrawingHeightIsRaisedToTheShipsLength)
{
    struct Case {
        Single height;
        Single length;
        Single raised;
    };
    // A height of 0 becomes 5 for length 100 and 2 for lengths 20 and 0, while 7 is already high
    // enough and stays 7.
    for (const Case& c : {Case{0, 100, 5}, Case{0, 20, 2}, Case{7, 100, 7}, Case{0, 0, 2}}) {
        Project.ShipData.GrHeight = c.height;
        Project.ShipData.Length = c.length;
        EXPECT_EQ(DrawingHeight(Project.ShipData), c.raised) << c.height << " " << c.length;
        EXPECT_EQ(Project.ShipData.GrHeight, c.height) << "the project keeps its height";
    }
    // Working out the height for display must not count as an edit.
    EXPECT_EQ(IsModified, kFalse);
}
