// The nodes of a view filed by their places, to tell whether a point
// stands nearer one node than any other: asked for every place tried for
// a node's number, and read from the node's nearest neighbours, so that the
// work follows the nodes near it however many crowd the view.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

#include "DrawnGrid.h"
#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

class NodePlaces {
public:
    // A node's number is told apart from the others' by the nodes nearest it,
    // at most this many: where more crowd round it, a place farther than half
    // the distance to the last of them does not count as its own.
    static constexpr size_t kMostNeighbours = 24;

    // A node's neighbours are looked for from the side out to the reach.
    // Where the view marks each node again at its mirror image (the section
    // views), a number stands nearer its node, or its image, than any other
    // node or image.
    NodePlaces(const View& view, const ZArray<TY_PointUV>& nodes, int side, int reach, bool mirrored);

    // The place of node k, counted from 0, where its mark is drawn: where
    // the node lies, rounded down to whole logical units.
    const QPoint& At(size_t k) const { return places_[k]; }
    // The whole point nearest where node k lies.
    QPoint Nearest(size_t k) const { return lying_[k].toPoint(); }
    // Where node k lies, in logical units.
    const QPointF& Lying(size_t k) const { return lying_[k]; }
    // The box of every node.
    QRect Bounds() const;

    // Whether no node at another place than node k (nor its image) stands
    // nearer the point (whole logical units) than it (or its image), told
    // from their marks; nor lies nearer the point where it is seen (not
    // rounded) by more than the rounding of a mark's place, a unit's
    // diagonal: by less, a number there may read as either node's, but by
    // more it reads as the other's, whichever way the marks were rounded.
    // Against a number of the height given (logical units) smaller than
    // seven such diagonals, a seventh of its height is told already.
    // A node nearer the point stands nearer node k than the point's
    // distances from its own and from node k together: among the
    // neighbours, when they reach that far.
    bool NoneNearer(size_t k, const QPoint& point, const QPointF& seen, int textHeight) const;

private:
    // The nodes at other places nearest node k, with the squares of their
    // distances on the device, nearest first: all those within reach (all), or at most
    // kMostNeighbours of the nearest, every node nearer than the square
    // `reached` among them. Each with where its mark stands and where it
    // lies.
    struct Neighbour {
        double squared = 0;
        QPoint mark;
        QPointF lying;
    };
    struct Neighbours {
        std::vector<Neighbour> nodes;
        bool all = false;
        double reached = 0;
    };

    // Looked for within a square around the node that doubles until it
    // holds enough of them or the reach.
    const Neighbours& NeighboursOf(size_t k) const;

    // The places of node k and of its mirror image, if the view marks it:
    // where the image's mark stands, and where it lies.
    QPoint Mirror(size_t k) const { return {places_[k].x(), -places_[k].y()}; }
    QPointF MirrorLying(size_t k) const { return {lying_[k].x(), -lying_[k].y()}; }
    // The square of the distance between two points on the device.
    double Squared(const QPointF& a, const QPointF& b) const;
    // The square of the distance from the point to the mark of node k or
    // of its image, and to where the nearer of the two lies.
    double OwnDistance(size_t k, const QPoint& point) const;
    double OwnLyingDistance(size_t k, const QPointF& point) const;

    DrawnGrid grid_;
    int side_;
    int reach_;
    bool mirrored_;
    double scaleX_;
    double scaleY_;
    std::vector<QPoint> places_;
    std::vector<QPointF> lying_;
    mutable std::vector<std::optional<Neighbours>> neighbours_;
};

}  // namespace rudder
