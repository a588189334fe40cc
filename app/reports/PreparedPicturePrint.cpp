/*
 * Turns a box in page centimetres into a device rectangle from two opposite corners and has the
 * picture painted there, unless the painter is inactive.
 */
#include "PreparedPicturePrint.h"

#include <QPainter>
#include <QRectF>

void PrintPreparedPicture(PrintTarget& target, pictures::PictureKind kind, int index, double x, double y,
                          double width, double height)
{
    QPainter& painter = target.Painter();
    if (!painter.isActive())
        return;
    pictures::PaintPreparedPicture(painter, kind, index,
                                   QRectF(target.ToDevice(x, y), target.ToDevice(x + width, y + height)));
}
