/*
 * Builds the general data form as tab pages and keeps it in step with the project. The ship data
 * page is built in the constructor and the others when their tab is first shown, so controls of an
 * unbuilt page are null and the refresh code has to allow for that. An edit goes from a control's
 * signal to a store function and then to a refresh that reads the project again; the form holds no
 * copy of the data. IsFillingControls is set during fills, so that the signals they raise store
 * nothing. A switch of service notation or rule set changes what the lists offer, so they are
 * refilled before the stored codes are selected.
 */
#include "FM_GenData.h"

#include "FM_HelpBladProf.h"
#include "FM_HelpRuddType.h"
#include "FormTools.h"
#include "MaterialTable.h"
#include "PreparedPictureView.h"
#include "UC_Material.h"

#include "Valuna.h"
#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralDataLists.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "kernel/MaterialEdits.h"
#include "kernel/RuleSetSwitching.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

const char* const kCouplings[] = {"1 - Horizontal flange couplings", "2 - Cone couplings",
                                  "3 - Vertical flange couplings", "4 - Continuous rudder stock"};
const char* const kLocations[] = {"1 - rudders outside the propeller jet",
                                  "2 - rudders behind a fixed propeller nozzle", "3 - other case"};
const char* const kBladeTypes[] = {"1 - Double plated rudder", "2 - Stiffened single plate rudder",
                                   "3 - Non-stiffened single plate rudder"};

// These numbers are tab positions and must follow the order of the titles in the constructor,
// because PageArea, setTabVisible and BuildPageOnFirstShow find the pages by them.
constexpr int kShipDataPage = 0;
constexpr int kMaterialPage = 1;
constexpr int kRudderPage = 2;
constexpr int kNozzlePage = 3;


// A box for a text, or for a number without the numeric filter.
Valuna* NewTextBox(QWidget* parent, int widthInCharacters)
{
    auto* box = new Valuna(parent);
    box->SetNumeric(false);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * widthInCharacters);
    return box;
}

QComboBox* NewList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    FitListToItems(list);
    return list;
}

// The array's length is deduced, so a text added to or taken from an array needs no change in a
// count.
template <size_t N>
void AddItems(QComboBox* list, const char* const (&items)[N])
{
    for (const char* item : items)
        list->addItem(QString::fromLatin1(item));
}

// A list whose position k is code k + 1.
Long SelectedPosition(const QComboBox* list, Long stored)
{
    // The first item, index 0, gives code 1. Without a selection the index is -1 and the stored
    // code comes back, so storing the result changes nothing.
    return list->currentIndex() >= 0 ? Long(list->currentIndex() + 1) : stored;
}

// Two columns side by side at the top of the page; resizeEvent puts them one
// below the other on a narrow form.
QBoxLayout* NewColumns(QWidget* page)
{
    // The columns sit in an outer layout whose stretch keeps them at the top of the page. The
    // caller must add the returned layout to columns_, or ArrangeColumns will not turn it on a
    // narrow form.
    auto* outer = new QVBoxLayout(page);
    auto* columns = new QBoxLayout(QBoxLayout::LeftToRight);
    outer->addLayout(columns);
    outer->addStretch(1);
    return columns;
}

// The scroll area a page is shown in: a window smaller than the page shows
// scroll bars rather than squeezing the controls.
QScrollArea* NewPageArea()
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The tab's own background shows through.
    area->viewport()->setAutoFillBackground(false);
    return area;
}

void PutPage(QScrollArea* area, QWidget* page)
{
    // QScrollArea::setWidget takes ownership of the page and switches its autoFillBackground on.
    // It is therefore switched off after this call; done before it, the setting would be lost and
    // the page would paint over the tab's background.
    area->setWidget(page);
    page->setAutoFillBackground(false);
}

QScrollArea* PageArea(const QTabWidget* tabs, int tab)
{
    // The cast holds because the constructor puts nothing but areas from NewPageArea into the
    // tabs. For a tab number that does not exist, such as -1, the result is null.
    return static_cast<QScrollArea*>(tabs->widget(tab));
}

// The unit label AddInputRow put after the input of the grid's last row.
QLabel* UnitOfLastRow(QGridLayout* grid)
{
    // Must be called right after the row is added, before another one follows. The row needs a
    // unit, as an empty cell gives no item to read.
    return qobject_cast<QLabel*>(grid->itemAtPosition(grid->rowCount() - 1, 2)->widget());
}

}  // namespace

FM_GenData::FM_GenData(QWidget* parent) : InputForm(parent)
{
    setObjectName(QStringLiteral("FM_GenData"));
    setWindowTitle(QStringLiteral("Zodoze"));
    SetTag(kNoGraph);
    const Boolean saved = BeginUpdating(IsFillingControls);

    auto* layout = new QVBoxLayout(this);
    TabMain = new QTabWidget(this);
    TabMain->setObjectName(QStringLiteral("TabMain"));
    const char* const titles[] = {"BASIC SHIP DATA", "MATERIAL", "RUDDER", "STEERING NOZZLES"};
    // The tabs start with empty scroll areas. An area without a widget is what later marks its
    // page as not yet built.
    for (const char* title : titles)
        TabMain->addTab(NewPageArea(), QString::fromLatin1(title));
    PutPage(PageArea(TabMain, kShipDataPage), BuildShipDataPage());
    TabMain->setTabVisible(kNozzlePage, false);
    layout->addWidget(TabMain);

    // These three lists offer the same codes under each rule set, so they are filled once here.
    // The lists that depend on the rule set are filled in DisplayBSD4RuleSet.
    for (Long k = 1; k <= 5; ++k)
        AddItemData(CB_Navi, NavigationName(k), k);
    for (Long k = 0; k <= 1; ++k)
        AddItemData(CB_INRange, QString::fromStdU16String(codes::InlandRangeName(k)), k);
    for (Long k = codes::kSteelShips; k <= codes::kYachts; ++k)
        AddItemData(CB_RuleSet, QString::fromStdU16String(codes::RuleSetName(k)), k);
    ConnectShipDataHandlers();
    // Connected once the tabs are in place, because adding the first tab to an empty tab widget
    // already changes the current one.
    connect(TabMain, &QTabWidget::currentChanged, this, [this](int tab) { BuildPageOnFirstShow(tab); });
    DisplayBSD4RuleSet();
    IsFillingControls = saved;
}

void FM_GenData::BuildPageOnFirstShow(int tab)
{
    QScrollArea* area = PageArea(TabMain, tab);
    // A null area means that no tab is current, and an area holding a widget is a page built
    // before. Passing this test twice for one page would replace its controls and leave stale
    // pointers in columns_.
    if (!area || area->widget())
        return;
    const Boolean saved = BeginUpdating(IsFillingControls);
    switch (tab) {
    case kMaterialPage:
        PutPage(area, BuildMaterialPage());
        ConnectEnterKeys(area->widget());
        ConnectMaterialHandlers();
        RefreshMaterialRows();
        break;
    case kRudderPage:
        PutPage(area, BuildRudderPage());
        ConnectEnterKeys(area->widget());
        ConnectRudderHandlers();
        // The profile list has to be filled before RefreshRudderPage, which selects the stored
        // profile in it.
        FillProfileList();
        RefreshRudderPage();
        break;
    case kNozzlePage:
        PutPage(area, BuildNozzlePage());
        ConnectEnterKeys(area->widget());
        ConnectNozzleHandlers();
        for (QComboBox* list : nozzleMaterials_)
            FillMaterialList(list, Project.ShipData);
        break;
    }
    // A page just built has not been measured yet, and a change of tab need not bring a resize
    // event, so its columns are arranged here.
    ArrangeColumns();
    IsFillingControls = saved;
}

QWidget* FM_GenData::BuildShipDataPage()
{
    // Made without a parent: PutPage gives the page to its scroll area, which then owns it and its
    // controls.
    auto* page = new QWidget;
    auto* columns = NewColumns(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // The stretch factors share out the width 3 to 2, so 1000 pixels give about 600 and 400 as
    // long as the minimum widths allow it.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    columns_.push_back(columns);

    auto* identification = new QGroupBox(QStringLiteral("Identification"), page);
    auto* idGrid = new QGridLayout(identification);
    // The order is fixed by use elsewhere: ConnectShipDataHandlers casts the same index to
    // GenDataText, and RefreshControls writes the ship name, builder and job description to boxes
    // 0, 1 and 2.
    const char* const idCaptions[] = {"&Ship Name", "&Builder", "Des&cription (job) "};
    for (size_t k = 0; k < TX_Id.size(); ++k) {
        TX_Id[k] = NewTextBox(identification, 24);
        TX_Id[k]->setObjectName(QStringLiteral("TX_Id_%1").arg(k));
        AddInputRow(idGrid, QString::fromLatin1(idCaptions[k]), TX_Id[k]);
    }
    // The texts take the room, not their captions.
    idGrid->setColumnStretch(0, 0);
    idGrid->setColumnStretch(1, 1);
    left->addWidget(identification);

    auto* notation = new QGroupBox(QStringLiteral("Notation"), page);
    notation->setObjectName(QStringLiteral("PAN_Nota"));
    auto* notationGrid = new QGridLayout(notation);
    CB_Serv = NewList(notation, fields::kServiceNotation.box);
    AddInputRow(notationGrid, FieldCaption(fields::kServiceNotation), CB_Serv);
    // The inland range and its X take the place of the navigation list.
    auto* navigationRow = new QHBoxLayout;
    CB_Navi = NewList(notation, fields::kNavigation.box);
    CB_INRange = NewList(notation, fields::kInlandRange.box);
    TX_INXrange = NewFieldBox(notation, fields::kInlandX);
    TX_INXrange->SetAlign(0);
    LabNotIN[0] = NewCaptionOf(TX_INXrange, FieldCaption(fields::kInlandX), notation);
    LabNotIN[0]->setObjectName(QStringLiteral("LabNotIN_0"));
    LabNotIN[1] = new QLabel(FieldUnit(fields::kInlandX), notation);
    LabNotIN[1]->setObjectName(QStringLiteral("LabNotIN_1"));
    navigationRow->addWidget(CB_Navi, 1);
    navigationRow->addWidget(CB_INRange);
    navigationRow->addWidget(LabNotIN[0]);
    navigationRow->addWidget(TX_INXrange);
    navigationRow->addWidget(LabNotIN[1]);
    // Two lists share this row, so the caption gets no buddy here. DisplayBSD4RuleSet ties it to
    // whichever list is visible.
    navigationCaption_ = new QLabel(FieldCaption(fields::kNavigation), notation);
    navigationCaption_->setObjectName(QStringLiteral("LabNot_1"));
    // Read once, since adding the caption raises rowCount() and the lists must go on the same
    // line.
    const int navigationLine = notationGrid->rowCount();
    notationGrid->addWidget(navigationCaption_, navigationLine, 0);
    notationGrid->addLayout(navigationRow, navigationLine, 1);
    CB_Ice = NewList(notation, fields::kIceClass.box);
    iceCaption_ = AddInputRow(notationGrid, FieldCaption(fields::kIceClass), CB_Ice);
    iceCaption_->setObjectName(QStringLiteral("LabNot_2"));
    CB_RuleSet = NewList(notation, fields::kRuleSet.box);
    AddInputRow(notationGrid, FieldCaption(fields::kRuleSet), CB_RuleSet);
    notationGrid->setColumnStretch(0, 0);
    notationGrid->setColumnStretch(1, 1);
    left->addWidget(notation);
    left->addStretch(1);

    auto* mainData = new QGroupBox(QStringLiteral("Main Data"), page);
    auto* mainGrid = new QGridLayout(mainData);
    // TX_m follows this order: 0 is the length, 1 the draught, 2 the ahead speed and 3 the astern
    // speed. The handlers and RefreshControls use the same indices.
    const ValueField* mainFields[] = {&fields::kLength, &fields::kDraught, &fields::kAheadSpeed, &fields::kAsternSpeed};
    for (size_t k = 0; k < TX_m.size(); ++k) {
        TX_m[k] = NewFieldBox(mainData, *mainFields[k]);
        AddFieldRow(mainGrid, *mainFields[k], TX_m[k]);
        // Rows 2 and 3 are the speeds. Their unit labels are kept because DisplayBSD4RuleSet
        // switches them between knots and km/h. Row 2 goes to speedUnits_[0] as LabMain_6, row 3
        // to speedUnits_[1] as LabMain_8.
        if (k >= 2) {
            speedUnits_[k - 2] = UnitOfLastRow(mainGrid);
            speedUnits_[k - 2]->setObjectName(QStringLiteral("LabMain_%1").arg(k == 2 ? 6 : 8));
        }
    }
    right->addWidget(mainData);

    auto* graphical = new QGroupBox(QStringLiteral("Graphical bounds"), page);
    auto* graphicalGrid = new QGridLayout(graphical);
    const ValueField* boundFields[] = {&fields::kGraphicalHeight, &fields::kGraphicalBreadth};
    for (size_t k = 0; k < TX_g.size(); ++k) {
        TX_g[k] = NewFieldBox(graphical, *boundFields[k]);
        AddFieldRow(graphicalGrid, *boundFields[k], TX_g[k]);
    }
    right->addWidget(graphical);

    Morethan36pax = new QCheckBox(QStringLiteral("Carrying more than 36 passengers"), page);
    Morethan36pax->setObjectName(QStringLiteral("Morethan36pax"));
    right->addWidget(Morethan36pax);
    // Steering nozzles are no longer offered: the choice stays hidden.
    const char* const dataKinds[] = {"Rudder", "Steering Nozzles"};
    for (size_t k = 0; k < OP_Rudder.size(); ++k) {
        OP_Rudder[k] = new QRadioButton(QString::fromLatin1(dataKinds[k]), page);
        OP_Rudder[k]->setObjectName(QStringLiteral("OP_Rudder_%1").arg(k));
        // Though hidden, the buttons still carry IsRudderData: RefreshControls sets both and
        // Chosen reads the first. Having the same parent, they exclude each other.
        OP_Rudder[k]->hide();
    }
    right->addStretch(1);
    return page;
}

QWidget* FM_GenData::BuildMaterialPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    materials_ = new MaterialTable(page);
    materials_->setObjectName(QStringLiteral("MaterialTable"));
    layout->addWidget(materials_, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

QWidget* FM_GenData::BuildRudderPage()
{
    auto* page = new QWidget;
    auto* columns = NewColumns(page);
    auto* grid = new QGridLayout;
    columns->addLayout(grid, 1);
    auto* pictures = new QVBoxLayout;
    columns->addLayout(pictures, 0);
    columns_.push_back(columns);

    // The button's face shows just dots, so the tip doubles as its accessible name.
    auto pictureButton = [page](const char* name, const QString& tip) {
        auto* button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QStringLiteral("..."));
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        return button;
    };
    // A numeric box with its unit, at the left of the input column.
    auto boxRow = [](QWidget* box, const QString& unit) {
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        // The label is made without a parent. The page takes it over when the row's layout is
        // added to the grid.
        if (!unit.isEmpty())
            row->addWidget(new QLabel(unit));
        row->addStretch(1);
        return row;
    };

    CB_RType = NewList(page, fields::kRudderType.box);
    // RudderTypeCode turns list position k into a code, and the entry's text is looked up by that
    // code, not by the position.
    for (int k = 0; k < codes::kRudderTypeCount; ++k)
        CB_RType->addItem(QString::fromStdU16String(codes::RudderTypeFormEntry(codes::RudderTypeCode(k))));
    AddInputRow(grid, FieldCaption(fields::kRudderType), CB_RType);
    Pic_RType = pictureButton("Pic_RType", QStringLiteral("Rudder Types List"));
    // The input row has just been added, so rowCount() - 1 is its line. The button takes column 2,
    // where other rows have their unit.
    grid->addWidget(Pic_RType, grid->rowCount() - 1, 2);

    CB_SCoup = NewList(page, fields::kCouplingType.box);
    AddItems(CB_SCoup, kCouplings);
    AddInputRow(grid, FieldCaption(fields::kCouplingType), CB_SCoup);
    CB_Loc = NewList(page, fields::kPropellerLocation.box);
    AddItems(CB_Loc, kLocations);
    AddInputRow(grid, FieldCaption(fields::kPropellerLocation), CB_Loc);
    CB_BType = NewList(page, fields::kBladeType.box);
    AddItems(CB_BType, kBladeTypes);
    AddInputRow(grid, FieldCaption(fields::kBladeType), CB_BType);
    CB_BProf = NewList(page, fields::kProfileType.box);
    AddInputRow(grid, FieldCaption(fields::kProfileType), CB_BProf);
    Pic_BProf = pictureButton("Pic_BProf", QStringLiteral("Blade Profils List"));
    grid->addWidget(Pic_BProf, grid->rowCount() - 1, 2);

    // The two r2 factors side by side.
    const ValueField* r2Fields[] = {&fields::kR2Ahead, &fields::kR2Astern};
    QLabel* r2Caption[2];
    for (size_t k = 0; k < TX_Speed.size(); ++k) {
        TX_Speed[k] = NewFieldBox(page, *r2Fields[k]);
        // The boxes start disabled. RefreshRudderPage enables them for a profile whose r2 factors
        // are typed.
        TX_Speed[k]->setEnabled(false);
        TX_Speed[k]->setFixedWidth(TX_Speed[k]->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 16);
        r2Caption[k] = NewCaptionOf(TX_Speed[k], FieldCaption(*r2Fields[k]), page);
    }
    const int r2Line = grid->rowCount();
    grid->addWidget(r2Caption[0], r2Line, 0);
    // With an empty unit boxRow returns the box followed by a stretch. The inserts at 1, 2 and 3
    // go between them, giving box, gap, second caption, second box, stretch. Giving a unit here
    // would add a label at index 1 and shift that order.
    QHBoxLayout* r2Row = boxRow(TX_Speed[0], QString());
    r2Row->insertSpacing(1, 24);
    r2Row->insertWidget(2, r2Caption[1]);
    r2Row->insertWidget(3, TX_Speed[1]);
    grid->addLayout(r2Row, r2Line, 1);

    TX_a = NewFieldBox(page, fields::kHornArea);
    QLabel* areaCaption = NewCaptionOf(TX_a, FieldCaption(fields::kHornArea), page);
    const int areaLine = grid->rowCount();
    grid->addWidget(areaCaption, areaLine, 0);
    grid->addLayout(boxRow(TX_a, FieldUnit(fields::kHornArea)), areaLine, 1);
    // rowCount() names a row beyond the last one in use. Being empty, it takes the spare height
    // and keeps the inputs together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);

    RuddType_Picture = new PreparedPictureView(0.95, page);
    RuddType_Picture->setObjectName(QStringLiteral("RuddType_Picture"));
    RuddType_Picture->setFixedSize(240, 360);
    BladeType_Picture = new PreparedPictureView(0.65, page);
    BladeType_Picture->setObjectName(QStringLiteral("BladeType_Picture"));
    BladeType_Picture->setFixedSize(300, 120);
    pictures->addWidget(RuddType_Picture, 0, Qt::AlignHCenter);
    pictures->addWidget(BladeType_Picture, 0, Qt::AlignHCenter);
    pictures->addStretch(1);
    return page;
}

QWidget* FM_GenData::BuildNozzlePage()
{
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* frames = new QVBoxLayout;
    columns->addLayout(frames);
    auto* nozzle = new PreparedPictureView(0.98, page);
    nozzle->setObjectName(QStringLiteral("RuddNozzle_Picture"));
    nozzle->SetPicture(pictures::PictureKind::Nozzle, 0);
    nozzle->setMinimumSize(240, 240);
    columns->addWidget(nozzle, 1);

    auto frame = [page, frames](const char* title) {
        auto* box = new QGroupBox(QString::fromLatin1(title), page);
        frames->addWidget(box);
        return new QGridLayout(box);
    };
    auto textBox = [page](const QString& name) {
        Valuna* box = NewTextBox(page, 10);
        box->setObjectName(name);
        return box;
    };
    // The number k, not the place on the page, decides which material a list stands for, because
    // ConnectNozzleHandlers passes the same k to StoreNozzleMaterial. The stock's list, for
    // instance, is made fourth but has number 5.
    auto materialList = [this, page](size_t k, const char* name) {
        nozzleMaterials_[k] = NewMaterialList(page);
        nozzleMaterials_[k]->setObjectName(QString::fromLatin1(name));
        return nozzleMaterials_[k];
    };

    QGridLayout* general = frame("General data");
    TX_gd[0] = textBox(QStringLiteral("TX_gd_0"));
    AddInputRow(general, QStringLiteral("Power :"), TX_gd[0], QStringLiteral("kW"));
    TX_gd[1] = textBox(QStringLiteral("TX_gd_1"));
    AddInputRow(general, QStringLiteral("Inner diameter nozzle:"), TX_gd[1], kMetres);
    AddInputRow(general, QStringLiteral("Material:"), materialList(0, "CB_NMat"));

    QGridLayout* pintles = frame("Nozzle pintles");
    AddInputRow(pintles, QStringLiteral("Pintles material:"), materialList(1, "CB_PMat"));
    AddInputRow(pintles, QStringLiteral("Bearing material:"), materialList(2, "CB_NozzleBMat"));
    const char* const pintleCaptions[] = {"Pintle diameter :", "Bearing length of pintle :"};
    for (size_t k = 0; k < TX_p.size(); ++k) {
        TX_p[k] = textBox(QStringLiteral("TX_p_%1").arg(k));
        AddInputRow(pintles, QString::fromLatin1(pintleCaptions[k]), TX_p[k], QStringLiteral("mm"));
    }

    QGridLayout* stock = frame("Nozzle stock");
    AddInputRow(stock, QStringLiteral("Material:"), materialList(5, "CB_NozzleSMat"));
    // A caption's position is also the index its value is stored under: "Lm :" stands at 2, so its
    // box is TX_s[2] and is stored with index 2.
    const char* const stockCaptions[] = {"a :", "b :", "Lm :", "dm :", "L1 :", "H1 :"};
    for (size_t k = 0; k < TX_s.size(); ++k) {
        TX_s[k] = textBox(QStringLiteral("TX_s_%1").arg(k));
        AddInputRow(stock, QString::fromLatin1(stockCaptions[k]), TX_s[k], kMetres);
    }

    QGridLayout* coupling = frame("Nozzle coupling");
    AddInputRow(coupling, QStringLiteral("Coupling flange material :"), materialList(3, "CB_CFMat"));
    AddInputRow(coupling, QStringLiteral("Bolts material:"), materialList(4, "CB_BoMat"));
    frames->addStretch(1);
    return page;
}

// Joins a box to a function that stores its number and returns whether it did, which decides what
// AfterEdit does. The function is copied into the handler and runs after the connecting method has
// returned, so callers must capture their locals by value.
void FM_GenData::StoreOnChange(Valuna* box, std::function<bool(Single)> store)
{
    connect(box, &Valuna::Change, this, [this, box, store] {
        if (!IsFillingControls)
            AfterEdit(store(box->SingleValue()));
    });
}

void FM_GenData::ConnectEnterKeys(QWidget* page)
{
    // The search finds boxes at whatever depth, but just those that exist now, which is why it is
    // run again for a page built later, on that page alone. A second run over the same box would
    // connect it twice, and Enter would then move the focus two steps.
    for (Valuna* box : page->findChildren<Valuna*>())
        connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
}

void FM_GenData::ConnectShipDataHandlers()
{
    // Each box stores its own field alone.
    for (size_t k = 0; k < TX_Id.size(); ++k)
        connect(TX_Id[k], &Valuna::Change, this, [this, k] {
            if (!IsFillingControls)
                AfterEdit(StoreGenDataText(GenDataText(int(k)), TX_Id[k]->Text()));
        });
    const std::pair<Valuna*, GenDataNumber> numbers[] = {
        {TX_m[0], GenDataNumber::Length},
        {TX_m[1], GenDataNumber::Draught},
        {TX_g[0], GenDataNumber::GrHeight},
        {TX_g[1], GenDataNumber::GrBreadth},
    };
    for (const auto& [box, field] : numbers) {
        const GenDataNumber number = field;
        StoreOnChange(box, [number](Single value) { return StoreGenDataNumber(number, value); });
    }
    // A speed shown as stored keeps its stored knots.
    const std::pair<Valuna*, GenDataNumber> speeds[] = {{TX_m[2], GenDataNumber::AhSpeed},
                                                        {TX_m[3], GenDataNumber::AsSpeed}};
    for (const auto& [box, field] : speeds) {
        const GenDataNumber number = field;
        StoreOnChange(box, [number](Single shown) {
            // The stored speed is read when the edit arrives, not when the handler is connected,
            // so the comparison is with the value held at that moment. Under the inland rules the
            // box shows km/h and the number has to be turned back: 18.52 km/h is 10 knots.
            const Single stored = GenDataNumberOf(Project, number);
            return StoreGenDataNumber(number, SpeedOfShown(shown, stored, RuleSetOfFlags()));
        });
    }
    connect(TX_INXrange, &Valuna::Change, this, [this] { InlandXChanged(); });
    ConnectEnterKeys(this);

    const std::pair<QComboBox*, GenDataChoice> lists[] = {
        {CB_Navi, GenDataChoice::Navigation},
        {CB_Ice, GenDataChoice::IceClass},
    };
    for (const auto& [list, field] : lists) {
        const GenDataChoice choice = field;
        connect(list, &QComboBox::currentIndexChanged, this, [this, choice] { ChoiceMade(choice); });
    }
    // One connection is enough. The two buttons exclude each other, so the first one toggles
    // whichever of them is chosen.
    connect(OP_Rudder[0], &QRadioButton::toggled, this, [this] { ChoiceMade(GenDataChoice::IsRudderData); });
    connect(Morethan36pax, &QCheckBox::toggled, this, [this] { ChoiceMade(GenDataChoice::MoreThan36Pax); });
    // These three have handlers of their own because they can change which lists, items or boxes
    // are shown, which ChoiceMade does not see to.
    connect(CB_Serv, &QComboBox::currentIndexChanged, this, [this] { ServiceClicked(); });
    connect(CB_RuleSet, &QComboBox::currentIndexChanged, this, [this] { RuleSetClicked(); });
    connect(CB_INRange, &QComboBox::currentIndexChanged, this, [this] { InlandRangeClicked(); });
}

void FM_GenData::ConnectMaterialHandlers()
{
    connect(materials_, &MaterialTable::TypeChosen, this, [this](int row) { MaterialTypeChosen(row); });
    connect(materials_, &MaterialTable::ValueChanged, this,
            [this](int row, int cell) { MaterialValueChanged(row, cell); });
    connect(materials_, &MaterialTable::EnterKey, this, [this] { NextFocus(this); });
}

void FM_GenData::ConnectRudderHandlers()
{
    const std::pair<Valuna*, GenDataNumber> numbers[] = {
        {TX_Speed[0], GenDataNumber::R2Ahead},
        {TX_Speed[1], GenDataNumber::R2Astern},
        {TX_a, GenDataNumber::AreaHP},
    };
    for (const auto& [box, field] : numbers) {
        const GenDataNumber number = field;
        StoreOnChange(box, [number](Single value) { return StoreGenDataNumber(number, value); });
    }
    const std::pair<QComboBox*, GenDataChoice> lists[] = {
        {CB_SCoup, GenDataChoice::CouplingType}, {CB_Loc, GenDataChoice::Propeller},
        {CB_BProf, GenDataChoice::ProfileType},  {CB_BType, GenDataChoice::BladeType},
        {CB_RType, GenDataChoice::RudderType},
    };
    for (const auto& [list, field] : lists) {
        const GenDataChoice choice = field;
        connect(list, &QComboBox::currentIndexChanged, this, [this, choice] { ChoiceMade(choice); });
    }
    // A choice from pictures is stored as a choice from the list.
    connect(Pic_RType, &QToolButton::clicked, this, [this] {
        // ChoiceMade reads the type back from CB_RType, so the picture dialog must have selected
        // it in the list by the time it returns true. The profile button below relies on the same.
        if (ChooseRudderTypeByPicture(CB_RType, this))
            ChoiceMade(GenDataChoice::RudderType);
    });
    connect(Pic_BProf, &QToolButton::clicked, this, [this] {
        if (ChooseProfileByPicture(CB_BProf, this))
            ChoiceMade(GenDataChoice::ProfileType);
    });
}

void FM_GenData::ConnectNozzleHandlers()
{
    for (int k = 0; k < 2; ++k) {
        StoreOnChange(TX_gd[size_t(k)], [k](Single value) { return StoreNozzleNumber(NozzleNumber::gd, k, value); });
        StoreOnChange(TX_p[size_t(k)], [k](Single value) { return StoreNozzleNumber(NozzleNumber::p, k, value); });
    }
    for (int k = 0; k < 6; ++k)
        StoreOnChange(TX_s[size_t(k)], [k](Single value) { return StoreNozzleNumber(NozzleNumber::s, k, value); });
    for (size_t k = 0; k < nozzleMaterials_.size(); ++k)
        connect(nozzleMaterials_[k], &QComboBox::currentIndexChanged, this, [this, k] {
            if (IsFillingControls)
                return;
            // The code held is the fallback for a list without a selection, so that the stored
            // material then stays as it is.
            const Integer held = NozzleMaterialOf(Project.NozzleData, int(k));
            AfterEdit(StoreNozzleMaterial(int(k), Integer(SelectedPosition(nozzleMaterials_[k], held))));
        });
}

void FM_GenData::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first; the columns are then measured against the new width.
    InputForm::resizeEvent(event);
    ArrangeColumns();
}

void FM_GenData::ArrangeColumns()
{
    // A page's second column goes below the first when the form is too
    // narrow for both side by side (the room for a vertical scroll bar
    // kept).
    const QMargins form = layout()->contentsMargins();
    // Adds up the width lost between the form's edge and a page: the form's margins, a frame on
    // either side and a vertical scroll bar. Counting the bar even when it is hidden keeps its
    // appearance from forcing another arrangement.
    const int around = form.left() + form.right() + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                       + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (QBoxLayout* columns : columns_) {
        // The columns layout is nested, so its parentWidget() is the page, and the margins belong
        // to the page's outer layout made by NewColumns.
        const QMargins margins = columns->parentWidget()->layout()->contentsMargins();
        int sideBySide = around + margins.left() + margins.right() + columns->spacing() * (columns->count() - 1);
        // The columns' own minimum widths are summed, which do not depend on the present
        // direction, so the outcome is the same whichever way the columns stand now.
        for (int k = 0; k < columns->count(); ++k)
            sideBySide += columns->itemAt(k)->minimumSize().width();
        // With 50 around, 18 of page margins, a gap of 6 and columns of at least 400 and 300,
        // sideBySide is 774. A form 800 wide then keeps the columns side by side, and one 760 wide
        // stacks them.
        columns->setDirection(width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
}

// ---- Filling the form

void FM_GenData::DisplayBSD4RuleSet()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    // Refilling clears the lists and with them the stored selections. RefreshControls has to
    // follow to select the project's codes again, as it does in RefillAfterSwitch.
    FillServiceList();
    FillIceClassList();
    // Null until the rudder page is built; BuildPageOnFirstShow fills the list at that point.
    if (CB_BProf)
        FillProfileList();
    const Long ruleSet = RuleSetOfFlags();
    const bool inland = ruleSet == codes::kInland;
    const bool csr = ruleSet == codes::kCsrBulk;
    CB_Navi->setVisible(!inland);
    CB_INRange->setVisible(inland);
    // The caption names whichever list stands in the navigation row.
    QWidget* navigation = inland ? static_cast<QWidget*>(CB_INRange) : CB_Navi;
    navigationCaption_->setBuddy(navigation);
    navigation->setAccessibleName(FieldName(inland ? fields::kInlandRange : fields::kNavigation));
    ShowInlandX();
    for (QLabel* unit : speedUnits_)
        unit->setText(inland ? QStringLiteral("km/h") : QStringLiteral("knots"));
    // The list is hidden, not emptied: RefreshControls still selects the stored ice class in it.
    CB_Ice->setVisible(!csr);
    iceCaption_->setVisible(!csr);
    IsFillingControls = saved;
    Ui().RefreshCaption();
}

void FM_GenData::ShowFirstPage()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    // Tab 0 is the page built in the constructor, so going there never has to build one.
    TabMain->setCurrentIndex(0);
    IsFillingControls = saved;
}

void FM_GenData::FillServiceList()
{
    CB_Serv->clear();
    // The code travels with the item as data, because the position of a notation can differ from
    // one rule set to another.
    for (Long code : ServiceNotationCodes(RuleSetOfFlags()))
        AddItemData(CB_Serv, ShipTypeName(code), code);
}

void FM_GenData::FillIceClassList()
{
    CB_Ice->clear();
    // The ice classes depend on the service notation as well as the rule set, so a change of
    // either calls for a refill.
    for (Long code : IceClassCodes(Project.ShipData.ServiceNotation, RuleSetOfFlags()))
        AddItemData(CB_Ice, IceClassName(code), code);
}

void FM_GenData::FillProfileList()
{
    CB_BProf->clear();
    const std::vector<Long> profiles = ProfileCodes(RuleSetOfFlags());
    // The number shown is the place in this list and not the code: codes 3 and 7 in the first two
    // places would read 1 and 2. The code itself is kept as item data.
    for (size_t k = 0; k < profiles.size(); ++k)
        AddItemData(CB_BProf, QStringLiteral("%1 - %2").arg(k + 1).arg(BladeProfileName(profiles[k])), profiles[k]);
}

void FM_GenData::ShowInlandX()
{
    // A tug takes the X under either range: one to correct is shown too.
    const TY_ShipData& ship = Project.ShipData;
    // Under the inland rules range 1 shows the X, and range 0 hides it unless IsNamed picks out
    // the field. Under other rule sets it is hidden whatever the range.
    const bool shown = RuleSetOfFlags() == codes::kInland && (ship.INRange == 1 || IsNamed(&ship.INXRange));
    for (QWidget* part : {static_cast<QWidget*>(LabNotIN[0]), static_cast<QWidget*>(TX_INXrange),
                          static_cast<QWidget*>(LabNotIN[1])})
        part->setVisible(shown);
}

void FM_GenData::RefreshControls()
{
    // Writes the project's values into the controls without changing which service, ice class or
    // profile codes are offered. After a switch, DisplayBSD4RuleSet must therefore have run first,
    // or a stored code may have no item to select.
    const Boolean saved = BeginUpdating(IsFillingControls);
    const TY_ShipData& ship = Project.ShipData;
    const Long ruleSet = RuleSetOfFlags();

    OP_Rudder[0]->setChecked(ship.IsRudderData != kFalse);
    OP_Rudder[1]->setChecked(ship.IsRudderData == kFalse);
    TX_Id[0]->SetText(QString::fromStdU16String(TextOf(ship.ShipName)));
    TX_Id[1]->SetText(QString::fromStdU16String(TextOf(ship.Builder)));
    TX_Id[2]->SetText(QString::fromStdU16String(TextOf(ship.JobDescription)));
    SelectFieldCode(CB_Serv, fields::kServiceNotation, ship.ServiceNotation);
    // Just the list that stands in the navigation row is set. The hidden one keeps its old
    // selection, which does no harm because its stored code is untouched.
    if (ruleSet == codes::kInland) {
        SelectFieldCode(CB_INRange, fields::kInlandRange, ship.INRange);
        TX_INXrange->SetSingleValue(ship.INXRange);
    } else {
        SelectFieldCode(CB_Navi, fields::kNavigation, ship.Navigation);
        // The CSR rules know no restricted navigation: the list is greyed,
        // but for a notation to correct.
        CB_Navi->setEnabled(ruleSet != codes::kCsrBulk || IsNamed(&ship.Navigation));
    }
    SelectFieldCode(CB_Ice, fields::kIceClass, ship.IceClass);
    SelectFieldCode(CB_RuleSet, fields::kRuleSet, ship.RuleSet);
    TX_m[0]->SetSingleValue(ship.Length);
    TX_m[1]->SetSingleValue(ship.Draught);
    // The speeds are stored in one unit and shown in the one the rule set uses. The handlers in
    // ConnectShipDataHandlers make the return conversion with SpeedOfShown.
    TX_m[2]->SetSingleValue(ShownSpeed(ship.AhSpeed, ruleSet));
    TX_m[3]->SetSingleValue(ShownSpeed(ship.AsSpeed, ruleSet));
    TX_g[0]->SetSingleValue(ship.GrHeight);
    TX_g[1]->SetSingleValue(ship.GrBreadth);
    // Hidden, the box keeps its state.
    Morethan36pax->setVisible(ShowsPassengerBox(ship));
    if (ShowsPassengerBox(ship))
        Morethan36pax->setChecked(ship.MoreThan36Pax != kFalse);
    RefreshMaterialRows();

    TabMain->setTabVisible(kRudderPage, true);
    TabMain->setTabVisible(kNozzlePage, false);
    RefreshRudderPage();
    IsFillingControls = saved;
}

void FM_GenData::RefreshRudderPage()
{
    const TY_RudderData& rudder = Project.RudderData;
    // CB_RType stands for the whole page: while it is null the page has not been built and there
    // is nothing to fill. Its first showing calls this method again.
    if (!CB_RType || Project.ShipData.IsRudderData == kFalse)
        return;
    SelectFieldCode(CB_RType, fields::kRudderType, rudder.eRudderType);
    SelectFieldCode(CB_SCoup, fields::kCouplingType, rudder.eCouplingType);
    SelectFieldCode(CB_Loc, fields::kPropellerLocation, rudder.Propeller);
    SelectFieldCode(CB_BType, fields::kBladeType, rudder.eBladType);
    SelectFieldCode(CB_BProf, fields::kProfileType, rudder.eProfilType);
    Refresh_BladeType_Picture();
    Refresh_RudderType_Picture();
    const bool typed = HasTypedR2(rudder.eProfilType);
    for (int k = 0; k < 2; ++k) {
        // Greyed, the boxes show the profile's coefficients.
        TX_Speed[size_t(k)]->setEnabled(typed);
        // ShownR2 counts from 1, so box 0 asks for factor 1, the ahead one, and box 1 for factor
        // 2, the astern one.
        TX_Speed[size_t(k)]->SetSingleValue(ShownR2(rudder, k + 1));
    }
    TX_a->SetSingleValue(rudder.AreaHP);
}

void FM_GenData::RefreshMaterialRows()
{
    // The table exists once its page has been shown. Until then just the material lists below are
    // brought up to date.
    if (materials_) {
        const ColMat& table = Project.ShipData.Materials.Get();
        const int count = int(table.Count());
        // One row more than there are materials: with 3 materials the table has 4 rows, and row 4
        // is the blank one in which a new material is chosen. Rows and table items both count from
        // 1.
        materials_->SetRowCount(count + 1);
        for (int i = 1; i <= count; ++i)
            materials_->ShowMaterialRow(table.Item(i), i);
        // A null material marks the blank row. It is written on each pass, as the row may have
        // held a material before one was removed.
        materials_->ShowMaterialRow(nullptr, count + 1);
        materials_->ArrangeMaterialRows();
    }
    // The other forms' material lists follow the table, shown or not.
    FillMaterialCombos(window(), Project.ShipData);
}

void FM_GenData::Refresh_BladeType_Picture()
{
    // A negative index stands for a profile without a picture, and the view is then hidden. The
    // rudder type picture below follows the same rule.
    const int picture = pictures::GeneralDataProfilePicture(Project.RudderData.eProfilType);
    BladeType_Picture->SetPicture(pictures::PictureKind::BladeProfile, picture);
    BladeType_Picture->setVisible(picture >= 0);
}

void FM_GenData::Refresh_RudderType_Picture()
{
    const int picture = pictures::RudderTypePictureIndex(Project.RudderData.eRudderType);
    RuddType_Picture->SetPicture(pictures::PictureKind::RudderType, picture);
    RuddType_Picture->setVisible(picture >= 0);
}

// ---- Edits

Long FM_GenData::Chosen(GenDataChoice choice) const
{
    // The fallback for a list whose item stands for no code and for a choice that has no control
    // here. Storing it again leaves the project as it was.
    const Long held = GenDataChoiceOf(Project, choice);
    const std::pair<GenDataChoice, QComboBox*> lists[] = {
        {GenDataChoice::Navigation, CB_Navi},     {GenDataChoice::IceClass, CB_Ice},
        {GenDataChoice::RudderType, CB_RType},    {GenDataChoice::CouplingType, CB_SCoup},
        {GenDataChoice::Propeller, CB_Loc},       {GenDataChoice::BladeType, CB_BType},
        {GenDataChoice::ProfileType, CB_BProf},
    };
    // Lists of pages not yet built are null in this table, but just the one that matches is used,
    // and its signal can come from a built page alone. A choice added to the table needs a field
    // in GenDataChoiceField, whose result is dereferenced.
    for (const auto& [listed, list] : lists)
        if (listed == choice)
            return ChosenFieldCode(list, *GenDataChoiceField(choice)).value_or(held);
    switch (choice) {
    case GenDataChoice::MoreThan36Pax: return Morethan36pax->isChecked() ? 1 : 0;
    case GenDataChoice::IsRudderData: return OP_Rudder[0]->isChecked() ? 1 : 0;
    default: return held;
    }
}

void FM_GenData::ChoiceMade(GenDataChoice choice)
{
    if (!IsFillingControls)
        AfterEdit(StoreGenDataChoice(choice, Chosen(choice)));
}

void FM_GenData::AfterEdit(bool stored)
{
    // A false result means nothing was stored. The refresh below still runs, and puts the
    // project's value back into the control that was edited.
    if (stored)
        Ui().DoEvents();
    RefreshControls();
    // The ship name is in the caption; the object buttons follow the rudder.
    Ui().RefreshCaption();
    Ui().RefreshMenuToolBar();
}

void FM_GenData::RefillAfterSwitch()
{
    Ui().DoEvents();
    // The lists are refilled before RefreshControls selects in them. In the reverse order the
    // refill would wipe out the selections just made.
    DisplayBSD4RuleSet();
    RefreshControls();
    Ui().RefreshMenuToolBar();
}

void FM_GenData::ServiceClicked()
{
    if (IsFillingControls)
        return;
    const std::optional<Long> service = ChosenFieldCode(CB_Serv, fields::kServiceNotation);
    // The first test guards the dereference, as an item that stands for no code gives an empty
    // result. If there is no code, or the change does not go through, the refresh selects the
    // stored notation again.
    if (service && ChangeServiceNotation(*service))
        RefillAfterSwitch();
    else
        RefreshControls();
}

void FM_GenData::RuleSetClicked()
{
    if (IsFillingControls)
        return;
    const std::optional<Long> ruleSet = ChosenFieldCode(CB_RuleSet, fields::kRuleSet);
    // When the switch does not take place, the list is set back to the rule set the project still
    // holds.
    if (ruleSet && ChangeRuleSet(*ruleSet))
        RefillAfterSwitch();
    else
        RefreshControls();
}

void FM_GenData::InlandRangeClicked()
{
    if (IsFillingControls)
        return;
    const std::optional<Long> range = ChosenFieldCode(CB_INRange, fields::kInlandRange);
    // Without a code there is nothing to store, so the list goes back to the stored range and the
    // focus stays where it is.
    if (!range) {
        RefreshControls();
        return;
    }
    AfterEdit(ChooseInlandRange(*range));
    // AfterEdit does not decide whether the X is shown, so that is done here. It must come before
    // NextFocus, because a hidden box cannot take the focus.
    ShowInlandX();
    if (*range == 1)
        NextFocus(this);
}

void FM_GenData::InlandXChanged()
{
    if (IsFillingControls)
        return;
    AfterEdit(StoreInlandX(TX_INXrange->SingleValue()));
    // The answer of IsNamed may differ after the store, so whether the X belongs on the form is
    // worked out again.
    ShowInlandX();
}

void FM_GenData::MaterialTypeChosen(int row)
{
    const Long type = materials_->Row(row)->Mat();
    // Material rows count from 1, so with 3 materials row 4 is the blank one.
    const bool blankRow = row > Project.ShipData.Materials.Count();
    if (blankRow && type <= 0)
        return;
    // The item of a type the list does not offer stands for the type held.
    if (type < 0) {
        RefreshControls();
        return;
    }
    bool added = false;
    // The type is 0 or more by now. On the blank row it is positive and adds a material; on a
    // material's row 0 removes that material and a positive number gives it another type.
    if (blankRow)
        added = AddMaterial(type);
    else if (type <= 0)
        RemoveMaterial(row);
    else
        RetypeMaterial(row, type);
    Ui().DoEvents();
    // This sets the row count from the table again, so the new blank row that ShowLastRow brings
    // into view exists after this call and not before.
    RefreshControls();
    if (added) {
        // The new blank row comes into view.
        materials_->ShowLastRow();
        materials_->ArrangeMaterialRows();
    }
}

void FM_GenData::MaterialValueChanged(int row, int cell)
{
    // The blank row has no material behind it to store a value in.
    if (row > Project.ShipData.Materials.Count())
        return;
    const Valuna* typed = materials_->Row(row)->Cell(cell);
    // A greyed value is one the type does not use: it is kept as stored.
    if (typed->isEnabled() && StoreMaterialValue(row, UC_Material::CellValue(cell), typed->SingleValue()))
        Ui().DoEvents();
    // Runs whether or not the value was stored, so an entry that was not taken is replaced by the
    // stored one.
    RefreshControls();
}
