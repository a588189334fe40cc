#include "LabelSheet.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

#include "LabelCallout.h"
#include "LabelMemory.h"
#include "LabelPlaces.h"
#include "LabelSearch.h"
#include "ViewFrame.h"

namespace rudder {

namespace {

// A side of the callout holds so many columns at most: a leader to a
// column farther out runs between the nearer ones' labels.
constexpr size_t kMostColumns = 4;
// A label left over by the first columns is tried in so many places of the
// callout nearest what it names, at each size.
constexpr size_t kPlacesTried = 200;
// A callout is planned again at most so many times, with the labels that
// came to it late.
constexpr int kPlannedAgain = 2;

// Writes from the baseline's left end while it lives, and puts back the
// alignment, the text colour, the pen, the brush and the font.
class WritingTools {
public:
    explicit WritingTools(DeviceContext& dc) : dc_(dc), keep_(dc), colour_(dc), align_(dc.TextAlign())
    {
        dc.SetTextAlign(kAlignLeft | kAlignBaseline);
    }
    ~WritingTools() { dc_.SetTextAlign(align_); }
    WritingTools(const WritingTools&) = delete;
    WritingTools& operator=(const WritingTools&) = delete;

private:
    DeviceContext& dc_;
    KeepTools keep_;
    KeepTextColour colour_;
    int align_;
};

// The leaders of the callout are drawn from points this far apart where
// what they name lets them: more than a fan of leaders from crowded nodes
// starts within.
int AnchorsApart(const DeviceContext& dc)
{
    return (3 * dc.TextExtent(QStringLiteral("0")).height()) / 2 + 1;
}

}  // namespace

size_t LabelSheet::Place(View& view, const QString& text, const QFont& own, const FoundPlace& found, Named named)
{
    labels_.push_back({.text = text, .own = own, .colour = view.dc.TextColour(), .named = std::move(named)});
    const size_t label = labels_.size() - 1;
    WritingTools tools(view.dc);
    view.dc.Painter().setFont(own);
    view.dc.SetFontPoints(found.points);
    Keep(view, label, found.place, view.dc.Painter().font(), found.leader ? Leader{*found.leader} : Leader{});
    return label;
}

size_t LabelSheet::Unplaced(const QString& text, const QFont& own, QColor colour, Named named)
{
    labels_.push_back({.text = text, .own = own, .colour = colour, .named = std::move(named)});
    waiting_.push_back(labels_.size() - 1);
    return labels_.size() - 1;
}

void LabelSheet::KeepYielding(View& view, int x, int y, const QString& text)
{
    DeviceContext& dc = view.dc;
    labels_.push_back({.text = text,
                       .own = dc.Painter().font(),
                       .colour = dc.TextColour(),
                       .named = {},
                       .placed = true,
                       .place = QPoint(x, y),
                       .font = dc.Painter().font(),
                       .ink = dc.KeepText(x, y, text),
                       .yields = true,
                       .align = dc.TextAlign()});
}

void LabelSheet::WriteAgain(size_t label, QColor colour)
{
    labels_[label].again.push_back(colour);
}

void LabelSheet::Keep(View& view, size_t label, const QPoint& place, const QFont& font, const Leader& leader)
{
    Label& l = labels_[label];
    DeviceContext& dc = view.dc;
    dc.Painter().setFont(font);
    l.placed = true;
    l.place = place;
    l.font = font;
    l.leader = leader;
    l.ink = dc.KeepText(place.x(), place.y(), l.text);
    l.area = LabelBox(place, dc.TextExtent(l.text));
    l.box = view.drawn.KeepLabel(l.area);
    l.leaderKept.clear();
    for (const QLine& piece : leader)
        l.leaderKept.push_back(view.drawn.KeepLeader(piece));
}

void LabelSheet::TakeBack(View& view, size_t label)
{
    Label& l = labels_[label];
    view.drawn.TakeBack(l.box, l.ink, l.leaderKept);
    l.placed = false;
    l.leader.clear();
    l.leaderKept.clear();
    if (!l.yields)
        waiting_.push_back(label);
}

std::optional<size_t> LabelSheet::Movable(const LeaderBlock& block) const
{
    if (block.kind != LeaderBlock::kText && block.kind != LeaderBlock::kLeader)
        return std::nullopt;
    for (size_t k = 0; k < labels_.size(); ++k) {
        const Label& l = labels_[k];
        const bool theirs = block.kind == LeaderBlock::kText
                                ? l.ink == block.index
                                : std::find(l.leaderKept.begin(), l.leaderKept.end(), block.index) != l.leaderKept.end();
        if (l.placed && theirs)
            return l.inCallout ? std::nullopt : std::optional<size_t>(k);
    }
    return std::nullopt;
}

std::optional<LabelSheet::Leader> LabelSheet::CalloutLeader(View& view, const Label& label, const Column& column,
                                                            const QPoint& place, const QPoint& point) const
{
    const DeviceContext& dc = view.dc;
    const Clearance clearance = ClearanceOf(dc);
    const QSize extent = dc.TextExtent(label.text);
    const QRect ink = dc.TextInk(place.x(), place.y(), label.text);
    const LeaderAnchor anchor{point, label.named.start, label.named.own};
    // Level into the label from the turn, from the point to the turn; where
    // the point lies beyond the turn, straight to the label.
    const int gap = int(std::ceil(clearance.line)) + clearance.text.height();
    const QPoint end(column.right ? ink.left() - gap : ink.right() + gap, ink.center().y());
    const QPoint turn(column.turn, end.y());
    const double length = std::hypot(double(turn.x() - point.x()), double(turn.y() - point.y()));
    const bool beyond = column.right ? point.x() >= turn.x() : point.x() <= turn.x();
    if (beyond || length < anchor.start + extent.height() / 2) {
        const std::optional<QLine> straight = LeaderTo(anchor, ink, clearance, extent.height() / 2);
        return straight ? std::optional<Leader>(Leader{*straight}) : std::nullopt;
    }
    const QPointF from = point + (QPointF(turn) - QPointF(point)) * (anchor.start / length);
    return Leader{QLine(from.toPoint(), turn), QLine(turn, end)};
}

std::optional<LabelSheet::PlannedLeader> LabelSheet::PlanLeader(View& view, size_t label, const Column& column,
                                                                const QPoint& place, double points) const
{
    const Label& l = labels_[label];
    DeviceContext& dc = view.dc;
    dc.Painter().setFont(l.own);
    dc.SetFontPoints(points);
    const Clearance clearance = ClearanceOf(dc);
    std::optional<PlannedLeader> planned;
    // From its anchor first, then from the other points it names.
    std::vector<size_t> order(l.named.points.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_partition(order.begin(), order.end(), [&](size_t k) { return k == l.anchor; });
    for (const size_t k : order) {
        const std::optional<Leader> leader = CalloutLeader(view, l, column, place, l.named.points[k]);
        if (!leader)
            continue;
        PlannedLeader tried{*leader, {}, k};
        bool stays = false;
        for (const QLine& piece : *leader)
            for (const LeaderBlock& block :
                 view.drawn.LeaderBlocks(piece, clearance.line, l.named.own, DrawnItems::Marks::kAny)) {
                const std::optional<size_t> movable = Movable(block);
                stays = stays || !movable || *movable == label;
                if (movable)
                    tried.inTheWay.push_back(*movable);
            }
        if (stays)
            continue;
        std::sort(tried.inTheWay.begin(), tried.inTheWay.end());
        tried.inTheWay.erase(std::unique(tried.inTheWay.begin(), tried.inTheWay.end()), tried.inTheWay.end());
        if (tried.inTheWay.empty())
            return tried;
        if (!planned)
            planned = tried;
    }
    return planned;
}

bool LabelSheet::KeepInCallout(View& view, size_t label, const Column& column, const QPoint& place, double points,
                               bool takingBack)
{
    Label& l = labels_[label];
    DeviceContext& dc = view.dc;
    dc.Painter().setFont(l.own);
    dc.SetFontPoints(points);
    // What was kept since the column's rows were found may stand there now.
    if (!ReadsClearWithin(view, dc.TextInk(place.x(), place.y(), l.text), ClearanceOf(dc), CalloutRoom(view)))
        return false;
    const std::optional<PlannedLeader> planned = PlanLeader(view, label, column, place, points);
    if (!planned || (!takingBack && !planned->inTheWay.empty()))
        return false;
    for (const size_t other : planned->inTheWay)
        TakeBack(view, other);
    dc.Painter().setFont(l.own);
    dc.SetFontPoints(points);
    l.inCallout = true;
    l.anchor = planned->anchor;
    Keep(view, label, place, dc.Painter().font(), planned->leader);
    return true;
}

bool LabelSheet::KeepAnywhere(View& view, size_t label, bool takingBack)
{
    const Label& l = labels_[label];
    DeviceContext& dc = view.dc;
    dc.Painter().setFont(l.own);
    ChooseAnchors({label}, AnchorsApart(dc));
    const QRect room = CalloutRoom(view);
    const Suits* elsewhere = l.named.elsewhere.get();
    const QPoint anchor = Anchor(label);
    dc.Painter().setFont(l.own);
    for (const double points : SizesToTry(dc.FontPoints())) {
        dc.Painter().setFont(l.own);
        dc.SetFontPoints(points);
        const QSize extent = dc.TextExtent(l.text);
        const QRect ink = dc.TextInk(0, 0, l.text);
        // Every row of every column of both sides where the label reads
        // clear, nearest what it names first.
        struct Candidate {
            Column column;
            QPoint place;
            qint64 distance;
        };
        std::vector<Candidate> candidates;
        for (const bool right : {OnRight(label), !OnRight(label)}) {
            const std::vector<int> lefts =
                CalloutColumns(dc, WithLabels(l.named.drawing), room, extent.width(),
                               right ? CalloutSide::kRight : CalloutSide::kLeft, InCallout(right));
            for (size_t c = 0; c < std::min(lefts.size(), kMostColumns); ++c) {
                const Column column = ColumnAt(lefts, c, right, extent);
                for (const CalloutRow& row : CalloutRows(view, lefts[c], extent, ink, room, elsewhere, column.turn))
                    if (!row.amongOthers) {
                        const QPoint place(lefts[c], row.baseline);
                        candidates.push_back({column, place, SquaredDistance(LabelBox(place, extent).center(), anchor)});
                    }
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
        candidates.resize(std::min(candidates.size(), kPlacesTried));
        for (const Candidate& candidate : candidates)
            if (KeepInCallout(view, label, candidate.column, candidate.place, points, takingBack))
                return true;
    }
    return false;
}

QRect LabelSheet::WithLabels(const QRect& drawing) const
{
    QRect with = drawing;
    for (const Label& l : labels_)
        if (l.placed && !l.inCallout && l.named.drawing == drawing)
            with |= l.area;
    return with;
}

int LabelSheet::InCallout(bool right) const
{
    return int(std::count_if(labels_.begin(), labels_.end(), [&](const Label& l) {
        return l.placed && l.inCallout && (l.place.x() > l.named.drawing.center().x()) == right;
    }));
}

QPoint LabelSheet::Anchor(size_t label) const
{
    const Label& l = labels_[label];
    return l.named.points[l.anchor];
}

void LabelSheet::ChooseAnchors(const std::vector<size_t>& labels, int apart)
{
    // Each the first point it names that stands apart from the anchors of
    // the leaders drawn and of the labels before it, or else the one that
    // stands farthest from them.
    std::vector<QPoint> taken;
    for (const Label& l : labels_)
        if (l.placed && !l.leader.empty())
            taken.push_back(l.named.points[l.anchor]);
    const qint64 wanted = qint64(apart) * apart;
    for (const size_t label : labels) {
        Label& l = labels_[label];
        qint64 farthest = -1;
        for (size_t k = 0; k < l.named.points.size(); ++k) {
            qint64 nearest = std::numeric_limits<qint64>::max();
            for (const QPoint& other : taken)
                nearest = std::min(nearest, SquaredDistance(other, l.named.points[k]));
            if (nearest > farthest) {
                farthest = nearest;
                l.anchor = k;
            }
            if (nearest >= wanted)
                break;
        }
        taken.push_back(l.named.points[l.anchor]);
    }
}

bool LabelSheet::OnRight(size_t label) const
{
    const Named& named = labels_[label].named;
    return named.points.front().x() >= named.drawing.center().x();
}

void LabelSheet::SortFromTheTop(std::vector<size_t>& labels, bool right) const
{
    // From the top of the view down, each side's from its edge in: the
    // callout lists them in the order of what they name.
    std::stable_sort(labels.begin(), labels.end(), [&](size_t a, size_t b) {
        const QPoint p = Anchor(a);
        const QPoint q = Anchor(b);
        if (p.y() != q.y())
            return p.y() > q.y();
        return right ? p.x() > q.x() : p.x() < q.x();
    });
}

std::vector<size_t> LabelSheet::PlaceOnSide(View& view, std::vector<size_t> labels, bool right)
{
    if (labels.empty())
        return labels;
    // The side's first column, at the labels' own size, or smaller where
    // it holds more of them so.
    const QRect room = CalloutRoom(view);
    view.dc.Painter().setFont(labels_[labels.front()].own);
    const std::vector<double> sizes = SizesToTry(view.dc.FontPoints());
    ColumnPlan plan;
    size_t held = 0;
    for (const double points : sizes) {
        ColumnPlan tried = PlanColumnTakingBack(view, labels, right, room, points);
        const size_t holds = size_t(std::count_if(tried.rowOf.begin(), tried.rowOf.end(),
                                                  [](const std::optional<size_t>& row) { return row.has_value(); }));
        if (!tried.column || (plan.column && holds <= held))
            continue;
        plan = tried;
        held = holds;
        if (held == labels.size())
            break;
    }
    if (!plan.column || plan.rowOf.size() != labels.size())
        return labels;
    // Kept from the top down in their rows where their leaders run clear;
    // the others are left.
    std::vector<size_t> order;
    for (size_t k = 0; k < labels.size(); ++k)
        if (plan.rowOf[k])
            order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return *plan.rowOf[a] < *plan.rowOf[b]; });
    std::vector<bool> kept(labels.size(), false);
    for (const size_t k : order)
        kept[k] = KeepInCallout(view, labels[k], *plan.column, plan.PlaceOf(k), plan.points, false);
    std::vector<size_t> rest;
    for (size_t k = 0; k < labels.size(); ++k)
        if (!kept[k])
            rest.push_back(labels[k]);
    return rest;
}

LabelSheet::ColumnPlan LabelSheet::PlanColumnTakingBack(View& view, std::vector<size_t>& labels, bool right,
                                                        const QRect& room, double points)
{
    while (true) {
        ChooseAnchors(labels, AnchorsApart(view.dc));
        SortFromTheTop(labels, right);
        ColumnPlan plan = PlanColumn(view, labels, right, room, points);
        if (!plan.column)
            return plan;
        std::vector<size_t> inTheWay;
        for (size_t k = 0; k < labels.size(); ++k)
            if (plan.rowOf[k])
                if (const std::optional<PlannedLeader> leader =
                        PlanLeader(view, labels[k], *plan.column, plan.PlaceOf(k), points))
                    inTheWay.insert(inTheWay.end(), leader->inTheWay.begin(), leader->inTheWay.end());
        if (inTheWay.empty())
            return plan;
        std::sort(inTheWay.begin(), inTheWay.end());
        inTheWay.erase(std::unique(inTheWay.begin(), inTheWay.end()), inTheWay.end());
        for (const size_t other : inTheWay) {
            TakeBack(view, other);
            if (!labels_[other].yields && OnRight(other) == right) {
                waiting_.erase(std::find(waiting_.begin(), waiting_.end(), other));
                labels.push_back(other);
            }
        }
        SortFromTheTop(labels, right);
    }
}

LabelSheet::Column LabelSheet::ColumnAt(const std::vector<int>& lefts, size_t index, bool right,
                                        const QSize& widest)
{
    // A leader turns level a text's height before the side's first column,
    // and runs level from there into a label of a column farther out,
    // between the nearer columns' labels.
    const int first = lefts.front();
    return {right, lefts[index], right ? first - widest.height() : first + widest.width() + widest.height()};
}

LabelSheet::ColumnPlan LabelSheet::PlanColumn(View& view, const std::vector<size_t>& labels, bool right,
                                              const QRect& room, double points) const
{
    DeviceContext& dc = view.dc;
    ColumnPlan plan;
    plan.points = points;
    // The widest and tallest of the labels, and the ink of all, at their
    // own sizes: a row holds any of them.
    QSize widest;
    QRect ink;
    QRect drawing;
    const Suits* elsewhere = nullptr;
    for (const size_t label : labels) {
        const Label& l = labels_[label];
        dc.Painter().setFont(l.own);
        dc.SetFontPoints(points);
        plan.extents.push_back(dc.TextExtent(l.text));
        widest = widest.expandedTo(plan.extents.back());
        ink |= dc.TextInk(0, 0, l.text);
        drawing |= WithLabels(l.named.drawing);
        if (l.named.elsewhere)
            elsewhere = l.named.elsewhere.get();
    }
    dc.Painter().setFont(labels_[labels.front()].own);
    dc.SetFontPoints(points);
    const std::vector<int> lefts =
        CalloutColumns(dc, drawing, room, widest.width(), right ? CalloutSide::kRight : CalloutSide::kLeft,
                       InCallout(right) + int(labels.size()));
    if (lefts.empty())
        return plan;
    const int left = lefts.front();
    plan.column = ColumnAt(lefts, 0, right, widest);
    plan.widest = widest;
    plan.rows = CalloutRows(view, left, widest, ink, room, elsewhere, plan.column->turn);
    // The texts that stay where they are (not labels placed outside the
    // callout, which may be taken back) bar the rows a leader to which
    // would run into them.
    const Clearance clearance = ClearanceOf(dc);
    const int reach = int(std::ceil(kLeaderTextApart * clearance.line)) + 1;
    std::vector<size_t> movable;
    for (const Label& l : labels_)
        if (l.placed && !l.inCallout && l.ink)
            movable.push_back(*l.ink);
    std::sort(movable.begin(), movable.end());
    std::vector<QRect> staying;
    for (const size_t text : view.drawn.TextsWithin(QRect(QPoint(std::min(drawing.left(), plan.column->turn), room.top()),
                                                          QPoint(std::max(drawing.right(), plan.column->turn), room.bottom()))))
        if (!std::binary_search(movable.begin(), movable.end(), text))
            staying.push_back(dc.WrittenTexts()[text]);
    std::vector<RowWish> wishes;
    for (const size_t label : labels) {
        const Named& named = labels_[label].named;
        RowWish wish{Anchor(label), named.elsewhere == nullptr};
        for (const QRect& text : staying)
            if (const auto past = TurnsPast(Anchor(label), text, reach, plan.column->turn)) {
                wish.barred.resize(plan.rows.size(), false);
                for (size_t j = 0; j < plan.rows.size(); ++j) {
                    const double end = plan.rows[j].baseline + ink.center().y();
                    wish.barred[j] = wish.barred[j] || (end >= past->first - 1 && end <= past->second + 1);
                }
            }
        wishes.push_back(std::move(wish));
    }
    const int pitch = widest.height() + ClearanceOf(dc).text.height() + 1;
    // The leaders from the labels' anchors to where they turn level.
    const auto towardsTurn = [&](size_t k, size_t row) {
        const Label& l = labels_[labels[k]];
        const QPoint anchor = Anchor(labels[k]);
        const QPoint turn(plan.column->turn, plan.rows[row].baseline + ink.center().y());
        const double length = std::hypot(double(turn.x() - anchor.x()), double(turn.y() - anchor.y()));
        const double start = length > 0 ? std::min(1.0, l.named.start / length) : 0.0;
        return QLine((anchor + (QPointF(turn) - QPointF(anchor)) * start).toPoint(), turn);
    };
    const Clash clash = [&](size_t a, size_t ra, size_t b, size_t rb) {
        const QLine one = towardsTurn(a, ra);
        const QLine two = towardsTurn(b, rb);
        return CalloutLeadersMeet(one, two, kCalloutLeadersApart * clearance.line, widest.height());
    };
    plan.rowOf = AssignRows(std::move(wishes), plan.rows, pitch, QPoint(plan.column->turn, ink.center().y()), clash);
    return plan;
}

QPoint LabelSheet::ColumnPlan::PlaceOf(size_t k) const
{
    return PlaceAt(k, *rowOf[k]);
}

QPoint LabelSheet::ColumnPlan::PlaceAt(size_t k, size_t row) const
{
    // A right column's texts begin at the column, a left one's end where
    // its widest ends.
    const int left = column->right ? column->left : column->left + widest.width() - extents[k].width();
    return QPoint(left, rows[row].baseline);
}

void LabelSheet::PlaceCallouts(View& view)
{
    WritingTools tools(view.dc);
    for (int planned = 0;; ++planned) {
        PlaceWaiting(view);
        std::vector<size_t> unheld;
        for (size_t k = 0; k < labels_.size(); ++k)
            if (!labels_[k].placed && !labels_[k].named.points.empty())
                unheld.push_back(k);
        if (unheld.empty() || planned == kPlannedAgain)
            return;
        // A label that came to the callout after its columns were planned
        // may find every way to it crossed: the callout is planned again,
        // every label of it with those left, together.
        for (size_t k = 0; k < labels_.size(); ++k)
            if (labels_[k].placed && labels_[k].inCallout) {
                labels_[k].inCallout = false;
                TakeBack(view, k);
            }
        waiting_.insert(waiting_.end(), unheld.begin(), unheld.end());
        view.drawn.FileAgain();
    }
}

void LabelSheet::PlaceWaiting(View& view)
{
    // Rounds: the labels taken back in one go to the callout in the next.
    while (!waiting_.empty()) {
        std::vector<size_t> right;
        std::vector<size_t> left;
        for (const size_t label : waiting_)
            if (!labels_[label].named.points.empty())
                (OnRight(label) ? right : left).push_back(label);
        waiting_.clear();
        SortFromTheTop(right, true);
        SortFromTheTop(left, false);
        // Each side's first column takes what it can, then the other
        // side's; every label left takes the nearest row of any column of
        // either side where its leader runs clear, or else only into labels
        // placed earlier outside the callout, which are taken back.
        right = PlaceOnSide(view, right, true);
        left = PlaceOnSide(view, left, false);
        // What one side's first column cannot hold, the other's may, planned
        // together the same way.
        SortFromTheTop(right, false);
        SortFromTheTop(left, true);
        std::vector<size_t> rest = PlaceOnSide(view, right, false);
        const std::vector<size_t> restLeft = PlaceOnSide(view, left, true);
        rest.insert(rest.end(), restLeft.begin(), restLeft.end());
        std::stable_sort(rest.begin(), rest.end(), [&](size_t a, size_t b) {
            return Anchor(a).y() > Anchor(b).y();
        });
        for (const size_t label : rest)
            if (!KeepAnywhere(view, label, false))
                KeepAnywhere(view, label, true);
    }
}

void LabelSheet::Write(View& view)
{
    DeviceContext& dc = view.dc;
    WritingTools tools(dc);
    for (const Label& l : labels_) {
        if (!l.placed)
            continue;
        dc.Painter().setFont(l.font);
        dc.SetTextColour(l.colour);
        dc.SetTextAlign(l.yields ? l.align : kAlignLeft | kAlignBaseline);
        dc.DrawText(l.place.x(), l.place.y(), l.text);
        dc.SetPen(l.colour, 0);
        for (const QLine& piece : l.leader)
            dc.Line(piece.x1(), piece.y1(), piece.x2(), piece.y2());
    }
    // A current item's label over the first, once every label is written.
    dc.SetTextAlign(kAlignLeft | kAlignBaseline);
    for (const Label& l : labels_)
        for (const QColor& colour : l.again)
            if (l.placed) {
                dc.Painter().setFont(l.font);
                dc.SetTextColour(colour);
                dc.DrawText(l.place.x(), l.place.y(), l.text);
            }
}

}  // namespace rudder
