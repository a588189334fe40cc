// The material numbers kept naming their materials: cleared above the
// table's count, and renumbered in every material field when a material is
// removed.
#include "kernel/MaterialIndexes.h"

#include "core/ProjectDefaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs RemoveMaterialIndex, ClearIndexAbove and ResetMaterialIndexes on small cases and compares
// the numbers they leave with expected ones. Two tables list where a project holds a material
// number, one through lambdas and one through member pointers. ProjectNaming writes one number
// through both tables and ExpectEveryField reads it back through them, so a field added to a table
// is both set and checked.
struct Field {
    std::string name;
    // Returns a reference, so the same accessor serves to write the field and to read it.
    std::function<Long&(TY_Rudder&)> of;
};

// The material fields of the rudder data, in a project with two horizontal
// and one vertical horn section and one solepiece section; the nozzle's
// 16-bit fields follow.
const std::vector<Field>& MaterialFields()
{
    // The explicit Long& return type matters: without it a lambda would return a copy, not the
    // project's own field.
    static const std::vector<Field> fields = {
        {"blade", [](TY_Rudder& p) -> Long& { return p.RudderData.Blade.Contour.iMat; }},
        {"stock", [](TY_Rudder& p) -> Long& { return p.RudderData.iMat; }},
        {"flange", [](TY_Rudder& p) -> Long& { return p.RudderData.Coupling.Flange.iMat; }},
        {"bolts", [](TY_Rudder& p) -> Long& { return p.RudderData.Coupling.Flange.Bolts.iMat; }},
        {"cone", [](TY_Rudder& p) -> Long& { return p.RudderData.Coupling.Cone.iMAt; }},
        {"key", [](TY_Rudder& p) -> Long& { return p.RudderData.Coupling.Cone.iKeyMat; }},
        {"pintle 1", [](TY_Rudder& p) -> Long& { return p.RudderData.Pintle(1).PintleMat; }},
        {"pintle 3", [](TY_Rudder& p) -> Long& { return p.RudderData.Pintle(3).PintleMat; }},
        {"gudgeon 2", [](TY_Rudder& p) -> Long& { return p.RudderData.Pintle(2).GudgeonMat; }},
        {"horizontal horn section 1", [](TY_Rudder& p) -> Long& { return p.RudderData.Horn.HornSectH(1).iMat; }},
        {"horizontal horn section 2", [](TY_Rudder& p) -> Long& { return p.RudderData.Horn.HornSectH(2).iMat; }},
        {"vertical horn section", [](TY_Rudder& p) -> Long& { return p.RudderData.Horn.HornSectV(1).iMat; }},
        {"solepiece section", [](TY_Rudder& p) -> Long& { return p.RudderData.SolepieceSections(1).iMat; }},
    };
    return fields;
}

// Kept apart from the fields above because a Long& cannot bind to an Integer member.
const std::vector<std::pair<std::string, Integer TY_NozzleData::*>> kNozzleFields = {
    {"nozzle", &TY_NozzleData::NMat},           {"nozzle pintles", &TY_NozzleData::PMat},
    {"nozzle bearings", &TY_NozzleData::BMat},  {"nozzle flange", &TY_NozzleData::CFMat},
    {"nozzle bolts", &TY_NozzleData::BoMat},    {"nozzle stock", &TY_NozzleData::SMat},
};

// Every material field set to the number.
TY_Rudder ProjectNaming(Long material)
{
    TY_Rudder project;
    NewRudderDefaults(project);
    // The sections must exist before the loop below, whose accessors index up to HornSectH(2); the
    // pintles are not dimensioned here and must already be there.
    project.RudderData.Horn.HornSectH.ReDim(1, 2);
    project.RudderData.Horn.HornSectV.ReDim(1, 1);
    project.RudderData.SolepieceSections.ReDim(1, 1);
    for (const Field& field : MaterialFields())
        field.of(project) = material;
    for (const auto& [name, member] : kNozzleFields)
        project.NozzleData.*member = Integer(material);
    return project;
}

// Each field of the project holds the number.
void ExpectEveryField(TY_Rudder& project, Long expected)
{
    for (const Field& field : MaterialFields())
        EXPECT_EQ(field.of(project), expected) << field.name;
    for (const auto& [name, member] : kNozzleFields)
        EXPECT_EQ(project.NozzleData.*member, expected) << name;
}

TEST(MaterialIndexesTest, RemovingAMaterialRenumbersEveryField)
{
    // Removing material 2 of three: 2 is cleared, 3 becomes 2, 1 stays.
    const struct {
        // A field at 0 has to stay 0 and not drop to -1, although the numbers above the removed
        // one go down by one.
        Long before;
        Long after;
    } cases[] = {{1, 1}, {2, 0}, {3, 2}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // The removal changes the project in place, so each case starts from a new one.
        TY_Rudder project = ProjectNaming(c.before);
        RemoveMaterialIndex(project, 2);
        ExpectEveryField(project, c.after);
    }
}

TEST(MaterialIndexesTest, ThreeMaterialsStockThreeFlangeTwo)
{
    TY_Rudder project;
    NewRudderDefaults(project);
    // Two different numbers meet in one call: the stock's 3 must end at 2 and not be cleared as if
    // it had named the removed material.
    project.RudderData.iMat = 3;
    project.RudderData.Coupling.Flange.iMat = 2;
    RemoveMaterialIndex(project, 2);
    EXPECT_EQ(project.RudderData.iMat, 2);
    EXPECT_EQ(project.RudderData.Coupling.Flange.iMat, 0);
}

TEST(MaterialIndexesTest, NumbersAboveTheCountAreCleared)
{
    const struct {
        Long index;
        // The count itself is still a valid number (3 of 3 stays), a count of 0 clears 1, and -1
        // passes through unchanged because it is not above the count.
        Long count;
        Long expected;
    } cases[] = {{4, 3, 0}, {3, 3, 3}, {1, 0, 0}, {0, 3, 0}, {-1, 3, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
        EXPECT_EQ(ClearIndexAbove(c.index, c.count), c.expected);
        TY_Rudder project = ProjectNaming(c.index);
        ResetMaterialIndexes(project, c.count);
        ExpectEveryField(project, c.expected);
    }
}

}  // namespace
