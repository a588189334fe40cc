// The blade-profile pictures: the horizontal section of the blade for each
// profile type, nose to the right as in the program's section drawings.

#include "PictureDrawings.h"
#include "Sketch.h"

#include <QTransform>

#include <cmath>
#include <functional>
#include <numbers>

namespace pictures {
namespace {

constexpr double kWidth = 300;
constexpr double kHeight = 100;
constexpr double kNose = 280;   // x of the leading edge
constexpr double kChord = 260;  // the trailing edge lies at x = 20
constexpr double kMid = kHeight / 2;
constexpr int kSteps = 80;

using HalfThickness = std::function<double(double)>;  // of the chord fraction from the nose

QPointF At(double xi, double offset) { return {kNose - xi * kChord, kMid - offset * kChord}; }

double Smooth(double u) { return u * u * (3 - 2 * u); }

double Naca(double xi, double t) { return FoilHalfThickness(xi, t); }

// Chord fraction of step i, closer together at the nose.
double Station(int i, int steps, double from = 0, double to = 1)
{
    const double s = (1 - std::cos(std::numbers::pi * i / steps)) / 2;
    return from + s * (to - from);
}

// A section from its upper and lower offsets, closed at the tail by a
// straight line (blunt tails) or a point.
QPainterPath Section(const HalfThickness& upper, const HalfThickness& lower, double to = 1)
{
    QPainterPath path;
    path.moveTo(At(to, upper(to)));
    for (int i = kSteps; i >= 0; --i) {
        const double xi = Station(i, kSteps, 0, to);
        path.lineTo(At(xi, upper(xi)));
    }
    for (int i = 1; i <= kSteps; ++i) {
        const double xi = Station(i, kSteps, 0, to);
        path.lineTo(At(xi, lower(xi)));
    }
    path.closeSubpath();
    return path;
}

QPainterPath Symmetric(const HalfThickness& half)
{
    return Section(half, [&half](double xi) { return -half(xi); });
}

QPainterPath NacaSection() { return Symmetric([](double xi) { return Naca(xi, 0.18); }); }

// Concave flanks behind the thickest point.
QPainterPath HollowSection()
{
    const double top = Naca(0.3, 0.18);
    return Symmetric([top](double xi) {
        if (xi <= 0.3)
            return Naca(xi, 0.18);
        const double u = (xi - 0.3) / 0.7;
        return top * (1 - u) * (1 - u) * (1 + 2 * u) + 0.004 * u;
    });
}

// Round nose, parallel flat sides, straight taper to a thin tail.
QPainterPath FlatSideSection()
{
    constexpr double half = 0.075;
    constexpr double nose = 0.08;
    return Symmetric([](double xi) {
        if (xi < nose) {
            const double r = (nose - xi) / nose;
            return half * std::sqrt(std::max(0.0, 1 - r * r));
        }
        if (xi <= 0.6)
            return half;
        return half + (0.006 - half) * (xi - 0.6) / 0.4;
    });
}

// Thickest ahead, a waist, and a flared blunt tail.
QPainterPath FishTailSection()
{
    const double top = Naca(0.3, 0.18);
    constexpr double waist = 0.04;
    constexpr double tail = 0.062;
    return Symmetric([top](double xi) {
        if (xi <= 0.3)
            return Naca(xi, 0.18);
        if (xi <= 0.78)
            return top - (top - waist) * Smooth((xi - 0.3) / 0.48);
        return waist + (tail - waist) * Smooth((xi - 0.78) / 0.22);
    });
}

// Rounded nose of a four-digit section, straight flanks to a blunt tail.
QPainterPath MixedSection()
{
    const double top = Naca(0.35, 0.18);
    return Symmetric([top](double xi) {
        if (xi <= 0.35)
            return Naca(xi, 0.18);
        return top + (0.012 - top) * (xi - 0.35) / 0.65;
    });
}

void DrawHighLift(Sketch& sketch)
{
    constexpr double cut = 0.68;
    const double end = Naca(cut, 0.18);
    QPainterPath body;
    body.moveTo(At(cut, end));
    for (int i = kSteps; i >= 0; --i) {
        const double xi = Station(i, kSteps, 0, cut);
        body.lineTo(At(xi, Naca(xi, 0.18)));
    }
    for (int i = 1; i <= kSteps; ++i) {
        const double xi = Station(i, kSteps, 0, cut);
        body.lineTo(At(xi, -Naca(xi, 0.18)));
    }
    body.quadTo(At(0.64, 0), At(cut, end));  // the cove the flap turns in
    sketch.Shape(body, ink::kBlade);

    // The flap: a round nose on the hinge, straight sides to its tail,
    // turned 16° about the hinge.
    const QPointF hinge = At(0.735, 0);
    const QPointF tail = At(1.0, 0);
    const double radius = 0.042 * kChord;
    const double distance = hinge.x() - tail.x();
    const double spread = std::asin(radius / distance);
    QPainterPath flap;
    flap.moveTo(tail);
    const double start = std::numbers::pi / 2 + spread;  // upper tangent, measured from +x, y up
    for (int i = 0; i <= 40; ++i) {
        const double a = start - i * 2 * start / 40;
        flap.lineTo(hinge + QPointF(radius * std::cos(a), -radius * std::sin(a)));
    }
    flap.closeSubpath();
    QTransform turn;
    turn.translate(hinge.x(), hinge.y());
    turn.rotate(-16);
    turn.translate(-hinge.x(), -hinge.y());
    sketch.Shape(turn.map(flap), ink::kBlade);
    sketch.Painter().setBrush(ink::kLine);
    sketch.Painter().drawEllipse(hinge, 2.2, 2.2);
}

void DrawSinglePlate(Sketch& sketch)
{
    const double radius = 0.045 * kChord;
    const QPointF stock = At(0.05, 0);
    QPainterPath plate;
    plate.addRect(QRectF(At(1.0, 0.006), At(0.05, -0.006)));
    QPainterPath arm;  // a tapered arm on one side of the plate
    arm.moveTo(At(0.05, 0.065));
    arm.lineTo(At(0.75, 0.006));
    arm.lineTo(At(0.05, 0.006));
    arm.closeSubpath();
    sketch.Shape(plate.united(arm), ink::kBlade);
    QPainterPath round;
    round.addEllipse(stock, radius, radius);
    sketch.Shape(round, ink::kStock);
}

// A free outline, dashed, through the points the user gives.
void DrawUserDefined(Sketch& sketch)
{
    auto camber = [](double xi) { return 0.025 * std::sin(std::numbers::pi * xi); };
    auto upper = [&camber](double xi) { return camber(xi) + Naca(xi, 0.16); };
    auto lower = [&camber](double xi) { return camber(xi) - Naca(xi, 0.16); };
    const QPainterPath outline = Section(upper, lower);
    sketch.Painter().setBrush(ink::kBlade);
    QPen pen(ink::kLine, sketch.LineWidth() * 0.8);
    pen.setDashPattern({4, 2.5});
    sketch.Painter().setPen(pen);
    sketch.Painter().drawPath(outline);
    sketch.Painter().setPen(QPen(ink::kLine, sketch.LineWidth() * 0.5));
    sketch.Painter().setBrush(ink::kStock);
    for (double xi : {0.0, 0.04, 0.15, 0.32, 0.52, 0.74, 1.0}) {
        for (double offset : {upper(xi), lower(xi)}) {
            sketch.Painter().drawRect(QRectF(At(xi, offset) - QPointF(2.6, 2.6), QSizeF(5.2, 5.2)));
            if (xi == 0.0 || xi == 1.0)
                break;  // nose and tail are one point
        }
    }
}

void PaintProfile(QPainter& painter, int profileType)
{
    Sketch sketch(painter, 2.0, 10);
    switch (profileType) {
    case 1: sketch.Shape(NacaSection(), ink::kBlade); break;
    case 2: sketch.Shape(HollowSection(), ink::kBlade); break;
    case 3: sketch.Shape(FlatSideSection(), ink::kBlade); break;
    case 4: DrawHighLift(sketch); break;
    case 5: sketch.Shape(FishTailSection(), ink::kBlade); break;
    case 6: DrawSinglePlate(sketch); break;
    case 7: DrawUserDefined(sketch); break;
    case 8: sketch.Shape(MixedSection(), ink::kBlade); break;
    default: break;
    }
    sketch.CentreLine({10, kMid}, {kWidth - 10, kMid});
}

}  // namespace

Drawing ProfileDrawing(int profileType)
{
    return {QSizeF(kWidth, kHeight), [profileType](QPainter& p) { PaintProfile(p, profileType); }};
}

}  // namespace pictures
