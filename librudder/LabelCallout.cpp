#include "LabelCallout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

#include "LabelPlaces.h"
#include "LabelSearch.h"
#include "ViewFrame.h"

namespace rudder {

namespace {

// The rows of a column, by quarters of a text's height.
constexpr int kRowsPerHeight = 4;

// A leader reads as pointing at a point its line passes within this share
// of a text's height.
constexpr double kLeaderAimShare = 0.1;

// Whether the boxes around two leaders stand `reach` or more apart, across
// or up: such leaders neither cross nor run nearer than `reach`, as most of
// a column's do.
bool LeaderBoxesApart(const QLine& one, const QLine& other, double reach)
{
    const auto apart = [reach](int oneLow, int oneHigh, int otherLow, int otherHigh) {
        return std::max(oneLow, otherLow) - std::min(oneHigh, otherHigh) >= reach;
    };
    return apart(std::min(one.x1(), one.x2()), std::max(one.x1(), one.x2()), std::min(other.x1(), other.x2()),
                 std::max(other.x1(), other.x2()))
        || apart(std::min(one.y1(), one.y2()), std::max(one.y1(), one.y2()), std::min(other.y1(), other.y2()),
                 std::max(other.y1(), other.y2()));
}

// Whether two leaders' points stand nearer than `crowded`: their leaders
// start side by side.
bool LeaderPointsCrowded(const QPoint& one, const QPoint& other, int crowded)
{
    return SquaredDistance(one, other) < qint64(crowded) * crowded;
}

// The leader drawn to the row, from where its start is put; from the point
// where the row lies too near for a start.
QLine LeaderOf(const RowWish& wish, const CalloutRow& row, const QPoint& end, int height)
{
    const QPoint to(end.x(), row.baseline + end.y());
    return QLine(LeaderStart(wish.from, to, wish.start, height, wish.lying).value_or(wish.from), to);
}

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

std::optional<CalloutPlace> CalloutColumn(const DeviceContext& dc, const QRect& drawing, const QRect& room,
                                          int width, CalloutSide side)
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
            return CalloutPlace{beside};
        if (room.right() - edge - width > drawing.center().x())
            return CalloutPlace{room.right() - edge - width, false};
    } else {
        const int beside = std::min(drawing.left() - gap, room.right() - edge);
        if (beside - width >= room.left() + edge)
            return CalloutPlace{beside - width};
        if (room.left() + edge + width < drawing.center().x())
            return CalloutPlace{room.left() + edge, false};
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
    // A number level with the numbers of a scale along the view, though
    // beyond its band, reads as one of them, the more where it stands at
    // the place of its value.
    const auto levelWithAScale = [&](const QRect& placed) {
        const std::vector<QRect>& bands = view.drawn.Bands();
        return std::any_of(bands.begin(), bands.end(), [&](const QRect& band) {
            return band.width() > band.height() && placed.top() <= band.bottom() && band.top() <= placed.bottom();
        });
    };
    // From the top: the box of a text written at a baseline reaches a
    // quarter of its height below it and the rest above.
    for (int y = room.bottom() - (3 * h) / 4; y - h / 4 >= room.top(); y -= step) {
        const QPoint place(left, y);
        const QRect placed = ink.translated(place);
        const QRect way(QPoint(std::min(end, placed.left()), placed.top()),
                        QPoint(std::max(end, placed.right()), placed.bottom()));
        const QRect leaderEnd(QPoint(end, placed.center().y()), QSize(1, 1));
        if (ReadsClearWithin(view, way, clearance, room) && !view.drawn.AnyNearer(leaderEnd, 0, endClear)
            && !levelWithAScale(placed))
            rows.push_back({y, elsewhere && (*elsewhere)(LabelBox(place, widest))});
    }
    return rows;
}

std::optional<QPoint> LeaderStart(const QPoint& point, const QPoint& end, int start, int height,
                                  const std::optional<QPointF>& lying)
{
    const QLineF line(point, end);
    const double length = line.length();
    if (length <= start + height / 2)
        return std::nullopt;
    const int farthest = start + std::max(1, height / 4);
    const QPointF along = (QPointF(end) - QPointF(point)) / length;
    std::vector<QPoint> starts;
    for (int d = start; d <= farthest; ++d) {
        const QPointF at = QPointF(point) + d * along;
        for (const QPoint& tried : {QPoint(int(std::floor(at.x())), int(std::floor(at.y()))),
                                    QPoint(int(std::ceil(at.x())), int(std::floor(at.y()))),
                                    QPoint(int(std::floor(at.x())), int(std::ceil(at.y()))),
                                    QPoint(int(std::ceil(at.x())), int(std::ceil(at.y())))}) {
            const double from = QPointF::dotProduct(QPointF(tried - point), along);
            if (from >= start && from <= farthest)
                starts.push_back(tried);
        }
    }
    if (starts.empty())
        return std::nullopt;
    // How far a whole point lies off the line, and how far the line from a
    // start to the end passes from where the point lies.
    const auto off = [&](const QPoint& tried) {
        const QPointF o = QPointF(tried - point);
        return std::fabs(o.x() * along.y() - o.y() * along.x());
    };
    const auto passes = [&](const QPoint& tried) {
        const QPointF o = *lying - QPointF(tried);
        const QPointF way = QPointF(end - tried);
        return std::fabs(o.x() * way.y() - o.y() * way.x()) / std::hypot(way.x(), way.y());
    };
    const auto nearest = [&](const auto& distance) {
        return *std::min_element(starts.begin(), starts.end(),
                                 [&](const QPoint& a, const QPoint& b) { return distance(a) < distance(b); });
    };
    const QPoint best = nearest(off);
    if (!lying || passes(best) <= kLeaderAimShare * height)
        return best;
    return nearest(passes);
}

std::vector<size_t> SpacedRows(const std::vector<CalloutRow>& rows, int pitch)
{
    std::vector<size_t> spaced;
    for (size_t j = 0; j < rows.size(); ++j)
        if (spaced.empty() || rows[spaced.back()].baseline - rows[j].baseline >= pitch)
            spaced.push_back(j);
    return spaced;
}

std::vector<std::optional<size_t>> AssignRows(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows,
                                              int pitch, const QPoint& end)
{
    const std::vector<size_t> spaced = SpacedRows(rows, pitch);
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

namespace {

// The rows of a column's labels as they are moved to keep their leaders
// apart: a move takes one label to another row, and pushes the labels on
// its way on to the next rows that keep the pitch, or swaps two labels'
// rows. How far a pair of leaders falls short of running apart is what the
// moves lessen, so that a pair comes apart by moves of a row each.
class LeaderFan {
public:
    LeaderFan(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows, int pitch, const QPoint& end,
              double apart, int crowded, int height, std::vector<std::optional<size_t>>& assigned, Reweigh reweigh)
        : wishes_(wishes), rows_(rows), pitch_(pitch), end_(end), apart_(apart),
          crowded_(crowded), reach_(int(std::ceil(std::max(apart, 1.0)))), rowOf_(assigned),
          height_(height), reweigh_(reweigh)
    {
        for (size_t k = 0; k < rowOf_.size(); ++k)
            if (rowOf_[k])
                byRow_.push_back(k);
        placeOf_.resize(rowOf_.size());
        movedTo_.resize(rowOf_.size());
        SortByRow();
        leaders_.resize(rowOf_.size() * rows_.size());
    }

    // Moves labels while a move leaves fewer pairs crossing or too near, or
    // as many falling less short, a few times a label too near at the
    // first at the most; the pairs still too near. Each move is weighed
    // against the labels a few places either way, whose leaders are the
    // ones it may bring near or part; a label's best move is weighed again
    // only once a move changed a row among the places it read, so that a
    // round costs about in proportion to the labels a move reaches, not to
    // the column.
    size_t Spread()
    {
        std::vector<Weighed> weighed(rowOf_.size());
        size_t tooNear = 0;
        for (const size_t label : byRow_)
            tooNear += Weigh(label, weighed[label]) ? 1 : 0;
        const size_t rounds = kMovesPerLabel * tooNear;
        for (size_t round = 0; round < rounds; ++round) {
            const Move* best = nullptr;
            for (const size_t label : byRow_) {
                Weighed& its = weighed[label];
                if (!its.fresh)
                    Weigh(label, its);
                if (its.best && (!best || Preferred(*its.best, *best)))
                    best = &*its.best;
            }
            if (!best)
                break;
            Apply(*best, weighed);
        }
        return PairsTooNear();
    }

private:
    static constexpr size_t kMovesPerLabel = 4;
    // How many places away in the order of rows a label swaps with, and
    // the labels a move is weighed against: leaders assigned by their
    // least total length run in about the order of their rows, so that a
    // leader farther off seldom comes near one moved a few rows.
    static constexpr size_t kReach = 8;
    // The least a move lessens the shortfall by.
    static constexpr double kLeast = 1e-3;

    // How near two leaders run: whether they cross, and how far they fall
    // short of running apart.
    struct PairNearness {
        bool cross = false;
        double shortOf = 0;

        bool TooNear() const { return cross || shortOf > 0; }
    };

    // The pairs of leaders that cross, those too near, and how far they
    // fall short in all: fewer crossings first, then fewer pairs too near.
    struct Nearness {
        qint64 crossings = 0;
        qint64 pairs = 0;
        double shortfall = 0;

        bool Below(const Nearness& other) const
        {
            if (crossings != other.crossings)
                return crossings < other.crossings;
            return pairs < other.pairs || (pairs == other.pairs && shortfall < other.shortfall - kLeast);
        }
        void Add(const PairNearness& pair, int sign)
        {
            crossings += pair.cross ? sign : 0;
            pairs += pair.TooNear() ? sign : 0;
            shortfall += sign * pair.shortOf;
        }
    };

    // A move, and how it changes the nearness of the pairs it is weighed
    // against.
    struct Move {
        std::vector<std::pair<size_t, size_t>> labelsToRows;
        Nearness change;
    };

    // The first and the last of the places in the order of rows whose
    // rows a weighing read.
    struct Places {
        size_t first = 0;
        size_t last = 0;

        void Read(size_t place)
        {
            first = std::min(first, place);
            last = std::max(last, place);
        }
    };
    // A label's best move as last weighed, none where it is not too near
    // or no move lessens the nearness, and the places its weighing read:
    // it holds until a move changes the row of one of them.
    struct Weighed {
        bool fresh = false;
        std::optional<Move> best;
        Places read;
    };

    // Of two moves that lessen the nearness, the one that lessens it more,
    // or as much with shorter leaders.
    bool Preferred(const Move& move, const Move& other) const
    {
        return move.change.Below(other.change)
            || (!other.change.Below(move.change) && Length(move) < Length(other));
    }

    // The label's best move weighed, and the places read; whether the
    // label is too near another.
    bool Weigh(size_t label, Weighed& its) const
    {
        its = {true, std::nullopt, {placeOf_[label], placeOf_[label]}};
        const auto readWithinReach = [&](size_t place) {
            const auto [first, end] = WithinReach(place);
            its.read.Read(first);
            its.read.Read(end - 1);
        };
        readWithinReach(placeOf_[label]);
        if (!TooNearAny(label))
            return false;
        for (Move& move : MovesOf(label, its.read)) {
            for (const auto& [moved, row] : move.labelsToRows) {
                readWithinReach(placeOf_[moved]);
                readWithinReach(PlaceOfRow(row));
            }
            move.change = Change(move);
            if (move.change.Below(Nearness{}) && (!its.best || Preferred(move, *its.best)))
                its.best = std::move(move);
        }
        return true;
    }

    // Each leader worked out once, when first weighed: the moves weigh a
    // label's leaders to the rows near its own many times over, and to the
    // others seldom or never.
    const QLine& LeaderAt(size_t label, size_t row) const
    {
        std::optional<QLine>& leader = leaders_[label * rows_.size() + row];
        if (!leader)
            leader = LeaderOf(wishes_[label], rows_[row], end_, height_);
        return *leader;
    }

    // How near the leader of one label to a row runs to another's at its
    // row, each worked out once for the row the other label stands at: the
    // moves weigh the same leaders against the others' round after round,
    // and only a few labels move in a round.
    PairNearness Near(size_t one, size_t oneRow, size_t other, size_t otherRow) const
    {
        const size_t key = (one * rows_.size() + oneRow) * rowOf_.size() + other;
        auto [known, first] = near_.try_emplace(key);
        if (first || known->second.otherRow != otherRow)
            known->second = {otherRow, Worked(one, oneRow, other, otherRow)};
        return known->second.nearness;
    }

    // Leaders from crowded points start side by side and only may not
    // cross, nor meet within the unit a leader drawn may stand off its
    // line; a pair that crosses weighs more than one that meets, which
    // whole units of their starts may leave no row to part.
    PairNearness Worked(size_t one, size_t oneRow, size_t other, size_t otherRow) const
    {
        const QLine& its = LeaderAt(one, oneRow);
        const QLine& theirs = LeaderAt(other, otherRow);
        const double distance = SegmentsDistance(its, theirs);
        const bool crowded = LeaderPointsCrowded(wishes_[one].from, wishes_[other].from, crowded_);
        return {SegmentsCross(its, theirs), std::max(0.0, (crowded ? 1 : apart_) - distance)};
    }

    PairNearness Near(size_t one, size_t other) const { return Near(one, *rowOf_[one], other, *rowOf_[other]); }

    // Whether two leaders may cross or run too near: not where the boxes
    // around them stand a whole reach apart, as most of a column's do.
    bool MayComeNear(const QLine& one, const QLine& other) const { return !LeaderBoxesApart(one, other, reach_); }

    bool MayComeNear(size_t one, size_t other) const
    {
        return MayComeNear(LeaderAt(one, *rowOf_[one]), LeaderAt(other, *rowOf_[other]));
    }

    // The places in the order of rows within reach of `place`: from the
    // first up to but not including the second.
    std::pair<size_t, size_t> WithinReach(size_t place) const
    {
        return {place > kReach ? place - kReach : 0, std::min(place + kReach + 1, byRow_.size())};
    }

    bool TooNearAny(size_t label) const
    {
        const auto [first, end] = WithinReach(placeOf_[label]);
        for (size_t k = first; k < end; ++k)
            if (byRow_[k] != label && MayComeNear(label, byRow_[k]) && Near(label, byRow_[k]).TooNear())
                return true;
        return false;
    }

    // Every pair too near, however far apart their rows.
    size_t PairsTooNear() const
    {
        size_t pairs = 0;
        for (size_t a = 0; a < byRow_.size(); ++a)
            for (size_t b = a + 1; b < byRow_.size(); ++b)
                if (MayComeNear(byRow_[a], byRow_[b]) && Near(byRow_[a], byRow_[b]).TooNear())
                    ++pairs;
        return pairs;
    }

    bool MayTake(size_t label, size_t row) const { return wishes_[label].mayStandAmongOthers || !rows_[row].amongOthers; }

    // The label to each row a few pitches up and down, the labels on its
    // way pushed on; and its swap with each label a few places away. The
    // places of the labels pushed are read.
    std::vector<Move> MovesOf(size_t label, Places& read) const
    {
        std::vector<Move> moves;
        const size_t own = *rowOf_[label];
        const size_t place = placeOf_[label];
        for (const int way : {-1, 1})
            for (size_t row = own; Beyond(row, way) && std::abs(rows_[row + way].baseline - rows_[own].baseline) <= 2 * pitch_;) {
                row = size_t(int(row) + way);
                if (std::optional<Move> pushed = Pushed(place, row, way, read))
                    moves.push_back(std::move(*pushed));
            }
        const auto [first, end] = WithinReach(place);
        for (size_t k = first; k < end; ++k) {
            const size_t other = byRow_[k];
            if (other != label && MayTake(label, *rowOf_[other]) && MayTake(other, own))
                moves.push_back({{{label, *rowOf_[other]}, {other, own}}, {}});
        }
        return moves;
    }

    // Whether there is a row beyond the row that way.
    bool Beyond(size_t row, int way) const { return way < 0 ? row > 0 : row + 1 < rows_.size(); }

    // The label at `place` (in the order of rows) moved to `row`, the
    // labels beyond it that way each to the first row keeping the pitch;
    // none where the rows run out. The places of the labels on its way
    // are read.
    std::optional<Move> Pushed(size_t place, size_t row, int way, Places& read) const
    {
        if (!MayTake(byRow_[place], row))
            return std::nullopt;
        Move move{{{byRow_[place], row}}, {}};
        size_t before = row;
        for (size_t next = place; way > 0 ? next + 1 < byRow_.size() : next > 0;) {
            next = size_t(int(next) + way);
            read.Read(next);
            const size_t label = byRow_[next];
            size_t at = *rowOf_[label];
            if (std::abs(rows_[before].baseline - rows_[at].baseline) >= pitch_ && (way > 0) == (at > before))
                break;
            at = before;
            do {
                if (!Beyond(at, way))
                    return std::nullopt;
                at = size_t(int(at) + way);
            } while (std::abs(rows_[before].baseline - rows_[at].baseline) < pitch_ || !MayTake(label, at));
            move.labelsToRows.push_back({label, at});
            before = at;
        }
        return move;
    }

    // How the move changes the nearness: the pairs of a moved leader with
    // each other within reach of its place or of the place of its new row
    // whose leader runs near it before or after.
    Nearness Change(const Move& move) const
    {
        for (const auto& [label, row] : move.labelsToRows)
            movedTo_[label] = row;
        const auto after = [&](size_t label) { return movedTo_[label].value_or(*rowOf_[label]); };
        Nearness change;
        for (const auto& labelToRow : move.labelsToRows) {
            const size_t label = labelToRow.first;
            const size_t row = labelToRow.second;
            const auto weigh = [&](size_t place) {
                const size_t other = byRow_[place];
                if (other == label || (movedTo_[other] && other < label))
                    return;
                if (MayComeNear(label, other))
                    change.Add(Near(label, other), -1);
                if (MayComeNear(LeaderAt(label, row), LeaderAt(other, after(other))))
                    change.Add(Near(label, row, other, after(other)), 1);
            };
            // Within reach of the label's place, and of the place its new
            // row would take.
            const auto [first, end] = WithinReach(placeOf_[label]);
            const auto [toFirst, toEnd] = WithinReach(PlaceOfRow(row));
            for (size_t place = first; place < end; ++place)
                weigh(place);
            for (size_t place = toFirst; place < toEnd; ++place)
                if (place < first || place >= end)
                    weigh(place);
        }
        for (const auto& [label, row] : move.labelsToRows)
            movedTo_[label].reset();
        return change;
    }

    // The place in the order of rows a label at the row would take.
    size_t PlaceOfRow(size_t row) const
    {
        return size_t(std::lower_bound(byRow_.begin(), byRow_.end(), row,
                                       [&](size_t other, size_t at) { return *rowOf_[other] < at; })
                      - byRow_.begin());
    }

    double Length(const Move& move) const
    {
        double length = 0;
        for (const auto& [label, row] : move.labelsToRows)
            length += QLineF(LeaderAt(label, row)).length();
        return length;
    }

    // The move made; the labels whose weighing read a place it changed are
    // weighed again. The rows keep their order but for a swap's two
    // labels, so that the places of the labels it did not move stand.
    void Apply(const Move& move, std::vector<Weighed>& weighed)
    {
        size_t first = byRow_.size();
        size_t last = 0;
        for (const auto& [label, row] : move.labelsToRows) {
            first = std::min(first, placeOf_[label]);
            last = std::max(last, placeOf_[label]);
            rowOf_[label] = row;
        }
        SortByRow();
        for (const auto& [label, row] : move.labelsToRows) {
            first = std::min(first, placeOf_[label]);
            last = std::max(last, placeOf_[label]);
        }
        for (Weighed& its : weighed)
            if (reweigh_ == Reweigh::kEveryRound || (its.fresh && its.read.first <= last && first <= its.read.last))
                its.fresh = false;
    }

    void SortByRow()
    {
        std::sort(byRow_.begin(), byRow_.end(), [&](size_t a, size_t b) { return *rowOf_[a] < *rowOf_[b]; });
        for (size_t place = 0; place < byRow_.size(); ++place)
            placeOf_[byRow_[place]] = place;
    }

    const std::vector<RowWish>& wishes_;
    const std::vector<CalloutRow>& rows_;
    int pitch_;
    QPoint end_;
    double apart_;
    int crowded_;
    // How far apart two leaders' boxes stand that cannot be too near.
    int reach_;
    std::vector<std::optional<size_t>>& rowOf_;
    // The labels with rows, from the top.
    std::vector<size_t> byRow_;
    // The place of each label with a row in that order.
    std::vector<size_t> placeOf_;
    // The row each label a move weighed takes, while it is weighed.
    mutable std::vector<std::optional<size_t>> movedTo_;
    int height_;
    Reweigh reweigh_;
    // The leader of each label with a row to each row, label by label, once
    // worked out.
    mutable std::vector<std::optional<QLine>> leaders_;
    // How near a leader of a label to a row runs to another label's
    // leader, by the label, the row and the other label, for the row the
    // other last stood at when asked.
    struct KnownNearness {
        size_t otherRow = 0;
        PairNearness nearness;
    };
    mutable std::unordered_map<size_t, KnownNearness> near_;
};

}  // namespace

size_t KeepLeadersApart(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows, int pitch,
                        const QPoint& end, double apart, int crowded, int height,
                        std::vector<std::optional<size_t>>& assigned, Reweigh reweigh)
{
    return LeaderFan(wishes, rows, pitch, end, apart, crowded, height, assigned, reweigh).Spread();
}

std::vector<size_t> LeadersTakenForOthers(const std::vector<QLine>& leaders, const std::vector<QPoint>& points,
                                          double apart, int crowded)
{
    std::vector<bool> mistaken(leaders.size(), false);
    for (size_t a = 0; a < leaders.size(); ++a)
        for (size_t b = a + 1; b < leaders.size(); ++b) {
            if (LeaderBoxesApart(leaders[a], leaders[b], apart))
                continue;
            const bool fromCrowded = LeaderPointsCrowded(points[a], points[b], crowded);
            if (SegmentsCross(leaders[a], leaders[b])
                || (!fromCrowded && SegmentsDistance(leaders[a], leaders[b]) < apart))
                mistaken[a] = mistaken[b] = true;
        }
    std::vector<size_t> taken;
    for (size_t k = 0; k < leaders.size(); ++k)
        if (mistaken[k])
            taken.push_back(k);
    return taken;
}

RememberedRows PlanRows(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows, int pitch,
                        const QPoint& end, double apart, int crowded, int height)
{
    LabelKey key;
    key << qint64(wishes.size()) << qint64(rows.size()) << qint64(pitch) << end << apart << qint64(crowded)
        << qint64(height);
    for (const RowWish& wish : wishes) {
        key << wish.from << qint64(wish.mayStandAmongOthers) << qint64(wish.start) << qint64(wish.lying.has_value());
        if (wish.lying)
            key << wish.lying->x() << wish.lying->y();
    }
    for (const CalloutRow& row : rows)
        key << qint64(row.baseline) << qint64(row.amongOthers);
    if (const RememberedRows* remembered = RememberedColumn(key))
        return *remembered;
    RememberedRows planned{AssignRows(wishes, rows, pitch, end), 0};
    planned.tooNear = KeepLeadersApart(wishes, rows, pitch, end, apart, crowded, height, planned.rowOf);
    RememberColumn(key, planned);
    return planned;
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
