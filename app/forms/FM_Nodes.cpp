/*
 * Connects a paged grid to the contour nodes held in the global project. The form keeps no copy of
 * them: the grid asks for count, current node and row values through callbacks, and an edit goes
 * to a store function, after which the grid is refilled from the project. IsFillingControls is set
 * during a refill so that cell changes raised by it are not taken for typing.
 */
#include "FM_Nodes.h"

#include "FormTools.h"
#include "PagedGrid.h"

#include "Valuna.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "kernel/BladeNodeEdits.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kNodeGridRows = 10;

GridShape ContourNodeRowShape()
{
    GridShape shape;
    shape.Ctrl = {CT_X, CT_Z};
    shape.CtW = {1325, 1305, 100, 100, 100};
    return shape;
}

TY_BladeContour& Contour()
{
    return Project.RudderData.Blade.Contour;
}

// Nodes are numbered from 1, so the upper bound of the array is also their count and the last
// valid number.
int ContourNodeCount()
{
    return Contour().Nodes.UBound();
}

}  // namespace

FM_Nodes::FM_Nodes(QWidget* parent) : InputForm(parent)
{
    setObjectName(QStringLiteral("FM_Nodes"));
    SetTag(kGraphBlade);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewFormTitle(QStringLiteral("Blade Geometry"), this));

    auto* frame = new QGroupBox(QStringLiteral("Nodes "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    grid_ = new PagedGrid(kNodeGridRows, ContourNodeRowShape(), frame);
    grid_->setObjectName(QStringLiteral("UC_Nodes"));
    grid_->SetColumns({FieldCaption(fields::kBladeNodeX, QStringLiteral(" (m) (*)")),
                       FieldCaption(fields::kBladeNodeZ, QStringLiteral(" (m) (*)"))},
                      QStringLiteral("node"),
                      {FieldCaption(fields::kBladeNodeX, QStringLiteral(" (m)")),
                       FieldCaption(fields::kBladeNodeZ, QStringLiteral(" (m)"))});
    // In order: the count, the current node, how to make a node current, and how to fill one row.
    // All four go to the project when called, so the grid follows changes made elsewhere at its
    // next fill.
    grid_->SetList({
        [] { return ContourNodeCount(); },
        [] { return Contour().CurNode; },
        [](Integer node) { SetCurrentBladeNode(node); },
        [](UC_Grid& row, int node) {
            row.SetX(Contour().Nodes(node).u);
            row.SetZ(Contour().Nodes(node).v);
        },
    });
    frameLayout->addWidget(grid_);
    auto* footnote = new QLabel(QStringLiteral("(*) in the user reference system"), frame);
    footnote->setObjectName(QStringLiteral("Label3"));
    frameLayout->addWidget(footnote);
    layout->addWidget(frame);
    layout->addStretch(1);

    connect(grid_, &PagedGrid::CellChanged, this, [this](int row) {
        if (IsFillingControls)
            return;
        StoreNodeRow(row);
        Ui().RefreshCurrentGraphic();
    });
    connect(grid_, &PagedGrid::CurrentChanged, this, [this] { Refresh(); });
    connect(grid_, &PagedGrid::AddClicked, this, [this] { AddOrDelete(true); });
    connect(grid_, &PagedGrid::DeleteClicked, this, [this] { AddOrDelete(false); });
}

void FM_Nodes::RefreshControls()
{
    // The former state of the flag is put back at the end, so a refill inside a longer update does
    // not end that update early.
    const Boolean saved = BeginUpdating(IsFillingControls);
    grid_->AddButton()->setEnabled(CanAddBladeNodes(Project.ShipData));
    grid_->DeleteButton()->setEnabled(ContourNodeCount() > 0);
    grid_->FillGrid();
    IsFillingControls = saved;
}

void FM_Nodes::PrepareToShow()
{
    // Node 1 on the first page, each time the form is shown; a repaint or a
    // refill keeps the page and what is being typed.
    if (ContourNodeCount() > 0)
        SetCurrentBladeNode(1);
    grid_->ShowFirstPage();
}

void FM_Nodes::ShowPickedItem(ObjectKind kind, Integer index)
{
    if (kind == kBladeNode)
        GetVisibleCurNode(index);
}

void FM_Nodes::GetVisibleCurNode(Integer k)
{
    // A number outside 1 to the count is ignored, and the page and current node stay as they are.
    if (k < 1 || k > ContourNodeCount())
        return;
    grid_->ShowElement(k);
    RefreshControls();
}

void FM_Nodes::Refresh()
{
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}

void FM_Nodes::StoreNodeRow(int i)
{
    const UC_Grid* row = grid_->Row(i);
    const Integer node = row->Ind();
    if (node < 1 || node > ContourNodeCount())
        return;
    // Only the cell that changed is read: the other one shows its stored
    // value rounded to its decimals.
    TY_PointUV value = Contour().Nodes(node);
    // The row has two cells, so a change that is not in X is in Z.
    if (row->IndexCur == row->CT2i(CT_X))
        value.u = TypedValue(row->Cell(CT_X));
    else
        value.v = TypedValue(row->Cell(CT_Z));
    if (StoreBladeNode(node, value))
        Ui().DoEvents();
    // Refilled whether or not the value was stored: a refused one gives way to the stored one.
    RefreshControls();
}

std::optional<TY_PointUV> FM_Nodes::ShownNode() const
{
    const UC_Grid* row = grid_->CurrentRow();
    if (!row || Contour().CurNode < 1 || Contour().CurNode > ContourNodeCount())
        return std::nullopt;
    TY_PointUV value = Contour().Nodes(Contour().CurNode);
    bool typed = TakeTyping(row->Cell(CT_X), value.u);
    // TakeTyping() stands first so that it runs even when X was typed; the other way round, ||
    // would skip Z.
    typed = TakeTyping(row->Cell(CT_Z), value.v) || typed;
    return typed ? std::optional(value) : std::nullopt;
}

void FM_Nodes::AddOrDelete(bool add)
{
    // Read before the nodes change, because the refill below overwrites the typing.
    const std::optional<TY_PointUV> shown = ShownNode();
    if (add)
        InsertBladeNode(shown);
    else
        DeleteCurrentBladeNode(shown);
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}
