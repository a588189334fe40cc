// Rule plating of the blade: for every plating field the rule thickness, the
// rule spacings of the webs that bound it and, for each of its two
// reinforcement choices, the rule thickness of the plate in way of the
// reinforcement and of the vertical and horizontal webs. Each thickness is
// computed with the material factor of the blade material and with the
// factor 1.
//
// Plate geometry in m, thicknesses in mm, draught in m, speed in knots,
// rudder force in N, blade area in m².
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// Status of ComputeBladePlating; the routine only sets it on failure.
enum PlatingStatus : Integer {
    kPlatingOk = 0,
    kPlatingWrongPlates = 1,  // a plate with a zero side: wrong plates or stiffeners input data
};

// Fills PlatingResult of the results. V is the speed chosen by the caller,
// n the inland navigation coefficient. A blade without a material computes
// with k = k1 = 1 and the values of steel. The spacings of a plate are the
// longest runs derived with its outline (BuildPlatingZones): the plates are
// those the project's recompute cut from the blade as it is.
void ComputeBladePlating(const TY_RudderData& rudder, const TY_Blade& blade, TY_ResRudder& results,
                         const MaterialsRef& materials, Single T, Single V, Boolean singlePlate, Long ruleSet,
                         Single n, Integer& status);

// Double-plated blade under the general rules. material may be null.
Single PlatingThickness(Single A, Single CR, Single T, Single s, Single l, Boolean inland, Single n, Single k,
                        const CMat* material);

// Double-plated blade under the yacht rules. material may be null (steel).
Single PlatingThicknessYacht(Single A, Single CR, Single T, Single s, Single l, Single k, const CMat* material);

// Single-plate blade; x is the vertical spacing of the horizontal webs (m).
Single SinglePlateThickness(Single x, Single V, Single k, Boolean yacht, const CMat* material, Boolean inland);

// Thickness (mm) of a plate next to a solid part linked to the stock (kinds
// 7 and 8) or to a pintle: from the rule stock or pintle diameter, the
// spacing s and the plating thickness t.
Single StockAreaPlateThickness(const TY_RudderData& rudder, Long kind, const TY_ResRudder& results, Single s,
                               const ZArray<TY_PointUV>& polygon, Single t);
