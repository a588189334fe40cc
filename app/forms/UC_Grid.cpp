/*
 * Builds one table row from a GridShape, a number label followed by at most one list and several
 * numeric boxes, and turns what happens in the cells into signals of the row. Slots count from 1
 * throughout. A box event records its slot in IndexCur before the row's signal goes out, so a
 * listener can tell which cell is meant. Whether a box can be used depends on both the row's
 * enabled state and the list's choice; LayoutCells applies the two in that order, and the key
 * moves pass over cells that are disabled.
 */
#include "UC_Grid.h"

#include "FormTools.h"

#include "Valuna.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The height of the row number's label, in twips.
constexpr Long kIndexHeight = 315;

// The order carries meaning: EnableCellsByList tests the item indexes, 2 for "Almost vertical" and
// 0 for "XY", so moving an item means changing it too. An unknown type gives an empty list.
QStringList ListItems(Long listType)
{
    switch (listType) {
    case kListHorizontalVertical: return {QStringLiteral("1 - Horizontal"), QStringLiteral("2 - Vertical")};
    case kListStiffener:
        return {QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Almost vertical")};
    case kListYesNo: return {QStringLiteral("Yes"), QStringLiteral("No")};
    case kListXYPolar: return {QStringLiteral("XY"), QStringLiteral("Polar")};
    default: return {};
    }
}

bool IsSlot(int slot)
{
    return slot >= 1 && slot <= GridShape::kSlots;
}

// The widest row number a table shows.
constexpr const char* kWidestRowNumber = "000";
// The widest value a numeric cell shows: a sign, three whole digits and the
// cell's three decimals (coordinates within 1 000 m, angles in degrees).
constexpr const char* kWidestCellValue = "-000.000";

// The width the cell's longest item needs: the list's longest item, or the
// widest value of a numeric box.
int NeededWidth(QWidget* cell)
{
    // Any cell that is not a list is cast to a line edit unchecked, so a new kind of cell needs
    // its own branch.
    if (auto* list = qobject_cast<QComboBox*>(cell))
        return list->sizeHint().width();
    return WidthToShow(static_cast<QLineEdit*>(cell), QString::fromLatin1(kWidestCellValue));
}

}  // namespace

UC_Grid::UC_Grid(const GridShape& shape, QWidget* parent) : QWidget(parent), shape_(shape)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    LB_Index = new QLabel(QString::fromLatin1(kWidestRowNumber), this);
    LB_Index->setObjectName(QStringLiteral("LB_Index"));
    LB_Index->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LB_Index->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label still holds the widest number here, so its size hint measures that; the text
    // becomes "1" only once the width is fixed.
    LB_Index->setFixedWidth(std::max(TwipsToPixels(this, kGridIndexWidth), LB_Index->sizeHint().width()));
    LB_Index->setMinimumHeight(TwipsToPixels(this, kIndexHeight));
    LB_Index->setText(QStringLiteral("1"));
    layout->addWidget(LB_Index);

    for (int slot = 1; slot <= UsedSlots(); ++slot) {
        QWidget* cell = nullptr;
        if (Ctrl(slot) == CT_CB) {
            // A row has one list.
            if (CB)
                continue;
            CB = new QComboBox(this);
            CB->setObjectName(QStringLiteral("CB"));
            FitListToItems(CB);
            // The items must be in before the width is set below, because NeededWidth reads the
            // list's size hint.
            FillList();
            cell = CB;
        } else {
            // TX is indexed by the slot itself, while the shape's arrays are indexed by slot - 1.
            TX[size_t(slot)] = NewNumericBox(this);
            // The row's edit refuses an emptied cell with the row's own
            // message, and the refresh shows the stored value again.
            TX[size_t(slot)]->SetRefusesEmpty(false);
            TX[size_t(slot)]->setObjectName(QStringLiteral("TX_%1").arg(slot));
            cell = TX[size_t(slot)];
            ConnectBox(slot);
        }
        // The design's width, or more where the cell's longest item needs it.
        cell->setFixedWidth(std::max(TwipsToPixels(this, CtW(slot)), NeededWidth(cell)));
        layout->addWidget(cell);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    if (CB)
        connect(CB, &QComboBox::currentIndexChanged, this, [this] { ListClicked(); });
    // The list starts with nothing chosen, so a row that has one begins with its boxes disabled.
    LayoutCells();

    // GotFocus marks the focus entering the row from outside. A move between two of its cells has
    // both widgets inside and stays silent, and a null widget means no widget of the application
    // has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && isAncestorOf(now) && !(old && isAncestorOf(old)))
            emit GotFocus();
    });
}

Long UC_Grid::Ctrl(int slot) const
{
    return IsSlot(slot) ? shape_.Ctrl[size_t(slot - 1)] : CT_NONE;
}

Long UC_Grid::CtW(int slot) const
{
    return IsSlot(slot) ? shape_.CtW[size_t(slot - 1)] : 0;
}

int UC_Grid::IndexWidth() const
{
    // A fixed width sets the minimum too, so this is right even before the layout has run.
    return LB_Index->minimumWidth();
}

int UC_Grid::CellWidth(int slot) const
{
    const QWidget* cell = CellOfSlot(slot);
    return cell ? cell->minimumWidth() : 0;
}

// The cells are built once from the shape in the constructor, so this setter and the two after it
// change nothing and return false.
bool UC_Grid::SetCtrl(int, Long)
{
    return false;
}

bool UC_Grid::SetCtW(int, Long)
{
    return false;
}

bool UC_Grid::SetListType(Long)
{
    return false;
}

// Counting stops at the first CT_NONE: a shape of CT_CB, CT_X, CT_NONE, CT_Y has two used slots,
// and the fourth gets no cell.
int UC_Grid::UsedSlots() const
{
    int used = 0;
    while (used < GridShape::kSlots && Ctrl(used + 1) != CT_NONE)
        ++used;
    return used;
}

QWidget* UC_Grid::CellOfSlot(int slot) const
{
    if (slot < 1 || slot > UsedSlots())
        return nullptr;
    if (Ctrl(slot) == CT_CB)
        return CB;
    return TX[size_t(slot)];
}

// Gives the first slot of that kind, or 0 when the shape has none: in CT_CB, CT_X, CT_TH, the kind
// CT_TH gives 3.
Integer UC_Grid::CT2i(Long kind) const
{
    for (int slot = 1; slot <= GridShape::kSlots; ++slot)
        if (Ctrl(slot) == kind)
            return Integer(slot);
    return 0;
}

Valuna* UC_Grid::Cell(Long kind) const
{
    const Integer slot = CT2i(kind);
    return kind == CT_CB || slot == 0 ? nullptr : TX[size_t(slot)];
}

Single UC_Grid::ValueOf(Long kind) const
{
    const Valuna* box = Cell(kind);
    // A missing box reads as 0, which a caller cannot tell from a stored 0.
    return box ? box->SingleValue() : 0;
}

void UC_Grid::SetValueOf(Long kind, Single value)
{
    if (Valuna* box = Cell(kind))
        box->SetSingleValue(value);
}

void UC_Grid::SetInd(Integer number)
{
    ind_ = number;
    LB_Index->setText(QString::number(number));
    // The cells' accessible names contain the number, so they must follow it.
    UpdateCellNames();
}

void UC_Grid::SetCellNames(const QString& item, const QStringList& captions)
{
    item_ = item;
    captions_ = captions;
    UpdateCellNames();
}

void UC_Grid::UpdateCellNames()
{
    // Item "web", number 4 and caption "Y" name the cell "Y of web 4"; without an item the caption
    // stands alone. A caption list shorter than the row yields empty strings, and those cells keep
    // the name they have.
    const QString where = item_.isEmpty() ? QString() : QStringLiteral(" of %1 %2").arg(item_).arg(ind_);
    for (int slot = 1; slot <= UsedSlots(); ++slot) {
        const QString caption = captions_.value(slot - 1);
        QWidget* cell = CellOfSlot(slot);
        if (!cell || caption.isEmpty())
            continue;
        if (cell == CB)
            SetListName(CB, caption + where);
        else
            cell->setAccessibleName(caption + where);
    }
}

int UC_Grid::ListIndex() const
{
    return CB ? CB->currentIndex() : -1;
}

void UC_Grid::SetListIndex(int index)
{
    if (CB)
        ::SetListIndex(CB, index);
}

void UC_Grid::SelectListCode(const ValueField& field, Long code)
{
    if (CB)
        SelectFieldCode(CB, field, code);
}

void UC_Grid::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    LayoutCells();
}

bool UC_Grid::FocusOnCell(int slot)
{
    QWidget* cell = CellOfSlot(slot);
    // False tells FocusNextCell and FocusPreviousCell to try the cell beyond.
    if (!cell || !cell->isEnabled())
        return false;
    cell->setFocus(Qt::OtherFocusReason);
    return true;
}

void UC_Grid::LayoutCells()
{
    for (int slot = 1; slot <= UsedSlots(); ++slot) {
        QWidget* cell = CellOfSlot(slot);
        if (!cell)
            continue;
        // A disabled row shows nothing that could be taken for a value.
        EnableInput(cell, enabled_);
    }
    // Comes after the loop, which treats all cells alike; the list's choice then narrows which
    // boxes can be used.
    if (CB)
        EnableCellsByList();
}

void UC_Grid::FillList()
{
    // Adding items to an empty list selects the first one, which the -1 below undoes. The blocker
    // keeps these changes from being taken for a choice.
    const QSignalBlocker quiet(CB);
    CB->clear();
    CB->addItems(ListItems(shape_.ListType));
    CB->setCurrentIndex(-1);
}

void UC_Grid::ListClicked()
{
    // Listeners run first, and the index is read afresh afterwards, so a choice they change or
    // take back still decides the boxes.
    emit Click();
    EnableCellsByList();
}

void UC_Grid::EnableKind(Long kind, bool enable)
{
    // The row's state is part of the test, so a choice in the list cannot enable a box of a
    // disabled row.
    if (Valuna* box = Cell(kind))
        box->setEnabled(enable && enabled_);
}

void UC_Grid::EnableCellsByList()
{
    // Needs the list to exist; both callers see to that, LayoutCells by its test and ListClicked
    // by being connected only when there is one.
    const int item = CB->currentIndex();
    if (item < 0) {
        for (Valuna* box : TX)
            if (box)
                box->setEnabled(false);
        return;
    }
    switch (shape_.ListType) {
    case kListStiffener:
        EnableKind(CT_X, true);
        // Only an almost vertical stiffener has an angle.
        EnableKind(CT_TH, item == 2);
        break;
    case kListXYPolar: {
        // Item 0, "XY", opens CT_X and CT_Y and shuts CT_Z and CT_TH; item 1, "Polar", does the
        // reverse.
        const bool cartesian = item == 0;
        EnableKind(CT_X, cartesian);
        EnableKind(CT_Y, cartesian);
        EnableKind(CT_Z, !cartesian);
        EnableKind(CT_TH, !cartesian);
        break;
    }
    default: break;
    }
}

bool UC_Grid::FocusNextCell(int slot)
{
    // IndexCur keeps the slot being left, not the one reached. From slot 2 with 3 and 4 disabled,
    // the focus goes to 5; false means no later cell could take it.
    IndexCur = Integer(slot);
    for (int next = slot + 1; next <= UsedSlots(); ++next)
        if (FocusOnCell(next))
            return true;
    return false;
}

bool UC_Grid::FocusPreviousCell(int slot)
{
    IndexCur = Integer(slot);
    // Stops at slot 1, so the focus stays put when no earlier cell can take it.
    for (int previous = slot - 1; previous >= 1; --previous)
        if (FocusOnCell(previous))
            return true;
    return false;
}

void UC_Grid::ConnectBox(int slot)
{
    Valuna* box = TX[size_t(slot)];
    connect(box, &Valuna::Change, this, [this, slot] {
        IndexCur = Integer(slot);
        emit Change();
    });
    connect(box, &Valuna::EnterKey, this, [this, slot] {
        IndexCur = Integer(slot);
        // Enter leaves the row as a signal only from its last usable cell; before that it just
        // moves the focus.
        if (!FocusNextCell(slot))
            emit EnterKey();
    });
    connect(box, &Valuna::KeyDown, this, [this, slot](int, Qt::KeyboardModifiers) {
        IndexCur = Integer(slot);
        // The row's KeyUp goes out when the box reports a key going down, hence before the arrow
        // signals below.
        emit KeyUp();
    });
    // The arrows act when the key comes up, after the box has moved its
    // caret on the way down.
    connect(box, &Valuna::KeyUp, this, [this, slot](int key, Qt::KeyboardModifiers) {
        IndexCur = Integer(slot);
        // Up and Down leave the row, which knows nothing of its neighbours, so they become
        // signals. Right and Left stay within it, and at either end their result is ignored.
        if (key == Qt::Key_Up)
            emit ArrowUp();
        else if (key == Qt::Key_Down)
            emit ArrowDown();
        else if (key == Qt::Key_Right)
            FocusNextCell(slot);
        else if (key == Qt::Key_Left)
            FocusPreviousCell(slot);
    });
}
