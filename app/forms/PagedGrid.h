// A paged table over one list of the project: a column of grid rows that
// shows a page of the list, a scroll bar whose value is the element shown
// in the first row (shown only while the list outnumbers the rows), an
// arrow beside the current element's row (pinned beside the first or last
// row while the current element is scrolled off the page), and the Insert
// After and Delete buttons.
//
// The grid keeps the page and the focus in step with the list's current
// element, by the arithmetic of core/GridPaging.h; the form binds the list
// (its count, its current element, how a row shows an element) and does
// the edits: it stores a row on the row's Change, and inserts or deletes on
// AddClicked and DeleteClicked, after which the grid brings the current
// element into view. What sets the forms' tables apart (Enter on the last
// element, a step past the page, a scroll that leaves the current element
// behind, the arrow) is the grid's behaviour, set once by the form.
#pragma once

#include "UC_Grid.h"

#include "RecordTypes.h"
#include "core/GridPaging.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QScrollBar;
class QToolButton;
class SelectionArrow;

class PagedGrid : public QWidget {
    Q_OBJECT

public:
    // The list the grid shows. Elements count from 1; current is 0 for none.
    struct List {
        std::function<int()> count;
        std::function<Integer()> current;
        // Makes the element current (not an edit: no undo step).
        std::function<void(Integer element)> setCurrent;
        // Shows the element in the row (the row number is the grid's).
        std::function<void(UC_Grid& row, int element)> fillRow;
    };

    // How the arrow marks the current element.
    enum class ArrowMode {
        kPinned,      // beside its row, or the edge of the page on its side
        kOnPageOnly,  // beside its row, hidden while it is off the page
        kNone,        // no arrow
    };

    PagedGrid(int rows, const GridShape& shape, QWidget* parent = nullptr);

    void SetList(List list);
    void SetBehaviour(const GridBehaviour& behaviour, ArrowMode arrow = ArrowMode::kPinned);
    // The captions over the cells, by slot, and what the cells are called
    // for assistive technology: the names by slot (the captions when none
    // are given) with the word for an element ("X (m) of node 3").
    void SetColumns(const QStringList& captions, const QString& item, const QStringList& names = {});

    int NbRows() const { return int(rows_.size()); }
    // Row i, 1 to NbRows.
    UC_Grid* Row(int i) const;
    // The element shown in row 1.
    int FirstShown() const;
    // The row (1 to NbRows) the arrow stands beside; 0 while it is hidden.
    int ArrowRow() const;
    // The row showing the current element, null when it is off the page.
    UC_Grid* CurrentRow() const;
    QToolButton* AddButton() const { return add_; }
    QToolButton* DeleteButton() const { return delete_; }
    QScrollBar* ScrollBar() const { return VScroll; }

    // The page shown, with the list's count and current element.
    GridPage Page() const;

    // Fills the rows, the scroll bar and the arrow from the list.
    void FillGrid();
    // Brings element k onto the page (in row 1, or the last page), makes it
    // current and focuses its row, all without the row and scroll events.
    void ShowElement(Integer k);
    // Turns back to the first page.
    void ShowFirstPage();

signals:
    // The grid made another element current: by the focus coming into its
    // row, by keys or by scrolling. The form refreshes and redraws.
    void CurrentChanged();
    // A cell of row i stored its committed edit.
    void CellChanged(int row);
    // The list of row i changed its choice.
    void ListClicked(int row);
    // Insert After and Delete, pressed while the current element is on the
    // page (Delete: and one exists). The form edits the list and refreshes.
    void AddClicked();
    void DeleteClicked();

private:
    void PlaceSelectionArrow();
    void SetFirstShown(int element);
    void FocusRow(int i, int slot);
    // Takes the page and current element of the move, refills the rows and
    // focuses the move's row, at the slot given. Tells the form when the
    // current element changed or the page moved.
    void Apply(const GridMove& move, int slot);
    void RowGotFocus(int i);
    // Enter or an arrow key in a row: the move the paging gives for it.
    void RowKey(const GridMove& move, int slot);
    void Scrolled();
    void ButtonClicked(bool add);
    // Typing not yet committed is stored before the page moves.
    void CommitTyping();

    List list_;
    GridShape shape_;
    GridBehaviour behaviour_;
    ArrowMode arrow_ = ArrowMode::kPinned;
    std::vector<UC_Grid*> rows_;
    std::vector<QLabel*> headers_;
    SelectionArrow* Pic_Sel = nullptr;
    QScrollBar* VScroll = nullptr;
    QToolButton* add_ = nullptr;
    QToolButton* delete_ = nullptr;
};
