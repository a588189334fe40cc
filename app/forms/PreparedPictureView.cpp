/*
 * Paints one prepared picture, fitted afresh to the widget's current size on each paint, so a
 * resize needs no handling here; SetPicture only records the choice and asks for a repaint.
 */
#include "PreparedPictureView.h"

#include "graphics/PictureFit.h"

#include <QPainter>

PreparedPictureView::PreparedPictureView(double fraction, QWidget* parent) : QWidget(parent), fraction_(fraction)
{
}

void PreparedPictureView::SetPicture(pictures::PictureKind kind, int index)
{
    kind_ = kind;
    index_ = index;
    update();
}

void PreparedPictureView::paintEvent(QPaintEvent*)
{
    if (!HasPicture())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target = FittedPictureRect(pictures::PreparedPictureSize(kind_, index_), size(), fraction_, fraction_);
    pictures::PaintPreparedPicture(painter, kind_, index_, target);
}
