// The stiffening form's plate page: rebuilding the plates when it opens,
// the selection the drawing reads, the values several plates share, and
// the store that keeps what the page leaves blank.
#include "kernel/PlateEdits.h"

#include "EditTest.h"
#include "PointArrays.h"

#include "kernel/BladePreparation.h"
#include "kernel/StiffenerEdits.h"

#include <limits>

namespace {

// One plate's test data in the order PlateInputs takes its values too, so {8, 1, 0, 2} reads the
// same as a plate and as an input.
struct PlateData {
    Single thick1;
    Long type1;
    Single thick2;
    Long type2;
};

// Five plates with plate 2 current. Plates 1, 2 and 5 share their first thickness and type and
// differ in the second pair, which gives the tests both shared and mixed values.
class PlateEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        // TraceInfo is global and holds the selection, so it is reset before and after each test;
        // a selection left behind would change which plates the next test writes.
        TraceInfo = TY_TraceInfo();
        SetPlates({{8, 1, 0, 0}, {8, 1, 0, 2}, {9, 3, 6, 4}, {10, 1, 0, 0}, {8, 1, 5, 2}});
        Project.RudderData.Blade.CurPlate = 2;
        Project.RudderData.Blade.PlatesFitBlade = true;
    }
    void TearDown() override
    {
        TraceInfo = TY_TraceInfo();
        EditTest::TearDown();
    }

    // Plates count from 1 and the list from 0, hence the shift by one. Only the four reinforcement
    // fields are filled in, so these plates serve tests of data and not of geometry.
    static void SetPlates(const std::vector<PlateData>& data)
    {
        ZArray<TY_Plate>& plates = Project.RudderData.Blade.Plates;
        plates.ReDim(1, int(data.size()));
        for (size_t k = 0; k < data.size(); ++k) {
            TY_Plate& p = plates(int(k) + 1);
            p.Thick1 = data[k].thick1;
            p.ReinfType1 = data[k].type1;
            p.Thick2 = data[k].thick2;
            p.ReinfType2 = data[k].type2;
        }
    }

    static const TY_Plate& Plate(int n) { return Project.RudderData.Blade.Plates(n); }
    // The selection is limited to the plates there are at the time of the call, so a test that
    // needs other plates calls SetPlates first.
    static void Select(const std::vector<Integer>& plates)
    {
        SetPlateSelection(TraceInfo.Style, plates, Integer(Project.RudderData.Blade.Plates.UBound()));
    }
};

TEST_F(PlateEditsTest, SelectionKeepsPlatesThatExistAscending)
{
    // With five plates, 9 is past the list and goes, the second 2 is a duplicate and goes, and the
    // rest is sorted: 2, 5.
    Select({5, 2, 9, 2});
    EXPECT_EQ(TraceInfo.Style.UseSelection, kTrue);
    ASSERT_EQ(TraceInfo.Style.SelectedPlates.Count(), 2);
    EXPECT_EQ(TraceInfo.Style.SelectedPlates(1), 2);
    EXPECT_EQ(TraceInfo.Style.SelectedPlates(2), 5);

    Select({4});
    EXPECT_EQ(TraceInfo.Style.UseSelection, kFalse) << "one plate is the current plate, not a selection";
    ClearPlateSelection(TraceInfo.Style);
    EXPECT_FALSE(TraceInfo.Style.SelectedPlates.IsDim());
}

TEST_F(PlateEditsTest, ValuesSharedBySelectedPlates)
{
    const ZArray<TY_Plate>& plates = Project.RudderData.Blade.Plates;
    struct Case {
        std::vector<Integer> plates;
        PlateInputs shown;
    };
    // A value shows only where all the plates asked for agree on it. Plates 1 and 2 differ just in
    // the second type (0 and 2), so that alone is blank; 2 and 5 differ in the second thickness (0
    // and 5), 1 and 4 in the first (8 and 10). No plates give four blanks.
    for (const Case& c : {
             Case{{2}, {8, 1, 0, 2}},
             Case{{1, 2}, {8, 1, 0, std::nullopt}},
             Case{{2, 5}, {8, 1, std::nullopt, 2}},
             Case{{1, 4}, {std::nullopt, 1, 0, 0}},
             Case{{3, 9}, {9, 3, 6, 4}},  // a plate number past the list is left out
             Case{{}, {}},
         }) {
        EXPECT_TRUE(CommonPlateInputs(plates, c.plates) == c.shown) << c.plates.size();
    }
}

TEST_F(PlateEditsTest, NeighboursWithinTheToleranceCountAsEqual)
{
    // Each step is just under 0.001 mm; the first and last differ by more.
    SetPlates({{8.0f, 0, 0, 0}, {8.0009f, 0, 0, 0}, {8.0018f, 0, 0, 0}});
    // Measured against the first plate, the third would be 0.0018 mm off and the value blank. It
    // shows because each plate is compared with the one before it, 0.0009 mm away, and what shows
    // is the first plate's value.
    const PlateInputs shown = CommonPlateInputs(Project.RudderData.Blade.Plates, {1, 2, 3});
    ASSERT_TRUE(shown.Thick1.has_value());
    EXPECT_EQ(*shown.Thick1, 8.0f);
}

TEST_F(PlateEditsTest, SelectedPlatesTakeWhatIsGivenAndKeepWhatIsBlank)
{
    Select({2, 4});
    // A blank input means "leave as it is", not zero. The first type given, 1, is what both plates
    // hold already, so the second thickness is the one value that changes.
    ASSERT_TRUE(StorePlateInputs({std::nullopt, 1, 12, std::nullopt}));

    EXPECT_EQ(Plate(2).Thick1, 8);
    EXPECT_EQ(Plate(4).Thick1, 10);
    EXPECT_EQ(Plate(2).Thick2, 12);
    EXPECT_EQ(Plate(4).Thick2, 12);
    EXPECT_EQ(Plate(2).ReinfType2, 2);
    EXPECT_EQ(Plate(4).ReinfType2, 0);
    EXPECT_EQ(Plate(3).Thick2, 6) << "a plate not selected";
    EXPECT_EQ(UndoLabel, "EPP data changes");
    // The undo copy is taken before the write: plate 4 still has 0 there, while the project has
    // 12.
    EXPECT_EQ(UndoCopy.RudderData.Blade.Plates(4).Thick2, 0);
}

TEST_F(PlateEditsTest, WithoutSelectionTheCurrentPlateIsStored)
{
    // SetUp leaves this flag true; it is cleared here to show that storing data does not set it
    // again.
    Project.RudderData.Blade.PlatesFitBlade = false;
    ASSERT_TRUE(StorePlateInputs({7, 5, 6, 2}));
    EXPECT_EQ(Plate(2).Thick1, 7);
    EXPECT_EQ(Plate(2).ReinfType1, 5);
    EXPECT_EQ(Plate(2).Thick2, 6);
    EXPECT_EQ(Plate(1).Thick1, 8);
    EXPECT_FALSE(Project.RudderData.Blade.PlatesFitBlade) << "data typed into plates out of date leave them so";
}

TEST_F(PlateEditsTest, NothingToWriteRecordsNothing)
{
    struct Case {
        const char* what;
        Integer current;
        std::vector<Integer> selected;
        PlateInputs inputs;
    };
    // Nothing is selected in these cases, so the current plate decides. Numbers 0 and 8 name no
    // plate in a list of 1 to 5, and the last case gives plate 2 exactly what it holds, which
    // counts as no change.
    for (const Case& c : {Case{"no current plate", 0, {}, {7, 5, 6, 2}},
                          Case{"a current plate past the list", 8, {}, {7, 5, 6, 2}},
                          Case{"the values the plate holds", 2, {}, {8, 1, 0, 2}}}) {
        Project.RudderData.Blade.CurPlate = c.current;
        Select(c.selected);
        const TY_Rudder before = Project;
        EXPECT_FALSE(StorePlateInputs(c.inputs)) << c.what;
        ExpectUnchanged(before);
    }
}

TEST_F(PlateEditsTest, SelectionLeftFromGonePlatesIsNeverWritten)
{
    Select({2, 5});
    // The selection still names plate 5 after the list has shrunk to three. The store has to check
    // the numbers again: plate 2 is written, 5 is passed over and the list does not grow to make
    // room for it.
    SetPlates({{8, 1, 0, 0}, {8, 1, 0, 2}, {9, 3, 6, 4}});  // the plates were rebuilt since
    ASSERT_TRUE(StorePlateInputs({std::nullopt, std::nullopt, 3, std::nullopt}));
    EXPECT_EQ(Plate(2).Thick2, 3);
    EXPECT_EQ(Project.RudderData.Blade.Plates.Count(), 3);
}

TEST_F(PlateEditsTest, InputsThatCannotBeStoredAreRefused)
{
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    struct Case {
        PlateInputs inputs;
        QString message;
    };
    // NaN has a case of its own because every ordered comparison with it is false, so a plain test
    // for "below 0 or above 10 000" would let it through. Type 12 is one past the end of its list
    // and -1 one before the start.
    for (const Case& c : {
             Case{{nan, 1, 0, 0}, "First reinforcement thickness must be a number from 0 to 10 000 mm."},
             Case{{-1, 1, 0, 0}, "First reinforcement thickness must be a number from 0 to 10 000 mm."},
             Case{{8, 1, 20000, 0}, "Second reinforcement choice thickness must be a number from 0 to 10 000 mm."},
             Case{{8, 12, 0, 0}, "First reinforcement must be one of its list: 0 to 11."},
             Case{{8, 1, 0, -1}, "Second reinforcement choice must be one of its list: 0 to 11."},
         }) {
        const TY_Rudder before = Project;
        // Emptied in each round, so that the count of one below is for this input alone.
        ui.boxes.clear();
        EXPECT_FALSE(StorePlateInputs(c.inputs));
        ExpectUnchanged(before);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
    }
}

TEST_F(PlateEditsTest, StepsBetweenPlates)
{
    struct Case {
        Integer current;
        std::vector<Integer> selected;
        bool previous;
        bool next;
    };
    // At either end of the list one direction is closed, and without a current plate both are. In
    // the last case plate 3 has neighbours on both sides, but a selection of two plates turns
    // stepping off.
    for (const Case& c : {Case{1, {}, false, true}, Case{3, {}, true, true}, Case{5, {}, true, false},
                          Case{0, {}, false, false}, Case{3, {1, 2}, false, false}}) {
        Project.RudderData.Blade.CurPlate = c.current;
        Select(c.selected);
        const PlateSteps steps = PlateStepsOf(Project.RudderData.Blade, TraceInfo.Style);
        EXPECT_EQ(steps.previous, c.previous) << c.current;
        EXPECT_EQ(steps.next, c.next) << c.current;
    }
    SetPlates({{8, 1, 0, 0}});
    Project.RudderData.Blade.CurPlate = 1;
    // The loop ends with plates 1 and 2 selected. Without clearing that, both steps would be off
    // because of the selection and the single plate would prove nothing.
    Select({});
    const PlateSteps one = PlateStepsOf(Project.RudderData.Blade, TraceInfo.Style);
    EXPECT_FALSE(one.previous || one.next) << "one plate";
}

// A blade 2 m wide and 4 m high whose one plate, with data of its own, was made before the
// stiffener at Z = 1 was added: the record calls for two plates and holds one.
class PlatesPageTest : public PlateEditsTest {
protected:
    void SetUp() override
    {
        PlateEditsTest::SetUp();
        TY_Blade& blade = Project.RudderData.Blade;
        blade.Contour.Nodes = Rectangle(0, 0, 2, 4);
        // The five plates of the base fixture go first, so that the blade is prepared without
        // their data.
        blade.Plates.Erase();
        PrepareBladeForUse(Project.RudderData);
        blade.Plates(1).Thick1 = 11;
        blade.Plates(1).ReinfType1 = 4;
        // A horizontal stiffener at Z = 1 added since.
        blade.Stiffeners.ReDim(1, 1);
        blade.Stiffeners(1).Orientation = 1;
        blade.Stiffeners(1).Position = 1;
        // No current plate, so that a test can see the page choose plate 1 on opening.
        blade.CurPlate = 0;
        Project.RudderData.Blade.PlatesFitBlade = false;
    }
};

TEST_F(PlatesPageTest, OpeningRebuildsPlatesOutOfDate)
{
    OpenPlatesPage();

    const TY_Blade& blade = Project.RudderData.Blade;
    ASSERT_EQ(blade.Plates.Count(), 2);
    // Numbered from the bottom band up; the upper plate holds the old
    // plate's centroid (Z = 2) and takes its reinforcement.
    EXPECT_LT(blade.Plates(1).CG.v, 1);
    EXPECT_EQ(blade.Plates(2).Thick1, 11);
    EXPECT_EQ(blade.Plates(2).ReinfType1, 4);
    EXPECT_EQ(blade.CurPlate, 1);
    EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);
    // No message, because the old plate's data found a new plate and nothing was dropped.
    EXPECT_TRUE(ui.boxes.empty());
}

// Without the almost vertical stiffener each of the four bands holds the centroids of two old
// plates. Neither can claim the band, so the data of all eight are dropped, and the user is told.
TEST_F(PlatesPageTest, OpeningAfterAnEditThatMergesPlatesIsOneUndoStepTold)
{
    // Eight plates of 10, 12 and 14 mm in turn between horizontal stiffeners
    // at Z = 1, 2 and 3 and an almost vertical one at X = 1.
    TY_Blade& blade = Project.RudderData.Blade;
    blade.Stiffeners.ReDim(1, 4);
    for (int k = 1; k <= 4; ++k) {
        blade.Stiffeners(k).Orientation = k < 4 ? kHorizontalStiffener : kAlmostVerticalStiffener;
        blade.Stiffeners(k).Position = Single(k < 4 ? k : 1);
    }
    PrepareBladeForUse(Project.RudderData);
    ASSERT_EQ(blade.Plates.UBound(), 8);
    for (int n = 1; n <= 8; ++n)
        blade.Plates(n).Thick1 = Single(10 + 2 * ((n - 1) % 3));
    // The almost vertical stiffener gone from the record without its plates
    // following, as Undo may leave them.
    blade.Stiffeners.ReDimPreserve(3);
    Project.RudderData.Blade.PlatesFitBlade = false;
    // Copied after the stiffener has gone and the flag is cleared, since the undo step must hold
    // the state just before the page opened: eight plates, three stiffeners.
    const TY_Rudder before = Project;

    OpenPlatesPage();

    ASSERT_EQ(blade.Plates.UBound(), 4);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.contains("reinforcements of 8 plates. Undo brings them back:")) << qPrintable(ui.boxes[0].text);
    EXPECT_EQ(UndoLabel, "Plates rebuilt");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_TRUE(UndoCopy.RudderData.Blade.Plates == before.RudderData.Blade.Plates);
    EXPECT_EQ(blade.CurPlate, 1);
}

TEST_F(PlatesPageTest, OpeningWithPlatesUpToDateChangesNothing)
{
    OpenPlatesPage();
    const TY_Rudder opened = Project;
    // The first opening did the rebuild. Label and modified flag are cleared so that anything
    // recorded by the openings below would show.
    UndoLabel.clear();
    IsModified = kFalse;
    // With the flag true the plates are taken as they are; with it false a rebuild yields the same
    // plates and drops nothing, so neither way leaves a trace.
    for (const bool upToDate : {true, false}) {
        Project.RudderData.Blade.PlatesFitBlade = upToDate;
        OpenPlatesPage();
        ExpectUnchanged(opened);
    }
}

TEST_F(PlatesPageTest, DecliningToCloseTheContourLeavesThePlates)
{
    // The four corners without the closing repeat of (0, 0), which makes the outline open and
    // brings up the question.
    Project.RudderData.Blade.Contour.Nodes = Points({{0, 0}, {2, 0}, {2, 4}, {0, 4}});
    const ZArray<TY_Plate> plates = Project.RudderData.Blade.Plates;
    // Queued beforehand, because the question is asked and answered within OpenPlatesPage.
    ui.boxAnswers.push_back(MsgAnswer::No);

    OpenPlatesPage();

    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.startsWith("The edges of the Blade profile do not form a closed contour!"));
    EXPECT_TRUE(Project.RudderData.Blade.Plates == plates);
    EXPECT_EQ(Project.RudderData.Blade.CurPlate, 1);
    EXPECT_FALSE(Project.RudderData.Blade.PlatesFitBlade) << "plates do not fit an open outline";
}

}  // namespace
