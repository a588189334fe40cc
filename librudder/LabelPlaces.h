// Where the labels of a view may go, in logical units with y growing
// upward: a label's box from its baseline's left end, and the places tried
// for a node's number around its node, for a zone's number within its
// zone, for a label around its usual place, and for a label with a leader
// around what it names (LabelPlacement.h).
#pragma once

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <vector>

namespace rudder {

// How many rings of places around a node, half a number's height apart,
// are tried for its number: those whose number stands within a number's
// height of it. Farther, a number reads as its node's only with a leader.
constexpr int kLabelRings = 2;
// How many rings of places around a zone's centroid or a label's usual
// place, a quarter of a text's height apart, are tried for it.
constexpr int kZoneRings = 12;
// The places of a label with a leader: circles around what it names, a
// text's height apart, from a text's height away to this many heights: a
// short leader.
constexpr int kLeaderHeights = 5;
// In as many directions: steep enough to pass between the numbers of a
// crowded node's neighbours.
constexpr int kLeaderDirections = 32;

// The box a label written at (x, y) from its baseline covers: a quarter of
// its height below the baseline, the rest above.
QRect LabelBox(const QPoint& place, const QSize& extent);

// The gap a label keeps to the others: an eighth of its height.
int LabelGap(const QSize& extent);

// The square of the distance between two points: the squares order the
// distances, exactly, at any logical coordinates.
qint64 SquaredDistance(const QPoint& a, const QPoint& b);

// Where a number is written (its baseline's left end) for the middle of
// its digits to stand on the point: its baseline a third of its height
// below.
QPoint CentredLabelPlace(const QPoint& middle, const QSize& extent);

// The places tried for the number of the node: up and right first, the
// usual place, then those of the rings around the node, half a number's
// height apart, by the distance of their boxes' middles from the node,
// nearest first; the ink of each (`ink`, the glyphs written from the
// origin, not rounded to whole units) within a number's height of the node
// on the device, whose units a logical unit across and up spans
// `devicePerLogical`.
std::vector<QPoint> NodeLabelPlaces(const QPoint& node, int offset, const QSize& extent, const QRectF& ink,
                                    const QPointF& devicePerLogical);

// The places tried for a number centred on (x, y) within a zone: there,
// then ring after ring around, a quarter of its height apart; only those
// whose middle lies inside the zone.
std::vector<QPoint> ZoneLabelPlaces(const QPoint& centre, const QSize& extent, const QPolygon& zone);

// The points within a zone a leader to its number may end at: its centre,
// then those of rings around it half a number's height apart (an eighth
// apart where those rings hold a single point within it, as in a zone
// about a number's size), each within the zone an eighth of a number's
// height from its outline, nearest first, at most kZoneLeaderEnds. Where
// none lies so (a zone thinner than a line), its centre where it lies
// within it and points along its outline, at most kThinZoneEnds of them
// from end to end, nearest the centre first, then its corners, nearest
// first: a leader is seen to end on it there.
constexpr size_t kZoneLeaderEnds = 12;
constexpr int kThinZoneEnds = 48;
std::vector<QPoint> ZoneLeaderEnds(const QPoint& centre, const QSize& extent, const QPolygon& zone);

// The places tried for a label centred on the point: there, then ring
// after ring around, a quarter of its height apart, nearest first.
std::vector<QPoint> PlacesAround(const QPoint& middle, const QSize& extent);

// A place of a label with a leader, and the direction it lies in from what
// the label names (from 0, round from the right).
struct LeaderPlace {
    QPoint place;
    int direction = 0;
};

// The places of a label with a leader to the point: circles around it a
// text's height apart, from a text's height away up to kLeaderHeights, the
// first in 8 of the kLeaderDirections directions round from the right, the
// second in 16, the others in all: along an inner circle, places closer
// together than a text's height would try the same place again.
std::vector<LeaderPlace> LeaderPlaces(const QPoint& anchor, const QSize& extent);

}  // namespace rudder
