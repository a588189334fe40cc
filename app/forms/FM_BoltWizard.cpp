/*
 * Runs a modal dialog that proposes a bolt circle from the project's bolts and generates a new one
 * on OK. Each change of a box passes through BoxChanged, which either records the new text as
 * taken or puts back the last one taken. Boxes, kCircleFields, shown_, taken_ and the list in
 * ValueOf are matched by index alone, so their order must stay the same.
 */
#include "FM_BoltWizard.h"

#include "FormTools.h"

#include "Valuna.h"
#include "core/Globals.h"
#include "core/Messages.h"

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

// The dialog's fields, in the order of its boxes.
const std::array<const ValueField*, 3> kCircleFields{&fields::kCircleBoltCount, &fields::kCircleStartAngle,
                                                     &fields::kCircleDiameter};

Valuna* NewWizardBox(QWidget* parent, const ValueField& field)
{
    Valuna* box = NewFieldBox(parent, field);
    box->SetAlign(0);
    return box;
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
    // its field to refuse.
    FTX_BoltsNb = NewWizardBox(this, fields::kCircleBoltCount);
    FTX_BoltsNb->SetKeepsFractions(true);
    AddInputRow(grid, FieldCaption(fields::kCircleBoltCount), FTX_BoltsNb);
    FTX_StartAng = NewWizardBox(this, fields::kCircleStartAngle);
    AddInputRow(grid, FieldCaption(fields::kCircleStartAngle), FTX_StartAng, QStringLiteral("(deg)"));
    FTX_ArrDia = NewWizardBox(this, fields::kCircleDiameter);
    AddInputRow(grid, FieldCaption(fields::kCircleDiameter), FTX_ArrDia,
                QStringLiteral("(%1)").arg(FieldUnit(fields::kCircleDiameter)));
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BT_Ok = NewWizardButton(QStringLiteral("OK"), "BT_Ok", this);
    BT_Cancel = NewWizardButton(QStringLiteral("Cancel"), "BT_Cancel", this);
    buttons->addWidget(BT_Ok);
    buttons->addWidget(BT_Cancel);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (size_t k = 0; k < Boxes().size(); ++k) {
        connect(Boxes()[k], &Valuna::Change, this, [this, k] { BoxChanged(k); });
        connect(Boxes()[k], &Valuna::EnterKey, this, [this] { NextFocus(this); });
    }
    connect(BT_Ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    FillBoltWizard();
    CenterForm(this);
}

// Copies the pointers as they are at the call, so it is of use only after the constructor has
// created the boxes.
std::array<Valuna*, 3> FM_BoltWizard::Boxes() const
{
    return {FTX_BoltsNb, FTX_StartAng, FTX_ArrDia};
}

void FM_BoltWizard::FillBoltWizard()
{
    opened_ = BoltCircleValuesOf(Project.RudderData.Coupling.Flange.Bolts);
    ShowNumberOrBlank(FTX_BoltsNb, opened_.count);
    ShowNumberOrBlank(FTX_StartAng, opened_.startAngle);
    ShowNumberOrBlank(FTX_ArrDia, opened_.diameter);
    // The texts are read back from the boxes, not formatted here, because ValueOf compares them
    // with what the box returns later and needs an exact match.
    for (size_t k = 0; k < Boxes().size(); ++k)
        shown_[k] = taken_[k] = Boxes()[k]->Text();
}

Single FM_BoltWizard::ValueOf(size_t k) const
{
    const Single filled[] = {opened_.count, opened_.startAngle, opened_.diameter};
    // The test is on the text: if 412.3456 was shown as 412.3, the value stays 412.3456 even after
    // 412.3 is typed again, while 412.4 is read as typed.
    return Boxes()[k]->Text() == shown_[k] ? filled[k] : TypedValue(Boxes()[k]);
}

void FM_BoltWizard::BoxChanged(size_t k)
{
    if (Refused(BoltCircleValueProblem(*kCircleFields[k], ValueOf(k)))) {
        refused_ = true;
        // A refused text never enters taken_, so several refusals in a row all lead back to the
        // same text.
        Boxes()[k]->SetText(taken_[k]);
        return;
    }
    taken_[k] = Boxes()[k]->Text();
}

void FM_BoltWizard::Ok()
{
    // A value typed but not yet committed counts, as if Enter had been
    // pressed; one refused keeps the dialog open.
    refused_ = false;
    // Committing makes a box deliver its typing to BoxChanged, which raises refused_. The flag
    // therefore has to be cleared before this call and read after it; a refusal from an earlier
    // edit would otherwise block OK.
    CommitPendingInput(this);
    if (refused_)
        return;
    // The values go by position: count, start angle, diameter. The dialog closes only if the
    // circle was generated.
    if (GenerateBoltCircle({ValueOf(0), ValueOf(1), ValueOf(2)}))
        accept();
}
