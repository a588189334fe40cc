/*
 * Draws the pieces the views are built from: lines in world units, node marks and their numbers,
 * arrowheads, axis graduations and the symbols of the stock axis. The strokes go to view.dc, with
 * lengths scaled by view.u. The graduation functions cut each side of an axis with GraduationEnd,
 * and those that write numbers gather the inks in a ScaleBand and return the band for the caller
 * to keep.
 */
#include "DrawPrimitives.h"

#include "DrawnGrid.h"
#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace rudder {

// Whole-number division rounds the half down: with u = 3 it is 15 / 2 = 7, and the mark drawn from
// it is 14 units wide, not 15.
int NodeMarkHalfSide(const View& view)
{
    return (5 * view.u) / 2;
}

// DrawNodeMark asks this for the second square, and both options also switch on its first one, so
// a mirror image does not appear without its node's mark.
bool MarksMirrorImages(const View& view)
{
    return view.options.ShowSectionNodes || view.options.ShowHornNodes;
}

namespace {

void CentreLine(View& view, int x1, int x2, int y, QColor axesColour)
{
    KeepTools keep(view.dc);
    view.dc.SetPen(axesColour, 0, Qt::DashDotLine);
    view.dc.Line(x1, y, x2, y);
}

// A number that would run past a side of the window, or come within two
// device pixels of it, is left out: half a number reads as another one.
std::optional<QRect> ScaleNumberX(View& view, int x, int y)
{
    // The number is the coordinate over view.S: with S = 100, x = 300 is written as 3.
    const QString text = QString::number(x / view.S);
    const int at = x - 4 * view.u;
    const int left = view.dc.TextLeft(at, text);
    const int right = left + view.dc.TextExtent(text).width();
    // Logical units that cover one device unit, rounded up, twice: at 0.4 device units per logical
    // unit, 1 / 0.4 = 2.5 becomes 3 and the clearance 6.
    const int clearance = 2 * int(std::ceil(1 / view.dc.DeviceUnitsPerLogicalX()));
    const QRect window = view.dc.Window();
    if (left >= window.x() + clearance && right <= window.x() + window.width() - clearance)
        return WriteScaleNumber(view, at, y - 3 * view.u, text, QPoint(1, 0), QPoint(0, -1));
    return std::nullopt;
}

// The band of a scale's numbers written: their inks, reaching from the
// axis and along the whole scale, from `from` to `to` along it, and a step
// of the scale beyond its outermost numbers and two device units across,
// where another number reads as one of the scale's.
class ScaleBand {
public:
    ScaleBand(const View& view, bool alongX, int axis, int from, int to, int step)
        : alongX_(alongX), axis_(axis), from_(from), to_(to), step_(step),
          across_(2 * int(std::ceil(1 / (alongX ? view.dc.DeviceUnitsPerLogicalY() : view.dc.DeviceUnitsPerLogicalX()))))
    {
    }
    void Add(const std::optional<QRect>& ink)
    {
        if (ink)
            inks_ |= *ink;
    }
    std::optional<QRect> Band() const
    {
        if (inks_.isNull())
            return std::nullopt;
        const QRect axis = alongX_ ? BoxThrough(QPoint(from_, axis_), QPoint(to_, axis_))
                                   : BoxThrough(QPoint(axis_, from_), QPoint(axis_, to_));
        // With inks from 100 to 300 along the scale and a step of 100, the row reaches from 0 to
        // 400.
        const QRect row = alongX_ ? inks_.adjusted(-step_, -across_, step_, across_)
                                  : inks_.adjusted(-across_, -step_, across_, step_);
        return (row | axis).normalized();
    }

private:
    bool alongX_;
    int axis_;
    int from_;
    int to_;
    int step_;
    int across_;
    QRect inks_;
};

// The square marker of the node, and of its mirror image in the section
// views, as the options ask, with the current pen and brush.
void DrawNodeMark(View& view, const TY_PointUV& point)
{
    const TY_TraceInfo& o = view.options;
    DeviceContext& dc = view.dc;
    const int px = view.L(point.u);
    const int py = view.L(point.v);
    const int h = NodeMarkHalfSide(view);
    if (o.ShowNodeMarks || o.ShowSectionNodes || o.ShowHornNodes || o.ShowFlangeNodes)
        dc.Rectangle(px - h, py - h, px + h, py + h);
    // The mirror image keeps px and turns the sign of each y: for py = 40 and h = 7 the corners at
    // 33 and 47 become -33 and -47.
    if (MarksMirrorImages(view))
        dc.Rectangle(px - h, -py + h, px + h, -py - h);
}

// A mark's outline and filling, both in the colour.
void SetMarkTools(DeviceContext& dc, QColor colour)
{
    dc.SetPen(colour, 0);
    dc.SetBrush(colour);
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
    KeepTools keep(view.dc);
    view.dc.SetPen(kOutlineColour, 0, Qt::SolidLine);
    for (int i = nodes.LBound() + 1; i <= nodes.UBound(); ++i)
        view.dc.Line(view.L(nodes(i - 1).u), view.L(nodes(i - 1).v), view.L(nodes(i).u), view.L(nodes(i).v));
}

namespace {

// Whether the options show the nodes' marks or numbers in any view.
bool ShowsNodes(const TY_TraceInfo& o)
{
    return o.ShowNodeMarks || o.ShowNodeNumbers || o.ShowSectionNodeNumbers || o.ShowSectionNodes
           || o.ShowFlangeNodeNumbers || o.ShowFlangeNodes || o.ShowHornNodeNumbers || o.ShowHornNodes;
}

// The last node marked: the last node closes a contour and is not marked
// twice, but section contours are open and their last node counts.
int LastMarkedNode(const View& view, const ZArray<TY_PointUV>& nodes)
{
    const TY_TraceInfo& o = view.options;
    // With bounds 1 to 5 this gives 5 when section or horn numbers are shown and 4 otherwise;
    // DrawNodeMarks and NumberNodes both stop here, so numbers and marks cover the same nodes.
    return o.ShowSectionNodeNumbers || o.ShowHornNodeNumbers ? nodes.UBound() : nodes.UBound() - 1;
}

}  // namespace

void DrawNodeMarks(View& view, const ZArray<TY_PointUV>& nodes)
{
    if (!nodes.IsDim() || !ShowsNodes(view.options))
        return;
    KeepTools keep(view.dc);
    SetMarkTools(view.dc, view.Colour(10));
    for (int i = nodes.LBound(); i <= LastMarkedNode(view, nodes); ++i)
        DrawNodeMark(view, nodes(i));
}

void NumberNodes(View& view, const ZArray<TY_PointUV>& nodes)
{
    const TY_TraceInfo& o = view.options;
    if (nodes.IsDim() && ShowsNodes(o)
        && (o.ShowNodeNumbers || o.ShowSectionNodeNumbers || o.ShowHornNodeNumbers || o.ShowFlangeNodeNumbers))
        WriteNodeNumbers(view, nodes, LastMarkedNode(view, nodes), view.Colour(10));
}

void MarkCurrentNode(View& view, const ZArray<TY_PointUV>& nodes, int current)
{
    // 0 means no current node even where the array's bounds would take it in; a number past the
    // bounds is passed over too.
    if (!nodes.IsDim() || !ShowsNodes(view.options) || current == 0 || !nodes.InBounds(current))
        return;
    KeepTools keep(view.dc);
    SetMarkTools(view.dc, view.Colour(3));
    DrawNodeMark(view, nodes(current));
}

void DrawNodeMarkers(View& view, const ZArray<TY_PointUV>& nodes, int current)
{
    // Every mark before any number: a number keeps clear of them all.
    DrawNodeMarks(view, nodes);
    NumberNodes(view, nodes);
    MarkCurrentNode(view, nodes, current);
}

void DrawArrowhead(DeviceContext& dc, Arrow direction, int x, int y, int w, int h)
{
    // The lengths are cut to whole units: w = 200 and h = 120 give 2 and 2, while a w below 80
    // gives a = 0 and both strokes fall on one vertical line.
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
    // Worked out as reals, since a step above 429,496 times 5000 no longer fits an int. A step of
    // 100 stops at 500,000: an end of 1,200,000 is cut to it, one of 750 comes back as it is, not
    // rounded to a step.
    const double farthest = double(step) * kMostGraduations;
    return int(std::clamp(double(end), -farthest, farthest));
}

std::optional<QRect> DrawScaleNumbersX(View& view, int step, int right, int left, int y, bool withOrigin)
{
    const int last = GraduationEnd(right, step);
    const int first = GraduationEnd(left, step);
    // The band is given the ends as passed, not the ones cut by GraduationEnd, so it covers the
    // scale beyond the last number too.
    ScaleBand band(view, true, y, left, right, step);
    for (int x = withOrigin ? 0 : step; x <= last; x += step)
        band.Add(ScaleNumberX(view, x, y));
    for (int x = -step; x >= first; x -= step)
        band.Add(ScaleNumberX(view, x, y));
    return band.Band();
}

std::optional<QRect> DrawScaleNumbersY(View& view, int step, int top, int bottom, int x)
{
    const int u = view.u;
    const int last = GraduationEnd(top, step);
    const int first = GraduationEnd(bottom, step);
    ScaleBand band(view, false, x, bottom, top, step);
    // The 0 has no number on this axis, the loops starting a step away on either side; with a step
    // of 200 and top 450, 200 and 400 are written.
    for (int y = step; y <= last; y += step)
        band.Add(WriteScaleNumber(view, x - 10 * u, y, QString::number(y / view.S), QPoint(0, 1), QPoint(-1, 0)));
    for (int y = -step; y >= first; y -= step)
        band.Add(WriteScaleNumber(view, x - 10 * u, y, QString::number(y / view.S), QPoint(0, 1), QPoint(-1, 0)));
    return band.Band();
}

void DrawTicksX(View& view, int right, int left, int y)
{
    const int tick = 3 * view.u;
    const int last = GraduationEnd(right, view.S);
    const int first = GraduationEnd(left, view.S);
    // view.S has to be above 0, or x would not move on and the loop would not end.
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
        // The feet turn away from each other: x = 100, w = 40 and t = 10 give feet from 100 to 90
        // and from 140 to 150, the span of the centre line.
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
    // The sides lean: with t = 9, d is 4, and the symbol is w + 8 wide at y + h2 but w at y - h2.
    const int d = Trunc(t / 2.0);
    dc.Line(x - d, y + h2, x, y - h2);
    dc.Line(x + w + d, y + h2, x + w, y - h2);
    CentreLine(view, x - t, x + w + t, y, axesColour);
}

}  // namespace rudder
