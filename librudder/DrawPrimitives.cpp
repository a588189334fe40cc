#include "DrawPrimitives.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace rudder {

namespace {

constexpr size_t kMaxWrittenLabels = 1000;
// How many rings of places around a node, half a number's height apart,
// are tried for its number.
constexpr int kLabelRings = 8;
// How many rings of places around a zone's centroid, a quarter of a
// number's height apart, are tried for the zone's number.
constexpr int kZoneRings = 12;

// The box a label written at (x, y) from its baseline covers, in logical
// units with y growing upward: a quarter of its height below the baseline,
// the rest above.
QRect LabelBox(const QPoint& place, const QSize& extent)
{
    return QRect(place.x(), place.y() - extent.height() / 4, extent.width(), extent.height());
}

// The gap a label keeps to the others: an eighth of its height.
int LabelGap(const QSize& extent)
{
    return std::max(1, extent.height() / 8);
}

// Whether the segment runs through the box or touches it: what is left of
// the segment clipped to the box (Liang and Barsky) is not empty.
bool SegmentMeetsBox(const QLine& segment, const QRect& box)
{
    const double x0 = segment.x1();
    const double y0 = segment.y1();
    const double dx = double(segment.x2()) - x0;
    const double dy = double(segment.y2()) - y0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - box.left(), box.right() - x0, y0 - box.top(), box.bottom() - y0};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
        } else if (p[i] < 0) {
            enter = std::max(enter, q[i] / p[i]);
        } else {
            leave = std::min(leave, q[i] / p[i]);
        }
    }
    return enter <= leave;
}

// The segments drawn so far that come into the area: the only ones a label
// placed within it can meet.
std::vector<QLine> SegmentsWithin(const View& view, const QRect& area)
{
    std::vector<QLine> within;
    for (const QLine& segment : view.dc.DrawnSegments())
        if (SegmentMeetsBox(segment, area))
            within.push_back(segment);
    return within;
}

// Whether the box keeps the gap to every label already written and, when
// lines are given, the line gap to each of them.
bool IsFreeLabelPlace(const View& view, const QRect& box, int gap, const std::vector<QLine>* lines, int lineGap)
{
    const QRect kept = box.adjusted(-gap, -gap, gap, gap);
    for (const QRect& written : view.writtenLabels)
        if (kept.intersects(written))
            return false;
    if (lines) {
        const QRect keptFromLines = box.adjusted(-lineGap, -lineGap, lineGap, lineGap);
        for (const QLine& line : *lines)
            if (SegmentMeetsBox(line, keptFromLines))
                return false;
    }
    return true;
}

// The first of the places (baselines' left ends) whose label box keeps
// clear of the labels written and the line gap to the lines drawn, and
// that it suits; else the first clear of the labels that only touches the
// lines, and that it suits; else the first clear of the labels that it
// suits, the lines aside; else the first clear of the labels; none when no
// place is even that.
std::optional<QPoint> FirstFreeLabelPlace(const View& view, const std::vector<QPoint>& places, const QSize& extent,
                                          int lineGap, const std::function<bool(const QRect&)>& suits)
{
    QRect reach;
    for (const QPoint& place : places)
        reach |= LabelBox(place, extent).adjusted(-lineGap, -lineGap, lineGap, lineGap);
    const std::vector<QLine> lines = SegmentsWithin(view, reach);
    const int gap = LabelGap(extent);
    struct Pass {
        const std::vector<QLine>* clearOf;
        int lineGap;
        bool suited;
    };
    const Pass passes[] = {{&lines, lineGap, true}, {&lines, 0, true}, {nullptr, 0, true}, {nullptr, 0, false}};
    for (const Pass& pass : passes)
        for (const QPoint& place : places) {
            const QRect box = LabelBox(place, extent);
            if (IsFreeLabelPlace(view, box, gap, pass.clearOf, pass.lineGap) && (!pass.suited || suits(box)))
                return place;
        }
    return std::nullopt;
}

// The places tried for the number of the node at (px, py): up and right
// first, the usual place, then those of the rings around the node, half a
// number's height apart, by the distance of their boxes' middles from the
// node, nearest first.
std::vector<QPoint> NodeLabelPlaces(int px, int py, int offset, const QSize& extent)
{
    const int w = extent.width();
    const int h = extent.height();
    std::vector<QPoint> places;
    for (int ring = 0; ring < kLabelRings; ++ring) {
        const int d = offset + ring * h / 2;
        const int right = px + d;
        const int left = px - d - w;
        const int above = py + d;
        const int below = py - d - (3 * h) / 4;
        const int beside = py - h / 4;
        places.insert(places.end(), {{right, above}, {right, beside}, {left, beside}, {px - w / 2, above + h / 4},
                                     {px - w / 2, below - h / 4}, {right, below}, {left, above}, {left, below}});
    }
    const QPoint node(px, py);
    auto distance = [&](const QPoint& place) {
        const QPoint middle = LabelBox(place, extent).center() - node;
        return std::hypot(double(middle.x()), double(middle.y()));
    };
    std::stable_sort(places.begin() + 1, places.end(),
                     [&](const QPoint& a, const QPoint& b) { return distance(a) < distance(b); });
    return places;
}

// Where a number is written (its baseline's left end) for the middle of
// its digits to stand on the point: its baseline a third of its height
// below.
QPoint CentredLabelPlace(const QPoint& middle, const QSize& extent)
{
    return {middle.x() - extent.width() / 2, middle.y() - extent.height() / 3};
}

// The places tried for a number centred on (x, y) within a zone: there,
// then ring after ring around, a quarter of its height apart; only those
// whose middle lies inside the zone.
std::vector<QPoint> ZoneLabelPlaces(int x, int y, const QSize& extent, const QPolygon& zone)
{
    std::vector<QPoint> middles = {{x, y}};
    const int step = std::max(1, extent.height() / 4);
    for (int ring = 1; ring <= kZoneRings; ++ring) {
        const int d = ring * step;
        middles.insert(middles.end(), {{x + d, y}, {x - d, y}, {x, y + d}, {x, y - d}, {x + d, y + d},
                                       {x - d, y + d}, {x + d, y - d}, {x - d, y - d}});
    }
    std::vector<QPoint> places;
    for (const QPoint& middle : middles)
        if (zone.containsPoint(middle, Qt::OddEvenFill))
            places.push_back(CentredLabelPlace(middle, extent));
    return places;
}

void KeepWrittenLabel(View& view, const QRect& box)
{
    if (view.writtenLabels.size() >= kMaxWrittenLabels) {
        qWarning("Too many nodes");
        return;
    }
    view.writtenLabels.push_back(box);
}

// Writes the text from its baseline's left end, whatever the alignment,
// and keeps its box.
void WriteKeptLabel(View& view, const QPoint& place, const QString& text, const QSize& extent)
{
    DeviceContext& dc = view.dc;
    const int align = dc.TextAlign();
    dc.SetTextAlign(kAlignLeft | kAlignBaseline);
    dc.TextOut(place.x(), place.y(), text);
    dc.SetTextAlign(align);
    KeepWrittenLabel(view, LabelBox(place, extent));
}

void CentreLine(View& view, int x1, int x2, int y, QColor axesColour)
{
    KeepTools keep(view.dc);
    view.dc.SetPen(axesColour, 0, Qt::DashDotLine);
    view.dc.Line(x1, y, x2, y);
}

// A number that would run past a side of the window, or come within two
// device pixels of it, is left out: half a number reads as another one.
void ScaleNumberX(View& view, int x, int y)
{
    const QString text = QString::number(x / view.S);
    const int at = x - 4 * view.u;
    const int left = view.dc.TextLeft(at, text);
    const int right = left + view.dc.TextExtent(text).width();
    const int clearance = 2 * int(std::ceil(1 / view.dc.DeviceUnitsPerLogicalX()));
    const QRect window = view.dc.Window();
    if (left >= window.x() + clearance && right <= window.x() + window.width() - clearance)
        view.dc.TextOut(at, y - 3 * view.u, text);
}

// Half the side of a node's square marker.
int NodeMarkHalfSide(const View& view)
{
    return (5 * view.u) / 2;
}

void DrawNodeMark(View& view, const TY_PointUV& point, QColor colour)
{
    const TY_TraceInfo& o = view.options;
    DeviceContext& dc = view.dc;
    const int px = view.L(point.u);
    const int py = view.L(point.v);
    const int h = NodeMarkHalfSide(view);
    KeepTools keep(dc);
    dc.SetPen(colour, 0);
    dc.SetBrush(colour);
    if (o.ShowNodeMarks || o.ShowSectionNodes || o.ShowHornNodes || o.ShowFlangeNodes)
        dc.Rectangle(px - h, py - h, px + h, py + h);
    if (o.ShowSectionNodes || o.ShowHornNodes)
        dc.Rectangle(px - h, -py + h, px + h, -py - h);
}

// The number of node i at the nearest place around it clear of the labels
// written and the lines drawn so far, and nearer to it than to any other
// node: read as no other node's number.
void WriteNodeNumber(View& view, const ZArray<TY_PointUV>& nodes, int i, QColor colour)
{
    DeviceContext& dc = view.dc;
    const QPoint node(view.L(nodes(i).u), view.L(nodes(i).v));
    std::vector<QPoint> others;
    for (int k = nodes.LBound(); k <= nodes.UBound(); ++k) {
        const QPoint other(view.L(nodes(k).u), view.L(nodes(k).v));
        if (other != node)
            others.push_back(other);
    }
    auto suits = [&](const QRect& box) {
        const QPoint middle = box.center();
        const double own = std::hypot(double(middle.x() - node.x()), double(middle.y() - node.y()));
        return std::none_of(others.begin(), others.end(), [&](const QPoint& other) {
            return std::hypot(double(middle.x() - other.x()), double(middle.y() - other.y())) < own;
        });
    };
    KeepTools keep(dc);
    dc.SetTextColour(colour);
    const int offset = (12 * NodeMarkHalfSide(view)) / 10;
    const QString text = QString::number(i);
    const QSize extent = dc.TextExtent(text);
    // No gap to the lines: the node's own marker comes within a gap of the
    // usual place.
    const std::optional<QPoint> free =
        FirstFreeLabelPlace(view, NodeLabelPlaces(node.x(), node.y(), offset, extent), extent, 0, suits);
    WriteKeptLabel(view, free.value_or(node + QPoint(offset, offset)), text, extent);
}

}  // namespace

void DrawWorldLine(View& view, const TY_PointUV& to, QColor colour, Single fromX, Single fromY,
                   Qt::PenStyle style, int width)
{
    KeepTools keep(view.dc);
    view.dc.SetPen(colour, width, style);
    view.dc.Line(view.L(fromX), view.L(fromY), view.L(to.u), view.L(to.v));
}

void DrawNodePolyline(View& view, const ZArray<TY_PointUV>& nodes)
{
    if (!nodes.IsDim())
        return;
    for (int i = nodes.LBound() + 1; i <= nodes.UBound(); ++i)
        DrawWorldLine(view, nodes(i), kOutlineColour, nodes(i - 1).u, nodes(i - 1).v, Qt::SolidLine, 0);
}

void DrawNodeMarkers(View& view, const ZArray<TY_PointUV>& nodes, int current)
{
    if (!nodes.IsDim())
        return;
    const TY_TraceInfo& o = view.options;
    const QColor c10 = view.Colour(10);
    if (!(o.ShowNodeMarks || o.ShowNodeNumbers || o.ShowSectionNodeNumbers || o.ShowSectionNodes ||
          o.ShowFlangeNodeNumbers || o.ShowFlangeNodes || o.ShowHornNodeNumbers || o.ShowHornNodes))
        return;
    // The last node closes a contour: it is not marked twice. Section
    // contours are open: their last node counts.
    const int last = o.ShowSectionNodeNumbers || o.ShowHornNodeNumbers ? nodes.UBound() : nodes.UBound() - 1;
    // Every mark before any number: a number keeps clear of them all.
    for (int i = nodes.LBound(); i <= last; ++i)
        DrawNodeMark(view, nodes(i), c10);
    if (o.ShowNodeNumbers || o.ShowSectionNodeNumbers || o.ShowHornNodeNumbers || o.ShowFlangeNodeNumbers)
        for (int i = nodes.LBound(); i <= last; ++i)
            WriteNodeNumber(view, nodes, i, c10);
    if (current != 0 && nodes.InBounds(current))
        DrawNodeMark(view, nodes(current), view.Colour(3));
}

void WriteLabel(View& view, int x, int y, const QString& text)
{
    WriteKeptLabel(view, QPoint(x, y), text, view.dc.TextExtent(text));
}

void WriteZoneNumber(View& view, int x, int y, int number, const QPolygon& zone)
{
    const QString text = QString::number(number);
    const QSize extent = view.dc.TextExtent(text);
    auto anywhere = [](const QRect&) { return true; };
    const std::optional<QPoint> free =
        FirstFreeLabelPlace(view, ZoneLabelPlaces(x, y, extent, zone), extent, LabelGap(extent), anywhere);
    WriteKeptLabel(view, free.value_or(CentredLabelPlace(QPoint(x, y), extent)), text, extent);
}

void DrawArrowhead(DeviceContext& dc, Arrow direction, int x, int y, int w, int h)
{
    const int a = Trunc(w / 80.0);
    const int b = Trunc(h / 50.0);
    switch (direction) {
    case Arrow::Up:
        dc.Line(x, y, x - a, y - b);
        dc.Line(x, y, x + a, y - b);
        break;
    case Arrow::Down:
        dc.Line(x, y, x - a, y + b);
        dc.Line(x, y, x + a, y + b);
        break;
    case Arrow::Left:
        dc.Line(x, y, x + a, y - b);
        dc.Line(x, y, x + a, y + b);
        break;
    case Arrow::Right:
        dc.Line(x, y, x - a, y - b);
        dc.Line(x, y, x - a, y + b);
        break;
    }
}

int GraduationEnd(int end, int step)
{
    const double farthest = double(step) * kMostGraduations;
    return int(std::clamp(double(end), -farthest, farthest));
}

void DrawScaleNumbersX(View& view, int step, int right, int left, int y, bool withOrigin)
{
    const int last = GraduationEnd(right, step);
    const int first = GraduationEnd(left, step);
    for (int x = withOrigin ? 0 : step; x <= last; x += step)
        ScaleNumberX(view, x, y);
    for (int x = -step; x >= first; x -= step)
        ScaleNumberX(view, x, y);
}

void DrawScaleNumbersY(View& view, int step, int top, int bottom, int x)
{
    const int u = view.u;
    const int last = GraduationEnd(top, step);
    const int first = GraduationEnd(bottom, step);
    for (int y = step; y <= last; y += step)
        view.dc.TextOut(x - 10 * u, y, QString::number(y / view.S));
    for (int y = -step; y >= first; y -= step)
        view.dc.TextOut(x - 10 * u, y, QString::number(y / view.S));
}

void DrawTicksX(View& view, int right, int left, int y)
{
    const int tick = 3 * view.u;
    const int last = GraduationEnd(right, view.S);
    const int first = GraduationEnd(left, view.S);
    for (int x = 0; x <= last; x += view.S)
        view.dc.Line(x, y, x, y - tick);
    for (int x = 0; x >= first; x -= view.S)
        view.dc.Line(x, y, x, y - tick);
}

void DrawTicksY(View& view, int top, int bottom, int x)
{
    const int tick = 3 * view.u;
    const int last = GraduationEnd(top, view.S);
    const int first = GraduationEnd(bottom, view.S);
    for (int y = 0; y <= last; y += view.S)
        view.dc.Line(x, y, x - tick, y);
    for (int y = 0; y >= first; y -= view.S)
        view.dc.Line(x - tick, y, x, y);
}

void DrawBearingSymbol(View& view, int x, int w, int y, int h, int t, QColor axesColour)
{
    DeviceContext& dc = view.dc;
    const int h2 = Trunc(h / 2.0);
    for (int upright : {x, x + w}) {
        const int outward = upright == x ? -t : t;
        dc.Line(upright, y - h2, upright, y + h2);
        dc.Line(upright, y - h2, upright + outward, y - h2);
        dc.Line(upright, y + h2, upright + outward, y + h2);
    }
    CentreLine(view, x - t, x + w + t, y, axesColour);
}

void DrawBearingSymbolBox(View& view, int x, int w, int y, int h, int t, QColor axesColour)
{
    DeviceContext& dc = view.dc;
    const int h2 = Trunc(h / 2.0);
    dc.MoveTo(x + w + t, y - h2);
    dc.LineTo(x - t, y - h2);
    dc.LineTo(x - t, y + h2);
    dc.LineTo(x + w + t, y + h2);
    dc.LineTo(x + w + t, y + h);
    CentreLine(view, x - t, x + w + t, y, axesColour);
}

void DrawCouplingSymbol(View& view, int x, int w, int y, int h, int t, QColor axesColour)
{
    DeviceContext& dc = view.dc;
    const int h2 = Trunc(h / 2.0);
    const int d = Trunc(t / 2.0);
    dc.Line(x - d, y + h2, x, y - h2);
    dc.Line(x + w + d, y + h2, x + w, y - h2);
    CentreLine(view, x - t, x + w + t, y, axesColour);
}

}  // namespace rudder
