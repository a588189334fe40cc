// The stiffening form's first page: the blade material and the stiffeners,
// each change one undo step recorded before it, refused values changing
// nothing, insert and delete never losing the list.
#include "kernel/StiffenerEdits.h"

#include "EditTest.h"
#include "PointArrays.h"

#include "kernel/BladePreparation.h"

#include <limits>

namespace {

// The three values are orientation, position and angle. For a horizontal stiffener the position is
// its level Z.
const StiffenerValues kHorizontalAt1{kHorizontalStiffener, 1, 0};
const StiffenerValues kVerticalAt05{kVerticalStiffener, 0.5f, 0};
const StiffenerValues kSlantAt15{kAlmostVerticalStiffener, 1.5f, 10};

// Starts each test with four stiffeners at 1, 0.5, 1.5 and 3, the third being current. The
// expected lists in the tests follow from this order, so a change here changes nearly all of them.
class StiffenerEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        // Five materials set the upper end of the material list: 5 is the last number accepted and
        // 6 the first refused.
        for (int i = 0; i < 5; ++i)
            Project.ShipData.Materials->Add(kMatSteel);
        TY_Blade& blade = Project.RudderData.Blade;
        blade.Contour.iMat = 2;
        blade.Contour.Nodes = Rectangle(0, 0, 2, 4);
        SetStiffeners({kHorizontalAt1, kVerticalAt05, kSlantAt15, {kHorizontalStiffener, 3, 0}});
        blade.CurStiffener = 3;
        // Set by hand while no plates exist yet. A stored edit must therefore build the plates
        // itself, and a refused one must leave the flag as it is.
        Project.RudderData.Blade.PlatesFitBlade = true;
    }

    // Writes the records straight into the project, past the edit functions, so no undo step is
    // recorded and no cut line is computed. The array counts from 1 and the vector from 0, hence
    // the shift by one.
    static void SetStiffeners(const std::vector<StiffenerValues>& values)
    {
        ZArray<TY_Stiffener>& list = Project.RudderData.Blade.Stiffeners;
        // Erased before the check for an empty list, so that no values leave an array without
        // dimension, the same state that deleting the last stiffener gives.
        list.Erase();
        if (values.empty())
            return;
        list.ReDim(1, int(values.size()));
        for (size_t k = 0; k < values.size(); ++k) {
            list(int(k) + 1).Orientation = values[k].Orientation;
            list(int(k) + 1).Position = values[k].Position;
            list(int(k) + 1).Angle = values[k].Angle;
        }
    }

    // One comparison of this list checks the number of stiffeners and their order together.
    static std::vector<Single> Positions()
    {
        std::vector<Single> positions;
        for (const TY_Stiffener& s : Project.RudderData.Blade.Stiffeners)
            positions.push_back(s.Position);
        return positions;
    }

    // A read-only view for the expectations; the tests change the blade through Project.
    static const TY_Blade& Blade() { return Project.RudderData.Blade; }
};

TEST_F(StiffenerEditsTest, StoredStiffenerGetsItsCutLineAfterTheUndoStep)
{
    // Stiffener 2 is not the current one, which is 3: the store goes by the number it is given. It
    // turns a vertical stiffener at 0.5 into a horizontal one at 2.5.
    ASSERT_TRUE(StoreStiffener(2, {kHorizontalStiffener, 2.5f, 7}));

    const TY_Stiffener& stored = Blade().Stiffeners(2);
    EXPECT_EQ(stored.Orientation, kHorizontalStiffener);
    EXPECT_EQ(stored.Position, 2.5f);
    EXPECT_EQ(stored.Angle, 7);
    // The line Z = 2.5 crosses the rectangle's two sides.
    ASSERT_EQ(stored.CutPoints.Count(), 2);
    EXPECT_EQ(stored.CutPoints(1).v, 2.5f);
    EXPECT_EQ(UndoLabel, "Stiff data changes");
    EXPECT_EQ(UndoCopy.RudderData.Blade.Stiffeners(2).Position, 0.5f);
    EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade) << "the plates follow within the step";
    EXPECT_TRUE(Blade().Plates.IsDim());
    // The undo copy has no plates while the project now has them, so the copy was taken before the
    // plates were built and one Undo takes back both the stiffener and its plates.
    EXPECT_FALSE(UndoCopy.RudderData.Blade.Plates.IsDim());
}

// A refusal must leave the whole project as it was, including the values of the row that were
// valid, and post exactly one box that names the stiffener and the field.
TEST_F(StiffenerEditsTest, ValuesThatCannotBeStoredAreRefusedWhole)
{
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    const Single inf = std::numeric_limits<Single>::infinity();
    // Finite angles outside the open range get this text, while NaN and infinity get the shorter
    // one. The angle -135 has to be caught by its range: its tangent is 1, as harmless as that of
    // 45 degrees, so a check of the tangent alone would let it through.
    const QString noLean = "Angle of stiffener 2 must be a number above -90 and below 90 degrees.";
    struct Case {
        StiffenerValues values;
        QString message;
    };
    for (const Case& c : {Case{{kHorizontalStiffener, nan, 0}, "X or Z of stiffener 2 must be a number from -1 000 to 1 000 m."},
                          Case{{kVerticalStiffener, 2000, 0}, "X or Z of stiffener 2 must be a number from -1 000 to 1 000 m."},
                          Case{{kAlmostVerticalStiffener, 1, nan}, "Angle of stiffener 2 must be a number."},
                          Case{{kAlmostVerticalStiffener, 1, inf}, "Angle of stiffener 2 must be a number."},
                          Case{{kAlmostVerticalStiffener, 1, 90}, noLean},
                          Case{{kAlmostVerticalStiffener, 1, -90}, noLean},
                          Case{{kAlmostVerticalStiffener, 1, 1e30f}, noLean},
                          Case{{kAlmostVerticalStiffener, 1, -135}, noLean},
                          Case{{4, 1, 0}, "Position of stiffener 2 must be one of its list: 1 to 3."}}) {
        const TY_Rudder before = Project;
        ui.boxes.clear();
        EXPECT_FALSE(StoreStiffener(2, c.values));
        ExpectUnchanged(before);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade);
    }
    const TY_Rudder before = Project;
    // One past the end of the list of four. The values themselves are valid, so only the number
    // can cause the refusal.
    EXPECT_FALSE(StoreStiffener(5, kHorizontalAt1)) << "no stiffener 5";
    ExpectUnchanged(before);
}

TEST_F(StiffenerEditsTest, AnglesThatLeanLessThanARightAngleAreStored)
{
    for (const StiffenerValues values : {StiffenerValues{kAlmostVerticalStiffener, 1, 89.9f},
                                         StiffenerValues{kAlmostVerticalStiffener, 1, -89.9f},
                                         // The angle of another kind is kept, unused.
                                         StiffenerValues{kHorizontalStiffener, 2, 95}}) {
        EXPECT_TRUE(StoreStiffener(2, values)) << values.Angle;
        EXPECT_EQ(Blade().Stiffeners(2).Angle, values.Angle);
        EXPECT_TRUE(ui.boxes.empty()) << values.Angle;
    }
}

TEST_F(StiffenerEditsTest, InsertCopiesTheCurrentStiffenerAfterIt)
{
    // Without a shown row the current stiffener is copied as stored. Number 3 at 1.5 gets its copy
    // at place 4, the former number 4 moves to place 5, and the copy becomes current.
    ASSERT_TRUE(InsertStiffener(std::nullopt));

    EXPECT_EQ(Positions(), (std::vector<Single>{1, 0.5f, 1.5f, 1.5f, 3}));
    const TY_Stiffener& copy = Blade().Stiffeners(4);
    EXPECT_EQ(copy.Orientation, kAlmostVerticalStiffener);
    EXPECT_EQ(copy.Angle, 10);
    EXPECT_TRUE(copy.CutPoints.IsDim()) << "the new current stiffener has its cut line";
    EXPECT_EQ(Blade().CurStiffener, 4);
    EXPECT_EQ(UndoLabel, "Stiff section data changes");
    EXPECT_EQ(UndoCopy.RudderData.Blade.Stiffeners.Count(), 4);
    EXPECT_EQ(UndoCopy.RudderData.Blade.CurStiffener, 3);
    EXPECT_TRUE(Project.RudderData.Blade.PlatesFitBlade) << "the plates follow within the step";
}

// The typed row is stored into the current stiffener first and copied afterwards, so 1.25 replaces
// 1.5 and then appears twice. Both changes share one undo step, whose copy still holds 1.5.
TEST_F(StiffenerEditsTest, InsertStoresTheShownRowInTheSameStep)
{
    ASSERT_TRUE(InsertStiffener(StiffenerValues{kVerticalStiffener, 1.25f, 0}));

    EXPECT_EQ(Positions(), (std::vector<Single>{1, 0.5f, 1.25f, 1.25f, 3}));
    EXPECT_EQ(Blade().Stiffeners(3).Orientation, kVerticalStiffener);
    EXPECT_EQ(UndoCopy.RudderData.Blade.Stiffeners(3).Position, 1.5f) << "Undo brings back the typing's start";
}

TEST_F(StiffenerEditsTest, InsertWithoutCurrentStiffenerFollowsTheLast)
{
    // With 0 as current number the last stiffener serves as the model: the one at 3 is copied
    // behind itself and number 5 becomes current.
    Project.RudderData.Blade.CurStiffener = 0;
    ASSERT_TRUE(InsertStiffener(std::nullopt));
    EXPECT_EQ(Positions(), (std::vector<Single>{1, 0.5f, 1.5f, 3, 3}));
    EXPECT_EQ(Blade().CurStiffener, 5);

    // An empty list has nothing to copy, so the insertion makes a first stiffener without
    // orientation and makes it current.
    SetStiffeners({});
    Project.RudderData.Blade.CurStiffener = 0;
    ASSERT_TRUE(InsertStiffener(std::nullopt));
    ASSERT_EQ(Blade().Stiffeners.Count(), 1);
    EXPECT_EQ(Blade().Stiffeners(1).Orientation, kNoOrientation);
    EXPECT_EQ(Blade().CurStiffener, 1);
}

// A position of 5000 lies beyond the limit of 1 000 m. The insertion must not go ahead with the
// old values when the typed row is refused.
TEST_F(StiffenerEditsTest, ShownRowWithAProblemRefusesTheInsertion)
{
    const TY_Rudder before = Project;
    EXPECT_FALSE(InsertStiffener(StiffenerValues{kVerticalStiffener, 5000, 0}));
    ExpectUnchanged(before);
    EXPECT_EQ(ui.boxes.size(), 1u);
}

// The current number stays where it is if a stiffener moves up into its place: deleting 2 of 4
// leaves 2, now the former third. Deleting the last, 4, moves it back to 3.
TEST_F(StiffenerEditsTest, DeleteKeepsACurrentStiffenerInTheList)
{
    struct Case {
        Integer current;
        std::vector<Single> left;
        Integer currentAfter;
    };
    for (const Case& c : {Case{2, {1, 1.5f, 3}, 2}, Case{4, {1, 0.5f, 1.5f}, 3}}) {
        // Set anew for each case, because the deletion of the case before has shortened the list.
        SetStiffeners({kHorizontalAt1, kVerticalAt05, kSlantAt15, {kHorizontalStiffener, 3, 0}});
        Project.RudderData.Blade.CurStiffener = c.current;
        ASSERT_TRUE(DeleteCurrentStiffener(std::nullopt));
        EXPECT_EQ(Positions(), c.left) << c.current;
        EXPECT_EQ(Blade().CurStiffener, c.currentAfter) << c.current;
        EXPECT_EQ(UndoLabel, "Stiff section data changes");
        EXPECT_EQ(UndoCopy.RudderData.Blade.Stiffeners.Count(), 4);
    }

    // Deleting the only stiffener leaves an array without dimension and 0 as the current number,
    // the state from which an insertion can start again.
    SetStiffeners({kHorizontalAt1});
    Project.RudderData.Blade.CurStiffener = 1;
    ASSERT_TRUE(DeleteCurrentStiffener(std::nullopt));
    EXPECT_FALSE(Blade().Stiffeners.IsDim());
    EXPECT_EQ(Blade().CurStiffener, 0);
}

TEST_F(StiffenerEditsTest, DeleteWithoutCurrentStiffenerRecordsNothing)
{
    // Both 0 and a number past the end, 9 in a list of four, count as no current stiffener.
    for (const Integer current : {Integer(0), Integer(9)}) {
        Project.RudderData.Blade.CurStiffener = current;
        const TY_Rudder before = Project;
        EXPECT_FALSE(DeleteCurrentStiffener(std::nullopt));
        ExpectUnchanged(before);
    }
}

// The second argument chooses only the undo label, since the same material field is edited from
// two pages. Material 0 is accepted and means none.
TEST_F(StiffenerEditsTest, BladeMaterialStoredWithThePagesLabel)
{
    ASSERT_TRUE(StoreBladeMaterial(4, false));
    EXPECT_EQ(Blade().Contour.iMat, 4);
    EXPECT_EQ(UndoLabel, "Stiff data changes");
    EXPECT_EQ(UndoCopy.RudderData.Blade.Contour.iMat, 2);

    ASSERT_TRUE(StoreBladeMaterial(0, true));
    EXPECT_EQ(Blade().Contour.iMat, 0);
    EXPECT_EQ(UndoLabel, "EPP data changes");

    // Emptied so that a step recorded by the next call would show in the label.
    UndoLabel.clear();
    EXPECT_FALSE(StoreBladeMaterial(0, true)) << "the material already stored";
    EXPECT_TRUE(UndoLabel.isEmpty());

    const TY_Rudder before = Project;
    IsModified = kFalse;
    EXPECT_FALSE(StoreBladeMaterial(6, false));
    ExpectUnchanged(before);
    EXPECT_EQ(ui.boxes.back().text, "Blade material must be one of its list: 1 to 5.");
}

}  // namespace
