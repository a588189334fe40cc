#include "LabelSearch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "LabelPlaces.h"

namespace rudder {

namespace {

// The least gap between the ink of a label and other ink, in millimetres
// of the device, beyond half the width of the lines.
constexpr double kInkGapMm = 0.15;
// A label that does not read clear is tried a fifth of its size smaller
// at a time, at the places nearest its usual one alone: a smaller text is
// there to stand near.
constexpr int kSizeFifths = 5;
constexpr size_t kSmallerTextPlaces = 16;

// The first place of a leader clear of the marks and texts, at the
// current size: a text stands away from what it names where there is room
// for it. None when none reads clear.
std::optional<FoundPlace> LeaderPlaceFound(const View& view, const QString& text, const LabelSearch& search,
                                           const Clearance& clearance)
{
    const DeviceContext& dc = view.dc;
    const double own = dc.FontPoints();
    const QSize extent = dc.TextExtent(text);
    const QRect ink = dc.TextInk(0, 0, text);
    const std::vector<LeaderPlace> places = LeaderPlaces(search.anchor.point, extent);
    // A leader that meets a mark or a text in one direction meets it farther
    // along: that direction is not tried again.
    std::array<bool, kLeaderDirections> blocked{};
    for (const LeaderPlace& at : places) {
        if (blocked[size_t(at.direction)])
            continue;
        const QRect placed = ink.translated(at.place);
        if (!ReadsClear(view, placed, clearance))
            continue;
        const std::optional<QLine> leader = LeaderTo(search.anchor, placed, clearance, extent.height() / 2);
        if (!leader || !EndsClear(view, *leader, clearance))
            continue;
        if (view.drawn.MarkOrTextNearer(*leader, clearance.line, search.anchor.own)) {
            blocked[size_t(at.direction)] = true;
            continue;
        }
        return FoundPlace{at.place, own, leader};
    }
    return std::nullopt;
}

// The first place where the text reads clear: the usual place, at its own
// size, where it suits the label; else the places near what it names that suit it, at its own size,
// then a fifth smaller at a time at the nearest of them; else, when the
// search reaches them, the places of a leader clear of the marks and
// texts, at its own size. None when no place reads clear.
std::optional<FoundPlace> FindReadablePlace(View& view, const QString& text, const QPoint& usual,
                                            const LabelSearch& search, Reach reach, const Clearance& clearance)
{
    DeviceContext& dc = view.dc;
    const double own = dc.FontPoints();
    // The ink of a text written from a place is that written from the
    // origin, moved by the place. A usual place the label does not suit
    // (nearer another node than its own) is no place for it either.
    if (search.suits(LabelBox(usual, dc.TextExtent(text)))
        && ReadsClear(view, dc.TextInk(0, 0, text).translated(usual), clearance))
        return FoundPlace{usual, own, std::nullopt};
    const std::vector<double> sizes = SizesToTry(own);
    for (size_t s = 0; s < sizes.size(); ++s) {
        dc.SetFontPoints(sizes[s]);
        const QSize extent = dc.TextExtent(text);
        const QRect ink = dc.TextInk(0, 0, text);
        const std::vector<QPoint> places = search.near(extent);
        const size_t tried = s == 0 ? places.size() : std::min(places.size(), kSmallerTextPlaces);
        for (size_t k = 0; k < tried; ++k)
            if (search.suits(LabelBox(places[k], extent)) && ReadsClear(view, ink.translated(places[k]), clearance))
                return FoundPlace{places[k], sizes[s], std::nullopt};
    }
    if (reach == Reach::kNear)
        return std::nullopt;
    dc.SetFontPoints(own);
    return LeaderPlaceFound(view, text, search, clearance);
}

}  // namespace

Clearance ClearanceOf(const DeviceContext& dc)
{
    const double device = dc.WidestLine() / 2 + kInkGapMm * dc.DeviceUnitsPerMm();
    const double line = device / std::min(dc.DeviceUnitsPerLogicalX(), dc.DeviceUnitsPerLogicalY());
    const QSize blank = dc.TextExtent(QStringLiteral(" "));
    return {line, QSize(blank.width(), std::max(int(std::ceil(line)), LabelGap(blank)))};
}

bool ReadsClear(const View& view, const QRect& ink, const Clearance& clearance)
{
    return ReadsClearWithin(view, ink, clearance, view.dc.Window());
}

bool ReadsClearWithin(const View& view, const QRect& ink, const Clearance& clearance, const QRect& frame)
{
    const int c = int(std::ceil(clearance.line));
    return frame.normalized().contains(ink.adjusted(-c, -c, c, c))
           && !view.drawn.AnyNearer(ink, clearance.line, clearance.text);
}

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

bool EndsClear(const View& view, const QLine& leader, const Clearance& clearance)
{
    const int c = int(std::ceil(clearance.line));
    return !view.drawn.MeetsLines(QRect(leader.p2(), leader.p2()).adjusted(-c, -c, c, c));
}

std::optional<QLine> ClearLeader(const View& view, const LeaderAnchor& anchor, const QRect& ink,
                                 const Clearance& clearance, const QSize& extent)
{
    const std::optional<QLine> leader = LeaderTo(anchor, ink, clearance, extent.height() / 2);
    if (!leader || !EndsClear(view, *leader, clearance) || view.drawn.MarkOrTextNearer(*leader, clearance.line, anchor.own))
        return std::nullopt;
    return leader;
}

std::optional<QPoint> FirstFreeLabelPlace(const View& view, const std::vector<QPoint>& places, const QSize& extent,
                                          int lineGap, const Suits& suits, int passCount)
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

std::optional<FoundPlace> PlaceOfLabel(View& view, const QString& text, const QPoint& usual, const LabelSearch& search,
                                       Reach reach)
{
    DeviceContext& dc = view.dc;
    const double own = dc.FontPoints();
    const std::optional<FoundPlace> found = FindReadablePlace(view, text, usual, search, reach, ClearanceOf(dc));
    dc.SetFontPoints(own);
    return found;
}

std::optional<FoundPlace> PlaceWithLeader(View& view, const QString& text, const LabelSearch& search)
{
    return LeaderPlaceFound(view, text, search, ClearanceOf(view.dc));
}

std::vector<double> SizesToTry(double points)
{
    std::vector<double> sizes = {points};
    for (int fifths = kSizeFifths - 1; points * fifths / kSizeFifths > kSmallestTextPoints; --fifths)
        sizes.push_back(points * fifths / kSizeFifths);
    if (points > kSmallestTextPoints)
        sizes.push_back(kSmallestTextPoints);
    return sizes;
}

bool Anywhere(const QRect&)
{
    return true;
}

}  // namespace rudder
