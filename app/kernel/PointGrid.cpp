#include "kernel/PointGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells are numbered within these bounds: a point farther out shares the
// outermost cells, which a box reaching that far takes in.
constexpr double kOutermostCell = double(int64_t(1) << 40);

bool IsFinite(const TY_PointUV& p)
{
    return std::isfinite(p.u) && std::isfinite(p.v);
}

}  // namespace

size_t PointGrid::CellHash::operator()(const Cell& cell) const
{
    return std::hash<int64_t>()(cell.first * 1000003 + cell.second);
}

PointGrid::PointGrid(double cellSize) : cellSize_(cellSize) {}

PointGrid::Cell PointGrid::CellOf(double u, double v) const
{
    const auto number = [this](double x) {
        return int64_t(std::clamp(std::floor(x / cellSize_), -kOutermostCell, kOutermostCell));
    };
    return {number(u), number(v)};
}

void PointGrid::Add(int number, const TY_PointUV& point)
{
    every_.emplace_back(number, point);
    if (!IsFinite(point)) {
        notFinite_.push_back(number);
        return;
    }
    cells_[CellOf(point.u, point.v)].push_back(number);
}

std::vector<int> PointGrid::InBox(const TY_PointUV& low, const TY_PointUV& high) const
{
    std::vector<int> found = notFinite_;
    if (!IsFinite(low) || !IsFinite(high)) {
        // A box that is not a finite number may hold anything.
        for (const auto& [number, point] : every_)
            if (IsFinite(point))
                found.push_back(number);
        return found;
    }
    const Cell first = CellOf(low.u, low.v);
    const Cell last = CellOf(high.u, high.v);
    const double cellCount = (double(last.first - first.first) + 1) * (double(last.second - first.second) + 1);
    if (cellCount > double(cells_.size())) {
        // More cells in the box than points kept: the points are looked at.
        for (const auto& [number, point] : every_)
            if (IsFinite(point) && point.u >= low.u && point.u <= high.u && point.v >= low.v && point.v <= high.v)
                found.push_back(number);
        return found;
    }
    for (int64_t u = first.first; u <= last.first; ++u)
        for (int64_t v = first.second; v <= last.second; ++v)
            if (const auto cell = cells_.find({u, v}); cell != cells_.end())
                found.insert(found.end(), cell->second.begin(), cell->second.end());
    return found;
}

std::vector<int> PointGrid::Near(const TY_PointUV& point, double reach) const
{
    return InBox({Single(point.u - reach), Single(point.v - reach)}, {Single(point.u + reach), Single(point.v + reach)});
}
