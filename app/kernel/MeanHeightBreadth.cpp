/*
 * Walks the edges of a closed polygon, gives each at most one side from its angle and midpoint,
 * and averages the midpoints per side; the differences of opposite averages are the mean height
 * and breadth. The sign of SignedArea tells which way the outline runs, and so which order of
 * sides is accepted. An edge's acceptance depends on the side stored for the edge just before it,
 * so the edges have to be visited in outline order.
 */
#include "kernel/MeanHeightBreadth.h"

#include "core/GeneralTools.h"
#include "core/UiServices.h"
#include "core/results/BladeGeoResult.h"
#include "core/MessageTexts.h"
#include "kernel/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Edges whose ends coincide within this get no angle and so no side.
constexpr Single kEdgeTolerance = 1e-5f;
constexpr Single kFlatEdgeLimit = 40;  // degrees

// The side an edge would take, from its angle and its midpoint against the
// centroid: a flat edge a quarter height below or above the centroid, a steep
// edge a quarter breadth aft or forward of it.
SideCode CandidateSide(const TY_PointUV& p, const TY_PointUV& q, Single angle, const TY_PointUV& c,
                       Single height, Single breadth)
{
    if (std::fabs(angle) <= kFlatEdgeLimit) {
        const Single m = (p.v + q.v) / 2;
        // With the centroid at v = 5 and a height of 8, a midpoint below 3 is bottom and one above
        // 7 is top; from 3 to 7 the edge has no side.
        if (c.v - height / 4 > m)
            return kSideBottom;
        if (c.v + height / 4 < m)
            return kSideTop;
        return kSideNone;
    }
    const Single m = (p.u + q.u) / 2;
    if (c.u - breadth / 4 > m)
        return kSideLowerU;
    if (c.u + breadth / 4 < m)
        return kSideHigherU;
    return kSideNone;
}

// The side after which a candidate may not follow: the sides run bottom,
// higher u, top, lower u for a counter-clockwise outline, the reverse for a
// clockwise one, and never step backwards.
SideCode BarredPredecessor(SideCode candidate, bool counterClockwise)
{
    switch (candidate) {
    case kSideBottom: return counterClockwise ? kSideHigherU : kSideLowerU;
    case kSideTop: return counterClockwise ? kSideLowerU : kSideHigherU;
    case kSideLowerU: return counterClockwise ? kSideBottom : kSideTop;
    case kSideHigherU: return counterClockwise ? kSideTop : kSideBottom;
    default: return kSideNone;
    }
}

// Each edge weighs the same whatever its length, so a side split into many short edges is drawn
// towards them.
struct MeanOfMidpoints {
    Single sum = 0;
    int count = 0;
    void Add(Single value)
    {
        sum += value;
        ++count;
    }
    // Needs a count above 0; the callers test for an empty side first.
    Single Mean() const { return sum / Single(count); }
};

void ShowMeanError(Message text)
{
    Ui().MessageBox(MessageText(text), ApplicationTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace

void ComputeMeanHeightBreadth(const PointArray& polygon, const TY_PointUV& centroid, Single& bmean,
                              Single& hmean, Integer& status)
{
    const int n = PointCount(polygon);
    Single s = 0;
    SignedArea(polygon, s);
    const Single height = std::fabs(PolygonExtremePoint(polygon, kHighestV).v
                                    - PolygonExtremePoint(polygon, kLowestV).v);
    const Single breadth = std::fabs(PolygonExtremePoint(polygon, kHighestU).u
                                     - PolygonExtremePoint(polygon, kLowestU).u);

    // Slot i - 1 belongs to edge i, and an edge skipped below keeps kSideNone. The minimum of 1
    // keeps the size valid for an empty polygon.
    std::vector<SideCode> side(size_t(std::max(n, 1)), kSideNone);
    MeanOfMidpoints bottom, top, lowerU, higherU;
    for (int i = 1; i <= n - 1; ++i) {
        const TY_PointUV p = polygon(i);
        const TY_PointUV q = polygon(i + 1);
        Single angle = 0;
        if (!EdgeAngle(p, q, angle, kEdgeTolerance, geo::kPi))
            continue;
        const SideCode candidate = CandidateSide(p, q, angle, centroid, height, breadth);
        if (candidate == kSideNone)
            continue;
        // The first edge has no predecessor to check. An edge after one without a side is accepted
        // too, since kSideNone is never barred, but with zero area there is no direction and every
        // later edge is refused. Counter-clockwise, a higher-u candidate directly after a top edge
        // is dropped.
        const bool takes = i == 1
                           || (s != 0 && side[size_t(i - 2)] != BarredPredecessor(candidate, s > 0));
        if (!takes)
            continue;
        side[size_t(i - 1)] = candidate;
        switch (candidate) {
        case kSideBottom: bottom.Add((p.v + q.v) / 2); break;
        case kSideTop: top.Add((p.v + q.v) / 2); break;
        case kSideLowerU: lowerU.Add((p.u + q.u) / 2); break;
        case kSideHigherU: higherU.Add((p.u + q.u) / 2); break;
        default: break;
        }
    }

    // Height and breadth are judged separately, so one can be written while the other fails, and
    // two failures show two messages. Success leaves the status alone, so the caller sets it
    // beforehand.
    if (top.count == 0 || bottom.count == 0) {
        status = kBladeGeoMeanError;
        ShowMeanError(Message::kHmeanError);
    } else {
        hmean = top.Mean() - bottom.Mean();
    }
    if (higherU.count == 0 || lowerU.count == 0) {
        status = kBladeGeoMeanError;
        ShowMeanError(Message::kBmeanError);
    } else {
        bmean = higherU.Mean() - lowerU.Mean();
    }
}

Boolean EdgeAngle(const TY_PointUV& p, const TY_PointUV& q, Single& angle, Single tolerance, Single pi)
{
    if (geo::IsSamePoint(p, q, tolerance))
        return kFalse;
    const Single du = std::fabs(p.u - q.u);
    if (IsNearZero(du)) {
        angle = 90;
    } else {
        // Dividing by the absolute du leaves the sign to v alone: from (0, 0), both (1, 1) and
        // (-1, 1) give 45, and (1, -1) gives -45.
        const Single slope = (q.v - p.v) / du;
        angle = std::atan(slope) * 180 / pi;
    }
    return kTrue;
}

void SignedArea(const PointArray& points, Single& area)
{
    Single sum = 0;
    // The square (0,0), (1,0), (1,1), (0,1), (0,0) gives the terms 0, 1, 1, 0, hence an area of 1.
    for (int i = 2; i <= PointCount(points); ++i)
        sum += points(i - 1).u * points(i).v - points(i).u * points(i - 1).v;
    area = 0.5f * sum;
}
