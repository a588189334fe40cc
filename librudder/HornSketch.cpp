// The dimension sketch of the rudder horn on the blade view: the horn's
// outline with its height d, the "e at d/2" offset, the level z of the
// current horn section and the hatched hull line above it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "BladeDrawing.h"
#include "DrawPrimitives.h"

namespace rudder {

namespace {

// "d=" with the integer part and two truncated decimals of d.
QString HeightLabel(Single d)
{
    const int whole = int(d);
    const int hundredths = std::abs(Trunc(100 * d) % 100);
    return QString("d=%1.%2").arg(whole).arg(hundredths, 2, 10, QChar('0'));
}

}  // namespace

std::vector<SketchLabel> DrawDimensionLines(View& view, bool hornStep, const TY_HornData& horn, Single cutOutHeight,
                        QColor colour, QColor colour8, Single viewHeight, int zc)
{
    DeviceContext& dc = view.dc;
    const QRect window = dc.Window();
    const int ox = window.x();
    const int ex = window.width();
    const Single S = Single(view.S);
    const Single f = view.options.Style.DrawingUnit;

    const int M = Trunc(f * viewHeight * S);
    const int HV = Trunc(S * viewHeight);
    const int D = Trunc(S * horn.d);
    const int E = std::min(std::max(Trunc(S * cutOutHeight / 2), 0), D / 2);
    const int Hh = std::max(Trunc(S * (horn.ZMidHornUp - horn.ZMidHornLow)), 0);
    const int G = std::min(std::max(Trunc(S * cutOutHeight / 2), 0), (D - 2 * E) / 2);
    const bool step = hornStep && 2 * E < Hh && Hh < D;
    const int W = 2 * (ox + ex - M);

    const int x0 = ox + M + Trunc(W / 3.5);
    const int x1 = x0 + W / 6;
    const int x2 = x0 + W / 4;
    const int x3 = x1 + std::abs(x2 - x1) / 2;
    const int x4 = x0 + std::abs(x1 - x0) / 2;
    const int x5 = x2 + W / 8;
    const int x6 = x1 + std::abs(x5 - x1) / 2;
    const int y0 = -E;
    const int y2 = E;
    const int ym = D / 2;
    // The horn axis runs from (x3, y0) to (x6, D): a horn lower than one
    // logical unit has no height to run along.
    const long long rise = D - y0;
    if (rise == 0)
        return {};
    const int xa = int(x3 + (ym - y0) * (long long)(x6 - x3) / rise);
    const int xb = int(x3 + (Hh - y0) * (long long)(x6 - x3) / rise);

    KeepTools keep(dc);
    dc.SetPen(colour, 1);
    std::vector<SketchLabel> labels;

    // Outline of the horn.
    dc.MoveTo(x0, y0);
    dc.LineTo(x2, y0);
    dc.LineTo(x5, D);
    dc.MoveTo(x0, y0);
    dc.LineTo(x0, y2);
    dc.LineTo(x1, y2);
    if (step) {
        dc.LineTo(x1, Hh - G);
        dc.LineTo(x0, Hh - G);
        dc.LineTo(x0, Hh + G);
        dc.LineTo(x1, Hh + G);
    }
    dc.LineTo(x1, D);

    // Base line, mid-height mark on the axis, hull line, extension lines.
    dc.Line(x0, 0, x0 - W / 6, 0);
    dc.Line(xa - (xa - x1) / 2, ym, xa + (xa - x1) / 2, ym);
    dc.Line(x5, D, x0 - W / 6, D);
    dc.Line(x4, 0, x4, y0 - M);
    dc.Line(xa, ym, xa, y0 - M);

    // "e at d/2".
    const int yd = Trunc(y0 - 0.5 * M);
    DrawArrowhead(dc, Arrow::Left, x4, yd, W, HV);
    dc.Line(xa, yd, x4, yd);
    DrawArrowhead(dc, Arrow::Right, xa, yd, W, HV);
    labels.push_back({{x4 + std::abs(xa - x4) / 2, Trunc(y0 - 1.25 * M)}, QStringLiteral("e at d/2"), colour});

    // Height d.
    const int xd = x0 - W / 8;
    DrawArrowhead(dc, Arrow::Up, xd, D, W, HV);
    labels.push_back({{x0 - W / 5, D - std::abs(D) / 2}, HeightLabel(horn.d), colour});
    dc.Line(xd, D, xd, 0);
    DrawArrowhead(dc, Arrow::Down, xd, 0, W, HV);

    // Level of the current horn section.
    if (zc != 0) {
        const int xz = x0 - W / 20;
        dc.SetPen(colour8, 1);
        DrawArrowhead(dc, Arrow::Up, xz, zc, W, HV);
        labels.push_back({{x0 - W / 15, zc - std::abs(zc) / 2}, QStringLiteral("z"), colour8});
        dc.Line(xz, zc, xz, 0);
        dc.SetPen(colour, 1);
    }

    // Hatched hull above the horn.
    const int xh = x1 - W / 20;
    const int xe = x5 + W / 20;
    const int q = (xh - xe) / 20;
    dc.Line(xh, D, xe, D);
    dc.Line(xh, D - 2, xe, D - 2);
    for (int k = 0; k <= 20; ++k)
        dc.Line(xh - k * q, D - 2, xh - (k + 1) * q, D + M);

    // Horn axis, step level and base of the axis.
    dc.SetPen(colour, 0, Qt::DashDotLine);
    dc.Line(x3, 0, x6, D);
    if (step)
        dc.Line(x0, Hh, xb, Hh);
    dc.Line(x3, 0, x0, 0);
    return labels;
}

}  // namespace rudder
