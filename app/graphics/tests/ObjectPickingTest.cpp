// Picking on the drawings: which item lies under a point for each input
// object, the tolerances, which of several items wins, and the text naming
// it in the status panel.
#include "graphics/ObjectPicking.h"

#include "core/CodeTables.h"
#include "core/Globals.h"
#include "core/tests/FakeUi.h"
#include "kernel/BladePreparation.h"

#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Turns a plain list into the program's own array type, whose items are numbered from 1. The first
// point of a list is therefore the one the cases below report as index 1.
ZArray<TY_PointUV> Points(const std::vector<TY_PointUV>& list)
{
    return ArrayOf(list);
}

ZArray<Single> Values(const std::vector<Single>& list)
{
    return ArrayOf(list);
}

// A blade 4 m long and 2 m high, closed, with a vertical stiffener at u = 2
// splitting it into two plates; two blade sections at z 0.5 and 1.5, the
// second with nodes and webs; a horn with a vertical and a horizontal
// section; a flange coupling with three nodes and two bolts. Binary
// fractions throughout, so that the tolerances are met exactly.
TY_RudderData SampleRudder()
{
    TY_RudderData rudder;
    TY_Blade& blade = rudder.Blade;
    // The last point repeats the first, which closes the outline. A point near (0, 0) matches
    // both, and the cases expect the answer to be node 1, not node 5.
    blade.Contour.Nodes = Points({{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}});
    blade.Stiffeners.ReDim(1, 1);
    blade.Stiffeners(1).Orientation = 2;
    blade.Stiffeners(1).Position = 2;
    // Stiffeners are found through their cut points, so this has to run after the outline, the
    // orientation and the position are set. A stiffener without cut points is skipped when
    // picking.
    ComputeCutLine(blade, blade.Stiffeners(1));
    blade.Plates.ReDim(1, 2);
    blade.Plates(1).Polygon = Points({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    blade.Plates(2).Polygon = Points({{2, 0}, {4, 0}, {4, 2}, {2, 2}});
    blade.Sections.ReDim(1, 2);
    blade.Sections(1).z = 0.5f;
    blade.Sections(2).z = 1.5f;
    blade.Sections(2).Nodes = Points({{0, 0.25f}, {1, 0.5f}, {2, 0.25f}});
    // Both webs reach y = 0.375 on the side given here. The table picks web 2 at y = -0.25, so a
    // web has to answer on the mirrored side as well.
    blade.Sections(2).WebPos = Values({0.5f, 1.5f});
    blade.Sections(2).WebFaceY1 = Values({0.375f, 0.375f});
    blade.Sections(2).WebFaceY2 = Values({0.375f, 0.375f});
    blade.CurSection = 2;

    TY_HornData& horn = rudder.Horn;
    // Each entry pairs a number within its own list with a flag that is true for a horizontal
    // section. Entry 1 is vertical section 1 and entry 2 is horizontal section 1, so
    // CurHornSection = 2 below makes the horizontal one current.
    horn.SectionIndex.ReDim(1, 2);
    horn.SectionIndex(1) = {1, kFalse};
    horn.SectionIndex(2) = {1, kTrue};
    horn.HornSectV.ReDim(1, 1);
    horn.HornSectH.ReDim(1, 1);
    horn.HornSectH(1).ZLoc = 3;
    horn.HornSectH(1).Nodes = Points({{0, 0.5f}, {1, 0.5f}});
    horn.HornSectH(1).WebPos = Values({0.75f});
    horn.HornSectH(1).WebFaceY1 = Values({0.5f});
    horn.HornSectH(1).WebFaceY2 = Values({0.5f});
    horn.CurHornSection = 2;

    // The coupling type decides whether the flange data is searched at all. With a cone or a
    // continuous stock the same nodes and bolts pick nothing.
    rudder.eCouplingType = codes::kHorizontalFlange;
    TY_Flange& flange = rudder.Coupling.Flange;
    flange.FlangeNodes = Points({{0.25f, 0.25f}, {-0.25f, 0.25f}, {0, -0.25f}});
    flange.Bolts.Nodexy = Points({{0.125f, 0}, {-0.125f, 0}});
    return rudder;
}

// One row of the table: the arguments handed to FindObject, then the kind and number it has to
// report.
struct PickCase {
    const char* what;
    // Goes into TraceInfo.CurrentObject, which selects the lists searched. In the rows below, 3
    // picks outline nodes, 4 stiffeners and plates, 5 blade sections, 6 horn sections and 8 the
    // coupling, while 1, 2, 7 and 9 pick nothing.
    Long object;
    Single x, y;
    // Matters for the section rows: kPickMiniature looks for levels, kPickEnlargedSection for the
    // nodes and webs of the current section. The other rows pass 0.
    Integer pickMode;
    Single tolerance;
    Integer page;
    ObjectKind kind;
    // Numbered from 1; 0 goes with kNothing.
    Integer index;
};

class FindObjectTest : public testing::TestWithParam<PickCase> {
protected:
    // TraceInfo is global, so the object that was current is put back after each case. Otherwise
    // the outcome of later tests would depend on the order they run in.
    void SetUp() override { saved_ = TraceInfo.CurrentObject; }
    void TearDown() override { TraceInfo.CurrentObject = saved_; }

private:
    Long saved_ = 0;
};

TEST_P(FindObjectTest, ReportsTheItemUnderThePoint)
{
    const PickCase& c = GetParam();
    const TY_RudderData rudder = SampleRudder();
    TraceInfo.CurrentObject = c.object;
    // No row expects -1, so a row expecting 0 also proves that FindObject wrote the index and did
    // not just leave it alone.
    Integer index = -1;
    EXPECT_EQ(FindObject(rudder, c.x, c.y, index, c.pickMode, c.tolerance, c.page), c.kind) << c.what;
    EXPECT_EQ(index, c.index) << c.what;
}

// Outline nodes need a distance strictly below the tolerance in both directions: at u = 4.125 node
// 3 is off by exactly 0.125 and misses. Section levels include the limit: 1.5 + 0.25 = 1.75 still
// hits level 2. With tolerance 2.5 at (3, 1), nodes 2 and 3 are both off by 1 in u and v, and the
// later one is reported. The stiffener at u = 2 answers at 2.0625 despite a tolerance of 0.001,
// because its reach does not come from that argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindObjectTest,
    testing::Values(
        PickCase{"blade node", 3, 4.0625f, 1.9375f, 0, 0.125f, 0, kBladeNode, 3},
        PickCase{"a node exactly at the tolerance along u misses", 3, 4.125f, 2, 0, 0.125f, 0, kNothing, 0},
        PickCase{"a node exactly at the tolerance along v misses", 3, 4, 2.125f, 0, 0.125f, 0, kNothing, 0},
        PickCase{"within the tolerance of two nodes the higher number wins", 3, 3, 1, 0, 2.5f, 0, kBladeNode, 3},
        PickCase{"the node closing the outline is node 1", 3, 0, 0, 0, 0.125f, 0, kBladeNode, 1},
        PickCase{"stiffener on the stiffeners page", 4, 2.0625f, 1, 0, 0.001f, kStiffenersPage, kStiffener, 1},
        PickCase{"a stiffener wins over its plate on the plates page", 4, 2.0625f, 1, 0, 0.001f, kPlatesPage,
                 kStiffener, 1},
        PickCase{"plate", 4, 3, 1, 0, 0.001f, kPlatesPage, kPlate, 2},
        PickCase{"on the edge of two plates the higher number wins", 4, 2, 1.5f, 0, 0.001f, 5, kPlate, 2},
        PickCase{"level of a blade section, exactly at z + tolerance", 5, 9, 1.5f + 0.25f, kPickMiniature, 0.25f, 0,
                 kSectionLevel, 2},
        PickCase{"level of a blade section, exactly at z - tolerance", 5, 9, 0.5f - 0.25f, kPickMiniature, 0.25f, 0,
                 kSectionLevel, 1},
        PickCase{"between the levels", 5, 9, 1, kPickMiniature, 0.25f, 0, kNothing, 0},
        PickCase{"node of the current blade section", 5, 1, 0.5f, kPickEnlargedSection, 0.1f, kSectionNodesPage,
                 kSectionNode, 2},
        PickCase{"web of the current blade section, mirrored", 5, 1.5f, -0.25f, kPickEnlargedSection, 0.1f,
                 kSectionWebsPage, kSectionWeb, 2},
        PickCase{"webs are not searched on the nodes page", 5, 1.5f, -0.25f, kPickEnlargedSection, 0.1f,
                 kSectionNodesPage, kNothing, 0},
        PickCase{"level of a horizontal horn section", 6, 0, 3, kPickMiniature, 0.1f, 0, kSectionLevel, 1},
        PickCase{"node of the horizontal horn section", 6, 1, 0.5f, kPickEnlargedSection, 0.1f, kSectionNodesPage,
                 kHornSectionNode, 2},
        PickCase{"web of the horizontal horn section", 6, 0.75f, 0.25f, kPickEnlargedSection, 0.1f,
                 kSectionWebsPage, kHornSectionWeb, 1},
        PickCase{"flange node", 8, -0.25f, 0.25f, 0, 0.001f, 0, kFlangeNode, 2},
        PickCase{"bolt", 8, 0.125f, 0, 0, 0.001f, 0, kBolt, 1},
        PickCase{"general data picks nothing", 1, 0, 0, 0, 4, 0, kNothing, 0},
        PickCase{"stock picks nothing", 2, 0, 0, 0, 4, 0, kNothing, 0},
        PickCase{"direct calculation picks nothing", 7, 0, 0, 0, 4, 0, kNothing, 0},
        PickCase{"pintles pick nothing", 9, 0, 0, 0, 4, 0, kNothing, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// For cases that alter the rudder first. GoogleTest builds a new fixture for each test, so each
// starts from an unaltered sample and may change it freely.
class FindObjectEdges : public testing::Test {
protected:
    void SetUp() override { saved_ = TraceInfo.CurrentObject; }
    void TearDown() override { TraceInfo.CurrentObject = saved_; }

    // Sets the current object before searching, as FindObject reads it from TraceInfo. The order
    // differs from FindObject: the page comes before the tolerance here, so that the tolerance can
    // be left at its default.
    ObjectKind Find(const TY_RudderData& rudder, Long object, Single x, Single y, Integer& index,
                    Integer pickMode = 0, Integer page = 0, Single tolerance = 0.1f)
    {
        TraceInfo.CurrentObject = object;
        return FindObject(rudder, x, y, index, pickMode, tolerance, page);
    }

    TY_RudderData rudder = SampleRudder();

private:
    Long saved_ = 0;
};

TEST_F(FindObjectEdges, AnEmptyListLeavesTheIndexAsItWas)
{
    // None of its lists has been dimensioned, which is a different case from a filled list without
    // a hit: there the index becomes 0, here the caller's value has to survive.
    TY_RudderData empty;
    struct Case {
        Long object;
        Integer page;
    };
    for (const Case c : {Case{3, 0}, Case{4, kStiffenersPage}, Case{4, kPlatesPage}, Case{5, 1}, Case{6, 1}}) {
        Integer index = 7;
        EXPECT_EQ(Find(empty, c.object, 0, 0, index, kPickEnlargedSection, c.page), kNothing) << c.object;
        EXPECT_EQ(index, 7) << c.object;
    }
}

TEST_F(FindObjectEdges, TheLastNodeOfAnOpenOutlineIsANodeOfItsOwn)
{
    // Without the repeated first point there is no closing node to fold into node 1, so the fourth
    // point has to be reported under its own number.
    rudder.Blade.Contour.Nodes = Points({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    Integer index = 0;
    EXPECT_EQ(Find(rudder, 3, 0, 2, index), kBladeNode);
    EXPECT_EQ(index, 4);
}

TEST_F(FindObjectEdges, AStiffenerShorterThanAHundredthIsNeverHit)
{
    // A reference into the rudder, so each assignment to it below changes the stiffener that is
    // searched.
    ZArray<TY_PointUV>& cut = rudder.Blade.Stiffeners(1).CutPoints;
    // The cut is 0.005 long, under the limit of 0.01. The point asked for lies exactly on it, so
    // only the length can explain the miss.
    cut = Points({{2, 1}, {2, 1.005f}});
    Integer index = 0;
    EXPECT_EQ(FindStiffener(rudder.Blade, 2, 1, index), kNothing);
    // A stiffener without cut points is skipped too.
    cut = ZArray<TY_PointUV>();
    EXPECT_EQ(FindStiffener(rudder.Blade, 2, 1, index), kNothing);
    // On the stiffeners page the plate under the point answers instead.
    EXPECT_EQ(Find(rudder, 4, 2.5f, 1, index, 0, kStiffenersPage, 0.001f), kPlate);
}

TEST_F(FindObjectEdges, AVerticalHornSectionOrNoneCurrentPicksNothing)
{
    Integer index = 0;
    // The point (0, 3) is a hit on the horizontal section's level while entry 2 is current, as the
    // table shows. Changing only the current entry has to turn it into a miss.
    rudder.Horn.CurHornSection = 1;  // the vertical section
    EXPECT_EQ(Find(rudder, 6, 0, 3, index, kPickMiniature), kNothing);
    rudder.Horn.CurHornSection = 0;
    EXPECT_EQ(Find(rudder, 6, 0, 3, index, kPickMiniature), kNothing);
}

TEST_F(FindObjectEdges, ACircularFlangeHasOnlyItsBolts)
{
    // The three flange nodes stay filled in, yet the point on node 2 must no longer answer. Bolt
    // 2, at (-0.125, 0), must.
    rudder.Coupling.Flange.IsCircular = kTrue;
    Integer index = 0;
    EXPECT_EQ(Find(rudder, 8, -0.25f, 0.25f, index, 0, 0, 0.001f), kNothing);
    EXPECT_EQ(Find(rudder, 8, -0.125f, 0, index, 0, 0, 0.001f), kBolt);
    EXPECT_EQ(index, 2);
}

TEST_F(FindObjectEdges, ConeCouplingAndContinuousStockPickNothing)
{
    // The point is that of bolt 1, which the table picks under a horizontal flange. The flange
    // data is unchanged, so the coupling type alone prevents the hit.
    for (Long coupling : {codes::kCone, codes::kContinuousStock}) {
        rudder.eCouplingType = coupling;
        Integer index = 0;
        EXPECT_EQ(Find(rudder, 8, 0.125f, 0, index, 0, 0, 0.001f), kNothing) << coupling;
    }
}

TEST_F(FindObjectEdges, AFailingStepIsSkippedAndReportedOnlyInDebugMode)
{
    FakeUi ui;
    // The sample has sections 1 and 2 only, so reaching for section 9 fails inside FindObject. The
    // failure must not get out to the caller: the result is kNothing with index 0, and no message
    // outside debug mode.
    rudder.Blade.CurSection = 9;  // no such section
    Integer index = 3;
    EXPECT_EQ(Find(rudder, 5, 1, 0.5f, index, kPickEnlargedSection, kSectionNodesPage), kNothing);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(ui.errorList.isEmpty());

    DebugMode = kTrue;
    Find(rudder, 5, 1, 0.5f, index, kPickEnlargedSection, kSectionNodesPage);
    // Reset before the assertions, because a failing ASSERT leaves the test at once and would keep
    // the global switched on for the tests after it.
    DebugMode = kFalse;
    // An ASSERT, since the lines below read the first entry and need it to exist.
    ASSERT_EQ(ui.errorList.size(), 1);
    EXPECT_TRUE(ui.errorList[0].startsWith("Error :")) << ui.errorList[0].toStdString();
    EXPECT_TRUE(ui.errorList[0].endsWith("- FindObject")) << ui.errorList[0].toStdString();
}

TEST(ShowObjectText, NamesTheItemAndClearsWithZero)
{
    FakeUi ui;
    // The number takes the place of the ¤ sign, and the text around it stays as it is, including
    // the blank at the end.
    ShowObjectText(QStringLiteral("Node ¤ "), {5});
    EXPECT_EQ(ui.objectName, "Node 5 ");
    ShowObjectText(QStringLiteral("Plate nb. ¤ "), {12});
    EXPECT_EQ(ui.objectName, "Plate nb. 12 ");
    ShowObjectText(0);
    EXPECT_EQ(ui.objectName, "");
}

}  // namespace
