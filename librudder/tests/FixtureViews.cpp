#include "FixtureViews.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

#include "RudderExports.h"
#include "core/CodeTables.h"
#include "core/DrawingDefaults.h"
#include "kernel/HornSections.h"
#include "kernel/PolygonTools.h"
#include "kernel/SectionProperties.h"

namespace fixture_views {

namespace {

// The screen windows' options: unit 0.1 m, 200 units a metre, label size
// 40, axes, stock axis and graduations shown, not a printer.
constexpr Single kScreenUnit = 0.1f;
constexpr Integer kScreenScale = 200;
constexpr Integer kScreenLabelSize = 40;

// Input objects whose windows draw the views.
constexpr Long kObjectStiffening = 4;
constexpr Long kObjectBladeSection = 5;
constexpr Long kObjectHornSection = 6;
constexpr Long kObjectCoupling = 8;

Boolean Flag(bool value)
{
    return value ? kTrue : kFalse;
}

void InitScreenView(TY_TraceInfo& options, Long object)
{
    options.CurrentObject = object;
    options.Colours.First.ReDimPreserve(27);
    InitTraceInfo(options, kScreenUnit, kScreenScale, kScreenLabelSize, kTrue, kTrue, kTrue, kFalse);
}

using Trace = std::function<Long(QPainter&, const TY_RudderData&, TY_TraceInfo&)>;

// A white picture of the size, mapped onto the window at the options'
// scale, with the view drawn on it; left blank, with the result 0, when the
// window could not be fitted.
RenderedView Render(const QString& name, int width, int height, bool fitted, const WorldWindow& window,
                    const TY_RudderData& rudder, TY_TraceInfo& options, const Trace& trace)
{
    RenderedView view;
    view.name = name;
    view.image = QImage(width, height, QImage::Format_RGB32);
    view.image.fill(Qt::white);
    QPainter painter(&view.image);
    painter.setBackground(Qt::white);
    // Text without grey levels: the same pixels wherever the fonts are the same.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (fitted && ScaleWindow(&view.image, &painter, window.left, window.bottom, window.right, window.top,
                              options.Style.DrawingScale))
        view.result = trace(painter, rudder, options);
    painter.end();
    return view;
}

struct Extremes {
    Single maxU = 0;
    Single minU = 0;
    Single maxV = 0;
};

Extremes ExtremesOf(const ZArray<TY_PointUV>& nodes)
{
    if (!nodes.IsDim())
        return {};
    return {PolygonExtremePoint(nodes, kHighestU).u, PolygonExtremePoint(nodes, kLowestU).u,
            PolygonExtremePoint(nodes, kHighestV).v};
}

RenderedView RenderBlade(const TY_Rudder& project, TY_TraceInfo& options)
{
    const TY_RudderData& rudder = project.RudderData;
    const TY_Blade& blade = rudder.Blade;
    InitScreenView(options, kObjectStiffening);
    // The stiffening view with its plates, the outline's nodes as the blade
    // geometry view shows them, and the levels of the blade sections.
    options.ShowStockLabel = kTrue;
    options.ShowStiffeners = Flag(blade.Stiffeners.IsDim());
    options.ShowStiffenerNumbers = options.ShowStiffeners;
    options.ShowPlates = Flag(blade.Plates.IsDim());
    options.ShowPlateNumbers = options.ShowPlates;
    options.ShowNodeMarks = kTrue;
    options.ShowNodeNumbers = kTrue;
    options.ShowBearingMarks = Flag(PointCount(blade.Contour.Nodes) >= 4);
    options.ShowConeMark = Flag(project.ShipData.RuleSet == codes::kCsrBulk);
    options.ShowBladeLevels = Flag(blade.Sections.IsDim());
    options.ShowBladeLevelLabels = options.ShowBladeLevels;

    Single viewWidth = 0;
    Single viewHeight = 0;
    WorldWindow window;
    const bool fitted = BladeWindow(project, options.Style.DrawingUnit, kBladeWidth, kBladeHeight, viewWidth,
                                    viewHeight, window);
    return Render("blade", kBladeWidth, kBladeHeight, fitted, window, rudder, options,
                  [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
                      return TraceBlade(&painter, &r, viewWidth, viewHeight, &o);
                  });
}

RenderedView RenderBladeSection(TY_Rudder& project, int k, TY_TraceInfo& options)
{
    TY_RudderData& rudder = project.RudderData;
    InitScreenView(options, kObjectBladeSection);
    options.ShowBladeLevels = kTrue;
    options.ShowHornLevels = kFalse;
    options.ShowStockLabel = kTrue;
    const Single extent = SectionViewExtent(rudder, project.ShipData.GrBreadth, 5);

    TY_BladeSection& section = rudder.Blade.Sections(k);
    ProfileThicknessAtWebs(section);
    const bool hasNodes = section.Nodes.IsDim();
    options.ShowSectionNodes = options.ShowSectionNodeNumbers = Flag(hasNodes);
    options.ShowSectionWebs = options.ShowSectionWebNumbers = Flag(hasNodes && section.WebPos.IsDim());

    const Integer kept = rudder.Blade.CurSection;
    rudder.Blade.CurSection = Integer(k);
    const Extremes e = ExtremesOf(section.Nodes);
    WorldWindow window;
    const bool fitted = SectionWindow(rudder.X, e.maxU, e.minU, e.maxV, options.Style.DrawingUnit, kSectionWidth,
                                      kSectionHeight, window);
    RenderedView view = Render(QString("section%1").arg(k), kSectionWidth, kSectionHeight, fitted, window, rudder,
                               options, [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
                                   return TraceBladeSect(&painter, &r, extent, 0, &o);
                               });
    rudder.Blade.CurSection = kept;
    return view;
}

// Entry k of the horn-section list, a horizontal section.
RenderedView RenderHornSection(TY_Rudder& project, int k, TY_TraceInfo& options)
{
    TY_RudderData& rudder = project.RudderData;
    TY_HornData& horn = rudder.Horn;
    InitScreenView(options, kObjectHornSection);
    options.ShowHornLevels = kTrue;
    options.ShowBladeLevels = kFalse;
    options.ShowStockLabel = kTrue;
    const Single extent = SectionViewExtent(rudder, project.ShipData.GrBreadth, 6);

    const int n = horn.SectionIndex(k).Section;
    TY_HornSectionH& section = horn.HornSectH(n);
    HornWebCrossings(section);
    options.HornCrossingsReady = kTrue;
    const bool hasNodes = section.Nodes.IsDim();
    options.ShowHornNodes = options.ShowHornNodeNumbers = Flag(hasNodes);
    options.ShowHornWebs = options.ShowHornWebNumbers = Flag(hasNodes && section.WebPos.IsDim());

    const Integer kept = horn.CurHornSection;
    horn.CurHornSection = Integer(k);
    // The view stands on the section's own origin: the stock axis is drawn
    // at its abscissa from there.
    const Single stockX = rudder.X;
    rudder.X = stockX - section.XOrigin;
    const Extremes e = ExtremesOf(section.Nodes);
    WorldWindow window;
    const bool fitted = SectionWindow(rudder.X, e.maxU, e.minU, e.maxV, options.Style.DrawingUnit, kSectionWidth,
                                      kSectionHeight, window);
    RenderedView view = Render(QString("horn%1").arg(n), kSectionWidth, kSectionHeight, fitted, window, rudder,
                               options,
                               [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
                                   return TraceBladeSect(&painter, &r, extent, 0, &o);
                               });
    rudder.X = stockX;
    horn.CurHornSection = kept;
    return view;
}

RenderedView RenderCoupling(const TY_RudderData& rudder, TY_TraceInfo& options)
{
    InitScreenView(options, kObjectCoupling);
    options.ShowFlangeNodes = kTrue;
    options.ShowFlangeNodeNumbers = kTrue;
    options.ShowBolts = kTrue;
    options.ShowBoltNumbers = kTrue;
    Single extent = 0;
    FlangeViewExtent(rudder, extent);
    const Integer labelSize = options.Style.LabelSize;
    if (extent < 1.625f)
        options.Style.LabelSize = 100;
    WorldWindow window;
    const bool fitted = SquareWindow(extent, kCouplingSide, kCouplingSide, window);
    RenderedView view = Render("coupling", kCouplingSide, kCouplingSide, fitted, window, rudder, options,
                               [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
                                   return TraceFlangeCoupling(&painter, &r, extent, extent, &o);
                               });
    options.Style.LabelSize = labelSize;
    return view;
}

bool IsFlangeCoupling(Long couplingType)
{
    return couplingType == codes::kHorizontalFlange || couplingType == codes::kVerticalFlange;
}

}  // namespace

TY_TraceInfo ScreenTraceInfo()
{
    TY_TraceInfo options;
    options.Style.DrawingScale = kScreenScale;
    InitDrawingColors(options, kTrue);
    InitDrawingStyle(options.Style);
    options.CurrentObject = 1;
    return options;
}

void InitTraceInfo(TY_TraceInfo& options, Single unit, Integer scale, Integer labelSize, Boolean axes,
                   Boolean stockAxis, Boolean graduations, Boolean printer)
{
    options.Style.DrawingUnit = unit;
    options.Style.DrawingScale = scale;
    options.Style.LabelSize = labelSize;
    options.ShowAxes = axes;
    options.ShowStockAxis = stockAxis;
    options.Style.ShowGraduations = graduations;
    options.Style.ForPrinter = printer;
    options.OptionBits = 32;
    options.ShowOutline = kTrue;
    for (Boolean* flag :
         {&options.ShowNodeMarks, &options.ShowNodeNumbers, &options.ShowBearingMarks, &options.ShowConeMark,
          &options.ShowStockLabel, &options.SpareFlag, &options.ShowStiffeners, &options.ShowStiffenerNumbers,
          &options.ShowPlates, &options.ShowPlateNumbers, &options.ShowBladeLevels, &options.ShowBladeLevelLabels,
          &options.ShowSectionNodes, &options.ShowSectionNodeNumbers, &options.ShowSectionWebs,
          &options.ShowSectionWebNumbers, &options.ShowHornLevels, &options.ShowHornLevelLabels,
          &options.ShowHornNodes, &options.ShowHornNodeNumbers, &options.ShowHornWebs,
          &options.ShowHornWebNumbers, &options.HornCrossingsReady})
        *flag = kFalse;
}

bool EqualAspect(WorldWindow& window, Single pw, Single ph)
{
    const Single w = window.right - window.left;
    const Single h = window.top - window.bottom;
    if (w == 0 || h == 0)
        return false;
    const Single rW = pw / w;
    const Single rH = ph / h;
    if (std::fabs(rH) < 0.001f || std::fabs(rW) < 0.001f)
        return false;
    if (rW > rH) {
        window.left = (window.left + window.right) / 2 - ((window.right - window.left) / 2) * rW / rH;
        window.right = window.left + pw / rH;
    } else {
        window.bottom = (window.bottom + window.top) / 2 - ((window.top - window.bottom) / 2) * rH / rW;
        window.top = window.bottom + ph / rW;
    }
    return true;
}

bool BladeWindow(const TY_Rudder& project, Single unit, Single pw, Single ph, Single& viewWidth,
                 Single& viewHeight, WorldWindow& window)
{
    const TY_RudderData& rudder = project.RudderData;
    const TY_BladeContour& contour = rudder.Blade.Contour;
    const Single z1 = rudder.ZMid(1);
    const Single z2 = rudder.ZMid(2);
    viewWidth = std::max(project.ShipData.GrBreadth, 1.0f);
    window.left = rudder.X - 0.65f * viewWidth;
    window.right = window.left + viewWidth;
    const Single margin = unit * ph / 40;
    window.bottom = std::min({contour.ZMin, z1, z2}) - margin;
    window.top = std::max({contour.ZMax, z1, z2}) + margin;
    viewHeight = std::fabs(window.top - window.bottom);
    return EqualAspect(window, pw, ph);
}

bool SectionWindow(Single stockX, Single maxU, Single minU, Single maxV, Single unit, Single pw, Single ph,
                   WorldWindow& window)
{
    window.left = -std::max(std::fabs(minU), std::fabs(stockX));
    window.left = window.left > -1 ? -1 : window.left - pw * unit / 600;
    window.right = std::max(maxU, stockX);
    window.right = window.right >= 1 ? window.right + pw * unit / 600 : 1;
    window.top = maxV >= 1 ? maxV + ph * unit / 400 : 1;
    window.bottom = -window.top;
    return EqualAspect(window, pw, ph);
}

bool SquareWindow(Single extent, Single pw, Single ph, WorldWindow& window)
{
    const Single e = std::max(extent, 0.1f);
    window = {-e / 2, -e / 2, e / 2, e / 2};
    return EqualAspect(window, pw, ph);
}

void FlangeViewExtent(const TY_RudderData& rudder, Single& extent)
{
    if (!IsFlangeCoupling(rudder.eCouplingType))
        return;
    const TY_Flange& flange = rudder.Coupling.Flange;
    Single f = 0;
    if (flange.IsCircular) {
        const Single d = flange.FlangeDia;
        if (d != 0)
            f = d < 0.2f ? 0.175f : 1.65f * d;
    } else if (PointCount(flange.FlangeNodes) >= 1) {
        const Extremes e = ExtremesOf(flange.FlangeNodes);
        const Single minV = PolygonExtremePoint(flange.FlangeNodes, kLowestV).v;
        f = std::max(2.5f * std::max(std::fabs(e.maxV), std::fabs(minV)),
                     2.5f * std::max(std::fabs(e.maxU), std::fabs(e.minU)));
        if (f < 0.625f)
            f = 1.75f;
    }
    const TY_Bolts& bolts = flange.Bolts;
    Single b = 0;
    if (bolts.Nodexy.UBound() < 2) {
        b = 2;
    } else if (bolts.ArrangementDia != 0) {
        b = 2.5f * bolts.ArrangementDia;
    } else {
        const Extremes e = ExtremesOf(bolts.Nodexy);
        const Single minV = PolygonExtremePoint(bolts.Nodexy, kLowestV).v;
        b = std::max(3.5f * std::max(std::fabs(e.maxV), std::fabs(minV)),
                     3.5f * std::max(std::fabs(e.maxU), std::fabs(e.minU)));
        if (b < 0.625f)
            b = 1.75f;
    }
    extent = std::max(f, b);
    if (extent == 0)
        extent = 2;
}

Single SectionViewExtent(const TY_RudderData& rudder, Single breadth, int kind)
{
    const ZArray<TY_PointUV>& nodes = rudder.Blade.Contour.Nodes;
    if (PointCount(nodes) < 3)
        return breadth == 0 ? 3 : breadth;
    const Single w = PolygonExtremePoint(nodes, kHighestU).u - PolygonExtremePoint(nodes, kLowestU).u;
    if (kind == 6)
        return w >= 1 ? w : 3;
    return w < 1.3f ? 3 : 1.02f * w;
}

std::vector<RenderedView> RenderProjectViews(TY_Rudder& project)
{
    TY_RudderData& rudder = project.RudderData;
    TY_TraceInfo options = ScreenTraceInfo();
    std::vector<RenderedView> views;
    views.push_back(RenderBlade(project, options));
    for (int k = 1; k <= rudder.Blade.Sections.UBound(); ++k)
        views.push_back(RenderBladeSection(project, k, options));
    const TY_HornData& horn = rudder.Horn;
    for (int k = 1; k <= horn.SectionIndex.UBound(); ++k) {
        const TY_HornSectionRef& entry = horn.SectionIndex(k);
        if (entry.IsHorizontal && horn.HornSectH.InBounds(entry.Section))
            views.push_back(RenderHornSection(project, k, options));
    }
    if (IsFlangeCoupling(rudder.eCouplingType))
        views.push_back(RenderCoupling(rudder, options));
    return views;
}

}  // namespace fixture_views
