#include "BladeDrawing.h"

#include <optional>
#include <vector>

#include "DrawPrimitives.h"
#include "GravityCenter.h"
#include "HornSectionNumbers.h"
#include "LabelPlacement.h"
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

// The centroid of a zone's polygon (logical units), worked out from its
// first corner: the products of coordinates metres from the origin lose, in
// single precision, the whole area of a zone a fraction of a millimetre
// wide. None for a zone without area.
std::optional<QPoint> ZoneCentroid(const View& view, const ZArray<TY_PointUV>& polygon)
{
    const TY_PointUV first = polygon(polygon.LBound());
    std::vector<TY_PointUV> fromFirst;
    for (int i = polygon.LBound(); i <= polygon.UBound(); ++i)
        fromFirst.push_back({polygon(i).u - first.u, polygon(i).v - first.v});
    TY_PointUV centre;
    Single area = 0;
    if (!ComputeGravityCenter(fromFirst.data(), Long(fromFirst.size()), centre, area))
        return std::nullopt;
    return QPoint(view.L(first.u + centre.u), view.L(first.v + centre.v));
}

// Each zone's number at its centroid, or as near as the zone allows clear
// of the webs and stiffeners drawn across it, or with a leader; a zone
// without area has no centroid, so no number.
void WritePlateNumbers(View& view, const ZArray<TY_Plate>& plates)
{
    KeepTextColour keepColour(view.dc);
    KeepTools keep(view.dc);
    view.dc.SetTextColour(kOutlineColour);
    view.SetFont(kWeightNormal);
    std::vector<ZoneNumber> numbers;
    for (int z = plates.LBound(); z <= plates.UBound(); ++z) {
        QPolygon zone = PlateZoneCorners(view, plates, z);
        if (zone.size() < 3)
            continue;
        if (const std::optional<QPoint> centre = ZoneCentroid(view, plates(z).Polygon))
            numbers.push_back({*centre, z, std::move(zone)});
    }
    WriteZoneNumbers(view, numbers);
}

// The stiffener's segments that are drawn, by the cut point each ends at:
// none for fewer than two cut points.
std::vector<int> DrawnSegmentEnds(const TY_Stiffener& stiffener)
{
    const ZArray<TY_PointUV>& points = stiffener.CutPoints;
    std::vector<int> ends;
    if (!points.IsDim() || points.UBound() < 2)
        return ends;
    for (int i = points.LBound() + 1; i <= points.UBound(); ++i)
        if (stiffener.CutData.InBounds(i - 1) && stiffener.CutData(i - 1) != 0)
            ends.push_back(i);
    return ends;
}

void DrawStiffenerLines(View& view, const TY_Stiffener& stiffener, QColor colour, int width)
{
    const ZArray<TY_PointUV>& points = stiffener.CutPoints;
    for (int i : DrawnSegmentEnds(stiffener))
        DrawWorldLine(view, points(i), colour, points(i - 1).u, points(i - 1).v, Qt::SolidLine, width);
}

// Where a stiffener's number is written: beside the start of its first
// drawn segment; none when no segment is drawn.
std::optional<QPoint> StiffenerNumberPlace(const View& view, const TY_Stiffener& stiffener)
{
    const std::vector<int> ends = DrawnSegmentEnds(stiffener);
    if (ends.empty())
        return std::nullopt;
    const TY_PointUV& start = stiffener.CutPoints(ends.front() - 1);
    return QPoint(view.L(start.u) + 4 * view.u, view.L(start.v) + 2 * view.u);
}

// Every stiffener in colour 6, and the current one, where the stiffeners
// are numbered, again in colour 8 and wider.
void DrawStiffeners(View& view, const TY_Blade& blade)
{
    const ZArray<TY_Stiffener>& stiffeners = blade.Stiffeners;
    const QColor c6 = view.Colour(6);
    KeepTools keep(view.dc);
    view.dc.SetPen(c6, 0);
    view.dc.SetBrush(c6);
    for (const TY_Stiffener& stiffener : stiffeners)
        DrawStiffenerLines(view, stiffener, c6, 1);
    const int current = blade.CurStiffener;
    if (current != 0 && view.options.ShowStiffenerNumbers && stiffeners.InBounds(current))
        DrawStiffenerLines(view, stiffeners(current), view.Colour(8), 2);
}

// Each stiffener's number in its colour, the current one's again in
// colour 8 where it was written.
void NumberStiffeners(View& view, const TY_Blade& blade)
{
    const ZArray<TY_Stiffener>& stiffeners = blade.Stiffeners;
    DeviceContext& dc = view.dc;
    KeepTextColour keepColour(dc);
    KeepTools keep(dc);
    view.SetFont(kWeightNormal);
    std::optional<WrittenLabel> current;
    for (int i = stiffeners.LBound(); i <= stiffeners.UBound(); ++i) {
        const std::optional<QPoint> place = StiffenerNumberPlace(view, stiffeners(i));
        if (!place)
            continue;
        dc.SetTextColour(view.Colour(6));
        const WrittenLabel written = WriteLabel(view, place->x(), place->y(), QString::number(i));
        if (i == blade.CurStiffener)
            current = written;
    }
    if (current) {
        dc.SetTextColour(view.Colour(8));
        WriteLabelAgain(view, *current);
    }
}

// A section level: its height (m) and the number it is labelled with.
struct SectionLevel {
    Single z = 0;
    int number = 0;
};

// The levels of one list marked on the blade view: their lines from
// rightX - 45u to leftX, each labelled "S n" near its right end where the
// levels are labelled.
struct LevelMarks {
    std::vector<SectionLevel> levels;
    int leftX = 0;
    int rightX = 0;
    bool labelled = false;
    int current = 0;  // its place in levels from 1; 0: none
};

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

std::optional<LevelMarks> BladeLevelMarks(const View& view, const TY_Blade& blade)
{
    const TY_TraceInfo& o = view.options;
    if (!o.ShowBladeLevels || !blade.Sections.IsDim())
        return std::nullopt;
    const QRect window = view.dc.Window();
    const int m = Trunc(Single(view.S) * o.Style.DrawingUnit * 2);
    return LevelMarks{BladeSectionLevels(blade.Sections), window.x() + 6 * m, window.x() + window.width() - 6 * m,
                      o.ShowBladeLevelLabels != 0, blade.CurSection};
}

std::optional<LevelMarks> HornLevelMarks(const View& view, const TY_HornData& horn, Single viewHeight)
{
    const TY_TraceInfo& o = view.options;
    if (horn.d == 0 || !o.ShowHornLevels || !horn.HornSectH.IsDim())
        return std::nullopt;
    const QRect window = view.dc.Window();
    const int p = Trunc(o.Style.DrawingUnit * viewHeight * Single(view.S));
    return LevelMarks{HornSectionLevels(horn), window.x() + p, window.x() + window.width() - p,
                      o.ShowHornLevelLabels != 0, HornSectHAt(horn, horn.CurHornSection)};
}

void DrawLevelLine(View& view, const LevelMarks& marks, const SectionLevel& level, QColor colour, int width)
{
    const Single s = Single(view.S);
    const TY_PointUV to{Single(marks.leftX) / s, level.z};
    DrawWorldLine(view, to, colour, Single(marks.rightX - 45 * view.u) / s, level.z, Qt::SolidLine, width);
}

// Every level's line in colour 6, then the current one's, where the levels
// are labelled, again in colour 8 and wider.
void DrawLevelLines(View& view, const LevelMarks& marks)
{
    for (const SectionLevel& level : marks.levels)
        DrawLevelLine(view, marks, level, view.Colour(6), 1);
    if (marks.current >= 1 && marks.current <= int(marks.levels.size()) && marks.labelled)
        DrawLevelLine(view, marks, marks.levels[size_t(marks.current) - 1], view.Colour(8), 2);
}

// Every numbered level's label in colour 6, the current one's again in
// colour 8 where it was written.
void WriteLevelLabels(View& view, const LevelMarks& marks)
{
    if (!marks.labelled)
        return;
    DeviceContext& dc = view.dc;
    KeepTextColour keepColour(dc);
    KeepTools keep(dc);
    view.SetFont(kWeightNormal);
    const auto label = [](const SectionLevel& level) { return QString("S %1").arg(level.number); };
    std::optional<WrittenLabel> current;
    for (size_t k = 0; k < marks.levels.size(); ++k) {
        const SectionLevel& level = marks.levels[k];
        if (level.number == 0)
            continue;
        dc.SetTextColour(view.Colour(6));
        const WrittenLabel written =
            WriteLabel(view, marks.rightX - 40 * view.u, view.L(level.z) - 3 * view.u, label(level));
        if (int(k) + 1 == marks.current)
            current = written;
    }
    if (current) {
        dc.SetTextColour(view.Colour(8));
        WriteLabelAgain(view, *current);
    }
}

std::vector<SketchLabel> DrawHornSketch(View& view, const TY_RudderData& rudder, Single viewHeight)
{
    const TY_HornData& horn = rudder.Horn;
    // The level of the current section, when it is a horizontal one.
    const Integer current = HornSectHAt(horn, horn.CurHornSection);
    const int zc = current != 0 ? view.L(horn.HornSectH(current).ZLoc) : 0;
    return DrawDimensionLines(view, codes::RudderTypeHasUpperHornBearing(rudder.eRudderType), horn,
                              rudder.Blade.Contour.HCutLow, kOutlineColour, view.Colour(8), viewHeight, zc);
}

void WriteSketchLabels(View& view, const std::vector<SketchLabel>& labels)
{
    DeviceContext& dc = view.dc;
    KeepTextColour keepColour(dc);
    KeepTools keep(dc);
    view.SetFont(kWeightNormal);
    dc.SetTextAlign(kAlignBaseline | kAlignCenter);
    for (const SketchLabel& label : labels) {
        dc.SetTextColour(label.colour);
        WriteAlignedLabel(view, label.at.x(), label.at.y(), label.text);
    }
}

// Every line and mark first, then the labels and numbers, which keep clear
// of them.
void DrawBlade(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight)
{
    const TY_TraceInfo& o = view.options;
    const TY_Blade& blade = rudder.Blade;

    if (view.ShowsAxes())
        DrawBladeAxes(view, rudder, viewWidth, viewHeight, codes::RudderTypeIsHornSpringCase(rudder.eRudderType),
                      view.Colour(1));
    const bool plates = o.ShowPlates && blade.Plates.IsDim();
    if (plates)
        DrawPlateZones(view, blade);
    const bool stiffeners = o.ShowStiffeners && blade.Stiffeners.IsDim();
    if (stiffeners)
        DrawStiffeners(view, blade);

    const ZArray<TY_PointUV>& contour = blade.Contour.Nodes;
    if (o.ShowOutline)
        DrawNodePolyline(view, contour);

    const std::optional<LevelMarks> bladeLevels = BladeLevelMarks(view, blade);
    if (bladeLevels)
        DrawLevelLines(view, *bladeLevels);
    std::vector<SketchLabel> sketchLabels;
    if (rudder.Horn.d != 0 && o.ShowHornDimensions)
        sketchLabels = DrawHornSketch(view, rudder, viewHeight);
    const std::optional<LevelMarks> hornLevels = HornLevelMarks(view, rudder.Horn, viewHeight);
    if (hornLevels)
        DrawLevelLines(view, *hornLevels);
    const bool nodes = o.ShowNodeMarks || o.ShowNodeNumbers;
    if (nodes)
        DrawNodeMarks(view, contour);

    if (view.ShowsAxes())
        WriteBladeAxesLabels(view, rudder, viewWidth, viewHeight, view.Colour(1));
    WriteSketchLabels(view, sketchLabels);
    if (stiffeners && o.ShowStiffenerNumbers)
        NumberStiffeners(view, blade);
    for (const std::optional<LevelMarks>& levels : {bladeLevels, hornLevels})
        if (levels)
            WriteLevelLabels(view, *levels);
    if (nodes) {
        NumberNodes(view, contour);
        MarkCurrentNode(view, contour, blade.Contour.CurNode);
    }
    if (plates && o.ShowPlateNumbers)
        WritePlateNumbers(view, blade.Plates);
}

}  // namespace

Long TraceBladeView(QPainter* painter, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                    TY_TraceInfo* options, ViewPass* pass)
{
    return DrawView(painter, options, 2, [&](View& view) { DrawBlade(view, rudder, viewWidth, viewHeight); }, pass);
}

Long TraceBladeLeavingCalloutRoom(QPainter* painter, const TY_RudderData& rudder, Single viewWidth,
                                  Single viewHeight, TY_TraceInfo* options)
{
    if (!painter || !painter->isActive() || !options || options->Style.ForPrinter)
        return TraceBladeView(painter, rudder, viewWidth, viewHeight, options);
    const QRect window = painter->window();
    const auto widened = [&window](double share) {
        const int width = Trunc(window.width() / share);
        const int height = Trunc(window.height() / share);
        return QRect(window.left(), window.top() + window.height() / 2 - height / 2, width, height);
    };
    const PaintedShare painted = PaintWithCalloutRoom(*painter, [&](ViewPass& pass, double share) {
        painter->setWindow(widened(share));
        return TraceBladeView(painter, rudder, viewWidth, viewHeight, options, &pass);
    });
    painter->setWindow(widened(painted.share));
    return painted.drawn;
}

}  // namespace rudder
