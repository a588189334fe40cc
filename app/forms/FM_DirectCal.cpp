/*
 * Lays out the beam model of the current rudder type as rows of controls and keeps them in step
 * with the project. RefreshControls is the hub: it rebuilds the frame when the rudder type differs
 * from the one last built, then writes lengths, values and stale marks into the controls
 * remembered in rows_. An edit runs the other way, from a box's change signal to StoreInput, which
 * stores through the kernel and then refreshes the form. IsFillingControls separates the two
 * directions, so that values written by a refresh are not stored back as edits.
 */
#include "FM_DirectCal.h"

#include "FM_DirectCalc_Particular.h"
#include "FormTools.h"

#include "Valuna.h"
#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "kernel/LinkedValues.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kGroupCaption(0, 84, 227);
// Red calls out a negative length and a value out of date; it is darkened
// as far as the background it is drawn on needs, to be read.
const QColor kCalledOut(255, 0, 0);

// Types 2 and 5 share a name, as do 4, 7 and 8, and also 9 and 10. A number not listed falls to
// the default, so the result is never empty.
QString FrameName(Long rudderType)
{
    using enum codes::RudderTypeNumber;
    switch (rudderType) {
    case kRudderType1: return QStringLiteral("FR_Type1");
    case kRudderType3: return QStringLiteral("FR_Type3");
    case kRudderType2:
    case kRudderType5: return QStringLiteral("FR_Sole");
    case kRudderType4:
    case kRudderType7:
    case kRudderType8: return QStringLiteral("FR_Horn");
    case kRudderType6: return QStringLiteral("FR_Spade");
    case kRudderType9:
    case kRudderType10: return QStringLiteral("FR_HornWith2Bear");
    default: return QStringLiteral("FR_Type6b");
    }
}

// The short name of a value for control names: "J10", "Spring", "Jth".
QString ShortName(const QString& valueName)
{
    // A negative index counts from the end, so -1 is the part after the last space. A name without
    // a space comes back whole.
    return valueName.section(u' ', -1);
}

QLabel* NewName(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QGroupBox* NewGroup(const QString& caption, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(kGroupCaption.name()));
    // Constructing the layout with the group as parent installs it and hands it to the group.
    // AddRow and AddSpadePositions cast group->layout() to QGridLayout without a test, so this
    // must stay a grid.
    new QGridLayout(group);
    return group;
}

// The approximate formulae of the rudders that have no beam model: three
// bearings share the force (type 1), or two (type 3).
QStringList Formulae(Long rudderType)
{
    // Types other than 1 get the two-bearing text, so the caller has to make sure that the type
    // belongs here. BuildFrame does so by asking RudderTypeHasUniformLoad first.
    if (rudderType == codes::kRudderType1)
        return {QStringLiteral("Mb = 0"),
                QStringLiteral("Fa<sub>1</sub> = Fa<sub>2</sub> = Fa<sub>3</sub> = C<sub>R</sub> / 3"),
                QStringLiteral("Fa<sub>4</sub> = 0")};
    return {QStringLiteral("Mb = 0"), QStringLiteral("Fa<sub>1</sub> = Fa<sub>2</sub> = C<sub>R</sub> / 2"),
            QStringLiteral("Fa<sub>3</sub> = 0")};
}

}  // namespace

// No frame is made here. frameType_ starts at -1, and the first RefreshControls that meets a valid
// rudder type different from it builds the frame.
FM_DirectCal::FM_DirectCal(QWidget* parent) : InputForm(parent)
{
    setObjectName(QStringLiteral("FM_DirectCal"));
    SetTag(kGraphFixedPicture);
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(NewFormTitle(QStringLiteral("Data for Direct calculation"), this));
    // The title is item 0 of the layout and this stretch comes after it. BuildFrame inserts the
    // frame at index 1, between the two, and the stretch pushes both to the top.
    layout_->addStretch(1);
}

void FM_DirectCal::BuildFrame(Long rudderType)
{
    // Deleting the frame destroys its child controls and takes it out of the layout. The pointers
    // in rows_, TX_C1 and TX_C2 would then dangle, so they are cleared before the new frame sets
    // them. On the first call frame_ is null and the delete does nothing.
    delete frame_;
    rows_.clear();
    // Null also tells FillFrame that the type has no spade positions: it tests TX_C1 alone before
    // writing both boxes, so the two must be set and cleared together.
    TX_C1 = TX_C2 = nullptr;
    // The formula frame adds nothing to rows_, so for its types FillFrame and RefreshLengthColors
    // loop over an empty list.
    frame_ = codes::RudderTypeHasUniformLoad(rudderType) ? NewFormulaFrame(rudderType) : NewModelFrame(rudderType);
    frame_->setObjectName(FrameName(rudderType));
    layout_->insertWidget(1, frame_);
    frameType_ = rudderType;
}

QWidget* FM_DirectCal::NewFormulaFrame(Long rudderType)
{
    auto* frame = new QGroupBox(this);
    auto* text = new QVBoxLayout(frame);
    auto* sentence = new QLabel(
        QStringLiteral("The rudder structure is to be calculated according to the approximate formulae given here below:"),
        frame);
    sentence->setWordWrap(true);
    text->addWidget(sentence);
    QFont formulaFont = font();
    formulaFont.setPointSizeF(9.6);
    for (const QString& line : Formulae(rudderType)) {
        auto* formula = new QLabel(line, frame);
        formula->setTextFormat(Qt::RichText);
        formula->setFont(formulaFont);
        formula->setContentsMargins(20, 0, 0, 0);
        text->addWidget(formula);
    }
    return frame;
}

QWidget* FM_DirectCal::NewModelFrame(Long rudderType)
{
    auto* frame = new QWidget(this);
    auto* groups = new QVBoxLayout(frame);
    groups->setContentsMargins(0, 0, 0, 0);
    QGroupBox* group = nullptr;
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        // A new group starts whenever the caption changes from one row to the next. Rows of one
        // group must therefore stand together in DCModelRows: captions A, A, B give two groups,
        // while A, B, A would give three.
        if (!group || group->title() != row.frame) {
            group = NewGroup(row.frame, frame);
            // Characters other than letters, digits and underscores are dropped for the object
            // name, so a caption "Span 1-2" would give FR_Span12.
            const QString name = QString(row.frame).remove(QRegularExpression(QStringLiteral("\\W")));
            group->setObjectName(QStringLiteral("FR_") + name);
            groups->addWidget(group);
        }
        // AddRow appends to rows_, which BuildFrame has emptied, so a size of 1 after the call
        // means that the first row has just been placed.
        AddRow(group, row);
        // The spade rudder's positions go with its first beam.
        if (HasSpadePositions(rudderType) && rows_.size() == 1)
            AddSpadePositions(group);
    }
    // The formula goes below the rows of the last group the loop made. This relies on a horn
    // spring type having at least one model row, since group is null until a row is met.
    if (codes::RudderTypeIsHornSpringCase(rudderType)) {
        auto* formula = new QLabel(
            QStringLiteral("Jth = 4.F<sub>T</sub><sup>2</sup> / Sum ( u<sub>i</sub> / t<sub>i</sub> )"), group);
        formula->setTextFormat(Qt::RichText);
        auto* grid = static_cast<QGridLayout*>(group->layout());
        grid->addWidget(formula, grid->rowCount(), 0, 1, -1);
    }
    return frame;
}

// Puts one model row on a new grid line. Columns 0 to 2 hold the length's name, the length and its
// unit, columns 3 to 5 the same for the value, column 6 the wizard button and column 7 the stale
// mark. Controls the row does not have stay null in RowControls, which is how FillFrame knows to
// skip them.
void FM_DirectCal::AddRow(QWidget* group, const DCModelRow& row)
{
    auto* grid = static_cast<QGridLayout*>(group->layout());
    const int line = grid->rowCount();
    RowControls controls{row};
    if (row.length != DCLengthSource::None) {
        QLabel* name = NewName(row.lengthName, group);
        grid->addWidget(name, line, 0);
        QWidget* length = nullptr;
        // A typed length is an input box with its unit beside it in column 2. A derived one is a
        // plain label, and FillFrame writes the unit into its text, so column 2 stays empty.
        if (row.length == DCLengthSource::Typed) {
            controls.typedLength = NewInputBox(group, row.lengthField, {DCInput::Length, row.kind});
            length = controls.typedLength;
            grid->addWidget(new QLabel(QStringLiteral("m"), group), line, 2);
        } else {
            controls.length = new QLabel(group);
            controls.length->setObjectName(QStringLiteral("LB_") + row.lengthName);
            controls.length->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            length = controls.length;
        }
        name->setBuddy(length);
        length->setAccessibleName(row.lengthName);
        grid->addWidget(length, line, 1);
    }
    if (!row.valueName.isEmpty()) {
        const QString shortName = ShortName(row.valueName);
        QLabel* name = NewName(row.valueName, group);
        // Without a length the name spans columns 0 to 3, so the value box still falls in column
        // 4, in line with the rows that have one.
        if (row.length == DCLengthSource::None)
            grid->addWidget(name, line, 0, 1, 4);
        else
            grid->addWidget(name, line, 3);
        controls.value = NewInputBox(group, row.valueField, {DCInput::Value, row.kind});
        controls.value->SetGroupDigits(true);
        // Wide enough for the largest spring a row takes, grouped, with a sign.
        controls.value->setFixedWidth(WidthToShow(controls.value, QStringLiteral("-00 000 000 000 000")));
        controls.value->setAccessibleName(row.valueName);
        name->setBuddy(controls.value);
        grid->addWidget(controls.value, line, 4);
        grid->addWidget(new QLabel(row.unit, group), line, 5);

        auto* wizard = new QToolButton(group);
        wizard->setObjectName(QStringLiteral("BT_") + shortName);
        wizard->setText(QStringLiteral("…"));
        const QString purpose = QStringLiteral("Take %1 from a section or a diameter").arg(row.valueName);
        wizard->setToolTip(purpose);
        wizard->setAccessibleName(purpose);
        // The lambda runs long after this call has ended, so it captures the kind by value and not
        // the reference to the row.
        const DCLinkKind kind = row.kind;
        connect(wizard, &QToolButton::clicked, this, [this, kind] { OpenLinkWizard(kind); });
        grid->addWidget(wizard, line, 6);

        controls.outOfDate = new QLabel(QStringLiteral("out of date"), group);
        controls.outOfDate->setObjectName(QStringLiteral("LB_") + shortName + QStringLiteral("_OutOfDate"));
        controls.outOfDate->setToolTip(
            QStringLiteral("%1 is not what its section or diameter gives now.").arg(row.valueName));
        QPalette colours = controls.outOfDate->palette();
        colours.setColor(QPalette::WindowText, ReadableText(kCalledOut, TextBackground(group)));
        controls.outOfDate->setPalette(colours);
        // Its room is kept while it is hidden, so the boxes of all groups
        // stay in line.
        QSizePolicy policy = controls.outOfDate->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        controls.outOfDate->setSizePolicy(policy);
        controls.outOfDate->hide();
        grid->addWidget(controls.outOfDate, line, 7);
    }
    grid->setColumnStretch(1, 1);
    rows_.push_back(controls);
}

void FM_DirectCal::AddSpadePositions(QWidget* group)
{
    auto* grid = static_cast<QGridLayout*>(group->layout());
    // Read once, because rowCount() grows as widgets are added. The two positions go on this line
    // and the next.
    const int line = grid->rowCount();
    // Each entry carries the address of a member pointer, so that the loop can set TX_C1 and TX_C2
    // through it.
    const struct {
        const ValueField& field;
        DCInput::Field input;
        Valuna** box;
    } positions[] = {{fields::kC1, DCInput::C1, &TX_C1}, {fields::kC2, DCInput::C2, &TX_C2}};
    for (int i = 0; i < 2; ++i) {
        const QString name = FieldCaption(positions[i].field);
        QLabel* caption = NewName(name, group);
        Valuna* box = NewInputBox(group, positions[i].field, {positions[i].input, kLinkBlade1});
        box->setAccessibleName(name);
        caption->setBuddy(box);
        grid->addWidget(caption, line + i, 0);
        grid->addWidget(box, line + i, 1);
        grid->addWidget(new QLabel(QStringLiteral("m"), group), line + i, 2);
        *positions[i].box = box;
    }
}

// Makes a box whose changes go to StoreInput with its own target. The lambda copies input, which
// callers pass as a temporary. Changes that arrive while the form is being filled are ignored.
Valuna* FM_DirectCal::NewInputBox(QWidget* parent, const ValueField& field, const DCInput& input)
{
    Valuna* box = NewFieldBox(parent, field);
    connect(box, &Valuna::Change, this, [this, box, input] {
        if (!IsFillingControls)
            StoreInput(input, box);
    });
    connect(box, &Valuna::EnterKey, this, [this] { NextFocus(this); });
    return box;
}

void FM_DirectCal::RefreshControls()
{
    // The former state of the flag is put back at the end, so that a refresh called inside another
    // fill does not lift the outer one's guard.
    const Boolean saved = BeginUpdating(IsFillingControls);
    const TY_RudderData& rudder = Project.RudderData;
    // A number that is no rudder type leaves the frame and its contents as they stand.
    if (codes::IsRudderType(rudder.eRudderType)) {
        if (rudder.eRudderType != frameType_)
            BuildFrame(rudder.eRudderType);
        FillFrame(rudder.DC, OutOfDateLinkedValues(Project));
        // Must follow FillFrame, because the colour is chosen from the text that FillFrame has
        // just put in the labels.
        RefreshLengthColors();
    }
    IsFillingControls = saved;
}

void FM_DirectCal::FillFrame(const TY_DCData& dc, const std::vector<DCLinkKind>& outOfDate)
{
    for (const RowControls& controls : rows_) {
        const Single length = DCRowLength(dc, controls.row.kind);
        if (controls.length)
            controls.length->setText(MetresText(length) + QStringLiteral(" m"));
        if (controls.typedLength)
            controls.typedLength->SetSingleValue(length);
        if (controls.value) {
            controls.value->SetSingleValue(DCRowValue(dc, controls.row.kind));
            // A linked value follows its source, so its box takes no typing. The wizard button
            // stays enabled, which leaves a way to change or drop the link.
            controls.value->setEnabled(!IsDCValueLinked(dc, controls.row.kind));
            const bool stale = std::find(outOfDate.begin(), outOfDate.end(), controls.row.kind) != outOfDate.end();
            controls.outOfDate->setVisible(stale);
            // Repeats the mark for screen readers, and clears it again once the value is up to
            // date.
            controls.value->setAccessibleDescription(stale ? QStringLiteral("out of date") : QString());
        }
    }
    if (TX_C1) {
        TX_C1->SetSingleValue(dc.C1);
        TX_C2->SetSingleValue(dc.C2);
    }
}

void FM_DirectCal::RefreshLengthColors()
{
    for (const RowControls& controls : rows_) {
        if (!controls.length)
            continue;
        const QColor background = TextBackground(controls.length);
        // The sign is read from the shown text, so colour and text agree: "-0.350 m" is drawn red
        // and "0.350 m" grey.
        const bool negative = controls.length->text().contains(u'-');
        QPalette colours = controls.length->palette();
        // The grey is derived from the form's palette, not the label's, whose text colour an
        // earlier pass may have set to red.
        const QColor grey = ReadableGreyedText(palette(), QPalette::WindowText, background);
        colours.setColor(QPalette::WindowText, negative ? ReadableText(kCalledOut, background) : grey);
        controls.length->setPalette(colours);
    }
}

// The form is refreshed whether or not the value was stored. A value that was not stored gives way
// to the project's, and a stored one can alter stale marks in other rows.
void FM_DirectCal::StoreInput(const DCInput& input, const Valuna* box)
{
    if (StoreDCInput(input, box->DoubleValue()))
        Ui().DoEvents();
    RefreshControls();
}

// exec() returns when the dialog closes. Its result is not needed: the wizard stores its choice
// itself before it accepts, and after Cancel the refresh shows the same data again.
void FM_DirectCal::OpenLinkWizard(DCLinkKind kind)
{
    FM_DirectCalc_Particular wizard(kind, this);
    wizard.exec();
    Ui().RefreshCaption();
    RefreshControls();
}

std::optional<FixedPicture> FM_DirectCal::ShownPicture() const
{
    const int type = int(Project.RudderData.eRudderType);
    // The rudder type number serves directly as the picture index, so a type without a prepared
    // picture has to be turned away here.
    if (!pictures::HasPreparedPicture(pictures::PictureKind::BeamModel, type))
        return std::nullopt;
    return FixedPicture{{pictures::PictureKind::BeamModel, type}};
}
