/*
 * Draws a dialog's pictures and tracks which one is framed. A click on the box or Space runs the
 * callback a PictureChoice was given; AddPicture sets that callback to Frame with the picture's
 * own number, and Frame stores the number and sets the border of every picture anew. A picture
 * does not border itself on a click, and without a callback the event goes on to QWidget.
 */
#include "PictureChooser.h"

#include "PreparedPictureView.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

namespace {

constexpr double kDrawingFraction = 0.95;

}  // namespace

PictureChoice::PictureChoice(pictures::PictureKind kind, int drawing, const QString& caption, QSize boxSize,
                             QWidget* parent)
    : QWidget(parent), drawing_(drawing)
{
    // Strong focus takes in Tab as well as clicks, so Space can choose a picture without the
    // mouse.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);

    box_ = new QFrame(this);
    box_->setFixedSize(boxSize);
    box_->setAutoFillBackground(true);
    box_->setBackgroundRole(QPalette::Button);
    auto* view = new PreparedPictureView(kDrawingFraction, box_);
    view->SetPicture(kind, drawing);
    auto* boxLayout = new QVBoxLayout(box_);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(view);

    caption_ = new QLabel(caption, this);
    caption_->setWordWrap(true);
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption_->setFixedWidth(boxSize.width());
    caption_->setForegroundRole(QPalette::Highlight);

    auto* layout = new QVBoxLayout(this);
    // The margin leaves room for the focus rectangle that paintEvent draws around box and caption.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(box_);
    layout->addWidget(caption_);
    layout->addStretch(1);
    SetChosen(false);
}

void PictureChoice::SetChosen(bool chosen)
{
    chosen_ = chosen;
    // The box has a fixed size, so the border takes its room from the drawing inside and the
    // neighbouring pictures do not shift.
    box_->setFrameStyle(chosen ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setAccessibleDescription(chosen ? QStringLiteral("chosen") : QString());
}

QString PictureChoice::Caption() const
{
    return caption_->text();
}

void PictureChoice::mousePressEvent(QMouseEvent* event)
{
    // A click on the drawing reaches here through the box.
    if (box_->geometry().contains(event->position().toPoint()) && onChosen_)
        onChosen_();
    else
        QWidget::mousePressEvent(event);
}

void PictureChoice::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && onChosen_)
        onChosen_();
    else
        QWidget::keyPressEvent(event);
}

void PictureChoice::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

PictureChooser::PictureChooser(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
}

PictureChoice* PictureChooser::AddPicture(pictures::PictureKind kind, int drawing, const QString& caption,
                                          QSize boxSize, QWidget* parent)
{
    // Taken before the push, the number is the picture's index in pictures_: the first is 0 and is
    // named Frame1_0. The callback keeps it by value, so the order must not change afterwards.
    const int number = int(pictures_.size());
    auto* picture = new PictureChoice(kind, drawing, caption, boxSize, parent);
    picture->setObjectName(QStringLiteral("Frame1_%1").arg(number));
    picture->OnChosen([this, number] { Frame(number); });
    pictures_.push_back(picture);
    return picture;
}

void PictureChooser::Frame(int picture)
{
    selPicture_ = picture;
    // A number that matches no picture leaves them all without a border, though selPicture_ still
    // holds it.
    for (size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i]->SetChosen(int(i) == picture);
}

void PictureChooser::AddButtons(QBoxLayout* layout)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BT_Ok"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BT_Quit"));
    QFont bold = cancel->font();
    bold.setBold(true);
    cancel->setFont(bold);
    // Neither button touches selPicture_: after Cancel it still holds the picture framed last, so
    // the caller must go by the dialog's result.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(ok);
    layout->addWidget(cancel);
}
