#include "kernel/DCResults.h"

#include "DCFixtures.h"
#include "kernel/DCBeamModel.h"
#include "core/tests/FakeUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr Single kZ0 = 1.0f;

// Two equal spans of 2 m on three pinned nodes under a uniform 1000 N/m, as
// the solver gives them.
BeamInput TwoSpanBeam()
{
    BeamInput beam;
    beam.SpanCount = 2;
    beam.Spans.ReDim(1, 2);
    beam.Nodes.ReDim(0, 2);
    BeamSpan& s1 = beam.Spans(1);
    BeamSpan& s2 = beam.Spans(2);
    s1.Length = s2.Length = 2;
    s1.Load1Start = s1.Load1End = s2.Load1Start = s2.Load1End = 1000;
    s1.MStart = 0, s1.MEnd = -500, s1.VStart = 750, s1.VEnd = -1250, s1.MMax = -500;
    s2.MStart = -500, s2.MEnd = 0, s2.VStart = 1250, s2.VEnd = -750, s2.MMax = -500;
    return beam;
}

// Four unloaded spans of 1 m whose node k carries the force 10 k and the
// moment 100 k; MMax of the spans given.
BeamInput FourSpanBeam(const std::vector<Single>& mMax = {-30, 50, -70, 20})
{
    BeamInput beam;
    beam.SpanCount = 4;
    beam.Spans.ReDim(1, 4);
    beam.Nodes.ReDim(0, 4);
    for (int k = 1; k <= 4; ++k) {
        BeamSpan& s = beam.Spans(k);
        s.Length = 1;
        s.VStart = Single(10 * (k - 1));
        s.VEnd = k == 4 ? -40.0f : 0.0f;
        s.MEnd = Single(-100 * k);
        s.MMax = mMax[size_t(k - 1)];
    }
    return beam;
}

struct AtZ {
    Single M = -1, V = -1, R = -1, sign = 0;
};

AtZ At(Single z, const BeamInput& beam)
{
    AtZ r;
    BeamResultsAtZ(z, kZ0, beam.Spans, r.M, r.V, r.R, &r.sign);
    return r;
}

}  // namespace

TEST(FindBeamSpan, SharedNodeBelongsToTheLowerSpan)
{
    const BeamInput beam = TwoSpanBeam();
    EXPECT_EQ(FindBeamSpan(beam.Spans, kZ0, kZ0, 1e-5f), 1);
    EXPECT_EQ(FindBeamSpan(beam.Spans, kZ0, kZ0 + 2, 1e-5f), 1);
    EXPECT_EQ(FindBeamSpan(beam.Spans, kZ0, kZ0 + 2.5f, 1e-5f), 2);
    EXPECT_EQ(FindBeamSpan(beam.Spans, kZ0, kZ0 + 4, 1e-5f), 2);
    EXPECT_EQ(FindBeamSpan(beam.Spans, kZ0, kZ0 + 4.01f, 1e-5f), 0);
    EXPECT_EQ(FindBeamSpan(beam.Spans, kZ0, kZ0 - 0.01f, 1e-5f), 0);
    EXPECT_EQ(FindBeamSpan(ZArray<BeamSpan>{}, kZ0, kZ0, 1e-5f), 0);
}

TEST(BeamResultsAtZ, UniformLoadInsideASpan)
{
    const AtZ r = At(kZ0 + 0.5f, TwoSpanBeam());
    EXPECT_FLOAT_EQ(r.V, 750 - 1000 * 0.5f);
    EXPECT_FLOAT_EQ(r.M, 750 * 0.5f - 1000 * 0.25f / 2);
    // Just below the span end the curve meets the end values.
    const AtZ below = At(kZ0 + 2 - 1e-3f, TwoSpanBeam());
    EXPECT_NEAR(below.V, -1250, 1.5);
    EXPECT_NEAR(below.M, -500, 2.0);
}

TEST(BeamResultsAtZ, AtASupportTheShearJumpIsTheNodeForce)
{
    const AtZ r = At(kZ0 + 2, TwoSpanBeam());
    EXPECT_EQ(r.M, -500);
    EXPECT_EQ(r.V, -1250);
    EXPECT_EQ(r.R, 2500);
    EXPECT_EQ(r.sign, 1);
}

TEST(BeamResultsAtZ, WithoutJumpTheNodeForceIsTheSignedEndShear)
{
    BeamInput beam = TwoSpanBeam();
    beam.Spans(2).VStart = -1250;
    const AtZ r = At(kZ0 + 2, beam);
    EXPECT_EQ(r.R, -1250);
    EXPECT_EQ(r.sign, 1);
    beam.Spans(1).VEnd = beam.Spans(2).VStart = 300;
    EXPECT_EQ(At(kZ0 + 2, beam).sign, -1);
}

TEST(BeamResultsAtZ, TopNodeTakesTheLastEndShear)
{
    const AtZ r = At(kZ0 + 4, TwoSpanBeam());
    EXPECT_EQ(r.M, 0);
    EXPECT_EQ(r.V, -750);
    EXPECT_EQ(r.R, 750);
    EXPECT_EQ(r.sign, 1);
}

TEST(BeamResultsAtZ, OutsideTheBeamTheOutputsKeepTheirValues)
{
    for (Single z : {kZ0 - 0.01f, kZ0 + 4.01f}) {
        const AtZ r = At(z, TwoSpanBeam());
        EXPECT_EQ(r.M, -1);
        EXPECT_EQ(r.V, -1);
        EXPECT_EQ(r.R, -1);
        EXPECT_EQ(r.sign, 0);
    }
}

// Two spans of 2 m and 3 m on three pinned supports, the first under a
// falling load and the second under a rising one, with stations inside both
// spans, solved by the beam solver: the moment and shear along a span follow
// the solver's own values, its stations and its end moment.
TEST(BeamResultsAtZ, FollowsTheSolvedBeamUnderAVaryingLoad)
{
    BeamInput beam;
    beam.SpanCount = 2;
    beam.Spans.ReDim(1, 2);
    beam.Nodes.ReDim(0, 2);
    for (int i = 0; i <= 2; ++i)
        beam.Nodes(i).SupportType = kSupportPinned;
    const Single lengths[] = {2.0f, 3.0f};
    const Single loads[][2] = {{3000, 1000}, {500, 2500}};
    const Single stations[][3] = {{0.5f, 1.0f, 1.5f}, {2.6f, 3.5f, 4.4f}};
    for (int k = 1; k <= 2; ++k) {
        BeamSpan& s = beam.Spans(k);
        s.Length = lengths[k - 1];
        s.Inertia = 1e-4f;
        s.Young = 2.06e11f;
        s.Load1Start = loads[k - 1][0];
        s.Load1End = loads[k - 1][1];
        s.StationCount = 3;
        s.Stations.ReDim(1, 3);
        for (int i = 1; i <= 3; ++i)
            s.Stations(i).X = stations[k - 1][i - 1];
    }
    ASSERT_EQ(SolveBeamModel(6, beam), 1);

    Single spanStart = kZ0;
    for (int k = 1; k <= 2; ++k) {
        const BeamSpan& s = beam.Spans(k);
        const AtZ end = At(spanStart + s.Length - 1e-4f, beam);
        EXPECT_NEAR(end.M, s.MEnd, 1.0) << "span " << k;
        EXPECT_NEAR(end.V, s.VEnd, 1.0) << "span " << k;
        for (int i = 1; i <= 3; ++i) {
            const BeamStation& station = s.Stations(i);
            const AtZ r = At(kZ0 + station.X, beam);
            EXPECT_NEAR(r.M, station.M, 0.5) << "station at " << station.X;
            EXPECT_NEAR(r.V, station.V, 0.5) << "station at " << station.X;
        }
        spanStart += s.Length;
    }
}

TEST(BeamStartZ, SolepiecePintleSpanLiesBelowTheBlade)
{
    TY_RudderData rudder;
    const BeamInput beam = FourSpanBeam();
    for (Long type : {2, 5}) {
        rudder.eRudderType = type;
        EXPECT_FLOAT_EQ(BeamStartZ(rudder, beam, 3.0f), 2.0f);
    }
    rudder.eRudderType = 7;
    EXPECT_FLOAT_EQ(BeamStartZ(rudder, beam, 3.0f), 3.0f);
    EXPECT_EQ(BeamStartZ(rudder, BeamInput{}, 3.0f), 0);
}

TEST(ProcessBeamResults, NodesOfASolvedBeam)
{
    TY_RudderData rudder;
    rudder.eRudderType = 7;
    rudder.ZMid(1) = 3.5f;  // nodes 1 and 2 (z 2 and 3) lie below it
    DCCaseResults dc;
    ForceSet forces = dcfixture::Forces();
    Fixed<PintleResult, 1, 3> pintles;
    ProcessBeamResults(rudder, FourSpanBeam(), 2, dc, forces, 3.0f, kFalse, 1.0f, pintles);
    EXPECT_EQ(dc.NodeCount, 4);
    for (int i = 0; i <= 4; ++i)
        EXPECT_FLOAT_EQ(dc.Nodes(2)(i).z, 1.0f + Single(i));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(dc.Nodes(2)(i).RAbs, 10.0f * Single(i)) << i;
        EXPECT_FLOAT_EQ(dc.Nodes(2)(i).MAbs, 100.0f * Single(i)) << i;
    }
    EXPECT_EQ(dc.Nodes(1)(1), DCNode{});
}

TEST(ProcessBeamResults, LargestShearBelowTheLowerStockBearing)
{
    TY_RudderData rudder;
    rudder.eRudderType = 11;
    rudder.ZMid(1) = kZ0 + 3;  // node 1 (at kZ0 + 2) lies below it, node 2 above
    DCCaseResults dc;
    ForceSet forces = dcfixture::Forces();
    Fixed<PintleResult, 1, 3> pintles;
    ProcessBeamResults(rudder, TwoSpanBeam(), 1, dc, forces, 3.0f, kFalse, kZ0, pintles);
    EXPECT_EQ(dc.NodeCount, 2);
    EXPECT_EQ(dc.Nodes(1)(1).VAbs, 1250);
    EXPECT_EQ(dc.Nodes(1)(2).VAbs, 750);
    EXPECT_EQ(dc.MaxShearBelow(1), 1250);
    EXPECT_EQ(dc.Nodes(1)(1).RSign, 1);
}

TEST(ProcessBeamResults, LargestStockAndBladeMomentsBySpan)
{
    struct Row {
        Long type;
        Single stock;
        Single blade;
    };
    const std::vector<Row> table = {{2, 20, 50}, {4, 20, 70}, {5, 70, 50}, {6, 70, 30}, {7, 70, 50},
                                    {8, 70, 70}, {9, 70, 50}, {10, 70, 70}, {11, 50, 30}};
    for (const Row& row : table) {
        TY_RudderData rudder;
        rudder.eRudderType = row.type;
        DCCaseResults dc;
        ForceSet forces = dcfixture::Forces();
        Fixed<PintleResult, 1, 3> pintles;
        ProcessBeamResults(rudder, FourSpanBeam(), 1, dc, forces, 3.0f, kFalse, 1.0f, pintles);
        EXPECT_EQ(dc.MaxStockM(1), row.stock) << "type " << row.type;
        EXPECT_EQ(dc.MaxBladeM(1), row.blade) << "type " << row.type;
        EXPECT_EQ(forces.MBBeam(1), row.stock);
    }
}

TEST(ProcessBeamResults, TypesWithoutModelUseTheRudderForce)
{
    const ForceSet f = dcfixture::Forces();
    for (Long type : {1, 3}) {
        TY_RudderData rudder;
        rudder.eRudderType = type;
        DCCaseResults dc;
        ForceSet forces = f;
        Fixed<PintleResult, 1, 3> pintles;
        ProcessBeamResults(rudder, BeamInput{}, 2, dc, forces, 3.0f, kTrue, 1.0f, pintles);
        EXPECT_EQ(dc.NodeCount, 0);
        EXPECT_EQ(dc.MaxStockM(2), 0);
        EXPECT_EQ(forces.MBBeam(2), 0);
        if (type == 1) {
            EXPECT_FLOAT_EQ(dc.MaxBladeM(2), 3.0f * f.CR(2) / 24);
            for (int p = 1; p <= 3; ++p) {
                EXPECT_FLOAT_EQ(pintles(p).FaIce(2), f.CR(2) / 3);
                EXPECT_FLOAT_EQ(pintles(p).MbIce(2), 3.0f * f.CR(2) / 24);
            }
        } else {
            EXPECT_EQ(dc.MaxBladeM(2), 0);
            EXPECT_FLOAT_EQ(pintles(1).FaIce(2), f.CR(2) / 2);
            EXPECT_EQ(pintles(1).MbIce(2), 0);
            EXPECT_EQ(pintles(2).FaIce(2), 0);
        }
        EXPECT_EQ(pintles(1).FaNormal(2), 0);
        EXPECT_EQ(pintles(1).FaIce(1), 0);
    }
}

TEST(ProcessBeamResults, PintleForcesAndMomentsByType)
{
    // Pintle p takes the force and moment of the node given (0: none).
    struct Row {
        Long type;
        int pintleNode[3];
    };
    const std::vector<Row> table = {{2, {2, 1, 0}}, {4, {2, 1, 0}}, {5, {1, 0, 0}}, {6, {0, 0, 0}},
                                    {7, {1, 0, 0}}, {8, {1, 0, 0}}, {9, {1, 0, 0}}, {10, {1, 0, 0}},
                                    {11, {0, 0, 0}}};
    for (const Row& row : table) {
        TY_RudderData rudder;
        rudder.eRudderType = row.type;
        DCCaseResults dc;
        ForceSet forces = dcfixture::Forces();
        Fixed<PintleResult, 1, 3> pintles;
        ProcessBeamResults(rudder, FourSpanBeam(), 1, dc, forces, 3.0f, kFalse, 1.0f, pintles);
        for (int p = 1; p <= 3; ++p) {
            const int node = row.pintleNode[p - 1];
            EXPECT_FLOAT_EQ(pintles(p).FaNormal(1), 10.0f * Single(node)) << "type " << row.type << " pintle " << p;
            EXPECT_FLOAT_EQ(pintles(p).MbNormal(1), 100.0f * Single(node)) << "type " << row.type;
            EXPECT_EQ(pintles(p).FaNormal(2), 0);
        }
    }
}

TEST(BearingForces, SupportsFromTheNodesOfEachCondition)
{
    DCCaseResults dc;
    for (int i = 1; i <= 2; ++i)
        for (int node = 1; node <= 4; ++node) {
            dc.Nodes(i)(node).RAbs = Single(100 * node + i);
            dc.Nodes(i)(node).MAbs = Single(1000 * node + i);
        }
    struct Row {
        Long type;
        int nodes[3];
    };
    const std::vector<Row> table = {{2, {1, 2, 4}}, {4, {1, 2, 4}}, {8, {1, 2, 4}}, {5, {1, 3, 4}},
                                    {7, {1, 3, 4}}, {9, {1, 3, 4}}, {6, {0, 2, 3}}, {10, {1, 2, 3}},
                                    {11, {1, 2, 0}}};
    const ForceSet f = dcfixture::Forces();
    for (const Row& row : table) {
        SupportValues F[3], M[3];
        BearingForces(row.type, dc, f, F[0], F[1], F[2]);
        BearingMoments(row.type, dc, f, M[0], M[1], M[2], 3.0f);
        for (int s = 0; s < 3; ++s)
            for (int i = 1; i <= 2; ++i) {
                const int node = row.nodes[s];
                EXPECT_EQ(F[s](i), node ? Single(100 * node + i) : 0) << "type " << row.type;
                EXPECT_EQ(M[s](i), node ? Single(1000 * node + i) : 0) << "type " << row.type;
            }
    }
}

TEST(StoreBearingReactions, LowerAndUpperStockBearingByType)
{
    DCCaseResults dc;
    for (int node = 1; node <= 4; ++node)
        dc.Nodes(2)(node).RAbs = Single(10 * node);
    struct Row {
        Long type;
        Single low, up;
    };
    const std::vector<Row> table = {{1, 0, 0},   {3, 0, 0},   {2, 40, 40}, {4, 40, 40}, {5, 30, 40},
                                    {6, 20, 30}, {7, 30, 40}, {8, 20, 40}, {9, 30, 40}, {10, 20, 30},
                                    {11, 10, 20}};
    for (const Row& row : table) {
        for (Boolean ice : {kFalse, kTrue}) {
            TY_ResRudder results;
            TY_RudderData rudder;
            rudder.eRudderType = row.type;
            StoreBearingReactions(results, rudder, ice, 2, dcfixture::Forces(), dc);
            const StockResult& stock = ice ? results.StockIceMat : results.StockNormalMat;
            const StockResult& other = ice ? results.StockNormalMat : results.StockIceMat;
            EXPECT_EQ(stock.ReactLow(2), row.low) << "type " << row.type;
            EXPECT_EQ(stock.ReactUp(2), row.up) << "type " << row.type;
            EXPECT_EQ(stock.ReactLow(1), 0);
            EXPECT_EQ(other, StockResult{});
        }
    }
}

// A section outside the beam kept the moment and shear of the section
// handled before it.
TEST(BladeSectionLoads, SectionOutsideTheBeamGetsNoLoadsAndIsReported)
{
    FakeUi ui;
    TY_RudderData rudder;
    rudder.eRudderType = 7;
    ZArray<TY_BladeSection> sections;
    sections.ReDim(1, 3);
    sections(1).z = kZ0 + 0.5f;
    sections(2).z = kZ0 + 9.0f;
    sections(3).z = kZ0 + 2.0f;
    ZArray<SectionResult> results;
    results.ReDim(1, 3);
    const BeamInput beam = TwoSpanBeam();

    BladeSectionLoads(rudder, sections, kZ0, beam.Spans, 1, results, kFalse);
    EXPECT_FLOAT_EQ(results(1).MNormal(1), 250);
    EXPECT_FLOAT_EQ(results(1).QNormal(1), 250);
    EXPECT_EQ(results(2).MNormal(1), 0);
    EXPECT_EQ(results(2).QNormal(1), 0);
    EXPECT_EQ(results(3).MNormal(1), 500);
    EXPECT_EQ(results(3).QNormal(1), 1250);
    ASSERT_EQ(ui.errorList.size(), 1);
    EXPECT_EQ(ui.errorList[0],
              "Error: Blade section S 2 lies outside the beam model: its moment and shear force are set to 0!");

    // The other condition and the ice set: the same zero, no repeated line.
    BladeSectionLoads(rudder, sections, kZ0, beam.Spans, 2, results, kFalse);
    BladeSectionLoads(rudder, sections, kZ0, beam.Spans, 1, results, kTrue);
    EXPECT_EQ(results(2).MNormal(2), 0);
    EXPECT_EQ(results(2).MIce(1), 0);
    EXPECT_FLOAT_EQ(results(1).MIce(1), 250);
    EXPECT_EQ(ui.errorList.size(), 1);
}

TEST(BladeSectionLoads, TypesWithoutModelGetNothing)
{
    TY_RudderData rudder;
    rudder.eRudderType = 1;
    ZArray<TY_BladeSection> sections;
    sections.ReDim(1, 1);
    ZArray<SectionResult> results;
    results.ReDim(1, 1);
    results(1).MNormal(1) = 7;
    BladeSectionLoads(rudder, sections, kZ0, TwoSpanBeam().Spans, 1, results, kFalse);
    EXPECT_EQ(results(1).MNormal(1), 7);
}
