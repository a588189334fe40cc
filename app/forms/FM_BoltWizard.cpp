#include "FM_BoltWizard.h"

#include "FormTools.h"

#include "Valuna.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "kernel/CouplingEdits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

Valuna* NewWizardBox(QWidget* parent, const char* name, qint16 precision, float minimum)
{
    Valuna* box = NewNumericBox(parent, precision, minimum);
    box->setObjectName(QString::fromLatin1(name));
    box->SetAlign(0);
    return box;
}

QPushButton* NewButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter moves through the boxes to OK; it presses no button unasked.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

FM_BoltWizard::FM_BoltWizard(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FM_BoltWizard"));
    setWindowTitle(QStringLiteral("Circular Bolts Arrangement"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // A count is a whole number.
    FTX_BoltsNb = NewWizardBox(this, "FTX_BoltsNb", 0, 0);
    FTX_BoltsNb->SetMaxSingle(100);
    AddInputRow(grid, QStringLiteral("Number of bolts"), FTX_BoltsNb);
    FTX_StartAng = NewWizardBox(this, "FTX_StartAng", 2, -1e38f);
    AddInputRow(grid, QStringLiteral("Start angle between the center of the first bolt and 0x axis"), FTX_StartAng,
                QStringLiteral("(deg)"));
    FTX_ArrDia = NewWizardBox(this, "FTX_ArrDia", 3, 0);
    AddInputRow(grid, QStringLiteral("Bolts arrangement diameter"), FTX_ArrDia, QStringLiteral("(m)"));
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BT_Ok = NewButton(QStringLiteral("OK"), "BT_Ok", this);
    BT_Cancel = NewButton(QStringLiteral("Cancel"), "BT_Cancel", this);
    buttons->addWidget(BT_Ok);
    buttons->addWidget(BT_Cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (Valuna* box : {FTX_BoltsNb, FTX_StartAng, FTX_ArrDia}) {
        connect(box, &Valuna::Change, this, [this, box] { ValueChanged(box); });
        connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    }
    connect(BT_Ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    FillBoltWizard();
    CenterForm(this);
}

void FM_BoltWizard::FillBoltWizard()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    const TY_Bolts& bolts = Project.RudderData.Coupling.Flange.Bolts;
    FTX_BoltsNb->SetSingleValue(Single(bolts.BoltsNb));
    FTX_StartAng->SetSingleValue(bolts.StartAngle);
    FTX_ArrDia->SetSingleValue(bolts.ArrangementDia);
    IsFillingControls = saved;
}

void FM_BoltWizard::ValueChanged(Valuna* box)
{
    if (IsFillingControls)
        return;
    const Single value = TypedValue(box);
    if (box == FTX_BoltsNb)
        StoreCircleBoltCount(value);
    else if (box == FTX_StartAng)
        StoreCircleStartAngle(value);
    else
        StoreCircleDiameter(value);
    // The count shows as stored, a whole number; a refused value goes back.
    FillBoltWizard();
}

void FM_BoltWizard::Ok()
{
    // A value typed but not yet committed counts, as if Enter had been
    // pressed.
    CommitPendingInput(this);
    GenerateBoltCircle();
    accept();
}
