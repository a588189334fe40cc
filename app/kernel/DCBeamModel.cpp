#include "kernel/DCBeamModel.h"

#include "core/CodeTables.h"
#include "core/Dll_Stavik.h"
#include "core/GeneralTools.h"
#include "core/LibraryVersions.h"
#include "core/Messages.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/DCSupportData.h"
#include "kernel/MissingMaterials.h"
#include "kernel/RuleCoefficients.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Length (m) and second moment of area (cm⁴) of one span of the model.
struct SpanSource {
    Single Length = 0;
    Single Inertia = 0;
};

// The models of the spade rudders (6 and 6 bis) are statically
// determinate: the stiffness does not change the moments, so each span
// takes the inertia 1 whatever the project holds.
Single ModelInertia(Long rudderType, Single inertia)
{
    return codes::RudderTypeIsSpade(rudderType) ? 1 : inertia;
}

SpanSource SpanOf(Long rudderType, const TY_BeamBlade& b)
{
    return {b.Length, ModelInertia(rudderType, b.Inertia)};
}

SpanSource SpanOf(Long rudderType, const TY_BeamStock& b)
{
    return {b.Length, ModelInertia(rudderType, b.Inertia)};
}

// The spans of the model from the bottom up; empty for types without one.
std::vector<SpanSource> ModelSpans(const TY_RudderData& rudder)
{
    const TY_DCData& dc = rudder.DC;
    const Long t = rudder.eRudderType;
    using enum codes::RudderTypeNumber;
    switch (rudder.eRudderType) {
    case kRudderType2:
        return {SpanOf(t, dc.SoleBeamPintle), SpanOf(t, dc.BBlad(1)), SpanOf(t, dc.BBlad(2)), SpanOf(t, dc.BStock(1))};
    case kRudderType4:
        return {SpanOf(t, dc.BBlad(1)), SpanOf(t, dc.BBlad(2)), SpanOf(t, dc.BBlad(3)), SpanOf(t, dc.BStock(1))};
    case kRudderType5:
        return {SpanOf(t, dc.SoleBeamPintle), SpanOf(t, dc.BBlad(1)), SpanOf(t, dc.BStock(1)), SpanOf(t, dc.BStock(2))};
    case kRudderType6: return {SpanOf(t, dc.BBlad(1)), SpanOf(t, dc.BStock(1)), SpanOf(t, dc.BStock(2))};
    case kRudderType7:
    case kRudderType9:
        return {SpanOf(t, dc.BBlad(1)), SpanOf(t, dc.BBlad(2)), SpanOf(t, dc.BStock(1)), SpanOf(t, dc.BStock(2))};
    case kRudderType8:
    case kRudderType10:
        return {SpanOf(t, dc.BBlad(1)), SpanOf(t, dc.BBlad(2)), SpanOf(t, dc.BBlad(3)), SpanOf(t, dc.BStock(2))};
    case kRudderType6Bis: return {SpanOf(t, dc.BBlad(1)), SpanOf(t, dc.BStock(1))};
    default: return {};
    }
}

bool HasNoModel(Long rudderType) { return codes::RudderTypeHasUniformLoad(rudderType); }

bool NearZero(const SpanSource& span)
{
    return IsNearZero(span.Inertia * span.Length);
}

bool NearZero(Long rudderType, const TY_BeamBlade& b)
{
    return NearZero(SpanOf(rudderType, b));
}

bool NearZero(Long rudderType, const TY_BeamStock& b)
{
    return NearZero(SpanOf(rudderType, b));
}

// The values the model of the rudder type divides by or rests on.
bool HasNearZeroValue(const TY_RudderData& rudder)
{
    const TY_DCData& dc = rudder.DC;
    const Long type = rudder.eRudderType;
    using enum codes::RudderTypeNumber;
    auto is = [type](std::initializer_list<Long> types) {
        for (Long t : types)
            if (t == type)
                return true;
        return false;
    };
    const bool hornFactors = IsNearZero(dc.J1h.Value) || IsNearZero(dc.J2h.Value) || IsNearZero(dc.Jth.Value);

    if (type == codes::kRudderType6 && IsNearZero(dc.C1 + dc.C2))
        return true;
    if (!codes::RudderTypeIsSpade(type) && NearZero(type, dc.BBlad(1)))
        return true;
    if (is({kRudderType2, kRudderType4, kRudderType7, kRudderType8, kRudderType9, kRudderType10})
        && NearZero(type, dc.BBlad(2)))
        return true;
    if (is({kRudderType4, kRudderType8, kRudderType10}) && NearZero(type, dc.BBlad(3)))
        return true;
    if (type == codes::kRudderType7 && IsNearZero(dc.HornBeam.Value))
        return true;
    if (codes::RudderTypeIsHornSpringCase(type) && hornFactors)
        return true;
    if (codes::RudderTypeHasSolepiece(type) && (NearZero(type, dc.SoleBeam) || NearZero(type, dc.SoleBeamPintle)))
        return true;
    if (!is({kRudderType8, kRudderType10, kRudderType6Bis}) && NearZero(type, dc.BStock(1)))
        return true;
    if (!is({kRudderType2, kRudderType4, kRudderType6Bis}) && NearZero(type, dc.BStock(2)))
        return true;
    return false;
}

void LowerBearingBox(Message where, const char* type)
{
    Ui().MessageBox(MessageText(Message::kLowerStockBearingPlace).arg(MessageText(where), QLatin1String(type)),
                    ApplicationTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
}

BeamNode FreeNode(int node)
{
    const Long dof = std::max(2, 2 * node);
    return {kSupportSprung, dof, 0, dof, 0};
}

BeamNode PinnedNode() { return {kSupportPinned, 0, 0, 0, 0}; }

BeamNode SpringNode(Long dof1, Single k1, Long dof2, Single k2) { return {kSupportSprung, dof1, k1, dof2, k2}; }

// Node supports of the rudder types from node 0 upwards, free nodes marked
// 'f', pinned nodes 'p' and sprung nodes 's' (filled by the caller).
const char* SupportPattern(Long type)
{
    using enum codes::RudderTypeNumber;
    switch (type) {
    case kRudderType2: return "sfpfp";
    case kRudderType4: return "fspfp";
    case kRudderType5: return "sffpp";
    case kRudderType6: return "ffpp";
    case kRudderType7: return "fsfpp";
    case kRudderType8: return "fspfp";
    case kRudderType9: return "fsfsp";
    case kRudderType10: return "fssfp";
    case kRudderType6Bis: return "fpp";
    default: return "";
    }
}

void SetUniformLoad(BeamSpan& span, Single q)
{
    span.Load1Start = q;
    span.Load1End = q;
}

void ApplyLoads(const TY_RudderData& rudder, const TY_ResRudder& results, const ForceSet& F, int j,
                BeamInput& beam)
{
    const TY_DCData& dc = rudder.DC;
    const Single L1 = dc.BBlad(1).Length;
    const Single L2 = dc.BBlad(2).Length;
    const Single L3 = dc.BBlad(3).Length;
    using enum codes::RudderTypeNumber;
    switch (rudder.eRudderType) {
    case kRudderType2:
        SetUniformLoad(beam.Spans(2), F.CR(j) / (L1 + L2));
        SetUniformLoad(beam.Spans(3), F.CR(j) / (L1 + L2));
        break;
    case kRudderType5:
        // The blade is the one span BBlad(1): its load alone makes up CR.
        SetUniformLoad(beam.Spans(2), F.CR(j) / L1);
        break;
    case kRudderType6: {
        const Single sumC = dc.C1 + dc.C2;
        beam.Spans(1).Load1Start = 2 * F.CR(j) * dc.C1 / sumC / L1;
        beam.Spans(1).Load1End = 2 * F.CR(j) * dc.C2 / sumC / L1;
        break;
    }
    case kRudderType6Bis: {
        const Single c = rudder.ZMid(1) - results.BladeGeoResult.Centroid.v;
        TrapezoidLoad(beam.Spans(1).Load1Start, beam.Spans(1).Load1End, F.CR(j), L1, c);
        break;
    }
    case kRudderType4:
    case kRudderType8:
    case kRudderType10:
        SetUniformLoad(beam.Spans(1), F.CR2(j) / L1);
        SetUniformLoad(beam.Spans(2), F.CR1(j) / (L2 + L3));
        SetUniformLoad(beam.Spans(3), F.CR1(j) / (L2 + L3));
        break;
    case kRudderType7:
    case kRudderType9:
        SetUniformLoad(beam.Spans(1), F.CR2(j) / L1);
        SetUniformLoad(beam.Spans(2), F.CR1(j) / L2);
        break;
    default:
        break;
    }
}

void EmptyBeam(BeamInput& beam)
{
    beam.SpanCount = 0;
    beam.Spans.Erase();
    beam.Nodes.Erase();
}

}  // namespace

Boolean CheckDirectCalcData(const TY_RudderData& rudder, const TY_ResRudder& results)
{
    const Long type = rudder.eRudderType;
    if (HasNoModel(type))
        return kTrue;
    if (!codes::IsRudderType(type))
        return kFalse;
    if (type == codes::kRudderType6 && rudder.ZMid(1) < results.AxisZHigh) {
        LowerBearingBox(Message::kLowerStockBearingInside, "6 bis");
        return kFalse;
    }
    if (type == codes::kRudderType6Bis && rudder.ZMid(1) > results.AxisZHigh) {
        LowerBearingBox(Message::kLowerStockBearingOutside, "6");
        return kFalse;
    }
    bool ok = !HasNearZeroValue(rudder);
    // Reported whatever else is wrong: a length that is not positive means
    // the blade, bearing or horn levels are out of order.
    if (!CheckDCBeamLengths(rudder))
        ok = false;
    return ToBoolean(ok);
}

Boolean BuildBeamModel(const TY_ShipData& ship, const TY_RudderData& rudder, BeamInput& beam,
                       const ForceSet& forces, int j, TY_ResRudder& results)
{
    const Long type = rudder.eRudderType;
    if (HasNoModel(type))
        return kTrue;

    // A span without a positive length cannot be solved: the levels it
    // comes from are out of order (reported by CheckDirectCalcData).
    const std::vector<SpanSource> sources = ModelSpans(rudder);
    bool usable = !sources.empty();
    for (const SpanSource& s : sources)
        usable = usable && s.Length > 0;
    if (codes::RudderTypeHasSolepiece(type))
        usable = usable && rudder.DC.SoleBeam.Length > 0;  // the solepiece spring
    if (!usable) {
        EmptyBeam(beam);
        return kFalse;
    }

    // Without a stiffness the solver cannot hold the beam and would give
    // the loads of clamped spans as if they were a solution.
    // A blade without a material is computed with the reference material,
    // as its other checks take k = 1.
    const Long iMat = rudder.Blade.Contour.iMat;
    const CMat material = NamesMaterial(ship.Materials, iMat) ? *ship.Materials.Item(iMat) : ReferenceMaterial();
    const Single young = material.Young() * 1.0e6f;
    if (!(young > 0)) {
        EmptyBeam(beam);
        return kFalse;
    }
    const int n = int(sources.size());
    beam.SpanCount = n;
    beam.Spans.ReDim(1, n);
    beam.Nodes.ReDim(0, n);
    for (int k = 1; k <= n; ++k) {
        BeamSpan& span = beam.Spans(k);
        span.Length = sources[size_t(k - 1)].Length;
        span.Inertia = sources[size_t(k - 1)].Inertia * 1.0e-8f;
        span.Young = young;
    }

    const TY_DCData& dc = rudder.DC;
    Single detA = 0;
    if (codes::RudderTypeIsHornSpringCase(type)) {
        HornSpringCoefs(rudder.Horn.d, rudder.Horn.e, dc.BBlad(2).Length, dc.BStock(1).Length, dc.J1h, dc.J2h,
                        dc.Jth, young, results.k11, results.k12, results.k22, ToBoolean(type == codes::kRudderType9));
        detA = results.k11 * results.k22 - results.k12 * results.k12;
        // A matrix that cannot be inverted, or coefficients that are not
        // numbers (a horn inertia of 0), give no springs.
        if (detA == 0 || !std::isfinite(detA)) {
            Ui().MessageBox(MessageText(Message::kSupportCoefficients),
                            ApplicationTitle(), MsgButtons::Ok, MsgIcon::Critical);
            EmptyBeam(beam);
            return kFalse;
        }
    }

    const char* pattern = SupportPattern(type);
    for (int node = 0; node <= n; ++node) {
        BeamNode& b = beam.Nodes(node);
        switch (pattern[node]) {
        case 'f': b = FreeNode(node); break;
        case 'p': b = PinnedNode(); break;
        default: break;
        }
    }
    using enum codes::RudderTypeNumber;
    switch (type) {
    case kRudderType2:
    case kRudderType5: {
        const Single L = dc.SoleBeam.Length;
        beam.Nodes(0) = SpringNode(0, 6180 * dc.SoleBeam.Inertia / (L * L * L), 0, 0);
        break;
    }
    case kRudderType4:
    case kRudderType7:
    case kRudderType8:
        beam.Nodes(1) = SpringNode(2, dc.HornBeam.Value, 2, 0);
        break;
    case kRudderType9:
    case kRudderType10: {
        const int bearingNode = type == codes::kRudderType9 ? 3 : 2;
        const Long m = 2 * bearingNode;
        beam.Nodes(1) = SpringNode(2, results.k11 / detA, m, -results.k12 / detA);
        beam.Nodes(bearingNode) = SpringNode(2, -results.k12 / detA, m, results.k22 / detA);
        break;
    }
    default:
        break;
    }

    ApplyLoads(rudder, results, forces, j, beam);
    return kTrue;
}

Integer SolveBeamModel(Long rudderType, BeamInput& beam)
{
    if (HasNoModel(rudderType))
        return 1;
    try {
        // The solver is loaded, and its version checked, with the first model
        // it solves: a start does not load it.
        RequireLibraryVersion(BeamSolverVersion());
        return dll::CBeam(&beam);
    } catch (const LibraryError& error) {
        PostError(MessageText(Message::kErrorPrefix), {QString::fromLocal8Bit(error.what())});
        return 0;
    }
}

void HornSpringCoefs(Single d, Single e, Single L2, Single LS1, const TY_BeamLink& J1h,
                     const TY_BeamLink& J2h, const TY_BeamLink& Jth, Single E, Single& k11, Single& k12,
                     Single& k22, Boolean type9)
{
    const Single o = type9 ? L2 + LS1 : L2;
    const Single t = d - o;
    const Single G = ShearModulus(E);
    const Single J1 = J1h.Value * 1.0e-8f;
    const Single J2 = J2h.Value * 1.0e-8f;
    const Single Jt = Jth.Value * 1.0e-8f;
    const Single f = 1.3f;  // on the bending terms only
    const Single tip = t * t * t / (3 * E * J1);
    const Single torsion = e * e * t / (G * Jt);
    k11 = f * tip + torsion;
    k12 = f * (tip + t * t * o / (2 * E * J1)) + torsion;
    k22 = f * (tip + t * t * o / (E * J1) + t * o * o / (E * J1) + o * o * o / (3 * E * J2)) + e * e * d / (G * Jt);
}

void TrapezoidLoad(Single& p, Single& q, Single F, Single L, Single c)
{
    p = 2 * F / L * (3 * c / L - 1);
    q = 2 * F / L * (2 - 3 * c / L);
}
