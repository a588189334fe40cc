// The pintle form's edits: one undo step recorded before the change, the
// contact diameter following dU, values refused whole, a part without a
// material keeping none; the frames by rudder type.
#include "kernel/PintleEdits.h"

#include "EditTest.h"

#include <functional>
#include <limits>

namespace {

class PintleEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        Project.ShipData.Materials->Add(kMatSteel);
        Project.ShipData.Materials->Add(kMatSteel);
        TY_RudderData& rudder = Project.RudderData;
        rudder.eRudderType = 2;
        rudder.NbPintles = 2;
        TY_Pintle& upper = rudder.Pintle(1);
        upper.PintleMat = 1;
        upper.GudgeonMat = 2;
        upper.PintleBearMat = 4;
        upper.PintleDia = 210;  // a contact diameter of its own
        upper.dU = 200;
        upper.hm = 240;
        rudder.Pintle(2) = upper;
    }
};

}  // namespace

TEST_F(PintleEditsTest, OneUndoStepRecordedBeforeTheChange)
{
    PintleValues values = PintleValuesOf(Project.RudderData.Pintle(2));
    values.hm = 230;
    values.GudgeonMat = 1;
    values.PintleBearMat = 3;
    ASSERT_TRUE(StorePintleValues(2, values));
    const TY_Pintle& lower = Project.RudderData.Pintle(2);
    EXPECT_EQ(lower.hm, 230);
    EXPECT_EQ(lower.GudgeonMat, 1);
    EXPECT_EQ(lower.PintleBearMat, 3);
    // dU unchanged: the contact diameter keeps its own value.
    EXPECT_EQ(lower.PintleDia, 210);
    EXPECT_EQ(UndoLabel, "Pintle data changes");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoCopy.RudderData.Pintle(2).hm, 240);
    EXPECT_TRUE(Project.RudderData.Pintle(1) == UndoCopy.RudderData.Pintle(1));

    values.dU = 120;
    ASSERT_TRUE(StorePintleValues(2, values));
    EXPECT_EQ(lower.dU, 120);
    EXPECT_EQ(lower.PintleDia, 120);
}

TEST_F(PintleEditsTest, ValuesTheFileCouldNotHoldAreRefusedWhole)
{
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    const struct {
        std::function<void(PintleValues&)> change;
        const char* message;
    } cases[] = {
        {[](PintleValues& v) { v.hm = -1; }, "The bearing length of a pintle must be a number within 0 to 10000 mm."},
        {[](PintleValues& v) { v.dU = 10001; }, "The dU of a pintle must be a number within 0 to 10000 mm."},
        {[nan](PintleValues& v) { v.lc = nan; }, "The lc of a pintle must be a number within 0 to 10000 mm."},
        {[](PintleValues& v) { v.PintleMat = 3; }, "The pintle material 3 does not exist."},
        {[](PintleValues& v) { v.GudgeonMat = -1; }, "The gudgeon material -1 does not exist."},
        {[](PintleValues& v) { v.PintleBearMat = 5; }, "The bearing material 5 does not exist."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        PintleValues values = PintleValuesOf(Project.RudderData.Pintle(1));
        values.d0 = 180;  // a sound change goes with the bad one
        c.change(values);
        ui.boxes.clear();
        EXPECT_FALSE(StorePintleValues(1, values));
        ExpectUnchanged(before);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
    }
    // Values the pintle already has, or a pintle that does not exist, store nothing.
    EXPECT_FALSE(StorePintleValues(1, PintleValuesOf(Project.RudderData.Pintle(1))));
    EXPECT_FALSE(StorePintleValues(4, PintleValues{}));
    ExpectUnchanged(before);
}

TEST_F(PintleEditsTest, AMaterialTheTableLacksBlocksNoOtherEdit)
{
    // As a project file may hold them: materials beyond the table of two.
    TY_Pintle& upper = Project.RudderData.Pintle(1);
    upper.PintleMat = 5;
    upper.GudgeonMat = 7;
    upper.PintleBearMat = 9;
    PintleValues values = PintleValuesOf(upper);
    values.dU = 150;
    ASSERT_TRUE(StorePintleValues(1, values));
    EXPECT_EQ(upper.dU, 150);
    EXPECT_EQ(upper.PintleMat, 5);
    EXPECT_EQ(upper.GudgeonMat, 7);
    EXPECT_EQ(upper.PintleBearMat, 9);

    // Choosing another material beyond the table is still refused.
    values.PintleMat = 6;
    EXPECT_FALSE(StorePintleValues(1, values));
    EXPECT_EQ(upper.PintleMat, 5);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "The pintle material 6 does not exist.");
}

TEST(PintleFrames, TitlesByRudderType)
{
    const struct {
        Long type;
        QStringList titles;
    } cases[] = {
        {1, {"Upper Pintle", "Middle Pintle", "Lower Pintle"}},
        {2, {"Upper Pintle", "Lower Pintle"}},
        {4, {"Upper Pintle", "Lower Pintle"}},
        {3, {""}}, {5, {""}}, {7, {""}}, {8, {""}}, {9, {""}}, {10, {""}},
        {6, {}}, {11, {}}, {0, {}}, {12, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PintleFrameTitles(c.type), c.titles) << "type " << c.type;
}

// A pintle without a material, gudgeon material or bearing material keeps
// none through an edit of its other values; only a choice sets one.
TEST_F(PintleEditsTest, APartWithoutAMaterialKeepsNoneThroughOtherEdits)
{
    TY_Pintle& upper = Project.RudderData.Pintle(1);
    upper.PintleMat = 0;
    upper.GudgeonMat = 0;
    upper.PintleBearMat = 0;
    PintleValues values = PintleValuesOf(upper);
    values.hm = 250;
    ASSERT_TRUE(StorePintleValues(1, values));
    EXPECT_EQ(upper.hm, 250);
    EXPECT_EQ(upper.PintleMat, 0);
    EXPECT_EQ(upper.GudgeonMat, 0);
    EXPECT_EQ(upper.PintleBearMat, 0);

    values.GudgeonMat = 2;
    ASSERT_TRUE(StorePintleValues(1, values));
    EXPECT_EQ(upper.GudgeonMat, 2);
    EXPECT_EQ(upper.PintleMat, 0);
    EXPECT_EQ(UndoCopy.RudderData.Pintle(1).GudgeonMat, 0);
}
