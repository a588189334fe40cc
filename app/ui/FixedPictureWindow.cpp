/*
 * Shows one picture in a label and works in two ways, told apart by whether prepared_ holds a
 * value. An image handed in is kept in image_ and merely stretched by the label. A prepared
 * picture is only sized by Fit; its pixels are made when the label is about to paint, through the
 * event filter.
 */
#include "FixedPictureWindow.h"

#include "forms/FitPicture.h"
#include "graphics/pictures/PreparedPictures.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

FM_Graph_FixedPicture::FM_Graph_FixedPicture(QWidget* parent) : GraphWindow(parent)
{
    setObjectName(QStringLiteral("FM_Graph_FixedPicture"));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("PIC_FixedPicture"));
    picture_->setScaledContents(true);
    picture_->hide();
    picture_->installEventFilter(this);
}

bool FM_Graph_FixedPicture::eventFilter(QObject* watched, QEvent* event)
{
    // The pixmap is renewed before the event goes on, so the label paints the new one in this same
    // pass.
    if (watched == picture_ && event->type() == QEvent::Paint)
        DrawPreparedPicture();
    return GraphWindow::eventFilter(watched, event);
}

void FM_Graph_FixedPicture::RefreshGraphic()
{
    const auto* form = dynamic_cast<const InputForm*>(Form());
    ShowPreparedPicture(form ? form->ShownPicture() : std::nullopt);
}

void FM_Graph_FixedPicture::ShowPreparedPicture(const std::optional<FixedPicture>& picture)
{
    if (!picture || !pictures::HasPreparedPicture(picture->picture.kind, picture->picture.index)) {
        // The null image also resets prepared_, so a later resize does not bring the former
        // picture back.
        ShowPicture(QImage(), 1, 1);
        return;
    }
    prepared_ = picture->picture;
    heightFraction_ = picture->heightFraction;
    widthFraction_ = picture->widthFraction;
    picture_->show();
    Fit();
}

void FM_Graph_FixedPicture::ShowPicture(const QImage& picture, double heightFraction, double widthFraction)
{
    prepared_.reset();
    // The label is about to lose its prepared pixmap, so the record of it must go too; otherwise
    // showing that picture again at the same size would skip the drawing.
    drawn_.reset();
    image_ = picture;
    heightFraction_ = heightFraction;
    widthFraction_ = widthFraction;
    picture_->setPixmap(QPixmap::fromImage(image_));
    picture_->setVisible(!image_.isNull());
    Fit();
}

void FM_Graph_FixedPicture::resizeEvent(QResizeEvent* event)
{
    GraphWindow::resizeEvent(event);
    Fit();
}

void FM_Graph_FixedPicture::Fit()
{
    if (!prepared_) {
        if (!image_.isNull())
            FitPictureInForm(this, picture_, image_.size(), heightFraction_, widthFraction_);
        return;
    }
    const pictures::PictureId& id = *prepared_;
    FitPictureInForm(this, picture_, pictures::PreparedPictureSize(id.kind, id.index), heightFraction_,
                     widthFraction_);
    // A new picture may fit to the same size as the last, and then no resize would cause a paint.
    picture_->update();
}

// The prepared picture is drawn when the box shows it, at the size it was
// fitted to, and only when that size or the picture has changed.
void FM_Graph_FixedPicture::DrawPreparedPicture()
{
    if (!prepared_)
        return;
    const qreal ratio = devicePixelRatioF();
    // Counted in device pixels: a label of 200 × 100 at ratio 1.5 gives an image of 300 × 150.
    const QSize size = (QSizeF(picture_->size()) * ratio).toSize();
    // Setting a pixmap asks for another paint, which comes back here; this test ends that round.
    if (drawn_ && drawn_->kind == prepared_->kind && drawn_->index == prepared_->index && drawnSize_ == size)
        return;
    QImage image = pictures::PreparedPictureImage(prepared_->kind, prepared_->index, size);
    image.setDevicePixelRatio(ratio);
    // The pixmap takes the image's memory over.
    picture_->setPixmap(QPixmap::fromImage(std::move(image)));
    drawn_ = prepared_;
    drawnSize_ = size;
}
