/*
 * Lays out the stock form once in the constructor, then refills it from the global Project. An
 * edit goes from a box or list through BoxChanged or ListClicked to a store function, after which
 * AfterEdit calls RefreshControls so that the widgets again show what the project holds. The
 * signal wiring and the refill both walk NumberBoxes, which ties a box to the value it stands for.
 * While IsFillingControls is set, both edit handlers return at once, so a refill cannot be stored
 * as an edit.
 */
#include "FM_Stock.h"

#include "FM_Shaft.h"
#include "FormTools.h"

#include "Valuna.h"
#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// On rudder types 9 and 10 the lower level is the upper horn bearing's.
bool LowerLevelIsTheHornBearings(Long rudderType)
{
    return codes::RudderTypeIsHornSpringCase(rudderType);
}

bool ShowsConeLevel(const TY_Rudder& project)
{
    // An unknown rule set hides the level even when the coupling is a cone; RefreshControls can
    // still show it if the value is named.
    const Long ruleSet = project.ShipData.RuleSet;
    return codes::IsKnownRuleSet(ruleSet) && project.RudderData.eCouplingType == codes::kCone;
}


}  // namespace

FM_Stock::FM_Stock(QWidget* parent) : InputForm(parent)
{
    setObjectName(QStringLiteral("FM_Stock"));
    SetTag(kGraphBlade);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewFormTitle(QStringLiteral("Rudder Stock"), this));

    auto* axis = new QGridLayout;
    TX_X = NewFieldBox(this, fields::kStockAxisX);
    AddFieldRow(axis, fields::kStockAxisX, TX_X, QStringLiteral(" (*) :"));
    CB_SMat = NewMaterialList(this);
    CB_SMat->setObjectName(QString::fromUtf8(fields::kStockMaterial.box));
    CB_SMat->setMinimumWidth(TX_X->width());
    AddInputRow(axis, FieldCaption(fields::kStockMaterial, QStringLiteral(":")), CB_SMat);
    layout->addLayout(axis);

    FR_LowBear = new QGroupBox(this);
    FR_LowBear->setObjectName(QStringLiteral("FR_LowBear"));
    BuildBearingFrame(FR_LowBear, TX_BLow, 1);
    LB_Coment = new QLabel(QStringLiteral("(**) Z at mid-height of the upper rudder horn bearing"), FR_LowBear);
    LB_Coment->setObjectName(QStringLiteral("LB_Coment"));
    LB_Coment->setWordWrap(true);
    // The cast relies on BuildBearingFrame having given the frame its grid, so that call must come
    // first. The note goes below the last row and spans the caption, box and unit columns.
    auto* lowGrid = static_cast<QGridLayout*>(FR_LowBear->layout());
    lowGrid->addWidget(LB_Coment, lowGrid->rowCount(), 0, 1, 3);
    layout->addWidget(FR_LowBear);

    FR_UpBear = new QGroupBox(QString::fromUtf8(fields::kUpperStockBearing.frame), this);
    FR_UpBear->setObjectName(QStringLiteral("FR_UpBear"));
    BuildBearingFrame(FR_UpBear, TX_BUp, 2);
    layout->addWidget(FR_UpBear);

    // The bearing materials' long names get a row of their own.
    CB_BMat = new QComboBox(this);
    CB_BMat->setObjectName(QString::fromUtf8(fields::kStockBearingMaterial.box));
    CB_BMat->addItems(BearingMaterialItems());
    FitListToItems(CB_BMat);
    layout->addWidget(NewCaptionOf(CB_BMat, FieldCaption(fields::kStockBearingMaterial, QStringLiteral(":")), this));
    layout->addWidget(CB_BMat);

    auto* footnote = new QLabel(QStringLiteral("(*) in the user reference system"), this);
    footnote->setObjectName(QStringLiteral("Label12"));
    layout->addWidget(footnote);

    FR_StckCC_CSR = new QGroupBox(QStringLiteral("Cone coupling between stock/blade"), this);
    FR_StckCC_CSR->setObjectName(QStringLiteral("FR_StckCC_CSR"));
    auto* cone = new QGridLayout(FR_StckCC_CSR);
    TX_StckCC = NewFieldBox(FR_StckCC_CSR, fields::kConeLevel);
    AddFieldRow(cone, fields::kConeLevel, TX_StckCC, QStringLiteral(":"));
    layout->addWidget(FR_StckCC_CSR);
    BT_Shaft = new QPushButton(QStringLiteral("Rudder &Shaft"), this);
    BT_Shaft->setObjectName(QStringLiteral("BT_Shaft"));
    connect(BT_Shaft, &QPushButton::clicked, this, [this] { FM_Shaft(this).exec(); });
    layout->addWidget(BT_Shaft, 0, Qt::AlignLeft);
    layout->addStretch(1);

    // Each edit stores its own field only; a moved axis also moves the
    // blade's cut-out levels, in the store, so the drawing shows them moved.
    for (const NumberBox& number : NumberBoxes()) {
        // The lambda copies the NumberBox, because the vector it comes from is a temporary that
        // ends with this loop. The wiring stands last in the constructor, since NumberBoxes reads
        // box pointers that are null until the frames are built.
        connect(number.box, &Valuna::Change, this, [this, number] { BoxChanged(number); });
        connect(number.box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    }
    for (QComboBox* list : {CB_SMat, CB_BMat})
        connect(list, &QComboBox::activated, this, [this, list] { ListClicked(list); });
}

std::vector<FM_Stock::NumberBox> FM_Stock::NumberBoxes() const
{
    // Bearing 0 marks the two values that belong to no bearing.
    std::vector<NumberBox> boxes{{TX_X, StockNumber::AxisX, 0}, {TX_StckCC, StockNumber::ConeLevel, 0}};
    const StockNumber bearingNumbers[] = {StockNumber::Level, StockNumber::Diameter, StockNumber::BearingHeight,
                                          StockNumber::BearingDiameter};
    for (int i = 1; i <= 2; ++i) {
        const std::array<Valuna*, 4>& frame = i == 1 ? TX_BLow : TX_BUp;
        // Position k pairs a box with its meaning: i = 2, k = 1 gives TX_BUp[1] as the diameter of
        // bearing 2.
        for (size_t k = 0; k < frame.size(); ++k)
            boxes.push_back({frame[k], bearingNumbers[k], i});
    }
    return boxes;
}

void FM_Stock::BuildBearingFrame(QGroupBox* frame, std::array<Valuna*, 4>& boxes, int level)
{
    auto* grid = new QGridLayout(frame);
    // The lower bearing's boxes are those of the only one, in a frame
    // titled for the rudder type (RefreshControls).
    const fields::StockBearingFields& bearing = level == 1 ? fields::kLowerStockBearing : fields::kUpperStockBearing;
    // This order (level, diameter, height, inner diameter) must match bearingNumbers in
    // NumberBoxes and upperValues in RefreshControls, or a box would show or store another box's
    // value.
    const ValueField* numbers[] = {&bearing.level, &bearing.diameter, &bearing.height, &bearing.innerDiameter};
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = NewFieldBox(frame, *numbers[i]);
        QLabel* caption = AddFieldRow(grid, *numbers[i], boxes[i], QStringLiteral(":"));
        // This caption is kept because RefreshControls rewrites it when the rudder type changes.
        if (level == 1 && i == 0)
            lowLevelCaption_ = caption;
    }
}

void FM_Stock::RefreshControls()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    const TY_RudderData& rudder = Project.RudderData;

    for (const NumberBox& number : NumberBoxes())
        number.box->SetSingleValue(StockNumberOf(rudder, number.number, number.bearing));
    // Filling clears the selection, so the stored material has to be selected afterwards.
    FillMaterialList(CB_SMat, Project.ShipData);
    SelectMaterialItem(CB_SMat, rudder.iMat);
    // Codes count from 1 and items from 0, so code 3 selects item 2. Code 0 becomes index -1, and
    // zeroNotGiven decides whether that shows as blank or as an item outside the list.
    SelectCodeItem(CB_BMat, int(rudder.BearMat) - 1, rudder.BearMat, fields::kStockBearingMaterial.zeroNotGiven);

    // A rudder with one bearing shows the upper bearing's sizes only while
    // one is named: the stock above it takes the torsion, so a run reads
    // them.
    const bool oneBearing = codes::RudderTypeHasOneStockBearing(rudder.eRudderType);
    FR_LowBear->setTitle(QString::fromUtf8(fields::StockBearingFieldsOf(rudder.eRudderType, 1).frame));
    auto* upperGrid = static_cast<QGridLayout*>(FR_UpBear->layout());
    // IsNamed takes addresses, so these must point into Project itself; rudder is a reference for
    // that reason too.
    const Single* upperValues[] = {&rudder.ZMid(2), &rudder.DSto(2), &rudder.HBear(2), &rudder.DiBear(2)};
    bool upperShown = false;
    for (size_t i = 0; i < TX_BUp.size(); ++i) {
        // Rows are judged one by one: with one bearing and just DSto(2) named, the frame appears
        // with the diameter row alone. With no row shown, the whole frame goes.
        const bool shown = !oneBearing || IsNamed(upperValues[i]);
        SetRowVisible(upperGrid, TX_BUp[i], shown);
        upperShown = upperShown || shown;
    }
    FR_UpBear->setVisible(upperShown);
    const bool hornLevel = LowerLevelIsTheHornBearings(rudder.eRudderType);
    LB_Coment->setVisible(hornLevel);
    SetCaption(lowLevelCaption_,
               FieldCaption(fields::kLowerStockBearing.level,
                            hornLevel ? QStringLiteral(" (**):") : QStringLiteral(":")));

    FR_StckCC_CSR->setVisible(ShowsConeLevel(Project) || IsNamed(&rudder.ZCCMid));
    BT_Shaft->hide();
    // Restoring the earlier value, instead of clearing the flag, keeps an outer fill protected
    // when this one runs inside it.
    IsFillingControls = saved;
}

void FM_Stock::AfterEdit(bool stored)
{
    if (stored)
        Ui().DoEvents();
    // The refill also runs when nothing was stored, so a refused entry gives way to the project's
    // value.
    RefreshControls();
}

void FM_Stock::BoxChanged(const NumberBox& changed)
{
    if (IsFillingControls)
        return;
    AfterEdit(StoreStockNumber(changed.number, changed.bearing, changed.box->SingleValue()));
    Ui().RefreshCurrentGraphic();
}

void FM_Stock::ListClicked(QComboBox* list)
{
    if (IsFillingControls)
        return;
    const int index = ChosenIndex(list);
    // A negative index means no selection, or the item standing for a code outside the list.
    // Neither is a choice to store, so the project keeps its code.
    if (index < 0) {
        RefreshControls();
        return;
    }
    // Undoes the shift made in RefreshControls: item 0 is stored as code 1.
    const Long chosen = index + 1;
    AfterEdit(list == CB_SMat ? StoreStockMaterial(chosen) : StoreBearingMaterial(chosen));
}
