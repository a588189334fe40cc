// The horn-section add menu: its items, the section an item adds, and the
// form's refresh before the drawing's.
#include "forms/HornSectionMenu.h"

#include "core/Globals.h"
#include "core/ProjectDefaults.h"
#include "core/tests/FakeUi.h"

#include "FormsTestApplication.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace {

class HornSectionMenuTest : public ::testing::Test {
protected:
    // The fixture holds a QWidget as a member, built before SetUp runs, so the application has to
    // be made here, once for the suite.
    static void SetUpTestSuite() { EnsureFormsTestApplication(); }
    void SetUp() override
    {
        NewRudderDefaults(Project);
        UndoLabel.clear();
        // The callback writes into the same list in which FakeUi records the program's calls, so a
        // test can compare the order of the two.
        menu = NewHornSectionMenu(&form, [this](HornSectionKind kind) {
            ui.calls << (kind == HornSectionKind::Horizontal ? "added horizontal" : "added vertical");
        });
    }
    // The menu works on the program's globals, so they are put back to empty for the tests that
    // follow.
    void TearDown() override
    {
        Project = TY_Rudder();
        UndoCopy = TY_Rudder();
        UndoLabel.clear();
        IsModified = kFalse;
    }

    // Finds an item by its object name, null when the menu has none.
    QAction* Item(const char* name) const { return menu->findChild<QAction*>(QString::fromLatin1(name)); }

    FakeUi ui;
    QWidget form;
    QMenu* menu = nullptr;
};

TEST_F(HornSectionMenuTest, OffersHorizontalSectionsOnly)
{
    EXPECT_EQ(menu->objectName(), "ME_HornSectPopUp");
    EXPECT_EQ(menu->title(), "HornSectPopUp");
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0], Item("ME_AddHorizontalSection"));
    EXPECT_EQ(menu->actions()[0]->text(), "Horizontal horn section");
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    EXPECT_EQ(menu->actions()[1], Item("ME_AddVerticalSection"));
    EXPECT_EQ(menu->actions()[1]->text(), "Vertical horn section");
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
}

TEST_F(HornSectionMenuTest, AnAddedSectionIsShownThenDrawn)
{
    Item("ME_AddHorizontalSection")->trigger();
    // A reference into the global project, so it also shows the section added further down.
    const TY_HornData& horn = Project.RudderData.Horn;
    ASSERT_EQ(horn.SectionIndex.UBound(), 1);
    EXPECT_EQ(horn.CurHornSection, 1);
    EXPECT_EQ(horn.SectionIndex(1).IsHorizontal, kTrue);
    EXPECT_EQ(UndoLabel, "Section data changed");
    const qsizetype added = ui.calls.indexOf("added horizontal");
    // indexOf gives -1 when the call is missing, and the search below needs a real start.
    ASSERT_GE(added, 0);
    // Searching from the callback's entry passes over earlier refreshes; added + 1 means that the
    // drawing's refresh came directly after the form's.
    EXPECT_EQ(ui.calls.indexOf("RefreshCurrentGraphic", added), added + 1);

    // The disabled item's step, reached by code, adds a vertical section.
    Item("ME_AddVerticalSection")->setEnabled(true);
    Item("ME_AddVerticalSection")->trigger();
    ASSERT_EQ(horn.SectionIndex.UBound(), 2);
    EXPECT_EQ(horn.SectionIndex(2).IsHorizontal, kFalse);
    EXPECT_TRUE(ui.calls.contains("added vertical"));
}

TEST_F(HornSectionMenuTest, ARefusedSectionRefreshesNothing)
{
    // The sections already end at the largest Integer, so there is no index left for one more and
    // the add must be refused.
    Project.RudderData.Horn.SectionIndex.ReDim(1, std::numeric_limits<Integer>::max());
    Item("ME_AddHorizontalSection")->trigger();
    // The user is told once, and neither the form's callback nor the drawing's refresh runs.
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_FALSE(ui.calls.contains("added horizontal"));
    EXPECT_FALSE(ui.calls.contains("RefreshCurrentGraphic"));
}

}  // namespace
