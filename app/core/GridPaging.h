// The arithmetic of a paged table over one list of the project, without the
// widgets: which elements the rows show, where the scroll bar stands, which
// row the arrow marks, and where each step (a row taking the focus, Enter,
// the arrow keys, the scroll bar, an insertion or a deletion) leaves the
// page, the current element and the focus.
//
// The page starts at the element shown in row 1; the scroll bar, shown only
// while the list outnumbers the rows, has that element as its value and
// count - rows + 1 as its maximum. The current element is the list's index
// kept in the project (0 for none). No step makes current an element
// outside 1 to the count, and no step moves the page beyond the last
// element, whatever page or current element it is given.
#pragma once

// A page of a list.
struct GridPage {
    int rows = 5;     // rows in the table
    int count = 0;    // elements in the list
    int first = 1;    // the element shown in row 1
    int current = 0;  // the current element, 0 for none
};

// Where a step leaves the table: the page (its first element and the
// current element) and the row to focus, 0 when the focus stays where it
// is. A row given the focus makes its element current when it takes it
// (RowFocused), so a step that only moves the focus leaves current alone.
struct GridMove {
    GridPage page;
    int focusRow = 0;
};

// What sets the tables of the forms apart.
struct GridBehaviour {
    // Enter in the row of the last element: true puts the focus back on the
    // row's first cell, false does nothing.
    bool enterOnLastRefocuses = false;
    // Enter or Down in the last row with more elements below: false scrolls
    // the page by one, keeping the row; true shows the next element as a
    // pick would, in row 1 where the list allows.
    bool nextByShowing = false;
    // A moved scroll bar drags the current element onto the page; without
    // it the page alone moves.
    bool dragOnScroll = true;
};

// The element number when it names one of the list's elements, else 0.
int ValidElement(int element, int count);

bool ShowsScrollBar(const GridPage& page);
// The scroll bar's maximum: the first element of the last page.
int LastPageStart(const GridPage& page);
// The page with its first element inside the list's range: 1 while the
// scroll bar is hidden.
GridPage Refilled(GridPage page);

// The element row i (1 to rows) shows; 0 for a row past the list's end.
int ElementOfRow(const GridPage& page, int row);
// The row showing the element; 0 when it is off the page.
int RowOfElement(const GridPage& page, int element);
bool CurrentIsOnPage(const GridPage& page);
// The row the arrow stands beside: the current element's, or the first or
// last row when the current element lies above or below the page (the
// first with none current).
int ArrowRow(const GridPage& page);

// A pick on the drawing: element k comes into view (in row 1, or on the
// last page), current, its row focused. Nothing for k outside the list.
GridMove ShowElement(const GridPage& page, int k);
// The focus came into row i: its element becomes current.
GridPage RowFocused(const GridPage& page, int row);
// Enter in the last cell of row i (focus to the first cell of the row
// given) and the Down key in row i (focus to the same column).
GridMove EnterInRow(const GridPage& page, int row, const GridBehaviour& behaviour);
GridMove DownInRow(const GridPage& page, int row, const GridBehaviour& behaviour);
// The Up key in row i (focus to the same column).
GridMove UpInRow(const GridPage& page, int row);
// The user moved the scroll bar to first.
GridMove Scrolled(const GridPage& page, int first, const GridBehaviour& behaviour);

// Whether Add (add true) or Delete acts: never while the scroll bar shows a
// page without the current element, Delete only on a current element.
bool AcceptsAddOrDelete(const GridPage& page, bool add);
// The element an insertion copies, the new one following it: the current
// element, or the last one when none is current; 0 on an empty list, which
// gets its first element.
int ElementToCopy(int current, int count);
// After an insertion or a deletion (page.count and page.current as they
// now are): the least scroll that shows the current element, and its row
// focused.
GridMove AfterAddOrDelete(const GridPage& page);
