#include "kernel/PolygonIndex.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// No more buckets than this along a coordinate, whatever the edge count.
constexpr int kMostBuckets = 1 << 16;

// How far beyond its extent an edge is kept: wider than the reach of every
// test with a tolerance up to kLargestTolerance, the rounding of the
// coordinates, up to the largest, included.
Single EdgeMargin(Single largestCoordinate)
{
    return 10 * PolygonIndex::kLargestTolerance + 1e-6f * largestCoordinate;
}

}  // namespace

int PolygonIndex::Buckets::Of(double x) const
{
    const double place = (x - low) / width;
    return count == 1 || !(place > 0) ? 0 : int(std::min(place, double(count - 1)));
}

std::span<const int> PolygonIndex::Buckets::At(Single x) const
{
    if (!std::isfinite(x))
        return every;
    const size_t bucket = size_t(Of(x));
    return std::span<const int>(edges).subspan(size_t(starts[bucket]), size_t(starts[bucket + 1] - starts[bucket]));
}

PolygonIndex::PolygonIndex(const PointArray& polygon) : polygon_(polygon), count_(::PointCount(polygon))
{
    byV_ = Bucketed(true);
    byU_ = Bucketed(false);
}

Boolean PolygonIndex::IsInside(Single u, Single v) const
{
    if (count_ == 0)
        return kFalse;
    return IsInsidePolygon(std::span<const TY_PointUV>(&polygon_(1), size_t(count_)), EdgesNearLevel(v), u, v);
}

PolygonIndex::Buckets PolygonIndex::Bucketed(bool alongV) const
{
    Buckets buckets;
    buckets.every.resize(size_t(count_));
    std::iota(buckets.every.begin(), buckets.every.end(), 1);
    const auto along = [alongV](const TY_PointUV& p) { return alongV ? p.v : p.u; };
    const auto endOf = [this](int edge) { return polygon_(edge < count_ ? edge + 1 : 1); };

    Single low = 0;
    Single high = 0;
    bool finite = count_ > 0;
    for (int i = 1; i <= count_ && finite; ++i) {
        const Single x = along(polygon_(i));
        finite = std::isfinite(x);
        low = i == 1 ? x : std::min(low, x);
        high = i == 1 ? x : std::max(high, x);
    }
    const Single margin = finite ? EdgeMargin(std::max(std::fabs(low), std::fabs(high))) : 0;
    buckets.low = double(low) - margin;
    const double span = double(high) + margin - buckets.low;
    // One bucket holds everything where the coordinates give no spread.
    buckets.count = finite && span > 0 && std::isfinite(span) ? std::clamp(count_, 1, kMostBuckets) : 1;
    buckets.width = span / buckets.count;

    // Counted, then filled in edge order, so that each bucket lists its
    // edges as the walk meets them.
    std::vector<int> first(size_t(count_) + 1);
    std::vector<int> last(size_t(count_) + 1);
    buckets.starts.assign(size_t(buckets.count) + 1, 0);
    for (int edge = 1; edge <= count_; ++edge) {
        const Single a = along(polygon_(edge));
        const Single b = along(endOf(edge));
        first[size_t(edge)] = buckets.Of(double(std::min(a, b)) - margin);
        last[size_t(edge)] = buckets.Of(double(std::max(a, b)) + margin);
        for (int k = first[size_t(edge)]; k <= last[size_t(edge)]; ++k)
            ++buckets.starts[size_t(k) + 1];
    }
    std::partial_sum(buckets.starts.begin(), buckets.starts.end(), buckets.starts.begin());
    buckets.edges.resize(size_t(buckets.starts.back()));
    std::vector<int> filled(buckets.starts.begin(), buckets.starts.end() - 1);
    for (int edge = 1; edge <= count_; ++edge)
        for (int k = first[size_t(edge)]; k <= last[size_t(edge)]; ++k)
            buckets.edges[size_t(filled[size_t(k)]++)] = edge;
    return buckets;
}
