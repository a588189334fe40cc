#include "kernel/PolygonTools.h"

#include "kernel/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Single kOnEdgeTolerance = 1e-6f;
constexpr Single kRunCrossingTolerance = 0.001f;
constexpr Single kVerticalSegmentLimit = 1e-5f;
constexpr int kSamplesPerArc = 10;
constexpr Single kPi = 3.141593f;

bool IsOnSomeEdge(const PointArray& polygon, const TY_PointUV& p)
{
    const int n = PointCount(polygon);
    TY_PointUV previous = polygon(n);
    for (int i = 1; i <= n; ++i) {
        if (geo::IsPointInSegment(previous, polygon(i), p, kOnEdgeTolerance))
            return true;
        previous = polygon(i);
    }
    return false;
}

// Ray crossing parity; the result does not depend on the running direction.
bool CrossingParityInside(const PointArray& polygon, Single u, Single v)
{
    const int n = PointCount(polygon);
    bool inside = false;
    TY_PointUV previous = polygon(n);
    bool f0 = previous.v - v >= 0;
    for (int i = 1; i <= n; ++i) {
        const TY_PointUV c = polygon(i);
        const bool f1 = c.v - v >= 0;
        if (f0 != f1) {
            const Single d = (c.v - v) * (previous.u - c.u) - (c.u - u) * (previous.v - c.v);
            if ((d >= 0) == f1)
                inside = !inside;
        }
        previous = c;
        f0 = f1;
    }
    return inside;
}

// Longest run along the line through `at` (axis 1: vertical line u = at,
// runs in v; axis 2: horizontal line v = at, runs in u), raising `longest`.
void RaiseLongestRun(const PointArray& polygon, Single at, Long axis, Single& longest)
{
    ZArray<Single> c;
    if (!LineCrossings(polygon, at, axis, c, kRunCrossingTolerance))
        return;
    const int first = c.LBound();
    const int last = c.UBound();
    if (!(c(last) - c(first) > longest))
        return;
    int b = first;
    for (int j = first + 1; j <= last; ++j) {
        const Single mid = (c(j - 1) + c(j)) / 2;
        const bool inside = axis == kHorizontalLine ? IsInsidePolygon(polygon, mid, at) != 0
                                                    : IsInsidePolygon(polygon, at, mid) != 0;
        if (inside)
            longest = std::max(longest, c(j) - c(b));
        else
            b = j;
    }
}

}  // namespace

Boolean IsInsidePolygon(const PointArray& polygon, Single u, Single v)
{
    if (PointCount(polygon) < 1)
        return kFalse;
    if (IsOnSomeEdge(polygon, TY_PointUV{u, v}))
        return kTrue;
    return ToBoolean(CrossingParityInside(polygon, u, v));
}

TY_PointUV PolygonExtremePoint(const PointArray& points, Integer direction)
{
    const int n = PointCount(points);
    if (n == 0)
        return {};
    TY_PointUV best = points(1);
    if (direction < kLowestV || direction > kHighestU)
        return best;
    for (int i = 1; i <= n; ++i) {
        const TY_PointUV p = points(i);
        const bool better = (direction == kLowestV && p.v < best.v)
                            || (direction == kHighestV && p.v > best.v)
                            || (direction == kLowestU && p.u < best.u)
                            || (direction == kHighestU && p.u > best.u);
        if (better)
            best = p;
    }
    return best;
}

TY_PointUV PolarToCartesian(Single r, Single angleDegrees, Single tolerance)
{
    const Single a = angleDegrees * kPi / 180;
    TY_PointUV p{r * std::cos(a), r * std::sin(a)};
    if (std::fabs(p.u) < tolerance)
        p.u = 0;
    if (std::fabs(p.v) < tolerance)
        p.v = 0;
    return p;
}

TY_PointUV CartesianToPolar(Single u, Single v)
{
    if (u == 0)
        return {v, 90};
    const Single r = std::sqrt(u * u + v * v);
    if (v == 0)
        return {r, u > 0 ? 0.0f : 180.0f};
    const Single x = u / r;
    Single angle;
    if (x >= 1 || x <= -1) {
        // v is too small beside u to count: the angle of the u axis.
        angle = x > 0 ? 0.0f : 180.0f;
    } else {
        angle = (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0f)) * 180 / kPi;
    }
    if (v < 0)
        angle = 360 - angle;
    return {r, angle};
}

void PolygonMaxRuns(const PointArray& polygon, Single& longestHorizontal, Single& longestVertical)
{
    const int m = PointCount(polygon) - 1;
    if (m < 2)
        return;
    longestHorizontal = 0;
    longestVertical = 0;
    for (int i = 1; i <= m; ++i)
        RaiseLongestRun(polygon, polygon(i).v, kHorizontalLine, longestHorizontal);
    for (int i = 1; i <= m; ++i)
        RaiseLongestRun(polygon, polygon(i).u, kVerticalLine, longestVertical);
}

Boolean LineCrossings(const PointArray& polygon, Single value, Long axis, ZArray<Single>& crossings,
                      Single tolerance)
{
    crossings.Erase();
    if (!polygon.IsDim())
        return kFalse;
    const int first = polygon.LBound();
    const int n = polygon.UBound();
    const geo::SegmentCutKind kind = axis == kVerticalLine ? geo::kCutVertical : geo::kCutHorizontal;
    for (int i = first; i <= n; ++i) {
        const TY_PointUV& a = polygon(i);
        const TY_PointUV& b = i < n ? polygon(i + 1) : polygon(first);
        TY_PointUV crossing;
        if (!geo::SegmentCut(a, b, kind, value, crossing, tolerance))
            continue;
        if (crossings.IsNull())
            crossings.ReDim(0, 0);
        else
            crossings.ReDimPreserve(crossings.UBound() + 1);
        crossings(crossings.UBound()) = axis == kVerticalLine ? crossing.v : crossing.u;
    }
    if (!crossings.IsDim())
        return kFalse;
    std::sort(crossings.begin(), crossings.end());
    return kTrue;
}

Single MaxProfileOrdinate(const PointArray& points, const ZArray<Single>& coefficients)
{
    const int n = PointCount(points);
    if (n <= 1)
        return 0;
    Single m = std::fabs(points(1).v);
    for (int i = 1; i <= n - 1; ++i) {
        const Single ua = points(i).u;
        const Single va = points(i).v;
        const Single du = points(i + 1).u - ua;
        const Single dv = points(i + 1).v - va;
        if (std::fabs(du) < kVerticalSegmentLimit) {
            m = std::max(m, std::fabs(points(i + 1).v));
            continue;
        }
        const Single c = coefficients.InBounds(i) ? coefficients(i) : 0.0f;
        for (int k = 1; k <= kSamplesPerArc; ++k) {
            const Single s = Single(k) * du / kSamplesPerArc;
            const Single y = c * s * s + (dv / du - c * du) * s + va;
            m = std::max(m, std::fabs(y));
        }
    }
    return m;
}

void MinOfArray(const ZArray<Single>& values, Single& minimum, Integer& index)
{
    minimum = 0;
    index = 0;
    if (!values.IsDim())
        return;
    minimum = values(values.LBound());
    index = Integer(values.LBound());
    for (int i = values.LBound() + 1; i <= values.UBound(); ++i) {
        if (values(i) < minimum) {
            minimum = values(i);
            index = Integer(i);
        }
    }
}

void ClosePolyline(PointArray& points)
{
    if (!points.IsDim())
        return;
    const TY_PointUV first = points(points.LBound());
    points.ReDimPreserve(points.UBound() + 1);
    points(points.UBound()) = first;
}

Boolean AreValuesEqual(const ZArray<Single>& values, Single tolerance)
{
    if (values.UBound() == 0 || values.Count() < 2)
        return kFalse;
    for (int i = values.LBound(); i < values.UBound(); ++i) {
        if (std::fabs(values(i) - values(i + 1)) > tolerance)
            return kFalse;
    }
    return kTrue;
}
