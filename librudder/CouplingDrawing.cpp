#include "CouplingDrawing.h"

#include "DrawPrimitives.h"
#include "ViewAxes.h"

namespace rudder {

namespace {

// A circle of the diameter around the stock axis, filled with the
// background colour.
void DrawCircularFlange(View& view, Single diameter, QColor colour)
{
    DeviceContext& dc = view.dc;
    KeepTools keep(dc);
    dc.SetBrush(dc.Painter().background().color());
    dc.SetPen(colour, 0);
    const int r = view.L(diameter / 2);
    dc.Ellipse(-r, r, r, -r);
}

// Each bolt a filled circle with a cross whose arms reach three quarters of
// its radius; the current bolt's cross in its own colour.
void DrawCouplingBolts(View& view, double diameter, const TY_Bolts& bolts, QColor outline, QColor mark,
                       QColor currentMark)
{
    DeviceContext& dc = view.dc;
    const ZArray<TY_PointUV>& centres = bolts.Nodexy;
    const double k = view.S * diameter / 2;
    KeepTools keep(dc);
    for (int i = centres.LBound(); i <= centres.UBound(); ++i) {
        const int cx = view.L(centres(i).u);
        const int cy = view.L(centres(i).v);
        const int left = Trunc(cx - k);
        const int right = Trunc(cx + k);
        const int top = Trunc(cy + k);
        const int bottom = cy - Trunc(k);
        dc.SetPen(outline, 0);
        dc.SetBrush(ColourOf(0xFFFF55));
        dc.Ellipse(left, top, right, bottom);
        dc.SetPen(i == bolts.CurBolt ? currentMark : mark, 0);
        dc.Line(Trunc(left + k / 4), Trunc(top - k), Trunc(right - k / 4), Trunc(top - k));
        dc.Line(Trunc(left + k), Trunc(top - k / 4), Trunc(left + k), Trunc(bottom + k / 4));
    }
}

// The flange, its nodes' marks, the bolts and the axes, then the nodes'
// numbers, which keep clear of them all.
void DrawFlangeCoupling(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight)
{
    const TY_TraceInfo& o = view.options;
    const TY_Flange& flange = rudder.Coupling.Flange;
    const bool nodeFlange = !flange.IsCircular && flange.FlangeNodes.IsDim();
    const bool marked = nodeFlange && (o.ShowFlangeNodes || o.ShowFlangeNodeNumbers);
    if (flange.IsCircular) {
        if (flange.FlangeDia != 0)
            DrawCircularFlange(view, flange.FlangeDia, kOutlineColour);
    } else if (nodeFlange) {
        DrawNodePolyline(view, flange.FlangeNodes);
    }
    if (marked) {
        DrawNodeMarks(view, flange.FlangeNodes);
        MarkCurrentNode(view, flange.FlangeNodes, flange.CurFlangeNode);
    }
    const TY_Bolts& bolts = flange.Bolts;
    if (bolts.Nodexy.IsDim() && (!bolts.BoltsByCount || bolts.BoltsNb != 0))
        DrawCouplingBolts(view, bolts.DiaB * 0.001, bolts, kOutlineColour, view.Colour(10), view.Colour(3));
    if (view.ShowsAxes())
        DrawCouplingAxes(view, viewWidth, viewHeight, view.Colour(0));
    if (marked)
        NumberNodes(view, flange.FlangeNodes);
}

}  // namespace

Long TraceCouplingView(QPainter* painter, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                       TY_TraceInfo* options)
{
    // Coupling drawings are small: their texts keep a unit of 1.
    return DrawView(painter, options, 1,
                    [&](View& view) { DrawFlangeCoupling(view, rudder, viewWidth, viewHeight); });
}

}  // namespace rudder
