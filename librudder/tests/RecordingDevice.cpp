/*
 * Keeps a list of what a QPainter draws, so that tests can ask what was drawn and which texts
 * collide. The painter calls the engine's draw methods; they stamp a Primitive with the painter's
 * state through Make and append it to the engine's list, which the device's queries then read.
 * Shapes are kept in logical units and turned into device units when DeviceSegments is asked for
 * them, while a text's position is mapped as it is recorded. TextsTouched brings both together in
 * device units.
 */
#include "RecordingDevice.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

// Claiming all features makes QPainter pass shapes on unmapped instead of transforming or
// emulating them first, so the lists hold logical coordinates.
RecordingEngine::RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

// Copies the painter's state at the moment of drawing, as a later setPen or setWindow must not
// change what is already recorded. It needs an active painter. updateState does nothing, so the
// state is read here.
Primitive RecordingEngine::Make(Primitive::Kind kind) const
{
    Primitive p;
    p.kind = kind;
    const QPainter* painter = this->painter();
    p.pen = painter->pen();
    p.brush = painter->brush();
    p.mode = painter->compositionMode();
    p.window = painter->window();
    p.viewport = painter->viewport();
    return p;
}

void RecordingEngine::drawLines(const QLineF* lines, int count)
{
    for (int i = 0; i < count; ++i) {
        Primitive p = Make(Primitive::Line);
        p.points << lines[i].p1() << lines[i].p2();
        primitives.push_back(p);
    }
}

void RecordingEngine::drawLines(const QLine* lines, int count)
{
    // Goes through the floating-point overload, so that both kinds of line are recorded in one
    // place.
    for (int i = 0; i < count; ++i) {
        const QLineF line(lines[i]);
        drawLines(&line, 1);
    }
}

void RecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode)
{
    Primitive p = Make(Primitive::Polygon);
    for (int i = 0; i < count; ++i)
        p.points << points[i];
    primitives.push_back(p);
}

void RecordingEngine::drawPolygon(const QPoint* points, int count, PolygonDrawMode mode)
{
    QPolygonF polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPointF(points[i]);
    drawPolygon(polygon.constData(), count, mode);
}

void RecordingEngine::drawEllipse(const QRectF& rect)
{
    // Only the box is kept; DeviceSegments works out the outline from it.
    Primitive p = Make(Primitive::Ellipse);
    p.rect = rect;
    primitives.push_back(p);
}

void RecordingEngine::drawRects(const QRectF* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        Primitive p = Make(Primitive::Rect);
        p.rect = rects[i];
        primitives.push_back(p);
    }
}

void RecordingEngine::drawRects(const QRect* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        const QRectF rect(rects[i]);
        drawRects(&rect, 1);
    }
}

void RecordingEngine::drawPoints(const QPointF* points, int count)
{
    for (int i = 0; i < count; ++i) {
        Primitive p = Make(Primitive::Point);
        p.points << points[i];
        primitives.push_back(p);
    }
}

void RecordingEngine::drawPoints(const QPoint* points, int count)
{
    for (int i = 0; i < count; ++i) {
        const QPointF point(points[i]);
        drawPoints(&point, 1);
    }
}

void RecordingEngine::drawTextItem(const QPointF& position, const QTextItem& textItem)
{
    Primitive p = Make(Primitive::Text);
    // Mapped now, with the transform in force, because texts stand upright in device units:
    // TextsTouched lays the glyphs' box at this point without mapping it again.
    p.points << painter()->combinedTransform().map(position);
    p.text = textItem.text();
    p.font = textItem.font();
    primitives.push_back(p);
}

std::vector<Primitive> RecordingDevice::Of(Primitive::Kind kind) const
{
    std::vector<Primitive> found;
    for (const Primitive& p : Primitives())
        if (p.kind == kind)
            found.push_back(p);
    return found;
}

std::vector<Primitive> RecordingDevice::WithPen(Primitive::Kind kind, QColor colour) const
{
    // Copies, in the order drawn. The colours are compared whole, so one of another alpha does not
    // match.
    std::vector<Primitive> found;
    for (const Primitive& p : Of(kind))
        if (p.pen.color() == colour)
            found.push_back(p);
    return found;
}

std::vector<Primitive> RecordingDevice::WithBrush(Primitive::Kind kind, QColor colour) const
{
    // Compares the brush's colour alone; its style is not looked at.
    std::vector<Primitive> found;
    for (const Primitive& p : Of(kind))
        if (p.brush.color() == colour)
            found.push_back(p);
    return found;
}

std::vector<QString> RecordingDevice::Texts() const
{
    std::vector<QString> texts;
    for (const Primitive& p : Of(Primitive::Text))
        texts.push_back(p.text);
    return texts;
}

namespace {

// An ellipse's outline is followed through so many points.
constexpr int kEllipsePoints = 64;

// Whether the segment runs through the inside of the box: one of its points
// a few steps along it lies inside.
bool RunsThrough(const QLineF& segment, const QRectF& box)
{
    // Four steps a device unit: a segment 10 units long is tried at 41 points. At least one step,
    // so that a segment of no length divides by 1 and still has its ends tried.
    const int steps = std::max(1, int(segment.length() * 4));
    for (int i = 0; i <= steps; ++i)
        if (box.contains(segment.pointAt(double(i) / steps)))
            return true;
    return false;
}

}  // namespace

// The call written last acts first: the window's corner goes to zero, the scale follows, then the
// move to the viewport. With window (0, 2400, 1200, -2400) on viewport (0, 0, 300, 600), point
// (1200, 0) becomes (1200, -2400), then (300, 600). The negative height turns the y axis over. The
// window's sides must not be zero.
QTransform DeviceMapping(const Primitive& p)
{
    QTransform toDevice;
    const QRectF window = p.window;
    const QRectF viewport = p.viewport;
    toDevice.translate(viewport.x(), viewport.y());
    toDevice.scale(viewport.width() / window.width(), viewport.height() / window.height());
    toDevice.translate(-window.x(), -window.y());
    return toDevice;
}

// Points and texts leave the corners empty and so give no segments. A rectangle's polygon and the
// ellipse's points already end where they began.
std::vector<QLineF> DeviceSegments(const Primitive& p)
{
    QPolygonF corners;
    if (p.kind == Primitive::Line || p.kind == Primitive::Polygon)
        corners = p.points;
    else if (p.kind == Primitive::Rect)
        corners = QPolygonF(p.rect);
    else if (p.kind == Primitive::Ellipse)
        for (int k = 0; k <= kEllipsePoints; ++k) {
            // The last k comes back to the first point and closes the outline; k = 16 is a quarter
            // turn, at half the height from the centre.
            const double angle = 2 * std::numbers::pi * k / kEllipsePoints;
            corners << p.rect.center()
                           + QPointF(p.rect.width() / 2 * std::cos(angle), p.rect.height() / 2 * std::sin(angle));
        }
    corners = DeviceMapping(p).map(corners);
    std::vector<QLineF> segments;
    for (int i = 0; i + 1 < corners.size(); ++i)
        segments.emplace_back(corners[i], corners[i + 1]);
    // Polygons are recorded without a closing side, so it is added here. With two corners it would
    // only repeat the one segment.
    if (p.kind == Primitive::Polygon && corners.size() > 2)
        segments.emplace_back(corners.last(), corners.first());
    return segments;
}

std::vector<std::string> RecordingDevice::TextsTouched() const
{
    struct Stroke {
        QLineF segment;
        double halfWidth;
    };
    std::vector<Stroke> strokes;
    // A pen thinner than one unit, such as width 0, counts as one unit wide: half a unit to each
    // side.
    for (const Primitive& p : Primitives())
        for (const QLineF& segment : DeviceSegments(p))
            strokes.push_back({segment, std::max(1.0, p.pen.widthF()) / 2});
    struct Ink {
        QString text;
        QRectF box;
        double blank;
        bool operator==(const Ink& other) const { return text == other.text && box == other.box; }
    };
    std::vector<Ink> inks;
    for (const Primitive& text : Of(Primitive::Text)) {
        // Measured for this device, so that a font sized in points gets the device's resolution.
        // The tight box is relative to the start of the base line, which is where the text's
        // position stands.
        const QFontMetricsF metrics(text.font, this);
        inks.push_back({text.text, metrics.tightBoundingRect(text.text).translated(text.points[0]),
                        metrics.horizontalAdvance(QLatin1Char(' '))});
    }
    // Side by side on a line, two texts less than most of a blank apart
    // read as one.
    const auto readAsOne = [](const Ink& a, const Ink& b) {
        // The gap is negative where the boxes share some width, so the overlap in height decides
        // then. With blanks of 4 units, a gap of 2.9 reads as one text and a gap of 3 does not.
        const double overlap = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
        const double gap = std::max(a.box.left(), b.box.left()) - std::min(a.box.right(), b.box.right());
        return overlap > 0 && gap < 0.75 * std::min(a.blank, b.blank);
    };
    const QRectF device(0, 0, width_, height_);
    std::vector<std::string> touched;
    for (size_t i = 0; i < inks.size(); ++i) {
        const QRectF& ink = inks[i].box;
        const bool byLine = std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& stroke) {
            const double w = stroke.halfWidth;
            // Growing the box by half the pen's width does the work of thickening the line, which
            // itself is followed as a bare segment.
            return RunsThrough(stroke.segment, ink.adjusted(-w, -w, w, w));
        });
        // A current item's label is written again over itself.
        bool byText = false;
        for (size_t k = 0; k < inks.size(); ++k)
            byText = byText || (k != i && !(inks[k] == inks[i]) && (inks[k].box.intersects(ink) || readAsOne(inks[k], inks[i])));
        const bool outside = !device.contains(ink);
        // One entry for each failing text, with the first reason that holds: line, then text, then
        // outside.
        if (byLine || byText || outside)
            touched.push_back(inks[i].text.toStdString()
                              + (byLine ? " (line)" : byText ? " (text)" : " (outside)"));
    }
    return touched;
}

// QPaintDevice takes its sizes and font scaling from here. Millimetres are cut to whole ones: 800
// units at 96 dots an inch are 211.67 mm, given as 211.
int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return width_;
    case PdmHeight:
        return height_;
    case PdmWidthMM:
        return int(width_ * 25.4 / dpi_);
    case PdmHeightMM:
        return int(height_ * 25.4 / dpi_);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi_;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}
