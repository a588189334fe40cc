/*
 * Checks that code which asks the user something gets an answer without any window. The silent
 * services choose it from the set of buttons, and a FakeUi takes their place for as long as it
 * lives, replying from a prepared list and recording boxes and error lines.
 */
#include "FakeUi.h"

#include <gtest/gtest.h>

TEST(UiServices, SilentServicesAnswerTheDefaultButton)
{
    UiServices& ui = Ui();
    EXPECT_EQ(ui.MessageBox("t", "c", MsgButtons::Ok, MsgIcon::None), MsgAnswer::Ok);
    EXPECT_EQ(ui.MessageBox("t", "c", MsgButtons::OkCancel, MsgIcon::None), MsgAnswer::Ok);
    EXPECT_EQ(ui.MessageBox("t", "c", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::Yes);
    EXPECT_EQ(ui.MessageBox("t", "c", MsgButtons::YesNoCancel, MsgIcon::None), MsgAnswer::Yes);
    EXPECT_FALSE(ui.PromptText("p", "t", "x").has_value());
}

TEST(UiServices, FakeIsInstalledWhileItLives)
{
    {
        FakeUi fake;
        fake.boxAnswers = {MsgAnswer::No};
        EXPECT_EQ(Ui().MessageBox("Save?", "Zodoze", MsgButtons::YesNoCancel, MsgIcon::Question),
                  MsgAnswer::No);
        // The one prepared answer was used up by the first box, so the fake falls back to Yes, as
        // the silent services do.
        EXPECT_EQ(Ui().MessageBox("Again?", "Zodoze", MsgButtons::YesNoCancel, MsgIcon::Question),
                  MsgAnswer::Yes);
        Ui().PostErrorLine("one");
        Ui().ClearErrorList();
        Ui().PostErrorLine("two");
        EXPECT_EQ(fake.errorList, QStringList{"two"});
        ASSERT_EQ(fake.boxes.size(), 2u);
        EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Question);
    }
    // Back to the silent services once the fake is gone.
    EXPECT_EQ(Ui().MessageBox("t", "c", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::Yes);
}
