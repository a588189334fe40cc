#include "PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "BladeDrawing.h"
#include "CouplingDrawing.h"
#include "SectionDrawing.h"
#include "ViewAxes.h"
#include "ViewFrame.h"

namespace rudder {

namespace {

// A world box in metres.
struct Box {
    Single left = 0;
    Single right = 0;
    Single bottom = 0;
    Single top = 0;
};

// The printed blade view draws its x axis, and the scale hanging under it,
// at a fixed fraction of its height (kPrintedBladeAxisLevel). The blade is
// laid out to end this much more of that height above the axis, so that
// the scale runs below the blade and its node numbers, as on screen.
constexpr double kBladeClearanceAboveAxis = 0.05;

// The room (m) to leave under the blade's lowest level for the axis and the
// clearance, given the height the view shows above that level.
Single RoomUnderBlade(Single heightAbove)
{
    const double under = 1 - kPrintedBladeAxisLevel + kBladeClearanceAboveAxis;
    return Single(under / (1 - under) * heightAbove);
}

// Sets the window and viewport of the painter, keeping the viewport's
// origin; false, changing nothing, when an extent is 0.
bool SetMapping(QPainter& painter, const QRect& window, const QSize& viewport)
{
    if (window.width() == 0 || window.height() == 0 || viewport.width() == 0 || viewport.height() == 0)
        return false;
    const QPoint viewportOrigin = painter.viewport().topLeft();
    painter.setWindow(window);
    painter.setViewport(QRect(viewportOrigin, viewport));
    return true;
}

// Maps the view of the drawing type onto the drawing area with equal scales
// on both axes: the box's top-left corner at the area's top-left corner
// (for print, half the thinnest printed line in from it), shifted by
// (30 pageX, 25 pageY) device units, y growing upward. Returns the height
// to hand to a section view (0 for the others). A degenerate box leaves the
// mapping as it was. A box whose sides lie beyond the logical coordinates
// (kLargestLogical) leaves it too, and gives nothing: no view is drawn on it.
std::optional<Single> SetPrintLayout(QPainter& painter, Long type, Long pageX, Long pageY, Single size1,
                                     Single size2, Long areaWidth, Long areaHeight, const TY_RudderData& rudder,
                                     const TY_TraceInfo& options)
{
    Single h = 0;
    int aw = areaWidth;
    int ah = areaHeight * 9 / 10;
    if (areaWidth == 0 || areaHeight == 0) {
        aw = painter.device()->width();
        ah = painter.device()->height();
    }
    // A printed line is at least ThinnestPrintedLine wide: the view keeps
    // half of it in from each side of the area, so that no line's end
    // reaches past the area.
    const int inset = options.Style.ForPrinter ? int(std::ceil(ThinnestPrintedLine(*painter.device()) / 2)) : 0;
    aw -= 2 * inset;
    ah -= 2 * inset;

    const Single X = rudder.X;
    Box box;
    Single kx = 0;
    Single ky = 0;
    if (type == kBladeDrawing) {
        const Single w = std::max(1.2f * size1, 1.0f);
        const Single margin = Single(ah) * options.Style.DrawingUnit / 20;
        const Single lowest = std::min({rudder.Blade.Contour.ZMin, rudder.ZMid(1), rudder.ZMid(2)});
        box.left = X - 0.8f * w;
        box.right = box.left + w;
        box.top = std::max({rudder.Blade.Contour.ZMax, size2, rudder.ZMid(1), rudder.ZMid(2)}) + margin;
        box.bottom = lowest - std::max(margin, RoomUnderBlade(box.top - lowest));
        kx = Single(aw) / w;
        ky = Single(ah) / std::fabs(box.top - box.bottom);
    } else if (type == kBladeSectionDrawing || type == kHornSectionDrawing) {
        const Single w = std::max(2 * size1, 3.0f);
        kx = Single(aw) / w;
        ky = Single(ah) / w;
        if (type == kBladeSectionDrawing) {
            box = Box{X - 0.65f * w, X - 0.65f * w + w, -w / 2, w / 2};
            h = w;
        } else {
            box = Box{X, X + w, -Single(ah) / kx, Single(ah) / kx};
            h = 2 * Single(ah) / kx;
        }
    } else if (type == kCouplingDrawing) {
        const Single w = std::max(size1, 0.1f);
        box = Box{-w / 2, w / 2, -w / 2, w / 2};
        kx = Single(aw) / w;
        ky = Single(ah) / w;
    }
    if (!(kx > 0) || !(ky > 0) || !std::isfinite(kx) || !std::isfinite(ky))
        return h;

    if (kx > ky) {
        box.left = (box.left + box.right) / 2 - ((box.right - box.left) / 2) * kx / ky;
        box.right = box.left + Single(aw) / ky;
    } else {
        box.bottom = (box.bottom + box.top) / 2 - ((box.top - box.bottom) / 2) * ky / kx;
        box.top = box.bottom + Single(ah) / kx;
    }

    const Single Q = Single(options.Style.DrawingScale);
    for (const Single side : {box.left, box.right, box.top, box.bottom})
        if (!(std::fabs(Q * side) < kLargestLogical))
            return std::nullopt;
    const int left = Trunc(Q * box.left);
    const int top = Trunc(Q * box.top);
    const QRect window(left, top, Trunc(Q * box.right) - left, Trunc(Q * box.bottom) - top);
    if (SetMapping(painter, window, QSize(aw, ah))) {
        const QRect viewport = painter.viewport();
        painter.setViewport(viewport.translated(30 * pageX + inset, 25 * pageY + inset));
    }
    return h;
}

// The view laid out on the area and drawn; a blade view worked out to be
// painted later where a pass is given.
void TraceLaidOut(QPainter& painter, const TY_RudderData& rudder, TY_TraceInfo& options, Long pageX, Long pageY,
                  Single size1, Single size2, Long areaWidth, Long areaHeight, Long type, ViewPass* pass)
{
    const std::optional<Single> laidOut =
        SetPrintLayout(painter, type, pageX, pageY, size1, size2, areaWidth, areaHeight, rudder, options);
    if (!laidOut)
        return;
    switch (type) {
    case kBladeDrawing:
        TraceBladeView(&painter, rudder, size1, size2, &options, pass);
        break;
    case kBladeSectionDrawing:
    case kHornSectionDrawing:
        TraceSectionView(&painter, rudder, size1, *laidOut, &options);
        break;
    case kCouplingDrawing:
        TraceCouplingView(&painter, rudder, size1, size1, &options);
        break;
    default:
        break;
    }
}

}  // namespace

bool ScaleWindow(const QPaintDevice& window, QPainter& painter, Single x1, Single y1, Single x2, Single y2,
                 int scale)
{
    const Single s = Single(scale);
    const int a = Trunc(s * x1);
    const int c = Trunc(s * x2);
    const int b = Trunc(s * y1);
    const int d = Trunc(s * y2);
    return SetMapping(painter, QRect(a, d, c - a, b - d), QSize(window.width(), window.height()));
}

Long PrintDrawingData(QPainter& painter, const TY_RudderData& rudder, TY_TraceInfo& options, Long pageX,
                      Long pageY, Single size1, Single size2, Long areaWidth, Long areaHeight, Long type)
{
    if (options.Colours.First.IsNull())
        return 1;
    KeepMapping keep(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBackground(QBrush(kWhite));
    // On paper the page's room right of the view takes a callout the view
    // leaves no room for: a blade view whose callout cannot hold its
    // numbers clear is drawn narrower; another is painted as worked out.
    // (A section's box is laid out on its width: a narrower area would not
    // leave it room.)
    if (options.Style.ForPrinter && type == kBladeDrawing && areaWidth > 0 && areaHeight > 0) {
        PaintWithCalloutRoom(painter, [&](ViewPass& pass, double share) {
            TraceLaidOut(painter, rudder, options, pageX, pageY, size1, size2, Long(areaWidth * share), areaHeight,
                         type, &pass);
            return Long(1);
        });
        return 1;
    }
    TraceLaidOut(painter, rudder, options, pageX, pageY, size1, size2, areaWidth, areaHeight, type, nullptr);
    return 1;
}

}  // namespace rudder
