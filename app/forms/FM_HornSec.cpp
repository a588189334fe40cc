/*
 * Edits the rudder horn of the open project: its general data, its list of sections and, for the
 * current section, a data page and two tables. The values live in the project record;
 * RefreshControls copies them to the controls, and an edit goes back through a Store function,
 * after which RefreshControls runs again, so the form shows what the record holds. Horizontal and
 * vertical sections share the same controls, which ShowSectionKind captions anew for the kind on
 * show. IsFillingControls is set while the form writes to its own controls, and the edit handlers
 * for the boxes, the material list and the page tabs do nothing while it is set. The tables reach
 * the record through the callbacks given to them in BuildNodesPage and BuildWebsPage.
 */
#include "FM_HornSec.h"

#include "FormTools.h"
#include "HornSectionMenu.h"
#include "PagedGrid.h"
#include "PreparedPictureView.h"

#include "Valuna.h"
#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "kernel/HornSectionList.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

constexpr int kHornGridRows = 5;
// The mark of a level in the user reference system.
const QString kReferenceMark = QStringLiteral(" (*)");

// Stands under both tables. ShowSectionKind hides it for a vertical section, whose column captions
// carry no mark.
const QString kHornSystemMark = QStringLiteral("(*) in the horn reference system");

// A reference into the global project, not a copy: the table callbacks that call it read the
// record as it stands at that moment, and a write through it changes the project.
TY_HornData& Horn()
{
    return Project.RudderData.Horn;
}

// With no current entry the answer is true, which agrees with RefreshControls showing the
// horizontal layout for an empty list.
bool CurrentIsHorizontal()
{
    const TY_HornSectionRef* entry = CurrentHornSectionEntry(Horn());
    return !entry || entry->IsHorizontal != kFalse;
}

// The name of the section an entry names; empty for an entry naming none.
QString EntryName(const TY_HornData& horn, const TY_HornSectionRef& entry)
{
    // Section is an index into one of two separate arrays, and IsHorizontal says which: 2 with the
    // flag set means HornSectH(2), without it HornSectV(2). The bounds test comes first because an
    // entry may name no section.
    if (entry.IsHorizontal)
        return horn.HornSectH.InBounds(entry.Section) ? RecordText(horn.HornSectH(entry.Section).Name) : QString();
    return horn.HornSectV.InBounds(entry.Section) ? RecordText(horn.HornSectV(entry.Section).Name) : QString();
}

// Five column places, three of them used. The thickness column belongs to the shape for a vertical
// section too; there its caption is empty and its cells are hidden row by row.
GridShape HornSectionNodeShape()
{
    GridShape shape;
    shape.Ctrl = {CT_X, CT_Y, CT_TH, CT_NONE, CT_NONE};
    shape.CtW = {970, 990, 900, 100, 100};
    return shape;
}

// CT_X and CT_Y are just the places of the two columns. For a horizontal section the second one is
// captioned as the web thickness, so the Y of a web's values is then a thickness; for a vertical
// section the two hold the internal curve's coordinates.
GridShape HornSectionWebShape()
{
    GridShape shape;
    shape.Ctrl = {CT_X, CT_Y, CT_NONE, CT_NONE, CT_NONE};
    shape.CtW = {970, 990, 100, 100, 100};
    return shape;
}

// The grids' behaviour: the Enter key on the last element comes back to its
// first cell; in the web table a step past the page shows the next web as a
// pick would. A vertical section's curves keep the arrow on the page only.
void SetGridBehaviour(PagedGrid* grid, bool webs, bool horizontal)
{
    // The settings depend on the kind of section, so ShowSectionKind applies them again at each
    // refresh. The nodes of a horizontal section are the one case with dragOnScroll: their webs
    // and both curves of a vertical section go without.
    GridBehaviour behaviour;
    behaviour.enterOnLastRefocuses = true;
    behaviour.nextByShowing = webs;
    behaviour.dragOnScroll = horizontal && !webs;
    grid->SetBehaviour(behaviour, horizontal ? PagedGrid::ArrowMode::kPinned : PagedGrid::ArrowMode::kOnPageOnly);
}

QLabel* NewTitleBand(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("LB_Title"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // A label paints no background of its own by default; without this the highlight role set next
    // would not show behind the text.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Highlight);
    label->setForegroundRole(QPalette::HighlightedText);
    label->setMargin(3);
    return label;
}

QLabel* NewMark(QWidget* parent)
{
    auto* label = new QLabel(kHornSystemMark, parent);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

// The label in column `column` of the grid's row holding the widget.
QLabel* LabelBeside(QGridLayout* grid, QWidget* input, int column)
{
    // The row is found from the input's own place, so the input must already be in the grid. The
    // answer is null when the cell is empty or holds something other than a label.
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(grid->indexOf(input), &row, &col, &rowSpan, &colSpan);
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

}  // namespace

// Builds the form from top to bottom: title, general data, title band, section list, pages,
// buttons. It fills in no values; PrepareToShow and RefreshControls do that.
FM_HornSec::FM_HornSec(QWidget* parent) : SectionForm(kHornSectionNode, kHornSectionWeb, parent)
{
    setObjectName(QStringLiteral("FM_HornSec"));
    SetTag(kGraphSection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewFormTitle(QStringLiteral("Rudder horn section"), this));
    layout->addWidget(BuildGeneralData());

    LB_Title = NewTitleBand(this);
    layout->addWidget(LB_Title);

    auto* list = new QGridLayout;
    CB_Sec = new QComboBox(this);
    CB_Sec->setObjectName(QStringLiteral("CB_Sec"));
    AddInputRow(list, QStringLiteral("Horn Section:"), CB_Sec);
    list->setColumnStretch(0, 0);
    list->setColumnStretch(1, 1);
    layout->addLayout(list);

    AddPages(layout);

    AddSectionButtons(layout, QStringLiteral("BT_"));
    layout->addStretch(1);

    ME_HornSectPopUp = NewHornSectionMenu(this, [this](HornSectionKind) { SectionAdded(); });
    // The menu opens at the mouse pointer and popup returns at once, so nothing has been added
    // when this handler ends. The follow-up is in the callback given to the menu, which ignores
    // the kind chosen because SectionAdded reads it from the record.
    connect(AddSec, &QPushButton::clicked, this, [this] { ME_HornSectPopUp->popup(QCursor::pos()); });
    ConnectListAndPages();
    // Comes after the building steps, since it links inputs of the general data, the data page and
    // the section buttons, which must exist by then.
    SetTabOrder();
    SSTab1->setCurrentIndex(kSectionDataPage);
}

// Builds the part that concerns the whole horn and not a section. It stays usable when the list of
// sections is empty: RefreshControls disables the section inputs but not these.
QWidget* FM_HornSec::BuildGeneralData()
{
    auto* frame = new QGroupBox(QStringLiteral("Horn General Data"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    auto* layout = new QHBoxLayout(frame);
    auto* values = new QVBoxLayout;
    auto* grid = new QGridLayout;
    TX_LowerBear = NewFieldBox(frame, fields::kHornLowerBearing);
    LB_LowerBear = AddFieldRow(grid, fields::kHornLowerBearing, TX_LowerBear, kReferenceMark);
    TX_UpperBear = NewFieldBox(frame, fields::kHornUpperBearing);
    LB_UpperBear = AddFieldRow(grid, fields::kHornUpperBearing, TX_UpperBear, kReferenceMark);
    // AddFieldRow hands back the caption label alone. The unit label is looked up as well because
    // ShowGeneralData hides caption, box and unit together for rudder types without an upper
    // bearing.
    LB_UpperBearUnit = LabelBeside(grid, TX_UpperBear, 2);
    auto* note = new QLabel(QStringLiteral("(*) in the user reference system "), frame);
    note->setObjectName(QStringLiteral("LB_HornGen"));
    // rowCount is the first row after those in use, so the note lands right under the two marked
    // levels and above d and e, which carry no mark. It spans the caption, box and unit columns.
    grid->addWidget(note, grid->rowCount(), 0, 1, 3);
    TX_d = NewFieldBox(frame, fields::kHornD);
    AddFieldRow(grid, fields::kHornD, TX_d);
    TX_e = NewFieldBox(frame, fields::kHornE);
    AddFieldRow(grid, fields::kHornE, TX_e);
    values->addLayout(grid);
    values->addStretch(1);
    layout->addLayout(values, 3);
    PIC_Horn = new PreparedPictureView(0.95, frame);
    PIC_Horn->setObjectName(QStringLiteral("PIC_Horn"));
    // Narrow enough to leave the section drawing its room in a small
    // window.
    PIC_Horn->setMinimumSize(80, 120);
    layout->addWidget(PIC_Horn, 1);
    // Only the frame's title is bold.
    QFont plain = bold;
    // Children inherit the bold font of the frame, so they are set back to plain one by one. This
    // has to follow the creation of the children: one added to the frame later would come out
    // bold.
    plain.setBold(false);
    for (QWidget* child : frame->findChildren<QWidget*>())
        child->setFont(plain);

    for (Valuna* box : {TX_LowerBear, TX_UpperBear, TX_d, TX_e}) {
        // Filling a box from the record can raise Change as well; the flag keeps such a change
        // from being stored back and from starting another refresh.
        connect(box, &Valuna::Change, this, [this, box] {
            if (!IsFillingControls)
                GeneralDataEdited(box);
        });
        connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    }
    return frame;
}

// One set of inputs serves both kinds of section. The captions set here are those of a horizontal
// section; ShowSectionKind and ShowSectionData adapt the page to the current one.
QWidget* FM_HornSec::BuildSectionDataPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* texts = new QGridLayout;
    TX_Name = new Valuna(page);
    TX_Name->setObjectName(QStringLiteral("TX_Name"));
    TX_Name->SetNumeric(false);
    AddInputRow(texts, QStringLiteral("Name"), TX_Name);
    CB_Mat = NewMaterialList(page);
    CB_Mat->setObjectName(QString::fromUtf8(fields::kHornHorizontalMaterial.box));
    AddInputRow(texts, FieldCaption(fields::kHornHorizontalMaterial), CB_Mat);
    texts->setColumnStretch(0, 0);
    texts->setColumnStretch(1, 1);
    layout->addLayout(texts);

    locations_ = new QGridLayout;
    TX_XOrigin = NewFieldBox(page, fields::kHornXOrigin);
    LB_XOrigin = AddFieldRow(locations_, fields::kHornXOrigin, TX_XOrigin);
    LB_XOrigin->setWordWrap(true);
    // Kept so that the unit can be hidden along with the X origin's caption and box for a vertical
    // section.
    LB_XOriginUnit = LabelBeside(locations_, TX_XOrigin, 2);
    TX_ZLoc = NewFieldBox(page, fields::kHornHorizontalLocation);
    LB_ZLoc = AddFieldRow(locations_, fields::kHornHorizontalLocation, TX_ZLoc);
    LB_ZLoc->setWordWrap(true);
    layout->addLayout(locations_);
    layout->addStretch(1);

    connect(TX_Name, &Valuna::Change, this, [this] { SectionFieldEdited(TX_Name); });
    // The list raises activated when the user picks an item, not when the program fills it or
    // selects one. The flag test that the text boxes need as well is inside SectionFieldEdited.
    connect(CB_Mat, &QComboBox::activated, this, [this] { SectionFieldEdited(CB_Mat); });
    for (Valuna* box : {TX_XOrigin, TX_ZLoc})
        connect(box, &Valuna::Change, this, [this, box] { SectionFieldEdited(box); });
    for (Valuna* box : {TX_Name, TX_XOrigin, TX_ZLoc})
        connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    return page;
}

QWidget* FM_HornSec::BuildNodesPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    nodes_ = new PagedGrid(kHornGridRows, HornSectionNodeShape(), page);
    nodes_->setObjectName(QStringLiteral("UC_Nodes"));
    // Four callbacks tie the table to the record: the number of nodes, the current one, making one
    // current, and filling a row for a given node. They capture nothing and ask Horn() again at
    // each call, so a change of section needs no new list.
    nodes_->SetList({
        [] { return int(HornNodeCount(Horn())); },
        [] { return HornNodeCurrent(Horn()); },
        [](Integer node) { MakeHornNodeCurrent(node); },
        [](UC_Grid& row, int node) {
            const HornNodeValues values = HornNodeValuesOf(Horn(), Integer(node));
            row.SetX(values.X);
            row.SetY(values.Y);
            // Node 1 starts the contour: no segment ends there. A vertical
            // section's curve has no thickness.
            const bool thickness = CurrentIsHorizontal() && node > 1;
            // The thickness of node k is that of the segment from node k-1 to node k: node 3 shows
            // segment 2-3. Visibility is set for each row filled, because the same row may show
            // node 1 at one time and another node later; the 0 written to a hidden cell replaces
            // the value of the node shown before.
            row.Cell(CT_TH)->setVisible(thickness);
            row.SetTh(thickness ? values.Thick : 0);
        },
    });
    KeepThicknessPlaces();
    layout->addWidget(nodes_);
    Lab_NodesMark = NewMark(page);
    layout->addWidget(Lab_NodesMark);
    layout->addStretch(1);

    ConnectGrid(kNodesPage);
    return page;
}

// Set up like the nodes page, but both cells of a row are in use for both kinds of section, so no
// cell is hidden.
QWidget* FM_HornSec::BuildWebsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    webs_ = new PagedGrid(kHornGridRows, HornSectionWebShape(), page);
    webs_->setObjectName(QStringLiteral("UC_Webs"));
    webs_->SetList({
        [] { return int(HornWebCount(Horn())); },
        [] { return HornWebCurrent(Horn()); },
        [](Integer web) { MakeHornWebCurrent(web); },
        [](UC_Grid& row, int web) {
            const HornWebValues values = HornWebValuesOf(Horn(), Integer(web));
            row.SetX(values.X);
            row.SetY(values.Y);
        },
    });
    layout->addWidget(webs_);
    Lab_WebsMark = NewMark(page);
    layout->addWidget(Lab_WebsMark);
    layout->addStretch(1);

    ConnectGrid(kWebsPage);
    return page;
}

// The section's own fields first, then the horn's data, then the list and
// its buttons.
void FM_HornSec::SetTabOrder()
{
    const std::initializer_list<QWidget*> order{TX_Name, CB_Mat, TX_XOrigin, TX_ZLoc, TX_LowerBear, TX_UpperBear,
                                                TX_d,    TX_e,   CB_Sec,     AddSec,  DelSec,       CopySec};
    // Qt links two widgets per call, so each input is tied to the one before it and the first is
    // just remembered: twelve inputs make eleven links. Changing the list above is enough to
    // change the order.
    QWidget* previous = nullptr;
    for (QWidget* input : order) {
        if (previous)
            setTabOrder(previous, input);
        previous = input;
    }
}

// ---- Refresh

void FM_HornSec::PrepareToShow()
{
    SectionForm::PrepareToShow();
    // The rudder type's captions and picture change the form's width: they
    // are in place before the form is laid out beside its drawings, which
    // would otherwise be made twice at a first show.
    const Boolean saved = BeginUpdating(IsFillingControls);
    // Covers the general data alone; the section list, pages and tables are filled by
    // RefreshControls.
    ShowGeneralData();
    IsFillingControls = saved;
}

// Brings the whole form in line with the record, and may be called after any edit, stored or
// refused. The flag is put back on both ways out, the early return for an empty list included;
// left set, it would make the form ignore further edits.
void FM_HornSec::RefreshControls()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    ShowGeneralData();
    TY_HornData& horn = Horn();
    // An undimensioned index means that the horn has no sections. Otherwise its entries run from 1
    // to UBound.
    const bool hasSections = horn.SectionIndex.IsDim();
    DelSec->setEnabled(hasSections);
    CopySec->setEnabled(hasSections);
    for (QWidget* input : std::initializer_list<QWidget*>{TX_Name, CB_Mat, TX_XOrigin, TX_ZLoc})
        EnableInput(input, hasSections);
    SSTab1->setTabVisible(kNodesPage, hasSections);
    SSTab1->setTabVisible(kWebsPage, hasSections);
    // Cleared before the test, so that deleting the last section leaves no item behind.
    CB_Sec->clear();
    if (!hasSections) {
        ShowSectionKind(true);
        ClearSectionData();
        ResetGrids();
        IsFillingControls = saved;
        return;
    }

    // The position is settled before the kind is asked for: CurrentIsHorizontal, the selected list
    // item and the data page must all refer to the same entry.
    const Integer position = CurrentHornSectionPosition(horn);
    MakeHornSectionCurrent(position);
    for (int p = 1; p <= horn.SectionIndex.UBound(); ++p)
        CB_Sec->addItem(SectionShortLabel(p, EntryName(horn, horn.SectionIndex(p))));
    // Positions count from 1 and list items from 0: section 3 is item 2.
    SetListIndex(CB_Sec, position - 1);

    const bool horizontal = CurrentIsHorizontal();
    ShowSectionKind(horizontal);
    FillMaterialList(CB_Mat, Project.ShipData);
    ShowSectionData(horizontal);
    // A vertical section's curves are read from a data file: their points
    // are edited, never inserted or deleted.
    nodes_->AddButton()->setEnabled(horizontal);
    // Deleting needs a node to delete, so a horizontal section without nodes keeps Add enabled and
    // Delete disabled. The web buttons follow the same rule.
    nodes_->DeleteButton()->setEnabled(horizontal && HornNodeCount(horn) > 0);
    webs_->AddButton()->setEnabled(horizontal);
    webs_->DeleteButton()->setEnabled(horizontal && HornWebCount(horn) > 0);
    // Just the table on show is filled. The other one is brought up to date when its page is
    // opened, through PageClicked.
    switch (SSTab1->currentIndex()) {
    case kNodesPage:
        nodes_->FillGrid();
        break;
    case kWebsPage:
        webs_->FillGrid();
        break;
    default:
        break;
    }
    IsFillingControls = saved;
}

// ---- The general data

void FM_HornSec::ShowGeneralData()
{
    // Does not set IsFillingControls itself: both callers, PrepareToShow and RefreshControls, set
    // it first, and a new caller must do so too, or the values written here could be taken for
    // edits.
    const TY_RudderData& rudder = Project.RudderData;
    const Long type = rudder.eRudderType;
    // The field that describes the lower bearing depends on the rudder type, so the caption and
    // the box's field name are changed together.
    SetCaption(LB_LowerBear, FieldCaption(HornLowerBearingField(type), kReferenceMark));
    TX_LowerBear->SetFieldName(FieldName(HornLowerBearingField(type)));
    SetCaption(LB_ZLoc, FieldCaption(HornHorizontalLocationField(type)));
    const bool upper = ShowsUpperHornBearing(type);
    for (QWidget* part : std::initializer_list<QWidget*>{LB_UpperBear, TX_UpperBear, LB_UpperBearUnit})
        part->setVisible(upper);
    // Three cases by rudder type: no upper bearing, and the parts are hidden; a bearing with its
    // own level, and the box can be edited; a bearing shown without a level of its own, and the
    // box is disabled but still shows the level that UpperHornBearingLevel gives.
    TX_UpperBear->setEnabled(HasOwnUpperHornBearing(type));
    PIC_Horn->SetPicture(pictures::PictureKind::RudderType, pictures::RudderTypePictureIndex(type));

    const TY_HornData& horn = rudder.Horn;
    TX_LowerBear->SetSingleValue(horn.ZMidHornLow);
    if (upper)
        TX_UpperBear->SetSingleValue(codes::UpperHornBearingLevel(rudder));
    TX_d->SetSingleValue(horn.d);
    TX_e->SetSingleValue(horn.e);
}

void FM_HornSec::GeneralDataEdited(Valuna* box)
{
    // Only the box that changed is read: the others show their stored
    // values rounded to their decimals.
    const HornNumber number = box == TX_LowerBear   ? HornNumber::LowerBearing
                              : box == TX_UpperBear ? HornNumber::UpperBearing
                              : box == TX_d         ? HornNumber::d
                                                    : HornNumber::e;
    // The result is not tested: the refresh that follows shows the value the record now holds,
    // whether or not the typed one was taken.
    StoreHornNumber(number, TypedValue(box));
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}

// ---- The section list and the "Section Data" page

void FM_HornSec::ShowSectionKind(bool horizontal)
{
    // Sets captions and visibility for one kind of section and reads nothing from a section, so
    // RefreshControls can call it for an empty list as well.
    LB_Title->setText(horizontal ? QStringLiteral("Horizontal horn section") : QStringLiteral("Vertical horn section"));
    SSTab1->setTabText(kNodesPage, horizontal ? QStringLiteral("Nodes") : QStringLiteral("External curve"));
    SSTab1->setTabText(kWebsPage, horizontal ? QStringLiteral("Webs") : QStringLiteral("Internal curve"));
    for (QWidget* part : std::initializer_list<QWidget*>{LB_XOrigin, TX_XOrigin, LB_XOriginUnit, LB_ZLoc,
                                                         Lab_NodesMark, Lab_WebsMark})
        part->setVisible(horizontal);
    // A vertical section's location has no caption of its own.
    const ValueField& location =
        horizontal ? HornHorizontalLocationField(Project.RudderData.eRudderType) : fields::kHornVerticalLocation;
    // The visible caption LB_ZLoc is hidden for a vertical section while the box stays, so the box
    // carries the caption as its accessible name for both kinds.
    TX_ZLoc->setAccessibleName(FieldCaption(location));

    const QString metres = QStringLiteral(" (m)");
    const QString millimetres = QStringLiteral(" (mm)");
    const QString markedMetres = QStringLiteral(" (*)\n(m)");
    // Each SetColumns call gets the captions twice: first as headings with the unit on a second
    // line, then on a single line. For a node's X the first ends in " (*)" with "(m)" below it,
    // the second in " (m)".
    if (horizontal) {
        nodes_->SetColumns({FieldCaption(fields::kHornNodeX, markedMetres), FieldCaption(fields::kHornNodeY, markedMetres),
                            FieldCaption(fields::kHornNodeThickness, QStringLiteral("\n(mm)"))},
                           QStringLiteral("node"),
                           {FieldCaption(fields::kHornNodeX, metres), FieldCaption(fields::kHornNodeY, metres),
                            FieldCaption(fields::kHornNodeThickness, millimetres)});
        webs_->SetColumns({FieldCaption(fields::kHornWebX, markedMetres),
                           FieldCaption(fields::kHornWebThickness, QStringLiteral("\n(mm)"))},
                          QStringLiteral("web"),
                          {FieldCaption(fields::kHornWebX, metres), FieldCaption(fields::kHornWebThickness, millimetres)});
    } else {
        // No reference mark here, in keeping with the hidden notes under the tables. The third
        // node caption is empty because the thickness column is still part of the table's shape.
        const QString lineMetres = QStringLiteral("\n(m)");
        nodes_->SetColumns({FieldCaption(fields::kHornExternalY, lineMetres),
                            FieldCaption(fields::kHornExternalZ, lineMetres), QString()},
                           QStringLiteral("external node"),
                           {FieldCaption(fields::kHornExternalY, metres), FieldCaption(fields::kHornExternalZ, metres),
                            QString()});
        webs_->SetColumns({FieldCaption(fields::kHornInternalY, lineMetres),
                           FieldCaption(fields::kHornInternalZ, lineMetres)},
                          QStringLiteral("internal node"),
                          {FieldCaption(fields::kHornInternalY, metres), FieldCaption(fields::kHornInternalZ, metres)});
    }
    SetGridBehaviour(nodes_, false, horizontal);
    SetGridBehaviour(webs_, true, horizontal);
}

void FM_HornSec::ShowSectionData(bool horizontal)
{
    const TY_HornData& horn = Horn();
    TX_Name->SetText(HornSectionNameOf(horn));
    const TY_HornSectionRef* entry = CurrentHornSectionEntry(horn);
    // This is the section's index in the array of its own kind, not its position in the list: if
    // the third entry is the first vertical section, the field name is built with 1. Without an
    // entry it is 0.
    const int number = entry ? entry->Section : 0;
    TX_ZLoc->SetSingleValue(HornSectionNumberOf(horn, HornSectionNumber::Location));
    TX_ZLoc->SetFieldName(FieldName(HornSectionNumberField(horn, HornSectionNumber::Location), number));
    // A vertical section has no X origin; the box keeps its old content, hidden by
    // ShowSectionKind.
    if (horizontal) {
        TX_XOrigin->SetSingleValue(HornSectionNumberOf(horn, HornSectionNumber::XOrigin));
        TX_XOrigin->SetFieldName(FieldName(fields::kHornXOrigin, number));
    }
    // Selects among the items already in the list, which is why RefreshControls fills the material
    // list before it calls this method.
    SelectMaterialItem(CB_Mat, HornSectionMaterialOf(horn));
}

void FM_HornSec::SectionFieldEdited(QWidget* input)
{
    if (IsFillingControls)
        return;
    // Materials are stored by number from 1 while the list counts from 0, so picking the first
    // item stores 1.
    bool stored = false;
    if (input == TX_Name)
        stored = StoreHornSectionName(TX_Name->Text());
    else if (input == CB_Mat && ChosenIndex(CB_Mat) >= 0)
        stored = StoreHornSectionMaterial(Long(ChosenIndex(CB_Mat) + 1));
    else if (input == TX_ZLoc)
        stored = StoreHornSectionNumber(HornSectionNumber::Location, TypedValue(TX_ZLoc));
    else
        stored = StoreHornSectionNumber(HornSectionNumber::XOrigin, TypedValue(TX_XOrigin));
    if (stored)
        Ui().DoEvents();
    // Runs for a refused value too, which puts the stored one back in the box.
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}

void FM_HornSec::ClearSectionData()
{
    // RefreshControls calls this after hiding the two table tabs, so the form ends on the page
    // that remains. It does so with the flag set, and PageClicked then returns at once.
    CB_Mat->clear();
    SSTab1->setCurrentIndex(kSectionDataPage);
}

void FM_HornSec::MakeSectionCurrent(Integer position)
{
    MakeHornSectionCurrent(position);
}

// The "Section Data" page of the current section, the name focused.
void FM_HornSec::ShowFirstPage()
{
    // The flag is held while the page changes, so that the change does not count as a click on the
    // tab and start the refresh in PageClicked.
    const Boolean saved = BeginUpdating(IsFillingControls);
    SSTab1->setCurrentIndex(kSectionDataPage);
    if (Horn().SectionIndex.IsDim())
        ShowSectionData(CurrentIsHorizontal());
    FocusName();
    IsFillingControls = saved;
}

void FM_HornSec::PageClicked(int page)
{
    if (IsFillingControls)
        return;
    // Going back to the data page refills the whole form, since elements may have been edited in
    // the tables meanwhile; the name is focused last, once its box is filled.
    if (page == kSectionDataPage) {
        RefreshControls();
        Ui().DoEvents();
        FocusName();
        return;
    }
    if (!CurrentHornSectionEntry(Horn()))
        return;
    // A horizontal section's table opens on its first element.
    OpenTablePage(Page(page), CurrentIsHorizontal());
}

void FM_HornSec::SectionAdded()
{
    // The refresh must come first: it lists the new section, sets the captions for its kind and
    // fills the material list, and ShowFirstPage relies on all three.
    RefreshControls();
    ShowFirstPage();
}

bool FM_HornSec::CopyCurrentSection()
{
    return CopyHornSection();
}

bool FM_HornSec::DeleteCurrentSection()
{
    return DeleteHornSection();
}

// ---- The node and web tables

Integer FM_HornSec::ElementCount(Page page) const
{
    // The nodes page is told apart and the other value is taken as the webs page, here and in the
    // two methods below.
    return page == kNodesPage ? HornNodeCount(Horn()) : HornWebCount(Horn());
}

Integer FM_HornSec::CurrentElement(Page page) const
{
    return page == kNodesPage ? HornNodeCurrent(Horn()) : HornWebCurrent(Horn());
}

void FM_HornSec::MakeElementCurrent(Page page, Integer k)
{
    if (page == kNodesPage)
        MakeHornNodeCurrent(k);
    else
        MakeHornWebCurrent(k);
}

// Empty tables: no rows, no scroll bar.
void FM_HornSec::ResetGrids()
{
    // RefreshControls calls this with the flag already set. Putting back the saved value, instead
    // of clearing the flag, keeps the rest of that refresh covered.
    const Boolean saved = BeginUpdating(IsFillingControls);
    ResetGridPages();
    for (PagedGrid* grid : {nodes_, webs_}) {
        for (int i = 1; i <= grid->NbRows(); ++i)
            grid->Row(i)->hide();
        grid->ScrollBar()->hide();
    }
    IsFillingControls = saved;
}

void FM_HornSec::StoreNodeRow(int row)
{
    // The row is a place in the table; ChangedElement gives the node it stands for, or 0 when
    // there is nothing to store.
    const Integer node = ChangedElement(kNodesPage, row);
    if (node == 0)
        return;
    const UC_Grid* cells = nodes_->Row(row);
    // Only the cell that changed is read: the others show their stored
    // values rounded to their decimals.
    HornNodeValues values = HornNodeValuesOf(Horn(), node);
    // The values start as the stored ones and one of them is replaced. If Y is stored as 0.12345
    // and its cell shows fewer decimals, typing a new X leaves Y at 0.12345; reading all the cells
    // would store the rounded number.
    if (cells->IndexCur == cells->CT2i(CT_X))
        values.X = TypedValue(cells->Cell(CT_X));
    else if (cells->IndexCur == cells->CT2i(CT_Y))
        values.Y = TypedValue(cells->Cell(CT_Y));
    else
        values.Thick = TypedValue(cells->Cell(CT_TH));
    // A refused row shows the stored values again.
    const bool stored = StoreHornNodeValues(node, values);
    if (stored)
        Ui().DoEvents();
    // Needed after a refusal as well, to replace the typing by the stored values; the drawing is
    // renewed just when something changed.
    RefreshControls();
    if (stored)
        Ui().RefreshCurrentGraphic();
}

void FM_HornSec::StoreWebRow(int row)
{
    const Integer web = ChangedElement(kWebsPage, row);
    if (web == 0)
        return;
    const UC_Grid* cells = webs_->Row(row);
    HornWebValues values = HornWebValuesOf(Horn(), web);
    // With two columns, an edit that is not in the first is in the second, which holds the web
    // thickness for a horizontal section.
    if (cells->IndexCur == cells->CT2i(CT_X))
        values.X = TypedValue(cells->Cell(CT_X));
    else
        values.Y = TypedValue(cells->Cell(CT_Y));
    const bool stored = StoreHornWebValues(web, values);
    if (stored)
        Ui().DoEvents();
    RefreshControls();
    if (stored)
        Ui().RefreshCurrentGraphic();
}

std::optional<HornNodeValues> FM_HornSec::ShownNode() const
{
    // Without a row for the current node there is no typing to take over.
    const UC_Grid* row = CurrentElementRow(kNodesPage);
    if (!row)
        return std::nullopt;
    HornNodeValues values = HornNodeValuesOf(Horn(), HornNodeCurrent(Horn()));
    bool typed = TakeTyping(row->Cell(CT_X), values.X);
    // TakeTyping stands before the || on purpose: with typed first, a typed X would skip the call
    // and the typing in Y would be lost. The same holds for the thickness below.
    typed = TakeTyping(row->Cell(CT_Y), values.Y) || typed;
    typed = TakeTyping(row->Cell(CT_TH), values.Thick) || typed;
    // With typing in one cell, the result is that value together with the stored ones of the other
    // cells; with none, it is empty.
    return typed ? std::optional(values) : std::nullopt;
}

std::optional<HornWebValues> FM_HornSec::ShownWeb() const
{
    const UC_Grid* row = CurrentElementRow(kWebsPage);
    if (!row)
        return std::nullopt;
    HornWebValues values = HornWebValuesOf(Horn(), HornWebCurrent(Horn()));
    bool typed = TakeTyping(row->Cell(CT_X), values.X);
    // The call comes first here too, so that typing in both cells is collected.
    typed = TakeTyping(row->Cell(CT_Y), values.Y) || typed;
    return typed ? std::optional(values) : std::nullopt;
}

void FM_HornSec::InsertOrDelete(Page page, bool insert)
{
    // Uncommitted typing is read before the list changes and goes along with the request, because
    // the refresh at the end refills the cells and would wipe it out.
    if (page == kNodesPage) {
        const std::optional<HornNodeValues> shown = ShownNode();
        if (insert)
            AddHornNode(shown);
        else
            DeleteHornNode(shown);
    } else {
        const std::optional<HornWebValues> shown = ShownWeb();
        if (insert)
            AddHornWeb(shown);
        else
            DeleteHornWeb(shown);
    }
    // Done whether or not an element was added or deleted, so the button states and the table
    // follow the resulting count.
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}
