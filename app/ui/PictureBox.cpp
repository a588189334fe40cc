#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent), picture_(name, QSize(0, 0))
{
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_.Image().isNull())
        painter.drawImage(0, 0, picture_.Image());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (onPointerMoved)
        onPointerMoved(picture_.ToUser(event->position()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (onPressed)
        onPressed(picture_.ToUser(event->position()));
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    picture_.SetSize(size());
    picture_.SetLogicalDpi(logicalDpiX(), logicalDpiY());
    if (onResized)
        onResized();
}
