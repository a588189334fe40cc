// Changes of rule set and service notation: what each carries across, what
// a round trip gives back, the notations a switch changed named in the error
// list, the rule-set flags following, and the undo step recorded before the
// change.
#include "kernel/RuleSetSwitching.h"

#include "core/DisplayState.h"
#include "kernel/ComputationDriver.h"

#include "DriverTestSupport.h"
#include "EditTest.h"

#include <functional>
#include <string>

namespace {

constexpr Long kCargoShip = 1;
constexpr Long kBulkCarrier = 7;
constexpr Long kTug = 18;
constexpr Long kYacht = 17;
constexpr Long kIcebreaker = 23;
constexpr Long kCharterYacht = 24;
constexpr Long kIceClassIA = 2;
constexpr Long kIceClassIB = 3;
constexpr Long kPolarClass3 = 8;
constexpr Long kIcebreaker1 = 13;
constexpr Long kIcebreaker3 = 15;

class RuleSetSwitchingTest : public EditTest {
protected:
    static void ExpectFlagsOf(Long ruleSet)
    {
        EXPECT_EQ(IsInlandRules != kFalse, ruleSet == codes::kInland);
        EXPECT_EQ(IsCSRRules != kFalse, ruleSet == codes::kCsrBulk);
        EXPECT_EQ(IsYachtRules != kFalse, ruleSet == codes::kYachts);
    }
};

TEST_F(RuleSetSwitchingTest, ServiceChanges)
{
    TY_ShipData& ship = Project.ShipData;
    struct Step {
        std::string what;
        std::function<void()> act;
        Long ruleSet, service, saved, iceClass;
    };
    const Step steps[] = {
        {"Bulk carrier CSR switches to the CSR rules",
         [] { ChangeServiceNotation(codes::kBulkCarrierCsr); }, codes::kCsrBulk, codes::kBulkCarrierCsr,
         kBulkCarrier, kIceClassIA},
        {"Tug falls back to steel ships with the ice class the ship had",
         [] { ChangeServiceNotation(kTug); }, codes::kSteelShips, kTug, kBulkCarrier, kIceClassIA},
        {"an icebreaker's ICEBREAKER 3 becomes POLAR CLASS 3 on a tug",
         [&] { ship.ServiceNotation = kIcebreaker; ship.IceClass = kIcebreaker3; ChangeServiceNotation(kTug); },
         codes::kSteelShips, kTug, kBulkCarrier, kPolarClass3},
        {"IA becomes ICEBREAKER 1 on an icebreaker",
         [&] { ship.IceClass = kIceClassIA; ChangeServiceNotation(kIcebreaker); },
         codes::kSteelShips, kIcebreaker, kBulkCarrier, kIcebreaker1},
    };
    ship.IceClass = kIceClassIA;
    ship.IceClassSaved = 3;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Long ruleSetBefore = ship.RuleSet;
        UndoLabel.clear();
        step.act();
        EXPECT_EQ(ship.RuleSet, step.ruleSet);
        EXPECT_EQ(ship.ServiceNotation, step.service);
        EXPECT_EQ(ship.ServiceNotationSaved, step.saved);
        EXPECT_EQ(ship.IceClass, step.iceClass);
        ExpectFlagsOf(step.ruleSet);
        // One undo step, taken before the change.
        EXPECT_EQ(UndoLabel, "Main data changes");
        EXPECT_EQ(UndoCopy.ShipData.RuleSet, ruleSetBefore);
    }
    EXPECT_EQ(ship.Navigation, 1);
}

TEST_F(RuleSetSwitchingTest, TheServiceAlreadyChosenChangesNothing)
{
    Project.ShipData.ServiceNotation = kTug;
    const TY_Rudder before = Project;
    EXPECT_FALSE(ChangeServiceNotation(kTug));
    EXPECT_FALSE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_FALSE(ChangeRuleSet(4));
    ExpectUnchanged(before);
}

TEST_F(RuleSetSwitchingTest, InlandRulesTakeTheGroupAndGiveTheServiceBack)
{
    TY_ShipData& ship = Project.ShipData;
    ship.ServiceNotation = 9;  // chemical tanker, of the tankers' group
    ship.IceClass = kIceClassIA;
    Project.RudderData.eProfilType = 8;
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    EXPECT_EQ(ship.ServiceNotation, 10);
    EXPECT_EQ(ship.ServiceNotationSaved, 9);
    EXPECT_EQ(ship.IceClass, 0);
    EXPECT_EQ(ship.IceClassSaved, kIceClassIA);
    EXPECT_EQ(Project.RudderData.eProfilType, 7);
    ExpectFlagsOf(codes::kInland);
    EXPECT_TRUE(ui.calls.contains("RefreshCaption"));

    // Under the inland rules a service change is the service alone.
    ASSERT_TRUE(ChangeServiceNotation(12));
    EXPECT_EQ(ship.ServiceNotationSaved, 9);
    EXPECT_EQ(ship.IceClassSaved, kIceClassIA);

    // A service of another group is kept on the way out, the ice class
    // comes back ...
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, 12);
    EXPECT_EQ(ship.IceClass, kIceClassIA);
    ExpectFlagsOf(codes::kSteelShips);

    // ... one of the remembered service's group gives it back.
    ship.ServiceNotation = 9;
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, 9);
}

// The caption names the rule set: it is refreshed once the project holds
// the new one, whether the rule set or the service switched it.
TEST_F(RuleSetSwitchingTest, TheCaptionNamesTheNewRuleSet)
{
    struct CaptionUi : FakeUi {
        QString caption;
        void RefreshCaption() override { caption = MainCaption(); }
    } captionUi;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    EXPECT_TRUE(captionUi.caption.endsWith(RuleSetLabel(codes::kYachts, 0))) << captionUi.caption.toStdString();
    ASSERT_TRUE(ChangeServiceNotation(codes::kBulkCarrierCsr));
    EXPECT_TRUE(captionUi.caption.endsWith(RuleSetLabel(codes::kCsrBulk, 0))) << captionUi.caption.toStdString();
    ASSERT_TRUE(ChangeServiceNotation(kTug));
    EXPECT_TRUE(captionUi.caption.endsWith(RuleSetLabel(codes::kSteelShips, 0))) << captionUi.caption.toStdString();
}

TEST_F(RuleSetSwitchingTest, CsrAndYachtRulesAndBack)
{
    TY_ShipData& ship = Project.ShipData;
    ship.ServiceNotation = kCargoShip;
    ship.Navigation = 4;
    ship.IceClass = kIceClassIA;
    ASSERT_TRUE(ChangeRuleSet(codes::kCsrBulk));
    EXPECT_EQ(ship.ServiceNotation, codes::kBulkCarrierCsr);
    EXPECT_EQ(ship.Navigation, 1);
    EXPECT_EQ(ship.IceClass, kIceClassIA);
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kBulkCarrier);
    EXPECT_EQ(ship.IceClass, kIceClassIA);

    // A cargo ship is a yacht under the yacht rules, and a cargo ship again
    // on its way back.
    ship.ServiceNotation = kCargoShip;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    EXPECT_EQ(ship.ServiceNotation, kYacht);
    EXPECT_EQ(ship.IceClass, 0);
    ExpectFlagsOf(codes::kYachts);
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kCargoShip);
    EXPECT_EQ(ship.IceClass, kIceClassIA);

    // A yacht stays a yacht.
    ship.ServiceNotation = kYacht;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kYacht);

    // A charter yacht stays a charter yacht.
    ship.ServiceNotation = 24;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    EXPECT_EQ(ship.ServiceNotation, 24);
}

// A round trip through another rule set gives the ship back as it was; each
// switch names in the error list the notations it changed, and one Undo
// takes a switch back.
TEST_F(RuleSetSwitchingTest, ARoundTripKeepsTheShip)
{
    struct Trip {
        Long through;
        Long serviceThere;
        QStringList linesThere;
    };
    const Trip trips[] = {
        {codes::kInland, kBulkCarrier,
         {"The new rule set changed the ice class from ICE CLASS IA to No ICE notation."}},
        {codes::kYachts, kYacht,
         {"The new rule set changed the service notation from Bulk carrier to Yacht.",
          "The new rule set changed the ice class from ICE CLASS IA to No ICE notation."}},
        {codes::kCsrBulk, codes::kBulkCarrierCsr,
         {"The new rule set changed the service notation from Bulk carrier to Bulk carrier CSR."}},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.through);
        NewRudderDefaults(Project);
        SetRuleFlags(codes::kSteelShips);
        TY_ShipData& ship = Project.ShipData;
        ship.ServiceNotation = kBulkCarrier;
        ship.IceClass = kIceClassIA;
        const TY_ShipData steel = ship;

        ui.errorList.clear();
        ASSERT_TRUE(ChangeRuleSet(trip.through));
        EXPECT_EQ(ship.ServiceNotation, trip.serviceThere);
        EXPECT_EQ(ui.errorList, trip.linesThere);
        const TY_Rudder there = Project;

        ui.errorList.clear();
        ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
        EXPECT_EQ(ship.ServiceNotation, kBulkCarrier);
        EXPECT_EQ(ship.IceClass, kIceClassIA);
        EXPECT_EQ(ui.errorList.size(), trip.linesThere.size()) << ui.errorList.join('\n').toStdString();
        ExpectFlagsOf(codes::kSteelShips);

        UndoDataChange();
        EXPECT_TRUE(Project == there);
        ExpectFlagsOf(trip.through);
        ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
        EXPECT_EQ(ship.ServiceNotation, steel.ServiceNotation);
        EXPECT_EQ(ship.IceClass, steel.IceClass);
    }
}

// What the rules left allow: a service chosen there stays, and the ice
// class follows it; the inland notations do not cross; an ice class chosen
// under the yacht rules, which know the same classes, stays.
TEST_F(RuleSetSwitchingTest, TheWayBackKeepsWhatWasChosenThere)
{
    TY_ShipData& ship = Project.ShipData;
    ship.ServiceNotation = kIcebreaker;
    ship.IceClass = kIcebreaker3;
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    EXPECT_EQ(ship.ServiceNotation, kCargoShip);
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kIcebreaker);
    EXPECT_EQ(ship.IceClass, kIcebreaker3);

    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    ASSERT_TRUE(ChangeServiceNotation(kTug));
    ship.IceClass = 20;  // ICE-30, an inland notation
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kTug);
    EXPECT_EQ(ship.IceClass, kPolarClass3);

    ship.ServiceNotation = kCargoShip;
    ship.IceClass = kIceClassIA;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    ASSERT_TRUE(ChangeServiceNotation(kCharterYacht));
    EXPECT_EQ(ship.IceClassSaved, kIceClassIA);
    ship.IceClass = kIceClassIB;
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kCharterYacht);
    EXPECT_EQ(ship.IceClass, kIceClassIB);

    // Through two other rule sets the ship the steel-ships rules knew comes back.
    ship.ServiceNotation = kBulkCarrier;
    ship.IceClass = kIceClassIA;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    EXPECT_EQ(ship.ServiceNotation, kBulkCarrier);
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kBulkCarrier);
    EXPECT_EQ(ship.IceClass, kIceClassIA);
}

// After a round trip the run computes the ice force set again.
TEST_F(RuleSetSwitchingTest, ARunAfterARoundTripTakesTheIceLoads)
{
    ASSERT_TRUE(LoadFixture(QStringLiteral("coaster_3bearing_ice.rud"), Project));
    SetRuleFlags(Project.ShipData.RuleSet);
    ASSERT_NE(Project.ShipData.IceClass, 0);
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    TY_ResRudder results;
    ChooseAllAssessments(results);
    RunComputation(Project.ShipData, Project.RudderData, results);
    EXPECT_GT(results.IceForces.CR(1), 0);
    EXPECT_GT(results.StockIceMat.DMaxBendDC, 0);
}

}  // namespace
