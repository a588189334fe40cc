// Rebuilding the project's plates: plates that keep their place keep their
// data; a rebuild that drops data is one undo step recorded before it, with
// a warning that counts the plates; a rebuild that drops nothing records
// nothing, and plates that already fit come out exactly as they were.
#include "kernel/PlateRebuild.h"

#include "EditTest.h"
#include "PointArrays.h"

#include "core/DisplayState.h"
#include "core/RudderFile.h"
#include "kernel/BladePreparation.h"
#include "kernel/StiffenerEdits.h"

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
        SetPlatesUpToDate(true);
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

TEST_F(PlateRebuildTest, DroppedDataAreOneUndoStepRecordedBeforeTheRebuild)
{
    ASSERT_EQ(Plates().UBound(), 8);
    // Without the almost vertical stiffener every band is one plate holding
    // the centroids of two old plates.
    Project.RudderData.Blade.CurStiffener = 4;
    ASSERT_TRUE(DeleteCurrentStiffener(std::nullopt));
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
              "reinforcements of 8 plates. Undo brings them back.");
    EXPECT_TRUE(PlatesUpToDate());

    UndoDataChange();
    EXPECT_TRUE(Project == before) << "one Undo brings the plates back";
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
        ASSERT_TRUE(StoreStiffener(c.stiffener, c.values)) << c.edit;
        ui.boxes.clear();

        EXPECT_EQ(RebuildProjectPlates(), 0) << c.edit;

        EXPECT_EQ(UndoLabel, "Stiff data changes") << c.edit << ": the rebuild is no step of its own";
        EXPECT_TRUE(ui.boxes.empty()) << c.edit;
        for (const TY_Plate& plate : old) {
            const int now = PlateHolding(plate.CG);
            ASSERT_NE(now, 0) << c.edit;
            EXPECT_EQ(Plates()(now).Thick1, plate.Thick1) << c.edit;
            EXPECT_EQ(Plates()(now).ReinfType1, plate.ReinfType1) << c.edit;
        }
    }
}

TEST_F(PlateRebuildTest, PlatesThatFitComeOutExactlyAsTheyWere)
{
    const TY_Rudder before = Project;
    SetPlatesUpToDate(false);
    EXPECT_EQ(RebuildProjectPlates(), 0);
    EXPECT_TRUE(Project == before);
    ExpectUnchanged(before);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PlateRebuildTest, ANoteEndsTheWarning)
{
    Project.RudderData.Blade.Stiffeners.ReDimPreserve(3);
    EXPECT_EQ(RebuildProjectPlates(QStringLiteral("The project was not saved.")), 8);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.endsWith("Undo brings them back.\r\rThe project was not saved."));
    EXPECT_EQ(PlatesLostMessage(1),
              "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
              "reinforcements of 1 plate. Undo brings them back.");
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
