/*
 * Checks the horn section calculations on a thin-walled box whose areas, inertias and stresses can
 * be worked out by hand. The tests build on one another's quantities: the geometry and spring of a
 * section come first, then the shear force, moment and torsion at its height, then the stresses
 * set against their allowables. A section therefore has to be computed before its stresses are
 * formed, as these divide by its modulus, web area and cell area. Input that cannot be calculated
 * is checked through the zeros or markers left in the result and the messages collected by the
 * fake user interface.
 */
#include "kernel/HornSections.h"

#include "DCFixtures.h"
#include "core/tests/FakeUi.h"
#include "kernel/RuleRatios.h"

#include <gtest/gtest.h>

#include <cmath>

using dcfixture::BoxHornSection;

namespace {

// A horn of one section, its shape derived as the project keeps it.
TY_HornData Horn(const TY_HornSectionH& section, Single d = 2, Single e = 0.5f)
{
    TY_HornData horn;
    horn.d = d;
    horn.e = e;
    // The arrays run from 1 to 1, which is why the calls below pass section number 1.
    horn.HornSectH.ReDim(1, 1);
    horn.HornSectH(1) = section;
    HornWebCrossings(horn.HornSectH(1));
    horn.SectionIndex.ReDim(1, 1);
    horn.SectionIndex(1) = {1, kTrue};
    return horn;
}

// Thin-walled box 1 m x 0.4 m of 10 mm plates, about its centre line.
constexpr double kBoxArea = 0.028;
// The two 1 m plates give 2 * 0.01 * 0.2² = 0.0008 and the two end walls 0.000107, together
// 0.000907. The long plates' inertia about their own centre lines, about 1.7e-7, is left out; it
// would exceed the 1e-8 tolerance used below.
constexpr double kBoxInertia = 2 * 0.01 * 0.2 * 0.2 + 2 * 0.01 * 0.4 * 0.4 * 0.4 / 12;

}  // namespace

TEST(ComputeHornSection, BoxWithoutWebs)
{
    FakeUi ui;
    TY_HornData horn = Horn(BoxHornSection(false));
    HornSectionResult r;
    ComputeHornSection(1, horn, r);

    EXPECT_NEAR(r.Plating.Area, kBoxArea, 1e-6);
    EXPECT_EQ(r.Total.Area, r.Plating.Area);
    EXPECT_EQ(r.WebArea, 0);
    EXPECT_NEAR(r.Total.SumY2A, kBoxInertia, 1e-8);
    EXPECT_NEAR(r.Total.CentreX, 0.5, 1e-6);
    // About the centroid: the two end walls at 0.5 m and the long plates.
    EXPECT_NEAR(r.Total.SumX2A, 0.004 * 0.25 * 2 + 0.02 / 12, 1e-6);
    EXPECT_NEAR(r.CellArea, 0.4, 1e-6);
    // Bredt: the wall runs 2.8 m at 10 mm.
    EXPECT_NEAR(r.SumUT, 280, 1e-3);
    EXPECT_NEAR(r.Jth, 4 * 0.16 / 280.0, 1e-8);

    // The 8 is d cubed for the default d = 2, and the 0.25 below is e squared for e = 0.5, so
    // changing the defaults of Horn breaks these numbers. They give fb = 1.856e-8 and ft =
    // 0.279e-8; the result holds both times 1e8, while Z is the reciprocal of the unscaled sum,
    // about 4.68e7.
    const double fb = 8 * 1.3e-8 / (6180 * kBoxInertia);
    const double ft = 0.25 * 2 * 1e-8 / (0.16 * 3140) * 280;
    EXPECT_NEAR(r.Fb, fb * 1e8, 1e-5 * fb * 1e8);
    EXPECT_NEAR(r.Ft, ft * 1e8, 1e-5 * ft * 1e8);
    EXPECT_NEAR(r.Z, 1 / (fb + ft), 1e-5 / (fb + ft));
    EXPECT_TRUE(ui.errorList.isEmpty());
}

TEST(ComputeHornSection, TheCellEndsAtTheFirstWeb)
{
    TY_HornData horn = Horn(BoxHornSection(true));
    HornSectionResult r;
    ComputeHornSection(1, horn, r);
    // The web is 0.4 m high and 10 mm thick. It adds its 0.004 to the total area, and its faces
    // meet the plating at half the box height, 0.2 m.
    EXPECT_NEAR(r.WebArea, 0.4 * 0.01, 1e-7);
    EXPECT_NEAR(r.Total.Area, kBoxArea + 0.004, 1e-6);
    EXPECT_FLOAT_EQ(horn.HornSectH(1).WebFaceY1(1), 0.2f);
    EXPECT_FLOAT_EQ(horn.HornSectH(1).WebFaceY2(1), 0.2f);
    // From the aft end (x = 1) to the web's face at 0.495, both halves.
    EXPECT_NEAR(r.CellArea, 2 * 0.505 * 0.2, 1e-6);
}

TEST(ComputeHornSection, SectionsThatCannotBeCalculated)
{
    FakeUi ui;
    TY_HornSectionH empty;
    TY_HornData horn = Horn(empty);
    HornSectionResult r;
    ComputeHornSection(1, horn, r);
    EXPECT_EQ(r, HornSectionResult{});
    EXPECT_EQ(ui.errorList, QStringList{"Horizontal horn section S 1 not calculable"});

    // A plate without thickness opens the cell: no torsional constant, no
    // spring.
    TY_HornSectionH open = BoxHornSection(false);
    open.Thick(2) = 0;
    horn = Horn(open);
    // The same result object and message list are used again, so the failure has to leave zeros in
    // the one and add a second message to the other.
    ComputeHornSection(1, horn, r);
    EXPECT_EQ(r.Z, 0);
    EXPECT_EQ(r.Jth, 0);
    EXPECT_EQ(ui.errorList.size(), 2);
    EXPECT_EQ(ui.errorList[1], "Horizontal horn section S 1 not calculable");
}

TEST(ComputeHornSection, MissingHornHeightAsksForIt)
{
    // Either answer to the question has to lead to the same outcome. Each pass has its own FakeUi,
    // so exactly one box is expected per call.
    for (MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel}) {
        FakeUi ui;
        ui.boxAnswers.push_back(answer);
        TY_HornData horn = Horn(BoxHornSection(false), 0);
        HornSectionResult r;
        ComputeHornSection(1, horn, r);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, "You have to input a value for d of the horn!");
        EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::OkCancel);
        // Without d there is no spring, but the torsional constant depends on the section's
        // geometry alone and is still given.
        EXPECT_EQ(r.Z, 0);
        EXPECT_GT(r.Jth, 0);
    }
}

TEST(HornMinThickness, SmallestNonZeroPlate)
{
    TY_HornSectionH s = BoxHornSection(false);
    s.Thick(1) = 0;
    s.Thick(2) = 12;
    s.Thick(3) = 9;
    // Plate 1 has thickness 0 and is passed over, otherwise the minimum would be 0 instead of 9.
    // Zero comes back only at the end, when no plate has a thickness left.
    EXPECT_EQ(HornMinThickness(s), 9);
    s.Thick(3) = 0;
    EXPECT_EQ(HornMinThickness(s), 12);
    s.Thick(2) = 0;
    EXPECT_EQ(HornMinThickness(s), 0);
}

namespace {

// A type-9 rudder with one computed box horn section at the given height
// above the horn's pintle bearing (1 m); the lower stock bearing at 4 m.
struct HornCase {
    TY_RudderData rudder;
    TY_ResRudder results;
};

HornCase TypeNine(Single zLoc)
{
    HornCase c;
    c.rudder.eRudderType = 9;
    c.rudder.X = 0.2f;
    c.rudder.ZMid(1) = 4;
    c.rudder.Horn = Horn(BoxHornSection(true));
    c.rudder.Horn.ZMidHornLow = 1;
    c.rudder.Horn.HornSectH(1).ZLoc = zLoc;
    c.results.HornResults.ReDim(1, 1);
    // Fills the cell area, web area and inertia that the stress test needs later.
    ComputeHornSection(1, c.rudder.Horn, c.results.HornResults(1));
    for (int cond = 1; cond <= 2; ++cond) {
        // Node 1 carries the pintle force and node 3 the upper bearing reaction. The pintle force
        // differs between the conditions, 1000 and 2000, so that mixing them up shows.
        c.results.NormalDC.Nodes(cond)(1).RAbs = 1000.0f * Single(cond);
        c.results.NormalDC.Nodes(cond)(3).RAbs = 300;
        c.results.NormalDC.Nodes(cond)(3).RSign = -1;
    }
    return c;
}

}  // namespace

TEST(HornSectionForces, AboveTheUpperSupportTheSignedBearingReactionCounts)
{
    HornCase c = TypeNine(3.5f);  // above zU - ZMidHornLow = 3
    // The lever, as the project derives it: from the centre of the area to
    // the stock axis.
    const Single e = 0.5f - 0.2f;
    EXPECT_FLOAT_EQ(HornTorsionLever(c.rudder, 1), e);
    c.rudder.Horn.HornSectH(1).HornSecValue3 = e;
    HornSectionForces(1, kTrue, c.rudder, c.results);
    const HornSectionResult& r = c.results.HornResults(1);
    for (int cond = 1; cond <= 2; ++cond) {
        const Single B1 = 1000.0f * Single(cond);
        EXPECT_EQ(r.LowerSupportForce(cond), B1);
        EXPECT_EQ(r.UpperSupportForce(cond), -300);
        // For condition 1 the shear is 1000 - 300 = 700. The moment takes each force with its own
        // arm, 3.5 m from the pintle and 3.5 - 3 = 0.5 m from the upper support, giving 3500 - 150
        // = 3350. The torsion is 0.3 * 700 = 210.
        EXPECT_FLOAT_EQ(r.QNormal(cond), B1 - 300);
        EXPECT_FLOAT_EQ(r.MNormal(cond), 3.5f * B1 + 0.5f * -300);
        EXPECT_NEAR(r.Torsion(cond), e * (B1 - 300), 1e-3);
        EXPECT_EQ(r.QIce(cond), 0);
    }
}

TEST(HornSectionForces, BelowTheUpperSupportOnlyThePintleForce)
{
    HornCase c = TypeNine(2);
    c.results.IceGoverns = kTrue;
    c.results.IceDC = c.results.NormalDC;
    // With the normal case emptied, the reactions can only come from the ice case, and the normal
    // shear has to stay 0.
    c.results.NormalDC = DCCaseResults{};
    HornSectionForces(1, kTrue, c.rudder, c.results);
    const HornSectionResult& r = c.results.HornResults(1);
    EXPECT_EQ(r.QIce(1), 1000);
    EXPECT_EQ(r.MIce(1), 2000);
    // The reaction is still reported, though at 2 m, below the support at 3 m, it enters neither
    // the shear of 1000 nor the moment of 2 * 1000.
    EXPECT_EQ(r.UpperSupportForce(1), -300);
    EXPECT_EQ(r.QNormal(1), 0);
}

TEST(HornSectionForces, TorsionLeverIsNeverNegative)
{
    HornCase c = TypeNine(2);
    c.rudder.X = 0.9f;  // the centroid lies ahead of the stock axis
    HornSectionForces(1, kTrue, c.rudder, c.results);
    // The difference 0.5 - 0.9 = -0.4 is held at 0, so the pintle force of 1000 causes no torsion.
    EXPECT_EQ(c.rudder.Horn.HornSectH(1).HornSecValue3, 0);
    EXPECT_EQ(c.results.HornResults(1).Torsion(1), 0);
}

TEST(HornSectionForces, WithoutDirectCalculationFromTheRudderForce)
{
    HornCase c = TypeNine(2);
    c.rudder.eRudderType = 7;
    c.results.AxisZHigh = 3.2f;
    c.results.BladeGeoResult.Centroid.v = 2.5f;
    c.results.NormalForces.CR(1) = 9000;
    HornSectionForces(1, kFalse, c.rudder, c.results);
    const HornSectionResult& r = c.results.HornResults(1);
    // Moments about the bearing at 4 m give the force at the pintle at 1 m: 9000 * 1.5 / 3 = 4500.
    // The section 2 m above the pintle then has a moment of 9000.
    EXPECT_FLOAT_EQ(r.LowerSupportForce(1), 9000 * (4 - 2.5f) / (4 - 1));
    EXPECT_EQ(r.UpperSupportForce(1), 0);
    EXPECT_FLOAT_EQ(r.MNormal(1), 2 * r.LowerSupportForce(1));
}

TEST(HornSectionStresses, StressesAgainstTheAllowables)
{
    FakeUi ui;
    HornCase c = TypeNine(2);
    TY_Rudder project;
    project.ShipData.Materials->Add(kMatSteel);
    c.rudder.Horn.HornSectH(1).iMat = 1;
    HornSectionResult& r = c.results.HornResults(1);
    // The loads are set directly instead of through HornSectionForces, so the expected stresses
    // depend only on these three values and the section.
    r.MNormal(1) = 1.0e5f;
    r.QNormal(1) = 2.0e4f;
    r.Torsion(1) = 5.0e3f;
    HornSectionStresses(1, c.rudder, project.ShipData.Materials, r, kFalse, 0);

    // The distance is taken to the plating's centre line, not to its outer face at 0.205 m.
    EXPECT_FLOAT_EQ(r.YMax, 0.2f);
    EXPECT_FLOAT_EQ(r.W, r.Total.SumY2A / 0.2f);
    EXPECT_EQ(r.K, 1);
    EXPECT_EQ(r.TMin, 10);
    // The factor 1e6 turns N/m² into N/mm². With the web, the inertia is 0.00096 and W = 0.0048,
    // so sigma is about 20.8 and tauQ is 5. The torsional stress uses the cell of 0.202 m² that
    // ends at the web and comes to about 1.24; the equivalent stress is then about 22.7.
    const double sigma = 1.0e5 / (r.W * 1e6);
    const double tauQ = 2.0e4 / (0.004 * 1e6);
    const double tauT = 1000 * 5.0e3 / (2 * 10 * r.CellArea * 1e6);
    EXPECT_NEAR(r.BendingCheck(1).Value, sigma, 1e-4);
    EXPECT_EQ(r.BendingCheck(1).Allowable, 67);
    EXPECT_NEAR(r.BendingCheck(1).Ratio, sigma / 67, 1e-5);
    EXPECT_NEAR(r.ShearCheck(1).Value, tauQ, 1e-4);
    EXPECT_EQ(r.ShearCheck(1).Allowable, 48);
    EXPECT_NEAR(r.TauTorsion(1), tauT, 1e-5);
    EXPECT_NEAR(r.EquivalentCheck(1).Value, std::sqrt(sigma * sigma + 3 * (tauQ * tauQ + tauT * tauT)), 1e-4);
    EXPECT_EQ(r.EquivalentCheck(1).Allowable, 120);
    EXPECT_TRUE(ui.errorList.isEmpty());
}

TEST(HornSectionStresses, WithoutWebsTheShearCannotBeFormed)
{
    FakeUi ui;
    TY_RudderData rudder;
    rudder.Horn = Horn(BoxHornSection(false));
    HornSectionResult r;
    ComputeHornSection(1, rudder.Horn, r);
    r.QNormal(2) = 1.0e4f;
    HornSectionStresses(1, rudder, MaterialsRef{}, r, kFalse, 0);
    // The material factor is 1 even with an empty material list.
    EXPECT_EQ(r.K, 1);
    for (int c = 1; c <= 2; ++c) {
        // There is no web area to divide by, so both conditions are marked, including condition 1,
        // which was given no shear force. The equivalent check needs the shear stress and is
        // marked too, while bending does not and keeps its ratio.
        EXPECT_EQ(r.ShearCheck(c).Ratio, kRatioNotCalculable);
        EXPECT_EQ(r.EquivalentCheck(c).Ratio, kRatioNotCalculable);
        EXPECT_NE(r.BendingCheck(c).Ratio, kRatioNotCalculable);
    }
    // The comparison with a list of one entry also requires that the message is given once, not
    // once per condition.
    EXPECT_EQ(ui.errorList, QStringList{"Stress du to shear force for horizontal horn section S 1 not calculable"});
}
