/*
 * Keeps a form of three pages in step with the blade sections held in the global Project. An edit
 * runs in a circle: the control's signal reaches a Store method, which reads the input that
 * changed, hands the values to an edit function and then calls RefreshControls to fill the
 * controls again from the project. IsFillingControls is raised during that filling, so that
 * changes it causes are not stored as edits. The form keeps no pointer to the current section
 * between events; the file's local helpers look it up on each call.
 */
#include "FM_BladeSec.h"

#include "FormTools.h"
#include "PagedGrid.h"

#include "Valuna.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/InputObjects.h"
#include "core/UiServices.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

constexpr int kRows = 5;

// The texts are compared as well as shown: StoreSymmetry recognises the choice by kNotSymmetric,
// and ShowSegmentInfo relies on the symmetric entry standing at index 0 and the other at index 1.
const QString kSymmetric = QStringLiteral("0 - Yes");
const QString kNotSymmetric = QStringLiteral("1 - No");

// The result can be null. ShownCount and ShownCurrent turn that into 0, so a current node or web
// number above 0 implies that a section exists and may be dereferenced.
const TY_BladeSection* ShownSection()
{
    return CurrentBladeSection(Project.RudderData.Blade);
}

// The nodes (page 1) or webs (page 2) of the current section, and the
// current one of them.
Integer ShownCount(int page)
{
    const TY_BladeSection* section = ShownSection();
    if (!section)
        return 0;
    // The upper bound serves as the count because nodes and webs are numbered from 1; an array
    // never dimensioned gives 0.
    return Integer(page == FM_BladeSec::kNodesPage ? section->Nodes.UBound() : section->WebPos.UBound());
}

// The number is returned as stored, without a check against the count. Code that uses it as an
// index, such as StoreSymmetry, has to compare the two itself.
Integer ShownCurrent(int page)
{
    const TY_BladeSection* section = ShownSection();
    if (!section)
        return 0;
    return page == FM_BladeSec::kNodesPage ? section->CurNode : section->CurWeb;
}

// The second coordinate sits in the CT_Z cell although the node's value is called Y. The row
// filler, StoreNodeRow and ShownNode depend on the same pairing.
GridShape BladeSectionNodeShape()
{
    GridShape shape;
    shape.Ctrl = {CT_X, CT_Z, CT_TH, CT_NONE, CT_NONE};
    shape.CtW = {970, 990, 900, 100, 100};
    shape.ListType = kListYesNo;
    return shape;
}

// The CT_Y cell carries the web's thickness, not a coordinate; the row filler, StoreWebRow and
// ShownWeb have to agree on that.
GridShape BladeSectionWebShape()
{
    GridShape shape;
    shape.Ctrl = {CT_X, CT_Y, CT_NONE, CT_NONE, CT_NONE};
    shape.CtW = {970, 990, 100, 100, 100};
    shape.ListType = kListHorizontalVertical;
    return shape;
}

// The inputs of the grid take the room its captions leave: long names and
// section labels stay readable.
void WidenInputColumn(QGridLayout* grid)
{
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
}

QLabel* NewSegmentLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

}  // namespace

FM_BladeSec::FM_BladeSec(QWidget* parent) : SectionForm(kSectionNode, kSectionWeb, parent)
{
    setObjectName(QStringLiteral("FM_BladeSec"));
    SetTag(kGraphSection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewFormTitle(QStringLiteral("Rudder blade section"), this));

    // The list stands under its caption, across the form: the labels of
    // long section names stay readable.
    CB_Sec = new QComboBox(this);
    CB_Sec->setObjectName(QStringLiteral("CB_Sec"));
    layout->addWidget(NewCaptionOf(CB_Sec, QStringLiteral("Blade Section:"), this));
    layout->addWidget(CB_Sec);

    // In the body of this constructor virtual calls reach this class's page builders; while the
    // base is being constructed they would not.
    AddPages(layout);

    AddSectionButtons(layout, QString());
    layout->addStretch(1);

    ConnectListAndPages();
    connect(AddSec, &QPushButton::clicked, this, [this] { AddSecClicked(); });
}

QWidget* FM_BladeSec::BuildSectionDataPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* texts = new QGridLayout;
    TX_Name = new Valuna(page);
    TX_Name->setObjectName(QStringLiteral("TX_Name"));
    TX_Name->SetNumeric(false);
    AddInputRow(texts, QStringLiteral("Name:"), TX_Name);
    CB_Loc = new QComboBox(page);
    CB_Loc->setObjectName(QString::fromUtf8(fields::kBladeSectionLocation.box));
    AddInputRow(texts, FieldCaption(fields::kBladeSectionLocation, QStringLiteral(":")), CB_Loc);
    WidenInputColumn(texts);
    layout->addLayout(texts);
    // The level has a grid of its own, so the stretched column of the name and location inputs
    // does not affect its row.
    auto* level = new QGridLayout;
    TX_Z = NewFieldBox(page, fields::kBladeSectionLevel);
    AddFieldRow(level, fields::kBladeSectionLevel, TX_Z, QStringLiteral(":"));
    layout->addLayout(level);
    Lab_Help = new QLabel(QStringLiteral("Add a section to show data!"), page);
    Lab_Help->setObjectName(QStringLiteral("Lab_Help"));
    Lab_Help->setStyleSheet(QStringLiteral("color: blue"));
    layout->addWidget(Lab_Help);
    layout->addStretch(1);

    // The box travels with the connection, which is how StoreSectionData knows the one field to
    // store.
    for (Valuna* box : {TX_Name, TX_Z})
        connect(box, &Valuna::Change, this, [this, box] { HeaderEdited(box); });
    connect(TX_Name, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    // After Z the focus returns to the section list.
    connect(TX_Z, &Valuna::EnterKey, this, [this] { CB_Sec->setFocus(Qt::TabFocusReason); });
    // Enter is served by the connection above; leaving with Tab shows only as a loss of focus,
    // which eventFilter picks up.
    TX_Z->installEventFilter(this);
    // The activated signal reports choices made by the user and not changes made in code, so
    // refilling the list does not come back as an edit.
    connect(CB_Loc, &QComboBox::activated, this, [this] { HeaderEdited(CB_Loc); });
    return page;
}

QWidget* FM_BladeSec::BuildNodesPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    nodes_ = new PagedGrid(kRows, BladeSectionNodeShape(), page);
    nodes_->setObjectName(QStringLiteral("UC_Nodes"));
    nodes_->SetColumns({FieldCaption(fields::kBladeSectionNodeX, QStringLiteral("\n(m)")),
                        FieldCaption(fields::kBladeSectionNodeY, QStringLiteral("\n(m)")),
                        FieldCaption(fields::kBladeSectionThickness, QStringLiteral("\n(mm)"))},
                       QStringLiteral("node"),
                       {FieldCaption(fields::kBladeSectionNodeX, QStringLiteral(" (m)")),
                        FieldCaption(fields::kBladeSectionNodeY, QStringLiteral(" (m)")),
                        FieldCaption(fields::kBladeSectionThickness, QStringLiteral(" (mm)"))});
    // The callbacks give the grid the count, the current number, a way to change it and the
    // filling of one row. They capture nothing and read the project at each call, so they stay
    // right when another section becomes current.
    nodes_->SetList({
        [] { return int(ShownCount(kNodesPage)); },
        [] { return ShownCurrent(kNodesPage); },
        [](Integer node) { MakeSectionNodeCurrent(node); },
        [](UC_Grid& row, int node) {
            const SectionNodeValues values = SectionNodeValuesOf(*ShownSection(), Integer(node));
            row.SetX(values.X);
            row.SetZ(values.Y);
            // The thickness belongs to the segment that ends at the node. Node 1 ends none, so its
            // cell is hidden and given 0.
            row.Cell(CT_TH)->setVisible(node > 1);
            row.SetTh(node > 1 ? values.Thick : 0);
        },
    });
    KeepThicknessPlaces();
    layout->addWidget(nodes_);

    auto* segment = new QHBoxLayout;
    Lab_SegTitle1 = NewSegmentLabel(QStringLiteral("SEGMENT"), page);
    Lab_SegTitle2 = NewSegmentLabel(QStringLiteral(" NODE"), page);
    Lab_PrevNodeNb = NewSegmentLabel(QString(), page);
    Lab_PrevNodeNb->setObjectName(QStringLiteral("Lab_PrevNodeNb"));
    Lab_SegTitle3 = NewSegmentLabel(QStringLiteral("--> NODE"), page);
    Lab_CurNodeNb = NewSegmentLabel(QString(), page);
    Lab_CurNodeNb->setObjectName(QStringLiteral("Lab_CurNodeNb"));
    for (QLabel* label : {Lab_SegTitle1, Lab_SegTitle2, Lab_PrevNodeNb, Lab_SegTitle3, Lab_CurNodeNb})
        segment->addWidget(label);
    segment->addStretch(1);
    layout->addLayout(segment);

    auto* symmetry = new QGridLayout;
    CB_Sym = new QComboBox(page);
    CB_Sym->setObjectName(QString::fromUtf8(fields::kBladeSectionSymmetric.box));
    CB_Sym->addItems({kSymmetric, kNotSymmetric});
    AddInputRow(symmetry, FieldCaption(fields::kBladeSectionSymmetric, QStringLiteral(":")), CB_Sym);
    symmetry->setColumnStretch(2, 1);
    layout->addLayout(symmetry);
    layout->addStretch(1);

    ConnectGrid(kNodesPage);
    connect(CB_Sym, &QComboBox::activated, this, [this] { StoreSymmetry(); });
    return page;
}

QWidget* FM_BladeSec::BuildWebsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    webs_ = new PagedGrid(kRows, BladeSectionWebShape(), page);
    webs_->setObjectName(QStringLiteral("UC_Webs"));
    webs_->SetColumns({FieldCaption(fields::kBladeSectionWebX, QStringLiteral("\n(m)")),
                       FieldCaption(fields::kBladeSectionWebThickness, QStringLiteral("\n(mm)"))},
                      QStringLiteral("web"),
                      {FieldCaption(fields::kBladeSectionWebX, QStringLiteral(" (m)")),
                       FieldCaption(fields::kBladeSectionWebThickness, QStringLiteral(" (mm)"))});
    // Enter past the page brings the next web to the top, as a pick does;
    // on the last web it starts that web's row again.
    GridBehaviour webKeys;
    webKeys.enterOnLastRefocuses = true;
    webKeys.nextByShowing = true;
    webs_->SetBehaviour(webKeys);
    webs_->SetList({
        [] { return int(ShownCount(kWebsPage)); },
        [] { return ShownCurrent(kWebsPage); },
        [](Integer web) { MakeSectionWebCurrent(web); },
        [](UC_Grid& row, int web) {
            const SectionWebValues values = SectionWebValuesOf(*ShownSection(), Integer(web));
            row.SetX(values.X);
            row.SetY(values.Thick);
        },
    });
    layout->addWidget(webs_);

    auto* hole = new QGridLayout;
    // The hole breadth has no column in the grid. This one box serves whichever web is current, so
    // ShowHoleBreadth must run again when the current web changes.
    TX_WH = NewFieldBox(page, fields::kBladeSectionWebHole);
    AddFieldRow(hole, fields::kBladeSectionWebHole, TX_WH, QStringLiteral(":"));
    hole->setColumnStretch(3, 1);
    layout->addLayout(hole);
    auto* hint = new QLabel(QStringLiteral("If the web has a hole, input the hole breadth!"), page);
    hint->setObjectName(QStringLiteral("Label2"));
    QPalette red = hint->palette();
    red.setColor(QPalette::WindowText, ReadableText(Qt::red, TextBackground(page)));
    hint->setPalette(red);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addStretch(1);

    ConnectGrid(kWebsPage);
    connect(TX_WH, &Valuna::Change, this, [this] { StoreHoleBreadth(); });
    connect(TX_WH, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    return page;
}

// ---- The section list and the "Section Data" page

void FM_BladeSec::RefreshControls()
{
    // The earlier state of the flag is put back on both ways out, instead of plain false, so that
    // a call made during another filling does not end that filling early.
    const Boolean saved = BeginUpdating(IsFillingControls);
    const TY_Blade& blade = Project.RudderData.Blade;
    const int count = blade.Sections.UBound();
    // Without a section there is nothing to tabulate: only the data page stays, with its inputs
    // disabled and the help text shown.
    SSTab1->setTabVisible(kNodesPage, count > 0);
    SSTab1->setTabVisible(kWebsPage, count > 0);
    if (count == 0) {
        ClearSectionList();
        ClearSectionData();
        IsFillingControls = saved;
        return;
    }
    DelSec->setEnabled(true);
    CopySec->setEnabled(true);
    Lab_Help->hide();
    for (QWidget* input : std::initializer_list<QWidget*>{TX_Name, CB_Loc, TX_Z})
        EnableInput(input);

    const Integer current = CurrentBladeSectionNumber(blade);
    MakeBladeSectionCurrent(current);
    CB_Sec->clear();
    for (int i = 1; i <= count; ++i)
        CB_Sec->addItem(SectionShortLabel(i, RecordText(blade.Sections(i).Name)));
    // Sections count from 1 and list entries from 0, so section 3 stands at index 2.
    SetListIndex(CB_Sec, current - 1);

    const TY_BladeSection& section = blade.Sections(current);
    nodes_->AddButton()->setEnabled(true);
    // Deleting is offered only while the table has an element to take away; adding stays possible
    // on an empty one.
    nodes_->DeleteButton()->setEnabled(section.Nodes.IsDim());
    webs_->AddButton()->setEnabled(true);
    webs_->DeleteButton()->setEnabled(section.WebPos.IsDim());
    // Only the page in view is filled. The boxes of the data page may therefore be out of date
    // while a table is shown; PageClicked refreshes them when that page is opened again.
    switch (SSTab1->currentIndex()) {
    case kNodesPage:
        RefreshNodesPage();
        break;
    case kWebsPage:
        RefreshWebsPage();
        break;
    default:
        ShowSectionData();
        break;
    }
    IsFillingControls = saved;
}

void FM_BladeSec::FillLocationList(Long held)
{
    CB_Loc->clear();
    // Each entry carries its code as item data, because positions shift: kOtherSection stands at
    // index 2 with the recess entry present and at index 1 without it. Code that reads or selects
    // a location has to go by the code, not the index.
    AddItemData(CB_Loc, SectionKindName(kAroundStockHousing), kAroundStockHousing);
    // A section in way of a recess keeps its location under rules that do
    // not offer it.
    if (OffersRecessLocation(Project) || held == kInWayOfRecess)
        AddItemData(CB_Loc, SectionKindName(kInWayOfRecess), kInWayOfRecess);
    AddItemData(CB_Loc, SectionKindName(kOtherSection), kOtherSection);
}

void FM_BladeSec::ShowSectionData()
{
    const TY_BladeSection* section = ShownSection();
    if (!section)
        return;
    TX_Name->SetText(RecordText(section->Name));
    TX_Z->SetSingleValue(section->z);
    // The field name is built with the section number, so it is set anew each time a section is
    // shown.
    TX_Z->SetFieldName(FieldName(fields::kBladeSectionLevel, CurrentBladeSectionNumber(Project.RudderData.Blade)));
    // The list is rebuilt for the code this section holds before that code is looked up; with the
    // list of another section, a recess location might be missing.
    FillLocationList(section->Loc);
    SelectCodeItem(CB_Loc, FindItemData(CB_Loc, section->Loc), section->Loc,
                   fields::kBladeSectionLocation.zeroNotGiven);
}

void FM_BladeSec::StoreSectionData(const QWidget* edited)
{
    // Only the input that changed is read: the level box shows its stored
    // value rounded to its decimals.
    bool stored = false;
    if (edited == TX_Name) {
        stored = StoreBladeSectionName(TX_Name->Text());
    } else if (edited == CB_Loc) {
        const QVariant location = GetItemData(CB_Loc);
        // If the list yields no valid code, location 0 is handed on.
        stored = StoreBladeSectionLocation(location.isValid() ? Long(location.toInt()) : Long(0));
    } else if (edited == TX_Z) {
        stored = StoreBladeSectionLevel(TX_Z->SingleValue());
    }
    if (stored)
        Ui().DoEvents();
    // The refresh runs even when nothing was stored, which replaces a refused entry by the stored
    // value. Renaming also needs it, as the entries of CB_Sec contain the section names.
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}

// Changes that arrive while the controls are being filled are dropped. Storing one would write a
// displayed, possibly rounded value back to the project and start RefreshControls again from
// within itself.
void FM_BladeSec::HeaderEdited(const QWidget* edited)
{
    if (!IsFillingControls)
        StoreSectionData(edited);
}

void FM_BladeSec::ClearSectionList()
{
    DelSec->setEnabled(false);
    CopySec->setEnabled(false);
    CB_Sec->clear();
    ResetGrids();
}

// Called only by RefreshControls with the filling flag raised, so the 0 put into the level box is
// not stored as a level.
void FM_BladeSec::ClearSectionData()
{
    EnableInput(TX_Name, false);
    EnableInput(CB_Loc, false);
    TX_Z->SetSingleValue(0);
    TX_Z->setEnabled(false);
    Lab_Help->show();
}

void FM_BladeSec::MakeSectionCurrent(Integer i)
{
    MakeBladeSectionCurrent(i);
}

// The "Section Data" page of the current section, the name focused.
void FM_BladeSec::ShowFirstPage()
{
    // While the flag is up PageClicked returns at once, so the change of page made here cannot
    // start a second refresh, and the boxes are filled without being stored.
    const Boolean saved = BeginUpdating(IsFillingControls);
    SSTab1->setCurrentIndex(kSectionDataPage);
    ShowSectionData();
    FocusName();
    IsFillingControls = saved;
}

void FM_BladeSec::PageClicked(int page)
{
    if (IsFillingControls)
        return;
    // The data page is refilled through RefreshControls, since edits made on the other pages did
    // not update its boxes. The focus is set last, once the name box has been enabled and filled.
    if (page == kSectionDataPage) {
        RefreshControls();
        FocusName();
        return;
    }
    // A page opens on its first element.
    OpenTablePage(Page(page), true);
}

void FM_BladeSec::AddSecClicked()
{
    AddBladeSection();
    RefreshControls();
    // Comes after the refresh, which may have enabled the hole or symmetry input of the page in
    // view. ShowFirstPage has to be last, as it opens the data page and leaves the focus in the
    // name box.
    ResetGrids();
    Ui().RefreshCurrentGraphic();
    ShowFirstPage();
}

bool FM_BladeSec::CopyCurrentSection()
{
    return CopyBladeSection();
}

bool FM_BladeSec::DeleteCurrentSection()
{
    return DeleteBladeSection();
}

bool FM_BladeSec::eventFilter(QObject* watched, QEvent* event)
{
    // Tab out of Z leads back to the section list, as Enter does.
    if (watched == TX_Z && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason && CB_Sec->isVisible()
        && TraceInfo.CurrentObject == kBladeSectionObject)
        CB_Sec->setFocus(Qt::TabFocusReason);
    // The event goes on to the base filter whether or not the focus was redirected, so the
    // handling common to input forms still takes place.
    return InputForm::eventFilter(watched, event);
}

// ---- The node and web tables

Integer FM_BladeSec::ElementCount(Page page) const
{
    return ShownCount(page);
}

Integer FM_BladeSec::CurrentElement(Page page) const
{
    return ShownCurrent(page);
}

// Whatever is not the nodes page is taken for the webs page, here as in ShownCount, ShownCurrent
// and InsertOrDelete; kSectionDataPage is therefore no valid argument.
void FM_BladeSec::MakeElementCurrent(Page page, Integer k)
{
    if (page == kNodesPage)
        MakeSectionNodeCurrent(k);
    else
        MakeSectionWebCurrent(k);
}

// Besides the grid pages this locks the inputs that stand outside the grids. RefreshNodesPage and
// RefreshWebsPage unlock them again when there is a fitting current element.
void FM_BladeSec::ResetGrids()
{
    ResetGridPages();
    EnableInput(TX_WH, false);
    HideSegmentInfo();
}

void FM_BladeSec::RefreshNodesPage()
{
    nodes_->FillGrid();
    if (ShownCount(kNodesPage) > 0 && ShownCurrent(kNodesPage) > 0)
        ShowSegmentInfo();
    else
        HideSegmentInfo();
}

void FM_BladeSec::RefreshWebsPage()
{
    webs_->FillGrid();
    ShowHoleBreadth();
}

// The box is unlocked only for a current web in a table that is not empty. Otherwise it is just
// disabled, and its text is not reset here.
void FM_BladeSec::ShowHoleBreadth()
{
    const Integer web = ShownCurrent(kWebsPage);
    if (web > 0 && ShownCount(kWebsPage) > 0) {
        EnableInput(TX_WH);
        TX_WH->SetSingleValue(SectionWebValuesOf(*ShownSection(), web).Hole);
    } else {
        EnableInput(TX_WH, false);
    }
}

// A segment is known by the node it ends at: with node 3 current the labels read SEGMENT NODE 2
// --> NODE 3, and the symmetry comes from the values of node 3. Node 1 ends no segment, and a
// number beyond the count has no values to read, so both hide the details.
void FM_BladeSec::ShowSegmentInfo()
{
    const Integer node = ShownCurrent(kNodesPage);
    if (node <= 1 || node > ShownCount(kNodesPage)) {
        HideSegmentInfo();
        return;
    }
    Lab_PrevNodeNb->setText(QString::number(node - 1));
    Lab_CurNodeNb->setText(QString::number(node));
    for (QLabel* label : {Lab_SegTitle2, Lab_PrevNodeNb, Lab_SegTitle3, Lab_CurNodeNb})
        label->show();
    EnableInput(CB_Sym);
    CB_Sym->setCurrentIndex(SectionNodeValuesOf(*ShownSection(), node).Sym ? 0 : 1);
}

void FM_BladeSec::HideSegmentInfo()
{
    // The word SEGMENT stays as a heading; only the node numbers and their captions disappear.
    Lab_SegTitle1->show();
    for (QLabel* label : {Lab_SegTitle2, Lab_PrevNodeNb, Lab_SegTitle3, Lab_CurNodeNb})
        label->hide();
    EnableInput(CB_Sym, false);
}

void FM_BladeSec::StoreNodeRow(int row)
{
    // A result of 0 means there is no node to store for this row, and the project is left alone.
    const Integer node = ChangedElement(kNodesPage, row);
    if (node == 0)
        return;
    const UC_Grid* cells = nodes_->Row(row);
    // Only the cell that changed is read: the others show their stored
    // values rounded to their decimals.
    SectionNodeValues values = SectionNodeValuesOf(*ShownSection(), node);
    // CT2i turns a column type into the index that IndexCur is compared with. An edit in neither
    // the X nor the Z cell is taken for the thickness, so a further editable column would need a
    // branch of its own.
    if (cells->IndexCur == cells->CT2i(CT_X))
        values.X = TypedValue(cells->Cell(CT_X));
    else if (cells->IndexCur == cells->CT2i(CT_Z))
        values.Y = TypedValue(cells->Cell(CT_Z));
    else
        values.Thick = TypedValue(cells->Cell(CT_TH));
    // A refused row shows the stored values again.
    const bool stored = StoreSectionNodeValues(node, values);
    RefreshControls();
    if (stored)
        Ui().RefreshCurrentGraphic();
}

void FM_BladeSec::StoreWebRow(int row)
{
    const Integer web = ChangedElement(kWebsPage, row);
    if (web == 0)
        return;
    const UC_Grid* cells = webs_->Row(row);
    // Starting from the stored values keeps what the edit does not touch: the hole breadth, which
    // has no cell in the row, and the full decimals of the other cell.
    SectionWebValues values = SectionWebValuesOf(*ShownSection(), web);
    if (cells->IndexCur == cells->CT2i(CT_X))
        values.X = TypedValue(cells->Cell(CT_X));
    else
        values.Thick = TypedValue(cells->Cell(CT_Y));
    const bool stored = StoreSectionWebValues(web, values);
    RefreshControls();
    if (stored)
        Ui().RefreshCurrentGraphic();
}

void FM_BladeSec::StoreSymmetry()
{
    const Integer node = ShownCurrent(kNodesPage);
    // The limit is 2 because symmetry belongs to the segment from the node before, which node 1
    // does not have.
    if (IsFillingControls || node < 2 || node > ShownCount(kNodesPage))
        return;
    SectionNodeValues values = SectionNodeValuesOf(*ShownSection(), node);
    // Only the exact text of the second entry means not symmetric; everything else counts as
    // symmetric.
    values.Sym = ToBoolean(CB_Sym->currentText() != kNotSymmetric);
    if (StoreSectionNodeValues(node, values))
        Ui().DoEvents();
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}

void FM_BladeSec::StoreHoleBreadth()
{
    const Integer web = ShownCurrent(kWebsPage);
    // The limit is 1 here, not 2 as for symmetry: a hole belongs to the web itself, so the first
    // web can have one too.
    if (IsFillingControls || web < 1 || web > ShownCount(kWebsPage))
        return;
    SectionWebValues values = SectionWebValuesOf(*ShownSection(), web);
    values.Hole = TypedValue(TX_WH);
    const bool stored = StoreSectionWebValues(web, values);
    RefreshControls();
    if (stored)
        Ui().RefreshCurrentGraphic();
}

// Lays the typing not yet committed over the stored values, so cells without typing keep their
// full decimals. The result is empty when the current node has no row on show or no cell holds
// typing.
std::optional<SectionNodeValues> FM_BladeSec::ShownNode() const
{
    const UC_Grid* row = CurrentElementRow(kNodesPage);
    if (!row)
        return std::nullopt;
    SectionNodeValues values = SectionNodeValuesOf(*ShownSection(), ShownCurrent(kNodesPage));
    bool typed = TakeTyping(row->Cell(CT_X), values.X);
    // TakeTyping stands before the || so that it runs for each cell. The other way round, typing
    // found in X would end the evaluation and leave typing in the later cells unread.
    typed = TakeTyping(row->Cell(CT_Z), values.Y) || typed;
    typed = TakeTyping(row->Cell(CT_TH), values.Thick) || typed;
    return typed ? std::optional(values) : std::nullopt;
}

std::optional<SectionWebValues> FM_BladeSec::ShownWeb() const
{
    const UC_Grid* row = CurrentElementRow(kWebsPage);
    if (!row)
        return std::nullopt;
    SectionWebValues values = SectionWebValuesOf(*ShownSection(), ShownCurrent(kWebsPage));
    bool typed = TakeTyping(row->Cell(CT_X), values.X);
    typed = TakeTyping(row->Cell(CT_Y), values.Thick) || typed;
    // The hole box lies outside the row but belongs to the same web, so its typing counts even
    // when the row itself holds none.
    typed = TakeTyping(TX_WH, values.Hole) || typed;
    return typed ? std::optional(values) : std::nullopt;
}

void FM_BladeSec::InsertOrDelete(Page page, bool insert)
{
    if (page == kNodesPage) {
        // Typing is collected before the edit runs: RefreshControls fills the cells from the
        // project afterwards, and what was typed would be lost. It is handed to the edit function
        // for both inserting and deleting.
        const std::optional<SectionNodeValues> shown = ShownNode();
        if (insert)
            AddBladeSectionNode(shown);
        else
            DeleteBladeSectionNode(shown);
    } else {
        const std::optional<SectionWebValues> shown = ShownWeb();
        if (insert)
            AddBladeSectionWeb(shown);
        else
            DeleteBladeSectionWeb(shown);
    }
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}
