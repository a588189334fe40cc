/*
 * Turns solved displacements into moments and shears, in two passes that must run in this order.
 * ElementEndForces first finds each element's end values from its stiffness and load; polynomials
 * in those start values and the load then give its greatest moment and station values.
 * StoreSpanResults afterwards merges the elements of each span into the caller's record. Both
 * passes rely on the elements standing in beam order, the second also on those of one span being
 * adjacent.
 */
#include "BeamResults.h"

#include "BeamAssembly.h"
#include "RecordArrays.h"

#include <cmath>

namespace stavik {

Single MomentAt(const BeamElement& element, Single x)
{
    const Single qs = element.LoadStart;
    const Single qe = element.LoadEnd;
    return element.MStart + element.VStart * x - qs * x * x / 2 +
           (qs - qe) * x * x * x / (6 * element.Length);
}

ShearCoefficients ShearCoefficientsOf(const BeamElement& element)
{
    // The derivative of MomentAt, so its roots are where the moment can turn; the length must not
    // be zero.
    return {(element.LoadStart - element.LoadEnd) / (2 * element.Length), -element.LoadStart,
            element.VStart};
}

int QuadraticRoots(Single a, Single b, Single c, Single& root1, Single& root2)
{
    root1 = 0;
    root2 = 0;
    if (a == 0 && b == 0)
        return 0;
    // Uniform load: the shear is a straight line. With load 10000 and VStart 10000, b is -10000
    // and c is 10000, so the root lies at 1.
    if (a == 0) {
        root1 = -c / b;
        return 1;
    }
    const Single discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return 0;
    const Single sqrtD = std::sqrt(discriminant);
    if (sqrtD == 0) {
        root1 = -b / (2 * a);
        return 1;
    }
    // -b ± √D loses every digit when a is tiny and √D ≈ |b| (a load that is
    // nearly uniform): take the sum without cancellation, q = -(b ± √D) / 2
    // with the sign of b, for one root and c / q for the other.
    if (b < 0) {
        const Single q = (-b + sqrtD) / 2;
        root1 = q / a;
        root2 = c / q;
    } else {
        // q cannot be zero here: b = 0 leaves √D positive, since a zero √D has returned above.
        const Single q = (-b - sqrtD) / 2;
        root1 = c / q;
        root2 = q / a;
    }
    return 2;
}

namespace {

// Keeps the moment when its magnitude is strictly greater than the kept one.
void KeepMaxAbs(Single moment, Single position, BeamElement& element)
{
    if (std::fabs(moment) > std::fabs(element.MMax)) {
        element.MMax = moment;
        element.MMaxPos = position;
    }
}

void StationResults(BeamElement& element, Single start)
{
    const ShearCoefficients shear = ShearCoefficientsOf(element);
    for (BeamStation& station : element.Stations) {
        // Station positions count from the beam start, the polynomials from the element start.
        const Single d = station.X - start;
        station.M = MomentAt(element, d);
        station.V = shear.a * d * d + shear.b * d + shear.c;
    }
}

}  // namespace

void ElementMaxMoment(BeamElement& element)
{
    element.MMax = 0;
    element.MMaxPos = 0;
    // The start goes first, so an end moment of equal magnitude does not displace it.
    KeepMaxAbs(element.MStart, 0, element);
    KeepMaxAbs(element.MEnd, element.Length, element);

    const ShearCoefficients shear = ShearCoefficientsOf(element);
    Single roots[2];
    const int count = QuadraticRoots(shear.a, shear.b, shear.c, roots[0], roots[1]);
    for (int k = 0; k < count; ++k) {
        if (roots[k] > 0 && roots[k] < element.Length)
            KeepMaxAbs(MomentAt(element, roots[k]), roots[k], element);
    }
}

void ElementEndForces(std::vector<BeamElement>& elements, const Vector& displacements)
{
    Single start = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        BeamElement& element = elements[i];
        const ElementVector u{displacements[2 * i], displacements[2 * i + 1],
                              displacements[2 * i + 2], displacements[2 * i + 3]};
        ElementVector f = Product(ElementStiffness(element), u);
        const ElementVector fixed = FixedEndForces(element);
        // The product holds only what the displacements cause; taking off the equivalent nodal
        // loads leaves the true end forces.
        for (size_t r = 0; r < 4; ++r)
            f[r] -= fixed[r];
        // Nodal forces share one direction at both ends, internal forces do not, hence the
        // opposite signs. On a pinned span of 2 under load 10000, f[0] and f[2] are both 10000,
        // giving VStart 10000 and VEnd -10000.
        element.VStart = Single(f[0]);
        element.MStart = Single(-f[1]);
        element.VEnd = Single(-f[2]);
        element.MEnd = Single(f[3]);
        ElementMaxMoment(element);
        StationResults(element, start);
        start += element.Length;
    }
}

namespace {

// Writes the span's results from its elements first to last - 1; stations
// go back in order from the span's first station on.
void StoreOneSpan(BeamSpan& span, const BeamElement* first, const BeamElement* last)
{
    const std::span<BeamStation> stations = ElementsOf(span.Stations);
    // Runs on across the span's elements, which hold their stations in the caller's order. Records
    // that no element took stay untouched.
    size_t written = 0;
    auto writeStations = [&](const BeamElement& element) {
        for (const BeamStation& station : element.Stations) {
            stations[written].M = station.M;
            stations[written].V = station.V;
            ++written;
        }
    };

    if (first->IsCutPiece) {  // values at the start cut; the greatest moment lies beyond
        span.MStart = first->MEnd;
        span.VStart = first->VEnd;
        span.MMax = 0;
        span.MMaxPos = 0;
    } else {
        span.MStart = first->MStart;
        span.MEnd = first->MEnd;
        span.MMax = first->MMax;
        span.MMaxPos = first->MMaxPos;
        span.VStart = first->VStart;
        span.VEnd = first->VEnd;
    }
    writeStations(*first);

    // Counts the first piece even when cut, so MMaxPos is from the span start: a cut of 0.5 and a
    // maximum 0.75 into the next element give 1.25.
    Single position = first->Length;
    for (const BeamElement* element = first + 1; element != last; ++element) {
        writeStations(*element);
        if (!element->IsCutPiece && std::fabs(element->MMax) > std::fabs(span.MMax)) {
            span.MMax = element->MMax;
            span.MMaxPos = position + element->MMaxPos;
        }
        position += element->Length;
    }

    const BeamElement& end = *(last - 1);
    if (end.IsCutPiece) {  // values at the end cut
        span.MEnd = end.MStart;
        span.VEnd = end.VStart;
    } else {
        span.MEnd = end.MEnd;
        span.VEnd = end.VEnd;
    }
}

}  // namespace

void StoreSpanResults(BeamInput& input, const std::vector<BeamElement>& elements)
{
    const std::span<BeamSpan> spans = ElementsOf(input.Spans);
    const BeamElement* first = elements.data();
    const BeamElement* const end = first + elements.size();
    while (first != end) {
        const BeamElement* last = first;
        while (last != end && last->SpanIndex == first->SpanIndex)
            ++last;
        StoreOneSpan(spans[size_t(first->SpanIndex)], first, last);
        first = last;
    }
}

}  // namespace stavik
