// Every drawing of rudders the fixtures are not (GeneratedRudders.h), as the
// screen shows them beside each form in the default window, in two thirds
// of it and in 1024 x 768: every number and label reads clear of every
// line, axis, mark and other text, inside its picture. A text that does not
// is named with its view and what touches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneratedRudders.h"
#include "ScreenViews.h"
#include "core/tests/FakeUi.h"

namespace {

struct ScreenCase {
    const GeneratedRudder* rudder;
    const screen_views::WindowPictures* window;
};

std::vector<ScreenCase> EveryRudderInEveryWindow()
{
    std::vector<ScreenCase> cases;
    for (const GeneratedRudder& rudder : GeneratedRudders())
        for (const screen_views::WindowPictures& window : screen_views::kWindows)
            cases.push_back({&rudder, &window});
    return cases;
}

class ScreenDrawings : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenDrawings, EveryTextReadsClear)
{
    FakeUi ui;
    TY_Rudder project;
    ASSERT_TRUE(MakeGeneratedRudder(*GetParam().rudder, project));
    std::vector<std::string> touched;
    size_t texts = 0;
    for (const fixture_views::RenderedView& view : screen_views::RenderScreenViews(project, *GetParam().window)) {
        EXPECT_EQ(view.result, 1) << view.name.toStdString();
        texts += view.recorded->Texts().size();
        for (const std::string& text : view.recorded->TextsTouched())
            touched.push_back(view.name.toStdString() + ": " + text);
    }
    EXPECT_GT(texts, 0u);
    EXPECT_EQ(touched, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Generated, ScreenDrawings, testing::ValuesIn(EveryRudderInEveryWindow()),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return info.param.rudder->name + "_" + info.param.window->name;
                         });

}  // namespace
