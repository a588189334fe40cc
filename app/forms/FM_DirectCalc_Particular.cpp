/*
 * Lets the user choose the source of one linked value and stores that choice on OK. The
 * constructor makes the controls for both sorts of source; RefreshControls then shows those the
 * kind needs and loads the stored choice into chosen_. Edits change chosen_ and value_ alone, with
 * LinkedValueOf working out the value, and the project is untouched until Ok hands both to
 * StoreLinkChoice. A diameter is checked as soon as it is committed, and diameterRefused_ carries
 * the verdict from DiameterChanged to Ok.
 */
#include "FM_DirectCalc_Particular.h"

#include "FormTools.h"

#include "Valuna.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>

FM_DirectCalc_Particular::FM_DirectCalc_Particular(DCLinkKind kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kind_(kind)
{
    setObjectName(QStringLiteral("FM_DirectCalc_Particular"));
    setWindowTitle(QStringLiteral("Direct calculation wizard"));
    auto* grid = new QGridLayout(this);

    // The first row: a section list, or in its place a diameter.
    LB_Sec = new QLabel(FieldCaption(fields::kDCSection), this);
    CB_Sec = new QComboBox(this);
    CB_Sec->setObjectName(QString::fromUtf8(fields::kDCSection.box));
    CB_Sec->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LB_Sec->setBuddy(CB_Sec);
    CB_Sec->setAccessibleName(LB_Sec->text());
    grid->addWidget(LB_Sec, 0, 0, Qt::AlignRight);
    grid->addWidget(CB_Sec, 0, 1, 1, 2);

    TX_d = NewFieldBox(this, fields::kDCDiameter);
    TX_d->SetFieldName(FieldName(fields::kDCDiameter, FieldName(DCValueField(Project.RudderData.eRudderType, kind))));
    LB_d = NewCaptionOf(TX_d, FieldCaption(fields::kDCDiameter, QStringLiteral(" :")), this);
    LB_dUnit = new QLabel(FieldUnit(fields::kDCDiameter), this);
    grid->addWidget(LB_d, 1, 0, Qt::AlignRight);
    grid->addWidget(TX_d, 1, 1);
    grid->addWidget(LB_dUnit, 1, 2);

    LB_Inertie = new QLabel(LinkedValueName(kind), this);
    TX_Inertie = NewNumericBox(this, 0, 0);
    TX_Inertie->setObjectName(QStringLiteral("TX_Inertie"));
    TX_Inertie->SetGroupDigits(true);
    // The box shows a result worked out from the choice and takes no typing.
    TX_Inertie->setEnabled(false);
    LB_Inertie->setBuddy(TX_Inertie);
    TX_Inertie->setAccessibleName(LB_Inertie->text());
    LB_InertieUnit = new QLabel(LinkedValueUnit(kind), this);
    grid->addWidget(LB_Inertie, 2, 0, Qt::AlignRight);
    grid->addWidget(TX_Inertie, 2, 1);
    grid->addWidget(LB_InertieUnit, 2, 2);

    OP_Link = new QCheckBox(FieldCaption(fields::kDCLink), this);
    OP_Link->setObjectName(QString::fromUtf8(fields::kDCLink.box));
    grid->addWidget(OP_Link, 3, 1, 1, 2);

    LB_Note = new QLabel(QStringLiteral("A solepiece section gives no value to take: type the inertia J50 on the form."),
                         this);
    LB_Note->setObjectName(QStringLiteral("LB_Note"));
    LB_Note->setWordWrap(true);
    grid->addWidget(LB_Note, 4, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    // Neither button is pressed by Enter (no default button).
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BT_OK"));
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BT_CANCEL"));
    cancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    // Ties the dialog to its size hint, so that it shrinks or grows with the rows RefreshControls
    // hides or shows.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The activated and clicked signals come from user actions alone, not from filling the list or
    // setting the check box in code.
    connect(CB_Sec, &QComboBox::activated, this, [this](int index) { SectionChosen(index); });
    connect(OP_Link, &QCheckBox::clicked, this, [this](bool keep) { LinkToggled(keep); });
    connect(TX_d, &Valuna::Change, this, [this] { DiameterChanged(); });
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    RefreshControls();
}

void FM_DirectCalc_Particular::RefreshControls()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    const TY_RudderData& rudder = Project.RudderData;
    const bool byDiameter = LinkSourceOf(kind_) == DCLinkSource::Diameter;
    const bool derives = DerivesLinkedValue(kind_);
    for (QWidget* sectionRow : std::initializer_list<QWidget*>{LB_Sec, CB_Sec})
        sectionRow->setVisible(!byDiameter);
    for (QWidget* diameterRow : std::initializer_list<QWidget*>{LB_d, TX_d, LB_dUnit})
        diameterRow->setVisible(byDiameter);
    for (QWidget* valueRow : std::initializer_list<QWidget*>{LB_Inertie, TX_Inertie, LB_InertieUnit})
        valueRow->setVisible(derives);
    OP_Link->setVisible(OffersKeepLink(kind_));
    LB_Note->setVisible(!derives);

    // Read before the controls are filled, because the list, the check box and the diameter box
    // below take their state from chosen_.
    chosen_ = StoredLinkChoice(rudder, kind_);
    CB_Sec->clear();
    CB_Sec->addItems(LinkSectionItems(rudder, kind_));
    SelectCodeItem(CB_Sec, int(chosen_.section), HeldLinkSection(rudder, kind_), false);
    OP_Link->setChecked(chosen_.link);
    TX_d->SetSingleValue(chosen_.diameter);
    // With the link kept the diameter comes from the source, so the box is closed to typing.
    // LinkToggled applies the same rule.
    TX_d->setEnabled(!chosen_.link);
    ShowLinkedValue();
    IsFillingControls = saved;
}

void FM_DirectCalc_Particular::ShowLinkedValue()
{
    ShowLinkedValue(LinkedValueOf(Project.RudderData, kind_, chosen_));
}

void FM_DirectCalc_Particular::ShowLinkedValue(const DCLinkedValue& linked)
{
    // The diameter is taken back from the result too, as the source may give another than the
    // choice held. chosen_ then matches what the box shows, and that is what Ok stores.
    chosen_.diameter = linked.diameter;
    value_ = linked.value;
    TX_d->SetSingleValue(chosen_.diameter);
    TX_Inertie->SetSingleValue(value_);
}

void FM_DirectCalc_Particular::SectionChosen(int index)
{
    // The item of a section number beyond the list is no choice.
    if (IsFillingControls || ChosenIndex(CB_Sec) < 0)
        return;
    // The list position is used as the section number, so the items of LinkSectionItems must stand
    // in the order of those numbers.
    chosen_.section = index;
    ShowLinkedValue();
}

void FM_DirectCalc_Particular::LinkToggled(bool keep)
{
    if (IsFillingControls)
        return;
    chosen_.link = keep;
    TX_d->setEnabled(!keep);
    // The link is part of the choice, so switching it can bring another diameter and value, and
    // both are worked out again.
    ShowLinkedValue();
}

// A diameter that gives no value a rudder can have is refused at once: the
// box shows the diameter it had.
void FM_DirectCalc_Particular::DiameterChanged()
{
    if (IsFillingControls)
        return;
    // The typing is tried on a copy, so chosen_ keeps the last accepted diameter. If 300 is held
    // and the new entry is refused, the box returns to 300 and value_ is unchanged.
    DCLinkChoice typed = chosen_;
    typed.diameter = TX_d->SingleValue();
    const DCLinkedValue linked = LinkedValueOf(Project.RudderData, kind_, typed);
    const QString problem = LinkedValueProblem(kind_, linked);
    diameterRefused_ = !problem.isEmpty();
    if (diameterRefused_) {
        // Told while the box still shows what it made of the typing.
        Refused(problem);
        TX_d->SetSingleValue(chosen_.diameter);
        return;
    }
    // The copy is taken over before the result is shown, and the result already worked out for the
    // check is used again.
    chosen_ = typed;
    ShowLinkedValue(linked);
}

// Commit makes the box report its change, which runs DiameterChanged and sets diameterRefused_ on
// a refusal. The flag is cleared first, because an earlier refusal has already been undone in the
// box and must not block this OK.
void FM_DirectCalc_Particular::Ok()
{
    // Typing not yet committed counts, as when the focus leaves the box; a
    // refused diameter keeps the dialog open.
    diameterRefused_ = false;
    if (TX_d->IsEdited())
        TX_d->Commit();
    // StoreLinkChoice is not called after a refused diameter. Of its own results, Refused alone
    // keeps the dialog open.
    if (!diameterRefused_ && StoreLinkChoice(kind_, chosen_, value_) != LinkStore::Refused)
        accept();
}
