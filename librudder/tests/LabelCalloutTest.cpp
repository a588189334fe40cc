// The rows of a callout's column: as many labels placed as the rows they
// may take allow, and of those placings the one whose leaders are together
// the shortest, whether the column is sent fewer labels than it has rows
// or more, judged against every placing tried by brute force; the leaders
// kept apart; where the column stands, and which rows it has.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "LabelCallout.h"
#include "RecordingDevice.h"
#include "ViewFrame.h"

namespace {

using rudder::AssignRows;
using rudder::CalloutRow;
using rudder::RowWish;

constexpr int kPitch = 10;
const QPoint kEnd(500, 3);

double LeaderLength(const RowWish& wish, const CalloutRow& row)
{
    return std::hypot(double(kEnd.x() - wish.from.x()), double(row.baseline + kEnd.y() - wish.from.y()));
}

struct Placing {
    int placed = 0;
    double length = 0;
};

// The most labels placed, and their least total length, over every placing
// of the labels from the k-th on in the rows not yet taken.
Placing Best(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows, size_t k,
             std::vector<bool>& taken)
{
    if (k == wishes.size())
        return {};
    Placing best = Best(wishes, rows, k + 1, taken);
    for (size_t j = 0; j < rows.size(); ++j) {
        if (taken[j] || (!wishes[k].mayStandAmongOthers && rows[j].amongOthers))
            continue;
        taken[j] = true;
        Placing with = Best(wishes, rows, k + 1, taken);
        taken[j] = false;
        with.placed += 1;
        with.length += LeaderLength(wishes[k], rows[j]);
        if (with.placed > best.placed || (with.placed == best.placed && with.length < best.length))
            best = with;
    }
    return best;
}

TEST(CalloutRows, PlaceTheMostLabelsWithTheShortestLeaders)
{
    QRandomGenerator random(7);
    for (int trial = 0; trial < 400; ++trial) {
        // From the top, each row at least the pitch below the one before.
        std::vector<CalloutRow> rows;
        const int rowCount = random.bounded(1, 7);
        int baseline = 400;
        for (int j = 0; j < rowCount; ++j) {
            rows.push_back({baseline, random.bounded(0, 3) == 0});
            baseline -= kPitch + random.bounded(0, 30);
        }
        std::vector<RowWish> wishes;
        const int labelCount = random.bounded(1, 8);
        for (int i = 0; i < labelCount; ++i)
            wishes.push_back({QPoint(random.bounded(0, 400), random.bounded(-100, 500)), random.bounded(0, 2) == 0});

        const std::vector<std::optional<size_t>> assigned = AssignRows(wishes, rows, kPitch, kEnd);
        Placing found;
        std::vector<bool> used(rows.size(), false);
        for (size_t i = 0; i < wishes.size(); ++i)
            if (assigned[i]) {
                ASSERT_FALSE(used[*assigned[i]]) << "trial " << trial << ": row " << *assigned[i] << " twice";
                ASSERT_FALSE(!wishes[i].mayStandAmongOthers && rows[*assigned[i]].amongOthers) << "trial " << trial;
                used[*assigned[i]] = true;
                found.placed += 1;
                found.length += LeaderLength(wishes[i], rows[*assigned[i]]);
            }
        std::vector<bool> taken(rows.size(), false);
        const Placing best = Best(wishes, rows, 0, taken);
        EXPECT_EQ(found.placed, best.placed) << "trial " << trial << ": " << labelCount << " labels, " << rowCount
                                             << " rows";
        EXPECT_NEAR(found.length, best.length, 1e-6)
            << "trial " << trial << ": " << labelCount << " labels, " << rowCount << " rows";
    }
}

}  // namespace

namespace {

using rudder::KeepLeadersApart;
using rudder::LeaderStart;
using rudder::LeadersTakenForOthers;

constexpr double kApart = 3;
constexpr int kCrowded = 8;
// The texts' height, a quarter of which a leader's start may move along it
// to a whole point.
constexpr int kHeight = 8;

QPointF EndOf(const CalloutRow& row)
{
    return QPointF(kEnd.x(), row.baseline + kEnd.y());
}

double Cross(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

double PointToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF off = p - (a + t * ab);
    return std::hypot(off.x(), off.y());
}

// Whether each passes from one side of the other to the other.
bool Cross(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    return Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0;
}

// How near two segments come: none where they cross.
double SegmentsApart(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    return Cross(a, b, c, d) ? 0
                             : std::min({PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b),
                                         PointToSegment(d, a, b)});
}

// Whether two points stand as near as leaders from them start side by side.
bool Crowded(const QPointF& one, const QPointF& other)
{
    const QPointF apart = one - other;
    return std::hypot(apart.x(), apart.y()) < kCrowded;
}

// Where the leader to the row is drawn from: where the drawing puts its
// start beyond the point.
QPointF StartOf(const RowWish& wish, const CalloutRow& row)
{
    return LeaderStart(wish.from, EndOf(row).toPoint(), wish.start, kHeight).value_or(wish.from);
}

// The pairs of leaders, as drawn from their starts, too near: from points
// farther apart than the crowded, nearer than kApart; from crowded points,
// meeting within a unit.
int PairsTooNear(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows,
                 const std::vector<std::optional<size_t>>& assigned)
{
    int near = 0;
    for (size_t i = 0; i < wishes.size(); ++i)
        for (size_t k = i + 1; k < wishes.size(); ++k) {
            if (!assigned[i] || !assigned[k])
                continue;
            const QPointF a = StartOf(wishes[i], rows[*assigned[i]]), b = EndOf(rows[*assigned[i]]);
            const QPointF c = StartOf(wishes[k], rows[*assigned[k]]), d = EndOf(rows[*assigned[k]]);
            if (SegmentsApart(a, b, c, d) < (Crowded(wishes[i].from, wishes[k].from) ? 1 : kApart))
                ++near;
        }
    return near;
}

// Rows every two units, as a column's clear rows are, some among other
// items; the labels' points in a cluster far from the column, so that
// their leaders fan out side by side.
struct Fan {
    std::vector<CalloutRow> rows;
    std::vector<RowWish> wishes;
};

Fan RandomFan(QRandomGenerator& random, int leastSpread = 10, int start = 0)
{
    Fan fan;
    const int half = kPitch * random.bounded(2, 12);
    for (int baseline = half; baseline >= -half; baseline -= 2)
        fan.rows.push_back({baseline, random.bounded(0, 8) == 0});
    const int labels = random.bounded(2, 2 * half / kPitch);
    const int spread = random.bounded(leastSpread, 120);
    for (int i = 0; i < labels; ++i)
        fan.wishes.push_back({QPoint(random.bounded(0, spread), random.bounded(-spread, spread)),
                              random.bounded(0, 4) != 0, start});
    return fan;
}

TEST(CalloutLeaders, MoveApartWhereTheShortestRunTooNear)
{
    QRandomGenerator random(11);
    int nearBefore = 0;
    int nearAfter = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Fan fan = RandomFan(random);
        std::vector<std::optional<size_t>> assigned = AssignRows(fan.wishes, fan.rows, kPitch, kEnd);
        const std::vector<std::optional<size_t>> shortest = assigned;
        const int before = PairsTooNear(fan.wishes, fan.rows, assigned);
        const size_t left = KeepLeadersApart(fan.wishes, fan.rows, kPitch, kEnd, kApart, kCrowded, kHeight, assigned);
        const int after = PairsTooNear(fan.wishes, fan.rows, assigned);
        EXPECT_EQ(int(left), after) << "trial " << trial;
        EXPECT_LE(after, before) << "trial " << trial;
        nearBefore += before;
        nearAfter += after;
        for (size_t i = 0; i < assigned.size(); ++i) {
            ASSERT_EQ(assigned[i].has_value(), shortest[i].has_value()) << "trial " << trial << ": label " << i;
            if (!assigned[i])
                continue;
            EXPECT_TRUE(fan.wishes[i].mayStandAmongOthers || !fan.rows[*assigned[i]].amongOthers) << "trial " << trial;
            for (size_t k = i + 1; k < assigned.size(); ++k) {
                if (assigned[k]) {
                    EXPECT_GE(std::abs(fan.rows[*assigned[i]].baseline - fan.rows[*assigned[k]].baseline), kPitch)
                        << "trial " << trial << ": labels " << i << " and " << k;
                }
            }
        }
    }
    // Most fans drawn have labels for most rows: pairs too near remain
    // where a column has no row to spare.
    EXPECT_LT(nearAfter, nearBefore);
}

// Nodes a unit or two apart, whose leaders start beyond their marks: the
// whole points their starts are drawn from turn the order of leaders almost
// in line, so that two leaders fanning apart from the points cross as
// drawn. The pairs left too near are those of the leaders as drawn.
TEST(CalloutLeaders, WeighTheLeadersAsDrawnFromTheirStarts)
{
    QRandomGenerator random(5);
    for (int trial = 0; trial < 300; ++trial) {
        const Fan fan = RandomFan(random, 2, random.bounded(3, 8));
        std::vector<std::optional<size_t>> assigned = AssignRows(fan.wishes, fan.rows, kPitch, kEnd);
        const size_t left = KeepLeadersApart(fan.wishes, fan.rows, kPitch, kEnd, kApart, kCrowded, kHeight, assigned);
        EXPECT_EQ(int(left), PairsTooNear(fan.wishes, fan.rows, assigned)) << "trial " << trial;
    }
}

// A label's moves are weighed again only once a move changed a row they
// read: the rows come out as where every label's moves are weighed again
// each round, on fans packed full, whose moves push long runs of labels,
// and on sparse ones, from points crowded or apart.
TEST(CalloutLeaders, MovesWeighedAgainWhereMovedComeOutAsWeighedEveryRound)
{
    QRandomGenerator random(31);
    for (int trial = 0; trial < 300; ++trial) {
        Fan fan = RandomFan(random, random.bounded(2, 40), random.bounded(0, 6));
        // Long columns: a move reaches a few places, a push down a packed
        // run many.
        if (trial % 10 == 0) {
            const int half = kPitch * random.bounded(20, 60);
            fan.rows.clear();
            for (int baseline = half; baseline >= -half; baseline -= 2)
                fan.rows.push_back({baseline, random.bounded(0, 8) == 0});
            const int spread = random.bounded(20, 400);
            fan.wishes.clear();
            for (int i = random.bounded(half / kPitch, 2 * half / kPitch); i > 0; --i)
                fan.wishes.push_back({QPoint(random.bounded(0, spread), random.bounded(-spread, spread)),
                                      random.bounded(0, 4) != 0, random.bounded(0, 6)});
        }
        std::vector<std::optional<size_t>> whereMoved = AssignRows(fan.wishes, fan.rows, kPitch, kEnd);
        std::vector<std::optional<size_t>> everyRound = whereMoved;
        const size_t left = KeepLeadersApart(fan.wishes, fan.rows, kPitch, kEnd, kApart, kCrowded, kHeight, whereMoved);
        const size_t leftEveryRound = KeepLeadersApart(fan.wishes, fan.rows, kPitch, kEnd, kApart, kCrowded, kHeight,
                                                       everyRound, rudder::Reweigh::kEveryRound);
        EXPECT_EQ(whereMoved, everyRound) << "trial " << trial;
        EXPECT_EQ(left, leftEveryRound) << "trial " << trial;
    }
}

// One point behind another on the way to the column: the leader of the one
// behind runs by the other's point on the shortest rows, and clear of it
// a few rows away.
TEST(CalloutLeaders, TheLeaderOfAPointBehindAnotherPassesItClear)
{
    std::vector<CalloutRow> rows;
    for (int baseline = 110; baseline >= -110; baseline -= 2)
        rows.push_back({baseline, false});
    const std::vector<RowWish> wishes = {{QPoint(15, 46)}, {QPoint(51, 46)}};
    std::vector<std::optional<size_t>> assigned = AssignRows(wishes, rows, kPitch, kEnd);
    ASSERT_EQ(PairsTooNear(wishes, rows, assigned), 1);
    EXPECT_EQ(KeepLeadersApart(wishes, rows, kPitch, kEnd, kApart, kCrowded, kHeight, assigned), 0u);
    EXPECT_EQ(PairsTooNear(wishes, rows, assigned), 0);
    ASSERT_TRUE(assigned[0] && assigned[1]);
    EXPECT_GE(std::abs(rows[*assigned[0]].baseline - rows[*assigned[1]].baseline), kPitch);
}

// One point far behind a row of others on its way to the column: its
// leader runs by their starts whatever row it takes, and most of them
// stand many rows from its own. The pairs left too near are counted over
// the whole column, not only among the rows a move is weighed against.
TEST(CalloutLeaders, CountThePairsLeftTooNearOverTheWholeColumn)
{
    std::vector<CalloutRow> rows;
    for (int baseline = 200; baseline >= -200; baseline -= kPitch)
        rows.push_back({baseline, false});
    std::vector<RowWish> wishes = {{QPoint(-300, 0)}};
    for (int x = -280; x <= 100; x += 12)
        wishes.push_back({QPoint(x, 0)});
    std::vector<std::optional<size_t>> assigned = AssignRows(wishes, rows, kPitch, kEnd);
    const size_t left = KeepLeadersApart(wishes, rows, kPitch, kEnd, kApart, kCrowded, kHeight, assigned);
    EXPECT_GT(left, 0u);
    EXPECT_EQ(int(left), PairsTooNear(wishes, rows, assigned));
    for (const std::optional<size_t>& row : assigned)
        EXPECT_TRUE(row.has_value());
}

// A column planned again is given the rows worked out for it afresh,
// whatever columns were planned between and however little another
// differs from it: without the row a label took, one point a unit away,
// that row among other items or not for a label that may stand there or
// not, the points lying almost a unit off their marks, or off them
// another way, another pitch.
TEST(CalloutLeaders, AColumnPlannedAgainTakesTheRowsWorkedOutForItAlone)
{
    rudder::ForgetLabels();
    QRandomGenerator random(23);
    struct Planned {
        Fan fan;
        int pitch = kPitch;
        rudder::RememberedRows rows;
    };
    std::vector<Planned> columns;
    for (int trial = 0; trial < 40; ++trial) {
        const Fan fan = RandomFan(random);
        const std::vector<std::optional<size_t>> rowOf = AssignRows(fan.wishes, fan.rows, kPitch, kEnd);
        const auto placed = std::find_if(rowOf.begin(), rowOf.end(), [](const auto& row) { return row.has_value(); });
        if (placed == rowOf.end())
            continue;
        const size_t label = size_t(placed - rowOf.begin());
        const size_t row = **placed;
        const auto among = [&](bool rowAmongOthers, bool mayStandAmongOthers) {
            Fan alike = fan;
            alike.rows[row].amongOthers = rowAmongOthers;
            alike.wishes[label].mayStandAmongOthers = mayStandAmongOthers;
            return alike;
        };
        Fan withoutRow = fan;
        withoutRow.rows.erase(withoutRow.rows.begin() + std::ptrdiff_t(row));
        Fan moved = fan;
        moved.wishes[label].from += QPoint(0, 1);
        Fan offTheirMarks = fan;
        for (RowWish& wish : offTheirMarks.wishes)
            wish.lying = QPointF(wish.from) + QPointF(0.99, 0.99);
        for (const Fan& alike :
             {withoutRow, moved, offTheirMarks, among(true, false), among(true, true), among(false, false)})
            columns.push_back({alike, kPitch, {}});
        columns.push_back({fan, kPitch + 2, {}});
        // Crowded points whose leaders start beyond their marks: where the
        // nodes lie within their units turns the leaders' starts.
        const Fan crowded = RandomFan(random, 2, random.bounded(3, 8));
        for (const QPointF& off : {QPointF(0.99, 0.01), QPointF(0.01, 0.99)}) {
            Fan lying = crowded;
            for (RowWish& wish : lying.wishes)
                wish.lying = QPointF(wish.from) + off;
            columns.push_back({lying, kPitch, {}});
        }
    }
    for (Planned& column : columns) {
        column.rows.rowOf = AssignRows(column.fan.wishes, column.fan.rows, column.pitch, kEnd);
        column.rows.tooNear = KeepLeadersApart(column.fan.wishes, column.fan.rows, column.pitch, kEnd, kApart,
                                               kCrowded, kHeight, column.rows.rowOf);
    }
    for (int pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < columns.size(); ++k) {
            const Planned& column = columns[k];
            const rudder::RememberedRows planned =
                rudder::PlanRows(column.fan.wishes, column.fan.rows, column.pitch, kEnd, kApart, kCrowded, kHeight);
            EXPECT_EQ(planned.rowOf, column.rows.rowOf) << "pass " << pass << ": column " << k;
            EXPECT_EQ(planned.tooNear, column.rows.tooNear) << "pass " << pass << ": column " << k;
        }
    rudder::ForgetLabels();
}


// A node lying between whole units, its leader drawn from its mark, where
// the node lies rounded down: the leader starts from a whole point at least
// its start beyond the mark, and its line passes where the node lies within
// a tenth of a text's height, where it reads as pointing at the node. Texts
// at least 16 units tall leave a start four units to move along. Every
// other trial the node lies near the corner of its unit across the way to
// the end, 1.4 units off the line from its mark, with texts 12 units tall:
// only a start on the node's side passes within their tenth.
TEST(CalloutLeaders, PassWhereThePointLiesBetweenWholeUnits)
{
    QRandomGenerator random(17);
    for (int trial = 0; trial < 2000; ++trial) {
        const QPoint mark(random.bounded(0, 200), random.bounded(-200, 200));
        const bool across = trial % 2 == 1;
        // Otherwise most often far from its mark, up to a unit each way.
        const QPointF lying = across ? QPointF(mark) + QPointF(0.99, 0.99)
                                     : QPointF(mark.x() + 1 - random.generateDouble() * random.generateDouble(),
                                               mark.y() + 1 - random.generateDouble() * random.generateDouble());
        const QPoint point(int(std::floor(lying.x())), int(std::floor(lying.y())));
        const int reach = random.bounded(300, 500);
        const QPoint end = across ? mark + QPoint(reach, -reach) + QPoint(random.bounded(-9, 9), random.bounded(-9, 9))
                                  : QPoint(random.bounded(300, 600), random.bounded(-400, 400));
        const int start = random.bounded(3, 12);
        const int height = across ? 12 : random.bounded(16, 24);
        const std::optional<QPoint> from = LeaderStart(point, end, start, height, lying);
        ASSERT_TRUE(from) << "trial " << trial;
        const QLineF way(*from, end);
        const QPointF off = lying - way.p1();
        const double passes = std::fabs(off.x() * way.dy() - off.y() * way.dx()) / way.length();
        EXPECT_LE(passes, 0.1 * height) << "trial " << trial;
        EXPECT_GE(QLineF(point, *from).length(), start) << "trial " << trial;
    }
}

// Leaders a reader may take for another's: crossing another, or nearer
// than kApart to another from points farther apart than the crowded.
// Judged on random leaders in a small room, most of them near another,
// against the distances worked out here.
TEST(CalloutLeaders, TakenForOthersWhereTheyCrossOrRunNearFromPointsApart)
{
    QRandomGenerator random(23);
    int taken = 0;
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<QLine> leaders;
        std::vector<QPoint> points;
        const int count = random.bounded(2, 7);
        for (int i = 0; i < count; ++i) {
            const QPoint from(random.bounded(0, 40), random.bounded(0, 40));
            points.push_back(from);
            leaders.push_back({from + QPoint(random.bounded(0, 3), random.bounded(0, 3)),
                               QPoint(100, random.bounded(0, 40))});
        }
        std::vector<size_t> expected;
        for (size_t a = 0; a < leaders.size(); ++a)
            for (size_t b = 0; b < leaders.size(); ++b) {
                if (a == b)
                    continue;
                const QPointF p = leaders[a].p1(), q = leaders[a].p2(), r = leaders[b].p1(), s = leaders[b].p2();
                if (Cross(p, q, r, s) || (!Crowded(points[a], points[b]) && SegmentsApart(p, q, r, s) < kApart)) {
                    expected.push_back(a);
                    break;
                }
            }
        EXPECT_EQ(LeadersTakenForOthers(leaders, points, kApart, kCrowded), expected) << "trial " << trial;
        taken += int(expected.size());
    }
    EXPECT_GT(taken, 0);
}

// From crowded points, leaders start side by side: running near is no
// fault, crossing is.
TEST(CalloutLeaders, FromCrowdedPointsOnlyCrossingIsTakenForAnother)
{
    const std::vector<QPoint> crowded = {QPoint(0, 0), QPoint(0, 2)};
    EXPECT_TRUE(LeadersTakenForOthers({QLine(0, 0, 100, 0), QLine(0, 2, 100, 3)}, crowded, kApart, kCrowded).empty());
    EXPECT_EQ(LeadersTakenForOthers({QLine(0, 0, 100, 4), QLine(0, 2, 100, 0)}, crowded, kApart, kCrowded),
              (std::vector<size_t>{0, 1}));
    const std::vector<QPoint> apart = {QPoint(0, 0), QPoint(20, 1)};
    EXPECT_EQ(LeadersTakenForOthers({QLine(0, 0, 100, 0), QLine(20, 1, 100, 2)}, apart, kApart, kCrowded),
              (std::vector<size_t>{0, 1}));
    EXPECT_TRUE(LeadersTakenForOthers({QLine(0, 0, 100, 0), QLine(20, 5, 100, 6)}, apart, kApart, kCrowded).empty());
}

}  // namespace

namespace {

using rudder::CalloutColumn;
using rudder::CalloutPlace;
using rudder::CalloutRows;
using rudder::CalloutSide;

// A screen view a logical unit a pixel across, y growing upward as the
// views draw it, with the view's frame: the callout's room.
void OnAScreenView(const std::function<void(rudder::View& view)>& draw)
{
    RecordingDevice device(1000, 800);
    QPainter painter(&device);
    painter.setWindow(QRect(0, 800, 1000, -800));
    painter.setViewport(QRect(0, 0, 1000, 800));
    TY_TraceInfo options;
    options.Style.DrawingScale = 100;
    rudder::DrawView(&painter, &options, 2, draw);
}

// A right column stands beside the drawing where the room leaves it a place
// there; else at the room's side, over the drawing's right half or a
// little beside it; and nowhere where the room's side lies left of that.
TEST(CalloutColumn, StandsBesideTheDrawingOrAtTheRoomsSideWhereItLeavesNone)
{
    struct Case {
        const char* name;
        int drawingLeft;
        int drawingRight;
        bool placed;
        bool beside;
    };
    const Case cases[] = {{"room beside", 100, 500, true, true},
                          {"a little room beside", 100, 960, true, false},
                          {"over the drawing", 100, 1000, true, false},
                          {"no room at all", 960, 1000, false, false}};
    OnAScreenView([&](rudder::View& view) {
        const QRect room(0, 0, 1000, 800);
        const int width = view.dc.TextExtent(QStringLiteral("88")).width();
        int atTheSide = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const QRect drawing(QPoint(c.drawingLeft, 100), QPoint(c.drawingRight, 700));
            const std::optional<CalloutPlace> place =
                CalloutColumn(view.dc, drawing, room, width, CalloutSide::kRight);
            ASSERT_EQ(place.has_value(), c.placed);
            if (!place)
                continue;
            EXPECT_EQ(place->beside, c.beside);
            EXPECT_GT(place->left, drawing.center().x());
            EXPECT_LE(place->left + width, room.right());
            if (c.beside)
                EXPECT_GT(place->left, drawing.right() + width);
            else if (atTheSide == 0)
                atTheSide = place->left;
            else
                EXPECT_EQ(place->left, atTheSide);
        }
    });
}

// The numbers of a scale along the view stand in a band under the drawing.
// A column beyond the band's end takes no row level with it, where its
// number would read as the scale's, and the rows above and below it; a
// band up the view takes no row from a column beside it.
TEST(CalloutRows, NoneLevelWithTheNumbersOfAScaleAlongTheView)
{
    OnAScreenView([](rudder::View& view) {
        const QRect band(QPoint(100, 180), QPoint(700, 210));
        view.drawn.KeepBand(band);
        view.drawn.KeepBand(QRect(QPoint(90, 250), QPoint(110, 750)));
        view.drawn.FileAgain();
        const QString text = QStringLiteral("88");
        const QSize widest = view.dc.TextExtent(text);
        const QRect ink = view.dc.TextInk(0, 0, text);
        const int left = 850;
        const std::vector<CalloutRow> rows =
            CalloutRows(view, left, widest, ink, QRect(0, 0, 1000, 800), nullptr, left - 10, QSize(0, 0));
        int above = 0;
        int below = 0;
        for (const CalloutRow& row : rows) {
            const QRect placed = ink.translated(left, row.baseline);
            EXPECT_TRUE(placed.bottom() < band.top() || placed.top() > band.bottom()) << "row at " << row.baseline;
            above += placed.top() > band.bottom() ? 1 : 0;
            below += placed.bottom() < band.top() ? 1 : 0;
        }
        EXPECT_GT(above, 10);
        EXPECT_GT(below, 10);
    });
}

}  // namespace
