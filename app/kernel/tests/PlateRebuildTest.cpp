// Keeping the plates in step with the blade: an edit of the outline or the
// stiffeners rebuilds them within its own undo step, plates that keep their
// place keep their data, and data dropped are told at once with a way back;
// plates that cannot follow an edit wait for the rebuild that they are next
// relied on for, which is an undo step of its own when it drops data. A
// rebuild that drops nothing records nothing, and plates that already fit
// come out exactly as they were.
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"

#include "EditTest.h"
#include "PointArrays.h"

#include "core/DisplayState.h"
#include "core/RudderFile.h"
#include "kernel/BladePreparation.h"
#include "kernel/BladeNodeEdits.h"
#include "kernel/StiffenerEdits.h"

#include <functional>

namespace {

class PlateRebuildTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        BuildEightPlates();
    }

    // A blade 2 m wide and 4 m high, cut by horizontal stiffeners at Z = 1,
    // 2 and 3 and an almost vertical one at X = 1 into eight plates of 10,
    // 12 and 14 mm in turn; nothing to undo.
    static void BuildEightPlates()
    {
        TY_Blade& blade = Project.RudderData.Blade;
        blade.Contour.Nodes = Rectangle(0, 0, 2, 4);
        blade.Stiffeners.ReDim(1, 4);
        for (int k = 1; k <= 3; ++k)
            SetStiffener(k, {kHorizontalStiffener, Single(k), 0});
        SetStiffener(4, {kAlmostVerticalStiffener, 1, 0});
        PrepareBladeForUse(Project.RudderData);
        for (int n = 1; n <= blade.Plates.UBound(); ++n) {
            blade.Plates(n).Thick1 = Single(10 + 2 * ((n - 1) % 3));
            blade.Plates(n).ReinfType1 = 1 + n % 3;
        }
        Project.RudderData.Blade.PlatesFitBlade = true;
        UndoLabel.clear();
    }

    static void SetStiffener(int k, const StiffenerValues& values)
    {
        TY_Stiffener& stiffener = Project.RudderData.Blade.Stiffeners(k);
        stiffener.Orientation = values.Orientation;
        stiffener.Position = values.Position;
        stiffener.Angle = values.Angle;
    }

    static const ZArray<TY_Plate>& Plates() { return Project.RudderData.Blade.Plates; }

    // The plate that holds the point, 0 for none.
    static int PlateHolding(const TY_PointUV& point)
    {
        for (int n = 1; n <= Plates().UBound(); ++n)
            if (IsInsidePolygon(Plates()(n).Polygon, point.u, point.v))
                return n;
        return 0;
    }
};

// Each edit drops the data of the plates whose centroids no plate of the
// blade it leaves holds alone: without the almost vertical stiffener each
// band is one plate holding two; with the stiffener at Z = 2 moved onto
// the one at Z = 1 the two middle bands merge; with the top aft corner
// lowered to Z = 2.5 the old top aft plate's centroid lies outside.
TEST_F(PlateRebuildTest, AnEditThatDropsPlateDataIsOneStepWithTheRebuildToldAtOnce)
{
    struct Case {
        const char* edit;
        std::function<bool()> apply;
        const char* label;
        int lost;
    };
    const Case cases[] = {
        {"the almost vertical stiffener deleted", [] { return DeleteCurrentStiffener(std::nullopt); },
         "Stiff section data changes", 8},
        {"a stiffener moved onto another",
         [] { return StoreStiffener(2, {kHorizontalStiffener, 1, 0}); }, "Stiff data changes", 4},
        {"a corner of the outline moved", [] { return StoreBladeNode(3, {2, 2.5f}); }, "Nodes data changes", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        BuildEightPlates();
        Project.RudderData.Blade.CurStiffener = 4;
        ui.boxes.clear();
        const TY_Rudder before = Project;

        ASSERT_TRUE(c.apply());

        EXPECT_EQ(UndoLabel, c.label) << "the rebuild is part of the edit";
        EXPECT_TRUE(UndoCopy == before) << "the step holds the project as it was before the edit";
        EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);
        ASSERT_EQ(ui.boxes.size(), 1u) << "told at the edit";
        EXPECT_EQ(ui.boxes[0].text, PlatesLostMessage(c.lost)
                                        + " Undo brings them back, with the outline and stiffeners as they were "
                                          "before this change.");
        const TY_Rudder edited = Project;
        EXPECT_EQ(RebuildProjectPlates(), 0);
        EXPECT_TRUE(Project == edited) << "nothing left to rebuild";

        UndoDataChange();
        EXPECT_TRUE(Project == before) << "one Undo brings back the geometry and the plates";
    }
    EXPECT_EQ(PlatesLostMessage(1),
              "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
              "reinforcements of 1 plate.");
}

// Plates out of date, as Undo or a file leaves them: here the almost
// vertical stiffener went from the record without its plates following.
TEST_F(PlateRebuildTest, StalePlatesRebuiltWithLossAreAnUndoStepOfTheirOwn)
{
    Project.RudderData.Blade.Stiffeners.ReDimPreserve(3);
    Project.RudderData.Blade.PlatesFitBlade = false;
    const TY_Rudder before = Project;

    EXPECT_EQ(RebuildProjectPlates(), 8);

    ASSERT_EQ(Plates().UBound(), 4);
    for (const TY_Plate& plate : Plates())
        EXPECT_TRUE(plate.Thick1 == 0 && plate.ReinfType1 == 0);
    EXPECT_EQ(UndoLabel, "Plates rebuilt");
    EXPECT_TRUE(UndoCopy == before) << "the step holds the project as it was just before the rebuild";
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
              "reinforcements of 8 plates. Undo brings them back: they keep their data once the outline and "
              "stiffeners are as they were when these plates were made.");
    EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);

    UndoDataChange();
    EXPECT_TRUE(Project == before) << "one Undo brings the plates back";
}

// Plates that cannot follow an edit wait: while the outline is open, and
// while they are held as a file stores them (centroid and data, no outline)
// and the blade as it is would drop their data, so that the blade can be put
// back in several edits; the edit that puts it back matches them.
TEST_F(PlateRebuildTest, PlatesThatCannotFollowAnEditWaitUntilTheyFitAgain)
{
    const ZArray<TY_Plate> built = Plates();
    ASSERT_TRUE(StoreBladeNode(5, {0, 0.5f}));
    EXPECT_TRUE(Plates() == built) << "an open outline gives no plates";
    EXPECT_FALSE(Project.RudderData.Blade.PlatesFitBlade);
    ASSERT_TRUE(StoreBladeNode(5, {0, 0}));
    EXPECT_TRUE(Plates() == built) << "the edit that closes it rebuilds them";
    EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);

    for (int n = 1; n <= Plates().UBound(); ++n)
        Project.RudderData.Blade.Plates(n).Polygon.Erase();
    const ZArray<TY_Plate> stored = Plates();
    Project.RudderData.Blade.CurStiffener = 4;
    ASSERT_TRUE(DeleteCurrentStiffener(std::nullopt));
    EXPECT_TRUE(Plates() == stored);
    EXPECT_FALSE(Project.RudderData.Blade.PlatesFitBlade);
    Project.RudderData.Blade.CurStiffener = 3;
    ASSERT_TRUE(InsertStiffener(std::nullopt));
    EXPECT_TRUE(Plates() == stored);
    ASSERT_TRUE(StoreStiffener(4, {kAlmostVerticalStiffener, 1, 0}));
    EXPECT_TRUE(Plates() == built) << "every plate found its data again";
    EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);
    EXPECT_EQ(RebuildProjectPlates(), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PlateRebuildTest, PlatesThatKeepTheirPlaceKeepTheirData)
{
    struct Case {
        const char* edit;
        Integer stiffener;
        StiffenerValues values;
    };
    for (const Case& c : {Case{"a lean of 5 degrees", 4, {kAlmostVerticalStiffener, 1, 5}},
                          Case{"a horizontal stiffener moved by 0.3 m", 2, {kHorizontalStiffener, 2.3f, 0}},
                          Case{"the same line made vertical", 4, {kVerticalStiffener, 1, 0}}}) {
        BuildEightPlates();
        const ZArray<TY_Plate> old = Plates();
        ui.boxes.clear();

        ASSERT_TRUE(StoreStiffener(c.stiffener, c.values)) << c.edit;

        EXPECT_EQ(UndoLabel, "Stiff data changes") << c.edit << ": the rebuild is no step of its own";
        EXPECT_TRUE(ui.boxes.empty()) << c.edit;
        EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade) << c.edit;
        for (const TY_Plate& plate : old) {
            const int now = PlateHolding(plate.CG);
            ASSERT_NE(now, 0) << c.edit;
            EXPECT_EQ(Plates()(now).Thick1, plate.Thick1) << c.edit;
            EXPECT_EQ(Plates()(now).ReinfType1, plate.ReinfType1) << c.edit;
        }
        const TY_Rudder edited = Project;
        EXPECT_EQ(RebuildProjectPlates(), 0) << c.edit;
        EXPECT_TRUE(Project == edited) << c.edit << ": the edit left nothing to rebuild";
    }
}

TEST_F(PlateRebuildTest, PlatesThatFitComeOutExactlyAsTheyWere)
{
    const TY_Rudder before = Project;
    Project.RudderData.Blade.PlatesFitBlade = false;
    EXPECT_EQ(RebuildProjectPlates(), 0);
    EXPECT_TRUE(Project == before);
    ExpectUnchanged(before);
    EXPECT_TRUE(ui.boxes.empty());
}

// The warning ends on the way back: the rebuild is the whole step, nothing
// else is promised with it (a run that follows changes no stored value).
TEST_F(PlateRebuildTest, TheWarningEndsOnTheWayBack)
{
    Project.RudderData.Blade.Stiffeners.ReDimPreserve(3);
    Project.RudderData.Blade.PlatesFitBlade = false;
    EXPECT_EQ(RebuildProjectPlates(), 8);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.endsWith("these plates were made.")) << ui.boxes[0].text.toStdString();
}

// While a value the plates are cut from lies outside its range (a file
// brought it, and the run refuses it), no rebuild cuts plates from it: the
// plates wait as they are, and nothing is recorded or told.
TEST_F(PlateRebuildTest, NoRebuildCutsPlatesFromAValueOutOfRange)
{
    Project.RudderData.Blade.Stiffeners(4).Angle = 90;
    Project.RudderData.Blade.PlatesFitBlade = false;
    const TY_Rudder before = Project;

    EXPECT_EQ(RebuildProjectPlates(), 0);
    EXPECT_TRUE(RebuildPlatesForSave(QString()));

    EXPECT_TRUE(Project == before);
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PlateRebuildTest, AnOutlineClosedAtTheUsersWordIsAnUndoStep)
{
    PointArray& nodes = Project.RudderData.Blade.Contour.Nodes;
    nodes.ReDimPreserve(nodes.UBound() - 1);
    const TY_Rudder before = Project;
    ui.boxAnswers.push_back(MsgAnswer::Yes);

    EXPECT_EQ(RebuildProjectPlates(), 0);

    EXPECT_EQ(nodes.UBound(), 5);
    EXPECT_EQ(UndoLabel, kContourClosedLabel);
    EXPECT_TRUE(UndoCopy == before);
    EXPECT_EQ(ui.boxes.size(), 1u) << "the question alone";
    EXPECT_EQ(Plates().UBound(), 8);
}

}  // namespace
