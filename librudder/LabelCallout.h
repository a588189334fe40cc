// Where the labels of a view's callout go: columns beside the box of what
// the view numbers, on the right and on the left, as far out as the view's
// room reaches (its window; on a page, also the room the page leaves right
// of it), each a column of rows a quarter of a text's height apart. The
// labels of one side take the rows of its column nearest the drawing where
// they read clear, in the order of what they name from the top, each as
// level with what it names as the others leave it; a leader from what it
// names to each, no two crossing (LabelSheet.h writes them). On screen the
// callout stands within the window beside the drawing; on paper beside it
// on the page.
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "DrawnItems.h"
#include "LabelSheet.h"

namespace rudder {

// The room a view's callout may take (logical units): its window, and on a
// page what the page's room leaves right of the window and below it.
QRect CalloutRoom(const View& view);

enum class CalloutSide { kRight, kLeft };

// The columns of a side for texts up to `width` wide: where their texts
// begin, nearest the drawing first. The first stands beside the drawing two
// texts' height (at least four blanks), or a text's height more than a fan
// of leaders to every row of the room (or as many as there are labels)
// needs to run apart, each next one the width of a
// number of three digits and two blanks farther out; where the drawing
// leaves no room on the side, one column at the room's side.
std::vector<int> CalloutColumns(const DeviceContext& dc, const QRect& drawing, const QRect& room, int width,
                                CalloutSide side, int fan);

// A row of a column where a text of the widest extent reads clear: its
// baseline, and whether its box stands within another item (a zone),
// where a zone's number reads as that zone's.
struct CalloutRow {
    int baseline = 0;
    bool amongOthers = false;
};

// The rows of the column beginning at `left` for texts whose ink, written
// from the origin, reaches as far as `ink` and whose extent is `widest`,
// from the top of the room down: where the ink, and the way to it level
// from the abscissa `turn`, where a leader turns into it, read clear.
std::vector<CalloutRow> CalloutRows(const View& view, int left, const QSize& widest, const QRect& ink,
                                    const QRect& room, const Suits* elsewhere, int turn);

// The ordinates where a straight leader from the point to the abscissa
// `turn` would end that run within `reach` of the box: from the least to
// the greatest, none where no such leader does.
std::optional<std::pair<double, double>> TurnsPast(const QPoint& point, const QRect& box, int reach, int turn);

// The row for each label (none for those the column cannot hold), given
// the point its leader starts from, whether it may stand among other items
// and the rows it may not take (none, or one flag a row): rows at least
// the pitch apart, as many labels as the column holds, the leaders from
// the points to where they turn level into their labels, `end` from the
// rows' baselines, as short as they can be together; none running into
// another (`clash`), where the rows let them.
struct RowWish {
    QPoint from;
    bool mayStandAmongOthers = true;
    std::vector<bool> barred{};
    bool Takes(const CalloutRow& row, size_t index) const
    {
        return (mayStandAmongOthers || !row.amongOthers) && (barred.empty() || !barred[index]);
    }
};
// Whether the leaders of labels a and b to rows ra and rb run into each
// other.
using Clash = std::function<bool(size_t a, size_t ra, size_t b, size_t rb)>;
std::vector<std::optional<size_t>> AssignRows(std::vector<RowWish> wishes, const std::vector<CalloutRow>& rows,
                                              int pitch, const QPoint& end, const Clash& clash);

// The column of each of n rows (m of them at least) of the least cost in
// all, each column taken by one row at most.
std::vector<size_t> LeastCostAssignment(size_t n, size_t m, const std::function<double(size_t, size_t)>& cost);

}  // namespace rudder
