/*
 * Checks how a blade record is made ready for use: the contour is checked for closure, each
 * stiffener gets its cut line, the contour is divided into plate zones, and the thicknesses
 * entered for the old zones pass to the new ones. The order matters, since zones need a closed
 * contour and the cut lines, and the old zones' centroids must be at hand when data is carried
 * over. Many cases therefore prepare a blade, change it and prepare it again. The rest cover the
 * stock axis crossings, the extents and the list helpers.
 */
#include "kernel/BladePreparation.h"

#include "core/Globals.h"
#include "core/tests/FakeUi.h"
#include "kernel/PlaneGeometry.h"
#include "kernel/PolygonCutting.h"

#include "PointArrays.h"
#include "StiffenerRecord.h"

#include <gtest/gtest.h>

namespace {

// Without stiffeners the list is left undimensioned, which is how the record holds a blade that
// has none.
TY_RudderData Blade(const PointArray& contour, std::initializer_list<TY_Stiffener> stiffeners = {})
{
    TY_RudderData rudder;
    rudder.Blade.Contour.Nodes = contour;
    if (stiffeners.size() > 0) {
        rudder.Blade.Stiffeners.ReDim(1, int(stiffeners.size()));
        int i = 1;
        for (const TY_Stiffener& s : stiffeners)
            rudder.Blade.Stiffeners(i++) = s;
    }
    return rudder;
}

// Has a centroid but no outline, so its data can be matched to a new zone only by where the
// centroid lies.
TY_Plate OldZone(TY_PointUV cg, Single thick1, Long reinf1, Single thick2 = 0, Long reinf2 = 0)
{
    TY_Plate plate;
    plate.CG = cg;
    plate.Thick1 = thick1;
    plate.ReinfType1 = reinf1;
    plate.Thick2 = thick2;
    plate.ReinfType2 = reinf2;
    return plate;
}

void SetPlates(TY_RudderData& rudder, std::initializer_list<TY_Plate> plates)
{
    rudder.Blade.Plates.ReDim(1, int(plates.size()));
    int i = 1;
    for (const TY_Plate& p : plates)
        rudder.Blade.Plates(i++) = p;
}

TEST(CheckContourClosed, OpenContourClosedOnYes)
{
    FakeUi ui;
    ui.boxAnswers = {MsgAnswer::Yes};
    // The last node misses the first by only 0.000001 m and the contour still counts as open.
    // Closing it appends an exact copy of the first node as node 4 and does not move node 3.
    PointArray nodes = Points({{0, 0}, {1, 0}, {1e-6f, 0}});
    Boolean flag = kFalse;
    CheckContourClosed(nodes, flag);
    EXPECT_EQ(flag, kTrue);
    ASSERT_EQ(PointCount(nodes), 4);
    EXPECT_EQ(nodes(4), (TY_PointUV{0, 0}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(ui.boxes[0].text.startsWith("The edges of the Blade profile do not form a closed contour!"));
    EXPECT_TRUE(ui.boxes[0].text.endsWith("Do you want to automatically close the contour now?"));
    EXPECT_TRUE(ui.calls.contains("RefreshCurrentGraphic"));
}

TEST(CheckContourClosed, OpenContourLeftOnNo)
{
    FakeUi ui;
    ui.boxAnswers = {MsgAnswer::No};
    PointArray nodes = Points({{0, 0}, {1, 0}, {1, 1}});
    // Starts as true, so the check must actively clear it when the answer is No.
    Boolean flag = kTrue;
    CheckContourClosed(nodes, flag);
    EXPECT_EQ(flag, kFalse);
    EXPECT_EQ(PointCount(nodes), 3);
    EXPECT_FALSE(ui.calls.contains("RefreshCurrentGraphic"));
}

TEST(CheckContourClosed, ClosedOrTooShortAsksNothing)
{
    FakeUi ui;
    Boolean flag = kFalse;
    PointArray closed = Rectangle(0, 0, 1, 1);
    CheckContourClosed(closed, flag);
    EXPECT_EQ(flag, kTrue);
    // Two nodes cannot enclose anything: the flag is cleared and no question is asked, as there is
    // nothing worth closing.
    PointArray twoNodes = Points({{0, 0}, {1, 0}});
    CheckContourClosed(twoNodes, flag);
    EXPECT_EQ(flag, kFalse);
    PointArray none;
    flag = kTrue;
    CheckContourClosed(none, flag);
    EXPECT_EQ(flag, kFalse);
    EXPECT_TRUE(ui.boxes.empty());
}

// The cut lines follow the contour, closed or not, since the drawings show
// them as the record holds them.
TEST(PrepareBladeForUse, OpenContourDeclinedRebuildsNoPlates)
{
    FakeUi ui;
    ui.boxAnswers = {MsgAnswer::No};
    TY_RudderData rudder = Blade(Points({{0, 0}, {4, 0}, {4, 2}, {0, 2}}), {Stiffener(1, 1)});
    // The old centroid (9, 9) lies far outside the blade, so a rebuild would drop this data;
    // finding it unchanged shows that no rebuild took place.
    SetPlates(rudder, {OldZone({9, 9}, 12, 3)});
    const ZArray<TY_Plate> before = rudder.Blade.Plates;
    PrepareBladeForUse(rudder);
    // The blade counts as prepared even though its plates were left alone, and the stiffener has
    // its cut points.
    EXPECT_TRUE(rudder.Blade.PlatesFitBlade);
    EXPECT_EQ(rudder.IsBladeClosed, kFalse);
    EXPECT_EQ(rudder.Blade.Plates, before);
    EXPECT_TRUE(rudder.Blade.Stiffeners(1).CutPoints.IsDim());
}

TEST(PrepareBladeForUse, WithoutStiffenersOneZoneIsTheWholeContour)
{
    FakeUi ui;
    TY_RudderData rudder = Blade(Rectangle(0, 0, 4, 2));
    SetPlates(rudder, {OldZone({2, 1}, 12, 3, 15, 4)});
    PrepareBladeForUse(rudder);
    EXPECT_EQ(rudder.IsBladeClosed, kTrue);
    ASSERT_EQ(rudder.Blade.Plates.UBound(), 1);
    const TY_Plate& zone = rudder.Blade.Plates(1);
    // With nothing to cut it, the zone takes the contour's nodes in the same order, and the old
    // zone's data comes along because (2, 1) lies inside.
    EXPECT_EQ(ToVector(zone.Polygon), ToVector(Rectangle(0, 0, 4, 2)));
    EXPECT_EQ(zone.Thick1, 12);
    EXPECT_EQ(zone.ReinfType1, 3);
    EXPECT_EQ(zone.Thick2, 15);
    EXPECT_EQ(zone.ReinfType2, 4);
}

TEST(PrepareBladeForUse, ZoneAbsorbingTwoOldZonesLosesItsData)
{
    FakeUi ui;
    TY_RudderData rudder = Blade(Rectangle(0, 0, 4, 2));
    // All three centroids lie in the single new zone. Two of the old zones hold different data and
    // neither may win, so the zone starts empty and the call returns 2, the number of old zones
    // whose data was lost.
    SetPlates(rudder, {OldZone({2, 0.5f}, 12, 3), OldZone({2, 1.5f}, 14, 5), OldZone({1, 1}, 0, 0)});
    EXPECT_EQ(PrepareBladeForUse(rudder), 2) << "the zone without data loses none";
    ASSERT_EQ(rudder.Blade.Plates.UBound(), 1);
    EXPECT_EQ(rudder.Blade.Plates(1).Thick1, 0);
    EXPECT_EQ(rudder.Blade.Plates(1).ReinfType1, 0);
}

TEST(PrepareBladeForUse, HorizontalStiffenerGivesTwoZonesLowerFirst)
{
    FakeUi ui;
    TY_RudderData rudder = Blade(Rectangle(0, 0, 4, 2));
    // The first preparation makes one zone with a true centroid of (2, 1); the data is entered on
    // it before the stiffener arrives.
    PrepareBladeForUse(rudder);
    rudder.Blade.Plates(1).Thick1 = 12;
    rudder.Blade.Plates(1).ReinfType1 = 3;

    rudder.Blade.Stiffeners.ReDim(1, 1);
    // At level 1.5 the lower zone runs from 0 to 1.5 and the upper from 1.5 to 2, which gives
    // centroids at 0.75 and 1.75.
    rudder.Blade.Stiffeners(1) = Stiffener(1, 1.5f);
    PrepareBladeForUse(rudder);
    ASSERT_EQ(rudder.Blade.Plates.UBound(), 2);
    const TY_Plate& lower = rudder.Blade.Plates(1);
    const TY_Plate& upper = rudder.Blade.Plates(2);
    EXPECT_NEAR(lower.CG.v, 0.75f, 1e-5);
    EXPECT_NEAR(upper.CG.v, 1.75f, 1e-5);
    EXPECT_EQ(lower.Thick1, 12);  // holds the old zone's centroid (2, 1)
    EXPECT_EQ(lower.ReinfType1, 3);
    // Data moves to one zone and is not spread over both halves of the old one.
    EXPECT_EQ(upper.Thick1, 0);
    EXPECT_EQ(lower.IsOrdered, kTrue);
    EXPECT_EQ(upper.IsOrdered, kTrue);
}

TEST(PrepareBladeForUse, NewZoneWithoutAnOldCentroidStartsEmpty)
{
    // One zone with data; a vertical stiffener at u = 1 puts the old centroid
    // (2, 1) into the right zone. The left zone comes first in the list but is
    // unrelated to the old zone: it must not keep the old record's data.
    FakeUi ui;
    TY_RudderData rudder = Blade(Rectangle(0, 0, 4, 2));
    PrepareBladeForUse(rudder);
    rudder.Blade.Plates(1).Thick1 = 12;
    rudder.Blade.Plates(1).ReinfType1 = 3;

    rudder.Blade.Stiffeners.ReDim(1, 1);
    // Kind 2 is a vertical stiffener placed by u, where kind 1 above was horizontal and placed by
    // v.
    rudder.Blade.Stiffeners(1) = Stiffener(2, 1);
    EXPECT_EQ(PrepareBladeForUse(rudder), 0) << "the right zone took the data";
    ASSERT_EQ(rudder.Blade.Plates.UBound(), 2);
    const TY_Plate& left = rudder.Blade.Plates(1);
    const TY_Plate& right = rudder.Blade.Plates(2);
    EXPECT_NEAR(left.CG.u, 0.5f, 1e-5);
    EXPECT_EQ(left.Thick1, 0);
    EXPECT_EQ(left.ReinfType1, 0);
    EXPECT_NEAR(right.CG.u, 2.5f, 1e-5);
    EXPECT_EQ(right.Thick1, 12);
    EXPECT_EQ(right.ReinfType1, 3);
}

TEST(PrepareBladeForUse, ZoneWhoseCentroidLiesOutsideItKeepsItsData)
{
    // An L-shaped blade: its centroid (about 1.18, 1.18) lies outside it.
    FakeUi ui;
    TY_RudderData rudder =
        Blade(Points({{0, 0}, {4, 0}, {4, 0.5f}, {0.5f, 0.5f}, {0.5f, 4}, {0, 4}, {0, 0}}));
    PrepareBladeForUse(rudder);
    ASSERT_EQ(rudder.Blade.Plates.UBound(), 1);
    TY_Plate& zone = rudder.Blade.Plates(1);
    // Makes sure the outline really has its centroid outside; otherwise the case would prove
    // nothing about matching zones in another way.
    ASSERT_EQ(IsInsidePolygon(zone.Polygon, zone.CG.u, zone.CG.v), kFalse);
    zone.Thick1 = 11;
    zone.ReinfType1 = 2;
    PrepareBladeForUse(rudder);
    // A second rebuild without changes, since data could survive one pass and be lost in the next.
    // The zone is read afresh afterwards, because each pass rebuilds the list.
    PrepareBladeForUse(rudder);
    EXPECT_EQ(rudder.Blade.Plates(1).Thick1, 11);
    EXPECT_EQ(rudder.Blade.Plates(1).ReinfType1, 2);
}

TEST(PrepareBladeForUse, StiffenerAcrossBothArmsOfAUGivesThreeZones)
{
    FakeUi ui;
    TY_RudderData rudder = Blade(
        Points({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 0}}), {Stiffener(1, 2)});
    PrepareBladeForUse(rudder);
    const TY_Stiffener& s = rudder.Blade.Stiffeners(1);
    // The line v = 2 meets the outline four times. CutData describes the pieces between
    // neighbouring points, so it has one entry fewer: arm, gap, arm.
    EXPECT_EQ(ToVector(s.CutPoints), ToVector(Points({{0, 2}, {1, 2}, {2, 2}, {3, 2}})));
    EXPECT_EQ(std::vector<Integer>(s.CutData.begin(), s.CutData.end()),
              (std::vector<Integer>{kPieceInside, kPieceOutside, kPieceInside}));

    PolylineList lines;
    // The cut line keeps its four points, the gap between the arms included, as one polyline for
    // the stiffener.
    StiffenerCutLines(lines, rudder.Blade.Stiffeners);
    EXPECT_EQ(ToVector(lines(1)), ToVector(Points({{0, 2}, {1, 2}, {2, 2}, {3, 2}})));

    ASSERT_EQ(rudder.Blade.Plates.UBound(), 3);
    // The base is 3 x 1 with its centroid at 0.5 and the feet are two squares of 1 x 1 at 1.5: (3
    // x 0.5 + 2 x 1.5) / 5 = 0.9.
    EXPECT_NEAR(rudder.Blade.Plates(1).CG.v, 0.9f, 1e-5);  // the bottom band with the arms' feet
    EXPECT_NEAR(rudder.Blade.Plates(2).CG.v, 2.5f, 1e-5);
    EXPECT_NEAR(rudder.Blade.Plates(3).CG.v, 2.5f, 1e-5);
}

// The U's three zones: the bottom band 3 m by 1 m and the two arms 1 m by
// 1 m. Without the stiffener one zone is the whole U, its longest
// horizontal run 3 m (along the bottom), its longest vertical 3 m (up an
// arm); the zone it replaces does not leave the runs of its old outline.
TEST(PrepareBladeForUse, EachZoneCarriesTheLongestRunsOfItsOutline)
{
    FakeUi ui;
    TY_RudderData rudder = Blade(
        Points({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 0}}), {Stiffener(1, 2)});
    PrepareBladeForUse(rudder);
    ASSERT_EQ(rudder.Blade.Plates.UBound(), 3);
    // In the order X, Z for each zone. The lowest zone is 2 m high because the feet of the arms,
    // from 1 to 2, belong to it.
    const Single expected[][2] = {{3, 2}, {1, 1}, {1, 1}};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(rudder.Blade.Plates(k).LongestRunX, expected[k - 1][0]) << k;
        EXPECT_FLOAT_EQ(rudder.Blade.Plates(k).LongestRunZ, expected[k - 1][1]) << k;
    }

    // At 0.5 the line passes through the base only, so there are two zones: a strip 0.5 m high and
    // the rest of the U, still 3 m wide and 3 - 0.5 = 2.5 m up an arm.
    rudder.Blade.Stiffeners(1).Position = 0.5f;
    PrepareBladeForUse(rudder);
    ASSERT_EQ(rudder.Blade.Plates.UBound(), 2);
    EXPECT_FLOAT_EQ(rudder.Blade.Plates(1).LongestRunX, 3);
    EXPECT_FLOAT_EQ(rudder.Blade.Plates(1).LongestRunZ, 0.5f);
    EXPECT_FLOAT_EQ(rudder.Blade.Plates(2).LongestRunX, 3);
    EXPECT_FLOAT_EQ(rudder.Blade.Plates(2).LongestRunZ, 2.5f);

    // Erasing the stiffeners joins the zones again, and the runs must return to those of the whole
    // U.
    rudder.Blade.Stiffeners.Erase();
    PrepareBladeForUse(rudder);
    ASSERT_EQ(rudder.Blade.Plates.UBound(), 1);
    EXPECT_FLOAT_EQ(rudder.Blade.Plates(1).LongestRunX, 3);
    EXPECT_FLOAT_EQ(rudder.Blade.Plates(1).LongestRunZ, 3);
}

TEST(CarryZoneData, ZoneRebuiltUnchangedKeepsItsDataWhereverItsCentroidLies)
{
    // An L whose centroid (about 0.93, 0.93) lies in the square in its
    // corner: both are rebuilt as they were, and each keeps its own data.
    ZArray<TY_Plate> plates;
    plates.ReDim(1, 2);
    plates(1).Polygon = Points({{0, 0}, {3, 0}, {3, 0.5f}, {0.5f, 0.5f}, {0.5f, 3}, {0, 3}, {0, 0}});
    plates(2).Polygon = Rectangle(0.5f, 0.5f, 1.5f, 1.5f);
    ZArray<TY_Plate> old = plates;
    for (int n = 1; n <= 2; ++n) {
        Single area = 0;
        // The centroids go into the old list only; the new zones have just their outlines when the
        // data is carried over.
        ASSERT_TRUE(geo::ComputeGravityCenter(plates(n).Polygon, old(n).CG, area));
        old(n).Thick1 = Single(10 * n);
    }
    ASSERT_EQ(IsInsidePolygon(plates(2).Polygon, old(1).CG.u, old(1).CG.v), kTrue);

    // By centroid alone the square would hold both old zones and the L none, so data would be
    // lost. An unchanged outline therefore has to be matched first, and the result 0 shows that
    // nothing was dropped.
    EXPECT_EQ(CarryZoneData(plates, old), 0);
    EXPECT_EQ(plates(1).Thick1, 10);
    EXPECT_EQ(plates(2).Thick1, 20);
}

TEST(ComputeCutLine, AlmostVerticalAtAngleZeroCutsLikeVertical)
{
    TY_RudderData rudder = Blade(Rectangle(0, 0, 4, 2));
    TY_Stiffener vertical = Stiffener(2, 1.5f);
    // Kind 3 takes an angle as well as a position; at angle 0 its cut must agree with the vertical
    // one in points and pieces.
    TY_Stiffener almost = Stiffener(3, 1.5f, 0);
    ComputeCutLine(rudder.Blade, vertical);
    ComputeCutLine(rudder.Blade, almost);
    EXPECT_EQ(ToVector(almost.CutPoints), ToVector(Points({{1.5f, 0}, {1.5f, 2}})));
    EXPECT_EQ(ToVector(almost.CutPoints), ToVector(vertical.CutPoints));
    EXPECT_EQ(almost.CutData, vertical.CutData);

    // Kind 0 cuts nothing and leaves no points, not even ones the contour would have allowed.
    TY_Stiffener none = Stiffener(0, 1.5f);
    ComputeCutLine(rudder.Blade, none);
    EXPECT_EQ(PointCount(none.CutPoints), 0);
}

TEST(HorizontalStiffenerLevels, AscendingHorizontalOnly)
{
    ZArray<TY_Stiffener> stiffeners;
    stiffeners.ReDim(1, 4);
    stiffeners(1) = Stiffener(1, 3);
    stiffeners(2) = Stiffener(2, 0.5f);
    stiffeners(3) = Stiffener(1, 1);
    stiffeners(4) = Stiffener(1, 2);
    ZArray<Single> levels;
    // The levels 3, 1 and 2 come out sorted, and the 0.5 of the vertical stiffener is left out
    // because it is a position along u.
    HorizontalStiffenerLevels(levels, stiffeners);
    EXPECT_EQ(std::vector<Single>(levels.begin(), levels.end()), (std::vector<Single>{1, 2, 3}));
}

// Expected outputs for one rudder type. The two heights are those of the cut-outs, from the second
// crossing to the third and from the fourth to the fifth.
struct CrossingCase {
    Long rudderType;
    Integer status;
    Single lowest, highest, second, fourth, height1, height2;
};

TEST(CheckStockAxisCrossings, LevelsAndCountsByRudderType)
{
    // The axis u = 1 crosses this blade at 0, 1, 2.5 and 4. Types 2 and 7 accept that: the second
    // crossing is 1 and the cut-out is 2.5 - 1 = 1.5 high. Types that reject the count give zeros
    // throughout.
    const CrossingCase cases[] = {
        {2, 0, 0, 4, 1, 0, 1.5f, 0},
        {7, 0, 0, 4, 1, 0, 1.5f, 0},
        {3, 1, 0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 0, 0, 0, 0},
        // Type 4 accepts four crossings but lacks the fifth: status 1 with
        // the values written before the failure.
        {4, 1, 0, 4, 1, 4, 1.5f, 0},
        {12, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const CrossingCase& c : cases) {
        FakeUi ui;
        TY_RudderData rudder = Blade(CutOutBlade());
        rudder.eRudderType = c.rudderType;
        // The outputs start at -1, so each expected 0 shows that the check wrote it, even when it
        // failed.
        Single lo = -1, hi = -1, second = -1, fourth = -1, h1 = -1, h2 = -1;
        Integer status = -1;
        CheckStockAxisCrossings(CutOutBlade(), 1, rudder, lo, hi, second, fourth, h1, h2, status, kTrue);
        SCOPED_TRACE(c.rudderType);
        EXPECT_EQ(status, c.status);
        EXPECT_FLOAT_EQ(lo, c.lowest);
        EXPECT_FLOAT_EQ(hi, c.highest);
        EXPECT_FLOAT_EQ(second, c.second);
        EXPECT_FLOAT_EQ(fourth, c.fourth);
        EXPECT_FLOAT_EQ(h1, c.height1);
        EXPECT_FLOAT_EQ(h2, c.height2);
        const QStringList expected =
            c.status ? QStringList{"Incoherence between Blade and Stock axis"} : QStringList{};
        EXPECT_EQ(ui.errorList, expected);
    }
}

TEST(CheckStockAxisCrossings, RudderTypeOneMustNotBeCrossed)
{
    FakeUi ui;
    const PointArray box = Rectangle(0, 0, 4, 2);
    TY_RudderData rudder = Blade(box);
    rudder.eRudderType = 1;
    Single lo, hi, second, fourth, h1, h2;
    Integer status = 0;
    // The last argument switches the error line off; the status still reports that a type 1 blade
    // is crossed.
    CheckStockAxisCrossings(box, 1, rudder, lo, hi, second, fourth, h1, h2, status, kFalse);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(ui.errorList.isEmpty());

    // With the axis at u = 5 there is no crossing, which is what type 1 requires: status 0, and
    // the levels are set to 0.
    CheckStockAxisCrossings(box, 5, rudder, lo, hi, second, fourth, h1, h2, status, kTrue);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(hi, 0);
    EXPECT_TRUE(ui.errorList.isEmpty());
}

TEST(CheckStockAxisCrossings, SixCrossingsGiveBothCutOuts)
{
    FakeUi ui;
    // Two cut-outs from the aft edge across u = 1: 1 to 2 and 3 to 3.5.
    const PointArray blade = Points({{0, 0}, {2, 0}, {2, 5}, {0, 5}, {0, 3.5f}, {1.5f, 3.5f}, {1.5f, 3},
                                     {0, 3}, {0, 2}, {1.5f, 2}, {1.5f, 1}, {0, 1}, {0, 0}});
    TY_RudderData rudder = Blade(blade);
    rudder.eRudderType = 10;
    Single lo, hi, second, fourth, h1, h2;
    Integer status = -1;
    // The crossings are 0, 1, 2, 3, 3.5 and 5. The second and fourth are the lower edges of the
    // cut-outs, and their heights follow as 2 - 1 = 1 and 3.5 - 3 = 0.5.
    CheckStockAxisCrossings(blade, 1, rudder, lo, hi, second, fourth, h1, h2, status, kTrue);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(lo, 0);
    EXPECT_FLOAT_EQ(hi, 5);
    EXPECT_FLOAT_EQ(second, 1);
    EXPECT_FLOAT_EQ(fourth, 3);
    EXPECT_FLOAT_EQ(h1, 1);
    EXPECT_FLOAT_EQ(h2, 0.5f);
}

TEST(BladeExtents, ExtremesOfTheNodesOrZeros)
{
    TY_BladeContour contour;
    contour.Nodes = CutOutBlade();
    BladeExtents(contour);
    EXPECT_EQ(contour.ZMin, 0);
    EXPECT_EQ(contour.ZMax, 4);
    EXPECT_EQ(contour.XMin, 0);
    EXPECT_EQ(contour.XMax, 2);
    // The same record is used again without nodes, so the extremes of the earlier outline have to
    // be cleared to 0 and must not linger.
    contour.Nodes.Erase();
    BladeExtents(contour);
    EXPECT_EQ(contour.ZMax, 0);
    EXPECT_EQ(contour.XMax, 0);
}

TEST(CopyPolylines, EmptySourcePolylineKeepsTheDestinations)
{
    PolylineList source;
    // The first polyline is never dimensioned; only the second has points.
    source.ReDim(1, 2);
    source(2) = Points({{1, 1}, {2, 2}});
    PolylineList destination;
    destination.ReDim(1, 1);
    destination(1) = Points({{9, 9}});
    // The destination grows from one to two entries. The empty source entry is skipped, so (9, 9)
    // stays in the first place, and the second is copied over.
    CopyPolylines(source, destination);
    ASSERT_EQ(destination.UBound(), 2);
    EXPECT_EQ(ToVector(destination(1)), ToVector(Points({{9, 9}})));
    EXPECT_EQ(ToVector(destination(2)), ToVector(source(2)));
}

}  // namespace
