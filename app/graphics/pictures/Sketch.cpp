/*
 * Draws the parts of a technical picture through a QPainter: filled shapes, weighted lines,
 * hatching, arrows, labels and dimensions. Pen widths are multiples of one base line width, and
 * arrowheads, label gaps and overshoots are multiples of one text size, so a picture is rescaled
 * by those two values. Dimensions are composed from Line, ArrowHead and Label. Drawing methods set
 * the pen they need and mostly leave it set, so the order of calls decides only what covers what;
 * Section and Label save and restore the painter because they change its clip or scale.
 */
#include "Sketch.h"

#include <QFontMetricsF>
#include <QPen>

#include <cmath>

namespace pictures {
namespace {

// Labels are set ten times larger in a coordinate system ten times finer, so
// that their size is not rounded to whole units of the picture.
constexpr double kTextGrain = 10.0;
constexpr double kSubscriptScale = 0.72;

// A zero vector gives a zero vector instead of a division by zero, so an arrowhead without a
// direction collapses to a point.
QPointF Unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF{};
}

}  // namespace

QPainterPath ClosedPath(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    // addPolygon leaves the path open when the last point differs from the first. Without closing
    // it, the final edge would be filled but not stroked.
    path.closeSubpath();
    return path;
}

QPainterPath BoredBlock(double axis, double top, double bottom, double halfWidth, double boreHalf)
{
    QPainterPath block;
    block.addRect(QRectF(QPointF(axis - halfWidth, top), QPointF(axis + halfWidth, bottom)));
    QPainterPath bore;
    // The bore runs 1 past both ends so that no edges coincide in the subtraction. What remains is
    // two separate blocks: with axis 110, half-width 52 and bore half 12 they span 58 to 98 and
    // 122 to 162.
    bore.addRect(QRectF(QPointF(axis - boreHalf, top - 1), QPointF(axis + boreHalf, bottom + 1)));
    return block.subtracted(bore);
}

// The NACA four-digit thickness form, with the last coefficient that closes the trailing edge: the
// five sum to zero at xi = 1. Both xi, from 0 to 1, and t are fractions of the chord, as is the
// result. Near xi = 0.3 it peaks at about t / 2. A negative xi gives NaN through the square root.
double FoilHalfThickness(double xi, double t)
{
    return 5 * t *
           (0.2969 * std::sqrt(xi) - 0.1260 * xi - 0.3516 * xi * xi + 0.2843 * xi * xi * xi -
            0.1036 * xi * xi * xi * xi);
}

Sketch::Sketch(QPainter& painter, double line, double text) : painter_(painter), line_(line), text_(text)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

void Sketch::Shape(const QPainterPath& path, const QColor& fill)
{
    QPen pen(ink::kLine, line_);
    // Qt's default bevel join would cut off the corners.
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(fill);
    painter_.drawPath(path);
}

void Sketch::Shape(const QRectF& rect, const QColor& fill)
{
    QPainterPath path;
    path.addRect(rect);
    Shape(path, fill);
}

void Sketch::Shape(const QPolygonF& polygon, const QColor& fill) { Shape(ClosedPath(polygon), fill); }

void Sketch::Line(QPointF a, QPointF b, double weight, const QColor& colour)
{
    QPen pen(colour, line_ * weight);
    // Qt's default square cap would lengthen the line by half its width at both ends, which shows
    // where lines must stop at a given level.
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(a, b);
}

void Sketch::DashedLine(QPointF a, QPointF b, double weight)
{
    QPen pen(ink::kLine, line_ * weight);
    // Qt measures dashes in pen widths. Dividing by the weight cancels it, so dashes stay 5 and
    // gaps 3 base line widths long at any weight, which must not be zero.
    pen.setDashPattern({5.0 / weight, 3.0 / weight});
    painter_.setPen(pen);
    painter_.drawLine(a, b);
}

void Sketch::CentreLine(QPointF a, QPointF b)
{
    const double weight = 0.45;
    QPen pen(ink::kAxis, line_ * weight);
    pen.setDashPattern({14.0 / weight, 3.0 / weight, 2.0 / weight, 3.0 / weight});
    painter_.setPen(pen);
    painter_.drawLine(a, b);
}

void Sketch::Section(const QPainterPath& area, double spacing)
{
    painter_.save();
    painter_.fillPath(area, ink::kStructure);
    painter_.setClipPath(area, Qt::IntersectClip);
    painter_.setPen(QPen(ink::kLine, line_ * 0.35));
    const QRectF box = area.boundingRect();
    // Starting one box height left of the area lets the 45° lines reach its upper left corner. The
    // spacing must be positive or the loop does not end.
    for (double c = box.left() - box.height(); c < box.right(); c += spacing)
        painter_.drawLine(QPointF(c, box.bottom()), QPointF(c + box.height(), box.top()));
    painter_.restore();
    // Drawn after the restore, since the clip would cut away the outer half of the outline.
    Shape(area, Qt::transparent);
}

void Sketch::FixedEdge(QPointF a, QPointF b, QPointF towards, double spacing)
{
    Line(a, b, 0.8);
    const QPointF along = Unit(b - a);
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // `towards` is used at the length given, so a unit vector square to the edge yields strokes at
    // 45°. For the hull line with spacing 8 each stroke runs 6 along and 6 up; over a length of
    // 188 they start at 4, 12 and so on to 180.
    const QPointF stroke = (towards + along) * (spacing * 0.75);
    QPen pen(ink::kLine, line_ * 0.45);
    painter_.setPen(pen);
    for (double t = spacing * 0.5; t < length; t += spacing) {
        const QPointF p = a + along * t;
        painter_.drawLine(p, p + stroke);
    }
}

void Sketch::ArrowHead(QPointF tip, QPointF direction, const QColor& colour)
{
    const QPointF d = Unit(direction);
    const QPointF n(-d.y(), d.x());
    const double length = text_ * 0.55;
    const double half = text_ * 0.17;
    const QPointF base = tip - d * length;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawPolygon(QPolygonF{tip, base + n * half, base - n * half});
}

void Sketch::Arrow(QPointF tail, QPointF head, const QColor& colour, double weight)
{
    const QPointF d = Unit(head - tail);
    // The line stops 0.4 of the text size short while the head is 0.55 long, so it ends inside the
    // head and does not blunt the tip.
    Line(tail, head - d * (text_ * 0.4), weight, colour);
    ArrowHead(head, d, colour);
}

QFont Sketch::LabelFont(double scale) const
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Pixel sizes are whole numbers. A subscript at text size 12 needs 8.64, which becomes 86 in
    // the finer system, or 8.6, instead of 9. Measurements made with this font must be divided by
    // kTextGrain.
    font.setPixelSize(qMax(1, qRound(text_ * scale * kTextGrain)));
    return font;
}

QSizeF Sketch::LabelSize(const QString& text) const
{
    // The first underscore separates the main text from its subscript and is not printed itself.
    // The height covers the main text only, not the drop of the subscript.
    const qsizetype split = text.indexOf(u'_');
    const QString main = split < 0 ? text : text.left(split);
    const QString sub = split < 0 ? QString() : text.mid(split + 1);
    const QFontMetricsF mainMetrics(LabelFont(1.0));
    const QFontMetricsF subMetrics(LabelFont(kSubscriptScale));
    const double width = mainMetrics.horizontalAdvance(main) + subMetrics.horizontalAdvance(sub);
    return QSizeF(width, mainMetrics.ascent() + mainMetrics.descent()) / kTextGrain;
}

void Sketch::Label(QPointF anchor, const QString& text, Place place, const QColor& colour)
{
    const QSizeF size = LabelSize(text);
    const double gap = text_ * 0.3;
    QPointF topLeft;
    switch (place) {
    case Place::Left: topLeft = {anchor.x() - gap - size.width(), anchor.y() - size.height() / 2}; break;
    case Place::Right: topLeft = {anchor.x() + gap, anchor.y() - size.height() / 2}; break;
    case Place::Above: topLeft = {anchor.x() - size.width() / 2, anchor.y() - gap - size.height()}; break;
    case Place::Below: topLeft = {anchor.x() - size.width() / 2, anchor.y() + gap}; break;
    case Place::Centre: topLeft = {anchor.x() - size.width() / 2, anchor.y() - size.height() / 2}; break;
    }

    const qsizetype split = text.indexOf(u'_');
    const QString main = split < 0 ? text : text.left(split);
    const QString sub = split < 0 ? QString() : text.mid(split + 1);
    const QFont mainFont = LabelFont(1.0);
    const QFont subFont = LabelFont(kSubscriptScale);
    const QFontMetricsF mainMetrics(mainFont);

    painter_.save();
    painter_.scale(1 / kTextGrain, 1 / kTextGrain);
    painter_.setPen(colour);
    const QPointF origin = topLeft * kTextGrain;
    // drawText takes the baseline, so the ascent is added to the top of the box. All positions
    // here are in the finer system, hence the multiplication by kTextGrain.
    const double baseline = origin.y() + mainMetrics.ascent();
    painter_.setFont(mainFont);
    painter_.drawText(QPointF(origin.x(), baseline), main);
    if (!sub.isEmpty()) {
        painter_.setFont(subFont);
        painter_.drawText(QPointF(origin.x() + mainMetrics.horizontalAdvance(main),
                                  baseline + text_ * 0.28 * kTextGrain),
                          sub);
    }
    painter_.restore();
}

void Sketch::DimensionV(double x, double y1, double y2, const QString& label, Place place,
                        double extendFrom1, double extendFrom2)
{
    // Extension lines run past the dimension line on the side away from their start: from 172 to x
    // = 194 at text size 14 they end at 198.2. A NaN start leaves the line out. The arrowheads
    // point away from each other whichever of y1 and y2 is larger.
    const double overshoot = text_ * 0.3;
    if (!std::isnan(extendFrom1))
        Line({extendFrom1, y1}, {x + (x > extendFrom1 ? overshoot : -overshoot), y1}, 0.35, ink::kDimension);
    if (!std::isnan(extendFrom2))
        Line({extendFrom2, y2}, {x + (x > extendFrom2 ? overshoot : -overshoot), y2}, 0.35, ink::kDimension);
    Line({x, y1}, {x, y2}, 0.45, ink::kDimension);
    ArrowHead({x, y1}, {0, y1 - y2}, ink::kDimension);
    ArrowHead({x, y2}, {0, y2 - y1}, ink::kDimension);
    if (!label.isEmpty())
        Label({x, (y1 + y2) / 2}, label, place);
}

void Sketch::DimensionH(double y, double x1, double x2, const QString& label, Place place,
                        double extendFrom1, double extendFrom2)
{
    const double overshoot = text_ * 0.3;
    if (!std::isnan(extendFrom1))
        Line({x1, extendFrom1}, {x1, y + (y > extendFrom1 ? overshoot : -overshoot)}, 0.35, ink::kDimension);
    if (!std::isnan(extendFrom2))
        Line({x2, extendFrom2}, {x2, y + (y > extendFrom2 ? overshoot : -overshoot)}, 0.35, ink::kDimension);
    Line({x1, y}, {x2, y}, 0.45, ink::kDimension);
    ArrowHead({x1, y}, {x1 - x2, 0}, ink::kDimension);
    ArrowHead({x2, y}, {x2 - x1, 0}, ink::kDimension);
    if (label.isEmpty())
        return;
    // Left and Right place the label beyond the ends, for spans too narrow to hold it. For a span
    // from 98 to 122 at text size 14, Right starts the text at 126.2.
    switch (place) {
    case Place::Left: Label({qMin(x1, x2), y}, label, place); break;
    case Place::Right: Label({qMax(x1, x2), y}, label, place); break;
    default: Label({(x1 + x2) / 2, y}, label, place); break;
    }
}

}  // namespace pictures
