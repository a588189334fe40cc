// The labels of one view as they are placed, written when the view ends.
//
// A label placed (LabelPlacement.h) is kept at once as what the labels
// placed after it keep clear of: its box, the ink of its text and its
// leader (DrawnItems.h). One that finds no place near what it names waits
// for the view's callout: a column of numbers on each side of the drawing,
// each joined to what it names by a straight leader (LabelCallout.h). The
// rows of a column are assigned by the least total length of their
// leaders, so that no two of them cross. A label placed near what it names
// that a leader runs into searches again for a place near what it names,
// clear of the callout as planned, where it may (once for each set of
// labels the callout is planned for); one that finds none goes to the
// callout too, and the callout is planned again, until no leader runs into
// any: at the most every label of the view stands in the callout. A
// scale's number in the way of a leader is left out. The labels are
// written when the view ends, each in its colour, with its leader.
#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace rudder {

struct View;
struct FoundPlace;
struct LeaderBlock;
struct CalloutRow;
struct RowWish;

// A question about a label's box: whether a place suits it.
using Suits = std::function<bool(const QRect& box)>;

// The search for a label's place near what it names, made again on the
// view as it then stands: none where it reads clear nowhere there.
using SearchAgain = std::function<std::optional<FoundPlace>(View& view)>;

// What a label names, for a leader drawn to it: the points the leader may
// start from, the first preferred (a node, or points within a zone), how far
// from them it starts (beyond a node's mark), the box whose marks it may
// cross (those at what it names), the box of what the view numbers with
// it, which the callout stands beside, where the callout may not put it
// (within a zone, for a zone's number; nowhere when null), and how it
// searches again for a place near what it names once a leader of the
// callout runs into it (none for a label that goes to the callout then).
// Where a single point named is a whole point rounded from where what it
// names lies, `lying` is where that lies: a leader's line passes near
// enough it to point at it.
struct Named {
    std::vector<QPoint> points;
    int start = 0;
    QRect own;
    QRect drawing;
    std::shared_ptr<const Suits> elsewhere;
    SearchAgain again{};
    std::optional<QPointF> lying{};
};

// How a view's callout reads: the labels sent there that it does not hold,
// those whose leader a reader may take for another's, and the columns that
// stand over the side of what the view numbers, for want of room beside
// it. Clear where all are none; of two, the one with fewer labels left out
// reads better, then fewer taken for others, then fewer columns over.
struct CalloutReading {
    size_t leftOut = 0;
    size_t takenForOthers = 0;
    size_t columnsOver = 0;

    bool Clear() const { return leftOut == 0 && takenForOthers == 0 && columnsOver == 0; }
    bool Better(const CalloutReading& other) const
    {
        return std::tie(leftOut, takenForOthers, columnsOver)
            < std::tie(other.leftOut, other.takenForOthers, other.columnsOver);
    }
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
    // that yields its room to the callout: a number of the scale that runs
    // along `along`, left out where a leader of the callout runs through
    // it. A scale the callout leaves one number of shows none: alone, a
    // number reads as a node's, not as a scale's.
    void KeepYielding(View& view, int x, int y, const QString& text, const QPoint& along);
    // The label written again where it ends, in another colour, over the
    // first (a current item's).
    void WriteAgain(size_t label, QColor colour);
    // Every label that waits placed in the callout, with those the callout
    // holds already, planned together.
    void PlaceCallouts(View& view);
    // Every label placed written, with its leader; the pen, font, text
    // colour and alignment put back.
    void Write(View& view);
    // How the callout, as last placed, reads (clear where no label was
    // sent there).
    CalloutReading Reading() const { return reading_; }

private:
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
        // The set of labels of the callout it last searched again beside
        // (counted by calloutSets_; 0 for none): it searches once for each.
        size_t searchedBeside = 0;
        QPoint place{};
        QRect area{};
        QFont font{};
        std::vector<QLine> leader{};
        std::optional<size_t> box{};
        std::optional<size_t> ink{};
        std::vector<size_t> leaderKept{};
        // The point it names its callout leader is drawn from.
        size_t anchor = 0;
        // A text that yields its room to the callout, in its alignment,
        // and the way its scale runs.
        bool yields = false;
        int align = 0;
        QPoint along{};
    };

    // A label of the callout as planned: where it is written, at what size,
    // and its leader.
    struct InCallout {
        size_t label = 0;
        QPoint place;
        double points = 0;
        QLine leader;
    };

    void Keep(View& view, size_t label, const QPoint& place, const QFont& font, const std::vector<QLine>& leader);
    // The label kept at the place found, at the size found there.
    void KeepFound(View& view, size_t label, const FoundPlace& found);
    // The labels kept where the callout is planned.
    void KeepInCallout(View& view, const std::vector<InCallout>& planned);
    // The label no longer kept; it waits for the callout unless it
    // yields its room.
    void TakeBack(View& view, size_t label);
    // The label no longer kept, nor waiting.
    void Unkeep(View& view, size_t label);
    // The labels waiting for the callout, with those it holds taken back.
    std::vector<size_t> Waiting(View& view);
    // The box of what a view numbers, with the labels placed near it: the
    // callout stands beside them all.
    QRect WithLabels(const QRect& drawing) const;
    // The point the label's callout leader is drawn from.
    QPoint Anchor(size_t label) const;
    // The point each label's callout leader is drawn from, as far apart as
    // the labels' points let them stand: the leaders of what lies thinner
    // than a line are drawn from points along it.
    void ChooseAnchors(const std::vector<size_t>& labels, int apart);
    // Whether the label's callout is on the right of what the view numbers.
    bool OnRight(size_t label) const;
    // The labels from left to right by the points their leaders are drawn
    // from.
    std::vector<size_t> FromLeftToRight(std::vector<size_t> labels) const;
    // How far apart a column's rows stand: a gap above and below each
    // text, or, where the columns cannot hold their labels so, dense.
    enum class Rows { kSpaced, kDense };
    // A column planned: the labels in it, those it cannot hold, and the
    // pairs of its leaders that run too near each other.
    struct ColumnPlan {
        std::vector<InCallout> planned;
        std::vector<size_t> over;
        size_t tooNear = 0;
        // How near leaders may run, and from how near points they may
        // start side by side, at the size the column is planned for.
        double apart = 0;
        int crowded = 0;
        // Whether it stands beside what the view numbers: where the room
        // leaves it no place beside, it stands over its side.
        bool beside = true;

        // Holds more labels, or as many with fewer leaders too near.
        bool Better(const ColumnPlan& other) const;
        // A column that holds none of the labels, all of them over: where
        // the room has no place for it, or before any size is planned.
        static ColumnPlan HoldingNone(const std::vector<size_t>& labels) { return {{}, labels, 0}; }
    };
    // Both columns planned, the left one for the labels before the split
    // (from left to right).
    struct SidesPlan {
        ColumnPlan right;
        ColumnPlan left;
        size_t split = 0;
        Rows rows = Rows::kSpaced;

        // The labels whose leaders a reader may take for another's
        // (LeadersTakenForOthers in LabelCallout.h).
        std::vector<size_t> takenForOthers{};

        size_t Placed() const { return right.planned.size() + left.planned.size(); }
        std::vector<InCallout> Planned() const;
        // How the columns read, sent so many labels.
        CalloutReading Reading(size_t labels) const;
        size_t TooNear() const { return right.tooNear + left.tooNear; }
        bool Better(const SidesPlan& other) const;
        // Holds as many labels at least, with fewer leaders a reader may
        // take for another's.
        bool Clearer(const SidesPlan& other) const;
    };
    // Both columns planned for the labels, each taking those on its side of
    // a split between their points; the labels neither can hold left out.
    SidesPlan PlanSides(View& view, const std::vector<size_t>& labels);
    // Both columns planned for the labels, with their rows so or, where
    // spaced rows cannot hold them, dense.
    SidesPlan PlanBothSides(View& view, const std::vector<size_t>& labels, Rows rows);
    // The labels of the plan whose leaders a reader may take for another's.
    std::vector<size_t> TakenForOthers(const SidesPlan& plan) const;
    // A plan whose leaders a reader may take for another's planned again:
    // the column of each of their labels from the other points the label
    // names, then both with dense rows, each kept where it is clearer.
    SidesPlan PlanClearer(View& view, const std::vector<size_t>& labels, SidesPlan plan);
    SidesPlan PlanSplit(View& view, const std::vector<size_t>& byX, size_t split, Rows rows);
    // Both columns planned with their rows so for the labels (from left to
    // right), split where they hold the most.
    SidesPlan PlanSplits(View& view, const std::vector<size_t>& byX, Rows rows);
    // Where else to split the labels (from left to right) whose plan has
    // leaders too near.
    std::vector<size_t> SplitsToTry(const std::vector<size_t>& byX, const SidesPlan& plan) const;
    // The side's column planned for the labels, at their own size or
    // smaller where it holds more of them so.
    ColumnPlan PlanSide(View& view, const std::vector<size_t>& labels, bool right, Rows rows);
    // The side's column for the labels written at the size: each in a row,
    // the rows assigned by the least total length of their leaders, moved
    // where leaders run too near; none for a label whose point lies beyond
    // the line the leaders end on.
    ColumnPlan PlanColumn(View& view, const std::vector<size_t>& labels, bool right, double points,
                          Rows spacing) const;
    // A side's column laid out for labels at a size, before its rows are
    // assigned: the rows where a text reads clear, the labels it may hold
    // (their places in the labels) with what each wishes of a row, where
    // each text begins, where the leaders end (the end's height from a
    // row's baseline), the rows' pitch, and the plan so far (the labels
    // beyond the leaders' end line over).
    struct ColumnLayout {
        ColumnPlan plan;
        std::vector<CalloutRow> rows;
        std::vector<size_t> held;
        std::vector<RowWish> wishes;
        std::vector<int> textX;
        QPoint end;
        int pitch = 0;
        int height = 0;
        double points = 0;

        // The most labels the column can hold: one in each row a pitch
        // below the one above.
        size_t MostHeld() const;
    };
    // None where the view's room has no place for the column.
    std::optional<ColumnLayout> LayOutColumn(View& view, const std::vector<size_t>& labels, bool right,
                                             double points, Rows spacing) const;
    // The column laid out for the labels, its rows assigned.
    ColumnPlan PlanLaidOut(const ColumnLayout& layout, const std::vector<size_t>& labels) const;
    // The numbers of the scales the callout left one number of, left out
    // too.
    void LeaveOutLoneScaleNumbers(View& view);
    // The labels placed near what they name, and the scale numbers, that
    // the planned leaders run into.
    std::vector<size_t> InTheWay(View& view, const std::vector<InCallout>& planned) const;
    // The labels taken back from the planned leaders' way that have not
    // searched again placed where they read clear near what they name,
    // clear of the callout as planned; the others keep waiting.
    void SearchAgainBeside(View& view, const std::vector<InCallout>& planned, const std::vector<size_t>& inTheWay);
    // The label of the sheet placed outside the callout whose ink or
    // leader the view kept as the item.
    std::optional<size_t> Movable(const LeaderBlock& block) const;

    std::vector<Label> labels_;
    std::vector<size_t> waiting_;
    // The sets of labels the callout has been planned for: a new one each
    // time the callout is placed and each time a label joins it.
    size_t calloutSets_ = 0;
    CalloutReading reading_;
};

}  // namespace rudder
