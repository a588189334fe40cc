// Small beam models and rudders for the curve tests.
#pragma once

#include "graphics/CurveData.h"

#include <vector>

namespace curvefixture {

struct Span {
    Single length;
    Single loadStart;
    Single loadEnd;
    Single mStart = 0;
    Single mEnd = 0;
    Single mMax = 0;
    Single vStart = 0;
    Single vEnd = 0;
};

inline ZArray<BeamSpan> Spans(const std::vector<Span>& list)
{
    ZArray<BeamSpan> spans;
    spans.ReDim(1, int32_t(list.size()));
    for (int i = 1; i <= spans.UBound(); ++i) {
        const Span& s = list[size_t(i - 1)];
        BeamSpan& b = spans(i);
        b.Length = s.length;
        b.Load1Start = s.loadStart;
        b.Load1End = s.loadEnd;
        b.MStart = s.mStart;
        b.MEnd = s.mEnd;
        b.MMax = s.mMax;
        b.VStart = s.vStart;
        b.VEnd = s.vEnd;
    }
    return spans;
}

// A spade rudder (type 6) whose blade runs from 0 to 4 m, its stock bearings
// at 5 and 7 m.
inline TY_RudderData SpadeRudder()
{
    TY_RudderData rudder;
    rudder.eRudderType = 6;
    rudder.Blade.Contour.ZMin = 0;
    rudder.Blade.Contour.ZMax = 4;
    rudder.Blade.Contour.XMin = -1;
    rudder.Blade.Contour.XMax = 2;
    rudder.ZMid(1) = 5;
    rudder.ZMid(2) = 7;
    return rudder;
}

// The spade rudder's beam from 0 to 7 m: the blade under a load falling
// from 30 000 to 10 000 N/m, clamped at the top like a cantilever, then the
// unloaded stock up to the two bearings. Moments and shears as a solver gives
// them, up to rounding.
inline ZArray<BeamSpan> SpadeBeam()
{
    return Spans({
        {4, 30000, 10000, 0, -186667, -186667, 0, -80000},
        {1, 0, 0, -186667, -266667, -266667, -80000, -80000},
        {2, 0, 0, -266667, 0, -266667, 133333, 133333},
    });
}

// The window's state for the spade rudder's beam, as the window opens.
inline CurveState SpadeState(const ZArray<BeamSpan>& spans = SpadeBeam())
{
    CurveState state;
    SetZRange(state, SpadeRudder());
    ComputeCurveMaxima(spans, state);
    state.CurrentZ = 2.5f;
    return state;
}

}  // namespace curvefixture
