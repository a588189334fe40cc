// The program's Compute on its project: the stored values a run brings up to
// date are named, the project shows it has changes to save, and one Undo
// gives back what it held; a run that changes nothing a save writes leaves
// the project as it was.
#include "kernel/ProjectComputation.h"

#include "core/DisplayState.h"
#include "core/RudderFileWriter.h"

#include "FixtureEditTest.h"

namespace {

// The project as a save writes it.
QByteArray SavedText(const TY_Rudder& project)
{
    QByteArray text;
    RudderFileWriter writer(text);
    writer.WriteShipData(project.ShipData);
    writer.WriteRudderSections(project.RudderData);
    return text;
}

class ProjectComputationTest : public FixtureEditTest {
protected:
    void Compute()
    {
        results = TY_ResRudder{};
        ChooseAllAssessments(results);
        RunProjectComputation(results);
    }

    QString LastCall(const QString& prefix) const
    {
        for (auto it = ui.calls.crbegin(); it != ui.calls.crend(); ++it)
            if (it->startsWith(prefix))
                return *it;
        return QString();
    }

    TY_ResRudder results;
};

}  // namespace

// The values a run updates in the fixtures, each named with what the file
// held and what a save now writes.
TEST_F(ProjectComputationTest, ARunNamesTheStoredValuesItUpdated)
{
    struct Case {
        QString fixture;
        std::function<void(TY_Rudder&)> change;
        QStringList lines;
    };
    const Case cases[] = {
        {"semispade_cargo_120m.rud", [](TY_Rudder& p) { p.RudderData.DC.HornBeam.Value = 2.1e8f; },
         {"The computation updated Spring from 2.1E+08 N/m to 2.289311E+07 N/m.",
          "The computation updated the torsion lever of horn section S 1 from 0 m to 0.5276935 m."}},
        {"inland_cargo_110m.rud", [](TY_Rudder& p) { p.RudderData.DC.BBlad(1).Inertia = 42000; },
         {"The computation updated J10 from 42000 cm4 to 168668.9 cm4."}},
        {"coaster_3bearing_ice.rud", [](TY_Rudder& p) { p.RudderData.NbPintles = 1; },
         {"The computation updated the number of pintles from 1 to 2, the number of the rudder type."}},
        {"spade_container_200m.rud",
         [](TY_Rudder& p) {
             p.RudderData.Coupling.Cone.WithLockKey = kTrue;
             p.RudderData.Coupling.Cone.WithKey = kTrue;
         },
         {"The computation updated the key of the cone coupling from YES to NO, as its lock key gives."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture.toStdString());
        Open(c.fixture);
        if (c.change)
            c.change(Project);
        const TY_Rudder before = Project;
        Compute();
        for (const QString& line : c.lines)
            EXPECT_TRUE(ui.errorList.contains(line)) << qPrintable(line + "\nin\n" + ui.errorList.join('\n'));
        EXPECT_EQ(IsModified, kTrue);
        EXPECT_EQ(UndoLabel, kRunUpdatesLabel);
        EXPECT_TRUE(UndoCopy == before);
        // The results stay available.
        EXPECT_EQ(LastCall("RefreshMenuButt4Results"), "RefreshMenuButt4Results: -1|-1");

        UndoDataChange();
        EXPECT_EQ(SavedText(Project), SavedText(before));
    }
}

// Every fixture: the run marks the project modified exactly when a save
// would write something else than before it, and then names what; a second
// run has nothing left to update.
TEST_F(ProjectComputationTest, ARunThatChangesWhatASaveWritesSaysSo)
{
    for (const QString& fixture : FixtureFileNames()) {
        SCOPED_TRACE(fixture.toStdString());
        Open(fixture);
        const QByteArray before = SavedText(Project);
        Compute();
        const bool changed = SavedText(Project) != before;
        EXPECT_EQ(IsModified != kFalse, changed);
        EXPECT_EQ(UndoLabel.isEmpty(), !changed);
        EXPECT_EQ(ui.errorList.filter(QStringLiteral("The computation updated")).isEmpty(), !changed)
            << qPrintable(ui.errorList.join('\n'));

        IsModified = kFalse;
        UndoLabel.clear();
        const QByteArray updated = SavedText(Project);
        Compute();
        EXPECT_EQ(SavedText(Project), updated);
        EXPECT_EQ(IsModified, kFalse);
        EXPECT_TRUE(UndoLabel.isEmpty());
    }
}
