#include "ListElements.h"

#include "core/Dll_Tamsil.h"

#include <utility>

namespace {

// Each routine works on a copy of the record that holds the list and stores
// it back only when every array went through, so that a step that fails
// halfway leaves nothing half done.
template <class Record, class Edit>
bool EditCopy(Record& record, Edit edit)
{
    Record work = record;
    if (!edit(work))
        return false;
    record = std::move(work);
    return true;
}

// The same for a list of one array whose current index is held apart.
template <class T, class Edit>
bool EditCopy(ZArray<T>& array, Integer& current, Edit edit)
{
    ZArray<T> work = array;
    Integer index = current;
    if (!edit(work, index))
        return false;
    array = std::move(work);
    current = index;
    return true;
}

template <class T>
void CopyElement(T& to, const T& from)
{
    to = from;
}

// A stiffener's cut line belongs to its own position: the copy gets it when
// the stiffeners are next prepared.
void CopyElement(TY_Stiffener& to, const TY_Stiffener& from)
{
    to.Orientation = from.Orientation;
    to.Position = from.Position;
    to.Angle = from.Angle;
}

template <class T>
bool InsertZero(ZArray<T>& array, Integer at)
{
    return dll::InsertElement(array.Ref(), at) != 0;
}

// A zero element at `at`, then a copy of the element that moved up from
// there.
template <class T>
bool InsertCopy(ZArray<T>& array, Integer at)
{
    if (!InsertZero(array, at))
        return false;
    CopyElement(array(at), array(at + 1));
    return true;
}

template <class T>
bool RemoveAt(ZArray<T>& array, Integer at)
{
    // The library moves raw bytes: an element's own arrays are released
    // first, or they would be lost with it.
    if (array.InBounds(at))
        array(at) = T{};
    return dll::RemoveElement(array.Ref(), at) != 0;
}

template <class... T>
void CreateOne(ZArray<T>&... arrays)
{
    (arrays.ReDim(1, 1), ...);
}

// After a removal the current index names the element that followed, or
// the last one.
Integer KeptIndex(Integer current, Long count)
{
    return current > count ? Integer(count) : current;
}

// A list of one or more arrays moved in step; the first one counts.
template <class First, class... Rest>
bool AddElement(Integer& current, ZArray<First>& first, ZArray<Rest>&... rest)
{
    const Long count = first.UBound();
    if (count == 0) {
        CreateOne(first, rest...);
        current = 1;
        return true;
    }
    if (current < 1 || current > count)
        return false;
    if (!(InsertCopy(first, current) && (InsertCopy(rest, current) && ...)))
        return false;
    ++current;
    return true;
}

template <class First, class... Rest>
bool DeleteElement(Integer& current, ZArray<First>& first, ZArray<Rest>&... rest)
{
    if (first.UBound() == 0) {
        current = 0;
        return true;
    }
    if (!(RemoveAt(first, current) && (RemoveAt(rest, current) && ...)))
        return false;
    current = KeptIndex(current, first.UBound());
    return true;
}

// A node list with one entry per segment in each segment array, the
// thickness array first.
template <class... More>
bool AddNodeWithSegments(ZArray<TY_PointUV>& nodes, Integer& current, ZArray<Single>& thick,
                         ZArray<More>&... more)
{
    const Long count = nodes.UBound();
    if (count == 0) {
        CreateOne(nodes);
        current = 1;
        return true;
    }
    if (current < 1 || current > count || !InsertCopy(nodes, current))
        return false;
    if (current > 1) {
        if (!(InsertCopy(thick, current - 1) && (InsertCopy(more, current - 1) && ...)))
            return false;
    } else if (thick.UBound() > 0) {
        // The new first segment joins two equal nodes: it has no length
        // and takes none of the values of the one after it.
        if (!(InsertZero(thick, 1) && (InsertZero(more, 1) && ...)))
            return false;
    } else {
        CreateOne(thick, more...);
    }
    ++current;
    return true;
}

template <class... More>
bool DeleteNodeWithSegments(ZArray<TY_PointUV>& nodes, Integer& current, ZArray<Single>& thick,
                            ZArray<More>&... more)
{
    if (nodes.UBound() == 0) {
        current = 0;
        return true;
    }
    if (!RemoveAt(nodes, current))
        return false;
    if (nodes.UBound() > 1) {
        const Integer segment = current == 1 ? 1 : Integer(current - 1);
        if (!(RemoveAt(thick, segment) && (RemoveAt(more, segment) && ...)))
            return false;
    }
    current = KeptIndex(current, nodes.UBound());
    return true;
}

}  // namespace

bool AddPoint(ZArray<TY_PointUV>& points, Integer& current)
{
    return EditCopy(points, current, [](ZArray<TY_PointUV>& list, Integer& c) { return AddElement(c, list); });
}

bool DeletePoint(ZArray<TY_PointUV>& points, Integer& current)
{
    return EditCopy(points, current, [](ZArray<TY_PointUV>& list, Integer& c) { return DeleteElement(c, list); });
}

bool AddBladeNode(TY_BladeContour& contour)
{
    return AddPoint(contour.Nodes, contour.CurNode);
}

bool DeleteBladeNode(TY_BladeContour& contour)
{
    return DeletePoint(contour.Nodes, contour.CurNode);
}

bool AddStiffener(TY_Blade& blade)
{
    return EditCopy(blade.Stiffeners, blade.CurStiffener,
                    [](ZArray<TY_Stiffener>& list, Integer& c) { return AddElement(c, list); });
}

bool DeleteStiffener(TY_Blade& blade)
{
    return EditCopy(blade.Stiffeners, blade.CurStiffener,
                    [](ZArray<TY_Stiffener>& list, Integer& c) { return DeleteElement(c, list); });
}

bool AddSectionNode(TY_BladeSection& section)
{
    return EditCopy(section,
                    [](TY_BladeSection& s) { return AddNodeWithSegments(s.Nodes, s.CurNode, s.Thick, s.Sym); });
}

bool DeleteSectionNode(TY_BladeSection& section)
{
    return EditCopy(section,
                    [](TY_BladeSection& s) { return DeleteNodeWithSegments(s.Nodes, s.CurNode, s.Thick, s.Sym); });
}

bool AddSectionWeb(TY_BladeSection& section)
{
    return EditCopy(section,
                    [](TY_BladeSection& s) { return AddElement(s.CurWeb, s.WebPos, s.WebThick, s.WebHole); });
}

bool DeleteSectionWeb(TY_BladeSection& section)
{
    return EditCopy(section,
                    [](TY_BladeSection& s) { return DeleteElement(s.CurWeb, s.WebPos, s.WebThick, s.WebHole); });
}

bool AddHornSectionNode(TY_HornSectionH& section)
{
    return EditCopy(section, [](TY_HornSectionH& s) { return AddNodeWithSegments(s.Nodes, s.CurNode, s.Thick); });
}

bool DeleteHornSectionNode(TY_HornSectionH& section)
{
    return EditCopy(section,
                    [](TY_HornSectionH& s) { return DeleteNodeWithSegments(s.Nodes, s.CurNode, s.Thick); });
}

bool AddHornSectionWeb(TY_HornSectionH& section)
{
    return EditCopy(section, [](TY_HornSectionH& s) { return AddElement(s.CurWeb, s.WebPos, s.WebThick); });
}

bool DeleteHornSectionWeb(TY_HornSectionH& section)
{
    return EditCopy(section, [](TY_HornSectionH& s) { return DeleteElement(s.CurWeb, s.WebPos, s.WebThick); });
}

bool AddFlangeNode(TY_Flange& flange)
{
    return AddPoint(flange.FlangeNodes, flange.CurFlangeNode);
}

bool DeleteFlangeNode(TY_Flange& flange)
{
    return DeletePoint(flange.FlangeNodes, flange.CurFlangeNode);
}

bool AddBolt(TY_Flange& flange)
{
    return EditCopy(flange.Bolts, [](TY_Bolts& b) {
        return AddElement(b.CurBolt, b.Nodexy, b.NodeRT, b.PolarCoordinates);
    });
}

bool DeleteBolt(TY_Flange& flange)
{
    return EditCopy(flange.Bolts, [](TY_Bolts& b) {
        return DeleteElement(b.CurBolt, b.Nodexy, b.NodeRT, b.PolarCoordinates);
    });
}
