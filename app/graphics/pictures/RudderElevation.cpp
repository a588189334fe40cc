/*
 * Turns a rudder-type code into the geometry of a side view and paints it. ArrangementOf maps the
 * code to a carrier and a few flags, and ElevationOf passes one Elevation by reference through
 * helpers that append outlines, bearings and pins to it. DrawElevation only reads the result, so
 * callers can take levels from the same object for marks of their own. The order in ElevationOf
 * matters, because the trunk is sized from the last stock bearing and merged into a structure the
 * horn step has already assigned. All y values grow downwards, from the stock top at 16 to the
 * sole at 372.
 */
#include "RudderElevation.h"

#include "core/CodeTables.h"

namespace pictures {
namespace {

// Levels and widths of the 200 × 400 elevation.
constexpr double kAxis = 130;
constexpr double kHull = 100;
constexpr double kStockTop = 16;
constexpr double kStockHalf = 6;
constexpr double kDeck = 60;             // flat carrying the upper bearing
constexpr double kUpperBearing = 52;
constexpr double kNeckBearing = 92;      // on the shell
constexpr double kHornRootBearing = 109;
constexpr double kBladeBearing = 170;    // in a trunk reaching into the blade
constexpr double kTrailingEdge = 14;
constexpr double kSoleTop = 354;
constexpr double kSoleBottom = 372;
constexpr double kHornBottom = 248;
constexpr double kLowerHornPintle = 244;
constexpr double kHornAft = kAxis + 14;    // aft edge of the horn
constexpr double kTrunkHalf = 11;

QPainterPath RectPath(double left, double top, double right, double bottom)
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

// Centred on the stock axis, so that the middle of the rectangle is also the centre of the pintle
// mark drawn around it.
QRectF Pin(double top, double bottom) { return QRectF(QPointF(kAxis - 3.5, top), QPointF(kAxis + 3.5, bottom)); }

// Sternpost with the keel running forward from its heel.
QPainterPath Sternframe(double postAft)
{
    // The post and keel are united rather than drawn apart, so the outline has no line across
    // their joint. The keel is 14 deep and shares its bottom level with the solepiece.
    return RectPath(postAft, kHull, postAft + 12, kSoleBottom)
        .united(RectPath(postAft, kSoleBottom - 14, Elevation::kWidth - 8, kSoleBottom));
}

QPainterPath Solepiece(double postAft)
{
    const QPolygonF sole{{kAxis - 18, kSoleTop}, {postAft, kSoleTop}, {postAft, kSoleBottom},
                         {kAxis - 10, kSoleBottom - 2}, {kAxis - 18, kSoleBottom - 6}};
    return ClosedPath(sole);
}

QPainterPath Horn()
{
    // The horn narrows from 46 wide at the hull to 24 at its foot. The lug added below reaches
    // from its aft edge to x = 121, past the axis at 130, so that the lower pintle has something
    // to pass through.
    const QPolygonF horn{{kHornAft, kHull}, {kAxis + 60, kHull}, {kAxis + 48, kHornBottom - 12},
                         {kAxis + 38, kHornBottom}, {kHornAft, kHornBottom}};
    return ClosedPath(horn).united(RectPath(kAxis - 9, kHornBottom - 15, kHornAft, kHornBottom));
}

// A notch in the leading edge at `x`, cut aft to `aftX` between `top` and
// `bottom`, for a gudgeon reaching the axis.
void Notch(QPolygonF& blade, double x, double aftX, double top, double bottom)
{
    // Only appends four points to an outline that is being traced down its leading edge. Calls
    // must therefore come from top to bottom, between the upper and lower corners of the blade, or
    // the polygon crosses itself.
    blade << QPointF(x, top) << QPointF(aftX, top) << QPointF(aftX, bottom) << QPointF(x, bottom);
}

void SternpostRudder(Elevation& e)
{
    const double postAft = kAxis + 16;
    const double pintles[] = {150, 235, 320};
    e.blade << QPointF(kTrailingEdge, e.bladeTop) << QPointF(kAxis + 4, e.bladeTop);
    for (double y : pintles) {
        // Each level nests three heights. For y = 150 the notch spans 140 to 160, the gudgeon 142
        // to 158 and the pin 137 to 163, so the gudgeon clears the blade by 2 and the pin enters
        // the blade by 3 at both ends.
        Notch(e.blade, kAxis + 4, kAxis - 10, y - 10, y + 10);
        e.structure = e.structure.united(RectPath(kAxis - 8, y - 8, postAft, y + 8));
        e.pintles.push_back(Pin(y - 13, y + 13));
    }
    e.blade << QPointF(kAxis + 4, e.bladeBottom) << QPointF(30, e.bladeBottom)
            << QPointF(kTrailingEdge, e.bladeBottom - 16);
    e.structure = e.structure.united(Sternframe(postAft));
}

void SolepieceRudder(Elevation& e)
{
    const double postAft = kAxis + 42;
    const bool recess = e.arrangement.pintles == 2;  // the upper pintle sits in a recess
    e.blade << QPointF(kTrailingEdge, e.bladeTop) << QPointF(kAxis + 30, e.bladeTop);
    if (recess) {
        // The notch has to be added here, between the upper and lower corners of the leading edge.
        // The gudgeon assigned next is kept, since the sternframe and sole are united with it
        // further down.
        Notch(e.blade, kAxis + 30, kAxis - 12, 202, 230);
        e.structure = RectPath(kAxis - 8, 207, postAft, 225);
        e.pintles.push_back(Pin(197, 235));
    }
    e.blade << QPointF(kAxis + 30, e.bladeBottom - 12) << QPointF(kAxis + 20, e.bladeBottom)
            << QPointF(28, e.bladeBottom) << QPointF(kTrailingEdge, e.bladeBottom - 14);
    e.structure = e.structure.united(Sternframe(postAft)).united(Solepiece(postAft));
    e.soleTop = kSoleTop;
    e.soleBottom = kSoleBottom;
    e.sternpostAft = postAft;
    if (e.arrangement.rudderShaft) {
        // With the blade from 122 to 344 the shaft runs from 128 to 338. The foot pin below starts
        // at 336, so the two overlap by 2 and read as one piece.
        e.shaft = QRectF(QPointF(kAxis - 5, e.bladeTop + 6), QPointF(kAxis + 5, e.bladeBottom - 6));
        e.shaftBearings = {e.bladeTop + 18, e.bladeBottom - 18};
        e.pintles.push_back(Pin(e.bladeBottom - 8, kSoleBottom - 4));
    } else {
        e.pintles.push_back(Pin(e.bladeBottom - 12, kSoleBottom - 4));
    }
}

void SpadeRudder(Elevation& e)
{
    // Nothing is added to the structure here; it stays empty and DrawElevation skips it.
    e.blade << QPointF(kTrailingEdge, e.bladeTop) << QPointF(kAxis + 32, e.bladeTop)
            << QPointF(kAxis + 22, e.bladeBottom - 10) << QPointF(kAxis + 12, e.bladeBottom)
            << QPointF(30, e.bladeBottom);
}

void HornRudder(Elevation& e)
{
    // The blade edge lies at x = 140, which leaves a gap of 4 behind the horn.
    const double nose = kHornAft - 4;  // leading edge of the blade behind the horn
    e.blade << QPointF(kTrailingEdge, e.bladeTop) << QPointF(nose, e.bladeTop);
    // This assigns the structure instead of uniting with it, so anything to be merged with the
    // horn must be added afterwards.
    e.structure = Horn();
    if (e.arrangement.pintles == 2) {  // a second pintle near the root of the horn
        Notch(e.blade, nose, kAxis - 12, 136, 160);
        e.structure = e.structure.united(RectPath(kAxis - 9, 140, kHornAft, 155));
        e.pintles.push_back(Pin(133, 163));
    }
    // The notch ends at y = 256, 8 below the foot of the horn. From there the outline steps
    // forward to x = 174, so the blade passes under the horn.
    Notch(e.blade, nose, kAxis - 12, 228, 256);
    e.blade << QPointF(kAxis + 44, 256) << QPointF(kAxis + 44, e.bladeBottom - 12)
            << QPointF(kAxis + 34, e.bladeBottom) << QPointF(28, e.bladeBottom)
            << QPointF(kTrailingEdge, e.bladeBottom - 14);
    e.pintles.push_back(Pin(kLowerHornPintle - 18, kLowerHornPintle + 18));
    e.hornBottom = kHornBottom;
    e.hornCentre = kAxis + 34;
    if (e.arrangement.hornCarriesBearing)
        e.structure = e.structure.united(RectPath(kAxis - 18, kHull, kAxis + 56, kHull + 18));
}

// Every path adds a lower bearing, so the list is not empty when Trunk calls back() and
// DrawElevation calls front(). The blade flag is tested before the horn flag because type 10 sets
// both and its bearing belongs at 172, not at the horn root.
void StockBearings(Elevation& e)
{
    const RudderArrangement& a = e.arrangement;
    if (a.stockBearings == 2)
        e.bearings.push_back(kUpperBearing);
    if (a.lowerBearingInBlade)
        e.bearings.push_back(a.hornCarriesBearing ? kBladeBearing + 2 : kBladeBearing);
    else if (a.hornCarriesBearing)
        e.bearings.push_back(kHornRootBearing);
    else
        e.bearings.push_back(kNeckBearing);
}

void Trunk(Elevation& e)
{
    if (!e.arrangement.lowerBearingInBlade)
        return;
    // A horn that carries a bearing has a collar down to 118, and the trunk starts beneath it. For
    // type 10 the trunk spans 118 to 182 and the coupling lies at 206; for type 8 it spans 100 to
    // 180 with the coupling at 204.
    const double top = e.arrangement.hornCarriesBearing ? kHull + 18 : kHull;
    e.trunk = QRectF(QPointF(kAxis - kTrunkHalf, top), QPointF(kAxis + kTrunkHalf, e.bearings.back() + 10));
    // Reaching 1 past the aft edge makes the two areas overlap, so the union fuses them into one
    // outline.
    if (e.arrangement.hornCarriesBearing)  // the trunk is part of the horn, joined to its aft edge
        e.structure = e.structure.united(RectPath(e.trunk.left(), e.trunk.top(), kHornAft + 1, e.trunk.bottom()));
    e.coneCoupling = true;
    // Replaces the blade top that ElevationOf set as the coupling level.
    e.couplingY = e.trunk.bottom() + 24;
}

void DrawStock(Sketch& sketch, const Elevation& e)
{
    const double a = e.axis;
    QPainterPath tiller;
    tiller.addRoundedRect(QRectF(a - 8, e.stockTop + 4, 48, 7), 3, 3);
    sketch.Shape(tiller, ink::kStock);
    // A cone coupling tapers the stock from half-width 6 to 4 over its last 18 units. Otherwise
    // the stock stops 9 above couplingY and two flanges of 4.5 fill the gap, the lower one resting
    // on the blade top.
    if (e.coneCoupling) {
        const QPolygonF stock{{a - kStockHalf, e.stockTop},     {a + kStockHalf, e.stockTop},
                              {a + kStockHalf, e.couplingY - 18}, {a + 4, e.couplingY},
                              {a - 4, e.couplingY},             {a - kStockHalf, e.couplingY - 18}};
        sketch.Shape(stock, ink::kStock);
        return;
    }
    sketch.Shape(QRectF(QPointF(a - kStockHalf, e.stockTop), QPointF(a + kStockHalf, e.couplingY - 9)), ink::kStock);
    sketch.Shape(QRectF(a - 14, e.couplingY - 9, 28, 4.5), ink::kStock);
    sketch.Shape(QRectF(a - 14, e.couplingY - 4.5, 28, 4.5), ink::kStock);
}

void DrawBearingPair(Sketch& sketch, double axis, double mid, double inner, double width)
{
    sketch.Shape(QRectF(axis - inner - width, mid - 7, width, 14), ink::kBearing);
    sketch.Shape(QRectF(axis + inner, mid - 7, width, 14), ink::kBearing);
}

}  // namespace

RudderArrangement ArrangementOf(Long rudderType)
{
    RudderArrangement a;
    using enum codes::RudderTypeNumber;
    // The values follow the member order of RudderArrangement: type, carrier, stock bearings,
    // bearing in blade, bearing in horn, shaft. The pintle count is left at 0 here and filled in
    // after the switch; an unknown code returns before that with every default kept.
    switch (rudderType) {
    case kRudderType1: a = {1, BladeCarrier::Sternpost, 1, false, false, false}; break;
    case kRudderType2: a = {2, BladeCarrier::Solepiece, 1, false, false, false}; break;
    case kRudderType3: a = {3, BladeCarrier::Solepiece, 1, false, false, true}; break;
    case kRudderType4: a = {4, BladeCarrier::Horn, 1, false, false, false}; break;
    case kRudderType5: a = {5, BladeCarrier::Solepiece, 2, false, false, false}; break;
    case kRudderType6: a = {6, BladeCarrier::None, 2, false, false, false}; break;
    case kRudderType7: a = {7, BladeCarrier::Horn, 2, false, false, false}; break;
    case kRudderType8: a = {8, BladeCarrier::Horn, 2, true, false, false}; break;
    case kRudderType9: a = {9, BladeCarrier::Horn, 2, false, true, false}; break;
    case kRudderType10: a = {10, BladeCarrier::Horn, 2, true, true, false}; break;
    case kRudderType6Bis: a = {11, BladeCarrier::None, 2, true, false, false}; break;
    default: return a;
    }
    // How many pintles the drawing gives the blade: as many as the rule
    // computation counts for the type.
    a.pintles = codes::RudderTypePintleCount(rudderType);
    return a;
}

Elevation ElevationOf(Long rudderType)
{
    Elevation e;
    e.arrangement = ArrangementOf(rudderType);
    e.axis = kAxis;
    e.hull = kHull;
    e.stockTop = kStockTop;
    // A flange pair takes the 9 units above the blade top. At 132 it starts at 123, clear of the
    // horn collar that ends at 118; at 122 it would start inside the collar.
    e.bladeTop = e.arrangement.hornCarriesBearing ? 132 : 122;
    e.bladeBottom = e.arrangement.carrier == BladeCarrier::Solepiece ? 344 : 352;
    e.couplingY = e.bladeTop;
    StockBearings(e);
    switch (e.arrangement.carrier) {
    case BladeCarrier::Sternpost: SternpostRudder(e); break;
    case BladeCarrier::Solepiece: SolepieceRudder(e); break;
    case BladeCarrier::Horn: HornRudder(e); break;
    case BladeCarrier::None: SpadeRudder(e); break;
    }
    Trunk(e);
    return e;
}

void DrawElevation(Sketch& sketch, const Elevation& e, const ElevationStyle& style)
{
    const double a = e.axis;
    sketch.FixedEdge({style.left, e.hull}, {style.right, e.hull}, {0, -1}, 8);
    // The exact comparison works because StockBearings stores this same constant, and stores it
    // first.
    if (e.bearings.front() == kUpperBearing)
        sketch.FixedEdge({a - 30, kDeck}, {a + 30, kDeck}, {0, 1}, 7);

    // Later shapes cover earlier ones: structure over blade, stock over both, then bearings, and
    // pintles last so that they stay visible across their gudgeons.
    sketch.Shape(e.blade, ink::kBlade);
    if (!e.structure.isEmpty())
        sketch.Shape(e.structure, ink::kStructure);
    // With a horn bearing the trunk is already part of the structure, and drawing it again would
    // put its edges across the horn.
    if (!e.trunk.isEmpty() && !e.arrangement.hornCarriesBearing)  // a trunk hanging from the hull
        sketch.Shape(e.trunk, ink::kStructure);
    DrawStock(sketch, e);
    for (double y : e.bearings) {
        // The upper bearing lies above the trunk top and keeps the normal width of 6. In the trunk
        // each half spans 6.3 to 10.7 from the axis, leaving 0.3 to the stock and to the wall at
        // 11.
        const bool inTrunk = !e.trunk.isEmpty() && y > e.trunk.top();
        DrawBearingPair(sketch, a, y, kStockHalf + (inTrunk ? 0.3 : 1), inTrunk ? kTrunkHalf - kStockHalf - 0.6 : 6);
    }
    if (!e.shaft.isEmpty()) {
        sketch.DashedLine(e.shaft.topLeft(), e.shaft.bottomLeft());
        sketch.DashedLine(e.shaft.topRight(), e.shaft.bottomRight());
        sketch.DashedLine(e.shaft.topLeft(), e.shaft.topRight());
        for (double y : e.shaftBearings)
            DrawBearingPair(sketch, a, y, e.shaft.width() / 2 + 0.5, 5);
    }
    for (const QRectF& pin : e.pintles)
        sketch.Shape(pin, ink::kPintle);
    sketch.CentreLine({a, e.stockTop - 8}, {a, Elevation::kHeight - 8});
    if (style.showPintleMarks) {
        QPen pen(ink::kHighlight, sketch.LineWidth() * 0.9);
        sketch.Painter().setPen(pen);
        sketch.Painter().setBrush(Qt::NoBrush);
        for (const QRectF& pin : e.pintles)
            sketch.Painter().drawEllipse(pin.center(), 17, 17);
    }
}

}  // namespace pictures
