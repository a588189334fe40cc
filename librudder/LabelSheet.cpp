#include "LabelSheet.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "LabelCallout.h"
#include "LabelMemory.h"
#include "LabelPlaces.h"
#include "LabelSearch.h"
#include "ViewFrame.h"

namespace rudder {

namespace {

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

// Splits tried between the points of a side whose leaders run too near.
constexpr size_t kSplitsTried = 4;

// The points, nearest what it names first, a label whose leader a reader
// may take for another's has its leader drawn from in turn.
constexpr size_t kPointsTried = 5;
// The most columns planned again from other points for one plan: a
// crowded view has many such labels, each try costs a column's plan at
// one size.
constexpr size_t kColumnsPlannedClearer = 32;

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
    KeepFound(view, label, found);
    return label;
}

size_t LabelSheet::Unplaced(const QString& text, const QFont& own, QColor colour, Named named)
{
    labels_.push_back({.text = text, .own = own, .colour = colour, .named = std::move(named)});
    waiting_.push_back(labels_.size() - 1);
    return labels_.size() - 1;
}

void LabelSheet::KeepYielding(View& view, int x, int y, const QString& text, const QPoint& along)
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
                       .align = dc.TextAlign(),
                       .along = along});
}

void LabelSheet::WriteAgain(size_t label, QColor colour)
{
    labels_[label].again.push_back(colour);
}

void LabelSheet::Keep(View& view, size_t label, const QPoint& place, const QFont& font,
                      const std::vector<QLine>& leader)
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
    // The last piece ends at the label.
    const QRect ink = dc.TextInk(place.x(), place.y(), l.text);
    for (size_t k = 0; k < leader.size(); ++k)
        l.leaderKept.push_back(
            view.drawn.KeepLeader(leader[k], k + 1 == leader.size() ? std::optional<QRect>(ink) : std::nullopt));
}

void LabelSheet::KeepFound(View& view, size_t label, const FoundPlace& found)
{
    view.dc.Painter().setFont(labels_[label].own);
    view.dc.SetFontPoints(found.points);
    Keep(view, label, found.place, view.dc.Painter().font(),
         found.leader ? std::vector<QLine>{*found.leader} : std::vector<QLine>{});
}

void LabelSheet::KeepInCallout(View& view, const std::vector<InCallout>& planned)
{
    for (const InCallout& in : planned) {
        Label& l = labels_[in.label];
        view.dc.Painter().setFont(l.own);
        view.dc.SetFontPoints(in.points);
        l.inCallout = true;
        Keep(view, in.label, in.place, view.dc.Painter().font(), {in.leader});
    }
}

void LabelSheet::TakeBack(View& view, size_t label)
{
    Unkeep(view, label);
    if (!labels_[label].yields)
        waiting_.push_back(label);
}

void LabelSheet::Unkeep(View& view, size_t label)
{
    Label& l = labels_[label];
    view.drawn.TakeBack(l.box, l.ink, l.leaderKept);
    l.placed = false;
    l.inCallout = false;
    l.leader.clear();
    l.leaderKept.clear();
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

QRect LabelSheet::WithLabels(const QRect& drawing) const
{
    QRect with = drawing;
    for (const Label& l : labels_)
        if (l.placed && !l.inCallout && l.named.drawing == drawing)
            with |= l.area;
    return with;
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
        if (l.placed && !l.leader.empty() && !l.named.points.empty())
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

std::vector<size_t> LabelSheet::FromLeftToRight(std::vector<size_t> labels) const
{
    std::stable_sort(labels.begin(), labels.end(), [&](size_t a, size_t b) { return Anchor(a).x() < Anchor(b).x(); });
    return labels;
}

bool LabelSheet::OnRight(size_t label) const
{
    return Anchor(label).x() >= labels_[label].named.drawing.center().x();
}

LabelSheet::ColumnPlan LabelSheet::PlanSide(View& view, const std::vector<size_t>& labels, bool right, Rows rows)
{
    ColumnPlan best = ColumnPlan::HoldingNone(labels);
    if (labels.empty())
        return best;
    // At the labels' own size, or smaller where the column holds more of
    // them so, or as many with fewer leaders too near each other. A column
    // too full for its labels at a size holds the most at the smallest:
    // once it is planned, a size whose rows cannot hold as many is not.
    view.dc.Painter().setFont(labels_[labels.front()].own);
    const std::vector<double> sizes = SizesToTry(view.dc.FontPoints());
    std::optional<ColumnPlan> smallest;
    // None for a size skipped.
    const auto planAt = [&](size_t s) -> std::optional<ColumnPlan> {
        if (s + 1 == sizes.size() && smallest)
            return std::move(*smallest);
        const std::optional<ColumnLayout> layout = LayOutColumn(view, labels, right, sizes[s], rows);
        if (!layout)
            return ColumnPlan::HoldingNone(labels);
        if (!smallest && s + 1 < sizes.size() && layout->MostHeld() < labels.size())
            smallest = PlanColumn(view, labels, right, sizes.back(), rows);
        if (smallest && layout->MostHeld() < smallest->planned.size())
            return std::nullopt;
        return PlanLaidOut(*layout, labels);
    };
    for (size_t s = 0; s < sizes.size(); ++s) {
        std::optional<ColumnPlan> tried = planAt(s);
        if (!tried)
            continue;
        if (tried->Better(best) || best.planned.empty())
            best = std::move(*tried);
        if (best.over.empty() && best.tooNear == 0)
            break;
    }
    return best;
}

LabelSheet::ColumnPlan LabelSheet::PlanColumn(View& view, const std::vector<size_t>& labels, bool right,
                                              double points, Rows spacing) const
{
    const std::optional<ColumnLayout> layout = LayOutColumn(view, labels, right, points, spacing);
    return layout ? PlanLaidOut(*layout, labels) : ColumnPlan::HoldingNone(labels);
}

size_t LabelSheet::ColumnLayout::MostHeld() const
{
    return std::min(held.size(), SpacedRows(rows, pitch).size());
}

std::optional<LabelSheet::ColumnLayout> LabelSheet::LayOutColumn(View& view, const std::vector<size_t>& labels,
                                                                 bool right, double points, Rows spacing) const
{
    DeviceContext& dc = view.dc;
    // The widest and tallest of the labels, and the ink of all, at the
    // size: a row holds any of them.
    QSize widest;
    QRect ink;
    const Suits* elsewhere = nullptr;
    std::vector<QSize> extents;
    // What the labels name, each box once: the labels of a view mostly
    // share it.
    std::vector<QRect> named;
    std::vector<QRect> inks;
    for (const size_t label : labels) {
        const Label& l = labels_[label];
        dc.Painter().setFont(l.own);
        dc.SetFontPoints(points);
        extents.push_back(dc.TextExtent(l.text));
        inks.push_back(dc.TextInk(0, 0, l.text));
        widest = widest.expandedTo(extents.back());
        ink |= inks.back();
        if (std::find(named.begin(), named.end(), l.named.drawing) == named.end())
            named.push_back(l.named.drawing);
        if (l.named.elsewhere)
            elsewhere = l.named.elsewhere.get();
    }
    QRect drawing;
    for (const QRect& box : named)
        drawing |= WithLabels(box);
    dc.Painter().setFont(labels_[labels.front()].own);
    dc.SetFontPoints(points);
    const QRect room = CalloutRoom(view);
    const int width = std::max(widest.width(), ink.right());
    const std::optional<CalloutPlace> place =
        CalloutColumn(dc, drawing, room, width, right ? CalloutSide::kRight : CalloutSide::kLeft);
    if (!place)
        return std::nullopt;
    const int column = place->left;
    // Every leader ends on one upright line beside the column, a line's
    // clearance and a blank from the texts, so that leaders as short as
    // they can be together do not cross: of two that cross, the two to each
    // other's rows are shorter together. Rows a gap more than a text apart
    // leave every leader's end nearer its own text than another. Dense rows
    // keep the texts' inks only the blank a text keeps from another text
    // above and below it, which still leaves each leader's end, a gap
    // beside its own text, farther from the others.
    const Clearance clearance = ClearanceOf(dc);
    const int gap = int(std::ceil(clearance.line)) + clearance.text.height();
    const int endX = right ? column + std::min(0, ink.left()) - gap : column + width + gap;
    // A right column's texts begin at the column, a left one's end where
    // its widest ends.
    ColumnLayout layout;
    for (const QSize& extent : extents)
        layout.textX.push_back(right ? column : column + widest.width() - extent.width());
    // No other text stands as near a leader's end as the farthest of the
    // labels' inks stands from it, so that each leader reads as coming into
    // its own label.
    double endReach = 0;
    for (size_t k = 0; k < labels.size(); ++k)
        endReach = std::max(endReach, LeaderEndReach(dc, QPoint(endX, ink.center().y()),
                                                     inks[k].translated(layout.textX[k], 0)));
    const QSize endClear = ReachOnDevice(dc, endReach);
    layout.rows = CalloutRows(view, column, widest, ink, room, elsewhere, endX, endClear);
    ColumnPlan& plan = layout.plan;
    plan.apart = kCalloutLeadersApart * clearance.line;
    plan.crowded = ink.height();
    plan.beside = place->beside;
    // Where the room leaves the column no place beside the drawing, it
    // stands over the drawing's side: a label whose point lies beyond the
    // line the leaders end on would have its leader run back across the
    // column's texts, and the column does not hold it.
    for (size_t k = 0; k < labels.size(); ++k) {
        const size_t label = labels[k];
        if (right ? Anchor(label).x() > endX : Anchor(label).x() < endX) {
            plan.over.push_back(label);
            continue;
        }
        layout.held.push_back(k);
        const Named& named = labels_[label].named;
        layout.wishes.push_back({Anchor(label), named.elsewhere == nullptr, named.start, named.lying});
    }
    layout.pitch = spacing == Rows::kSpaced ? widest.height() + 2 * gap + 1
                                            : ink.height() + clearance.text.height() + 1;
    layout.end = QPoint(endX, ink.center().y());
    layout.height = widest.height();
    layout.points = points;
    return layout;
}

LabelSheet::ColumnPlan LabelSheet::PlanLaidOut(const ColumnLayout& layout, const std::vector<size_t>& labels) const
{
    ColumnPlan plan = layout.plan;
    const RememberedRows assigned = PlanRows(layout.wishes, layout.rows, layout.pitch, layout.end, plan.apart,
                                             plan.crowded, layout.height);
    const std::vector<std::optional<size_t>>& rowOf = assigned.rowOf;
    plan.tooNear = assigned.tooNear;
    for (size_t h = 0; h < layout.held.size(); ++h) {
        const size_t k = layout.held[h];
        const Label& l = labels_[labels[k]];
        if (!rowOf[h]) {
            plan.over.push_back(labels[k]);
            continue;
        }
        const int baseline = layout.rows[*rowOf[h]].baseline;
        const QPoint place(layout.textX[k], baseline);
        const QPoint end = layout.end + QPoint(0, baseline);
        const std::optional<QPoint> start =
            LeaderStart(Anchor(labels[k]), end, l.named.start, layout.height, l.named.lying);
        if (!start) {
            plan.over.push_back(labels[k]);
            continue;
        }
        plan.planned.push_back({labels[k], place, layout.points, QLine(*start, end)});
    }
    return plan;
}

bool LabelSheet::ColumnPlan::Better(const ColumnPlan& other) const
{
    return planned.size() > other.planned.size() || (planned.size() == other.planned.size() && tooNear < other.tooNear);
}

bool LabelSheet::SidesPlan::Better(const SidesPlan& other) const
{
    return Placed() > other.Placed() || (Placed() == other.Placed() && TooNear() < other.TooNear());
}

bool LabelSheet::SidesPlan::Clearer(const SidesPlan& other) const
{
    return Placed() >= other.Placed() && takenForOthers.size() < other.takenForOthers.size();
}

std::vector<size_t> LabelSheet::TakenForOthers(const SidesPlan& plan) const
{
    std::vector<size_t> taken;
    for (const ColumnPlan* side : {&plan.right, &plan.left}) {
        std::vector<QLine> leaders;
        std::vector<QPoint> points;
        for (const InCallout& in : side->planned) {
            leaders.push_back(in.leader);
            points.push_back(Anchor(in.label));
        }
        for (const size_t k : LeadersTakenForOthers(leaders, points, side->apart, side->crowded))
            taken.push_back(side->planned[k].label);
    }
    return taken;
}

std::vector<size_t> LabelSheet::SplitsToTry(const std::vector<size_t>& byX, const SidesPlan& plan) const
{
    // The widest gaps between the points of the side, or sides, whose
    // leaders run too near.
    std::vector<std::pair<int, size_t>> gaps;
    const auto gapsWithin = [&](size_t from, size_t to) {
        for (size_t k = from + 1; k < to; ++k)
            gaps.push_back({Anchor(byX[k]).x() - Anchor(byX[k - 1]).x(), k});
    };
    if (plan.left.tooNear > 0)
        gapsWithin(0, plan.split);
    if (plan.right.tooNear > 0)
        gapsWithin(plan.split, byX.size());
    std::sort(gaps.begin(), gaps.end(), std::greater<>());
    std::vector<size_t> splits;
    for (size_t g = 0; g < std::min(gaps.size(), kSplitsTried); ++g)
        splits.push_back(gaps[g].second);
    return splits;
}

LabelSheet::SidesPlan LabelSheet::PlanSplit(View& view, const std::vector<size_t>& byX, size_t split, Rows rows)
{
    return {PlanSide(view, std::vector<size_t>(byX.begin() + std::ptrdiff_t(split), byX.end()), true, rows),
            PlanSide(view, std::vector<size_t>(byX.begin(), byX.begin() + std::ptrdiff_t(split)), false, rows), split,
            rows};
}

LabelSheet::SidesPlan LabelSheet::PlanSides(View& view, const std::vector<size_t>& labels)
{
    SidesPlan best = PlanBothSides(view, labels, Rows::kSpaced);
    if (!best.takenForOthers.empty())
        best = PlanClearer(view, labels, std::move(best));
    return best;
}

CalloutReading LabelSheet::SidesPlan::Reading(size_t labels) const
{
    const auto over = [](const ColumnPlan& column) { return column.planned.empty() || column.beside ? 0 : 1; };
    return {labels - Placed(), takenForOthers.size(), size_t(over(right) + over(left))};
}

std::vector<LabelSheet::InCallout> LabelSheet::SidesPlan::Planned() const
{
    std::vector<InCallout> planned = right.planned;
    planned.insert(planned.end(), left.planned.begin(), left.planned.end());
    return planned;
}

LabelSheet::SidesPlan LabelSheet::PlanBothSides(View& view, const std::vector<size_t>& labels, Rows rows)
{
    // The labels from left to right by the points their leaders are drawn
    // from: the right column takes those right of a split, the left one the
    // others, so that the leaders of one side keep to their side of it and
    // never cross the other's.
    const std::vector<size_t> byX = FromLeftToRight(labels);
    SidesPlan best = PlanSplits(view, byX, rows);
    // Columns that cannot hold the labels with their rows spaced hold them
    // denser rather than leave numbers out.
    if (rows == Rows::kSpaced && (!best.right.over.empty() || !best.left.over.empty()))
        if (SidesPlan dense = PlanSplits(view, byX, Rows::kDense); dense.Better(best))
            best = std::move(dense);
    best.takenForOthers = TakenForOthers(best);
    return best;
}

LabelSheet::SidesPlan LabelSheet::PlanClearer(View& view, const std::vector<size_t>& labels, SidesPlan plan)
{
    // Leaders the moves of their rows could not part mostly start from
    // points in line with their way to the column: from another point of
    // what it names (a zone names many), a label's leader takes another
    // way. Only the label's column is planned again, for the labels it
    // was planned for and at the size it has; the plan stands for the
    // anchors as they are after each try.
    const auto taken = [](const SidesPlan& of, size_t label) {
        return std::find(of.takenForOthers.begin(), of.takenForOthers.end(), label) != of.takenForOthers.end();
    };
    const auto inColumn = [](const ColumnPlan& column, size_t label) {
        return std::any_of(column.planned.begin(), column.planned.end(),
                           [&](const InCallout& in) { return in.label == label; });
    };
    // Where a label's other point parted it from one leader, the labels
    // still taken are tried again: one whose points all failed beside the
    // other's old start may part from it now.
    size_t tries = 0;
    for (bool parted = true; parted && tries < kColumnsPlannedClearer;) {
        parted = false;
        for (const size_t label : std::vector<size_t>(plan.takenForOthers)) {
            Label& l = labels_[label];
            const bool right = inColumn(plan.right, label);
            for (size_t k = 0; k < std::min(l.named.points.size(), kPointsTried) && taken(plan, label)
                               && tries < kColumnsPlannedClearer;
                 ++k) {
                const size_t before = l.anchor;
                if (k == before)
                    continue;
                ++tries;
                l.anchor = k;
                SidesPlan tried = plan;
                ColumnPlan& column = right ? tried.right : tried.left;
                std::vector<size_t> again = column.over;
                for (const InCallout& in : column.planned)
                    again.push_back(in.label);
                column = PlanColumn(view, FromLeftToRight(again), right, column.planned.front().points, plan.rows);
                tried.takenForOthers = TakenForOthers(tried);
                if (tried.Clearer(plan)) {
                    plan = std::move(tried);
                    parted = true;
                } else {
                    l.anchor = before;
                }
            }
        }
    }
    // Denser rows give the leaders more ways to part.
    if (!plan.takenForOthers.empty() && plan.rows == Rows::kSpaced)
        if (SidesPlan dense = PlanBothSides(view, labels, Rows::kDense); dense.Clearer(plan))
            plan = std::move(dense);
    return plan;
}

LabelSheet::SidesPlan LabelSheet::PlanSplits(View& view, const std::vector<size_t>& byX, Rows rows)
{
    // The split stands at the middle of what the view numbers, and moves
    // away from a side whose column cannot hold its labels, as far as the
    // other's holds them.
    size_t split = size_t(std::count_if(byX.begin(), byX.end(), [&](size_t label) { return !OnRight(label); }));
    std::optional<SidesPlan> best;
    std::optional<bool> leftGives;
    while (true) {
        SidesPlan tried = PlanSplit(view, byX, split, rows);
        const size_t overRight = tried.right.over.size();
        const size_t overLeft = tried.left.over.size();
        if (!best || tried.Better(*best))
            best = std::move(tried);
        // Every label held, both columns full, or the split moving back:
        // the most any split tried holds.
        if ((overRight == 0) == (overLeft == 0) || leftGives == (overRight != 0))
            break;
        leftGives = overRight == 0;
        if (*leftGives)
            split -= overLeft;
        else
            split += overRight;
    }
    // Leaders of a side that run too near each other mostly come from what
    // lies in line with the way to the column, one thing behind another:
    // split between them, the one behind goes to the other side.
    if (best->right.tooNear + best->left.tooNear > 0)
        for (const size_t at : SplitsToTry(byX, *best))
            if (SidesPlan tried = PlanSplit(view, byX, at, rows); tried.Better(*best))
                best = std::move(tried);
    return std::move(*best);
}

std::vector<size_t> LabelSheet::InTheWay(View& view, const std::vector<InCallout>& planned) const
{
    std::vector<size_t> inTheWay;
    for (const InCallout& in : planned) {
        const Label& l = labels_[in.label];
        view.dc.Painter().setFont(l.own);
        view.dc.SetFontPoints(in.points);
        for (const LeaderBlock& block : view.drawn.LeaderBlocks(in.leader, ClearanceOf(view.dc).line, l.named.own,
                                                                 DrawnItems::Marks::kAny))
            if (const std::optional<size_t> movable = Movable(block))
                inTheWay.push_back(*movable);
    }
    std::sort(inTheWay.begin(), inTheWay.end());
    inTheWay.erase(std::unique(inTheWay.begin(), inTheWay.end()), inTheWay.end());
    return inTheWay;
}

std::vector<size_t> LabelSheet::Waiting(View& view)
{
    for (size_t k = 0; k < labels_.size(); ++k)
        if (labels_[k].placed && labels_[k].inCallout)
            TakeBack(view, k);
    std::vector<size_t> waiting;
    for (const size_t label : std::exchange(waiting_, {}))
        if (!labels_[label].named.points.empty())
            waiting.push_back(label);
    std::sort(waiting.begin(), waiting.end());
    waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
    return waiting;
}

void LabelSheet::PlaceCallouts(View& view)
{
    if (waiting_.empty())
        return;
    WritingTools tools(view.dc);
    // Planned again, every label of the callout with those waiting, each
    // time a leader runs into labels placed near what they name. Each of
    // those searches again near what it names, clear of the callout as
    // planned, where it may (a zone's number within a zone wider than the
    // leaders' way through it), once for each set of labels the callout is
    // planned for, so that the leaders of a few labels do not drive every
    // label of a crowded view into columns that cannot hold them all;
    // those that find no place go to the callout too. Each round takes one
    // to the callout or spends a label's search for the set, so that the
    // rounds end, the callout holding every label of the view at the most.
    std::vector<size_t> waiting = Waiting(view);
    ++calloutSets_;
    while (true) {
        view.drawn.FileAgain();
        view.dc.Painter().setFont(labels_[waiting.front()].own);
        ChooseAnchors(waiting, AnchorsApart(view.dc));
        const SidesPlan sides = PlanSides(view, waiting);
        const std::vector<InCallout> planned = sides.Planned();
        const std::vector<size_t> inTheWay = InTheWay(view, planned);
        if (inTheWay.empty()) {
            reading_ = sides.Reading(waiting.size());
            KeepInCallout(view, planned);
            LeaveOutLoneScaleNumbers(view);
            return;
        }
        for (const size_t label : inTheWay)
            TakeBack(view, label);
        SearchAgainBeside(view, planned, inTheWay);
        const size_t before = waiting.size();
        for (const size_t label : std::exchange(waiting_, {}))
            if (!labels_[label].named.points.empty())
                waiting.push_back(label);
        if (waiting.size() > before)
            ++calloutSets_;
    }
}

void LabelSheet::SearchAgainBeside(View& view, const std::vector<InCallout>& planned,
                                   const std::vector<size_t>& inTheWay)
{
    KeepInCallout(view, planned);
    // The places the labels taken back held are free again.
    view.drawn.FileAgain();
    for (const size_t label : inTheWay) {
        Label& l = labels_[label];
        if (!l.named.again || l.searchedBeside == calloutSets_)
            continue;
        l.searchedBeside = calloutSets_;
        view.dc.Painter().setFont(l.own);
        if (const std::optional<FoundPlace> found = l.named.again(view)) {
            KeepFound(view, label, *found);
            waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), label), waiting_.end());
        }
    }
    for (const InCallout& in : planned)
        Unkeep(view, in.label);
}

void LabelSheet::LeaveOutLoneScaleNumbers(View& view)
{
    for (size_t k = 0; k < labels_.size(); ++k) {
        const Label& lone = labels_[k];
        if (!lone.yields || !lone.placed)
            continue;
        const auto ofItsScale = [&](const Label& l) { return l.yields && l.along == lone.along; };
        const auto left = std::count_if(labels_.begin(), labels_.end(),
                                        [&](const Label& l) { return ofItsScale(l) && l.placed; });
        const bool leftOut = std::any_of(labels_.begin(), labels_.end(),
                                         [&](const Label& l) { return ofItsScale(l) && !l.placed; });
        if (left == 1 && leftOut)
            TakeBack(view, k);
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
