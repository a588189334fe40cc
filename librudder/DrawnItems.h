// What the labels of one view keep clear of: the boxes of the labels
// written, and the segments and rectangles drawn and the ink of the texts
// written, which the device context keeps. Each is filed in a grid
// (DrawnGrid.h) as it comes, so that a question about a box reads what
// lies near it alone.
#pragma once

#include <QLine>
#include <QRect>

#include <optional>
#include <vector>

#include "DeviceContext.h"
#include "DrawnGrid.h"

namespace rudder {

// Whether the segment runs through the box or touches it.
bool SegmentMeetsBox(const QLine& segment, const QRect& box);
// The distance between the segment and the box, 0 where they meet.
double SegmentDistance(const QLine& segment, const QRect& box);
// The distance between two boxes, 0 where they meet.
double BoxDistance(const QRect& a, const QRect& b);

class DrawnItems {
public:
    // A view keeps the boxes of this many labels: far more than a drawing
    // of the program numbers.
    static constexpr size_t kMostLabels = 1000;

    explicit DrawnItems(const DeviceContext& dc) : dc_(dc) {}

    // Keeps the box of a label written (logical units); false, keeping
    // nothing, once kMostLabels are kept.
    bool KeepLabel(const QRect& box);

    // Whether the box intersects the box of a label kept.
    bool MeetsLabel(const QRect& box) const;
    // Whether the box meets a segment or a rectangle drawn (the rectangles
    // are node marks, far smaller than a label, so that meeting one is
    // meeting its outline).
    bool MeetsLines(const QRect& box) const;
    // Whether a segment or a rectangle drawn comes nearer the box than the
    // distance (logical units), or the ink of a text written meets the box
    // grown by the text gap: across by its width, up and down by its
    // height. Two texts side by side keep the wider gap, so as not to be
    // read as one.
    bool AnyNearer(const QRect& box, double distance, const QSize& textGap) const;
    // Whether a rectangle drawn (a mark) or the ink of a text written comes
    // nearer the segment than the distance: a leader may cross the lines,
    // and the marks that come within the distance of the box `own` (those
    // at what it names), never another mark or a text.
    bool MarkOrTextNearer(const QLine& segment, double distance, const QRect& own) const;

private:
    // What the device context kept, by kind: the items of the grid are
    // their places in its lists times the count of kinds, plus the kind.
    enum Kind { kSegment, kRectangle, kText, kKinds };

    // The grid is laid over the view's window at the first question, with
    // cells of the size of the box asked about, about a label's.
    DrawnGrid& Grid(std::optional<DrawnGrid>& grid, const QRect& box) const;
    // Files what the device context kept since the last question.
    void FileNewItems(const QRect& box) const;

    const DeviceContext& dc_;
    std::vector<QRect> labels_;
    mutable std::optional<DrawnGrid> labelGrid_;
    mutable std::optional<DrawnGrid> drawnGrid_;
    mutable size_t filed_[kKinds] = {};
};

}  // namespace rudder
