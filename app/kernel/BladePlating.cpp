/*
 * Works out the rule thicknesses and web spacings of the blade's plates and sets them against the
 * actual ones. ComputeBladePlating picks the governing rudder force and the material factors once,
 * then derives for each plate the spacings and two thicknesses, t with the material factor and t0
 * with the factor 1. ComputeReinforcements turns both into plate and web thicknesses for the two
 * reinforcement choices. The blade area, the forces and the stock and pintle diameters are read
 * from the results record, so they must be there before the call.
 */
#include "kernel/BladePlating.h"

#include "kernel/PolygonTools.h"
#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"

#include "core/CodeTables.h"
#include "core/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace {

// Plate reinforcement kinds.
enum ReinforcementKind : Long {
    // Plates hold these numbers in ReinfType1 and ReinfType2, so they must not be renumbered.
    // NextToSolidPart also relies on 7 to 10 being consecutive.
    kNoReinforcement = 0,
    kLowerPintleZone = 1,
    kRudderNose = 2,
    kSolidPartOpenings = 3,
    kSolidPartClosed = 4,
    kFlangeOpenings = 5,
    kFlangeClosed = 6,
    kNextToStockOpenings = 7,
    kNextToStockClosed = 8,
    kNextToPintleOpenings = 9,
    kNextToPintleClosed = 10,
    kMainVerticalWeb = 11,
};

constexpr Single kNoseThickness = 22;  // mm
constexpr Single kWebFloor = 8;        // mm

// A blade without a material counts as not aluminium and gets the steel allowances.
bool IsAluminium(const CMat* material)
{
    return material && (material->MatType() == kMatAluRolled || material->MatType() == kMatAluExtruded);
}

// Rule thicknesses of one reinforcement choice: in way of the reinforcement
// (with and without the material correction) and of its vertical webs.
struct ReinforcedThickness {
    // tA and tV carry the material correction; tB and tV0 are the same values with the factor 1.
    Single tA = 0;
    Single tB = 0;
    Single tV = 0;
    Single tV0 = 0;
};

// The plain web rule: 0.7 of the plate, at least 8 mm except for yachts.
Single WebRule(Single plate, bool yacht)
{
    // A 10 mm plate gives 7 mm, which is raised to 8 mm except for a yacht; a 20 mm plate gives 14
    // mm for both.
    return yacht ? 0.7f * plate : std::max(kWebFloor, 0.7f * plate);
}

// Adds a quarter up to a cap of 22 mm, without thinning a thicker plate: 16 gives 20, 20 gives 22
// and 24 stays 24.
Single NoseThickness(Single t)
{
    return t >= kNoseThickness ? t : std::min(kNoseThickness, 1.25f * t);
}

bool NextToSolidPart(Long kind) { return kind >= kNextToStockOpenings && kind <= kNextToPintleClosed; }

bool WithOpenings(Long kind)
{
    return kind == kSolidPartOpenings || kind == kFlangeOpenings || kind == kNextToStockOpenings
           || kind == kNextToPintleOpenings;
}

// Kinds with a web rule of their own return from inside the switch; the others break out of it and
// get the plain web rule at the end.
ReinforcedThickness KindThickness(Long rudderType, Long kind, Single t, Single t0, Single tS, bool yacht)
{
    ReinforcedThickness r;
    switch (kind) {
    case kLowerPintleZone:
        r.tA = 1.6f * t;
        r.tB = 1.6f * t0;
        break;
    case kRudderNose:
        r.tA = NoseThickness(t);
        r.tB = NoseThickness(t0);
        break;
    case kSolidPartOpenings:
    case kSolidPartClosed:
    case kFlangeOpenings:
    case kFlangeClosed:
    case kNextToStockOpenings:
    case kNextToStockClosed:
    case kNextToPintleOpenings:
    case kNextToPintleClosed: {
        const Boolean openings = ToBoolean(WithOpenings(kind));
        ReinforcementFactors(rudderType, t, openings, r.tA, r.tV);
        ReinforcementFactors(rudderType, t0, openings, r.tB, r.tV0);
        if (NextToSolidPart(kind)) {
            // The thickness required near the stock or pintle is a lower limit for the plate, with
            // and without the material correction. The vertical webs are not raised by it.
            r.tA = std::max(tS, r.tA);
            r.tB = std::max(tS, r.tB);
        }
        return r;
    }
    case kMainVerticalWeb:
        r.tA = t;
        r.tB = t0;
        // Reads r.tA, so that must be set first. With t = 10 the web needs the largest of 8, 26
        // and 7, that is 26 mm.
        r.tV = yacht ? std::max(2.6f * t, 0.7f * r.tA) : std::max({kWebFloor, 2.6f * t, 0.7f * r.tA});
        r.tV0 = yacht ? std::max(2.6f * t0, 0.7f * r.tB) : std::max({kWebFloor, 2.6f * t0, 0.7f * r.tB});
        return r;
    default:
        // No reinforcement, and kinds the forms do not offer.
        r.tA = t;
        r.tB = t0;
        break;
    }
    r.tV = WebRule(r.tA, yacht);
    r.tV0 = WebRule(r.tB, yacht);
    return r;
}

// The largest rule pintle diameter over the pintles first to last and both
// conditions (mm).
Single LargestPintleDiameter(const TY_ResRudder& results, int first, int last)
{
    Single d = 0;
    for (int p = first; p <= last; ++p)
        for (int j = 1; j <= 2; ++j)
            d = std::max(d, results.PintleResults(p).DA(j));
    return d;
}

// For rudders with two pintles in the blade: the pintle whose part of the
// blade holds the plate, or both when the plate straddles the middle level.
Single TwoPintleDiameter(const TY_RudderData& rudder, const TY_ResRudder& results,
                         const ZArray<TY_PointUV>& polygon)
{
    const DCCaseResults& dc = results.NormalDC;
    const int lowerNode = rudder.eRudderType == codes::kRudderType2 ? 0 : 1;
    // With the two nodes at z = 1 and 5 the middle is 3. A plate from 3.5 to 4.5 takes pintle 1,
    // one from 1 to 2 takes pintle 2, and one from 2 to 4 the larger of both. A plate that starts
    // exactly at the middle counts as upper.
    const Single middle = (dc.Nodes(1)(lowerNode).z + dc.Nodes(1)(2).z) / 2;
    const Single zMin = PolygonExtremePoint(polygon, kLowestV).v;
    const Single zMax = PolygonExtremePoint(polygon, kHighestV).v;
    if (zMin >= middle && zMax >= middle)
        return LargestPintleDiameter(results, 1, 1);
    if (zMin < middle && zMax < middle)
        return LargestPintleDiameter(results, 2, 2);
    return LargestPintleDiameter(results, 1, 2);
}

void ComputeReinforcements(const TY_RudderData& rudder, const TY_Plate& plate, const TY_ResRudder& results,
                           Single rz, Single t, Single t0, bool yacht, PlateResult& r)
{
    // The first entry is a filler, so that j can index these arrays and the 1-based Reinf alike.
    const Single actual[3] = {0, plate.Thick1, plate.Thick2};
    const Long kinds[3] = {0, plate.ReinfType1, plate.ReinfType2};
    for (int j = 1; j <= 2; ++j) {
        ReinforcementResult& choice = r.Reinf(j);
        // An actual thickness of 0 means that the choice is not used; its other fields are then
        // left as they are.
        if (actual[j] == 0) {
            choice.Present = kFalse;
            continue;
        }
        choice.Present = kTrue;
        const Long kind = kinds[j];
        const Single tS =
            NextToSolidPart(kind) ? StockAreaPlateThickness(rudder, kind, results, rz, plate.Polygon, t) : 0;
        const ReinforcedThickness k = KindThickness(rudder.eRudderType, kind, t, t0, tS, yacht);
        choice.THorWeb = WebRule(k.tA, yacht);
        choice.THorWeb0 = WebRule(k.tB, yacht);
        // Unlike the vertical webs, the horizontal ones must also reach the thickness tS.
        if (NextToSolidPart(kind)) {
            choice.THorWeb = std::max(choice.THorWeb, tS);
            choice.THorWeb0 = std::max(choice.THorWeb0, tS);
        }
        choice.TPlate = k.tA;
        choice.TPlate0 = k.tB;
        // The demand is not allowed below the plain plating: with tA = 11 and t = 12 the actual
        // thickness is measured against 12.
        choice.ThicknessRatio = DemandRatio(std::max(k.tA, t), actual[j]);
        choice.TVertWeb = k.tV;
        choice.TVertWeb0 = k.tV0;
    }
}

}  // namespace

void ComputeBladePlating(const TY_RudderData& rudder, const TY_Blade& blade, TY_ResRudder& results,
                         const MaterialsRef& materials, Single T, Single V, Boolean singlePlate, Long ruleSet,
                         Single n, Integer& status)
{
    PlatingResult& plating = results.PlatingResult;
    const int plateCount = blade.Plates.UBound();
    plating.PlateResults.Erase();
    if (plateCount > 0)
        plating.PlateResults.ReDim(1, plateCount);

    const ForceSet& forces = results.IceGoverns ? results.IceForces : results.NormalForces;
    // The more severe of the two conditions governs all plates.
    const Single CR = std::max(forces.CR(1), forces.CR(2));
    const Long iMat = blade.Contour.iMat;
    const CMat* material = iMat > 0 ? materials.Item(iMat) : nullptr;
    const Single k = material ? MaterialFactorK(*material, ruleSet) : 1.0f;
    const Single k1 = material ? MaterialFactorK1(*material, ruleSet) : 1.0f;
    plating.K = k;
    plating.K1 = k1;

    // Divides the rudder force in the thickness formulas, so it must not be 0.
    const Single A = results.BladeGeoResult.A;
    const Boolean inland = ToBoolean(ruleSet == codes::kInland);
    const bool yacht = ruleSet == codes::kYachts;
    for (int p = 1; p <= plateCount; ++p) {
        const TY_Plate& plate = blade.Plates(p);
        PlateResult& r = plating.PlateResults(p);
        const Single rx = plate.LongestRunX;
        const Single rz = plate.LongestRunZ;
        r.SpacingZ = rz;
        r.SpacingZRule = 1.2f;
        r.SpacingZRatio = DemandRatio(rz, r.SpacingZRule);
        r.SpacingX = rx;
        // The limit for the vertical webs follows the actual vertical spacing: rz = 0.8 allows 1.6
        // m, and from rz = 1.2 on it stays at 2.4 m.
        r.SpacingXRule = 2 * std::min(1.2f, rz);
        r.SpacingXRatio = DemandRatio(rx, r.SpacingXRule);
        r.ShortSide = std::min(rz, rx);
        r.LongSide = std::max(rz, rx);
        // A field without extent in either direction is no plate: the
        // stiffeners or plates are wrong, and no thickness would mean a thing.
        if (!(r.LongSide > 0) || !(r.ShortSide > 0)) {
            // The negated comparisons above also catch a side that is not a number. This plate
            // keeps its spacings but gets no thickness, and the plates after it are not reached.
            status = kPlatingWrongPlates;
            return;
        }
        r.Reinforced = ToBoolean(plate.Thick1 != 0 || plate.Thick2 != 0);

        const Single s = r.ShortSide;
        const Single l = r.LongSide;
        Single t = 0, t0 = 0;
        if (!singlePlate) {
            if (yacht) {
                t = PlatingThicknessYacht(A, CR, T, s, l, k, material);
                t0 = PlatingThicknessYacht(A, CR, T, s, l, 1, material);
            } else {
                t = PlatingThickness(A, CR, T, s, l, inland, n, k, material);
                t0 = PlatingThickness(A, CR, T, s, l, inland, n, 1, material);
            }
        } else {
            // A single-plate blade takes K1 under the yacht rules and K under the others.
            const Single factor = yacht ? k1 : k;
            t = SinglePlateThickness(rz, V, factor, ToBoolean(yacht), material, inland);
            t0 = SinglePlateThickness(rz, V, 1, ToBoolean(yacht), material, inland);
        }
        r.TRule = t;
        r.TRule0 = t0;

        ComputeReinforcements(rudder, plate, results, rz, t, t0, yacht, r);
        // A plate without reinforcement still shows its plain thickness in the first choice,
        // although that choice is marked as not present.
        if (!r.Reinforced) {
            r.Reinf(1).TPlate = t;
            r.Reinf(1).TPlate0 = t0;
        }
    }
}

Single PlatingThickness(Single A, Single CR, Single T, Single s, Single l, Boolean inland, Single n, Single k,
                        const CMat* material)
{
    Single g = 0;
    Single tc = 2.5f;
    if (inland) {
        g = 3.1f * n;
        tc = IsAluminium(material) ? 1.0f : 1.5f;
    }
    const Single beta = PlatingAspectFactor(s, l, kFalse);
    // With s = 0.5, beta = 1, k = 1, T = 9, g = 0, CR = 200000 and A = 20 the root is taken of 9 +
    // 1 = 10, which gives 8.7 + 2.5 = 11.2 mm.
    return 5.5f * s * beta * std::sqrt(k * (T + g + CR * 0.0001f / A)) + tc;
}

Single PlatingThicknessYacht(Single A, Single CR, Single T, Single s, Single l, Single k, const CMat* material)
{
    const Single beta = PlatingAspectFactor(s, l, kTrue);
    const Single p = 10 * T + 0.001f * CR / A;
    const Single R = material ? MaterialReferenceStress(*material, k) : 235 / k;
    // With s = 0.4, beta = 1, p = 30 and R = 235 this gives about 4.1 mm; nothing is added for
    // corrosion or wear.
    return 22.4f * s * beta * std::sqrt(p / (0.6f * R));
}

Single SinglePlateThickness(Single x, Single V, Single k, Boolean yacht, const CMat* material, Boolean inland)
{
    // The spacing counts up to 1 m except for yachts: with x = 1.4, V = 15 and k = 1 the result is
    // 25 mm, for a yacht 34 mm. The yacht formula also applies the material factor to the constant
    // 2.5.
    const Single f = yacht ? x : std::min(x, 1.0f);
    if (yacht)
        return (1.5f * f * V + 2.5f) * std::sqrt(k);
    const Single tc = inland && IsAluminium(material) ? 1.0f : 2.5f;
    return 1.5f * f * V * std::sqrt(k) + tc;
}

Single StockAreaPlateThickness(const TY_RudderData& rudder, Long kind, const TY_ResRudder& results, Single s,
                               const ZArray<TY_PointUV>& polygon, Single t)
{
    Single d = 0;
    // Next to the stock its diameter counts. Next to a pintle the rudder type decides: the largest
    // of three for type 1, the plate's position for types 2 and 4, and the first pintle otherwise.
    if (kind == kNextToStockOpenings || kind == kNextToStockClosed) {
        const StockResult& stock = results.IceGoverns ? results.StockIceMat : results.StockNormalMat;
        d = stock.DMaxBend;
    } else if (rudder.eRudderType == codes::kRudderType1) {
        d = LargestPintleDiameter(results, 1, 3);
    } else if (rudder.eRudderType == codes::kRudderType2 || rudder.eRudderType == codes::kRudderType4) {
        d = TwoPintleDiameter(rudder, results, polygon);
    } else {
        d = LargestPintleDiameter(results, 1, 1);
    }
    // The spacing is converted because d is in mm, and it must not be 0. With d = 300, s = 0.6 and
    // t = 10 the larger of 12 and 6.75 is taken, so 12 mm.
    return std::max(1.2f * t, 0.045f * d * d / MetresToMillimetres(s));
}
