// The rudder-type pictures: the side view of each arrangement. Types 4 and 7
// are shown with the propeller ahead of the rudder, in a square picture.

#include "PictureDrawings.h"
#include "RudderElevation.h"

#include "core/CodeTables.h"

namespace pictures {
namespace {

constexpr double kRudderTypeLine = 2.4;

bool ShowsPropeller(int rudderType)
{
    return rudderType == codes::kRudderType4 || rudderType == codes::kRudderType7;
}

// Propeller seen from the side on its shaft, with the stern boss it comes out of.
void DrawPropeller(Sketch& sketch, double hull)
{
    const double shaftY = 240;
    QPainterPath boss;
    boss.moveTo(352, hull);
    boss.lineTo(392, hull);
    boss.lineTo(392, 286);
    boss.cubicTo(370, 280, 352, 266, 346, 254);
    boss.lineTo(346, 226);
    boss.cubicTo(346, 180, 350, 140, 352, hull);
    boss.closeSubpath();
    sketch.Shape(boss, ink::kStructure);
    sketch.Shape(QRectF(QPointF(312, shaftY - 6), QPointF(346, shaftY + 6)), ink::kStock);

    QPainterPath blades;
    blades.addEllipse(QPointF(296, shaftY - 64), 12, 58);
    blades.addEllipse(QPointF(296, shaftY + 64), 12, 58);
    sketch.Shape(blades, ink::kBlade);
    QPainterPath hub;
    hub.moveTo(312, shaftY - 15);
    hub.lineTo(282, shaftY - 15);
    hub.cubicTo(268, shaftY - 13, 262, shaftY - 5, 260, shaftY);
    hub.cubicTo(262, shaftY + 5, 268, shaftY + 13, 282, shaftY + 15);
    hub.lineTo(312, shaftY + 15);
    hub.closeSubpath();
    sketch.Shape(hub, ink::kStock);
    sketch.CentreLine({250, shaftY}, {392, shaftY});
}

void PaintRudderType(QPainter& painter, int rudderType)
{
    Sketch sketch(painter, kRudderTypeLine, 12);
    const Elevation elevation = ElevationOf(rudderType);
    ElevationStyle style;
    if (ShowsPropeller(rudderType))
        style.right = 352;
    DrawElevation(sketch, elevation, style);
    if (ShowsPropeller(rudderType))
        DrawPropeller(sketch, elevation.hull);
}

}  // namespace

Drawing RudderTypeDrawing(int rudderType)
{
    const double width = ShowsPropeller(rudderType) ? 400 : Elevation::kWidth;
    return {QSizeF(width, Elevation::kHeight), [rudderType](QPainter& p) { PaintRudderType(p, rudderType); }};
}

}  // namespace pictures
