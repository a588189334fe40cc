#include "SectionDrawing.h"

#include <cmath>
#include <functional>
#include <optional>

#include "DrawPrimitives.h"
#include "LabelPlacement.h"
#include "ViewAxes.h"

namespace rudder {

namespace {

// A per-segment or per-web value; a list shorter than the nodes or webs
// reads as 0 for what it lacks.
template <class T>
T ValueAt(const ZArray<T>& list, int i)
{
    return list.InBounds(i) ? list(i) : T{};
}

// The arc between two nodes, a parabola in x of curvature k through both:
// y = y0 + k (x - x0)^2 + (dy / dx - k dx)(x - x0), drawn in 20 pieces
// with one pen (a pen set for each piece made a printed section's pages
// hold the pen again before each piece).
void DrawCurveBetweenNodes(View& view, const TY_PointUV& first, const TY_PointUV& second, Single k,
                           QColor colour)
{
    const Single dx = second.u - first.u;
    const Single dy = second.v - first.v;
    if (std::fabs(dx) < 0.00001f) {
        DrawWorldLine(view, second, colour, first.u, first.v, Qt::SolidLine, 1);
        return;
    }
    KeepTools keep(view.dc);
    view.dc.SetPen(colour, 1, Qt::SolidLine);
    TY_PointUV previous = first;
    for (int j = 1; j <= 20; ++j) {
        const Single x = first.u + Single(j) * dx / 20;
        const Single t = x - first.u;
        const TY_PointUV next{x, first.v + k * t * t + (dy / dx - k * dx) * t};
        view.dc.Line(view.L(previous.u), view.L(previous.v), view.L(next.u), view.L(next.v));
        previous = next;
    }
}

TY_PointUV Mirrored(const TY_PointUV& p)
{
    return TY_PointUV{p.u, -p.v};
}

// Segments of a half contour: node i to i + 1 for each drawn i, above the
// chord and, where asked, mirrored below it with the opposite curvature.
// The segment ending at the current node is drawn in colour 3.
void DrawHalfContours(View& view, const ZArray<TY_PointUV>& nodes, const ZArray<Single>& arcCoef,
                      int currentNode, const std::function<bool(int)>& drawn,
                      const std::function<bool(int)>& mirrored)
{
    const QColor c3 = view.Colour(3);
    for (int i = nodes.LBound(); i < nodes.UBound(); ++i) {
        if (drawn(i))
            DrawCurveBetweenNodes(view, nodes(i), nodes(i + 1), ValueAt(arcCoef, i),
                                  i == currentNode - 1 ? c3 : kOutlineColour);
    }
    for (int i = nodes.LBound(); i < nodes.UBound(); ++i) {
        if (drawn(i) && mirrored(i))
            DrawCurveBetweenNodes(view, Mirrored(nodes(i)), Mirrored(nodes(i + 1)), -ValueAt(arcCoef, i),
                                  i == currentNode - 1 ? c3 : kOutlineColour);
    }
}

// The grey of a web's face: light on screen. On paper it stands out from
// the paper (4.5:1) and the black lines over it stand out from it (4.6:1),
// and a monochrome printer, which prints what is darker than half grey
// black, prints it.
const QColor kScreenWebFill = ColourOf(0xD0D0D0);
const QColor kPrintedWebFill = ColourOf(0x767676);

// A grey web face between two abscissae and four levels (logical).
void DrawWebPolygon(View& view, int leftX, int rightX, int leftTop, int rightTop, int rightBottom,
                    int leftBottom, QColor colour, int width)
{
    KeepTools keep(view.dc);
    view.dc.SetPen(colour, width);
    view.dc.SetBrush(view.options.Style.ForPrinter ? kPrintedWebFill : kScreenWebFill);
    view.dc.Polygon(QPolygon({QPoint(leftX, leftBottom), QPoint(leftX, leftTop), QPoint(rightX, rightTop),
                              QPoint(rightX, rightBottom)}));
}

struct WebLists {
    const ZArray<Single>& pos;
    const ZArray<Single>& thick;  // mm
    const ZArray<Single>& faceY1;
    const ZArray<Single>& faceY2;
    const ZArray<Single>* hole;  // null: the webs have no holes
    int current;
};

// Where a web is drawn (logical units): its sides, the levels of its faces
// and of its hole's edge, and whether it is the current one.
struct WebPlace {
    int middleX = 0;
    int leftX = 0;
    int rightX = 0;
    int b = 0;
    int e = 0;
    int g = 0;
    bool aroundHole = false;  // cut in two around a hole that leaves plate above and below
    bool current = false;
    bool HasFaces() const { return b != 0 && e != 0; }
};

// Web w drawn twice as wide as it is thick between the contour's distances
// from the chord at its faces; a hole as high as the faces leaves no web.
// It is the current one only where the webs are named.
WebPlace PlaceOfWeb(const View& view, const WebLists& webs, int w, bool named)
{
    const double S = view.S;
    const Single x = webs.pos(w);
    const Single t = ValueAt(webs.thick, w);
    Single y1 = ValueAt(webs.faceY1, w);
    Single y2 = ValueAt(webs.faceY2, w);
    const Single h = webs.hole ? ValueAt(*webs.hole, w) : 0;
    if (h != 0 && h / 2 >= y1 && h / 2 >= y2) {
        y1 = 0;
        y2 = 0;
    }
    WebPlace place;
    place.middleX = view.L(x);
    place.leftX = Trunc((x - 2 * t * 0.001 / 2) * S);
    place.rightX = Trunc((x + 2 * t * 0.001 / 2) * S);
    place.b = view.L(y1);
    place.e = view.L(y2);
    place.g = view.L(h / 2);
    place.aroundHole = h != 0 && h / 2 < y1 && h / 2 < y2;
    place.current = w == webs.current && webs.current != 0 && named;
    return place;
}

// The webs, the current one (where they are named) in colour 8 and wider.
void DrawWebs(View& view, const WebLists& webs, bool named)
{
    const QColor c6 = view.Colour(6);
    const QColor c8 = view.Colour(8);
    for (int w = webs.pos.LBound(); w <= webs.pos.UBound(); ++w) {
        const WebPlace p = PlaceOfWeb(view, webs, w, named);
        const QColor colour = p.current ? c8 : c6;
        const int width = p.current ? 2 : 1;
        if (p.aroundHole) {
            DrawWebPolygon(view, p.leftX, p.rightX, p.b, p.e, p.g, p.g, colour, width);
            DrawWebPolygon(view, p.leftX, p.rightX, -p.g, -p.g, -p.e, -p.b, colour, width);
        } else if (p.HasFaces()) {
            DrawWebPolygon(view, p.leftX, p.rightX, p.b, p.e, -p.e, -p.b, colour, width);
        }
    }
}

// Each web with faces named "Wn" below the section, in its colour.
void WriteWebNames(View& view, const WebLists& webs)
{
    DeviceContext& dc = view.dc;
    KeepTextColour keepColour(dc);
    KeepTools keep(dc);
    view.SetFont(kWeightNormal);
    for (int w = webs.pos.LBound(); w <= webs.pos.UBound(); ++w) {
        const WebPlace p = PlaceOfWeb(view, webs, w, true);
        if (!p.HasFaces())
            continue;
        dc.SetTextColour(p.current ? view.Colour(8) : view.Colour(6));
        WriteLabel(view, p.middleX - 8 * view.u, -p.b - 20 * view.u, QString("W%1").arg(w));
    }
}

// The contour, the webs and the nodes' marks, then the webs' names and the
// nodes' numbers, which keep clear of them all.
void DrawBladeSection(View& view, const TY_BladeSection& section)
{
    const TY_TraceInfo& o = view.options;
    KeepTextColour keepColour(view.dc);
    view.dc.SetTextColour(view.Colour(1));
    if (section.Nodes.IsDim())
        DrawHalfContours(
            view, section.Nodes, section.ArcCoef, section.CurNode,
            [&](int i) { return ValueAt(section.Thick, i) != 0; },
            [&](int i) { return ValueAt(section.Sym, i) != 0; });
    const WebLists webs{section.WebPos,    section.WebThick, section.WebFaceY1,
                        section.WebFaceY2, &section.WebHole, section.CurWeb};
    const bool drawsWebs = section.WebPos.IsDim() && (o.ShowSectionWebs || o.ShowSectionWebNumbers);
    if (drawsWebs)
        DrawWebs(view, webs, o.ShowSectionWebNumbers != 0);
    DrawNodeMarks(view, section.Nodes);
    if (drawsWebs && o.ShowSectionWebNumbers)
        WriteWebNames(view, webs);
    NumberNodes(view, section.Nodes);
    MarkCurrentNode(view, section.Nodes, section.CurNode);
}

void DrawHornSection(View& view, const TY_HornSectionH& section)
{
    const TY_TraceInfo& o = view.options;
    KeepTextColour keepColour(view.dc);
    view.dc.SetTextColour(kOutlineColour);
    if (!section.Nodes.IsDim())
        return;
    // Every segment of a horn section is drawn, on both sides.
    auto always = [](int) { return true; };
    DrawHalfContours(view, section.Nodes, section.ArcCoef, section.CurNode, always, always);
    const WebLists webs{section.WebPos, section.WebThick, section.WebFaceY1, section.WebFaceY2, nullptr, section.CurWeb};
    const bool drawsWebs = o.ShowHornWebNumbers && section.WebPos.IsDim();
    if (drawsWebs)
        DrawWebs(view, webs, true);
    if (o.ShowHornNodeNumbers)
        DrawNodeMarks(view, section.Nodes);
    if (drawsWebs)
        WriteWebNames(view, webs);
    if (o.ShowHornNodeNumbers) {
        NumberNodes(view, section.Nodes);
        MarkCurrentNode(view, section.Nodes, section.CurNode);
    }
}

// The horizontal horn section that the current entry of the section index
// names; null when there is none.
const TY_HornSectionH* CurrentHornSection(const TY_HornData& horn)
{
    if (!horn.SectionIndex.InBounds(horn.CurHornSection))
        return nullptr;
    const TY_HornSectionRef& entry = horn.SectionIndex(horn.CurHornSection);
    if (!entry.IsHorizontal || !horn.HornSectH.InBounds(entry.Section))
        return nullptr;
    return &horn.HornSectH(entry.Section);
}

void DrawSections(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight)
{
    const TY_TraceInfo& o = view.options;
    const TY_Blade& blade = rudder.Blade;
    if (view.ShowsAxes())
        DrawSectionAxes(view, rudder.X, view.Colour(0));
    // What the sections draw is measured: the scale's numbers go under it.
    view.dc.ResetInkedBox();

    if (o.ShowSectionNodes && blade.Sections.InBounds(blade.CurSection))
        DrawBladeSection(view, blade.Sections(blade.CurSection));
    if (o.ShowHornNodes) {
        if (const TY_HornSectionH* section = CurrentHornSection(rudder.Horn))
            DrawHornSection(view, *section);
    }
    if (view.ShowsAxes()) {
        // The scale's numbers go under what the sections drew; the axes'
        // labels, free to move, are written after them.
        const std::optional<QRectF> drawn = view.dc.InkedBox();
        DrawSectionScaleNumbers(view, viewWidth, viewHeight, drawn ? Trunc(drawn->top()) : 0, view.Colour(0));
        WriteSectionAxesLabels(view, rudder.X, view.Colour(0));
    }
}

}  // namespace

Long TraceSectionView(QPainter* painter, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                      TY_TraceInfo* options)
{
    return DrawView(painter, options, 2, [&](View& view) { DrawSections(view, rudder, viewWidth, viewHeight); });
}

}  // namespace rudder
