// The edges of one polygon found by where they lie, for the routines that
// ask many questions of it: the blade contour, while the stiffeners' cut
// lines and the plating zones are rebuilt, is crossed by every stiffener and
// asked about every piece and chord cut from it. A walk over every edge for
// each question made the rebuild grow with the contour's nodes times the
// stiffeners; the index answers each from the few edges near the line or
// point asked about.
//
// The edges are kept in buckets along v and along u. A question gives the
// edges of one bucket: every edge that comes near the level, abscissa or
// point asked about is among them (and others that lie farther off), in the
// order of the walk. So a routine that asks its exact test of each edge
// given finds what a walk over every edge finds, in the same order.
#pragma once

#include "kernel/PolygonTools.h"

#include <span>
#include <vector>

class PolygonIndex {
public:
    // The polygon is kept by reference and must outlive the index. Edge i
    // runs from point i to point i + 1 (i = 1 to n - 1, the walk of an
    // explicitly closed polygon); edge n, from the last point back to the
    // first, is the closing edge that IsInsidePolygon adds.
    explicit PolygonIndex(const PointArray& polygon);

    const PointArray& Polygon() const { return polygon_; }
    int PointCount() const { return count_; }

    // The edges, closing edge included, that may come near the level v:
    // near enough that a test of the edge against the level with a tolerance
    // of kLargestTolerance or less, or against a point at that level, may
    // accept it. Every edge for a level that is not a finite number.
    std::span<const int> EdgesNearLevel(Single v) const { return byV_.At(v); }
    // The same for the abscissa u.
    std::span<const int> EdgesNearAbscissa(Single u) const { return byU_.At(u); }

    // IsInsidePolygon of the polygon, from the edges near v.
    Boolean IsInside(Single u, Single v) const;

    // The largest tolerance of a question the index answers.
    static constexpr Single kLargestTolerance = 1e-4f;

private:
    // Edges in buckets of equal width along one coordinate; each edge in
    // every bucket its extent, widened by a margin, overlaps.
    struct Buckets {
        double low = 0;
        double width = 1;
        int count = 1;
        std::vector<int> starts;  // where each bucket's edges start in edges; one more at the end
        std::vector<int> edges;
        std::vector<int> every;   // every edge, for a question that is not a finite number

        // The bucket of x, the first or last for an x beyond them.
        int Of(double x) const;
        std::span<const int> At(Single x) const;
    };

    Buckets Bucketed(bool alongV) const;

    const PointArray& polygon_;
    int count_ = 0;
    Buckets byV_;
    Buckets byU_;
};
