#include "kernel/DCSupportData.h"

#include "DCFixtures.h"
#include "core/tests/FakeUi.h"
#include "kernel/HornSections.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Single kUntouched = 99;

// A closed contour through the points; the stock axis x = 0.5 crosses it
// at every horizontal edge.
ZArray<TY_PointUV> Contour(std::initializer_list<std::pair<Single, Single>> points)
{
    ZArray<TY_PointUV> nodes;
    nodes.ReDim(1, int(points.size()) + 1);
    int i = 1;
    for (const auto& [u, v] : points)
        nodes(i++) = {u, v};
    nodes(i) = nodes(1);
    return nodes;
}

// Crossings at 0 and 4.
ZArray<TY_PointUV> PlainBlade() { return Contour({{0, 0}, {2, 0}, {2, 4}, {0, 4}}); }

// Crossings at 0, 2, 3 and 4: one cut-out of 1 m above z = 2.
ZArray<TY_PointUV> OneCutOutBlade()
{
    return Contour({{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 3}, {1, 3}, {1, 2}, {0, 2}});
}

// Crossings at 0, 2, 3, 4, 5 and 6.
ZArray<TY_PointUV> TwoCutOutBlade()
{
    return Contour({{0, 0}, {2, 0}, {2, 6}, {0, 6}, {0, 5}, {1, 5}, {1, 4}, {0, 4}, {0, 3}, {1, 3}, {1, 2}, {0, 2}});
}

TY_RudderData Rudder(Long type, ZArray<TY_PointUV> contour, Single zLow, Single zUp)
{
    TY_RudderData r;
    r.eRudderType = type;
    r.X = 0.5f;
    r.Blade.Contour.Nodes = std::move(contour);
    r.ZMid(1) = zLow;
    r.ZMid(2) = zUp;
    r.Horn.ZMidHornLow = 1.5f;
    r.Horn.ZMidHornUp = 3.5f;
    for (int k = 1; k <= 3; ++k)
        r.DC.BBlad(k) = {kUntouched, 1234, 0, kFalse};
    for (int k = 1; k <= 2; ++k)
        r.DC.BStock(k) = {kUntouched, 0.3f, kFalse, 1234, kFalse};
    return r;
}

}  // namespace

TEST(CircleInertia, StockOfQuarterMetre)
{
    EXPECT_NEAR(CircleInertia(25), 19174.8f, 0.05f);
}

TEST(LinkedInertia, StockBeamFromTheStockDiameter)
{
    TY_RudderData rudder;
    rudder.DSto(1) = 0.3f;
    rudder.DSto(2) = 0.25f;
    Single diameter = 0, result = 0;
    LinkedInertia(rudder, kLinkStock2, kTrue, 0.4f, 0, diameter, result);
    EXPECT_FLOAT_EQ(diameter, 0.25f);
    EXPECT_NEAR(result, 19174.8f, 0.05f);
    LinkedInertia(rudder, kLinkStock1, kFalse, 0.25f, 0, diameter, result);
    EXPECT_FLOAT_EQ(diameter, 0.25f);
    EXPECT_NEAR(result, 19174.8f, 0.05f);
    LinkedInertia(rudder, kLinkSolePintle, kTrue, 0.1f, 0, diameter, result);
    EXPECT_FLOAT_EQ(diameter, 0.1f);
    EXPECT_NEAR(result, 490.87f, 0.01f);
}

TEST(LinkedInertia, SectionsAndUnknownKinds)
{
    TY_RudderData rudder;
    rudder.Blade.Sections.ReDim(1, 1);
    rudder.Blade.Sections(1) = dcfixture::PlateSection();
    Single diameter = 7, result = -1;
    LinkedInertia(rudder, kLinkBlade2, kFalse, 0, 1, diameter, result);
    EXPECT_NEAR(result, 2.0e4f, 1.0f);
    EXPECT_EQ(diameter, 7);
    for (Long missing : {0L, 2L}) {
        result = -1;
        LinkedInertia(rudder, kLinkBlade1, kFalse, 0, missing, diameter, result);
        EXPECT_EQ(result, 0);
    }
    result = -1;
    LinkedInertia(rudder, kLinkSoleBeam, kFalse, 5, 1, diameter, result);
    EXPECT_EQ(result, 0);
    result = -1;
    LinkedInertia(rudder, 11, kFalse, 5, 1, diameter, result);
    LinkedInertia(rudder, -1, kFalse, 5, 1, diameter, result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(diameter, 7);
}

TEST(LinkedInertia, HornValuesFromAHornSection)
{
    FakeUi ui;
    TY_RudderData rudder;
    rudder.Horn.d = 2;
    rudder.Horn.e = 0.5f;
    rudder.Horn.HornSectH.ReDim(1, 1);
    rudder.Horn.HornSectH(1) = dcfixture::BoxHornSection(false);
    TY_HornData horn = rudder.Horn;
    HornSectionResult direct;
    ComputeHornSection(1, horn, direct);

    Single diameter = 0, value = 0;
    LinkedInertia(rudder, kLinkHornSpring, kFalse, 0, 1, diameter, value);
    EXPECT_FLOAT_EQ(value, direct.Z);
    LinkedInertia(rudder, kLinkJ2h, kFalse, 0, 1, diameter, value);
    EXPECT_NEAR(value, 9.0667e4f, 5.0f);
    LinkedInertia(rudder, kLinkJth, kFalse, 0, 1, diameter, value);
    EXPECT_NEAR(value, 4 * 0.4f * 0.4f / 280 * 1.0e8f, 20.0f);
    LinkedInertia(rudder, kLinkJ1h, kFalse, 0, 2, diameter, value);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(ui.errorList.isEmpty());
}

TEST(DeriveDCBeamLengths, LengthsOfEveryTypeFromTheLevels)
{
    FakeUi ui;
    struct Row {
        Long type;
        ZArray<TY_PointUV> (*contour)();
        Single zLow, zUp;
        Single blade[3];
        Single stock[2];
    };
    const Single u = kUntouched;
    const std::vector<Row> table = {
        {2, OneCutOutBlade, 5, 7, {2.5f, 1.5f, u}, {1, u}},
        {4, TwoCutOutBlade, 7, 9, {1.5f, 2, 2.5f}, {1, u}},
        {5, PlainBlade, 5, 7, {4, u, u}, {1, 2}},
        {6, PlainBlade, 5, 7, {4, u, u}, {1, 2}},
        {7, OneCutOutBlade, 5, 7, {1.5f, 2.5f, u}, {1, 2}},
        {8, TwoCutOutBlade, 5, 7, {1.5f, 3.5f, 1}, {u, 1}},
        {9, OneCutOutBlade, 5, 7, {1.5f, 2.5f, u}, {1, 2}},
        {10, TwoCutOutBlade, 5, 7, {1.5f, 3.5f, 1}, {u, 1}},
        {11, PlainBlade, 3, 7, {3, u, u}, {4, u}},
    };
    for (const Row& row : table) {
        TY_RudderData r = Rudder(row.type, row.contour(), row.zLow, row.zUp);
        DeriveDCBeamLengths(r);
        const std::string where = "type " + std::to_string(row.type);
        for (int k = 1; k <= 3; ++k)
            EXPECT_FLOAT_EQ(r.DC.BBlad(k).Length, row.blade[k - 1]) << where << " blade " << k;
        for (int k = 1; k <= 2; ++k)
            EXPECT_FLOAT_EQ(r.DC.BStock(k).Length, row.stock[k - 1]) << where << " stock " << k;
        // The spade rudders' unit inertias are the beam model's, not the
        // project's.
        EXPECT_EQ(r.DC.BBlad(1).Inertia, 1234) << where;
        EXPECT_EQ(r.DC.BStock(1).Inertia, 1234) << where;
    }
    EXPECT_TRUE(ui.errorList.isEmpty());
}

TEST(DeriveDCBeamLengths, TypesWithoutModelChangeNothing)
{
    for (Long type : {1, 3}) {
        TY_RudderData r = Rudder(type, PlainBlade(), 5, 7);
        r.DC.BBlad(1).isLink = kTrue;
        const TY_DCData before = r.DC;
        DeriveDCBeamLengths(r);
        EXPECT_EQ(r.DC, before);
    }
}

// The derivation says nothing: a run tells an incoherent blade itself,
// before it reads a length.
TEST(DeriveDCBeamLengths, IncoherentBladeGivesLengthsFromUnsetLevelsSilently)
{
    FakeUi ui;
    TY_RudderData r = Rudder(7, PlainBlade(), 5, 7);  // a horn rudder needs four crossings
    DeriveDCBeamLengths(r);
    EXPECT_TRUE(ui.errorList.isEmpty());
    // The unset levels read 0.
    EXPECT_FLOAT_EQ(r.DC.BBlad(1).Length, 1.5f);
    EXPECT_FLOAT_EQ(r.DC.BStock(1).Length, 5);
}

// The lengths alone are derived: the values the model carries, however
// stale, and the typed lengths of the solepiece stay as they are.
TEST(DeriveDCBeamLengths, LeavesEveryOtherValueAsItIs)
{
    FakeUi ui;
    TY_RudderData r = Rudder(4, PlainBlade(), 5, 7);
    r.Blade.Sections.ReDim(1, 1);
    r.Blade.Sections(1) = dcfixture::PlateSection();
    r.DC.BBlad(2) = {0, 2833468, 1, kTrue};  // stored before the section changed
    r.DC.SoleBeamPintle = {0.5f, 0.1f, kTrue, 1, kFalse};
    r.DC.SoleBeam = {3.0f, 8.0e4f, 2, kTrue};
    TY_RudderData expected = r;
    DeriveDCBeamLengths(r);
    EXPECT_EQ(r.DC.BBlad(2).Inertia, 2833468);
    EXPECT_EQ(r.DC.BBlad(1).Length, 1.5f);
    for (int k = 1; k <= 3; ++k)
        expected.DC.BBlad(k).Length = r.DC.BBlad(k).Length;
    for (int k = 1; k <= 2; ++k)
        expected.DC.BStock(k).Length = r.DC.BStock(k).Length;
    EXPECT_TRUE(r == expected);
}

// Bearing levels out of order for the rudder type give a negative length,
// which is reported and stops the model.
TEST(CheckDCBeamLengths, LevelsOutOfOrderAreReported)
{
    FakeUi ui;
    TY_RudderData r = Rudder(6, PlainBlade(), 3.5f, 7);  // lower bearing inside a spade rudder
    DeriveDCBeamLengths(r);
    EXPECT_EQ(CheckDCBeamLengths(r), kFalse);
    ASSERT_EQ(ui.errorList.size(), 1);
    EXPECT_EQ(ui.errorList[0], "Error: Beam 2 of the direct calculation has a length of -0.500 m! "
                               "Check the levels of blade, bearings and horn.");

    r = Rudder(6, PlainBlade(), 5, 7);
    DeriveDCBeamLengths(r);
    EXPECT_EQ(CheckDCBeamLengths(r), kTrue);
    EXPECT_EQ(ui.errorList.size(), 1);
}
