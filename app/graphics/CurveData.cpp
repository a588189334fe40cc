/*
 * Turns the solved beam spans and the rudder's dimensions into the numbers the curve pictures
 * show. StartZ has to be in the state before SetZRange, because the range, the location stepping
 * and the sampling all build on it. ComputeCurveMaxima fills the maxima from which CurveRange sets
 * the horizontal extents. SpanStrips then samples a span at even levels through CurveValue and
 * joins neighbouring samples into filled strips. Lengths come in metres and are turned into
 * millimetres for the pictures; spans are numbered from 1.
 */
#include "CurveData.h"

#include "core/CodeTables.h"
#include "core/LengthUnits.h"
#include "kernel/DCResults.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Single kLevelTolerance = 0.00001f;

// Halves to the even number, as the pictures round their coordinates.
Long RoundToLong(Single value)
{
    // lrint follows the current rounding mode, which by default takes halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Long(std::lrint(value));
}

// The level (m) where span i starts.
Single SpanStart(const ZArray<BeamSpan>& spans, int span, Single startZ)
{
    Single z = startZ;
    // Adds up only the spans below the one asked for, so span 1 starts at startZ itself. With
    // startZ 2 and lengths 1 and 3, span 3 starts at 6.
    for (int k = 1; k < span; ++k)
        z = z + spans(k).Length;
    return z;
}

// The value a curve picture draws at the level z (m), in the picture's units.
// The moment and shear carry over from the previous point where the beam
// gives none.
Single CurveValue(CurveKind kind, Single z, const ZArray<BeamSpan>& spans, Single startZ, Single& moment,
                  Single& shear)
{
    // The factor 100 has to match the one CurveRange applies to the load extent, or the curve
    // would no longer fit its picture. Moment and shear are left alone on this path.
    if (kind == CurveKind::Load)
        return LoadAtHeight(z, startZ, spans) * 100;
    Single nodeForce = 0;
    BeamResultsAtZ(z, startZ, spans, moment, shear, nodeForce);
    return kind == CurveKind::Moment ? moment : shear;
}

}  // namespace

bool HasHeight(const CurveState& state)
{
    // The strict comparison also refuses an inverted range, so callers may divide by the height
    // once this is true.
    return state.ZUp > state.ZLow;
}

void SetZRange(CurveState& state, const TY_RudderData& rudder)
{
    state.ZUp = MetresToMillimetres(std::max({rudder.Blade.Contour.ZMax, rudder.ZMid(1), rudder.ZMid(2)}));
    state.ZLow = MetresToMillimetres(state.StartZ);
    // For a range from 0 to 8000 mm the margin is 800 and the sketch height 9600.
    state.ZMargin = (state.ZUp - state.ZLow) / 10;
    state.SketchHeight = HasHeight(state) ? state.ZUp - state.ZLow + 2 * state.ZMargin : 1;
}

void LoadExtremes(const ZArray<BeamSpan>& spans, Single& largest, Single& smallest)
{
    if (!spans.IsDim())
        return;
    // The largest starts at 0 but the smallest at a real load, so loads of 200 to 500 give 500 and
    // 200, while loads of -300 to -100 give 0 and -300.
    largest = 0;
    smallest = spans(spans.LBound()).Load1Start;
    for (const BeamSpan& span : spans) {
        largest = std::max({largest, span.Load1Start, span.Load2Start, span.Load1End, span.Load2End});
        smallest = std::min({smallest, span.Load1Start, span.Load2Start, span.Load1End, span.Load2End});
    }
}

void MomentMaximum(const ZArray<BeamSpan>& spans, Single& maximum)
{
    if (!spans.IsDim())
        return;
    maximum = 0;
    for (const BeamSpan& span : spans)
        maximum = std::max(maximum, std::fabs(span.MMax));
}

void ShearMaximum(const ZArray<BeamSpan>& spans, Single& maximum)
{
    if (!spans.IsDim())
        return;
    maximum = 0;
    for (const BeamSpan& span : spans)
        maximum = std::max({maximum, std::fabs(span.VStart), std::fabs(span.VEnd)});
}

void ComputeCurveMaxima(const ZArray<BeamSpan>& spans, CurveState& state)
{
    // Without spans a MaxLoad set beforehand survives this call, and UniformLoadSpans reads it as
    // the blade load.
    LoadExtremes(spans, state.MaxLoad, state.MinLoad);
    MomentMaximum(spans, state.MaxMoment);
    ShearMaximum(spans, state.MaxShear);
}

Single UniformBladeLoad(const TY_RudderData& rudder, const TY_ResRudder& results)
{
    const Single height = rudder.Blade.Contour.ZMax - rudder.Blade.Contour.ZMin;
    if (height <= 0)
        return 0;
    // The forces are compared with their signs, not by absolute value. A largest force of 400000 N
    // on a blade 8 m high gives 50000 N/m.
    const Single force = std::max({results.NormalForces.CR(1), results.NormalForces.CR(2),
                                   results.IceForces.CR(1), results.IceForces.CR(2)});
    return force / height;
}

Single LoadAtHeight(Single z, Single startZ, const ZArray<BeamSpan>& spans)
{
    const int b = FindBeamSpan(spans, startZ, z, kLevelTolerance);
    // Span number 0 means that no span holds the level; it must not be used as an index, as spans
    // count from 1.
    if (b == 0)
        return 0;
    if (z == startZ)
        return spans(1).Load1Start;
    const BeamSpan& span = spans(b);
    // Guards the division below against a span without length.
    if (span.Length <= 0)
        return span.Load1Start;
    const Single zs = SpanStart(spans, b, startZ);
    // In a span that starts at 2 m, is 4 m long and carries 100 to 300 N/m, the level 3 m gives
    // 100 + 200 * 1 / 4 = 150.
    return span.Load1Start + (span.Load1End - span.Load1Start) * (z - zs) / span.Length;
}

void UpdateValuesAtZ(CurveState& state, const ZArray<BeamSpan>& spans)
{
    if (!spans.IsDim()) {
        state.LoadAtZ = 0;
        return;
    }
    // The call needs a place for the node force, which is not kept.
    Single nodeForce = 0;
    BeamResultsAtZ(state.CurrentZ, state.StartZ, spans, state.MomentAtZ, state.ShearAtZ, nodeForce);
    state.LoadAtZ = LoadAtHeight(state.CurrentZ, state.StartZ, spans);
}

CurveExtent CurveRange(CurveKind kind, const CurveState& state, const TY_RudderData& rudder)
{
    Single lo = 0;
    Single hi = 0;
    switch (kind) {
    case CurveKind::Sketch:
        lo = 100 * rudder.Blade.Contour.XMin;
        hi = 100 * rudder.Blade.Contour.XMax;
        break;
    case CurveKind::Load: {
        // Taking the larger absolute value makes the extent symmetric, so the value 0 falls in the
        // middle, where the drawing puts its axis. Loads of 500 and -800 give -80000 to 80000, and
        // -96000 to 96000 with the margins.
        const Single m = std::max(std::fabs(state.MaxLoad), std::fabs(state.MinLoad));
        lo = -100 * m;
        hi = 100 * m;
        break;
    }
    case CurveKind::Moment:
        lo = -state.MaxMoment;
        hi = state.MaxMoment;
        break;
    case CurveKind::Shear:
        lo = -state.MaxShear;
        hi = state.MaxShear;
        break;
    }
    CurveExtent extent;
    extent.margin = (hi - lo) / 10;
    extent.left = lo - extent.margin;
    extent.right = hi + extent.margin;
    // Only the width is replaced by 1; left and right stay equal, which is how CurvePictureScale
    // recognises a picture without extent.
    extent.width = extent.right > extent.left ? extent.right - extent.left : 1;
    return extent;
}

Integer SpanPointCount(Single length, const CurveState& state)
{
    if (!HasHeight(state))
        return 1;
    // A range of 8000 mm makes intervals of 200 mm, so a span of 1.5 m gives 7.5, rounded to 8.
    // Short spans are raised to 1 before rounding, which keeps the count usable as a divisor in
    // SpanStrips.
    const Single n = MetresToMillimetres(length) / ((state.ZUp - state.ZLow) / 40);
    return Integer(RoundToLong(std::max(1.0f, n)));
}

std::vector<CurveStrip> SpanStrips(CurveKind kind, int span, const ZArray<BeamSpan>& spans, const CurveState& state)
{
    std::vector<CurveStrip> strips;
    if (!spans.InBounds(span) || !HasHeight(state))
        return strips;
    const Single length = spans(span).Length;
    const int n = SpanPointCount(length, state);
    const Single zs = SpanStart(spans, span, state.StartZ);

    std::vector<QPoint> points;  // (value, z in mm) at the n + 1 sampling levels
    // Both start at 0 for each span and pass by reference through all its samples, so a level
    // without a result repeats the one below it.
    Single moment = 0;
    Single shear = 0;
    // n intervals need n + 1 levels, both span ends included.
    for (int k = 1; k <= n + 1; ++k) {
        const Single z = zs + Single(k - 1) * length / Single(n);
        const Single value = CurveValue(kind, z, spans, state.StartZ, moment, shear);
        points.emplace_back(RoundToLong(value), RoundToLong(MetresToMillimetres(z)));
    }
    for (int k = 0; k < n; ++k) {
        const QPoint& low = points[size_t(k)];
        const QPoint& high = points[size_t(k + 1)];
        // Both ends on the same millimetre would make a strip without height.
        if (low.y() == high.y())
            continue;
        // A load strip is a step: as wide as the load at its upper end.
        const int lowValue = kind == CurveKind::Load ? high.x() : low.x();
        // The corners run from the zero line out to the curve and back. Moment and shear strips
        // slope between their two values; a load strip from 10000 to 12000 is 12000 wide at both
        // ends.
        strips.push_back({QPoint(0, low.y()), QPoint(lowValue, low.y()), high, QPoint(0, high.y())});
    }
    return strips;
}

ZArray<BeamSpan> UniformLoadSpans(const CurveState& state, const TY_RudderData& rudder)
{
    const TY_BladeContour& blade = rudder.Blade.Contour;
    ZArray<BeamSpan> spans;
    spans.ReDim(1, 3);
    // Lengths are held at 0 or more, because SpanStart stacks the spans by adding them up. With
    // StartZ 0, a blade from 0.5 to 8 m and the bearing at 9 m, the lengths are 0.5, 7.5 and 1.
    spans(1).Length = std::max(0.0f, blade.ZMin - state.StartZ);
    spans(2).Length = std::max(0.0f, blade.ZMax - blade.ZMin);
    // Equal loads at both ends make the interpolation in LoadAtHeight constant over the blade.
    spans(2).Load1Start = spans(2).Load1End = state.MaxLoad;
    spans(3).Length = std::max(0.0f, rudder.ZMid(1) - blade.ZMax);
    return spans;
}

std::vector<SupportMark> SupportMarks(const TY_RudderData& rudder, const CurveState& state)
{
    const Single zLow = MillimetresToMetres(state.ZLow);
    const TY_BladeContour& blade = rudder.Blade.Contour;
    // The supports of the cut zones stand at mid-height of each zone.
    const Single lowerZone = blade.ZCutLow + blade.HCutLow / 2;
    const Single upperZone = blade.ZCutUp + blade.HCutUp / 2;
    const Single zMid1 = rudder.ZMid(1);
    const Single zMid2 = rudder.ZMid(2);
    using enum codes::RudderTypeNumber;
    switch (rudder.eRudderType) {
    case kRudderType1: {
        // Contour levels are in metres but hm is in millimetres, hence the conversion before
        // halving: an hm of 400 moves the mark by 0.2 m.
        const Single lowest = zLow + MillimetresToMetres(rudder.Pintle(1).hm) / 2;
        const Single highest = blade.ZMax - MillimetresToMetres(rudder.Pintle(3).hm) / 2;
        return {{lowest, true}, {highest, true}, {(lowest + highest) / 2, true}, {zMid1, false}};
    }
    case kRudderType2: return {{zLow, false}, {lowerZone, false}, {zMid1, false}};
    case kRudderType3:
        return {{zLow - MillimetresToMetres(rudder.Pintle(1).hm) / 2, false}, {blade.ZMax, false}, {zMid1, false}};
    case kRudderType4: return {{lowerZone, false}, {upperZone, false}, {zMid1, false}};
    case kRudderType5: return {{zLow, false}, {zMid1, false}, {zMid2, false}};
    case kRudderType6:
    case kRudderType6Bis: return {{zMid1, false}, {zMid2, false}};
    case kRudderType7:
    case kRudderType8:
    case kRudderType9:
    case kRudderType10: return {{lowerZone, false}, {zMid1, false}, {zMid2, false}};
    // An unknown type gets no marks, and the sketch then shows the bare beam.
    default: return {};
    }
}

Single LocationStep(const CurveState& state)
{
    // A range of 8400 mm gives 8.4, hence a step of 8 mm.
    return Single(RoundToLong((state.ZUp - state.ZLow) / 1000));
}

bool StepLocation(CurveState& state, StepDirection direction)
{
    if (!HasHeight(state))
        return false;
    const Single c = MetresToMillimetres(state.CurrentZ);
    const Single step = LocationStep(state);
    if (direction == StepDirection::Down) {
        // The end is tested before the step is taken, so the last step may pass it by less than
        // one step: with the bottom at 0 and steps of 8, a location at 3 mm goes to -5, and the
        // next call is refused.
        if (c <= state.ZLow)
            return false;
        state.CurrentZ = MillimetresToMetres(c - step);
    } else {
        if (c >= state.ZUp)
            return false;
        state.CurrentZ = MillimetresToMetres(c + step);
    }
    return true;
}

Single LocationWithinRange(const CurveState& state, Single z)
{
    const Single low = state.ZLow * 0.001f;
    const Single up = state.ZUp * 0.001f;
    if (z > up)
        z = up;
    // Written as a negation because a value that is not a number fails every comparison: it passes
    // the test above untouched and is caught here.
    if (!(z >= low))
        z = low;
    return z;
}

bool PickLocation(CurveState& state, Single zMm)
{
    // A level outside the range is refused, not moved to the nearest end as LocationWithinRange
    // does.
    if (!HasHeight(state) || zMm < state.ZLow || zMm > state.ZUp)
        return false;
    state.CurrentZ = MillimetresToMetres(zMm);
    return true;
}
