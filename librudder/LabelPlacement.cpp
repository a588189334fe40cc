#include "LabelPlacement.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "DrawPrimitives.h"
#include "LabelMemory.h"
#include "LabelPlaces.h"
#include "LabelSearch.h"
#include "NodePlaces.h"

namespace rudder {

namespace {

// A scale number is shifted along its scale by quarters of its width, up to
// twice it (a line through its middle is then cleared), or away from it by
// quarters of its height, up to the whole.
constexpr int kScaleShifts = 4;
constexpr int kScaleShiftsAlong = 8;
// More node numbers than this in one view are more than it reads well.
constexpr int kMostNodeNumbers = 1000;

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
    view.drawn.KeepLabel(LabelBox(place, extent));
}

// Writes the text at the place found, at its size, with its leader in the
// text's colour; the font and the pen are put back.
WrittenLabel WriteFound(View& view, const QString& text, const FoundPlace& found)
{
    DeviceContext& dc = view.dc;
    KeepTools keep(dc);
    dc.SetFontPoints(found.points);
    WriteKeptLabel(view, found.place, text, dc.TextExtent(text));
    if (found.leader) {
        dc.SetPen(dc.TextColour(), 0);
        dc.Line(found.leader->x1(), found.leader->y1(), found.leader->x2(), found.leader->y2());
    }
    return {found.place, found.points};
}

// The questions a search asks about a place's box: whether it suits the
// label, and whether it stands among other items' labels (none: nowhere).
struct BoxQuestions {
    Suits suits;
    Suits amongOthers;
};

// The question, its answers logged.
Suits Logging(const Suits& question, std::vector<BoxAnswer>& answers)
{
    if (!question)
        return nullptr;
    return [&question, &answers](const QRect& box) {
        const bool yes = question(box);
        answers.push_back({box, yes});
        return yes;
    };
}

bool AnsweredAsBefore(const Suits& question, const std::vector<BoxAnswer>& answers)
{
    return std::all_of(answers.begin(), answers.end(),
                       [&](const BoxAnswer& answer) { return question && question(answer.box) == answer.yes; });
}

// Logs the questions about the view's drawing while it lives.
class LoggingDrawn {
public:
    LoggingDrawn(const DrawnItems& drawn, DrawnLog& log) : drawn_(drawn) { drawn.SetLog(&log); }
    ~LoggingDrawn() { drawn_.SetLog(nullptr); }
    LoggingDrawn(const LoggingDrawn&) = delete;
    LoggingDrawn& operator=(const LoggingDrawn&) = delete;

private:
    const DrawnItems& drawn_;
};

using LabelFinder = std::function<std::optional<FoundPlace>(const BoxQuestions& questions)>;

// Where a screen view's label was found at another of its scales (a
// resize that only scales the drawing), when it reads clear there at this
// scale: its middle as far from what it names on the device as it was, at
// its size then, its box suiting it or, where it had a leader, a leader
// clear to it; none otherwise, and none at the same scale, where a search
// finds what it found. A printed view's labels are always searched.
std::optional<FoundPlace> PlaceAtOtherScale(View& view, const QString& text, const LabelKey& key,
                                            const LabelSearch& search)
{
    const ScaledPlace* kept = RememberedAtAnyScale(key);
    DeviceContext& dc = view.dc;
    if (view.options.Style.ForPrinter || !kept
        || kept->scale == QPointF(dc.DeviceUnitsPerLogicalX(), dc.DeviceUnitsPerLogicalY()))
        return std::nullopt;
    const Clearance clearance = ClearanceOf(dc);
    const double own = dc.FontPoints();
    dc.SetFontPoints(kept->points);
    const QSize extent = dc.TextExtent(text);
    const QPoint middle = search.anchor.point + QPointF(kept->offset.x() / dc.DeviceUnitsPerLogicalX(),
                                                        -kept->offset.y() / dc.DeviceUnitsPerLogicalY())
                                                    .toPoint();
    const QPoint place = middle - LabelBox(QPoint(), extent).center();
    const QRect ink = dc.TextInk(0, 0, text).translated(place);
    std::optional<FoundPlace> found;
    if (ReadsClear(view, ink, clearance)) {
        if (!kept->leader && search.suits(LabelBox(place, extent)))
            found = FoundPlace{place, kept->points, std::nullopt};
        else if (kept->leader)
            if (const std::optional<QLine> leader = ClearLeader(view, search.anchor, ink, clearance, extent))
                found = FoundPlace{place, kept->points, leader};
    }
    dc.SetFontPoints(own);
    return found;
}

// The place found, remembered for any scale.
std::optional<FoundPlace> KeptForAnyScale(View& view, const QString& text, const LabelKey& key,
                                          const LabelSearch& search, const std::optional<FoundPlace>& found)
{
    if (found) {
        DeviceContext& dc = view.dc;
        const double own = dc.FontPoints();
        dc.SetFontPoints(found->points);
        const QPoint offset = LabelBox(found->place, dc.TextExtent(text)).center() - search.anchor.point;
        const QPointF scale(dc.DeviceUnitsPerLogicalX(), dc.DeviceUnitsPerLogicalY());
        RememberAtAnyScale(key, {scale, QPointF(offset.x() * scale.x(), -offset.y() * scale.y()), found->points,
                                 found->leader.has_value()});
        dc.SetFontPoints(own);
    }
    return found;
}

// PlaceOfLabel, remembered for any scale.
std::optional<FoundPlace> PlaceAtAnyScale(View& view, const QString& text, const LabelKey& key, const QPoint& usual,
                                          const LabelSearch& search, Reach reach)
{
    return KeptForAnyScale(view, text, key, search, PlaceOfLabel(view, text, usual, search, reach));
}

// The label (current font, baseline left) written where its finder finds,
// or where it was found before (LabelMemory.h) when every question of that
// search would be answered as then. Nothing is written where nothing is
// found.
std::optional<WrittenLabel> WriteRemembered(View& view, const QString& text, const LabelKey& key,
                                            const BoxQuestions& questions, const LabelFinder& find)
{
    const RememberedLabel* kept = Remembered(key);
    std::optional<FoundPlace> found;
    if (kept && view.drawn.AnswersAsLogged(kept->drawn) && AnsweredAsBefore(questions.suits, kept->suited)
        && AnsweredAsBefore(questions.amongOthers, kept->amongOthers)) {
        found = kept->found;
    } else {
        RememberedLabel label;
        {
            const LoggingDrawn logging(view.drawn, label.drawn);
            found = find({Logging(questions.suits, label.suited), Logging(questions.amongOthers, label.amongOthers)});
        }
        label.found = found;
        Remember(key, std::move(label));
    }
    if (!found)
        return std::nullopt;
    return WriteFound(view, text, *found);
}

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
    // The usual place, up and right, is the first tried: where the first
    // pass takes it, the others need not be made. No gap to the lines: the
    // node's own marker comes within a gap of the usual place.
    const QPoint usual = node + QPoint(offset, offset);
    // A leader starts beyond the node's mark, and may cross the marks within
    // a number's height of the node: nodes so close that their marks run
    // into one, which leave a crowded node's number no way out else.
    const int half = NodeMarkHalfSide(view);
    const int near = std::max(half, extent.height());
    const LeaderAnchor anchor{node, (3 * half) / 2, QRect(node - QPoint(near, near), node + QPoint(near, near))};
    LabelKey anyScale(dc, LabelKey::Scale::kAny);
    anyScale << qint64('n') << qint64(reach) << text << node;
    const auto find = [&](const BoxQuestions& questions) {
        std::optional<std::vector<QPoint>> places;
        const auto placesFor = [&](const QSize& e) {
            if (e != extent)
                return NodeLabelPlaces(node, offset, e);
            if (!places)
                places = NodeLabelPlaces(node, offset, extent);
            return *places;
        };
        const LabelSearch search{placesFor, questions.suits, anchor};
        if (std::optional<FoundPlace> again = PlaceAtOtherScale(view, text, anyScale, search))
            return again;
        if (reach == Reach::kAway) {
            // The first search tried every place near at every size, and
            // what was written since only crowds them more: a leader, else
            // the first place clear of the labels, as a search that reads
            // nothing clear leaves it. Never a place nearer another node
            // without a leader, where it reads as that node's number.
            if (std::optional<FoundPlace> led
                = KeptForAnyScale(view, text, anyScale, search, PlaceWithLeader(view, text, search)))
                return led;
            const std::optional<QPoint> free = FirstFreeLabelPlace(view, placesFor(extent), extent, 0, questions.suits);
            return std::optional<FoundPlace>(FoundPlace{free.value_or(usual), dc.FontPoints(), std::nullopt});
        }
        std::optional<QPoint> free = FirstFreeLabelPlace(view, {usual}, extent, 0, questions.suits, 1);
        if (!free)
            free = FirstFreeLabelPlace(view, placesFor(extent), extent, 0, questions.suits);
        return PlaceAtAnyScale(view, text, anyScale, free.value_or(usual), search, reach);
    };
    LabelKey key(dc);
    key << qint64('n') << qint64(reach) << text << node << qint64(offset) << qint64(half);
    const BoxQuestions questions{[&](const QRect& box) { return nodes.NoneNearer(k, box.center()); }, nullptr};
    return WriteRemembered(view, text, key, questions, find).has_value();
}

}  // namespace

WrittenLabel WriteLabel(View& view, int x, int y, const QString& text)
{
    BaselineLeft align(view.dc);
    const QPoint usual(x, y);
    const QPoint middle = LabelBox(usual, view.dc.TextExtent(text)).center();
    const auto find = [&](const BoxQuestions&) {
        const LabelSearch search{[&](const QSize& extent) { return PlacesAround(middle, extent); }, Anywhere,
                                 {middle, 0, QRect(middle, QSize(1, 1))}};
        return PlaceOfLabel(view, text, usual, search, Reach::kNearThenAway);
    };
    LabelKey key(view.dc);
    key << qint64('l') << text << usual;
    return *WriteRemembered(view, text, key, {}, find);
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
        WriteNodeNumber(view, places, size_t(i - nodes.LBound()), i, offset, Reach::kAway);
    // Every number is kept clear of the others however many there are; the
    // warning tells the user that a view numbers more nodes than it reads
    // well, once for each past the thousandth.
    for (int extra = last - nodes.LBound() + 1 - kMostNodeNumbers; extra > 0; --extra)
        qWarning("Too many nodes");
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
    LabelKey anyScale(view.dc, LabelKey::Scale::kAny);
    anyScale << qint64('z') << qint64(reach) << text << zone.centre << zone.outline;
    const auto find = [&](const BoxQuestions& questions) {
        const LabelSearch search{[&](const QSize& e) { return ZoneLabelPlaces(zone.centre, e, zone.outline); },
                                 Anywhere, {zone.centre, 0, QRect(zone.centre, QSize(1, 1))},
                                 questions.amongOthers};
        if (std::optional<FoundPlace> again = PlaceAtOtherScale(view, text, anyScale, search))
            return again;
        const std::optional<QPoint> free = FirstFreeLabelPlace(
            view, ZoneLabelPlaces(zone.centre, extent, zone.outline), extent, LabelGap(extent), Anywhere);
        return PlaceAtAnyScale(view, text, anyScale, free.value_or(CentredLabelPlace(zone.centre, extent)), search,
                               reach);
    };
    LabelKey key(view.dc);
    key << qint64('z') << qint64(reach) << text << zone.centre << zone.outline;
    return WriteRemembered(view, text, key, {nullptr, amongOthers}, find).has_value();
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
        WriteZoneNumber(view, *zone, inAZone, Reach::kAway);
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
