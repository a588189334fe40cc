/*
 * Builds a fixed-size dialog with four number boxes beside a prepared picture. The position of a
 * box in boxes_ doubles as its ShaftNumber, which links a change to the value to store.
 * BoxChanged() stores that one value and refills all boxes from the project; OK first commits what
 * is still being typed, while Cancel closes without doing so.
 */
#include "FM_Shaft.h"

#include "FormTools.h"
#include "PreparedPictureView.h"

#include "Valuna.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "kernel/ShaftEdits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order must match boxes_, ShaftNumber and the values in RefreshControls(): d, a, b, l. An
// entry moved here alone would put a caption beside another dimension's value.
const struct {
    const char* name;
    const char* caption;
} kBoxes[] = {{"TX_d", "Diameter d"}, {"TX_a", "a"}, {"TX_b", "b"}, {"TX_l", "l"}};

constexpr double kPictureFraction = 0.95;

QPushButton* NewShaftButton(const char* name, const char* caption, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

// With CustomizeWindowHint the window gets just the decorations listed, here the title and the
// close button.
FM_Shaft::FM_Shaft(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FM_Shaft"));
    setWindowTitle(QStringLiteral("Rudder Shaft"));

    auto* values = new QGridLayout;
    for (size_t k = 0; k < boxes_.size(); ++k) {
        Valuna* box = NewNumericBox(this, 3);
        box->SetAlign(0);
        box->setObjectName(QString::fromLatin1(kBoxes[k].name));
        AddInputRow(values, QString::fromLatin1(kBoxes[k].caption), box, QStringLiteral("m"));
        // The index is captured by value and cast: box 2, TX_b, reports ShaftNumber(2).
        connect(box, &Valuna::Change, this, [this, k] { BoxChanged(ShaftNumber(k)); });
        connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
        boxes_[k] = box;
    }
    auto* ok = NewShaftButton("BT_OK", "&OK", this);
    auto* cancel = NewShaftButton("BT_Cancel", "&Cancel", this);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* left = new QVBoxLayout;
    left->addLayout(values);
    left->addStretch(1);
    left->addLayout(buttons);

    auto* picture = new PreparedPictureView(kPictureFraction, this);
    picture->setObjectName(QStringLiteral("RudderShaft_Picture"));
    picture->SetPicture(pictures::PictureKind::RudderShaft, 0);
    picture->setFixedSize(220, 300);

    auto* layout = new QHBoxLayout(this);
    // Holds the dialog at the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(left);
    layout->addWidget(picture);

    // Comes last because it writes to all four boxes, which must exist by then.
    RefreshControls();
}

void FM_Shaft::RefreshControls()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    const TY_Shaft& shaft = Project.RudderData.Shaft;
    const Single values[] = {shaft.d, shaft.a, shaft.b, shaft.l};
    for (size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k]->SetSingleValue(values[k]);
    IsFillingControls = saved;
}

void FM_Shaft::BoxChanged(ShaftNumber number)
{
    // Without this test, filling the boxes could store their rounded values back into the project.
    if (IsFillingControls)
        return;
    // Only the box that changed is read: the others show their stored
    // values rounded to their decimals.
    if (StoreShaftNumber(number, boxes_[size_t(number)]->SingleValue()))
        Ui().DoEvents();
    // A refused value is replaced by the stored one here.
    RefreshControls();
}

void FM_Shaft::Ok()
{
    // Typing not yet committed is committed, and so stored as its own undo
    // step like any other value: the boxes then hold what the project holds.
    CommitPendingInput(this);
    accept();
}
