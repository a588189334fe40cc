#include "LabelPlacement.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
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
// The least gap between the ink of a label and other ink, in millimetres
// of the device, beyond half the width of the lines.
constexpr double kInkGapMm = 0.15;
// A label that does not read clear is tried a tenth of its size smaller
// at a time, at the places nearest its usual one alone: a smaller text is
// there to stand near.
constexpr int kSizeTenths = 10;
constexpr size_t kSmallerTextPlaces = 16;
// A scale number is shifted along its scale, or away from it, by quarters
// of its width or height, up to the whole.
constexpr int kScaleShifts = 4;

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
// clear of the labels written and the line gap to the lines drawn, and
// that it suits; else the first clear of the labels that only touches the
// lines, and that it suits; else the first clear of the labels that it
// suits, the lines aside; else the first clear of the labels; none when no
// place is even that. Each check of a place is made once, when a pass first
// asks it. With fewer passes, only the first of them are made.
std::optional<QPoint> FirstFreeLabelPlace(const View& view, const std::vector<QPoint>& places, const QSize& extent,
                                          int lineGap, const Suits& suits, int passCount = 4)
{
    const int gap = LabelGap(extent);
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
            if (!holds(c.free, [&] { return !view.drawn.MeetsLabel(box.adjusted(-gap, -gap, gap, gap)); }))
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
// across, ring after ring.
std::vector<QPoint> RingsAround(const QPoint& centre, int step, int rings)
{
    std::vector<QPoint> points = {centre};
    const int x = centre.x();
    const int y = centre.y();
    for (int ring = 1; ring <= rings; ++ring) {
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
    for (const QPoint& middle : RingsAround(centre, std::max(1, extent.height() / 4), kZoneRings))
        if (zone.containsPoint(middle, Qt::OddEvenFill))
            places.push_back(CentredLabelPlace(middle, extent));
    return places;
}

// The places tried for a label centred on the point: there, then ring
// after ring around, a quarter of its height apart, nearest first.
std::vector<QPoint> PlacesAround(const QPoint& middle, const QSize& extent)
{
    std::vector<std::pair<qint64, QPoint>> byDistance;
    for (const QPoint& m : RingsAround(middle, std::max(1, extent.height() / 4), kZoneRings))
        byDistance.emplace_back(SquaredDistance(m, middle), m);
    SortNearestFirst(byDistance, 0);
    std::vector<QPoint> places;
    for (const auto& [distance, m] : byDistance)
        places.push_back(CentredLabelPlace(m, extent));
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

// How far the ink of a label keeps from the middle of a line and from the
// ink of another text (logical units): half the widest line drawn and a
// gap.
double InkClearance(const DeviceContext& dc)
{
    const double device = dc.WidestLine() / 2 + kInkGapMm * dc.DeviceUnitsPerMm();
    return device / std::min(dc.DeviceUnitsPerLogicalX(), dc.DeviceUnitsPerLogicalY());
}

// Whether ink in the box reads clear: inside the view's window, the
// clearance away from every line drawn and every text written.
bool ReadsClear(const View& view, const QRect& ink, double clearance)
{
    const int c = int(std::ceil(clearance));
    return view.dc.Window().normalized().contains(ink.adjusted(-c, -c, c, c))
           && !view.drawn.AnyNearer(ink, clearance);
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

// Writes the text (current font, baseline left) from the usual place when
// it reads clear there; else from the first of the places made for each
// size to try (a smaller one at the nearest places alone) where it reads
// clear and that suits, at that size; else from the usual place.
WrittenLabel WriteReadableLabel(View& view, const QString& text, const QPoint& usual, const PlacesFor& placesFor,
                                const Suits& suits)
{
    DeviceContext& dc = view.dc;
    const QFont own = dc.Painter().font();
    const double points = dc.FontPoints();
    // The ink of a text written from a place is that written from the
    // origin, moved by the place.
    const double clearance = InkClearance(dc);
    if (!ReadsClear(view, dc.TextInk(0, 0, text).translated(usual), clearance)) {
        const std::vector<double> sizes = SizesToTry(points);
        for (size_t s = 0; s < sizes.size(); ++s) {
            dc.SetFontPoints(sizes[s]);
            const QSize extent = dc.TextExtent(text);
            const QRect ink = dc.TextInk(0, 0, text);
            const std::vector<QPoint> places = placesFor(extent);
            const size_t tried = s == 0 ? places.size() : std::min(places.size(), kSmallerTextPlaces);
            for (size_t k = 0; k < tried; ++k)
                if (suits(LabelBox(places[k], extent)) && ReadsClear(view, ink.translated(places[k]), clearance)) {
                    WriteKeptLabel(view, places[k], text, extent);
                    dc.Painter().setFont(own);
                    return {places[k], sizes[s]};
                }
        }
        dc.Painter().setFont(own);
    }
    WriteKeptLabel(view, usual, text, dc.TextExtent(text));
    return {usual, points};
}

bool Anywhere(const QRect&)
{
    return true;
}

// The nodes of a view filed by their places, to tell whether a point
// stands nearer one node than any other: asked for every place tried for
// a number, and read for most of them from the node's neighbours.
class NodePlaces {
public:
    // Filed in cells of the side, and of the reach: the nodes within reach
    // of a node are kept for it, nearest first, at its first question.
    NodePlaces(const View& view, const ZArray<TY_PointUV>& nodes, int side, int reach)
        : grid_(view.dc.Window(), side),
          reachGrid_(view.dc.Window(), reach),
          window_(view.dc.Window().normalized()),
          reach_(std::max(reach, 1))
    {
        for (int k = nodes.LBound(); k <= nodes.UBound(); ++k) {
            places_.emplace_back(view.L(nodes(k).u), view.L(nodes(k).v));
            const QRect at(places_.back(), QSize(1, 1));
            grid_.AddBox(int(places_.size()) - 1, at);
            reachGrid_.AddBox(int(places_.size()) - 1, at);
        }
        nearest_.assign(places_.size(), kUnknown);
        neighbours_.resize(places_.size());
    }

    // The place of node k, counted from 0.
    const QPoint& At(size_t k) const { return places_[k]; }

    // Whether no node at another place than node k stands nearer the point
    // than it. Within half the distance to the node nearest node k, none
    // can.
    bool NoneNearer(size_t k, const QPoint& point) const
    {
        const QPoint& node = places_[k];
        const qint64 own = SquaredDistance(point, node);
        if (4 * own < NearestOther(k))
            return true;
        // A node nearer the point than node k stands nearer node k than
        // twice the point's distance: within reach, one of its neighbours.
        if (4 * own <= qint64(reach_) * reach_) {
            for (const auto& [squared, other] : Neighbours(k)) {
                if (squared >= 4 * own)
                    return true;
                if (SquaredDistance(point, other) < own)
                    return false;
            }
            return true;
        }
        const int r = int(std::ceil(std::sqrt(double(own)))) + 1;
        const QRect around(point - QPoint(r, r), point + QPoint(r, r));
        return !grid_.AnyNear(around, [&](int item) {
            const QPoint& other = places_[size_t(item)];
            return other != node && SquaredDistance(point, other) < own;
        });
    }

private:
    static constexpr qint64 kUnknown = -1;
    static constexpr qint64 kNone = std::numeric_limits<qint64>::max();

    // The square of the distance from node k to the nearest node at
    // another place; kNone when there is none in reach of the window.
    qint64 NearestOther(size_t k) const
    {
        if (nearest_[k] != kUnknown)
            return nearest_[k];
        const QPoint& node = places_[k];
        qint64 nearest = kNone;
        // Around the node, farther each time, until a node within the
        // distance searched is found: none outside it is nearer.
        const qint64 farthest = qint64(window_.width()) + window_.height();
        for (qint64 r = 1; nearest == kNone || nearest > r * r; r *= 2) {
            if (r > 2 * farthest)
                break;
            const QRect around(node - QPoint(int(r), int(r)), node + QPoint(int(r), int(r)));
            grid_.AnyNear(around, [&](int item) {
                const QPoint& other = places_[size_t(item)];
                if (other != node)
                    nearest = std::min(nearest, SquaredDistance(node, other));
                return false;
            });
        }
        nearest_[k] = nearest;
        return nearest;
    }

    // The nodes at other places than node k within reach of it, with the
    // squares of their distances, nearest first.
    const std::vector<std::pair<qint64, QPoint>>& Neighbours(size_t k) const
    {
        std::optional<std::vector<std::pair<qint64, QPoint>>>& kept = neighbours_[k];
        if (kept)
            return *kept;
        kept.emplace();
        const QPoint& node = places_[k];
        const QRect around(node - QPoint(reach_, reach_), node + QPoint(reach_, reach_));
        reachGrid_.AnyNear(around, [&](int item) {
            const QPoint& other = places_[size_t(item)];
            const qint64 squared = SquaredDistance(node, other);
            if (other != node && squared <= qint64(reach_) * reach_)
                kept->emplace_back(squared, other);
            return false;
        });
        std::sort(kept->begin(), kept->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return *kept;
    }

    DrawnGrid grid_;
    DrawnGrid reachGrid_;
    QRect window_;
    int reach_;
    std::vector<QPoint> places_;
    mutable std::vector<qint64> nearest_;
    mutable std::vector<std::optional<std::vector<std::pair<qint64, QPoint>>>> neighbours_;
};

// The number of node i at the nearest place around it clear of the labels
// written and the lines drawn so far, and nearer to it than to any other
// node: read as no other node's number.
void WriteNodeNumber(View& view, const NodePlaces& nodes, size_t k, int i, int offset)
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
    WriteReadableLabel(view, text, free.value_or(usual), placesFor, suits);
}

}  // namespace

WrittenLabel WriteLabel(View& view, int x, int y, const QString& text)
{
    BaselineLeft align(view.dc);
    const QPoint usual(x, y);
    const QPoint middle = LabelBox(usual, view.dc.TextExtent(text)).center();
    return WriteReadableLabel(
        view, text, usual, [&](const QSize& extent) { return PlacesAround(middle, extent); }, Anywhere);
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
    dc.SetTextColour(colour);
    const int offset = (12 * NodeMarkHalfSide(view)) / 10;
    const int side = dc.TextExtent(QStringLiteral("0")).height();
    // Within reach, every node that can stand nearer a place than its own
    // node, for the places up to eight numbers' heights beyond the offset:
    // those of every ring.
    const NodePlaces places(view, nodes, side, 2 * (offset + kLabelRings * side));
    for (int i = nodes.LBound(); i <= last; ++i)
        WriteNodeNumber(view, places, size_t(i - nodes.LBound()), i, offset);
}

void WriteZoneNumber(View& view, int x, int y, int number, const QPolygon& zone)
{
    BaselineLeft align(view.dc);
    const QPoint centre(x, y);
    const QString text = QString::number(number);
    const QSize extent = view.dc.TextExtent(text);
    const std::optional<QPoint> free =
        FirstFreeLabelPlace(view, ZoneLabelPlaces(centre, extent, zone), extent, LabelGap(extent), Anywhere);
    WriteReadableLabel(
        view, text, free.value_or(CentredLabelPlace(centre, extent)),
        [&](const QSize& e) { return ZoneLabelPlaces(centre, e, zone); }, Anywhere);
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
    for (int k = 1; k <= kScaleShifts; ++k)
        shifts.insert(shifts.end(), {k * step(along), -k * step(along)});
    for (int k = 1; k <= kScaleShifts; ++k)
        shifts.push_back(k * step(away));
    const double clearance = InkClearance(dc);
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
