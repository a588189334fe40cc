// Points found by where they lie, for the routines that look for points
// near a point or inside a box among many: the centroids of the old plating
// zones that the rebuilt ones take their data from, the cut points gathered
// along a stiffener. A walk over every point for each question made these
// grow with the square of the points.
//
// The points are kept in square cells of a given size. A question gives
// every point that lies in the box asked about (and a few that lie near
// it), and every point that is not a finite number; the caller asks its
// exact test of each.
#pragma once

#include "TY_Rudder.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class PointGrid {
public:
    // Cells of the given size (above 0).
    explicit PointGrid(double cellSize);

    // Keeps the point under the number given.
    void Add(int number, const TY_PointUV& point);

    // The numbers of the points that may lie in the box from low to high,
    // in no particular order.
    std::vector<int> InBox(const TY_PointUV& low, const TY_PointUV& high) const;
    // Those that may lie within reach of the point in both coordinates.
    std::vector<int> Near(const TY_PointUV& point, double reach) const;

private:
    using Cell = std::pair<int64_t, int64_t>;
    struct CellHash {
        size_t operator()(const Cell& cell) const;
    };
    Cell CellOf(double u, double v) const;

    double cellSize_;
    std::unordered_map<Cell, std::vector<int>, CellHash> cells_;
    std::vector<int> notFinite_;
    std::vector<std::pair<int, TY_PointUV>> every_;
};
