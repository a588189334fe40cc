/*
 * Checks the project record TY_Rudder: what a new project resets, that a copy shares nothing with
 * its source, and how the rule set drives the global rule flags. The record holds arrays sized
 * with explicit bounds and a collection of materials that comes into being when it is first
 * reached through the arrow. The copy test relies on NewRudderDefaults having run first, as it
 * then fills an otherwise empty record.
 */
#include "core/Globals.h"
#include "core/ProjectDefaults.h"

#include <gtest/gtest.h>

TEST(ProjectRecord, NewRudderDefaults)
{
    TY_Rudder r;
    // The record is filled with other values first, so the test shows that old data is cleared and
    // not merely that a fresh record starts out right.
    r.RudderData.Blade.Contour.Nodes.ReDim(1, 3);
    r.ShipData.Materials->Add(1);
    r.ShipData.RuleSet = 2;
    r.RudderData.Pintle(2).dU = 300;
    NewRudderDefaults(r);

    struct Row {
        const char* field;
        double actual;
        double expected;
    };
    const TY_ShipData& s = r.ShipData;
    const TY_RudderData& d = r.RudderData;
    const Row rows[] = {
        {"IsRudderData", double(s.IsRudderData), -1},  {"RuleSet", double(s.RuleSet), 0},
        {"ServiceNotation", double(s.ServiceNotation), 1}, {"Navigation", double(s.Navigation), 1},
        {"IceClass", double(s.IceClass), 0},           {"Length", double(s.Length), 0},
        {"materials", double(s.Materials.Count()), 0},
        {"eRudderType", double(d.eRudderType), 1},     {"eCouplingType", double(d.eCouplingType), 1},
        {"eBladType", double(d.eBladType), 1},         {"eProfilType", double(d.eProfilType), 1},
        {"Propeller", double(d.Propeller), 1},         {"NbPintles", double(d.NbPintles), 3},
        {"pintle 2 dU", double(d.Pintle(2).dU), 0},    {"contour nodes", double(d.Blade.Contour.Nodes.Count()), 0},
        {"HasHorn", double(d.HasHorn), 0},             {"X", double(d.X), 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.field;
    EXPECT_TRUE(d.Blade.Contour.Nodes.IsNull());
    // Counting the materials in the table above must not create the collection; one that does not
    // exist counts as 0.
    EXPECT_FALSE(s.Materials.IsCreated());
}

TEST(ProjectRecord, CopyIsIndependent)
{
    TY_Rudder original;
    NewRudderDefaults(original);
    original.RudderData.Blade.Contour.Nodes.ReDim(1, 2);
    original.RudderData.Blade.Contour.Nodes(1) = {1, 2};
    original.RudderData.Blade.Sections.ReDim(1, 1);
    SetText(original.RudderData.Blade.Sections(1).Name, u"S1");
    original.ShipData.Materials->Add(1);

    TY_Rudder copy = original;
    EXPECT_EQ(copy, original);
    copy.RudderData.Blade.Contour.Nodes(1).u = 5;
    SetText(copy.RudderData.Blade.Sections(1).Name, u"changed");
    // Item returns a pointer, so a copy that shared the collection would carry 355 into the
    // original, which must keep the 235 of type 1.
    copy.ShipData.Materials->Item(1)->SetYield(355);
    copy.ShipData.Materials->Add(3);
    copy.RudderData.Blade.Sections.Erase();

    EXPECT_EQ(original.RudderData.Blade.Contour.Nodes(1).u, 1.0f);
    EXPECT_EQ(TextOf(original.RudderData.Blade.Sections(1).Name), u"S1");
    EXPECT_EQ(original.ShipData.Materials.Count(), 1);
    EXPECT_EQ(original.ShipData.Materials.Item(1)->Yield(), 235.0f);

    // Back again: an emptied array comes back empty.
    original = copy;
    // Assigning over a record that still has one section must drop that section, not leave it
    // because the source has none.
    EXPECT_TRUE(original.RudderData.Blade.Sections.IsNull());
    EXPECT_EQ(original.ShipData.Materials.Count(), 2);
}

TEST(ProjectRecord, RuleFlagsFollowTheRuleSet)
{
    SetRuleFlags(1);
    EXPECT_EQ(IsInlandRules, kTrue);
    EXPECT_EQ(IsYachtRules, kFalse);
    SetRuleFlags(3);
    EXPECT_EQ(IsInlandRules, kFalse);
    EXPECT_EQ(IsYachtRules, kTrue);
    // Rule set 7 counts as yacht rules just as 3 does. The call with 0 then shows that the flag is
    // cleared again.
    SetRuleFlags(7);
    EXPECT_EQ(IsYachtRules, kTrue);
    SetRuleFlags(0);
    EXPECT_EQ(IsYachtRules, kFalse);
}
