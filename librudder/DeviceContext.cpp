#include "DeviceContext.h"

#include "DrawnGrid.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <vector>

namespace rudder {

namespace {

// The sides of the polygon an ellipse is kept as.
constexpr int kEllipseSides = 16;

// A device that tells no resolution is taken for a screen's.
constexpr int kFallbackDpi = 96;
constexpr double kPointsPerInch = 72.0;

// The whole units that cover the box.
QRect OutwardRect(const QRectF& box)
{
    return QRect(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                 QPoint(int(std::ceil(box.right())), int(std::ceil(box.bottom()))));
}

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
    const double pixels = height == 0 ? PixelsOfPoints(textPoints_) : std::abs(height) * DeviceUnitsPerLogicalY();
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    painter_.setFont(font);
}

void DeviceContext::SetFontPoints(double points)
{
    QFont font = painter_.font();
    font.setPixelSize(std::max(1, int(std::lround(PixelsOfPoints(points)))));
    painter_.setFont(font);
}

double DeviceContext::FontPoints() const
{
    return painter_.font().pixelSize() / PixelsOfPoints(1);
}

double DeviceContext::PixelsOfPoints(double points) const
{
    const QPaintDevice* device = painter_.device();
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : kFallbackDpi;
    return points * dpi / kPointsPerInch;
}

double DeviceContext::DeviceUnitsPerMm() const
{
    const QPaintDevice* device = painter_.device();
    const int dpi = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : kFallbackDpi;
    return dpi / kMillimetresPerInch;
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
    if (segments_.size() >= kMostKeptSegments)
        return;
    segments_.emplace_back(from, to);
    KeepPenWidth();
}

void DeviceContext::KeepPenWidth()
{
    // A pen of width 0 draws the device's finest line, a unit wide.
    widestLine_ = std::max(widestLine_, std::max(1.0, painter_.pen().widthF()));
}

void DeviceContext::KeepOutline(const QPolygon& corners)
{
    for (int i = 0; i < corners.size(); ++i)
        KeepSegment(corners[i], corners[(i + 1) % corners.size()]);
}

template <typename Stroke>
void DeviceContext::Paint(const Stroke& stroke)
{
    if (later_)
        later_->Keep(painter_, stroke);
    else
        stroke(painter_);
}

void LaterPainting::Keep(const QPainter& painter, std::function<void(QPainter&)> stroke)
{
    strokes_.push_back({painter.pen(), painter.brush(), painter.font(), painter.compositionMode(),
                        painter.worldMatrixEnabled(), painter.viewTransformEnabled(), painter.window(),
                        painter.viewport(), std::move(stroke)});
}

void LaterPainting::Paint(QPainter& painter) const
{
    painter.save();
    for (const Stroke& stroke : strokes_) {
        painter.setPen(stroke.pen);
        painter.setBrush(stroke.brush);
        painter.setFont(stroke.font);
        painter.setCompositionMode(stroke.mode);
        painter.setWindow(stroke.window);
        painter.setViewport(stroke.viewport);
        painter.setWorldMatrixEnabled(stroke.worldMatrix);
        painter.setViewTransformEnabled(stroke.viewTransform);
        stroke.paint(painter);
    }
    painter.restore();
}

void DeviceContext::LineTo(int x, int y)
{
    Paint([line = QLineF(position_, QPointF(x, y))](QPainter& painter) { painter.drawLine(line); });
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
    Paint([box](QPainter& painter) { painter.drawRect(box); });
    AddInk(box);
    if (rectangles_.size() < kMostKeptSegments) {
        // Whichever way round the corners come (a section's mirror images
        // are drawn from their upper corner).
        rectangles_.push_back(BoxThrough(QPoint(x1, y1), QPoint(x2, y2)));
        KeepPenWidth();
    }
}

void DeviceContext::Ellipse(double x1, double y1, double x2, double y2)
{
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    Paint([box](QPainter& painter) { painter.drawEllipse(box); });
    AddInk(box);
    // Kept as the polygon around it, whose sides touch it: what keeps clear
    // of the polygon keeps clear of the ellipse.
    const double outward = 1 / std::cos(std::numbers::pi / kEllipseSides);
    QPolygon corners;
    for (int k = 0; k < kEllipseSides; ++k) {
        const double angle = 2 * std::numbers::pi * k / kEllipseSides;
        corners << QPointF(box.center().x() + outward * box.width() / 2 * std::cos(angle),
                           box.center().y() + outward * box.height() / 2 * std::sin(angle))
                       .toPoint();
    }
    KeepOutline(corners);
}

void DeviceContext::Polygon(const QPolygon& points)
{
    Paint([points](QPainter& painter) { painter.drawPolygon(points); });
    AddInk(QRectF(points.boundingRect()));
    KeepOutline(points);
}

void DeviceContext::SetPixels(const QPolygon& points, QColor colour)
{
    const QPen pen = painter_.pen();
    painter_.setPen(QPen(colour, 0));
    Paint([points](QPainter& painter) { painter.drawPoints(points); });
    painter_.setPen(pen);
    if (!points.isEmpty())
        AddInk(QRectF(points.boundingRect()));
}

// What a font measures on a kind of device, and the texts measured in it.
struct FontMeasures {
    QFont font;
    int deviceType = 0;
    int dpiX = 0;
    int dpiY = 0;
    QFontMetricsF metrics;
    DeviceContext::FontLines lines;
    QHash<QString, DeviceContext::TextMeasure> texts;
    // The texts written in the font, laid out once.
    QHash<QString, QStaticText> written;
};

namespace {

// The fonts measured, kept from drawing to drawing: a drawing measures the
// numbers of the one before at the same sizes, and shaping a text or
// looking a font's engine up again costs more than the rest of placing it.
// The views are drawn on one thread at a time. Bounded: past so many fonts,
// or texts of a font, they are measured afresh. Never destroyed: fonts
// outlive no application that made them.
constexpr size_t kMostMeasuredFonts = 64;
constexpr qsizetype kMostMeasuredTexts = 4096;

std::vector<std::unique_ptr<FontMeasures>>& MeasuredFonts()
{
    static auto* fonts = new std::vector<std::unique_ptr<FontMeasures>>;
    return *fonts;
}

// Counts the times the fonts measured were let go of: a device context
// keeps the measures of its font only while the count stays.
unsigned& MeasuresGeneration()
{
    static unsigned generation = 0;
    return generation;
}

FontMeasures& MeasuresOf(const QFont& font, const QPaintDevice* device)
{
    const int type = device ? device->devType() : 0;
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    std::vector<std::unique_ptr<FontMeasures>>& fonts = MeasuredFonts();
    const auto onDevice = [&](const FontMeasures& f) {
        return f.deviceType == type && f.dpiX == dpiX && f.dpiY == dpiY;
    };
    // A font is asked for again and again as the same copy: told at once,
    // where comparing fonts costs more than measuring a text. A font found
    // equal keeps the copy asked with, for the next time.
    for (const std::unique_ptr<FontMeasures>& f : fonts)
        if (onDevice(*f) && f->font.isCopyOf(font))
            return *f;
    for (const std::unique_ptr<FontMeasures>& f : fonts)
        if (onDevice(*f) && f->font == font) {
            f->font = font;
            return *f;
        }
    if (fonts.size() >= kMostMeasuredFonts) {
        fonts.clear();
        ++MeasuresGeneration();
    }
    const QFontMetricsF metrics(font, device);
    const DeviceContext::FontLines lines{metrics.ascent(), metrics.descent(), metrics.height(),
                                         metrics.averageCharWidth()};
    fonts.push_back(std::make_unique<FontMeasures>(FontMeasures{font, type, dpiX, dpiY, metrics, lines, {}, {}}));
    return *fonts.back();
}

}  // namespace

FontMeasures& DeviceContext::CurrentMeasures() const
{
    // The painter's font as it was when last measured, on the same device:
    // its measures are those found then.
    const QFont& font = painter_.font();
    if (!measures_ || measuresGeneration_ != MeasuresGeneration() || !font.isCopyOf(measuredFont_)) {
        measures_ = &MeasuresOf(font, painter_.device());
        measuredFont_ = font;
        measuresGeneration_ = MeasuresGeneration();
    }
    return *measures_;
}

const DeviceContext::FontLines& DeviceContext::Lines() const
{
    return CurrentMeasures().lines;
}

DeviceContext::TextMeasure DeviceContext::Measure(const QString& text) const
{
    FontMeasures& font = CurrentMeasures();
    const auto kept = font.texts.constFind(text);
    if (kept != font.texts.constEnd())
        return *kept;
    if (font.texts.size() >= kMostMeasuredTexts)
        font.texts.clear();
    const TextMeasure measure{font.metrics.horizontalAdvance(text), font.metrics.tightBoundingRect(text)};
    font.texts.insert(text, measure);
    return measure;
}

const QStaticText& DeviceContext::StaticText(const QString& text) const
{
    FontMeasures& font = CurrentMeasures();
    auto kept = font.written.find(text);
    if (kept == font.written.end()) {
        if (font.written.size() >= kMostMeasuredTexts)
            font.written.clear();
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), painter_.font());
        kept = font.written.insert(text, laidOut);
    }
    return *kept;
}

QPointF DeviceContext::TextOrigin(int x, int y, const QString& text) const
{
    const FontLines& lines = Lines();
    QPointF origin = painter_.combinedTransform().map(QPointF(x, y));
    const int horizontal = textAlign_ & kAlignCenter;
    if (horizontal == kAlignCenter)
        origin.rx() -= Measure(text).advance / 2;
    else if (horizontal == kAlignRight)
        origin.rx() -= Measure(text).advance;
    const int vertical = textAlign_ & kAlignBaseline;
    if (vertical == kAlignTop)
        origin.ry() += lines.ascent;
    else if (vertical == kAlignBottom)
        origin.ry() -= lines.descent;
    return origin;
}

void DeviceContext::TextOut(int x, int y, const QString& text)
{
    DrawText(x, y, text);
    KeepText(x, y, text);
}

void DeviceContext::DrawText(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const FontLines& lines = Lines();
    const QPointF origin = TextOrigin(x, y, text);
    // Upright at the origin in device units, whatever the mapping; the
    // pen, the mapping flags and nothing else put back afterwards.
    const QPen pen = painter_.pen();
    const bool world = painter_.worldMatrixEnabled();
    const bool view = painter_.viewTransformEnabled();
    painter_.setWorldMatrixEnabled(false);
    painter_.setViewTransformEnabled(false);
    painter_.setPen(QPen(textColour_));
    Paint([at = origin - QPointF(0, lines.ascent), laidOut = StaticText(text)](QPainter& painter) {
        painter.drawStaticText(at, laidOut);
    });
    painter_.setWorldMatrixEnabled(world);
    painter_.setViewTransformEnabled(view);
    painter_.setPen(pen);
}

std::optional<size_t> DeviceContext::KeepText(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const FontLines& lines = Lines();
    const QPointF origin = TextOrigin(x, y, text);
    const QTransform toLogical = painter_.combinedTransform().inverted();
    const QRectF textBox(origin - QPointF(0, lines.ascent), QSizeF(Measure(text).advance, lines.height));
    AddInk(toLogical.mapRect(textBox));
    if (texts_.size() >= kMostKeptSegments)
        return std::nullopt;
    texts_.push_back(OutwardRect(toLogical.mapRect(Measure(text).glyphs.translated(origin))));
    return texts_.size() - 1;
}

QRectF DeviceContext::TextGlyphs(int x, int y, const QString& text) const
{
    const QRectF glyphs = Measure(text).glyphs.translated(TextOrigin(x, y, text));
    return painter_.combinedTransform().inverted().mapRect(glyphs);
}

QRect DeviceContext::TextInk(int x, int y, const QString& text) const
{
    return OutwardRect(TextGlyphs(x, y, text));
}

QPointF DeviceContext::TextInkMiddle(int x, int y, const QString& text) const
{
    const QRectF glyphs = Measure(text).glyphs.translated(TextOrigin(x, y, text));
    return painter_.combinedTransform().inverted().map(glyphs.center());
}

QSize DeviceContext::TextExtent(const QString& text) const
{
    return QSize(int(Measure(text).advance / DeviceUnitsPerLogicalX()),
                 int(Lines().height / DeviceUnitsPerLogicalY()));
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

QPoint DeviceContext::BaselineLeft(int x, int y, const QString& text) const
{
    return painter_.combinedTransform().inverted().map(TextOrigin(x, y, text)).toPoint();
}

int DeviceContext::AverageCharWidth() const
{
    return int(Lines().averageCharWidth / DeviceUnitsPerLogicalX());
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
