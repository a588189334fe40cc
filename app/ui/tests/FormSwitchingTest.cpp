// The form area and the switching of input forms: a form docked at the right
// with its drawing window filling the rest, a form without one across the
// whole area, other forms kept but hidden, the name of an object without a
// form, and the drawing extent given to a project that has none.
#include "MainWindowFixture.h"

#include "../InputFormArea.h"

#include "core/DisplayState.h"
#include "forms/InputForm.h"
#include "kernel/ProjectRecompute.h"

#include <QLabel>
#include <QLayout>

namespace {

class CountingForm : public InputForm {
public:
    explicit CountingForm(GraphTag tag) { SetTag(tag); }
    void RefreshControls() override { ++refreshes; }
    int refreshes = 0;
};

class InputFormAreaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    void SetUp() override
    {
        area = std::make_unique<InputFormArea>();
        area->resize(1000, 600);
        area->show();
    }

    void Settle() { area->layout()->activate(); }

    std::unique_ptr<InputFormArea> area;
};

class FormSwitchingTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_FALSE(Start(""));
    }

    QLabel* Placeholder() const { return window->findChild<QLabel*>("InputFormPlaceholder"); }
};

}  // namespace

TEST_F(InputFormAreaTest, DockedFormAtTheRightItsDrawingFillsTheRest)
{
    auto* stock = new CountingForm(kGraphBlade);
    auto* general = new CountingForm(kNoGraph);
    area->AddForm(stock);
    area->AddForm(general);

    area->Place(stock);
    Settle();
    GraphWindow* drawing = area->Graph(kGraphBlade);
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(stock->isVisible());
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_FALSE(general->isVisible());
    EXPECT_FALSE(area->Graph(kGraphSection)->isVisible());
    EXPECT_EQ(stock->geometry().right(), area->width() - 1);
    EXPECT_GE(stock->width(), InputFormArea::kDockedFormMinimumWidth);
    EXPECT_EQ(drawing->geometry().left(), 0);
    EXPECT_EQ(drawing->geometry().right() + 1, stock->geometry().left());
    EXPECT_EQ(drawing->height(), area->height());
    // The drawing asks the form beside it what a pick means.
    EXPECT_EQ(drawing->Form(), stock);

    // A form without a drawing window takes the whole area; the stock form
    // is kept, hidden.
    area->Place(general);
    Settle();
    EXPECT_EQ(general->geometry(), area->rect());
    EXPECT_FALSE(stock->isVisible());
    EXPECT_FALSE(drawing->isVisible());
    EXPECT_EQ(stock->parent(), area.get());

    area->ShowPlaceholder("Pintle");
    EXPECT_FALSE(general->isVisible());
    EXPECT_EQ(area->findChild<QLabel*>("InputFormPlaceholder")->text(), "Pintle");
}

TEST_F(InputFormAreaTest, ADrawingWindowTakesTheBlankOnesPlace)
{
    auto* form = new CountingForm(kGraphSection);
    area->AddForm(form);
    area->Place(form);
    auto* sections = new CountingGraph;
    area->SetGraphWindow(kGraphSection, sections);
    Settle();
    EXPECT_EQ(area->Graph(kGraphSection), sections);
    EXPECT_TRUE(sections->isVisible());
    EXPECT_EQ(sections->geometry().right() + 1, form->geometry().left());
    EXPECT_EQ(area->Graph(kNoGraph), nullptr);
}

TEST_F(FormSwitchingTest, EveryObjectShowsItsForm)
{
    // A rudder with a horn and two pintles offers every object.
    Project.RudderData.eRudderType = 4;
    RecomputeDerived(Project, nullptr);
    window->RefreshMenuToolBar();
    for (int object = 1; object <= 9; ++object) {
        QAction* button = Action(qPrintable(QStringLiteral("SS_Objects_%1").arg(object - 1)));
        ASSERT_TRUE(button->isEnabled()) << object;
        button->trigger();
        ASSERT_NE(window->GetInputForm(), nullptr) << object;
        EXPECT_TRUE(window->GetInputForm()->isVisible()) << object;
        EXPECT_FALSE(Placeholder()->isVisible()) << object;
    }
    EXPECT_EQ(window->GetInputForm(42), nullptr);
}

// A project without a drawing extent is drawn in one of a twentieth of
// the ship's length; the extent is the drawing's, and the project keeps
// the height it holds.
TEST_F(FormSwitchingTest, AnObjectWithADrawingGetsADrawingExtent)
{
    Project.ShipData.GrHeight = 0;
    Project.ShipData.Length = 100;
    Action("SS_Objects_0")->trigger();
    Action("ME_STOCK")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(DrawingHeight(Project.ShipData), 5);
    EXPECT_EQ(Project.ShipData.GrHeight, 0);
    EXPECT_EQ(IsModified, kFalse);
}
