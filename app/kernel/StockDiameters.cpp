/*
 * Turns the bending moments and torques of a force set into required stock diameters, sets them
 * against the designed ones and checks the pressure in the two stock bearings.
 * ComputeStockDiameters drives it: StockDiameter works out a diameter for each of the two force
 * entries, the larger one goes through DiameterRatio, and CheckBearing then runs once per bearing.
 * All results go into the caller's StockResult, which is also read for the bearing reactions. Rule
 * diameters are in mm and the rudder data in metres, so lengths are converted where the two meet.
 */
#include "kernel/StockDiameters.h"

#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"

#include "core/CodeTables.h"
#include "core/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Long kLignumVitae = 1;

// Indices start at 1. For 0 or below the result is null, which StockDiameter turns into k1 = 1.
const CMat* MaterialByIndex(const MaterialsRef& materials, Long index)
{
    return index > 0 ? materials.Item(index) : nullptr;
}

// Rule diameter over designed diameter. A rule diameter of 0 (no torque and
// no moment, or a material factor of 0) is no rule value, so it cannot pass.
Single DiameterRatio(Single ruleDiameter, Single designedMetres)
{
    // Written as a negation so that a NaN diameter is caught too; `ruleDiameter <= 0` would let it
    // through.
    if (!(ruleDiameter > 0))
        return kRatioNotCalculable;
    return DemandRatio(ruleDiameter, MetresToMillimetres(designedMetres));
}

void CheckBearing(int b, Long ruleSet, const TY_RudderData& rudder, StockResult& r)
{
    const Single allowable = AllowableBearingPressure(rudder.BearMat);
    r.PAllow(b) = allowable;
    const Single diameter = rudder.DiBear(b);
    const Single length = rudder.HBear(b);
    // The projected area is the divisor below. Without a positive diameter and height, the
    // pressures and ratios keep what the result already held.
    if (diameter > 0 && length > 0) {
        for (int j = 1; j <= 2; ++j) {
            const Single reaction = b == 1 ? r.ReactLow(j) : r.ReactUp(j);
            BearingCheck& check = b == 1 ? r.BearLow(j) : r.BearUp(j);
            // N over m² gives Pa, and the last division makes it N/mm²: 150000 N on 0.3 m by 0.25
            // m is 2000000 Pa, so 2.
            const Single pressure = reaction / (diameter * length) / 1000000.0f;
            check.Pressure = pressure;
            check.Allowable = allowable;
            if (pressure != 0)
                check.Ratio = CapacityRatio(allowable, pressure);
        }
    }
    // This does not depend on the test above: a diameter of 0 still gives the constant part, 1 mm.
    if (codes::IsZarnRuleSet(ruleSet))
        r.Clearance(b) = BearingClearance(MetresToMillimetres(diameter));
    if (diameter != 0)
        r.LenDiaRatio(b) = length / diameter;
}

}  // namespace

Single BearingMaterialLimit(Long bearingMaterial)
{
    return bearingMaterial == kLignumVitae ? 22.0f : 8.0f;
}

Single BearingClearance(Single diameterMm)
{
    // A diameter of 300 mm gives 0.3 + 1 = 1.3 mm.
    return diameterMm / 1000.0f + 1.0f;
}

Single StockDiameter(Long materialIndex, Boolean serviceFlag, Single mb, Single mt, const CMat* material,
                     Single& k1, Long ruleSet)
{
    k1 = (materialIndex == 0 || !material) ? 1.0f : MaterialFactorK1(*material, ruleSet);
    const Single c = ruleSet == codes::kYachts ? 4.0f : 4.2f;
    // Only the size of the torque matters; the astern torque of a horn
    // rudder may come out negative.
    const Single torque = std::fabs(mt);
    Single d = 0;
    // The ratio divides by the torque, so 0 needs its own branch. With the moment 0 as well, that
    // branch gives a diameter of 0, which DiameterRatio reports as not calculable.
    if (torque > 0) {
        const Single ratio = mb / torque;
        // For k1 = 1, c = 4.2 and a torque of 1000, the cube root gives 42 mm; an equal bending
        // moment multiplies it by (7/3)^(1/6), about 1.152, to 48.4 mm.
        d = c * std::cbrt(torque * k1) * std::pow(1.0f + 4.0f / 3.0f * ratio * ratio, 1.0f / 6.0f);
    } else {
        // The limit of the formula above as the torque goes to 0.
        d = c * std::cbrt(k1) * std::pow(4.0f / 3.0f * mb * mb, 1.0f / 6.0f);
    }
    if (serviceFlag)
        d = 1.05f * d;
    return d;
}

void ComputeStockDiameters(Long materialIndex, Boolean serviceFlag, Boolean useBeamModel,
                           const TY_ShipData& ship, const TY_RudderData& rudder, const ForceSet& forces,
                           StockResult& r)
{
    const CMat* material = MaterialByIndex(ship.Materials, materialIndex);
    const Long ruleSet = ship.RuleSet;
    for (int i = 1; i <= 2; ++i) {
        r.DBend(i) = StockDiameter(materialIndex, serviceFlag, forces.MB(i), forces.QR(i), material, r.K1, ruleSet);
        // A bending moment of 0 makes the bending factor 1, which leaves the diameter for torsion
        // alone.
        r.DTors(i) = StockDiameter(materialIndex, serviceFlag, 0, forces.QR(i), material, r.K1, ruleSet);
        // Only the bending moment differs here; the torque is the same, so DTorsDC equals DTors.
        // Without the beam model the DC fields are not touched.
        if (useBeamModel) {
            r.DBendDC(i) =
                StockDiameter(materialIndex, serviceFlag, forces.MBBeam(i), forces.QR(i), material, r.K1, ruleSet);
            r.DTorsDC(i) = StockDiameter(materialIndex, serviceFlag, 0, forces.QR(i), material, r.K1, ruleSet);
        }
    }

    // The larger of the two entries governs. Bending is measured against the diameter at bearing
    // 1, torsion against the one at bearing 2.
    r.DMaxBend = std::max(r.DBend(1), r.DBend(2));
    r.RatioBend = DiameterRatio(r.DMaxBend, rudder.DSto(1));
    r.DMaxTors = std::max(r.DTors(1), r.DTors(2));
    r.RatioTors = DiameterRatio(r.DMaxTors, rudder.DSto(2));
    if (useBeamModel) {
        r.DMaxBendDC = std::max(r.DBendDC(1), r.DBendDC(2));
        r.RatioBendDC = DiameterRatio(r.DMaxBendDC, rudder.DSto(1));
        r.DMaxTorsDC = std::max(r.DTorsDC(1), r.DTorsDC(2));
        r.RatioTorsDC = DiameterRatio(r.DMaxTorsDC, rudder.DSto(2));
    }

    for (int b = 1; b <= 2; ++b)
        CheckBearing(b, ruleSet, rudder, r);
    r.BushMinThick = BearingMaterialLimit(rudder.BearMat);
}
