// The beam-model pictures of the direct calculation: beside the side view of
// the rudder, the continuous beam it is reduced to, with its supports and
// springs, the load on the blade spans and the names of the data form (span
// lengths L10..L50, inertias J10..J50, C1, C2, the horn's d, e, J1h, J2h, Jth).

#include "PictureDrawings.h"
#include "RudderElevation.h"

#include "core/CodeTables.h"

#include <vector>

namespace pictures {
namespace {

constexpr double kBeamModelHeight = 360;
constexpr double kBeamModelLine = 1.6;
constexpr double kBeamModelText = 10.5;
// The beam's nodes reach the height of their bearings and pintles because X and Y apply this same
// scale and offset.
constexpr double kBeamModelScale = 0.82;  // of the side view
constexpr double kBeamModelLeft = 4;
constexpr double kBeamModelTop = 4;

// HornSpring: one of the two springs of a horn that also carries a stock
// bearing; the horn's stiffness couples them.
enum class Support { Free, Pinned, Spring, HornSpring };

// Levels grow downwards, as on the side view, so a list from the bottom up has falling values.
struct Node {
    double level;  // in side-view units
    Support support;
};

// spans[i] and loaded[i] describe the stretch between nodes[i] and nodes[i + 1]. Both lists
// therefore need exactly one entry fewer than nodes, since DrawBeam indexes them by span.
struct BeamModel {
    std::vector<Node> nodes;             // from the bottom up
    std::vector<QString> spans;          // length name of each span, bottom up; empty for none
    std::vector<bool> loaded;            // the span carries the rudder force
    bool trapezoidLoad = false;
    bool inertiaNames = false;           // J10.. beside the spans
};

// Pintles count from the top: type 1 asks for 2, 1, 0 to list its nodes bottom up.
double PintleLevel(const Elevation& e, size_t i) { return e.pintles[i].center().y(); }

// Each case fills the fields in their declared order; trailing flags left out stay false, so a
// lone "true" at the end means trapezoidLoad, and "false, true" means inertiaNames. Of the
// bearings, b[0] is the upper one and b[1] the lower.
BeamModel ModelOf(const Elevation& e)
{
    const double sole = (e.soleTop + e.soleBottom) / 2;
    const auto& b = e.bearings;
    using S = Support;
    using enum codes::RudderTypeNumber;
    switch (e.arrangement.rudderType) {
    case kRudderType1:
        // An empty span name drops the dimension but not the load: the lowest span here is unnamed
        // and still loaded.
        return {{{e.bladeBottom, S::Free},
                 {PintleLevel(e, 2), S::Pinned},
                 {PintleLevel(e, 1), S::Pinned},
                 {PintleLevel(e, 0), S::Pinned},
                 {e.bladeTop, S::Free},
                 {b[0], S::Pinned}},
                {"", "L", "L", "", ""},
                {true, true, true, true, false}};
    case kRudderType2:
        // The stretch from the solepiece up to the blade's bottom carries no load, and its name
        // L20 comes below L10, so names do not simply count upwards.
        return {{{sole, S::Spring},
                 {e.bladeBottom, S::Free},
                 {PintleLevel(e, 0), S::Pinned},
                 {e.bladeTop, S::Free},
                 {b[0], S::Pinned}},
                {"L20", "L10", "L30", "L40"},
                {false, true, true, false},
                false,
                true};
    case kRudderType3:
        return {{{e.bladeBottom, S::Free},
                 {e.shaftBearings[1], S::Pinned},
                 {e.shaftBearings[0], S::Pinned},
                 {e.bladeTop, S::Free},
                 {b[0], S::Pinned}},
                {"", "L", "", ""},
                {true, true, true, false}};
    case kRudderType4:
        return {{{e.bladeBottom, S::Free},
                 {PintleLevel(e, 1), S::Spring},
                 {PintleLevel(e, 0), S::Pinned},
                 {e.bladeTop, S::Free},
                 {b[0], S::Pinned}},
                {"L10", "L20", "L30", "L40"},
                {true, true, true, false},
                false,
                true};
    case kRudderType5:
        // Both bearings lie above the blade, which leaves L10 as the one loaded span.
        return {{{sole, S::Spring},
                 {e.bladeBottom, S::Free},
                 {e.bladeTop, S::Free},
                 {b[1], S::Pinned},
                 {b[0], S::Pinned}},
                {"L20", "L10", "L30", "L40"},
                {false, true, false, false},
                false,
                true};
    case kRudderType6:
        // The last flag makes the load grow upwards, and the inertia names stay off.
        return {{{e.bladeBottom, S::Free}, {e.bladeTop, S::Free}, {b[1], S::Pinned}, {b[0], S::Pinned}},
                {"L10", "L20", "L30"},
                {true, false, false},
                true};
    case kRudderType7:
        return {{{e.bladeBottom, S::Free},
                 {PintleLevel(e, 0), S::Spring},
                 {e.bladeTop, S::Free},
                 {b[1], S::Pinned},
                 {b[0], S::Pinned}},
                {"L10", "L20", "L30", "L40"},
                {true, true, false, false},
                false,
                true};
    case kRudderType8:
        // Here b[1] lies below the blade's top, unlike type 7, so it splits the blade and three
        // spans are loaded instead of two.
        return {{{e.bladeBottom, S::Free},
                 {PintleLevel(e, 0), S::Spring},
                 {b[1], S::Pinned},
                 {e.bladeTop, S::Free},
                 {b[0], S::Pinned}},
                {"L10", "L20", "L30", "L40"},
                {true, true, true, false},
                false,
                true};
    case kRudderType9:
        // Laid out as type 7, but the pintle and b[1] are both springs of the horn.
        return {{{e.bladeBottom, S::Free},
                 {PintleLevel(e, 0), S::HornSpring},
                 {e.bladeTop, S::Free},
                 {b[1], S::HornSpring},
                 {b[0], S::Pinned}},
                {"L10", "L20", "L30", "L40"},
                {true, true, false, false},
                false,
                true};
    case kRudderType10:
        // Laid out as type 8, with the same pair of horn springs as type 9.
        return {{{e.bladeBottom, S::Free},
                 {PintleLevel(e, 0), S::HornSpring},
                 {b[1], S::HornSpring},
                 {e.bladeTop, S::Free},
                 {b[0], S::Pinned}},
                {"L10", "L20", "L30", "L40"},
                {true, true, true, false},
                false,
                true};
    case kRudderType6Bis:
        // The blade's top has no node of its own; the load ends at the lower bearing.
        return {{{e.bladeBottom, S::Free}, {b[1], S::Pinned}, {b[0], S::Pinned}}, {"L10", "L20"}, {true, false}, true};
    default: return {};
    }
}

// The page must leave room to the right of the beam. A beam at x 260 has its dimension line at
// 296, which leaves 34 for the names on a page of 330 but would leave 4 on one of 300.
double Width(int rudderType)
{
    using enum codes::RudderTypeNumber;
    switch (rudderType) {
    case kRudderType6:
    case kRudderType6Bis: return 240;
    case kRudderType1:
    case kRudderType2:
    case kRudderType3:
    case kRudderType5: return 300;
    default: return 330;
    }
}

// x of the beam, clear of the side view and its dimensions.
double BeamX(const Elevation& e)
{
    // These are page units, already scaled, so the result must not go through X.
    switch (e.arrangement.carrier) {
    case BladeCarrier::None: return 176;
    case BladeCarrier::Horn: return 260;
    default: return 212;
    }
}

// Repeats the translate and scale of DrawBeamModelSideView for drawing outside that mapping: level
// 100 gives 4 + 0.82 * 100 = 86. Change both together, or the beam slips against the side view.
double Y(double level) { return kBeamModelTop + kBeamModelScale * level; }
double X(double x) { return kBeamModelLeft + kBeamModelScale * x; }

// The horn's height d from its pintle to the hull, its half height, and the
// lever e of the pintle about the horn's centre line.
void DrawHornNames(Sketch& sketch, const Elevation& e)
{
    // The lowest pintle bounds the height. With it at 160 and the hull at 60, half is 110 and the
    // label "d" stands at 85, midway between hull and half height.
    const double pintle = e.pintles.back().center().y();
    const double half = (pintle + e.hull) / 2;
    const double forward = e.axis + 60;
    sketch.CentreLine({e.hornCentre, e.hull + 4}, {e.hornCentre, e.hornBottom + 22});
    sketch.CentreLine({e.hornCentre - 20, half}, {forward + 2, half});
    sketch.DimensionV(forward + 6, pintle, e.hull, "", Place::Right, e.axis + 12, forward + 2);
    sketch.Label({forward + 6, (e.hull + half) / 2}, "d", Place::Right);  // clear of the half-height line
    sketch.DimensionV(forward + 24, pintle, half, "d / 2", Place::Right, forward + 10, forward + 4);
    sketch.DimensionH(e.hornBottom + 16, e.axis, e.hornCentre, "e", Place::Below, e.pintles.back().bottom() + 2,
                      e.hornBottom + 4);
    // J1h stands above the half height, J2h below it; these names appear just for a horn that also
    // holds a stock bearing.
    if (e.arrangement.hornCarriesBearing) {
        sketch.Label({e.hornCentre + 2, (e.hull + half) / 2}, "J1h", Place::Centre);
        sketch.Label({e.hornCentre + 2, half + 16}, "Jth", Place::Centre);
        sketch.Label({e.hornCentre, half + 48}, "J2h", Place::Centre);
    }
}

// The solepiece: its length L50 from the pintle to the sternpost, its inertia J50.
void DrawSolepieceNames(Sketch& sketch, const Elevation& e)
{
    sketch.DimensionH(e.soleBottom + 12, e.axis, e.sternpostAft, "L50", Place::Below, e.soleBottom,
                      e.soleBottom + 2);
    sketch.Label({(e.axis + e.sternpostAft) / 2 + 3, (e.soleTop + e.soleBottom) / 2}, "J50", Place::Centre);
}

// Chords of the spade blade at its bottom (C1) and top (C2).
void DrawChordNames(Sketch& sketch, const Elevation& e)
{
    // The outline runs top aft, top fore, bottom fore and closes with bottom aft, read as the last
    // point however many the outline has.
    const QPointF topAft = e.blade[0], topFore = e.blade[1], bottomFore = e.blade[2], bottomAft = e.blade.back();
    // Finds x on the edge from a to b at height y: from (100, 20) to (80, 120), y = 40 is a fifth
    // of the way and gives 96. The two ends must differ in height. It lets the chord lines, set in
    // from the blade's top and bottom, end on its slanting edges.
    auto along = [](QPointF a, QPointF b, double y) { return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()); };
    const double top = e.bladeTop + 20, bottom = e.bladeBottom - 16;
    sketch.DimensionH(top, along(topAft, bottomAft, top), along(topFore, bottomFore, top), "C2", Place::Below);
    sketch.DimensionH(bottom, along(topAft, bottomAft, bottom), along(topFore, bottomFore, bottom), "C1",
                      Place::Above);
}

void DrawBeamModelSideView(QPainter& painter, const Elevation& e)
{
    // The painter's scale would also shrink pens and text, so both sizes are divided by it first:
    // 1.6 / 0.82 is about 1.95, which comes out as 1.6 on the page. Save and restore keep the
    // mapping away from the beam, which is drawn in page units.
    painter.save();
    painter.translate(kBeamModelLeft, kBeamModelTop);
    painter.scale(kBeamModelScale, kBeamModelScale);
    Sketch sketch(painter, kBeamModelLine / kBeamModelScale, kBeamModelText / kBeamModelScale);
    ElevationStyle style;
    style.left = 8;
    // Without a carrier the beam stands closer, at 176, so the side view gets a nearer right
    // limit.
    style.right = e.arrangement.carrier == BladeCarrier::None ? e.axis + 44 : Elevation::kWidth - 8;
    DrawElevation(sketch, e, style);
    switch (e.arrangement.carrier) {
    case BladeCarrier::Horn: DrawHornNames(sketch, e); break;
    case BladeCarrier::Solepiece:
        if (!e.arrangement.rudderShaft)
            DrawSolepieceNames(sketch, e);
        break;
    case BladeCarrier::None:
        if (e.arrangement.rudderType == codes::kRudderType6)
            DrawChordNames(sketch, e);
        break;
    default: break;
    }
    painter.restore();
}

// Starts at 2.6, the radius of the node's circle. The six peaks lie from x + 7.5 to x + 20 in
// steps of 2.5, alternately 4 above and below, before the line returns to y and meets the fixed
// edge at x + 24.
void DrawSpring(Sketch& sketch, double x, double y)
{
    QPainterPath zigzag;
    zigzag.moveTo(x + 2.6, y);
    zigzag.lineTo(x + 6, y);
    for (int i = 0; i < 6; ++i)
        zigzag.lineTo(x + 7.5 + i * 2.5, y + (i % 2 ? 4 : -4));
    zigzag.lineTo(x + 22, y);
    zigzag.lineTo(x + 24, y);
    QPainter& p = sketch.Painter();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::kLine, kBeamModelLine * 0.7));
    p.drawPath(zigzag);
    sketch.FixedEdge({x + 24, y - 8}, {x + 24, y + 8}, {1, 0}, 4);
}

// The triangle's tip touches the node's circle, and the fixed edge stands 2 behind its base.
void DrawPinned(Sketch& sketch, double x, double y)
{
    sketch.Shape(QPolygonF{{x + 2.6, y}, {x + 14, y - 6}, {x + 14, y + 6}}, ink::kStock);
    sketch.FixedEdge({x + 16, y - 8}, {x + 16, y + 8}, {1, 0}, 4);
}

void DrawLoad(Sketch& sketch, double x, double from, double to, double lengthFrom, double lengthTo)
{
    // Spacing is about 11: a span of 50 gets 5 arrows, 12.5 apart. At least two are drawn, which
    // puts one at each end and keeps arrows - 1 above zero in the division below. The absolute
    // value is needed because spans run upwards, with from greater than to.
    const int arrows = qMax(2, int(std::abs(to - from) / 11) + 1);
    for (int i = 0; i < arrows; ++i) {
        const double t = double(i) / (arrows - 1);
        const double y = from + (to - from) * t;
        const double length = lengthFrom + (lengthTo - lengthFrom) * t;
        sketch.Arrow({x - 3 - length, y}, {x - 3, y}, ink::kLoad, 0.55);
    }
    // Joins the arrow tails, so a trapezoid load shows a slanting edge.
    sketch.Line({x - 3 - lengthFrom, from}, {x - 3 - lengthTo, to}, 0.55, ink::kLoad);
}

// Works in page units, with levels converted by Y. Loads come first, then the beam, and each
// node's circle after its support, so that the circle covers the joint. As nodes run bottom up, a
// trapezoid load has arrows of 14 at a span's lower end and 26 at its upper end.
void DrawBeam(Sketch& sketch, const Elevation& e, const BeamModel& m)
{
    const double x = BeamX(e);
    const double xDimension = x + 36;
    // Uniform arrows reach 3 + 20 = 23 left of the beam, short of 28. Trapezoid ones reach 29, but
    // no model combines them with inertia names.
    const double xInertia = x - 28;  // left of the load arrows
    std::vector<double> y;
    for (const Node& n : m.nodes)
        y.push_back(Y(n.level));

    // Loads: uniform on the blade spans, or growing with the chord upwards.
    for (size_t i = 0; i + 1 < y.size(); ++i)
        if (m.loaded[i])
            DrawLoad(sketch, x, y[i], y[i + 1], m.trapezoidLoad ? 14 : 20, m.trapezoidLoad ? 26 : 20);

    sketch.Line({x, y.front()}, {x, y.back()}, 1.4);
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        switch (m.nodes[i].support) {
        case Support::Free: break;
        case Support::Pinned: DrawPinned(sketch, x, y[i]); break;
        case Support::Spring:
            DrawSpring(sketch, x, y[i]);
            // The label's anchor moves right by half the text's width, to x + 19 for a width of
            // 30, to keep the word off the beam.
            if (e.arrangement.carrier == BladeCarrier::Horn)  // the horn spring the form asks for
                sketch.Label({x + 4 + sketch.LabelSize("Spring").width() / 2, y[i] - 5}, "Spring", Place::Above);
            break;
        case Support::HornSpring: DrawSpring(sketch, x, y[i]); break;
        }
        QPainterPath node;
        node.addEllipse(QPointF(x, y[i]), 2.6, 2.6);
        sketch.Shape(node, ink::kStock);
    }
    for (size_t i = 0; i + 1 < y.size(); ++i) {
        const QString& name = m.spans[i];
        // An unnamed span loses its inertia name as well, as that is built from the length name.
        if (name.isEmpty())
            continue;
        sketch.DimensionV(xDimension, y[i], y[i + 1], name, Place::Right, x + 24, x + 24);
        // Swaps the first letter: "L10" gives "J10".
        if (m.inertiaNames)
            sketch.Label({xInertia, (y[i] + y[i + 1]) / 2}, "J" + name.mid(1), Place::Left);
    }
}

void PaintBeamModel(QPainter& painter, int rudderType)
{
    const Elevation e = ElevationOf(rudderType);
    const BeamModel model = ModelOf(e);
    // Faint level lines, behind the side view, tie each node of the beam to
    // its place on the rudder.
    for (const Node& n : model.nodes) {
        QPen pen(QColor(150, 150, 150), 0.5);
        pen.setDashPattern({2, 3});
        painter.setPen(pen);
        // The left end is a side-view position and needs X; BeamX is in page units already.
        painter.drawLine(QPointF(X(e.axis) + 8, Y(n.level)), QPointF(BeamX(e) - 4, Y(n.level)));
    }
    DrawBeamModelSideView(painter, e);
    // A second sketch with plain sizes, as the side view's scale no longer applies.
    Sketch sketch(painter, kBeamModelLine, kBeamModelText);
    DrawBeam(sketch, e, model);
}

}  // namespace

Drawing BeamModelDrawing(int rudderType)
{
    // The type is captured by value, so the drawing can be painted after this call has returned;
    // the layout is worked out again at each painting.
    return {QSizeF(Width(rudderType), kBeamModelHeight), [rudderType](QPainter& p) { PaintBeamModel(p, rudderType); }};
}

}  // namespace pictures
