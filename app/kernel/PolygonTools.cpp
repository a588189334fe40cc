#include "kernel/PolygonTools.h"

#include "kernel/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace {

constexpr Single kRunCrossingTolerance = 0.001f;
constexpr Single kVerticalSegmentLimit = 1e-5f;
constexpr int kSamplesPerArc = 10;

// Points 1 to PointCount of a point array, read without an index check per
// point. Point 1 is read through the checked index, so an array without it
// fails as an indexed read would.
std::span<const TY_PointUV> PointsOf(const PointArray& points)
{
    const int n = PointCount(points);
    if (n < 1)
        return {};
    return {&points(1), size_t(n)};
}

// Whether the edge from a to c takes part in the ray crossing parity of
// (u, v), f0 and f1 telling on which side of v a and c lie. The result does
// not depend on the running direction.
bool EdgeCrossesRay(const TY_PointUV& a, bool f0, const TY_PointUV& c, bool f1, Single u, Single v)
{
    if (f0 == f1)
        return false;
    const Single d = (c.v - v) * (a.u - c.u) - (c.u - u) * (a.v - c.v);
    return (d >= 0) == f1;
}

// What the edge from a to c tells of the point (u, v): that it touches it,
// or that it crosses the point's ray (and so turns the parity), or neither.
enum class EdgeTells { Touches, Crosses, Nothing };

EdgeTells AskEdge(const TY_PointUV& a, const TY_PointUV& c, Single u, Single v)
{
    if (geo::IsPointInSegment(a, c, {u, v}, kOnEdgeTolerance))
        return EdgeTells::Touches;
    return EdgeCrossesRay(a, a.v - v >= 0, c, c.v - v >= 0, u, v) ? EdgeTells::Crosses : EdgeTells::Nothing;
}

// The crossings of LineCrossings, unsorted, appended to crossings.
void CollectCrossings(const PointArray& polygon, Single value, Long axis, Single tolerance,
                      std::vector<Single>& crossings)
{
    const std::span<const TY_PointUV> points(polygon.begin(), size_t(polygon.Count()));
    const geo::SegmentCutKind kind = axis == kVerticalLine ? geo::kCutVertical : geo::kCutHorizontal;
    for (size_t i = 0; i < points.size(); ++i) {
        const TY_PointUV& b = i + 1 < points.size() ? points[i + 1] : points[0];
        TY_PointUV crossing;
        if (geo::SegmentCut(points[i], b, kind, value, crossing, tolerance))
            crossings.push_back(axis == kVerticalLine ? crossing.v : crossing.u);
    }
}

// Longest run along the line through `at` (axis 1: vertical line u = at,
// runs in v; axis 2: horizontal line v = at, runs in u), raising `longest`.
// c is working space for the crossings, kept by the caller between lines.
void RaiseLongestRun(const PointArray& polygon, Single at, Long axis, Single& longest, std::vector<Single>& c)
{
    c.clear();
    CollectCrossings(polygon, at, axis, kRunCrossingTolerance, c);
    if (c.empty())
        return;
    std::sort(c.begin(), c.end());
    if (!(c.back() - c.front() > longest))
        return;
    size_t b = 0;
    for (size_t j = 1; j < c.size(); ++j) {
        const Single mid = (c[j - 1] + c[j]) / 2;
        const bool inside = axis == kHorizontalLine ? IsInsidePolygon(polygon, mid, at) != 0
                                                    : IsInsidePolygon(polygon, at, mid) != 0;
        if (inside)
            longest = std::max(longest, c[j] - c[b]);
        else
            b = j;
    }
}

// Whether an earlier point than point i shares its coordinate across the
// line (its v for a horizontal line, its u for a vertical one): that line
// has been measured, and measuring it again finds the same runs.
bool LineMeasuredBefore(std::span<const TY_PointUV> points, size_t i, Long axis)
{
    const auto across = [axis](const TY_PointUV& p) { return axis == kHorizontalLine ? p.v : p.u; };
    for (size_t k = 0; k < i; ++k)
        if (across(points[k]) == across(points[i]))
            return true;
    return false;
}

}  // namespace

Boolean IsInsidePolygon(const PointArray& polygon, Single u, Single v)
{
    return IsInsidePolygon(PointsOf(polygon), u, v);
}

// One walk over the edges: a point on an edge counts as inside whatever the
// parity of the crossings says.
Boolean IsInsidePolygon(std::span<const TY_PointUV> points, Single u, Single v)
{
    if (points.empty())
        return kFalse;
    bool inside = false;
    TY_PointUV previous = points.back();
    for (const TY_PointUV& c : points) {
        if (const EdgeTells tells = AskEdge(previous, c, u, v); tells == EdgeTells::Touches)
            return kTrue;
        else if (tells == EdgeTells::Crosses)
            inside = !inside;
        previous = c;
    }
    return ToBoolean(inside);
}

// The walk above over the edges given alone: an edge left out neither
// touches the point nor crosses its ray, so the answer is the same.
Boolean IsInsidePolygon(std::span<const TY_PointUV> points, std::span<const int> edges, Single u, Single v)
{
    if (points.empty())
        return kFalse;
    bool inside = false;
    for (int edge : edges) {
        const TY_PointUV& a = points[size_t(edge - 1)];
        const TY_PointUV& c = points[size_t(edge) % points.size()];
        if (const EdgeTells tells = AskEdge(a, c, u, v); tells == EdgeTells::Touches)
            return kTrue;
        else if (tells == EdgeTells::Crosses)
            inside = !inside;
    }
    return ToBoolean(inside);
}

PolygonBand PolygonVBand(const PointArray& polygon)
{
    return PolygonVBand(PointsOf(polygon));
}

PolygonBand PolygonVBand(std::span<const TY_PointUV> points)
{
    if (points.empty())
        return {};
    PolygonBand band{points[0].v, points[0].v};
    for (const TY_PointUV& p : points) {
        if (std::isnan(p.v))
            return {p.v, p.v};
        band.low = std::min(band.low, p.v);
        band.high = std::max(band.high, p.v);
    }
    return band;
}

PolygonBox PolygonBounds(std::span<const TY_PointUV> points, Single reach)
{
    if (points.empty())
        return {};
    PolygonBox box{points[0], points[0]};
    for (const TY_PointUV& p : points) {
        if (std::isnan(p.u) || std::isnan(p.v)) {
            const Single nan = std::numeric_limits<Single>::quiet_NaN();
            return {{nan, nan}, {nan, nan}};
        }
        box.low = {std::min(box.low.u, p.u), std::min(box.low.v, p.v)};
        box.high = {std::max(box.high.u, p.u), std::max(box.high.v, p.v)};
    }
    box.low = {box.low.u - reach, box.low.v - reach};
    box.high = {box.high.u + reach, box.high.v + reach};
    return box;
}

PolygonBox PolygonBounds(const PointArray& polygon, Single reach)
{
    return PolygonBounds(PointsOf(polygon), reach);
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
    // Whole turns go before the angle is taken in radians as a single: the
    // single steps of 1e9 degrees are wider than a turn.
    const Single a = Single(std::fmod(double(angleDegrees), 360.0)) * geo::kPi / 180;
    TY_PointUV p{r * std::cos(a), r * std::sin(a)};
    if (std::fabs(p.u) < tolerance)
        p.u = 0;
    if (std::fabs(p.v) < tolerance)
        p.v = 0;
    return p;
}

TY_PointUV CartesianToPolar(Single u, Single v)
{
    // A radius is never negative: a point below the origin lies at 270.
    if (u == 0)
        return {std::fabs(v), v < 0 ? 270.0f : 90.0f};
    const Single r = std::sqrt(u * u + v * v);
    if (v == 0)
        return {r, u > 0 ? 0.0f : 180.0f};
    const Single x = u / r;
    Single angle;
    if (x >= 1 || x <= -1) {
        // v is too small beside u to count: the angle of the u axis.
        angle = x > 0 ? 0.0f : 180.0f;
    } else {
        angle = (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0f)) * 180 / geo::kPi;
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
    // A polygon of plating zones has its corners in pairs on each line.
    const std::span<const TY_PointUV> points = PointsOf(polygon).first(size_t(m));
    // A line crosses each edge at most once, and the closing edge too.
    std::vector<Single> crossings;
    crossings.reserve(size_t(m) + 1);
    for (size_t i = 0; i < points.size(); ++i) {
        if (!LineMeasuredBefore(points, i, kHorizontalLine))
            RaiseLongestRun(polygon, points[i].v, kHorizontalLine, longestHorizontal, crossings);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (!LineMeasuredBefore(points, i, kVerticalLine))
            RaiseLongestRun(polygon, points[i].u, kVerticalLine, longestVertical, crossings);
    }
}

Boolean LineCrossings(const PointArray& polygon, Single value, Long axis, ZArray<Single>& crossings,
                      Single tolerance)
{
    crossings.Erase();
    if (!polygon.IsDim())
        return kFalse;
    std::vector<Single> found;
    CollectCrossings(polygon, value, axis, tolerance, found);
    if (found.empty())
        return kFalse;
    std::sort(found.begin(), found.end());
    crossings.ReDim(0, int(found.size()) - 1);
    std::copy(found.begin(), found.end(), crossings.begin());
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
