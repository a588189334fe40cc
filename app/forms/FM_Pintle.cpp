/*
 * Builds the frames of three pintles on two tab pages once, then shows as many as the rudder type
 * has titles for. Frames and arrays count pintles from 0, the project from 1, hence the k + 1 in
 * calls that reach project data. A change in a box or list is stored at once and ends in
 * AfterEdit(), which refills the whole form from the project. During that refill IsFillingControls
 * keeps the handlers from storing what is merely being shown.
 */
#include "FM_Pintle.h"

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
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page must already have a layout, which NewPage() gives it. The object name joins name and
// index: FR_Pintle with k = 0 becomes FR_Pintle_0.
QGroupBox* NewFrame(const QString& name, int k, QWidget* page)
{
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("%1_%2").arg(name).arg(k));
    frame->setStyleSheet(QStringLiteral("QGroupBox::title { color: palette(highlight); }"));
    page->layout()->addWidget(frame);
    return frame;
}

// Returns the widget inside the scroll area, not the tab itself, so that callers add their frames
// to the part that scrolls.
QWidget* NewPage(QTabWidget* tabs, const QString& title)
{
    auto* scroll = new QScrollArea(tabs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    new QVBoxLayout(page);
    scroll->setWidget(page);
    tabs->addTab(scroll, title);
    return page;
}

}  // namespace

FM_Pintle::FM_Pintle(QWidget* parent) : InputForm(parent)
{
    setObjectName(QStringLiteral("FM_Pintle"));
    SetTag(kGraphFixedPicture);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewFormTitle(QStringLiteral("Pintles"), this));
    SSTabPint = new QTabWidget(this);
    SSTabPint->setObjectName(QStringLiteral("SSTabPint"));
    layout->addWidget(SSTabPint, 1);

    QWidget* conePage = NewPage(SSTabPint, QStringLiteral("Cone Coupling Data"));
    QWidget* generalPage = NewPage(SSTabPint, QStringLiteral("General Data"));
    // All three are built whatever the rudder type is; RefreshControls() later hides those not
    // needed.
    for (int k = 0; k < 3; ++k) {
        BuildConeFrame(k, conePage);
        BuildGeneralFrame(k, generalPage);
    }
    // Added after the frames, so that spare height collects below them. The cast relies on
    // NewPage() having installed a QVBoxLayout.
    for (QWidget* page : {conePage, generalPage})
        static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
}

// Creates one number box with its caption row and connects it. The grid must already be installed
// on its frame, since the box takes the grid's parent widget as its own parent.
Valuna* FM_Pintle::AddSize(int k, QGridLayout* grid, PintleNumber number, bool symbol)
{
    const ValueField& field = PintleNumberField(k + 1, number);
    Valuna* box = NewFieldBox(grid->parentWidget(), field, k + 1);
    QLabel* label = AddFieldRow(grid, field, box, symbol ? QStringLiteral(" =") : QString());
    if (symbol)
        Highlight(label);
    // The test covers AfterEdit() too: called during a fill, it would start another refill from
    // within the first.
    connect(box, &Valuna::Change, this, [this, k, box, number] {
        if (!IsFillingControls)
            AfterEdit(StorePintleNumber(k + 1, number, box->SingleValue()));
    });
    connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    return box;
}

void FM_Pintle::BuildConeFrame(int k, QWidget* page)
{
    ConeFrame& frame = cone_[size_t(k)];
    frame.frame = NewFrame(QStringLiteral("FR_ConeCouplPintle"), k, page);
    // Kept in the frame's record because FillPintle() hides single rows of it by rule set.
    frame.grid = new QGridLayout(frame.frame);
    QGridLayout* grid = frame.grid;
    frame.dU = AddSize(k, grid, PintleNumber::dU);
    frame.tS = AddSize(k, grid, PintleNumber::tS);
    frame.ti = AddSize(k, grid, PintleNumber::ti);
    frame.d0 = AddSize(k, grid, PintleNumber::d0);
    frame.dG = AddSize(k, grid, PintleNumber::dG);
    frame.lc = AddSize(k, grid, PintleNumber::lc);
    // The outer diameter goes without the " =" and the highlight that mark the sizes with a
    // symbol.
    frame.dOuter = AddSize(k, grid, PintleNumber::dOuter, false);
}

void FM_Pintle::BuildGeneralFrame(int k, QWidget* page)
{
    GeneralFrame& frame = general_[size_t(k)];
    frame.frame = NewFrame(QStringLiteral("FR_Pintle"), k, page);
    auto* grid = new QGridLayout(frame.frame);

    const ValueField& material = PintleMaterialField(k + 1, PintleMaterial::Pintle);
    frame.PintMat = NewMaterialList(frame.frame);
    frame.PintMat->setObjectName(QString::fromUtf8(material.box));
    AddInputRow(grid, FieldCaption(material), frame.PintMat);

    frame.hm = AddSize(k, grid, PintleNumber::hm, false);

    const ValueField& bearingMaterial = PintleMaterialField(k + 1, PintleMaterial::Bearing);
    frame.BearMat = new QComboBox(frame.frame);
    frame.BearMat->setObjectName(QString::fromUtf8(bearingMaterial.box));
    frame.BearMat->addItems(BearingMaterialItems());
    FitListToItems(frame.BearMat);
    // The bearing materials' long names take a row of their own under
    // their caption, across the frame.
    const int row = grid->rowCount();
    // The row number was read once beforehand, as adding the caption makes rowCount() grow.
    // Caption and list so take two successive rows below those in use, each across three columns.
    grid->addWidget(NewCaptionOf(frame.BearMat, FieldCaption(bearingMaterial), frame.frame), row, 0, 1, 3);
    grid->addWidget(frame.BearMat, row + 1, 0, 1, 3);

    const ValueField& gudgeonMaterial = PintleMaterialField(k + 1, PintleMaterial::Gudgeon);
    frame.GudgMat = NewMaterialList(frame.frame);
    frame.GudgMat->setObjectName(QString::fromUtf8(gudgeonMaterial.box));
    QLabel* gudgeon = AddInputRow(grid, FieldCaption(gudgeonMaterial), frame.GudgMat);
    gudgeon->setWordWrap(true);

    const std::pair<QComboBox*, PintleMaterial> lists[] = {
        {frame.PintMat, PintleMaterial::Pintle},
        {frame.BearMat, PintleMaterial::Bearing},
        {frame.GudgMat, PintleMaterial::Gudgeon},
    };
    // List and material are copied into locals that the lambda captures by value, since the array
    // is gone by the time a choice is made.
    for (const auto& entry : lists) {
        QComboBox* list = entry.first;
        const PintleMaterial chosen = entry.second;
        // Qt emits activated when the user picks an item, also when it is the one already
        // selected, and not when code selects one.
        connect(list, &QComboBox::activated, this, [this, k, list, chosen] {
            if (IsFillingControls)
                return;
            const int index = ChosenIndex(list);
            // List positions start at 0 and material numbers at 1, so the first item is stored as
            // 1. A negative index means no choice: nothing is stored, but the form is still
            // refilled.
            AfterEdit(index >= 0 && StorePintleMaterial(k + 1, chosen, index + 1));
        });
    }
}

void FM_Pintle::PrepareToShow()
{
    SSTabPint->setCurrentIndex(0);
}

void FM_Pintle::RefreshControls()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    // The number of titles decides how many pintles are shown: with two titles, frames 0 and 1 are
    // filled and frame 2 is hidden on both pages.
    const QStringList titles = PintleFrameTitles(Project.RudderData.eRudderType);
    for (int k = 0; k < 3; ++k) {
        const bool shown = k < titles.size();
        cone_[size_t(k)].frame->setVisible(shown);
        general_[size_t(k)].frame->setVisible(shown);
        // The project's pintle is not read for a hidden frame.
        if (!shown)
            continue;
        cone_[size_t(k)].frame->setTitle(titles[k]);
        general_[size_t(k)].frame->setTitle(titles[k]);
        FillPintle(k);
    }
    IsFillingControls = saved;
}

// Expects IsFillingControls to be set by the caller, because it writes to boxes whose changes are
// otherwise stored.
void FM_Pintle::FillPintle(int k)
{
    const TY_Pintle& pintle = Project.RudderData.Pintle(k + 1);
    const Long ruleSet = Project.ShipData.RuleSet;

    const GeneralFrame& general = general_[size_t(k)];
    // The items depend on the ship data, so the list is rebuilt before the stored material is
    // selected in it.
    FillMaterialList(general.PintMat, Project.ShipData);
    SelectMaterialItem(general.PintMat, pintle.PintleMat);
    general.hm->SetSingleValue(pintle.hm);
    // Bearing codes start at 1 and list positions at 0: code 3 selects item 2, and code 0 gives
    // -1, which is no item.
    SelectCodeItem(general.BearMat, int(pintle.PintleBearMat) - 1, pintle.PintleBearMat,
                   PintleMaterialField(k + 1, PintleMaterial::Bearing).zeroNotGiven);
    general.BearMat->setToolTip(general.BearMat->currentText());
    FillMaterialList(general.GudgMat, Project.ShipData);
    // The gudgeon material can be chosen under a known rule set, or when IsNamed() holds for the
    // stored one. Otherwise the list is disabled and no material is selected in it.
    const bool gudgeon = codes::IsKnownRuleSet(ruleSet) || IsNamed(&pintle.GudgeonMat);
    EnableInput(general.GudgMat, gudgeon);
    if (gudgeon)
        SelectMaterialItem(general.GudgMat, pintle.GudgeonMat);

    // dU is also the contact diameter the rules take: a contact diameter to
    // correct (a file may hold one apart from dU) is shown in dU's box, and
    // dU typed there sets both.
    const ConeFrame& cone = cone_[size_t(k)];
    // PintleDia is shown when it is named and dU is not; in the other cases, both named included,
    // the box shows dU.
    cone.dU->SetSingleValue(IsNamed(&pintle.PintleDia) && !IsNamed(&pintle.dU) ? pintle.PintleDia : pintle.dU);
    cone.tS->SetSingleValue(pintle.tS);
    cone.ti->SetSingleValue(pintle.ti);
    cone.d0->SetSingleValue(pintle.d0);
    cone.dG->SetSingleValue(pintle.dG);
    cone.lc->SetSingleValue(pintle.lc);
    cone.dOuter->SetSingleValue(pintle.dOuter);
    // Rows are hidden after all boxes were filled, so a size that returns with another rule set
    // already holds its stored value.
    SetRowVisible(cone.grid, cone.tS, codes::RuleSetTakesTs(ruleSet));
    const bool tiAndLc = codes::RuleSetTakesTiAndLc(ruleSet);
    SetRowVisible(cone.grid, cone.ti, tiAndLc);
    SetRowVisible(cone.grid, cone.lc, tiAndLc);
}

void FM_Pintle::AfterEdit(bool stored)
{
    if (stored)
        Ui().DoEvents();
    // Also runs after a refusal, which puts the stored value back in place of the refused one.
    RefreshControls();
}

std::optional<FixedPicture> FM_Pintle::ShownPicture() const
{
    // The rudder type picks the picture and the rule set its kind. A negative index means the type
    // has none, and the result is then empty.
    const int index = pictures::PintlePictureIndex(Project.RudderData.eRudderType);
    if (index < 0)
        return std::nullopt;
    return FixedPicture{{pictures::PintlePictureKind(Project.ShipData.RuleSet), index}};
}
