// A grid of square cells laid over a drawing that files what is drawn
// (segments, boxes, points) by the cells it meets, so that the question
// whether any of them meets a label's box reads those filed in the box's
// cells alone. Placing every label of a drawing then costs in proportion
// to the labels and to what is drawn, not to their product.
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <utility>
#include <vector>

namespace rudder {

// The box from one point to the other, both within it, whichever way round
// they come: a QRect normalized from corners the wrong way round drops a
// unit at each end it swaps.
inline QRect BoxThrough(const QPoint& a, const QPoint& b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

class DrawnGrid {
public:
    // Cells of about the side over the area (logical units), at most
    // kMostCellsASide along each axis. What lies partly or wholly outside
    // the area is filed in the cells of its part inside and also kept
    // aside for every box that reaches out of the area.
    DrawnGrid(const QRect& area, int side);

    // Files item number item in the cells the box meets, or the segment
    // passes through.
    void AddBox(int item, const QRect& box);
    void AddSegment(int item, const QLine& segment);

    // Whether meets(item) holds for an item filed in a cell the box
    // (normalized) meets, or kept aside when the box reaches out of the
    // area: asked of every item that meets the box, maybe more than once,
    // until it holds. A function object rather than a std::function: it is
    // asked for every question of every label.
    template <class Meets>
    bool AnyNear(const QRect& box, const Meets& meets) const
    {
        const auto anyOf = [&](const std::vector<int>& items) {
            for (int item : items)
                if (meets(item))
                    return true;
            return false;
        };
        if (!Inside(box.left(), box.top(), box.right(), box.bottom()) && anyOf(outside_))
            return true;
        const int firstRow = Row(box.top());
        const int lastRow = Row(box.bottom());
        const int lastColumn = Column(box.right());
        for (int column = Column(box.left()); column <= lastColumn; ++column)
            for (int row = firstRow; row <= lastRow; ++row)
                if (anyOf(cells_[size_t(row) * size_t(columns_) + size_t(column)]))
                    return true;
        return false;
    }

    // The same for the items filed in the cells within the reach of the
    // segment, or kept aside when that reaches out of the area: the cells
    // along it alone, not all those of its box.
    template <class Meets>
    bool AnyAlong(const QLine& segment, int reach, const Meets& meets) const
    {
        const QRect box = BoxThrough(segment.p1(), segment.p2()).adjusted(-reach, -reach, reach, reach);
        if (!Inside(box.left(), box.top(), box.right(), box.bottom()))
            for (int item : outside_)
                if (meets(item))
                    return true;
        const RowsAlong rows(segment, reach);
        const int lastColumn = Column(box.right());
        for (int column = Column(box.left()); column <= lastColumn; ++column) {
            const auto [firstRow, lastRow] = RowsIn(rows, column);
            for (int row = firstRow; row <= lastRow; ++row)
                for (int item : cells_[size_t(row) * size_t(columns_) + size_t(column)])
                    if (meets(item))
                        return true;
        }
        return false;
    }

private:
    static constexpr int kMostCellsASide = 256;

    // A segment and how far around it a walk along it reaches.
    struct RowsAlong {
        RowsAlong(const QLine& segment, int reach) : line(segment), reach(reach) {}
        QLine line;
        int reach;
    };
    // The rows of the column within the reach of the segment.
    std::pair<int, int> RowsIn(const RowsAlong& rows, int column) const;

    int Column(double x) const;
    int Row(double y) const;
    bool Inside(double left, double top, double right, double bottom) const;
    void File(int item, int column, int firstRow, int lastRow);

    QRect area_;
    int side_ = 1;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<int> outside_;
};

}  // namespace rudder
