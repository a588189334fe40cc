// The horn-section form's edits besides the section list: the horn's
// general data, a section's own fields and the rows of its node and web
// tables, each one undo step recorded before the change, and values
// refused whole.
#include "kernel/HornEdits.h"

#include "EditTest.h"
#include "HornFixture.h"

#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "kernel/HornSectionList.h"

#include <limits>

namespace {

// Runs each horn edit on the global Project and compares the outcome with a copy taken beforehand.
// SetUp puts the mixed horn in place, so entry 1, a horizontal section with four nodes and two
// webs, is current until a test calls MakeHornSectionCurrent. An accepted edit must change only
// its target and leave an undo label and an undo copy. A refused one must leave the project as it
// was and, for values out of range, tell the user through a box or the error list. Tests that loop
// over cases restore Project themselves, since undo label, modified flag and messages carry over
// from one edit to the next.
class HornEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        // The fixture's horizontal sections use material 2, so the table needs at least two rows
        // for their material to exist.
        while (Project.ShipData.Materials.Count() < 2)
            Project.ShipData.Materials->Add(1);
        horn_fixture::UseMixedHorn(Horn());
    }
    // Static, so that a lambda without a capture can call it too. It looks the horn up on each
    // call, which matters because a store replaces the horn and a reference taken into its arrays
    // earlier may no longer hold.
    static TY_HornData& Horn() { return Project.RudderData.Horn; }
};

// Goes through three rudder types with the same inputs. The upper bearing starts at 4 and 5.25 is
// offered: type 4 ends with 5.25, while types 7 and 9 refuse it and keep 4. The other three
// numbers are stored for all three types.
TEST_F(HornEditsTest, HornDataIsOneUndoStepAndTheUpperBearingIsStoredForTypeFourOnly)
{
    struct Case {
        Long rudderType;
        Single upperAfter;
    };
    for (const Case& c : {Case{4, 5.25f}, Case{7, 4.0f}, Case{9, 4.0f}}) {
        SCOPED_TRACE(c.rudderType);
        Project.RudderData.eRudderType = c.rudderType;
        Horn().ZMidHornUp = 4;
        UndoLabel.clear();
        // Taken after the type and the upper bearing are set, so it serves both as the expected
        // undo copy and as the state to return to at the end of the pass.
        const TY_Rudder before = Project;

        ASSERT_TRUE(StoreHornNumber(HornNumber::LowerBearing, 3.625f));
        EXPECT_EQ(UndoLabel, "Horn data changes");
        EXPECT_EQ(IsModified, kTrue);
        EXPECT_TRUE(ui.calls.contains("RefreshMenuButt4Results: 0|0")) << "results are off";
        // The undo copy must hold the horn from before the change; a copy made after it would
        // already show 3.625 here.
        EXPECT_TRUE(UndoCopy.RudderData.Horn == before.RudderData.Horn);
        EXPECT_EQ(StoreHornNumber(HornNumber::UpperBearing, 5.25f), c.rudderType == 4);
        ASSERT_TRUE(StoreHornNumber(HornNumber::d, 5.0f));
        ASSERT_TRUE(StoreHornNumber(HornNumber::e, 0.45f));
        EXPECT_EQ(Horn().ZMidHornLow, 3.625f);
        EXPECT_EQ(Horn().ZMidHornUp, c.upperAfter);
        EXPECT_EQ(Horn().d, 5.0f);
        EXPECT_EQ(Horn().e, 0.45f);
        EXPECT_EQ(HornNumberOf(Horn(), HornNumber::e), 0.45f);

        // Each edit is its own step: Undo takes back the last one.
        UndoDataChange();
        // The last edit stored e, so one undo restores e while d, stored one step earlier, stays
        // at 5.
        EXPECT_EQ(Horn().e, before.RudderData.Horn.e);
        EXPECT_EQ(Horn().d, 5.0f);
        Project = before;
    }
}

// Each case breaks one bound: not a number, above 1000, below zero, or infinite. Nothing may be
// clamped into the range; the old value has to survive.
TEST_F(HornEditsTest, HornDataOutsideTheRangesIsRefused)
{
    // Only type 4 takes an upper bearing, so with another type that case would be refused for its
    // type and would not test the range.
    Project.RudderData.eRudderType = 4;
    const struct {
        HornNumber number;
        Single value;
    } cases[] = {
        {HornNumber::LowerBearing, kNaN},
        {HornNumber::UpperBearing, 1000.5f},
        {HornNumber::d, -0.1f},
        {HornNumber::e, std::numeric_limits<Single>::infinity()},
        {HornNumber::d, 1001},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        EXPECT_FALSE(HornNumberProblem(c.number, c.value).isEmpty());
        EXPECT_FALSE(StoreHornNumber(c.number, c.value));
    }
    // Every case calls both the check and the store, yet one box per case is expected: the check
    // only returns its text, and the store is what shows it.
    EXPECT_EQ(ui.boxes.size(), std::size(cases));
    ExpectUnchanged(before);
    EXPECT_TRUE(HornNumberProblem(HornNumber::LowerBearing, 3.625f).isEmpty());
    EXPECT_TRUE(HornNumberProblem(HornNumber::d, 4.9f).isEmpty());
}

// The same calls serve both kinds of section, and the current list entry decides which array is
// written. Entry 1 leads to HornSectH(1) and entry 2 to HornSectV(1).
TEST_F(HornEditsTest, SectionFieldsAreStoredIntoTheCurrentSectionOfEitherKind)
{
    ASSERT_TRUE(StoreHornSectionName(QStringLiteral("Lower horn")));
    ASSERT_TRUE(StoreHornSectionMaterial(1));
    ASSERT_TRUE(StoreHornSectionNumber(HornSectionNumber::Location, 1.3f));
    ASSERT_TRUE(StoreHornSectionNumber(HornSectionNumber::XOrigin, 3.5f));
    // The reference is taken after the last of the four stores, because a store puts a new copy of
    // the horn in place.
    const TY_HornSectionH& horizontal = Horn().HornSectH(1);
    EXPECT_EQ(RecordText(horizontal.Name), "Lower horn");
    EXPECT_EQ(horizontal.iMat, 1);
    EXPECT_EQ(horizontal.ZLoc, 1.3f);
    EXPECT_EQ(horizontal.XOrigin, 3.5f);
    EXPECT_EQ(UndoLabel, "Section data changed");
    // The last edit was the X origin, so its undo copy already holds the location 1.3 stored just
    // before. With one step for all the fields it would still show the fixture's 1.2.
    EXPECT_EQ(UndoCopy.RudderData.Horn.HornSectH(1).ZLoc, 1.3f) << "one step per field";

    MakeHornSectionCurrent(2);
    // Copied by value, so that the material and nodes can be compared after the stores have
    // replaced the horn.
    const TY_HornSectionV before = Horn().HornSectV(1);
    ASSERT_TRUE(StoreHornSectionName(QStringLiteral("Wall")));
    ASSERT_TRUE(StoreHornSectionNumber(HornSectionNumber::Location, 0.5f));
    // The value 9 is well inside the range; it is refused because the field does not exist for
    // this kind, and reading it gives 0.
    EXPECT_FALSE(StoreHornSectionNumber(HornSectionNumber::XOrigin, 9));
    const TY_HornSectionV& vertical = Horn().HornSectV(1);
    EXPECT_EQ(RecordText(vertical.Name), "Wall");
    EXPECT_EQ(vertical.iMat, before.iMat);
    EXPECT_EQ(vertical.ZLoc, 0.5f);
    EXPECT_TRUE(vertical.Nodes == before.Nodes);
    EXPECT_EQ(HornSectionNumberOf(Horn(), HornSectionNumber::XOrigin), 0) << "a vertical section has no X origin";
    EXPECT_EQ(HornSectionNameOf(Horn()), "Wall");
}

// The name is stored as the data file reads it back, without the blanks
// around it; blanks alone are no name.
TEST_F(HornEditsTest, AClearedNameIsStoredAsTheSectionsPlaceInTheList)
{
    // List entry 3 is horizontal section 2, which tells the two numberings apart: the default name
    // must say 3, the place in the list, and not 2, the index in the array.
    MakeHornSectionCurrent(3);
    ASSERT_TRUE(StoreHornSectionName(QString()));
    EXPECT_EQ(RecordText(Horn().HornSectH(2).Name), "Section nb. 3");
    ASSERT_TRUE(StoreHornSectionName(QStringLiteral("  Root ")));
    EXPECT_EQ(RecordText(Horn().HornSectH(2).Name), "Root");
    ASSERT_TRUE(StoreHornSectionName(QStringLiteral("  ")));
    EXPECT_EQ(RecordText(Horn().HornSectH(2).Name), "Section nb. 3");
}

// Covers three reasons for refusal: a value outside its range or table, a name the project file
// cannot hold, and no section to write to. In each the project must stay as it was.
TEST_F(HornEditsTest, SectionFieldsThatCannotBeStoredAreRefused)
{
    const TY_Rudder before = Project;
    const Long materials = Project.ShipData.Materials.Count();
    // Just past the last row of the material table, the nearest index that has to be refused.
    EXPECT_FALSE(StoreHornSectionMaterial(materials + 1));
    EXPECT_FALSE(StoreHornSectionMaterial(-1));
    EXPECT_FALSE(StoreHornSectionNumber(HornSectionNumber::Location, kNaN));
    EXPECT_FALSE(StoreHornSectionNumber(HornSectionNumber::XOrigin, 1000.5f));
    EXPECT_EQ(ui.boxes.size(), 4u);
    ExpectUnchanged(before);
    // The data file would save the name as "? ??????".
    EXPECT_FALSE(StoreHornSectionName(QStringLiteral(u"Ψ Секция")));
    // Asserted rather than expected, because the next check reads the fifth box and would run past
    // the end if it were absent.
    ASSERT_EQ(ui.boxes.size(), 5u);
    // The message lists only the characters that cannot be stored, so the blank between the two
    // words is left out.
    EXPECT_EQ(ui.boxes[4].text,
              QStringLiteral(u"The horn section name holds characters that the project file cannot store: ΨСекция. "
                             "Please write them otherwise."));
    ExpectUnchanged(before);

    // An emptied horn has no current section, so even valid values have nowhere to go and each
    // store must return false.
    Horn() = TY_HornData();
    const TY_Rudder empty = Project;
    EXPECT_FALSE(StoreHornSectionName(QStringLiteral("A")));
    EXPECT_FALSE(StoreHornSectionMaterial(1));
    EXPECT_FALSE(StoreHornSectionNumber(HornSectionNumber::Location, 1));
    ExpectUnchanged(empty);
}

// A material the table lacks, as a project file may hold it, blocks no
// other edit of the section.
TEST_F(HornEditsTest, AMaterialTheTableLacksBlocksNoOtherSectionEdit)
{
    // Written straight into the record, because StoreHornSectionMaterial refuses an index beyond
    // the table and could not set up this state.
    Horn().HornSectH(1).iMat = Project.ShipData.Materials.Count() + 3;
    ASSERT_TRUE(StoreHornSectionNumber(HornSectionNumber::Location, 2.25f));
    EXPECT_EQ(Horn().HornSectH(1).ZLoc, 2.25f);
    EXPECT_EQ(Horn().HornSectH(1).iMat, Project.ShipData.Materials.Count() + 3);
    EXPECT_TRUE(ui.boxes.empty());
}

// The limits themselves are allowed: 1000 and 500 are stored with either sign, while 1000.5 or
// 500.5 is refused. Refusal here means a beep and a line in the error list instead of a box.
TEST_F(HornEditsTest, NodeCoordinatesBeyondTheLimitsAreRefusedWithABeepAndTheirLine)
{
    struct Case {
        Single x, y;
        bool stored;
    };
    const Case cases[] = {
        {1000, 500, true},     {-1000, -500, true}, {1000.5f, 0, false}, {-1000.5f, 0, false},
        {0, 500.5f, false},    {0, -500.5f, false}, {kNaN, 0, false},
    };
    MakeHornSectionCurrent(3);  // horizontal section 2
    Horn().HornSectH(2).CurNode = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        ui.calls.clear();
        ui.errorList.clear();
        UndoLabel.clear();
        const TY_Rudder before = Project;

        // The thickness 21 is what the fixture gave segment 1, so the coordinates alone decide
        // whether the row is accepted.
        EXPECT_EQ(StoreHornNodeValues(2, {c.x, c.y, 21}), c.stored);
        if (c.stored) {
            // The extra parentheses keep the macro from taking the comma inside the braces as a
            // separator between its arguments.
            EXPECT_TRUE((Horn().HornSectH(2).Nodes(2) == TY_PointUV{c.x, c.y}));
            EXPECT_EQ(UndoLabel, "Node section data changes");
        } else {
            ExpectUnchanged(before);
            EXPECT_TRUE(ui.calls.contains("Beep"));
            EXPECT_EQ(ui.errorList, QStringList{"Some mistyping has been made for node 2 of horizontal horn section S 3"});
        }
        Project = before;
        // An accepted row sets the flag, and restoring Project does not clear it, so it would
        // otherwise carry over into the next case.
        IsModified = kFalse;
    }
}

// Calls the checks directly, without storing, to compare their wording. For a vertical section the
// rows are external and internal nodes; for a horizontal one they are nodes and webs. A thickness
// is checked only where the row has one to store.
TEST_F(HornEditsTest, TheLinesOfARefusedRowNameTheRowAndTheSectionByItsKind)
{
    MakeHornSectionCurrent(2);
    EXPECT_EQ(HornNodeProblem(Horn(), {0, 600, 0}, 3),
              "Some mistyping has been made for external node 3 of vertical horn section S 2");
    EXPECT_EQ(HornWebProblem(Horn(), {0, -1001}, 2),
              "Z of internal node 2 of vertical horn section S 2 must be a number from -1 000 to 1 000 m.");
    MakeHornSectionCurrent(1);
    EXPECT_EQ(HornNodeProblem(Horn(), {1, 0.2f, -1}, 3),
              "Thickness of node 3 of horizontal horn section S 1 must be a number from 0 to 10 000 mm.");
    EXPECT_TRUE(HornNodeProblem(Horn(), {1, 0.2f, -1}, 1).isEmpty()) << "node 1 ends no segment";
    EXPECT_EQ(HornWebProblem(Horn(), {1.2f, -3}, 2),
              "Thickness of web 2 of horizontal horn section S 1 must be a number from 0 to 10 000 mm.");
}

// A node row carries the thickness of the segment that ends at that node, so row k writes Thick(k
// - 1). Row 3 with thickness 30 changes Thick(2) from 22 to 30 and leaves Thick(3) at 23.
TEST_F(HornEditsTest, ARowIsStoredIntoTheNodeOrWebAndTheSegmentEndingThere)
{
    // Horizontal section 1: node 3 and the thickness of segment 2.
    // A store puts a new copy of the horn in place: the section is read anew.
    const auto h = [] () -> const TY_HornSectionH& { return Horn().HornSectH(1); };
    ASSERT_TRUE(StoreHornNodeValues(3, {0.9f, 0.36f, 30}));
    EXPECT_TRUE((h().Nodes(3) == TY_PointUV{0.9f, 0.36f}));
    EXPECT_EQ(h().Thick(2), 30);
    EXPECT_EQ(h().Thick(3), 23) << "the next segment keeps its thickness";
    // Node 1 ends no segment: its thickness goes nowhere.
    const ZArray<Single> thick = h().Thick;
    ASSERT_TRUE(StoreHornNodeValues(1, {1.75f, 0, 99}));
    EXPECT_TRUE(h().Thick == thick);
    // A web's position and thickness lie in two arrays under the same index, and one store has to
    // write both.
    ASSERT_TRUE(StoreHornWebValues(2, {0.55f, 20}));
    EXPECT_EQ(h().WebPos(2), 0.55f);
    EXPECT_EQ(h().WebThick(2), 20);
    EXPECT_EQ(UndoLabel, "Web section data changed");

    // The vertical section: its external and internal curves.
    MakeHornSectionCurrent(2);
    ASSERT_TRUE(StoreHornNodeValues(2, {0.45f, 0.6f, 0}));
    ASSERT_TRUE(StoreHornWebValues(1, {0.15f, 0.3f}));
    const TY_HornSectionV& v = Horn().HornSectV(1);
    EXPECT_TRUE((v.Nodes(2) == TY_PointUV{0.45f, 0.6f}));
    EXPECT_TRUE((v.Webs(1) == TY_PointUV{0.15f, 0.3f}));
    EXPECT_EQ(HornNodeValuesOf(Horn(), 2).Y, 0.6f);
    EXPECT_EQ(HornWebValuesOf(Horn(), 1).X, 0.15f);

    // No row beyond the list is stored.
    const TY_Rudder before = Project;
    // The stores above set the flag and the label, so both are cleared to show that the refused
    // rows set neither.
    IsModified = kFalse;
    UndoLabel.clear();
    // The vertical section has three external and two internal nodes, so rows 4 and 3 are the
    // first ones past each list. Row 0 is refused too, because rows count from 1.
    EXPECT_FALSE(StoreHornNodeValues(4, {0, 0, 0}));
    EXPECT_FALSE(StoreHornWebValues(3, {0, 0}));
    EXPECT_FALSE(StoreHornNodeValues(0, {0, 0, 0}));
    ExpectUnchanged(before);
}

// Insertion duplicates the current node and puts the copy after it. The segment between the two
// equal nodes has no length and gets thickness 0, while the old segment moves up: thicknesses {21}
// become {0, 21}.
TEST_F(HornEditsTest, AddingAtNodeOneGivesTwoEqualNodesAZeroSegmentAndTheSecondCurrent)
{
    MakeHornSectionCurrent(3);  // two nodes, one segment
    MakeHornNodeCurrent(1);
    ASSERT_TRUE(AddHornNode(std::nullopt));
    const TY_HornSectionH& s = Horn().HornSectH(2);
    ASSERT_EQ(s.Nodes.UBound(), 3);
    EXPECT_TRUE(s.Nodes(1) == s.Nodes(2));
    ASSERT_EQ(s.Thick.UBound(), 2);
    EXPECT_EQ(s.Thick(1), 0);
    EXPECT_EQ(s.Thick(2), 21);
    EXPECT_EQ(s.CurNode, 2);
    EXPECT_EQ(UndoLabel, "Node section data changed");
}

// The optional argument carries the row as typed but not yet stored. It is stored first and the
// insertion or deletion follows, both under a single undo step, so that one undo cannot stop
// halfway between them.
TEST_F(HornEditsTest, TheRowShownIsStoredInTheSameStepAsTheInsertionOrDeletion)
{
    MakeHornNodeCurrent(2);
    const TY_Rudder before = Project;
    ASSERT_TRUE(DeleteHornNode(HornNodeValues{1.6f, 0.31f, 40}));
    // Deleting node 2 of four moves node 3 into its place and drops one segment, which leaves
    // three nodes and two thicknesses. The current row stays at 2 and now names the node that
    // moved in.
    const TY_HornSectionH& s = Horn().HornSectH(1);
    ASSERT_EQ(s.Nodes.UBound(), 3);
    EXPECT_TRUE((s.Nodes(2) == TY_PointUV{0.8f, 0.35f})) << "node 2 went";
    EXPECT_EQ(s.Thick.UBound(), 2);
    EXPECT_EQ(s.CurNode, 2);

    // Undo brings back the node as it was before the typing.
    UndoDataChange();
    // The typed 1.6 and 0.31 vanished with the deleted node. Comparing the whole horn after one
    // undo shows that node 2 is back with its old 1.5 and 0.3.
    EXPECT_TRUE(Project.RudderData.Horn == before.RudderData.Horn);

    MakeHornWebCurrent(1);
    ASSERT_TRUE(AddHornWeb(HornWebValues{1.4f, 26}));
    const TY_HornSectionH& w = Horn().HornSectH(1);
    ASSERT_EQ(w.WebPos.UBound(), 3);
    // The typed row replaces web 1 before it is duplicated, so both copies hold 1.4; duplicating
    // first would leave 1.35 in one of them.
    EXPECT_EQ(w.WebPos(1), 1.4f);
    EXPECT_EQ(w.WebPos(2), 1.4f);
    EXPECT_EQ(w.WebThick(2), 26);
    EXPECT_EQ(w.CurWeb, 2);
    EXPECT_EQ(UndoLabel, "Web section data changed");
}

// The typed X lies just over the limit of 1000, so the insertion is called off as a whole: no node
// is added and the error list gets a single line.
TEST_F(HornEditsTest, ARefusedRowShownRefusesItsInsertion)
{
    MakeHornNodeCurrent(2);
    const TY_Rudder before = Project;
    EXPECT_FALSE(AddHornNode(HornNodeValues{1000.5f, 0, 0}));
    ExpectUnchanged(before);
    EXPECT_EQ(ui.errorList.size(), 1);
}

TEST_F(HornEditsTest, InsertingWithNoCurrentRowFollowsTheLastAndNeverDropsTheList)
{
    // Zero means that no row is current. It must be read as the end of the list and not as an
    // index, since the arrays start at 1.
    Horn().HornSectH(1).CurNode = 0;
    Horn().HornSectH(1).CurWeb = 0;
    ASSERT_TRUE(AddHornNode(std::nullopt));
    ASSERT_TRUE(AddHornWeb(std::nullopt));
    const TY_HornSectionH& s = Horn().HornSectH(1);
    EXPECT_EQ(s.Nodes.UBound(), 5);
    EXPECT_EQ(s.CurNode, 5);
    EXPECT_TRUE(s.Nodes(4) == s.Nodes(5));
    // At the end of the list the added segment takes over the last thickness, 23, unlike the zero
    // segment made when inserting at node 1.
    EXPECT_EQ(s.Thick(4), s.Thick(3));
    EXPECT_EQ(s.WebPos.UBound(), 3);
    EXPECT_EQ(s.CurWeb, 3);

    // A section without nodes gets its first one at zero.
    MakeHornSectionCurrent(4);
    ASSERT_TRUE(AddHornNode(std::nullopt));
    EXPECT_EQ(Horn().HornSectH(3).Nodes.UBound(), 1);
    EXPECT_EQ(Horn().HornSectH(3).CurNode, 1);
}

// The rows of a vertical section can be overwritten but their number is fixed, so all four calls
// must return false and change nothing.
TEST_F(HornEditsTest, AVerticalSectionsCurvesAreNotInsertedIntoOrDeletedFrom)
{
    MakeHornSectionCurrent(2);
    const TY_Rudder before = Project;
    EXPECT_FALSE(AddHornNode(std::nullopt));
    EXPECT_FALSE(DeleteHornNode(std::nullopt));
    EXPECT_FALSE(AddHornWeb(std::nullopt));
    EXPECT_FALSE(DeleteHornWeb(std::nullopt));
    ExpectUnchanged(before);
}

// The fixture makes web 2 of two current. Deleting it leaves web 1 current, and deleting that one
// leaves none.
TEST_F(HornEditsTest, DeletingTheLastWebMakesTheNewLastCurrentAndTheOnlyOneEmptiesTheList)
{
    ASSERT_TRUE(DeleteHornWeb(std::nullopt));  // web 2 of 2
    EXPECT_EQ(Horn().HornSectH(1).WebPos.UBound(), 1);
    EXPECT_EQ(Horn().HornSectH(1).CurWeb, 1);
    ASSERT_TRUE(DeleteHornWeb(std::nullopt));
    // An emptied list loses its dimension altogether and the current row goes to 0, the same state
    // as a section that never had webs.
    EXPECT_FALSE(Horn().HornSectH(1).WebPos.IsDim());
    EXPECT_EQ(Horn().HornSectH(1).CurWeb, 0);
    EXPECT_FALSE(DeleteHornWeb(std::nullopt)) << "nothing left to delete";
}

TEST_F(HornEditsTest, MakingARowCurrentStaysInsideTheList)
{
    MakeHornNodeCurrent(3);
    EXPECT_EQ(HornNodeCurrent(Horn()), 3);
    MakeHornNodeCurrent(5);
    // Row 5 of four is ignored and not clamped: the current row stays at 3 and does not move to 4.
    EXPECT_EQ(HornNodeCurrent(Horn()), 3);
    MakeHornSectionCurrent(2);
    MakeHornWebCurrent(2);
    EXPECT_EQ(Horn().HornSectV(1).CurWeb, 2);
    MakeHornWebCurrent(3);
    EXPECT_EQ(Horn().HornSectV(1).CurWeb, 2);
    // Choosing a row or a section changes no data the user would want to take back, so it records
    // no undo step.
    EXPECT_TRUE(UndoLabel.isEmpty());
}

}  // namespace
