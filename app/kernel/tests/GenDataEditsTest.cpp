// The general data's edits: one undo step before the change, one field
// stored at a time, what follows a rudder or blade type, values refused,
// inland speeds and the inland range's X.
#include "kernel/GenDataEdits.h"

#include "EditTest.h"

#include <functional>
#include <limits>

namespace {

class GenDataEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        Project.ShipData.Length = 88;
        Project.ShipData.Materials->Add(kMatSteel);
        Project.ShipData.Materials->Add(kMatSteel);
    }
};

TEST_F(GenDataEditsTest, OneUndoStepRecordedBeforeTheChange)
{
    const QString name = QStringLiteral(u"Schiffswerft Müller & Søn");
    ASSERT_TRUE(StoreGenDataText(GenDataText::ShipName, name));
    EXPECT_EQ(GenDataTextOf(Project.ShipData, GenDataText::ShipName), name);
    EXPECT_EQ(UndoLabel, "Main data changes");
    EXPECT_TRUE(TextOf(UndoCopy.ShipData.ShipName).empty());

    ASSERT_TRUE(StoreGenDataNumber(GenDataNumber::Draught, 5.6f));
    EXPECT_EQ(Project.ShipData.Draught, 5.6f);
    EXPECT_EQ(UndoCopy.ShipData.Draught, 0);

    ASSERT_TRUE(StoreGenDataChoice(GenDataChoice::CouplingType, codes::kCone));
    EXPECT_EQ(Project.RudderData.eCouplingType, codes::kCone);
    EXPECT_EQ(UndoCopy.RudderData.eCouplingType, codes::kHorizontalFlange);

    ASSERT_TRUE(StoreGenDataNumber(GenDataNumber::AreaHP, 1.25f));
    EXPECT_EQ(Project.RudderData.AreaHP, 1.25f);
    EXPECT_EQ(UndoLabel, "Main data changes");
    EXPECT_EQ(UndoCopy.RudderData.AreaHP, 0);
    EXPECT_EQ(UndoCopy.ShipData.Draught, 5.6f);
    EXPECT_TRUE(ui.boxes.empty());
}

// An edit stores the one field it changes: the others keep their stored
// values, however many decimals they have.
TEST_F(GenDataEditsTest, AnEditStoresTheOneFieldItChanges)
{
    Project.ShipData.Draught = 5.6789f;
    Project.RudderData.AreaHP = 1.23456f;
    ASSERT_TRUE(StoreGenDataNumber(GenDataNumber::Length, 90.125f));
    EXPECT_EQ(Project.ShipData.Length, 90.125f);
    EXPECT_EQ(GenDataNumberOf(Project, GenDataNumber::Length), 90.125f);
    EXPECT_EQ(Project.ShipData.Draught, 5.6789f);
    EXPECT_EQ(Project.RudderData.AreaHP, 1.23456f);
    // The passengers mark is stored as the data file holds it.
    ASSERT_TRUE(StoreGenDataChoice(GenDataChoice::MoreThan36Pax, 1));
    EXPECT_EQ(Project.ShipData.MoreThan36Pax, 1);
    // The value the project holds stores nothing.
    IsModified = kFalse;
    EXPECT_FALSE(StoreGenDataNumber(GenDataNumber::Length, 90.125f));
    EXPECT_FALSE(StoreGenDataChoice(GenDataChoice::RudderType, Project.RudderData.eRudderType));
    EXPECT_EQ(IsModified, kFalse);
}

TEST_F(GenDataEditsTest, TheRudderTypeGivesThePintleCount)
{
    const struct {
        Long type;
        Integer pintles;
    } cases[] = {{11, 0}, {1, 3}, {4, 2}, {9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(StoreGenDataChoice(GenDataChoice::RudderType, c.type));
        EXPECT_EQ(Project.RudderData.NbPintles, c.pintles);
    }
}

// The blade's material is the user's choice: a blade without one keeps
// none whatever its type becomes, and a chosen one stays.
TEST_F(GenDataEditsTest, ANonStiffenedSinglePlateKeepsItsMaterialOrNone)
{
    ASSERT_TRUE(StoreGenDataChoice(GenDataChoice::BladeType, 3));
    EXPECT_EQ(Project.RudderData.Blade.Contour.iMat, 0);

    Project.RudderData.eBladType = 1;
    Project.RudderData.Blade.Contour.iMat = 2;
    ASSERT_TRUE(StoreGenDataChoice(GenDataChoice::BladeType, 3));
    EXPECT_EQ(Project.RudderData.Blade.Contour.iMat, 2);
}

// A material number beyond the table, as a data file may hold it, stays
// until the user picks a material for its part: an edit of another field
// never clears it unsaid.
TEST_F(GenDataEditsTest, AMaterialNumberBeyondTheTableIsLeftAsItIs)
{
    Project.RudderData.iMat = 3;
    Project.RudderData.Pintle(1).GudgeonMat = 2;
    ASSERT_TRUE(StoreGenDataNumber(GenDataNumber::Draught, 6));
    EXPECT_EQ(Project.RudderData.iMat, 3);
    EXPECT_EQ(Project.RudderData.Pintle(1).GudgeonMat, 2);
}

TEST_F(GenDataEditsTest, NozzleDataLeavesTheRudderAlone)
{
    ASSERT_TRUE(StoreGenDataChoice(GenDataChoice::IsRudderData, 0));
    EXPECT_EQ(Project.ShipData.IsRudderData, kFalse);
    EXPECT_FALSE(StoreGenDataChoice(GenDataChoice::RudderType, 5));
    EXPECT_FALSE(StoreGenDataNumber(GenDataNumber::AreaHP, 2));
    ASSERT_TRUE(StoreNozzleNumber(NozzleNumber::gd, 0, 1200));
    ASSERT_TRUE(StoreNozzleMaterial(0, 2));
    EXPECT_EQ(Project.RudderData.eRudderType, 1);
    EXPECT_EQ(Project.RudderData.AreaHP, 0);
    EXPECT_EQ(Project.NozzleData.gd(0), 1200);
    EXPECT_EQ(Project.NozzleData.NMat, 2);
    EXPECT_EQ(NozzleMaterialOf(Project.NozzleData, 0), 2);

    // And rudder data leaves the nozzle alone.
    ASSERT_TRUE(StoreGenDataChoice(GenDataChoice::IsRudderData, 1));
    EXPECT_FALSE(StoreNozzleNumber(NozzleNumber::s, 3, 7));
    EXPECT_EQ(Project.NozzleData.s(3), 0);
}

TEST_F(GenDataEditsTest, ValuesWithAProblemAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::function<bool()> store;
        QString message;
    };
    const Case cases[] = {
        {[] { return StoreGenDataText(GenDataText::Builder, QStringLiteral(u"Gdańsk")); },
         QStringLiteral(u"The builder holds characters that the project file cannot store: ń. "
                        "Please write them otherwise.")},
        {[] { return StoreGenDataText(GenDataText::ShipName, QStringLiteral(u"Ωmega Ωne 🚢")); },
         QStringLiteral(u"The ship name holds characters that the project file cannot store: Ω🚢. "
                        "Please write them otherwise.")},
        {[] { return StoreGenDataText(GenDataText::ShipName, QStringLiteral(u"Ωμέγα")); },
         QStringLiteral(u"The ship name holds characters that the project file cannot store: Ωμέγα. "
                        "Please write them otherwise.")},
        {[] { return StoreGenDataNumber(GenDataNumber::Length, 1500); },
         "Length must be a number above 0 and at most 500 m."},
        {[nan] { return StoreGenDataNumber(GenDataNumber::Draught, nan); },
         "Draught must be a number above 0 and at most 100 m."},
        {[] { return StoreGenDataNumber(GenDataNumber::AsSpeed, -1); },
         "Maximum astern speed must be a number from 0 to 100 knots."},
        {[inf] { return StoreGenDataNumber(GenDataNumber::GrHeight, inf); },
         "Height of the graphical bounds must be a number from 0 to 1 000 m."},
        {[nan] { return StoreGenDataNumber(GenDataNumber::R2Astern, nan); },
         "r2 (astern) must be a number from 0 to 10."},
        {[] { return StoreGenDataNumber(GenDataNumber::AreaHP, -0.5f); },
         "Area of rudder post or rudder horn must be a number from 0 to 1 000 m2."},
    };
    const TY_Rudder before = Project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(c.store());
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }
    Project.ShipData.IsRudderData = kFalse;
    const TY_Rudder nozzle = Project;
    ui.boxes.clear();
    EXPECT_FALSE(StoreNozzleNumber(NozzleNumber::s, 3, nan));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "A value of the steering nozzle must be a number.");
    ExpectUnchanged(nozzle);
    Project.ShipData.IsRudderData = kTrue;

    // Windows-1252 holds the letters of most western names.
    EXPECT_TRUE(StoreGenDataText(GenDataText::Builder,
                                 QStringLiteral(u"Chantiers de l'Atlantique – Œuvre, Saint-Nazaire")));
}

// Every number of the form has the bounds of a ship: the data file's where
// they are narrower. The reader and the DOS-era import apply the same.
TEST_F(GenDataEditsTest, NumbersAShipCannotHaveAreRefusedWithTheirRange)
{
    Project.ShipData.Draught = 5.6f;
    const struct {
        Long ruleSet;
        std::function<bool()> store;
        QString message;
    } cases[] = {
        {codes::kSteelShips, [] { return StoreGenDataNumber(GenDataNumber::GrHeight, 1e30f); },
         "Height of the graphical bounds must be a number from 0 to 1 000 m."},
        // A size of the drawing, though the data file reads it as a level.
        {codes::kSteelShips, [] { return StoreGenDataNumber(GenDataNumber::GrBreadth, -5); },
         "Breadth of the graphical bounds must be a number from 0 to 1 000 m."},
        {codes::kSteelShips, [] { return StoreGenDataNumber(GenDataNumber::Length, 0); },
         "Length must be a number above 0 and at most 500 m."},
        {codes::kSteelShips, [] { return StoreGenDataNumber(GenDataNumber::Length, 1000); },
         "Length must be a number above 0 and at most 500 m."},
        {codes::kSteelShips, [] { return StoreGenDataNumber(GenDataNumber::Draught, 0); },
         "Draught must be a number above 0 and at most 100 m."},
        {codes::kSteelShips, [] { return StoreGenDataNumber(GenDataNumber::AhSpeed, 1e30f); },
         "Maximum ahead service speed must be a number from 0 to 100 knots."},
        {codes::kInland,
         [] { return StoreGenDataNumber(GenDataNumber::AhSpeed, SpeedOfShown(200, 0, codes::kInland)); },
         "Maximum ahead service speed must be a number from 0 to 185.2 km/h."},
        {codes::kInland, [] { return StoreInlandRange({1, 2.5f}); },
         "X of the navigation range IN(X) must be a number from 0.3 to 2 m."},
        {codes::kSteelShips, [] { return StoreGenDataNumber(GenDataNumber::R2Ahead, 12); },
         "r2 (ahead) must be a number from 0 to 10."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        Project.ShipData.RuleSet = c.ruleSet;
        const TY_Rudder before = Project;
        EXPECT_FALSE(c.store());
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }

    // The ends of the ranges are values a ship can have.
    ui.boxes.clear();
    Project.ShipData.RuleSet = codes::kInland;
    EXPECT_TRUE(StoreGenDataNumber(GenDataNumber::Length, 500));
    EXPECT_TRUE(StoreGenDataNumber(GenDataNumber::AhSpeed, SpeedOfShown(185.2f, 0, codes::kInland)));
    EXPECT_TRUE(GenDataNumberProblem(GenDataNumber::AsSpeed, 0, codes::kInland).isEmpty());
    EXPECT_TRUE(StoreGenDataNumber(GenDataNumber::GrHeight, 1000));
    EXPECT_TRUE(StoreGenDataNumber(GenDataNumber::GrBreadth, 0.001f));
    EXPECT_TRUE(StoreInlandRange({1, 2}));
    EXPECT_TRUE(ui.boxes.empty());
}

// The data file holds a text on a line of its own and reads it back without
// the blanks around it: the text is stored so, and the undo step is
// recorded only for a change of what is stored.
TEST_F(GenDataEditsTest, ATextIsStoredAsTheFileReadsItBack)
{
    ASSERT_TRUE(StoreGenDataText(GenDataText::ShipName, QStringLiteral("  Sea Mistral ")));
    EXPECT_EQ(GenDataTextOf(Project.ShipData, GenDataText::ShipName), "Sea Mistral");
    ASSERT_TRUE(StoreGenDataText(GenDataText::JobDescription, QStringLiteral("Rudder\nand stock ")));
    EXPECT_EQ(GenDataTextOf(Project.ShipData, GenDataText::JobDescription), "Rudder and stock");

    UndoLabel.clear();
    EXPECT_FALSE(StoreGenDataText(GenDataText::ShipName, QStringLiteral("Sea Mistral   ")));
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_TRUE(ui.boxes.empty());
}

// A new project's length of 0 stands for a length not given yet: it does not
// block an edit of another field, but a length typed must be above 0.
TEST_F(GenDataEditsTest, ANumberTheProjectHoldsIsNotChecked)
{
    Project.ShipData.Length = 0;
    EXPECT_TRUE(StoreGenDataText(GenDataText::ShipName, QStringLiteral("Sea Mistral")));
    EXPECT_EQ(Project.ShipData.Length, 0);

    Project.ShipData.Length = 88;
    EXPECT_FALSE(StoreGenDataNumber(GenDataNumber::Length, 0));
    EXPECT_EQ(Project.ShipData.Length, 88);
}

// A new profile keeps the r2 factors it showed, so that a user-defined one
// starts from the coefficients of the profile before it.
TEST_F(GenDataEditsTest, AUserDefinedProfileStartsFromTheFactorsShown)
{
    Project.RudderData.eProfilType = 4;
    ASSERT_TRUE(StoreGenDataChoice(GenDataChoice::ProfileType, 7));
    EXPECT_FLOAT_EQ(Project.RudderData.R2Ahead, 1.7f);
    EXPECT_FLOAT_EQ(Project.RudderData.R2Astern, 1.3f);
    ASSERT_TRUE(StoreGenDataNumber(GenDataNumber::R2Ahead, 1.5f));
    EXPECT_EQ(ShownR2(Project.RudderData, 1), 1.5f);
}

TEST_F(GenDataEditsTest, InlandSpeedsAreShownInKmPerHourAndStoredInKnots)
{
    EXPECT_FLOAT_EQ(ShownSpeed(10, codes::kInland), 18.52f);
    EXPECT_EQ(ShownSpeed(10, codes::kSteelShips), 10);
    EXPECT_EQ(SpeedOfShown(18.52f, 7, codes::kInland), 10);
    EXPECT_FLOAT_EQ(SpeedOfShown(12.96f, 0, codes::kInland), 12.96f / 1.852f);
    // A speed shown as stored keeps its knots, though 20.37 km/h is not 11
    // knots exactly.
    EXPECT_EQ(SpeedOfShown(20.37f, 11, codes::kInland), 11);
    EXPECT_EQ(SpeedOfShown(20.38f, 11, codes::kInland), 20.38f / 1.852f);
    EXPECT_EQ(SpeedOfShown(20.37f, 11, codes::kSteelShips), 20.37f);
}

TEST_F(GenDataEditsTest, TheInlandXChoosesTheRange)
{
    const struct {
        Single typed;
        Long range;
        Single x;
        bool explained;
    } cases[] = {{0.3f, 0, 0.3f, false}, {0.25f, 0, 0.3f, true}, {1.5f, 1, 1.5f, false},
                 {2, 1, 2, false},       {3.5f, 1, 1, true},     {0.31f, 1, 0.31f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.boxes.clear();
        const InlandRange inland = InlandRangeOfX(c.typed);
        EXPECT_EQ(inland.range, c.range);
        EXPECT_EQ(inland.x, c.x);
        EXPECT_EQ(ui.boxes.size(), c.explained ? 1u : 0u);
    }
    EXPECT_EQ(InlandXOfRange(0, 0.3f), 0.3f);
    EXPECT_EQ(InlandXOfRange(0, 1.5f), 0.3f);
    EXPECT_EQ(InlandXOfRange(1, 0.3f), 0.31f);
    EXPECT_EQ(InlandXOfRange(1, 3.5f), 0.31f);
    // A range chosen in place of a code out of its list keeps its X.
    EXPECT_EQ(InlandXOfRange(1, 1.5f), 1.5f);
}

TEST_F(GenDataEditsTest, TheR2FactorsAreTypedOnlyForAUserDefinedProfile)
{
    TY_RudderData& rudder = Project.RudderData;
    rudder.R2Ahead = 1.5f;
    rudder.R2Astern = 0.7f;
    rudder.eProfilType = 4;
    EXPECT_FLOAT_EQ(ShownR2(rudder, 1), 1.7f);
    EXPECT_FLOAT_EQ(ShownR2(rudder, 2), 1.3f);
    rudder.eProfilType = 7;
    EXPECT_EQ(ShownR2(rudder, 1), 1.5f);
    EXPECT_EQ(ShownR2(rudder, 2), 0.7f);
}

}  // namespace
