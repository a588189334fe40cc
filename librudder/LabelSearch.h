// How the place of a label is searched for (LabelPlacement.h): whether its
// ink reads clear at a place, the leader that can be drawn to it, the first
// place whose box keeps clear of the labels and lines, and the search that
// tries the places near what it names, smaller, then with a leader.
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "LabelMemory.h"
#include "ViewFrame.h"

namespace rudder {

using PlacesFor = std::function<std::vector<QPoint>(const QSize& extent)>;

// How far the ink of a label keeps from other ink (logical units): from
// the middle of a line half the widest line drawn and a gap; from the ink
// of another text the same gap, at least an eighth of the text's height,
// above and below it, and beside it the width of a blank of the current
// font, so that two numbers side by side are not read as one.
struct Clearance {
    double line = 0;
    QSize text;
};

Clearance ClearanceOf(const DeviceContext& dc);

// Whether ink in the box reads clear: inside the view's window, clear of
// every line drawn, every text written, every leader and every scale's
// band.
bool ReadsClear(const View& view, const QRect& ink, const Clearance& clearance);
// The same inside the frame (logical units) instead of the window.
bool ReadsClearWithin(const View& view, const QRect& ink, const Clearance& clearance, const QRect& frame);

// What a label with a leader names: the point the leader ends at, how far
// from it the leader starts (a node's mark is not crossed), and where the
// marks it may cross lie: those at what it names.
struct LeaderAnchor {
    QPoint point;
    int start = 0;
    QRect own;
};

// The leader from the anchor to the ink of a label written away from it:
// along the line to the ink's middle, from the anchor's start to the
// clearance from a line and the gap between texts short of the ink, nearer
// it than any other text comes (DrawnItems keeps the texts farther from a
// leader); none when it would be shorter than the least length, too short
// to be seen as a leader.
std::optional<QLine> LeaderTo(const LeaderAnchor& anchor, const QRect& ink, const Clearance& clearance, int least);

// Whether the leader ends, at its label, clear of every line drawn: a
// leader that ends on a line reads as coming from it.
bool EndsClear(const View& view, const QLine& leader, const Clearance& clearance);

// The leader of the label of the ink when one at least half the label's
// height long can be drawn clear of the marks and the texts.
std::optional<QLine> ClearLeader(const View& view, const LeaderAnchor& anchor, const QRect& ink,
                                 const Clearance& clearance, const QSize& extent);

// The first of the places (baselines' left ends) whose label box keeps
// clear of the labels written (a blank beside them, LabelGap above and
// below) and the line gap to the lines drawn, and that it suits; else the
// first clear of the labels that only touches the lines, and that it
// suits; else the first clear of the labels that it suits, the lines aside;
// else the first clear of the labels; none when no place is even that.
// Each check of a place is made once, when a pass first asks it. With fewer
// passes, only the first of them are made.
std::optional<QPoint> FirstFreeLabelPlace(const View& view, const std::vector<QPoint>& places, const QSize& extent,
                                          int lineGap, const Suits& suits, int passCount = 4);

// How a label is searched for: the places near what it names for a text
// of an extent, which of their boxes suit it, and what a leader points at
// from farther places.
struct LabelSearch {
    PlacesFor near;
    Suits suits;
    LeaderAnchor anchor;
};

// Which places the search for a label's place tries: the usual place and
// those near what it names; or those and then those a leader reaches from
// farther.
enum class Reach { kNear, kNearThenAway };

// The place where the text (current font, baseline left) is written: the
// first place where it reads clear, from the usual place at its own size
// where that suits it, then the places near what it names that suit it, at
// its own size, then a fifth smaller at a time at the nearest of them,
// then, as far as the search reaches, the places of a leader clear of the
// marks, texts, bands and leaders, at its own size. None where none reads
// clear: the label goes to its view's callout. The font is put back.
std::optional<FoundPlace> PlaceOfLabel(View& view, const QString& text, const QPoint& usual, const LabelSearch& search,
                                       Reach reach);

// The place of a leader's label alone, at the current size: the first of
// the leaders' places (PlaceOfLabel's last) where the text reads clear and
// a leader reaches it clear of the marks and texts; none when none does.
std::optional<FoundPlace> PlaceWithLeader(View& view, const QString& text, const LabelSearch& search);

// The sizes a label that does not read clear is tried at, in points: its
// own, then a fifth of it smaller at a time, down to kSmallestTextPoints.
std::vector<double> SizesToTry(double points);

// A place suits any label.
bool Anywhere(const QRect& box);

}  // namespace rudder
