/*
 * Shows a list of elements a page at a time in a fixed set of rows, with an arrow, a scroll bar
 * and two buttons. The list stays with the owner and is reached through the callbacks in list_;
 * Page() puts the page together afresh from the row count, the list and the scroll bar's value.
 * Free functions turn a page and an event into a GridMove, and the methods here carry it out:
 * scroll, set the current element, refill, focus. IsFillingControls keeps the scrolling and
 * refilling from starting the handlers again.
 */
#include "PagedGrid.h"

#include "FormTools.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The arrow left of the rows, beside the row of the current element; drawn
// in the palette's colours, so it reads on any desktop theme.
class SelectionArrow : public QWidget {
public:
    explicit SelectionArrow(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Pic_Sel"));
        setFixedWidth(fontMetrics().height());
    }

    // A null row draws no arrow, while the widget keeps its place in the grid.
    void SetBeside(QWidget* row)
    {
        row_ = row;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!row_)
            return;
        // Rows and arrow share the grid as their parent.
        const double middle = row_->geometry().center().y() - geometry().top();
        // At a width of 20 the arrow runs from x = 5 to 14.6 and is 12 high.
        const double half = width() * 0.3;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::ButtonText));
        const double left = width() * 0.25;
        painter.drawPolygon(QPolygonF{QPointF(left, middle - half), QPointF(left + 1.6 * half, middle),
                                      QPointF(left, middle + half)});
    }

private:
    QWidget* row_ = nullptr;
};

PagedGrid::PagedGrid(int rows, const GridShape& shape, QWidget* parent) : QWidget(parent), shape_(shape)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QGridLayout;
    table->setSpacing(0);
    table->setHorizontalSpacing(2);

    Pic_Sel = new SelectionArrow(this);
    // The widget spans the height of all the rows, so the arrow moves by a repaint, without a
    // change of layout.
    table->addWidget(Pic_Sel, 1, 0, rows, 1);
    for (int i = 1; i <= rows; ++i) {
        auto* row = new UC_Grid(shape, this);
        row->setObjectName(QStringLiteral("Row_%1").arg(i));
        row->SetInd(Integer(i));
        // A hidden row keeps its place, so the arrow and the rows below
        // stay where they are.
        QSizePolicy rowPolicy = row->sizePolicy();
        rowPolicy.setRetainSizeWhenHidden(true);
        row->setSizePolicy(rowPolicy);
        table->addWidget(row, i, 1);
        rows_.push_back(row);
        // Here i is the row's place on the page, not the element's number, which FillGrid changes
        // as the page moves.
        connect(row, &UC_Grid::GotFocus, this, [this, i] { RowGotFocus(i); });
        connect(row, &UC_Grid::Change, this, [this, i] { emit CellChanged(i); });
        connect(row, &UC_Grid::Click, this, [this, i] { emit ListClicked(i); });
        // Only the user's keys raise these: they act while the form fills.
        connect(row, &UC_Grid::EnterKey, this, [this, i] { RowKey(EnterInRow(Page(), i, behaviour_), 1); });
        // The arrow keys pass on the row's IndexCur, read at the key press, as the cell to focus;
        // Enter passes cell 1.
        connect(row, &UC_Grid::ArrowDown, this,
                [this, i, row] { RowKey(DownInRow(Page(), i, behaviour_), row->IndexCur); });
        connect(row, &UC_Grid::ArrowUp, this, [this, i, row] { RowKey(UpInRow(Page(), i), row->IndexCur); });
    }

    // The column captions, each over its cells.
    const UC_Grid* first = rows_.front();
    // The widths come from the first row, so the grid must be made with at least one.
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->addSpacing(first->IndexWidth());
    // Slots count from 1, the array from 0. The first CT_NONE ends the captions, so used slots
    // must come before unused ones.
    for (int slot = 1; slot <= GridShape::kSlots && shape.Ctrl[size_t(slot - 1)] != CT_NONE; ++slot) {
        auto* caption = new QLabel(this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setFixedWidth(first->CellWidth(slot));
        header->addWidget(caption);
        headers_.push_back(caption);
    }
    header->addStretch(1);
    table->addLayout(header, 0, 1);

    VScroll = new QScrollBar(Qt::Vertical, this);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    VScroll->setRange(1, 1);
    VScroll->setPageStep(rows);
    QSizePolicy policy = VScroll->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    VScroll->setSizePolicy(policy);
    VScroll->hide();
    table->addWidget(VScroll, 1, 2, rows, 1);
    // The scroll bar stands beside the cells; the room left lies beyond.
    table->setColumnStretch(3, 1);
    layout->addLayout(table);
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { Scrolled(); });

    // The buttons never take the focus: a value being typed in a row stays
    // there for the insertion or deletion to store.
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("SS_AddDel"));
    add_ = new QToolButton(this);
    add_->setObjectName(QStringLiteral("SS_AddDel_0"));
    add_->setText(QStringLiteral("Insert After"));
    delete_ = new QToolButton(this);
    delete_->setObjectName(QStringLiteral("SS_AddDel_1"));
    delete_->setText(QStringLiteral("Delete"));
    for (QToolButton* button : {add_, delete_}) {
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(add_, &QToolButton::clicked, this, [this] { ButtonClicked(true); });
    connect(delete_, &QToolButton::clicked, this, [this] { ButtonClicked(false); });

    PlaceSelectionArrow();
}

void PagedGrid::SetList(List list)
{
    list_ = std::move(list);
}

void PagedGrid::SetBehaviour(const GridBehaviour& behaviour, ArrowMode arrow)
{
    behaviour_ = behaviour;
    arrow_ = arrow;
    PlaceSelectionArrow();
}

// A caption missing from a short list leaves its column head empty, and without names the captions
// name the cells.
void PagedGrid::SetColumns(const QStringList& captions, const QString& item, const QStringList& names)
{
    for (size_t k = 0; k < headers_.size(); ++k)
        headers_[k]->setText(captions.value(int(k)));
    for (UC_Grid* row : rows_)
        row->SetCellNames(item, names.isEmpty() ? captions : names);
}

// Null outside 1 to NbRows. PlaceSelectionArrow relies on this: ArrowRow's 0 becomes a null row,
// and so no arrow.
UC_Grid* PagedGrid::Row(int i) const
{
    return i >= 1 && i <= NbRows() ? rows_[size_t(i - 1)] : nullptr;
}

int PagedGrid::FirstShown() const
{
    return VScroll->value();
}

GridPage PagedGrid::Page() const
{
    // Until SetList has run, the page has no elements and no current one.
    if (!list_.count)
        return GridPage{NbRows(), 0, 1, 0};
    return GridPage{NbRows(), list_.count(), FirstShown(), list_.current()};
}

int PagedGrid::ArrowRow() const
{
    const GridPage page = Page();
    switch (arrow_) {
    // The :: is needed to reach the free function, which this method's own name hides.
    case ArrowMode::kPinned: return ::ArrowRow(page);
    case ArrowMode::kOnPageOnly: return RowOfElement(page, page.current);
    case ArrowMode::kNone: return 0;
    }
    return 0;
}

UC_Grid* PagedGrid::CurrentRow() const
{
    const GridPage page = Page();
    return Row(RowOfElement(page, page.current));
}

void PagedGrid::PlaceSelectionArrow()
{
    Pic_Sel->SetBeside(Row(ArrowRow()));
}

// Moves the bar without starting Scrolled, which would commit typing and refill amid the caller's
// own steps. The bar limits the value to its present range, which FillGrid sets.
void PagedGrid::SetFirstShown(int element)
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    VScroll->setValue(element);
    IsFillingControls = saved;
}

void PagedGrid::FillGrid()
{
    // The earlier state is restored at the end, not simply cleared, because ShowElement calls this
    // with the flag already set.
    const Boolean saved = BeginUpdating(IsFillingControls);
    // The page is read before the bar is touched, since setRange can change the value that Page()
    // reads.
    const GridPage page = Refilled(Page());
    // The range always follows the list, so a hidden bar keeps no maximum
    // from a longer list.
    VScroll->setRange(1, LastPageStart(page));
    VScroll->setValue(page.first);
    VScroll->setVisible(ShowsScrollBar(page));
    for (int i = 1; i <= NbRows(); ++i) {
        UC_Grid* row = Row(i);
        // Element 0 means the row has nothing to show: it is hidden, and fillRow is not called for
        // it.
        const int element = ElementOfRow(page, i);
        row->setVisible(element != 0);
        if (element != 0) {
            row->SetInd(Integer(element));
            list_.fillRow(*row, element);
        }
    }
    PlaceSelectionArrow();
    IsFillingControls = saved;
}

// The first element and the current one must both be set before FillGrid, which reads them back
// through Page(). The old page is taken first for the same reason, and the signal comes last, when
// the grid is up to date.
void PagedGrid::Apply(const GridMove& move, int slot)
{
    const GridPage before = Page();
    SetFirstShown(move.page.first);
    if (move.page.current != before.current)
        list_.setCurrent(Integer(move.page.current));
    FillGrid();
    FocusRow(move.focusRow, slot);
    if (move.page.current != before.current || move.page.first != before.first)
        emit CurrentChanged();
}

void PagedGrid::ShowElement(Integer k)
{
    // Typing is committed before the flag is set, because change handlers return at once while it
    // is set, and before the refill writes stored values into the rows.
    CommitTyping();
    const Boolean saved = BeginUpdating(IsFillingControls);
    const GridMove move = ::ShowElement(Page(), k);
    SetFirstShown(move.page.first);
    list_.setCurrent(Integer(move.page.current));
    FillGrid();
    // The flag is still set, so RowGotFocus returns at once and CurrentChanged is not emitted from
    // there.
    FocusRow(move.focusRow, 1);
    IsFillingControls = saved;
}

// Only the bar moves; the rows change at the next FillGrid.
void PagedGrid::ShowFirstPage()
{
    SetFirstShown(1);
}

// A row also counts as hidden while the form around it is, and then the focus is left alone.
void PagedGrid::FocusRow(int i, int slot)
{
    UC_Grid* row = Row(i);
    if (row && row->isVisible())
        row->FocusOnCell(slot);
}

void PagedGrid::CommitTyping()
{
    CommitPendingInput(this);
}

// Neither commits nor refills, so the cell just entered is left as it is. CurrentChanged is
// emitted even when the current element stays the same.
void PagedGrid::RowGotFocus(int i)
{
    if (IsFillingControls)
        return;
    const GridPage before = Page();
    const GridPage page = RowFocused(before, i);
    if (page.current != before.current)
        list_.setCurrent(Integer(page.current));
    PlaceSelectionArrow();
    emit CurrentChanged();
}

void PagedGrid::RowKey(const GridMove& move, int slot)
{
    const GridPage before = Page();
    if (move.page.first == before.first && move.page.current == before.current) {
        // A move within the page: the row focused makes its element current.
        FocusRow(move.focusRow, slot);
        return;
    }
    // Commit first: Apply refills the rows, which would overwrite the typing.
    CommitTyping();
    Apply(move, slot);
}

void PagedGrid::Scrolled()
{
    if (IsFillingControls)
        return;
    // The bar has already moved, but the rows show the old page until FillGrid, so typing is
    // committed before they are refilled.
    CommitTyping();
    const GridMove move = ::Scrolled(Page(), VScroll->value(), behaviour_);
    if (move.page.current != list_.current())
        list_.setCurrent(Integer(move.page.current));
    FillGrid();
    FocusRow(move.focusRow, 1);
    emit CurrentChanged();
}

void PagedGrid::ButtonClicked(bool add)
{
    if (IsFillingControls)
        return;
    // Nothing is inserted or deleted out of the user's sight.
    if (!AcceptsAddOrDelete(Page(), add)) {
        PlaceSelectionArrow();
        return;
    }
    // The page is read again below, so the connected slot must have changed the list by the time
    // emit returns; a queued connection would run too late.
    if (add)
        emit AddClicked();
    else
        emit DeleteClicked();

    // The least scroll that shows the current element.
    const GridMove move = AfterAddOrDelete(Page());
    SetFirstShown(move.page.first);
    FillGrid();
    FocusRow(move.focusRow, 1);
}
