// The blade data derived from the contour and stiffeners (the stiffeners'
// cut lines, the plates and whether they fit the blade) are the project's:
// every edit of the geometry, every Undo and every opening leaves them as a
// fresh derivation gives them, so that drawings and pages only draw them.
#include "EditTest.h"

#include "core/DisplayState.h"
#include "core/RudderFile.h"
#include "kernel/BladeNodeEdits.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/StiffenerEdits.h"

#include <QDir>

#include <functional>

namespace {

// The project's derived blade data equal a fresh derivation: the cut lines
// always, the plates whenever they count as fitting the blade.
void ExpectBladeDataDerived(const std::string& where)
{
    const TY_RudderData& stored = Project.RudderData;
    // Derived on a copy, so the check leaves the project as the edit left it.
    TY_Blade cut = stored.Blade;
    ComputeCutLines(cut);
    EXPECT_TRUE(cut.Stiffeners == stored.Blade.Stiffeners) << where << ": cut lines";
    // Plates that do not count as fitting the blade are not expected to match, so the check ends
    // with the cut lines.
    if (!stored.Blade.PlatesFitBlade)
        return;
    TY_RudderData fresh = stored;
    PrepareBladeForUse(fresh);
    EXPECT_TRUE(fresh.Blade.Plates == stored.Blade.Plates) << where << ": plates";
    // Whether the contour is closed is compared as well, since one of the edits moves the last
    // node away.
    EXPECT_EQ(fresh.IsBladeClosed, stored.IsBladeClosed) << where;
}

// The name only appears in failure messages. The function works on the global Project and returns
// whether the edit was stored, so a file must be open before it runs.
struct GeometryEdit {
    const char* name;
    std::function<bool()> apply;
};

// Returns a shifted copy of the node, u changed and v kept; the project changes only when the
// caller stores it.
TY_PointUV MovedNode(Integer number, Single du)
{
    TY_PointUV node = Project.RudderData.Blade.Contour.Nodes(number);
    node.u += du;
    return node;
}

StiffenerValues ValuesOf(Integer number)
{
    const TY_Stiffener& stiffener = Project.RudderData.Blade.Stiffeners(number);
    return {stiffener.Orientation, stiffener.Position, stiffener.Angle};
}

// The edits use node 2 and stiffener 1, so each fixture needs both. They read the project when
// they are applied, not when this list is built.
std::vector<GeometryEdit> GeometryEdits()
{
    return {
        {"a node moved", [] { return StoreBladeNode(2, MovedNode(2, 0.01f)); }},
        {"the last node moved, opening the contour",
         [] {
             // Looked up when the edit runs, because each fixture has its own number of nodes.
             const Integer last = Project.RudderData.Blade.Contour.Nodes.UBound();
             return StoreBladeNode(last, MovedNode(last, 0.05f));
         }},
        {"a node inserted",
         [] {
             // The insertion takes no node number and works from the current node, so that is set
             // first.
             SetCurrentBladeNode(2);
             return InsertBladeNode(std::nullopt);
         }},
        {"a node deleted",
         [] {
             SetCurrentBladeNode(2);
             return DeleteCurrentBladeNode(std::nullopt);
         }},
        {"a stiffener moved",
         [] {
             // Starts from the stored values, so the orientation and the angle stay as they were
             // and only the position changes.
             StiffenerValues values = ValuesOf(1);
             values.Position += 0.05f;
             return StoreStiffener(1, values);
         }},
        {"a stiffener made almost vertical with a lean",
         [] { return StoreStiffener(1, {kAlmostVerticalStiffener, Project.RudderData.X, 5}); }},
        {"a stiffener inserted",
         [] {
             // As with the nodes, the current stiffener tells the insertion where to work.
             SetCurrentStiffener(1);
             return InsertStiffener(std::nullopt);
         }},
        {"a stiffener deleted",
         [] {
             SetCurrentStiffener(1);
             return DeleteCurrentStiffener(std::nullopt);
         }},
    };
}

class BladeDataDerivedTest : public EditTest {
protected:
    static QStringList FixtureFiles()
    {
        // Sorted by name, so the fixtures run in the same order each time.
        return QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name);
    }
    static bool Open(const QString& name)
    {
        // Opens straight into the global Project, replacing what the previous edit left. Only a
        // result above 0 counts as opened.
        return OpenRudderFile(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(name), Project) > 0;
    }
};

TEST_F(BladeDataDerivedTest, AfterEveryGeometryEditUndoAndOpening)
{
    // Filled once for the whole run, not again for each file or edit.
    ui.boxAnswers.assign(64, MsgAnswer::No);
    const QStringList files = FixtureFiles();
    // With no fixture the loops below would not run, and the test would pass without having
    // checked anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const std::string name = file.toStdString();
        for (const GeometryEdit& edit : GeometryEdits()) {
            // The file is opened again for every edit, so each one starts from the fixture and not
            // from the result of the edit before.
            ASSERT_TRUE(Open(file)) << name;
            // The edits address stiffener 1, which needs the array to be dimensioned.
            ASSERT_TRUE(Project.RudderData.Blade.Stiffeners.IsDim()) << name;
            ExpectBladeDataDerived(name + ", opened");
            // A refused edit has to stop the test: nothing would have changed, and the Undo below
            // would have no step of this edit to take back.
            ASSERT_TRUE(edit.apply()) << name << ", " << edit.name;
            ExpectBladeDataDerived(name + ", " + edit.name);
            // The derived data are checked once more after this, because taking the edit back must
            // restore them along with the geometry.
            UndoDataChange();
            ExpectBladeDataDerived(name + ", " + edit.name + " undone");
        }
    }
}

}  // namespace
