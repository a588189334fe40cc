#include "core/CodeTables.h"

#include <gtest/gtest.h>

using namespace codes;

struct RudderTypeRow {
    int listPosition;
    Long code;
    int textId;
    Integer pintles;
    bool horn;
    int crossings;
};

TEST(CodeTables, RudderTypesMapPositionCodeAndText)
{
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
    EXPECT_EQ(RudderTypeFormEntry(11), u" 6 bis  - 2 bearing spade rudder (2 stock bearings)");
    EXPECT_EQ(RudderTypeFormEntry(3), u" 3  - 4 bearing rudder (with simplex shaft)");
    EXPECT_EQ(RudderTypeCode(11), 0);
    EXPECT_EQ(RudderTypeListPosition(12), -1);
}

TEST(CodeTables, RuleSetsInScope)
{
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
        int (*lookup)(Long);
        Long code;
        int id;
    };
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
    EXPECT_EQ(InlandServiceNotationText(u"Ro-ro cargo ship"), u"Ro-ro cargo vessel");
    EXPECT_EQ(InlandServiceNotationText(u"Split hopper dredger/barge"), u"Split hopper barge");
    EXPECT_EQ(InlandServiceNotationText(u"Tug"), u"Tug / Pusher");
    EXPECT_EQ(InlandServiceNotationText(u"Bulk carrier"), u"Bulk cargo");
}

TEST(CodeTables, RuleSetNames)
{
    EXPECT_EQ(RuleSetName(0), u"Zarn Rules - Steel Ships");
    EXPECT_EQ(RuleSetName(3), u"Zarn Rules - Yachts KT208");
    EXPECT_EQ(RuleSetName(4), u"");
}
