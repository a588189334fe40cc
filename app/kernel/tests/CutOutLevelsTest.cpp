// The blade's cut-out levels follow every edit they depend on (the rudder
// type, the stock axis, the contour's nodes) in the same undo step: the
// project in memory holds the levels it has once saved and opened again,
// and Undo brings back the levels with the edit.
#include "DriverTestSupport.h"
#include "EditTest.h"

#include "core/DisplayState.h"
#include "core/RudderFile.h"
#include "kernel/BladeNodeEdits.h"
#include "kernel/BladePreparation.h"
#include "kernel/GenDataEdits.h"
#include "kernel/ProjectOpening.h"
#include "kernel/StockEdits.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

namespace {

// The coaster is a rudder of type 2 whose stock axis, at x = 2.05 m, crosses
// its blade at z = 0, 1.9, 2.4 and 4.2 m.
const QString kCoaster = QStringLiteral("coaster_3bearing_ice.rud");

struct Levels {
    Single zCutLow = 0;
    Single zCutUp = 0;
    Single hCutLow = 0;
    Single hCutUp = 0;
    bool operator==(const Levels&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Levels& l)
{
    return out << l.zCutLow << " " << l.zCutUp << " " << l.hCutLow << " " << l.hCutUp;
}

Levels LevelsOf(const TY_Rudder& project)
{
    const TY_BladeContour& c = project.RudderData.Blade.Contour;
    return {c.ZCutLow, c.ZCutUp, c.HCutLow, c.HCutUp};
}

// The levels as the crossings give them, their differences in single
// precision.
void ExpectLevels(const Levels& actual, const Levels& expected)
{
    EXPECT_NEAR(actual.zCutLow, expected.zCutLow, 1e-6) << actual;
    EXPECT_NEAR(actual.zCutUp, expected.zCutUp, 1e-6) << actual;
    EXPECT_NEAR(actual.hCutLow, expected.hCutLow, 1e-6) << actual;
    EXPECT_NEAR(actual.hCutUp, expected.hCutUp, 1e-6) << actual;
}

class CutOutLevelsTest : public EditTest {
protected:
    // The levels of the project once saved and opened again.
    Levels LevelsReopened()
    {
        QString path = QDir(folder_.path()).filePath(QStringLiteral("saved.rud"));
        EXPECT_TRUE(SaveRudderFileAs(path, QString(), Project, kFalse));
        TY_Rudder reopened;
        EXPECT_GT(OpenRudderFile(path, reopened), 0);
        return LevelsOf(reopened);
    }

private:
    QTemporaryDir folder_;
};

TEST_F(CutOutLevelsTest, EveryEditTheLevelsDependOnKeepsThoseOfTheSavedProject)
{
    const struct {
        const char* edit;
        std::function<bool()> apply;
        Levels expected;
    } cases[] = {
        // Type 4 takes the fourth crossing as its upper cut-out. The levels
        // once stayed those of type 2 until the project was opened again.
        {"rudder type 2 to 4",
         [] { return StoreGenDataChoice(GenDataChoice::RudderType, 4); },
         {1.9f, 4.2f, 0.5f, 0}},
        // A spade rudder's axis crosses no cut-out.
        {"rudder type 2 to 6",
         [] { return StoreGenDataChoice(GenDataChoice::RudderType, 6); },
         {}},
        {"stock axis moved past the cut-out",
         [] { return StoreStockNumber(StockNumber::AxisX, 1, 1); },
         {}},
        {"cut-out's lower corner lowered",
         [] { return StoreBladeNode(3, {2.35f, 1.7f}); },
         {1.8f, 0, 0.6f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        ASSERT_TRUE(LoadFixture(kCoaster, Project));
        UndoLabel.clear();
        IsModified = kFalse;
        const Levels before = LevelsOf(Project);
        ExpectLevels(before, {1.9f, 0, 0.5f, 0});

        ASSERT_TRUE(c.apply());
        const Levels after = LevelsOf(Project);
        ExpectLevels(after, c.expected);
        EXPECT_EQ(after, LevelsReopened());

        UndoDataChange();
        EXPECT_EQ(LevelsOf(Project), before) << "one undo step";
    }
}

// Closing a contour left open adds the edge the axis may cross: the levels
// follow the closed contour at once, as they do once it is opened again.
TEST_F(CutOutLevelsTest, ClosingTheContourGivesTheLevelsOfTheClosedContour)
{
    ASSERT_TRUE(LoadFixture(kCoaster, Project));
    TY_RudderData& rudder = Project.RudderData;
    // The same blade, open along its bottom edge.
    ZArray<TY_PointUV>& nodes = rudder.Blade.Contour.Nodes;
    const ZArray<TY_PointUV> closed = nodes;
    nodes.ReDim(1, closed.UBound() - 1);
    for (int i = 1; i <= nodes.UBound(); ++i)
        nodes(i) = closed(i + 1);
    UpdateContourFields(rudder, kFalse);
    ASSERT_EQ(LevelsOf(Project), Levels{}) << "open, the axis crosses it three times";

    ui.boxAnswers.push_back(MsgAnswer::Yes);
    PrepareBladeForUse(rudder);
    ASSERT_EQ(rudder.IsBladeClosed, kTrue);
    ExpectLevels(LevelsOf(Project), {1.9f, 0, 0.5f, 0});
    EXPECT_EQ(LevelsOf(Project), LevelsReopened());
}

}  // namespace
