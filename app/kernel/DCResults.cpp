/*
 * Turns the solved spans of a load condition into node values, and these into support forces,
 * largest moments, pintle loads, bearing reactions and blade section loads. ProcessBeamResults
 * leads: it sets the node levels, evaluates the beam at the nodes, then derives maxima and
 * supports from the spans and nodes. StoreBearingReactions reads the same nodes, so for types that
 * use them it must run after ProcessBeamResults for that condition. BladeSectionLoads works
 * straight from the spans and needs the same z0. Rudder types 1 and 3 take their support values
 * from closed formulas instead of nodes.
 */
#include "kernel/DCResults.h"

#include "core/CodeTables.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Serves two units: metres where levels are matched, newtons where the shears on both sides of a
// node are compared.
constexpr Single kLevelTolerance = 1e-5f;

Integer NodeCountOf(Long rudderType)
{
    // The bottom node 0 is not counted, so node i is the top of span i and the count equals the
    // spans of the type's beam.
    if (rudderType == codes::kRudderType6)
        return 3;
    if (rudderType == codes::kRudderType6Bis)
        return 2;
    return 4;
}

// The largest |MMax| over the listed spans that the beam has.
Single LargestSpanMoment(const BeamInput& beam, std::initializer_list<int> spans)
{
    // Starting from 0 and skipping absent spans, a beam that has none of the listed spans gives 0
    // instead of an access out of bounds.
    Single largest = 0;
    for (int k : spans)
        if (beam.Spans.InBounds(k))
            largest = std::max(largest, std::fabs(beam.Spans(k).MMax));
    return largest;
}

// The nodes whose values give the supports F1 (or M1), F2, F3 of a rudder
// type; 0 for a support the type does not have.
struct SupportNodes {
    int first = 0;
    int second = 0;
    int third = 0;
};

SupportNodes SupportNodesOf(Long rudderType)
{
    using enum codes::RudderTypeNumber;
    // For type 7 the supports are the tops of spans 1, 3 and 4. These are node indices, so they
    // must change together with the span layout of the type.
    switch (rudderType) {
    case kRudderType2:
    case kRudderType4:
    case kRudderType8: return {1, 2, 4};
    case kRudderType5:
    case kRudderType7:
    case kRudderType9: return {1, 3, 4};
    case kRudderType6: return {0, 2, 3};
    case kRudderType10: return {1, 2, 3};
    case kRudderType6Bis: return {1, 2, 0};
    default: return {};
    }
}

enum class NodeValue { Force, Moment };

Single NodeValueOf(const DCCaseResults& dc, int condition, int node, NodeValue what)
{
    // Node 0 exists as the bottom of the beam, but as a support index it means that the type lacks
    // the support, so it must not be read.
    if (node == 0)
        return 0;
    const DCNode& n = dc.Nodes(condition)(node);
    return what == NodeValue::Force ? n.RAbs : n.MAbs;
}

// Supports from the node values, or for types 1 and 3 from the closed
// formulas given for each condition.
void SupportValuesOf(Long rudderType, const DCCaseResults& dc, NodeValue what, SupportValues& v1,
                     SupportValues& v2, SupportValues& v3, Single typeOneValue1, Single typeOneValue2,
                     Single typeThreeValue1, Single typeThreeValue2)
{
    const SupportNodes nodes = SupportNodesOf(rudderType);
    // Both conditions are filled whichever one the caller works on. For node-based types the entry
    // of a condition not yet processed reflects whatever its nodes hold, so callers use only the
    // entry of their own j.
    for (int i = 1; i <= 2; ++i) {
        const Single typeOne = i == 1 ? typeOneValue1 : typeOneValue2;
        const Single typeThree = i == 1 ? typeThreeValue1 : typeThreeValue2;
        if (rudderType == codes::kRudderType1) {
            v1(i) = v2(i) = v3(i) = typeOne;
        } else if (rudderType == codes::kRudderType3) {
            v1(i) = v2(i) = typeThree;
            v3(i) = 0;
        } else {
            v1(i) = NodeValueOf(dc, i, nodes.first, what);
            v2(i) = NodeValueOf(dc, i, nodes.second, what);
            v3(i) = NodeValueOf(dc, i, nodes.third, what);
        }
    }
}

}  // namespace

Integer FindBeamSpan(const ZArray<BeamSpan>& spans, Single z0, Single z, Single tolerance)
{
    // Searching upwards makes the lower span win at a shared node. With z0 = 0 and lengths 1 and
    // 2, z = 1 gives span 1, since 1 > 1 - tolerance; z = 3.5 fails for both spans and gives 0.
    Single a = z0;
    for (int k = 1; k <= spans.UBound(); ++k) {
        const Single L = spans(k).Length;
        if (z + tolerance > a && a + L > z - tolerance)
            return Integer(k);
        a = a + L;
    }
    return 0;
}

void BeamResultsAtZ(Single z, Single z0, const ZArray<BeamSpan>& spans, Single& M, Single& V, Single& R,
                    Single* sign)
{
    const int k = FindBeamSpan(spans, z0, z, kLevelTolerance);
    if (k == 0)
        return;
    // Adds the lengths in the same order as FindBeamSpan, so a is the start level that the search
    // used for span k.
    Single a = z0;
    for (int i = 1; i < k; ++i)
        a = a + spans(i).Length;
    const BeamSpan& span = spans(k);
    const Single L = span.Length;
    const Single x = z - a;
    const Single qS = span.Load1Start;
    const Single qE = span.Load1End;

    // At the top end the solver's own end values are taken, free of the rounding of the
    // polynomials below.
    if (std::fabs(a + L - z) < kLevelTolerance) {
        M = span.MEnd;
        V = span.VEnd;
    } else {
        // Integrates a load that runs linearly from qS to qE. With L = 2, qS = 100, qE = 300,
        // VStart = 500, MStart = 0 and x = 1, V = 500 - 100 - 50 = 350 and M = 500 - 50 - 16.67 =
        // 433.33.
        V = span.VStart - qS * x + (qS - qE) * x * x / (2 * L);
        M = span.MStart + span.VStart * x - qS * x * x / 2 + (qS - qE) * x * x * x / (6 * L);
    }

    Single direction = 0;
    // Beyond the last span the shear is zero, so the reaction has the size of VEnd, and a negative
    // VEnd means an upward jump, hence +1. At an inner node VEnd = -300 followed by VStart = 200
    // gives R = 500 and +1. R can be negative there; ProcessBeamResults takes its absolute value.
    if (k == spans.UBound()) {
        R = std::fabs(span.VEnd);
        direction = span.VEnd <= 0 ? 1.0f : -1.0f;
    } else if (std::fabs(span.VEnd - spans(k + 1).VStart) > kLevelTolerance) {
        // A support at the node: the jump of the shear.
        const Single next = spans(k + 1).VStart;
        R = next - span.VEnd;
        direction = next > span.VEnd ? 1.0f : -1.0f;
    } else {
        R = span.VEnd;
        direction = span.VEnd <= 0 ? 1.0f : -1.0f;
    }
    if (sign)
        *sign = direction;
}

Single BeamStartZ(const TY_RudderData& rudder, const BeamInput& beam, Single zLow)
{
    if (!beam.Spans.IsDim())
        return 0;
    // Span 1 is the pintle span here, so the beam starts one span lower: zLow = 2.0 and a length
    // of 0.4 give 1.6.
    if (codes::RudderTypeHasSolepiece(rudder.eRudderType))
        return zLow - beam.Spans(1).Length;
    return zLow;
}

void BeamNodeLevels(int j, Long rudderType, Single z0, DCCaseResults& dc, const BeamInput& beam)
{
    // The count is held once for both conditions, the levels for each condition separately.
    dc.NodeCount = NodeCountOf(rudderType);
    dc.Nodes(j)(0).z = z0;
    for (int i = 1; i <= dc.NodeCount; ++i) {
        // A missing span counts as length 0, so its node repeats the level of the node below.
        const Single length = beam.Spans.InBounds(i) ? beam.Spans(i).Length : 0;
        dc.Nodes(j)(i).z = dc.Nodes(j)(i - 1).z + length;
    }
}

void MaxStockMoment(int j, Long rudderType, const BeamInput& beam, DCCaseResults& dc)
{
    Single m = 0;
    using enum codes::RudderTypeNumber;
    // The numbers are spans counted from the bottom. A type without a case stores 0, replacing an
    // earlier value.
    switch (rudderType) {
    case kRudderType2:
    case kRudderType4: m = LargestSpanMoment(beam, {4}); break;
    case kRudderType5:
    case kRudderType7:
    case kRudderType8:
    case kRudderType9:
    case kRudderType10: m = LargestSpanMoment(beam, {3, 4}); break;
    case kRudderType6: m = LargestSpanMoment(beam, {2, 3}); break;
    case kRudderType6Bis: m = LargestSpanMoment(beam, {1, 2}); break;
    default: break;
    }
    dc.MaxStockM(j) = m;
}

void MaxBladeMoment(int j, Long rudderType, const BeamInput& beam, DCCaseResults& dc, const ForceSet& forces,
                    Single hmean)
{
    Single m = 0;
    using enum codes::RudderTypeNumber;
    switch (rudderType) {
    // Type 1 has no spans to search, so the moment follows from the rudder force: hmean = 6 m and
    // CR = 400000 N give 100000 N·m. BearingMoments uses the same formula.
    case kRudderType1: m = hmean * forces.CR(j) / 24; break;
    case kRudderType2:
    case kRudderType5: m = LargestSpanMoment(beam, {2}); break;
    case kRudderType6:
    case kRudderType6Bis: m = LargestSpanMoment(beam, {1}); break;
    case kRudderType7:
    case kRudderType9: m = LargestSpanMoment(beam, {1, 2}); break;
    case kRudderType4:
    case kRudderType8:
    case kRudderType10: m = LargestSpanMoment(beam, {1, 2, 3}); break;
    default: break;
    }
    dc.MaxBladeM(j) = m;
}

void BearingForces(Long rudderType, const DCCaseResults& dc, const ForceSet& forces, SupportValues& F1,
                   SupportValues& F2, SupportValues& F3)
{
    // With CR = 300000 N, type 1 gets 100000 N at each of three supports, type 3 gets 150000 N at
    // the first two and 0 at the third.
    SupportValuesOf(rudderType, dc, NodeValue::Force, F1, F2, F3, forces.CR(1) / 3, forces.CR(2) / 3,
                    forces.CR(1) / 2, forces.CR(2) / 2);
}

void BearingMoments(Long rudderType, const DCCaseResults& dc, const ForceSet& forces, SupportValues& M1,
                    SupportValues& M2, SupportValues& M3, Single hmean)
{
    // The two closing zeros are the moments of type 3.
    SupportValuesOf(rudderType, dc, NodeValue::Moment, M1, M2, M3, hmean * forces.CR(1) / 24,
                    hmean * forces.CR(2) / 24, 0, 0);
}

void ProcessBeamResults(const TY_RudderData& rudder, const BeamInput& beam, int j, DCCaseResults& dc,
                        ForceSet& forces, Single hmean, Boolean ice, Single axisZLow,
                        Fixed<PintleResult, 1, 3>& pintles)
{
    const Long type = rudder.eRudderType;
    const Single z0 = BeamStartZ(rudder, beam, axisZLow);
    if (!codes::RudderTypeHasUniformLoad(type)) {
        BeamNodeLevels(j, type, z0, dc, beam);
        // Node 0 keeps only its level. With spans longer than the tolerance, node i falls in span
        // i at its top end, so the values are the solver's end values.
        for (int i = 1; i <= dc.NodeCount; ++i) {
            DCNode& node = dc.Nodes(j)(i);
            // Zeroed for each node because BeamResultsAtZ leaves its outputs untouched when it
            // finds no span.
            Single M = 0, V = 0, R = 0, sign = 0;
            BeamResultsAtZ(node.z, z0, beam.Spans, M, V, R, &sign);
            node.MAbs = std::fabs(M);
            node.RAbs = std::fabs(R);
            node.VAbs = std::fabs(V);
            node.RSign = sign;
            // The maximum is only ever raised here, so it builds on the value dc already holds.
            // Nodes at the level ZMid(1) itself do not count.
            if (node.z < rudder.ZMid(1) - kLevelTolerance && node.VAbs > dc.MaxShearBelow(j))
                dc.MaxShearBelow(j) = node.VAbs;
        }
    }
    MaxBladeMoment(j, type, beam, dc, forces, hmean);
    MaxStockMoment(j, type, beam, dc);
    // Both conditions are copied on each call, so MBBeam(2) is current only once condition 2 has
    // been processed.
    forces.MBBeam(1) = dc.MaxStockM(1);
    forces.MBBeam(2) = dc.MaxStockM(2);

    SupportValues F1, F2, F3, M1, M2, M3;
    BearingForces(type, dc, forces, F1, F2, F3);
    BearingMoments(type, dc, forces, M1, M2, M3, hmean);
    dc.SupportForces(1)(j) = F1(j);
    dc.SupportForces(2)(j) = F2(j);
    dc.SupportForces(3)(j) = F3(j);

    // Writes condition j alone, into the ice or the normal fields, so the results of the other
    // force set survive.
    auto store = [&](int pintle, const SupportValues& F, const SupportValues& M) {
        PintleResult& p = pintles(pintle);
        if (ice) {
            p.FaIce(j) = F(j);
            p.MbIce(j) = M(j);
        } else {
            p.FaNormal(j) = F(j);
            p.MbNormal(j) = M(j);
        }
    };
    using enum codes::RudderTypeNumber;
    switch (type) {
    case kRudderType1:
        store(1, F1, M1);
        store(2, F1, M1);
        store(3, F1, M1);
        break;
    case kRudderType2:
    case kRudderType4:
        // The order is crossed: pintle 1 takes the second support, pintle 2 the first, which lies
        // lower.
        store(1, F2, M2);
        store(2, F1, M1);
        break;
    case kRudderType3:
    case kRudderType5:
    case kRudderType7:
    case kRudderType8:
    case kRudderType9:
    case kRudderType10:
        store(1, F1, M1);
        break;
    // The spade types end here and leave the pintle results as they were.
    default:
        break;
    }
}

void StoreBearingReactions(TY_ResRudder& results, const TY_RudderData& rudder, Boolean ice, int j,
                           const ForceSet& forces, const DCCaseResults& dc)
{
    SupportValues F1, F2, F3;
    const Long type = rudder.eRudderType;
    BearingForces(type, dc, forces, F1, F2, F3);
    StockResult& stock = ice ? results.StockIceMat : results.StockNormalMat;
    Single low = 0, up = 0;
    // The order of tests matters little, but the next one compares code numbers: types 5 to 10
    // must stay consecutive. Types 1 and 3 match no branch and store 0.
    if (type == codes::kRudderType2 || type == codes::kRudderType4) {
        low = F3(j);
        up = F3(j);
    } else if (type >= codes::kRudderType5 && type <= codes::kRudderType10) {
        low = F2(j);
        up = F3(j);
    } else if (type == codes::kRudderType6Bis) {
        low = F1(j);
        up = F2(j);
    }
    stock.ReactLow(j) = low;
    stock.ReactUp(j) = up;
}

void BladeSectionLoads(const TY_RudderData& rudder, const ZArray<TY_BladeSection>& sections, Single z0,
                       const ZArray<BeamSpan>& spans, int j, ZArray<SectionResult>& results, Boolean ice)
{
    const Long type = rudder.eRudderType;
    // Returns before the loop, so the section results keep their earlier values for these types.
    if (codes::RudderTypeHasUniformLoad(type))
        return;
    for (int i = 1; i <= results.UBound(); ++i) {
        Single M = 0, V = 0, R = 0;
        // The bounds test comes first because the loop runs over the results, which may outnumber
        // the sections. The search uses the tolerance of BeamResultsAtZ, so a hit here guarantees
        // that M and V are set.
        const bool inside = sections.InBounds(i) && FindBeamSpan(spans, z0, sections(i).z, kLevelTolerance) != 0;
        if (inside) {
            BeamResultsAtZ(sections(i).z, z0, spans, M, V, R);
        } else if (j == 1 && !ice) {
            // Never the loads of another section: the section is reported.
            Ui().PostErrorLine(MessageText(Message::kBladeSectionOutsideBeamModel).arg(i));
        }
        SectionResult& r = results(i);
        if (ice) {
            r.MIce(j) = std::fabs(M);
            r.QIce(j) = std::fabs(V);
        } else {
            r.MNormal(j) = std::fabs(M);
            r.QNormal(j) = std::fabs(V);
        }
    }
}
