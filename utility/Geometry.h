// Plane geometry on single-precision points: distances, lines, segments and
// circular arcs. Intermediate values are doubles; every point, line and angle
// handed back is rounded to Single, as the callers store it.
#pragma once

#include "Tamsil.h"
#include "TY_Rudder.h"

#include <optional>

namespace tamsil::geometry {

// Angles are radians counter-clockwise from +x, in [0, 2*pi), with this 2*pi.
inline constexpr double kTwoPi = double(6.283185f);

// Arcs: r > 0 runs counter-clockwise from the first point to the second,
// r < 0 clockwise.
struct Arc {
    TY_PointUV centre;
    Single a1 = 0;
    Single a2 = 0;
};

struct Round {
    TY_PointUV centre;
    TY_PointUV t1;
    TY_PointUV t2;
    Single a1 = 0;
    Single a2 = 0;
};

// Result of a test that also leaves a point in the caller's outputs.
struct PointResult {
    bool found = false;
    std::optional<TY_PointUV> written;  // empty: the outputs stay untouched
};

Single Distance(TY_PointUV p1, TY_PointUV p2);
LineCoefficients GeneralLine(TY_PointUV p1, TY_PointUV p2);
// Empty for parallel lines (|a1*b2 - a2*b1| < 1e-4).
std::optional<TY_PointUV> LineIntersection(const LineCoefficients& line1, const LineCoefficients& line2);
Single LineParallel(const LineCoefficients& line, Single d);
// {kNoFoot, kNoFoot} when the line has no normal.
TY_PointUV OrthoPoint(const LineCoefficients& line, TY_PointUV p);
bool IsSamePoint(TY_PointUV p1, TY_PointUV p2, Single tol);
bool InSegment(TY_PointUV p1, TY_PointUV p2, TY_PointUV p, Single tol);
bool IsPointInSegment(TY_PointUV p1, TY_PointUV p2, TY_PointUV p, Single tol);
// Cut by the vertical line through through.u (kind 1) or the horizontal line
// through through.v (kind 2).
std::optional<TY_PointUV> SegmentCut(TY_PointUV p1, TY_PointUV p2, int kind, TY_PointUV through,
                                     Single tol);
PointResult SegmentIntersection(TY_PointUV p1, TY_PointUV p2, TY_PointUV p3, TY_PointUV p4, Single tol);

Single AngleInCircle(TY_PointUV centre, TY_PointUV p);
Single ArcLength(Single a1, Single a2, Single r);
std::optional<Arc> ComputeArc(TY_PointUV p1, TY_PointUV p2, Single r);
std::optional<Round> ComputeRound(TY_PointUV p1, TY_PointUV p2, TY_PointUV p3, Single r);
bool InArc(TY_PointUV centre, TY_PointUV p1, TY_PointUV p2, Single r, TY_PointUV p, Single tol);
bool IsPointInArc(TY_PointUV centre, TY_PointUV p1, TY_PointUV p2, Single r, TY_PointUV p, Single tol);
PointResult ArcCut(TY_PointUV centre, TY_PointUV p1, TY_PointUV p2, Single r, int kind,
                   TY_PointUV through, Single tol);

struct ArcCrossing {
    int count = 0;
    std::optional<TY_PointUV> written;
};
ArcCrossing SegmentArcIntersection(TY_PointUV p1, TY_PointUV p2, TY_PointUV a1, TY_PointUV a2,
                                   TY_PointUV centre, Single r, Single tol);

}  // namespace tamsil::geometry
