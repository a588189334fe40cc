// The cone-coupling pictures: the stock's tapered end in the massive part of
// the blade, in section, with the dimensions the coupling form and the
// coupling report name. The CSR rule set names the cone length tS, the other
// rule sets the cone length lc and the length ti of the massive part.

#include "ConeJoint.h"
#include "PictureDrawings.h"

namespace pictures {
namespace {

constexpr double kSize = 380;
constexpr double kCouplingAxis = 150;
constexpr double kLargeEnd = 124;

// The stock above the coupling, its end broken off.
void DrawStock(Sketch& sketch, const ConeJoint& j, double top)
{
    const double a = j.axis;
    QPainterPath stock;
    stock.moveTo(a - j.rU, j.largeEnd);
    stock.lineTo(a - j.rU, top);
    stock.cubicTo(a - j.rU / 2, top - 8, a - j.rU / 2, top + 8, a, top);  // break line
    stock.cubicTo(a + j.rU / 2, top - 8, a + j.rU / 2, top + 8, a + j.rU, top);
    stock.lineTo(a + j.rU, j.largeEnd);
    sketch.Shape(stock, ink::kStock);
}

// The top plate and the side plates of the blade around the massive part.
void DrawBladePlating(Sketch& sketch, const ConeJoint& j, double bottom)
{
    const double side = j.rE + 36;
    const double t = 4;
    QPainterPath plating;
    plating.addRect(QRectF(QPointF(j.axis - side, j.hubEnd), QPointF(j.axis - j.rE, j.hubEnd + t)));
    plating.addRect(QRectF(QPointF(j.axis + j.rE, j.hubEnd), QPointF(j.axis + side, j.hubEnd + t)));
    plating.addRect(QRectF(QPointF(j.axis - side, j.hubEnd), QPointF(j.axis - side + t, bottom)));
    plating.addRect(QRectF(QPointF(j.axis + side - t, j.hubEnd), QPointF(j.axis + side, bottom)));
    sketch.Shape(plating.simplified(), ink::kStructure);
}

void PaintConeCoupling(QPainter& painter, bool csrRules)
{
    Sketch sketch(painter, 1.8, 14);
    const ConeJoint j = ConeJointAt(kCouplingAxis, kLargeEnd, +1, 1.0);
    const double a = j.axis;
    const double bottom = j.threadEnd + 58;
    DrawBladePlating(sketch, j, bottom);
    DrawStock(sketch, j, 28);
    DrawConeJoint(sketch, j);
    sketch.CentreLine({a, 16}, {a, bottom + 6});

    const double outside = a + j.rE + 36;  // clear of the side plate
    sketch.DimensionH(70, a - j.rU, a + j.rU, "d_U", Place::Above);
    sketch.DimensionH(j.smallEnd - 10, a - j.r0 - 1, a + j.r0 + 1, "d_0", Place::Above);
    sketch.DimensionH(j.hubEnd - 14, a - j.rE, a + j.rE, "d_E", Place::Right, j.hubEnd, j.hubEnd);
    sketch.DimensionH(j.threadEnd + 14, a - j.rG, a + j.rG, "d_G", Place::Right, j.threadEnd, j.threadEnd);
    sketch.DimensionH(j.threadEnd + 36, a - j.rN, a + j.rN, "d_N", Place::Right, j.nutFar, j.nutFar);
    sketch.DimensionV(a + j.rN + 16, j.nutNear, j.nutFar, "t_N", Place::Right, a + j.rN, a + j.rN);
    if (csrRules) {
        sketch.DimensionV(outside + 16, j.largeEnd, j.smallEnd, "t_S", Place::Right, a + j.rE, a + j.rE);
    } else {
        sketch.DimensionV(outside + 16, j.largeEnd, j.smallEnd, "l_c", Place::Right, a + j.rE, a + j.rE);
        sketch.DimensionV(outside + 44, j.hubEnd, j.smallEnd, "t_i", Place::Right, a + j.rE, a + j.rE);
    }
}

}  // namespace

Drawing ConeCouplingDrawing(bool csrRules)
{
    return {QSizeF(kSize, kSize), [csrRules](QPainter& p) { PaintConeCoupling(p, csrRules); }};
}

}  // namespace pictures
