#include "LabelCallout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

#include "LabelPlaces.h"
#include "LabelSearch.h"
#include "ViewFrame.h"

namespace rudder {

namespace {

// The rows of a column, by quarters of a text's height.
constexpr int kRowsPerHeight = 4;

}  // namespace

QRect CalloutRoom(const View& view)
{
    const QRect window = view.dc.Window().normalized();
    const QPainter& painter = view.dc.Painter();
    if (!painter.hasClipping())
        return window;
    // On a page, the room the page leaves right of the window and below
    // it: the drawing is alone on its page.
    const QRect clip = painter.clipBoundingRect().normalized().toAlignedRect();
    return QRect(QPoint(window.left(), std::min(window.top(), clip.top())),
                 QPoint(std::max(window.right(), clip.right()), window.bottom()));
}

std::optional<int> CalloutColumn(const DeviceContext& dc, const QRect& drawing, const QRect& room, int width,
                                 CalloutSide side)
{
    const int blank = dc.TextExtent(QStringLiteral(" ")).width();
    const int h = dc.TextExtent(QStringLiteral("0")).height();
    // The leaders reach the column from what they name far enough from it
    // that a fan of them to the rows of the room runs apart by twice a
    // line's clearance.
    const Clearance clearance = ClearanceOf(dc);
    const int pitch = std::max(1, h + clearance.text.height());
    const int spread = int(std::ceil(2 * clearance.line * (room.height() / pitch)));
    const int gap = std::max({2 * h, 4 * blank, h + spread});
    // The texts keep a blank from the room's sides, and at least a line's
    // clearance, which their rows read clear within.
    const int edge = std::max(blank, int(std::ceil(clearance.line)) + 1);
    if (side == CalloutSide::kRight) {
        const int beside = std::max(drawing.right() + gap, room.left() + edge);
        if (beside + width <= room.right() - edge)
            return beside;
        if (room.right() - edge - width > drawing.center().x())
            return room.right() - edge - width;
    } else {
        const int beside = std::min(drawing.left() - gap, room.right() - edge);
        if (beside - width >= room.left() + edge)
            return beside - width;
        if (room.left() + edge + width < drawing.center().x())
            return room.left() + edge;
    }
    return std::nullopt;
}

std::vector<CalloutRow> CalloutRows(const View& view, int left, const QSize& widest, const QRect& ink,
                                    const QRect& room, const Suits* elsewhere, int end, const QSize& endClear)
{
    const Clearance clearance = ClearanceOf(view.dc);
    const int h = widest.height();
    const int step = std::max(1, h / kRowsPerHeight);
    std::vector<CalloutRow> rows;
    // From the top: the box of a text written at a baseline reaches a
    // quarter of its height below it and the rest above.
    for (int y = room.bottom() - (3 * h) / 4; y - h / 4 >= room.top(); y -= step) {
        const QPoint place(left, y);
        const QRect placed = ink.translated(place);
        const QRect way(QPoint(std::min(end, placed.left()), placed.top()),
                        QPoint(std::max(end, placed.right()), placed.bottom()));
        const QRect leaderEnd(QPoint(end, placed.center().y()), QSize(1, 1));
        if (ReadsClearWithin(view, way, clearance, room) && !view.drawn.AnyNearer(leaderEnd, 0, endClear))
            rows.push_back({y, elsewhere && (*elsewhere)(LabelBox(place, widest))});
    }
    return rows;
}

std::vector<std::optional<size_t>> AssignRows(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows,
                                              int pitch, const QPoint& end)
{
    // The rows a label may take: from the top, each the first a pitch
    // below the one before.
    std::vector<size_t> spaced;
    for (size_t j = 0; j < rows.size(); ++j)
        if (spaced.empty() || rows[spaced.back()].baseline - rows[j].baseline >= pitch)
            spaced.push_back(j);
    // A label left out costs more than any leader, so that the column
    // holds as many as it can; a row a label may not take, more still.
    const size_t n = wishes.size();
    const size_t r = spaced.size();
    constexpr double kLeftOut = 1e12;
    constexpr double kBarred = 1e15;
    const auto cost = [&](size_t i, size_t s) {
        const size_t j = spaced[s];
        if (!wishes[i].mayStandAmongOthers && rows[j].amongOthers)
            return kBarred;
        return std::hypot(double(end.x() - wishes[i].from.x()),
                          double(rows[j].baseline + end.y() - wishes[i].from.y()));
    };
    // Matched over the fewer of the labels and the rows, each of them to
    // one of the more or to none, which costs kLeftOut: a label left out
    // and a row left empty cost the same, so that either way the total is
    // the leaders' length and kLeftOut for each label not placed, less a
    // constant. The assignment costs the square of the fewer times the
    // more: a column holds a few dozen rows, a crowded drawing may send it
    // hundreds of labels.
    const bool byLabel = n <= r;
    const size_t fewer = byLabel ? n : r;
    const size_t more = byLabel ? r : n;
    CostMatrix costs{fewer, more + fewer, std::vector<double>(fewer * (more + fewer), kLeftOut)};
    for (size_t a = 0; a < fewer; ++a)
        for (size_t b = 0; b < more; ++b)
            costs.At(a, b) = byLabel ? cost(a, b) : cost(b, a);
    const std::vector<size_t> matched = LeastCostAssignment(costs);
    std::vector<std::optional<size_t>> assigned(n);
    for (size_t a = 0; a < fewer; ++a)
        if (matched[a] < more && costs.At(a, matched[a]) < kLeftOut)
            assigned[byLabel ? a : matched[a]] = spaced[byLabel ? matched[a] : a];
    return assigned;
}

std::vector<size_t> LeastCostAssignment(const CostMatrix& costs)
{
    const size_t n = costs.rows;
    const size_t m = costs.columns;
    // The Hungarian method, row by row: potentials u of the rows and v of
    // the columns, and the row each column is matched to (0 for none,
    // rows and columns counted from 1).
    const double infinite = std::numeric_limits<double>::infinity();
    std::vector<double> u(n + 1, 0), v(m + 1, 0);
    std::vector<size_t> matchedRow(m + 1, 0), way(m + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        matchedRow[0] = i;
        size_t column = 0;
        std::vector<double> least(m + 1, infinite);
        // Bytes rather than bits: the loops below read it for every column.
        std::vector<char> used(m + 1, false);
        do {
            used[column] = true;
            const size_t row = matchedRow[column];
            double delta = infinite;
            size_t next = 0;
            for (size_t j = 1; j <= m; ++j)
                if (!used[j]) {
                    const double reduced = costs.At(row - 1, j - 1) - u[row] - v[j];
                    if (reduced < least[j]) {
                        least[j] = reduced;
                        way[j] = column;
                    }
                    if (least[j] < delta) {
                        delta = least[j];
                        next = j;
                    }
                }
            for (size_t j = 0; j <= m; ++j)
                if (used[j]) {
                    u[matchedRow[j]] += delta;
                    v[j] -= delta;
                } else {
                    least[j] -= delta;
                }
            column = next;
        } while (matchedRow[column] != 0);
        do {
            const size_t before = way[column];
            matchedRow[column] = matchedRow[before];
            column = before;
        } while (column != 0);
    }
    std::vector<size_t> columnOf(n, m);
    for (size_t j = 1; j <= m; ++j)
        if (matchedRow[j] != 0)
            columnOf[matchedRow[j] - 1] = j - 1;
    return columnOf;
}

}  // namespace rudder
