#include "NodePlaces.h"

#include "LabelPlaces.h"

#include <algorithm>

namespace rudder {

NodePlaces::NodePlaces(const View& view, const ZArray<TY_PointUV>& nodes, int side, int reach)
    // Cells of a quarter of the reach: a square as large as the reach reads
    // no more than a few of them.
    : grid_(view.dc.Window(), std::max(side, reach / 4)), side_(std::max(side, 1)), reach_(std::max(reach, 1))
{
    for (int k = nodes.LBound(); k <= nodes.UBound(); ++k) {
        places_.emplace_back(view.L(nodes(k).u), view.L(nodes(k).v));
        grid_.AddBox(int(places_.size()) - 1, QRect(places_.back(), QSize(1, 1)));
    }
    neighbours_.resize(places_.size());
}

bool NodePlaces::NoneNearer(size_t k, const QPoint& point) const
{
    const qint64 own = SquaredDistance(point, places_[k]);
    const Neighbours& near = NeighboursOf(k);
    for (const auto& [squared, other] : near.nodes) {
        if (squared >= 4 * own)
            return true;
        if (SquaredDistance(point, other) < own)
            return false;
    }
    return near.all || 4 * own <= near.reached;
}

const NodePlaces::Neighbours& NodePlaces::NeighboursOf(size_t k) const
{
    std::optional<Neighbours>& kept = neighbours_[k];
    if (kept)
        return *kept;
    kept.emplace();
    std::vector<std::pair<qint64, QPoint>>& found = kept->nodes;
    const QPoint& node = places_[k];
    const auto nearer = [](const auto& a, const auto& b) { return a.first < b.first; };
    for (int half = side_;; half *= 2) {
        const int h = std::min(half, reach_);
        const qint64 within = qint64(h) * h;
        found.clear();
        grid_.AnyNear(QRect(node - QPoint(h, h), node + QPoint(h, h)), [&](int item) {
            const QPoint& other = places_[size_t(item)];
            const qint64 squared = SquaredDistance(node, other);
            if (other != node && squared <= within)
                found.emplace_back(squared, other);
            return false;
        });
        std::sort(found.begin(), found.end(), nearer);
        if (found.size() > kMostNeighbours) {
            found.resize(kMostNeighbours);
            kept->reached = found.back().first;
            break;
        }
        if (h == reach_) {
            kept->all = true;
            break;
        }
        if (found.size() == kMostNeighbours) {
            kept->reached = within;
            break;
        }
    }
    return *kept;
}

}  // namespace rudder
