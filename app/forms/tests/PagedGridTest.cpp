// The paged table as the forms other than the stiffening form set it up:
// the next element shown in row 1 by the Down key, a scroll bar that moves
// the page alone, an arrow hidden off the page or absent, and a list that
// shrinks under a scrolled page.
#include "forms/PagedGrid.h"

#include "Valuna.h"

#include "FormsTestApplication.h"

#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

GridShape PointRow()
{
    GridShape shape;
    shape.Ctrl = {CT_X, CT_Y};
    shape.CtW = {900, 900, 100, 100, 100};
    return shape;
}

class PagedGridTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureFormsTestApplication(); }

    // A five-row table over `count` elements whose X is their number.
    PagedGrid* Table(int count, const GridBehaviour& behaviour, PagedGrid::ArrowMode arrow)
    {
        elements.assign(size_t(count), 0);
        for (int k = 0; k < count; ++k)
            elements[size_t(k)] = Single(k + 1);
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        auto* grid = new PagedGrid(5, PointRow(), window.get());
        grid->SetList({
            [this] { return int(elements.size()); },
            [this] { return current; },
            [this](Integer k) { current = k; },
            [this](UC_Grid& row, int k) { row.SetX(elements[size_t(k - 1)]); },
        });
        grid->SetBehaviour(behaviour, arrow);
        layout->addWidget(grid);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        current = 1;
        grid->FillGrid();
        return grid;
    }

    std::unique_ptr<QWidget> window;
    std::vector<Single> elements;
    Integer current = 0;
};

TEST_F(PagedGridTest, DownPastThePageShowsTheNextElementInRowOne)
{
    PagedGrid* grid = Table(10, GridBehaviour{true, true, false}, PagedGrid::ArrowMode::kOnPageOnly);
    grid->Row(5)->Cell(CT_Y)->setFocus();
    ASSERT_EQ(current, 5);
    QTest::keyClick(grid->Row(5)->Cell(CT_Y), Qt::Key_Down);
    EXPECT_EQ(current, 6);
    EXPECT_EQ(grid->FirstShown(), 6);
    EXPECT_EQ(grid->Row(1)->Ind(), 6);
    EXPECT_EQ(QApplication::focusWidget(), grid->Row(1)->Cell(CT_Y)) << "the same column";
    EXPECT_EQ(grid->ArrowRow(), 1);
}

TEST_F(PagedGridTest, AScrollThatLeavesTheCurrentElementBehindHidesItsArrow)
{
    PagedGrid* grid = Table(10, GridBehaviour{true, true, false}, PagedGrid::ArrowMode::kOnPageOnly);
    grid->ScrollBar()->setValue(6);
    EXPECT_EQ(current, 1) << "the page moves alone";
    EXPECT_EQ(grid->Row(1)->Ind(), 6);
    EXPECT_EQ(grid->ArrowRow(), 0);

    PagedGrid* bolts = Table(10, GridBehaviour{}, PagedGrid::ArrowMode::kNone);
    bolts->ScrollBar()->setValue(6);
    EXPECT_EQ(current, 6) << "dragged onto the page";
    EXPECT_EQ(bolts->ArrowRow(), 0);
}

TEST_F(PagedGridTest, AShorterListDropsTheScrolledPage)
{
    PagedGrid* grid = Table(12, GridBehaviour{}, PagedGrid::ArrowMode::kPinned);
    grid->ShowElement(9);
    ASSERT_EQ(grid->FirstShown(), 8);
    ASSERT_EQ(grid->ScrollBar()->maximum(), 8);

    elements.resize(3);
    current = 3;
    grid->FillGrid();
    EXPECT_TRUE(grid->ScrollBar()->isHidden());
    EXPECT_EQ(grid->FirstShown(), 1);
    EXPECT_EQ(grid->ScrollBar()->maximum(), 1) << "no maximum kept from the longer list";
    EXPECT_FALSE(grid->Row(4)->isVisible());
    EXPECT_EQ(grid->ArrowRow(), 3);

    // Enter in the last element's row goes nowhere past the list.
    grid->Row(3)->Cell(CT_Y)->setFocus();
    QTest::keyClick(grid->Row(3)->Cell(CT_Y), Qt::Key_Return);
    EXPECT_EQ(current, 3);
    EXPECT_EQ(grid->FirstShown(), 1);
}

}  // namespace
