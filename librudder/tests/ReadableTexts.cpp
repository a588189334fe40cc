#include "ReadableTexts.h"

#include <QColor>
#include <QFontMetricsF>
#include <QLineF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace {

// Two texts side by side on a line less than this share of a blank apart
// read as one.
constexpr double kBlankShare = 0.75;
// A leader ends within this many text heights of its number's ink, and
// starts within this many of the node it names.
constexpr double kLeaderReach = 1.0;
constexpr double kLeaderStart = 0.75;
// A leader points at its node: the line through it passes within this share
// of a text height of it, or within the logical units a drawing is drawn in
// (as outline_ below), which its marks are drawn at.
constexpr double kLeaderAim = 0.1;
// A node's number without a leader stands within so many text heights of
// its node, and is nearer another node only by less than this share of a
// text height (the middle of the glyphs is not that of the line).
constexpr double kFarthestWithoutLeader = 1.25;
constexpr double kNearerTolerance = 0.15;
// What lies within this many logical units of a zone's outline counts as on
// it: a zone's corners are whole logical units.
constexpr double kOutlineUnits = 1.5;
// Two leaders nearer than this (millimetres, and at least most of a device
// unit) touch.
constexpr double kLeadersApartMm = 0.1;
constexpr double kLeadersApartUnits = 0.75;
// How near a point lies on a line, or a line runs along another, in
// device units, where both were drawn through the same logical points.
constexpr double kOnLine = 0.01;
// The steps a scale's numbers are written at, in metres.
constexpr int kScaleSteps[] = {10, 5, 2, 1};

struct Stroke {
    QLineF segment;
    double halfWidth = 0.5;
};

// What a filled mark or bolt covers.
struct FilledArea {
    QRectF box;
};

struct Ink {
    QString text;
    QRectF box;
    double height = 0;
    double blank = 0;
    // A leader is drawn in its number's colour.
    QColor colour;
    QPointF Centre() const { return box.center(); }
};

double PointToSegment(const QPointF& p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, s.p1() + t * d).length();
}

double PointToLine(const QPointF& p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return QLineF(p, s.p1()).length();
    return std::fabs(d.x() * (p.y() - s.p1().y()) - d.y() * (p.x() - s.p1().x())) / length;
}

double PointToBox(const QPointF& p, const QRectF& box)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

bool Crosses(const QLineF& a, const QLineF& b)
{
    return a.intersects(b, nullptr) == QLineF::BoundedIntersection;
}

double SegmentToSegment(const QLineF& a, const QLineF& b)
{
    if (Crosses(a, b))
        return 0;
    return std::min({PointToSegment(a.p1(), b), PointToSegment(a.p2(), b), PointToSegment(b.p1(), a),
                     PointToSegment(b.p2(), a)});
}

double SegmentToBox(const QLineF& s, const QRectF& box)
{
    if (box.contains(s.p1()) || box.contains(s.p2()))
        return 0;
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    double distance = std::min(PointToBox(s.p1(), box), PointToBox(s.p2(), box));
    for (const QLineF& side : sides)
        distance = std::min(distance, SegmentToSegment(s, side));
    return distance;
}

// How far the point lies outside the polygon: 0 inside it.
double OutsideBy(const QPolygonF& polygon, const QPointF& p)
{
    if (polygon.containsPoint(p, Qt::OddEvenFill))
        return 0;
    double distance = std::numeric_limits<double>::max();
    for (int i = 0; i < polygon.size(); ++i)
        distance = std::min(distance, PointToSegment(p, QLineF(polygon[i], polygon[(i + 1) % polygon.size()])));
    return distance;
}

// How deep inside the polygon the point lies: 0 outside it.
double InsideBy(const QPolygonF& polygon, const QPointF& p)
{
    if (!polygon.containsPoint(p, Qt::OddEvenFill))
        return 0;
    double distance = std::numeric_limits<double>::max();
    for (int i = 0; i < polygon.size(); ++i)
        distance = std::min(distance, PointToSegment(p, QLineF(polygon[i], polygon[(i + 1) % polygon.size()])));
    return distance;
}

bool IsNumber(const QString& text, bool negative)
{
    static const QRegularExpression kPositive(QStringLiteral("^\\d+$"));
    static const QRegularExpression kAny(QStringLiteral("^-?\\d+$"));
    return (negative ? kAny : kPositive).match(text).hasMatch();
}

// The numbers of a scale among the texts, and the row (or column) they
// stand in: the texts of whole metres each near the place of its metre
// along the axis, on one line, one of each value, at a step of the scale.
// Of the rows such texts make, the scale is the one that reads most as a
// scale: each of its values counts the more, the nearer its number stands
// to its metre, as a scale writes its numbers there (moving one aside only
// where something is in its way), whereas a node's or a callout's number
// stands at a metre only by chance, as "2" beside node 2 and "3" at a
// leader's end happen to over the metres 2 and 3 of a section whose scale
// reads "0 2". A scale along the view hangs under all the view draws, so
// of two rows that read as a scale the lower is it, though node numbers
// above it stand as near their metres: "2" under node 2 and "3" at a
// leader's end, over a blade's scale of "0 2".
struct Scale {
    std::set<size_t> numbers;
    QRectF band;
};

// Whether two texts stand level with each other across the axis their
// numbers count along: their inks share some of their height (some of
// their width, for a scale up the view). A number wholly under a row reads
// as under it, not in it.
bool Level(const Ink& a, const Ink& b, bool alongX)
{
    return alongX ? a.box.top() < b.box.bottom() && b.box.top() < a.box.bottom()
                  : a.box.left() < b.box.right() && b.box.left() < a.box.right();
}

// Of the inks, those not of the scale (whatever the metres they stand at)
// are left out.
std::optional<Scale> FindScale(const std::vector<Ink>& inks, const std::set<size_t>& notScale, const QTransform& world,
                               bool alongX)
{
    struct Candidate {
        size_t ink;
        int value;
        double off;   // from its metre's place along the axis
        double reach; // the farthest off a scale's number stands
        double line;  // where it stands across the axis
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < inks.size(); ++i) {
        const Ink& ink = inks[i];
        if (!IsNumber(ink.text, true) || notScale.contains(i))
            continue;
        const int value = ink.text.toInt();
        const QPointF metre = world.map(alongX ? QPointF(value, 0) : QPointF(0, value));
        const double off = alongX ? std::fabs(ink.Centre().x() - metre.x()) : std::fabs(ink.Centre().y() - metre.y());
        const double reach = alongX ? 2.5 * ink.box.width() + 0.5 * ink.height : 2.5 * ink.height;
        if (off <= reach)
            candidates.push_back({i, value, off, reach, alongX ? ink.box.bottom() : ink.box.right()});
    }
    // How much a row reads as a scale: each value by how near its nearest
    // number stands to its metre; a lone number is no scale.
    const auto asScale = [](const std::vector<Candidate>& row) {
        std::map<int, double> nearness;
        for (const Candidate& member : row)
            nearness[member.value] = std::max(nearness[member.value], 1 - member.off / member.reach);
        if (nearness.size() < 2)
            return 0.0;
        double sum = 0;
        for (const auto& [value, near] : nearness)
            sum += near;
        return sum;
    };
    std::vector<Candidate> best;
    double bestLine = 0;
    for (const Candidate& c : candidates) {
        std::vector<Candidate> row;
        for (const Candidate& other : candidates)
            if (std::fabs(other.line - c.line) < inks[c.ink].height / 2
                && Level(inks[other.ink], inks[c.ink], alongX))
                row.push_back(other);
        const double apart = c.line - bestLine;
        const bool lower = alongX && !best.empty() && apart > inks[c.ink].height / 2;
        const bool level = !alongX || best.empty() || std::fabs(apart) <= inks[c.ink].height / 2;
        if (asScale(row) > 0 && (lower || (level && asScale(row) > asScale(best)))) {
            best = row;
            bestLine = c.line;
        }
    }
    std::set<int> values;
    for (const Candidate& member : best)
        values.insert(member.value);
    if (values.size() < 2)
        return std::nullopt;
    int step = 1;
    for (const int s : kScaleSteps) {
        const auto multiples = std::count_if(values.begin(), values.end(), [&](int v) { return v % s == 0; });
        if (multiples >= std::max<std::ptrdiff_t>(2, std::ptrdiff_t(std::ceil(0.75 * double(values.size()))))) {
            step = s;
            break;
        }
    }
    Scale scale;
    std::map<int, Candidate> nearest;
    for (const Candidate& c : best)
        if (c.value % step == 0 && (!nearest.contains(c.value) || c.off < nearest[c.value].off))
            nearest[c.value] = c;
    QRectF row;
    for (const auto& [value, c] : nearest) {
        scale.numbers.insert(c.ink);
        row = row.isNull() ? inks[c.ink].box : row.united(inks[c.ink].box);
    }
    const QPointF origin = world.map(QPointF(0, 0));
    const QPointF stepped = world.map(alongX ? QPointF(step, 0) : QPointF(0, step));
    const double spacing = QLineF(origin, stepped).length();
    scale.band = alongX ? row.adjusted(-spacing, -1, spacing, 1) : row.adjusted(-1, -spacing, 1, spacing);
    return scale;
}

// A text's leader: a line from what it names to near its ink, or two, the
// second from where the first turns.
struct Leader {
    std::vector<QLineF> pieces;
    QPointF anchor;
    size_t ink = 0;
};

class Judge {
public:
    Judge(const RecordingDevice& device, const NumberedItems& items) : device_(device), items_(items)
    {
        for (const Primitive& p : device.Primitives()) {
            if (p.window.width() != 0)
                outline_ = kOutlineUnits * std::fabs(p.viewport.width() / double(p.window.width()));
            const double half = std::max(1.0, p.pen.widthF()) / 2;
            for (const QLineF& segment : DeviceSegments(p)) {
                strokes_.push_back({segment, half});
                if (p.kind == Primitive::Line) {
                    lines_.push_back(segment);
                    lineColours_.push_back(p.pen.color());
                }
            }
            // A fill of the paper's white (a circular flange) inks nothing.
            const bool filled = p.brush.style() != Qt::NoBrush && p.brush.color() != QColor(Qt::white);
            if (filled && (p.kind == Primitive::Rect || p.kind == Primitive::Ellipse))
                filled_.push_back({DeviceMapping(p).mapRect(p.rect).normalized().adjusted(-half, -half, half, half)});
        }
        for (const Primitive& text : device.Of(Primitive::Text)) {
            const QFontMetricsF metrics(text.font, &device);
            const Ink ink{text.text, metrics.tightBoundingRect(text.text).translated(text.points[0]), metrics.height(),
                          metrics.horizontalAdvance(QLatin1Char(' ')), text.pen.color()};
            // A current item's label is written again over itself.
            if (std::none_of(inks_.begin(), inks_.end(),
                             [&](const Ink& other) { return other.text == ink.text && other.box == ink.box; }))
                inks_.push_back(ink);
        }
        for (const auto& [number, place] : items.nodes)
            nodes_[number].push_back(place);
        FindAxes();
    }

    std::vector<std::string> Verdicts()
    {
        FindScales();
        for (size_t i = 0; i < inks_.size(); ++i)
            JudgeText(i);
        JudgeNumbered();
        JudgeLeaders();
        return verdicts_;
    }

private:
    void Say(const QString& what) { verdicts_.push_back(what.toStdString()); }
    void Say(size_t i, const char* why) { Say(QStringLiteral("%1 (%2)").arg(inks_[i].text, QLatin1String(why))); }

    // A zone's number well inside its zone reads as the zone's, never as a
    // scale's, though zones a metre wide may set their numbers right at
    // the metres they name, as a scale does.
    void FindScales()
    {
        std::set<size_t> inTheirZones;
        for (size_t i = 0; i < inks_.size(); ++i)
            if (const std::optional<int> zone = ZoneNumber(i);
                zone && InsideBy(items_.zones[size_t(*zone - 1)], inks_[i].Centre()) > outline_)
                inTheirZones.insert(i);
        for (const bool alongX : {true, false})
            if (const std::optional<Scale> scale = alongX || items_.scaleUp
                                                       ? FindScale(inks_, inTheirZones, items_.worldToDevice, alongX)
                                                       : std::nullopt) {
                scaleNumbers_.insert(scale->numbers.begin(), scale->numbers.end());
                bands_.push_back(scale->band);
            }
    }

    bool ReadAsOne(const Ink& a, const Ink& b) const
    {
        const double overlap = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
        const double gap = std::max(a.box.left(), b.box.left()) - std::min(a.box.right(), b.box.right());
        return overlap > 0 && gap < kBlankShare * std::min(a.blank, b.blank);
    }

    void JudgeText(size_t i)
    {
        const Ink& ink = inks_[i];
        const bool byLine = std::any_of(strokes_.begin(), strokes_.end(), [&](const Stroke& stroke) {
            return SegmentToBox(stroke.segment, ink.box) <= stroke.halfWidth;
        });
        const bool byMark = std::any_of(filled_.begin(), filled_.end(), [&](const FilledArea& area) {
            return area.box.intersects(ink.box);
        });
        bool byText = false;
        for (size_t k = 0; k < inks_.size(); ++k)
            byText = byText || (k != i && (inks_[k].box.intersects(ink.box) || ReadAsOne(inks_[k], ink)));
        const QRectF frame = items_.frame.isEmpty() ? QRectF(0, 0, device_.width(), device_.height()) : items_.frame;
        const bool outside = !frame.contains(ink.box);
        if (byLine)
            Say(i, "line");
        else if (byMark)
            Say(i, "mark");
        else if (byText)
            Say(i, "text");
        else if (outside)
            Say(i, "outside");
        if (!scaleNumbers_.contains(i)
            && std::any_of(bands_.begin(), bands_.end(), [&](const QRectF& band) { return band.intersects(ink.box); }))
            Say(i, "in a scale's row");
        if (scaleNumbers_.contains(i) || !IsNumber(ink.text, false))
            return;
        const int number = ink.text.toInt();
        if (nodes_.contains(number))
            JudgeNodeNumber(i, number);
        else if (ZoneNumber(i))
            JudgeZoneNumber(i, number);
    }

    // The zone the text numbers, if it is a number of no node but of a zone.
    std::optional<int> ZoneNumber(size_t i) const
    {
        if (!IsNumber(inks_[i].text, false))
            return std::nullopt;
        const int number = inks_[i].text.toInt();
        if (nodes_.contains(number) || number < 1 || number > int(items_.zones.size()))
            return std::nullopt;
        return number;
    }

    // The drawn lines through the world's origin along x or y: the axes
    // the scales' ticks stand on.
    void FindAxes()
    {
        const QPointF origin = items_.worldToDevice.map(QPointF(0, 0));
        for (const QLineF& line : lines_) {
            const bool level = std::fabs(line.dy()) < kOnLine && std::fabs(line.y1() - origin.y()) < kOnLine;
            const bool upright = std::fabs(line.dx()) < kOnLine && std::fabs(line.x1() - origin.x()) < kOnLine;
            if (level || upright)
                axes_.push_back(line);
        }
    }

    // Where the line stands upright on the axis from a point of it, that
    // point.
    static std::optional<QPointF> FootOn(const QLineF& line, const QLineF& axis)
    {
        const bool across = std::fabs(QPointF::dotProduct(line.p2() - line.p1(), axis.p2() - axis.p1()))
                            < kOnLine * line.length() * axis.length();
        if (!across)
            return std::nullopt;
        for (const QPointF& end : {line.p1(), line.p2()})
            if (PointToLine(end, axis) < kOnLine)
                return end;
        return std::nullopt;
    }

    // Whether the line is a tick of a scale: upright on an axis, as long
    // as another upright on it elsewhere, ticks coming in rows, and short
    // beside a text (a tick is a fraction of a character wide). A reader
    // does not take a tick for a leader even where a node lies at its
    // foot; but a column's leaders, as long as each other, that start on
    // an outline lying on an axis are leaders.
    bool IsTick(const QLineF& line, double textHeight) const
    {
        if (line.length() >= 2 * textHeight)
            return false;
        for (const QLineF& axis : axes_) {
            const std::optional<QPointF> foot = FootOn(line, axis);
            if (!foot)
                continue;
            for (const QLineF& other : lines_) {
                const std::optional<QPointF> otherFoot = FootOn(other, axis);
                if (otherFoot && QLineF(*foot, *otherFoot).length() > 1
                    && std::fabs(other.length() - line.length()) < kOnLine)
                    return true;
            }
        }
        return false;
    }

    // Whether the line goes on from its end, or ends on another line: where
    // one line ends and another begins, a leader turns; a line that ends on
    // another (a web's end on the outline) is part of the drawing, where a
    // leader ends clear of every line, at its number.
    bool GoesOn(const QLineF& line) const
    {
        return std::any_of(lines_.begin(), lines_.end(), [&](const QLineF& other) {
            return other != line && PointToSegment(line.p2(), other) < kOnLine;
        });
    }

    // Whether each end of the line lies on another stroke, within the
    // rounding of logical units: between that stroke's ends, or at a corner
    // where two strokes meet. A web across the blade from one side of its
    // outline (drawn as one polygon) to another, both rounded to whole
    // units, maybe from a corner of the outline. A leader's end lies clear,
    // at its number, even where the number stands beside a line's end.
    bool Spans(const QLineF& line) const
    {
        const auto onAStroke = [&](const QPointF& end) {
            int corners = 0;
            for (const Stroke& other : strokes_) {
                const QLineF& s = other.segment;
                if (s == line)
                    continue;
                const QPointF d = s.p2() - s.p1();
                const double along = QPointF::dotProduct(end - s.p1(), d);
                if (along > 0 && along < QPointF::dotProduct(d, d) && PointToLine(end, s) <= outline_)
                    return true;
                if (std::min(QLineF(end, s.p1()).length(), QLineF(end, s.p2()).length()) <= outline_)
                    ++corners;
            }
            return corners >= 2;
        };
        return onAStroke(line.p1()) && onAStroke(line.p2());
    }

    // Whether the point lies nearer the ink of text i than that of any
    // other text, within a text's height of it: where a leader ends.
    bool EndsAt(const QPointF& point, size_t i) const
    {
        const double own = PointToBox(point, inks_[i].box);
        if (own > kLeaderReach * inks_[i].height)
            return false;
        for (size_t k = 0; k < inks_.size(); ++k)
            if (k != i && PointToBox(point, inks_[k].box) < own)
                return false;
        return true;
    }

    // The leader from what the ink names to near it, if a line, or two
    // lines that meet, are one: `names` tells whether a line from its start
    // names it.
    std::optional<Leader> LeaderOf(size_t i, const std::function<bool(const QPointF&, const QLineF&)>& names)
    {
        const Ink& ink = inks_[i];
        for (size_t l = 0; l < lines_.size(); ++l) {
            const QLineF& line = lines_[l];
            if (lineColours_[l] != ink.colour)
                continue;
            for (const QLineF& way : {line, QLineF(line.p2(), line.p1())}) {
                if (!EndsAt(way.p2(), i) || ink.box.contains(way.p1()) || GoesOn(way) || Spans(way) || IsTick(way, ink.height))
                    continue;
                if (names(way.p1(), way))
                    return Leader{{way}, way.p1(), i};
                for (size_t b = 0; b < lines_.size(); ++b)
                    for (const QLineF& first : {lines_[b], QLineF(lines_[b].p2(), lines_[b].p1())})
                        if (lines_[b] != line && lineColours_[b] == ink.colour
                            && QLineF(first.p2(), way.p1()).length() < 0.01 && names(first.p1(), first))
                            return Leader{{first, way}, first.p1(), i};
            }
        }
        return std::nullopt;
    }

    // How far the filled marks drawn at the point reach from it: a leader
    // starts beyond its node's mark.
    double MarkReach(const QPointF& point) const
    {
        double reach = 0;
        for (const FilledArea& area : filled_)
            if (area.box.contains(point))
                reach = std::max(reach, std::hypot(std::max(point.x() - area.box.left(), area.box.right() - point.x()),
                                                   std::max(point.y() - area.box.top(), area.box.bottom() - point.y())));
        return reach;
    }

    bool AtANode(const QPointF& point) const
    {
        for (const auto& [number, places] : nodes_)
            for (const QPointF& place : places)
                if (QLineF(point, place).length() < 1)
                    return true;
        return false;
    }

    void JudgeNodeNumber(size_t i, int number)
    {
        const Ink& ink = inks_[i];
        written_[number].push_back(i);
        const std::vector<QPointF>& own = nodes_[number];
        const std::optional<Leader> leader = LeaderOf(i, [&](const QPointF& start, const QLineF& way) {
            return !AtANode(way.p2()) && std::any_of(own.begin(), own.end(), [&](const QPointF& node) {
                       return QLineF(start, node).length() <= kLeaderStart * ink.height + MarkReach(node)
                              && PointToLine(node, way) <= std::max(kLeaderAim * ink.height, outline_);
                   });
        });
        if (leader) {
            leaders_.push_back(*leader);
            return;
        }
        double ownDistance = std::numeric_limits<double>::max();
        for (const QPointF& node : own)
            ownDistance = std::min(ownDistance, QLineF(ink.Centre(), node).length());
        for (const auto& [other, places] : nodes_) {
            if (other == number)
                continue;
            for (const QPointF& place : places) {
                const bool apart = std::none_of(own.begin(), own.end(), [&](const QPointF& node) {
                    return QLineF(node, place).length() < 0.5;
                });
                if (apart && QLineF(ink.Centre(), place).length() + kNearerTolerance * ink.height < ownDistance) {
                    Say(QStringLiteral("%1 (nearer node %2)").arg(ink.text).arg(other));
                    return;
                }
            }
        }
        double gap = std::numeric_limits<double>::max();
        for (const QPointF& node : own)
            gap = std::min(gap, PointToBox(node, ink.box));
        if (gap > kFarthestWithoutLeader * ink.height)
            Say(i, "far from its node");
    }

    // Whether the point lies on the outline of a zone.
    bool OnAnOutline(const QPointF& point) const
    {
        return std::any_of(items_.zones.begin(), items_.zones.end(), [&](const QPolygonF& zone) {
            return std::max(OutsideBy(zone, point), InsideBy(zone, point)) <= outline_;
        });
    }

    void JudgeZoneNumber(size_t i, int number)
    {
        const Ink& ink = inks_[i];
        written_[-number].push_back(i);
        const QPolygonF& own = items_.zones[size_t(number - 1)];
        for (size_t z = 0; z < items_.zones.size(); ++z)
            if (int(z) + 1 != number && InsideBy(items_.zones[z], ink.Centre()) > outline_) {
                Say(QStringLiteral("%1 (inside zone %2)").arg(ink.text).arg(z + 1));
                return;
            }
        // A leader starts within the zone, or on its outline where the zone
        // is too thin to hold it, and ends away from every zone's outline,
        // where the lines of the drawing end.
        const std::optional<Leader> leader = LeaderOf(i, [&](const QPointF& start, const QLineF& way) {
            if (OutsideBy(own, start) > outline_ || OnAnOutline(way.p2()))
                return false;
            for (size_t z = 0; z < items_.zones.size(); ++z)
                if (int(z) + 1 != number && InsideBy(items_.zones[z], start) > outline_)
                    return false;
            return true;
        });
        if (leader) {
            leaders_.push_back(*leader);
        } else if (OutsideBy(own, ink.Centre()) > outline_)
            Say(i, "outside its zone");
    }

    void JudgeNumbered()
    {
        for (const auto& [number, places] : nodes_)
            if (!written_.contains(number))
                Say(QStringLiteral("node %1 (no number)").arg(number));
            else if (written_[number].size() > 1)
                Say(QStringLiteral("node %1 (numbered twice)").arg(number));
        for (size_t z = 0; z < items_.zones.size(); ++z) {
            const int number = int(z) + 1;
            const QPolygonF& zone = items_.zones[z];
            double area = 0;
            for (int k = 0; k < zone.size(); ++k) {
                const QPointF& a = zone[k];
                const QPointF& b = zone[(k + 1) % zone.size()];
                area += a.x() * b.y() - b.x() * a.y();
            }
            if (area != 0 && !written_.contains(-number))
                Say(QStringLiteral("zone %1 (no number)").arg(number));
            else if (written_.contains(-number) && written_[-number].size() > 1)
                Say(QStringLiteral("zone %1 (numbered twice)").arg(number));
        }
    }

    void JudgeLeaders()
    {
        const double apart = std::max(kLeadersApartUnits, kLeadersApartMm * device_.logicalDpiX() / 25.4);
        for (size_t a = 0; a < leaders_.size(); ++a)
            for (size_t b = a + 1; b < leaders_.size(); ++b) {
                const Leader& one = leaders_[a];
                const Leader& two = leaders_[b];
                // Near what they name, the leaders of crowded nodes start
                // side by side.
                const double near = kLeaderStart * std::min(inks_[one.ink].height, inks_[two.ink].height);
                const bool fromCrowdedNodes = QLineF(one.anchor, two.anchor).length() < 2 * near;
                // Leaders drawn from one point, of zones or nodes the
                // device cannot tell apart, fan out from it: they meet
                // there and cross nowhere. Points whole units of a start
                // set apart by less than the rounding are one point: two
                // straight leaders from them cross, if at all, while they
                // run that near each other, where no reader sees it.
                const bool fromOnePoint = QLineF(one.anchor, two.anchor).length() <= outline_;
                bool cross = false;
                bool touch = false;
                for (const QLineF& p : one.pieces)
                    for (const QLineF& q : two.pieces) {
                        const bool bothFromThere = fromOnePoint && p.p1() == one.anchor && q.p1() == two.anchor;
                        cross = cross || (Crosses(p, q) && !bothFromThere);
                        touch = touch || (SegmentToSegment(p, q) < apart && !fromCrowdedNodes);
                    }
                if (cross)
                    Say(QStringLiteral("leaders of %1 and %2 cross").arg(inks_[one.ink].text, inks_[two.ink].text));
                else if (touch)
                    Say(QStringLiteral("leaders of %1 and %2 touch").arg(inks_[one.ink].text, inks_[two.ink].text));
            }
    }

    const RecordingDevice& device_;
    const NumberedItems& items_;
    std::vector<Stroke> strokes_;
    std::vector<QLineF> lines_;
    std::vector<QColor> lineColours_;
    std::vector<QLineF> axes_;
    std::vector<FilledArea> filled_;
    double outline_ = kOutlineUnits;
    std::vector<Ink> inks_;
    std::map<int, std::vector<QPointF>> nodes_;
    std::set<size_t> scaleNumbers_;
    std::vector<QRectF> bands_;
    // The texts of each node number, and of each zone's (its negative).
    std::map<int, std::vector<size_t>> written_;
    std::vector<Leader> leaders_;
    std::vector<std::string> verdicts_;
};

}  // namespace

std::vector<std::string> UnreadableTexts(const RecordingDevice& device, const NumberedItems& items)
{
    return Judge(device, items).Verdicts();
}
