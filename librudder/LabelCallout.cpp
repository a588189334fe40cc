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

std::vector<int> CalloutColumns(const DeviceContext& dc, const QRect& drawing, const QRect& room, int width,
                                CalloutSide side)
{
    const int blank = dc.TextExtent(QStringLiteral(" ")).width();
    const int h = dc.TextExtent(QStringLiteral("0")).height();
    // The leaders to the rows of a column turn a text's height before it;
    // they reach there from what they name far enough from it to run apart
    // by twice a line's clearance to the farthest row of the room.
    const Clearance clearance = ClearanceOf(dc);
    const int pitch = std::max(1, h + clearance.text.height());
    const int spread = int(std::ceil(2 * clearance.line * room.height() / pitch));
    const int gap = std::max({2 * h, 4 * blank, h + spread});
    const int column = std::max(1, dc.TextExtent(QStringLiteral("000")).width() + 2 * blank);
    std::vector<int> lefts;
    if (side == CalloutSide::kRight) {
        for (int x = drawing.right() + gap; x + width <= room.right() - blank; x += column)
            lefts.push_back(x);
        if (lefts.empty() && room.right() - blank - width > drawing.center().x())
            lefts.push_back(room.right() - blank - width);
    } else {
        for (int right = drawing.left() - gap; right - width >= room.left() + blank; right -= column)
            lefts.push_back(right - width);
        if (lefts.empty() && room.left() + blank + width < drawing.center().x())
            lefts.push_back(room.left() + blank);
    }
    return lefts;
}

std::vector<CalloutRow> CalloutRows(const View& view, int left, const QSize& widest, const QRect& ink,
                                    const QRect& room, const Suits* elsewhere, int turn)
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
        const QRect way(QPoint(std::min(turn, placed.left()), placed.top()),
                        QPoint(std::max(turn, placed.right()), placed.bottom()));
        if (ReadsClearWithin(view, way, clearance, room))
            rows.push_back({y, elsewhere && (*elsewhere)(LabelBox(place, widest))});
    }
    return rows;
}

std::vector<std::optional<size_t>> AssignRows(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows,
                                              int pitch)
{
    // Row by row from the top, the least cost of the labels so far with the
    // last of them placed in the row, or none placed (the last column); a
    // label left out costs more than any distance, so that the column holds
    // as many as it can.
    const size_t n = wishes.size();
    const size_t m = rows.size();
    constexpr qint64 kInfinite = std::numeric_limits<qint64>::max() / 4;
    constexpr qint64 kLeftOut = qint64(1) << 40;
    const size_t none = m;
    // The last row above row j a label may stand in before one in row j.
    std::vector<std::ptrdiff_t> above(m);
    for (size_t j = 0, k = 0; j < m; ++j) {
        while (k < m && rows[k].baseline >= rows[j].baseline + pitch)
            ++k;
        above[j] = std::ptrdiff_t(k) - 1;
    }
    std::vector<qint64> cost(m + 1, kInfinite);
    cost[none] = 0;
    // Where each label's best choice came from: the row, or none.
    std::vector<std::vector<size_t>> from(n, std::vector<size_t>(m + 1, none));
    for (size_t i = 0; i < n; ++i) {
        std::vector<qint64> next(m + 1, kInfinite);
        // Left out: the last row stays.
        for (size_t j = 0; j <= m; ++j)
            if (cost[j] < kInfinite) {
                next[j] = cost[j] + kLeftOut;
                from[i][j] = j;
            }
        // In row j, after the best of the rows above it or none.
        qint64 best = cost[none];
        size_t bestRow = none;
        std::ptrdiff_t scanned = -1;
        for (size_t j = 0; j < m; ++j) {
            for (; scanned < above[j]; ++scanned)
                if (cost[size_t(scanned + 1)] < best) {
                    best = cost[size_t(scanned + 1)];
                    bestRow = size_t(scanned + 1);
                }
            if (best >= kInfinite || (rows[j].amongOthers && !wishes[i].mayStandAmongOthers))
                continue;
            const qint64 placed = best + std::abs(qint64(rows[j].baseline) - wishes[i].baseline);
            if (placed < next[j]) {
                next[j] = placed;
                from[i][j] = bestRow;
            }
        }
        cost = next;
    }
    // Back from the cheapest end: a label placed came from another row than
    // its own (a row above, or none), one left out from its own.
    size_t row = size_t(std::min_element(cost.begin(), cost.end()) - cost.begin());
    std::vector<std::optional<size_t>> assigned(n);
    for (size_t i = n; i-- > 0;) {
        const size_t came = from[i][row];
        if (came != row) {
            assigned[i] = row;
            row = came;
        }
    }
    return assigned;
}

}  // namespace rudder
