// The blade geometry form's edits: a node stored, inserted or deleted as one
// undo step recorded before the change, the contour's derived fields
// following every change, typing shown in the current row stored with an
// insertion or deletion, and nodes with a problem refused whole.
#include "kernel/BladeNodeEdits.h"

#include "core/DisplayState.h"
#include "kernel/BladePreparation.h"

#include "EditTest.h"
#include "PointArrays.h"

#include <limits>

namespace {

class BladeNodeEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        TY_RudderData& rudder = Project.RudderData;
        rudder.eRudderType = 2;
        rudder.X = 1;
        rudder.Blade.Contour.Nodes = CutOutBlade();
        rudder.Blade.Contour.CurNode = 3;
        UpdateContourFields(rudder, kFalse);
        Project.RudderData.Blade.PlatesFitBlade = true;
    }
    static TY_BladeContour& Contour() { return Project.RudderData.Blade.Contour; }

    // A refused edit leaves the blade geometry prepared, too.
    static void ExpectRefused(const TY_Rudder& before)
    {
        ExpectUnchanged(before);
        EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);
    }
};

TEST_F(BladeNodeEditsTest, AStoredNodeIsOneUndoStepAndTheContourFollows)
{
    EXPECT_FLOAT_EQ(Contour().ZCutLow, 1);
    EXPECT_FLOAT_EQ(Contour().XMax, 2);

    // The cut-out's lower corner moves down: its lower edge runs from
    // (1.5, 0.5) to (0, 1) and meets the axis at 2/3 m. The blade's lower
    // aft corner moves to 3 m aft.
    ASSERT_TRUE(StoreBladeNode(7, {1.5f, 0.5f}));
    ASSERT_TRUE(StoreBladeNode(2, {3, 0}));
    EXPECT_EQ(Contour().Nodes(7), (TY_PointUV{1.5f, 0.5f}));
    EXPECT_EQ(UndoLabel, "Nodes data changes");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoCopy.RudderData.Blade.Contour.Nodes(2), (TY_PointUV{2, 0}));
    EXPECT_FLOAT_EQ(Contour().ZCutLow, 2.0f / 3);
    EXPECT_FLOAT_EQ(Contour().HCutLow, 2.5f - 2.0f / 3);
    EXPECT_FLOAT_EQ(Contour().XMax, 3);
    // Without stiffeners the plates follow as one, the whole outline.
    EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);
    ASSERT_EQ(Project.RudderData.Blade.Plates.UBound(), 1);
    EXPECT_TRUE(Project.RudderData.Blade.Plates(1).Polygon == Contour().Nodes);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(BladeNodeEditsTest, NodesWithAProblemAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        TY_PointUV node;
        QString message;
    } cases[] = {
        {{nan, 1}, "X of node 3 must be a number from -1 000 to 1 000 m."},
        {{1, -inf}, "Z of node 3 must be a number from -1 000 to 1 000 m."},
        {{1001, 1}, "X of node 3 must be a number from -1 000 to 1 000 m."},
        {{1, -1000.5f}, "Z of node 3 must be a number from -1 000 to 1 000 m."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(StoreBladeNode(3, c.node));
        EXPECT_FALSE(InsertBladeNode(c.node));
        EXPECT_FALSE(DeleteCurrentBladeNode(c.node));
        ASSERT_EQ(ui.boxes.size(), 3u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
        ExpectRefused(before);
    }
    // No such node.
    EXPECT_FALSE(StoreBladeNode(10, {1, 1}));
    ExpectRefused(before);
}

TEST_F(BladeNodeEditsTest, InsertAfterStoresTheShownNodeInTheSameStep)
{
    // 2.2 typed over X of node 3, then Insert After.
    ASSERT_TRUE(InsertBladeNode(TY_PointUV{2.2f, 4}));
    ASSERT_EQ(Contour().Nodes.UBound(), 10);
    EXPECT_EQ(Contour().CurNode, 4);
    EXPECT_EQ(Contour().Nodes(3), (TY_PointUV{2.2f, 4}));
    EXPECT_EQ(Contour().Nodes(4), (TY_PointUV{2.2f, 4}));
    EXPECT_EQ(Contour().Nodes(5), (TY_PointUV{0, 4}));
    EXPECT_FLOAT_EQ(Contour().XMax, 2.2f);
    EXPECT_EQ(UndoLabel, "Node section data changes");
    EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);

    // Undo brings back the list as it was before the typing.
    UndoDataChange();
    EXPECT_TRUE(Contour().Nodes == CutOutBlade());
    EXPECT_EQ(Contour().CurNode, 3);
}

TEST_F(BladeNodeEditsTest, DeleteMakesTheNextNodeCurrentAndTheContourFollows)
{
    // Without the cut-out's two aft corners the axis crosses the blade
    // only at its ends: no cut-out levels, and no message about it.
    Contour().CurNode = 6;
    ASSERT_TRUE(DeleteCurrentBladeNode(std::nullopt));
    EXPECT_EQ(Contour().Nodes(6), (TY_PointUV{1.5f, 1}));
    ASSERT_TRUE(DeleteCurrentBladeNode(std::nullopt));
    EXPECT_EQ(Contour().Nodes.UBound(), 7);
    EXPECT_EQ(Contour().CurNode, 6);
    EXPECT_EQ(Contour().Nodes(6), (TY_PointUV{0, 1}));
    EXPECT_EQ(UndoLabel, "Node section data changes");
    EXPECT_FLOAT_EQ(Contour().XMax, 2);
    EXPECT_FLOAT_EQ(Contour().ZMax, 4);
    EXPECT_EQ(Contour().ZCutLow, 0);
    EXPECT_EQ(Contour().HCutLow, 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(ui.errorList.isEmpty());
}

TEST_F(BladeNodeEditsTest, TheOnlyNodeAndNone)
{
    // No current node: nothing to delete, nothing recorded.
    Contour().CurNode = 0;
    const TY_Rudder before = Project;
    EXPECT_FALSE(DeleteCurrentBladeNode(std::nullopt));
    ExpectRefused(before);

    Contour().Nodes = Points({{1, 2}});
    Contour().CurNode = 1;
    ASSERT_TRUE(DeleteCurrentBladeNode(std::nullopt));
    EXPECT_FALSE(Contour().Nodes.IsDim());
    EXPECT_EQ(Contour().CurNode, 0);
    for (Single field : {Contour().ZMax, Contour().ZMin, Contour().XMin, Contour().XMax, Contour().ZCutLow,
                         Contour().ZCutUp, Contour().HCutLow, Contour().HCutUp})
        EXPECT_EQ(field, 0);

    // The first node of an empty contour lies at 0, 0.
    ASSERT_TRUE(InsertBladeNode(std::nullopt));
    EXPECT_TRUE(Contour().Nodes == Points({{0, 0}}));
    EXPECT_EQ(Contour().CurNode, 1);
}

TEST(BladeNodeRules, NodesAreAddedWhileTheDrawingIsAtMost500m)
{
    const struct {
        Single height, breadth;
        bool canAdd;
    } cases[] = {{500, 500, true}, {500.01f, 20, false}, {20, 500.01f, false}, {0, 0, true}};
    for (const auto& c : cases) {
        TY_ShipData ship;
        ship.GrHeight = c.height;
        ship.GrBreadth = c.breadth;
        EXPECT_EQ(CanAddBladeNodes(ship), c.canAdd) << c.height << " x " << c.breadth;
    }
}

}  // namespace
