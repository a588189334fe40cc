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

const QString kMillimetres = QStringLiteral("mm");

QGroupBox* NewFrame(const QString& name, int k, QWidget* page)
{
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("%1_%2").arg(name).arg(k));
    frame->setStyleSheet(QStringLiteral("QGroupBox::title { color: palette(highlight); }"));
    page->layout()->addWidget(frame);
    return frame;
}

// Shows or hides a row of a caption-input-unit grid with its input.
void SetRowVisible(QGridLayout* grid, QWidget* input, bool visible)
{
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(input), &row, &column, &rows, &columns);
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget())
            item->widget()->setVisible(visible);
}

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
    for (int k = 0; k < 3; ++k) {
        BuildConeFrame(k, conePage);
        BuildGeneralFrame(k, generalPage);
    }
    for (QWidget* page : {conePage, generalPage})
        static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
}

Valuna* FM_Pintle::AddSize(int k, QGridLayout* grid, const QString& caption, const char* name, qint16 precision,
                           PintleNumber number)
{
    Valuna* box = NewNumericBox(grid->parentWidget(), precision, 0);
    box->setObjectName(QStringLiteral("FTX_%1_%2").arg(QString::fromLatin1(name)).arg(k));
    QLabel* label = AddInputRow(grid, caption, box, kMillimetres);
    if (caption.endsWith(u'='))
        Highlight(label);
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
    frame.grid = new QGridLayout(frame.frame);
    QGridLayout* grid = frame.grid;
    frame.dU = AddSize(k, grid, QStringLiteral("dU ="), "dU", 2, PintleNumber::dU);
    frame.tS = AddSize(k, grid, QStringLiteral("tS ="), "tS", 2, PintleNumber::tS);
    frame.ti = AddSize(k, grid, QStringLiteral("ti ="), "ti", 2, PintleNumber::ti);
    frame.d0 = AddSize(k, grid, QStringLiteral("d0 ="), "d0", 2, PintleNumber::d0);
    frame.dG = AddSize(k, grid, QStringLiteral("dG ="), "dG", 2, PintleNumber::dG);
    frame.lc = AddSize(k, grid, QStringLiteral("lc ="), "lc", 2, PintleNumber::lc);
    frame.dOuter = AddSize(k, grid, QStringLiteral("External diameter of massive part"), "dOuter", 2,
                           PintleNumber::dOuter);
}

void FM_Pintle::BuildGeneralFrame(int k, QWidget* page)
{
    GeneralFrame& frame = general_[size_t(k)];
    frame.frame = NewFrame(QStringLiteral("FR_Pintle"), k, page);
    auto* grid = new QGridLayout(frame.frame);

    frame.PintMat = NewMaterialList(frame.frame);
    frame.PintMat->setObjectName(QStringLiteral("CB_PintMat_%1").arg(k));
    AddInputRow(grid, QStringLiteral("Material"), frame.PintMat);

    // The upper pintle's bearing length has two decimals, the others three.
    frame.hm = AddSize(k, grid, k == 2 ? QStringLiteral("Bearing length") : QStringLiteral("Bearing Length"), "hm",
                       k == 0 ? 2 : 3, PintleNumber::hm);

    frame.BearMat = new QComboBox(frame.frame);
    frame.BearMat->setObjectName(QStringLiteral("CB_BearMat_%1").arg(k));
    frame.BearMat->addItems(BearingMaterialItems());
    FitListToItems(frame.BearMat);
    // The bearing materials' long names take a row of their own under
    // their caption, across the frame.
    const int row = grid->rowCount();
    grid->addWidget(NewCaptionOf(frame.BearMat,
                                 k == 0 ? QStringLiteral("Bearing Material") : QStringLiteral("Bearing material"),
                                 frame.frame),
                    row, 0, 1, 3);
    grid->addWidget(frame.BearMat, row + 1, 0, 1, 3);

    frame.GudgMat = NewMaterialList(frame.frame);
    frame.GudgMat->setObjectName(QStringLiteral("CB_GudgMat_%1").arg(k));
    QLabel* gudgeon = AddInputRow(grid, QStringLiteral("Coupling's massive part (gudgeon) material"), frame.GudgMat);
    gudgeon->setWordWrap(true);

    connect(frame.PintMat, &QComboBox::activated, this, [this, k](int index) {
        if (!IsFillingControls)
            AfterEdit(StorePintleMaterial(k + 1, PintleMaterial::Pintle, index + 1));
    });
    connect(frame.BearMat, &QComboBox::activated, this, [this, k](int index) {
        if (!IsFillingControls)
            AfterEdit(StorePintleMaterial(k + 1, PintleMaterial::Bearing, index + 1));
    });
    connect(frame.GudgMat, &QComboBox::activated, this, [this, k](int index) {
        if (!IsFillingControls)
            AfterEdit(StorePintleMaterial(k + 1, PintleMaterial::Gudgeon, index + 1));
    });
}

void FM_Pintle::PrepareToShow()
{
    SSTabPint->setCurrentIndex(0);
}

void FM_Pintle::RefreshControls()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    const QStringList titles = PintleFrameTitles(Project.RudderData.eRudderType);
    for (int k = 0; k < 3; ++k) {
        const bool shown = k < titles.size();
        cone_[size_t(k)].frame->setVisible(shown);
        general_[size_t(k)].frame->setVisible(shown);
        if (!shown)
            continue;
        cone_[size_t(k)].frame->setTitle(titles[k]);
        general_[size_t(k)].frame->setTitle(titles[k]);
        FillPintle(k);
    }
    IsFillingControls = saved;
}

void FM_Pintle::FillPintle(int k)
{
    const TY_Pintle& pintle = Project.RudderData.Pintle(k + 1);
    const Long ruleSet = Project.ShipData.RuleSet;

    const GeneralFrame& general = general_[size_t(k)];
    FillMaterialList(general.PintMat, Project.ShipData);
    SetListIndex(general.PintMat, int(pintle.PintleMat) - 1);
    general.hm->SetSingleValue(pintle.hm);
    SetListIndex(general.BearMat, int(pintle.PintleBearMat) - 1);
    general.BearMat->setToolTip(general.BearMat->currentText());
    FillMaterialList(general.GudgMat, Project.ShipData);
    const bool gudgeon = codes::IsKnownRuleSet(ruleSet);
    EnableInput(general.GudgMat, gudgeon);
    SetListIndex(general.GudgMat, gudgeon ? int(pintle.GudgeonMat) - 1 : -1);

    const ConeFrame& cone = cone_[size_t(k)];
    cone.dU->SetSingleValue(pintle.dU);
    cone.tS->SetSingleValue(pintle.tS);
    cone.ti->SetSingleValue(pintle.ti);
    cone.d0->SetSingleValue(pintle.d0);
    cone.dG->SetSingleValue(pintle.dG);
    cone.lc->SetSingleValue(pintle.lc);
    cone.dOuter->SetSingleValue(pintle.dOuter);
    SetRowVisible(cone.grid, cone.tS, codes::RuleSetTakesTs(ruleSet));
    const bool tiAndLc = codes::RuleSetTakesTiAndLc(ruleSet);
    SetRowVisible(cone.grid, cone.ti, tiAndLc);
    SetRowVisible(cone.grid, cone.lc, tiAndLc);
}

void FM_Pintle::AfterEdit(bool stored)
{
    if (stored)
        Ui().DoEvents();
    RefreshControls();
}

std::optional<FixedPicture> FM_Pintle::ShownPicture() const
{
    const int index = pictures::PintlePictureIndex(Project.RudderData.eRudderType);
    if (index < 0)
        return std::nullopt;
    return FixedPicture{{pictures::PintlePictureKind(Project.ShipData.RuleSet), index}};
}
