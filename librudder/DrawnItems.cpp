/*
 * Tells whether a label's box or a leader's line comes too near what the drawing holds: the
 * segments, rectangles and texts recorded by the device context, and the labels, leaders and bands
 * kept here. Labels are filed at once; the rest is filed by FileNewItems when the next question
 * comes. Marked ink cells give a quick yes, and the grid finds the items for the exact tests. A
 * yes names a witness, and a log of witnesses and noes lets AnswersAsLogged check later whether
 * the answers still stand. TakeBack flags items as gone, and FileAgain rebuilds the filing without
 * them.
 */
#include "DrawnItems.h"

#include <algorithm>
#include <cmath>

namespace rudder {

double DeviceDistance(const DeviceContext& dc, const QPoint& point, const QRect& box)
{
    const QRect b = box.normalized();
    // 0 along an axis where the point lies between the box's sides: a point 5 logical units right
    // of the box, level with it, is 10 away at 2 device units per logical unit.
    const double dx = std::max({b.left() - point.x(), 0, point.x() - b.right()}) * dc.DeviceUnitsPerLogicalX();
    const double dy = std::max({b.top() - point.y(), 0, point.y() - b.bottom()}) * dc.DeviceUnitsPerLogicalY();
    return std::hypot(dx, dy);
}

double LeaderEndReach(const DeviceContext& dc, const QPoint& end, const QRect& label)
{
    return DeviceDistance(dc, end, label) + std::hypot(dc.DeviceUnitsPerLogicalX(), dc.DeviceUnitsPerLogicalY());
}

QSize ReachOnDevice(const DeviceContext& dc, double reach)
{
    // Rounded up, so the logical size does not fall short of the reach: 6 device units at 4 per
    // logical unit give 2, not 1.5.
    return {int(std::ceil(reach / dc.DeviceUnitsPerLogicalX())), int(std::ceil(reach / dc.DeviceUnitsPerLogicalY()))};
}

bool SegmentMeetsBox(const QLine& segment, const QRect& box)
{
    if (std::max(segment.x1(), segment.x2()) < box.left() || std::min(segment.x1(), segment.x2()) > box.right()
        || std::max(segment.y1(), segment.y2()) < box.top() || std::min(segment.y1(), segment.y2()) > box.bottom())
        return false;
    // What is left of the segment clipped to the box (Liang and Barsky) is
    // not empty.
    const double x0 = segment.x1();
    const double y0 = segment.y1();
    const double dx = double(segment.x2()) - x0;
    const double dy = double(segment.y2()) - y0;
    // One entry for each side, left, right, top, bottom: p is the movement towards the side, q the
    // room left before it. From (0, 0) to (10, 10) against a box from 4 to 6 both ways, enter
    // becomes 0.4 and leave 0.6, so they meet.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - box.left(), box.right() - x0, y0 - box.top(), box.bottom() - y0};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: the segment is out if it starts beyond it, and otherwise the side
        // sets no limit. A segment of no length has every p at 0.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
        } else if (p[i] < 0) {
            enter = std::max(enter, q[i] / p[i]);
        } else {
            leave = std::min(leave, q[i] / p[i]);
        }
    }
    return enter <= leave;
}

namespace {

// Which side of the line through p and q the point r lies on: 1, -1, or 0
// on it.
int Side(const QPoint& p, const QPoint& q, const QPoint& r)
{
    const qint64 cross = qint64(q.x() - p.x()) * (r.y() - p.y()) - qint64(q.y() - p.y()) * (r.x() - p.x());
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

}  // namespace

bool SegmentsCross(const QLine& a, const QLine& b)
{
    // Strict on both sides: an end that lies on the other segment gives 0, and touching is no
    // crossing.
    return Side(b.p1(), b.p2(), a.p1()) * Side(b.p1(), b.p2(), a.p2()) < 0
           && Side(a.p1(), a.p2(), b.p1()) * Side(a.p1(), a.p2(), b.p2()) < 0;
}

bool SegmentsMeet(const QLine& a, const QLine& b)
{
    if (SegmentsCross(a, b))
        return true;
    const int d1 = Side(b.p1(), b.p2(), a.p1());
    const int d2 = Side(b.p1(), b.p2(), a.p2());
    const int d3 = Side(a.p1(), a.p2(), b.p1());
    const int d4 = Side(a.p1(), a.p2(), b.p2());
    // Compares extents alone, so it is sound just for a point already found on the line, which the
    // zero side tested before it ensures.
    const auto onSegment = [](const QLine& s, const QPoint& p) {
        return p.x() >= std::min(s.x1(), s.x2()) && p.x() <= std::max(s.x1(), s.x2())
               && p.y() >= std::min(s.y1(), s.y2()) && p.y() <= std::max(s.y1(), s.y2());
    };
    // From (0, 0) to (10, 0) and from (5, 0) to (15, 0) every side is 0, so they do not cross, but
    // (5, 0) lies on the first and they meet.
    return (d1 == 0 && onSegment(b, a.p1())) || (d2 == 0 && onSegment(b, a.p2()))
           || (d3 == 0 && onSegment(a, b.p1())) || (d4 == 0 && onSegment(a, b.p2()));
}

namespace {

// The square of the distance between two boxes, 0 where they meet.
double SquaredBoxDistance(const QRect& a, const QRect& b)
{
    const double dx = std::max({0.0, double(a.left()) - b.right(), double(b.left()) - a.right()});
    const double dy = std::max({0.0, double(a.top()) - b.bottom(), double(b.top()) - a.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

double BoxDistance(const QRect& a, const QRect& b)
{
    return std::sqrt(SquaredBoxDistance(a, b));
}

double SegmentDistance(const QLine& segment, const QRect& box)
{
    if (SegmentMeetsBox(segment, box))
        return 0;
    // Apart, the nearest points are an end of the segment and the box, or a
    // corner of the box and the segment: the least of their squares, and
    // one root.
    const auto toBox = [&](const QPoint& p) { return SquaredBoxDistance(QRect(p, QSize(1, 1)), box); };
    const QPointF a = segment.p1();
    const QPointF d = QPointF(segment.p2()) - a;
    const double length = QPointF::dotProduct(d, d);
    const auto toSegment = [&](const QPointF& p) {
        // Clamped to the ends; a segment of no length takes its one point, as the division would
        // be by 0.
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0.0;
        const QPointF apart = p - (a + t * d);
        return QPointF::dotProduct(apart, apart);
    };
    return std::sqrt(std::min({toBox(segment.p1()), toBox(segment.p2()), toSegment(box.topLeft()),
                               toSegment(box.topRight()), toSegment(box.bottomLeft()), toSegment(box.bottomRight())}));
}

DrawnItems::Filed& DrawnItems::FiledItems(std::optional<Filed>& filed, const QRect& box) const
{
    // Laid for the box of the first question or label and kept for later ones, whatever their
    // size, until FileAgain drops it: a box of 40 by 12 gives a grid side of 40 and ink cells of
    // 10.
    if (!filed) {
        const QRect window = dc_.Window();
        const int side = std::max(box.width(), box.height());
        filed.emplace(Filed{DrawnGrid(window, side), InkCells(window, side / 4), InkCells(window, side / 4)});
    }
    return *filed;
}

void DrawnItems::FileNewItems(const QRect& box) const
{
    // Most questions come with nothing drawn since the last.
    if (drawnFiled_ && filed_[kSegment] == dc_.DrawnSegments().size()
        && filed_[kRectangle] == dc_.DrawnRectangles().size() && filed_[kText] == dc_.WrittenTexts().size()
        && filed_[kLeader] == leaders_.size() && filed_[kBand] == bands_.size())
        return;
    Filed& filed = FiledItems(drawnFiled_, box);
    const auto fileSegments = [&](const std::vector<QLine>& segments, Kind kind) {
        // k is the counter itself, not a copy, so the loop leaves it at the end and the next call
        // goes on from there. Items gone are counted as filed too.
        for (size_t& k = filed_[kind]; k < segments.size(); ++k) {
            if (Gone(int(k) * kKinds + kind))
                continue;
            // The number holds index and kind together: dividing by kKinds gives the index back,
            // the remainder the kind.
            filed.grid.AddSegment(int(k) * kKinds + kind, segments[k]);
            filed.lines.AddSegment(segments[k]);
            there_.insert(ItemWitness(int(k) * kKinds + kind));
        }
    };
    const auto fileBoxes = [&](const std::vector<QRect>& boxes, Kind kind, InkCells& cells) {
        for (size_t& k = filed_[kind]; k < boxes.size(); ++k) {
            if (Gone(int(k) * kKinds + kind))
                continue;
            filed.grid.AddBox(int(k) * kKinds + kind, boxes[k]);
            cells.AddBox(boxes[k]);
            there_.insert(ItemWitness(int(k) * kKinds + kind));
        }
    };
    fileSegments(dc_.DrawnSegments(), kSegment);
    fileBoxes(dc_.DrawnRectangles(), kRectangle, filed.lines);
    fileBoxes(dc_.WrittenTexts(), kText, filed.texts);
    // A leader is a line to the texts placed later, which keep away from
    // its end too, and a band is, to them, as full as a text.
    const size_t firstLeader = filed_[kLeader];
    // This moves filed_[kLeader] on, which is why the first new leader was noted before it: the
    // loop below needs it.
    fileSegments(leaders_, kLeader);
    // The box round a leader's end goes under the leader's own number, so that a label near the
    // end but off the line is still brought to NearLeaderEnd.
    for (size_t k = firstLeader; k < leaders_.size(); ++k)
        if (!Gone(int(k) * kKinds + kLeader) && endReach_[k])
            filed.grid.AddBox(int(k) * kKinds + kLeader, EndKeptClear(k));
    fileBoxes(bands_, kBand, filed.texts);
}

DrawnWitness DrawnItems::ItemWitness(int item) const
{
    // A witness is made from kind and place, without the index, so it can be looked up in there_
    // after the items have been filed afresh.
    const size_t k = size_t(item / kKinds);
    switch (item % kKinds) {
    case kSegment: {
        const QLine& segment = dc_.DrawnSegments()[k];
        return {DrawnWitness::kSegment, QRect(segment.p1(), segment.p2())};
    }
    case kRectangle:
        return {DrawnWitness::kRectangle, dc_.DrawnRectangles()[k]};
    case kLeader:
        return {DrawnWitness::kLeader, QRect(leaders_[k].p1(), leaders_[k].p2())};
    case kBand:
        return {DrawnWitness::kBand, bands_[k]};
    default:
        return {DrawnWitness::kText, dc_.WrittenTexts()[k]};
    }
}

bool DrawnItems::Gone(int item) const
{
    const size_t k = size_t(item / kKinds);
    switch (item % kKinds) {
    case kText:
        // textGone_ grows in TakeBack just as far as the text taken back, so a text past its end
        // is not gone; leaderGone_ gets an entry with each leader kept.
        return k < textGone_.size() && textGone_[k];
    case kLeader:
        return leaderGone_[k];
    default:
        return false;
    }
}

std::vector<size_t> DrawnItems::TextsWithin(const QRect& region) const
{
    std::vector<size_t> texts;
    const std::vector<QRect>& written = dc_.WrittenTexts();
    for (size_t k = 0; k < written.size(); ++k)
        if (!Gone(int(k) * kKinds + kText) && written[k].intersects(region))
            texts.push_back(k);
    return texts;
}

size_t DrawnItems::WitnessHash::operator()(const DrawnWitness& w) const
{
    const QRect& p = w.place;
    size_t hash = size_t(w.kind);
    for (int value : {p.left(), p.top(), p.right(), p.bottom()})
        hash = hash * 1000003u ^ size_t(unsigned(value));
    return hash;
}

size_t DrawnItems::KeepLabel(const QRect& box)
{
    Filed& filed = FiledItems(labelsFiled_, box);
    // Labels have a grid of their own, so the number here is the bare index; it is taken before
    // the push below.
    filed.grid.AddBox(int(labels_.size()), box);
    filed.texts.AddBox(box);
    labels_.push_back(box);
    labelGone_.push_back(false);
    there_.insert({DrawnWitness::kLabel, box});
    return labels_.size() - 1;
}

size_t DrawnItems::KeepLeader(const QLine& leader, const std::optional<QRect>& label)
{
    // Recorded without being filed; the next question files it. The three vectors grow together,
    // as one index reads them all, and without a label the end gets no reach to keep clear.
    leaders_.push_back(leader);
    endReach_.push_back(label ? std::optional<double>(LeaderEndReach(dc_, leader.p2(), *label)) : std::nullopt);
    leaderGone_.push_back(false);
    return leaders_.size() - 1;
}

QRect DrawnItems::EndKeptClear(size_t k) const
{
    if (!endReach_[k])
        return {};
    const QSize reach = ReachOnDevice(dc_, *endReach_[k]);
    const QPoint end = leaders_[k].p2();
    return QRect(end - QPoint(reach.width(), reach.height()), end + QPoint(reach.width(), reach.height()));
}

bool DrawnItems::NearLeaderEnd(size_t k, const QRect& box) const
{
    return endReach_[k] && DeviceDistance(dc_, leaders_[k].p2(), box) <= *endReach_[k];
}

void DrawnItems::KeepBand(const QRect& band)
{
    bands_.push_back(band.normalized());
}

void DrawnItems::FileAgain()
{
    // The cells are sized by the first label kept, even if it is gone since, or by a unit box
    // where there is none.
    const QRect first = labels_.empty() ? QRect(0, 0, 1, 1) : labels_.front();
    drawnFiled_.reset();
    labelsFiled_.reset();
    // Back to 0, so that FileNewItems goes through everything drawn once more, passing over what
    // is gone.
    std::fill(std::begin(filed_), std::end(filed_), size_t(0));
    there_.clear();
    for (size_t k = 0; k < labels_.size(); ++k)
        if (!labelGone_[k]) {
            Filed& filed = FiledItems(labelsFiled_, first);
            filed.grid.AddBox(int(k), labels_[k]);
            filed.texts.AddBox(labels_[k]);
            there_.insert({DrawnWitness::kLabel, labels_[k]});
        }
    FileNewItems(first);
}

void DrawnItems::TakeBack(std::optional<size_t> label, std::optional<size_t> text, const std::vector<size_t>& leader)
{
    // Filed first: what is taken back is no witness from now on. The cells
    // its ink marked stay marked: a place there is turned down as though
    // it were not free, never taken where it is not.
    FileNewItems(labels_.empty() ? QRect(0, 0, 1, 1) : labels_.front());
    if (label) {
        labelGone_[*label] = true;
        // The grid still names the label, but LabelMet passes over those flagged; the witness must
        // go now, or StillThere would find it.
        there_.erase({DrawnWitness::kLabel, labels_[*label]});
    }
    if (text) {
        textGone_.resize(std::max(textGone_.size(), *text + 1), false);
        textGone_[*text] = true;
        there_.erase(ItemWitness(int(*text) * kKinds + kText));
    }
    for (const size_t piece : leader) {
        leaderGone_[piece] = true;
        there_.erase(ItemWitness(int(piece) * kKinds + kLeader));
    }
}

namespace {

// The witness of a marked cell of the kind.
DrawnWitness CellWitness(DrawnWitness::Kind kind, const InkCells& cells, const QPoint& cell)
{
    // The width carries the cells' side, which StillThere compares: after the cells are laid with
    // another side, the same corner no longer stands for the same cell.
    return {kind, QRect(cell, QSize(cells.Side(), 1))};
}

}  // namespace

std::optional<DrawnWitness> DrawnItems::LabelMet(const QRect& box) const
{
    if (!labelsFiled_)
        return std::nullopt;
    if (const std::optional<QPoint> cell = labelsFiled_->texts.MarkedCellIn(box))
        return CellWitness(DrawnWitness::kLabelCell, labelsFiled_->texts, *cell);
    std::optional<DrawnWitness> met;
    labelsFiled_->grid.AnyNear(box, [&](int item) {
        const QRect& label = labels_[size_t(item)];
        if (!labelGone_[size_t(item)] && box.intersects(label))
            met = DrawnWitness{DrawnWitness::kLabel, label};
        return met.has_value();
    });
    return met;
}

std::optional<DrawnWitness> DrawnItems::LineMet(const QRect& box) const
{
    // Files what is new and lays drawnFiled_ if need be, so it can be dereferenced below.
    FileNewItems(box);
    if (const std::optional<QPoint> cell = drawnFiled_->lines.MarkedCellIn(box))
        return CellWitness(DrawnWitness::kLineCell, drawnFiled_->lines, *cell);
    std::optional<DrawnWitness> met;
    drawnFiled_->grid.AnyNear(box, [&](int item) {
        const size_t k = size_t(item / kKinds);
        if (Gone(item))
            return false;
        switch (item % kKinds) {
        case kSegment:
            if (SegmentMeetsBox(dc_.DrawnSegments()[k], box))
                met = ItemWitness(item);
            break;
        case kLeader:
            if (SegmentMeetsBox(leaders_[k], box))
                met = ItemWitness(item);
            break;
        case kRectangle:
            if (box.intersects(dc_.DrawnRectangles()[k]))
                met = ItemWitness(item);
            break;
        default:
            break;
        }
        return met.has_value();
    });
    return met;
}

std::optional<DrawnWitness> DrawnItems::NearerItem(const QRect& box, double distance, const QSize& textGap) const
{
    const int reach = int(std::ceil(kLeaderTextApart * distance));
    const QRect aroundText = box.adjusted(-textGap.width(), -textGap.height(), textGap.width(), textGap.height());
    // The box grown by the reach and by the text gap, whichever is wider.
    const int across = std::max(reach, textGap.width());
    const int upAndDown = std::max(reach, textGap.height());
    const QRect around = box.adjusted(-across, -upAndDown, across, upAndDown);
    FileNewItems(around);
    if (const std::optional<QPoint> cell = drawnFiled_->lines.MarkedCellIn(box))
        return CellWitness(DrawnWitness::kLineCell, drawnFiled_->lines, *cell);
    if (const std::optional<QPoint> cell = drawnFiled_->texts.MarkedCellIn(aroundText))
        return CellWitness(DrawnWitness::kTextCell, drawnFiled_->texts, *cell);
    std::optional<DrawnWitness> met;
    drawnFiled_->grid.AnyNear(around, [&](int item) {
        const size_t k = size_t(item / kKinds);
        if (Gone(item))
            return false;
        bool near = false;
        switch (item % kKinds) {
        case kSegment:
            // Only a segment that comes into the reach can come nearer.
            near = SegmentMeetsBox(dc_.DrawnSegments()[k], around)
                   && SegmentDistance(dc_.DrawnSegments()[k], box) < distance;
            break;
        case kLeader:
            // Two reasons for a leader: its line, held to a distance of its own, and the zone kept
            // clear round the end at its label.
            near = SegmentDistance(leaders_[k], box) < kLeaderTextApart * distance || NearLeaderEnd(k, box);
            break;
        case kRectangle:
            near = BoxDistance(dc_.DrawnRectangles()[k], box) < distance;
            break;
        case kBand:
            near = bands_[k].intersects(box);
            break;
        default:
            // Texts are tested by the gap and not by the distance: with a gap of 4 by 2 the box is
            // grown 4 to each side and 2 above and below.
            near = aroundText.intersects(dc_.WrittenTexts()[k]);
            break;
        }
        if (near)
            met = ItemWitness(item);
        return near;
    });
    return met;
}

namespace {

// The point of the segment nearest the point.
QPointF NearestOn(const QLine& segment, const QPointF& p)
{
    const QPointF a = segment.p1();
    const QPointF d = QPointF(segment.p2()) - a;
    const double length = QPointF::dotProduct(d, d);
    // From (0, 0) to (10, 0), the point (13, 4) gives 130 / 100 = 1.3, clamped to 1, so the
    // nearest point is the end (10, 0).
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0.0;
    return a + t * d;
}

}  // namespace

bool RunsIntoLeader(const QLine& segment, const QLine& other, double distance, const QRect& own)
{
    // Meeting is tested before the exception for own, so even leaders that start side by side may
    // not touch.
    if (SegmentsMeet(segment, other))
        return true;
    // The leaders of crowded nodes fan out from side by side: they only may
    // not cross.
    if (own.contains(other.p1()) || own.contains(other.p2()))
        return false;
    // Apart, the nearest points are an end of one and a point of the other.
    const std::pair<QPointF, QPointF> pairs[] = {{segment.p1(), NearestOn(other, segment.p1())},
                                                 {segment.p2(), NearestOn(other, segment.p2())},
                                                 {NearestOn(segment, other.p1()), other.p1()},
                                                 {NearestOn(segment, other.p2()), other.p2()}};
    const auto& [on, off] = *std::min_element(std::begin(pairs), std::end(pairs), [](const auto& a, const auto& b) {
        return QLineF(a.first, a.second).length() < QLineF(b.first, b.second).length();
    });
    const int reach = int(std::ceil(distance));
    // A near approach counts where the segment's nearest point lies outside own grown by the
    // distance, rounded up: for 6.5 that is 7 units each way.
    return QLineF(on, off).length() < distance && !own.adjusted(-reach, -reach, reach, reach).contains(on.toPoint());
}

double SegmentsDistance(const QLine& a, const QLine& b)
{
    // Needed first: where two segments cross in the middle, their ends may be far from each other
    // and the distances below would not come to 0.
    if (SegmentsMeet(a, b))
        return 0;
    // Apart, the nearest points are an end of one and a point of the other.
    const auto squared = [](const QPointF& p, const QPointF& q) { return QPointF::dotProduct(p - q, p - q); };
    return std::sqrt(std::min({squared(a.p1(), NearestOn(b, a.p1())), squared(a.p2(), NearestOn(b, a.p2())),
                               squared(b.p1(), NearestOn(a, b.p1())), squared(b.p2(), NearestOn(a, b.p2()))}));
}

bool CalloutLeadersMeet(const QLine& a, const QLine& b, double apart, int crowded)
{
    const QPoint starts = a.p1() - b.p1();
    // Squares are compared, which saves a root. With crowded 12, starts 9 by 9 apart give 162
    // against 144 and the distance counts; at 5 by 5, 50 is below it and the two leaders just may
    // not meet.
    return SegmentsMeet(a, b)
           || (QPointF::dotProduct(starts, starts) >= double(crowded) * crowded && SegmentsDistance(a, b) < apart);
}

template <class Blocks>
void DrawnItems::AlongSegment(const QLine& segment, double distance, const QRect& own, Marks crossing,
                              const Blocks& blocks) const
{
    const int reach = int(std::ceil(kLeaderTextApart * distance));
    FileNewItems(BoxThrough(segment.p1(), segment.p2()).adjusted(-reach, -reach, reach, reach));
    // blocks is called for the items found in the way: true ends the walk, false goes on to the
    // next.
    drawnFiled_->grid.AnyAlong(segment, reach, [&](int item) {
        const size_t k = size_t(item / kKinds);
        if (Gone(item))
            return false;
        bool near = false;
        switch (item % kKinds) {
        case kRectangle: {
            const QRect& mark = dc_.DrawnRectangles()[k];
            // A mark counts for kAtOwn alone, and not if it lies within the distance of own, the
            // segment's own surroundings.
            near = crossing == Marks::kAtOwn && BoxDistance(mark, own) >= distance
                   && SegmentDistance(segment, mark) < distance;
            break;
        }
        case kText:
            near = SegmentDistance(segment, dc_.WrittenTexts()[k]) < kLeaderTextApart * distance;
            break;
        case kLeader:
            // For kAny two leaders have to keep apart unless their starts lie closer than the
            // height of a digit; otherwise RunsIntoLeader decides, with its exception for own.
            near = crossing == Marks::kAny
                       ? CalloutLeadersMeet(segment, leaders_[k], kCalloutLeadersApart * distance,
                                            dc_.TextExtent(QStringLiteral("0")).height())
                       : RunsIntoLeader(segment, leaders_[k], distance, own);
            break;
        case kBand:
            // A leader from the callout may pass between a scale's numbers.
            near = crossing == Marks::kAtOwn && SegmentMeetsBox(segment, bands_[k]);
            break;
        default:
            break;
        }
        return near && blocks(item);
    });
}

std::optional<DrawnWitness> DrawnItems::MarkOrTextAlong(const QLine& segment, double distance, const QRect& own) const
{
    std::optional<DrawnWitness> met;
    AlongSegment(segment, distance, own, Marks::kAtOwn, [&](int item) {
        met = ItemWitness(item);
        return true;
    });
    return met;
}

std::vector<LeaderBlock> DrawnItems::LeaderBlocks(const QLine& segment, double distance, const QRect& own,
                                                  Marks crossing) const
{
    std::vector<LeaderBlock> found;
    // The walk runs to its end, and an item filed in several cells may be met in each, so the list
    // can name a block more than once.
    AlongSegment(segment, distance, own, crossing, [&](int item) {
        const size_t k = size_t(item / kKinds);
        switch (item % kKinds) {
        case kText:
            found.push_back({LeaderBlock::kText, k});
            break;
        case kLeader:
            found.push_back({LeaderBlock::kLeader, k});
            break;
        case kBand:
            found.push_back({LeaderBlock::kBand, k});
            break;
        default:
            found.push_back({LeaderBlock::kMark, k});
            break;
        }
        return false;
    });
    return found;
}

std::optional<DrawnWitness> DrawnItems::Answer(const DrawnQuestion& q) const
{
    switch (q.kind) {
    case DrawnQuestion::kMeetsLabel:
        return LabelMet(q.box);
    case DrawnQuestion::kMeetsLines:
        return LineMet(q.box);
    case DrawnQuestion::kAnyNearer:
        return NearerItem(q.box, q.distance, q.textGap);
    default:
        // The segment travels as a QRect made from its two ends, which MarkOrTextNearer does not
        // normalize; the corners give the ends back in their order.
        return MarkOrTextAlong(QLine(q.box.topLeft(), q.box.bottomRight()), q.distance, q.own);
    }
}

bool DrawnItems::Logged(const DrawnQuestion& question, const std::optional<DrawnWitness>& witness) const
{
    if (log_) {
        // The box of the first question is kept, as its size lays the grids when AnswersAsLogged
        // comes before any other question.
        if (log_->noes.empty() && log_->yeses.empty())
            log_->first = question.box;
        // A yes needs its witness alone, since the item still standing there proves it; a no has
        // to be asked again, as anything drawn since may change it.
        if (witness)
            log_->yeses.push_back(*witness);
        else
            log_->noes.push_back(question);
    }
    return witness.has_value();
}

bool DrawnItems::MeetsLabel(const QRect& box) const
{
    return Logged({DrawnQuestion::kMeetsLabel, box, 0, {}, {}}, LabelMet(box));
}

bool DrawnItems::MeetsLines(const QRect& box) const
{
    return Logged({DrawnQuestion::kMeetsLines, box, 0, {}, {}}, LineMet(box));
}

bool DrawnItems::AnyNearer(const QRect& box, double distance, const QSize& textGap) const
{
    return Logged({DrawnQuestion::kAnyNearer, box, distance, textGap, {}}, NearerItem(box, distance, textGap));
}

bool DrawnItems::MarkOrTextNearer(const QLine& segment, double distance, const QRect& own) const
{
    return Logged({DrawnQuestion::kMarkOrTextNearer, QRect(segment.p1(), segment.p2()), distance, {}, own},
                  MarkOrTextAlong(segment, distance, own));
}

bool DrawnItems::StillThere(const DrawnWitness& witness) const
{
    const auto marked = [&](const std::optional<Filed>& filed, InkCells Filed::*cells) {
        return filed && ((*filed).*cells).Side() == witness.place.width()
               && ((*filed).*cells).IsMarked(witness.place.topLeft());
    };
    switch (witness.kind) {
    case DrawnWitness::kLineCell:
        return marked(drawnFiled_, &Filed::lines);
    case DrawnWitness::kTextCell:
        return marked(drawnFiled_, &Filed::texts);
    case DrawnWitness::kLabelCell:
        return marked(labelsFiled_, &Filed::texts);
    default:
        return there_.count(witness) > 0;
    }
}

bool DrawnItems::AnswersAsLogged(const DrawnLog& log) const
{
    // What was drawn since the last question counts; where no question was
    // asked yet, the grids are laid as for the search's first.
    FileNewItems(log.first);
    // Lookups first, as they cost less than asking again; an empty log agrees. A yes whose witness
    // is gone counts as changed, even if something else would now give a yes.
    const bool yeses = std::all_of(log.yeses.begin(), log.yeses.end(),
                                   [&](const DrawnWitness& witness) { return StillThere(witness); });
    // Answer is called and not the public questions, so the replay adds nothing to the log.
    return yeses && std::none_of(log.noes.begin(), log.noes.end(),
                                 [&](const DrawnQuestion& question) { return Answer(question).has_value(); });
}

}  // namespace rudder
