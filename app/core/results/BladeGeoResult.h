// Areas and means of the blade contour.
#pragma once

#include "TY_Rudder.h"

// What a blade-geometry computation reports; failures only set it.
enum BladeGeoStatus : Integer {
    kBladeGeoOk = 0,
    kBladeGeoNoContour = 1,     // "No input data for blade geometry!"
    kBladeGeoNoArea = 2,        // "No blade area defined!"
    kBladeGeoAxisMisses = 3,    // "Wrong input data for Z of the stock!"
    kBladeGeoMeanError = 4,     // "Error in Hmean or Bmean computation!"
};

// Areas in m², lengths in m. The part fields (index 1 above, 2 below the
// second stock-axis crossing) are filled for rudders with a horn only; AF for
// rudders without a horn only.
struct BladeGeoResult {
    Single A = 0;      // area of the blade contour
    Single AT = 0;     // A plus the horn or rudder-post area
    TY_PointUV Centroid;
    Single Bmean = 0;
    Single Hmean = 0;
    Single AF = 0;     // area ahead of the stock axis
    Fixed<Single, 1, 2> APart;
    Fixed<Single, 1, 2> AFPart;
    Fixed<Single, 1, 2> BmeanPart;
    Fixed<Single, 1, 2> HmeanPart;
    bool operator==(const BladeGeoResult&) const = default;
};
