// The general data's edits: one undo step before the change, what follows a
// rudder or blade type, values refused whole, inland speeds and the inland
// range's X.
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
    GenDataValues values = GenDataValuesOf(Project);
    values.ShipName = QStringLiteral(u"Schiffswerft Müller & Søn");
    values.Draught = 5.6f;
    values.eCouplingType = codes::kCone;
    values.AreaHP = 1.25f;
    ASSERT_TRUE(StoreGenDataValues(values));

    EXPECT_EQ(QString::fromStdU16String(TextOf(Project.ShipData.ShipName)), values.ShipName);
    EXPECT_EQ(Project.ShipData.Draught, 5.6f);
    EXPECT_EQ(Project.RudderData.eCouplingType, codes::kCone);
    EXPECT_EQ(Project.RudderData.AreaHP, 1.25f);
    EXPECT_EQ(UndoLabel, "Main data changes");
    EXPECT_EQ(UndoCopy.ShipData.Draught, 0);
    EXPECT_EQ(UndoCopy.RudderData.eCouplingType, codes::kHorizontalFlange);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(GenDataEditsTest, TheRudderTypeGivesThePintleCount)
{
    const struct {
        Long type;
        Integer pintles;
    } cases[] = {{11, 0}, {1, 3}, {4, 2}, {9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GenDataValues values = GenDataValuesOf(Project);
        values.eRudderType = c.type;
        ASSERT_TRUE(StoreGenDataValues(values));
        EXPECT_EQ(Project.RudderData.NbPintles, c.pintles);
    }
}

// The blade's material is the user's choice: a blade without one keeps
// none whatever its type becomes, and a chosen one stays.
TEST_F(GenDataEditsTest, ANonStiffenedSinglePlateKeepsItsMaterialOrNone)
{
    GenDataValues values = GenDataValuesOf(Project);
    values.eBladType = 3;
    ASSERT_TRUE(StoreGenDataValues(values));
    EXPECT_EQ(Project.RudderData.Blade.Contour.iMat, 0);

    Project.RudderData.eBladType = 1;
    Project.RudderData.Blade.Contour.iMat = 2;
    ASSERT_TRUE(StoreGenDataValues(values));
    EXPECT_EQ(Project.RudderData.Blade.Contour.iMat, 2);
}

TEST_F(GenDataEditsTest, NoMaterialNumberIsLeftBeyondTheTable)
{
    Project.RudderData.iMat = 3;
    Project.RudderData.Pintle(1).GudgeonMat = 2;
    ASSERT_TRUE(StoreGenDataValues(GenDataValuesOf(Project)));
    EXPECT_EQ(Project.RudderData.iMat, 0);
    EXPECT_EQ(Project.RudderData.Pintle(1).GudgeonMat, 2);
}

TEST_F(GenDataEditsTest, NozzleDataLeavesTheRudderAlone)
{
    GenDataValues values = GenDataValuesOf(Project);
    values.IsRudderData = kFalse;
    values.eRudderType = 5;
    values.Nozzle.gd(0) = 1200;
    values.Nozzle.NMat = 2;
    ASSERT_TRUE(StoreGenDataValues(values));
    EXPECT_EQ(Project.RudderData.eRudderType, 1);
    EXPECT_EQ(Project.NozzleData.gd(0), 1200);
    EXPECT_EQ(Project.NozzleData.NMat, 2);
}

TEST_F(GenDataEditsTest, ValuesWithAProblemAreRefusedWhole)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::function<void(GenDataValues&)> spoil;
        QString message;
    };
    const Case cases[] = {
        {[](GenDataValues& v) { v.Builder = QStringLiteral(u"Gdańsk"); },
         QStringLiteral(u"The builder holds characters that the project file cannot store: ń. "
                        "Please write them otherwise.")},
        {[](GenDataValues& v) { v.ShipName = QStringLiteral(u"Ωmega Ωne 🚢"); },
         QStringLiteral(u"The ship name holds characters that the project file cannot store: Ω🚢. "
                        "Please write them otherwise.")},
        {[](GenDataValues& v) { v.Length = 1500; }, "The length must be a number above 0 and up to 500 m."},
        {[nan](GenDataValues& v) { v.Draught = nan; }, "The draught must be a number from 0 to 100 m."},
        {[](GenDataValues& v) { v.AsSpeed = -1; }, "The maximum astern speed must be a number from 0 to 100 knots."},
        {[inf](GenDataValues& v) { v.GrHeight = inf; },
         "The height of the graphical bounds must be a number from -1000 to 1000 m."},
        {[nan](GenDataValues& v) { v.R2Astern = nan; }, "The r2 (astern) must be a number from 0 to 10."},
        {[](GenDataValues& v) { v.AreaHP = -0.5f; },
         "The area of rudder post or rudder horn must be a number from 0 to 1000 m2."},
        {[nan](GenDataValues& v) { v.IsRudderData = kFalse; v.Nozzle.s(3) = nan; },
         "A value of the steering nozzle is not a number."},
    };
    const TY_Rudder before = Project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        GenDataValues values = GenDataValuesOf(Project);
        values.Length = 90;
        c.spoil(values);
        EXPECT_FALSE(StoreGenDataValues(values));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }
    // Windows-1252 holds the letters of most western names.
    GenDataValues values = GenDataValuesOf(Project);
    values.Builder = QStringLiteral(u"Chantiers de l'Atlantique – Œuvre, Saint-Nazaire");
    EXPECT_TRUE(StoreGenDataValues(values));
}

// Every number of the form has the bounds of a ship: the data file's where
// they are narrower. The reader and the DOS-era import apply the same.
TEST_F(GenDataEditsTest, NumbersAShipCannotHaveAreRefusedWithTheirRange)
{
    const struct {
        Long ruleSet;
        std::function<void(GenDataValues&)> spoil;
        QString message;
    } cases[] = {
        {codes::kSteelShips, [](GenDataValues& v) { v.GrHeight = 1e30f; },
         "The height of the graphical bounds must be a number from -1000 to 1000 m."},
        {codes::kSteelShips, [](GenDataValues& v) { v.GrBreadth = -1001; },
         "The breadth of the graphical bounds must be a number from -1000 to 1000 m."},
        {codes::kSteelShips, [](GenDataValues& v) { v.Length = 0; },
         "The length must be a number above 0 and up to 500 m."},
        {codes::kSteelShips, [](GenDataValues& v) { v.Length = 1000; },
         "The length must be a number above 0 and up to 500 m."},
        {codes::kSteelShips, [](GenDataValues& v) { v.AhSpeed = 1e30f; },
         "The maximum ahead service speed must be a number from 0 to 100 knots."},
        {codes::kInland, [](GenDataValues& v) { v.AhSpeed = SpeedOfShown(200, 0, codes::kInland); },
         "The maximum ahead service speed must be a number from 0 to 185.2 km/h."},
        {codes::kInland, [](GenDataValues& v) { v.INXRange = 2.5f; },
         "The X of the navigation range IN(X) must be a number from 0.3 to 2 m."},
        {codes::kSteelShips, [](GenDataValues& v) { v.R2Ahead = 12; },
         "The r2 (ahead) must be a number from 0 to 10."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        Project.ShipData.RuleSet = c.ruleSet;
        const TY_Rudder before = Project;
        GenDataValues values = GenDataValuesOf(Project);
        c.spoil(values);
        EXPECT_FALSE(StoreGenDataValues(values));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }

    // The ends of the ranges are values a ship can have.
    ui.boxes.clear();
    Project.ShipData.RuleSet = codes::kInland;
    GenDataValues values = GenDataValuesOf(Project);
    values.Length = 500;
    values.AhSpeed = SpeedOfShown(185.2f, 0, codes::kInland);
    values.AsSpeed = 0;
    values.GrHeight = 1000;
    values.GrBreadth = 0.001f;
    values.INXRange = 2;
    EXPECT_TRUE(StoreGenDataValues(values));
    EXPECT_TRUE(ui.boxes.empty());
}

// A new project's length of 0 stands for a length not given yet: it does not
// block an edit of another field, but a length typed must be above 0.
TEST_F(GenDataEditsTest, ANumberTheProjectHoldsIsNotChecked)
{
    Project.ShipData.Length = 0;
    GenDataValues values = GenDataValuesOf(Project);
    values.ShipName = QStringLiteral("Sea Mistral");
    EXPECT_TRUE(StoreGenDataValues(values));
    EXPECT_EQ(Project.ShipData.Length, 0);

    Project.ShipData.Length = 88;
    values = GenDataValuesOf(Project);
    values.Length = 0;
    EXPECT_FALSE(StoreGenDataValues(values));
    EXPECT_EQ(Project.ShipData.Length, 88);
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
        GenDataValues values;
        TakeInlandX(values, c.typed);
        EXPECT_EQ(values.INRange, c.range);
        EXPECT_EQ(values.INXRange, c.x);
        EXPECT_EQ(ui.boxes.size(), c.explained ? 1u : 0u);
    }
    EXPECT_EQ(InlandXOfRange(0), 0.3f);
    EXPECT_EQ(InlandXOfRange(1), 0.31f);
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
