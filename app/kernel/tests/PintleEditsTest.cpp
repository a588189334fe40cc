// The pintle form's edits: one undo step recorded before the change, the
// contact diameter following dU, one value stored at a time, values
// refused, a part without a material keeping none; the frames by rudder
// type.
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

// A file may hold fewer pintles than its rudder type has; the form shows
// the type's. A value typed into the pintle the file lacks is kept by the
// count a save writes, within the same undo step.
TEST_F(PintleEditsTest, APintleTypedIntoIsOneASaveWrites)
{
    Project.RudderData.NbPintles = 1;
    Project.RudderData.Pintle(2) = TY_Pintle{};
    ASSERT_TRUE(StorePintleNumber(2, PintleNumber::dU, 180));
    EXPECT_EQ(Project.RudderData.NbPintles, 2);
    EXPECT_EQ(UndoCopy.RudderData.NbPintles, 1);
}

TEST_F(PintleEditsTest, OneUndoStepRecordedBeforeTheChange)
{
    ASSERT_TRUE(StorePintleNumber(2, PintleNumber::hm, 230));
    const TY_Pintle& lower = Project.RudderData.Pintle(2);
    EXPECT_EQ(lower.hm, 230);
    // dU unchanged: the contact diameter keeps its own value.
    EXPECT_EQ(lower.PintleDia, 210);
    EXPECT_EQ(UndoLabel, "Pintle data changes");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoCopy.RudderData.Pintle(2).hm, 240);
    EXPECT_TRUE(Project.RudderData.Pintle(1) == UndoCopy.RudderData.Pintle(1));

    ASSERT_TRUE(StorePintleMaterial(2, PintleMaterial::Gudgeon, 1));
    ASSERT_TRUE(StorePintleMaterial(2, PintleMaterial::Bearing, 3));
    EXPECT_EQ(lower.GudgeonMat, 1);
    EXPECT_EQ(lower.PintleBearMat, 3);
    EXPECT_EQ(UndoCopy.RudderData.Pintle(2).PintleBearMat, 4);
    EXPECT_EQ(lower.hm, 230);

    ASSERT_TRUE(StorePintleNumber(2, PintleNumber::dU, 120));
    EXPECT_EQ(lower.dU, 120);
    EXPECT_EQ(lower.PintleDia, 120);
}

// Each value is stored as it is typed: more decimals than the form shows
// are kept, and the other values are not read back from their boxes.
TEST_F(PintleEditsTest, AnEditStoresTheOneValueItChanges)
{
    TY_Pintle& upper = Project.RudderData.Pintle(1);
    upper.tS = 12.3456f;
    ASSERT_TRUE(StorePintleNumber(1, PintleNumber::d0, 180.125f));
    EXPECT_EQ(upper.d0, 180.125f);
    EXPECT_EQ(upper.tS, 12.3456f);
    EXPECT_EQ(PintleNumberOf(upper, PintleNumber::d0), 180.125f);
    EXPECT_EQ(PintleMaterialOf(upper, PintleMaterial::Gudgeon), 2);
}

TEST_F(PintleEditsTest, ValuesTheFileCouldNotHoldAreRefused)
{
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    const struct {
        std::function<bool()> store;
        const char* message;
    } cases[] = {
        {[] { return StorePintleNumber(1, PintleNumber::hm, -1); },
         "Bearing Length of pintle 1 must be a number from 0 to 10 000 mm."},
        {[] { return StorePintleNumber(1, PintleNumber::dU, 10001); },
         "dU of pintle 1 must be a number from 0 to 10 000 mm."},
        {[nan] { return StorePintleNumber(1, PintleNumber::lc, nan); },
         "lc of pintle 1 must be a number from 0 to 10 000 mm."},
        {[] { return StorePintleNumber(1, PintleNumber::dOuter, 1e30f); },
         "External diameter of massive part of pintle 1 must be a number from 0 to 10 000 mm."},
        {[] { return StorePintleMaterial(1, PintleMaterial::Pintle, 3); }, "Material of pintle 1 must be one of its list: 1 or 2."},
        {[] { return StorePintleMaterial(1, PintleMaterial::Gudgeon, -1); }, "Coupling's massive part (gudgeon) material of pintle 1 must be one of its list: 1 or 2."},
        {[] { return StorePintleMaterial(1, PintleMaterial::Bearing, 5); }, "Bearing Material of pintle 1 must be one of its list: 1 to 4."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ui.boxes.clear();
        EXPECT_FALSE(c.store());
        ExpectUnchanged(before);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
    }
    // Values the pintle already has, or a pintle that does not exist, store nothing.
    ui.boxes.clear();
    EXPECT_FALSE(StorePintleNumber(1, PintleNumber::hm, 240));
    EXPECT_FALSE(StorePintleMaterial(1, PintleMaterial::Bearing, 4));
    EXPECT_FALSE(StorePintleNumber(4, PintleNumber::hm, 100));
    EXPECT_FALSE(StorePintleNumber(0, PintleNumber::hm, 100));
    EXPECT_FALSE(StorePintleMaterial(4, PintleMaterial::Pintle, 1));
    ExpectUnchanged(before);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PintleEditsTest, AMaterialTheTableLacksBlocksNoOtherEdit)
{
    // As a project file may hold them: materials beyond the table of two.
    TY_Pintle& upper = Project.RudderData.Pintle(1);
    upper.PintleMat = 5;
    upper.GudgeonMat = 7;
    upper.PintleBearMat = 9;
    ASSERT_TRUE(StorePintleNumber(1, PintleNumber::dU, 150));
    EXPECT_EQ(upper.dU, 150);
    EXPECT_EQ(upper.PintleMat, 5);
    EXPECT_EQ(upper.GudgeonMat, 7);
    EXPECT_EQ(upper.PintleBearMat, 9);

    // Choosing another material beyond the table is still refused.
    EXPECT_FALSE(StorePintleMaterial(1, PintleMaterial::Pintle, 6));
    EXPECT_EQ(upper.PintleMat, 5);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Material of pintle 1 must be one of its list: 1 or 2.");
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
    ASSERT_TRUE(StorePintleNumber(1, PintleNumber::hm, 250));
    EXPECT_EQ(upper.hm, 250);
    EXPECT_EQ(upper.PintleMat, 0);
    EXPECT_EQ(upper.GudgeonMat, 0);
    EXPECT_EQ(upper.PintleBearMat, 0);

    ASSERT_TRUE(StorePintleMaterial(1, PintleMaterial::Gudgeon, 2));
    EXPECT_EQ(upper.GudgeonMat, 2);
    EXPECT_EQ(upper.PintleMat, 0);
    EXPECT_EQ(UndoCopy.RudderData.Pintle(1).GudgeonMat, 0);
}
