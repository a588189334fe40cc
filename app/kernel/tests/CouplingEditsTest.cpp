// The coupling form's edits: the cone, the flange and its nodes, the bolts in
// either form and the generated circle of bolts, each change one undo step
// recorded before it, refused values changing nothing.
#include "kernel/CouplingEdits.h"

#include "EditTest.h"
#include "kernel/BoundedValues.h"
#include "PointArrays.h"

#include "core/DisplayState.h"

#include <cmath>
#include <limits>

namespace {

class CouplingEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        for (int i = 0; i < 3; ++i)
            Project.ShipData.Materials->Add(kMatSteel);
        Flange().FlangeNodes = Points({{0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {0, -0.5f}});
        Flange().CurFlangeNode = 2;
    }

    static TY_Flange& Flange() { return Project.RudderData.Coupling.Flange; }
    static TY_Bolts& Bolts() { return Flange().Bolts; }
    static TY_Cone& Cone() { return Project.RudderData.Coupling.Cone; }

    // Bolts entered by x, y, the arrays kept in step.
    static void SetCartesianBolts(std::initializer_list<TY_PointUV> points)
    {
        TY_Bolts& bolts = Bolts();
        const int n = int(points.size());
        bolts.PolarCoordinates.ReDim(1, n);
        bolts.Nodexy.ReDim(1, n);
        bolts.NodeRT.ReDim(1, n);
        int k = 1;
        for (const TY_PointUV& p : points) {
            bolts.PolarCoordinates(k) = kFalse;
            bolts.Nodexy(k) = p;
            bolts.NodeRT(k) = BoltRT(p);
            ++k;
        }
        bolts.CurBolt = 1;
    }

    static void GenerateCircle(Single count, Single start, Single diameter)
    {
        ASSERT_TRUE(GenerateBoltCircle({count, start, diameter}));
    }

    static int BoltCount() { return Bolts().Nodexy.UBound(); }
    static bool ArraysInStep()
    {
        return Bolts().NodeRT.UBound() == BoltCount() && Bolts().PolarCoordinates.UBound() == BoltCount();
    }
};

// ---- Conversions

TEST_F(CouplingEditsTest, BoltRowShowsBothFormsOfTheEnteredPoint)
{
    const struct {
        const char* name;
        BoltEntry entry;
        TY_PointUV xy;
        TY_PointUV rt;
    } cases[] = {
        {"on the x axis", {false, {0.3f, 0}}, {0.3f, 0}, {0.3f, 0}},
        {"on the negative x axis", {false, {-0.3f, 0}}, {-0.3f, 0}, {0.3f, 180}},
        {"below the origin", {false, {0, -0.2f}}, {0, -0.2f}, {0.2f, 270}},
        {"at the origin", {false, {0, 0}}, {0, 0}, {0, 90}},
        {"polar on the y axis", {true, {0.25f, 90}}, {0, 0.25f}, {0.25f, 90}},
    };
    SetCartesianBolts({{1, 1}});
    for (const auto& c : cases) {
        ASSERT_TRUE(StoreBolt(1, c.entry)) << c.name;
        const BoltRow row = BoltRowOf(Bolts(), 1);
        EXPECT_EQ(row.polar, c.entry.polar) << c.name;
        EXPECT_NEAR(row.xy.u, c.xy.u, 1e-6) << c.name;
        EXPECT_NEAR(row.xy.v, c.xy.v, 1e-6) << c.name;
        EXPECT_NEAR(row.rt.u, c.rt.u, 1e-6) << c.name;
        EXPECT_NEAR(row.rt.v, c.rt.v, 1e-4) << c.name;
        // Both stored forms agree with the row.
        EXPECT_EQ(Bolts().Nodexy(1), row.xy) << c.name;
        EXPECT_EQ(Bolts().NodeRT(1), row.rt) << c.name;
    }
}

// ---- Cone coupling

TEST_F(CouplingEditsTest, ConeTypeSetsTheKeyFlagAndKeepsTheKeyMaterial)
{
    Project.RudderData.eCouplingType = codes::kCone;
    Cone().iKeyMat = 3;
    ASSERT_TRUE(StoreConeType(true));
    EXPECT_EQ(UndoLabel, "Cone data changes");
    EXPECT_EQ(UndoCopy.RudderData.Coupling.Cone.WithLockKey, kFalse);
    EXPECT_EQ(Cone().WithLockKey, kTrue);
    EXPECT_EQ(Cone().WithKey, kFalse);
    EXPECT_EQ(Cone().iKeyMat, 3);
    ASSERT_TRUE(StoreConeType(false));
    EXPECT_EQ(Cone().WithKey, kTrue);
    EXPECT_EQ(Cone().iKeyMat, 3);
}

TEST_F(CouplingEditsTest, ConeDimensionsStoreIntoTheirFields)
{
    for (int box = 0; box < kConeDimensions; ++box) {
        const auto which = ConeDimension(box);
        ASSERT_TRUE(StoreConeDimension(which, Single(100 + box)));
        EXPECT_EQ(ConeDimensionOf(Cone(), which), Single(100 + box));
    }
    EXPECT_EQ(Cone().DStoCou, 100);
    EXPECT_EQ(Cone().DE, 106);
    EXPECT_EQ(Cone().MT, 108);
    EXPECT_EQ(Cone().lc, 110);
    EXPECT_EQ(UndoLabel, "Cone data changes");
}

TEST_F(CouplingEditsTest, RefusedConeValuesChangeNothing)
{
    const struct {
        const char* name;
        std::function<bool()> edit;
    } cases[] = {
        {"not a number", [] { return StoreConeDimension(kConeTn, kNaN); }},
        {"negative", [] { return StoreConeDimension(kConeDu, -1); }},
        {"negative moment", [] { return StoreConeDimension(kConeMF, -5); }},
        {"beyond the data file", [] { return StoreConeDimension(kConeDE, 20000); }},
        {"missing material", [] { return StoreConeMaterial(4); }},
        {"missing key material", [] { return StoreKeyMaterial(-1); }},
    };
    for (const auto& c : cases) {
        const TY_Rudder before = Project;
        ui.boxes.clear();
        EXPECT_FALSE(c.edit()) << c.name;
        ExpectUnchanged(before);
        EXPECT_EQ(ui.boxes.size(), 1u) << c.name;
    }
    // A moment has no length limit.
    EXPECT_TRUE(StoreConeDimension(kConeMT, 5e7f));
}

// A coupling part without a material keeps none through the edits of the
// other parts; only its own choice sets one.
TEST_F(CouplingEditsTest, APartWithoutAMaterialKeepsNoneUntilChosen)
{
    TY_Coupling& coupling = Project.RudderData.Coupling;
    coupling.Flange.iMat = 0;
    coupling.Flange.Bolts.iMat = 0;
    coupling.Cone.iMAt = 0;
    coupling.Cone.iKeyMat = 0;
    ASSERT_TRUE(StoreConeMaterial(2));
    EXPECT_EQ(coupling.Cone.iMAt, 2);
    EXPECT_EQ(coupling.Cone.iKeyMat, 0);
    EXPECT_EQ(coupling.Flange.iMat, 0);
    EXPECT_EQ(coupling.Flange.Bolts.iMat, 0);
    EXPECT_EQ(UndoCopy.RudderData.Coupling.Cone.iMAt, 0);
}

// ---- Flange

TEST_F(CouplingEditsTest, CircularGeometryErasesTheNodesWhichUndoBringsBack)
{
    Flange().FlangeDia = 0.7f;
    ASSERT_TRUE(StoreFlangeGeometry(true));
    EXPECT_EQ(UndoLabel, "Flange data changes");
    EXPECT_EQ(Flange().IsCircular, kTrue);
    EXPECT_FALSE(Flange().FlangeNodes.IsDim());
    EXPECT_FALSE(InsertFlangeNode(std::nullopt)) << "a circle has no nodes";
    UndoDataChange();
    EXPECT_EQ(Flange().IsCircular, kFalse);
    EXPECT_EQ(Flange().FlangeNodes.UBound(), 4);

    ASSERT_TRUE(StoreFlangeGeometry(true));
    ASSERT_TRUE(StoreFlangeGeometry(false));
    EXPECT_FALSE(Flange().FlangeNodes.IsDim());
    EXPECT_EQ(Flange().FlangeDia, 0.7f) << "the diameter stays in the record";
}

// A material the table lacks, as a project file may hold it, stays when the
// other part's material is chosen: the form's list for it shows no choice.
TEST_F(CouplingEditsTest, EachCouplingMaterialIsStoredOnItsOwn)
{
    Bolts().iMat = 7;
    ASSERT_TRUE(StoreFlangeMaterial(2));
    EXPECT_EQ(Flange().iMat, 2);
    EXPECT_EQ(Bolts().iMat, 7);
    EXPECT_EQ(UndoCopy.RudderData.Coupling.Flange.iMat, 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(StoreFlangeMaterial(2)) << "the material it holds stores nothing";
}

TEST_F(CouplingEditsTest, FlangeValuesAndTheirRefusals)
{
    ASSERT_TRUE(StoreFlangeMaterial(2));
    ASSERT_TRUE(StoreBoltMaterial(3));
    EXPECT_EQ(Flange().iMat, 2);
    EXPECT_EQ(Bolts().iMat, 3);
    ASSERT_TRUE(StoreFlangeLockKey(true));
    ASSERT_TRUE(StoreFlangeWelded(true));
    ASSERT_TRUE(StoreFlangeDiameter(0.8f));
    EXPECT_EQ(Flange().WithLockKey, kTrue);
    EXPECT_EQ(Flange().Welded, kTrue);
    EXPECT_EQ(Flange().FlangeDia, 0.8f);

    UndoLabel.clear();
    IsModified = kFalse;
    const TY_Rudder kept = Project;
    EXPECT_FALSE(StoreBoltMaterial(4));
    EXPECT_FALSE(StoreFlangeDiameter(-0.1f));
    EXPECT_FALSE(StoreFlangeDiameter(kNaN));
    EXPECT_FALSE(StoreFlangeNode(1, {kNaN, 0}));
    EXPECT_FALSE(StoreFlangeNode(1, {0, 2000}));
    EXPECT_FALSE(StoreBoltDiameter(-1));
    ExpectUnchanged(kept);
    EXPECT_EQ(ui.boxes.size(), 6u);
}

TEST_F(CouplingEditsTest, FlangeNodeInsertAndDelete)
{
    ASSERT_TRUE(StoreFlangeNode(2, {0.1f, 0.6f}));
    EXPECT_EQ(Flange().FlangeNodes(2), (TY_PointUV{0.1f, 0.6f}));

    // The typing shown in the current row goes with the insertion.
    ASSERT_TRUE(InsertFlangeNode(TY_PointUV{0.2f, 0.6f}));
    EXPECT_EQ(UndoLabel, "Nodes flange data changes");
    EXPECT_EQ(UndoCopy.RudderData.Coupling.Flange.FlangeNodes(2), (TY_PointUV{0.1f, 0.6f}));
    EXPECT_EQ(Flange().FlangeNodes.UBound(), 5);
    EXPECT_EQ(Flange().FlangeNodes(2), (TY_PointUV{0.2f, 0.6f}));
    EXPECT_EQ(Flange().FlangeNodes(3), (TY_PointUV{0.2f, 0.6f}));
    EXPECT_EQ(Flange().CurFlangeNode, 3);

    // None current: the nodes are kept and the copy of the last follows it.
    SetCurrentFlangeNode(0);
    ASSERT_TRUE(InsertFlangeNode(std::nullopt));
    EXPECT_EQ(Flange().FlangeNodes.UBound(), 6);
    EXPECT_EQ(Flange().FlangeNodes(6), (TY_PointUV{0, -0.5f}));
    EXPECT_EQ(Flange().CurFlangeNode, 6);

    ASSERT_TRUE(DeleteCurrentFlangeNode(std::nullopt));
    EXPECT_EQ(Flange().FlangeNodes.UBound(), 5);
    EXPECT_EQ(Flange().CurFlangeNode, 5);
    SetCurrentFlangeNode(0);
    EXPECT_FALSE(DeleteCurrentFlangeNode(std::nullopt));

    Flange().FlangeNodes.Erase();
    ASSERT_TRUE(InsertFlangeNode(std::nullopt));
    EXPECT_EQ(Flange().FlangeNodes.UBound(), 1);
    EXPECT_EQ(Flange().FlangeNodes(1), (TY_PointUV{0, 0}));
    EXPECT_EQ(Flange().CurFlangeNode, 1);
}

// ---- Bolts

TEST_F(CouplingEditsTest, SwitchingTheFormKeepsTheBoltInPlace)
{
    SetCartesianBolts({{0.123f, -0.456f}, {0.3f, 0.1f}});
    Bolts().BoltsByCount = kTrue;
    ASSERT_TRUE(StoreBoltForm(1, true));
    EXPECT_EQ(Bolts().PolarCoordinates(1), kTrue);
    EXPECT_NEAR(Bolts().NodeRT(1).v, 360 - 74.9045f, 1e-3);
    EXPECT_FALSE(StoreBoltForm(1, true)) << "already polar";
    ASSERT_TRUE(StoreBoltForm(1, false));
    EXPECT_EQ(Bolts().PolarCoordinates(1), kFalse);
    EXPECT_NEAR(Bolts().Nodexy(1).u, 0.123f, 1e-3);
    EXPECT_NEAR(Bolts().Nodexy(1).v, -0.456f, 1e-3);
    EXPECT_EQ(Bolts().BoltsByCount, kTrue) << "the form alone keeps the generated circle";

    ASSERT_TRUE(StoreBolt(2, {false, {0.35f, 0.1f}}));
    EXPECT_EQ(Bolts().BoltsByCount, kFalse) << "a moved bolt ends it";
    EXPECT_EQ(UndoLabel, "Flange data changes");
}

TEST_F(CouplingEditsTest, RefusedBoltEntriesChangeNothing)
{
    SetCartesianBolts({{0.3f, 0}});
    const TY_Rudder before = Project;
    const BoltEntry refused[] = {{false, {kNaN, 0}}, {false, {0, 1500}}, {true, {-0.2f, 30}},
                                 {true, {0.2f, kNaN}}};
    for (const BoltEntry& entry : refused) {
        EXPECT_FALSE(StoreBolt(1, entry));
        EXPECT_FALSE(InsertBolt(entry));
    }
    ExpectUnchanged(before);
    EXPECT_EQ(ui.boxes.size(), 8u);
}

TEST_F(CouplingEditsTest, BoltInsertAndDeleteMoveTheThreeArraysTogether)
{
    SetCartesianBolts({{0.1f, 0}, {0.2f, 0}, {0.3f, 0}});
    Bolts().CurBolt = 2;
    Bolts().BoltsByCount = kTrue;
    ASSERT_TRUE(InsertBolt(std::nullopt));
    EXPECT_EQ(UndoLabel, "Bolts data changes");
    EXPECT_EQ(BoltCount(), 4);
    EXPECT_TRUE(ArraysInStep());
    EXPECT_EQ(Bolts().Nodexy(3), (TY_PointUV{0.2f, 0}));
    EXPECT_EQ(Bolts().CurBolt, 3);
    EXPECT_EQ(Bolts().BoltsByCount, kFalse);

    ASSERT_TRUE(DeleteCurrentBolt(std::nullopt));
    ASSERT_TRUE(DeleteCurrentBolt(std::nullopt));
    EXPECT_EQ(BoltCount(), 2);
    EXPECT_TRUE(ArraysInStep());
    EXPECT_EQ(Bolts().Nodexy(2), (TY_PointUV{0.2f, 0}));
    EXPECT_EQ(Bolts().CurBolt, 2);

    ASSERT_TRUE(DeleteCurrentBolt(std::nullopt));
    ASSERT_TRUE(DeleteCurrentBolt(std::nullopt));
    EXPECT_EQ(BoltCount(), 0);
    EXPECT_EQ(Bolts().CurBolt, 0);
    EXPECT_FALSE(DeleteCurrentBolt(std::nullopt));

    ASSERT_TRUE(InsertBolt(std::nullopt));
    EXPECT_EQ(BoltCount(), 1);
    EXPECT_TRUE(ArraysInStep());
    EXPECT_EQ(BoltEntryOf(Bolts(), 1).polar, false);
    EXPECT_EQ(Bolts().Nodexy(1), (TY_PointUV{0, 0}));
}

// A refused edit of any part leaves the undo step made before it, so that
// Undo still takes back that step.
TEST_F(CouplingEditsTest, ARefusedEditKeepsTheUndoStepBeforeIt)
{
    SetCartesianBolts({{0.3f, 0}});
    Flange().FlangeDia = 0.5f;
    ASSERT_TRUE(StoreFlangeDiameter(0.8f));
    const TY_Rudder undo = UndoCopy;
    const TY_Rudder before = Project;
    const std::function<bool()> refused[] = {
        [] { return StoreConeDimension(kConeDu, -1); },
        [] { return StoreConeMaterial(9); },
        [] { return StoreBoltMaterial(9); },
        [] { return StoreFlangeDiameter(kNaN); },
        [] { return StoreFlangeNode(1, {0, 2000}); },
        [] { return InsertFlangeNode(TY_PointUV{kNaN, 0}); },
        [] { return StoreBolt(1, {true, {-1, 0}}); },
        [] { return DeleteCurrentBolt(BoltEntry{false, {0, 1500}}); },
        [] { return StoreBoltDiameter(20000); },
        [] { return GenerateBoltCircle({4, 0, 0}); },
    };
    for (const auto& edit : refused)
        EXPECT_FALSE(edit());
    EXPECT_EQ(ui.boxes.size(), std::size(refused));
    EXPECT_TRUE(Project == before);
    EXPECT_TRUE(UndoCopy == undo);
    EXPECT_EQ(UndoLabel, "Flange data changes");
    UndoDataChange();
    EXPECT_EQ(Flange().FlangeDia, 0.5f);
}

// ---- Circle of bolts

TEST_F(CouplingEditsTest, FourBoltsOnAHalfMetreCircle)
{
    SetCartesianBolts({{0.1f, 0}, {0.2f, 0}, {0.3f, 0}, {0.4f, 0}, {0.5f, 0}});
    GenerateCircle(4, 0, 0.5f);
    EXPECT_EQ(UndoLabel, "Flange data changes");
    EXPECT_EQ(UndoCopy.RudderData.Coupling.Flange.Bolts.Nodexy.UBound(), 5);
    ASSERT_EQ(BoltCount(), 4);
    EXPECT_TRUE(ArraysInStep());
    const TY_PointUV xy[] = {{0.25f, 0}, {0, 0.25f}, {-0.25f, 0}, {0, -0.25f}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Bolts().PolarCoordinates(k), kTrue) << k;
        EXPECT_EQ(Bolts().NodeRT(k), (TY_PointUV{0.25f, 90.0f * Single(k - 1)})) << k;
        EXPECT_NEAR(Bolts().Nodexy(k).u, xy[k - 1].u, 1e-6) << k;
        EXPECT_NEAR(Bolts().Nodexy(k).v, xy[k - 1].v, 1e-6) << k;
    }
    EXPECT_EQ(Bolts().BoltsByCount, kTrue);
    EXPECT_EQ(Bolts().CurBolt, 0);
    EXPECT_EQ(Bolts().Reserved, 0) << "the pitch is not stored in a whole number";

    // Insert right after keeps the circle and appends after its last bolt.
    ASSERT_TRUE(InsertBolt(std::nullopt));
    ASSERT_EQ(BoltCount(), 5);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Bolts().NodeRT(k), (TY_PointUV{0.25f, 90.0f * Single(k - 1)})) << k;
    EXPECT_EQ(Bolts().CurBolt, 5);
    EXPECT_EQ(Bolts().BoltsByCount, kFalse);
}

TEST_F(CouplingEditsTest, CircleAnglesAccumulateFromTheStart)
{
    const struct {
        Integer count;
        Single start;
        std::vector<Single> angles;
    } cases[] = {
        {3, 30, {30, 150, 270}},
        {4, 350, {350, 440, 530, 620}},
        {1, 15, {15}},
    };
    for (const auto& c : cases) {
        const std::vector<TY_PointUV> circle = BoltCircle(c.count, c.start, 1);
        ASSERT_EQ(circle.size(), c.angles.size()) << c.count;
        for (size_t i = 0; i < circle.size(); ++i) {
            EXPECT_FLOAT_EQ(circle[i].v, c.angles[i]) << c.count << " bolt " << i + 1;
            EXPECT_FLOAT_EQ(circle[i].u, 0.5f);
        }
    }
    const std::vector<TY_PointUV> seven = BoltCircle(7, 0, 1);
    EXPECT_NEAR(seven.back().v, 308.571f, 1e-3);
    EXPECT_TRUE(BoltCircle(0, 0, 1).empty());
}

// A count with a fraction was once rounded (2.5 gave 2 bolts); it is now
// refused with the others no circle has. Whole counts from 1 to 100 and
// start angles within a turn either way give their circle.
TEST_F(CouplingEditsTest, CircleOfAWholeCountFromAStartWithinATurn)
{
    const struct {
        Single count;
        Single start;
    } cases[] = {{1, 0}, {100, 360}, {4, -360}, {3, 30.5f}};
    for (const auto& c : cases) {
        GenerateCircle(c.count, c.start, 1);
        EXPECT_EQ(BoltCount(), Integer(c.count)) << c.count;
        EXPECT_EQ(Bolts().BoltsNb, Integer(c.count)) << c.count;
        EXPECT_EQ(Bolts().NodeRT(1).v, c.start) << c.count;
    }
}

// Values that give no circle are refused with a message naming the field,
// and the bolts stay where they are.
TEST_F(CouplingEditsTest, ValuesThatGiveNoCircleChangeNothing)
{
    const Single inf = std::numeric_limits<Single>::infinity();
    const struct {
        BoltCircleValues values;
        QString message;
    } cases[] = {
        {{0.4f, 0, 0.5f}, "Number of bolts must be a whole number from 1 to 100."},
        {{2.5f, 0, 0.5f}, "Number of bolts must be a whole number from 1 to 100."},
        {{101, 0, 0.5f}, "Number of bolts must be a whole number from 1 to 100."},
        {{-1, 0, 0.5f}, "Number of bolts must be a whole number from 1 to 100."},
        {{kNaN, 0, 0.5f}, "Number of bolts must be a whole number from 1 to 100."},
        {{4, kNaN, 0.5f}, "Start angle between the center of the first bolt and 0x axis must be a number from -360 to 360 degrees."},
        {{4, inf, 0.5f}, "Start angle between the center of the first bolt and 0x axis must be a number from -360 to 360 degrees."},
        // Far from 0 a single's steps outgrow the pitch and the bolts stack.
        {{4, 1e9f, 0.5f}, "Start angle between the center of the first bolt and 0x axis must be a number from -360 to 360 degrees."},
        {{4, -360.5f, 0.5f}, "Start angle between the center of the first bolt and 0x axis must be a number from -360 to 360 degrees."},
        {{4, 0, -1}, "Bolts arrangement diameter must be a number above 0 and at most 1 000 m."},
        {{4, 0, kNaN}, "Bolts arrangement diameter must be a number above 0 and at most 1 000 m."},
        {{4, 0, 1001}, "Bolts arrangement diameter must be a number above 0 and at most 1 000 m."},
        {{8, 0, 0.002f},
         "The bolts arrangement diameter is too small for 8 bolts: they would lie less than 1 mm apart. "
         "A diameter of 0.008 m or more keeps them apart."},
        // 1.8 mm apart on the circle, but both kept at the axis, each
        // coordinate being under a millimetre.
        {{2, 45, 0.0018f},
         "The bolts arrangement diameter is too small for 2 bolts: they would lie less than 1 mm apart. "
         "A diameter of 0.003 m or more keeps them apart."},
    };
    SetCartesianBolts({{0.1f, 0}, {0.2f, 0}});
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        ui.boxes.clear();
        EXPECT_EQ(BoltCircleProblem(c.values), c.message);
        EXPECT_FALSE(GenerateBoltCircle(c.values)) << c.message.toStdString();
        ASSERT_EQ(ui.boxes.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(ui.boxes.front().text, c.message);
        ExpectUnchanged(before);
    }
}

// The diameter a refusal names keeps the bolts a millimetre apart where
// they are kept, whatever the start angle.
TEST_F(CouplingEditsTest, TheDiameterARefusalNamesKeepsTheBoltsApart)
{
    const struct {
        Integer count;
        double apart;
    } cases[] = {{2, 0.003}, {3, 0.004}, {8, 0.008}, {100, 0.096}};
    for (const auto& c : cases) {
        EXPECT_TRUE(BoltCircleProblem({Single(c.count), 0, 0.001f})
                        .endsWith(QStringLiteral("A diameter of %1 m or more keeps them apart.").arg(c.apart)))
            << c.count;
        for (int angle = -360; angle <= 360; ++angle)
            EXPECT_TRUE(BoltCircleProblem({Single(c.count), Single(angle), Single(c.apart)}).isEmpty())
                << c.count << " bolts from " << angle;
    }
}

// OK on the circle the dialog opened with, the bolts lying on it, once
// made the circle again and moved bolts in their last digits; now it
// stores nothing. Any value changed, or bolts spaced unevenly on the
// circle, still give a new circle.
TEST_F(CouplingEditsTest, TheCircleTheBoltsFormStoresNothing)
{
    GenerateCircle(8, 22.45f, 0.66f);
    UndoLabel.clear();
    IsModified = kFalse;
    const TY_Rudder before = Project;
    const BoltCircleValues opened = BoltCircleValuesOf(Bolts());
    EXPECT_TRUE(GenerateBoltCircle(opened));
    ExpectUnchanged(before);

    BoltCircleValues wider = opened;
    wider.diameter += 0.001f;
    EXPECT_TRUE(GenerateBoltCircle(wider));
    EXPECT_EQ(UndoLabel, "Flange data changes");
    EXPECT_FLOAT_EQ(Bolts().NodeRT(5).u, wider.diameter / 2);

    // Bolt 3 moved along the circle: the bolts still give that circle.
    ASSERT_TRUE(StoreBolt(3, {true, {Bolts().NodeRT(3).u, Bolts().NodeRT(3).v + 10}}));
    UndoLabel.clear();
    EXPECT_TRUE(GenerateBoltCircle(BoltCircleValuesOf(Bolts())));
    EXPECT_EQ(UndoLabel, "Flange data changes");
    EXPECT_FLOAT_EQ(Bolts().NodeRT(3).v, 22.45f + 90);
}

TEST_F(CouplingEditsTest, ACircleOfNoBoltsChangesNothing)
{
    SetCartesianBolts({{0.1f, 0}});
    const TY_Rudder before = Project;
    EXPECT_FALSE(GenerateBoltCircle({0, 0, 0.5f}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes.front().text, "Number of bolts must be a whole number from 1 to 100.");
    ExpectUnchanged(before);
}

// Every bolt a circle stores is one its row takes again, and one the
// opening does not name: 8 bolts from 315 degrees lie at 315 to 630.
TEST_F(CouplingEditsTest, EveryBoltOfACircleIsOneItsRowTakes)
{
    const struct {
        Single count, startAngle;
    } cases[] = {{8, 315}, {8, 360}, {100, 360}, {7, -360}, {1, 360}, {3, 359.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " bolts from " << c.startAngle);
        ASSERT_TRUE(GenerateBoltCircle({c.count, c.startAngle, 0.5f}));
        ASSERT_EQ(BoltCount(), int(c.count));
        for (Integer k = 1; k <= BoltCount(); ++k) {
            const BoltEntry entry = BoltEntryOf(Bolts(), k);
            EXPECT_TRUE(entry.polar);
            EXPECT_EQ(BoltEntryProblem(k, entry), "") << "bolt " << k;
        }
        EXPECT_NEAR(Bolts().NodeRT(Integer(c.count)).v, c.startAngle + (c.count - 1) * 360 / c.count, 0.01);
        EXPECT_TRUE(ValuesOutOfRange(Project.ShipData, Project.RudderData).empty());
    }
    EXPECT_TRUE(ui.boxes.empty());
}

// A diameter of 0 once put every bolt at the axis, stacked, without a word.
TEST_F(CouplingEditsTest, ACircleOfZeroDiameterIsRefused)
{
    SetCartesianBolts({{0.25f, 0}, {-0.25f, 0}});
    const TY_Rudder before = Project;
    EXPECT_FALSE(GenerateBoltCircle({3, 45, 0}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes.front().text, "Bolts arrangement diameter must be a number above 0 and at most 1 000 m.");
    ExpectUnchanged(before);
}

// The file keeps no circle: the dialog reads the circle off the bolts.
TEST_F(CouplingEditsTest, TheBoltsGiveTheCircleTheyLieOn)
{
    GenerateCircle(4, 350, 0.5f);
    BoltCircleValues values = BoltCircleValuesOf(Bolts());
    EXPECT_EQ(values.count, 4);
    EXPECT_EQ(values.startAngle, 350) << "the first bolt's angle as entered";
    EXPECT_FLOAT_EQ(values.diameter, 0.5f);

    // Entered by x, y to the millimetre: still one circle, of radius 0.33 m.
    SetCartesianBolts({{0.305f, 0.126f}, {-0.126f, 0.305f}, {-0.305f, -0.126f}, {0.126f, -0.305f}});
    values = BoltCircleValuesOf(Bolts());
    EXPECT_EQ(values.count, 4);
    EXPECT_NEAR(values.startAngle, 22.446f, 0.001f);
    EXPECT_NEAR(values.diameter, 0.66f, 1e-5f);

    // A bolt 1 mm off the circle still lies on it; 2 mm off, not.
    SetCartesianBolts({{0.25f, 0}, {0, 0.25f}, {-0.251f, 0}, {0, -0.25f}});
    EXPECT_NEAR(BoltCircleValuesOf(Bolts()).diameter, 0.5005f, 1e-5f);
    SetCartesianBolts({{0.25f, 0}, {0, 0.25f}, {-0.253f, 0}, {0, -0.25f}});
    values = BoltCircleValuesOf(Bolts());
    EXPECT_EQ(values.count, 4) << "the count of the bolts is still shown";
    EXPECT_TRUE(std::isnan(values.startAngle));
    EXPECT_TRUE(std::isnan(values.diameter));

    // Bolts at the axis lie on no circle; no bolts give no values at all.
    SetCartesianBolts({{0, 0}, {0, 0}});
    EXPECT_TRUE(std::isnan(BoltCircleValuesOf(Bolts()).diameter));
    const BoltCircleValues none = BoltCircleValuesOf(TY_Bolts{});
    EXPECT_TRUE(std::isnan(none.count) && std::isnan(none.startAngle) && std::isnan(none.diameter));
}

}  // namespace
