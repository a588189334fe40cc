#include "LabelPlacement.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "DrawPrimitives.h"

namespace rudder {

namespace {

// How many rings of places around a node, half a number's height apart,
// are tried for its number.
constexpr int kLabelRings = 8;
// How many rings of places around a zone's centroid or a label's usual
// place, a quarter of a text's height apart, are tried for it.
constexpr int kZoneRings = 12;
// The places of a label with a leader: rings around what it names, half a
// text's height apart, from a text's height away to this many heights: a
// short leader.
constexpr int kLeaderHeights = 6;
// In as many directions: steep enough to pass between the numbers of a
// crowded node's neighbours.
constexpr int kLeaderDirections = 32;
// The least gap between the ink of a label and other ink, in millimetres
// of the device, beyond half the width of the lines.
constexpr double kInkGapMm = 0.15;
// A label that does not read clear is tried a tenth of its size smaller
// at a time, at the places nearest its usual one alone: a smaller text is
// there to stand near.
constexpr int kSizeTenths = 10;
constexpr size_t kSmallerTextPlaces = 16;
// A scale number is shifted along its scale by quarters of its width, up to
// twice it (a line through its middle is then cleared), or away from it by
// quarters of its height, up to the whole.
constexpr int kScaleShifts = 4;
constexpr int kScaleShiftsAlong = 8;
// A node's number is told apart from the others' by the nodes nearest it,
// at most this many: where more crowd round it, a place farther than half
// the distance to the last of them does not count as its own.
constexpr size_t kMostNeighbours = 24;

// The box a label written at (x, y) from its baseline covers, in logical
// units with y growing upward: a quarter of its height below the baseline,
// the rest above.
QRect LabelBox(const QPoint& place, const QSize& extent)
{
    return QRect(place.x(), place.y() - extent.height() / 4, extent.width(), extent.height());
}

// The gap a label keeps to the others: an eighth of its height.
int LabelGap(const QSize& extent)
{
    return std::max(1, extent.height() / 8);
}

using Suits = std::function<bool(const QRect& box)>;

// The first of the places (baselines' left ends) whose label box keeps
// clear of the labels written (a blank beside them, LabelGap above and
// below) and the line gap to the lines drawn, and
// that it suits; else the first clear of the labels that only touches the
// lines, and that it suits; else the first clear of the labels that it
// suits, the lines aside; else the first clear of the labels; none when no
// place is even that. Each check of a place is made once, when a pass first
// asks it. With fewer passes, only the first of them are made.
std::optional<QPoint> FirstFreeLabelPlace(const View& view, const std::vector<QPoint>& places, const QSize& extent,
                                          int lineGap, const Suits& suits, int passCount = 4)
{
    const int gap = LabelGap(extent);
    // Beside another label, at least a blank away.
    const int blank = std::max(gap, view.dc.TextExtent(QStringLiteral(" ")).width());
    enum Known : signed char { kUnknown = -1, kNo = 0, kYes = 1 };
    struct Checks {
        Known free = kUnknown;
        Known clearByGap = kUnknown;
        Known clear = kUnknown;
        Known suited = kUnknown;
    };
    std::vector<Checks> checks(places.size());
    const auto holds = [](Known& known, const auto& check) {
        if (known == kUnknown)
            known = check() ? kYes : kNo;
        return known == kYes;
    };
    const auto clearOfLines = [&](const QRect& box, int by) {
        return !view.drawn.MeetsLines(box.adjusted(-by, -by, by, by));
    };
    struct Pass {
        bool clearOfLines;
        bool byGap;
        bool suited;
    };
    const Pass passes[] = {{true, true, true}, {true, false, true}, {false, false, true}, {false, false, false}};
    for (int p = 0; p < passCount; ++p)
        for (size_t i = 0; i < places.size(); ++i) {
            const Pass& pass = passes[p];
            Checks& c = checks[i];
            const QRect box = LabelBox(places[i], extent);
            if (!holds(c.free, [&] { return !view.drawn.MeetsLabel(box.adjusted(-blank, -gap, blank, gap)); }))
                continue;
            // Without a line gap, clear by the gap is clear: asked once.
            const int by = pass.byGap ? lineGap : 0;
            if (pass.clearOfLines && !holds(by > 0 ? c.clearByGap : c.clear, [&] { return clearOfLines(box, by); }))
                continue;
            if (pass.suited && !holds(c.suited, [&] { return suits(box); }))
                continue;
            return places[i];
        }
    return std::nullopt;
}

// The square of the distance between two points: the squares order the
// distances, exactly, at any logical coordinates.
qint64 SquaredDistance(const QPoint& a, const QPoint& b)
{
    const qint64 dx = qint64(a.x()) - b.x();
    const qint64 dy = qint64(a.y()) - b.y();
    return dx * dx + dy * dy;
}

// Orders the places from the first on by their distances, nearest first,
// those at the same distance in the order they came. By insertion: the
// places of rings come nearly in order, and a number's places are sorted
// for every crowded node of every paint.
void SortNearestFirst(std::vector<std::pair<qint64, QPoint>>& byDistance, size_t first)
{
    for (size_t k = first + 1; k < byDistance.size(); ++k) {
        const std::pair<qint64, QPoint> place = byDistance[k];
        size_t to = k;
        for (; to > first && byDistance[to - 1].first > place.first; --to)
            byDistance[to] = byDistance[to - 1];
        byDistance[to] = place;
    }
}

// The places tried for the number of the node: up and right first, the
// usual place, then those of the rings around the node, half a number's
// height apart, by the distance of their boxes' middles from the node,
// nearest first.
std::vector<QPoint> NodeLabelPlaces(const QPoint& node, int offset, const QSize& extent)
{
    const int w = extent.width();
    const int h = extent.height();
    std::vector<QPoint> places;
    places.reserve(8 * kLabelRings);
    for (int ring = 0; ring < kLabelRings; ++ring) {
        const int d = offset + ring * h / 2;
        const int right = node.x() + d;
        const int left = node.x() - d - w;
        const int above = node.y() + d;
        const int below = node.y() - d - (3 * h) / 4;
        const int beside = node.y() - h / 4;
        places.insert(places.end(), {{right, above}, {right, beside}, {left, beside}, {node.x() - w / 2, above + h / 4},
                                     {node.x() - w / 2, below - h / 4}, {right, below}, {left, above}, {left, below}});
    }
    std::vector<std::pair<qint64, QPoint>> byDistance;
    byDistance.reserve(places.size());
    for (const QPoint& place : places)
        byDistance.emplace_back(SquaredDistance(LabelBox(place, extent).center(), node), place);
    SortNearestFirst(byDistance, 1);
    for (size_t k = 0; k < places.size(); ++k)
        places[k] = byDistance[k].second;
    return places;
}

// The point and the rings around it, step apart: along the axes, then
// across, ring after ring, from ring `first` on.
std::vector<QPoint> RingsAround(const QPoint& centre, int step, int rings, int first = 1)
{
    std::vector<QPoint> points;
    if (first == 0)
        points.push_back(centre);
    const int x = centre.x();
    const int y = centre.y();
    for (int ring = std::max(first, 1); ring <= rings; ++ring) {
        const int d = ring * step;
        points.insert(points.end(), {{x + d, y}, {x - d, y}, {x, y + d}, {x, y - d}, {x + d, y + d}, {x - d, y + d},
                                     {x + d, y - d}, {x - d, y - d}});
    }
    return points;
}

// Where a number is written (its baseline's left end) for the middle of
// its digits to stand on the point: its baseline a third of its height
// below.
QPoint CentredLabelPlace(const QPoint& middle, const QSize& extent)
{
    return {middle.x() - extent.width() / 2, middle.y() - extent.height() / 3};
}

// The places tried for a number centred on (x, y) within a zone: there,
// then ring after ring around, a quarter of its height apart; only those
// whose middle lies inside the zone.
std::vector<QPoint> ZoneLabelPlaces(const QPoint& centre, const QSize& extent, const QPolygon& zone)
{
    std::vector<QPoint> places;
    for (const QPoint& middle : RingsAround(centre, std::max(1, extent.height() / 4), kZoneRings, 0))
        if (zone.containsPoint(middle, Qt::OddEvenFill))
            places.push_back(CentredLabelPlace(middle, extent));
    return places;
}

// The places centred on the points, nearest the middle first.
std::vector<QPoint> NearestFirst(const QPoint& middle, const std::vector<QPoint>& points, const QSize& extent)
{
    std::vector<std::pair<qint64, QPoint>> byDistance;
    byDistance.reserve(points.size());
    for (const QPoint& m : points)
        byDistance.emplace_back(SquaredDistance(m, middle), m);
    SortNearestFirst(byDistance, 0);
    std::vector<QPoint> places;
    places.reserve(byDistance.size());
    for (const auto& [distance, m] : byDistance)
        places.push_back(CentredLabelPlace(m, extent));
    return places;
}

// The places tried for a label centred on the point: there, then ring
// after ring around, a quarter of its height apart, nearest first.
std::vector<QPoint> PlacesAround(const QPoint& middle, const QSize& extent)
{
    return NearestFirst(middle, RingsAround(middle, std::max(1, extent.height() / 4), kZoneRings, 0), extent);
}

// The places of a label with a leader to the point: circles around it half
// a text's height apart, from a text's height away up to kLeaderHeights,
// each in kLeaderDirections directions round from the right.
std::vector<QPoint> LeaderPlaces(const QPoint& anchor, const QSize& extent)
{
    const int step = std::max(1, extent.height() / 2);
    std::vector<QPoint> places;
    for (int ring = 2; ring <= 2 * kLeaderHeights; ++ring)
        for (int direction = 0; direction < kLeaderDirections; ++direction) {
            const double angle = 2 * std::numbers::pi * direction / kLeaderDirections;
            const QPoint middle = anchor + QPointF(ring * step * std::cos(angle), ring * step * std::sin(angle)).toPoint();
            places.push_back(CentredLabelPlace(middle, extent));
        }
    return places;
}

// Writes labels from their baseline's left end, whatever the alignment,
// and puts the alignment back.
class BaselineLeft {
public:
    explicit BaselineLeft(DeviceContext& dc) : dc_(dc), align_(dc.TextAlign())
    {
        dc.SetTextAlign(kAlignLeft | kAlignBaseline);
    }
    ~BaselineLeft() { dc_.SetTextAlign(align_); }
    BaselineLeft(const BaselineLeft&) = delete;
    BaselineLeft& operator=(const BaselineLeft&) = delete;

private:
    DeviceContext& dc_;
    int align_;
};

// Writes the text from its baseline's left end and keeps its box.
void WriteKeptLabel(View& view, const QPoint& place, const QString& text, const QSize& extent)
{
    view.dc.TextOut(place.x(), place.y(), text);
    if (!view.drawn.KeepLabel(LabelBox(place, extent)))
        qWarning("Too many nodes");
}

// How far the ink of a label keeps from other ink (logical units): from
// the middle of a line half the widest line drawn and a gap; from the ink
// of another text the same gap, at least an eighth of the text's height,
// above and below it, and beside it the width of a blank of the current
// font, so that two numbers side by side are not read as one.
struct Clearance {
    double line = 0;
    QSize text;
};

Clearance ClearanceOf(const DeviceContext& dc)
{
    const double device = dc.WidestLine() / 2 + kInkGapMm * dc.DeviceUnitsPerMm();
    const double line = device / std::min(dc.DeviceUnitsPerLogicalX(), dc.DeviceUnitsPerLogicalY());
    const QSize blank = dc.TextExtent(QStringLiteral(" "));
    return {line, QSize(blank.width(), std::max(int(std::ceil(line)), LabelGap(blank)))};
}

// Whether ink in the box reads clear: inside the view's window, clear of
// every line drawn and every text written.
bool ReadsClear(const View& view, const QRect& ink, const Clearance& clearance)
{
    const int c = int(std::ceil(clearance.line));
    return view.dc.Window().normalized().contains(ink.adjusted(-c, -c, c, c))
           && !view.drawn.AnyNearer(ink, clearance.line, clearance.text);
}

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
// clearance from a line and the gap between texts short of the ink; none
// when it would be shorter than the least length, too short to be seen as
// a leader.
std::optional<QLine> LeaderTo(const LeaderAnchor& anchor, const QRect& ink, const Clearance& clearance, int least)
{
    const int c = int(std::ceil(clearance.line)) + clearance.text.height();
    const QRectF around = QRectF(ink.adjusted(-c, -c, c, c));
    const QPointF from = anchor.point;
    const QPointF to = QRectF(ink).center();
    if (around.contains(from))
        return std::nullopt;
    // Where the line from the anchor enters the box around the ink.
    double enter = 0;
    const double d[] = {from.x() - to.x(), to.x() - from.x(), from.y() - to.y(), to.y() - from.y()};
    const double q[] = {from.x() - around.left(), around.right() - from.x(), from.y() - around.top(),
                        around.bottom() - from.y()};
    for (int i = 0; i < 4; ++i)
        if (d[i] < 0)
            enter = std::max(enter, q[i] / d[i]);
    const QPointF end = from + enter * (to - from);
    const double length = std::hypot(end.x() - from.x(), end.y() - from.y());
    if (length < anchor.start + least)
        return std::nullopt;
    const QPointF start = from + (end - from) * (anchor.start / length);
    return QLine(start.toPoint(), end.toPoint());
}

// The leader of the label of the ink when one at least half the label's
// height long can be drawn clear of the marks and the texts.
std::optional<QLine> ClearLeader(const View& view, const LeaderAnchor& anchor, const QRect& ink,
                                 const Clearance& clearance, const QSize& extent)
{
    const std::optional<QLine> leader = LeaderTo(anchor, ink, clearance, extent.height() / 2);
    if (!leader || view.drawn.MarkOrTextNearer(*leader, clearance.line, anchor.own))
        return std::nullopt;
    return leader;
}

// The sizes a label that does not read clear is tried at, in points: its
// own, then a tenth of it smaller at a time, down to kSmallestTextPoints.
std::vector<double> SizesToTry(double points)
{
    std::vector<double> sizes = {points};
    for (int tenths = kSizeTenths - 1; points * tenths / kSizeTenths > kSmallestTextPoints; --tenths)
        sizes.push_back(points * tenths / kSizeTenths);
    if (points > kSmallestTextPoints)
        sizes.push_back(kSmallestTextPoints);
    return sizes;
}

using PlacesFor = std::function<std::vector<QPoint>(const QSize& extent)>;

// How a label is searched for: the places near what it names for a text
// of an extent, which of their boxes suit it, what a leader points at from
// farther places, and which of those (by their boxes) stand among other
// items' labels, to be tried after the rest; none by default.
struct LabelSearch {
    PlacesFor near;
    Suits suits;
    LeaderAnchor anchor;
    Suits amongOthers = nullptr;
};

// A place found for a label: its baseline's left end, its size, and the
// leader drawn to it, if any.
struct FoundPlace {
    QPoint place;
    double points = 0;
    std::optional<QLine> leader;
};

// How far the search for a label's place goes: the places near what it
// names, or also those a leader reaches.
enum class Reach { kNear, kLeader };

// The first place where the text reads clear: the usual place, at its own
// size; else the places near what it names that suit it, at its own size,
// then a tenth smaller at a time at the nearest of them; else, when the
// search reaches them, the places of a leader clear of the marks and
// texts, at its own size, then smaller at the nearest. None when no place
// reads clear at any size.
std::optional<FoundPlace> FindReadablePlace(View& view, const QString& text, const QPoint& usual,
                                            const LabelSearch& search, Reach reach, const Clearance& clearance)
{
    DeviceContext& dc = view.dc;
    const double own = dc.FontPoints();
    // The ink of a text written from a place is that written from the
    // origin, moved by the place.
    if (ReadsClear(view, dc.TextInk(0, 0, text).translated(usual), clearance))
        return FoundPlace{usual, own, std::nullopt};
    const std::vector<double> sizes = SizesToTry(own);
    for (const bool leader : {false, true}) {
        if (leader && reach == Reach::kNear)
            break;
        for (size_t s = 0; s < sizes.size(); ++s) {
            dc.SetFontPoints(sizes[s]);
            const QSize extent = dc.TextExtent(text);
            const QRect ink = dc.TextInk(0, 0, text);
            std::vector<QPoint> places = leader ? LeaderPlaces(search.anchor.point, extent) : search.near(extent);
            if (leader && search.amongOthers)
                std::stable_partition(places.begin(), places.end(), [&](const QPoint& place) {
                    return !search.amongOthers(LabelBox(place, extent));
                });
            const size_t tried = s == 0 ? places.size() : std::min(places.size(), kSmallerTextPlaces);
            for (size_t k = 0; k < tried; ++k) {
                const QRect placed = ink.translated(places[k]);
                const QRect box = LabelBox(places[k], extent);
                if (!leader && !search.suits(box))
                    continue;
                if (!ReadsClear(view, placed, clearance))
                    continue;
                if (!leader)
                    return FoundPlace{places[k], sizes[s], std::nullopt};
                if (const std::optional<QLine> line = ClearLeader(view, search.anchor, placed, clearance, extent))
                    return FoundPlace{places[k], sizes[s], line};
            }
        }
    }
    return std::nullopt;
}

// Writes the text (current font, baseline left) where FindReadablePlace
// finds, at that size, with its leader in the text's colour. Where it finds
// none, a search that reached the leaders' places writes it from the usual
// place; one that did not writes nothing.
std::optional<WrittenLabel> WriteReadableLabel(View& view, const QString& text, const QPoint& usual,
                                               const LabelSearch& search, Reach reach)
{
    DeviceContext& dc = view.dc;
    KeepTools keep(dc);
    const double own = dc.FontPoints();
    std::optional<FoundPlace> found = FindReadablePlace(view, text, usual, search, reach, ClearanceOf(dc));
    if (!found && reach == Reach::kNear)
        return std::nullopt;
    if (!found)
        found = FoundPlace{usual, own, std::nullopt};
    dc.SetFontPoints(found->points);
    WriteKeptLabel(view, found->place, text, dc.TextExtent(text));
    if (found->leader) {
        dc.SetPen(dc.TextColour(), 0);
        dc.Line(found->leader->x1(), found->leader->y1(), found->leader->x2(), found->leader->y2());
    }
    return WrittenLabel{found->place, found->points};
}

bool Anywhere(const QRect&)
{
    return true;
}

// The nodes of a view filed by their places, to tell whether a point
// stands nearer one node than any other: asked for every place tried for
// a number, and read from the node's nearest neighbours.
class NodePlaces {
public:
    // Filed in cells of the side; a node's neighbours are looked for
    // within the reach.
    NodePlaces(const View& view, const ZArray<TY_PointUV>& nodes, int side, int reach)
        : grid_(view.dc.Window(), side), side_(std::max(side, 1)), reach_(std::max(reach, 1))
    {
        for (int k = nodes.LBound(); k <= nodes.UBound(); ++k) {
            places_.emplace_back(view.L(nodes(k).u), view.L(nodes(k).v));
            grid_.AddBox(int(places_.size()) - 1, QRect(places_.back(), QSize(1, 1)));
        }
        neighbours_.resize(places_.size());
    }

    // The place of node k, counted from 0.
    const QPoint& At(size_t k) const { return places_[k]; }

    // Whether no node at another place than node k stands nearer the point
    // than it. A node nearer the point stands nearer node k than twice the
    // point's distance: among the neighbours, when they reach that far.
    bool NoneNearer(size_t k, const QPoint& point) const
    {
        const qint64 own = SquaredDistance(point, places_[k]);
        const Neighbours& near = NeighboursOf(k);
        for (const auto& [squared, other] : near.nodes) {
            if (squared >= 4 * own)
                return true;
            if (SquaredDistance(point, other) < own)
                return false;
        }
        return near.all || 4 * own <= near.reached;
    }

private:
    // The nodes at other places nearest node k, with the squares of their
    // distances, nearest first: all those within reach (all), or at most
    // kMostNeighbours of the nearest, every node nearer than the square
    // `reached` among them.
    struct Neighbours {
        std::vector<std::pair<qint64, QPoint>> nodes;
        bool all = false;
        qint64 reached = 0;
    };

    // Looked for within a square around the node that doubles until it
    // holds enough of them or the reach: the work follows the nodes near
    // it, however many crowd the view.
    const Neighbours& NeighboursOf(size_t k) const
    {
        std::optional<Neighbours>& kept = neighbours_[k];
        if (kept)
            return *kept;
        kept.emplace();
        std::vector<std::pair<qint64, QPoint>>& found = kept->nodes;
        const QPoint& node = places_[k];
        const auto nearer = [](const auto& a, const auto& b) { return a.first < b.first; };
        for (int half = side_;; half *= 2) {
            const int h = std::min(half, reach_);
            const qint64 within = qint64(h) * h;
            found.clear();
            grid_.AnyNear(QRect(node - QPoint(h, h), node + QPoint(h, h)), [&](int item) {
                const QPoint& other = places_[size_t(item)];
                const qint64 squared = SquaredDistance(node, other);
                if (other != node && squared <= within)
                    found.emplace_back(squared, other);
                return false;
            });
            std::sort(found.begin(), found.end(), nearer);
            if (found.size() > kMostNeighbours) {
                found.resize(kMostNeighbours);
                kept->reached = found.back().first;
                break;
            }
            if (h == reach_) {
                kept->all = true;
                break;
            }
            if (found.size() == kMostNeighbours) {
                kept->reached = within;
                break;
            }
        }
        return *kept;
    }

    DrawnGrid grid_;
    int side_;
    int reach_;
    std::vector<QPoint> places_;
    mutable std::vector<std::optional<Neighbours>> neighbours_;
};

// The number of node i at the nearest place around it clear of the labels
// written and the lines drawn so far, and nearer to it than to any other
// node: read as no other node's number. False, writing nothing, when the
// search does not reach far enough to find a place.
bool WriteNodeNumber(View& view, const NodePlaces& nodes, size_t k, int i, int offset, Reach reach)
{
    DeviceContext& dc = view.dc;
    const QPoint& node = nodes.At(k);
    const QString text = QString::number(i);
    const QSize extent = dc.TextExtent(text);
    auto suits = [&](const QRect& box) { return nodes.NoneNearer(k, box.center()); };
    // The usual place, up and right, is the first tried: where the first
    // pass takes it, the others need not be made. No gap to the lines: the
    // node's own marker comes within a gap of the usual place.
    const QPoint usual = node + QPoint(offset, offset);
    std::optional<std::vector<QPoint>> places;
    const auto placesFor = [&](const QSize& e) {
        if (e != extent)
            return NodeLabelPlaces(node, offset, e);
        if (!places)
            places = NodeLabelPlaces(node, offset, extent);
        return *places;
    };
    std::optional<QPoint> free = FirstFreeLabelPlace(view, {usual}, extent, 0, suits, 1);
    if (!free)
        free = FirstFreeLabelPlace(view, placesFor(extent), extent, 0, suits);
    // A leader starts beyond the node's mark, and may cross the marks within
    // a number's height of the node: nodes so close that their marks run
    // into one, which leave a crowded node's number no way out else.
    const int half = NodeMarkHalfSide(view);
    const int near = std::max(half, extent.height());
    const LeaderAnchor anchor{node, (3 * half) / 2, QRect(node - QPoint(near, near), node + QPoint(near, near))};
    return WriteReadableLabel(view, text, free.value_or(usual), {placesFor, suits, anchor}, reach).has_value();
}

}  // namespace

WrittenLabel WriteLabel(View& view, int x, int y, const QString& text)
{
    BaselineLeft align(view.dc);
    const QPoint usual(x, y);
    const QPoint middle = LabelBox(usual, view.dc.TextExtent(text)).center();
    return *WriteReadableLabel(view, text, usual,
                               {[&](const QSize& extent) { return PlacesAround(middle, extent); }, Anywhere,
                                {middle, 0, QRect(middle, QSize(1, 1))}},
                               Reach::kLeader);
}

WrittenLabel WriteAlignedLabel(View& view, int x, int y, const QString& text)
{
    const QPoint place = view.dc.BaselineLeft(x, y, text);
    return WriteLabel(view, place.x(), place.y(), text);
}

void WriteLabelAgain(View& view, const WrittenLabel& label, const QString& text)
{
    BaselineLeft align(view.dc);
    KeepTools keep(view.dc);
    view.dc.SetFontPoints(label.points);
    WriteKeptLabel(view, label.place, text, view.dc.TextExtent(text));
}

void WriteNodeNumbers(View& view, const ZArray<TY_PointUV>& nodes, int last, QColor colour)
{
    DeviceContext& dc = view.dc;
    BaselineLeft align(dc);
    KeepTools keep(dc);
    KeepTextColour keepColour(dc);
    dc.SetTextColour(colour);
    const int offset = (12 * NodeMarkHalfSide(view)) / 10;
    const int side = dc.TextExtent(QStringLiteral("0")).height();
    // Within reach, every node that can stand nearer a place than its own
    // node, for the places up to eight numbers' heights beyond the offset:
    // those of every ring.
    const NodePlaces places(view, nodes, side, 2 * (offset + kLabelRings * side));
    // The numbers that find no place near their nodes come last, with
    // leaders, clear of all the others.
    std::vector<int> away;
    for (int i = nodes.LBound(); i <= last; ++i)
        if (!WriteNodeNumber(view, places, size_t(i - nodes.LBound()), i, offset, Reach::kNear))
            away.push_back(i);
    for (int i : away)
        WriteNodeNumber(view, places, size_t(i - nodes.LBound()), i, offset, Reach::kLeader);
}

namespace {

// The number of a zone centred on its centroid, or at the nearest place
// within it clear of the labels written and the lines drawn so far; else
// clear of the labels; else on the centroid: moved where it reads clear.
// False, writing nothing, when the search does not reach far enough to
// find a place.
bool WriteZoneNumber(View& view, const ZoneNumber& zone, const Suits& amongOthers, Reach reach)
{
    const QString text = QString::number(zone.number);
    const QSize extent = view.dc.TextExtent(text);
    const std::optional<QPoint> free = FirstFreeLabelPlace(view, ZoneLabelPlaces(zone.centre, extent, zone.outline),
                                                           extent, LabelGap(extent), Anywhere);
    const LabelSearch search{[&](const QSize& e) { return ZoneLabelPlaces(zone.centre, e, zone.outline); },
                             Anywhere, {zone.centre, 0, QRect(zone.centre, QSize(1, 1))}, amongOthers};
    return WriteReadableLabel(view, text, free.value_or(CentredLabelPlace(zone.centre, extent)), search, reach)
        .has_value();
}

}  // namespace

void WriteZoneNumbers(View& view, const std::vector<ZoneNumber>& zones)
{
    BaselineLeft align(view.dc);
    // The numbers that find no place within their zones come last, with
    // leaders, clear of all the others, away from the zones where they can:
    // within another zone a number reads as that zone's.
    std::vector<const ZoneNumber*> away;
    for (const ZoneNumber& zone : zones)
        if (!WriteZoneNumber(view, zone, nullptr, Reach::kNear))
            away.push_back(&zone);
    if (away.empty())
        return;
    DrawnGrid outlines(view.dc.Window(), view.dc.TextExtent(QStringLiteral("0")).height());
    for (size_t k = 0; k < zones.size(); ++k)
        outlines.AddBox(int(k), zones[k].outline.boundingRect());
    const Suits inAZone = [&](const QRect& box) {
        const QPoint middle = box.center();
        return outlines.AnyNear(QRect(middle, QSize(1, 1)), [&](int k) {
            return zones[size_t(k)].outline.containsPoint(middle, Qt::OddEvenFill);
        });
    };
    for (const ZoneNumber* zone : away)
        WriteZoneNumber(view, *zone, inAZone, Reach::kLeader);
}

void WriteScaleNumber(View& view, int x, int y, const QString& text, const QPoint& along, const QPoint& away)
{
    DeviceContext& dc = view.dc;
    const QRect ink = dc.TextInk(x, y, text);
    const QSize extent = dc.TextExtent(text);
    const auto step = [&](const QPoint& direction) {
        return QPoint(direction.x() * extent.width() / kScaleShifts, direction.y() * extent.height() / kScaleShifts);
    };
    std::vector<QPoint> shifts;
    for (int k = 1; k <= kScaleShiftsAlong; ++k)
        shifts.insert(shifts.end(), {k * step(along), -k * step(along)});
    for (int k = 1; k <= kScaleShifts; ++k)
        shifts.push_back(k * step(away));
    const Clearance clearance = ClearanceOf(dc);
    QPoint shift;
    if (!ReadsClear(view, ink, clearance)) {
        const auto clear = std::find_if(shifts.begin(), shifts.end(), [&](const QPoint& tried) {
            return ReadsClear(view, ink.translated(tried), clearance);
        });
        if (clear != shifts.end())
            shift = *clear;
    }
    dc.TextOut(x + shift.x(), y + shift.y(), text);
}

}  // namespace rudder
