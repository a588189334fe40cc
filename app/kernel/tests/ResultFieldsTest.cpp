// The walk over the results record names every field by its path, and
// finds the parts of the rudder whose results are not finite numbers.
#include "kernel/ResultFields.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

// A part as a failed expectation shows it.
void PrintTo(const ResultOwner& owner, std::ostream* out)
{
    *out << "part " << int(owner.part) << " number " << owner.number;
}

namespace {

// Infinity and NaN compare differently, as a NaN is not even equal to itself. The tests therefore
// plant both kinds and compare paths and owners, not the planted values.
constexpr Single kInfinite = std::numeric_limits<Single>::infinity();
constexpr Single kNotANumber = std::numeric_limits<Single>::quiet_NaN();

// A record with two blade sections and two horn sections.
TY_ResRudder RecordWithLists()
{
    // Both lists get the elements 1 and 2. The tests write straight into these elements, so the
    // lists have to be dimensioned before the record is handed out.
    TY_ResRudder results;
    results.SectionResults.ReDim(1, 2);
    results.HornResults.ReDim(1, 2);
    return results;
}

TEST(ResultFields, ValuesNotFiniteAreNamedByTheirField)
{
    TY_ResRudder results = RecordWithLists();
    // The values are planted out of record order: NormalDC is set last here but stands second in
    // the expected list, so the comparison also checks that the walk follows the record.
    results.NormalForces.CR(2) = -kInfinite;
    results.SectionResults(2).ChecksIce.Shear(1).Value = kInfinite;
    results.PintleResults(3).PushRatio(2) = kNotANumber;
    results.NormalDC.Nodes(2)(0).MAbs = kNotANumber;

    QStringList paths;
    ForEachResultField(results, [&](const ResultPath& path, double value) {
        // False for an infinity of either sign and for NaN, so this one condition catches all
        // three.
        if (!std::isfinite(value))
            paths << path.Text();
    });
    // The whole list is compared, so a path reported for an untouched field would fail the test
    // too.
    const QStringList expected = {"NormalForces.CR(2)", "NormalDC.Nodes(2)(0).MAbs",
                                  "SectionResults(2).ChecksIce.Shear(1).Value", "PintleResults(3).PushRatio(2)"};
    EXPECT_EQ(paths, expected);
}

// Each region of the record belongs to the part of the rudder that the
// user knows it by; a part is named once, however many of its values are
// not finite numbers.
TEST(ResultFields, EachResultBelongsToItsPartOfTheRudder)
{
    // The unspoilt record has to give an empty list, otherwise an owner found below could not be
    // put down to the planted value.
    EXPECT_TRUE(PartsWithResultsNotFinite(RecordWithLists()).empty());
    // An owner written with its part alone leaves the number at its default. For parts that
    // repeat, the number is the element's index: spoiling HornResults(2) has to give HornSection
    // with 2.
    const struct {
        const char* field;
        std::function<void(TY_ResRudder&)> spoil;
        ResultOwner owner;
    } cases[] = {
        {"AxisZHigh", [](TY_ResRudder& r) { r.AxisZHigh = kNotANumber; }, {ResultPart::Blade}},
        {"BladeGeoResult.Hmean", [](TY_ResRudder& r) { r.BladeGeoResult.Hmean = kInfinite; }, {ResultPart::Blade}},
        {"BladeMaterialK", [](TY_ResRudder& r) { r.BladeMaterialK = kInfinite; }, {ResultPart::Blade}},
        {"RuleData.VIceAhead", [](TY_ResRudder& r) { r.RuleData.RuleSpeeds.VIceAhead = kNotANumber; },
         {ResultPart::RudderForce}},
        {"IceForces.MB", [](TY_ResRudder& r) { r.IceForces.MB(2) = kNotANumber; }, {ResultPart::RudderForce}},
        {"k12", [](TY_ResRudder& r) { r.k12 = kInfinite; }, {ResultPart::BeamModel}},
        {"IceDC.MaxStockM", [](TY_ResRudder& r) { r.IceDC.MaxStockM(1) = kInfinite; }, {ResultPart::BeamModel}},
        {"StockIceMat.DMaxTorsDC", [](TY_ResRudder& r) { r.StockIceMat.DMaxTorsDC = kNotANumber; },
         {ResultPart::Stock}},
        {"SectionResults(1).W", [](TY_ResRudder& r) { r.SectionResults(1).W = kInfinite; },
         {ResultPart::BladeSection, 1}},
        {"HornResults(2).Z", [](TY_ResRudder& r) { r.HornResults(2).Z = kInfinite; }, {ResultPart::HornSection, 2}},
        {"FlangeResult.RuleBoltDia", [](TY_ResRudder& r) { r.FlangeResult.RuleBoltDia = kNotANumber; },
         {ResultPart::Flange}},
        {"ConeResult.Pperm", [](TY_ResRudder& r) { r.ConeResult.Pperm = kInfinite; }, {ResultPart::Cone}},
        {"PintleResults(2).PushPerm(1)", [](TY_ResRudder& r) { r.PintleResults(2).PushPerm(1) = kInfinite; },
         {ResultPart::Pintle, 2}},
        {"PlatingResult.K1", [](TY_ResRudder& r) { r.PlatingResult.K1 = kNotANumber; }, {ResultPart::Plating}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Each row spoils a new record, so the owners of earlier rows cannot add up.
        TY_ResRudder results = RecordWithLists();
        c.spoil(results);
        EXPECT_EQ(PartsWithResultsNotFinite(results), std::vector<ResultOwner>{c.owner});
    }

    // Five values are spoilt but three owners are expected: the three of HornResults(1) count
    // once, and RudderForce comes first although its value is set after them.
    TY_ResRudder results = RecordWithLists();
    results.HornResults(1).Z = kInfinite;
    results.HornResults(1).Fb = kNotANumber;
    results.HornResults(1).EquivalentCheck(2).Value = kInfinite;
    results.NormalForces.CR(1) = kNotANumber;
    results.PintleResults(1).PushPerm(1) = kInfinite;
    const std::vector<ResultOwner> expected = {
        {ResultPart::RudderForce}, {ResultPart::HornSection, 1}, {ResultPart::Pintle, 1}};
    EXPECT_EQ(PartsWithResultsNotFinite(results), expected);
}

}  // namespace
