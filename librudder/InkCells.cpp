#include "InkCells.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace rudder {

InkCells::InkCells(const QRect& area, int side) : area_(area.normalized())
{
    // As reals: a QRect's width overflows an int across the whole logical
    // range.
    const double width = double(area_.right()) - area_.left() + 1;
    const double height = double(area_.bottom()) - area_.top() + 1;
    side_ = std::max({side, 1, int(std::ceil(width / kMostCellsASide)), int(std::ceil(height / kMostCellsASide))});
    columns_ = std::clamp(int(std::ceil(width / side_)), 1, kMostCellsASide);
    rows_ = std::clamp(int(std::ceil(height / side_)), 1, kMostCellsASide);
    wordsPerRow_ = (columns_ + kBitsPerWord - 1) / kBitsPerWord;
    bits_.assign(size_t(rows_) * size_t(wordsPerRow_), 0);
}

void InkCells::Mark(double x, double y)
{
    const double column = std::floor((x - area_.left()) / side_);
    const double row = std::floor((y - area_.top()) / side_);
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    const int c = int(column);
    bits_[size_t(row) * size_t(wordsPerRow_) + size_t(c / kBitsPerWord)] |= std::uint64_t(1) << (c % kBitsPerWord);
}

void InkCells::AddSegment(const QLine& segment)
{
    // The part of the segment over the cells (Liang and Barsky), marked at
    // points half a cell apart: every point marks the cell it lies in.
    const double x0 = segment.x1();
    const double y0 = segment.y1();
    const double dx = double(segment.x2()) - x0;
    const double dy = double(segment.y2()) - y0;
    const double left = area_.left();
    const double top = area_.top();
    const double right = left + double(columns_) * side_;
    const double bottom = top + double(rows_) * side_;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - left, right - x0, y0 - top, bottom - y0};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return;
        } else if (p[i] < 0) {
            enter = std::max(enter, q[i] / p[i]);
        } else {
            leave = std::min(leave, q[i] / p[i]);
        }
    }
    if (enter > leave)
        return;
    const double length = (leave - enter) * std::hypot(dx, dy);
    const int steps = int(std::ceil(2 * length / side_));
    for (int k = 0; k <= steps; ++k) {
        const double t = enter + (leave - enter) * (steps == 0 ? 0 : double(k) / steps);
        Mark(x0 + t * dx, y0 + t * dy);
    }
}

void InkCells::AddBox(const QRect& box)
{
    const QRect b = box.normalized();
    const auto cell = [&](double offset, int count) {
        return std::clamp(int(std::floor(offset / side_)), -1, count);
    };
    const int firstColumn = std::max(cell(double(b.left()) - area_.left(), columns_), 0);
    const int lastColumn = std::min(cell(double(b.right()) - area_.left(), columns_), columns_ - 1);
    const int firstRow = std::max(cell(double(b.top()) - area_.top(), rows_), 0);
    const int lastRow = std::min(cell(double(b.bottom()) - area_.top(), rows_), rows_ - 1);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            bits_[size_t(row) * size_t(wordsPerRow_) + size_t(column / kBitsPerWord)] |= std::uint64_t(1)
                                                                                          << (column % kBitsPerWord);
}

bool InkCells::IsMarked(const QPoint& cell) const
{
    if (cell.x() < 0 || cell.x() >= columns_ || cell.y() < 0 || cell.y() >= rows_)
        return false;
    return (bits_[size_t(cell.y()) * size_t(wordsPerRow_) + size_t(cell.x() / kBitsPerWord)]
            >> (cell.x() % kBitsPerWord))
           & 1;
}

std::optional<QPoint> InkCells::MarkedCellIn(const QRect& box) const
{
    // The cells from the first whose left side is not left of the box to the
    // last whose right side is not right of it, and so in height: in whole
    // numbers, the box's sides counted from the area's corner (in 64 bits,
    // as they may lie across the whole logical range).
    const auto floorDiv = [](qint64 a, qint64 d) { return a >= 0 ? a / d : -((-a + d - 1) / d); };
    const qint64 side = side_;
    const qint64 left = std::min(box.left(), box.right());
    const qint64 right = std::max(box.left(), box.right());
    const qint64 top = std::min(box.top(), box.bottom());
    const qint64 bottom = std::max(box.top(), box.bottom());
    const qint64 c0 = std::max<qint64>(-floorDiv(area_.left() - left, side), 0);
    const qint64 c1 = std::min<qint64>(floorDiv(right - area_.left(), side) - 1, columns_ - 1);
    if (c0 > c1)
        return std::nullopt;
    const qint64 r0 = std::max<qint64>(-floorDiv(area_.top() - top, side), 0);
    const qint64 r1 = std::min<qint64>(floorDiv(bottom - area_.top(), side) - 1, rows_ - 1);
    if (r0 > r1)
        return std::nullopt;
    // Word by word across, each word's span of columns read down the rows.
    const int firstWord = int(c0 / kBitsPerWord);
    const int lastWord = int(c1 / kBitsPerWord);
    const std::uint64_t all = ~std::uint64_t(0);
    for (int w = firstWord; w <= lastWord; ++w) {
        const int from = w == firstWord ? int(c0 % kBitsPerWord) : 0;
        const int to = w == lastWord ? int(c1 % kBitsPerWord) : kBitsPerWord - 1;
        const std::uint64_t span = (all >> (kBitsPerWord - 1 - to)) & (all << from);
        size_t at = size_t(r0) * size_t(wordsPerRow_) + size_t(w);
        for (int row = int(r0); row <= int(r1); ++row, at += size_t(wordsPerRow_))
            if (const std::uint64_t marked = bits_[at] & span)
                return QPoint(w * kBitsPerWord + std::countr_zero(marked), row);
    }
    return std::nullopt;
}

}  // namespace rudder
