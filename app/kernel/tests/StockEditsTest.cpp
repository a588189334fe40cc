// The stock form's edits: one undo step recorded before the change, the
// blade's cut-out levels following a moved axis, and values refused whole.
#include "kernel/StockEdits.h"

#include "EditTest.h"
#include "PointArrays.h"

#include <functional>
#include <limits>

namespace {

class StockEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        Project.ShipData.Materials->Add(kMatSteel);
        Project.ShipData.Materials->Add(kMatSteel);
        TY_RudderData& rudder = Project.RudderData;
        rudder.eRudderType = 2;
        rudder.Blade.Contour.Nodes = CutOutBlade();
        rudder.X = 1;
        rudder.iMat = 1;
        rudder.ZMid(1) = 5;
        rudder.DSto(1) = 0.3f;
        rudder.BearMat = 2;
    }
};

TEST_F(StockEditsTest, OneUndoStepRecordedBeforeTheChange)
{
    StockValues values = StockValuesOf(Project.RudderData);
    values.iMat = 2;
    values.ZMid(2) = 9.5f;
    values.DSto(2) = 0.25f;
    values.HBear(1) = 0.4f;
    values.DiBear(2) = 0.26f;
    values.BearMat = 4;
    values.ZCCMid = 7.7f;
    ASSERT_TRUE(StoreStockValues(values));

    const TY_RudderData& rudder = Project.RudderData;
    EXPECT_EQ(rudder.iMat, 2);
    EXPECT_EQ(rudder.ZMid(2), 9.5f);
    EXPECT_EQ(rudder.DSto(2), 0.25f);
    EXPECT_EQ(rudder.HBear(1), 0.4f);
    EXPECT_EQ(rudder.DiBear(2), 0.26f);
    EXPECT_EQ(rudder.BearMat, 4);
    EXPECT_EQ(rudder.ZCCMid, 7.7f);
    EXPECT_EQ(rudder.ZMid(1), 5);

    EXPECT_EQ(UndoLabel, "Stock data changes");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoCopy.RudderData.iMat, 1);
    EXPECT_EQ(UndoCopy.RudderData.BearMat, 2);
    EXPECT_TRUE(ui.calls.contains("RefreshMenuButt4Results: 0|0"));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(StockEditsTest, AMovedAxisMovesTheCutOutLevelsSilently)
{
    TY_BladeContour& contour = Project.RudderData.Blade.Contour;
    StockValues values = StockValuesOf(Project.RudderData);
    values.X = 1.2f;
    ASSERT_TRUE(StoreStockValues(values));
    EXPECT_FLOAT_EQ(contour.ZCutLow, 1);
    EXPECT_FLOAT_EQ(contour.HCutLow, 1.5f);

    // Left of the blade the axis crosses nothing: the levels become 0 and
    // no error line is posted.
    values.X = -1;
    ASSERT_TRUE(StoreStockValues(values));
    EXPECT_EQ(contour.ZCutLow, 0);
    EXPECT_EQ(contour.HCutLow, 0);
    EXPECT_TRUE(ui.errorList.isEmpty());

    // An edit that leaves the axis where it is leaves the levels alone.
    contour.ZCutLow = 3;
    values.DSto(1) = 0.35f;
    ASSERT_TRUE(StoreStockValues(values));
    EXPECT_EQ(contour.ZCutLow, 3);
}

TEST_F(StockEditsTest, ValuesWithAProblemAreRefusedWhole)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::function<void(StockValues&)> spoil;
        QString message;
    };
    const Case cases[] = {
        {[](StockValues& v) { v.DSto(1) = -0.3f; },
         "The stock diameter at the lower stock bearing must be a number of 0 or more."},
        {[nan](StockValues& v) { v.HBear(2) = nan; },
         "The bearing height at the upper stock bearing must be a number of 0 or more."},
        {[inf](StockValues& v) { v.DiBear(1) = inf; },
         "The bearing inner diameter at the lower stock bearing must be a number of 0 or more."},
        {[inf](StockValues& v) { v.X = -inf; }, "A level of the stock is not a number."},
        {[nan](StockValues& v) { v.ZMid(2) = nan; }, "The level of the upper stock bearing is not a number."},
        // Values no rudder can have, which the data file would refuse.
        {[](StockValues& v) { v.ZCCMid = 7700; }, "A level of the stock must lie within -1000 to 1000 m."},
        {[](StockValues& v) { v.ZMid(1) = -1200; },
         "The level of the lower stock bearing must lie within -1000 to 1000 m."},
        {[](StockValues& v) { v.DSto(2) = 1500; },
         "The stock diameter at the upper stock bearing must lie within 0 to 1000 m."},
        {[](StockValues& v) { v.iMat = 3; }, "The stock material 3 does not exist."},
        {[](StockValues& v) { v.iMat = -1; }, "The stock material -1 does not exist."},
        {[](StockValues& v) { v.BearMat = 5; }, "The bearing material 5 does not exist."},
    };
    const TY_Rudder before = Project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        StockValues values = StockValuesOf(Project.RudderData);
        values.X = 1.5f;
        c.spoil(values);
        EXPECT_FALSE(StoreStockValues(values));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
        ExpectUnchanged(before);
    }
    // No material and no bearing material are values a project may hold.
    StockValues values = StockValuesOf(Project.RudderData);
    values.iMat = 0;
    values.BearMat = 0;
    EXPECT_TRUE(StoreStockValues(values));
}

}  // namespace
