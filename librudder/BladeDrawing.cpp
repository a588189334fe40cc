#include "BladeDrawing.h"

#include <vector>

#include "DrawPrimitives.h"
#include "GravityCenter.h"
#include "HornSectionNumbers.h"
#include "RudderTypes.h"
#include "ViewAxes.h"

namespace rudder {

namespace {

// The corners of zone z (logical units); none when it has no zone.
QPolygon PlateZoneCorners(const View& view, const ZArray<TY_Plate>& plates, int z)
{
    QPolygon points;
    if (z == 0 || !plates.InBounds(z) || !plates(z).Polygon.IsDim())
        return points;
    const ZArray<TY_PointUV>& polygon = plates(z).Polygon;
    for (int i = polygon.LBound(); i < polygon.UBound(); ++i)
        points << QPoint(view.L(polygon(i).u), view.L(polygon(i).v));
    return points;
}

// Zone z filled and outlined, masked over what lies below on the screen and
// merged on a printer.
void DrawPlateZone(View& view, const ZArray<TY_Plate>& plates, QColor colour, int z, bool printer)
{
    const QPolygon points = PlateZoneCorners(view, plates, z);
    if (points.size() < 3)
        return;
    DeviceContext& dc = view.dc;
    KeepTools keep(dc);
    const QPainter::CompositionMode mode = dc.Painter().compositionMode();
    dc.SetPen(colour, 0);
    dc.SetBrush(colour);
    dc.SetRasterOp(printer ? RasterOp::MergePen : RasterOp::MaskPen);
    dc.Polygon(points);
    dc.Painter().setCompositionMode(mode);
}

void DrawPlateZones(View& view, const TY_Blade& blade)
{
    const TY_TraceInfo& o = view.options;
    const ZArray<TY_Plate>& plates = blade.Plates;
    const bool printer = o.Style.ForPrinter != 0;
    const QColor highlight = view.Colour(11);
    const ZArray<Integer>& selection = o.Style.SelectedPlates;
    for (int z = plates.LBound(); z <= plates.UBound(); ++z) {
        if (o.Style.UseSelection && selection.IsDim()) {
            // Drawn once per entry: white passes change nothing under the
            // mask, a matching entry tints the zone.
            for (int k = selection.LBound(); k <= selection.UBound(); ++k) {
                const bool lit = selection(k) == z && !printer;
                DrawPlateZone(view, plates, lit ? highlight : kWhite, z, printer);
            }
        } else if (o.Style.UseSelection) {
            DrawPlateZone(view, plates, kWhite, z, printer);
        } else {
            const bool lit = z == blade.CurPlate && !printer;
            DrawPlateZone(view, plates, lit ? highlight : kWhite, z, printer);
        }
    }
}

// Each zone's number at its centroid, or as near as the zone allows clear
// of the webs and stiffeners drawn across it; a zone without area has no
// centroid, so no number.
void WritePlateNumbers(View& view, const ZArray<TY_Plate>& plates)
{
    KeepTextColour keepColour(view.dc);
    KeepTools keep(view.dc);
    view.dc.SetTextColour(kOutlineColour);
    view.SetFont(kWeightNormal);
    for (int z = plates.LBound(); z <= plates.UBound(); ++z) {
        const QPolygon zone = PlateZoneCorners(view, plates, z);
        const ZArray<TY_PointUV>& polygon = plates(z).Polygon;
        TY_PointUV centre;
        Single area = 0;
        if (zone.size() >= 3 && ComputeGravityCenter(polygon.begin(), polygon.Count(), centre, area))
            WriteZoneNumber(view, view.L(centre.u), view.L(centre.v), z, zone);
    }
}

// The drawn segments of one stiffener, with its number at the first of them.
void DrawStiffener(View& view, const TY_Stiffener& stiffener, int number, QColor colour, int width)
{
    const ZArray<TY_PointUV>& points = stiffener.CutPoints;
    if (!points.IsDim() || points.UBound() < 2)
        return;
    DeviceContext& dc = view.dc;
    KeepTextColour keepColour(dc);
    KeepTools keep(dc);
    view.SetFont(kWeightNormal);
    bool numbered = false;
    for (int i = points.LBound() + 1; i <= points.UBound(); ++i) {
        const bool drawn = stiffener.CutData.InBounds(i - 1) && stiffener.CutData(i - 1) != 0;
        if (!drawn)
            continue;
        const TY_PointUV& from = points(i - 1);
        DrawWorldLine(view, points(i), colour, from.u, from.v, Qt::SolidLine, width);
        if (!numbered && view.options.ShowStiffenerNumbers) {
            dc.SetTextColour(colour);
            WriteLabel(view, view.L(from.u) + 4 * view.u, view.L(from.v) + 2 * view.u, QString::number(number));
        }
        numbered = true;
    }
}

void DrawStiffeners(View& view, const TY_Blade& blade)
{
    const ZArray<TY_Stiffener>& stiffeners = blade.Stiffeners;
    const QColor c6 = view.Colour(6);
    KeepTools keep(view.dc);
    view.dc.SetPen(c6, 0);
    view.dc.SetBrush(c6);
    for (int i = stiffeners.LBound(); i <= stiffeners.UBound(); ++i)
        DrawStiffener(view, stiffeners(i), i, c6, 1);
    const int current = blade.CurStiffener;
    if (current != 0 && view.options.ShowStiffenerNumbers && stiffeners.InBounds(current))
        DrawStiffener(view, stiffeners(current), current, view.Colour(8), 2);
}

// A section level: its height (m) and the number it is labelled with.
struct SectionLevel {
    Single z = 0;
    int number = 0;
};

// A level line from rightX - 45u to leftX, labelled "S n" near its right
// end; a level without a number has no label.
void DrawSectionMark(View& view, const SectionLevel& level, int leftX, int rightX, QColor colour, int width,
                     bool label)
{
    const Single s = Single(view.S);
    const int y = view.L(level.z);
    const TY_PointUV to{Single(leftX) / s, level.z};
    DrawWorldLine(view, to, colour, Single(rightX - 45 * view.u) / s, level.z, Qt::SolidLine, width);
    if (!label || level.number == 0)
        return;
    view.dc.SetTextColour(colour);
    WriteLabel(view, rightX - 40 * view.u, y - 3 * view.u, QString("S %1").arg(level.number));
}

// Every level in colour 6, then the current one (its place in levels from
// 1; 0: none) again in colour 8.
void DrawSectionLevels(View& view, const std::vector<SectionLevel>& levels, int leftX, int rightX, bool label,
                       int current)
{
    const QColor c6 = view.Colour(6);
    for (const SectionLevel& level : levels)
        DrawSectionMark(view, level, leftX, rightX, c6, 1, label);
    if (current >= 1 && current <= int(levels.size()) && label)
        DrawSectionMark(view, levels[size_t(current) - 1], leftX, rightX, view.Colour(8), 2, label);
}

// The blade sections, numbered in their list.
std::vector<SectionLevel> BladeSectionLevels(const ZArray<TY_BladeSection>& sections)
{
    std::vector<SectionLevel> levels;
    for (const TY_BladeSection& section : sections)
        levels.push_back({section.z, int(levels.size()) + 1});
    return levels;
}

// The horizontal horn sections in HornSectH, each numbered by its place in
// the horn's section list, as the user knows it.
std::vector<SectionLevel> HornSectionLevels(const TY_HornData& horn)
{
    std::vector<SectionLevel> levels;
    for (const TY_HornSectionH& section : horn.HornSectH)
        levels.push_back({section.ZLoc, HornListPosition(horn, Integer(levels.size() + 1))});
    return levels;
}

void DrawLevels(View& view, const std::vector<SectionLevel>& levels, int leftX, int rightX, bool label,
                int current)
{
    KeepTextColour keepColour(view.dc);
    KeepTools keep(view.dc);
    view.dc.SetTextColour(kOutlineColour);
    view.SetFont(kWeightNormal);
    DrawSectionLevels(view, levels, leftX, rightX, label, current);
}

void DrawHornSketch(View& view, const TY_RudderData& rudder, Single viewHeight)
{
    const TY_HornData& horn = rudder.Horn;
    // The level of the current section, when it is a horizontal one.
    const Integer current = HornSectHAt(horn, horn.CurHornSection);
    const int zc = current != 0 ? view.L(horn.HornSectH(current).ZLoc) : 0;
    KeepTools keep(view.dc);
    view.SetFont(kWeightNormal);
    DrawDimensionLines(view, codes::RudderTypeHasUpperHornBearing(rudder.eRudderType), horn, rudder.Blade.Contour.HCutLow,
                       kOutlineColour, view.Colour(8), viewHeight, zc);
}

void DrawHornLevels(View& view, const TY_RudderData& rudder, Single viewHeight)
{
    const TY_TraceInfo& o = view.options;
    const TY_HornData& horn = rudder.Horn;
    if (horn.d == 0)
        return;
    if (o.ShowHornDimensions)
        DrawHornSketch(view, rudder, viewHeight);
    if (o.ShowHornLevels && horn.HornSectH.IsDim()) {
        const QRect window = view.dc.Window();
        const int p = Trunc(o.Style.DrawingUnit * viewHeight * Single(view.S));
        DrawLevels(view, HornSectionLevels(horn), window.x() + p, window.x() + window.width() - p,
                   o.ShowHornLevelLabels, HornSectHAt(horn, horn.CurHornSection));
    }
}

// Every line first, then the node and zone numbers, which keep clear of
// them.
void DrawBlade(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight)
{
    const TY_TraceInfo& o = view.options;
    const TY_Blade& blade = rudder.Blade;
    const QRect window = view.dc.Window();

    if (view.ShowsAxes())
        DrawBladeAxes(view, rudder, viewWidth, viewHeight, codes::RudderTypeIsHornSpringCase(rudder.eRudderType),
                      view.Colour(1));
    const bool plates = o.ShowPlates && blade.Plates.IsDim();
    if (plates)
        DrawPlateZones(view, blade);
    if (o.ShowStiffeners && blade.Stiffeners.IsDim())
        DrawStiffeners(view, blade);

    const ZArray<TY_PointUV>& contour = blade.Contour.Nodes;
    if (o.ShowOutline)
        DrawNodePolyline(view, contour);

    if (o.ShowBladeLevels && blade.Sections.IsDim()) {
        const int m = Trunc(Single(view.S) * o.Style.DrawingUnit * 2);
        DrawLevels(view, BladeSectionLevels(blade.Sections), window.x() + 6 * m,
                   window.x() + window.width() - 6 * m, o.ShowBladeLevelLabels, blade.CurSection);
    }
    DrawHornLevels(view, rudder, viewHeight);

    if (o.ShowNodeMarks || o.ShowNodeNumbers)
        DrawNodeMarkers(view, contour, blade.Contour.CurNode);
    if (plates && o.ShowPlateNumbers)
        WritePlateNumbers(view, blade.Plates);
}

}  // namespace

Long TraceBladeView(QPainter* painter, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                    TY_TraceInfo* options)
{
    return DrawView(painter, options, 2, [&](View& view) { DrawBlade(view, rudder, viewWidth, viewHeight); });
}

}  // namespace rudder
