// The rudder shaft picture (the fixed shaft a rudder turns on, with its
// diameter d, its span l between its fixings and the place of the rudder's
// bearing at a and b from them) and the steering nozzle picture.

#include "PictureDrawings.h"
#include "Sketch.h"

#include <cmath>
#include <numbers>

namespace pictures {
namespace {

void PaintShaft(QPainter& painter)
{
    Sketch sketch(painter, 1.8, 14);
    constexpr double axis = 110;
    constexpr double half = 12;      // of the shaft
    constexpr double upper = 56;     // mid-planes of the fixings
    constexpr double lower = 300;
    constexpr double bearing = 190;  // the rudder's bearing on the shaft

    // The rudder around the shaft, and its bush at the bearing.
    QPainterPath blade;
    blade.addRoundedRect(QRectF(QPointF(axis - 78, 96), QPointF(axis + 60, 260)), 6, 6);
    sketch.Shape(blade, ink::kBlade);
    sketch.Shape(QRectF(QPointF(axis - half, 18), QPointF(axis + half, 332)), ink::kStock);
    sketch.Shape(QRectF(QPointF(axis - half - 6, bearing - 18), QPointF(axis - half, bearing + 18)), ink::kBearing);
    sketch.Shape(QRectF(QPointF(axis + half, bearing - 18), QPointF(axis + half + 6, bearing + 18)), ink::kBearing);
    // The fixings of the shaft in the sternframe, in section.
    sketch.Section(BoredBlock(axis, upper - 22, upper + 22, 52, half), 6);
    sketch.Section(BoredBlock(axis, lower - 22, lower + 22, 52, half), 6);
    sketch.CentreLine({axis, 8}, {axis, 340});
    sketch.CentreLine({axis - 62, upper}, {axis + 62, upper});
    sketch.CentreLine({axis - 62, lower}, {axis + 62, lower});
    sketch.CentreLine({axis - 30, bearing}, {axis + 74, bearing});

    sketch.DimensionV(axis + 84, lower, bearing, "a", Place::Right, axis + 62, axis + 74);
    sketch.DimensionV(axis + 84, bearing, upper, "b", Place::Right, axis + 74, axis + 62);
    sketch.DimensionV(axis + 112, lower, upper, "l", Place::Right, axis + 86, axis + 86);
    sketch.DimensionH(268, axis - half, axis + half, "d", Place::Right);
}

// A steering nozzle seen from the side in section: the nozzle ring about the
// propeller, turned by its stock above and carried by a pintle below.
void PaintNozzle(QPainter& painter)
{
    Sketch sketch(painter, 1.8, 12);
    constexpr double hull = 22;
    constexpr double shaftY = 160;
    constexpr double nose = 262;      // leading edge of the ring
    constexpr double chord = 164;
    constexpr double inner = 68;      // from the shaft axis to the ring's inner face
    constexpr double pivot = 202;     // x of the stock axis

    sketch.FixedEdge({12, hull}, {318, hull}, {0, -1}, 8);
    QPainterPath skeg;  // the stern boss and the shoe carrying the pintle
    skeg.moveTo(318, hull);
    skeg.lineTo(352, hull);
    skeg.lineTo(352, 292);
    skeg.lineTo(pivot - 16, 292);
    skeg.lineTo(pivot - 16, 280);
    skeg.lineTo(316, 278);
    skeg.cubicTo(318, 230, 312, 200, 322, 176);
    skeg.lineTo(322, 144);
    skeg.cubicTo(312, 100, 318, 60, 318, hull);
    skeg.closeSubpath();
    sketch.Shape(skeg, ink::kStructure);

    // The ring: a foil section above and below the shaft, its flat face inwards.
    for (double side : {-1.0, 1.0}) {
        QPainterPath section;
        const double face = shaftY + side * inner;
        constexpr int steps = 60;
        for (int i = 0; i <= steps; ++i) {
            const double xi = (1 - std::cos(std::numbers::pi * i / steps)) / 2;
            const QPointF p(nose - xi * chord, face + side * 2 * FoilHalfThickness(xi, 0.17) * chord);
            i == 0 ? section.moveTo(p) : section.lineTo(p);
        }
        section.lineTo(nose - chord, face);
        section.closeSubpath();
        sketch.Shape(section, ink::kBlade);
    }

    // Propeller on its shaft inside the ring.
    sketch.Shape(QRectF(QPointF(228, shaftY - 5), QPointF(322, shaftY + 5)), ink::kStock);
    QPainterPath blades;
    blades.addEllipse(QPointF(214, shaftY - 34), 8, 30);
    blades.addEllipse(QPointF(214, shaftY + 34), 8, 30);
    sketch.Shape(blades, ink::kBlade);
    QPainterPath hub;
    hub.addRoundedRect(QRectF(QPointF(200, shaftY - 11), QPointF(230, shaftY + 11)), 7, 7);
    sketch.Shape(hub, ink::kStock);
    sketch.CentreLine({70, shaftY}, {350, shaftY});

    // Stock from the hull down to the ring, with its bearing; pintle below.
    const double ringTop = shaftY - inner - 2 * FoilHalfThickness((nose - pivot) / chord, 0.17) * chord;
    sketch.Shape(QRectF(QPointF(pivot - 7, 9), QPointF(pivot + 7, ringTop + 4)), ink::kStock);
    sketch.Shape(QRectF(QPointF(pivot - 14, hull - 14), QPointF(pivot - 7, hull)), ink::kBearing);
    sketch.Shape(QRectF(QPointF(pivot + 7, hull - 14), QPointF(pivot + 14, hull)), ink::kBearing);
    const double ringBottom = shaftY + (shaftY - ringTop);
    sketch.Shape(QRectF(QPointF(pivot - 5, ringBottom - 4), QPointF(pivot + 5, 288)), ink::kPintle);
    sketch.CentreLine({pivot, 6}, {pivot, 298});
}

}  // namespace

Drawing RudderShaftDrawing() { return {QSizeF(240, 344), PaintShaft}; }

Drawing NozzleDrawing() { return {QSizeF(364, 304), PaintNozzle}; }

}  // namespace pictures
