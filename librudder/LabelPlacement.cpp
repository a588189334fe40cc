#include "LabelPlacement.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <memory>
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

// So many node numbers a view writes before it warns that it numbers more
// nodes than a drawing of the program would: each is still placed clear.
constexpr int kMostNodeNumbers = 1000;

// A node's mark stands where the node lies rounded down, up to a logical
// unit each way from it: a share of a number fewer than this many units tall
// that a reader sees in where a leader points.
constexpr int kFinestRoundingShows = 20;

// The question a search asks about a place's box: whether it suits the
// label.
struct BoxQuestions {
    Suits suits;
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

// Where the label's finder finds a place for it, or where it was found
// before (LabelMemory.h) when every question of that search would be
// answered as then; none where nothing is found.
std::optional<FoundPlace> FoundOrRemembered(View& view, const LabelKey& key, const BoxQuestions& questions,
                                            const LabelFinder& find)
{
    const RememberedLabel* kept = Remembered(key);
    if (kept && view.drawn.AnswersAsLogged(kept->drawn) && AnsweredAsBefore(questions.suits, kept->suited))
        return kept->found;
    RememberedLabel label;
    {
        const LoggingDrawn logging(view.drawn, label.drawn);
        label.found = find({Logging(questions.suits, label.suited)});
    }
    std::optional<FoundPlace> found = label.found;
    Remember(key, std::move(label));
    return found;
}

// The label (current font and text colour) placed where it was found, or
// waiting for the callout where nothing was; its number on the sheet.
size_t PlaceOrCallout(View& view, const QString& text, const std::optional<FoundPlace>& found, Named named)
{
    const QFont own = view.dc.Painter().font();
    if (found)
        return view.labels.Place(view, text, own, *found, std::move(named));
    return view.labels.Unplaced(text, own, view.dc.TextColour(), std::move(named));
}

// The middle of the ink of the text written in the box: where a reader
// sees the number stand, higher than the middle of its line.
QPoint InkMiddle(const DeviceContext& dc, const QString& text, const QRect& box)
{
    const QSize extent = dc.TextExtent(text);
    return box.center() + dc.TextInk(0, 0, text).center() - LabelBox(QPoint(), extent).center();
}

// The same, not rounded to logical units.
QPointF InkMiddleSeen(const DeviceContext& dc, const QString& text, const QRect& box)
{
    // The box of a text reaches a quarter of its height below its baseline.
    return dc.TextInkMiddle(box.left(), box.top() + dc.TextExtent(text).height() / 4, text);
}

// A leader to a node's number starts beyond the node's mark, and may cross
// the marks within a number's height of the node: nodes so close that their
// marks run into one, which leave a crowded node's number no way out else.
LeaderAnchor NodeLeaderAnchor(const View& view, const QPoint& node, const QSize& extent)
{
    const int half = NodeMarkHalfSide(view);
    const int near = std::max(half, extent.height());
    return {node, (3 * half) / 2, QRect(node - QPoint(near, near), node + QPoint(near, near))};
}

// Where the number of node k (numbered i) goes: the nearest place around
// it clear of the labels written and the lines drawn so far, and nearer to
// it than to any other node, where it reads as no other node's number.
// None when there is none: a leader from the callout names the node then.
std::optional<FoundPlace> NodeNumberPlace(View& view, const NodePlaces& nodes, size_t k, int i, int offset)
{
    DeviceContext& dc = view.dc;
    const QPoint& node = nodes.At(k);
    const QString text = QString::number(i);
    const QSize extent = dc.TextExtent(text);
    // The usual place, up and right, is the first tried: where the first
    // pass takes it, the others need not be made. No gap to the lines: the
    // node's own marker comes within a gap of the usual place.
    const QPoint usual = node + QPoint(offset, offset);
    const LeaderAnchor anchor = NodeLeaderAnchor(view, node, extent);
    LabelKey anyScale(dc, LabelKey::Scale::kAny);
    anyScale << qint64('n') << text << node;
    const QPointF devicePerLogical(dc.DeviceUnitsPerLogicalX(), dc.DeviceUnitsPerLogicalY());
    const auto find = [&](const BoxQuestions& questions) {
        std::optional<std::vector<QPoint>> places;
        const auto placesFor = [&](const QSize& e) {
            // The search asks at the size it tries.
            if (e != extent)
                return NodeLabelPlaces(node, offset, e, dc.TextGlyphs(0, 0, text), devicePerLogical);
            if (!places)
                places = NodeLabelPlaces(node, offset, extent, dc.TextGlyphs(0, 0, text), devicePerLogical);
            return *places;
        };
        const LabelSearch search{placesFor, questions.suits, anchor};
        if (std::optional<FoundPlace> again = PlaceAtOtherScale(view, text, anyScale, search))
            return again;
        std::optional<QPoint> free = FirstFreeLabelPlace(view, {usual}, extent, 0, questions.suits, 1);
        if (!free)
            free = FirstFreeLabelPlace(view, placesFor(extent), extent, 0, questions.suits);
        return PlaceAtAnyScale(view, text, anyScale, free.value_or(usual), search, Reach::kNear);
    };
    LabelKey key(dc);
    key << qint64('n') << text << node << qint64(offset) << qint64(anchor.start);
    const BoxQuestions questions{[&](const QRect& box) {
        return nodes.NoneNearer(k, InkMiddle(dc, text, box), InkMiddleSeen(dc, text, box), box.height());
    }};
    return FoundOrRemembered(view, key, questions, find);
}

// What a label placed at (x, y) names: its usual place, which a leader
// from the callout points at.
Named AtUsualPlace(const QPoint& middle)
{
    const QRect point(middle, QSize(1, 1));
    return {{middle}, 0, point, point, nullptr};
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
    return {PlaceOrCallout(view, text, FoundOrRemembered(view, key, {}, find), AtUsualPlace(middle))};
}

WrittenLabel WriteAlignedLabel(View& view, int x, int y, const QString& text)
{
    const QPoint place = view.dc.BaselineLeft(x, y, text);
    return WriteLabel(view, place.x(), place.y(), text);
}

void WriteLabelAgain(View& view, const WrittenLabel& label)
{
    view.labels.WriteAgain(label.label, view.dc.TextColour());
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
    // node, for the places of every ring beyond the offset.
    const NodePlaces places(view, nodes, side, 2 * (offset + kLabelRings * side), MarksMirrorImages(view));
    const QRect bounds = places.Bounds();
    // A callout's leader points at the node it names: on a view where a
    // number is so few units tall that the rounding of a mark's place
    // shows, at the whole point nearest where the node lies, as a leader
    // drawn to the mark could point beside it, nearer another. Its line
    // passes where the node lies, not only near the point it is drawn to.
    const bool coarse = side < kFinestRoundingShows;
    const auto named = [&](size_t k, const QString& text) {
        const QPoint aim = coarse ? places.Nearest(k) : places.At(k);
        const LeaderAnchor anchor = NodeLeaderAnchor(view, aim, dc.TextExtent(text));
        Named named{{anchor.point}, anchor.start, anchor.own, bounds, nullptr};
        named.lying = places.Lying(k);
        return named;
    };
    // The numbers that find no place near their nodes go to the callout,
    // after all the others.
    for (int i = nodes.LBound(); i <= last; ++i) {
        const size_t k = size_t(i - nodes.LBound());
        const QString text = QString::number(i);
        PlaceOrCallout(view, text, NodeNumberPlace(view, places, k, i, offset), named(k, text));
    }
    view.labels.PlaceCallouts(view);
    // Every number is placed clear however many there are; the warning
    // tells the user that a view numbers more nodes than it reads well,
    // once for each past the thousandth.
    for (int extra = last - nodes.LBound() + 1 - kMostNodeNumbers; extra > 0; --extra)
        qWarning("Too many nodes");
}

namespace {

// The zones of a view, to tell whether a place stands within one of them:
// kept by the labels that wait for the callout.
class ZoneAreas {
public:
    ZoneAreas(const QRect& window, int side, const std::vector<ZoneNumber>& zones) : grid_(window, side)
    {
        for (const ZoneNumber& zone : zones) {
            grid_.AddBox(int(outlines_.size()), zone.outline.boundingRect());
            outlines_.push_back(zone.outline);
        }
    }

    // Whether the box's middle lies within a zone.
    bool Within(const QRect& box) const
    {
        const QPoint middle = box.center();
        return grid_.AnyNear(QRect(middle, QSize(1, 1)), [&](int k) {
            return outlines_[size_t(k)].containsPoint(middle, Qt::OddEvenFill);
        });
    }

    // The box of every zone.
    QRect Bounds() const
    {
        QRect bounds;
        for (const QPolygon& outline : outlines_)
            bounds |= outline.boundingRect();
        return bounds;
    }

private:
    DrawnGrid grid_;
    std::vector<QPolygon> outlines_;
};

// The number of a zone centred on its centroid, or at the nearest place
// within it clear of the labels written and the lines drawn so far: moved
// within it where it reads clear. None when it reads clear nowhere within
// it: within another zone a number reads as that zone's, and a leader to
// it from the callout names the zone then. A search made again once the
// callout's leaders are planned (`again`) is remembered apart from the
// first, which asked of a drawing without them.
std::optional<FoundPlace> ZoneNumberPlace(View& view, const ZoneNumber& zone, bool again)
{
    const QString text = QString::number(zone.number);
    const QSize extent = view.dc.TextExtent(text);
    LabelKey anyScale(view.dc, LabelKey::Scale::kAny);
    anyScale << qint64('z') << text << zone.centre << zone.outline;
    const auto within = [&](const QRect& box) {
        return zone.outline.containsPoint(InkMiddle(view.dc, text, box), Qt::OddEvenFill);
    };
    const auto find = [&](const BoxQuestions& questions) {
        const LabelSearch search{[&](const QSize& e) { return ZoneLabelPlaces(zone.centre, e, zone.outline); },
                                 questions.suits, {zone.centre, 0, QRect(zone.centre, QSize(1, 1))}};
        if (std::optional<FoundPlace> again = PlaceAtOtherScale(view, text, anyScale, search))
            return again;
        const std::optional<QPoint> free = FirstFreeLabelPlace(
            view, ZoneLabelPlaces(zone.centre, extent, zone.outline), extent, LabelGap(extent), Anywhere);
        return PlaceAtAnyScale(view, text, anyScale, free.value_or(CentredLabelPlace(zone.centre, extent)), search,
                               Reach::kNear);
    };
    LabelKey key(view.dc);
    key << qint64(again ? 'Z' : 'z') << text << zone.centre << zone.outline;
    return FoundOrRemembered(view, key, {within}, find);
}

}  // namespace

void WriteZoneNumbers(View& view, const std::vector<ZoneNumber>& zones)
{
    BaselineLeft align(view.dc);
    const auto areas = std::make_shared<const ZoneAreas>(view.dc.Window(),
                                                         view.dc.TextExtent(QStringLiteral("0")).height(), zones);
    const auto elsewhere = std::make_shared<const Suits>([areas](const QRect& box) { return areas->Within(box); });
    const QRect bounds = areas->Bounds();
    // The numbers that find no place within their zones go to the callout;
    // one that a leader of the callout runs into searches its zone again.
    for (const ZoneNumber& zone : zones) {
        const QString text = QString::number(zone.number);
        PlaceOrCallout(view, text, ZoneNumberPlace(view, zone, false),
                       Named{ZoneLeaderEnds(zone.centre, view.dc.TextExtent(text), zone.outline), 0,
                             QRect(zone.centre, QSize(1, 1)), bounds, elsewhere,
                             [zone](View& again) { return ZoneNumberPlace(again, zone, true); }});
    }
    view.labels.PlaceCallouts(view);
}

std::optional<QRect> WriteScaleNumber(View& view, int x, int y, const QString& text, const QPoint& along,
                                      const QPoint& away)
{
    DeviceContext& dc = view.dc;
    const QRect ink = dc.TextInk(x, y, text);
    const QSize extent = dc.TextExtent(text);
    const auto step = [&](const QPoint& direction) {
        return QPoint(direction.x() * extent.width() / kScaleShifts, direction.y() * extent.height() / kScaleShifts);
    };
    std::vector<QPoint> shifts = {QPoint()};
    for (int k = 1; k <= kScaleShiftsAlong; ++k)
        shifts.insert(shifts.end(), {k * step(along), -k * step(along)});
    for (int k = 1; k <= kScaleShifts; ++k)
        shifts.push_back(k * step(away));
    const Clearance clearance = ClearanceOf(dc);
    const auto clear = std::find_if(shifts.begin(), shifts.end(), [&](const QPoint& tried) {
        return ReadsClear(view, ink.translated(tried), clearance);
    });
    if (clear == shifts.end())
        return std::nullopt;
    view.labels.KeepYielding(view, x + clear->x(), y + clear->y(), text, along);
    return ink.translated(*clear);
}

}  // namespace rudder
