// The labels of one view as they are placed, written when the view ends.
//
// A label placed (LabelPlacement.h) is kept at once as what the labels
// placed after it keep clear of: its box, the ink of its text and its
// leader (DrawnItems.h). One that finds no place near what it names waits
// for the view's callout: columns of numbers beside the drawing, in the
// order of what they name from the top, each joined to what it names by a
// leader that crosses no text, no band of a scale and no other leader, and
// comes into its number level with it (LabelCallout.h). Where a leader to
// the callout can only be drawn across labels placed earlier, those are
// taken back and go to the callout too: a label is only written where it
// reads clear as what it names. The labels are written when the view ends,
// each in its colour, with its leader.
#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rudder {

struct View;
struct FoundPlace;
struct LeaderBlock;
struct CalloutRow;

// A question about a label's box: whether a place suits it.
using Suits = std::function<bool(const QRect& box)>;

// What a label names, for a leader drawn to it: the points the leader may
// end at, the first preferred (a node, or points within a zone), how far
// from them it starts (beyond a node's mark), the box whose marks it may
// cross (those at what it names), the box of what the view numbers with
// it, which the callout stands beside, and where the callout may not put it
// (within a zone, for a zone's number; nowhere when null).
struct Named {
    std::vector<QPoint> points;
    int start = 0;
    QRect own;
    QRect drawing;
    std::shared_ptr<const Suits> elsewhere;
};

class LabelSheet {
public:
    // The label at the place found, in the current font at the size found
    // there, and with the found leader; `own` is its font at its own size,
    // the callout's. Its number on the sheet.
    size_t Place(View& view, const QString& text, const QFont& own, const FoundPlace& found, Named named);
    // A label that found no place: it waits for the callout.
    size_t Unplaced(const QString& text, const QFont& own, QColor colour, Named named);
    // A text written at (x, y) in the current font, colour and alignment
    // that yields its room to the callout: a scale's number, left out
    // where a leader of the callout runs through it.
    void KeepYielding(View& view, int x, int y, const QString& text);
    // The label written again where it ends, in another colour, over the
    // first (a current item's).
    void WriteAgain(size_t label, QColor colour);
    // Every label that waits placed in the callout.
    void PlaceCallouts(View& view);
    // Every label placed written, with its leader; the pen, font, text
    // colour and alignment put back.
    void Write(View& view);

private:
    // A leader: a line from what a label names, or a line that turns level
    // with the label it comes into.
    using Leader = std::vector<QLine>;

    struct Label {
        QString text;
        QFont own;
        QColor colour;
        std::vector<QColor> again{};
        Named named;
        // Where it stands once placed: its baseline's left end, its box, its
        // font there, its leader, and what the view keeps of it.
        bool placed = false;
        bool inCallout = false;
        QPoint place{};
        QRect area{};
        QFont font{};
        Leader leader{};
        std::optional<size_t> box{};
        std::optional<size_t> ink{};
        std::vector<size_t> leaderKept{};
        // The point it names its callout leader is drawn from, or planned.
        size_t anchor = 0;
        // A text that yields its room to the callout, in its alignment.
        bool yields = false;
        int align = 0;
    };

    // Where a side's column of the callout stands: where its texts begin
    // (a left side's widest text), and where a leader coming into one turns
    // level with it.
    struct Column {
        bool right = true;
        int left = 0;
        int turn = 0;
    };

    // A column planned for labels: where it stands, its rows, the row of
    // each label (none for those it cannot hold), their extents and the
    // widest of them.
    struct ColumnPlan {
        std::optional<Column> column;
        double points = 0;
        std::vector<CalloutRow> rows;
        std::vector<std::optional<size_t>> rowOf;
        std::vector<QSize> extents;
        QSize widest;
        // Where label k is written, in its row or in another.
        QPoint PlaceOf(size_t k) const;
        QPoint PlaceAt(size_t k, size_t row) const;
    };

    // A leader planned, and the labels placed earlier outside the callout
    // it runs into.
    struct PlannedLeader {
        Leader leader;
        std::vector<size_t> inTheWay;
        size_t anchor = 0;
    };

    void Keep(View& view, size_t label, const QPoint& place, const QFont& font, const Leader& leader);
    void TakeBack(View& view, size_t label);
    // The box of what a view numbers, with the labels placed near it: the
    // callout stands beside them all.
    QRect WithLabels(const QRect& drawing) const;
    // Every label that waits placed in the callout, in rounds: the labels
    // taken back in one go to the callout in the next.
    void PlaceWaiting(View& view);
    // How many labels the callout holds on the side.
    int InCallout(bool right) const;
    // The point the label's callout leader is drawn from.
    QPoint Anchor(size_t label) const;
    // The point each label's callout leader is planned from, as far apart
    // as the labels' points let them stand: the leaders of what lies
    // thinner than a line, one behind the other, are drawn from points
    // along it.
    void ChooseAnchors(const std::vector<size_t>& labels, int apart);
    // Whether the label's callout is on the right of what the view numbers.
    bool OnRight(size_t label) const;
    // The labels from the top of the view down, each side's from its edge
    // in.
    void SortFromTheTop(std::vector<size_t>& labels, bool right) const;
    // The labels, given from the top down, kept in the side's first
    // column where their planned rows leave their leaders clear, at their
    // own size or smaller, the labels placed earlier outside the callout
    // in their way taken back and joining them; those left.
    std::vector<size_t> PlaceOnSide(View& view, std::vector<size_t> labels, bool right);
    // The first column of the side for the labels written at the size: its
    // rows, each label's row as near what it names as the others leave it,
    // no two leaders crossing; no column where the side has no room.
    ColumnPlan PlanColumn(View& view, const std::vector<size_t>& labels, bool right, const QRect& room,
                          double points) const;
    // The same, planned again while the labels' leaders run into labels
    // placed earlier outside the callout, which are taken back and join
    // them where they name something on the side.
    ColumnPlan PlanColumnTakingBack(View& view, std::vector<size_t>& labels, bool right, const QRect& room,
                                   double points);
    // Column `index` of a side whose columns begin at `lefts`, for texts of
    // the widest extent.
    static Column ColumnAt(const std::vector<int>& lefts, size_t index, bool right, const QSize& widest);
    // The label kept in the nearest row of any column of either side, at
    // its own size or smaller, where its leader runs clear, or with
    // takingBack only into labels placed earlier outside the callout, which
    // are taken back; false where there is none.
    bool KeepAnywhere(View& view, size_t label, bool takingBack);
    // The leader from the first point the label names that runs into
    // nothing that stays, as few labels placed earlier outside the callout
    // as it can; none where every leader runs into what stays.
    std::optional<PlannedLeader> PlanLeader(View& view, size_t label, const Column& column, const QPoint& place,
                                            double points) const;
    // The leader to a label of the column written at the place (current
    // font) from the point: level into it from the column's turn, from the
    // point to there; straight where the point lies beyond the turn or too
    // near; none when it lies too near for a leader.
    std::optional<Leader> CalloutLeader(View& view, const Label& label, const Column& column, const QPoint& place,
                                        const QPoint& point) const;
    // The label kept in the column at the place, at the size, where it
    // reads clear, with a leader from one of the points it names that runs
    // clear, or with takingBack only into labels placed earlier outside the
    // callout, which are taken back; false, keeping nothing, where there is
    // none.
    bool KeepInCallout(View& view, size_t label, const Column& column, const QPoint& place, double points,
                       bool takingBack);
    // The label of the sheet that a leader would run into, when it may be
    // taken back: placed, and not in the callout.
    std::optional<size_t> Movable(const LeaderBlock& block) const;

    std::vector<Label> labels_;
    std::vector<size_t> waiting_;
};

}  // namespace rudder
