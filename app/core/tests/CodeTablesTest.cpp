/*
 * Pins the lookup functions of the code tables to literal expected values: rudder types, rule
 * sets, profiles, scope and text ids. Most tests hold a table of rows and loop over it, passing
 * each row's code to the lookups and comparing the answers with the row's other columns. Codes
 * outside the tables are included, so the fallback answers are fixed as well. The tests share no
 * data and can run in any order. All checks are EXPECT macros, so a mismatch is reported and the
 * remaining rows still run.
 */
#include "core/CodeTables.h"

#include <gtest/gtest.h>

#include <utility>

using namespace codes;

struct RudderTypeRow {
    // Counts from 0, whereas the codes start at 1.
    int listPosition;
    Long code;
    int textId;
    Integer pintles;
    bool horn;
    int crossings;
};

TEST(CodeTables, RudderTypesMapPositionCodeAndText)
{
    // Position and code cannot be derived from each other by adding 1: code 11 stands at position
    // 6, right after code 6, so code 7 moves to position 7. Text ids do not identify a type
    // either, as codes 6 and 11 share 605 and codes 9 and 10 share 608.
    const RudderTypeRow rows[] = {
        {0, 1, 600, 3, false, 0},  {1, 2, 601, 2, false, 4}, {2, 3, 602, 1, false, 2},
        {3, 4, 603, 2, true, 6},   {4, 5, 604, 1, false, 2}, {5, 6, 605, 0, false, 2},
        {6, 11, 605, 0, false, 2}, {7, 7, 606, 1, true, 4},  {8, 8, 607, 1, true, 6},
        {9, 9, 608, 1, true, 4},   {10, 10, 608, 1, true, 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(RudderTypeCode(row.listPosition), row.code);
        EXPECT_EQ(RudderTypeListPosition(row.code), row.listPosition);
        EXPECT_EQ(RudderTypeTextId(row.code), row.textId);
        EXPECT_EQ(RudderTypePintleCount(row.code), row.pintles);
        EXPECT_EQ(RudderTypeHasHorn(row.code), row.horn);
        EXPECT_EQ(RudderTypeAxisCrossings(row.code), row.crossings);
    }
    // The comparison is exact, including the leading space and the two spaces before the dash.
    // Code 11 is shown as "6 bis", not under its own number.
    EXPECT_EQ(RudderTypeFormEntry(11), u" 6 bis  - 2 bearing spade rudder (2 stock bearings)");
    EXPECT_EQ(RudderTypeFormEntry(3), u" 3  - 4 bearing rudder (with simplex shaft)");
    // Position 11 is one past the last entry and gives 0, which is no rudder type. The reverse
    // lookup has to answer -1 instead, because 0 is the valid position of code 1.
    EXPECT_EQ(RudderTypeCode(11), 0);
    EXPECT_EQ(RudderTypeListPosition(12), -1);
}

// The rule facts of the rudder types, one row per code; 0 and 12 are no
// rudder types and have none of them.
TEST(CodeTables, RuleFactsOfTheRudderTypes)
{
    // The rows below are filled by position and eight columns are bool, so exchanging two columns
    // still compiles; keep this order and the rows in step.
    struct Row {
        Long code;
        bool upperHornBearing;
        bool atStock;
        bool hornSpring;
        bool uniformLoad;
        bool solepiece;
        bool spade;
        bool oneStockBearing;
        bool twoStockBearings;
    };
    // Codes 1 to 11 each have either one or two stock bearings, never both. The horn columns nest:
    // the spring cases 9 and 10 lie within the at-stock types 8 to 10, and these within the types
    // with an upper horn bearing, which add type 4.
    const Row rows[] = {
        {0, false, false, false, false, false, false, false, false},
        {1, false, false, false, true, false, false, true, false},
        {2, false, false, false, false, true, false, true, false},
        {3, false, false, false, true, false, false, true, false},
        {4, true, false, false, false, false, false, true, false},
        {5, false, false, false, false, true, false, false, true},
        {6, false, false, false, false, false, true, false, true},
        {7, false, false, false, false, false, false, false, true},
        {8, true, true, false, false, false, false, false, true},
        {9, true, true, true, false, false, false, false, true},
        {10, true, true, true, false, false, false, false, true},
        {11, false, false, false, false, false, true, false, true},
        {12, false, false, false, false, false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(RudderTypeHasUpperHornBearing(row.code), row.upperHornBearing);
        EXPECT_EQ(RudderTypeHasUpperHornBearingAtStock(row.code), row.atStock);
        EXPECT_EQ(RudderTypeIsHornSpringCase(row.code), row.hornSpring);
        EXPECT_EQ(RudderTypeHasUniformLoad(row.code), row.uniformLoad);
        EXPECT_EQ(RudderTypeHasSolepiece(row.code), row.solepiece);
        EXPECT_EQ(RudderTypeIsSpade(row.code), row.spade);
        EXPECT_EQ(RudderTypeHasOneStockBearing(row.code), row.oneStockBearing);
        EXPECT_EQ(RudderTypeHasTwoStockBearings(row.code), row.twoStockBearings);
    }
}

// The groups of rule sets, one row per code; -1 and 4 are no rule sets and
// belong to none of them. The maker gives the moments of profiles 4 and 7.
TEST(CodeTables, RuleFactsOfRuleSetsAndProfiles)
{
    struct Row {
        Long code;
        bool known;
        bool zarn;
        bool seaGoing;
        bool iceClasses;
        bool recessCheck;
        bool tiAndLc;
        bool ts;
        Single speedFactor;
    };
    // The recess check holds just where a set is both zarn and sea-going, codes 0 and 3. Unknown
    // codes get the neutral speed factor 1, not 0.
    const Row ruleSets[] = {
        {-1, false, false, false, false, false, false, false, 1.0f},
        {0, true, true, true, true, true, true, false, 1.0f},
        {1, true, true, false, true, false, true, false, 1.0f},
        {2, true, false, true, false, false, false, true, 1.0f},
        {3, true, true, true, true, true, true, false, 0.85f},
        {4, false, false, false, false, false, false, false, 1.0f},
    };
    for (const auto& row : ruleSets) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(IsKnownRuleSet(row.code), row.known);
        EXPECT_EQ(IsZarnRuleSet(row.code), row.zarn);
        EXPECT_EQ(IsSeaGoingRuleSet(row.code), row.seaGoing);
        EXPECT_EQ(RuleSetHasIceClasses(row.code), row.iceClasses);
        EXPECT_EQ(RuleSetChecksRecess(row.code), row.recessCheck);
        EXPECT_EQ(RuleSetTakesTiAndLc(row.code), row.tiAndLc);
        EXPECT_EQ(RuleSetTakesTs(row.code), row.ts);
        EXPECT_EQ(ForceSpeedFactor(row.code), row.speedFactor);
    }
    // Runs from 0 to 9 so that codes on both sides of 4 and 7 are shown to answer false; the
    // streamed profile number identifies a failing pass.
    for (Long profile = 0; profile <= 9; ++profile)
        EXPECT_EQ(ProfileHasMakersMoments(profile), profile == 4 || profile == 7) << profile;
}

// The horn's upper bearing: its own level for type 4, the stock's lower
// bearing for types 8 to 10, none for the others.
TEST(CodeTables, UpperHornBearingLevelByRudderType)
{
    // The two levels differ, so a lookup that reads the wrong field fails.
    TY_RudderData rudder;
    rudder.Horn.ZMidHornUp = 4.5f;
    rudder.ZMid(1) = 7.25f;
    // Type 7 has a horn but no upper bearing in it, so it gives 0 like the types without a horn.
    const std::pair<Long, Single> rows[] = {{4, 4.5f}, {8, 7.25f}, {9, 7.25f}, {10, 7.25f},
                                            {7, 0.0f}, {2, 0.0f},  {11, 0.0f}, {0, 0.0f}};
    for (const auto& [type, level] : rows) {
        rudder.eRudderType = type;
        EXPECT_EQ(UpperHornBearingLevel(rudder), level) << type;
    }
}

TEST(CodeTables, RuleSetsInScope)
{
    // Types 6 and 11 share a text id but not their scope: the inland rules take 6 and refuse 11.
    EXPECT_TRUE(RudderTypeInScope(6, kInland));
    EXPECT_FALSE(RudderTypeInScope(11, kInland));
    EXPECT_TRUE(RudderTypeInScope(7, kCsrBulk));
    EXPECT_FALSE(RudderTypeInScope(8, kCsrBulk));
    EXPECT_TRUE(RudderTypeInScope(1, kYachts));
    EXPECT_FALSE(RudderTypeInScope(1, 4));
}

TEST(CodeTables, TextIdsOfTheSmallTables)
{
    struct Row {
        // A function pointer in each row lets one loop serve all the tables. The trace shows the
        // code alone, so the expected id tells which table failed.
        int (*lookup)(Long);
        Long code;
        int id;
    };
    // Ids are not a fixed offset from the code: service notation 23 gives 523 but 24 gives 723,
    // and reinforcement 6 gives 716 but 7 gives 718. Fallbacks differ by table: coupling type 5
    // gives 0, service notations 0 and 25 give 500, navigation 6 gives 400.
    const Row rows[] = {
        {CouplingTypeTextId, 1, 650},     {CouplingTypeTextId, 4, 653},   {CouplingTypeTextId, 5, 0},
        {BladeTypeTextId, 3, 672},        {ProfileTypeTextId, 1, 630},    {ProfileTypeTextId, 8, 637},
        {ProfileTypeTextId, 9, 0},        {PropellerLocationTextId, 2, 681},
        {ServiceNotationTextId, 1, 501},  {ServiceNotationTextId, 23, 523}, {ServiceNotationTextId, 24, 723},
        {ServiceNotationTextId, 25, 500}, {ServiceNotationTextId, 0, 500},  {NavigationTextId, 5, 405},
        {NavigationTextId, 6, 400},       {MaterialTypeTextId, 0, 534},   {MaterialTypeTextId, 4, 538},
        {MaterialShortNameTextId, 1, 539}, {MaterialShortNameTextId, 0, 534},
        {BearingMaterialTextId, 4, 553},  {StiffenerOrientationTextId, 3, 702},
        {StiffenerOrientationTextId, 0, 0}, {ReinforcementTextId, 6, 716}, {ReinforcementTextId, 7, 718},
        {ReinforcementTextId, 9, 708},    {ReinforcementTextId, 11, 717}, {SectionLocationTextId, 3, 722},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(row.lookup(row.code), row.id);
    }
}

TEST(CodeTables, InlandWordingOfServiceNotations)
{
    // The lookup takes the wording, not a code, and no single word replacement covers the four
    // cases: "ship" becomes "vessel", while "Bulk carrier" becomes "Bulk cargo".
    EXPECT_EQ(InlandServiceNotationText(u"Ro-ro cargo ship"), u"Ro-ro cargo vessel");
    EXPECT_EQ(InlandServiceNotationText(u"Split hopper dredger/barge"), u"Split hopper barge");
    EXPECT_EQ(InlandServiceNotationText(u"Tug"), u"Tug / Pusher");
    EXPECT_EQ(InlandServiceNotationText(u"Bulk carrier"), u"Bulk cargo");
}

TEST(CodeTables, RuleSetNames)
{
    EXPECT_EQ(RuleSetName(0), u"Zarn Rules - Steel Ships");
    EXPECT_EQ(RuleSetName(3), u"Zarn Rules - Yachts KT208");
    // A code that is no rule set gives an empty name.
    EXPECT_EQ(RuleSetName(4), u"");
}
