// The walk of the values outside the ranges of their forms names a value
// where the project uses it, and passes it over where the project does not
// (a part its rudder type lacks, a value linked to its source, a coupling of
// another type), so that a run is never refused for a value no form shows.
#include "kernel/BoundedValues.h"

#include "core/tests/TextPrinting.h"

#include "core/CodeTables.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A spade rudder with two stock bearings and a cone coupling, one material.
struct TestProject {
    TY_ShipData ship;
    TY_RudderData rudder;

    TestProject()
    {
        ship.RuleSet = codes::kSteelShips;
        ship.Length = 100;
        ship.ServiceNotation = 1;
        ship.Navigation = 1;
        ship.Materials->Add(kMatSteel);
        rudder.eRudderType = codes::kRudderType6;
        rudder.eCouplingType = codes::kCone;
        rudder.eBladType = codes::kDoublePlated;
        rudder.eProfilType = 1;
        rudder.Propeller = 1;
        rudder.Blade.Stiffeners.ReDim(1, 1);
        rudder.Blade.Stiffeners(1).Orientation = 1;
    }

    QStringList Named() const
    {
        QStringList named;
        for (const OutOfRangeValue& value : ValuesOutOfRange(ship, rudder))
            named << value.field;
        return named;
    }
};

}  // namespace

TEST(BoundedValues, NamedWhereTheProjectUsesThem)
{
    struct Case {
        const char* name;
        std::function<void(TestProject&)> change;
        QStringList named;
    };
    const auto horn = [](TestProject& p) { p.rudder.eRudderType = codes::kRudderType4; };
    const auto flange = [](TestProject& p) { p.rudder.eCouplingType = codes::kHorizontalFlange; };
    const Case cases[] = {
        {"sound", [](TestProject&) {}, {}},
        {"upper stock bearing", [](TestProject& p) { p.rudder.DSto(2) = -1; }, {"Stock diameter at Z2"}},
        // The stock above the bearing takes the torsion, whatever the
        // bearings.
        {"upper stock diameter of a rudder with one bearing",
         [&](TestProject& p) {
             horn(p);
             p.rudder.DSto(2) = -1;
         },
         {"Stock diameter at Z2"}},
        {"horn", [&](TestProject& p) {
             horn(p);
             p.rudder.Horn.d = -1;
         }, {"d of the horn"}},
        {"horn of a rudder without one", [](TestProject& p) { p.rudder.Horn.d = -1; }, {}},
        {"typed blade beam inertia",
         [&](TestProject& p) {
             horn(p);
             p.rudder.DC.BBlad(1).Inertia = 0.001f;
         },
         // A model given in part needs the values it lacks as well.
         {"J10 of the direct calculation", "J20 of the direct calculation", "J30 of the direct calculation",
          "J40 of the direct calculation", "Spring of the direct calculation"}},
        // A value taken from its source meets the range of a typed one, and
        // is named with its source; the model is given in part, and needs
        // the values it lacks as well.
        {"linked blade beam inertia",
         [&](TestProject& p) {
             horn(p);
             p.rudder.DC.BBlad(1).Inertia = 0.001f;
             p.rudder.DC.BBlad(1).isLink = kTrue;
             p.rudder.DC.BBlad(1).idSec = 1;
             p.rudder.Blade.Sections.ReDim(1, 1);
         },
         {"J10 of the direct calculation (from blade section S 1)", "J20 of the direct calculation",
          "J30 of the direct calculation", "J40 of the direct calculation", "Spring of the direct calculation"}},
        {"C1 of the spade rudder", [](TestProject& p) { p.rudder.DC.C1 = -4.55f; }, {"C1 of the direct calculation"}},
        {"C1 of the spade rudder 6 bis, which takes none",
         [](TestProject& p) {
             p.rudder.eRudderType = codes::kRudderType6Bis;
             p.rudder.DC.C1 = -4.55f;
         },
         {}},
        {"angle of a leaning stiffener",
         [](TestProject& p) {
             p.rudder.Blade.Stiffeners(1).Orientation = 3;
             p.rudder.Blade.Stiffeners(1).Angle = 90;
         },
         {"Angle of stiffener 1"}},
        {"angle of a level stiffener", [](TestProject& p) { p.rudder.Blade.Stiffeners(1).Angle = 90; }, {}},
        {"cone", [](TestProject& p) {
             p.rudder.Coupling.Cone.DStoCou = -1;
             p.rudder.ZCCMid = 2000;
         }, {"Zcc at midspan", "du of the cone coupling"}},
        {"cone of a flange coupling",
         [&](TestProject& p) {
             flange(p);
             p.rudder.Coupling.Cone.DStoCou = -1;
             p.rudder.ZCCMid = 2000;
         },
         {}},
        {"inland X under the range IN(X)",
         [](TestProject& p) {
             p.ship.RuleSet = codes::kInland;
             p.ship.INRange = codes::kInlandRangeINX;
             p.ship.INXRange = 5;
         },
         {"X of the navigation range IN(X)"}},
        // The range IN reads no X, but for a tug's, where one is given: the
        // rules give a tug IN(X) with X at least 1.2.
        {"inland X under the range IN",
         [](TestProject& p) {
             p.ship.RuleSet = codes::kInland;
             p.ship.INXRange = 0;
         },
         {}},
        {"inland X of a tug under the range IN",
         [](TestProject& p) {
             p.ship.RuleSet = codes::kInland;
             p.ship.ServiceNotation = codes::kTug;
             p.ship.INXRange = 5;
         },
         {"X of the navigation range IN(X)"}},
        {"inland X of a tug not given",
         [](TestProject& p) {
             p.ship.RuleSet = codes::kInland;
             p.ship.ServiceNotation = codes::kTug;
             p.ship.INXRange = 0;
         },
         {}},
        {"inland X under the steel rules", [](TestProject& p) { p.ship.INXRange = 5; }, {}},
        {"material numbers", [&](TestProject& p) {
             p.rudder.iMat = 2;
             p.rudder.Coupling.Cone.iKeyMat = 1;
             p.rudder.Blade.Contour.iMat = 3;
         }, {"Blade material", "Material of stock"}},
    };
    for (const Case& c : cases) {
        TestProject project;
        c.change(project);
        EXPECT_EQ(project.Named(), c.named) << c.name << ": " << project.Named().join(" | ").toStdString();
    }
}

// A horn section is named as its form's list numbers it, by its place in the
// horn's section list, whatever its kind.
TEST(BoundedValues, HornSectionsByTheirPlaceInTheList)
{
    TestProject project;
    project.rudder.eRudderType = codes::kRudderType4;
    TY_HornData& horn = project.rudder.Horn;
    horn.HornSectH.ReDim(1, 1);
    horn.HornSectV.ReDim(1, 1);
    horn.SectionIndex.ReDim(1, 2);
    horn.SectionIndex(1) = {1, kFalse};
    horn.SectionIndex(2) = {1, kTrue};
    horn.HornSectH(1).ZLoc = 2000;
    EXPECT_EQ(project.Named(),
              QStringList{"Z location of section from the mid-height of lower bearing of horizontal horn section S 2"});
}

// A name is made of its place and the value's own name, at every depth.
TEST(BoundedValues, NamedFromTheirPlaces)
{
    TestProject project;
    project.ship.Materials.Item(1)->SetYield(1e9f);
    TY_Blade& blade = project.rudder.Blade;
    blade.Contour.Nodes.ReDim(1, 2);
    blade.Contour.Nodes(2).u = 2000;
    blade.Sections.ReDim(1, 2);
    blade.Sections(2).Nodes.ReDim(1, 3);
    blade.Sections(2).Nodes(3).v = 2000;
    blade.Sections(2).WebPos.ReDim(1, 1);
    blade.Sections(2).WebPos(1) = 2000;
    EXPECT_EQ(project.Named(), (QStringList{"Yield Stress of material 1", "X of node 2",
                                            "Y of node 3 of blade section S 2", "X of web 1 of blade section S 2"}));

    TestProject flanged;
    flanged.rudder.eCouplingType = codes::kHorizontalFlange;
    TY_Flange& flange = flanged.rudder.Coupling.Flange;
    flange.IsCircular = false;
    flange.FlangeNodes.ReDim(1, 1);
    flange.FlangeNodes(1).v = 2000;
    EXPECT_EQ(flanged.Named(), QStringList{"Y of node 1 of the flange"});
}

TEST(BoundedValues, AValueIsNamedWithItsRange)
{
    TestProject project;
    project.ship.Length = 500.1f;
    project.rudder.iMat = 2;
    const std::vector<OutOfRangeValue> outside = ValuesOutOfRange(project.ship, project.rudder);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(OutOfRangeText(outside[0]), "Length = 500.1, outside its range: above 0 and at most 500 m");
    EXPECT_EQ(outside[0].place, &project.ship.Length);
    EXPECT_EQ(OutOfRangeText(outside[1]), "Material of stock = 2, not in its list: 1");

    // Without materials the run says so once, not part by part.
    project.ship.Materials.Reset();
    EXPECT_EQ(ValuesOutOfRange(project.ship, project.rudder).size(), 1u);
}
