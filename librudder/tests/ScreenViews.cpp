/*
 * Builds the pictures a project gets at one window size. For each picture it fills a set of trace
 * options, picks or copies the rudder data to show, and hands Render two callbacks: a fit that
 * scales the picture and a trace that draws it. In the blade drawings and the horn sketch the fit
 * writes a width and height that the trace reads, so the fit has to run first. Current-section
 * indexes are set on copies, which leaves the project's own indexes alone. RenderScreenViews
 * gathers the results in a fixed order.
 */
#include "ScreenViews.h"

#include <QPainter>

#include "RudderExports.h"
#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/InputObjects.h"
#include "graphics/DrawingFit.h"
#include "graphics/SectionView.h"
#include "graphics/TraceOptions.h"
#include "graphics/ViewPicture.h"
#include "kernel/PolygonTools.h"

namespace screen_views {

using fixture_views::Fit;
using fixture_views::Output;
using fixture_views::Render;
using fixture_views::RenderedView;

// Measured in the main window beside each form: the Stock, Blade Geometry
// and Stiffening - Scantling forms' drawing, the section window's two
// pictures, the coupling's drawing.
const WindowPictures kWindows[3] = {
    {"1600x981", {1063, 930}, {1148, 930}, {1046, 930}, {1148, 543}, {1148, 384}, {1071, 930}},
    {"1067x654", {530, 603}, {615, 603}, {513, 603}, {615, 352}, {615, 248}, {538, 603}},
    {"1024x768", {487, 717}, {572, 717}, {470, 717}, {572, 418}, {572, 296}, {495, 717}},
};

namespace {

// The small picture of the section window: axes, but neither the stock
// axis nor graduations.
void StartMiniDrawing(TY_TraceInfo& options)
{
    KeepColourTable(options);
    InitTraceInfo(options, kScreenUnit, kScreenScale, kScreenLabelSize, kTrue, kFalse, kFalse, kFalse);
}

// The returned callable holds references, not copies. The project, options, width and height
// belong to the caller and must outlive it.
Fit BladeFit(const TY_Rudder& project, TY_TraceInfo& options, Single& width, Single& height)
{
    return [&](ViewPicture& picture) {
        const TY_ShipData& ship = project.ShipData;
        return FitDrawingToPicture(picture, options, project, ship.GrBreadth, DrawingHeight(ship), width, height);
    };
}

RenderedView TracedBlade(const QString& name, QSize size, const TY_Rudder& project, TY_TraceInfo& options,
                         Output output, const QString& pictureName = QStringLiteral("PIC_Rudder"))
{
    // Both start at zero and are filled by the fit callback. The trace lambda captures them by
    // reference and so sees the fitted values when it is called, not these zeros.
    Single width = 0;
    Single height = 0;
    return Render(
        name, pictureName, size, BladeFit(project, options, width, height), project.RudderData, options,
        [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
            return TraceBlade(&painter, &r, width, height, &o);
        },
        output);
}

// The Stock and Blade Geometry views.
RenderedView BladeView(const TY_Rudder& project, Long object, QSize size, Output output)
{
    // Here, as in the other builders, CurrentObject is set before the start call and the display
    // flags after it. Keep that order: the start call works on the same options and could
    // overwrite flags set earlier.
    TY_TraceInfo options = fixture_views::ScreenTraceInfo();
    options.CurrentObject = object;
    StartScreenDrawing(options);
    options.ShowStockAxis = kTrue;
    options.ShowStockLabel = kTrue;
    if (object == kBladeGeometryObject)
        options.ShowNodeNumbers = options.ShowNodeMarks = kTrue;
    // Bearing marks need a contour of four nodes or more: three nodes leave them off, four turn
    // them on.
    options.ShowBearingMarks = ToBoolean(PointCount(project.RudderData.Blade.Contour.Nodes) >= 4);
    options.ShowConeMark = ToBoolean(project.ShipData.RuleSet == codes::kCsrBulk);
    // Any object other than the stock is recorded as "geometry", so a third kind of view would
    // need a name of its own here.
    return TracedBlade(object == kStockObject ? "stock" : "geometry", size, project, options, output);
}

// The stiffeners, or the plates, of Stiffening - Scantling.
RenderedView StiffeningView(const TY_Rudder& project, bool plates, QSize size, Output output)
{
    TY_TraceInfo options = fixture_views::ScreenTraceInfo();
    options.CurrentObject = kStiffeningObject;
    StartScreenDrawing(options);
    // Without a dimensioned stiffener list these flags stay as the start call left them. With one,
    // the plates view shows the stiffeners too, but without their numbers.
    if (project.RudderData.Blade.Stiffeners.IsDim()) {
        options.ShowStockLabel = options.ShowStiffeners = kTrue;
        options.ShowStiffenerNumbers = ToBoolean(!plates);
    }
    // Set outside the test above, so the plates view asks for its plates even when there is no
    // stiffener list.
    options.ShowPlates = options.ShowPlateNumbers = ToBoolean(plates);
    return TracedBlade(plates ? "plates" : "stiffeners", size, project, options, output);
}

// Shared by the blade and horn sections. The caller has already set the current index in the data
// and prepared the options; the extent goes to the trace unchanged, and the fit reports success
// unconditionally.
RenderedView SectionMaxi(const QString& name, const TY_RudderData& shown, Single extent, TY_TraceInfo& options,
                         QSize size, Output output)
{
    const Fit fit = [&](ViewPicture& picture) {
        ScalePictureMaxi(picture, shown, options);
        return true;
    };
    return Render(
        name, "PIC_Rudd_Maxi", size, fit, shown, options,
        [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
            return TraceBladeSect(&painter, &r, extent, 0, &o);
        },
        output);
}

// Blade section k, enlarged, and the whole rudder with the sections'
// levels.
std::vector<RenderedView> BladeSectionViews(const TY_Rudder& project, int k, const WindowPictures& window,
                                           Output output)
{
    TY_TraceInfo options = fixture_views::ScreenTraceInfo();
    options.CurrentObject = kBladeSectionObject;
    StartScreenDrawing(options);
    options.ShowBladeLevels = options.ShowStockLabel = kTrue;
    // A copy, because the trace picks the section by the current index and the project is const
    // here.
    TY_RudderData shown = project.RudderData;
    shown.Blade.CurSection = Integer(k);
    const Single extent =
        SectionViewExtent(shown.Blade.Contour.Nodes, project.ShipData.GrBreadth, kBladeSectionView);
    // One section pointer is given and the other is null: the blade section here, the horn section
    // in HornSectionViews. The pointer leads into the copy, not the project.
    PrepareSectionView(&shown.Blade.Sections(k), nullptr, options, kBladeSectionView);
    std::vector<RenderedView> views = {
        SectionMaxi(QStringLiteral("section%1").arg(k), shown, extent, options, window.sectionMaxi, output)};

    // The small picture starts from fresh options, so flags set for the enlarged section don't
    // carry over.
    TY_TraceInfo mini = fixture_views::ScreenTraceInfo();
    mini.CurrentObject = kBladeSectionObject;
    StartMiniDrawing(mini);
    mini.ShowBladeLevels = mini.ShowBladeLevelLabels = kTrue;
    // The whole project is copied, not just its rudder data, because TracedBlade also needs the
    // ship data for its fit.
    TY_Rudder withCurrent = project;
    withCurrent.RudderData.Blade.CurSection = Integer(k);
    views.push_back(TracedBlade(QStringLiteral("levels%1").arg(k), window.sectionMini, withCurrent, mini, output,
                                QStringLiteral("PIC_Rudd_Mini")));
    return views;
}

// Entry k of the horn's section list, a horizontal section, enlarged, and
// the horn's sketch with the sections' levels.
std::vector<RenderedView> HornSectionViews(const TY_Rudder& project, int k, const WindowPictures& window,
                                          Output output)
{
    const TY_HornData& horn = project.RudderData.Horn;
    // Two lookups: entry k gives a position in the horizontal list, so entry 3 with Section 1
    // opens HornSectH(1). The caller has checked that the entry is horizontal and the position in
    // bounds.
    const TY_HornSectionH& section = horn.HornSectH(horn.SectionIndex(k).Section);
    TY_TraceInfo options = fixture_views::ScreenTraceInfo();
    options.CurrentObject = kHornSectionObject;
    StartScreenDrawing(options);
    options.ShowHornLevels = options.ShowStockLabel = kTrue;
    TY_RudderData shown = project.RudderData;
    shown.Horn.CurHornSection = Integer(k);
    // Measures X from the section's own origin: an X of 0.5 with an XOrigin of 0.2 becomes 0.3.
    shown.X -= section.XOrigin;
    const Single extent =
        SectionViewExtent(shown.Blade.Contour.Nodes, project.ShipData.GrBreadth, kHornSectionView);
    PrepareSectionView(nullptr, &section, options, kHornSectionView);
    std::vector<RenderedView> views = {
        SectionMaxi(QStringLiteral("horn%1").arg(k), shown, extent, options, window.sectionMaxi, output)};

    TY_TraceInfo mini = fixture_views::ScreenTraceInfo();
    mini.CurrentObject = kHornSectionObject;
    StartMiniDrawing(mini);
    // Cleared after the start call, which asks for axes; the sketch then adds just the horn items
    // below.
    mini.ShowOutline = mini.ShowStockAxis = mini.ShowAxes = mini.ShowStockLabel = kFalse;
    mini.ShowHornDimensions = ToBoolean(horn.d > 0.001f);
    mini.ShowHornLevels = mini.ShowHornLevelLabels = kTrue;
    const Single sketch = MiniViewExtent(horn.d, shown.Blade.Contour.Nodes, DrawingHeight(project.ShipData));
    // Copied from the project again, not from the shifted data above, so the sketch keeps the
    // original X.
    TY_RudderData sketched = project.RudderData;
    sketched.Horn.CurHornSection = Integer(k);
    // For these rudder types the upper level is worked out anew and replaces the stored one, in
    // the copy alone.
    if (codes::RudderTypeHasUpperHornBearingAtStock(sketched.eRudderType))
        sketched.Horn.ZMidHornUp = codes::UpperHornBearingLevel(sketched);
    Single width = 0;
    Single height = 0;
    const Fit fit = [&](ViewPicture& picture) {
        return ScalePictureMini(picture, sketch, mini, true, width, height);
    };
    views.push_back(Render(
        QStringLiteral("sketch%1").arg(k), "PIC_Rudd_Mini", window.sectionMini, fit, sketched, mini,
        [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
            return TraceBlade(&painter, &r, width, height, &o);
        },
        output));
    return views;
}

// Draws the flange with a square extent: the same value serves as width and height in the trace,
// while the fit also takes the picture's real size.
RenderedView CouplingView(const TY_RudderData& rudder, QSize size, Output output)
{
    TY_TraceInfo options = fixture_views::ScreenTraceInfo();
    options.CurrentObject = kCouplingObject;
    StartScreenDrawing(options);
    options.ShowFlangeNodes = options.ShowFlangeNodeNumbers = kTrue;
    options.ShowBolts = options.ShowBoltNumbers = kTrue;
    Single extent = 0;
    FlangeViewExtent(rudder, options, extent);
    constexpr Single kSmallCouplingView = 1.625f;
    // Extents below the limit get label size 100: 1.6 does, 1.625 itself keeps the size already
    // set.
    if (extent < kSmallCouplingView)
        options.Style.LabelSize = 100;
    const Fit fit = [&](ViewPicture& picture) {
        return FitSectionToPicture(picture, extent, Single(size.width()), Single(size.height()));
    };
    return Render(
        "coupling", "PIC_Rudder", size, fit, rudder, options,
        [&](QPainter& painter, const TY_RudderData& r, TY_TraceInfo& o) {
            return TraceFlangeCoupling(&painter, &r, extent, extent, &o);
        },
        output);
}

}  // namespace

// Order of the result: stock, geometry, stiffeners, plates, two views per blade section, two per
// horizontal horn section, then the coupling. Two blade sections, one horizontal horn section and
// a flange give 4 + 4 + 2 + 1 = 11 views.
std::vector<RenderedView> RenderScreenViews(TY_Rudder& project, const WindowPictures& window, Output output)
{
    const TY_RudderData& rudder = project.RudderData;
    std::vector<RenderedView> views = {BladeView(project, kStockObject, window.stock, output),
                                       BladeView(project, kBladeGeometryObject, window.geometry, output),
                                       StiffeningView(project, false, window.stiffening, output),
                                       StiffeningView(project, true, window.stiffening, output)};
    // The lists count from 1 and UBound is inclusive, so an upper bound of 0 gives no pass. The
    // returned vector lives until the inner loop ends, which lets its views be moved out.
    for (int k = 1; k <= rudder.Blade.Sections.UBound(); ++k)
        for (RenderedView& view : BladeSectionViews(project, k, window, output))
            views.push_back(std::move(view));
    const TY_HornData& horn = rudder.Horn;
    for (int k = 1; k <= horn.SectionIndex.UBound(); ++k) {
        const TY_HornSectionRef& entry = horn.SectionIndex(k);
        // Skipped entries still use up their number: if entry 1 is vertical and entry 2
        // horizontal, the views are "horn2" and "sketch2".
        if (entry.IsHorizontal && horn.HornSectH.InBounds(entry.Section))
            for (RenderedView& view : HornSectionViews(project, k, window, output))
                views.push_back(std::move(view));
    }
    // Other coupling types add no view, so the length of the result depends on the project.
    if (rudder.eCouplingType == codes::kHorizontalFlange || rudder.eCouplingType == codes::kVerticalFlange)
        views.push_back(CouplingView(rudder, window.coupling, output));
    return views;
}

}  // namespace screen_views
