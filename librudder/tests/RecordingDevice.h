// A paint device that lists what is drawn on it, in the painter's logical
// coordinates, with the pen, brush, raster operation and mapping in force.
// Texts are drawn upright in device coordinates: their position is the
// device point where the text run starts on its base line.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <string>
#include <vector>

struct Primitive {
    enum Kind { Line, Polygon, Ellipse, Rect, Point, Text };
    Kind kind = Line;
    QPolygonF points;  // line ends, polygon corners, points; text position
    QRectF rect;       // ellipse and rectangle boxes
    QString text;
    QFont font;  // texts: the font written with
    QPen pen;
    QBrush brush;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    QRect window;
    QRect viewport;
};

// How the primitive's logical units map onto the device.
QTransform DeviceMapping(const Primitive& p);
// The straight segments of a line, rectangle, polygon or ellipse outline,
// in device units.
std::vector<QLineF> DeviceSegments(const Primitive& p);

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine();
    std::vector<Primitive> primitives;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawLines(const QLineF* lines, int count) override;
    void drawLines(const QLine* lines, int count) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override;
    void drawEllipse(const QRectF& rect) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawRects(const QRect* rects, int count) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawPoints(const QPoint* points, int count) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    Primitive Make(Primitive::Kind kind) const;
};

class RecordingDevice : public QPaintDevice {
public:
    // A device of the size in device units, at a resolution of 96 dots an
    // inch as a screen, or at a printer's.
    RecordingDevice(int width, int height, int dpi = 96) : width_(width), height_(height), dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Primitive>& Primitives() const { return engine_.primitives; }

    // What was drawn of one kind, optionally only with a pen or brush colour.
    std::vector<Primitive> Of(Primitive::Kind kind) const;
    std::vector<Primitive> WithPen(Primitive::Kind kind, QColor colour) const;
    std::vector<Primitive> WithBrush(Primitive::Kind kind, QColor colour) const;
    std::vector<QString> Texts() const;
    // The texts (node, zone and scale numbers, web names "W2", level labels
    // "S 2", the axes' and symbols' labels) whose ink a drawn line, a side of
    // a drawn rectangle or polygon, an ellipse's outline, touches with its
    // width, the ink of another text overlaps or stands beside less than
    // three quarters of a blank away (read as one), or that reach past a side of
    // the device: through the box of their glyphs' ink. Each named with
    // what touches it: "43 (line)", "Stock (text)", "x (outside)". A dashed
    // line counts whole: a number in its gap is still crossed.
    std::vector<std::string> TextsTouched() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width_;
    int height_;
    int dpi_;
    mutable RecordingEngine engine_;
};
