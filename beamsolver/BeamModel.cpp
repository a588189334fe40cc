#include "BeamModel.h"

#include "RecordArrays.h"

#include <algorithm>
#include <cmath>

namespace stavik {

namespace {

// Loads, cuts and kinks closer than this to zero or to each other count as
// absent.
constexpr Single kSmall = 0.001f;

// One load component: qs at the span start, qe at its end, kink at k.
Single ComponentLoad(Single qs, Single qe, Single k, Single length, Single x)
{
    if ((std::fabs(qs) > kSmall || k == 0) && (std::fabs(qe) > kSmall || k == length))
        return qs + (qe - qs) * x / length;
    if (std::fabs(qe) > kSmall && k < length)  // rising from 0 at k to qe at the end
        return x > k ? qe * (x - k) / (length - k) : 0.0f;
    if (std::fabs(qs) > kSmall && k > 0)  // falling from qs at the start to 0 at k
        return x < k ? qs * (k - x) / k : 0.0f;
    return 0.0f;
}

BeamElement WholeSpan(const BeamSpan& span, Long spanIndex)
{
    BeamElement element;
    element.EI = span.Young * span.Inertia;
    element.Length = span.Length;
    element.SpanIndex = spanIndex;
    element.LoadStart = span.Load1Start + span.Load2Start;
    element.LoadEnd = span.Load1End + span.Load2End;
    return element;
}

// Closes the current (last) element at p, w being the previous cut, and
// starts the next one, which reaches to the span end until a later cut. The
// node between them is free. Gives p, the new previous cut.
Single CutSpanPiece(const BeamSpan& span, Single p, Single w, BeamModel& model)
{
    BeamElement next = model.Elements.back();
    next.IsCutPiece = false;
    BeamElement& current = model.Elements.back();
    const Single q = LoadAtPosition(span, p);
    current.LoadEnd = q;
    next.LoadStart = q;
    current.Length = p - w;
    next.Length = span.Length - p;

    BeamNode free;
    free.SupportType = kSupportSprung;
    free.Dof1 = current.SpanIndex;
    free.Dof2 = current.SpanIndex;
    model.Nodes.push_back(free);
    model.Elements.push_back(std::move(next));
    return p;
}

// Cuts one span into its elements, appended to the model.
void CutSpan(const BeamSpan& span, Long spanIndex, BeamModel& model)
{
    model.Elements.push_back(WholeSpan(span, spanIndex));
    const Single length = span.Length;
    Single w = 0;

    if (span.CutStart > kSmall) {
        w = CutSpanPiece(span, span.CutStart, w, model);
        model.Elements[model.Elements.size() - 2].IsCutPiece = true;
    }
    for (Single p : {std::min(span.Kink1, span.Kink2), std::max(span.Kink1, span.Kink2)}) {
        if (p - w > kSmall && length - p > kSmall)
            w = CutSpanPiece(span, p, w, model);
    }
    const Single endCut = length - span.CutEnd;
    if (span.CutEnd > kSmall && endCut - w > kSmall) {
        CutSpanPiece(span, endCut, w, model);
        model.Elements.back().IsCutPiece = true;
    }
}

// Gives each station of a span to the first element of the span, from the
// one that took the previous station on, whose end is not before it. A
// station beyond the span's last element, and every later one, goes nowhere.
void AssignStations(const BeamSpan& span, BeamElement* first, BeamElement* last, Single start)
{
    const std::span<const BeamStation> stations = ElementsOf(span.Stations);
    BeamElement* element = first;
    for (Long t = 0; t < span.StationCount; ++t) {
        const BeamStation& station = stations[size_t(t)];
        while (element != last && start + element->Length < station.X) {
            start += element->Length;
            ++element;
        }
        if (element == last)
            return;
        element->Stations.push_back(station);
    }
}

void AssignAllStations(const BeamInput& input, BeamModel& model)
{
    const std::span<const BeamSpan> spans = ElementsOf(input.Spans);
    BeamElement* element = model.Elements.data();
    BeamElement* const end = element + model.Elements.size();
    Single start = 0;
    while (element != end) {
        BeamElement* spanEnd = element;
        while (spanEnd != end && spanEnd->SpanIndex == element->SpanIndex)
            ++spanEnd;
        const BeamSpan& span = spans[size_t(element->SpanIndex)];
        if (span.StationCount > 0)
            AssignStations(span, element, spanEnd, start);
        for (; element != spanEnd; ++element)
            start += element->Length;
    }
}

}  // namespace

Single LoadAtPosition(const BeamSpan& span, Single x)
{
    return ComponentLoad(span.Load1Start, span.Load1End, span.Kink1, span.Length, x) +
           ComponentLoad(span.Load2Start, span.Load2End, span.Kink2, span.Length, x);
}

void SetupBeamModel(const BeamInput& input, BeamModel& model)
{
    const std::span<const BeamSpan> spans = ElementsOf(input.Spans);
    const std::span<const BeamNode> nodes = ElementsOf(input.Nodes);
    const size_t spanCount = size_t(input.SpanCount);

    // A span gives at most five elements: start piece, two kink pieces,
    // middle and end piece.
    model.Elements.clear();
    model.Nodes.clear();
    model.Elements.reserve(5 * spanCount);
    model.Nodes.reserve(5 * spanCount + 1);
    for (size_t j = 0; j < spanCount; ++j) {
        model.Nodes.push_back(nodes[j]);
        CutSpan(spans[j], Long(j), model);
    }
    model.Nodes.push_back(nodes[spanCount]);
    AssignAllStations(input, model);
}

}  // namespace stavik
