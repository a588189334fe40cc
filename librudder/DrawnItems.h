// What the labels of one view keep clear of: the boxes of the labels
// written, and the segments and rectangles drawn and the ink of the texts
// written, which the device context keeps. Each is filed in a grid
// (DrawnGrid.h) as it comes, so that a question about a box reads what
// lies near it alone, and marked in cells where its ink surely lies
// (InkCells.h), so that a box full of ink is told at once.
//
// The questions can be logged with what their answers rest on, and asked
// again: a search whose questions would all be answered as logged would
// find what it found (LabelMemory.h).
#pragma once

#include <QLine>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "DeviceContext.h"
#include "DrawnGrid.h"
#include "InkCells.h"

namespace rudder {

// Whether the segment runs through the box or touches it.
bool SegmentMeetsBox(const QLine& segment, const QRect& box);
// The distance between the segment and the box, 0 where they meet.
double SegmentDistance(const QLine& segment, const QRect& box);
// The distance between two boxes, 0 where they meet.
double BoxDistance(const QRect& a, const QRect& b);

// A question asked of what a view has drawn (one of DrawnItems' below),
// with its arguments.
struct DrawnQuestion {
    enum Kind : std::uint8_t { kMeetsLabel, kMeetsLines, kAnyNearer, kMarkOrTextNearer };
    Kind kind = kMeetsLabel;
    QRect box;  // a segment's ends as its corners, for kMarkOrTextNearer
    double distance = 0;
    QSize textGap;
    QRect own;
};

// What a "yes" rests on: an item drawn or a label kept, by its place (a
// segment's ends as the corners), or a cell marked (the cell in the box's
// corner, the cells' side in its size).
struct DrawnWitness {
    enum Kind : std::uint8_t { kSegment, kRectangle, kText, kLabel, kLineCell, kTextCell, kLabelCell };
    Kind kind = kSegment;
    QRect place;
    bool operator==(const DrawnWitness&) const = default;
};

// The questions of a search: those answered "no", to be asked again, and
// what every "yes" rested on; and the box of the first, which the grids are
// laid by where it comes first in a view.
struct DrawnLog {
    std::vector<DrawnQuestion> noes;
    std::vector<DrawnWitness> yeses;
    QRect first{0, 0, 1, 1};
};

class DrawnItems {
public:
    explicit DrawnItems(const DeviceContext& dc) : dc_(dc) {}

    // Keeps the box of a label written (logical units): every label, so
    // that no later one is written over it.
    void KeepLabel(const QRect& box);

    // Whether the box intersects the box of a label kept.
    bool MeetsLabel(const QRect& box) const;
    // Whether the box meets a segment or a rectangle drawn (the rectangles
    // are node marks, filled).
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

    // Logs every question from now on into the log; none with null.
    void SetLog(DrawnLog* log) const { log_ = log; }
    // Whether every question of the log would be answered as logged: each
    // "no" asked again, each "yes" resting on an item still drawn or kept
    // or a cell still marked.
    bool AnswersAsLogged(const DrawnLog& log) const;

private:
    // What the device context kept, by kind: the items of the grid are
    // their places in its lists times the count of kinds, plus the kind.
    enum Kind { kSegment, kRectangle, kText, kKinds };

    // Items filed in a grid, and the cells where they surely ink: the lines
    // (segments and rectangles) and the texts apart.
    struct Filed {
        DrawnGrid grid;
        InkCells lines;
        InkCells texts;
    };

    struct WitnessHash {
        size_t operator()(const DrawnWitness& w) const;
    };

    // Laid over the view's window at the first question, with grid cells
    // of the size of the box asked about, about a label's, and ink cells
    // a quarter of it.
    Filed& FiledItems(std::optional<Filed>& filed, const QRect& box) const;
    // Files what the device context kept since the last question.
    void FileNewItems(const QRect& box) const;

    // The questions, each giving what its "yes" rests on, or none.
    std::optional<DrawnWitness> LabelMet(const QRect& box) const;
    std::optional<DrawnWitness> LineMet(const QRect& box) const;
    std::optional<DrawnWitness> NearerItem(const QRect& box, double distance, const QSize& textGap) const;
    std::optional<DrawnWitness> MarkOrTextAlong(const QLine& segment, double distance, const QRect& own) const;
    std::optional<DrawnWitness> Answer(const DrawnQuestion& question) const;
    // The answer, logged when a log is set.
    bool Logged(const DrawnQuestion& question, const std::optional<DrawnWitness>& witness) const;
    // The witness of a drawn item by its number in the grid.
    DrawnWitness ItemWitness(int item) const;
    // Whether what a "yes" rested on is still there.
    bool StillThere(const DrawnWitness& witness) const;

    const DeviceContext& dc_;
    std::vector<QRect> labels_;
    mutable std::optional<Filed> labelsFiled_;
    mutable std::optional<Filed> drawnFiled_;
    mutable size_t filed_[kKinds] = {};
    // Every item filed and label kept, to tell a witness is still there.
    mutable std::unordered_set<DrawnWitness, WitnessHash> there_;
    mutable DrawnLog* log_ = nullptr;
};

}  // namespace rudder
