/*
 * Ties the section list, the tabs and the two tables to the virtual functions a derived form
 * supplies. A choice in the list, a copy or a delete first changes the current section and then
 * runs ShowChangedList, which refills the controls before it redraws and opens the first page.
 * Table signals go to the store, insert and delete handlers with their row or page. The form must
 * create the list and both tables before it connects them, and IsFillingControls marks the
 * stretches in which control signals are not the user's edits.
 */
#include "SectionForm.h"

#include "FormTools.h"
#include "PagedGrid.h"

#include "Valuna.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

SectionForm::SectionForm(ObjectKind nodeKind, ObjectKind webKind, QWidget* parent)
    : InputForm(parent), nodeKind_(nodeKind), webKind_(webKind)
{
}

// The controls outlive the form's own part: Qt deletes them afterwards, and
// a signal they raise then must not reach a handler the form no longer has.
SectionForm::~SectionForm()
{
    // The null signal and slot drop every connection from the control to this form, lambdas
    // included, because the form is their context object. A control that was never built is
    // skipped.
    for (QObject* control : std::initializer_list<QObject*>{CB_Sec, SSTab1, nodes_, webs_}) {
        if (control)
            disconnect(control, nullptr, this, nullptr);
    }
}

void SectionForm::PrepareToShow()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    // This emits currentChanged when another page was showing, and that connection, unlike the
    // list's, does not test IsFillingControls, so PageClicked can run from here.
    SSTab1->setCurrentIndex(kSectionDataPage);
    SetListIndex(CB_Sec, -1);
    IsFillingControls = saved;
}

void SectionForm::ReInit()
{
    ResetGrids();
}

Integer SectionForm::PickPage() const
{
    return Integer(SSTab1->currentIndex());
}

void SectionForm::ShowPickedItem(ObjectKind kind, Integer index)
{
    if (kind == kSectionLevel)
        GetVisibleCurSect(index);
    else if (kind == nodeKind_)
        GetVisibleElement(kNodesPage, index);
    else if (kind == webKind_)
        GetVisibleElement(kWebsPage, index);
}

void SectionForm::GetVisibleCurSect(Integer position)
{
    // Positions count from 1 and list rows from 0, so position 3 selects row 2. The list's
    // activated signal answers only to the user, hence the direct call to SectionChosen.
    SetListIndex(CB_Sec, position - 1);
    SectionChosen(position);
}

void SectionForm::AddPages(QBoxLayout* layout)
{
    // Tabs get their index in the order they are added, and PickPage and GetVisibleElement rely on
    // it matching the Page enum. The page builders are pure virtual here, so this cannot be called
    // from SectionForm's own constructor.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(BuildSectionDataPage(), QStringLiteral("Section Data"));
    SSTab1->addTab(BuildNodesPage(), QStringLiteral("Nodes"));
    SSTab1->addTab(BuildWebsPage(), QStringLiteral("Webs"));
    layout->addWidget(SSTab1);
}

void SectionForm::AddSectionButtons(QBoxLayout* layout, const QString& namePrefix)
{
    auto* buttons = new QHBoxLayout;
    AddSec = new QPushButton(QStringLiteral("Add Section"), this);
    AddSec->setObjectName(namePrefix + QStringLiteral("AddSec"));
    DelSec = new QPushButton(QStringLiteral("Delete Section"), this);
    DelSec->setObjectName(namePrefix + QStringLiteral("DelSec"));
    DelSec->setToolTip(QStringLiteral("Delete the current section"));
    CopySec = new QPushButton(QStringLiteral("Copy Section"), this);
    CopySec->setObjectName(namePrefix + QStringLiteral("CopySec"));
    CopySec->setToolTip(QStringLiteral("Make a copy of the current section"));
    for (QPushButton* button : {AddSec, DelSec, CopySec})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(DelSec, &QPushButton::clicked, this, [this] { DelSecClicked(); });
    connect(CopySec, &QPushButton::clicked, this, [this] { CopySecClicked(); });
}

void SectionForm::ConnectListAndPages()
{
    // Turns the row into a position: row 4 gives 5, and -1 is raised to 0 and gives 1.
    connect(CB_Sec, &QComboBox::activated, this, [this](int index) {
        if (!IsFillingControls)
            SectionChosen(Integer(std::max(index, 0) + 1));
    });
    // Connected after AddPages, so the currentChanged that the first added tab emits does not
    // reach PageClicked.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) { PageClicked(page); });
}

void SectionForm::ConnectGrid(Page page)
{
    PagedGrid* grid = GridOf(page);
    if (page == kNodesPage)
        connect(grid, &PagedGrid::CellChanged, this, [this](int row) { StoreNodeRow(row); });
    else
        connect(grid, &PagedGrid::CellChanged, this, [this](int row) { StoreWebRow(row); });
    connect(grid, &PagedGrid::CurrentChanged, this, [this] { CurrentMoved(); });
    connect(grid, &PagedGrid::AddClicked, this, [this, page] { InsertOrDelete(page, true); });
    connect(grid, &PagedGrid::DeleteClicked, this, [this, page] { InsertOrDelete(page, false); });
}

PagedGrid* SectionForm::GridOf(Page page) const
{
    // Any page other than the nodes page, kSectionDataPage included, gives the web table.
    return page == kNodesPage ? nodes_ : webs_;
}

void SectionForm::SectionChosen(Integer position)
{
    MakeSectionCurrent(position);
    ShowChangedList(true);
}

void SectionForm::CopySecClicked()
{
    // When the kernel did nothing, the controls, the drawing and the page shown stay as they are.
    if (CopyCurrentSection())
        ShowChangedList(false);
}

void SectionForm::DelSecClicked()
{
    if (DeleteCurrentSection())
        ShowChangedList(true);
}

void SectionForm::ShowChangedList(bool processEvents)
{
    RefreshControls();
    if (processEvents)
        Ui().DoEvents();
    Ui().RefreshCurrentGraphic();
    ShowFirstPage();
}

void SectionForm::FocusName()
{
    if (CanTakeFocus(TX_Name))
        TX_Name->setFocus(Qt::OtherFocusReason);
}

void SectionForm::OpenTablePage(Page page, bool onFirst)
{
    PagedGrid* grid = GridOf(page);
    grid->ShowFirstPage();
    // The current element is set before the refresh, so the refill already shows it as current. An
    // empty table makes nothing current.
    if (onFirst && ElementCount(page) > 0)
        MakeElementCurrent(page, 1);
    RefreshControls();
    const Boolean saved = BeginUpdating(IsFillingControls);
    // A row that is not visible gets no focus, and Qt also counts it as not visible while the form
    // itself is hidden.
    if (onFirst && grid->Row(1)->isVisible())
        grid->Row(1)->FocusOnCell(1);
    IsFillingControls = saved;
}

void SectionForm::CurrentMoved()
{
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}

void SectionForm::GetVisibleElement(Page page, Integer k)
{
    if (k < 1 || k > ElementCount(page))
        return;
    // Only the table on display is turned to the element and focused; for a hidden page the
    // element just becomes current, so focus is not pulled to a page out of sight.
    if (SSTab1->currentIndex() == page)
        GridOf(page)->ShowElement(k);
    else
        MakeElementCurrent(page, k);
    RefreshControls();
}

void SectionForm::ResetGridPages()
{
    for (PagedGrid* grid : {nodes_, webs_}) {
        grid->AddButton()->setEnabled(false);
        grid->DeleteButton()->setEnabled(false);
        grid->ShowFirstPage();
    }
}

void SectionForm::KeepThicknessPlaces()
{
    // A box layout closes the gap of a hidden widget unless its policy retains the size. Every row
    // is set, and the table must have a CT_TH box, since Cell returns null without one.
    for (int i = 1; i <= nodes_->NbRows(); ++i) {
        QWidget* thickness = nodes_->Row(i)->Cell(CT_TH);
        QSizePolicy policy = thickness->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        thickness->setSizePolicy(policy);
    }
}

Integer SectionForm::ChangedElement(Page page, int row) const
{
    if (IsFillingControls)
        return 0;
    // The row's own number is the element, not its place on the page: with 9 elements, row 2
    // showing 7 gives 7, and a row numbered 10 gives 0.
    const Integer k = GridOf(page)->Row(row)->Ind();
    return k >= 1 && k <= ElementCount(page) ? k : 0;
}

const UC_Grid* SectionForm::CurrentElementRow(Page page) const
{
    // The row is null while the current element is scrolled off the page, so callers must test the
    // result even when an element is current.
    const UC_Grid* row = GridOf(page)->CurrentRow();
    const Integer k = CurrentElement(page);
    return row && k >= 1 && k <= ElementCount(page) ? row : nullptr;
}
