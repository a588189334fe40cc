// The drawing target of the views: a QPainter with the state a drawing
// routine expects of a device context besides its pen, brush and font.
//
// Logical units are those of the painter's window (the views use 1/S metre
// with y growing upward: a negative window height). Texts are written
// upright whatever the mapping, at a size given in device terms, so that a
// drawing reads the same on screen and on paper.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLine>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QStaticText>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "RecordTypes.h"

namespace rudder {

// What a font measures on a kind of device (DeviceContext.cpp).
struct FontMeasures;

// A colour as the records hold it: 0x00BBGGRR, red in the low byte.
QColor ColourOf(Long rgb);

// Where a text stands against its reference point.
enum TextAlign : int {
    kAlignLeft = 0,
    kAlignRight = 2,
    kAlignCenter = 6,
    kAlignTop = 0,
    kAlignBottom = 8,
    kAlignBaseline = 24,
};

// A drawing keeps at most this many of its segments: far more than a
// drawing of the program has, few enough to stay small on a drawing laid
// out on an absurd value.
constexpr size_t kMostKeptSegments = 50000;

constexpr double kMillimetresPerInch = 25.4;

// The size of a drawing's texts unless its options ask for another, in
// points of the device: the same physical size on a screen and on paper.
constexpr double kDefaultTextPoints = 10.0;
// The smallest size a drawing writes a number at, in points: still read at
// arm's length, as the smallest text of a printed report.
constexpr double kSmallestTextPoints = 6.0;

// How a filled shape combines with what lies below it.
enum class RasterOp { CopyPen, MaskPen, MergePen };

// Font weights: 0 lets the font choose (normal), 400 normal, 700 bold.
constexpr int kWeightDontCare = 0;
constexpr int kWeightNormal = 400;
constexpr int kWeightBold = 700;

// What a view paints, kept to be painted later on the same painter: each
// stroke with the state of the painter it was to be painted in.
class LaterPainting {
public:
    void Keep(const QPainter& painter, std::function<void(QPainter&)> stroke);
    // Every stroke kept painted in its state, the painter's put back.
    void Paint(QPainter& painter) const;

private:
    struct Stroke {
        QPen pen;
        QBrush brush;
        QFont font;
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        bool worldMatrix = true;
        bool viewTransform = true;
        QRect window;
        QRect viewport;
        std::function<void(QPainter&)> paint;
    };
    std::vector<Stroke> strokes_;
};

class DeviceContext {
public:
    explicit DeviceContext(QPainter& painter);

    QPainter& Painter() { return painter_; }
    const QPainter& Painter() const { return painter_; }

    // The window (logical origin and extent) and the device units per
    // logical unit along each axis.
    QRect Window() const { return painter_.window(); }
    double DeviceUnitsPerLogicalX() const;
    double DeviceUnitsPerLogicalY() const;

    // A pen of the style, the colour and a width in logical units (0: the
    // thinnest line of the device, or the thinnest line set below).
    void SetPen(QColor colour, int width = 0, Qt::PenStyle style = Qt::SolidLine);
    // The least width of the pens set from now on, in device units (0, the
    // start: none). A printed drawing sets one, so that a line is not a
    // printer's finest dot, which a monochrome printer leaves faint.
    void SetThinnestLine(double deviceUnits) { thinnest_ = deviceUnits; }
    void SetBrush(QColor colour);
    // A font of the face (empty: the default face) and weight; height in
    // logical units, 0 for the text size set below.
    void SetFont(const QString& face, int weight, int height = 0);
    // The text size of the fonts set from now on with no height, in points
    // of the device (kDefaultTextPoints at the start).
    void SetTextPoints(double points) { textPoints_ = points; }
    // The size of the current font, and the font at another size, in
    // points of the device.
    double FontPoints() const;
    void SetFontPoints(double points);
    // Device units in a millimetre of the device.
    double DeviceUnitsPerMm() const;

    QColor TextColour() const { return textColour_; }
    void SetTextColour(QColor colour) { textColour_ = colour; }
    int TextAlign() const { return textAlign_; }
    void SetTextAlign(int align) { textAlign_ = align; }

    void SetRasterOp(RasterOp op);

    // Where set, what is drawn is kept there to be painted later instead
    // of painted now (none at the start): a view worked out to learn where
    // its numbers go keeps, measures and places all it draws as it does
    // painting it.
    void PaintLater(LaterPainting* later) { later_ = later; }

    void MoveTo(int x, int y) { position_ = QPoint(x, y); }
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    // Filled with the brush and outlined with the pen: the box between two
    // corners, the ellipse in such a box, a polygon.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(double x1, double y1, double x2, double y2);
    void Polygon(const QPolygon& points);
    // Single device pixels in the colour.
    void SetPixels(const QPolygon& points, QColor colour);

    // Writes the text in the text colour, placed by the text alignment.
    void TextOut(int x, int y, const QString& text);
    // The two halves of TextOut: the text written without being kept among
    // the texts written, and kept there without being written (a label
    // placed now and written when its view ends, LabelSheet.h). KeepText
    // gives the text's place in WrittenTexts, none past the first
    // kMostKeptSegments.
    void DrawText(int x, int y, const QString& text);
    std::optional<size_t> KeepText(int x, int y, const QString& text);
    // Width and height of the text in the current font, in logical units.
    QSize TextExtent(const QString& text) const;
    // Where the text written at x begins, by the text alignment (logical).
    int TextLeft(int x, const QString& text) const;
    // Where the base line of the text written at (x, y) begins, by the text
    // alignment (logical).
    QPoint BaselineLeft(int x, int y, const QString& text) const;
    // The box (logical units) that the glyphs of the text written at (x, y)
    // ink: for digits, from their foot to their top.
    QRectF TextGlyphs(int x, int y, const QString& text) const;
    // That box rounded outward.
    QRect TextInk(int x, int y, const QString& text) const;
    // The middle of that box, not rounded: where a reader sees the text
    // stand.
    QPointF TextInkMiddle(int x, int y, const QString& text) const;

    // The box (logical units) around everything drawn since the last
    // ResetInkedBox: lines, shapes, pixels and texts. With y growing
    // upward, its top() is the lowest level drawn. None when nothing was.
    std::optional<QRectF> InkedBox() const { return inked_; }
    void ResetInkedBox() { inked_.reset(); }
    // The straight segments drawn so far (logical units): lines, the sides
    // of polygons and of the polygons around ellipses, the first
    // kMostKeptSegments of them; and the rectangles drawn, the first
    // kMostKeptSegments of them. Texts placed afterwards keep clear of them.
    const std::vector<QLine>& DrawnSegments() const { return segments_; }
    const std::vector<QRect>& DrawnRectangles() const { return rectangles_; }
    // The width of the widest line of those segments and rectangles, in
    // device units.
    double WidestLine() const { return widestLine_; }
    // The ink boxes (TextInk) of the texts written so far, the first
    // kMostKeptSegments of them.
    const std::vector<QRect>& WrittenTexts() const { return texts_; }
    // Average character width of the current font, in logical units.
    int AverageCharWidth() const;

    // What a text measures in the current font on the device: its
    // advance, and the box of its glyphs' ink from the start of its base
    // line (device units).
    struct TextMeasure {
        double advance = 0;
        QRectF glyphs;
    };
    // What the current font measures on the device whatever the text
    // (device units).
    struct FontLines {
        double ascent = 0;
        double descent = 0;
        double height = 0;
        double averageCharWidth = 0;
    };

private:
    // The stroke painted on the painter, or kept to be painted later.
    template <typename Stroke>
    void Paint(const Stroke& stroke);
    // The measures of the painter's font on its device.
    FontMeasures& CurrentMeasures() const;
    const FontLines& Lines() const;
    TextMeasure Measure(const QString& text) const;
    // The text laid out in the current font, kept for the next time.
    const QStaticText& StaticText(const QString& text) const;
    double PixelsOfPoints(double points) const;
    // The device point where the text written at (x, y) begins on its base
    // line, by the text alignment.
    QPointF TextOrigin(int x, int y, const QString& text) const;
    void AddInk(const QRectF& logical);
    void KeepSegment(const QPoint& from, const QPoint& to);
    void KeepOutline(const QPolygon& corners);
    void KeepPenWidth();

    QPainter& painter_;
    std::optional<QRectF> inked_;
    std::vector<QLine> segments_;
    std::vector<QRect> rectangles_;
    double widestLine_ = 0;
    std::vector<QRect> texts_;
    double thinnest_ = 0;
    LaterPainting* later_ = nullptr;
    double textPoints_ = kDefaultTextPoints;
    QColor textColour_ = Qt::black;
    int textAlign_ = kAlignLeft | kAlignTop;
    QPoint position_;
    mutable FontMeasures* measures_ = nullptr;
    mutable QFont measuredFont_;
    mutable unsigned measuresGeneration_ = 0;
};

// Puts back the pen, brush and font a routine found selected.
class KeepTools {
public:
    explicit KeepTools(DeviceContext& dc);
    ~KeepTools();
    KeepTools(const KeepTools&) = delete;
    KeepTools& operator=(const KeepTools&) = delete;

private:
    QPainter& painter_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
};

// Puts back the text colour a routine found set.
class KeepTextColour {
public:
    explicit KeepTextColour(DeviceContext& dc) : dc_(dc), colour_(dc.TextColour()) {}
    ~KeepTextColour() { dc_.SetTextColour(colour_); }
    KeepTextColour(const KeepTextColour&) = delete;
    KeepTextColour& operator=(const KeepTextColour&) = delete;

private:
    DeviceContext& dc_;
    QColor colour_;
};

}  // namespace rudder
