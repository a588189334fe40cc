/*
 * Computes with points, lines, segments and arcs in the plane, working in double and rounding
 * results to Single. A line is a*u + b*v + c = 0 with coefficients that are not normalised;
 * GeneralLine makes it, and the intersection, foot and offset methods build on it. An arc is given
 * by its centre, two ends and a signed radius: with a positive radius it runs from the first end
 * to the second by growing angle, with a negative one from the second to the first. InSegment and
 * InArc decide whether a computed point belongs to the bounded piece.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tamsil::geometry {

namespace {

constexpr double kParallel = 1e-4;       // |a1*b2 - a2*b1| below: parallel
constexpr double kNoNormal = 1e-8;       // |a^2 + b^2| below: no normal
constexpr double kNearCentre = 1e-6;     // closer to the centre: angle 0
constexpr double kFlatQuadratic = 1e-6;  // |a^2 + b^2| below: no crossing

TY_PointUV Point(double u, double v)
{
    return {Single(u), Single(v)};
}

double Squared(double value)
{
    return value * value;
}

// The arc cosine with its argument clamped to [-1, 1].
double ClampedArcCos(double x)
{
    return std::acos(std::clamp(x, -1.0, 1.0));
}

double PositiveAngle(double angle)
{
    // Adds one turn at most, which is enough for the difference of two angles that each lie
    // between 0 and kTwoPi.
    return angle < 0 ? angle + kTwoPi : angle;
}

}  // namespace

Single Distance(TY_PointUV p1, TY_PointUV p2)
{
    const double du = double(p2.u) - p1.u;
    const double dv = double(p2.v) - p1.v;
    return Single(std::sqrt(du * du + dv * dv));
}

LineCoefficients GeneralLine(TY_PointUV p1, TY_PointUV p2)
{
    // (a, b) is a normal as long as the segment, pointing to the right of p1 to p2 when v points
    // up: (0,0) to (4,0) gives a = 0, b = -4, c = 0. Coincident points give three zeros, which
    // callers have to expect.
    const double a = double(p2.v) - p1.v;
    const double b = double(p1.u) - p2.u;
    return {Single(a), Single(b), Single(-a * p1.u - b * p1.v)};
}

std::optional<TY_PointUV> LineIntersection(const LineCoefficients& l1, const LineCoefficients& l2)
{
    // The determinant is the product of both normals' lengths and the sine of the angle between
    // them, so the limit depends on the segments' lengths too. It also catches a line with zero
    // coefficients.
    const double det = double(l1.a) * l2.b - double(l2.a) * l1.b;
    if (std::fabs(det) < kParallel)
        return std::nullopt;
    return Point((double(l1.b) * l2.c - double(l2.b) * l1.c) / det,
                 (double(l2.a) * l1.c - double(l1.a) * l2.c) / det);
}

Single LineParallel(const LineCoefficients& line, Single d)
{
    // Only c changes, so the caller keeps a and b. A positive d moves the line to the left of its
    // direction: for (0,0) to (4,0) and d = 1, c becomes 4 and -4v + 4 = 0 gives v = 1.
    return Single(line.c + double(d) * std::sqrt(Squared(line.a) + Squared(line.b)));
}

TY_PointUV OrthoPoint(const LineCoefficients& line, TY_PointUV p)
{
    const double norm = Squared(line.a) + Squared(line.b);
    // kNoFoot in both coordinates marks the missing foot; IsPointInSegment tests for it.
    if (std::fabs(norm) < kNoNormal)
        return {kNoFoot, kNoFoot};
    const double t = (double(line.a) * p.u + double(line.b) * p.v + line.c) / norm;
    return Point(p.u - line.a * t, p.v - line.b * t);
}

bool IsSamePoint(TY_PointUV p1, TY_PointUV p2, Single tol)
{
    // The test is a square, not a circle, and it is strict: with tol 0 even equal points do not
    // match.
    return std::fabs(double(p1.u) - p2.u) < tol && std::fabs(double(p1.v) - p2.v) < tol;
}

bool InSegment(TY_PointUV p1, TY_PointUV p2, TY_PointUV p, Single tol)
{
    // Tests only the box around the segment, widened by tol, so the caller must know that p lies
    // on the line.
    const auto [uLow, uHigh] = std::minmax(p1.u, p2.u);
    const auto [vLow, vHigh] = std::minmax(p1.v, p2.v);
    return p.u >= double(uLow) - tol && p.u <= double(uHigh) + tol && p.v >= double(vLow) - tol &&
           p.v <= double(vHigh) + tol;
}

bool IsPointInSegment(TY_PointUV p1, TY_PointUV p2, TY_PointUV p, Single tol)
{
    // In this negated form a NaN distance is refused too.
    if (!(Distance(p1, p2) > 0.1 * tol))
        return false;
    const TY_PointUV foot = OrthoPoint(GeneralLine(p1, p2), p);
    if (foot.u == kNoFoot)
        return false;
    if (!InSegment(p1, p2, foot, tol))
        return false;
    // The foot has passed the test for the ends, so what remains is the distance of p from the
    // line, compared as squares to save the root.
    return Squared(double(foot.u) - p.u) + Squared(double(foot.v) - p.v) <= Squared(tol);
}

std::optional<TY_PointUV> SegmentCut(TY_PointUV p1, TY_PointUV p2, int kind, TY_PointUV through,
                                     Single tol)
{
    LineCoefficients cut;
    // Kind 1 cuts along u = through.u and kind 2 along v = through.v, both written as general
    // lines.
    if (kind == 1)
        cut = {-1, 0, through.u};
    else if (kind == 2)
        cut = {0, -1, through.v};
    else
        return std::nullopt;
    const auto point = LineIntersection(GeneralLine(p1, p2), cut);
    if (!point || !InSegment(p1, p2, *point, tol))
        return std::nullopt;
    return point;
}

PointResult SegmentIntersection(TY_PointUV p1, TY_PointUV p2, TY_PointUV p3, TY_PointUV p4, Single tol)
{
    if (const auto point = LineIntersection(GeneralLine(p1, p2), GeneralLine(p3, p4)))
        return {InSegment(p1, p2, *point, tol) && InSegment(p3, p4, *point, tol), point};

    // Parallel: the segments meet only when exactly one pair of ends
    // coincides; the common point is that end of the first segment.
    const bool p1p3 = IsSamePoint(p1, p3, tol);
    const bool p1p4 = IsSamePoint(p1, p4, tol);
    const bool p2p3 = IsSamePoint(p2, p3, tol);
    const bool p2p4 = IsSamePoint(p2, p4, tol);
    if (int(p1p3) + int(p1p4) + int(p2p3) + int(p2p4) != 1)
        return {false, TY_PointUV{}};
    return {true, (p1p3 || p1p4) ? p1 : p2};
}

Single AngleInCircle(TY_PointUV centre, TY_PointUV p)
{
    const Single d = Distance(centre, p);
    if (std::fabs(d) < kNearCentre)
        return 0;
    // Rounding can push the quotient just past 1, hence the clamp. The arc cosine covers only the
    // upper half, so points below the centre are mirrored: (0,-1) around (0,0) gives a quarter
    // turn, then minus a quarter, and finally three quarters.
    double angle = ClampedArcCos((double(p.u) - centre.u) / d);
    if (double(p.v) - centre.v < 0)
        angle = -angle;
    return Single(PositiveAngle(angle));
}

Single ArcLength(Single a1, Single a2, Single r)
{
    // Equal angles count as an empty arc, not as a full circle.
    if (a1 == a2)
        return 0;
    double end = a2;
    if (end < a1)
        end += kTwoPi;
    const double sweep = end - a1;
    // From angle 0 to 1 the length is 2 for r = 2, but 2 * (kTwoPi - 1) for r = -2, which goes the
    // other way round.
    return Single(r > 0 ? r * sweep : -r * (kTwoPi - sweep));
}

std::optional<Arc> ComputeArc(TY_PointUV p1, TY_PointUV p2, Single r)
{
    const double half = Distance(p1, p2) / 2.0;
    // Two points further apart than the diameter have no such circle.
    if (std::fabs(r) < half)
        return std::nullopt;
    // s is the distance of the centre from the chord's midpoint, and its sign picks the side. For
    // (0,0), (6,0) and r = 5, half is 3 and s is 4, so the centre is (3,4); r = -5 gives (3,-4).
    // The arc is thus at most half a circle.
    double s = std::sqrt(Squared(r) - Squared(half));
    if (r < 0)
        s = -s;
    const double theta = AngleInCircle(p1, p2);
    Arc arc;
    arc.centre = Point((double(p1.u) + p2.u) / 2.0 - s * std::sin(theta),
                       (double(p1.v) + p2.v) / 2.0 + s * std::cos(theta));
    arc.a1 = AngleInCircle(arc.centre, p1);
    arc.a2 = AngleInCircle(arc.centre, p2);
    return arc;
}

std::optional<Round> ComputeRound(TY_PointUV p1, TY_PointUV p2, TY_PointUV p3, Single r)
{
    const LineCoefficients l1 = GeneralLine(p1, p2);
    const LineCoefficients l2 = GeneralLine(p2, p3);
    // The centre lies at distance r from both lines, so it is where their offsets cross, and the
    // feet on the lines are the tangent points. For (0,0), (4,0), (4,4) and r = 1 the offsets are
    // v = 1 and u = 3, giving centre (3,1) and tangent points (3,0) and (4,1). A right turn needs
    // a negative r; points in a straight line have no result.
    const LineCoefficients offset1 = {l1.a, l1.b, LineParallel(l1, r)};
    const LineCoefficients offset2 = {l2.a, l2.b, LineParallel(l2, r)};
    const auto centre = LineIntersection(offset1, offset2);
    if (!centre)
        return std::nullopt;
    Round round;
    round.centre = *centre;
    round.t1 = OrthoPoint(l1, *centre);
    round.t2 = OrthoPoint(l2, *centre);
    round.a1 = AngleInCircle(*centre, round.t1);
    round.a2 = AngleInCircle(*centre, round.t2);
    return round;
}

bool InArc(TY_PointUV centre, TY_PointUV p1, TY_PointUV p2, Single r, TY_PointUV p, Single tol)
{
    // Turns the length tol into an angle, so r must not be 0.
    const double angularTol = double(tol) / std::fabs(r);
    double start = AngleInCircle(centre, p1);
    double end = AngleInCircle(centre, p2);
    const double at = AngleInCircle(centre, p);
    if (r < 0)
        std::swap(start, end);
    // Measuring both angles from the start lets an arc pass through angle 0: from 6 to 1 the sweep
    // is about 1.28, so 0.5 with offset 0.78 is on it and 2 with offset 2.28 is not.
    const double sweep = PositiveAngle(end - start);
    const double offset = PositiveAngle(at - start);
    // The tolerance widens the arc past its far end only.
    return offset - angularTol <= sweep;
}

bool IsPointInArc(TY_PointUV centre, TY_PointUV p1, TY_PointUV p2, Single r, TY_PointUV p, Single tol)
{
    const double d2 = Squared(double(p.u) - centre.u) + Squared(double(p.v) - centre.v);
    const double r2 = Squared(r);
    // The square of r + tol is about r2 + 2 * r * tol, so this compares squares for a ring of
    // about tol on each side.
    const double width = std::fabs(2.0 * r * tol);
    if (d2 > r2 + width || d2 < r2 - width)
        return false;
    return InArc(centre, p1, p2, r, p, tol);
}

PointResult ArcCut(TY_PointUV centre, TY_PointUV p1, TY_PointUV p2, Single r, int kind,
                   TY_PointUV through, Single tol)
{
    if (kind != 1 && kind != 2)
        return {};
    // Swapping the ends and dropping the sign describes the same arc. The swap must come first,
    // while the sign is still known, and InArc then does not swap again.
    if (r < 0)
        std::swap(p1, p2);
    r = std::fabs(r);
    const bool vertical = kind == 1;
    const double d = vertical ? std::fabs(double(through.u) - centre.u)
                              : std::fabs(double(through.v) - centre.v);
    if (d > r)
        return {};
    const double h = std::sqrt(Squared(r) - Squared(d));
    // The two crossings of the circle; the first one on the arc is kept.
    auto crossing = [&](double sign) {
        return vertical ? TY_PointUV{through.u, Single(centre.v + sign * h)}
                        : TY_PointUV{Single(centre.u + sign * h), through.v};
    };
    TY_PointUV point = crossing(+1);
    // If neither crossing is on the arc, the second one is returned with a false flag; if both
    // are, the first is kept.
    if (!InArc(centre, p1, p2, r, point, tol))
        point = crossing(-1);
    return {InArc(centre, p1, p2, r, point, tol), point};
}

ArcCrossing SegmentArcIntersection(TY_PointUV p1, TY_PointUV p2, TY_PointUV a1, TY_PointUV a2,
                                   TY_PointUV centre, Single r, Single tol)
{
    const LineCoefficients line = GeneralLine(p1, p2);
    if (line.a == 0 && line.b == 0)
        return {};  // a segment of coincident ends has no line

    TY_PointUV candidates[2];
    ArcCrossing result;
    // line.b is the segment's extent in u, so the division by b in the other branch never meets a
    // value below tol.
    if (std::fabs(line.b) < tol) {
        // Close to vertical: x is fixed.
        const double x = -double(line.c) / line.a;
        const double q = Squared(r) - Squared(centre.u - x);
        if (q < 0)
            return {};
        candidates[0] = Point(x, centre.v + std::sqrt(q));
        candidates[1] = Point(x, centre.v - std::sqrt(q));
    } else {
        // From here on a miss returns a zero point in written, while the near-vertical branch
        // returns the default result.
        result.written = TY_PointUV{};
        const double a = line.a, b = line.b, c = line.c;
        // Putting the line's v into the circle's equation and multiplying by b * b gives quadA *
        // u^2 + 2 * quadB * u + rest = 0. As quadB is half the linear coefficient, the root
        // formula needs no factors 2 and 4.
        const double quadA = a * a + b * b;
        const double k = b * centre.v + c;
        const double quadB = k * a - b * b * centre.u;
        const double g = Squared(quadB) - (b * b * (Squared(centre.u) - Squared(r)) + k * k) * quadA;
        if (g < 0 || std::fabs(quadA) < kFlatQuadratic)
            return result;
        const double xs[2] = {(std::sqrt(g) - quadB) / quadA, (-quadB - std::sqrt(g)) / quadA};
        // v is worked out from the u already rounded to Single, so that the two stored coordinates
        // belong together on the line.
        for (int i = 0; i < 2; ++i)
            candidates[i] = Point(xs[i], (-c - a * double(Single(xs[i]))) / b);
    }

    auto onBoth = [&](TY_PointUV p) {
        return InArc(centre, a1, a2, r, p, tol) && InSegment(p1, p2, p, tol);
    };
    // The first candidate is stored even with a count of 0, and the second replaces it only when
    // it is on both pieces. A line touching the circle gives two equal candidates, which count as
    // 2 when they are on both.
    result.written = candidates[0];
    result.count = onBoth(candidates[0]) ? 1 : 0;
    if (onBoth(candidates[1])) {
        result.written = candidates[1];
        ++result.count;
    }
    return result;
}

}  // namespace tamsil::geometry
