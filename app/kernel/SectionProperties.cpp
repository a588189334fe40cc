/*
 * Turns a half profile of nodes into parabolic arcs and integrates plating and webs into areas,
 * moments and W. The arc coefficients come first: ordinates, plating sums and profile area read
 * them, and a missing one makes its segment straight. WebFaceOrdinates fits them and then samples
 * the profile at the web faces. ComputeSectionProperties reads these stored values without
 * refreshing them, so a change of nodes or webs must be derived again before it runs.
 */
#include "kernel/SectionProperties.h"

#include "core/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace {

Single Sign(Single a)
{
    return a >= 0 ? 1.0f : -1.0f;
}

// Curvature of the parabola through nodes k and k + 1 fitted to both
// neighbours, with the limiter that keeps the profile free of wiggles.
Single FittedArcCoefficient(const ZArray<TY_PointUV>& nodes, int k, int n)
{
    const Single xk = nodes(k).u, yk = nodes(k).v;
    const Single xk1 = nodes(k + 1).u, yk1 = nodes(k + 1).v;
    const Single dx = xk1 - xk;
    if (std::fabs(dx) < 1e-6f)
        return 0;  // vertical segment
    const Single s = (yk1 - yk) / dx;

    // A neighbour that does not exist, or lies within 1 mm in x of the segment's end, is replaced
    // by that end. Its terms then cancel and the arc is fitted to the other neighbour alone; with
    // both replaced, den vanishes and the segment stays straight.
    int j = std::max(k - 1, 1);
    if (std::fabs(nodes(j).u - xk) < 0.001f)
        j = k;
    int m = std::min(k + 2, n);
    if (std::fabs(nodes(m).u - xk1) < 0.001f)
        m = k + 1;
    const Single xj = nodes(j).u, yj = nodes(j).v;
    const Single xm = nodes(m).u, ym = nodes(m).v;

    const Single D = xj + xm - xk - xk1;
    const Single den = xj * xj + xm * xm - xk * xk - xk1 * xk1 - (xk + xk1) * D;
    if (std::fabs(den) < 1e-4f)
        return 0;
    // The arc passes through both nodes whatever a is; this value makes the misfits at the two
    // neighbours add up to zero. For nodes on y = x² at x = 0, 1, 2, 3 the middle segment has s =
    // 3, D = 0, den = 4 and a = 4 / 4 = 1.
    Single a = ((yj + ym - yk - yk1) - D * s) / den;

    if (j != k && m != k + 1) {
        const Single sL = (yk - yj) / (xk - xj);
        const Single sR = (ym - yk1) / (xm - xk1);
        // The arc's end slopes differ from the chord slope s by a * dx, and the cap holds that to
        // half the smaller slope change towards a neighbour. Chord slopes of 1, 3 and 5 with dx =
        // 1 give a cap of 1; a neighbour of equal slope gives a straight segment.
        const Single cap = 0.5f * std::min(std::fabs(s - sR), std::fabs(s - sL)) / std::fabs(dx);
        a = Sign(a) * std::min(cap, std::fabs(a));
    }
    return a;
}

void AddStrip(const SectionSums& strip, Single times, SectionSums& total)
{
    total.Area += times * strip.Area;
    total.SumXA += times * strip.SumXA;
    total.SumY2A += times * strip.SumY2A;
    total.SumX2A += times * strip.SumX2A;
    // The section is symmetric about y = 0, so the moments of its two sides cancel; this also puts
    // CentreY at 0.
    total.SumYA = 0;
}

// The strips under the chords of an arc, added in order.
void AddArcStrips(const ArcChords& chords, Single thick, Single times, SectionSums& total)
{
    std::array<SectionSums, kChordsPerArc> strips;
    for (int i = 0; i < kChordsPerArc; ++i)
        PlateSegmentSums(chords.u[i], chords.v[i], chords.u[i + 1], chords.v[i + 1], thick, strips[i]);
    for (const SectionSums& strip : strips)
        AddStrip(strip, times, total);
}

// Area under the arc of one segment of length h (positive from the first
// node down to the second), with the end ordinates y1, y2.
Single SegmentArea(Single h, Single y1, Single y2, Single a)
{
    // The trapezoid less a * h³ / 6 for the arc. On y = x² from x = 1 to 2, with a = 1, this is (5
    // - 1/3) / 2 = 7/3, the exact integral.
    return h * ((y1 + y2) - a * h * h / 3) / 2;
}

}  // namespace

void ProfileArcCoefficients(const ZArray<TY_PointUV>& nodes, ZArray<Single>& coefs)
{
    const int n = nodes.UBound();
    coefs.ReDim(1, n);
    if (n < 3)
        return;
    for (int k = 1; k < n; ++k)
        coefs(k) = FittedArcCoefficient(nodes, k, n);
}

SegmentArc ArcOfSegment(const ZArray<TY_PointUV>& nodes, const ZArray<Single>& coefs, int k)
{
    const TY_PointUV& p = nodes(k);
    const TY_PointUV& q = nodes(k + 1);
    SegmentArc arc;
    arc.start = p;
    arc.dx = q.u - p.u;
    if (arc.dx == 0) {
        arc.verticalY = std::max(p.v, q.v);
        return arc;
    }
    arc.slope = (q.v - p.v) / arc.dx;
    arc.a = coefs.ValueOr(k, 0.0f);
    return arc;
}

Single ArcOrdinate(const ZArray<TY_PointUV>& nodes, const ZArray<Single>& coefs, int k, Single x)
{
    return OrdinateOn(ArcOfSegment(nodes, coefs, k), x);
}

ArcChords ChordsOfArc(const TY_PointUV& p, Single dx, const SegmentArc& arc)
{
    ArcChords chords;
    chords.u[0] = p.u;
    chords.v[0] = p.v;
    for (int i = 1; i <= kChordsPerArc; ++i)
        chords.u[i] = p.u + Single(i) * dx / Single(kChordsPerArc);
    for (int i = 1; i <= kChordsPerArc; ++i)
        chords.v[i] = CurveOrdinate(arc, chords.u[i]);
    return chords;
}

Single ProfileOrdinateAt(Single x, const ZArray<TY_PointUV>& nodes, const ZArray<Single>& coefs)
{
    Single y = 0;
    for (int k = 1; k < nodes.UBound(); ++k) {
        const TY_PointUV& p = nodes(k);
        const TY_PointUV& q = nodes(k + 1);
        if (x < std::min(p.u, q.u) || x > std::max(p.u, q.u))
            continue;
        // ArcOfSegment treats only a width of exactly 0 as vertical, so this test keeps nearly
        // vertical segments from being divided by a tiny width.
        if (std::fabs(q.u - p.u) > 1e-8f)
            y = ArcOrdinate(nodes, coefs, k, x);
        else
            y = std::max(p.v, q.v);
    }
    return y;
}

void PlatingLineSums(const ZArray<TY_PointUV>& nodes, const ZArray<Single>& thick, const ZArray<Boolean>& sym,
                     const ZArray<Single>& coefs, SectionSums& sums)
{
    // Summed in a local record, which the compiler may keep in registers.
    SectionSums total;
    for (int k = 1; k < nodes.UBound(); ++k) {
        const Single t = thick.ValueOr(k, 0.0f);
        const Single times = sym.ValueOr(k, kFalse) != 0 ? 2.0f : 1.0f;
        const TY_PointUV& p = nodes(k);
        const Single dx = nodes(k + 1).u - p.u;
        // A segment narrower than 0.01 mm is taken as one straight strip between its nodes, so no
        // slope is worked out over that width.
        if (std::fabs(dx) >= 1e-5f) {
            AddArcStrips(ChordsOfArc(p, dx, ArcOfSegment(nodes, coefs, k)), t, times, total);
        } else {
            const TY_PointUV& q = nodes(k + 1);
            SectionSums strip;
            PlateSegmentSums(p.u, p.v, q.u, q.v, t, strip);
            AddStrip(strip, times, total);
        }
    }
    if (total.Area != 0) {
        total.CentreX = total.SumXA / total.Area;
        total.CentreY = total.SumYA / total.Area;
    }
    sums = total;
}

void WebFaceOrdinates(const ZArray<TY_PointUV>& nodes, ZArray<Single>& arcCoef, const ZArray<Single>& webPos,
                      const ZArray<Single>& webThick, ZArray<Single>& faceY1, ZArray<Single>& faceY2)
{
    // Cleared before the early returns, so that no ordinates of an earlier shape are left behind.
    faceY1.Erase();
    faceY2.Erase();
    if (!nodes.IsDim()) {
        arcCoef.Erase();
        return;
    }
    ProfileArcCoefficients(nodes, arcCoef);
    const int webs = webPos.UBound();
    if (webs == 0)
        return;
    faceY1.ReDim(1, webs);
    faceY2.ReDim(1, webs);
    for (int i = 1; i <= webs; ++i) {
        // Half the thickness in metres: a 20 mm web at x = 1.5 is sampled at 1.49 and 1.51. A face
        // outside the profile gets 0.
        const Single halfThick = webThick.ValueOr(i, 0.0f) * 0.001f / 2;
        const Single x = webPos(i);
        faceY1(i) = ProfileOrdinateAt(x - halfThick, nodes, arcCoef);
        faceY2(i) = ProfileOrdinateAt(x + halfThick, nodes, arcCoef);
    }
}

void ProfileThicknessAtWebs(TY_BladeSection& section)
{
    WebFaceOrdinates(section.Nodes, section.ArcCoef, section.WebPos, section.WebThick, section.WebFaceY1,
                     section.WebFaceY2);
}

void BladeWebSums(const TY_BladeSection& section, SectionSums& sums)
{
    for (int i = 1; i <= section.WebPos.UBound(); ++i) {
        const Single t = MillimetresToMetres(section.WebThick.ValueOr(i, 0.0f));
        const Single x = section.WebPos(i);
        // The full height between the two plates, from the half ordinates.
        const Single h = std::fabs(section.WebFaceY1.ValueOr(i, 0.0f)) + std::fabs(section.WebFaceY2.ValueOr(i, 0.0f));
        // Face ordinates of 0.30 and 0.28 m make h 0.58 m, twice their mean. Ordinates that were
        // not derived beforehand count as 0.
        sums.Area += h * t;
        sums.SumXA += h * t * x;
        // The web is centred on y = 0, so its own second moment is enough here; about x = 0 the
        // term h * t * x² is added to it.
        sums.SumY2A += h * h * h * t / 12;
        sums.SumX2A += t * t * t * h / 12 + h * t * x * x;
        sums.SumYA = 0;

        // A hole centred on the centre line.
        const Single b = section.WebHole.ValueOr(i, 0.0f);
        if (b > 0) {
            sums.Area -= t * b;
            sums.SumXA -= t * b * x;
            sums.SumY2A -= b * b * b * t / 12;
            sums.SumX2A -= t * t * t * b / 12 + t * b * x * x;
        }
    }
    // A section without any plate or web thickness has no centroid; it is
    // left on x = 0 and the stress check reports the section.
    sums.CentreX = sums.Area != 0 ? sums.SumXA / sums.Area : 0;
    sums.CentreY = sums.Area != 0 ? sums.SumYA / sums.Area : 0;
}

void ComputeSectionProperties(const TY_BladeSection& section, SectionResult& result)
{
    if (!section.Nodes.IsDim())
        return;
    PlatingLineSums(section.Nodes, section.Thick, section.Sym, section.ArcCoef, result.Plating);
    result.Total = result.Plating;
    BladeWebSums(section, result.Total);
    if (result.YMax != 0)
        result.W = result.Total.SumY2A / result.YMax;
}

void ProfileArea(const ZArray<TY_PointUV>& nodes, const ZArray<Single>& coefs, Single& area,
                 const TY_PointUV& end, Boolean endFlag)
{
    area = 0;
    const int n = nodes.UBound();
    // A profile that closes on the centre line at its small-x end.
    const bool closesOnCentre = n > 0 && nodes(n).v == 0;
    for (int i = 2; i <= n; ++i) {
        const TY_PointUV& first = nodes(i - 1);
        const TY_PointUV& second = nodes(i);
        const Single a = coefs.ValueOr(i - 1, 0.0f);
        const Single whole = SegmentArea(first.u - second.u, second.v, first.v, a);
        if (second.u >= end.u || !endFlag)
            area += whole;
        else if (first.u >= end.u)
            area += SegmentArea(first.u - end.u, end.v, first.v, a);
        else if (closesOnCentre)
            area += whole;
    }
}
