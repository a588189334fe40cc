/*
 * Chooses which part of the drawing, in metres, a picture shows, and keeps the picture's scale and
 * its painter in step. The fitting routines each build a window around their subject and hand it
 * to ApplyEqualAspect, which widens one direction until both axes have the same pixels per metre.
 * Apply then sets the result on the picture and, when there is one, on the painter. TraceBladeInto
 * works the other way and takes over a window that the tracing has changed.
 */
#include "graphics/DrawingFit.h"

#include "graphics/TraceOptions.h"
#include "graphics/ViewPainting.h"
#include "graphics/ViewPicture.h"

#include "core/CodeTables.h"
#include "core/Dll_Rudder.h"
#include "core/Globals.h"
#include "core/InputObjects.h"
#include "kernel/PolygonTools.h"

#include <algorithm>
#include <cmath>

namespace {

// MouseMode while Print Data runs.
constexpr Long kPrintDataMode = 3;

// Top is the larger value, as the drawing's vertical axis points upwards.
struct Window {
    Single left = 0;
    Single top = 0;
    Single right = 0;
    Single bottom = 0;
};

// The picture takes top before bottom, while ScaleWindow takes bottom before top. Without a
// painter only the picture's scale is set.
void Apply(ViewPicture& picture, const Window& w)
{
    picture.SetScale(w.left, w.top, w.right, w.bottom);
    if (QPainter* painter = picture.Painter())
        dll::ScaleWindow(nullptr, painter, w.left, w.bottom, w.right, w.top, kScreenScale);
}

// The equal-aspect rule on a window whose scales on the picture would be rW
// (along x) and rH (along y) pixels per metre.
bool ApplyEqualAspect(ViewPicture& picture, Window w, Single rW, Single rH, Single pw, Single ph)
{
    // Both scales serve as divisors below; when one is practically 0 the picture keeps its old
    // scale and the caller gets false.
    if (std::fabs(rH) < 0.001f || std::fabs(rW) < 0.001f)
        return false;
    // The larger scale has room to spare, so that direction is widened about its middle. A window
    // 0 to 10 both ways on 800 by 400 pixels has scales 80 and 40: left becomes 5 - 5 * 2 = -5 and
    // right -5 + 800 / 40 = 15.
    if (rW > rH) {
        // Left needs both old edges, so it is computed before right is replaced; bottom and top
        // follow the same order.
        w.left = (w.left + w.right) / 2 - ((w.right - w.left) / 2) * rW / rH;
        w.right = w.left + pw / rH;
    } else {
        w.bottom = (w.bottom + w.top) / 2 - ((w.top - w.bottom) / 2) * rH / rW;
        w.top = w.bottom + ph / rW;
    }
    Apply(picture, w);
    return true;
}

// 1.75 for a term below 0.625: a small part still gets a view of its own size.
Single AtLeastSmallView(Single term)
{
    return term < 0.625f ? 1.75f : term;
}

// factor × the largest distance of the extreme points from the axes.
Single ExtremesTerm(const ZArray<TY_PointUV>& points, Single factor)
{
    const Single maxV = PolygonExtremePoint(points, kHighestV).v;
    const Single minV = PolygonExtremePoint(points, kLowestV).v;
    const Single maxU = PolygonExtremePoint(points, kHighestU).u;
    const Single minU = PolygonExtremePoint(points, kLowestU).u;
    // For v from -0.3 to 0.2, u from -0.4 to 0.4 and factor 2.5 the result is the larger of 0.75
    // and 1, hence 1.
    return std::max(factor * std::max(std::fabs(maxV), std::fabs(minV)),
                    factor * std::max(std::fabs(maxU), std::fabs(minU)));
}

}  // namespace

bool ComputeDrawingWindow(ViewPicture& picture, Single breadth, Single height, Single& windowWidth,
                          Single& windowHeight, Single zMid1, Single zMid2, Single zTopBlade,
                          Single zBottomBlade, Single x, const TY_TraceInfo& options)
{
    // A breadth below 1 m is treated as 1 m, which also keeps the divisor away from 0.
    const Single w = std::max(breadth, 1.0f);
    windowWidth = w;
    Window window;
    // Places x at 65 percent of the width: with x 0 and a width of 4 the window runs from -2.6 to
    // 1.4.
    window.left = x - 0.65f * w;
    window.right = window.left + w;
    const Single s = options.Style.DrawingUnit;
    const Single ph = Single(picture.Size().height());
    if (picture.Name() == QLatin1String("PIC_Rudd_Mini")) {
        // The section window measures its pictures in twips.
        const Single m = s * Single(picture.SizeInTwips().height()) / 150;
        // Both stock bearings count along with the blade, so neither end of the drawing is cut
        // off. Only this picture also takes the height passed in.
        window.bottom = std::min({zBottomBlade, zMid1, zMid2}) - m;
        window.top = std::max({height, zTopBlade, zMid1, zMid2}) + m;
    } else if (picture.Name() == QLatin1String("PIC_Rudder")) {
        const Single m = s * ph / 40;
        window.bottom = std::min({zBottomBlade, zMid1, zMid2}) - m;
        window.top = std::max({zTopBlade, zMid1, zMid2}) + m;
    }
    // Under a picture name other than these two, top and bottom are still 0; the height is then 0
    // and the routine returns false. The size reported to the caller is the one before the aspect
    // is evened out.
    windowHeight = std::fabs(window.top - window.bottom);
    if (w == 0 || windowHeight == 0)
        return false;
    const Single pw = Single(picture.Size().width());
    return ApplyEqualAspect(picture, window, pw / w, ph / windowHeight, pw, ph);
}

bool FitDrawingToPicture(ViewPicture& picture, const TY_TraceInfo& options, const TY_Rudder& project,
                         Single breadth, Single height, Single& windowWidth, Single& windowHeight)
{
    const TY_RudderData& rudder = project.RudderData;
    const TY_BladeContour& contour = rudder.Blade.Contour;
    return ComputeDrawingWindow(picture, breadth, height, windowWidth, windowHeight, rudder.ZMid(1), rudder.ZMid(2),
                                contour.ZMax, contour.ZMin, rudder.X, options);
}

bool FitSectionToPicture(ViewPicture& picture, Single extent, Single width, Single height)
{
    // The extent is held at 0.1 m or more because it is a divisor; the window is a square centred
    // on the origin.
    const Single e = std::max(extent, 0.1f);
    const Window window{-e / 2, e / 2, e / 2, -e / 2};
    return ApplyEqualAspect(picture, window, width / e, height / e, width, height);
}

bool FitHornSectionToPicture(ViewPicture& picture, Single x, Single width, Single height, Single maxU,
                             Single minU, Single maxV, const TY_TraceInfo& options)
{
    const Single s = options.Style.DrawingUnit;
    Window window;
    // The left edge is the negative of the larger distance, so it lies at or left of the origin
    // whatever the signs of minU and x.
    window.left = -std::max(std::fabs(minU), std::fabs(x));
    // Small sections get a fixed edge at -1 without a margin. With minU -2, x 0, width 600 and a
    // drawing unit of 0.5 the edge is -2 - 0.5 = -2.5.
    window.left = window.left > -1 ? -1 : window.left - width * s / 600;
    window.right = std::max(maxU, x);
    window.right = window.right >= 1 ? window.right + width * s / 600 : 1;
    window.top = maxV >= 1 ? maxV + height * s / 400 : 1;
    // The window is symmetric about the u axis, so maxV alone decides its height.
    window.bottom = -window.top;
    const Single w = std::max(std::fabs(window.right - window.left), 1.0f);
    const Single h = std::max(std::fabs(window.top - window.bottom), 1.0f);
    return ApplyEqualAspect(picture, window, width / w, height / h, width, height);
}

bool FitWindowToPicture(ViewPicture& picture, Single left, Single top, Single right, Single bottom,
                        Single viewWidth, Single viewHeight)
{
    const Single pw = Single(picture.Size().width());
    const Single ph = Single(picture.Size().height());
    // The scales come from the view size passed in, not from the four edges, so the two have to
    // describe the same window for the axes to come out equal.
    return ApplyEqualAspect(picture, {left, top, right, bottom}, pw / viewWidth, ph / viewHeight, pw, ph);
}

void SyncScaleWindow(ViewPicture& picture)
{
    // Hands the picture's present scale to the painter without changing the picture; top plus
    // height is the bottom edge, in the order Apply uses.
    const UserScale scale = picture.Scale();
    if (QPainter* painter = picture.Painter())
        dll::ScaleWindow(nullptr, painter, scale.ScaleLeft, scale.ScaleTop + scale.ScaleHeight,
                         scale.ScaleLeft + scale.ScaleWidth, scale.ScaleTop, kScreenScale);
}

QString TraceBladeInto(ViewPicture& picture, const TY_RudderData& rudder, Single width, Single height,
                       TY_TraceInfo& options)
{
    QPainter* painter = picture.Painter();
    // The painter's window is remembered because a difference after the call is the sign that
    // TraceBlade set its own scale.
    const QRect before = painter ? painter->window() : QRect();
    const Long result = dll::TraceBlade(painter, &rudder, width, height, &options);
    if (painter && painter->window() != before) {
        const QRect window = painter->window();
        // The painter's window is divided by kScreenScale to return to the units of the picture's
        // scale.
        const Single scale = Single(kScreenScale);
        picture.SetScale(Single(window.left()) / scale, Single(window.top()) / scale,
                         Single(window.left() + window.width()) / scale,
                         Single(window.top() + window.height()) / scale);
    }
    return Traced(result, "TraceBlade");
}

// Picks a view size that holds both the flange and its bolts. On the early returns the extent
// keeps the value the caller gave it.
void FlangeViewExtent(const TY_RudderData& rudder, const TY_TraceInfo& options, Single& extent)
{
    if (options.CurrentObject != kCouplingObject && MouseMode != kPrintDataMode)
        return;
    if (rudder.eCouplingType == codes::kCone || rudder.eCouplingType == codes::kContinuousStock)
        return;
    const TY_Flange& flange = rudder.Coupling.Flange;
    Single f = 0;
    if (flange.IsCircular) {
        const Single d = flange.FlangeDia;
        // A diameter of 0 leaves the flange term at 0, so the bolts decide. A diameter of 0.15
        // gives 0.175 and one of 0.4 gives 0.66.
        if (d != 0)
            f = d < 0.2f ? 0.175f : 1.65f * d;
    } else if (PointCount(flange.FlangeNodes) >= 1) {
        f = AtLeastSmallView(ExtremesTerm(flange.FlangeNodes, 2.5f));
    }
    const TY_Bolts& bolts = flange.Bolts;
    Single b = 0;
    // With an upper bound below 2 the bolt nodes are not measured and 2 m is taken, which is then
    // the least the view can be.
    if (bolts.Nodexy.UBound() < 2)
        b = 2;
    else if (bolts.ArrangementDia != 0)
        b = 2.5f * bolts.ArrangementDia;
    else
        b = AtLeastSmallView(ExtremesTerm(bolts.Nodexy, 3.5f));
    // The larger term wins: a flange term of 0.66 with bolts on a diameter of 0.3 gives 0.75.
    extent = std::max(f, b);
    if (extent == 0)
        extent = 2;
}
