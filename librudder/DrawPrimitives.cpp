#include "DrawPrimitives.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

#include "Tamsil.h"

namespace rudder {

namespace {

constexpr size_t kMaxNodeLabels = 1000;
constexpr int kMaxLabelMoves = 500;

// The first node number already written within size of (x, y): proposes a
// place moved away from it by half the size sideways and a quarter of it
// vertically.
bool FindFreeLabelPlace(const View& view, int x, int y, int size, int& freeX, int& freeY)
{
    for (const QPoint& e : view.nodeLabels) {
        if (tamsil::IsSamePoint(Single(x), Single(y), Single(e.x()), Single(e.y()), Single(size))) {
            freeX = x - e.x() < 0 ? x - size / 2 : x + size / 2;
            freeY = y - e.y() < 0 ? y - size / 4 : y + size / 4;
            return true;
        }
    }
    return false;
}

void AddNodeLabel(View& view, int x, int y)
{
    if (view.nodeLabels.size() >= kMaxNodeLabels) {
        qWarning("Too many nodes");
        return;
    }
    view.nodeLabels.emplace_back(x, y);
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
    const int size = (3 * h2) / 2;
    int x = px + h2;
    int y = py + h2;
    for (int moves = 0; moves < kMaxLabelMoves; ++moves) {
        int freeX = x;
        int freeY = y;
        if (!FindFreeLabelPlace(view, x, y, size, freeX, freeY))
            break;
        x = freeX;
        y = freeY;
    }
    AddNodeLabel(view, x, y);
    dc.TextOut(x, y, QString::number(number));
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

void DrawScaleNumbersX(View& view, int step, int right, int left, int y)
{
    const int last = GraduationEnd(right, step);
    const int first = GraduationEnd(left, step);
    for (int x = 0; x <= last; x += step)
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
