/*
 * Works out the measurements of a cone joint and paints it in section. ConeJointAt sets levels
 * along the axis and radii across it, and DrawConeJoint only reads them, so a caller can place its
 * own shaft and dimensions by the same numbers. The parts are painted back to front, later ones
 * covering earlier ones.
 */
#include "ConeJoint.h"

namespace pictures {

ConeJoint ConeJointAt(double axis, double largeEnd, double direction, double unit)
{
    ConeJoint j;
    j.axis = axis;
    j.largeEnd = largeEnd;
    // Levels run outwards from the large end: largeEnd 124, direction +1 and unit 1 give smallEnd
    // 244, hubEnd 108, nutNear 246, nutFar 274 and threadEnd 288.
    j.smallEnd = largeEnd + direction * 120 * unit;
    j.hubEnd = largeEnd - direction * 16 * unit;
    j.nutNear = j.smallEnd + direction * 2 * unit;
    j.nutFar = j.nutNear + direction * 28 * unit;
    j.threadEnd = j.nutFar + direction * 14 * unit;
    j.rU = 40 * unit;
    j.r0 = 30 * unit;
    j.rG = 22 * unit;
    j.rN = 38 * unit;
    j.rE = 64 * unit;
    return j;
}

void DrawConeJoint(Sketch& sketch, const ConeJoint& j)
{
    const double a = j.axis;
    const QPolygonF cone{
        {a - j.rU, j.largeEnd}, {a + j.rU, j.largeEnd}, {a + j.r0, j.smallEnd}, {a - j.r0, j.smallEnd}};
    QPainterPath hub;
    // With direction -1 hubEnd has the larger y, so the rectangle must be normalized.
    hub.addRect(QRectF(QPointF(a - j.rE, j.hubEnd), QPointF(a + j.rE, j.smallEnd)).normalized());
    const double beyond = j.hubEnd - (j.largeEnd - j.hubEnd);  // past the hub, so no sliver of it stays
    QPainterPath bore;
    bore.addRect(QRectF(QPointF(a - j.rU, beyond), QPointF(a + j.rU, j.largeEnd)).normalized());
    bore.addPolygon(cone);
    bore.closeSubpath();
    hub = hub.subtracted(bore.simplified());
    sketch.Section(hub, 7 * j.rU / 40);

    sketch.Shape(QRectF(QPointF(a - j.rG, j.smallEnd), QPointF(a + j.rG, j.threadEnd)).normalized(), ink::kStock);
    // The cone runs on from the shaft: no line across its large end.
    QPainterPath coneSides;
    coneSides.moveTo(cone[0]);
    coneSides.lineTo(cone[3]);
    coneSides.lineTo(cone[2]);
    coneSides.lineTo(cone[1]);
    sketch.Painter().fillPath(ClosedPath(cone), ink::kStock);
    sketch.Shape(coneSides, Qt::transparent);
    // Painted after the thread, so the nut hides the thread between nutNear and nutFar.
    sketch.Shape(QRectF(QPointF(a - j.rN, j.nutNear), QPointF(a + j.rN, j.nutFar)).normalized(), ink::kStock);
    // The root lines of the thread beyond the nut.
    const double root = j.rG * 0.82;
    sketch.Line({a - root, j.nutFar}, {a - root, j.threadEnd}, 0.3);
    sketch.Line({a + root, j.nutFar}, {a + root, j.threadEnd}, 0.3);
}

}  // namespace pictures
