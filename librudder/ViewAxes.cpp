/*
 * Lays out and draws the axes of the blade, coupling and section views in logical units with y
 * upward, so a window's height is negative and its top is the larger y. The blade and section
 * views take several calls: the lines first, then the labels and numbers, which keep clear of what
 * is drawn by then. Each call works its places out again from the window and the record, so calls
 * for one view need the same mapping and the same arguments. The coupling view draws lines,
 * numbers and names in a single call.
 */
#include "ViewAxes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "DrawPrimitives.h"
#include "LabelPlacement.h"

namespace rudder {

namespace {

// Distance between written numbers: 2 m, 5 m beyond 40 m, 10 m beyond 100 m.
int GraduationStep(const View& view, Single viewWidth, Single viewHeight)
{
    // Either side alone can widen the step, and the limits themselves do not: a view of 60 by 10 m
    // gets 5 m, one of exactly 40 by 40 m still 2 m.
    if (viewWidth > 100 || viewHeight > 100)
        return 10 * view.S;
    if (viewWidth > 40 || viewHeight > 40)
        return 5 * view.S;
    return 2 * view.S;
}

void DrawDotGrid(View& view, int right, int top, QColor colour)
{
    const int g = view.options.GridSpacing;
    // Besides meaning no grid, a spacing of 0 would keep the loops below from ever advancing.
    if (g <= 0)
        return;
    QPolygon dots;
    const int lastX = GraduationEnd(right, g);
    const int lastY = GraduationEnd(top, g);
    // Both loops start one spacing from the origin, so dots stand only right of and above it, none
    // on the lines x = 0 or y = 0.
    for (int x = g; x <= lastX; x += g)
        for (int y = g; y <= lastY; y += g)
            dots << QPoint(x, y);
    // The dots are gathered first and handed over in one call instead of one call a dot.
    view.dc.SetPixels(dots, colour);
}

// The name "x" of the horizontal axis, left aligned on its base line at
// (x, y), moved left where it would come within two device pixels of the
// window's right side, and where it reads clear (WriteLabel).
void XAxisName(View& view, int x, int y)
{
    const QRect window = view.dc.Window();
    // Rounded up so that the gap never falls short of a device pixel: at 0.3 device units per
    // logical unit, 1 / 0.3 gives 4 logical units, and the two pixels kept free are 8.
    const int pixel = int(std::ceil(1 / view.dc.DeviceUnitsPerLogicalX()));
    const int end = window.x() + window.width() - 2 * pixel;
    const QString name = QStringLiteral("x");
    WriteLabel(view, std::min(x, end - view.dc.TextExtent(name).width()), y, name);
}

// Changes the context's font, text colour and pen without putting them back, so the callers set up
// KeepTools beforehand.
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

// The chord line, its ticks, its numbers and the name "x" take their ends from here, which keeps
// them in step when the margin changes.
SectionAxisEnds SectionAxisEndsOf(const View& view)
{
    const QRect window = view.dc.Window();
    const int m = view.L(view.options.Style.DrawingUnit);
    return {window.x() + 2 * m, window.x() + window.width() - 2 * m};
}

}  // namespace

namespace {

// Where the blade view's axes and symbols stand (logical units).
struct BladeAxesPlaces {
    int left = 0;
    int right = 0;
    int top = 0;
    int ya = 0;         // the horizontal axis
    int xs = 0;         // the stock axis
    int stockFoot = 0;  // its lower end
    int step = 0;       // between the scale's numbers
    // The bearings' symbols: the lower one's left side, width, height and
    // tick, the levels of both (the upper one where it is above the lower),
    // and where their labels are centred.
    int xl = 0;
    int db = 0;
    int hb = 0;
    int t = 0;
    int y1 = 0;
    std::optional<int> y2;
    int bearingLabelX = 0;
    // The coupling's symbol, where there is one.
    std::optional<int> yc;
    // The symbol's left side, width and height; like the bearings' symbols it is centred on the
    // stock axis.
    int xc = 0;
    int dc = 0;
    int hc = 0;
    int couplingLabelX = 0;
};

// Works the places out without drawing, for both DrawBladeAxes and WriteBladeAxesLabels: a place
// changed here moves a line and its label together.
BladeAxesPlaces BladeAxesOf(const View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight)
{
    const TY_TraceInfo& o = view.options;
    const int S = view.S;
    const int u = view.u;
    const QRect window = view.dc.Window();
    const int ox = window.x();
    const int oy = window.y();
    const int ex = window.width();
    const int ey = window.height();
    const int m = view.L(o.Style.DrawingUnit);
    BladeAxesPlaces p;
    p.xs = view.L(rudder.X);
    p.right = ox + ex - 2 * m;
    p.left = ox + 2 * m;
    p.top = oy - 2 * m;
    // The height is negative, so this goes down from the top: with oy = 0 and ey = -1000 the axis
    // lies at -900, or at -950 when graduated on screen. A printed view stays at -900 even with
    // graduations.
    p.ya = Trunc(oy + kPrintedBladeAxisLevel * ey);
    if (o.Style.ShowGraduations && !o.Style.ForPrinter) {
        p.ya = Trunc(oy + kScreenGraduatedBladeAxisLevel * ey);
        p.top = oy - 4 * m;
    }
    // With the horizontal axis at -900 the stock axis ends at -642, short of it; the division only
    // shortens it this way while ya is negative.
    p.stockFoot = Trunc(p.ya / 1.4);
    p.step = GraduationStep(view, viewWidth, viewHeight);

    // A height or diameter of 0 in the record counts as not given, and the symbol takes its size
    // from the window instead: 15 units wide in a window 1500 wide.
    p.hb = rudder.HBear(1) == 0 ? Trunc(std::abs(ey) / 60.0) : view.L(rudder.HBear(1));
    p.db = rudder.DiBear(1) == 0 ? Trunc(std::abs(ex) / 100.0) : view.L(rudder.DiBear(1));
    p.t = Trunc(std::abs(ex) / 50.0);
    p.xl = p.xs - Trunc(p.db / 2.0);
    // Half a symbol's width and 25 text units left of the symbol's left side: with xs = 0, db = 20
    // and u = 2, xl is -10 and the label is centred at -70.
    p.bearingLabelX = p.xl - Trunc(p.db / 2.0) - 25 * u;
    p.y1 = view.L(rudder.ZMid(1));
    // The second bearing must lie more than 1 mm above the first; at the same level or below it y2
    // stays empty, and both its symbol and its label are left out.
    if (rudder.ZMid(2) - rudder.ZMid(1) > 0.001f)
        p.y2 = view.L(rudder.ZMid(2));

    p.hc = Trunc(std::abs(ey) / 60.0);
    // Half the bearing's diameter when that is given: 0.5 m at 100 units a metre makes 25 here
    // against 50 for the bearing. Without a diameter both symbols get the same width.
    p.dc = rudder.DiBear(1) == 0 ? Trunc(std::abs(ex) / 100.0) : Trunc(rudder.DiBear(1) / 2 * Single(S));
    p.xc = p.xs - Trunc(p.dc / 2.0);
    p.couplingLabelX = p.xc - Trunc(p.dc / 2.0) - 25 * u;
    // A level of 1 mm or less, negative ones included, means no coupling to mark.
    if (rudder.ZCCMid > 0.001f)
        p.yc = view.L(rudder.ZCCMid);
    return p;
}

}  // namespace

void DrawBladeAxes(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                   bool closedBearing, QColor colour)
{
    DeviceContext& dc = view.dc;
    const TY_TraceInfo& o = view.options;
    const BladeAxesPlaces p = BladeAxesOf(view, rudder, viewWidth, viewHeight);
    KeepTools keep(dc);
    SetAxesTools(view, colour, Qt::DashDotLine);
    dc.Line(p.xs, p.stockFoot, p.xs, p.top);
    // The dash-dot style is for the stock axis alone; the pen is set anew before the horizontal
    // axis and its ticks.
    dc.SetPen(colour, 0);
    dc.Line(p.left, p.ya, p.right, p.ya);
    DrawTicksX(view, p.right, p.left, p.ya);
    if (o.ShowBearingMarks) {
        if (closedBearing)
            DrawBearingSymbolBox(view, p.xl, p.db, p.y1, p.hb, p.t, colour);
        else
            DrawBearingSymbol(view, p.xl, p.db, p.y1, p.hb, p.t, colour);
        // The upper bearing keeps the ordinary symbol even when the lower one is closed.
        if (p.y2)
            DrawBearingSymbol(view, p.xl, p.db, *p.y2, p.hb, p.t, colour);
    }
    if (o.ShowConeMark && p.yc)
        DrawCouplingSymbol(view, p.xc, p.dc, *p.yc, p.hc, p.t, colour);
    DrawDotGrid(view, p.right, p.top, colour);
}

void WriteBladeAxesLabels(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                          QColor colour)
{
    DeviceContext& dc = view.dc;
    const TY_TraceInfo& o = view.options;
    const int u = view.u;
    const BladeAxesPlaces p = BladeAxesOf(view, rudder, viewWidth, viewHeight);
    KeepTools keep(dc);
    KeepTextColour keepColour(dc);
    SetAxesTools(view, colour, Qt::SolidLine);
    dc.SetTextAlign(kAlignTop | kAlignCenter);
    // The numbers go first and their band is kept, so that the names written after them stay clear
    // of the whole row.
    if (const std::optional<QRect> band = DrawScaleNumbersX(view, p.step, p.right, p.left, p.ya))
        view.drawn.KeepBand(*band);
    dc.SetTextAlign(kAlignCenter | kAlignBaseline);
    if (o.ShowStockLabel)
        WriteAlignedLabel(view, p.xs - 14 * u, p.stockFoot + 4 * u, QStringLiteral("Stock"));
    if (o.ShowBearingMarks) {
        WriteAlignedLabel(view, p.bearingLabelX, p.y1 - 4 * u, QStringLiteral("Z1"));
        if (p.y2)
            WriteAlignedLabel(view, p.bearingLabelX, *p.y2 - 4 * u, QStringLiteral("Z2"));
    }
    if (o.ShowConeMark && p.yc)
        WriteAlignedLabel(view, p.couplingLabelX, *p.yc - 4 * u, QStringLiteral("Zcc"));
    // XAxisName shifts the name left by its full width, which is right only for left-aligned text,
    // so the centring has to go first.
    dc.SetTextAlign(kAlignBaseline);
    XAxisName(view, p.right - 4 * u, p.ya + 6 * u);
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
    // The margin is 3 % of the window's width here, not the style's drawing unit: in a window 1000
    // wide it is 30, and the axes stop 60 units inside each side.
    const int m = Trunc(0.03 * ex);
    const int right = ox + ex - 2 * m;
    const int left = ox + 2 * m;
    const int top = oy - 2 * m;
    const int bottom = oy + ey + 2 * m;
    KeepTools keep(dc);
    SetAxesTools(view, colour, Qt::SolidLine);

    dc.Line(0, bottom, 0, top);
    dc.Line(left, 0, right, 0);
    int step = GraduationStep(view, viewWidth, viewHeight);
    // One short side is enough and overrides the step chosen above: a view of 20 by 8 m is
    // numbered every metre, not every 2 m.
    if (viewWidth < 9 || viewHeight < 9)
        step = S;
    const bool graduated = view.options.Style.ShowGraduations != 0;
    if (graduated) {
        DrawTicksX(view, right, left, 0);
        DrawTicksY(view, top, bottom, 0);
    }
    // The lines first: the numbers keep clear of them, and the names of
    // them and of the numbers' bands.
    if (graduated) {
        const std::optional<QRect> x = DrawScaleNumbersX(view, step, right, left, 0, false);
        const std::optional<QRect> y = DrawScaleNumbersY(view, step, top, bottom, 0);
        // Both axes cross at the origin: its 0 stands in the corner below
        // and left of the crossing, clear of either.
        dc.SetTextAlign(kAlignTop | kAlignRight);
        WriteScaleNumber(view, -u, -u, QStringLiteral("0"), QPoint(1, 1), QPoint(-1, -1));
        // The bands once every number of both is written: each scale's
        // numbers come near the other's at the origin.
        for (const std::optional<QRect>& band : {x, y})
            if (band)
                view.drawn.KeepBand(*band);
    }
    dc.SetTextAlign(kAlignCenter | kAlignBaseline);
    WriteAlignedLabel(view, -10 * u, top, QStringLiteral("y"));
    dc.SetTextAlign(kAlignBaseline);
    XAxisName(view, right - 4 * u, 6 * u);
    DrawDotGrid(view, right, top, colour);
}

void DrawSectionAxes(View& view, Single stockX, QColor colour)
{
    DeviceContext& dc = view.dc;
    const TY_TraceInfo& o = view.options;
    const QRect window = dc.Window();
    const int oy = window.y();
    const int ey = window.height();
    const int m = view.L(o.Style.DrawingUnit);
    const SectionAxisEnds ends = SectionAxisEndsOf(view);
    // Six margins in from the top and the bottom: with oy = 500, ey = -1000 and m = 10 the stock
    // axis runs from -440 to 440.
    const int top = oy - 6 * m;
    const int bottom = oy + ey + 6 * m;
    const int xs = view.L(stockX);
    KeepTools keep(dc);
    SetAxesTools(view, colour, Qt::DashDotLine);
    dc.Line(xs, bottom, xs, top);
    dc.SetPen(colour, 0);
    dc.Line(ends.left, 0, ends.right, 0);
    if (o.Style.ShowGraduations)
        DrawTicksX(view, ends.right, ends.left, 0);
    DrawDotGrid(view, ends.right, top, colour);
}

void WriteSectionAxesLabels(View& view, Single stockX, QColor colour)
{
    DeviceContext& dc = view.dc;
    const int u = view.u;
    // Must stay the same foot as in DrawSectionAxes, since the label below is placed from it.
    const int bottom = dc.Window().y() + dc.Window().height() + 6 * view.L(view.options.Style.DrawingUnit);
    KeepTools keep(dc);
    KeepTextColour keepColour(dc);
    SetAxesTools(view, colour, Qt::SolidLine);
    if (view.options.ShowStockLabel) {
        dc.SetTextAlign(kAlignCenter | kAlignBaseline);
        // Below the foot of the axis, in the room its six margins leave: a foot at -440 with u = 2
        // puts the base line at -468.
        WriteAlignedLabel(view, view.L(stockX), bottom - 14 * u, QStringLiteral("Stock"));
    }
    dc.SetTextAlign(kAlignBaseline);
    XAxisName(view, SectionAxisEndsOf(view).right - 4 * u, 6 * u);
}

void DrawSectionScaleNumbers(View& view, Single viewWidth, Single viewHeight, int level, QColor colour)
{
    if (!view.options.Style.ShowGraduations)
        return;
    const SectionAxisEnds ends = SectionAxisEndsOf(view);
    KeepTools keep(view.dc);
    SetAxesTools(view, colour, Qt::SolidLine);
    view.dc.SetTextAlign(kAlignTop | kAlignLeft);
    // The level is capped at the chord: a section ending at -80 has its numbers under -80, while a
    // level of 30 is taken as 0.
    if (const std::optional<QRect> band = DrawScaleNumbersX(view, GraduationStep(view, viewWidth, viewHeight),
                                                            ends.right, ends.left, std::min(level, 0)))
        view.drawn.KeepBand(*band);
}

}  // namespace rudder
