// The numbers behind the direct-calculation curves: the z range of the
// pictures, the maxima of the load, moment and shear, the horizontal range of
// each picture, the strips that fill a curve span by span, the support marks
// of the beam sketch, the values at a location and the stepping of that
// location. No drawing happens here; CurveDrawing.h paints what these give.
//
// Levels: the beam's spans follow one another upwards from StartZ (m). The
// pictures measure z in millimetres; their horizontal axis is the quantity
// drawn (see CurveRange).
#pragma once

#include "BeamRecords.h"
#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

#include <QPoint>

#include <array>
#include <optional>
#include <vector>

// What the curves window knows while it is open, created afresh each time.
struct CurveState {
    Single StartZ = 0;        // m, the level of the beam's first node
    Single CurrentZ = 0;      // m, the location of the read-outs and the red line
    Single ZLow = 0;          // mm, the z range of every picture
    Single ZUp = 0;           // mm
    Single ZMargin = 0;       // mm, added above and below the range
    Single SketchHeight = 0;  // mm, range and margins; 1 without a range
    Single MaxLoad = 0;       // N/m
    Single MinLoad = 0;       // N/m
    Single MaxMoment = 0;     // N.m, largest absolute moment
    Single MaxShear = 0;      // N, largest absolute shear
    Single LoadAtZ = 0;       // N/m, the values at CurrentZ
    Single MomentAtZ = 0;     // N.m
    Single ShearAtZ = 0;      // N
};

// The four pictures of the curves window, in the order they stand.
enum class CurveKind { Sketch = 0, Load = 1, Moment = 2, Shear = 3 };

// True when the z range has a height: without one the pictures stay blank
// and the location cannot be stepped.
bool HasHeight(const CurveState& state);

// ZUp from the highest of the blade top and the two stock bearings, ZLow
// from StartZ, the margin a tenth of the range.
void SetZRange(CurveState& state, const TY_RudderData& rudder);

// The largest and smallest load of the spans (both components, both ends;
// the largest never below 0); both untouched without spans.
void LoadExtremes(const ZArray<BeamSpan>& spans, Single& largest, Single& smallest);
// The largest absolute span moment; untouched without spans.
void MomentMaximum(const ZArray<BeamSpan>& spans, Single& maximum);
// The largest absolute shear at a span end; untouched without spans.
void ShearMaximum(const ZArray<BeamSpan>& spans, Single& maximum);
void ComputeCurveMaxima(const ZArray<BeamSpan>& spans, CurveState& state);

// The uniform load of a rudder without a beam model (types 1 and 3): the
// largest rudder force, ahead or astern, normal or ice-class, spread over the
// blade height; 0 for a blade without height.
Single UniformBladeLoad(const TY_RudderData& rudder, const TY_ResRudder& results);

// The load (component 1, N/m) at the level z (m): linear along the span that
// holds z, the start load of a span without length; 0 outside the beam or
// without spans.
Single LoadAtHeight(Single z, Single startZ, const ZArray<BeamSpan>& spans);

// The moment, shear and load at CurrentZ into the state. Without spans they
// stay as they are and the load reads 0; outside the beam the moment and
// shear stay as they are.
void UpdateValuesAtZ(CurveState& state, const ZArray<BeamSpan>& spans);

// The horizontal extent of a picture: the values from lo to hi widened by a
// margin of a tenth on each side. Left equals right when every value is 0.
struct CurveExtent {
    Single left = 0;
    Single right = 0;
    Single width = 1;   // right - left, 1 when that is not positive
    Single margin = 0;  // (hi - lo) / 10
};
// Sketch: the blade's x in cm; load: N/m x 100; moment: N.m; shear: N.
CurveExtent CurveRange(CurveKind kind, const CurveState& state, const TY_RudderData& rudder);

// Sampling intervals of a span: about 40 over the whole height, at least 1.
Integer SpanPointCount(Single length, const CurveState& state);

// One filled strip of a curve, in the picture's units: (0, z1), (v1, z1),
// (v2, z2), (0, z2) with z in mm.
using CurveStrip = std::array<QPoint, 4>;

// The strips of span i (1-based) of a curve picture. A load strip is as wide
// as the load at its upper end; a strip whose ends round to the same
// millimetre is left out. None without spans or without a z range.
std::vector<CurveStrip> SpanStrips(CurveKind kind, int span, const ZArray<BeamSpan>& spans, const CurveState& state);

// The spans the load picture draws for a rudder without a beam model: no load
// from StartZ to the blade bottom, MaxLoad over the blade, no load from the
// blade top to the lower stock bearing.
ZArray<BeamSpan> UniformLoadSpans(const CurveState& state, const TY_RudderData& rudder);

// A support of the beam sketch: its level (m) and whether it is drawn white
// (a pintle of rudder type 1) or grey.
struct SupportMark {
    Single z = 0;
    bool white = false;
};
// The supports of the rudder type, from the lowest drawn.
std::vector<SupportMark> SupportMarks(const TY_RudderData& rudder, const CurveState& state);

// The step of the location Up and Down: a thousandth of the range in whole
// millimetres (halves to the even number).
Single LocationStep(const CurveState& state);

// One step of the location up or down. False, with the location unchanged,
// when it already stands at or beyond that end of the range (or there is no
// range): the stepping ends there.
enum class StepDirection { Down, Up };
bool StepLocation(CurveState& state, StepDirection direction);

// A typed location (m) held within the z range, which the pictures show:
// above it the top, below it (or not a number) the bottom.
Single LocationWithinRange(const CurveState& state, Single z);

// The location set from a level in mm picked in a picture: only within the
// range. True when it was taken.
bool PickLocation(CurveState& state, Single zMm);
