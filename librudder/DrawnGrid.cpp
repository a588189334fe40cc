/*
 * Files numbered items by the cells they meet and works out which cells a question has to read.
 * The constructor fixes the cells, Column and Row turn coordinates into indices, and AddBox and
 * AddSegment push the item's number through File. RowsIn serves AnyAlong with the rows of one
 * column near a segment. A cell may name an item that does not truly meet it; that costs an extra
 * test, as the caller's own test decides.
 */
#include "DrawnGrid.h"

#include <algorithm>
#include <cmath>

namespace rudder {

DrawnGrid::DrawnGrid(const QRect& area, int side) : area_(area.normalized())
{
    // As reals: a QRect's width overflows an int across the whole logical
    // range.
    const double width = double(area_.right()) - area_.left() + 1;
    const double height = double(area_.bottom()) - area_.top() + 1;
    // At least 1, so that the divisions below hold, and wide enough for 256 cells: an area 10,240
    // wide with a side of 10 gets ceil(10240 / 256) = 40.
    side_ = std::max({side, 1, int(std::ceil(width / kMostCellsASide)), int(std::ceil(height / kMostCellsASide))});
    columns_ = std::clamp(int(std::ceil(width / side_)), 1, kMostCellsASide);
    rows_ = std::clamp(int(std::ceil(height / side_)), 1, kMostCellsASide);
    cells_.resize(size_t(columns_) * size_t(rows_));
}

int DrawnGrid::Column(double x) const
{
    // Coordinates beyond the area fall into its border cells, so the index made from them is
    // valid.
    return std::clamp(int(std::floor((x - area_.left()) / side_)), 0, columns_ - 1);
}

int DrawnGrid::Row(double y) const
{
    return std::clamp(int(std::floor((y - area_.top()) / side_)), 0, rows_ - 1);
}

bool DrawnGrid::Inside(double left, double top, double right, double bottom) const
{
    return left >= area_.left() && right <= area_.right() && top >= area_.top() && bottom <= area_.bottom();
}

void DrawnGrid::File(int item, int column, int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row)
        cells_[size_t(row) * size_t(columns_) + size_t(column)].push_back(item);
}

void DrawnGrid::AddBox(int item, const QRect& box)
{
    const QRect b = box.normalized();
    // Kept aside as well as filed below, so a box beyond the border finds it whichever cell it was
    // clamped to.
    if (!Inside(b.left(), b.top(), b.right(), b.bottom()))
        outside_.push_back(item);
    const int firstRow = Row(b.top());
    const int lastRow = Row(b.bottom());
    const int lastColumn = Column(b.right());
    for (int column = Column(b.left()); column <= lastColumn; ++column)
        File(item, column, firstRow, lastRow);
}

std::pair<int, int> DrawnGrid::RowsIn(const RowsAlong& rows, int column) const
{
    const QLine& s = rows.line;
    const double x1 = s.x1();
    const double y1 = s.y1();
    const double x2 = s.x2();
    const double y2 = s.y2();
    const double columnLeft = double(area_.left()) + double(column) * side_;
    const double from = std::max(std::min(x1, x2) - rows.reach, columnLeft);
    const double to = std::min(std::max(x1, x2) + rows.reach, columnLeft + side_);
    // The levels of the segment over the column widened by the reach,
    // clamped to its ends.
    const auto levelAt = [&](double x) {
        if (x1 == x2)
            return y1;
        const double t = std::clamp((x - x1) / (x2 - x1), 0.0, 1.0);
        return y1 + (y2 - y1) * t;
    };
    const double a = x1 == x2 ? std::min(y1, y2) : levelAt(from - rows.reach);
    const double b = x1 == x2 ? std::max(y1, y2) : levelAt(to + rows.reach);
    // For a segment from (0, 0) to (100, 100), reach 5 and a column from 40 to 50, the levels are
    // 35 and 55, and the rows from 29 to 61 are read.
    return {Row(std::min(a, b) - rows.reach - 1), Row(std::max(a, b) + rows.reach + 1)};
}

void DrawnGrid::AddSegment(int item, const QLine& segment)
{
    const double x1 = segment.x1();
    const double y1 = segment.y1();
    const double x2 = segment.x2();
    const double y2 = segment.y2();
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double top = std::min(y1, y2);
    const double bottom = std::max(y1, y2);
    if (!Inside(left, top, right, bottom))
        outside_.push_back(item);
    // Column by column, the rows the segment passes through within it, a
    // unit more on every side: a level worked out between two whole
    // coordinates may round into the cell beside.
    const auto levelAt = [&](double x) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
    const int lastColumn = Column(right + 1);
    for (int column = Column(left - 1); column <= lastColumn; ++column) {
        const double columnLeft = double(area_.left()) + double(column) * side_;
        const double from = std::max(left - 1, columnLeft);
        const double to = std::min(right + 1, columnLeft + side_);
        // A vertical segment has no single level for an x and would divide by 0, so its whole
        // height is taken.
        const double a = x1 == x2 ? top : levelAt(from);
        const double b = x1 == x2 ? bottom : levelAt(to);
        File(item, column, Row(std::min(a, b) - 1), Row(std::max(a, b) + 1));
    }
}

}  // namespace rudder
