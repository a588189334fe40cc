#include "FM_BoltWizard.h"

#include "FormTools.h"

#include "Valuna.h"
#include "core/Globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A value the dialog has none for (not a number) shows as an empty box.
void ShowNumberOrBlank(Valuna* box, Single value)
{
    if (std::isnan(value))
        box->SetText(QString());
    else
        box->SetSingleValue(value);
}

Valuna* NewWizardBox(QWidget* parent, const char* name, qint16 precision, float minimum)
{
    Valuna* box = NewNumericBox(parent, precision, minimum);
    box->setObjectName(QString::fromLatin1(name));
    box->SetAlign(0);
    return box;
}

// The value of the box: the one it was filled from while it shows that
// still, else the number typed.
Single ValueOf(const Valuna* box, Single filled, const QString& shown)
{
    return box->Text() == shown ? filled : TypedValue(box);
}

QPushButton* NewWizardButton(const QString& text, const char* name, QWidget* parent)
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
    // A whole number: no decimals to show, and a fraction typed is left for
    // OK to refuse.
    FTX_BoltsNb = NewWizardBox(this, "FTX_BoltsNb", 0, 0);
    FTX_BoltsNb->SetKeepsFractions(true);
    AddInputRow(grid, QStringLiteral("Number of bolts"), FTX_BoltsNb);
    FTX_StartAng = NewWizardBox(this, "FTX_StartAng", 2, -1e38f);
    AddInputRow(grid, QStringLiteral("Start angle between the center of the first bolt and 0x axis"), FTX_StartAng,
                QStringLiteral("(deg)"));
    FTX_ArrDia = NewWizardBox(this, "FTX_ArrDia", 3, 0);
    AddInputRow(grid, QStringLiteral("Bolts arrangement diameter"), FTX_ArrDia, QStringLiteral("(m)"));
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BT_Ok = NewWizardButton(QStringLiteral("OK"), "BT_Ok", this);
    BT_Cancel = NewWizardButton(QStringLiteral("Cancel"), "BT_Cancel", this);
    buttons->addWidget(BT_Ok);
    buttons->addWidget(BT_Cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (Valuna* box : {FTX_BoltsNb, FTX_StartAng, FTX_ArrDia})
        connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    connect(BT_Ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    FillBoltWizard();
    CenterForm(this);
}

void FM_BoltWizard::FillBoltWizard()
{
    opened_ = BoltCircleValuesOf(Project.RudderData.Coupling.Flange.Bolts);
    ShowNumberOrBlank(FTX_BoltsNb, opened_.count);
    ShowNumberOrBlank(FTX_StartAng, opened_.startAngle);
    ShowNumberOrBlank(FTX_ArrDia, opened_.diameter);
    shown_ = {FTX_BoltsNb->Text(), FTX_StartAng->Text(), FTX_ArrDia->Text()};
}

void FM_BoltWizard::Ok()
{
    // A value typed but not yet committed counts, as if Enter had been
    // pressed.
    CommitPendingInput(this);
    const BoltCircleValues values{ValueOf(FTX_BoltsNb, opened_.count, shown_[0]),
                                  ValueOf(FTX_StartAng, opened_.startAngle, shown_[1]),
                                  ValueOf(FTX_ArrDia, opened_.diameter, shown_[2])};
    if (GenerateBoltCircle(values))
        accept();
}
