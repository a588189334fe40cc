/*
 * Paints the beam sketch and the three curves from a state whose range and maxima are already
 * computed. Each picture first asks CurvePictureScale for its mapping and stays blank when there
 * is none; a PictureFrame then saves the painter and clips it to the area. The filled shapes go
 * down before the location line, so that the line stays visible on top. Coordinates remain in the
 * picture's units until PictureScale turns them into device positions.
 */
#include "CurveDrawing.h"

#include "DrawingTools.h"
#include "DrawnExtent.h"

#include "core/CodeTables.h"
#include "core/LengthUnits.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPictureFontSize = 8.4;  // points
constexpr unsigned kSupportWhite = 0xFFFFFF;
constexpr unsigned kSupportGrey = 0x808080;

// One printer's point in device units, so that lines keep their weight on
// paper.
double Point(const QPainter& painter)
{
    // There are 72 points to an inch: at 96 dots per inch a point is 1.33 device units, at 600 it
    // is 8.33.
    return painter.device()->logicalDpiY() / 72.0;
}

// A thin solid pen of the colour; width in points.
QPen Pen(const QPainter& painter, QColor colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width * Point(painter), style);
    // A flat cap ends the line exactly at its end point; Qt's default square cap would run half a
    // pen width further.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The outline pen of the filled strips and marks: black, the thinnest line.
QPen OutlinePen(const QPainter& painter)
{
    return Pen(painter, Qt::black, 0.75);
}

// The font of the picture's texts.
QFont PictureFont(const QString& face)
{
    QFont font(face.isEmpty() ? QStringLiteral("Arial") : face);
    font.setPointSizeF(kPictureFontSize);
    return font;
}

// A polygon given in the picture's units, filled with the colour and
// outlined in black.
void FillCurveArea(QPainter& painter, const PictureScale& scale, const std::vector<QPointF>& points, QColor colour)
{
    // Each corner is mapped on its own, so the outline pen keeps its width in points whatever the
    // two axis scales are.
    QPolygonF polygon;
    for (const QPointF& p : points)
        polygon << scale.ToDevice(p.x(), p.y());
    painter.setBrush(colour);
    painter.setPen(OutlinePen(painter));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

// The text with its top-left corner at the device point.
void TextAt(QPainter& painter, QPointF topLeft, const QString& text)
{
    // drawText takes the left end of the baseline, so the ascent is added to move from the top
    // edge down to it. The painter's font has to be set beforehand.
    painter.drawText(topLeft + QPointF(0, QFontMetricsF(painter.font()).ascent()), text);
}

// The dotted axes through (x0, ZLow) and their labels.
void CurveAxes(QPainter& painter, const PictureScale& scale, const CurveExtent& extent, double x0,
               CurveKind kind, const CurveSource& source)
{
    const CurveState& s = source.state;
    // The font goes in before anything is measured, since both the metrics here and TextAt read it
    // back from the painter.
    painter.setFont(PictureFont(source.fontName));
    const QFontMetricsF metrics(painter.font());
    const double w = metrics.horizontalAdvance(QLatin1Char('M'));
    // This pen also gives the labels their colour, so it has to be set before the first text.
    painter.setPen(Pen(painter, Qt::black, 0.75, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);

    const double top = s.ZUp + s.ZMargin;
    // The vertical axis runs through both margins, while the horizontal one lies at ZLow, above
    // the bottom margin.
    painter.drawLine(scale.ToDevice(x0, top), scale.ToDevice(x0, s.ZLow - s.ZMargin));
    TextAt(painter, QPointF(scale.DeviceX(x0) - 4 * w, scale.DeviceY(top)), QStringLiteral("Z(m)"));

    painter.drawLine(scale.ToDevice(extent.left, s.ZLow), scale.ToDevice(extent.right, s.ZLow));
    struct Label {
        const char* text;
        int widths;  // how many widths of "M" the label starts from the right
    };
    // The entries stand in the order of the CurveKind values, which index the table; a new kind
    // needs its entry at the same place.
    static const Label labels[] = {{"X(m)", 4}, {"Pr(N/m)", 5}, {"Mb(N.m)", 6}, {"Qr(N)", 6}};
    const Label& label = labels[int(kind)];
    const QString text = QString::fromLatin1(label.text);
    // A label never runs past the picture's right edge.
    const double right = scale.DeviceX(extent.right);
    // The position further left wins. With the right edge at 400, w 10 and 5 widths, the first
    // gives 350; a text 60 wide gives 400 - 60 - 2.5 = 337.5, which is taken.
    const double x = std::min(right - label.widths * w, right - metrics.horizontalAdvance(text) - w / 4);
    TextAt(painter, QPointF(x, scale.DeviceY(s.ZLow)), text);
}

void DrawLocationLine(QPainter& painter, const PictureScale& scale, const CurveExtent& extent, const CurveState& s)
{
    painter.setPen(Pen(painter, QColor::fromRgb(kLocationColour), 1.5));
    // CurrentZ is in metres and the vertical axis in millimetres.
    const double z = 1000.0 * s.CurrentZ;
    painter.drawLine(scale.ToDevice(extent.left, z), scale.ToDevice(extent.right, z));
}

// A support: a triangle pointing at the beam axis at the level z (m).
void DrawSupportMark(QPainter& painter, const PictureScale& scale, const SupportMark& mark, double x0,
                     double width, const CurveState& s)
{
    // Half the height of the triangle: a sketch height of 9600 mm gives 384 mm above and below the
    // level.
    const double h = s.SketchHeight / 25;
    const QPointF apex(std::rint(x0), std::rint(MetresToMillimetres(mark.z)));
    // The base stands to the right of the axis by a sixth of the picture's width: with x0 100 and
    // width 240 it lies at 140.
    const double side = std::rint(x0 + width / 6);
    FillCurveArea(painter, scale, {apex, {side, std::rint(apex.y() + h)}, {side, std::rint(apex.y() - h)}},
                  QColor::fromRgb(mark.white ? kSupportWhite : kSupportGrey));
}

// Everything a picture draws, clipped to its area and with the painter's
// tools put back afterwards.
class PictureFrame {
public:
    // Keeps only a reference, so the painter has to outlive the frame.
    PictureFrame(QPainter& painter, const QRectF& area) : painter_(painter)
    {
        // The state is saved before the clip is set, so that restore also removes the clip.
        // Intersecting keeps a clip the caller has already set.
        painter_.save();
        painter_.setClipRect(area, Qt::IntersectClip);
    }
    // Restoring in the destructor covers every way out of the drawing routine.
    ~PictureFrame() { painter_.restore(); }
    // A copy would restore a second time and upset the painter's stack of saved states.
    PictureFrame(const PictureFrame&) = delete;
    PictureFrame& operator=(const PictureFrame&) = delete;

private:
    QPainter& painter_;
};

void DrawCurve(QPainter& painter, const QRectF& area, CurveKind kind, const CurveSource& source, QColor colour)
{
    // The scale is settled before the frame is made, so a blank picture leaves the painter
    // untouched.
    const std::optional<PictureScale> scale = CurvePictureScale(kind, area, source);
    if (!scale)
        return;
    PictureFrame frame(painter, area);
    const CurveState& s = source.state;
    const CurveExtent extent = CurveRange(kind, s, source.rudder);

    // A rudder without a beam model carries its load uniformly on the blade.
    const Long type = source.rudder.eRudderType;
    // Only the load picture uses substitute spans; moment and shear keep to the solved beam
    // whatever the type.
    const bool uniform = kind == CurveKind::Load && codes::RudderTypeHasUniformLoad(type);
    const ZArray<BeamSpan> spans = uniform ? UniformLoadSpans(s, source.rudder) : ZArray<BeamSpan>();
    // A reference avoids copying the solved spans; the substitute ones are held in a local that
    // lives as long as the loop.
    const ZArray<BeamSpan>& drawn = uniform ? spans : source.spans;
    for (int i = 1; i <= drawn.UBound(); ++i) {
        for (const CurveStrip& strip : SpanStrips(kind, i, drawn, s))
            FillCurveArea(painter, *scale, {strip[0], strip[1], strip[2], strip[3]}, colour);
    }
    // The middle of the extent is the value 0, because CurveRange makes the curve extents
    // symmetric: -96000 + 192000 / 2 = 0. The strips start from that same line.
    const double x0 = extent.left + extent.width / 2;
    CurveAxes(painter, *scale, extent, x0, kind, source);
    DrawLocationLine(painter, *scale, extent, s);
}

}  // namespace

// The units grow upwards and device y grows downwards, so top is the larger value. Left and right,
// and top and bottom, must differ, as both differences are divisors. From 8800 to -800 mm on 480
// pixels gives 0.05 pixels per millimetre.
PictureScale::PictureScale(const QRectF& area, double left, double top, double right, double bottom)
    : area_(area), left_(left), top_(top), xScale_(area.width() / (right - left)),
      yScale_(area.height() / (top - bottom))
{
}

QPointF PictureScale::ToDevice(double x, double y) const
{
    return {DeviceX(x), DeviceY(y)};
}

double PictureScale::DeviceX(double x) const
{
    return area_.left() + (x - left_) * xScale_;
}

double PictureScale::DeviceY(double y) const
{
    // Measuring down from the top turns the axis over: with top 8800 and 0.05 pixels per
    // millimetre, 8000 mm lies 40 pixels below the area's upper edge.
    return area_.top() + (top_ - y) * yScale_;
}

double PictureScale::UserY(double deviceY) const
{
    // The exact inverse of DeviceY: 40 pixels below the edge gives 8800 - 40 / 0.05 = 8000. For
    // these pictures the result is in millimetres, the unit PickLocation takes.
    return top_ - (deviceY - area_.top()) / yScale_;
}

std::optional<PictureScale> CurvePictureScale(CurveKind kind, const QRectF& area, const CurveSource& source)
{
    const CurveState& s = source.state;
    const CurveExtent extent = CurveRange(kind, s, source.rudder);
    // These tests keep zero out of the divisors in PictureScale and out of its scales. Exact
    // equality is enough for the extent, since a range whose two ends are equal gets a margin of
    // exactly 0.
    if (!HasHeight(s) || CurvesExtentTooLarge(s, source.rudder) || extent.left == extent.right || area.isEmpty())
        return std::nullopt;
    return PictureScale(area, extent.left, s.ZUp + s.ZMargin, extent.right, s.ZLow - s.ZMargin);
}

// Draws the beam, then the axes, then the supports over both. Unlike the curves, its horizontal
// extent is the blade's, so the beam stands at the middle of the blade's breadth and not at x = 0.
void DrawBeamSketch(QPainter& painter, const QRectF& area, const CurveSource& source)
{
    const std::optional<PictureScale> scale = CurvePictureScale(CurveKind::Sketch, area, source);
    if (!scale)
        return;
    PictureFrame frame(painter, area);
    const CurveState& s = source.state;
    const CurveExtent extent = CurveRange(CurveKind::Sketch, s, source.rudder);
    const double x0 = extent.left + extent.width / 2;

    // The beam: a strip as wide as the margin along the whole range.
    const QPointF upper = scale->ToDevice(x0 - extent.margin / 2, s.ZUp);
    const QPointF lower = scale->ToDevice(x0 + extent.margin / 2, s.ZLow);
    // fillRect paints no outline, so the black edge is drawn separately with the pen set after it.
    painter.fillRect(QRectF(upper, lower), QColor::fromRgb(kBeamColour));
    painter.setPen(OutlinePen(painter));
    DrawRectangle(painter, upper.x(), upper.y(), lower.x(), lower.y());

    CurveAxes(painter, *scale, extent, x0, CurveKind::Sketch, source);
    for (const SupportMark& mark : SupportMarks(source.rudder, s))
        DrawSupportMark(painter, *scale, mark, x0, extent.width, s);
    DrawLocationLine(painter, *scale, extent, s);
}

void DrawLoadCurve(QPainter& painter, const QRectF& area, const CurveSource& source)
{
    DrawCurve(painter, area, CurveKind::Load, source, QColor::fromRgb(kLoadColour));
}

void DrawMomentCurve(QPainter& painter, const QRectF& area, const CurveSource& source)
{
    DrawCurve(painter, area, CurveKind::Moment, source, QColor::fromRgb(kMomentColour));
}

void DrawShearCurve(QPainter& painter, const QRectF& area, const CurveSource& source)
{
    DrawCurve(painter, area, CurveKind::Shear, source, QColor::fromRgb(kShearColour));
}

void DrawCurvePicture(QPainter& painter, const QRectF& area, CurveKind kind, const CurveSource& source)
{
    switch (kind) {
    case CurveKind::Sketch: DrawBeamSketch(painter, area, source); break;
    case CurveKind::Load: DrawLoadCurve(painter, area, source); break;
    case CurveKind::Moment: DrawMomentCurve(painter, area, source); break;
    case CurveKind::Shear: DrawShearCurve(painter, area, source); break;
    }
}
