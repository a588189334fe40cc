#include "DeviceContext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>

namespace rudder {

namespace {

// The default text size, in points of the device: the same physical size on
// a screen and on paper.
constexpr double kDefaultTextPoints = 10.0;

double ScaleOrOne(double scale)
{
    scale = std::fabs(scale);
    return scale > 0 ? scale : 1.0;
}

}  // namespace

QColor ColourOf(Long rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

DeviceContext::DeviceContext(QPainter& painter) : painter_(painter) {}

double DeviceContext::DeviceUnitsPerLogicalX() const
{
    return ScaleOrOne(painter_.combinedTransform().m11());
}

double DeviceContext::DeviceUnitsPerLogicalY() const
{
    return ScaleOrOne(painter_.combinedTransform().m22());
}

void DeviceContext::SetPen(QColor colour, int width, Qt::PenStyle style)
{
    // Pens keep their width in device units however the window is stretched,
    // as a device context does: the logical width taken along x.
    const double deviceWidth = std::max(width > 0 ? std::max(1.0, width * DeviceUnitsPerLogicalX()) : 0.0, thinnest_);
    QPen pen(colour, deviceWidth, style, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    painter_.setPen(pen);
}

void DeviceContext::SetBrush(QColor colour)
{
    painter_.setBrush(QBrush(colour, Qt::SolidPattern));
}

void DeviceContext::SetFont(const QString& face, int weight, int height)
{
    QFont font;
    if (!face.isEmpty())
        font.setFamily(face);
    font.setWeight(weight >= kWeightBold ? QFont::Bold : QFont::Normal);
    double pixels = 0;
    if (height == 0) {
        const QPaintDevice* device = painter_.device();
        const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
        pixels = kDefaultTextPoints * dpi / 72.0;
    } else {
        pixels = std::abs(height) * DeviceUnitsPerLogicalY();
    }
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    painter_.setFont(font);
}

void DeviceContext::SetRasterOp(RasterOp op)
{
    // Devices without bitwise raster operations (PDF, printers) get the
    // blend that gives the same result over white and over a colour.
    const QPaintEngine* engine = painter_.paintEngine();
    const bool bitwise = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    const bool blends = engine && engine->hasFeature(QPaintEngine::BlendModes);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (op == RasterOp::MaskPen) {
        if (bitwise)
            mode = QPainter::RasterOp_SourceAndDestination;
        else if (blends)
            mode = QPainter::CompositionMode_Multiply;
    } else if (op == RasterOp::MergePen) {
        if (bitwise)
            mode = QPainter::RasterOp_SourceOrDestination;
        else if (blends)
            mode = QPainter::CompositionMode_Screen;
    }
    painter_.setCompositionMode(mode);
}

void DeviceContext::AddInk(const QRectF& logical)
{
    // A box without width or height (a line along an axis) still counts,
    // which a union of rectangles would drop.
    const QRectF box = logical.normalized();
    if (!inked_) {
        inked_ = box;
        return;
    }
    inked_ = QRectF(QPointF(std::min(inked_->left(), box.left()), std::min(inked_->top(), box.top())),
                    QPointF(std::max(inked_->right(), box.right()), std::max(inked_->bottom(), box.bottom())));
}

void DeviceContext::KeepSegment(const QPoint& from, const QPoint& to)
{
    if (segments_.size() < kMostKeptSegments)
        segments_.emplace_back(from, to);
}

void DeviceContext::KeepOutline(const QPolygon& corners)
{
    for (int i = 0; i < corners.size(); ++i)
        KeepSegment(corners[i], corners[(i + 1) % corners.size()]);
}

void DeviceContext::LineTo(int x, int y)
{
    painter_.drawLine(QLineF(position_, QPointF(x, y)));
    AddInk(QRectF(position_, QPointF(x, y)));
    KeepSegment(position_, QPoint(x, y));
    position_ = QPoint(x, y);
}

void DeviceContext::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void DeviceContext::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    painter_.drawRect(box);
    AddInk(box);
    KeepOutline(QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)}));
}

void DeviceContext::Ellipse(double x1, double y1, double x2, double y2)
{
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    painter_.drawEllipse(box);
    AddInk(box);
}

void DeviceContext::Polygon(const QPolygon& points)
{
    painter_.drawPolygon(points);
    AddInk(QRectF(points.boundingRect()));
    KeepOutline(points);
}

void DeviceContext::SetPixels(const QPolygon& points, QColor colour)
{
    const QPen pen = painter_.pen();
    painter_.setPen(QPen(colour, 0));
    painter_.drawPoints(points);
    painter_.setPen(pen);
    if (!points.isEmpty())
        AddInk(QRectF(points.boundingRect()));
}

void DeviceContext::TextOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QTransform toDevice = painter_.combinedTransform();
    const QPointF anchor = toDevice.map(QPointF(x, y));
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    QPointF shift;
    const int horizontal = textAlign_ & kAlignCenter;
    if (horizontal == kAlignCenter)
        shift.setX(-metrics.horizontalAdvance(text) / 2);
    else if (horizontal == kAlignRight)
        shift.setX(-metrics.horizontalAdvance(text));
    const int vertical = textAlign_ & kAlignBaseline;
    if (vertical == kAlignTop)
        shift.setY(metrics.ascent());
    else if (vertical == kAlignBottom)
        shift.setY(-metrics.descent());
    painter_.save();
    painter_.setWorldMatrixEnabled(false);
    painter_.setViewTransformEnabled(false);
    painter_.setPen(QPen(textColour_));
    painter_.drawText(anchor + shift, text);
    painter_.restore();
    const QRectF textBox(anchor + shift - QPointF(0, metrics.ascent()),
                         QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    AddInk(toDevice.inverted().mapRect(textBox));
}

QSize DeviceContext::TextExtent(const QString& text) const
{
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    return QSize(int(metrics.horizontalAdvance(text) / DeviceUnitsPerLogicalX()),
                 int(metrics.height() / DeviceUnitsPerLogicalY()));
}

int DeviceContext::TextLeft(int x, const QString& text) const
{
    const int horizontal = textAlign_ & kAlignCenter;
    if (horizontal == kAlignCenter)
        return x - TextExtent(text).width() / 2;
    if (horizontal == kAlignRight)
        return x - TextExtent(text).width();
    return x;
}

int DeviceContext::AverageCharWidth() const
{
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    return int(metrics.averageCharWidth() / DeviceUnitsPerLogicalX());
}

KeepTools::KeepTools(DeviceContext& dc)
    : painter_(dc.Painter()), pen_(painter_.pen()), brush_(painter_.brush()), font_(painter_.font())
{
}

KeepTools::~KeepTools()
{
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    painter_.setFont(font_);
}

}  // namespace rudder
