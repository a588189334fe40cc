/*
 * Checks the rule thickness of blade plates and of the webs behind them, first through the bare
 * formulas and then through the whole blade computation. A small fixture holds the rudder, results
 * and materials; plates are added to it, a run fills the results, and the case reads them by plate
 * and by reinforcement choice. Most expected values build on a plain thickness t of 10 mm, so the
 * factors for each kind of reinforcement can be read straight off. The last case checks the plate
 * next to the stock by itself.
 */
#include "kernel/BladePlating.h"

#include "kernel/PolygonTools.h"
#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A closed rectangle from (u0, v0), width w (horizontal run) and height h.
ZArray<TY_PointUV> Rectangle(Single w, Single h, Single u0 = 0, Single v0 = 0)
{
    ZArray<TY_PointUV> p;
    p.ReDim(1, 5);
    p(1) = {u0, v0};
    p(2) = {u0 + w, v0};
    p(3) = {u0 + w, v0 + h};
    p(4) = {u0, v0 + h};
    p(5) = p(1);
    return p;
}

// The thickness decides whether a reinforcement is chosen at all; kind 0 together with a thickness
// is still a choice.
TY_Plate Plate(Single w, Single h, Single thick1 = 0, Long kind1 = 0, Single thick2 = 0, Long kind2 = 0)
{
    TY_Plate plate;
    plate.Polygon = Rectangle(w, h);
    plate.Thick1 = thick1;
    plate.ReinfType1 = kind1;
    plate.Thick2 = thick2;
    plate.ReinfType2 = kind2;
    return plate;
}

struct Plating {
    TY_RudderData rudder;
    TY_ResRudder results;
    MaterialsRef materials;
    Integer status = 0;

    // The thicknesses checked below rest on these values: with A = 20 and a force of 5.0e5, a
    // field of 0.6 x 1.0 m needs 12.757 mm.
    explicit Plating(Long rudderType = 6)
    {
        rudder.eRudderType = rudderType;
        results.NormalForces.CR(1) = 5.0e5f;
        results.NormalForces.CR(2) = 4.0e5f;
        results.BladeGeoResult.A = 20;
    }

    // A zone as the blade's rebuild leaves it: its longest runs derived from
    // its outline.
    void Add(TY_Plate plate)
    {
        // The runs are taken from the polygon at this moment, so a case that wants another outline
        // must change it before adding the plate.
        PolygonMaxRuns(plate.Polygon, plate.LongestRunX, plate.LongestRunZ);
        ZArray<TY_Plate>& plates = rudder.Blade.Plates;
        plates.ReDimPreserve(plates.UBound() + 1);
        plates(plates.UBound()) = plate;
    }

    // Double-plated blade, draught 8 m.
    const PlatingResult& Run(Long ruleSet = 0, Boolean singlePlate = kFalse, Single V = 10)
    {
        ComputeBladePlating(rudder, rudder.Blade, results, materials, 8, V, singlePlate, ruleSet, 0, status);
        return results.PlatingResult;
    }

    // Single-plate blade of rule set 0 without material: a plate 1 m high
    // has t = 1.5 V + 2.5.
    const PlateResult& SinglePlate(Single V, Long ruleSet = 0)
    {
        Run(ruleSet, kTrue, V);
        return results.PlatingResult.PlateResults(1);
    }
};

}  // namespace

TEST(PlatingFormulas, WorkedValues)
{
    CMat steel;
    steel.SetMatType(kMatSteel);
    EXPECT_NEAR(PlatingThickness(20, 5.0e5f, 8, 0.6f, 1.0f, kFalse, 0, 1, &steel), 12.757f, 0.001f);
    EXPECT_NEAR(PlatingThicknessYacht(20, 5.0e5f, 8, 0.6f, 1.0f, 1, &steel), 11.124f, 0.001f);
    // With the flag off, the spacing of 1.5 m counts as only 1 m: 1.5 x 1 x 10 + 2.5 = 17.5. With
    // it on, the full spacing counts: 1.5 x 1.5 x 10 + 2.5 = 25.
    EXPECT_FLOAT_EQ(SinglePlateThickness(1.5f, 10, 1, kFalse, &steel, kFalse), 17.5f);
    EXPECT_FLOAT_EQ(SinglePlateThickness(1.5f, 10, 1, kTrue, &steel, kFalse), 25.0f);
}

TEST(PlatingFormulas, InlandAluminiumAndMissingMaterial)
{
    CMat alu;
    alu.SetMatType(kMatAluRolled);
    const Single beta = PlatingAspectFactor(0.6f, 1.0f);
    // The common part of both inland results; under the root stand 8 + 3.41 + 2.5 = 13.91. What is
    // added on top depends on the material: 1.0 for rolled aluminium, 1.5 when there is none.
    const Single core = 5.5f * 0.6f * beta * std::sqrt(1 * (8 + 3.1f * 1.1f + 5.0e5f * 0.0001f / 20));
    EXPECT_FLOAT_EQ(PlatingThickness(20, 5.0e5f, 8, 0.6f, 1.0f, kTrue, 1.1f, 1, &alu), core + 1.0f);
    EXPECT_FLOAT_EQ(PlatingThickness(20, 5.0e5f, 8, 0.6f, 1.0f, kTrue, 1.1f, 1, nullptr), core + 1.5f);
    EXPECT_FLOAT_EQ(SinglePlateThickness(0.5f, 10, 1, kFalse, &alu, kTrue), 7.5f + 1.0f);
    // Without a material the yacht formula takes steel.
    EXPECT_NEAR(PlatingThicknessYacht(20, 5.0e5f, 8, 0.6f, 1.0f, 1, nullptr), 11.124f, 0.001f);
}

TEST(ComputeBladePlating, SpacingsAndRuleThicknessWithAndWithoutMaterialFactor)
{
    Plating p;
    CMat* steel = p.materials->Add(kMatSteel);
    steel->SetYield(355);
    // Materials are counted from 1, so this picks the steel added just above.
    p.rudder.Blade.Contour.iMat = 1;
    p.Add(Plate(0.6f, 1.0f));
    const PlatingResult& pr = p.Run();
    EXPECT_EQ(p.status, 0);
    EXPECT_FLOAT_EQ(pr.K, MaterialFactorK(*steel, 0));
    EXPECT_FLOAT_EQ(pr.K1, MaterialFactorK1(*steel, 0));
    const PlateResult& r = pr.PlateResults(1);
    EXPECT_FLOAT_EQ(r.SpacingX, 0.6f);
    EXPECT_FLOAT_EQ(r.SpacingXRule, 2.0f);
    // The ratio is actual over permitted spacing, 0.6 / 2.0 = 0.3, so a value above 1 would mean
    // webs too far apart.
    EXPECT_FLOAT_EQ(r.SpacingXRatio, 0.3f);
    EXPECT_FLOAT_EQ(r.SpacingZ, 1.0f);
    EXPECT_FLOAT_EQ(r.SpacingZRule, 1.2f);
    EXPECT_FLOAT_EQ(r.SpacingZRatio, 1.0f / 1.2f);
    EXPECT_FLOAT_EQ(r.ShortSide, 0.6f);
    EXPECT_FLOAT_EQ(r.LongSide, 1.0f);
    // TRule0 leaves the material factor out, as if k were 1; TRule applies it. The factor of this
    // steel is below 1, so TRule comes out thinner.
    EXPECT_NEAR(r.TRule0, 12.757f, 0.001f);
    EXPECT_NEAR(r.TRule, PlatingThickness(20, 5.0e5f, 8, 0.6f, 1.0f, kFalse, 0, pr.K, steel), 1e-4f);
    EXPECT_LT(r.TRule, r.TRule0);
    // Not reinforced: the first choice shows the plain thicknesses.
    EXPECT_EQ(r.Reinforced, kFalse);
    EXPECT_EQ(r.Reinf(1).Present, kFalse);
    EXPECT_EQ(r.Reinf(1).TPlate, r.TRule);
    EXPECT_EQ(r.Reinf(1).TPlate0, r.TRule0);
    EXPECT_EQ(r.Reinf(1).THorWeb, 0);
    // The second choice stays untouched; only the first one repeats the plain thicknesses.
    EXPECT_EQ(r.Reinf(2), ReinforcementResult{});
}

TEST(ComputeBladePlating, IceForcesWhenIceGoverns)
{
    Plating p;
    p.results.IceGoverns = kTrue;
    p.results.IceForces.CR(2) = 5.0e5f;
    p.Add(Plate(0.6f, 1.0f));
    EXPECT_NEAR(p.Run().PlateResults(1).TRule, 12.757f, 0.001f);
}

// Plates of 1 x 1 m, so V alone sets t: V = 5 gives t = 10. A horizontal web takes 0.7 of the
// plate thickness in way of the reinforcement but at least 8 mm: kind 1 gives 16 and 11.2, kind 0
// gives 10 and 7, raised to 8. Kind 2 shows its limits one by one: 1.25 x 10 = 12.5; at t = 20 the
// product 25 is held to 22; at t = 25 the plate is not allowed below t itself.
TEST(ComputeBladePlating, ReinforcementKinds)
{
    struct Row {
        Long kind;
        Single V;       // gives t = 1.5 V + 2.5
        Single tPlate;  // in way of the reinforcement
        Single tHorWeb;
        Single tVertWeb;
    };
    // Rudder type 6: 1.6 t / 2.0 t at openings, 1.3 t / 1.4 t without.
    const std::vector<Row> table = {
        {0, 5, 10, 8, 8},
        {1, 5, 16, 11.2f, 11.2f},
        {2, 15, 25, 17.5f, 17.5f},
        {2, 35.0f / 3, 22, 15.4f, 15.4f},
        {2, 5, 12.5f, 8.75f, 8.75f},
        {3, 5, 16, 11.2f, 20},
        {4, 5, 13, 9.1f, 14},
        {5, 5, 16, 11.2f, 20},
        {6, 5, 13, 9.1f, 14},
        {11, 5, 10, 8, 26},
        {42, 5, 10, 8, 8},  // a kind the forms do not offer: no reinforcement
    };
    // A new fixture for each row, since plates only ever add up in one.
    for (const Row& row : table) {
        Plating p;
        p.Add(Plate(1.0f, 1.0f, 20, row.kind));
        const PlateResult& r = p.SinglePlate(row.V);
        const std::string where = "kind " + std::to_string(row.kind) + ", V " + std::to_string(row.V);
        const ReinforcementResult& c = r.Reinf(1);
        EXPECT_EQ(c.Present, kTrue) << where;
        EXPECT_NEAR(c.TPlate, row.tPlate, 1e-4f) << where;
        EXPECT_NEAR(c.TPlate0, row.tPlate, 1e-4f) << where;  // no material: k = 1
        EXPECT_NEAR(c.THorWeb, row.tHorWeb, 1e-4f) << where;
        EXPECT_NEAR(c.TVertWeb, row.tVertWeb, 1e-4f) << where;
        // The ratio compares the thickness needed with the 20 mm chosen; the plain rule thickness
        // counts when it is the larger.
        EXPECT_NEAR(c.ThicknessRatio, std::max(row.tPlate, r.TRule) / 20, 1e-5f) << where;
    }
}

TEST(ComputeBladePlating, YachtWebsHaveNoFloor)
{
    Plating p;
    p.Add(Plate(1.0f, 1.0f, 20, 0));
    // Rule set 3 keeps the 0.7 x 10 = 7 mm for both webs, where the table above raised the same
    // value to 8.
    const PlateResult& r = p.SinglePlate(5, 3);  // (1.5 x 1 x 5 + 2.5) x sqrt(1)
    EXPECT_FLOAT_EQ(r.TRule, 10);
    EXPECT_FLOAT_EQ(r.Reinf(1).THorWeb, 7);
    EXPECT_FLOAT_EQ(r.Reinf(1).TVertWeb, 7);
}

TEST(ComputeBladePlating, NextToASolidPartLinkedToTheStock)
{
    Plating p;
    p.results.StockNormalMat.DMaxBend = 600;  // 0.045 x 600² / 1000 = 16.2 mm
    p.Add(Plate(1.0f, 1.0f, 20, 7, 20, 8));
    // The stock gives tS = 16.2, just over 1.6 x 10 = 16 and well over 1.3 x 10 = 13, so it
    // governs the plate for both kinds. The horizontal web would be 0.7 x 16.2 = 11.34 and is
    // raised to tS. The vertical web is not: kind 8 keeps 1.4 x 10 = 14.
    const PlateResult& r = p.SinglePlate(5);  // t = 10
    EXPECT_FLOAT_EQ(r.Reinf(1).TPlate, 16.2f);   // over 1.6 t
    EXPECT_FLOAT_EQ(r.Reinf(1).THorWeb, 16.2f);  // raised to tS
    EXPECT_FLOAT_EQ(r.Reinf(1).TVertWeb, 20);
    EXPECT_FLOAT_EQ(r.Reinf(2).TPlate, 16.2f);   // over 1.3 t
    EXPECT_FLOAT_EQ(r.Reinf(2).TVertWeb, 14);
}

TEST(ComputeBladePlating, OnlyTheSecondChoice)
{
    Plating p;
    // The first choice has a kind but no thickness, so it is ignored. The second gives 1.6 x 10 =
    // 16 against 15 chosen, a ratio above 1.
    p.Add(Plate(1.0f, 1.0f, 0, 2, 15, 1));
    const PlateResult& r = p.SinglePlate(5);
    EXPECT_EQ(r.Reinforced, kTrue);
    EXPECT_EQ(r.Reinf(1), ReinforcementResult{});
    EXPECT_EQ(r.Reinf(2).Present, kTrue);
    EXPECT_FLOAT_EQ(r.Reinf(2).TPlate, 16);
    EXPECT_FLOAT_EQ(r.Reinf(2).ThicknessRatio, 16.0f / 15);
}

TEST(ComputeBladePlating, PlateWithoutExtentStopsTheComputation)
{
    // Two ways to have no extent: a flat field with a width but no height, and five nodes on one
    // point. The wrong plate stands between two good ones to show where the computation stops.
    for (bool flat : {false, true}) {
        Plating p;
        p.Add(Plate(0.6f, 1.0f, 12, 0));
        TY_Plate bad = Plate(0.6f, 1.0f);
        if (flat) {
            // No vertical extent: no spacing of horizontal webs.
            bad.Polygon = Rectangle(0.6f, 0.0f);
        } else {
            for (TY_PointUV& point : bad.Polygon)
                point = {0.3f, 0.3f};
        }
        p.Add(bad);
        p.Add(Plate(0.6f, 1.0f, 12, 0));
        const PlatingResult& pr = p.Run();
        EXPECT_EQ(p.status, kPlatingWrongPlates) << (flat ? "flat" : "point");
        // Results gained before the stop are kept, the wrong plate gets no thickness, and the
        // plate after it is never reached.
        EXPECT_GT(pr.PlateResults(1).Reinf(1).TPlate, 0);
        EXPECT_EQ(pr.PlateResults(2).TRule, 0);
        EXPECT_EQ(pr.PlateResults(2).Reinf(1), ReinforcementResult{});
        EXPECT_EQ(pr.PlateResults(3), PlateResult{});
        if (flat) {
            // The horizontal spacing of the flat field is marked as not calculable before the
            // computation stops.
            EXPECT_EQ(pr.PlateResults(2).SpacingXRatio, kRatioNotCalculable);
        }
    }
}

// Each pintle has two diameters and the larger counts: 120 for the first, 200 for the second. The
// rudder type selects the pintles and, for types 2 and 4, the level that divides the fields
// between them.
TEST(StockAreaPlateThickness, PintleDiameterByTheFieldsLevel)
{
    TY_ResRudder results;
    results.PintleResults(1).DA(1) = 100;
    results.PintleResults(1).DA(2) = 120;
    results.PintleResults(2).DA(1) = 200;
    results.PintleResults(2).DA(2) = 150;
    results.PintleResults(3).DA(2) = 300;
    TY_RudderData rudder;
    // The small 0.01 makes the diameter term large, 64.8 for a diameter of 120, so the lower limit
    // of 1.2 x 1.0 does not interfere.
    const auto thickness = [&](Long type, Single v0, Single h) {
        rudder.eRudderType = type;
        return StockAreaPlateThickness(rudder, 9, results, 0.01f, Rectangle(1, h, 0, v0), 1.0f);
    };
    const auto of = [](Single d) { return 0.045f * d * d / (1000 * 0.01f); };
    // Type 2: middle between nodes 0 and 2; type 4: between nodes 1 and 2.
    results.NormalDC.Nodes(1)(0).z = 0;
    // These heights put the middle at (0 + 2) / 2 = 1.0 for type 2 and at (0.8 + 2) / 2 = 1.4 for
    // type 4.
    results.NormalDC.Nodes(1)(1).z = 0.8f;
    results.NormalDC.Nodes(1)(2).z = 2;
    EXPECT_FLOAT_EQ(thickness(2, 1.0f, 0.5f), of(120));  // above the middle: pintle 1
    EXPECT_FLOAT_EQ(thickness(2, 0.0f, 0.9f), of(200));  // below: pintle 2
    // The field runs from 0.5 to 1.5 across the middle, so both pintles count and the larger
    // diameter decides.
    EXPECT_FLOAT_EQ(thickness(2, 0.5f, 1.0f), of(200));  // across: both
    EXPECT_FLOAT_EQ(thickness(4, 1.0f, 0.3f), of(200));  // below 1.4
    // A field that starts exactly on the middle level counts as lying above it.
    EXPECT_FLOAT_EQ(thickness(4, 1.4f, 0.3f), of(120));
    EXPECT_FLOAT_EQ(thickness(1, 0.0f, 1.0f), of(300));
    EXPECT_FLOAT_EQ(thickness(6, 0.0f, 1.0f), of(120));
    // Never below 1.2 t.
    rudder.eRudderType = 6;
    // Here the diameter term is only 0.045 x 120² / 1000 = 0.648, so the limit 1.2 x 20 = 24
    // governs.
    EXPECT_FLOAT_EQ(StockAreaPlateThickness(rudder, 9, results, 1.0f, Rectangle(1, 1), 20.0f), 24.0f);
}
