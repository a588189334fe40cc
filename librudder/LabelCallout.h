// Where the labels of a view's callout go: a column beside the box of what
// the view numbers, on the right and on the left, as far out as the view's
// room reaches (its window; on a page, also the room the page leaves right
// of it), of rows a quarter of a text's height apart. The labels of one
// side take the rows of its column where they read clear, as many as it
// holds, assigned so that the straight leaders from what they name to
// them are together as short as they can be, which no two cross
// (LabelSheet.h writes them). On screen the callout stands within the
// window beside the drawing; on paper beside it on the page.
#pragma once

#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "DrawnItems.h"
#include "LabelMemory.h"
#include "LabelSheet.h"

namespace rudder {

// The room a view's callout may take (logical units): its window, and on a
// page what the page's room leaves right of the window and below it.
QRect CalloutRoom(const View& view);

enum class CalloutSide { kRight, kLeft };

// Where the texts of a side's column for texts whose ink reaches `width` from
// where they begin, begin:
// beside the drawing two texts' height (at least four blanks), or a text's
// height more than a fan of leaders to every row of the room needs to run
// apart; where the drawing leaves no room on the side, at the room's side,
// not beside it; none where the room has none.
struct CalloutPlace {
    int left = 0;
    bool beside = true;
};
std::optional<CalloutPlace> CalloutColumn(const DeviceContext& dc, const QRect& drawing, const QRect& room, int width,
                                          CalloutSide side);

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
// from the abscissa `end`, where the leaders end, read clear, and no text
// stands within `endClear` across and up of a leader's end.
std::vector<CalloutRow> CalloutRows(const View& view, int left, const QSize& widest, const QRect& ink,
                                    const QRect& room, const Suits* elsewhere, int end, const QSize& endClear);

// The rows labels are assigned to: from the top, each the first a pitch
// below the one before.
std::vector<size_t> SpacedRows(const std::vector<CalloutRow>& rows, int pitch);

// The row for each label (none for those the column cannot hold), given
// the point its leader starts from and whether it may stand among other
// items: rows at least the pitch apart, as many labels as the column
// holds, the straight leaders from the points to `end` from the rows'
// baselines as short as they can be together.
struct RowWish {
    QPoint from;
    bool mayStandAmongOthers = true;
    // How far beyond the point its leader starts.
    int start = 0;
    // Where what the point names lies, where the point is rounded from it:
    // its leader's line passes near enough it to point at it.
    std::optional<QPointF> lying{};
};
std::vector<std::optional<size_t>> AssignRows(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows,
                                              int pitch, const QPoint& end);

// Where a leader from the point to the end starts: the whole point of
// logical units nearest the line between them, from `start` beyond the
// point to a quarter of a text's `height` farther, so that the leader points
// at what it names; none where the end lies nearer than that. Where the
// point is rounded from where what it names lies (`lying`), and the line
// from that start would pass that farther than a tenth of the height, where
// a leader no longer reads as pointing at it, the start whose line passes
// nearest it instead.
std::optional<QPoint> LeaderStart(const QPoint& point, const QPoint& end, int start, int height,
                                  const std::optional<QPointF>& lying = std::nullopt);

// Leaders to rows far off from points almost in line with them pass each
// other within a hair, whichever of the two rows each takes. Where two
// assigned leaders run nearer each other than `apart`, from points at least
// `crowded` apart, one of them moves to the free row nearest to it from which
// its leader keeps `apart` from every other (and crosses none); where no row
// does, they stay. The leaders are weighed as drawn, each from where
// LeaderStart puts its start for texts `height` tall: from crowded points,
// whole units of a start turn the order of leaders almost in line. A
// label's moves are weighed again once a move changed a row they read
// (`kWhereMoved`), or, to check that, each round (`kEveryRound`): the
// rows come out the same.
enum class Reweigh { kWhereMoved, kEveryRound };
size_t KeepLeadersApart(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows, int pitch,
                        const QPoint& end, double apart, int crowded, int height,
                        std::vector<std::optional<size_t>>& assigned, Reweigh reweigh = Reweigh::kWhereMoved);

// The leaders, each drawn from its point, that a reader may take for
// another's: those that cross another, and those that run nearer than
// `apart` to another from a point at least `crowded` away (from crowded
// points, leaders start side by side). Their places in the list.
std::vector<size_t> LeadersTakenForOthers(const std::vector<QLine>& leaders, const std::vector<QPoint>& points,
                                          double apart, int crowded);

// The rows assigned to the labels and moved to keep their leaders apart
// (AssignRows, KeepLeadersApart), and the pairs still too near: worked
// out once for the same wishes, rows and bounds while they are remembered
// (RememberedColumn in LabelMemory.h), since a view's callout is planned
// again for each set of its labels, and at each paint.
RememberedRows PlanRows(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows, int pitch,
                        const QPoint& end, double apart, int crowded, int height);

// The cost of each row at each column, row by row: each worked out once,
// since the least cost assignment reads them many times over.
struct CostMatrix {
    size_t rows = 0;
    size_t columns = 0;
    std::vector<double> costs;

    double& At(size_t row, size_t column) { return costs[row * columns + column]; }
    double At(size_t row, size_t column) const { return costs[row * columns + column]; }
};

// The column of each row (as many columns as rows at least) of the least
// cost in all, each column taken by one row at most.
std::vector<size_t> LeastCostAssignment(const CostMatrix& costs);

}  // namespace rudder
