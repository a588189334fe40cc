// The pintle pictures: the rudder type with its pintles marked and named as
// the pintle form names them, beside a pintle in section with the dimensions
// of its cone coupling and its bearing. The CSR rule set names the cone
// length tS, the other rule sets the cone length lc and the length ti of the
// massive part.

#include "ConeJoint.h"
#include "PictureDrawings.h"
#include "RudderElevation.h"

#include "core/DisplayNames.h"

namespace pictures {
namespace {

constexpr double kPintleWidth = 500;
constexpr double kPintleHeight = 336;
constexpr double kPintleScale = 0.82;  // of the side view
constexpr double kPintleLeft = 4;
constexpr double kPintleTop = 4;
constexpr double kPintleLine = 1.6;
constexpr double kPintleText = 12;

void DrawPintleSideView(QPainter& painter, Sketch& sketch, const Elevation& e)
{
    painter.save();
    painter.translate(kPintleLeft, kPintleTop);
    painter.scale(kPintleScale, kPintleScale);
    Sketch side(painter, kPintleLine / kPintleScale, kPintleText / kPintleScale);
    ElevationStyle style;
    style.showPintleMarks = true;
    DrawElevation(side, e, style);
    painter.restore();

    const QStringList names = PintleNames(int(e.pintles.size()));
    const double labelX = kPintleLeft + kPintleScale * Elevation::kWidth + 10;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const double y = kPintleTop + kPintleScale * e.pintles[size_t(i)].center().y();
        sketch.Line({kPintleLeft + kPintleScale * (e.axis + 17), y}, {labelX, y}, 0.45, ink::kHighlight);
        sketch.Label({labelX, y}, names[i], Place::Right, ink::kHighlight);
    }
}

// The pintle: its cone in the massive part above, its bearing part running
// in the bush of the gudgeon below.
void DrawPintle(Sketch& sketch, bool csrRules)
{
    const ConeJoint j = ConeJointAt(336, 196, -1, 0.62);
    const double a = j.axis;
    const double gudgeonTop = j.hubEnd + 7;
    const double gudgeonBottom = gudgeonTop + 74;
    const double pinEnd = gudgeonBottom + 10;
    const double bush = j.rU + 5;
    const double gudgeon = j.rU + 22;

    sketch.Section(BoredBlock(a, gudgeonTop, gudgeonBottom, gudgeon, bush), 5);
    sketch.Shape(QRectF(QPointF(a - bush, gudgeonTop), QPointF(a - j.rU, gudgeonBottom)), ink::kBearing);
    sketch.Shape(QRectF(QPointF(a + j.rU, gudgeonTop), QPointF(a + bush, gudgeonBottom)), ink::kBearing);

    QPainterPath pin;  // the bearing part, running on into the cone
    pin.moveTo(a - j.rU, j.largeEnd);
    pin.lineTo(a - j.rU, pinEnd);
    pin.lineTo(a + j.rU, pinEnd);
    pin.lineTo(a + j.rU, j.largeEnd);
    sketch.Painter().fillPath(ClosedPath(QPolygonF{{a - j.rU, j.largeEnd}, {a - j.rU, pinEnd}, {a + j.rU, pinEnd},
                                                   {a + j.rU, j.largeEnd}}),
                              ink::kStock);
    sketch.Shape(pin, Qt::transparent);
    DrawConeJoint(sketch, j);
    sketch.CentreLine({a, j.threadEnd - 26}, {a, pinEnd + 8});

    const double right = a + j.rE + 14;
    sketch.DimensionH(j.threadEnd - 34, a - j.rE, a + j.rE, "d_E", Place::Right, j.smallEnd, j.smallEnd);
    sketch.DimensionH(j.threadEnd - 12, a - j.rG, a + j.rG, "d_G", Place::Right, j.threadEnd, j.threadEnd);
    sketch.DimensionH(j.smallEnd + 9, a - j.r0 - 0.5, a + j.r0 + 0.5, "d_0", Place::Below);
    sketch.DimensionH(pinEnd + 12, a - j.rU, a + j.rU, "d_U", Place::Right, pinEnd, pinEnd);
    if (csrRules) {
        sketch.DimensionV(right, j.largeEnd, j.smallEnd, "t_S", Place::Right, a + j.rE, a + j.rE);
    } else {
        sketch.DimensionV(right, j.largeEnd, j.smallEnd, "l_c", Place::Right, a + j.rE, a + j.rE);
        sketch.DimensionV(right + 26, j.hubEnd, j.smallEnd, "t_i", Place::Right, a + j.rE, a + j.rE);
    }
    sketch.DimensionV(right, gudgeonTop, gudgeonBottom, "bearing length", Place::Right, a + gudgeon, a + gudgeon);
}

void PaintPintle(QPainter& painter, int rudderType, bool csrRules)
{
    Sketch sketch(painter, kPintleLine, kPintleText);
    DrawPintleSideView(painter, sketch, ElevationOf(rudderType));
    DrawPintle(sketch, csrRules);
}

}  // namespace

Drawing PintleDrawing(int rudderType, bool csrRules)
{
    return {QSizeF(kPintleWidth, kPintleHeight),
            [rudderType, csrRules](QPainter& p) { PaintPintle(p, rudderType, csrRules); }};
}

}  // namespace pictures
