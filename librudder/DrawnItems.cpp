#include "DrawnItems.h"

#include <algorithm>
#include <cmath>

namespace rudder {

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
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - box.left(), box.right() - x0, y0 - box.top(), box.bottom() - y0};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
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
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0.0;
        const QPointF apart = p - (a + t * d);
        return QPointF::dotProduct(apart, apart);
    };
    return std::sqrt(std::min({toBox(segment.p1()), toBox(segment.p2()), toSegment(box.topLeft()),
                               toSegment(box.topRight()), toSegment(box.bottomLeft()), toSegment(box.bottomRight())}));
}

DrawnItems::Filed& DrawnItems::FiledItems(std::optional<Filed>& filed, const QRect& box) const
{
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
        && filed_[kRectangle] == dc_.DrawnRectangles().size() && filed_[kText] == dc_.WrittenTexts().size())
        return;
    Filed& filed = FiledItems(drawnFiled_, box);
    const std::vector<QLine>& segments = dc_.DrawnSegments();
    for (size_t& k = filed_[kSegment]; k < segments.size(); ++k) {
        filed.grid.AddSegment(int(k) * kKinds + kSegment, segments[k]);
        filed.lines.AddSegment(segments[k]);
        there_.insert(ItemWitness(int(k) * kKinds + kSegment));
    }
    const std::vector<QRect>& rectangles = dc_.DrawnRectangles();
    for (size_t& k = filed_[kRectangle]; k < rectangles.size(); ++k) {
        filed.grid.AddBox(int(k) * kKinds + kRectangle, rectangles[k]);
        filed.lines.AddBox(rectangles[k]);
        there_.insert(ItemWitness(int(k) * kKinds + kRectangle));
    }
    const std::vector<QRect>& texts = dc_.WrittenTexts();
    for (size_t& k = filed_[kText]; k < texts.size(); ++k) {
        filed.grid.AddBox(int(k) * kKinds + kText, texts[k]);
        filed.texts.AddBox(texts[k]);
        there_.insert(ItemWitness(int(k) * kKinds + kText));
    }
}

DrawnWitness DrawnItems::ItemWitness(int item) const
{
    const size_t k = size_t(item / kKinds);
    switch (item % kKinds) {
    case kSegment: {
        const QLine& segment = dc_.DrawnSegments()[k];
        return {DrawnWitness::kSegment, QRect(segment.p1(), segment.p2())};
    }
    case kRectangle:
        return {DrawnWitness::kRectangle, dc_.DrawnRectangles()[k]};
    default:
        return {DrawnWitness::kText, dc_.WrittenTexts()[k]};
    }
}

size_t DrawnItems::WitnessHash::operator()(const DrawnWitness& w) const
{
    const QRect& p = w.place;
    size_t hash = size_t(w.kind);
    for (int value : {p.left(), p.top(), p.right(), p.bottom()})
        hash = hash * 1000003u ^ size_t(unsigned(value));
    return hash;
}

void DrawnItems::KeepLabel(const QRect& box)
{
    Filed& filed = FiledItems(labelsFiled_, box);
    filed.grid.AddBox(int(labels_.size()), box);
    filed.texts.AddBox(box);
    labels_.push_back(box);
    there_.insert({DrawnWitness::kLabel, box});
}

namespace {

// The witness of a marked cell of the kind.
DrawnWitness CellWitness(DrawnWitness::Kind kind, const InkCells& cells, const QPoint& cell)
{
    return {kind, QRect(cell, QSize(cells.Side(), 1))};
}

}  // namespace

std::optional<DrawnWitness> DrawnItems::LabelMet(const QRect& box) const
{
    if (labels_.empty())
        return std::nullopt;
    if (const std::optional<QPoint> cell = labelsFiled_->texts.MarkedCellIn(box))
        return CellWitness(DrawnWitness::kLabelCell, labelsFiled_->texts, *cell);
    std::optional<DrawnWitness> met;
    labelsFiled_->grid.AnyNear(box, [&](int item) {
        const QRect& label = labels_[size_t(item)];
        if (box.intersects(label))
            met = DrawnWitness{DrawnWitness::kLabel, label};
        return met.has_value();
    });
    return met;
}

std::optional<DrawnWitness> DrawnItems::LineMet(const QRect& box) const
{
    FileNewItems(box);
    if (const std::optional<QPoint> cell = drawnFiled_->lines.MarkedCellIn(box))
        return CellWitness(DrawnWitness::kLineCell, drawnFiled_->lines, *cell);
    std::optional<DrawnWitness> met;
    drawnFiled_->grid.AnyNear(box, [&](int item) {
        const size_t k = size_t(item / kKinds);
        switch (item % kKinds) {
        case kSegment:
            if (SegmentMeetsBox(dc_.DrawnSegments()[k], box))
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
    const int reach = int(std::ceil(distance));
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
        bool near = false;
        switch (item % kKinds) {
        case kSegment: {
            // Only a segment that comes into the reach can come nearer.
            const QLine& segment = dc_.DrawnSegments()[k];
            near = SegmentMeetsBox(segment, around) && SegmentDistance(segment, box) < distance;
            break;
        }
        case kRectangle:
            near = BoxDistance(dc_.DrawnRectangles()[k], box) < distance;
            break;
        default:
            near = aroundText.intersects(dc_.WrittenTexts()[k]);
            break;
        }
        if (near)
            met = ItemWitness(item);
        return near;
    });
    return met;
}

std::optional<DrawnWitness> DrawnItems::MarkOrTextAlong(const QLine& segment, double distance, const QRect& own) const
{
    const int reach = int(std::ceil(distance));
    FileNewItems(BoxThrough(segment.p1(), segment.p2()).adjusted(-reach, -reach, reach, reach));
    std::optional<DrawnWitness> met;
    drawnFiled_->grid.AnyAlong(segment, reach, [&](int item) {
        const size_t k = size_t(item / kKinds);
        bool near = false;
        switch (item % kKinds) {
        case kRectangle: {
            const QRect& mark = dc_.DrawnRectangles()[k];
            near = BoxDistance(mark, own) >= distance && SegmentDistance(segment, mark) < distance;
            break;
        }
        case kText:
            near = SegmentDistance(segment, dc_.WrittenTexts()[k]) < distance;
            break;
        default:
            break;
        }
        if (near)
            met = ItemWitness(item);
        return near;
    });
    return met;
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
        return MarkOrTextAlong(QLine(q.box.topLeft(), q.box.bottomRight()), q.distance, q.own);
    }
}

bool DrawnItems::Logged(const DrawnQuestion& question, const std::optional<DrawnWitness>& witness) const
{
    if (log_) {
        if (log_->noes.empty() && log_->yeses.empty())
            log_->first = question.box;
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
    const bool yeses = std::all_of(log.yeses.begin(), log.yeses.end(),
                                   [&](const DrawnWitness& witness) { return StillThere(witness); });
    return yeses && std::none_of(log.noes.begin(), log.noes.end(),
                                 [&](const DrawnQuestion& question) { return Answer(question).has_value(); });
}

}  // namespace rudder
