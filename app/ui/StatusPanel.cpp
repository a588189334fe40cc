/*
 * Builds the panel's labels and error list at fixed places and fills them on request. The
 * constructor places the two left labels for good; the progress text and the error list get their
 * widths in resizeEvent, as they share what the panel's width leaves. Error lines pile up in the
 * list until it is cleared, while each label holds just its latest text.
 */
#include "StatusPanel.h"

#include "core/Messages.h"
#include "forms/FormTools.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace {

// Places in pixels: a row of three labels, then the error list at the right.
constexpr int kPanelHeight = 24;
constexpr int kLabelTop = 5;
constexpr int kLabelHeight = 14;
// The labels follow each other from the left: coordinates from 2 to 77, object name from 82 to
// 193, progress text from 196.
constexpr int kCoordinatesLeft = 2;
constexpr int kCoordinatesWidth = 75;
constexpr int kObjectLeft = 82;
constexpr int kObjectWidth = 111;
constexpr int kProgressLeft = 196;
constexpr int kErrorTop = 1;
constexpr int kErrorHeight = 22;
// What the error list leaves free at the panel's right edge.
constexpr int kErrorRightMargin = 11;
// Widening the panel by 2d widens the progress text and the error list by d each.
constexpr int kExtraWidth = 29;

QLabel* PanelLabel(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

StatusPanel::StatusPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PAN_State"));
    setFixedHeight(kPanelHeight);
    QFont panelFont = font();
    panelFont.setBold(true);
    setFont(panelFont);

    coordinates_ = PanelLabel(this, "PAN_yz", Qt::AlignHCenter);
    coordinates_->setGeometry(kCoordinatesLeft, kLabelTop, kCoordinatesWidth, kLabelHeight);
    objectName_ = PanelLabel(this, "PAN_Object", Qt::AlignLeft);
    objectName_->setGeometry(kObjectLeft, kLabelTop, kObjectWidth, kLabelHeight);
    progress_ = PanelLabel(this, "PAN_Help", Qt::AlignLeft);
    // Only the position is set here; the width follows the panel.
    progress_->move(kProgressLeft, kLabelTop);

    errorList_ = new QComboBox(this);
    errorList_->setObjectName(QStringLiteral("CB_Error"));
    SetListName(errorList_, QStringLiteral("Error list"));
    // Without focus, a click on the list leaves the keyboard with the field being edited.
    errorList_->setFocusPolicy(Qt::NoFocus);
    QPalette palette = errorList_->palette();
    // The red is chosen against the button colour, so Base is set to that colour below as well.
    const QColor red = ReadableText(Qt::red, palette.color(QPalette::Button));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, red);
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    errorList_->setPalette(palette);
}

// A line break would not fit the one-line list, so carriage returns become spaces. The new line is
// added first and the oldest dropped when the limit is passed; then the last entry is selected, so
// the newest error is the one in view.
void StatusPanel::PostErrorLine(const QString& text)
{
    QString line = text;
    line.replace(kCarriageReturn, QLatin1Char(' '));
    errorList_->addItem(line);
    if (errorList_->count() > kMaxErrorLines)
        errorList_->removeItem(0);
    errorList_->setCurrentIndex(errorList_->count() - 1);
}

void StatusPanel::ClearErrorList()
{
    errorList_->clear();
}

// The colour is set before the text is compared, so it is renewed even when the text stays.
// "Reading" shows as "Reading...", and an empty text clears the label without dots. The result
// tells whether the label was written.
bool StatusPanel::ShowStatusText(const QString& text)
{
    QPalette palette = progress_->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    progress_->setPalette(palette);
    if (progress_->text() == text)
        return false;
    progress_->setText(text.isEmpty() ? QString() : text + QStringLiteral("..."));
    return true;
}

void StatusPanel::ShowPointerPosition(const QString& text)
{
    if (coordinates_->text() != text)
        coordinates_->setText(text);
}

void StatusPanel::ShowObjectName(const QString& text)
{
    if (objectName_->text() != text)
        objectName_->setText(text);
}

void StatusPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At a panel width of 800 this gives (800 + 29 - 196 - 4) / 2 = 314, and the list spans 475 to
    // 789. Below 171 the sum turns negative, and the width is held at 0.
    const int sharedWidth = std::max(0, (width() + kExtraWidth - kProgressLeft - 2 * kCoordinatesLeft) / 2);
    progress_->resize(sharedWidth, kLabelHeight);
    errorList_->setGeometry(width() - (sharedWidth + kErrorRightMargin), kErrorTop, sharedWidth, kErrorHeight);
}
