/*
 * Shows the blade's stiffeners in a paged grid on one tab page, and its plates with their
 * thicknesses and reinforcements on the other. The current stiffener and current plate live in the
 * project's blade, while the plates selected in the list are kept through TraceInfo.Style. Edits
 * are stored first, then RefreshControls() refills both pages from the project. IsFillingControls,
 * and signal blockers on the plate list, keep the form's own filling from being handled as user
 * input. shownPage_ remembers the page being left, which decides what a change of tab does.
 */
#include "FM_Stiff.h"

#include "FormTools.h"
#include "PagedGrid.h"

#include "Valuna.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "graphics/ObjectPicking.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kStiffenerGridRows = 5;

// A row of the stiffener table: the orientation list, the position and the
// angle, in twips.
GridShape StiffenerRowShape()
{
    GridShape shape;
    shape.Ctrl = {CT_CB, CT_X, CT_TH};
    shape.CtW = {1400, 780, 780, 100, 100};
    shape.ListType = kListStiffener;
    return shape;
}

TY_Blade& Blade()
{
    return Project.RudderData.Blade;
}

int StiffenerCount()
{
    return Blade().Stiffeners.UBound();
}

int PlateCount()
{
    return Blade().Plates.UBound();
}

QString PlateItemText(int plate)
{
    return QStringLiteral("Plate Nb. %1").arg(plate);
}

// The type the plates shown share; none where they differ.
void ShowReinforcement(QComboBox* list, const ValueField& field, const std::optional<Long>& type)
{
    if (type)
        SelectFieldCode(list, field, *type);
    else
        SelectCodeItem(list, -1, 0, true);
    list->setToolTip(type ? ReinforcementName(*type) : QString());
}

// An empty box stands for plates that differ, which is not the same as 0. ReadPlateInput() in turn
// takes an empty box as no input, so showing differing plates does not level them.
void ShowThickness(Valuna* box, const std::optional<Single>& thickness)
{
    if (thickness)
        box->SetSingleValue(*thickness);
    else
        box->SetText(QString());
}

}  // namespace

FM_Stiff::FM_Stiff(QWidget* parent) : InputForm(parent)
{
    setObjectName(QStringLiteral("FM_Stiff"));
    SetTag(kGraphBlade);
    auto* layout = new QVBoxLayout(this);
    QLabel* title = NewFormTitle(QStringLiteral("Stiffening and Reinforcement"), this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* material = new QGridLayout;
    CB_BMat = NewMaterialList(this);
    CB_BMat->setObjectName(QString::fromUtf8(fields::kBladeMaterial.box));
    AddInputRow(material, FieldCaption(fields::kBladeMaterial, QStringLiteral(":")), CB_BMat);
    layout->addLayout(material);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Created without a parent: addTab() hands the page over to the tab widget.
    auto* stiffening = new QWidget;
    BuildStiffeningPage(stiffening);
    SSTab1->addTab(stiffening, QStringLiteral("Stiffening"));
    auto* scantling = new QWidget;
    BuildScantlingPage(scantling);
    SSTab1->addTab(scantling, QStringLiteral("Scantling"));
    layout->addWidget(SSTab1);
    layout->addStretch(1);

    connect(CB_BMat, &QComboBox::activated, this, [this] { MaterialChosen(); });
    // Connected after both pages are in place, because adding the first tab already changes the
    // current page and would call PageChanged() during construction.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) { PageChanged(page); });
}

void FM_Stiff::BuildStiffeningPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    grid_ = new PagedGrid(kStiffenerGridRows, StiffenerRowShape(), page);
    grid_->setObjectName(QStringLiteral("UC_Stif"));
    // The narrow cells take their captions on two lines.
    grid_->SetColumns({FieldCaption(fields::kStiffenerOrientation), FieldCaption(fields::kStiffenerPosition, QStringLiteral("\n(m)")),
                       FieldCaption(fields::kStiffenerAngle, QStringLiteral("\n(deg.)"))},
                      QStringLiteral("stiffener"),
                      {FieldCaption(fields::kStiffenerOrientation), FieldCaption(fields::kStiffenerPosition, QStringLiteral(" (m)")),
                       FieldCaption(fields::kStiffenerAngle, QStringLiteral(" (deg.)"))});
    // The callbacks look up the blade at each call, so a row shows what the project holds at the
    // moment it is filled.
    grid_->SetList({
        [] { return StiffenerCount(); },
        [] { return Blade().CurStiffener; },
        [](Integer stiffener) { SetCurrentStiffener(stiffener); },
        [](UC_Grid& row, int stiffener) {
            const TY_Stiffener& s = Blade().Stiffeners(stiffener);
            // The list enables the cells its choice uses.
            row.SelectListCode(fields::kStiffenerOrientation, s.Orientation);
            row.SetX(s.Position);
            row.SetTh(s.Angle);
        },
    });
    layout->addWidget(grid_);
    layout->addStretch(1);

    // A typed cell and a choice in the list arrive at the same method; the flag tells it which of
    // the two to read.
    connect(grid_, &PagedGrid::CellChanged, this, [this](int row) { StoreStiffenerRow(row, false); });
    connect(grid_, &PagedGrid::ListClicked, this, [this](int row) { StoreStiffenerRow(row, true); });
    connect(grid_, &PagedGrid::CurrentChanged, this, [this] { RefreshAndRedraw(); });
    connect(grid_, &PagedGrid::AddClicked, this, [this] { AddOrDelete(true); });
    connect(grid_, &PagedGrid::DeleteClicked, this, [this] { AddOrDelete(false); });
}

void FM_Stiff::BuildScantlingPage(QWidget* page)
{
    // The plate list with its steps beside it; under them, across the page,
    // the reinforcements, whose lists hold long names.
    auto* layout = new QVBoxLayout(page);
    auto* plates = new QHBoxLayout;
    LI_EPP = new QListWidget(page);
    LI_EPP->setObjectName(QStringLiteral("LI_EPP"));
    LI_EPP->setAccessibleName(QStringLiteral("Plates"));
    // Several plates can be selected at once; the inputs then show what they have in common, and
    // an edit is meant for all of them.
    LI_EPP->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Fixed pitch, so the numbers of the items line up.
    LI_EPP->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for one and a half times a three-digit item. "Plate Nb. 888" has 13 characters, so at 8
    // pixels each the width is 104 * 3 / 2 = 156.
    LI_EPP->setFixedWidth(LI_EPP->fontMetrics().horizontalAdvance(PlateItemText(888)) * 3 / 2);
    plates->addWidget(LI_EPP);

    auto* steps = new QGridLayout;
    const QString stepCaptions[] = {QStringLiteral("Previous  Plate"), QStringLiteral("Next Plate")};
    // The & marks the shortcut character and is not drawn, so the buttons read << and >>.
    const QString stepTexts[] = {QStringLiteral("<&<"), QStringLiteral("&>>")};
    for (int i = 0; i < 2; ++i) {
        BT_IEPP[size_t(i)] = new QPushButton(stepTexts[i], page);
        BT_IEPP[size_t(i)]->setObjectName(QStringLiteral("BT_IEPP_%1").arg(i));
        // simplified() reduces the double space in the first caption to one.
        BT_IEPP[size_t(i)]->setAccessibleName(stepCaptions[i].simplified());
        BT_IEPP[size_t(i)]->setFixedWidth(BT_IEPP[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("<<<<<")));
        auto* caption = new QLabel(stepCaptions[i], page);
        caption->setBuddy(BT_IEPP[size_t(i)]);
        steps->addWidget(BT_IEPP[size_t(i)], i, 0);
        steps->addWidget(caption, i, 1);
        connect(BT_IEPP[size_t(i)], &QPushButton::clicked, this, [this, i] { StepPlate(i == 0 ? -1 : 1); });
    }
    steps->setColumnStretch(1, 1);
    // The empty third row takes the spare height and keeps the two buttons at the top.
    steps->setRowStretch(2, 1);
    plates->addLayout(steps, 1);
    layout->addLayout(plates);

    auto* inputs = new QVBoxLayout;
    inputs->addWidget(BuildReinforcementFrame(0));
    inputs->addWidget(BuildReinforcementFrame(1));
    notice_ = new QLabel(QStringLiteral("Input thickness first!"), page);
    notice_->setObjectName(QStringLiteral("Label4_4"));
    QPalette red = notice_->palette();
    red.setColor(QPalette::WindowText, QColor(128, 0, 0));
    notice_->setPalette(red);
    inputs->addWidget(notice_);
    inputs->addStretch(1);
    layout->addLayout(inputs, 1);

    connect(LI_EPP, &QListWidget::itemSelectionChanged, this, [this] { PlateSelectionChanged(); });
}

// The index, 0 or 1, picks the matching entry in kReinforcements, CB_Reinf and TX_thick alike. The
// frame is made without a parent and gets one from the layout the caller adds it to.
QWidget* FM_Stiff::BuildReinforcementFrame(int which)
{
    const fields::ReinforcementFields& reinforcement = fields::kReinforcements[which];
    auto* frame = new QGroupBox(FieldCaption(reinforcement.type));
    frame->setObjectName(QStringLiteral("Frame%1").arg(which + 1));
    auto* grid = new QGridLayout(frame);
    // A reference to the member pointer, so that the assignment below fills CB_Reinf itself.
    QComboBox*& list = CB_Reinf[size_t(which)];
    list = new QComboBox(frame);
    list->setObjectName(QString::fromUtf8(reinforcement.type.box));
    list->setAccessibleName(FieldCaption(reinforcement.type));
    FitListToItems(list);
    for (const Long code : FieldCodes(reinforcement.type, Project.ShipData))
        AddItemData(list, ReinforcementName(code), code);
    grid->addWidget(list, 0, 0, 1, 3);
    // The frame's title names the thickness: its own caption is short.
    Valuna*& box = TX_thick[size_t(which)];
    box = NewFieldBox(frame, reinforcement.thickness);
    // Wide enough for eight characters, plus 12 pixels for the edges of the box.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 12);
    AddInputRow(grid, QStringLiteral("Thickness:"), box, QStringLiteral("(%1)").arg(FieldUnit(reinforcement.thickness)));
    box->setAccessibleName(FieldCaption(reinforcement.thickness));

    connect(list, &QComboBox::activated, this, [this, which] { PlateInputChanged(which, true); });
    connect(box, &Valuna::Change, this, [this, which] { PlateInputChanged(which, false); });
    connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    return frame;
}

// ---- Showing the project

void FM_Stiff::RefreshControls()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    FillMaterialList(CB_BMat, Project.ShipData);
    SelectMaterialItem(CB_BMat, Blade().Contour.iMat);

    SetCurrentPlate(Blade().CurPlate);
    // Must come before the inputs and the step buttons are refreshed: it may clear the plate
    // selection, and both of them depend on it.
    KeepPlateListInStep();
    RefreshPlateInputs();
    RefreshPlateSteps();

    // Stiffeners can be added once the contour has nodes; deleting also needs at least one
    // stiffener.
    const bool hasNodes = Blade().Contour.Nodes.IsDim();
    grid_->AddButton()->setEnabled(hasNodes);
    grid_->DeleteButton()->setEnabled(hasNodes && StiffenerCount() > 0);
    // The current number can fall outside the array when the stiffeners change: with 4 left and
    // number 5 current, the grid returns to stiffener 1 and its first page before it is filled.
    if (StiffenerCount() > 0 && !Blade().Stiffeners.InBounds(Blade().CurStiffener)) {
        SetCurrentStiffener(1);
        grid_->ShowFirstPage();
    }
    grid_->FillGrid();
    IsFillingControls = saved;
}

void FM_Stiff::PrepareToShow()
{
    // While the flag is set, PageChanged() just records the page. Without it, the switch of tab
    // would run BackToFirstStiffener(), which redraws and moves the focus.
    const Boolean saved = BeginUpdating(IsFillingControls);
    SSTab1->setCurrentIndex(kStiffeningPage);
    shownPage_ = kStiffeningPage;
    IsFillingControls = saved;
    if (StiffenerCount() > 0)
        SetCurrentStiffener(1);
    grid_->ShowFirstPage();
}

Integer FM_Stiff::PickPage() const
{
    // What can be picked on the drawing follows the page in front: plates on the scantling page,
    // stiffeners otherwise.
    return SSTab1->currentIndex() == kScantlingPage ? kPlatesPage : kStiffenersPage;
}

void FM_Stiff::ShowPickedItem(ObjectKind kind, Integer index)
{
    if (kind == kStiffener) {
        GetVisibleCurStiff(index);
    } else if (kind == kPlate) {
        // The old selection goes first, so that the picked plate is the one selected.
        ClearPlateSelection(TraceInfo.Style);
        GetVisibleCurEPP(index);
    }
}

void FM_Stiff::GetVisibleCurStiff(Integer k)
{
    // A number outside the array is ignored.
    if (!Blade().Stiffeners.InBounds(k))
        return;
    grid_->ShowElement(k);
    RefreshControls();
}

void FM_Stiff::GetVisibleCurEPP(Integer k)
{
    // Held across the whole sequence. RefreshControls() saves and restores the flag itself, and as
    // it finds it set it leaves it set, so the last line here is what ends the update.
    const Boolean saved = BeginUpdating(IsFillingControls);
    SetCurrentPlate(k);
    KeepPlateListInStep();
    // Takes the current plate from the blade and not k, so that the list shows whichever plate
    // SetCurrentPlate() settled on.
    SelectPlateItem(Blade().CurPlate);
    RefreshControls();
    IsFillingControls = saved;
}

void FM_Stiff::RefreshPlateInputs()
{
    // The plates that the inputs stand for, derived from the blade and the selection in the list.
    const std::vector<Integer> plates = EditedPlates(Blade(), TraceInfo.Style);
    if (plates.empty()) {
        // No plate to show: zeros, nothing to type into.
        for (Valuna* box : TX_thick) {
            box->SetSingleValue(0);
            box->setEnabled(false);
        }
        ShowReinforcement(CB_Reinf[0], fields::kReinforcements[0].type, 0);
        // ShowReinforcement() has just set the name of type 0 as tooltip; with no plate to show,
        // it is taken away again.
        CB_Reinf[0]->setToolTip(QString());
        EnableInput(CB_Reinf[1], false);
        ShowReinforcement(CB_Reinf[1], fields::kReinforcements[1].type, 0);
        CB_Reinf[1]->setToolTip(QString());
        notice_->setVisible(true);
        return;
    }
    ShowPlateInputs(CommonPlateInputs(Blade().Plates, plates));
}

void FM_Stiff::ShowPlateInputs(const PlateInputs& inputs)
{
    // Undoes the disabling done while there was no plate to show.
    for (Valuna* box : TX_thick)
        box->setEnabled(true);
    ShowThickness(TX_thick[0], inputs.Thick1);
    ShowReinforcement(CB_Reinf[0], fields::kReinforcements[0].type, inputs.ReinfType1);
    // Filled before the test below, which reads this box. A common second thickness of 0 disables
    // the second list and shows the notice, 10 enables it, and differing thicknesses leave Thick2
    // empty, which enables it as well.
    ShowThickness(TX_thick[1], inputs.Thick2);
    // A second choice needs its thickness first; plates that differ in it
    // may each have one.
    const bool second = !inputs.Thick2 || TX_thick[1]->SingleValue() != 0;
    EnableInput(CB_Reinf[1], second);
    // Shown greyed while disabled: what a thickness typed then confirms.
    ShowReinforcement(CB_Reinf[1], fields::kReinforcements[1].type, inputs.ReinfType2);
    notice_->setVisible(!second);
}

void FM_Stiff::RefreshPlateSteps()
{
    const PlateSteps steps = PlateStepsOf(Blade(), TraceInfo.Style);
    BT_IEPP[0]->setEnabled(steps.previous);
    BT_IEPP[1]->setEnabled(steps.next);
}

void FM_Stiff::KeepPlateListInStep()
{
    // Comparing counts is enough for the texts, since an item holds nothing but its number. With
    // equal counts the items and the user's selection stay untouched.
    if (LI_EPP->count() == PlateCount())
        return;
    // The plates were rebuilt or given back by Undo: the items and the
    // selection of the old ones go.
    FillPlateList();
    ClearPlateSelection(TraceInfo.Style);
    SelectPlateItem(Blade().CurPlate);
}

void FM_Stiff::FillPlateList()
{
    // Clearing and refilling would otherwise report selection changes while the list is half
    // built.
    const QSignalBlocker quiet(LI_EPP);
    LI_EPP->clear();
    for (int plate = 1; plate <= PlateCount(); ++plate)
        LI_EPP->addItem(PlateItemText(plate));
}

void FM_Stiff::SelectPlateItem(Integer plate)
{
    // Keeps PlateSelectionChanged() from running when code makes the selection.
    const QSignalBlocker quiet(LI_EPP);
    LI_EPP->clearSelection();
    // Plate 1 is row 0. For a number without a row, item() returns null, and the list is left with
    // nothing selected.
    if (QListWidgetItem* item = LI_EPP->item(plate - 1)) {
        item->setSelected(true);
        LI_EPP->setCurrentItem(item, QItemSelectionModel::Current);
        LI_EPP->scrollToItem(item);
    }
}

// Turns rows into plate numbers, in ascending order: rows 0 and 2 selected give 1 and 3.
std::vector<Integer> FM_Stiff::SelectedItems() const
{
    std::vector<Integer> plates;
    for (int row = 0; row < LI_EPP->count(); ++row)
        if (LI_EPP->item(row)->isSelected())
            plates.push_back(Integer(row + 1));
    return plates;
}

// ---- Pages

void FM_Stiff::PageChanged(int page)
{
    // The page left is read before it is overwritten. The new one is recorded even during a fill,
    // so shownPage_ stays in step with the tabs.
    const int left = shownPage_;
    shownPage_ = page;
    if (IsFillingControls)
        return;
    // Coming from the stiffening page sets up the plate list afresh; going back starts again at
    // stiffener 1.
    if (page == kScantlingPage && left == kStiffeningPage)
        OpenScantling();
    else if (page == kStiffeningPage)
        BackToFirstStiffener();
}

void FM_Stiff::BackToFirstStiffener()
{
    if (StiffenerCount() > 0)
        SetCurrentStiffener(1);
    grid_->ShowFirstPage();
    RefreshAndRedraw();
    // The focus stays where it is when the first row is missing or hidden.
    if (UC_Grid* row = grid_->Row(1); row && row->isVisible())
        row->FocusOnCell(1);
}

void FM_Stiff::OpenScantling()
{
    // Covers the rebuilding of the list and its selection. The flag is restored before
    // RefreshAndRedraw(), which sets it for its own fill.
    const Boolean saved = BeginUpdating(IsFillingControls);
    OpenPlatesPage();
    ClearPlateSelection(TraceInfo.Style);
    FillPlateList();
    SelectPlateItem(Blade().CurPlate);
    IsFillingControls = saved;
    RefreshAndRedraw();
    // The box is disabled when there is no plate to edit, and then it does not get the focus.
    if (TX_thick[0]->isEnabled())
        TX_thick[0]->setFocus(Qt::OtherFocusReason);
}

// ---- Edits

void FM_Stiff::RefreshAndRedraw()
{
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}

void FM_Stiff::MaterialChosen()
{
    if (IsFillingControls)
        return;
    // Item 0 is material 1. The second argument tells the store function whether the scantling
    // page is in front.
    if (ChosenIndex(CB_BMat) >= 0
        && StoreBladeMaterial(ChosenIndex(CB_BMat) + 1, SSTab1->currentIndex() == kScantlingPage))
        Ui().DoEvents();
    RefreshControls();
}

void FM_Stiff::StoreStiffenerRow(int i, bool listChosen)
{
    if (IsFillingControls)
        return;
    UC_Grid* row = grid_->Row(i);
    // The row's own number says which stiffener it shows, as i is merely its place on the page.
    const Integer number = row->Ind();
    if (!Blade().Stiffeners.InBounds(number))
        return;
    // Only what the user changed is read: the other cells show their
    // stored values rounded to their decimals.
    StiffenerValues values = StiffenerValuesOf(Blade().Stiffeners(number));
    // Exactly one value can differ from the stored ones: a position typed as 2.5 changes Position
    // and leaves orientation and angle alone. A list without a choice keeps the stored orientation
    // through value_or().
    if (listChosen)
        values.Orientation = ChosenFieldCode(row->List(), fields::kStiffenerOrientation).value_or(values.Orientation);
    else if (row->IndexCur == row->CT2i(CT_X))
        values.Position = TypedValue(row->Cell(CT_X));
    else if (row->IndexCur == row->CT2i(CT_TH))
        values.Angle = TypedValue(row->Cell(CT_TH));
    // Made current before the store and the refill, so that grid and drawing show the edited
    // stiffener as the current one.
    SetCurrentStiffener(number);
    if (StoreStiffener(number, values))
        Ui().DoEvents();
    RefreshAndRedraw();
    // Done after the refill, which selects the orientation again and with it sets which cells are
    // enabled.
    if (listChosen)
        row->FocusOnCell(1);
}

// Lays uncommitted typing over the stored current stiffener: position 1.2 and angle 45 stored, 50
// typed as angle, gives 1.2 and 50. Orientation is not looked at, since a choice in the list is
// passed on at once. Without typing the result is empty.
std::optional<StiffenerValues> FM_Stiff::ShownStiffener() const
{
    const UC_Grid* row = grid_->CurrentRow();
    if (!row || !Blade().Stiffeners.InBounds(Blade().CurStiffener))
        return std::nullopt;
    StiffenerValues values = StiffenerValuesOf(Blade().Stiffeners(Blade().CurStiffener));
    bool typed = TakeTyping(row->Cell(CT_X), values.Position);
    // The call stands before || so that the angle is read even when a position was typed.
    typed = TakeTyping(row->Cell(CT_TH), values.Angle) || typed;
    return typed ? std::optional(values) : std::nullopt;
}

void FM_Stiff::AddOrDelete(bool add)
{
    // Must precede the insertion or deletion, as the refill afterwards overwrites the typing.
    const std::optional<StiffenerValues> shown = ShownStiffener();
    if (add)
        InsertStiffener(shown);
    else
        DeleteCurrentStiffener(shown);
    RefreshAndRedraw();
}

void FM_Stiff::PlateSelectionChanged()
{
    if (IsFillingControls)
        return;
    // With differing counts the items belong to earlier plates and their numbers cannot be used;
    // the refill rebuilds the list and this selection is dropped.
    if (LI_EPP->count() != PlateCount()) {
        RefreshControls();
        return;
    }
    const std::vector<Integer> selected = SelectedItems();
    SetPlateSelection(TraceInfo.Style, selected, Integer(PlateCount()));
    // A single selected plate also becomes the current one; with none or several the current plate
    // stays.
    if (selected.size() == 1)
        SetCurrentPlate(selected.front());
    // Just the plate inputs and step buttons are refilled, which leaves the selection the user is
    // making alone.
    const Boolean saved = BeginUpdating(IsFillingControls);
    RefreshPlateInputs();
    RefreshPlateSteps();
    IsFillingControls = saved;
    Ui().RefreshCurrentGraphic();
}

void FM_Stiff::StepPlate(int step)
{
    if (IsFillingControls)
        return;
    // Worked out again at the click. If there is no plate in that direction, the button is
    // disabled and nothing moves.
    const PlateSteps steps = PlateStepsOf(Blade(), TraceInfo.Style);
    if (!(step < 0 ? steps.previous : steps.next)) {
        BT_IEPP[step < 0 ? 0 : 1]->setEnabled(false);
        return;
    }
    // A step ends a multiple selection and goes on from the current plate: from plate 4, Next
    // leads to 5 and Previous to 3.
    ClearPlateSelection(TraceInfo.Style);
    GetVisibleCurEPP(Integer(Blade().CurPlate + step));
    Ui().RefreshCurrentGraphic();
}

PlateInputs FM_Stiff::ReadPlateInput(int which, bool list) const
{
    // Only the input the user changed: an empty box or a list without
    // choice leaves each plate its own value.
    PlateInputs inputs;
    const Valuna* box = TX_thick[size_t(which)];
    const int index = ChosenIndex(CB_Reinf[size_t(which)]);
    // These references point into the result, so what is assigned below lands in the first or
    // second pair. Members left empty mean unchanged.
    std::optional<Single>& thickness = which == 0 ? inputs.Thick1 : inputs.Thick2;
    std::optional<Long>& type = which == 0 ? inputs.ReinfType1 : inputs.ReinfType2;
    if (!list && !box->Text().trimmed().isEmpty())
        thickness = TypedValue(box);
    if (list && index >= 0)
        type = index;
    return inputs;
}

void FM_Stiff::PlateInputChanged(int which, bool list)
{
    if (IsFillingControls)
        return;
    if (StorePlateInputs(ReadPlateInput(which, list)))
        Ui().DoEvents();
    // The refill also applies the rule for the second list: once a second thickness other than 0
    // is stored, the list is enabled and the notice disappears. A refused input returns to the
    // stored value.
    RefreshControls();
}
