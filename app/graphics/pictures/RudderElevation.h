// The side view of a rudder arrangement, bow to the right as in the
// program's drawings: stock with its bearings, blade, and what carries the
// blade below the hull (sternpost, solepiece or horn) with its pintles.
// The rudder-type, beam-model and pintle pictures draw it and place their
// own marks on its levels.
#pragma once

#include "Sketch.h"

#include "RecordTypes.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace pictures {

// What carries the blade below the hull.
enum class BladeCarrier { None, Sternpost, Solepiece, Horn };

struct RudderArrangement {
    Long rudderType = 0;
    BladeCarrier carrier = BladeCarrier::None;
    int stockBearings = 0;
    bool lowerBearingInBlade = false;  // the lower stock bearing sits down in the blade
    bool hornCarriesBearing = false;   // the lower stock bearing sits in the horn
    bool rudderShaft = false;          // the blade turns on a fixed shaft through it
    int pintles = 0;
};

// The arrangement of a rudder type 1-11; rudderType 0 for an unknown code.
RudderArrangement ArrangementOf(Long rudderType);

// The elevation of an arrangement, in units of a 200 × 400 drawing.
struct Elevation {
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 400;

    RudderArrangement arrangement;
    double axis = 0;         // x of the stock axis
    double hull = 0;         // y of the shell above the blade
    double stockTop = 0;
    double bladeTop = 0;
    double bladeBottom = 0;
    double couplingY = 0;    // where the stock meets the blade
    bool coneCoupling = false;
    QPolygonF blade;
    QPainterPath structure;  // sternframe, solepiece, horn: fixed to the hull
    QRectF trunk;            // the trunk reaching down into the blade; empty when none
    std::vector<double> bearings;   // mid-heights of the stock bearings, top first
    std::vector<QRectF> pintles;    // top first
    QRectF shaft;                   // the fixed rudder shaft; empty when none
    std::vector<double> shaftBearings;
    // Horn (carrier Horn): the level of its lower end and the x of its
    // centre line.
    double hornBottom = 0;
    double hornCentre = 0;
    // Solepiece (carrier Solepiece): its top and bottom, and the aft face of
    // the sternpost where it is fixed.
    double soleTop = 0;
    double soleBottom = 0;
    double sternpostAft = 0;
};

Elevation ElevationOf(Long rudderType);

struct ElevationStyle {
    double left = 6;          // extent of the hull line
    double right = Elevation::kWidth - 6;
    bool showPintleMarks = false;  // a circle around each pintle
};

void DrawElevation(Sketch& sketch, const Elevation& elevation, const ElevationStyle& style);

}  // namespace pictures
