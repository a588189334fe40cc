// The shaft dialog's edits: one undo step recorded before the change, and
// values that are not numbers refused whole.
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
    ASSERT_TRUE(StoreShaftValues({0.5f, 1.2f, -0.3f, 3.5f}));
    EXPECT_TRUE(Project.RudderData.Shaft == (TY_Shaft{0.5f, 1.2f, -0.3f, 3.5f}));
    EXPECT_EQ(UndoLabel, "Shaft data changes");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_TRUE(UndoCopy.RudderData.Shaft == (TY_Shaft{0.45f, 1.2f, 0.8f, 3.5f}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ShaftEditsTest, ValuesThatAreNotNumbersAreRefusedWhole)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        TY_Shaft values;
        QString message;
    } cases[] = {
        {{nan, 1, 1, 1}, "The shaft's diameter d is not a number."},
        {{1, inf, 1, 1}, "The shaft's a is not a number."},
        {{1, 1, -inf, 1}, "The shaft's b is not a number."},
        {{1, 1, 1, nan}, "The shaft's l is not a number."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(StoreShaftValues(c.values));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }
}

}  // namespace
