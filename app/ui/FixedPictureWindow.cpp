#include "FixedPictureWindow.h"

#include "forms/FitPicture.h"
#include "graphics/pictures/PreparedPictures.h"

#include <QLabel>
#include <QPixmap>

FM_Graph_FixedPicture::FM_Graph_FixedPicture(QWidget* parent) : GraphWindow(parent)
{
    setObjectName(QStringLiteral("FM_Graph_FixedPicture"));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("PIC_FixedPicture"));
    picture_->setScaledContents(true);
    picture_->hide();
}

void FM_Graph_FixedPicture::RefreshGraphic()
{
    const auto* form = dynamic_cast<const InputForm*>(Form());
    ShowPreparedPicture(form ? form->ShownPicture() : std::nullopt);
}

void FM_Graph_FixedPicture::ShowPreparedPicture(const std::optional<FixedPicture>& picture)
{
    if (!picture || !pictures::HasPreparedPicture(picture->picture.kind, picture->picture.index)) {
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
    const qreal ratio = devicePixelRatioF();
    QImage image = pictures::PreparedPictureImage(id.kind, id.index, (QSizeF(picture_->size()) * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    picture_->setPixmap(QPixmap::fromImage(image));
}
