// Drawing primitives shared by the prepared pictures: outlines, fills,
// centre lines, hatching, symbols with subscripts, dimension lines and arrows,
// all in the picture's own units.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtNumeric>

namespace pictures {

// The colours of the pictures.
namespace ink {
inline const QColor kLine{30, 30, 30};
inline const QColor kStructure{196, 196, 196};  // hull, sternframe, horn, solepiece: fixed to the ship
inline const QColor kBlade{214, 228, 240};
inline const QColor kStock{250, 250, 250};
inline const QColor kBearing{188, 112, 40};  // bronze bushes
inline const QColor kPintle{70, 70, 70};
inline const QColor kAxis{90, 110, 160};
inline const QColor kDimension{60, 60, 60};
inline const QColor kLoad{30, 80, 190};
inline const QColor kHighlight{200, 30, 30};
}  // namespace ink

// A polygon as a closed path.
QPainterPath ClosedPath(const QPolygonF& polygon);

// A block between `top` and `bottom`, `halfWidth` either side of `axis`,
// bored through for a shaft of half width `boreHalf`.
QPainterPath BoredBlock(double axis, double top, double bottom, double halfWidth, double boreHalf);

// Half thickness, in chords, of a symmetric four-digit foil section of
// thickness ratio t at the chord fraction xi from its nose; its tail is closed.
double FoilHalfThickness(double xi, double t);

// Where a label stands against its anchor point.
enum class Place { Left, Right, Above, Below, Centre };

class Sketch {
public:
    // `line` is the width of outlines, `text` the height of labels, both in
    // the picture's units.
    Sketch(QPainter& painter, double line, double text);

    QPainter& Painter() { return painter_; }
    double LineWidth() const { return line_; }
    double TextSize() const { return text_; }

    // A closed outline with its fill.
    void Shape(const QPainterPath& path, const QColor& fill);
    void Shape(const QRectF& rect, const QColor& fill);
    void Shape(const QPolygonF& polygon, const QColor& fill);
    // A line of the outline's weight, or thinner by `weight`.
    void Line(QPointF a, QPointF b, double weight = 1.0, const QColor& colour = ink::kLine);
    void DashedLine(QPointF a, QPointF b, double weight = 0.6);
    // The dash-dot line of an axis or a centre line.
    void CentreLine(QPointF a, QPointF b);
    // A cut through solid structure: filled, hatched at 45° and outlined.
    void Section(const QPainterPath& area, double spacing);
    // A fixed edge: a line with short strokes on the side `towards`
    // (a unit vector) that mark the structure it belongs to.
    void FixedEdge(QPointF a, QPointF b, QPointF towards, double spacing);
    // An arrow from `tail` to `head`, the head drawn at `head`.
    void Arrow(QPointF tail, QPointF head, const QColor& colour = ink::kLine, double weight = 0.7);

    // A label; "d_U" draws d with the subscript U.
    void Label(QPointF anchor, const QString& text, Place place, const QColor& colour = ink::kLine);
    // Width and height of a label.
    QSizeF LabelSize(const QString& text) const;

    // Dimension lines with arrows at both ends and the label beside the
    // middle. Extension lines are drawn from `from` up to the dimension line
    // when `from` differs from the line's position.
    void DimensionV(double x, double y1, double y2, const QString& label, Place place,
                    double extendFrom1 = qQNaN(), double extendFrom2 = qQNaN());
    void DimensionH(double y, double x1, double x2, const QString& label, Place place,
                    double extendFrom1 = qQNaN(), double extendFrom2 = qQNaN());

private:
    void ArrowHead(QPointF tip, QPointF direction, const QColor& colour);
    QFont LabelFont(double scale) const;

    QPainter& painter_;
    double line_;
    double text_;
};

}  // namespace pictures
