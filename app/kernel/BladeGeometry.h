// Areas, centroid and mean dimensions of the blade, and the parts of it that
// the rudder force and torque need: the area ahead of the stock axis, and for
// a rudder with a horn the parts above and below the horn's lower cut-out.
#pragma once

#include "core/results/BladeGeoResult.h"
#include "kernel/PolygonTools.h"

// Fills the blade-geometry results from the closed blade contour. hornFlag
// and axisZCutLow (the second stock-axis crossing) come from the results
// record. The status is handed in as 0; only failures set it.
void ComputeBladeGeometry(const TY_RudderData& rudder, Boolean hornFlag, Single axisZCutLow,
                          BladeGeoResult& result, Integer& status);

// Splits the contour along the horizontal line v = z. parts(1) is the upper
// part when there are two. The areas and centroids of the first two parts go
// to the outputs above or below by their centroid's height; with fewer than
// two crossings nothing is split and the parts stay empty.
void SplitBladeAtLevel(const PointArray& contour, Single z, PolylineList& parts,
                       TY_PointUV& centroidAbove, TY_PointUV& centroidBelow, Single& areaAbove,
                       Single& areaBelow, Single tolerance);

// Splits the contour along the stock axis u = x and adds up the areas of the
// zones ahead of it (centroid u above x), above and below the level z. With
// fewer than two crossings the zones stay empty and the outputs untouched.
void AreasAheadOfAxisByLevel(const PointArray& contour, Single x, Single z, PolylineList& zones,
                             Single& aheadAbove, Single& aheadBelow, Single tolerance);

// The same without a level: the total area ahead of the stock axis.
void AreaAheadOfAxis(const PointArray& contour, Single x, PolylineList& zones, Single& ahead,
                     Single tolerance);
