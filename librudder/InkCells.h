// Where ink surely lies on a view: a fine raster of square cells over its
// window, a cell marked where something drawn passes through it. A box that
// wholly holds a marked cell meets what was drawn, which the cells tell
// without reading the items: in a crowded view most places tried for a
// label are turned down so, at a cost that does not grow with the crowd.
// A box that holds no marked cell may still meet an item at its edges: the
// items themselves tell then (DrawnItems.h).
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

namespace rudder {

class InkCells {
public:
    // Cells of about the side over the area (logical units), at most
    // kMostCellsASide along each axis. What lies outside the area marks
    // nothing.
    InkCells(const QRect& area, int side);

    // Marks the cells that points of the segment, or of the box, lie in.
    void AddSegment(const QLine& segment);
    void AddBox(const QRect& box);

    // A marked cell (its column and row) that lies wholly inside the box
    // (normalized): then something marked meets the box. None when no
    // marked cell does.
    std::optional<QPoint> MarkedCellIn(const QRect& box) const;
    // Whether the cell is marked.
    bool IsMarked(const QPoint& cell) const;
    // The side of the cells (logical units).
    int Side() const { return side_; }

private:
    static constexpr int kMostCellsASide = 1024;
    static constexpr int kBitsPerWord = 64;

    void Mark(double x, double y);

    QRect area_;
    int side_ = 1;
    int columns_ = 1;
    int rows_ = 1;
    int wordsPerRow_ = 1;
    std::vector<std::uint64_t> bits_;
};

}  // namespace rudder
