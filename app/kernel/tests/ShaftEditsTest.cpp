// The shaft dialog's edits: one undo step recorded before the change, one
// dimension stored at a time, and values that are not numbers refused.
#include "kernel/ShaftEdits.h"

#include "EditTest.h"

#include <limits>

namespace {

class ShaftEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        Project.RudderData.Shaft = {0.45f, 1.2f, 0.8f, 3.5f};
    }
};

TEST_F(ShaftEditsTest, OneUndoStepRecordedBeforeTheChange)
{
    ASSERT_TRUE(StoreShaftNumber(ShaftNumber::b, -0.3f));
    EXPECT_TRUE(Project.RudderData.Shaft == (TY_Shaft{0.45f, 1.2f, -0.3f, 3.5f}));
    EXPECT_EQ(ShaftNumberOf(Project.RudderData.Shaft, ShaftNumber::b), -0.3f);
    EXPECT_EQ(UndoLabel, "Shaft data changes");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_TRUE(UndoCopy.RudderData.Shaft == (TY_Shaft{0.45f, 1.2f, 0.8f, 3.5f}));
    EXPECT_TRUE(ui.boxes.empty());
}

// The other dimensions keep their stored values, however many decimals
// they have; the value the shaft holds stores nothing.
TEST_F(ShaftEditsTest, AnEditStoresTheOneDimensionItChanges)
{
    Project.RudderData.Shaft.a = 1.23456f;
    ASSERT_TRUE(StoreShaftNumber(ShaftNumber::d, 0.5f));
    EXPECT_TRUE(Project.RudderData.Shaft == (TY_Shaft{0.5f, 1.23456f, 0.8f, 3.5f}));
    IsModified = kFalse;
    EXPECT_FALSE(StoreShaftNumber(ShaftNumber::l, 3.5f));
    EXPECT_EQ(IsModified, kFalse);
}

TEST_F(ShaftEditsTest, ValuesThatAreNotNumbersAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        ShaftNumber number;
        Single value;
        QString message;
    } cases[] = {
        {ShaftNumber::d, nan, "The shaft's diameter d must be a number."},
        {ShaftNumber::a, inf, "The shaft's a must be a number."},
        {ShaftNumber::b, -inf, "The shaft's b must be a number."},
        {ShaftNumber::l, nan, "The shaft's l must be a number."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(StoreShaftNumber(c.number, c.value));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }
}

}  // namespace
