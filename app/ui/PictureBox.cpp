/*
 * Joins requests for a new drawing into one pending flag, which Picture() clears by running the
 * draw callback. Painting and both mouse handlers go through Picture(), so a pointer position is
 * converted with the scale of the current drawing and not an outdated one. However many Redraw()
 * calls come before the next paint, they cost a single drawing.
 */
#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString& name, std::function<void(ViewPicture&)> draw, QWidget* parent)
    : QWidget(parent), picture_(name, QSize(0, 0)), draw_(std::move(draw))
{
    setObjectName(name);
    setMouseTracking(true);
    // Qt then no longer clears the background, so paintEvent has to fill the whole box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ViewPicture& PictureBox::Picture()
{
    if (drawingAsked_) {
        // Cleared before draw_ runs, so that a draw_ reading Picture() does not start itself
        // again.
        drawingAsked_ = false;
        draw_(picture_);
        ++drawingsMade_;
    }
    return picture_;
}

void PictureBox::Redraw()
{
    drawingAsked_ = true;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const QImage& image = Picture().Image();
    QPainter painter(this);
    // The image covers the box once drawn at its size; white shows around
    // it only before.
    const QRegion uncovered = QRegion(rect()) - QRegion(image.rect());
    for (const QRect& part : uncovered)
        painter.fillRect(part, Qt::white);
    if (!image.isNull())
        painter.drawImage(0, 0, image);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (onPointerMoved)
        onPointerMoved(Picture().ToUser(event->position()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (onPressed)
        onPressed(Picture().ToUser(event->position()));
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    picture_.SetSize(size());
    picture_.SetLogicalDpi(logicalDpiX(), logicalDpiY());
    Redraw();
}
