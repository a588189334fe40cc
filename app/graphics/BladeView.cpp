/*
 * Draws the view that belongs to the current input object and answers the pointer over it.
 * Painting goes from PaintBladeView through DrawCurrentView, which prepares the options and the
 * scale window and then hands over to the blade, stiffening or coupling drawing. Pointer moves and
 * clicks both look up the item with FindObject, using the same tolerance rule; a move only names
 * it, while a click stores its index in the rudder data and tells the form. Painting takes its
 * object from the options passed in, whereas the pointer functions read it from the global
 * TraceInfo, so the two must agree for the picked items to match the picture.
 */
#include "graphics/BladeView.h"

#include "graphics/DrawingFit.h"
#include "graphics/DrawnExtent.h"
#include "graphics/TraceOptions.h"
#include "graphics/ViewPainting.h"
#include "graphics/ViewPicture.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/Dll_Rudder.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/InputObjects.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/PolygonTools.h"

#include <exception>
#include <optional>

namespace {

// The flange coupling's labels are enlarged in a view smaller than this (m).
constexpr Single kSmallCouplingView = 1.625f;
constexpr Integer kSmallCouplingLabelSize = 100;

// Nodes are picked within 0.1 m on the blade geometry, other items more
// closely.
Single PickTolerance(Long object)
{
    // Moves and clicks both take their reach from here, so the item named under the pointer is
    // searched for in the same way as the one a click picks.
    return object == kBladeGeometryObject ? 0.1f : 0.001f;
}

// Serves both the stock and the blade geometry objects. It returns an empty text with nothing
// traced when there is no outline or the extent is too large, and otherwise what TraceBladeInto
// returns.
QString DrawBlade(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options)
{
    const TY_ShipData& ship = project.ShipData;
    const ZArray<TY_PointUV>& nodes = project.RudderData.Blade.Contour.Nodes;
    if (!nodes.IsDim() || ExtentTooLarge(project))
        return {};
    Single width = 0;
    Single height = 0;
    FitDrawingToPicture(picture, options, project, ship.GrBreadth, DrawingHeight(ship), width, height);
    options.ShowStiffeners = kFalse;
    options.ShowStockAxis = kTrue;
    options.ShowStockLabel = kTrue;
    // These two flags are switched on for blade geometry but not switched off for the stock, which
    // keeps whatever the options hold at this point.
    if (options.CurrentObject == kBladeGeometryObject) {
        options.ShowNodeNumbers = kTrue;
        options.ShowNodeMarks = kTrue;
    }
    // An outline of three points is still drawn, but without bearing marks.
    options.ShowBearingMarks = ToBoolean(PointCount(nodes) >= 4);
    options.ShowConeMark = ToBoolean(ship.RuleSet == codes::kCsrBulk);
    return TraceBladeInto(picture, project.RudderData, width, height, options);
}

// The flags build up in two steps, and the page decides the second. With stiffeners present, the
// plates page shows stiffeners without numbers and plates with numbers; the stiffeners page shows
// numbered stiffeners and no plates.
QString DrawStiffening(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options, Integer page)
{
    const TY_Blade& blade = project.RudderData.Blade;
    options.ShowStiffeners = kFalse;
    if (blade.Stiffeners.IsDim()) {
        options.ShowStockAxis = kTrue;
        options.ShowStockLabel = kTrue;
        options.ShowStiffeners = kTrue;
        if (page == kStiffenersPage) {
            options.ShowStiffenerNumbers = kTrue;
            options.ShowPlates = kFalse;
            options.ShowPlateNumbers = kFalse;
        }
    }
    // This stands outside the stiffener test, so the plates are switched on even for a blade that
    // has no stiffeners.
    if (page == kPlatesPage) {
        options.ShowStiffenerNumbers = kFalse;
        options.ShowPlates = kTrue;
        options.ShowPlateNumbers = kTrue;
    }
    const TY_ShipData& ship = project.ShipData;
    Single width = 0;
    Single height = 0;
    FitDrawingToPicture(picture, options, project, ship.GrBreadth, DrawingHeight(ship), width, height);
    // Fewer than three points enclose no area. The check comes after the fit, so the picture's
    // scale is set even when nothing is traced.
    if (ExtentTooLarge(project) || PointCount(blade.Contour.Nodes) < 3)
        return {};
    return TraceBladeInto(picture, project.RudderData, width, height, options);
}

QString DrawCoupling(ViewPicture& picture, const TY_RudderData& rudder, TY_TraceInfo& options)
{
    options.ShowFlangeNodes = kTrue;
    options.ShowFlangeNodeNumbers = kTrue;
    options.ShowBolts = kTrue;
    options.ShowBoltNumbers = kTrue;
    Single extent = 0;
    FlangeViewExtent(rudder, options, extent);
    if (CouplingExtentTooLarge(rudder, extent))
        return {};
    // The labels are enlarged for this drawing only.
    struct KeepLabelSize {
        // The reference must stay declared before the copy: members are initialised in that order,
        // and kept reads through size. The destructor puts the old size back on a normal return
        // and when the trace throws.
        Integer& size;
        const Integer kept = size;
        ~KeepLabelSize() { size = kept; }
    } keep{options.Style.LabelSize};
    // The comparison is strict: an extent of 1.5 m gets the enlarged labels, one of exactly 1.625
    // m keeps the size in the options.
    if (extent < kSmallCouplingView)
        options.Style.LabelSize = kSmallCouplingLabelSize;
    const QSize size = picture.Size();
    FitSectionToPicture(picture, extent, Single(size.width()), Single(size.height()));
    // The same extent serves as width and height, so the view is square. The call is evaluated
    // before keep is destroyed and therefore still sees the enlarged size.
    return Traced(dll::TraceFlangeCoupling(picture.Painter(), &rudder, extent, extent, &options),
                  "TraceFlangeCoupling");
}

QString DrawCurrentView(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options, Integer page)
{
    // This comes before the switch so that the flags set by each drawing function are applied
    // after it and not before.
    StartScreenDrawing(options);
    SyncScaleWindow(picture);
    switch (options.CurrentObject) {
    case kStockObject:
    case kBladeGeometryObject:
        return DrawBlade(picture, project, options);
    case kStiffeningObject:
        return DrawStiffening(picture, project, options, page);
    case kCouplingObject:
        return DrawCoupling(picture, project.RudderData, options);
    default:
        return {};
    }
}

// The template naming a kind found under the pointer; an empty text for
// nothing (the name is cleared), no value when the name stays as it is.
std::optional<QString> ItemTemplate(Long object, ObjectKind kind, Integer page)
{
    // A kind that does not belong to the object or page breaks out to the missing value at the
    // end: a plate found on the stiffeners page leaves the shown name alone, while kNothing and
    // unlisted kinds clear it.
    switch (kind) {
    case kNothing:
        return QString();
    case kBladeNode:
        return StatusText(Status::kNodeUnderPointer);
    case kStiffener:
        if (object == kStiffeningObject && page == kStiffenersPage)
            return StatusText(Status::kStiffenerUnderPointer);
        break;
    case kPlate:
        if (object == kStiffeningObject && page == kPlatesPage)
            return StatusText(Status::kPlateUnderPointer);
        break;
    case kFlangeNode:
        if (object == kCouplingObject)
            return StatusText(Status::kNodeUnderPointer);
        break;
    case kBolt:
        if (object == kCouplingObject)
            return StatusText(Status::kBoltUnderPointer);
        break;
    default:
        return QString();
    }
    return std::nullopt;
}

// Whether a click on a kind makes it current for the object and page.
bool IsBladeViewPickable(const TY_RudderData& rudder, Long object, ObjectKind kind, Integer page)
{
    // Stricter than the naming above: a blade node is named for every object but picked on the
    // blade geometry alone, and flange items can be picked for a horizontal flange only.
    switch (kind) {
    case kBladeNode:
        return object == kBladeGeometryObject;
    case kStiffener:
        return object == kStiffeningObject && page == kStiffenersPage;
    case kPlate:
        return object == kStiffeningObject && page == kPlatesPage;
    case kFlangeNode:
    case kBolt:
        return object == kCouplingObject && rudder.eCouplingType == codes::kHorizontalFlange;
    default:
        return false;
    }
}

void MakeBladeViewCurrent(TY_RudderData& rudder, ObjectKind kind, Integer index)
{
    switch (kind) {
    case kBladeNode:
        rudder.Blade.Contour.CurNode = index;
        break;
    case kStiffener:
        rudder.Blade.CurStiffener = index;
        break;
    case kPlate:
        rudder.Blade.CurPlate = index;
        TraceInfo.Style.UseSelection = kFalse;
        break;
    case kFlangeNode:
        rudder.Coupling.Flange.CurFlangeNode = index;
        break;
    case kBolt:
        rudder.Coupling.Flange.Bolts.CurBolt = index;
        break;
    default:
        break;
    }
}

}  // namespace

void PaintBladeView(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options, Integer page)
{
    // The lambda holds references to the arguments, so it must not be kept beyond this call.
    PaintView(picture, [&] { return DrawCurrentView(picture, project, options, page); });
}

void BladeViewPointerMoved(const TY_RudderData& rudder, Single x, Single y, Integer page)
{
    // Outside the try block, so the coordinates have already been handed on if the search below
    // throws.
    ShowPointerPosition(x, y);
    try {
        const Long object = TraceInfo.CurrentObject;
        Integer index = 0;
        const ObjectKind kind = FindObject(rudder, x, y, index, kPickNone, PickTolerance(object), page);
        const std::optional<QString> text = ItemTemplate(object, kind, page);
        // A missing value and an empty text differ: the first leaves the panel's name as it is,
        // the second clears it.
        if (!text)
            return;
        if (text->isEmpty())
            ShowObjectText(0);
        else
            ShowObjectText(*text, {int(index)});
    } catch (const std::exception& error) {
        ReportPointerError("Error :", " - MouseMove", error);
    }
}

PickedItem BladeViewClicked(TY_RudderData& rudder, Single x, Single y, PickingForm* form)
{
    const Long object = TraceInfo.CurrentObject;
    if (object == kNoObject)
        return {};
    PickedItem picked;
    try {
        const Integer page = form ? form->PickPage() : 0;
        Integer index = 0;
        const ObjectKind kind = FindObject(rudder, x, y, index, kPickNone, PickTolerance(object), page);
        // Nothing has been written up to here, so a refused click leaves the rudder data and the
        // form untouched.
        if (!IsBladeViewPickable(rudder, object, kind, page))
            return {};
        MakeBladeViewCurrent(rudder, kind, index);
        // Set before the form and the redraw are called: if one of them throws, the item is
        // already current in the data, and the caller still learns of it from the return value.
        picked = {kind, index};
        if (kind == kPlate) {
            // The plate list stays quiet while it follows the pick.
            const Boolean filling = BeginUpdating(IsFillingControls);
            if (form)
                form->ShowPickedItem(kind, index);
            Ui().RefreshCurrentGraphic();
            IsFillingControls = filling;
        } else {
            if (form)
                form->ShowPickedItem(kind, index);
            // For a blade node, flange node or bolt no redraw is requested here.
            if (kind == kStiffener)
                Ui().RefreshCurrentGraphic();
        }
    } catch (const std::exception& error) {
        ReportPointerError("Error: ", " - MouseDown", error);
    }
    return picked;
}
