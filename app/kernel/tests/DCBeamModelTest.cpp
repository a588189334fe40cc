#include "kernel/DCBeamModel.h"

#include "DCFixtures.h"
#include "core/tests/FakeUi.h"
#include "kernel/DCResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace dcfixture;

namespace {

// The load that the model puts on the beam: the resultant of each span's
// linear load, added up.
double TotalLoad(const BeamInput& beam)
{
    double total = 0;
    for (int k = 1; k <= beam.SpanCount; ++k) {
        const BeamSpan& s = beam.Spans(k);
        total += (double(s.Load1Start) + s.Load1End) / 2 * s.Length;
    }
    return total;
}

struct Built {
    TY_Rudder project;
    TY_ResRudder results;
    BeamInput beam;
    Boolean ok = kFalse;
};

Built Build(Long type, int j, const std::function<void(TY_Rudder&)>& change = {})
{
    Built b{Project(type), Results(type), {}, kFalse};
    if (change)
        change(b.project);
    b.ok = BuildBeamModel(b.project.ShipData, b.project.RudderData, b.beam, Forces(), j, b.results);
    return b;
}

}  // namespace

// ---- CheckDirectCalcData

TEST(CheckDirectCalcData, CompleteDataPassForEveryModelType)
{
    FakeUi ui;
    for (Long type : kModelTypes) {
        const TY_Rudder p = Project(type);
        EXPECT_EQ(CheckDirectCalcData(p.RudderData, Results(type)), kTrue) << "type " << type;
    }
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(ui.errorList.isEmpty());
}

// A blade without a material is computed with the reference material, as
// its other checks are: the data need none.
TEST(CheckDirectCalcData, TypesWithoutModelNeedNothing)
{
    for (Long type : {1, 3}) {
        TY_Rudder p = Project(type);
        p.RudderData.DC = TY_DCData{};
        p.RudderData.Blade.Contour.iMat = 0;
        EXPECT_EQ(CheckDirectCalcData(p.RudderData, Results(type)), kTrue);
    }
}

TEST(CheckDirectCalcData, UnknownTypeFailsAndABladeWithoutMaterialPasses)
{
    EXPECT_EQ(CheckDirectCalcData(Project(0).RudderData, Results(0)), kFalse);
    EXPECT_EQ(CheckDirectCalcData(Project(12).RudderData, Results(12)), kFalse);
    TY_Rudder p = Project(7);
    p.RudderData.Blade.Contour.iMat = 0;
    EXPECT_EQ(CheckDirectCalcData(p.RudderData, Results(7)), kTrue);
}

TEST(CheckDirectCalcData, SpadeRudderLowerBearingOnTheWrongSide)
{
    FakeUi ui;
    TY_Rudder p = Project(6);
    TY_ResRudder results = Results(6);
    results.AxisZHigh = 5.2f;  // above ZMid(1) = 5
    EXPECT_EQ(CheckDirectCalcData(p.RudderData, results), kFalse);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Lower stock bearing is inside the rudder.\r\nRudder type should be 6 bis!");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);

    results.AxisZHigh = 5.0f;  // exactly at the bearing: no warning
    EXPECT_EQ(CheckDirectCalcData(p.RudderData, results), kTrue);

    p.RudderData.eRudderType = 11;
    EXPECT_EQ(CheckDirectCalcData(p.RudderData, results), kTrue);
    results.AxisZHigh = 4.8f;
    EXPECT_EQ(CheckDirectCalcData(p.RudderData, results), kFalse);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, "Lower stock bearing is outside the rudder.\r\nRudder type should be 6!");
}

TEST(CheckDirectCalcData, NearZeroValuesFailOnlyTheTypesThatUseThem)
{
    struct Case {
        const char* name;
        std::function<void(TY_DCData&)> clear;
        std::vector<Long> failing;
    };
    const std::vector<Case> cases = {
        {"C1 + C2", [](TY_DCData& d) { d.C1 = 0.0004f; d.C2 = 0; }, {6}},
        {"BBlad(1)", [](TY_DCData& d) { d.BBlad(1).Inertia = 0; }, {2, 4, 5, 7, 8, 9, 10}},
        {"BBlad(2)", [](TY_DCData& d) { d.BBlad(2).Inertia = 0; }, {2, 4, 7, 8, 9, 10}},
        {"BBlad(3)", [](TY_DCData& d) { d.BBlad(3).Inertia = 0; }, {4, 8, 10}},
        {"HornBeam", [](TY_DCData& d) { d.HornBeam.Value = 0; }, {7}},
        {"J1h", [](TY_DCData& d) { d.J1h.Value = 0; }, {9, 10}},
        {"Jth", [](TY_DCData& d) { d.Jth.Value = 0; }, {9, 10}},
        {"SoleBeam", [](TY_DCData& d) { d.SoleBeam.Inertia = 0; }, {2, 5}},
        {"SoleBeamPintle", [](TY_DCData& d) { d.SoleBeamPintle.Inertia = 0; }, {2, 5}},
        // The spade rudders' models take a unit inertia whatever the project
        // holds: their lengths alone count.
        {"BStock(1)", [](TY_DCData& d) { d.BStock(1).Inertia = 0; }, {2, 4, 5, 7, 9}},
        {"BStock(2)", [](TY_DCData& d) { d.BStock(2).Inertia = 0; }, {5, 7, 8, 9, 10}},
        {"length of BStock(1)", [](TY_DCData& d) { d.BStock(1).Length = 0; }, {2, 4, 5, 6, 7, 9, 11}},
    };
    for (const Case& c : cases) {
        for (Long type : kModelTypes) {
            TY_Rudder p = Project(type);
            c.clear(p.RudderData.DC);
            const bool fails = std::find(c.failing.begin(), c.failing.end(), type) != c.failing.end();
            EXPECT_EQ(CheckDirectCalcData(p.RudderData, Results(type)), fails ? kFalse : kTrue)
                << c.name << ", type " << type;
        }
    }
}

// A length that is not positive passed the product test (length × inertia is
// not near zero) and gave a model of negative spans.
TEST(CheckDirectCalcData, NonPositiveBeamLengthIsAnInputError)
{
    FakeUi ui;
    TY_Rudder p = Project(7);
    p.RudderData.DC.BBlad(2).Length = -0.5f;
    EXPECT_EQ(CheckDirectCalcData(p.RudderData, Results(7)), kFalse);
    ASSERT_EQ(ui.errorList.size(), 1);
    EXPECT_EQ(ui.errorList[0], "Error: Beam 2 of the direct calculation has a length of -0.500 m! "
                               "Check the levels of blade, bearings and horn.");

    // A typed span of no length still makes no model, but the levels do not
    // give it: the check of the values a run reads names it as its field
    // (OutOfRangeFilesTest), not this message.
    p = Project(5);
    p.RudderData.DC.SoleBeam.Length = 0;
    p.RudderData.DC.SoleBeam.Inertia = 1.0e9f;
    ui.errorList.clear();
    EXPECT_EQ(CheckDirectCalcData(p.RudderData, Results(5)), kFalse);
    EXPECT_TRUE(ui.errorList.isEmpty()) << ui.errorList.join('\n').toStdString();
}

// ---- BuildBeamModel

TEST(BuildBeamModel, TypesWithoutModelLeaveTheBeamUntouched)
{
    for (Long type : {1, 3}) {
        BeamInput beam;
        beam.SpanCount = 1;
        beam.Spans.ReDim(1, 1);
        beam.Spans(1).Length = 9;
        const BeamInput before = beam;
        TY_Rudder p = Project(type);
        TY_ResRudder results;
        EXPECT_EQ(BuildBeamModel(p.ShipData, p.RudderData, beam, Forces(), 1, results), kTrue);
        EXPECT_EQ(beam, before);
        EXPECT_EQ(SolveBeamModel(type, beam), 1);
        EXPECT_EQ(beam, before);
    }
}

TEST(BuildBeamModel, SpansAndSupportsOfEveryType)
{
    struct Expected {
        Long type;
        std::vector<Single> lengths;
        std::string supports;  // f free, p pinned, s sprung
    };
    const std::vector<Expected> table = {
        {2, {0.5f, 1.0f, 1.2f, 0.6f}, "sfpfp"},  {4, {1.0f, 1.2f, 0.8f, 0.6f}, "fspfp"},
        {5, {0.5f, 1.0f, 0.6f, 2.0f}, "sffpp"},  {6, {1.0f, 0.6f, 2.0f}, "ffpp"},
        {7, {1.0f, 1.2f, 0.6f, 2.0f}, "fsfpp"},  {8, {1.0f, 1.2f, 0.8f, 2.0f}, "fspfp"},
        {9, {1.0f, 1.2f, 0.6f, 2.0f}, "fsfsp"},  {10, {1.0f, 1.2f, 0.8f, 2.0f}, "fssfp"},
        {11, {1.0f, 0.6f}, "fpp"},
    };
    for (const Expected& e : table) {
        const Built b = Build(e.type, 1);
        ASSERT_EQ(b.ok, kTrue) << "type " << e.type;
        const int n = int(e.lengths.size());
        ASSERT_EQ(b.beam.SpanCount, n);
        ASSERT_EQ(b.beam.Spans.LBound(), 1);
        ASSERT_EQ(b.beam.Nodes.LBound(), 0);
        ASSERT_EQ(b.beam.Nodes.UBound(), n);
        for (int k = 1; k <= n; ++k) {
            EXPECT_FLOAT_EQ(b.beam.Spans(k).Length, e.lengths[size_t(k - 1)]) << "type " << e.type;
            EXPECT_FLOAT_EQ(b.beam.Spans(k).Young, 206000.0e6f);
            EXPECT_EQ(b.beam.Spans(k).StationCount, 0);
        }
        for (int node = 0; node <= n; ++node) {
            const BeamNode& nd = b.beam.Nodes(node);
            const char kind = e.supports[size_t(node)];
            const std::string where = "type " + std::to_string(e.type) + " node " + std::to_string(node);
            if (kind == 'p') {
                EXPECT_EQ(nd, (BeamNode{kSupportPinned, 0, 0, 0, 0})) << where;
            } else if (kind == 'f') {
                const Long dof = std::max(2, 2 * node);
                EXPECT_EQ(nd, (BeamNode{kSupportSprung, dof, 0, dof, 0})) << where;
            } else {
                EXPECT_EQ(nd.SupportType, kSupportSprung) << where;
                EXPECT_NE(nd.K1, 0) << where;
            }
        }
    }
}

TEST(BuildBeamModel, InertiasInSquareMetresToTheFourth)
{
    const Built b = Build(7, 1);
    EXPECT_FLOAT_EQ(b.beam.Spans(1).Inertia, 5.0e5f * 1.0e-8f);
    EXPECT_FLOAT_EQ(b.beam.Spans(3).Inertia, 2.0e4f * 1.0e-8f);
}

TEST(BuildBeamModel, SolepieceSpringDependsOnItsInertiaAndLengthOnly)
{
    const Built b = Build(2, 1, [](TY_Rudder& p) {
        p.RudderData.DC.SoleBeam.Inertia = 100;
        p.RudderData.DC.SoleBeam.Length = 1;
    });
    EXPECT_EQ(b.beam.Nodes(0), (BeamNode{kSupportSprung, 0, 618000.0f, 0, 0}));
}

TEST(BuildBeamModel, HornSpringAtThePintle)
{
    for (Long type : {4, 7, 8}) {
        const Built b = Build(type, 2);
        EXPECT_EQ(b.beam.Nodes(1), (BeamNode{kSupportSprung, 2, 5.0e7f, 2, 0})) << "type " << type;
    }
}

TEST(BuildBeamModel, HornCouplingPutsTheInverseFlexibilityOnPintleAndBearing)
{
    for (Long type : {9, 10}) {
        const Built b = Build(type, 1);
        const Single k11 = b.results.k11, k12 = b.results.k12, k22 = b.results.k22;
        const Single det = k11 * k22 - k12 * k12;
        const int bearing = type == 9 ? 3 : 2;
        const Long m = 2 * bearing;
        EXPECT_EQ(b.beam.Nodes(1), (BeamNode{kSupportSprung, 2, k11 / det, m, -k12 / det})) << type;
        EXPECT_EQ(b.beam.Nodes(bearing), (BeamNode{kSupportSprung, 2, -k12 / det, m, k22 / det})) << type;
    }
}

TEST(BuildBeamModel, SingularHornMatrixIsRefused)
{
    FakeUi ui;
    // The pintle at the horn's tip (d equal to the span above it) and no
    // torsion lever: k11 = k12 = 0.
    const Built b = Build(10, 1, [](TY_Rudder& p) {
        p.RudderData.Horn.d = p.RudderData.DC.BBlad(2).Length;
        p.RudderData.Horn.e = 0;
    });
    EXPECT_EQ(b.ok, kFalse);
    EXPECT_EQ(b.beam.SpanCount, 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Error in computation of k11, k12, k22 coef.: detA = 0!");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Critical);
}

TEST(BuildBeamModel, NonPositiveSpanIsNotModelled)
{
    const Built b = Build(6, 1, [](TY_Rudder& p) { p.RudderData.DC.BStock(1).Length = -0.1f; });
    EXPECT_EQ(b.ok, kFalse);
    EXPECT_EQ(b.beam.SpanCount, 0);
    EXPECT_FALSE(b.beam.Spans.IsDim());
}

// A blade without a material (none, or a number naming none) takes the
// reference steel's modulus. A material without a modulus gives no model:
// the solver's factorisation would fail and hand back the loads of clamped
// spans as a solution.
TEST(BuildBeamModel, BladeWithoutMaterialTakesTheReferenceModulus)
{
    for (Long iMat : {0, 3}) {
        const Built b = Build(7, 1, [iMat](TY_Rudder& p) { p.RudderData.Blade.Contour.iMat = iMat; });
        EXPECT_EQ(b.ok, kTrue) << "material " << iMat;
        ASSERT_EQ(b.beam.SpanCount, 4);
        EXPECT_EQ(b.beam.Spans(1).Young, 206000 * 1.0e6f);
    }
    const Built b = Build(7, 1, [](TY_Rudder& p) {
        p.ShipData.Materials->Add(kMatNone);
        p.RudderData.Blade.Contour.iMat = 2;
    });
    EXPECT_EQ(b.ok, kFalse);
    EXPECT_EQ(b.beam.SpanCount, 0);
}

TEST(BuildBeamModel, BladeLoadAddsUpToTheRudderForce)
{
    const ForceSet f = Forces();
    for (Long type : kModelTypes) {
        for (int j = 1; j <= 2; ++j) {
            const Built b = Build(type, j);
            EXPECT_NEAR(TotalLoad(b.beam), f.CR(j), 1e-3 * f.CR(j)) << "type " << type << ", condition " << j;
        }
    }
}

// The type-5 blade span was loaded with CR / (L1 + L2), L2 being the length
// of a span that is not in its model and so left by an earlier rudder type.
TEST(BuildBeamModel, TypeFiveLoadDoesNotDependOnAStaleUpperBladeLength)
{
    for (Single staleL2 : {0.0f, 1.2f, 7.5f}) {
        const Built b = Build(5, 1, [staleL2](TY_Rudder& p) { p.RudderData.DC.BBlad(2).Length = staleL2; });
        EXPECT_FLOAT_EQ(b.beam.Spans(2).Load1Start, 2.0e5f / 1.0f);
        EXPECT_FLOAT_EQ(b.beam.Spans(2).Load1End, 2.0e5f / 1.0f);
    }
}

TEST(BuildBeamModel, SpadeRudderLoadFollowsC1AndC2)
{
    Built b = Build(6, 1, [](TY_Rudder& p) { p.RudderData.DC.C1 = p.RudderData.DC.C2 = 0.5f; });
    EXPECT_FLOAT_EQ(b.beam.Spans(1).Load1Start, 2.0e5f);
    EXPECT_FLOAT_EQ(b.beam.Spans(1).Load1End, 2.0e5f);
    b = Build(6, 2);
    EXPECT_FLOAT_EQ(b.beam.Spans(1).Load1Start, 2 * 1.5e5f * 0.6f);
    EXPECT_FLOAT_EQ(b.beam.Spans(1).Load1End, 2 * 1.5e5f * 0.4f);
    EXPECT_EQ(b.beam.Spans(2).Load1Start, 0);
    EXPECT_EQ(b.beam.Spans(3).Load1End, 0);
}

TEST(BuildBeamModel, TypeElevenTrapezoidFromTheCentroid)
{
    // c = ZMid(1) - centroid = L1 / 2: uniform.
    TY_Rudder p = Project(11);
    TY_ResRudder results = Results(11);
    BeamInput beam;
    results.BladeGeoResult.Centroid.v = 5.0f - 0.5f;
    ASSERT_EQ(BuildBeamModel(p.ShipData, p.RudderData, beam, Forces(), 1, results), kTrue);
    EXPECT_NEAR(beam.Spans(1).Load1Start, 2.0e5f, 1.0f);
    EXPECT_NEAR(beam.Spans(1).Load1End, 2.0e5f, 1.0f);
    // c = L1 / 3: a triangle rising to the bearing.
    results.BladeGeoResult.Centroid.v = 5.0f - 1.0f / 3;
    ASSERT_EQ(BuildBeamModel(p.ShipData, p.RudderData, beam, Forces(), 1, results), kTrue);
    EXPECT_NEAR(beam.Spans(1).Load1Start, 0, 1.0f);
    EXPECT_NEAR(beam.Spans(1).Load1End, 4.0e5f, 1.0f);
}

TEST(TrapezoidLoad, ResultantAndCentroid)
{
    for (Single c : {0.3f, 0.5f, 0.9f}) {
        Single p = 0, q = 0;
        const Single F = 1000, L = 2;
        TrapezoidLoad(p, q, F, L, c);
        const double resultant = (double(p) + q) / 2 * L;
        // Centroid of a trapezoid from its end (where q acts).
        const double fromEnd = L * (2.0 * p + q) / (3.0 * (double(p) + q));
        EXPECT_NEAR(resultant, F, 1e-3);
        EXPECT_NEAR(fromEnd, c, 1e-5);
    }
}

TEST(HornSpringCoefs, BendingAndTorsionFlexibilities)
{
    TY_BeamLink J1{4.0e5f, 0, 0}, J2{2.0e5f, 0, 0}, Jt{6.0e5f, 0, 0};
    const double E = 2.06e11, G = E / 2.66, d = 3, e = 0.8, L2 = 1.2, LS1 = 0.6;
    const double j1 = 4e-3, j2 = 2e-3, jt = 6e-3;
    for (bool type9 : {true, false}) {
        Single k11 = 0, k12 = 0, k22 = 0;
        HornSpringCoefs(Single(d), Single(e), Single(L2), Single(LS1), J1, J2, Jt, Single(E), k11, k12, k22,
                        ToBoolean(type9));
        const double o = type9 ? L2 + LS1 : L2;
        const double t = d - o;
        const double b11 = t * t * t / (3 * E * j1);
        EXPECT_NEAR(k11, 1.3 * b11 + e * e * t / (G * jt), 1e-6 * k11);
        EXPECT_NEAR(k12, 1.3 * (b11 + t * t * o / (2 * E * j1)) + e * e * t / (G * jt), 1e-6 * k12);
        EXPECT_NEAR(k22,
                    1.3 * (b11 + t * t * o / (E * j1) + t * o * o / (E * j1) + o * o * o / (3 * E * j2))
                        + e * e * d / (G * jt),
                    1e-6 * k22);
    }
}

// ---- The models as the beam solver solves them

// A real solution (not the fixed-end forces of a singular system) leaves no
// moment at a free end or at the top bearing, and keeps the moment
// continuous at every node and the shear continuous at free nodes.
TEST(SolvedBeamModel, EveryTypeAndConditionIsHeldAndBalanced)
{
    for (Long type : kModelTypes) {
        for (int j = 1; j <= 2; ++j) {
            Built b = Build(type, j);
            ASSERT_EQ(b.ok, kTrue);
            ASSERT_EQ(SolveBeamModel(type, b.beam), 1) << "type " << type;
            const int n = b.beam.SpanCount;
            const double tol = 1e-4 * Forces().CR(j);
            const std::string where = "type " + std::to_string(type) + ", condition " + std::to_string(j);
            EXPECT_NEAR(b.beam.Spans(1).MStart, 0, tol) << where;
            if (type != 2 && type != 5) {
                EXPECT_NEAR(b.beam.Spans(1).VStart, 0, tol) << where;
            }
            EXPECT_NEAR(b.beam.Spans(n).MEnd, 0, tol) << where;
            for (int k = 1; k < n; ++k) {
                EXPECT_NEAR(b.beam.Spans(k).MEnd, b.beam.Spans(k + 1).MStart, tol) << where << ", node " << k;
                if (b.beam.Nodes(k).SupportType == kSupportSprung && b.beam.Nodes(k).K1 == 0) {
                    EXPECT_NEAR(b.beam.Spans(k).VEnd, b.beam.Spans(k + 1).VStart, tol) << where << ", node " << k;
                }
            }
        }
    }
}

// Below its lower bearing a spade rudder is a cantilever: the stock moment at
// that bearing is the resultant of the blade load times its lever.
TEST(SolvedBeamModel, SpadeRudderStockMomentAtLowerBearingMatchesStatics)
{
    for (int j = 1; j <= 2; ++j) {
        Built b = Build(6, j);
        ASSERT_EQ(SolveBeamModel(6, b.beam), 1);

        const TY_DCData& dc = b.project.RudderData.DC;
        const double CR = Forces().CR(j), C1 = dc.C1, C2 = dc.C2, L1 = dc.BBlad(1).Length;
        const double LS1 = dc.BStock(1).Length;
        // The blade load: linear from 2 CR C1/(C1+C2)/L1 to 2 CR C2/(C1+C2)/L1.
        const double p = 2 * CR * C1 / (C1 + C2) / L1;
        const double q = 2 * CR * C2 / (C1 + C2) / L1;
        const double resultant = (p + q) / 2 * L1;
        const double centroidFromBottom = L1 * (p + 2 * q) / (3 * (p + q));
        const double expected = resultant * (L1 - centroidFromBottom + LS1);

        DCCaseResults dcResults;
        ForceSet forces = Forces();
        Fixed<PintleResult, 1, 3> pintles;
        ProcessBeamResults(b.project.RudderData, b.beam, j, dcResults, forces, 3.0f, kFalse, 0.0f, pintles);
        EXPECT_NEAR(dcResults.Nodes(j)(2).MAbs, expected, 1e-5 * expected) << "condition " << j;
        EXPECT_NEAR(forces.MBBeam(j), expected, 1e-5 * expected);
        // The lower bearing takes the resultant plus the upper bearing's pull.
        EXPECT_NEAR(dcResults.Nodes(j)(2).RAbs - dcResults.Nodes(j)(3).RAbs, resultant, 1e-5 * resultant);
    }
}
