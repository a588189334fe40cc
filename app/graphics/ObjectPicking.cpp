/*
 * Turns a point on a drawing into the kind and number of the item under it, and passes names and
 * coordinates to the status panel. FindObject first leaves if the current object's list is empty,
 * then sets index to 0 and runs the searches that fit the object, page and pick mode, in order of
 * precedence. Each search works out a 1-based number, 0 for none, and Hit converts it into kind
 * and index. The searches run inside Trapped, so a failing one counts as a miss. The current
 * object comes from the global TraceInfo, which must be set before the call.
 */
#include "graphics/ObjectPicking.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "core/InputObjects.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/PlaneGeometry.h"
#include "kernel/PolygonTools.h"

#include <cmath>
#include <exception>

namespace {

// How close to a stiffener or a web the point must be (m).
constexpr Single kLineTolerance = 0.1f;

// The number of the last node within the tolerance of the point; 0 for none.
Integer LastNodeAt(const ZArray<TY_PointUV>& nodes, Single x, Single y, Single tolerance)
{
    // Numbers start at 1, which leaves 0 free to mean no hit; Hit relies on this.
    Integer found = 0;
    for (int i = 1; i <= nodes.UBound(); ++i)
        if (geo::IsSamePoint(nodes(i), {x, y}, tolerance))
            found = Integer(i);
    return found;
}

// Converts a search's number into its result. On 0 index is left alone, so a miss cannot overwrite
// the number the caller holds.
ObjectKind Hit(Integer found, ObjectKind kind, Integer& index)
{
    if (found == 0)
        return kNothing;
    index = found;
    return kind;
}

// The last level z with z - tolerance <= y <= z + tolerance, in single precision.
template <class Section, class LevelOf>
Integer LastLevelAt(const ZArray<Section>& sections, LevelOf level, Single y, Single tolerance)
{
    Integer found = 0;
    for (int i = 1; i <= sections.UBound(); ++i) {
        const Single z = level(sections(i));
        // The limits are rounded to Single before y is compared with them. With z = 2 and a
        // tolerance of 0.25, a y from 1.75 to 2.25 is a hit.
        const Single low = z - tolerance;
        const Single high = z + tolerance;
        if (low <= y && y <= high)
            found = Integer(i);
    }
    return found;
}

// The last web near the point: the vertical line through its position from
// +h to -h, for the ordinates h at either face.
Integer LastWebAt(const ZArray<Single>& positions, const ZArray<Single>& faceY1, const ZArray<Single>& faceY2,
                  Single x, Single y)
{
    Integer found = 0;
    const TY_PointUV point{x, y};
    for (int i = 1; i <= positions.UBound(); ++i) {
        const Single p = positions(i);
        // A face without an ordinate counts as 0, which shrinks its line to the point (p, 0).
        const Single h1 = faceY1.ValueOr(i, 0);
        const Single h2 = faceY2.ValueOr(i, 0);
        // One face is enough. With p = 1, h1 = 0.3 and h2 = 0.2 the lines at u = 1 run from 0.3 to
        // -0.3 and from 0.2 to -0.2, so the longer one decides how far out the web is hit.
        if (geo::IsPointInSegment({p, h1}, {p, -h1}, point, kLineTolerance) ||
            geo::IsPointInSegment({p, h2}, {p, -h2}, point, kLineTolerance))
            found = Integer(i);
    }
    return found;
}

// Runs one step of the search; a step that fails is skipped, with a line in
// the error list in debug mode.
template <class Step>
void Trapped(Step step)
{
    // The steps assign kind only after a search has returned. One that throws leaves kind as it
    // was, so a following search that waits for kNothing still runs. Only exceptions derived from
    // std::exception are held back.
    try {
        step();
    } catch (const std::exception& error) {
        if (DebugMode)
            PostError(MessageText(Message::kErrorPrefixSpaced),
                      {QString::fromUtf8(error.what()), MessageText(Message::kPointerFailed)});
    }
}

// The object's list is empty: nothing can be picked and the index stays.
bool NothingToPick(const TY_RudderData& rudder, Long object, Integer page)
{
    const TY_Blade& blade = rudder.Blade;
    switch (object) {
    case kBladeGeometryObject:
        return !blade.Contour.Nodes.IsDim();
    case kStiffeningObject:
        // Only the list of the page shown counts: on the plates page without plates, stiffeners
        // are not searched either.
        return (page == kStiffenersPage && !blade.Stiffeners.IsDim()) ||
               (page == kPlatesPage && !blade.Plates.IsDim());
    case kBladeSectionObject:
        return !blade.Sections.IsDim();
    case kHornSectionObject:
        return !rudder.Horn.SectionIndex.IsDim();
    default:
        // Objects without picking also pass here; FindObject then sets index to 0 and its switch
        // finds nothing.
        return false;
    }
}

void FindOnBladeSection(const TY_Blade& blade, Single x, Single y, Integer& index, Integer pickMode,
                        Single tolerance, Integer page, ObjectKind& kind)
{
    // Without a current section the miniature is not searched either, although its levels do not
    // depend on which section is current.
    if (blade.CurSection == 0)
        return;
    if (pickMode == kPickMiniature) {
        Trapped([&] { kind = FindBladeSectionAtZ(blade, y, tolerance, index); });
    } else if (pickMode == kPickEnlargedSection) {
        // Page 1 means the nodes here but the plates on the stiffening form, so a page number can
        // be read only together with the current object.
        if (page == kSectionNodesPage)
            Trapped([&] { kind = FindSectionNode(blade.Sections(blade.CurSection), x, y, tolerance, index); });
        if (page == kSectionWebsPage && kind == kNothing)
            Trapped([&] { kind = FindSectionWeb(blade.Sections(blade.CurSection), x, y, index); });
    }
}

void FindOnHornSection(const TY_HornData& horn, Single x, Single y, Integer& index, Integer pickMode,
                       Single tolerance, Integer page, ObjectKind& kind)
{
    // A current horn section that is not horizontal ends the search on the miniature too. The test
    // for 0 must stay first, because the second one uses the number to read SectionIndex.
    if (horn.CurHornSection == 0 || !horn.SectionIndex(horn.CurHornSection).IsHorizontal)
        return;
    if (pickMode == kPickMiniature) {
        Trapped([&] { kind = FindHornSectionAtZ(horn, y, tolerance, index); });
        return;
    }
    if (pickMode != kPickEnlargedSection)
        return;
    // CurHornSection counts in SectionIndex, whose entry gives the position in HornSectH; the two
    // numbers must not be interchanged.
    const Integer n = horn.SectionIndex(horn.CurHornSection).Section;
    if (page == kSectionNodesPage)
        Trapped([&] { kind = FindHornSectionNode(horn.HornSectH(n), x, y, tolerance, index); });
    if (page == kSectionWebsPage && kind == kNothing)
        Trapped([&] { kind = FindHornSectionWeb(horn.HornSectH(n), x, y, index); });
}

}  // namespace

ObjectKind FindObject(const TY_RudderData& rudder, Single x, Single y, Integer& index, Integer pickMode,
                      Single tolerance, Integer page)
{
    const Long object = TraceInfo.CurrentObject;
    // Must come before index is set to 0, so that with an empty list the caller keeps its number.
    if (NothingToPick(rudder, object, page))
        return kNothing;
    index = 0;
    ObjectKind kind = kNothing;
    const TY_Blade& blade = rudder.Blade;
    switch (object) {
    case kBladeGeometryObject:
        Trapped([&] { kind = FindBladeNode(blade.Contour, x, y, tolerance, index); });
        break;
    case kStiffeningObject:
        // Without an outline neither stiffeners nor plates are searched, whatever their lists
        // hold.
        if (!blade.Contour.Nodes.IsDim())
            break;
        // A stiffener wins over the plate around it on both pages.
        if (page == kStiffenersPage || page == kPlatesPage)
            Trapped([&] { kind = FindStiffener(blade, x, y, index); });
        // Runs on the stiffeners page too: a point that misses the stiffeners but lies in a plate
        // gives the plate.
        if (kind == kNothing)
            Trapped([&] { kind = FindReinforcement(blade, x, y, index); });
        break;
    case kBladeSectionObject:
        Trapped([&] { FindOnBladeSection(blade, x, y, index, pickMode, tolerance, page, kind); });
        break;
    case kHornSectionObject:
        // The outer trap covers the reads of SectionIndex, which the helper makes outside its own
        // traps.
        Trapped([&] { FindOnHornSection(rudder.Horn, x, y, index, pickMode, tolerance, page, kind); });
        break;
    case kCouplingObject:
        if (rudder.eCouplingType != codes::kHorizontalFlange && rudder.eCouplingType != codes::kVerticalFlange)
            break;
        // The contour nodes are searched only for a flange that is not circular, the bolts for
        // both forms. Where a node and a bolt are both in reach, the node wins.
        if (!rudder.Coupling.Flange.IsCircular)
            Trapped([&] { kind = FindFlangeNode(rudder.Coupling.Flange, x, y, tolerance, index); });
        if (kind == kNothing)
            Trapped([&] { kind = FindBolt(rudder.Coupling.Flange.Bolts, x, y, tolerance, index); });
        break;
    default:
        break;
    }
    return kind;
}

ObjectKind FindBladeNode(const TY_BladeContour& contour, Single x, Single y, Single tolerance, Integer& index)
{
    const ZArray<TY_PointUV>& nodes = contour.Nodes;
    Integer found = LastNodeAt(nodes, x, y, tolerance);
    // The node that closes the outline is its first node; the last node of
    // an open outline is a node of its own.
    const Integer last = Integer(nodes.UBound());
    // With five nodes and node 5 equal to node 1, a point on that corner gives 5 from the search
    // and 1 as the result. The test for 0 keeps the nodes from being compared when nothing was
    // hit.
    if (found != 0 && found == last && nodes(last) == nodes(1))
        found = 1;
    return Hit(found, kBladeNode, index);
}

ObjectKind FindStiffener(const TY_Blade& blade, Single x, Single y, Integer& index)
{
    Integer found = 0;
    for (int i = 1; i <= blade.Stiffeners.UBound(); ++i) {
        const ZArray<TY_PointUV>& cut = blade.Stiffeners(i).CutPoints;
        // The line below needs a first cut point; a stiffener without one cannot be hit.
        if (!cut.InBounds(1))
            continue;
        if (geo::IsPointInSegment(cut(1), cut(cut.UBound()), {x, y}, kLineTolerance))
            found = Integer(i);
    }
    return Hit(found, kStiffener, index);
}

ObjectKind FindReinforcement(const TY_Blade& blade, Single x, Single y, Integer& index)
{
    Integer found = 0;
    // A plate is hit by its area, without the tolerance that lines and nodes get.
    for (int i = 1; i <= blade.Plates.UBound(); ++i)
        if (IsInsidePolygon(blade.Plates(i).Polygon, x, y))
            found = Integer(i);
    return Hit(found, kPlate, index);
}

ObjectKind FindBladeSectionAtZ(const TY_Blade& blade, Single y, Single tolerance, Integer& index)
{
    // Blade sections hold their level in z and horn sections in ZLoc; passing the reader in lets
    // both share LastLevelAt.
    const auto level = [](const TY_BladeSection& section) { return section.z; };
    return Hit(LastLevelAt(blade.Sections, level, y, tolerance), kSectionLevel, index);
}

ObjectKind FindHornSectionAtZ(const TY_HornData& horn, Single y, Single tolerance, Integer& index)
{
    const auto level = [](const TY_HornSectionH& section) { return section.ZLoc; };
    return Hit(LastLevelAt(horn.HornSectH, level, y, tolerance), kSectionLevel, index);
}

ObjectKind FindSectionNode(const TY_BladeSection& section, Single x, Single y, Single tolerance, Integer& index)
{
    return Hit(LastNodeAt(section.Nodes, x, y, tolerance), kSectionNode, index);
}

ObjectKind FindSectionWeb(const TY_BladeSection& section, Single x, Single y, Integer& index)
{
    return Hit(LastWebAt(section.WebPos, section.WebFaceY1, section.WebFaceY2, x, y), kSectionWeb, index);
}

ObjectKind FindHornSectionNode(const TY_HornSectionH& section, Single x, Single y, Single tolerance,
                               Integer& index)
{
    return Hit(LastNodeAt(section.Nodes, x, y, tolerance), kHornSectionNode, index);
}

ObjectKind FindHornSectionWeb(const TY_HornSectionH& section, Single x, Single y, Integer& index)
{
    return Hit(LastWebAt(section.WebPos, section.WebFaceY1, section.WebFaceY2, x, y), kHornSectionWeb, index);
}

ObjectKind FindFlangeNode(const TY_Flange& flange, Single x, Single y, Single tolerance, Integer& index)
{
    return Hit(LastNodeAt(flange.FlangeNodes, x, y, tolerance), kFlangeNode, index);
}

ObjectKind FindBolt(const TY_Bolts& bolts, Single x, Single y, Single tolerance, Integer& index)
{
    return Hit(LastNodeAt(bolts.Nodexy, x, y, tolerance), kBolt, index);
}

void ShowObjectText(const QVariant& what, const QVariantList& args)
{
    // The number 0 has to be caught before the lookup below, which would take it for a string id.
    if (IsNumberValue(what) && what.toLongLong() == 0) {
        Ui().ShowObjectName(QString());
        return;
    }
    const QString text = IsNumberValue(what) ? RudderText(Long(what.toLongLong())) : what.toString();
    Ui().ShowObjectName(ExpandMessage(text, args));
}

namespace {

// "#0.00"; a value that rounds to zero is written without a sign.
QString Coordinate(Single value)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.004 becomes -0.4, rounds to -0 and is
    // written "0.00" instead of "-0.00".
    const double rounded = std::round(double(value) * 100) / 100 + 0.0;
    return QString::number(rounded, 'f', 2);
}

}  // namespace

void ShowPointerPosition(Single x, Single y)
{
    Ui().ShowPointerPosition(Coordinate(x) + QStringLiteral(", ") + Coordinate(y));
}

void ReportPointerError(const char* prefix, const char* handler, const std::exception& error)
{
    // Outside debug mode the error is dropped without a message; in neither case is it thrown
    // again, so the handler can go on.
    if (DebugMode)
        PostError(QString::fromUtf8(prefix), {QString::fromUtf8(error.what()), QString::fromLatin1(handler)});
}
