// The paging of the five-row tables: where each step leaves the page, the
// current element and the focus, for lists shorter and longer than a page,
// and that no step names an element outside the list.
#include "core/GridPaging.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Builds a page of five rows from the element count, the first element shown and the current
// element, all counted from 1. A current of 0 stands for none, and on an empty list the first
// element stays 1.
GridPage Page(int count, int first, int current)
{
    return GridPage{5, count, first, current};
}

const GridBehaviour kStiffeners;  // scroll by one, Enter on the last does nothing, drag
// The cases expect Enter on the last node to give the focus back to its own row, where the
// stiffeners do nothing.
const GridBehaviour kHornNodes{true, false, true};
// The cases expect Down or Enter in row 5 to bring the next web into row 1, and a scroll to leave
// the current element where it was, even out of view.
const GridBehaviour kHornWebs{true, true, false};

// One step on one page. The step returns a new page and a row to focus, and the three expected
// values below are compared with that result.
struct StepCase {
    std::string name;
    GridPage before;
    // A std::function, so that the table can hold AfterAddOrDelete directly as well as lambdas
    // that fix the row, the scroll target or the behaviour of the other steps.
    std::function<GridMove(const GridPage&)> step;
    int first;
    int current;
    int focusRow;  // 0: the focus stays
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(GridStep, LeavesPageCurrentAndFocus)
{
    const StepCase& c = GetParam();
    const GridMove move = c.step(c.before);
    EXPECT_EQ(move.page.first, c.first) << "first element shown";
    EXPECT_EQ(move.page.current, c.current) << "current element";
    EXPECT_EQ(move.focusRow, c.focusRow) << "row focused";
}

// A full page starts at most at count - 4, and a focused row is element - first + 1. A pick of 9
// of 12 thus stops at first 8 and focuses row 2, while a pick of 2 starts the page at 2. For an
// add or delete the page already holds the new count: after the last of 8 is deleted it has 7
// elements, so first 4 drops to 3 and element 7 stands in row 5. The generator names cases by
// index because test names allow no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Steps, GridStep,
    ::testing::Values(
        // 5 elements: one page, no scroll bar.
        StepCase{"Enter on the last of 5 does nothing", Page(5, 1, 5),
                 [](const GridPage& p) { return EnterInRow(p, 5, kStiffeners); }, 1, 5, 0},
        StepCase{"Enter on the last of 5 refocuses its row (horn)", Page(5, 1, 5),
                 [](const GridPage& p) { return EnterInRow(p, 5, kHornNodes); }, 1, 5, 5},
        StepCase{"Enter in row 2 of 5 moves to row 3", Page(5, 1, 2),
                 [](const GridPage& p) { return EnterInRow(p, 2, kStiffeners); }, 1, 2, 3},
        StepCase{"Down on the last of 5 does nothing", Page(5, 1, 5),
                 [](const GridPage& p) { return DownInRow(p, 5, kStiffeners); }, 1, 5, 0},
        // 6 elements: the scroll bar's maximum is 2.
        StepCase{"Down in row 5 of 6 scrolls by one", Page(6, 1, 5),
                 [](const GridPage& p) { return DownInRow(p, 5, kStiffeners); }, 2, 6, 5},
        StepCase{"Enter in row 5 of 6 scrolls by one", Page(6, 1, 5),
                 [](const GridPage& p) { return EnterInRow(p, 5, kStiffeners); }, 2, 6, 5},
        StepCase{"Down in row 5 of the last page stays", Page(6, 2, 6),
                 [](const GridPage& p) { return DownInRow(p, 5, kStiffeners); }, 2, 6, 0},
        // 8 elements.
        StepCase{"Delete of the last of 8 at page 4", Page(7, 4, 7), AfterAddOrDelete, 3, 7, 5},
        StepCase{"Add in row 5 of a full page", Page(6, 1, 6), AfterAddOrDelete, 2, 6, 5},
        StepCase{"Add on an empty list", Page(1, 1, 1), AfterAddOrDelete, 1, 1, 1},
        StepCase{"Delete of the only element", Page(0, 1, 0), AfterAddOrDelete, 1, 0, 0},
        StepCase{"Delete in the middle keeps the page", Page(7, 2, 4), AfterAddOrDelete, 2, 4, 3},
        // 10 elements.
        StepCase{"Scroll to 5 drags element 4 into row 1", Page(10, 3, 4),
                 [](const GridPage& p) { return Scrolled(p, 5, kStiffeners); }, 5, 5, 1},
        StepCase{"Scroll back to 1 keeps element 5, row 5", Page(10, 5, 5),
                 [](const GridPage& p) { return Scrolled(p, 1, kStiffeners); }, 1, 5, 5},
        StepCase{"Scroll on the page of the current element", Page(10, 3, 5),
                 [](const GridPage& p) { return Scrolled(p, 4, kStiffeners); }, 4, 5, 2},
        StepCase{"Scroll without dragging (horn webs)", Page(10, 3, 4),
                 [](const GridPage& p) { return Scrolled(p, 6, kHornWebs); }, 6, 4, 0},
        StepCase{"Up in row 1 at the top makes element 1 current", Page(10, 1, 3),
                 [](const GridPage& p) { return UpInRow(p, 1); }, 1, 1, 1},
        StepCase{"Up in row 1 scrolls up by one", Page(10, 4, 4),
                 [](const GridPage& p) { return UpInRow(p, 1); }, 3, 3, 1},
        StepCase{"Up in row 3 moves to row 2", Page(10, 4, 6),
                 [](const GridPage& p) { return UpInRow(p, 3); }, 4, 6, 2},
        StepCase{"Down in row 5 shows the next web in row 1", Page(10, 1, 5),
                 [](const GridPage& p) { return DownInRow(p, 5, kHornWebs); }, 6, 6, 1},
        StepCase{"Enter in row 5 shows the next web as Down does", Page(10, 1, 5),
                 [](const GridPage& p) { return EnterInRow(p, 5, kHornWebs); }, 6, 6, 1},
        // 12 elements: a pick.
        StepCase{"Pick of element 9 of 12", Page(12, 1, 1),
                 [](const GridPage& p) { return ShowElement(p, 9); }, 8, 9, 2},
        StepCase{"Pick of element 2 of 12", Page(12, 8, 9),
                 [](const GridPage& p) { return ShowElement(p, 2); }, 2, 2, 1},
        StepCase{"Pick on a list without scroll bar", Page(4, 1, 1),
                 [](const GridPage& p) { return ShowElement(p, 3); }, 1, 3, 3},
        // Nothing outside the list.
        StepCase{"Pick of an element past the end", Page(12, 3, 4),
                 [](const GridPage& p) { return ShowElement(p, 13); }, 3, 4, 0},
        StepCase{"A hidden bar's old page is dropped", Page(3, 4, 2),
                 [](const GridPage& p) { return DownInRow(p, 2, kStiffeners); }, 1, 2, 3},
        StepCase{"A scroll past the maximum stops at the last page", Page(10, 1, 2),
                 [](const GridPage& p) { return Scrolled(p, 99, kStiffeners); }, 6, 6, 1},
        StepCase{"A current element past the count is none", Page(7, 3, 9), AfterAddOrDelete, 1, 0, 0},
        StepCase{"A row past the list's end takes no key", Page(3, 1, 3),
                 [](const GridPage& p) { return EnterInRow(p, 4, kStiffeners); }, 1, 3, 0}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return "Case" + std::to_string(info.index); });

// With five rows the bar appears from 6 elements on, and the last page starts at count - 4 but not
// below 1: 12 gives 8, 3 gives 1.
TEST(GridPaging, ScrollBarAndRowsFollowTheCount)
{
    struct Case {
        int count;
        bool bar;
        int lastPageStart;
        int lastRowShown;  // the last row that shows an element, page at 1
    };
    for (const Case c : {Case{0, false, 1, 0}, Case{5, false, 1, 5}, Case{6, true, 2, 5}, Case{8, true, 4, 5},
                         Case{10, true, 6, 5}, Case{12, true, 8, 5}, Case{3, false, 1, 3}}) {
        const GridPage page = Page(c.count, 1, 0);
        EXPECT_EQ(ShowsScrollBar(page), c.bar) << c.count;
        EXPECT_EQ(LastPageStart(page), c.lastPageStart) << c.count;
        // Keeps the highest row with a nonzero element, so 0 is left when no row shows one, as for
        // the empty list.
        int shown = 0;
        for (int row = 1; row <= 5; ++row)
            if (ElementOfRow(page, row) != 0)
                shown = row;
        EXPECT_EQ(shown, c.lastRowShown) << c.count;
    }
}

TEST(GridPaging, ArrowIsPinnedToThePageEdgeOnTheCurrentElementsSide)
{
    // The page shows elements 3 to 7, so element 5 is in row 3. Element 1 lies above it and pins
    // the arrow to row 1, element 9 lies below and pins it to row 5.
    EXPECT_EQ(ArrowRow(Page(10, 3, 5)), 3);
    EXPECT_EQ(ArrowRow(Page(10, 3, 1)), 1);
    EXPECT_EQ(ArrowRow(Page(10, 3, 9)), 5);
    EXPECT_EQ(ArrowRow(Page(0, 1, 0)), 1);
    // Taken as a real element, 7 would lie below the page and pin the arrow to row 5.
    EXPECT_EQ(ArrowRow(Page(3, 1, 7)), 1) << "a current element past the count is none";
}

// The second argument is true for an add and false for a delete. A current element scrolled off
// the page blocks both, while having none blocks the delete alone, so that an empty list can still
// get its first element.
TEST(GridPaging, AddAndDeleteActOnlyOnAnElementInView)
{
    EXPECT_FALSE(AcceptsAddOrDelete(Page(10, 6, 2), true)) << "current scrolled out of view";
    EXPECT_FALSE(AcceptsAddOrDelete(Page(10, 6, 2), false));
    EXPECT_TRUE(AcceptsAddOrDelete(Page(10, 1, 2), false));
    EXPECT_FALSE(AcceptsAddOrDelete(Page(4, 1, 0), false)) << "delete without a current element";
    EXPECT_TRUE(AcceptsAddOrDelete(Page(4, 1, 0), true));
    EXPECT_TRUE(AcceptsAddOrDelete(Page(0, 1, 0), true));
}

// The arguments are the current element and the count. A current of 0 or past the count falls back
// to the last element, so 7 of 4 gives 4, and an empty list gives 0, nothing to copy.
TEST(GridPaging, AnInsertionWithoutCurrentElementFollowsTheLast)
{
    EXPECT_EQ(ElementToCopy(3, 10), 3);
    EXPECT_EQ(ElementToCopy(0, 4), 4);
    EXPECT_EQ(ElementToCopy(7, 4), 4);
    EXPECT_EQ(ElementToCopy(0, 0), 0);
}

}  // namespace
