#include "NodePlaces.h"

#include "LabelPlaces.h"

#include <algorithm>
#include <cmath>

namespace rudder {

NodePlaces::NodePlaces(const View& view, const ZArray<TY_PointUV>& nodes, int side, int reach, bool mirrored)
    // Cells of a quarter of the reach: a square as large as the reach reads
    // no more than a few of them.
    : grid_(view.dc.Window(), std::max(side, reach / 4)),
      side_(std::max(side, 1)),
      reach_(std::max(reach, 1)),
      mirrored_(mirrored),
      // A printed section may be drawn narrower one way than the other:
      // nearer is nearer on the device, where the numbers are read.
      scaleX_(view.dc.DeviceUnitsPerLogicalX()),
      scaleY_(view.dc.DeviceUnitsPerLogicalY())
{
    for (int k = nodes.LBound(); k <= nodes.UBound(); ++k) {
        places_.emplace_back(view.L(nodes(k).u), view.L(nodes(k).v));
        lying_.emplace_back(WithinLogical(double(view.S) * nodes(k).u), WithinLogical(double(view.S) * nodes(k).v));
    }
    // Item k is node k, item n + k its image.
    const size_t n = places_.size();
    for (size_t k = 0; k < n; ++k) {
        grid_.AddBox(int(k), QRect(places_[k], QSize(1, 1)));
        if (mirrored_)
            grid_.AddBox(int(n + k), QRect(Mirror(k), QSize(1, 1)));
    }
    neighbours_.resize(n);
}

double NodePlaces::Squared(const QPointF& a, const QPointF& b) const
{
    const double dx = (a.x() - b.x()) * scaleX_;
    const double dy = (a.y() - b.y()) * scaleY_;
    return dx * dx + dy * dy;
}

double NodePlaces::OwnDistance(size_t k, const QPoint& point) const
{
    const double upper = Squared(point, places_[k]);
    return mirrored_ ? std::min(upper, Squared(point, Mirror(k))) : upper;
}

double NodePlaces::OwnLyingDistance(size_t k, const QPointF& point) const
{
    const double upper = Squared(point, lying_[k]);
    return mirrored_ ? std::min(upper, Squared(point, MirrorLying(k))) : upper;
}

QRect NodePlaces::Bounds() const
{
    QRect bounds;
    for (const QPoint& place : places_)
        bounds |= QRect(place, QSize(1, 1));
    return bounds;
}

bool NodePlaces::NoneNearer(size_t k, const QPoint& point, const QPointF& seen, int textHeight) const
{
    const double own = OwnDistance(k, point);
    const double rounding = std::hypot(scaleX_, scaleY_);
    const double told = std::min(rounding, textHeight * scaleY_ / 7);
    const double ownLying = std::sqrt(OwnLyingDistance(k, seen)) - told;
    // A node nearer the point stands nearer node k than the point's
    // distance from its own node or image and from node k together; one
    // that lies nearer by more than the rounding, within two roundings more
    // (the point and where it is seen, like each node and its mark, stand
    // a rounding apart at the most).
    const double farthest = std::sqrt(own) + std::sqrt(Squared(point, places_[k]));
    const double bound = farthest * farthest;
    const double lyingBound = (farthest + 2 * rounding) * (farthest + 2 * rounding);
    const Neighbours& near = NeighboursOf(k);
    for (const Neighbour& other : near.nodes) {
        if (other.squared >= lyingBound)
            return true;
        if (other.squared < bound && Squared(point, other.mark) < own)
            return false;
        if (ownLying > 0 && Squared(seen, other.lying) < ownLying * ownLying)
            return false;
    }
    return near.all || bound <= near.reached;
}

const NodePlaces::Neighbours& NodePlaces::NeighboursOf(size_t k) const
{
    std::optional<Neighbours>& kept = neighbours_[k];
    if (kept)
        return *kept;
    kept.emplace();
    std::vector<Neighbour>& found = kept->nodes;
    const QPoint& node = places_[k];
    const auto nearer = [](const Neighbour& a, const Neighbour& b) { return a.squared < b.squared; };
    // The square searched holds the disk as wide on the device.
    const double shorter = std::min(scaleX_, scaleY_);
    for (int half = side_;; half *= 2) {
        const int h = std::min(half, reach_);
        const double within = (double(h) * shorter) * (double(h) * shorter);
        found.clear();
        const size_t n = places_.size();
        grid_.AnyNear(QRect(node - QPoint(h, h), node + QPoint(h, h)), [&](int item) {
            const size_t owner = size_t(item) % n;
            const bool image = size_t(item) >= n;
            const QPoint other = image ? Mirror(owner) : places_[owner];
            const double squared = Squared(node, other);
            if (owner != k && OwnDistance(k, other) > 0 && squared <= within)
                found.push_back({squared, other, image ? MirrorLying(owner) : lying_[owner]});
            return false;
        });
        std::sort(found.begin(), found.end(), nearer);
        if (found.size() > kMostNeighbours) {
            found.resize(kMostNeighbours);
            kept->reached = found.back().squared;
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
