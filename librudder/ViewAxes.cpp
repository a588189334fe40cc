#include "ViewAxes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DrawPrimitives.h"
#include "LabelPlacement.h"

namespace rudder {

namespace {

// Distance between written numbers: 2 m, 5 m beyond 40 m, 10 m beyond 100 m.
int GraduationStep(const View& view, Single viewWidth, Single viewHeight)
{
    if (viewWidth > 100 || viewHeight > 100)
        return 10 * view.S;
    if (viewWidth > 40 || viewHeight > 40)
        return 5 * view.S;
    return 2 * view.S;
}

void DrawDotGrid(View& view, int right, int top, QColor colour)
{
    const int g = view.options.GridSpacing;
    if (g <= 0)
        return;
    QPolygon dots;
    const int lastX = GraduationEnd(right, g);
    const int lastY = GraduationEnd(top, g);
    for (int x = g; x <= lastX; x += g)
        for (int y = g; y <= lastY; y += g)
            dots << QPoint(x, y);
    view.dc.SetPixels(dots, colour);
}

// The name "x" of the horizontal axis, left aligned on its base line at
// (x, y), moved left where it would come within two device pixels of the
// window's right side.
void XAxisName(View& view, int x, int y)
{
    const QRect window = view.dc.Window();
    const int pixel = int(std::ceil(1 / view.dc.DeviceUnitsPerLogicalX()));
    const int end = window.x() + window.width() - 2 * pixel;
    const QString name = QStringLiteral("x");
    view.dc.TextOut(std::min(x, end - view.dc.TextExtent(name).width()), y, name);
}

void SetAxesTools(View& view, QColor colour, Qt::PenStyle style)
{
    view.SetFont(kWeightDontCare);
    view.dc.SetTextColour(colour);
    view.dc.SetPen(colour, 0, style);
}

// Where the section view's chord line begins and ends: two margins in from
// the window's sides.
struct SectionAxisEnds {
    int left = 0;
    int right = 0;
};

SectionAxisEnds SectionAxisEndsOf(const View& view)
{
    const QRect window = view.dc.Window();
    const int m = view.L(view.options.Style.DrawingUnit);
    return {window.x() + 2 * m, window.x() + window.width() - 2 * m};
}

}  // namespace

void DrawBladeAxes(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                   bool closedBearing, QColor colour)
{
    DeviceContext& dc = view.dc;
    const TY_TraceInfo& o = view.options;
    const int S = view.S;
    const int u = view.u;
    const QRect window = dc.Window();
    const int ox = window.x();
    const int oy = window.y();
    const int ex = window.width();
    const int ey = window.height();
    const int m = view.L(o.Style.DrawingUnit);
    const int xs = view.L(rudder.X);
    KeepTools keep(dc);
    SetAxesTools(view, colour, Qt::DashDotLine);

    const int right = ox + ex - 2 * m;
    const int left = ox + 2 * m;
    int top = oy - 2 * m;
    int ya = Trunc(oy + kPrintedBladeAxisLevel * ey);
    if (o.Style.ShowGraduations && !o.Style.ForPrinter) {
        ya = Trunc(oy + kScreenGraduatedBladeAxisLevel * ey);
        top = oy - 4 * m;
    }
    const int stockFoot = Trunc(ya / 1.4);
    dc.Line(xs, stockFoot, xs, top);

    dc.SetPen(colour, 0);
    dc.Line(left, ya, right, ya);
    if (o.ShowStockLabel) {
        dc.SetTextAlign(kAlignCenter | kAlignBaseline);
        dc.TextOut(xs - 14 * u, stockFoot + 4 * u, "Stock");
    }
    dc.SetTextAlign(kAlignBaseline);
    XAxisName(view, right - 4 * u, ya + 6 * u);
    dc.SetTextAlign(kAlignTop | kAlignCenter);

    const int step = GraduationStep(view, viewWidth, viewHeight);
    // The ticks first: the numbers keep clear of them.
    DrawTicksX(view, right, left, ya);
    DrawScaleNumbersX(view, step, right, left, ya);

    dc.SetTextAlign(kAlignCenter | kAlignBaseline);
    if (o.ShowBearingMarks) {
        const int hb = rudder.HBear(1) == 0 ? Trunc(std::abs(ey) / 60.0) : view.L(rudder.HBear(1));
        const int db = rudder.DiBear(1) == 0 ? Trunc(std::abs(ex) / 100.0) : view.L(rudder.DiBear(1));
        const int t = Trunc(std::abs(ex) / 50.0);
        const int xl = xs - Trunc(db / 2.0);
        const int labelX = xl - Trunc(db / 2.0) - 25 * u;
        const int y1 = view.L(rudder.ZMid(1));
        if (closedBearing)
            DrawBearingSymbolBox(view, xl, db, y1, hb, t, colour);
        else
            DrawBearingSymbol(view, xl, db, y1, hb, t, colour);
        dc.TextOut(labelX, y1 - 4 * u, "Z1");
        if (rudder.ZMid(2) - rudder.ZMid(1) > 0.001f) {
            const int y2 = view.L(rudder.ZMid(2));
            DrawBearingSymbol(view, xl, db, y2, hb, t, colour);
            dc.TextOut(labelX, y2 - 4 * u, "Z2");
        }
    }
    if (o.ShowConeMark) {
        const int hc = Trunc(std::abs(ey) / 60.0);
        const int dc1 = rudder.DiBear(1) == 0 ? Trunc(std::abs(ex) / 100.0)
                                              : Trunc(rudder.DiBear(1) / 2 * Single(S));
        const int t = Trunc(std::abs(ex) / 50.0);
        const int xc = xs - Trunc(dc1 / 2.0);
        if (rudder.ZCCMid > 0.001f) {
            const int yc = view.L(rudder.ZCCMid);
            DrawCouplingSymbol(view, xc, dc1, yc, hc, t, colour);
            dc.TextOut(xc - Trunc(dc1 / 2.0) - 25 * u, yc - 4 * u, "Zcc");
        }
    }
    DrawDotGrid(view, right, top, colour);
}

void DrawCouplingAxes(View& view, Single viewWidth, Single viewHeight, QColor colour)
{
    DeviceContext& dc = view.dc;
    const int S = view.S;
    const int u = view.u;
    const QRect window = dc.Window();
    const int ox = window.x();
    const int oy = window.y();
    const int ex = window.width();
    const int ey = window.height();
    const int m = Trunc(0.03 * ex);
    const int right = ox + ex - 2 * m;
    const int left = ox + 2 * m;
    const int top = oy - 2 * m;
    const int bottom = oy + ey + 2 * m;
    KeepTools keep(dc);
    SetAxesTools(view, colour, Qt::SolidLine);

    dc.Line(0, bottom, 0, top);
    dc.Line(left, 0, right, 0);
    dc.SetTextAlign(kAlignCenter | kAlignBaseline);
    dc.TextOut(-10 * u, top, "y");
    dc.SetTextAlign(kAlignBaseline);
    XAxisName(view, right - 4 * u, 6 * u);

    int step = GraduationStep(view, viewWidth, viewHeight);
    if (viewWidth < 9 || viewHeight < 9)
        step = S;
    if (view.options.Style.ShowGraduations) {
        // The ticks first: the numbers keep clear of them.
        DrawTicksX(view, right, left, 0);
        DrawTicksY(view, top, bottom, 0);
        DrawScaleNumbersX(view, step, right, left, 0, false);
        DrawScaleNumbersY(view, step, top, bottom, 0);
        // Both axes cross at the origin: its 0 stands in the corner below
        // and left of the crossing, clear of either.
        dc.SetTextAlign(kAlignTop | kAlignRight);
        WriteScaleNumber(view, -u, -u, QStringLiteral("0"), QPoint(1, 1), QPoint(-1, -1));
    }
    DrawDotGrid(view, right, top, colour);
}

void DrawSectionAxes(View& view, Single stockX, QColor colour)
{
    DeviceContext& dc = view.dc;
    const TY_TraceInfo& o = view.options;
    const int u = view.u;
    const QRect window = dc.Window();
    const int oy = window.y();
    const int ey = window.height();
    const int m = view.L(o.Style.DrawingUnit);
    const SectionAxisEnds ends = SectionAxisEndsOf(view);
    const int top = oy - 6 * m;
    const int bottom = oy + ey + 6 * m;
    const int xs = view.L(stockX);
    KeepTools keep(dc);
    SetAxesTools(view, colour, Qt::DashDotLine);

    dc.Line(xs, bottom, xs, top);
    dc.SetPen(colour, 0);
    dc.Line(ends.left, 0, ends.right, 0);
    if (o.ShowStockLabel) {
        dc.SetTextAlign(kAlignCenter | kAlignBaseline);
        dc.TextOut(xs, bottom - 14 * u, "Stock");
    }
    dc.SetTextAlign(kAlignBaseline);
    XAxisName(view, ends.right - 4 * u, 6 * u);
    if (o.Style.ShowGraduations)
        DrawTicksX(view, ends.right, ends.left, 0);
    DrawDotGrid(view, ends.right, top, colour);
}

void DrawSectionScaleNumbers(View& view, Single viewWidth, Single viewHeight, int level, QColor colour)
{
    if (!view.options.Style.ShowGraduations)
        return;
    const SectionAxisEnds ends = SectionAxisEndsOf(view);
    KeepTools keep(view.dc);
    SetAxesTools(view, colour, Qt::SolidLine);
    view.dc.SetTextAlign(kAlignTop | kAlignLeft);
    DrawScaleNumbersX(view, GraduationStep(view, viewWidth, viewHeight), ends.right, ends.left, std::min(level, 0));
}

}  // namespace rudder
