// The material table's edits: the undo step recorded before the table
// changes, a type's defaults, the references kept on a removal, and the
// values refused outside their ranges.
#include "kernel/MaterialEdits.h"

#include "EditTest.h"

#include "core/DisplayState.h"

#include <array>
#include <limits>

namespace {

class MaterialEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        for (Long type : {kMatSteel, kMatStainless, kMatAluRolled})
            Project.ShipData.Materials->Add(type);
        Project.RudderData.iMat = 3;
        Project.RudderData.Coupling.Flange.iMat = 2;
    }

    static const CMat& Material(Long k) { return *Project.ShipData.Materials.Item(k); }
};

TEST_F(MaterialEditsTest, EachTypeUsesItsValues)
{
    using V = MaterialValue;
    const struct {
        Long type;
        bool yield, young, bwCoef, tensile;
    } cases[] = {{kMatNone, false, false, false, false},     {kMatSteel, true, false, false, true},
                 {kMatStainless, true, true, false, true},   {kMatAluRolled, true, true, true, true},
                 {kMatAluExtruded, true, true, true, true},  {5, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(MaterialTypeUses(c.type, V::Yield), c.yield);
        EXPECT_EQ(MaterialTypeUses(c.type, V::Young), c.young);
        EXPECT_EQ(MaterialTypeUses(c.type, V::BWCoef), c.bwCoef);
        EXPECT_EQ(MaterialTypeUses(c.type, V::Tensile), c.tensile);
    }
}

TEST_F(MaterialEditsTest, AnAddedMaterialHasItsTypesDefaults)
{
    ASSERT_TRUE(AddMaterial(kMatSteel));
    ASSERT_EQ(Project.ShipData.Materials.Count(), 4);
    EXPECT_EQ(Material(4).MatType(), kMatSteel);
    EXPECT_EQ(Material(4).Yield(), 235);
    EXPECT_EQ(Material(4).Young(), 206000);
    EXPECT_EQ(Material(4).BWCoef(), kNoValue);
    EXPECT_EQ(Material(4).Tensile(), 400);
    EXPECT_EQ(UndoLabel, "Main data changes");
    EXPECT_EQ(UndoCopy.ShipData.Materials.Count(), 3);
}

TEST_F(MaterialEditsTest, ARetypedMaterialTakesTheNewTypesDefaults)
{
    ASSERT_TRUE(RetypeMaterial(1, kMatAluRolled));
    EXPECT_EQ(Material(1).Yield(), 100);
    EXPECT_EQ(Material(1).Young(), 70000);
    EXPECT_FLOAT_EQ(Material(1).BWCoef(), 0.4f);
    EXPECT_EQ(Material(1).Tensile(), 400);
    EXPECT_EQ(UndoCopy.ShipData.Materials.Item(1)->MatType(), kMatSteel);

    // The type it already has changes nothing and records nothing.
    const TY_Rudder before = Project;
    UndoLabel.clear();
    IsModified = kFalse;
    EXPECT_TRUE(RetypeMaterial(1, kMatAluRolled));
    ExpectUnchanged(before);
}

// A type no list offers came from a file: choosing a type in its place
// corrects the type alone. The material keeps its values, and a value the
// new type does not take is named for correction on its row.
TEST_F(MaterialEditsTest, ATypeChosenForOneOutOfItsListKeepsTheValues)
{
    const struct {
        Long type;
        std::array<Single, 4> held;  // yield, Young, butt weld, tensile
        QString warning;
    } cases[] = {
        {kMatSteel, {355, 206000, kNoValue, 490}, QString()},
        {kMatAluRolled, {120, 70000, 0.6f, 250}, QString()},
        {kMatSteel, {355, 0, kNoValue, 490},
         "Material 1 keeps its values; the type chosen does not take these, which are to be corrected on its "
         "row:\rYoung Modulus of material 1 = 0, outside its range: from 1 000 to 500 000 N/mm2"},
        {kMatAluRolled, {355, 206000, 0, 490},
         "Material 1 keeps its values; the type chosen does not take these, which are to be corrected on its "
         "row:\rButt Weld Coefficient of material 1 = 0, outside its range: above 0 and at most 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CMat& held = *Project.ShipData.Materials.Item(1);
        held.SetStoredType(5);
        held.SetStoredValues(c.held[0], c.held[1], c.held[2], c.held[3]);
        ui.boxes.clear();
        ASSERT_TRUE(RetypeMaterial(1, c.type));
        EXPECT_EQ(Material(1).MatType(), c.type);
        EXPECT_EQ(Material(1).Yield(), c.held[0]);
        EXPECT_EQ(Material(1).Young(), c.held[1]);
        EXPECT_EQ(Material(1).BWCoef(), c.held[2]);
        EXPECT_EQ(Material(1).Tensile(), c.held[3]);
        EXPECT_EQ(UndoCopy.ShipData.Materials.Item(1)->MatType(), 5);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(ui.boxes.empty());
        } else {
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].text, c.warning);
        }
    }
}

TEST_F(MaterialEditsTest, RemovingAMaterialKeepsTheOthersReferences)
{
    ASSERT_TRUE(RemoveMaterial(2));
    ASSERT_EQ(Project.ShipData.Materials.Count(), 2);
    EXPECT_EQ(Material(2).MatType(), kMatAluRolled);
    EXPECT_EQ(Project.RudderData.iMat, 2);
    EXPECT_EQ(Project.RudderData.Coupling.Flange.iMat, 0);

    // The undo step holds the table and the references as they were.
    EXPECT_EQ(UndoLabel, "Main data changes");
    UndoDataChange();
    EXPECT_EQ(Project.ShipData.Materials.Count(), 3);
    EXPECT_EQ(Project.RudderData.iMat, 3);
    EXPECT_EQ(Project.RudderData.Coupling.Flange.iMat, 2);
}

TEST_F(MaterialEditsTest, ValuesAreStoredWhenTheTypesValuesAreAboveZero)
{
    using V = MaterialValue;
    // Steel uses neither Young's modulus nor the butt-weld coefficient: a 0
    // there is not stored and not refused.
    ASSERT_TRUE(StoreMaterialValue(1, V::Yield, 355));
    EXPECT_EQ(UndoCopy.ShipData.Materials.Item(1)->Yield(), 235);
    ASSERT_TRUE(StoreMaterialValue(1, V::Young, 0));
    ASSERT_TRUE(StoreMaterialValue(1, V::BWCoef, 0));
    ASSERT_TRUE(StoreMaterialValue(1, V::Tensile, 490));
    EXPECT_EQ(Material(1).Yield(), 355);
    EXPECT_EQ(Material(1).Young(), 206000);
    EXPECT_EQ(Material(1).BWCoef(), kNoValue);
    EXPECT_EQ(Material(1).Tensile(), 490);
    EXPECT_EQ(UndoLabel, "Main data changes");
}

// A value is stored on its own: the material's other values keep what they
// hold, decimals the table does not show included.
TEST_F(MaterialEditsTest, AValueIsStoredWithoutTheOthers)
{
    CMat& material = *Project.ShipData.Materials.Item(3);
    material.SetYield(100.04f);
    material.SetBWCoef(0.4375f);
    ASSERT_TRUE(StoreMaterialValue(3, MaterialValue::Tensile, 410));
    EXPECT_EQ(Material(3).Yield(), 100.04f);
    EXPECT_EQ(Material(3).Young(), 70000);
    EXPECT_EQ(Material(3).BWCoef(), 0.4375f);
    EXPECT_EQ(Material(3).Tensile(), 410);
    EXPECT_EQ(Material(1).Tensile(), 400) << "another material";
}

// A value the type uses lies within a range an engineer recognises; the
// message names the range. A modulus typed in kN/mm2 or a stress with a
// digit too many is refused rather than computed with.
TEST_F(MaterialEditsTest, AValueItsTypeUsesMustLieWithinItsRange)
{
    using V = MaterialValue;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Long position;
        MaterialValue value;
        Single number;
        QString message;
    } cases[] = {
        {1, V::Yield, 0, "Yield Stress of material 1 must be a number above 0 and at most 2 000 N/mm2."},
        {1, V::Yield, 3550, "Yield Stress of material 1 must be a number above 0 and at most 2 000 N/mm2."},
        {1, V::Tensile, -400, "Tensile Strength of material 1 must be a number above 0 and at most 2 000 N/mm2."},
        {1, V::Tensile, 2000.5f, "Tensile Strength of material 1 must be a number above 0 and at most 2 000 N/mm2."},
        {2, V::Young, 0, "Young Modulus of material 2 must be a number from 1 000 to 500 000 N/mm2."},
        {2, V::Young, 1, "Young Modulus of material 2 must be a number from 1 000 to 500 000 N/mm2."},
        {3, V::Young, 206, "Young Modulus of material 3 must be a number from 1 000 to 500 000 N/mm2."},
        {3, V::Young, 2060000, "Young Modulus of material 3 must be a number from 1 000 to 500 000 N/mm2."},
        {3, V::BWCoef, 0, "Butt Weld Coefficient of material 3 must be a number above 0 and at most 1."},
        {3, V::BWCoef, 1.05f, "Butt Weld Coefficient of material 3 must be a number above 0 and at most 1."},
        {3, V::Yield, nan, "Yield Stress of material 3 must be a number above 0 and at most 2 000 N/mm2."},
        {4, V::Yield, 235, "Material 4 does not exist."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(StoreMaterialValue(c.position, c.value, c.number));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }

    // The ends of the ranges are values a material may have.
    ASSERT_TRUE(StoreMaterialValue(3, V::Young, 1000));
    ASSERT_TRUE(StoreMaterialValue(3, V::BWCoef, 1));
    ASSERT_TRUE(StoreMaterialValue(3, V::Tensile, 2000));
    EXPECT_EQ(Material(3).Young(), 1000);
    EXPECT_EQ(Material(3).BWCoef(), 1);
    EXPECT_EQ(Material(3).Tensile(), 2000);
}

// A value the type does not use is kept as stored, but one that is not a
// number, or one out of range, would reach the project all the same: the
// data file cannot hold it or refuses it.
TEST_F(MaterialEditsTest, AValueThatIsNotANumberOrOutOfRangeIsRefusedWhereverItStands)
{
    using V = MaterialValue;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Long position;
        MaterialValue value;
        Single number;
        QString message;
    } cases[] = {
        {1, V::Young, inf, "Young Modulus of material 1 must be a number from 1 000 to 500 000 N/mm2."},
        {1, V::BWCoef, -inf, "Butt Weld Coefficient of material 1 must be a number above 0 and at most 1."},
        {2, V::BWCoef, nan, "Butt Weld Coefficient of material 2 must be a number above 0 and at most 1."},
        {1, V::Young, 1, "Young Modulus of material 1 must be a number from 1 000 to 500 000 N/mm2."},
        {1, V::BWCoef, 2, "Butt Weld Coefficient of material 1 must be a number above 0 and at most 1."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(StoreMaterialValue(c.position, c.value, c.number));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }
    // The no-value mark, in a value the type does not use, is stored as
    // before: the material keeps its value.
    ASSERT_TRUE(StoreMaterialValue(1, V::Young, kNoValue));
    ASSERT_TRUE(StoreMaterialValue(1, V::BWCoef, kNoValue));
    EXPECT_EQ(Material(1).Young(), 206000);
    EXPECT_EQ(Material(1).BWCoef(), kNoValue);
}

// A refused edit leaves the undo slot with the step it held.
TEST_F(MaterialEditsTest, ARefusedEditKeepsTheUndoStepBeforeIt)
{
    ASSERT_TRUE(StoreMaterialValue(1, MaterialValue::Yield, 355));
    const TY_Rudder undo = UndoCopy;
    const TY_Rudder before = Project;
    EXPECT_FALSE(StoreMaterialValue(1, MaterialValue::Yield, 0));
    EXPECT_FALSE(RetypeMaterial(1, 7));
    EXPECT_FALSE(RemoveMaterial(5));
    EXPECT_TRUE(Project == before);
    EXPECT_TRUE(UndoCopy == undo);
    UndoDataChange();
    EXPECT_EQ(Material(1).Yield(), 235);
}

TEST_F(MaterialEditsTest, ATableEditOutsideTheTableIsRefused)
{
    const TY_Rudder before = Project;
    EXPECT_FALSE(AddMaterial(kMatNone));
    EXPECT_FALSE(RetypeMaterial(4, kMatSteel));
    EXPECT_FALSE(RetypeMaterial(1, 7));
    EXPECT_FALSE(RemoveMaterial(0));
    EXPECT_EQ(ui.boxes.size(), 4u);
    ExpectUnchanged(before);
}

}  // namespace
