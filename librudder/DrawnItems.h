// What the labels of one view keep clear of: the boxes of the labels
// written, the leaders drawn to them, the segments and rectangles drawn and
// the ink of the texts written, which the device context keeps, and the
// bands a scale's numbers stand in. A label's box, ink and leader can be
// taken back (a label moved into its view's callout, LabelSheet.h). Each is filed in a grid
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

// A leader ends a line's clearance and a text gap short of its label's
// ink; every other text keeps this many clearances from it, and farther
// from its end than its label's ink, so that a leader reads as coming into
// its own label alone.
constexpr double kLeaderTextApart = 3;

// The distance on the device from the point to the box (logical units),
// which may be drawn narrower one way than the other.
double DeviceDistance(const DeviceContext& dc, const QPoint& point, const QRect& box);
// How near the end of a leader to the ink of its label, `label`, no other
// text may come, on the device: as near as that ink, and a logical unit's
// diagonal more, for the rounding of the inks outward.
double LeaderEndReach(const DeviceContext& dc, const QPoint& end, const QRect& label);
// How far across and up (logical units) the reach on the device goes.
QSize ReachOnDevice(const DeviceContext& dc, double reach);

// Whether the segment runs through the box or touches it.
bool SegmentMeetsBox(const QLine& segment, const QRect& box);
// Whether the two segments cross or touch.
bool SegmentsMeet(const QLine& a, const QLine& b);
// Whether each passes from one side of the other to the other, through
// neither's ends.
bool SegmentsCross(const QLine& a, const QLine& b);
// Whether a leader along the segment runs into the other leader: crosses
// it, or comes nearer it than the distance away from the box `own`, where
// the leaders of crowded nodes start side by side, and unless the other
// starts within it too.
bool RunsIntoLeader(const QLine& segment, const QLine& other, double distance, const QRect& own);
// The distance between two segments, 0 where they meet.
double SegmentsDistance(const QLine& a, const QLine& b);
// Whether two leaders of a callout, each from the point it names, run
// into each other: cross, or come nearer than `apart` where they start
// farther apart than `crowded` (those of crowded nodes start side by side).
// Apart, a share of a line's clearance.
constexpr double kCalloutLeadersApart = 0.75;
bool CalloutLeadersMeet(const QLine& a, const QLine& b, double apart, int crowded);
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
    enum Kind : std::uint8_t { kSegment, kRectangle, kText, kLeader, kBand, kLabel, kLineCell, kTextCell, kLabelCell };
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

// What a leader would run into: a mark (a rectangle drawn), a text written
// (its place among the device context's texts), another leader (its
// number), or a scale's band.
struct LeaderBlock {
    enum Kind : std::uint8_t { kMark, kText, kLeader, kBand };
    Kind kind = kMark;
    size_t index = 0;
};

class DrawnItems {
public:
    explicit DrawnItems(const DeviceContext& dc) : dc_(dc) {}

    // Keeps the box of a label written (logical units); its number.
    size_t KeepLabel(const QRect& box);
    // Keeps a leader drawn (logical units), which the texts keep clear of
    // and the other leaders do not cross; its number. One that ends at its
    // label, whose ink is `label`, keeps every other text farther from
    // its end.
    size_t KeepLeader(const QLine& leader, const std::optional<QRect>& label);
    // Keeps the band a scale's numbers stand in: no text stands in it.
    void KeepBand(const QRect& band);
    // The bands kept.
    const std::vector<QRect>& Bands() const { return bands_; }
    // Takes back a label's box, the ink of its text (its place among the
    // device context's texts) and its leader: what is placed from now on
    // no longer keeps clear of them.
    void TakeBack(std::optional<size_t> label, std::optional<size_t> text, const std::vector<size_t>& leader);
    // Files everything kept but what was taken back again, marking no cell
    // for what was: the places it freed count as free again.
    void FileAgain();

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
    // Whether a rectangle drawn (a mark), the ink of a text written, a band
    // or another leader comes nearer the segment than the distance: a
    // leader may cross the lines, and the marks that come within the
    // distance of the box `own` (those at what it names), and run beside
    // another leader there, never cross another mark, a text, a band or a
    // leader.
    bool MarkOrTextNearer(const QLine& segment, double distance, const QRect& own) const;
    // Everything a leader along the segment would run into, as
    // MarkOrTextNearer tells it, but the marks and the bands where it may
    // cross every mark and pass between a scale's numbers (a leader from
    // the callout, which runs a long way to what it names); none when it
    // runs clear.
    enum class Marks { kAtOwn, kAny };
    std::vector<LeaderBlock> LeaderBlocks(const QLine& segment, double distance, const QRect& own,
                                          Marks crossing) const;

    // The texts written and not taken back whose ink meets the region:
    // their places among the device context's texts.
    std::vector<size_t> TextsWithin(const QRect& region) const;

    // Logs every question from now on into the log; none with null.
    void SetLog(DrawnLog* log) const { log_ = log; }
    // Whether every question of the log would be answered as logged: each
    // "no" asked again, each "yes" resting on an item still drawn or kept
    // or a cell still marked.
    bool AnswersAsLogged(const DrawnLog& log) const;

private:
    // What the device context kept, and the leaders and bands, by kind:
    // the items of the grid are their places in their lists times the
    // count of kinds, plus the kind.
    enum Kind { kSegment, kRectangle, kText, kLeader, kBand, kKinds };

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
    // Calls `blocks` with every item along the segment a leader would run
    // into, until it returns true.
    template <class Blocks>
    void AlongSegment(const QLine& segment, double distance, const QRect& own, Marks crossing,
                      const Blocks& blocks) const;
    std::optional<DrawnWitness> MarkOrTextAlong(const QLine& segment, double distance, const QRect& own) const;
    std::optional<DrawnWitness> Answer(const DrawnQuestion& question) const;
    // The answer, logged when a log is set.
    bool Logged(const DrawnQuestion& question, const std::optional<DrawnWitness>& witness) const;
    // The witness of a drawn item by its number in the grid.
    DrawnWitness ItemWitness(int item) const;
    // Whether what a "yes" rested on is still there.
    bool StillThere(const DrawnWitness& witness) const;
    // Whether the item of the grid was taken back.
    bool Gone(int item) const;
    // The box around leader k's end no other text comes into: empty for a
    // leader that ends at no label.
    QRect EndKeptClear(size_t k) const;
    // Whether the ink in the box stands as near leader k's end as its
    // label's ink does, or nearer.
    bool NearLeaderEnd(size_t k, const QRect& box) const;

    const DeviceContext& dc_;
    std::vector<QRect> labels_;
    std::vector<bool> labelGone_;
    std::vector<QLine> leaders_;
    // How near each leader's end no other text comes (LeaderEndReach);
    // none for a leader that ends at no label.
    std::vector<std::optional<double>> endReach_;
    std::vector<bool> leaderGone_;
    std::vector<bool> textGone_;
    std::vector<QRect> bands_;
    mutable std::optional<Filed> labelsFiled_;
    mutable std::optional<Filed> drawnFiled_;
    mutable size_t filed_[kKinds] = {};
    // Every item filed and label kept, to tell a witness is still there.
    mutable std::unordered_set<DrawnWitness, WitnessHash> there_;
    mutable DrawnLog* log_ = nullptr;
};

}  // namespace rudder
