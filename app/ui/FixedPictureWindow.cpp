#include "FixedPictureWindow.h"

#include "forms/FitPicture.h"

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

void FM_Graph_FixedPicture::ShowPicture(const QImage& picture, double heightFraction, double widthFraction)
{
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
    if (!image_.isNull())
        FitPictureInForm(this, picture_, image_.size(), heightFraction_, widthFraction_);
}
