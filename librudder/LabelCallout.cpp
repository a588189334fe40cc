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
// The rows of a column are assigned again so many times at most where
// leaders to them run into each other.
constexpr size_t kAssignedAgain = 8;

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
                                CalloutSide side, int fan)
{
    const int blank = dc.TextExtent(QStringLiteral(" ")).width();
    const int h = dc.TextExtent(QStringLiteral("0")).height();
    // The leaders to the rows of a column turn a text's height before it;
    // they reach there from what they name far enough from it that a fan
    // of them to the rows of the room, or at least to as many rows as
    // labels, runs apart by twice a line's clearance.
    const Clearance clearance = ClearanceOf(dc);
    const int pitch = std::max(1, h + clearance.text.height());
    const int rows = std::max(fan, room.height() / pitch);
    const int spread = int(std::ceil(2 * clearance.line * rows));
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

std::optional<std::pair<double, double>> TurnsPast(const QPoint& point, const QRect& box, int reach, int turn)
{
    // The box grown by the reach, cut to the abscissae between the point
    // and the turn: the leaders that meet it end between the ordinates the
    // lines through its corners reach the turn at.
    const bool right = turn >= point.x();
    const QRectF grown = QRectF(box).adjusted(-reach, -reach, reach, reach);
    const double near = right ? std::max(grown.left(), point.x() + 1.0) : std::min(grown.right(), point.x() - 1.0);
    const double far = right ? std::min(grown.right(), double(turn)) : std::max(grown.left(), double(turn));
    if (right ? near > far : near < far)
        return std::nullopt;
    if (grown.contains(QPointF(point)))
        return std::pair(-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    double least = std::numeric_limits<double>::infinity();
    double greatest = -least;
    for (const double x : {near, far})
        for (const double y : {grown.top(), grown.bottom()}) {
            const double at = point.y() + (y - point.y()) * (turn - point.x()) / (x - point.x());
            least = std::min(least, at);
            greatest = std::max(greatest, at);
        }
    return std::pair(least, greatest);
}

std::vector<std::optional<size_t>> AssignRows(std::vector<RowWish> wishes, const std::vector<CalloutRow>& rows,
                                              int pitch, const QPoint& end, const Clash& clash)
{
    // The rows a label may take: from the top, each the first a pitch
    // below the one before.
    std::vector<size_t> spaced;
    for (size_t j = 0; j < rows.size(); ++j)
        if (spaced.empty() || rows[spaced.back()].baseline - rows[j].baseline >= pitch)
            spaced.push_back(j);
    // Each label its row, together as short as the leaders to them can
    // be: of two leaders that cross, the two leaders to each other's rows
    // are shorter together, so that no two cross where each may take the
    // other's row. A label left out costs more than any leader, so that
    // the column holds as many as it can; a row a label may not take,
    // more still.
    const size_t n = wishes.size();
    for (RowWish& wish : wishes)
        wish.barred.resize(rows.size(), false);
    const size_t m = spaced.size() + n;
    constexpr double kLeftOut = 1e12;
    constexpr double kBarred = 1e15;
    const auto cost = [&](size_t i, size_t s) {
        if (s >= spaced.size())
            return kLeftOut;
        const size_t j = spaced[s];
        if (!wishes[i].Takes(rows[j], j))
            return kBarred;
        return std::hypot(double(end.x() - wishes[i].from.x()),
                          double(rows[j].baseline + end.y() - wishes[i].from.y()));
    };
    std::vector<std::optional<size_t>> assigned(n);
    // Where two leaders still run into each other, the longer may not take
    // its row, and the rows are assigned again, a few times at most.
    for (size_t tried = 0; tried <= kAssignedAgain; ++tried) {
        const std::vector<size_t> matched = LeastCostAssignment(n, m, cost);
        for (size_t i = 0; i < n; ++i)
            assigned[i] = matched[i] < spaced.size() && cost(i, matched[i]) < kLeftOut
                              ? std::optional<size_t>(spaced[matched[i]])
                              : std::nullopt;
        bool clashing = false;
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b)
                if (assigned[a] && assigned[b] && clash(a, *assigned[a], b, *assigned[b])) {
                    const size_t longer = cost(a, size_t(std::find(spaced.begin(), spaced.end(), *assigned[a]) - spaced.begin()))
                                                  > cost(b, size_t(std::find(spaced.begin(), spaced.end(), *assigned[b]) - spaced.begin()))
                                              ? a
                                              : b;
                    wishes[longer].barred[*assigned[longer]] = true;
                    clashing = true;
                }
        if (!clashing)
            break;
    }
    return assigned;
}

std::vector<size_t> LeastCostAssignment(size_t n, size_t m, const std::function<double(size_t, size_t)>& cost)
{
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
        std::vector<bool> used(m + 1, false);
        do {
            used[column] = true;
            const size_t row = matchedRow[column];
            double delta = infinite;
            size_t next = 0;
            for (size_t j = 1; j <= m; ++j)
                if (!used[j]) {
                    const double reduced = cost(row - 1, j - 1) - u[row] - v[j];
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
