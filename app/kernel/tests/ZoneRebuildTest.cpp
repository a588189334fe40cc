// The rebuild of the cut lines and plating zones finds what lies near each
// line, point and chord through indexes, so that it grows in proportion to
// the blade. It must give exactly what the plain rebuild gives, that walks
// every edge, zone and old zone for each question (ReferenceRebuild.h): the
// same cut points, zones, numbering, centroids, runs and carried plate data,
// and the same count of plates that lost their data. Held on every fixture
// project, made up to 16 times larger, and on blades given stiffeners of
// every kind in awkward places: on the contour's corners and edges, on each
// other, crossing outside the blade.
#include "DriverTestSupport.h"
#include "ReferenceRebuild.h"
#include "ScaledProjects.h"
#include "StiffenerRecord.h"

#include "core/CodeTables.h"
#include "kernel/BladePreparation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The first difference between the two blades, for the failure message;
// empty when they are the same.
std::string FirstDifference(const TY_Blade& program, const TY_Blade& plain)
{
    for (int s = 1; s <= std::min(program.Stiffeners.UBound(), plain.Stiffeners.UBound()); ++s)
        if (!(program.Stiffeners(s) == plain.Stiffeners(s)))
            return "stiffener " + std::to_string(s) + " is cut otherwise";
    if (program.Plates.UBound() != plain.Plates.UBound())
        return std::to_string(program.Plates.UBound()) + " plates against " + std::to_string(plain.Plates.UBound());
    for (int p = 1; p <= program.Plates.UBound(); ++p)
        if (!(program.Plates(p) == plain.Plates(p)))
            return "plate " + std::to_string(p) + " differs";
    return program == plain ? std::string() : "the blades differ elsewhere";
}

// Rebuilds a copy of the project both ways and holds the results alike.
void ExpectRebuiltAlike(const TY_RudderData& rudder, const std::string& what)
{
    TY_RudderData program = rudder;
    TY_RudderData plain = rudder;
    const int lost = PrepareBladeForUse(program);
    const int plainLost = reference::PrepareBladeForUse(plain);
    EXPECT_EQ(FirstDifference(program.Blade, plain.Blade), "") << what;
    EXPECT_EQ(lost, plainLost) << what;
    // The plates a file stores carried onto the rebuilt zones, as an opening
    // carries them.
    ZArray<TY_Plate> stored;
    CopyZones(stored, rudder.Blade.Plates);
    ZArray<TY_Plate> programPlates = program.Blade.Plates;
    ZArray<TY_Plate> plainPlates = plain.Blade.Plates;
    EXPECT_EQ(CarryZoneData(programPlates, stored), reference::CarryZoneData(plainPlates, stored)) << what;
    EXPECT_TRUE(programPlates == plainPlates) << what;
}

void Append(ZArray<TY_Stiffener>& stiffeners, const TY_Stiffener& stiffener)
{
    stiffeners.ReDimPreserve(stiffeners.UBound() + 1);
    stiffeners(stiffeners.UBound()) = stiffener;
}

// Stiffeners of every kind added where the cutting has its hard cases: at
// the levels and abscissae of contour nodes, on top of stiffeners already
// there, leaning across the others, and at random places.
void AddAwkwardStiffeners(TY_Blade& blade, std::mt19937& random)
{
    const ZArray<TY_PointUV> nodes = blade.Contour.Nodes;
    const ZArray<TY_Stiffener> existing = blade.Stiffeners;
    std::uniform_int_distribution<int> node(1, nodes.UBound());
    std::uniform_real_distribution<Single> across(0, 1);
    std::uniform_real_distribution<Single> lean(-30, 30);
    const TY_BladeContour& c = blade.Contour;
    for (int k = 0; k < 3; ++k) {
        const TY_PointUV corner = nodes(node(random));
        Append(blade.Stiffeners, Stiffener(codes::kHorizontalStiffener, corner.v));
        Append(blade.Stiffeners, Stiffener(codes::kVerticalStiffener, corner.u));
        Append(blade.Stiffeners, Stiffener(codes::kAlmostVerticalStiffener, corner.u, lean(random)));
        Append(blade.Stiffeners, Stiffener(codes::kHorizontalStiffener, c.ZMin + across(random) * (c.ZMax - c.ZMin)));
        Append(blade.Stiffeners, Stiffener(codes::kVerticalStiffener, c.XMin + across(random) * (c.XMax - c.XMin)));
        Append(blade.Stiffeners,
               Stiffener(codes::kAlmostVerticalStiffener, c.XMin + across(random) * (c.XMax - c.XMin), lean(random)));
    }
    if (existing.UBound() > 0)
        Append(blade.Stiffeners, existing(std::uniform_int_distribution<int>(1, existing.UBound())(random)));
}

class ZoneRebuildTest : public ::testing::TestWithParam<QString> {
protected:
    TY_Rudder Fixture() const
    {
        TY_Rudder project;
        EXPECT_TRUE(LoadFixture(GetParam(), project));
        return project;
    }
};

TEST_P(ZoneRebuildTest, AsThePlainRebuildOnTheFixtureMadeLarger)
{
    for (int factor : {1, 2, 4, 8}) {
        TY_Rudder project = Fixture();
        ScaleProject(project, factor);
        ExpectRebuiltAlike(project.RudderData, "made " + std::to_string(factor) + " times larger");
    }
}

TEST_P(ZoneRebuildTest, AsThePlainRebuildWithAwkwardStiffeners)
{
    std::mt19937 random(20240115);
    for (int round = 0; round < 8; ++round) {
        TY_Rudder project = Fixture();
        AddAwkwardStiffeners(project.RudderData.Blade, random);
        ExpectRebuiltAlike(project.RudderData, "round " + std::to_string(round));
    }
}

// A node moved, as an edit moves it: the zones near it change and the
// others keep their centroids and data.
TEST_P(ZoneRebuildTest, AsThePlainRebuildAfterANodeMoved)
{
    TY_Rudder project = Fixture();
    ZArray<TY_PointUV>& nodes = project.RudderData.Blade.Contour.Nodes;
    for (int k = 2; k < nodes.UBound(); k += 3) {
        TY_RudderData moved = project.RudderData;
        moved.Blade.Contour.Nodes(k).u += 0.05f;
        ExpectRebuiltAlike(moved, "node " + std::to_string(k) + " moved");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFixture, ZoneRebuildTest, ::testing::ValuesIn(FixtureFileNames()),
                         [](const auto& info) { return QString(info.param).replace(u'.', u'_').toStdString(); });

TEST(ZoneRebuild, AsThePlainRebuildOnTheHeaviestFixtureMadeSixteenTimesLarger)
{
    TY_Rudder project;
    ASSERT_TRUE(LoadFixture(QStringLiteral("semispade_bulk_ice_225m.rud"), project));
    ScaleProject(project, 16);
    ExpectRebuiltAlike(project.RudderData, "made 16 times larger");
}

}  // namespace
