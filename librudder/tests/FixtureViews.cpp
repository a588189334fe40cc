/*
 * Turns a rudder project into a list of rendered views, each drawn once onto a recording device
 * and, by default, a second time onto a picture. RenderProjectViews walks the project and hands
 * one options object from view to view. Each view's function sets its flags and current-element
 * index in that object and in the project, then passes Render two callables, one that fits the
 * world window and one that draws. Render runs the fit first, because the extents it may compute
 * and the painter's mapping are needed by the drawing. Indexes, stock abscissa and label size
 * changed for one view are put back before the next.
 */
#include "FixtureViews.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

#include "RudderExports.h"
#include "core/CodeTables.h"
#include "core/DrawingDefaults.h"
#include "core/InputObjects.h"
#include "graphics/DrawingFit.h"
#include "graphics/TraceOptions.h"
#include "graphics/ViewPicture.h"
#include "kernel/HornSections.h"
#include "kernel/PolygonTools.h"
#include "kernel/SectionProperties.h"

namespace fixture_views {

namespace {

// The screen's scale: 200 units a metre.
constexpr Integer kScreenScale = 200;

void InitScreenView(TY_TraceInfo& options, Long object)
{
    options.CurrentObject = object;
    StartScreenDrawing(options);
}

}  // namespace

// Runs fit, then trace on the recording, then trace on the picture. Whatever fit stores in
// variables shared with trace is therefore ready when trace reads it.
RenderedView Render(const QString& name, const QString& pictureName, QSize size, const Fit& fit,
                    const TY_RudderData& rudder, TY_TraceInfo& options, const Trace& trace, Output output)
{
    RenderedView view;
    view.name = name;
    ViewPicture picture(pictureName, size);
    picture.BeginDrawing();
    QPainter& painter = *picture.Painter();
    // Text without grey levels: the same pixels wherever the fonts are the same.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Made before the fit is tried, so a view whose fit fails still carries a device, an empty
    // one, and callers may dereference it.
    view.recorded = std::make_shared<RecordingDevice>(size.width(), size.height());
    if (fit(picture)) {
        // This painter lives only inside the block, so painting on the device has ended before the
        // view is returned. Window and viewport are copied after the fit, which is what settles
        // them.
        QPainter recording(view.recorded.get());
        recording.setWindow(painter.window());
        recording.setViewport(painter.viewport());
        // The recording pass works on a copy, so changes trace makes to the options reach neither
        // the picture pass nor, with Output::Recording, the caller.
        TY_TraceInfo copy = options;
        view.result = trace(recording, rudder, copy);
        // The result of the picture pass replaces that of the recording pass; with
        // Output::Recording the first one stands.
        if (output == Output::PictureAndRecording)
            view.result = trace(painter, rudder, options);
    }
    picture.EndDrawing();
    view.image = picture.Image();
    return view;
}

namespace {

// The enlarged section's window, from the stock abscissa and the section's
// extreme points.
Fit SectionFit(Single stockX, const ZArray<TY_PointUV>& nodes, const TY_TraceInfo& options)
{
    // A section without nodes keeps all three extremes at 0, and the fit then rests on the stock
    // abscissa and the options.
    Single maxU = 0;
    Single minU = 0;
    Single maxV = 0;
    if (nodes.IsDim()) {
        maxU = PolygonExtremePoint(nodes, kHighestU).u;
        minU = PolygonExtremePoint(nodes, kLowestU).u;
        maxV = PolygonExtremePoint(nodes, kHighestV).v;
    }
    // The numbers are captured by value, the options by reference: the returned Fit must run while
    // the options object is alive, and it sees flags changed in the meantime.
    return [=, &options](ViewPicture& picture) {
        return FitHornSectionToPicture(picture, stockX, kSectionWidth, kSectionHeight, maxU, minU, maxV, options);
    };
}

RenderedView RenderBlade(const TY_Rudder& project, TY_TraceInfo& options)
{
    const TY_RudderData& rudder = project.RudderData;
    const TY_Blade& blade = rudder.Blade;
    InitScreenView(options, kStiffeningObject);
    // The stiffening view with its plates, the outline's nodes as the blade
    // geometry view shows them, and the levels of the blade sections.
    options.ShowStockLabel = kTrue;
    // Parts are switched on only where their arrays are dimensioned, and the number flags follow
    // their part.
    options.ShowStiffeners = ToBoolean(blade.Stiffeners.IsDim());
    options.ShowStiffenerNumbers = options.ShowStiffeners;
    options.ShowPlates = ToBoolean(blade.Plates.IsDim());
    options.ShowPlateNumbers = options.ShowPlates;
    options.ShowNodeMarks = kTrue;
    options.ShowNodeNumbers = kTrue;
    options.ShowBearingMarks = ToBoolean(PointCount(blade.Contour.Nodes) >= 4);
    options.ShowConeMark = ToBoolean(project.ShipData.RuleSet == codes::kCsrBulk);
    options.ShowBladeLevels = ToBoolean(blade.Sections.IsDim());
    options.ShowBladeLevelLabels = options.ShowBladeLevels;

    // Filled by the fit and read by the trace lambda below, both through references to these
    // locals.
    Single viewWidth = 0;
    Single viewHeight = 0;
    const Fit fit = [&](ViewPicture& picture) {
        return FitDrawingToPicture(picture, options, project, project.ShipData.GrBreadth, project.ShipData.GrHeight,
                                   viewWidth, viewHeight);
    };
    return Render("blade", "PIC_Rudder", {kBladeWidth, kBladeHeight}, fit, rudder, options,
                  [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
                      return TraceBlade(&painter, &r, viewWidth, viewHeight, &o);
                  });
}

RenderedView RenderBladeSection(TY_Rudder& project, int k, TY_TraceInfo& options)
{
    TY_RudderData& rudder = project.RudderData;
    InitScreenView(options, kBladeSectionObject);
    options.ShowBladeLevels = kTrue;
    options.ShowHornLevels = kFalse;
    options.ShowStockLabel = kTrue;
    const Single extent = SectionViewExtent(rudder, project.ShipData.GrBreadth, 5);

    TY_BladeSection& section = rudder.Blade.Sections(k);
    // Done ahead of Render, whose trace receives the rudder as const.
    ProfileThicknessAtWebs(section);
    const bool hasNodes = section.Nodes.IsDim();
    options.ShowSectionNodes = options.ShowSectionNodeNumbers = ToBoolean(hasNodes);
    options.ShowSectionWebs = options.ShowSectionWebNumbers = ToBoolean(hasNodes && section.WebPos.IsDim());

    // TraceBladeSect is passed no section number, so the section to draw is chosen through
    // CurSection and the project's own value put back afterwards.
    const Integer kept = rudder.Blade.CurSection;
    rudder.Blade.CurSection = Integer(k);
    const Fit fit = SectionFit(rudder.X, section.Nodes, options);
    RenderedView view = Render(QString("section%1").arg(k), "PIC_Rudd_Maxi", {kSectionWidth, kSectionHeight}, fit,
                               rudder, options, [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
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
    InitScreenView(options, kHornSectionObject);
    options.ShowHornLevels = kTrue;
    options.ShowBladeLevels = kFalse;
    options.ShowStockLabel = kTrue;
    const Single extent = SectionViewExtent(rudder, project.ShipData.GrBreadth, 6);

    // Two numberings meet here: k is the place in the section list and goes into CurHornSection,
    // while n is the place in HornSectH and names the view.
    const int n = horn.SectionIndex(k).Section;
    TY_HornSectionH& section = horn.HornSectH(n);
    HornWebCrossings(section);
    options.HornCrossingsReady = kTrue;
    const bool hasNodes = section.Nodes.IsDim();
    options.ShowHornNodes = options.ShowHornNodeNumbers = ToBoolean(hasNodes);
    options.ShowHornWebs = options.ShowHornWebNumbers = ToBoolean(hasNodes && section.WebPos.IsDim());

    const Integer kept = horn.CurHornSection;
    horn.CurHornSection = Integer(k);
    // The view stands on the section's own origin: the stock axis is drawn
    // at its abscissa from there.
    const Single stockX = rudder.X;
    // With the stock at 4.0 and the section's origin at 1.5, the stock is drawn at 2.5. The shift
    // must come before SectionFit, which takes the abscissa by value, and last until Render
    // returns, since trace reads the same rudder.
    rudder.X = stockX - section.XOrigin;
    const Fit fit = SectionFit(rudder.X, section.Nodes, options);
    RenderedView view = Render(QString("horn%1").arg(n), "PIC_Rudd_Maxi", {kSectionWidth, kSectionHeight}, fit,
                               rudder, options, [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
                                   return TraceBladeSect(&painter, &r, extent, 0, &o);
                               });
    rudder.X = stockX;
    horn.CurHornSection = kept;
    return view;
}

RenderedView RenderCoupling(const TY_RudderData& rudder, TY_TraceInfo& options)
{
    InitScreenView(options, kCouplingObject);
    options.ShowFlangeNodes = kTrue;
    options.ShowFlangeNodeNumbers = kTrue;
    options.ShowBolts = kTrue;
    options.ShowBoltNumbers = kTrue;
    Single extent = 0;
    FlangeViewExtent(rudder, options, extent);
    const Integer labelSize = options.Style.LabelSize;
    // An extent of 1.5 gets label size 100, while 1.625 keeps the current size. The old size is
    // restored below because the options are shared with the caller.
    if (extent < 1.625f)
        options.Style.LabelSize = 100;
    const Fit fit = [&](ViewPicture& picture) {
        return FitSectionToPicture(picture, extent, kCouplingSide, kCouplingSide);
    };
    RenderedView view = Render("coupling", "PIC_Rudder", {kCouplingSide, kCouplingSide}, fit, rudder, options,
                               [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
                                   return TraceFlangeCoupling(&painter, &r, extent, extent, &o);
                               });
    options.Style.LabelSize = labelSize;
    return view;
}

// Decides whether a project gets a coupling view; other coupling types yield none.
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
    // Only a starting value: InitScreenView replaces it for each view.
    options.CurrentObject = 1;
    return options;
}

// A contour 2.5 wide gives 2.55 for a blade section and 2.5 for a horn section; one 1.2 wide gives
// 3 and 1.2; one 0.8 wide gives 3 for both. With fewer than three contour nodes the breadth is
// used, or 3 when that is 0.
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

// The views come in a fixed order: blade, blade sections, horn sections, coupling. The blade is
// drawn unconditionally, so the list is never empty.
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
        // The bounds check protects RenderHornSection, which indexes HornSectH with this number
        // unchecked.
        if (entry.IsHorizontal && horn.HornSectH.InBounds(entry.Section))
            views.push_back(RenderHornSection(project, k, options));
    }
    if (IsFlangeCoupling(rudder.eCouplingType))
        views.push_back(RenderCoupling(rudder, options));
    return views;
}

}  // namespace fixture_views
