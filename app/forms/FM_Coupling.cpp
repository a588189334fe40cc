/*
 * Edits a rudder stock coupling held in the global project, as a cone panel or as flange and bolt
 * pages, each built when its coupling type is first shown. Data runs in a loop: a control signals
 * a change, its handler passes the value to a Store function, and a refresh then fills the
 * controls again from the project, so a refused value gives way to the stored one.
 * IsFillingControls guards that loop: refreshes set it, and the edit handlers return at once while
 * it is set. The accessors below read the project afresh on each call, so the form keeps no copy
 * of the coupling.
 */
#include "FM_Coupling.h"

#include "FM_BoltWizard.h"
#include "FormTools.h"
#include "PagedGrid.h"

#include "Valuna.h"
#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "graphics/MessageIcons.h"
#include "graphics/ObjectPicking.h"
#include "kernel/ConeKey.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCouplingGridRows = 5;
// The item index carries the answer, 0 for No and 1 for Yes; the refresh and the handlers both
// rely on this order.
const char* const kNoYes[] = {"1 - No", "2 - Yes"};

// Returns a reference into the project, so whatever is read through it is the current state, also
// after an edit has changed the record.
TY_RudderData& Rudder()
{
    return Project.RudderData;
}

TY_Cone& Cone()
{
    return Rudder().Coupling.Cone;
}

TY_Flange& Flange()
{
    return Rudder().Coupling.Flange;
}

TY_Bolts& Bolts()
{
    return Flange().Bolts;
}

// A circular flange counts as having no nodes, whatever its node array holds, which empties the
// node table and disables its Delete button. The upper bound serves as the count because nodes are
// numbered from 1.
int FlangeNodeCount()
{
    return Flange().IsCircular ? 0 : Flange().FlangeNodes.UBound();
}

// Bolts are numbered from 1 as well, so the upper bound is the count and 0 can stand for no
// current bolt.
int BoltCount()
{
    return Bolts().Nodexy.UBound();
}

// False does not mean a flange: callers that need the horizontal flange test for that type
// separately.
bool IsConeCoupling()
{
    return Rudder().eCouplingType == codes::kCone;
}

// The moments are asked for the profiles the rules leave to the maker.
bool TakesMoments()
{
    return codes::ProfileHasMakersMoments(Rudder().eProfilType);
}

GridShape FlangeNodeRowShape()
{
    GridShape shape;
    // The order of the cells has to match the captions given to SetColumns: x first, then y.
    shape.Ctrl = {CT_X, CT_Y};
    shape.CtW = {970, 990, 100, 100, 100};
    shape.ListType = kListHorizontalVertical;
    return shape;
}

GridShape BoltRowShape()
{
    GridShape shape;
    // Five cells in the order of the column captions: the coordinate system list, x, y, then the
    // radius in CT_Z and the angle in CT_TH.
    shape.Ctrl = {CT_CB, CT_X, CT_Y, CT_Z, CT_TH};
    shape.CtW = {780, 800, 800, 800, 800};
    shape.ListType = kListXYPolar;
    return shape;
}

QComboBox* NewFixedList(QWidget* parent, const QString& name, std::initializer_list<const char*> items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const char* item : items)
        list->addItem(QString::fromLatin1(item));
    // Comes after the loop because the width is taken from the items already in the list.
    FitListToItems(list);
    return list;
}

// The field's unit as the coupling form writes it beside a box: "(mm)".
QString UnitInBrackets(const ValueField& field)
{
    return QStringLiteral("(%1)").arg(FieldUnit(field));
}

QLabel* NewHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The point a row shows for an element stored as `stored`, with the typing
// not yet committed in its two cells; nothing when neither holds typing.
std::optional<TY_PointUV> TypedPair(const UC_Grid& row, Long first, Long second, TY_PointUV stored)
{
    // `stored` is the function's own copy, so typing can overwrite it in place. With (1.2, 0.4)
    // stored and 0.5 typed in the second cell only, the result is (1.2, 0.5).
    bool typed = TakeTyping(row.Cell(first), stored.u);
    // TakeTyping stands before `|| typed` on purpose: the other way round, typing in the first
    // cell would short-circuit the call and the second cell's typing would be lost.
    typed = TakeTyping(row.Cell(second), stored.v) || typed;
    return typed ? std::optional(stored) : std::nullopt;
}

}  // namespace

FM_Coupling::FM_Coupling(QWidget* parent) : InputForm(parent)
{
    setObjectName(QStringLiteral("FM_Coupling"));
    // Only a starting value: PrepareToShow and RefreshControls set the tag again from the coupling
    // type.
    SetTag(kGraphBlade);
    auto* layout = new QVBoxLayout(this);
    QLabel* title = NewFormTitle(QStringLiteral("Rudder stock coupling"), this);
    title->setObjectName(QStringLiteral("Label34"));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    // The panel of the coupling type is made when it is first shown.
    layout->addStretch(1);
}

// ---- Building

void FM_Coupling::AddPanel(QWidget* panel)
{
    // Under the title, above the stretch.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, panel);
}

QTabWidget* FM_Coupling::BuildFlangePages()
{
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTabFlange"));
    // The tabs are added in the order of the Page values, flange 0 and bolts 1, which are used
    // directly as tab indexes.
    tabs->addTab(BuildFlangePage(), QStringLiteral("Flange"));
    tabs->addTab(BuildBoltsPage(), QStringLiteral("Bolts"));
    // Connected after both pages are in place, because adding the first tab to an empty tab widget
    // already emits currentChanged, and PageChanged would then run on half-built pages.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int page) { PageChanged(page); });
    return tabs;
}

QToolButton* FM_Coupling::NewInfoButton(const QString& name, const QString& text)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(MessageIcon(MsgIcon::Information));
    button->setAutoRaise(true);
    button->setToolTip(text);
    button->setAccessibleName(text);
    // Without focus the button is skipped by Tab, and a click on it leaves the focus in the box
    // being edited.
    button->setFocusPolicy(Qt::NoFocus);
    // The text is captured by value, since the parameter is gone by the time the button is
    // clicked.
    connect(button, &QToolButton::clicked, this, [text] {
        Ui().MessageBox(text, MessageText(Message::kConeCouplingTitle).arg(ApplicationTitle()), MsgButtons::Ok,
                        MsgIcon::Information);
    });
    return button;
}

QGroupBox* FM_Coupling::BuildConePanel()
{
    auto* frame = new QGroupBox(QStringLiteral(" Cone coupling"), this);
    frame->setObjectName(QStringLiteral("FR_Coupl_Geo"));
    // The frame's caption stands in the highlight colour; its contents take
    // the form's colours, each "=" caption highlighted on its own.
    QPalette normal = palette();
    // Setting the colour to itself is not idle: it marks the role as explicitly set in this
    // palette. Otherwise the contents would inherit the highlight colour that the frame gets on
    // the next line.
    normal.setColor(QPalette::WindowText, normal.color(QPalette::WindowText));
    Highlight(frame);
    auto* contents = new QWidget(frame);
    contents->setPalette(normal);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(contents);
    auto* grid = new QGridLayout(contents);

    // The first item stands for a stored True in WithLockKey and the second for False;
    // RefreshConeControls and ConeTypeChosen depend on this order.
    CB_ConeGeo_CSR = NewFixedList(contents, QString::fromUtf8(fields::kConeType.box),
                                  {"0 - with hydraulic arrangements", "1 - with key"});
    AddInputRow(grid, FieldCaption(fields::kConeType), CB_ConeGeo_CSR);
    CB_KeyMat = NewMaterialList(contents);
    CB_KeyMat->setObjectName(QString::fromUtf8(fields::kConeKeyMaterial.box));
    AddInputRow(grid, FieldCaption(fields::kConeKeyMaterial), CB_KeyMat);

    // A numeric row of the panel: its caption (a quantity's symbol followed
    // by "=", in the highlight colour), the box, the unit; returns the
    // caption and the unit.
    const auto addBox = [this, grid, contents](ConeDimension which, const QString& after,
                                               std::array<QWidget*, 3>* row = nullptr) {
        // One ConeDimension value indexes both the field table and FTX_ConeGeo, so a handler finds
        // the box and its field from `which` alone.
        const ValueField& field = fields::kConeDimensions[size_t(which)];
        Valuna* box = NewFieldBox(contents, field);
        FTX_ConeGeo[size_t(which)] = box;
        QLabel* label = AddFieldRow(grid, field, box, after);
        if (after.endsWith(QLatin1Char('=')))
            Highlight(label);
        // The caption reads as the quantity's name.
        box->setAccessibleName(FieldCaption(field));
        // The row just added is the last one, and its unit stands in column 2. This has to run
        // before anything else is added to the grid.
        QWidget* unitLabel = grid->itemAtPosition(grid->rowCount() - 1, 2)->widget();
        if (row)
            *row = {label, box, unitLabel};
        // `which` is captured by value, so one handler serves the boxes of all dimensions and
        // still knows which one changed.
        connect(box, &Valuna::Change, this, [this, which] { ConeDimensionChanged(which); });
        connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    };
    const QString symbol = QStringLiteral(" =");

    // rowCount() is the next free row here, since the rows above are filled. The heading spans
    // caption, box and unit.
    grid->addWidget(NewHeading(QStringLiteral("Nut"), contents), grid->rowCount(), 0, 1, 3);
    addBox(kConeTn, symbol);
    addBox(kConeDn, symbol);

    grid->addWidget(NewHeading(QStringLiteral("Stock"), contents), grid->rowCount(), 0, 1, 3);
    addBox(kConeDu, symbol);
    PIC_dU_Info = NewInfoButton(QStringLiteral("PIC_dU_Info"), QStringLiteral("Stock diameter above cone coupling"));
    // Column 3 of the last row, beside the box just added; the button therefore has to follow its
    // own addBox call directly.
    grid->addWidget(PIC_dU_Info, grid->rowCount() - 1, 3);
    addBox(kConeD0, symbol);
    addBox(kConeDg, symbol);

    grid->addWidget(NewHeading(QStringLiteral("Massive part"), contents), grid->rowCount(), 0, 1, 3);
    CB_ConeMat = NewMaterialList(contents);
    CB_ConeMat->setObjectName(QString::fromUtf8(fields::kConeMaterial.box));
    CB_ConeMat->setToolTip(FieldName(fields::kConeMaterial));
    AddInputRow(grid, FieldCaption(fields::kConeMaterial), CB_ConeMat);
    CB_ConeMat->setAccessibleName(FieldName(fields::kConeMaterial));
    // The row's three widgets are kept so that RefreshConeControls can hide caption, box and unit
    // together when the rule set does not take ts.
    addBox(kConeTs, symbol, &tsRow_);
    addBox(kConeTi, symbol, &tiRow_);
    addBox(kConeDE, symbol);
    PIC_dE_Info = NewInfoButton(QStringLiteral("PIC_dE_Info"),
                                QStringLiteral("Minimum outer dimension (diameter or width) of the solid part in way "
                                               "of any horizontal cross  section"));
    grid->addWidget(PIC_dE_Info, grid->rowCount() - 1, 3);
    addBox(kConeLc, symbol, &lcRow_);

    // The two moments end in the footnote mark instead of "=", so addBox leaves their captions
    // without highlight.
    addBox(kConeMF, QStringLiteral(" (*)"));
    addBox(kConeMT, QStringLiteral(" (*)"));
    grid->addWidget(new QLabel(QStringLiteral("(*) provided by the manufacturer"), contents), grid->rowCount(), 0, 1, 4);

    // The order the data sheet of a cone coupling gives its values in.
    QWidget* order[] = {CB_ConeMat,
                        FTX_ConeGeo[kConeTn],
                        FTX_ConeGeo[kConeDn],
                        FTX_ConeGeo[kConeDu],
                        FTX_ConeGeo[kConeD0],
                        FTX_ConeGeo[kConeDg],
                        FTX_ConeGeo[kConeTs],
                        FTX_ConeGeo[kConeTi],
                        FTX_ConeGeo[kConeDE],
                        FTX_ConeGeo[kConeLc],
                        FTX_ConeGeo[kConeMF],
                        FTX_ConeGeo[kConeMT],
                        CB_KeyMat,
                        CB_ConeGeo_CSR};
    // setTabOrder links two widgets at a time, so the sequence is chained pair by pair: 14 widgets
    // make 13 links. The type list, first on the panel, comes last here.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // activated is emitted for a user's choice and not when the code sets the index, and it also
    // comes when the same item is chosen again.
    connect(CB_ConeGeo_CSR, &QComboBox::activated, this, [this] { ConeTypeChosen(); });
    connect(CB_ConeMat, &QComboBox::activated, this, [this] { ConeMaterialChosen(); });
    connect(CB_KeyMat, &QComboBox::activated, this, [this] { KeyMaterialChosen(); });
    return frame;
}

QWidget* FM_Coupling::BuildFlangePage()
{
    // Made without a parent; the tab widget takes ownership when the page is added to it.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    CB_FlangeMat = NewMaterialList(page);
    CB_FlangeMat->setObjectName(QString::fromUtf8(fields::kFlangeMaterial.box));
    AddInputRow(grid, FieldCaption(fields::kFlangeMaterial), CB_FlangeMat);
    // Index 1 means circular, both in GeometryChosen and when the stored flag is shown.
    CB_Geo = NewFixedList(page, QString::fromUtf8(fields::kFlangeGeometry.box), {"1 - polygon", "2 - circular"});
    AddInputRow(grid, FieldCaption(fields::kFlangeGeometry), CB_Geo);
    CB_FlanLocKey = NewFixedList(page, QString::fromUtf8(fields::kFlangeLockKey.box), {kNoYes[0], kNoYes[1]});
    AddInputRow(grid, FieldCaption(fields::kFlangeLockKey), CB_FlanLocKey);
    FTX_Dia = NewFieldBox(page, fields::kFlangeDiameter);
    AddInputRow(grid, FieldCaption(fields::kFlangeDiameter), FTX_Dia, UnitInBrackets(fields::kFlangeDiameter));
    layout->addLayout(grid);
    auto* welding = new QHBoxLayout;
    CB_FlWeld = NewFixedList(page, QString::fromUtf8(fields::kFlangeWelded.box), {kNoYes[0], kNoYes[1]});
    QLabel* weldCaption = NewCaptionOf(CB_FlWeld, FieldCaption(fields::kFlangeWelded), page);
    weldCaption->setWordWrap(true);
    welding->addWidget(weldCaption, 1);
    welding->addWidget(CB_FlWeld);
    layout->addLayout(welding);

    nodes_ = new PagedGrid(kCouplingGridRows, FlangeNodeRowShape(), page);
    nodes_->setObjectName(QStringLiteral("UC_Nodes"));
    nodes_->SetColumns({FieldCaption(fields::kFlangeNodeX, QStringLiteral(" (m)")),
                        FieldCaption(fields::kFlangeNodeY, QStringLiteral(" (m)"))},
                       QStringLiteral("node"));
    // The table gets functions rather than data: the count, the current node, how to make a node
    // current, and how to fill a row. They read the project at each call, so FillGrid is enough to
    // bring the table up to date after an edit.
    nodes_->SetList({
        [] { return FlangeNodeCount(); },
        [] { return Flange().CurFlangeNode; },
        [](Integer node) { SetCurrentFlangeNode(node); },
        [](UC_Grid& row, int node) {
            row.SetX(Flange().FlangeNodes(node).u);
            row.SetY(Flange().FlangeNodes(node).v);
        },
    });
    layout->addWidget(nodes_);
    layout->addStretch(1);

    setTabOrder(CB_FlangeMat, CB_Geo);
    setTabOrder(CB_Geo, CB_FlanLocKey);
    setTabOrder(CB_FlanLocKey, FTX_Dia);
    // The chain ends at the welding list. While the diameter box is disabled, focusNextPrevChild
    // decides where Tab goes from there.
    setTabOrder(FTX_Dia, CB_FlWeld);

    connect(CB_FlangeMat, &QComboBox::activated, this, [this] { CouplingMaterialChosen(CB_FlangeMat); });
    connect(CB_Geo, &QComboBox::activated, this, [this] { GeometryChosen(); });
    connect(CB_FlanLocKey, &QComboBox::activated, this, [this] { LockKeyChosen(); });
    connect(CB_FlWeld, &QComboBox::activated, this, [this] { WeldingChosen(); });
    connect(FTX_Dia, &Valuna::Change, this, [this] { FlangeDiameterChanged(); });
    // The signal carries the row's place on the visible page, not the node number; StoreNodeRow
    // asks the row for the number.
    connect(nodes_, &PagedGrid::CellChanged, this, [this](int row) { StoreNodeRow(row); });
    connect(nodes_, &PagedGrid::CurrentChanged, this, [] { Ui().RefreshCurrentGraphic(); });
    connect(nodes_, &PagedGrid::AddClicked, this, [this] { AddOrDeleteNode(true); });
    connect(nodes_, &PagedGrid::DeleteClicked, this, [this] { AddOrDeleteNode(false); });
    return page;
}

QWidget* FM_Coupling::BuildBoltsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    CB_BoltMat = NewMaterialList(page);
    CB_BoltMat->setObjectName(QString::fromUtf8(fields::kBoltMaterial.box));
    AddInputRow(grid, FieldCaption(fields::kBoltMaterial), CB_BoltMat);
    FTX_BoltDia = NewFieldBox(page, fields::kBoltDiameter);
    AddInputRow(grid, FieldCaption(fields::kBoltDiameter), FTX_BoltDia, UnitInBrackets(fields::kBoltDiameter));
    layout->addLayout(grid);

    auto* wizard = new QHBoxLayout;
    QLabel* wizardCaption = NewHeading(QStringLiteral("Define Circular Bolts Arrangement =>"), page);
    BT_CircWizard = new QPushButton(QStringLiteral("..."), page);
    BT_CircWizard->setObjectName(QStringLiteral("BT_CircWizard"));
    // Keeps Enter from pressing this button when the form stands in a dialog.
    BT_CircWizard->setAutoDefault(false);
    wizardCaption->setBuddy(BT_CircWizard);
    // The button shows only "...", so its purpose has to be given to screen readers separately.
    BT_CircWizard->setAccessibleName(QStringLiteral("Define Circular Bolts Arrangement"));
    wizard->addWidget(wizardCaption, 1);
    wizard->addWidget(BT_CircWizard);
    layout->addLayout(wizard);

    bolts_ = new PagedGrid(kCouplingGridRows, BoltRowShape(), page);
    bolts_->setObjectName(QStringLiteral("UC_Bolts"));
    bolts_->SetBehaviour(GridBehaviour{}, PagedGrid::ArrowMode::kNone);
    const QString metres = QStringLiteral(" (m)");
    bolts_->SetColumns({QStringLiteral("Coord.\nsystem"), FieldCaption(fields::kBoltX, metres),
                        FieldCaption(fields::kBoltY, metres), FieldCaption(fields::kBoltRadius, metres),
                        FieldCaption(fields::kBoltAngle, QStringLiteral("\n(deg)"))},
                       QStringLiteral("bolt"),
                       {FieldCaption(fields::kBoltPolar), FieldCaption(fields::kBoltX, metres),
                        FieldCaption(fields::kBoltY, metres), FieldCaption(fields::kBoltRadius, metres),
                        FieldCaption(fields::kBoltAngle, QStringLiteral(" (deg)"))});
    // Same four functions as for the nodes: count, current, make current, fill a row.
    bolts_->SetList({
        [] { return BoltCount(); },
        [] { return Bolts().CurBolt; },
        [](Integer bolt) { SetCurrentBolt(bolt); },
        [](UC_Grid& row, int bolt) {
            // BoltRowOf delivers the point in both forms, xy and rt, together with the form it was
            // entered in.
            const BoltRow shown = BoltRowOf(Bolts(), Integer(bolt));
            // The list enables the pair the bolt was entered by; the other
            // pair shows the same point.
            row.SetListIndex(shown.polar ? 1 : 0);
            row.SetX(shown.xy.u);
            row.SetY(shown.xy.v);
            row.SetZ(shown.rt.u);
            row.SetTh(shown.rt.v);
        },
    });
    layout->addWidget(bolts_);
    layout->addStretch(1);

    setTabOrder(CB_BoltMat, FTX_BoltDia);

    connect(CB_BoltMat, &QComboBox::activated, this, [this] { CouplingMaterialChosen(CB_BoltMat); });
    connect(FTX_BoltDia, &Valuna::Change, this, [this] { BoltDiameterChanged(); });
    connect(BT_CircWizard, &QPushButton::clicked, this, [this] { OpenBoltWizard(); });
    // Both signals end in StoreBoltRow; the flag tells it whether a coordinate was typed or the
    // row's coordinate system was switched.
    connect(bolts_, &PagedGrid::CellChanged, this, [this](int row) { StoreBoltRow(row, false); });
    connect(bolts_, &PagedGrid::ListClicked, this, [this](int row) { StoreBoltRow(row, true); });
    connect(bolts_, &PagedGrid::CurrentChanged, this, [] { Ui().RefreshCurrentGraphic(); });
    connect(bolts_, &PagedGrid::AddClicked, this, [this] { AddOrDeleteBolt(true); });
    connect(bolts_, &PagedGrid::DeleteClicked, this, [this] { AddOrDeleteBolt(false); });
    return page;
}

// ---- Showing the project

void FM_Coupling::RefreshControls()
{
    // The earlier state is saved and put back instead of simply cleared, so a refresh nested in
    // another one does not lift the outer guard.
    const Boolean saved = BeginUpdating(IsFillingControls);
    FillMaterialLists();
    // Has to precede the filling below, because the controls of a coupling type are null until its
    // panel has been built.
    ShowPanelOfType();
    if (Rudder().eCouplingType == codes::kHorizontalFlange) {
        RefreshFlangeControls();
        SetTag(kGraphBlade);
    } else if (IsConeCoupling()) {
        RefreshConeControls();
        SetTag(kGraphFixedPicture);
    }
    IsFillingControls = saved;
}

void FM_Coupling::ShowPanelOfType()
{
    QWidget* shown = nullptr;
    QWidget* hidden = nullptr;
    if (Rudder().eCouplingType == codes::kHorizontalFlange) {
        // The member is assigned while the panel is added, so a later call finds it set and reuses
        // the same widgets.
        if (!SSTabFlange)
            AddPanel(SSTabFlange = BuildFlangePages());
        shown = SSTabFlange;
        hidden = FR_Coupl_Geo;
    } else if (IsConeCoupling()) {
        if (!FR_Coupl_Geo)
            AddPanel(FR_Coupl_Geo = BuildConePanel());
        shown = FR_Coupl_Geo;
        hidden = SSTabFlange;
    }
    // Null while the other panel has never been built. Hiding comes before showing, so the two
    // panels are not visible side by side in between.
    if (hidden)
        hidden->hide();
    if (shown)
        shown->show();
}

void FM_Coupling::FillMaterialLists()
{
    // The lists of a panel not yet built are null and are skipped.
    for (QComboBox* list : {CB_ConeMat, CB_KeyMat, CB_FlangeMat, CB_BoltMat})
        if (list)
            FillMaterialList(list, Project.ShipData);
}

void FM_Coupling::PrepareToShow()
{
    // The switching places the drawing window the tag names before the
    // form fills itself; the panel of the other coupling type is hidden
    // first, so the window never makes room for both.
    SetTag(IsConeCoupling() ? kGraphFixedPicture : kGraphBlade);
    ShowPanelOfType();
    // Without flange pages there is no tab or table to reset.
    if (!SSTabFlange)
        return;
    // Under the guard PageChanged returns at once; otherwise setting the tab could make the first
    // node current, redraw and move the focus.
    const Boolean saved = BeginUpdating(IsFillingControls);
    SSTabFlange->setCurrentIndex(kFlangePage);
    IsFillingControls = saved;
    // Both tables exist whenever SSTabFlange does, since its pages are built together with it.
    nodes_->ShowFirstPage();
    bolts_->ShowFirstPage();
}

std::optional<FixedPicture> FM_Coupling::ShownPicture() const
{
    // A flange coupling has no fixed picture and gets an empty result; for a cone the rule set
    // chooses the picture.
    if (!IsConeCoupling())
        return std::nullopt;
    return FixedPicture{{pictures::ConeCouplingPictureKind(Project.ShipData.RuleSet), 0}, 0.75, 0.75};
}

void FM_Coupling::RefreshConeControls()
{
    const TY_Cone& cone = Cone();
    SelectMaterialItem(CB_ConeMat, cone.iMAt);
    // True is the first item, with hydraulic arrangements.
    SetListIndex(CB_ConeGeo_CSR, int(cone.WithLockKey) + 1);
    const Long ruleSet = Project.ShipData.RuleSet;
    // Caption, box and unit are switched together, so no lone caption is left on the panel.
    for (QWidget* widget : tsRow_)
        widget->setVisible(codes::RuleSetTakesTs(ruleSet));
    for (const auto& row : {tiRow_, lcRow_})
        for (QWidget* widget : row)
            widget->setVisible(codes::RuleSetTakesTiAndLc(ruleSet));
    AffectConeKeyVals();
    // The boxes of hidden rows are filled too, so they already hold the stored value when another
    // rule set shows them.
    for (ConeDimension which : {kConeDu, kConeTn, kConeTs, kConeD0, kConeDg, kConeDn, kConeDE, kConeTi, kConeLc})
        FTX_ConeGeo[size_t(which)]->SetSingleValue(ConeDimensionOf(cone, which));
    const bool moments = TakesMoments();
    for (ConeDimension which : {kConeMF, kConeMT}) {
        Valuna* box = FTX_ConeGeo[size_t(which)];
        EnableInput(box, moments);
        // The stored moments are written only while the boxes are open for input; for other
        // profiles this method sets no value.
        if (moments)
            box->SetSingleValue(ConeDimensionOf(cone, which));
    }
}

void FM_Coupling::AffectConeKeyVals()
{
    // The method is public and may be called before the cone panel has been built.
    if (!CB_KeyMat)
        return;
    const Boolean saved = BeginUpdating(IsFillingControls);
    const Long ruleSet = Project.ShipData.RuleSet;
    // The rule set is checked first; with an unknown one the list stays closed whatever the cone's
    // type is.
    const bool keyed = codes::IsKnownRuleSet(ruleSet) && HasConeKey(Cone());
    EnableInput(CB_KeyMat, keyed);
    if (keyed)
        SelectMaterialItem(CB_KeyMat, Cone().iKeyMat);
    IsFillingControls = saved;
}

void FM_Coupling::RefreshFlangeControls()
{
    if (!SSTabFlange)
        return;
    const Boolean saved = BeginUpdating(IsFillingControls);
    SelectMaterialItem(CB_FlangeMat, Flange().iMat);
    SelectMaterialItem(CB_BoltMat, Bolts().iMat);
    // True is -1, so the negation gives the item index: -(-1) = 1 selects "2 - Yes" and False
    // gives 0, "1 - No". The geometry list works alike, with 1 for circular.
    SetListIndex(CB_FlanLocKey, -int(Flange().WithLockKey));
    SetListIndex(CB_FlWeld, -int(Flange().Welded));
    SetListIndex(CB_Geo, -int(Flange().IsCircular));
    RefreshNodeTable();
    RefreshBoltTable();
    IsFillingControls = saved;
}

void FM_Coupling::RefreshNodeTable()
{
    const bool circular = Flange().IsCircular != 0;
    // The box keeps showing the diameter while a polygon does not use it.
    FTX_Dia->setEnabled(circular);
    FTX_Dia->SetSingleValue(Flange().FlangeDia);
    // Nodes can be added only to a polygon. Delete needs at least one node and is thereby closed
    // for a circular flange too, whose count is 0.
    nodes_->AddButton()->setEnabled(!circular);
    nodes_->DeleteButton()->setEnabled(FlangeNodeCount() > 0);
    nodes_->FillGrid();
}

void FM_Coupling::RefreshBoltTable()
{
    bolts_->DeleteButton()->setEnabled(BoltCount() > 0);
    FTX_BoltDia->SetSingleValue(Bolts().DiaB);
    bolts_->FillGrid();
}

// ---- Pages and picks

void FM_Coupling::PageChanged(int page)
{
    // The tab was changed by the code, which takes care of the current element and the page
    // itself.
    if (IsFillingControls)
        return;
    PagedGrid* grid = page == kBoltsPage ? bolts_ : nodes_;
    // The first element becomes current before the refresh, so the table and the drawing both show
    // it. With an empty table the current element is left as it was.
    if (page == kBoltsPage && BoltCount() > 0)
        SetCurrentBolt(1);
    else if (page == kFlangePage && FlangeNodeCount() > 0)
        SetCurrentFlangeNode(1);
    grid->ShowFirstPage();
    RefreshAndRedraw();
    // With no element to show, the first row may be missing or hidden, and the focus then stays
    // where it is.
    if (UC_Grid* row = grid->Row(1); row && row->isVisible())
        row->FocusOnCell(1);
}

void FM_Coupling::ShowPickedItem(ObjectKind kind, Integer index)
{
    const int page = kind == kBolt ? kBoltsPage : kFlangePage;
    // Picks of other kinds are ignored, and so are picks before the flange pages exist. This also
    // covers `page`, which is set to the flange page for any kind but a bolt.
    if ((kind != kBolt && kind != kFlangeNode) || !SSTabFlange)
        return;
    if (SSTabFlange->currentIndex() != page) {
        // Guarded so that PageChanged does not make element 1 current just before the picked one
        // is shown.
        const Boolean saved = BeginUpdating(IsFillingControls);
        SSTabFlange->setCurrentIndex(page);
        IsFillingControls = saved;
    }
    if (kind == kBolt)
        GetVisibleBoltCurNode(index);
    else
        GetVisibleFlanCurNode(index);
}

void FM_Coupling::GetVisibleFlanCurNode(Integer k)
{
    // The number comes from the caller, so it is checked against the current count; for a circular
    // flange that is 0 and every k is refused.
    if (!nodes_ || k < 1 || k > FlangeNodeCount())
        return;
    nodes_->ShowElement(k);
    Ui().RefreshCurrentGraphic();
}

void FM_Coupling::GetVisibleBoltCurNode(Integer k)
{
    if (!bolts_ || k < 1 || k > BoltCount())
        return;
    bolts_->ShowElement(k);
    Ui().RefreshCurrentGraphic();
}

bool FM_Coupling::focusNextPrevChild(bool next)
{
    // Only the forward step is redirected, and only while the diameter box is disabled, as for a
    // polygon. FTX_Dia needs no null check because it is built on the same page as the welding
    // list.
    if (next && CB_FlWeld && focusWidget() == CB_FlWeld && !FTX_Dia->isEnabled()) {
        // FocusOnCell reports whether it took the focus; if not, the flange material is the
        // fallback.
        if (UC_Grid* row = nodes_->Row(1); row->isVisible() && row->FocusOnCell(1))
            return true;
        CB_FlangeMat->setFocus(Qt::TabFocusReason);
        return true;
    }
    return InputForm::focusNextPrevChild(next);
}

// ---- Edits

void FM_Coupling::RefreshAndRedraw()
{
    RefreshControls();
    Ui().RefreshCurrentGraphic();
}

void FM_Coupling::ConeDimensionChanged(ConeDimension which)
{
    if (IsFillingControls)
        return;
    // The result of the store is not needed, since the refresh that follows shows the stored value
    // either way.
    StoreConeDimension(which, TypedValue(FTX_ConeGeo[size_t(which)]));
    // A refused value goes back to the stored one; the picture does not
    // depend on the values.
    RefreshControls();
}

void FM_Coupling::ConeTypeChosen()
{
    if (IsFillingControls)
        return;
    // Index 0, hydraulic, is stored as True and index 1, with key, as False. The refresh then
    // opens or closes the key material list to match.
    StoreConeType(CB_ConeGeo_CSR->currentIndex() != 1);
    RefreshControls();
}

void FM_Coupling::ConeMaterialChosen()
{
    if (IsFillingControls)
        return;
    // A negative index means nothing was chosen, and the record is left alone. Materials are
    // numbered from 1, so the item at index 2 is stored as 3.
    if (ChosenIndex(CB_ConeMat) >= 0)
        StoreConeMaterial(ChosenIndex(CB_ConeMat) + 1);
    RefreshControls();
}

void FM_Coupling::KeyMaterialChosen()
{
    if (IsFillingControls)
        return;
    if (ChosenIndex(CB_KeyMat) >= 0)
        StoreKeyMaterial(ChosenIndex(CB_KeyMat) + 1);
    RefreshControls();
}

void FM_Coupling::CouplingMaterialChosen(const QComboBox* list)
{
    if (IsFillingControls)
        return;
    const int index = ChosenIndex(list);
    const Long chosen = index + 1;
    // The sender decides the target: the flange list stores the flange material, and the only
    // other list connected here is that of the bolts. DoEvents runs only if the store accepted the
    // choice.
    if (index >= 0 && (list == CB_FlangeMat ? StoreFlangeMaterial(chosen) : StoreBoltMaterial(chosen)))
        Ui().DoEvents();
    RefreshAndRedraw();
}

void FM_Coupling::GeometryChosen()
{
    if (IsFillingControls)
        return;
    // The full refresh is needed because the geometry switches the diameter box, the Add and
    // Delete buttons and the contents of the node table.
    StoreFlangeGeometry(CB_Geo->currentIndex() == 1);
    RefreshAndRedraw();
}

void FM_Coupling::LockKeyChosen()
{
    if (IsFillingControls)
        return;
    // Stored without a refresh or redraw, as for the welding choice.
    StoreFlangeLockKey(CB_FlanLocKey->currentIndex() != 0);
}

void FM_Coupling::WeldingChosen()
{
    if (IsFillingControls)
        return;
    StoreFlangeWelded(CB_FlWeld->currentIndex() != 0);
}

void FM_Coupling::FlangeDiameterChanged()
{
    if (IsFillingControls)
        return;
    // An accepted value leaves the box as typed; only a refused one needs the refresh, which puts
    // the stored diameter back.
    if (!StoreFlangeDiameter(TypedValue(FTX_Dia)))
        RefreshControls();
    Ui().RefreshCurrentGraphic();
}

void FM_Coupling::BoltDiameterChanged()
{
    if (IsFillingControls)
        return;
    if (!StoreBoltDiameter(TypedValue(FTX_BoltDia)))
        RefreshControls();
    Ui().RefreshCurrentGraphic();
}

void FM_Coupling::StoreNodeRow(int i)
{
    if (IsFillingControls)
        return;
    // `i` counts rows on the visible page while Ind() gives the element's number: with five rows
    // to a page, row 2 of the second page is node 7.
    UC_Grid* row = nodes_->Row(i);
    const Integer number = row->Ind();
    if (!Flange().FlangeNodes.InBounds(number))
        return;
    // Only the coordinate the user changed: the other shows its stored
    // value rounded to the cell's decimals.
    TY_PointUV node = Flange().FlangeNodes(number);
    // IndexCur is the cell being edited, and CT2i turns a control kind into its place in the row
    // so that the two can be compared.
    if (row->IndexCur == row->CT2i(CT_X))
        node.u = TypedValue(row->Cell(CT_X));
    else if (row->IndexCur == row->CT2i(CT_Y))
        node.v = TypedValue(row->Cell(CT_Y));
    // The edited node becomes current before the redraw, so the table and the drawing follow the
    // row the user is working in.
    SetCurrentFlangeNode(number);
    if (StoreFlangeNode(number, node))
        Ui().DoEvents();
    RefreshAndRedraw();
}

std::optional<TY_PointUV> FM_Coupling::ShownNode() const
{
    const UC_Grid* row = nodes_->CurrentRow();
    // There may be no row for the current node, or no current node at all; the add or delete then
    // goes ahead without typed values.
    if (!row || !Flange().FlangeNodes.InBounds(Flange().CurFlangeNode))
        return std::nullopt;
    return TypedPair(*row, CT_X, CT_Y, Flange().FlangeNodes(Flange().CurFlangeNode));
}

void FM_Coupling::AddOrDeleteNode(bool add)
{
    // Read before the list changes: inserting or deleting moves the elements, and the refresh
    // overwrites typing not yet committed.
    const std::optional<TY_PointUV> shown = ShownNode();
    if (add)
        InsertFlangeNode(shown);
    else
        DeleteCurrentFlangeNode(shown);
    RefreshAndRedraw();
}

void FM_Coupling::StoreBoltRow(int i, bool formChosen)
{
    if (IsFillingControls)
        return;
    UC_Grid* row = bolts_->Row(i);
    const Integer number = row->Ind();
    if (number < 1 || number > BoltCount())
        return;
    SetCurrentBolt(number);
    bool stored = false;
    if (formChosen) {
        // Index 1 of the row's list is the polar form, matching the way the table fills it.
        stored = StoreBoltForm(number, row->ListIndex() == 1);
    } else {
        // The entry comes in the form the bolt was entered by, and only that pair is read back.
        // For a polar bolt, a radius typed in CT_Z goes to point.u and point.v keeps the stored
        // angle; for x, y the cells are CT_X and CT_Y.
        BoltEntry entry = BoltEntryOf(Bolts(), number);
        const Integer slot = row->IndexCur;
        if (slot == row->CT2i(entry.polar ? CT_Z : CT_X))
            entry.point.u = TypedValue(row->Cell(entry.polar ? CT_Z : CT_X));
        else if (slot == row->CT2i(entry.polar ? CT_TH : CT_Y))
            entry.point.v = TypedValue(row->Cell(entry.polar ? CT_TH : CT_Y));
        stored = StoreBolt(number, entry);
    }
    if (stored)
        Ui().DoEvents();
    RefreshAndRedraw();
    // The refresh has filled the row again, so the focus is set afterwards.
    if (formChosen)
        row->FocusOnCell(1);
}

std::optional<BoltEntry> FM_Coupling::ShownBolt() const
{
    const UC_Grid* row = bolts_->CurrentRow();
    const Integer current = Bolts().CurBolt;
    // A current bolt of 0, as OpenBoltWizard sets it, falls out here.
    if (!row || current < 1 || current > BoltCount())
        return std::nullopt;
    const BoltEntry entry = BoltEntryOf(Bolts(), current);
    const std::optional<TY_PointUV> typed =
        entry.polar ? TypedPair(*row, CT_Z, CT_TH, entry.point) : TypedPair(*row, CT_X, CT_Y, entry.point);
    if (!typed)
        return std::nullopt;
    // The typed pair keeps the bolt's own form, so a radius and an angle are not taken for x and
    // y.
    return BoltEntry{entry.polar, *typed};
}

void FM_Coupling::AddOrDeleteBolt(bool add)
{
    // Taken first for the same reason as with the nodes.
    const std::optional<BoltEntry> shown = ShownBolt();
    if (add)
        InsertBolt(shown);
    else
        DeleteCurrentBolt(shown);
    RefreshAndRedraw();
}

void FM_Coupling::OpenBoltWizard()
{
    // Typing still open in a box is stored before the dialog starts; the refresh at the end would
    // otherwise replace it with the old value.
    CommitPendingInput(this);
    // Bolts count from 1, so 0 leaves none current while the arrangement is being defined.
    SetCurrentBolt(0);
    FM_BoltWizard wizard(this);
    // exec() returns only when the dialog is closed. The form is refreshed however it was closed,
    // since its result is not looked at.
    wizard.exec();
    RefreshAndRedraw();
}
