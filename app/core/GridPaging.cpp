#include "GridPaging.h"

#include <algorithm>

namespace {

// The page as the table can show it: at least one row, the first element
// inside the list's range, the current element one of the list's or none.
GridPage Normalised(GridPage page)
{
    page.rows = std::max(page.rows, 1);
    page.count = std::max(page.count, 0);
    page.current = ValidElement(page.current, page.count);
    return Refilled(page);
}

int LastRowElement(const GridPage& page)
{
    return page.first + page.rows - 1;
}

// The page one element further down, row i showing the next element, which
// becomes current.
GridMove ScrolledByOne(GridPage page, int row)
{
    page.first = std::min(page.first + 1, LastPageStart(page));
    page.current = ElementOfRow(page, row);
    return {page, row};
}

// Enter or Down in the last row of the page, or in the row of the last
// element; row i shows element e.
GridMove PastPageEnd(const GridPage& page, int row, int element, const GridBehaviour& behaviour)
{
    if (element >= page.count)
        return {page, 0};
    if (behaviour.nextByShowing)
        return ShowElement(page, element + 1);
    return ScrolledByOne(page, row);
}

// Enter or Down in row i: the row below when it shows an element, else
// past the page's end; refocusLast puts the focus back on the row of the
// last element.
GridMove NextRow(const GridPage& page, int row, const GridBehaviour& behaviour, bool refocusLast)
{
    GridPage p = Normalised(page);
    const int element = ElementOfRow(p, row);
    if (element == 0)
        return {p, 0};
    if (ElementOfRow(p, row + 1) != 0)
        return {p, row + 1};
    if (element == p.count && refocusLast) {
        p.current = element;
        return {p, row};
    }
    return PastPageEnd(p, row, element, behaviour);
}

}  // namespace

int ValidElement(int element, int count)
{
    return element >= 1 && element <= count ? element : 0;
}

bool ShowsScrollBar(const GridPage& page)
{
    return page.count > page.rows;
}

int LastPageStart(const GridPage& page)
{
    return std::max(1, page.count - page.rows + 1);
}

GridPage Refilled(GridPage page)
{
    page.first = ShowsScrollBar(page) ? std::clamp(page.first, 1, LastPageStart(page)) : 1;
    return page;
}

int ElementOfRow(const GridPage& page, int row)
{
    if (row < 1 || row > page.rows)
        return 0;
    return ValidElement(page.first + row - 1, page.count);
}

int RowOfElement(const GridPage& page, int element)
{
    if (ValidElement(element, page.count) == 0 || element < page.first || element > LastRowElement(page))
        return 0;
    return element - page.first + 1;
}

bool CurrentIsOnPage(const GridPage& page)
{
    return RowOfElement(page, page.current) != 0;
}

int ArrowRow(const GridPage& page)
{
    const GridPage p = Normalised(page);
    if (p.current > LastRowElement(p))
        return p.rows;
    return std::max(1, p.current - p.first + 1);
}

GridMove ShowElement(const GridPage& page, int k)
{
    GridPage p = Normalised(page);
    if (ValidElement(k, p.count) == 0)
        return {p, 0};
    if (ShowsScrollBar(p))
        p.first = std::min(k, LastPageStart(p));
    p.current = k;
    return {p, RowOfElement(p, k)};
}

GridPage RowFocused(const GridPage& page, int row)
{
    GridPage p = Normalised(page);
    if (const int element = ElementOfRow(p, row))
        p.current = element;
    return p;
}

GridMove EnterInRow(const GridPage& page, int row, const GridBehaviour& behaviour)
{
    return NextRow(page, row, behaviour, behaviour.enterOnLastRefocuses);
}

GridMove DownInRow(const GridPage& page, int row, const GridBehaviour& behaviour)
{
    return NextRow(page, row, behaviour, false);
}

GridMove UpInRow(const GridPage& page, int row)
{
    GridPage p = Normalised(page);
    if (ElementOfRow(p, row) == 0)
        return {p, 0};
    if (row > 1)
        return {p, row - 1};
    p.first = std::max(1, p.first - 1);
    p.current = p.first;
    return {p, 1};
}

GridMove Scrolled(const GridPage& page, int first, const GridBehaviour& behaviour)
{
    GridPage moved = page;
    moved.first = first;
    GridPage p = Normalised(moved);
    if (!behaviour.dragOnScroll || p.count == 0)
        return {p, 0};
    p.current = std::clamp(p.current, p.first, std::min(LastRowElement(p), p.count));
    return {p, RowOfElement(p, p.current)};
}

bool AcceptsAddOrDelete(const GridPage& page, bool add)
{
    const GridPage p = Normalised(page);
    if (ShowsScrollBar(p) && !CurrentIsOnPage(p))
        return false;
    return add || p.current != 0;
}

int ElementToCopy(int current, int count)
{
    return ValidElement(current, count) != 0 ? current : std::max(count, 0);
}

GridMove AfterAddOrDelete(const GridPage& page)
{
    GridPage p = page;
    p.rows = std::max(p.rows, 1);
    p.count = std::max(p.count, 0);
    p.current = ValidElement(p.current, p.count);
    p.first = std::max(1, std::min(p.current, p.first));
    p.first = std::max(p.current - p.rows + 1, p.first);
    p = Refilled(p);
    return {p, RowOfElement(p, p.current)};
}
