/*
 * Draws a rectangle's outline as four separate lines, so the brush fills nothing.
 */
#include "DrawingTools.h"

#include <QLineF>
#include <QPainter>

void DrawRectangle(QPainter& painter, double x1, double y1, double x2, double y2)
{
    const QLineF sides[] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    painter.drawLines(sides, 4);
}
