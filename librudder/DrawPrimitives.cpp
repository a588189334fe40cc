#include "DrawPrimitives.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace rudder {

namespace {

constexpr size_t kMaxNodeLabels = 1000;
// How many rings of places around a node are tried for its number.
constexpr int kLabelRings = 4;

// The box a node number written at (x, y) from its baseline covers, in
// logical units with y growing upward: a quarter of its height below the
// baseline, the rest above.
QRect NodeLabelBox(int x, int y, const QSize& extent)
{
    return QRect(x, y - extent.height() / 4, extent.width(), extent.height());
}

// Whether the box keeps the gap to every node number already written.
bool IsFreeLabelPlace(const View& view, const QRect& box, int gap)
{
    const QRect kept = box.adjusted(-gap, -gap, gap, gap);
    for (const QRect& written : view.nodeLabels)
        if (kept.intersects(written))
            return false;
    return true;
}

// Where the number of the node at (px, py) is written (its baseline's left
// end): up and right of the node as long as that is clear of the numbers
// already written, else the first clear place of the rings around the
// node, nearest first; up and right when none is.
QPoint NodeLabelPlace(const View& view, int px, int py, int offset, const QSize& extent)
{
    const int w = extent.width();
    const int h = extent.height();
    const int gap = std::max(1, h / 8);
    for (int ring = 0; ring < kLabelRings; ++ring) {
        const int d = offset + ring * h;
        const int right = px + d;
        const int left = px - d - w;
        const int above = py + d;
        const int below = py - d - (3 * h) / 4;
        const QPoint places[] = {{right, above}, {right, below}, {left, above}, {left, below},
                                 {px - w / 2, above + h / 4}, {px - w / 2, below - h / 4}};
        for (const QPoint& place : places)
            if (IsFreeLabelPlace(view, NodeLabelBox(place.x(), place.y(), extent), gap))
                return place;
    }
    return {px + offset, py + offset};
}

void AddNodeLabel(View& view, const QRect& box)
{
    if (view.nodeLabels.size() >= kMaxNodeLabels) {
        qWarning("Too many nodes");
        return;
    }
    view.nodeLabels.push_back(box);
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

void DrawNodeMarker(View& view, const TY_PointUV& point, bool withNumber, int number, QColor colour)
{
    const TY_TraceInfo& o = view.options;
    DeviceContext& dc = view.dc;
    const int px = view.L(point.u);
    const int py = view.L(point.v);
    const int h = (5 * view.u) / 2;
    KeepTools keep(dc);
    dc.SetPen(colour, 0);
    dc.SetBrush(colour);
    if (o.ShowNodeMarks || o.ShowSectionNodes || o.ShowHornNodes || o.ShowFlangeNodes)
        dc.Rectangle(px - h, py - h, px + h, py + h);
    if (o.ShowSectionNodes || o.ShowHornNodes)
        dc.Rectangle(px - h, -py + h, px + h, -py - h);
    const bool numbers =
        o.ShowNodeNumbers || o.ShowSectionNodeNumbers || o.ShowHornNodeNumbers || o.ShowFlangeNodeNumbers;
    if (!numbers || !withNumber)
        return;
    dc.SetTextColour(colour);
    dc.SetTextAlign(kAlignBaseline);
    const int h2 = (12 * h) / 10;
    const QString text = QString::number(number);
    const QSize extent = dc.TextExtent(text);
    const QPoint place = NodeLabelPlace(view, px, py, h2, extent);
    AddNodeLabel(view, NodeLabelBox(place.x(), place.y(), extent));
    dc.TextOut(place.x(), place.y(), text);
}

void DrawNodeMarkers(View& view, const ZArray<TY_PointUV>& nodes, int current)
{
    if (!nodes.IsDim())
        return;
    const TY_TraceInfo& o = view.options;
    const QColor c10 = view.Colour(10);
    const int last = nodes.UBound();
    if (o.ShowNodeMarks || o.ShowNodeNumbers || o.ShowSectionNodeNumbers || o.ShowSectionNodes ||
        o.ShowFlangeNodeNumbers || o.ShowFlangeNodes || o.ShowHornNodeNumbers || o.ShowHornNodes) {
        // The last node closes a contour: it is not marked twice.
        for (int i = nodes.LBound(); i < last; ++i)
            DrawNodeMarker(view, nodes(i), true, i, c10);
    }
    // Section contours are open: their last node counts.
    if (o.ShowSectionNodeNumbers || o.ShowHornNodeNumbers)
        DrawNodeMarker(view, nodes(last), true, last, c10);
    if (current != 0 && nodes.InBounds(current))
        DrawNodeMarker(view, nodes(current), false, current, view.Colour(3));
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
