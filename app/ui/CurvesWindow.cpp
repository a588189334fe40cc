/*
 * Shows the curves of the computed beam model in a modal dialog, lets the user move a location
 * along the height and prints the curves. The constructor fills state_, the pictures refer to it,
 * and typing, clicking and stepping change its CurrentZ. Each of these ends in RefreshControls,
 * which brings the values and pictures up to date. IsFillingControls is raised while code writes
 * to the controls, so that such a change is not taken for typing. The constructor reads the beam
 * model and results from globals, so they have to be there before the dialog is made.
 */
#include "CurvesWindow.h"

#include "Valuna.h"
#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/LengthUnits.h"
#include "core/LibraryBinding.h"
#include "core/Messages.h"
#include "core/PrintSettings.h"
#include "core/RudderIni.h"
#include "core/MessageTexts.h"
#include "forms/FormTools.h"
#include "graphics/CurveDrawing.h"
#include "kernel/ComputationDriver.h"
#include "kernel/DCResults.h"
#include "reports/CurvesPage.h"
#include "reports/Dll_Printer.h"
#include "reports/NumberFormat.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// Whole units with a blank between the thousands groups.
const QString kValueFormat = QStringLiteral("### ### ##0");
// Used for the ends of the range, which the state keeps in millimetres. Three decimals of a metre
// show them to the millimetre: 1234 appears as 1.234.
const QString kLevelFormat = QStringLiteral("### ##0.000");

// How often a held Up or Down steps the location.
constexpr int kStepInterval = 20;  // ms

const QColor kMaxLoadColour(0, 128, 0);
const QColor kMaxMomentColour(0, 0, 192);
const QColor kMaxShearColour(192, 0, 0);
const QColor kShearCaptionColour(192, 64, 0);

// One of the four pictures: drawn whole from the window's state whenever it
// is painted; a click reports its device y.
class CurvePicture : public QWidget {
public:
    // The state is held by reference, so the window's CurveState has to live as long as the
    // picture may paint. In return, a plain update() is enough to show a changed state.
    CurvePicture(CurveKind kind, const CurveState& state, QSize size, QWidget* parent)
        : QWidget(parent), kind_(kind), state_(state)
    {
        setMinimumSize(size);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QFont pictureFont(QStringLiteral("Arial"));
        pictureFont.setPointSizeF(8.4);
        setFont(pictureFont);
        background_ = Qt::white;
    }

    void SetBackground(QColor colour) { background_ = colour; }
    void OnClick(std::function<void(CurveKind, double)> clicked) { clicked_ = std::move(clicked); }

    CurveSource Source() const
    {
        // Put together afresh for each paint and each click, so a click is measured with the same
        // inputs as the drawing.
        return {state_, Project.RudderData, GoverningBeamModel.Spans, PrintSettings.FontName};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), background_);
        DrawCurvePicture(painter, QRectF(rect()), kind_, Source());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The button is not looked at, so a right click picks a location just as a left click
        // does.
        if (clicked_)
            clicked_(kind_, event->position().y());
    }

private:
    CurveKind kind_;
    const CurveState& state_;
    QColor background_;
    std::function<void(CurveKind, double)> clicked_;
};

QLabel* Caption(const QString& text, QWidget* parent, QColor colour = Qt::black)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A read-only value box, right-aligned, bold, in the colour.
QLineEdit* ValueBox(const char* name, const QString& caption, const QString& unit, QColor colour, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setToolTip(unit);
    box->setAccessibleName(caption.trimmed());
    // Tab passes over the read-only boxes and stops only at controls that do something.
    box->setFocusPolicy(Qt::NoFocus);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
    return box;
}

// A bordered level read-out, right-aligned, its unit as tool tip.
QLabel* LevelLabel(const char* name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(QStringLiteral("(m)"));
    label->setAccessibleName(caption.trimmed());
    return label;
}

// A caption and its value side by side.
QHBoxLayout* CaptionRow(QLabel* caption, QWidget* value)
{
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(value, 1);
    caption->setBuddy(value);
    return row;
}

// A white, boxed group: its caption above the value and its unit.
QFrame* ReadOutGroup(const char* name, const QString& caption, QLineEdit* value, const QString& unit,
                     QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::white);
    frame->setPalette(palette);
    auto* layout = new QVBoxLayout(frame);
    auto* title = Caption(caption, frame);
    title->setBuddy(value);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    // The box was made as a child of the window; from here on the frame holds it and deletes it.
    value->setParent(frame);
    row->addWidget(value, 1);
    row->addWidget(new QLabel(unit, frame));
    layout->addLayout(row);
    return frame;
}

// Hides a value the window cannot give: the box greyed, its text in the
// colour of its background.
void HideValue(QWidget* widget, QPalette::ColorRole textRole)
{
    // A line edit paints its background in Base and its text in Text, a label in Window and
    // WindowText. Both backgrounds are set and the caller names the text role, so one function
    // serves both kinds. The text itself stays in the widget: later setText calls still work but
    // do not show.
    QPalette palette = widget->palette();
    const QColor face = palette.color(QPalette::Button);
    palette.setColor(QPalette::Base, face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(textRole, face);
    palette.setColor(QPalette::Disabled, textRole, face);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setEnabled(false);
}

}  // namespace

FM_Curves::FM_Curves(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    CursorHourglass();
    setObjectName(QStringLiteral("FM_Curves"));
    setWindowTitle(QStringLiteral("Direct Calculation Curves"));
    setModal(true);
    if (parent)
        setWindowIcon(parent->windowIcon());
    BuildControls();
    adjustSize();
    CenterForm(this);
    // Has to come before the RefreshControls call below, which returns at once while the flag is
    // up and would leave the values at the location unfilled.
    IsFillingControls = saved;

    const TY_RudderData& rudder = Project.RudderData;
    state_.StartZ = BeamStartZ(rudder, GoverningBeamModel, Results.AxisZLow);
    state_.CurrentZ = state_.StartZ;
    // The range has to be set before the limits of the location box are taken from it.
    SetZRange(state_, rudder);
    // The state mixes units: ZLow and ZUp are in millimetres, while CurrentZ is in metres like the
    // box. Only the range is converted here: a ZLow of -2500 gives a limit of -2.5.
    location_->SetMinSingle(state_.ZLow * 0.001f);
    location_->SetMaxSingle(state_.ZUp * 0.001f);
    ComputeCurveMaxima(GoverningBeamModel.Spans, state_);
    // Stands between ComputeCurveMaxima and ShowRangeAndMaxima, so that the MaxLoad set for a
    // uniform load is the one kept and shown.
    if (codes::RudderTypeHasUniformLoad(rudder.eRudderType))
        ShowWithoutBeamModel();
    ShowRangeAndMaxima();
    // Without a height there is nothing to step through.
    EnableStepping(HasHeight(state_));
    RefreshControls();
    CursorDefault();
}

void FM_Curves::BuildControls()
{
    // CurveKind(k) makes the kind from the index, and pictures_ is later indexed by the kind
    // again. Sizes and names therefore have to keep the order of the enumeration.
    const std::array<QSize, 4> sizes = {QSize(119, 307), QSize(200, 307), QSize(200, 307), QSize(200, 307)};
    const char* const names[] = {"PIC_DC_beam", "PIC_DC_Load", "PIC_DC_Mb", "PIC_DC_Shear"};
    for (int k = 0; k < 4; ++k) {
        auto* picture = new CurvePicture(CurveKind(k), state_, sizes[size_t(k)], this);
        picture->setObjectName(QString::fromLatin1(names[k]));
        picture->OnClick([this](CurveKind kind, double y) { PictureClicked(kind, y); });
        pictures_[size_t(k)] = picture;
    }

    zUp_ = LevelLabel("LB_zMax", QStringLiteral("ZUp"), this);
    zLow_ = LevelLabel("LB_zMin", QStringLiteral("ZLow"), this);
    maxLoad_ = ValueBox("TXT_FMax", QStringLiteral("Fmax"), QStringLiteral("(N/m)"), kMaxLoadColour, this);
    maxMoment_ = ValueBox("TXT_MbMax", QStringLiteral("Mbmax"), QStringLiteral("(N.m)"), kMaxMomentColour, this);
    maxShear_ = ValueBox("TXT_QrMax", QStringLiteral("Qrmax"), QStringLiteral("(N)"), kMaxShearColour, this);
    maxMomentCaption_ = Caption(QStringLiteral("Mbmax: "), this);
    maxShearCaption_ = Caption(QStringLiteral("Qrmax: "), this, kShearCaptionColour);

    // Each curve has one column, with its maximum above the picture and its value at the location
    // below. The first column holds the sketch between the ends of the range, with the location
    // under it.
    auto* grid = new QGridLayout;
    grid->addLayout(CaptionRow(Caption(QStringLiteral("ZUp: "), this), zUp_), 0, 0);
    grid->addLayout(CaptionRow(Caption(QStringLiteral("Fmax: "), this), maxLoad_), 0, 1);
    grid->addLayout(CaptionRow(maxMomentCaption_, maxMoment_), 0, 2);
    grid->addLayout(CaptionRow(maxShearCaption_, maxShear_), 0, 3);
    for (int k = 0; k < 4; ++k)
        grid->addWidget(pictures_[size_t(k)], 1, k);
    grid->addLayout(CaptionRow(Caption(QStringLiteral("ZLow: "), this), zLow_), 2, 0);
    // The pictures share the width as the sketch's 6 to each curve's 10.
    grid->setColumnStretch(0, 6);
    for (int k = 1; k < 4; ++k)
        grid->setColumnStretch(k, 10);
    // Extra height goes to the picture row alone, so a larger window gives larger drawings and not
    // taller boxes.
    grid->setRowStretch(1, 1);

    // The location: typed, or stepped with Up and Down.
    auto* locationGroup = new QFrame(this);
    locationGroup->setObjectName(QStringLiteral("FR_Data_3"));
    locationGroup->setFrameStyle(QFrame::Box | QFrame::Plain);
    locationGroup->setAutoFillBackground(true);
    QPalette white = locationGroup->palette();
    white.setColor(QPalette::Window, Qt::white);
    locationGroup->setPalette(white);
    location_ = NewNumericBox(locationGroup, 3);
    location_->setObjectName(QStringLiteral("LB_Loc"));
    // Measured on a sample text in the box's own font, so the width follows the font size.
    location_->setMinimumWidth(location_->fontMetrics().horizontalAdvance(QStringLiteral("-000.0000")));
    auto* locationCaption = Caption(QStringLiteral("Location Z"), locationGroup);
    locationCaption->setBuddy(location_);
    location_->setAccessibleName(QStringLiteral("Location Z"));
    up_ = new QPushButton(QStringLiteral("Up"), locationGroup);
    up_->setObjectName(QStringLiteral("BT_Next_1"));
    down_ = new QPushButton(QStringLiteral("Down"), locationGroup);
    down_->setObjectName(QStringLiteral("BT_Next_0"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the location
    // box would then press one. Print and Close below are switched off for the same reason.
    for (QPushButton* button : {up_, down_})
        button->setAutoDefault(false);
    auto* locationLayout = new QGridLayout(locationGroup);
    locationLayout->addWidget(locationCaption, 0, 0, 1, 2);
    locationLayout->addWidget(location_, 1, 0);
    locationLayout->addWidget(new QLabel(QStringLiteral("(m)"), locationGroup), 1, 1);
    locationLayout->addWidget(up_, 0, 2);
    locationLayout->addWidget(down_, 1, 2);

    // No unit is passed for the tool tip of these three, because ReadOutGroup writes it beside the
    // box.
    loadAtZ_ = ValueBox("TXT_Pr", QStringLiteral("Support Forces"), QString(), kMaxLoadColour, this);
    momentAtZ_ = ValueBox("TXT_Mb", QStringLiteral("Bending Moment"), QString(), kMaxMomentColour, this);
    shearAtZ_ = ValueBox("TXT_Qr", QStringLiteral("Shear Forces"), QString(), kShearCaptionColour, this);
    grid->addWidget(locationGroup, 3, 0);
    grid->addWidget(
        ReadOutGroup("FR_Data_0", QStringLiteral("Support Forces"), loadAtZ_, QStringLiteral("(N/m)"), this), 3, 1);
    grid->addWidget(
        ReadOutGroup("FR_Data_1", QStringLiteral("Bending Moment"), momentAtZ_, QStringLiteral("(N.m)"), this), 3, 2);
    grid->addWidget(
        ReadOutGroup("FR_Data_2", QStringLiteral("Shear Forces"), shearAtZ_, QStringLiteral("(N)"), this), 3, 3);

    print_ = new QPushButton(QStringLiteral("&Print"), this);
    print_->setObjectName(QStringLiteral("BT_Print"));
    print_->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("BT_Ok"));
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(location_, &Valuna::Change, this, [this] { LocationTyped(); });
    // Pressed and released are used instead of clicked, since a held button has to go on stepping
    // until it is let go.
    connect(up_, &QPushButton::pressed, this, [this] { StartStepping(StepDirection::Up); });
    connect(up_, &QPushButton::released, this, [this] { StopStepping(StepDirection::Up); });
    connect(down_, &QPushButton::pressed, this, [this] { StartStepping(StepDirection::Down); });
    connect(down_, &QPushButton::released, this, [this] { StopStepping(StepDirection::Down); });
    connect(print_, &QPushButton::clicked, this, [this] { PrintCurves(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    stepTimer_ = new QTimer(this);
    // At 20 ms a held button or key makes up to 50 steps a second.
    stepTimer_->setInterval(kStepInterval);
    connect(stepTimer_, &QTimer::timeout, this, [this] { StepOnce(); });

    // The window sees the arrow keys before its controls do.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // The search for children finds only widgets that exist by now, so both installations have to
    // stay at the end. A control created later would see its arrow keys before the window does.
    // The window also filters itself, for keys that reach it directly.
    installEventFilter(this);
}

void FM_Curves::ShowRangeAndMaxima()
{
    // These five values do not depend on the location, so the constructor writes them once and
    // RefreshControls leaves them alone.
    zLow_->setText(FormatNumber(MillimetresToMetres(state_.ZLow), kLevelFormat));
    zUp_->setText(FormatNumber(MillimetresToMetres(state_.ZUp), kLevelFormat));
    maxLoad_->setText(FormatNumber(state_.MaxLoad, kValueFormat));
    maxMoment_->setText(FormatNumber(state_.MaxMoment, kValueFormat));
    maxShear_->setText(FormatNumber(state_.MaxShear, kValueFormat));
}

void FM_Curves::ShowWithoutBeamModel()
{
    // The cast relies on BuildControls having put nothing but CurvePicture objects into pictures_.
    for (CurveKind kind : {CurveKind::Moment, CurveKind::Shear})
        static_cast<CurvePicture*>(pictures_[size_t(kind)])->SetBackground(palette().color(QPalette::Button));
    for (QLineEdit* box : {momentAtZ_, shearAtZ_, loadAtZ_})
        HideValue(box, QPalette::Text);
    for (QLabel* caption : {maxMomentCaption_, maxShearCaption_})
        HideValue(caption, QPalette::WindowText);
    state_.MaxLoad = UniformBladeLoad(Project.RudderData, Results);
    // Nothing later switches the button on again, so these rudder types cannot be printed from
    // this window.
    print_->setEnabled(false);
}

void FM_Curves::RefreshControls()
{
    // A call made while the flag is up is dropped, not postponed. Whoever raised the flag has to
    // call again after lowering it, as the constructor does.
    if (IsFillingControls)
        return;
    ShowValuesAtZ();
    // update() only asks for a repaint, and Qt merges requests that come quickly after one
    // another. Fast stepping therefore does not queue up one painting per step.
    for (QWidget* picture : pictures_)
        picture->update();
}

void FM_Curves::ShowValuesAtZ()
{
    // Writing the location into its box can set off the box's Change signal, and LocationTyped
    // ignores it while the flag is up. The earlier value is put back at the end instead of false,
    // so a caller that is filling controls itself keeps its flag.
    const Boolean saved = BeginUpdating(IsFillingControls);
    // After CurrentZ has moved, the three values in the state still belong to the old location
    // until this call, so it comes before the boxes are written.
    UpdateValuesAtZ(state_, GoverningBeamModel.Spans);
    location_->SetSingleValue(state_.CurrentZ);
    loadAtZ_->setText(FormatNumber(state_.LoadAtZ, kValueFormat));
    momentAtZ_->setText(FormatNumber(state_.MomentAtZ, kValueFormat));
    shearAtZ_->setText(FormatNumber(state_.ShearAtZ, kValueFormat));
    IsFillingControls = saved;
}

void FM_Curves::LocationTyped()
{
    if (IsFillingControls)
        return;
    // The box takes a typed number as it is; the window keeps its location
    // on its pictures.
    state_.CurrentZ = LocationWithinRange(state_, location_->SingleValue());
    // Also writes the location back into the box, so a typed number that LocationWithinRange has
    // changed is shown as changed.
    RefreshControls();
}

void FM_Curves::PictureClicked(CurveKind kind, double y)
{
    const auto* picture = static_cast<const CurvePicture*>(pictures_[size_t(kind)]);
    // Worked out from the picture's present size, so a click after a resize is turned into a level
    // with the new proportions.
    const std::optional<PictureScale> scale = CurvePictureScale(kind, QRectF(picture->rect()), picture->Source());
    // A blank picture has no levels to pick.
    if (!scale || !PickLocation(state_, Single(scale->UserY(y))))
        return;
    // One button may have been closed at an end of the range, and the click can have moved away
    // from there. If the location is still at that end, the next step that way closes the button
    // again.
    EnableStepping(true);
    RefreshControls();
}

QPushButton* FM_Curves::StepButton(StepDirection direction) const
{
    return direction == StepDirection::Up ? up_ : down_;
}

void FM_Curves::EnableStepping(bool enabled)
{
    up_->setEnabled(enabled);
    down_->setEnabled(enabled);
}

void FM_Curves::StartStepping(StepDirection direction)
{
    (direction == StepDirection::Up ? upHeld_ : downHeld_) = true;
    // The first step does not wait for the timer, so a tap shorter than the interval still moves
    // the location.
    StepOnce();
    // StepOnce clears the held flag at the end of the range, so the flags are asked again before
    // the timer starts.
    if (upHeld_ || downHeld_)
        stepTimer_->start();
}

void FM_Curves::StopStepping(StepDirection direction)
{
    (direction == StepDirection::Up ? upHeld_ : downHeld_) = false;
    // Both directions share one timer: letting go of Up while Down is still held must not stop it.
    if (!upHeld_ && !downHeld_)
        stepTimer_->stop();
}

void FM_Curves::StepOnce()
{
    // Both can be held at once, one with the mouse and one with the keyboard. Each tick then steps
    // down first and up after it.
    for (StepDirection direction : {StepDirection::Down, StepDirection::Up}) {
        bool& held = direction == StepDirection::Up ? upHeld_ : downHeld_;
        if (!held)
            continue;
        if (StepLocation(state_, direction)) {
            EnableStepping(true);
            RefreshControls();
        } else {
            // At the end of the range: this way is closed until a step the
            // other way or a click opens it again.
            StepButton(direction)->setEnabled(false);
            // The user may still be holding the button or key, so the end of the range clears the
            // flag without waiting for the release.
            held = false;
        }
    }
    // Ends the timer from within its own tick once the last held direction has been closed.
    if (!upHeld_ && !downHeld_)
        stepTimer_->stop();
}

bool FM_Curves::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
        return QDialog::eventFilter(watched, event);
    const StepDirection direction = key->key() == Qt::Key_Up ? StepDirection::Up : StepDirection::Down;
    // A held key repeats: the stepping already runs, only the release ends it.
    if (!key->isAutoRepeat()) {
        if (event->type() == QEvent::KeyPress)
            StartStepping(direction);
        else
            StopStepping(direction);
    }
    // Arrow keys stop here, repeats and releases included. A push button that received one would
    // move the focus to its neighbour.
    return true;
}

void FM_Curves::PrintCurves()
{
    // The page uses the report font of the print settings.
    ReadPrintData(QString::fromLatin1(kSettingsFileName), PrintSettings);
    // The printer library is loaded at the first print: when it cannot be,
    // the window says so and stays.
    try {
        // Stands inside the try because a library that cannot be loaded is reported as a
        // LibraryError. The target below is declared later and so is destroyed first, while the
        // printer still exists.
        const OwnedPrinter made;
        QPrinter& printer = *made;
        // Set before the dialog too, so that it opens with landscape chosen.
        printer.setPageOrientation(QPageLayout::Landscape);
        if (dll::ExecPrintDialog(printer, this) != QDialog::Accepted)
            return;
        // The page is laid out for landscape whatever the dialog chose.
        printer.setPageOrientation(QPageLayout::Landscape);
        PrintTarget target(printer);
        if (!target.IsActive()) {
            WarningBox(MessageText(Message::kCurvesNotPrinted));
            return;
        }
        // Takes the same inputs as the pictures on screen, so the print shows the location chosen
        // in the window. The font name is the one just read; as PrintSettings is global, the
        // pictures use it from their next paint as well.
        const CurveSource source{state_, Project.RudderData, GoverningBeamModel.Spans, PrintSettings.FontName};
        PrintCurvePages(target, PrintSettings, Project, source);
    } catch (const LibraryError& error) {
        ShowMessage(QString::fromLocal8Bit(error.what()));
    }
}
