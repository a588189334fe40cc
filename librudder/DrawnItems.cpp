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

double BoxDistance(const QRect& a, const QRect& b)
{
    const double dx = std::max({0.0, double(a.left()) - b.right(), double(b.left()) - a.right()});
    const double dy = std::max({0.0, double(a.top()) - b.bottom(), double(b.top()) - a.bottom()});
    return std::hypot(dx, dy);
}

double SegmentDistance(const QLine& segment, const QRect& box)
{
    if (SegmentMeetsBox(segment, box))
        return 0;
    // Apart, the nearest points are an end of the segment and the box, or a
    // corner of the box and the segment.
    const auto toBox = [&](const QPoint& p) { return BoxDistance(QRect(p, QSize(1, 1)), box); };
    const QPointF a = segment.p1();
    const QPointF d = QPointF(segment.p2()) - a;
    const double length = QPointF::dotProduct(d, d);
    const auto toSegment = [&](const QPointF& p) {
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0.0;
        const QPointF nearest = a + t * d;
        return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
    };
    return std::min({toBox(segment.p1()), toBox(segment.p2()), toSegment(box.topLeft()), toSegment(box.topRight()),
                     toSegment(box.bottomLeft()), toSegment(box.bottomRight())});
}

DrawnGrid& DrawnItems::Grid(std::optional<DrawnGrid>& grid, const QRect& box) const
{
    if (!grid)
        grid.emplace(dc_.Window(), std::max(box.width(), box.height()));
    return *grid;
}

void DrawnItems::FileNewItems(const QRect& box) const
{
    DrawnGrid& grid = Grid(drawnGrid_, box);
    const std::vector<QLine>& segments = dc_.DrawnSegments();
    for (size_t& k = filed_[kSegment]; k < segments.size(); ++k)
        grid.AddSegment(int(k) * kKinds + kSegment, segments[k]);
    const std::vector<QRect>& rectangles = dc_.DrawnRectangles();
    for (size_t& k = filed_[kRectangle]; k < rectangles.size(); ++k)
        grid.AddBox(int(k) * kKinds + kRectangle, rectangles[k]);
    const std::vector<QRect>& texts = dc_.WrittenTexts();
    for (size_t& k = filed_[kText]; k < texts.size(); ++k)
        grid.AddBox(int(k) * kKinds + kText, texts[k]);
}

bool DrawnItems::KeepLabel(const QRect& box)
{
    if (labels_.size() >= kMostLabels)
        return false;
    Grid(labelGrid_, box).AddBox(int(labels_.size()), box);
    labels_.push_back(box);
    return true;
}

bool DrawnItems::MeetsLabel(const QRect& box) const
{
    return !labels_.empty()
           && labelGrid_->AnyNear(box, [&](int item) { return box.intersects(labels_[size_t(item)]); });
}

bool DrawnItems::MeetsLines(const QRect& box) const
{
    FileNewItems(box);
    return drawnGrid_->AnyNear(box, [&](int item) {
        const size_t k = size_t(item / kKinds);
        switch (item % kKinds) {
        case kSegment:
            return SegmentMeetsBox(dc_.DrawnSegments()[k], box);
        case kRectangle:
            return box.intersects(dc_.DrawnRectangles()[k]);
        default:
            return false;
        }
    });
}

bool DrawnItems::AnyNearer(const QRect& box, double distance, const QSize& textGap) const
{
    const int reach = int(std::ceil(distance));
    const QRect aroundText = box.adjusted(-textGap.width(), -textGap.height(), textGap.width(), textGap.height());
    const QRect around = box.adjusted(-reach, -reach, reach, reach) | aroundText;
    FileNewItems(around);
    return drawnGrid_->AnyNear(around, [&](int item) {
        const size_t k = size_t(item / kKinds);
        switch (item % kKinds) {
        case kSegment: {
            // Only a segment that comes into the reach can come nearer.
            const QLine& segment = dc_.DrawnSegments()[k];
            return SegmentMeetsBox(segment, around) && SegmentDistance(segment, box) < distance;
        }
        case kRectangle:
            return BoxDistance(dc_.DrawnRectangles()[k], box) < distance;
        default:
            return aroundText.intersects(dc_.WrittenTexts()[k]);
        }
    });
}

bool DrawnItems::MarkOrTextNearer(const QLine& segment, double distance, const QRect& own) const
{
    const int reach = int(std::ceil(distance));
    const QRect around = QRect(segment.p1(), segment.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    FileNewItems(around);
    return drawnGrid_->AnyNear(around, [&](int item) {
        const size_t k = size_t(item / kKinds);
        switch (item % kKinds) {
        case kRectangle: {
            const QRect& mark = dc_.DrawnRectangles()[k];
            return BoxDistance(mark, own) >= distance && SegmentDistance(segment, mark) < distance;
        }
        case kText:
            return SegmentDistance(segment, dc_.WrittenTexts()[k]) < distance;
        default:
            return false;
        }
    });
}

}  // namespace rudder
