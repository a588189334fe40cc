// The inputs a run cannot compute with are named; sound inputs pass.
#include "kernel/RunInputChecks.h"

#include "core/ProjectDefaults.h"

#include "core/CodeTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// A sound ship, rudder and normal force set; each case spoils one input.
struct ForceInputs {
    TY_ShipData ship;
    TY_RudderData rudder;
    ForceSet forces;

    // The baseline must give an empty fault, because each case changes it and expects the
    // resulting message to come from that change alone.
    ForceInputs()
    {
        ship.RuleSet = codes::kSteelShips;
        rudder.eProfilType = 1;
        rudder.R2Ahead = 0;  // not read for a tabled profile
        forces.NavCoef = 1;
        forces.K2(1) = 1.1f;
        forces.K2(2) = 0.8f;
        forces.CR(1) = 350000;
        forces.CR(2) = 120000;
    }
};

TEST(RunInputChecks, RudderForceInputs)
{
    // An empty fault string means the inputs must pass. Otherwise the whole message is compared,
    // so rewording it in the check breaks the case here.
    struct Case {
        const char* name;
        std::function<void(ForceInputs&)> change;
        QString fault;
    };
    const Case cases[] = {
        {"sound", [](ForceInputs&) {}, ""},
        {"user defined profile", [](ForceInputs& f) {
             // Profile type 7 makes the check read both r2 values, so this case sets both above 0
             // to pass.
             f.rudder.eProfilType = 7;
             f.rudder.R2Ahead = 1.2f;
             f.rudder.R2Astern = 0.9f;
         }, ""},
        {"r2 ahead 0", [](ForceInputs& f) { f.rudder.eProfilType = 7; f.rudder.R2Astern = 0.9f; },
         "User defined profile: r2 (ahead) must be above 0! Rudder force not computed!"},
        {"r2 astern negative", [](ForceInputs& f) {
             // The ahead value is sound here, so the message can only name the astern one.
             f.rudder.eProfilType = 7;
             f.rudder.R2Ahead = 1.2f;
             f.rudder.R2Astern = -1;
         }, "User defined profile: r2 (astern) must be above 0! Rudder force not computed!"},
        {"profile without coefficient", [](ForceInputs& f) { f.forces.K2(2) = 0; },
         "The blade profile has no profile coefficient! Rudder force not computed!"},
        {"navigation notation without coefficient", [](ForceInputs& f) { f.forces.NavCoef = 0; },
         "The navigation notation has no navigation coefficient! Rudder force not computed!"},
        {"inland range without coefficient", [](ForceInputs& f) {
             // NavCoef is 0 as in the case before; the rule set alone switches the message to the
             // inland range.
             f.ship.RuleSet = codes::kInland;
             f.forces.NavCoef = 0;
         }, "The inland navigation range has no navigation coefficient! Rudder force not computed!"},
        {"force that is no number", [](ForceInputs& f) { f.forces.CR(1) = std::numeric_limits<Single>::quiet_NaN(); },
         "Rudder force not calculable! Check the speeds and the blade."},
    };
    for (const Case& c : cases) {
        // Fresh inputs for each case keep one case's change from leaking into the next.
        ForceInputs inputs;
        c.change(inputs);
        EXPECT_EQ(ForceInputFault(inputs.ship, inputs.rudder, inputs.forces), c.fault) << c.name;
    }
}

TEST(RunInputChecks, BladeMaterialAndDraught)
{
    TY_ShipData ship;
    TY_RudderData rudder;
    ship.Materials->Add(kMatAluExtruded);
    ship.Materials->Add(kMatNone);
    ship.Materials->Add(7);
    // iMat is a position in the ship's material list, counted from 0, not a material code.
    // Positions 0 and 1 hold accepted codes, 2 holds the rejected code 7, and 3 lies past the end.
    for (const auto& [index, faulty] : {std::pair{0, false}, {1, false}, {2, true}, {3, true}}) {
        rudder.Blade.Contour.iMat = index;
        EXPECT_EQ(!BladeMaterialFault(ship, rudder).isEmpty(), faulty) << index;
    }

    // A draught of 0 passes. NaN needs its own case because it compares false with everything, so
    // a bare "below 0" test would let it through.
    for (const auto& [draught, faulty] : {std::pair{0.0f, false}, {22.5f, false}, {-0.1f, true},
                                          {std::numeric_limits<Single>::quiet_NaN(), true}}) {
        ship.Draught = draught;
        EXPECT_EQ(!DraughtFault(ship).isEmpty(), faulty) << draught;
    }
}

}  // namespace

// A long list of values outside their ranges names the first ones and counts
// the rest, so that the error list keeps the lines before it.
TEST(RunInputChecks, ValuesOutOfRangeNamedUpToALimit)
{
    TY_Rudder project;
    NewRudderDefaults(project);
    TY_RudderData& rudder = project.RudderData;
    // The defaults must give no faults, or the counts below would include more than the nodes.
    EXPECT_TRUE(OutOfRangeFaults(project).isEmpty());
    rudder.Blade.Contour.Nodes.ReDim(1, 25);
    // Only the first coordinate leaves its range, so 25 nodes give 25 faults: 10 named, then one
    // line for the other 15, which makes 11 entries.
    for (TY_PointUV& node : rudder.Blade.Contour.Nodes)
        node = {2000, 1};
    const QStringList faults = OutOfRangeFaults(project);
    // ASSERT stops the test on a wrong size, before the indexing below could run past the end of
    // the list.
    ASSERT_EQ(faults.size(), 11);
    EXPECT_EQ(faults[0], "X of node 1 = 2 000, outside its range: from -1 000 to 1 000 m: correct it to compute!");
    EXPECT_EQ(faults[9], "X of node 10 = 2 000, outside its range: from -1 000 to 1 000 m: correct it to compute!");
    EXPECT_EQ(faults[10], "15 more values lie outside their ranges: correct them to compute!");
}
