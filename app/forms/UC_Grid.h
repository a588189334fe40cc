// One row of the paged input tables of the forms: its number at the left,
// then up to five cells side by side, each a numeric box of a coordinate
// kind or the row's drop-down list. The row knows nothing of the data: the
// form writes and reads the cells by kind and moves between rows on the
// row's events.
//
// The shape of a row (the kind and width of each slot, the list) is fixed
// when it is made; at run time only the values, the list's choice, the row
// number and whether the row is enabled change.
#pragma once

#include "RecordTypes.h"
#include "core/ValueField.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class Valuna;

// What a slot of a row holds.
enum CellKind : Long {
    CT_NONE = 0,  // no cell; the first slot holding it ends the row
    CT_X = 1,     // a numeric cell read and written as X
    CT_Y = 2,     // ... as Y
    CT_Z = 3,     // ... as Z
    CT_TH = 4,    // ... as Th
    CT_CB = 5,    // the row's drop-down list
};

// The items of the drop-down list.
enum GridListType : Long {
    kListHorizontalVertical = 0,  // "1 - Horizontal", "2 - Vertical"
    kListStiffener = 1,           // "Horizontal", "Vertical", "Almost vertical"
    kListYesNo = 2,               // "Yes", "No"
    kListXYPolar = 3,             // "XY", "Polar"
};

// The width of the row number at the left of a row, in twips.
inline constexpr Long kGridIndexWidth = 350;

// The shape of a row: slots 1 to 5 (index 0 is slot 1), each with its kind
// and its width in twips (1/1440 inch).
struct GridShape {
    static constexpr int kSlots = 5;
    std::array<Long, kSlots> Ctrl{};  // CT_NONE everywhere
    std::array<Long, kSlots> CtW{100, 100, 100, 100, 100};
    Long ListType = kListHorizontalVertical;
};

class UC_Grid : public QWidget {
    Q_OBJECT

public:
    explicit UC_Grid(const GridShape& shape, QWidget* parent = nullptr);

    // ---- The shape, fixed when the row was made
    Integer nCtrl() const { return GridShape::kSlots; }
    // The kind and the width (twips) of slot i, 1 to 5.
    Long Ctrl(int slot) const;
    Long CtW(int slot) const;
    Long ListType() const { return shape_.ListType; }
    // The widths of the row number and of the cell of slot i (1 to 5), in
    // pixels: the design's, or more where a cell's longest item needs it.
    int IndexWidth() const;
    int CellWidth(int slot) const;
    // The shape cannot change once the row is made: these refuse, change
    // nothing and give false.
    bool SetCtrl(int slot, Long kind);
    bool SetCtW(int slot, Long width);
    bool SetListType(Long listType);

    // ---- Values
    // The value of the first cell of the kind; 0 when the row has no such
    // cell, and writing it then does nothing.
    Single X() const { return ValueOf(CT_X); }
    Single Y() const { return ValueOf(CT_Y); }
    Single Z() const { return ValueOf(CT_Z); }
    Single Th() const { return ValueOf(CT_TH); }
    void SetX(Single value) { SetValueOf(CT_X, value); }
    void SetY(Single value) { SetValueOf(CT_Y, value); }
    void SetZ(Single value) { SetValueOf(CT_Z, value); }
    void SetTh(Single value) { SetValueOf(CT_TH, value); }
    // The numeric box of the first slot of the kind, null when none.
    Valuna* Cell(Long kind) const;
    // The row number shown at the left.
    void SetInd(Integer number);
    Integer Ind() const { return ind_; }
    // The list's chosen item, -1 for none. Choosing raises Click, then
    // enables the cells by the choice.
    int ListIndex() const;
    void SetListIndex(int index);
    // Selects the code of the field in the row's list, a code it does not
    // offer as an item of its own (SelectFieldCode).
    void SelectListCode(const ValueField& field, Long code);
    QComboBox* List() const { return CB; }

    // A disabled row has every cell disabled and empty, and no list item
    // chosen. Enabled again, its cells follow the list when it has one.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The cells' accessible names: the column's caption with the item the
    // row shows ("X (m) of node 3"), captions by slot.
    void SetCellNames(const QString& item, const QStringList& captions);

    // ---- Focus
    // The slot whose cell raised the last Change, EnterKey or key event,
    // where a move to another row keeps the column.
    Integer IndexCur = 0;
    // Focuses the cell of slot i when it is enabled; false otherwise.
    bool FocusOnCell(int slot);
    // The first slot of the kind, 0 when none.
    Integer CT2i(Long kind) const;

signals:
    // The list's choice changed (before the cells follow it).
    void Click();
    // A cell's committed edit.
    void Change();
    // Enter in a cell with no enabled cell to its right.
    void EnterKey();
    // A key went down in a cell.
    void KeyUp();
    void ArrowDown();
    void ArrowUp();
    // The focus came into the row from outside it.
    void GotFocus();

private:
    // The cell of slot i (1 to 5): the list or the slot's box; null past the
    // end of the row.
    QWidget* CellOfSlot(int slot) const;
    // The slots in use, up to the first CT_NONE.
    int UsedSlots() const;
    void LayoutCells();
    void FillList();
    void ListClicked();
    void EnableCellsByList();
    void EnableKind(Long kind, bool enable);
    // Moves the focus from the box of slot i to the next (previous) enabled
    // cell of the row; false at the end (start) of the row.
    bool FocusNextCell(int slot);
    bool FocusPreviousCell(int slot);
    void ConnectBox(int slot);
    void UpdateCellNames();
    Single ValueOf(Long kind) const;
    void SetValueOf(Long kind, Single value);

    const GridShape shape_;
    bool enabled_ = true;
    Integer ind_ = 1;
    QString item_;
    QStringList captions_;
    QLabel* LB_Index = nullptr;
    // TX[i] serves slot i (TX[0] is unused); a box exists for each numeric
    // slot of the row.
    std::array<Valuna*, GridShape::kSlots + 1> TX{};
    QComboBox* CB = nullptr;
};
