// The stock form's edits: each stores its own field only, as one undo step
// recorded before the change; the blade's cut-out levels follow a moved
// axis; values outside their range are refused with the field's name.
#include "kernel/StockEdits.h"

#include "EditTest.h"
#include "PointArrays.h"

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
        rudder.HBear(1) = 0.36f;
        rudder.DiBear(2) = 0.31f;
        rudder.BearMat = 2;
        DeriveProject();
    }
};

TEST_F(StockEditsTest, OneUndoStepRecordedBeforeTheChange)
{
    ASSERT_TRUE(StoreStockNumber(StockNumber::Diameter, 2, 0.25f));
    EXPECT_EQ(Project.RudderData.DSto(2), 0.25f);
    EXPECT_EQ(UndoLabel, "Stock data changes");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoCopy.RudderData.DSto(2), 0);
    EXPECT_TRUE(ui.calls.contains("RefreshMenuButt4Results: 0|0"));
    EXPECT_TRUE(ui.boxes.empty());

    ASSERT_TRUE(StoreStockMaterial(2));
    EXPECT_EQ(Project.RudderData.iMat, 2);
    EXPECT_EQ(UndoCopy.RudderData.iMat, 1);
    EXPECT_EQ(UndoCopy.RudderData.DSto(2), 0.25f);
    ASSERT_TRUE(StoreBearingMaterial(4));
    EXPECT_EQ(Project.RudderData.BearMat, 4);
    EXPECT_EQ(UndoCopy.RudderData.BearMat, 2);

    // Each number goes to its own field.
    const struct {
        StockNumber number;
        int bearing;
        const Single& field;
    } numbers[] = {{StockNumber::AxisX, 0, Project.RudderData.X},
                   {StockNumber::Level, 2, Project.RudderData.ZMid(2)},
                   {StockNumber::Diameter, 1, Project.RudderData.DSto(1)},
                   {StockNumber::BearingHeight, 1, Project.RudderData.HBear(1)},
                   {StockNumber::BearingDiameter, 2, Project.RudderData.DiBear(2)},
                   {StockNumber::ConeLevel, 0, Project.RudderData.ZCCMid}};
    for (const auto& n : numbers) {
        ASSERT_TRUE(StoreStockNumber(n.number, n.bearing, 1.25f));
        EXPECT_EQ(n.field, 1.25f);
        EXPECT_EQ(StockNumberOf(Project.RudderData, n.number, n.bearing), 1.25f);
    }
}

// A value with more decimals than the form shows (a DOS-era import, a data
// file) is not rounded by an edit of another field.
TEST_F(StockEditsTest, AnEditStoresOnlyItsField)
{
    TY_RudderData& rudder = Project.RudderData;
    rudder.DSto(1) = 0.40012f;
    rudder.HBear(2) = 1.23456f;
    rudder.ZCCMid = 7.70049f;
    const TY_RudderData held = rudder;

    ASSERT_TRUE(StoreStockNumber(StockNumber::BearingDiameter, 1, 0.41f));
    ASSERT_TRUE(StoreStockMaterial(2));
    ASSERT_TRUE(StoreBearingMaterial(0));
    TY_RudderData expected = held;
    expected.DiBear(1) = 0.41f;
    expected.iMat = 2;
    expected.BearMat = 0;
    EXPECT_TRUE(rudder == expected);

    // The value the project holds stores nothing.
    UndoLabel.clear();
    EXPECT_FALSE(StoreStockNumber(StockNumber::Diameter, 1, 0.40012f));
    EXPECT_FALSE(StoreStockMaterial(2));
    EXPECT_TRUE(UndoLabel.isEmpty());
}

TEST_F(StockEditsTest, AMovedAxisMovesTheCutOutLevelsSilently)
{
    TY_BladeContour& contour = Project.RudderData.Blade.Contour;
    const TY_BladeContour before = contour;
    ASSERT_TRUE(StoreStockNumber(StockNumber::AxisX, 0, 1.2f));
    EXPECT_FLOAT_EQ(contour.ZCutLow, 1);
    EXPECT_FLOAT_EQ(contour.HCutLow, 1.5f);
    // Undo brings back the levels of the axis as it was.
    EXPECT_EQ(UndoCopy.RudderData.X, 1);
    EXPECT_TRUE(UndoCopy.RudderData.Blade.Contour == before);

    // Left of the blade the axis crosses nothing: the levels become 0 and
    // no error line is posted.
    ASSERT_TRUE(StoreStockNumber(StockNumber::AxisX, 0, -1));
    EXPECT_EQ(contour.ZCutLow, 0);
    EXPECT_EQ(contour.HCutLow, 0);
    EXPECT_TRUE(ui.errorList.isEmpty());

    // An edit that leaves the axis where it is leaves the levels alone.
    contour.ZCutLow = 3;
    ASSERT_TRUE(StoreStockNumber(StockNumber::Diameter, 1, 0.35f));
    EXPECT_EQ(contour.ZCutLow, 3);
}

// With two stock bearings the lower one's boxes are named by its frame as
// the form titles it for the rudder type.
TEST_F(StockEditsTest, TheLowerBearingOfTwoIsNamedByItsFrame)
{
    Project.RudderData.eRudderType = codes::kRudderType5;
    EXPECT_EQ(StockNumberProblem(StockNumber::BearingHeight, 1, 0),
              "Bearing height (Lower rudder stock bearing) must be a number above 0 and at most 5 m.");
    EXPECT_EQ(StockNumberProblem(StockNumber::BearingHeight, 2, 0),
              "Bearing height (Upper rudder stock bearing) must be a number above 0 and at most 5 m.");
}

TEST_F(StockEditsTest, AValueOutsideItsRangeIsRefusedWithTheFieldsName)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        StockNumber number;
        int bearing;
        Single value;
        QString message;
    } cases[] = {
        {StockNumber::Diameter, 1, -0.3f, "Stock diameter at Z1 must be a number above 0 and at most 5 m."},
        // The boxes the two bearings' frames share are named with their
        // frame, the one bearing of this rudder type's "Rudder stock bearing".
        {StockNumber::BearingHeight, 2, nan,
         "Bearing height (Upper rudder stock bearing) must be a number above 0 and at most 5 m."},
        {StockNumber::BearingDiameter, 1, inf,
         "Bearing inner diameter (Rudder stock bearing) must be a number above 0 and at most 5 m."},
        // A size once given is never 0 again.
        {StockNumber::Diameter, 1, 0, "Stock diameter at Z1 must be a number above 0 and at most 5 m."},
        {StockNumber::BearingHeight, 1, 0, "Bearing height (Rudder stock bearing) must be a number above 0 and at most 5 m."},
        {StockNumber::BearingDiameter, 2, 0,
         "Bearing inner diameter (Upper rudder stock bearing) must be a number above 0 and at most 5 m."},
        // A size typed in millimetres.
        {StockNumber::BearingDiameter, 2, 310,
         "Bearing inner diameter (Upper rudder stock bearing) must be a number above 0 and at most 5 m."},
        {StockNumber::AxisX, 0, -inf, "X coordinate of the stock axis must be a number from -1 000 to 1 000 m."},
        {StockNumber::Level, 2, nan, "Z2 at midspan must be a number from -1 000 to 1 000 m."},
        // Values no rudder can have, which the data file would refuse.
        {StockNumber::ConeLevel, 0, 7700, "Zcc at midspan must be a number from -1 000 to 1 000 m."},
        {StockNumber::Level, 1, -1200, "Z1 at midspan must be a number from -1 000 to 1 000 m."},
        {StockNumber::Diameter, 2, 1500, "Stock diameter at Z2 must be a number above 0 and at most 5 m."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(StoreStockNumber(c.number, c.bearing, c.value));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
        ExpectUnchanged(before);
    }

    const struct {
        bool (*store)(Long);
        Long material;
        QString message;
    } materials[] = {{StoreStockMaterial, 3, "Material of stock must be one of its list: 1 or 2."},
                     {StoreStockMaterial, -1, "Material of stock must be one of its list: 1 or 2."},
                     {StoreBearingMaterial, 5, "Material of bearing must be one of its list: 1 to 4."}};
    for (const auto& m : materials) {
        SCOPED_TRACE(m.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(m.store(m.material));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, m.message);
        ExpectUnchanged(before);
    }
    // No material and no bearing material are values a project may hold.
    EXPECT_TRUE(StoreStockMaterial(0));
    EXPECT_TRUE(StoreBearingMaterial(0));

    // A size not given yet keeps its 0 through an edit that leaves it so.
    ui.boxes.clear();
    EXPECT_FALSE(StoreStockNumber(StockNumber::Diameter, 2, 0));
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
