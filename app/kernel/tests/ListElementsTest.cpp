// Inserting and removing list elements: every list through the same table of
// cases (its arrays kept in step, its current index), the segment arrays of
// the section nodes, the stiffeners' cut lines, and a failed step that
// leaves the list as it was.
#include "kernel/ListElements.h"

#include "kernel/BladePreparation.h"

#include "PointArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// One list of the project, reached through a project record: the values of
// element k (every array's field, in step) and its current index.
struct ListAccess {
    std::string name;
    // Makes the list hold n elements, element k with values from k, and
    // sets the current index.
    std::function<void(TY_Rudder&, int n, Integer current)> fill;
    std::function<bool(TY_Rudder&)> add;
    std::function<bool(TY_Rudder&)> remove;
    // The element counts of the list's arrays.
    std::function<std::vector<int>(TY_Rudder&)> counts;
    std::function<Integer(TY_Rudder&)> current;
    std::function<std::vector<float>(TY_Rudder&, int k)> element;
};

// Values of element k that tell it from every other; k = 0 gives the zero
// element.
float V(int k, int field)
{
    return k == 0 ? 0.0f : float(10 * k + field);
}
TY_PointUV P(int k, int field)
{
    return {V(k, field), V(k, field + 1)};
}
Boolean Flag(int k)
{
    return k % 2 == 1 ? kTrue : kFalse;
}

template <class T>
void Dimension(ZArray<T>& array, int n)
{
    if (n == 0)
        array.Erase();
    else
        array.ReDim(1, n);
}

ListAccess PointList(std::string name, std::function<ZArray<TY_PointUV>&(TY_Rudder&)> points,
                     std::function<Integer&(TY_Rudder&)> index, std::function<bool(TY_Rudder&)> add,
                     std::function<bool(TY_Rudder&)> remove,
                     std::function<void(TY_Rudder&, int n)> fillSegments = {})
{
    ListAccess list;
    list.name = std::move(name);
    list.fill = [points, index, fillSegments](TY_Rudder& project, int n, Integer current) {
        Dimension(points(project), n);
        for (int k = 1; k <= n; ++k)
            points(project)(k) = P(k, 1);
        index(project) = current;
        if (fillSegments)
            fillSegments(project, std::max(n - 1, 0));
    };
    list.add = std::move(add);
    list.remove = std::move(remove);
    list.counts = [points](TY_Rudder& project) {
        return std::vector<int>{points(project).UBound()};
    };
    list.current = [index](TY_Rudder& project) { return index(project); };
    list.element = [points](TY_Rudder& project, int k) {
        const TY_PointUV p = points(project)(k);
        return std::vector<float>{p.u, p.v};
    };
    return list;
}

TY_BladeSection& Section(TY_Rudder& project)
{
    return project.RudderData.Blade.Sections(1);
}
TY_HornSectionH& HornSection(TY_Rudder& project)
{
    return project.RudderData.Horn.HornSectH(1);
}
TY_Flange& Flange(TY_Rudder& project)
{
    return project.RudderData.Coupling.Flange;
}

std::vector<ListAccess> EveryList()
{
    std::vector<ListAccess> lists;
    lists.push_back(PointList(
        "blade nodes", [](TY_Rudder& p) -> auto& { return p.RudderData.Blade.Contour.Nodes; },
        [](TY_Rudder& p) -> auto& { return p.RudderData.Blade.Contour.CurNode; },
        [](TY_Rudder& p) { return AddBladeNode(p.RudderData.Blade.Contour); },
        [](TY_Rudder& p) { return DeleteBladeNode(p.RudderData.Blade.Contour); }));
    lists.push_back(PointList(
        "flange nodes", [](TY_Rudder& p) -> auto& { return Flange(p).FlangeNodes; },
        [](TY_Rudder& p) -> auto& { return Flange(p).CurFlangeNode; },
        [](TY_Rudder& p) { return AddFlangeNode(Flange(p)); },
        [](TY_Rudder& p) { return DeleteFlangeNode(Flange(p)); }));
    // The nodes of the sections; what becomes of their segments is below.
    lists.push_back(PointList(
        "blade-section nodes", [](TY_Rudder& p) -> auto& { return Section(p).Nodes; },
        [](TY_Rudder& p) -> auto& { return Section(p).CurNode; },
        [](TY_Rudder& p) { return AddSectionNode(Section(p)); },
        [](TY_Rudder& p) { return DeleteSectionNode(Section(p)); },
        [](TY_Rudder& p, int segments) {
            Dimension(Section(p).Thick, segments);
            Dimension(Section(p).Sym, segments);
        }));
    lists.push_back(PointList(
        "horn-section nodes", [](TY_Rudder& p) -> auto& { return HornSection(p).Nodes; },
        [](TY_Rudder& p) -> auto& { return HornSection(p).CurNode; },
        [](TY_Rudder& p) { return AddHornSectionNode(HornSection(p)); },
        [](TY_Rudder& p) { return DeleteHornSectionNode(HornSection(p)); },
        [](TY_Rudder& p, int segments) { Dimension(HornSection(p).Thick, segments); }));

    ListAccess stiffeners;
    stiffeners.name = "stiffeners";
    stiffeners.fill = [](TY_Rudder& p, int n, Integer current) {
        TY_Blade& blade = p.RudderData.Blade;
        Dimension(blade.Stiffeners, n);
        for (int k = 1; k <= n; ++k)
            blade.Stiffeners(k) = {k % 3 + 1, V(k, 1), V(k, 2), {}, {}};
        blade.CurStiffener = current;
    };
    stiffeners.add = [](TY_Rudder& p) { return AddStiffener(p.RudderData.Blade); };
    stiffeners.remove = [](TY_Rudder& p) { return DeleteStiffener(p.RudderData.Blade); };
    stiffeners.counts = [](TY_Rudder& p) { return std::vector<int>{p.RudderData.Blade.Stiffeners.UBound()}; };
    stiffeners.current = [](TY_Rudder& p) { return p.RudderData.Blade.CurStiffener; };
    stiffeners.element = [](TY_Rudder& p, int k) {
        const TY_Stiffener& s = p.RudderData.Blade.Stiffeners(k);
        return std::vector<float>{float(s.Orientation), s.Position, s.Angle};
    };
    lists.push_back(stiffeners);

    ListAccess sectionWebs;
    sectionWebs.name = "blade-section webs";
    sectionWebs.fill = [](TY_Rudder& p, int n, Integer current) {
        TY_BladeSection& s = Section(p);
        Dimension(s.WebPos, n);
        Dimension(s.WebThick, n);
        Dimension(s.WebHole, n);
        for (int k = 1; k <= n; ++k) {
            s.WebPos(k) = V(k, 1);
            s.WebThick(k) = V(k, 2);
            s.WebHole(k) = V(k, 3);
        }
        s.CurWeb = current;
    };
    sectionWebs.add = [](TY_Rudder& p) { return AddSectionWeb(Section(p)); };
    sectionWebs.remove = [](TY_Rudder& p) { return DeleteSectionWeb(Section(p)); };
    sectionWebs.counts = [](TY_Rudder& p) {
        const TY_BladeSection& s = p.RudderData.Blade.Sections(1);
        return std::vector<int>{s.WebPos.UBound(), s.WebThick.UBound(), s.WebHole.UBound()};
    };
    sectionWebs.current = [](TY_Rudder& p) { return p.RudderData.Blade.Sections(1).CurWeb; };
    sectionWebs.element = [](TY_Rudder& p, int k) {
        const TY_BladeSection& s = p.RudderData.Blade.Sections(1);
        return std::vector<float>{s.WebPos(k), s.WebThick(k), s.WebHole(k)};
    };
    lists.push_back(sectionWebs);

    ListAccess hornWebs;
    hornWebs.name = "horn-section webs";
    hornWebs.fill = [](TY_Rudder& p, int n, Integer current) {
        TY_HornSectionH& s = HornSection(p);
        Dimension(s.WebPos, n);
        Dimension(s.WebThick, n);
        for (int k = 1; k <= n; ++k) {
            s.WebPos(k) = V(k, 1);
            s.WebThick(k) = V(k, 2);
        }
        s.CurWeb = current;
    };
    hornWebs.add = [](TY_Rudder& p) { return AddHornSectionWeb(HornSection(p)); };
    hornWebs.remove = [](TY_Rudder& p) { return DeleteHornSectionWeb(HornSection(p)); };
    hornWebs.counts = [](TY_Rudder& p) {
        const TY_HornSectionH& s = p.RudderData.Horn.HornSectH(1);
        return std::vector<int>{s.WebPos.UBound(), s.WebThick.UBound()};
    };
    hornWebs.current = [](TY_Rudder& p) { return p.RudderData.Horn.HornSectH(1).CurWeb; };
    hornWebs.element = [](TY_Rudder& p, int k) {
        const TY_HornSectionH& s = p.RudderData.Horn.HornSectH(1);
        return std::vector<float>{s.WebPos(k), s.WebThick(k)};
    };
    lists.push_back(hornWebs);

    ListAccess bolts;
    bolts.name = "bolts";
    bolts.fill = [](TY_Rudder& p, int n, Integer current) {
        TY_Bolts& b = Flange(p).Bolts;
        Dimension(b.Nodexy, n);
        Dimension(b.NodeRT, n);
        Dimension(b.PolarCoordinates, n);
        for (int k = 1; k <= n; ++k) {
            b.Nodexy(k) = P(k, 1);
            b.NodeRT(k) = P(k, 3);
            b.PolarCoordinates(k) = Flag(k);
        }
        b.CurBolt = current;
    };
    bolts.add = [](TY_Rudder& p) { return AddBolt(Flange(p)); };
    bolts.remove = [](TY_Rudder& p) { return DeleteBolt(Flange(p)); };
    bolts.counts = [](TY_Rudder& p) {
        const TY_Bolts& b = p.RudderData.Coupling.Flange.Bolts;
        return std::vector<int>{b.Nodexy.UBound(), b.NodeRT.UBound(), b.PolarCoordinates.UBound()};
    };
    bolts.current = [](TY_Rudder& p) { return p.RudderData.Coupling.Flange.Bolts.CurBolt; };
    bolts.element = [](TY_Rudder& p, int k) {
        const TY_Bolts& b = p.RudderData.Coupling.Flange.Bolts;
        return std::vector<float>{b.Nodexy(k).u, b.Nodexy(k).v, b.NodeRT(k).u, b.NodeRT(k).v,
                                  float(b.PolarCoordinates(k))};
    };
    lists.push_back(bolts);
    return lists;
}

// A project with one blade section and one horizontal horn section, so
// that every list has a home.
TY_Rudder ProjectWithSections()
{
    TY_Rudder project;
    project.RudderData.Blade.Sections.ReDim(1, 1);
    project.RudderData.Horn.HornSectH.ReDim(1, 1);
    return project;
}

enum Operation { kAdd, kDelete };

struct ListCase {
    const char* what;
    int count;
    Integer current;
    Operation operation;
    bool done;
    // The elements after the operation by the element they equal before it
    // (0 the zero element), and the current index.
    std::vector<int> expected;
    Integer expectedCurrent;
};

const ListCase kListCases[] = {
    {"add on empty", 0, 0, kAdd, true, {0}, 1},
    {"add at 2 of 3", 3, 2, kAdd, true, {1, 2, 2, 3}, 3},
    {"add at the last", 3, 3, kAdd, true, {1, 2, 3, 3}, 4},
    {"add with no current element", 3, 0, kAdd, false, {1, 2, 3}, 0},
    {"delete the last", 3, 3, kDelete, true, {1, 2}, 2},
    {"delete in the middle", 3, 2, kDelete, true, {1, 3}, 2},
    {"delete the first", 3, 1, kDelete, true, {2, 3}, 1},
    {"delete the only", 1, 1, kDelete, true, {}, 0},
    {"delete on empty", 0, 4, kDelete, true, {}, 0},
};

}  // namespace

TEST(ListElementsTest, EveryListAddsAndDeletesWithItsArraysInStep)
{
    for (const ListAccess& list : EveryList()) {
        for (const ListCase& c : kListCases) {
            SCOPED_TRACE(list.name + ": " + c.what);
            TY_Rudder project = ProjectWithSections();
            list.fill(project, c.count, c.current);

            const bool done = c.operation == kAdd ? list.add(project) : list.remove(project);

            EXPECT_EQ(done, c.done);
            const int n = int(c.expected.size());
            EXPECT_EQ(list.counts(project), std::vector<int>(list.counts(project).size(), n));
            EXPECT_EQ(list.current(project), c.expectedCurrent);
            TY_Rudder before = ProjectWithSections();
            list.fill(before, std::max(c.count, 1), 1);
            for (int k = 1; k <= n && k <= list.counts(project)[0]; ++k) {
                const std::vector<float> zero(list.element(before, 1).size(), 0.0f);
                const std::vector<float> wanted =
                    c.expected[size_t(k - 1)] == 0 ? zero : list.element(before, c.expected[size_t(k - 1)]);
                EXPECT_EQ(list.element(project, k), wanted) << "element " << k;
            }
        }
    }
}

namespace {

const TY_PointUV A{1, 1};
const TY_PointUV B{2, 2};
const TY_PointUV C{3, 3};

template <class T>
std::vector<T> ValuesOf(const ZArray<T>& values)
{
    return std::vector<T>(values.begin(), values.end());
}

// A section with nodes A, B, C: segment A-B 10 mm and symmetric, B-C 12 mm.
TY_BladeSection SectionABC(Integer current)
{
    TY_BladeSection section;
    section.Nodes = Points({A, B, C});
    section.Thick.ReDim(1, 2);
    section.Thick(1) = 10;
    section.Thick(2) = 12;
    section.Sym.ReDim(1, 2);
    section.Sym(1) = kTrue;
    section.Sym(2) = kFalse;
    section.CurNode = current;
    return section;
}

struct SegmentEditCase {
    Operation operation;
    Integer at;
    std::vector<TY_PointUV> nodes;
    std::vector<Single> thick;
    std::vector<Boolean> sym;
    Integer current;
};

const SegmentEditCase kSegmentCases[] = {
    // The segments either side of the new zero-length one carry the values
    // of the segment that ended at the node.
    {kAdd, 2, {A, B, B, C}, {10, 10, 12}, {kTrue, kTrue, kFalse}, 3},
    {kAdd, 3, {A, B, C, C}, {10, 12, 12}, {kTrue, kFalse, kFalse}, 4},
    // The new first segment joins the two equal nodes: 0, not symmetric.
    {kAdd, 1, {A, A, B, C}, {0, 10, 12}, {kFalse, kTrue, kFalse}, 2},
    // Deleting a node deletes the segment that ended there.
    {kDelete, 1, {B, C}, {12}, {kFalse}, 1},
    {kDelete, 2, {A, C}, {12}, {kFalse}, 2},
    {kDelete, 3, {A, B}, {10}, {kTrue}, 2},
};

}  // namespace

TEST(ListElementsTest, SectionNodesCarryTheirSegments)
{
    for (const SegmentEditCase& c : kSegmentCases) {
        SCOPED_TRACE(std::string(c.operation == kAdd ? "add at " : "delete ") + std::to_string(c.at));
        TY_BladeSection section = SectionABC(c.at);
        ASSERT_TRUE(c.operation == kAdd ? AddSectionNode(section) : DeleteSectionNode(section));
        EXPECT_EQ(ToVector(section.Nodes), c.nodes);
        EXPECT_EQ(ValuesOf(section.Thick), c.thick);
        EXPECT_EQ(ValuesOf(section.Sym), c.sym);
        EXPECT_EQ(section.CurNode, c.current);

        // A horizontal horn section keeps its thicknesses the same way.
        const TY_BladeSection blade = SectionABC(c.at);
        TY_HornSectionH horn;
        horn.Nodes = blade.Nodes;
        horn.Thick = blade.Thick;
        horn.CurNode = c.at;
        ASSERT_TRUE(c.operation == kAdd ? AddHornSectionNode(horn) : DeleteHornSectionNode(horn));
        EXPECT_EQ(ToVector(horn.Nodes), c.nodes);
        EXPECT_EQ(ValuesOf(horn.Thick), c.thick);
        EXPECT_EQ(horn.CurNode, c.current);
    }
}

TEST(ListElementsTest, ALoneNodeKeepsTheSegmentsForTheNextOne)
{
    TY_BladeSection section = SectionABC(3);
    ASSERT_TRUE(DeleteSectionNode(section));  // A, B: 10
    ASSERT_TRUE(DeleteSectionNode(section));  // A alone
    EXPECT_EQ(ToVector(section.Nodes), std::vector<TY_PointUV>({A}));
    EXPECT_EQ(ValuesOf(section.Thick), std::vector<Single>({10}));
    EXPECT_EQ(section.CurNode, 1);

    ASSERT_TRUE(AddSectionNode(section));
    EXPECT_EQ(ToVector(section.Nodes), std::vector<TY_PointUV>({A, A}));
    EXPECT_EQ(ValuesOf(section.Thick), std::vector<Single>({0, 10}));
    EXPECT_EQ(section.CurNode, 2);
}

TEST(ListElementsTest, ANewSectionGetsItsFirstSegmentWithItsSecondNode)
{
    TY_BladeSection section;
    ASSERT_TRUE(AddSectionNode(section));
    EXPECT_EQ(ToVector(section.Nodes), std::vector<TY_PointUV>({{0, 0}}));
    EXPECT_FALSE(section.Thick.IsDim());
    EXPECT_EQ(section.CurNode, 1);

    ASSERT_TRUE(AddSectionNode(section));
    EXPECT_EQ(ValuesOf(section.Thick), std::vector<Single>({0}));
    EXPECT_EQ(ValuesOf(section.Sym), std::vector<Boolean>({kFalse}));
    ASSERT_TRUE(AddSectionNode(section));
    EXPECT_EQ(section.Nodes.UBound(), 3);
    EXPECT_EQ(section.Thick.UBound(), 2);
    EXPECT_EQ(section.Sym.UBound(), 2);
}

TEST(ListElementsTest, AFailedStepLeavesTheListAsItWas)
{
    // A damaged section: segment thicknesses but no symmetry flags. The
    // node and the thickness would go in; the flag cannot.
    for (Operation operation : {kAdd, kDelete}) {
        TY_BladeSection section = SectionABC(2);
        section.Sym.Erase();
        const TY_BladeSection before = section;
        EXPECT_FALSE(operation == kAdd ? AddSectionNode(section) : DeleteSectionNode(section));
        EXPECT_EQ(section, before);
    }

    // Bolts whose polar flags are one short.
    TY_Flange flange;
    flange.Bolts.Nodexy = Points({A, B});
    flange.Bolts.NodeRT = Points({A, B});
    flange.Bolts.PolarCoordinates.ReDim(1, 1);
    flange.Bolts.CurBolt = 2;
    const TY_Flange before = flange;
    EXPECT_FALSE(DeleteBolt(flange));
    EXPECT_EQ(flange, before);
}

TEST(ListElementsTest, StiffenerCutLines)
{
    TY_Blade blade;
    blade.Contour.Nodes = Rectangle(0, 0, 4, 6);

    // A stiffener added to an empty list starts empty: its cut line follows
    // when the change is committed, as every cut line does.
    ASSERT_TRUE(AddStiffener(blade));
    EXPECT_EQ(blade.Stiffeners(1), TY_Stiffener{});
    EXPECT_EQ(blade.CurStiffener, 1);

    // The copy of a horizontal stiffener at 2 m takes its orientation,
    // position and angle, but no cut line; the stiffener copied keeps its
    // own.
    TY_Stiffener horizontal{1, 2, 5, {}, {}};
    ComputeCutLine(blade, horizontal);
    ASSERT_TRUE(horizontal.CutPoints.IsDim());
    blade.Stiffeners(1) = horizontal;
    ASSERT_TRUE(AddStiffener(blade));
    ASSERT_EQ(blade.Stiffeners.UBound(), 2);
    EXPECT_EQ(blade.CurStiffener, 2);
    EXPECT_EQ(blade.Stiffeners(1), (TY_Stiffener{1, 2, 5, {}, {}}));
    EXPECT_EQ(blade.Stiffeners(2), horizontal);

    // Deleting a stiffener releases its cut line with it (the checked build
    // reports a leak otherwise).
    ASSERT_TRUE(DeleteStiffener(blade));
    EXPECT_EQ(blade.Stiffeners.UBound(), 1);
    EXPECT_EQ(blade.CurStiffener, 1);
}
