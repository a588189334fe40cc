// Profile lines and area properties of horizontal blade and horn sections.
//
// A section is entered as half a profile: a polyline of nodes (u = x along
// the chord, v = y away from the centre line, m) whose segments carry a
// plate thickness (mm), plus straight webs across the profile. Each segment
// is drawn as a parabolic arc; the section is symmetric about y = 0.
#pragma once

#include "TY_Rudder.h"
#include "core/LengthUnits.h"
#include "core/results/SectionResult.h"

#include <array>
#include <cmath>

// Dimensions coefs 1 to n (n = number of nodes) and fills entry k with the
// curvature coefficient (1/m) of the arc of segment k; the last entry stays 0.
void ProfileArcCoefficients(const ZArray<TY_PointUV>& nodes, ZArray<Single>& coefs);

// The arc of segment k (node k to node k + 1) of a profile, read once for
// its ordinates at many x.
struct SegmentArc {
    TY_PointUV start;
    Single dx = 0;
    Single slope = 0;
    Single a = 0;
    Single verticalY = 0;  // the ordinate of a vertical segment
};
SegmentArc ArcOfSegment(const ZArray<TY_PointUV>& nodes, const ZArray<Single>& coefs, int k);

// y at x of the arc of a segment that is not vertical.
inline Single CurveOrdinate(const SegmentArc& arc, Single x)
{
    const Single t = x - arc.start.u;
    return arc.start.v + (arc.slope - arc.a * arc.dx) * t + arc.a * t * t;
}

// y of the arc at x; a vertical segment gives the larger of its two
// ordinates.
inline Single OrdinateOn(const SegmentArc& arc, Single x)
{
    return arc.dx == 0 ? arc.verticalY : CurveOrdinate(arc, x);
}

// y of the arc of segment k at x: OrdinateOn(ArcOfSegment(nodes, coefs, k), x).
Single ArcOrdinate(const ZArray<TY_PointUV>& nodes, const ZArray<Single>& coefs, int k, Single x);

// An arc is integrated in this many straight chords of equal width.
constexpr int kChordsPerArc = 20;

// The ends of the chords of the arc of a segment that is not vertical, from
// its start p, dx wide: end 0 is p, end i lies i chord widths on, on the arc. The coordinates are kept
// apart, and each is worked out in a loop of its own without a sum running
// through it, so that the compiler may work on several ends at once; those
// who add up a value per chord do the same and then add in order.
struct ArcChords {
    std::array<Single, kChordsPerArc + 1> u;
    std::array<Single, kChordsPerArc + 1> v;
};
ArcChords ChordsOfArc(const TY_PointUV& p, Single dx, const SegmentArc& arc);

// y of the profile at x: the last segment whose x range holds x gives it; a
// vertical segment gives the larger of its two ordinates; 0 outside.
Single ProfileOrdinateAt(Single x, const ZArray<TY_PointUV>& nodes, const ZArray<Single>& coefs);

// Area sums of one straight plate strip from (x1, y1) to (x2, y2) of
// thickness thick (mm); CentreX and CentreY are not set. Inline, because the
// plating sums add up thousands of strips and use four of the six sums: the
// compiler drops the other two there.
inline void PlateSegmentSums(Single x1, Single y1, Single x2, Single y2, Single thick, SectionSums& sums)
{
    const Single dx = x2 - x1;
    const Single dy = y2 - y1;
    const Single A = MillimetresToMetres(thick) * std::sqrt(dx * dx + dy * dy);
    const Single xm = (x1 + x2) / 2;
    const Single ym = (y1 + y2) / 2;
    sums.Area = A;
    sums.SumYA = ym * A;
    sums.SumXA = xm * A;
    sums.SumY2A = (dy * dy / 12 + ym * ym) * A;
    sums.SumX2A = (dx * dx / 12 + xm * xm) * A;
    sums.SumXYA = (x2 * y2 + x1 * y1 + (x2 * y1 + x1 * y2) / 2) * A / 3;
}

// Area sums of the whole plating, each arc integrated in 20 chords; a
// segment flagged in sym counts for both sides of the centre line.
void PlatingLineSums(const ZArray<TY_PointUV>& nodes, const ZArray<Single>& thick, const ZArray<Boolean>& sym,
                     const ZArray<Single>& coefs, SectionSums& sums);

// Fills the arc coefficients and the profile ordinates at both faces of each
// web (web thicknesses in mm), from the nodes and webs alone: without nodes
// all three are left empty, without webs the ordinates.
void WebFaceOrdinates(const ZArray<TY_PointUV>& nodes, ZArray<Single>& arcCoef, const ZArray<Single>& webPos,
                      const ZArray<Single>& webThick, ZArray<Single>& faceY1, ZArray<Single>& faceY2);

// Fills ArcCoef, WebFaceY1 and WebFaceY2 of the section.
void ProfileThicknessAtWebs(TY_BladeSection& section);

// Adds the webs, less their holes, to the sums.
void BladeWebSums(const TY_BladeSection& section, SectionSums& sums);

// Fills Plating, Total and, when YMax is not 0, W of the result, from the
// section's shape as derived (ProfileThicknessAtWebs); YMax must be stored
// first. A section without nodes leaves the result untouched.
void ComputeSectionProperties(const TY_BladeSection& section, SectionResult& result);

// Area (m², one side) between the profile and the centre line, integrated
// from the node of largest x down to the end point. The nodes run from
// large to small x. With endFlag clear every segment counts whole.
void ProfileArea(const ZArray<TY_PointUV>& nodes, const ZArray<Single>& coefs, Single& area,
                 const TY_PointUV& end, Boolean endFlag);
