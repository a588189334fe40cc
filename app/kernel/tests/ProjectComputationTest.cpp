// The program's Compute on its project: the derived values a file keeps that
// an Undo gave back as the file held them are brought up to date before the
// run, named, the project shows it has changes to save, and one Undo gives
// back what it held; a run right after an opening or an edit changes
// nothing.
#include "kernel/ProjectComputation.h"

#include "core/DisplayState.h"
#include "core/RudderFile.h"
#include "kernel/DCModelRows.h"
#include "kernel/LinkedValues.h"
#include "kernel/PlateEdits.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectOpening.h"
#include "kernel/StiffenerEdits.h"
#include "kernel/StockEdits.h"

#include "FixtureEditTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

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

// The derived values held as a file held them (an Undo of the opening's
// repair gives them back so), each named with what the file held and what
// a save now writes.
TEST_F(ProjectComputationTest, ARunNamesTheHeldValuesItBringsUpToDate)
{
    struct Case {
        QString fixture;
        std::function<void(TY_Rudder&)> change;
        QStringList lines;
    };
    const Case cases[] = {
        {"semispade_cargo_120m.rud", [](TY_Rudder& p) { p.RudderData.DC.HornBeam.Value = 2.1e8f; },
         {"The computation updated Spring from 2.1E+08 N/m to 2.289311E+07 N/m."}},
        {"semispade_cargo_120m.rud", [](TY_Rudder& p) { p.RudderData.Horn.HornSectH(1).HornSecValue3 = 0; },
         {"The computation updated the torsion lever of horizontal horn section S 1 from 0 m to 0.5276935 m."}},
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

// A file written before the torsion levers were derived (each 0): the
// opening names the levers it brings up to date; after the user's edit of a
// stock diameter a run changes nothing, so Undo gives the diameter back; a
// second run changes nothing either.
TEST_F(ProjectComputationTest, ARunKeepsTheUsersUndoAfterTheOpeningBroughtTheLeversUpToDate)
{
    std::optional<OpeningRepair> repair;
    ASSERT_GT(OpenRudderFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/stale-levers/semispade_bulk_180m.rud"), Project,
                             &repair),
              0);
    ASSERT_TRUE(repair.has_value());
    EXPECT_EQ(repair->valuesUpdated.filter("updated the torsion lever of horizontal horn section S ").size(), 3)
        << qPrintable(repair->valuesUpdated.join('\n'));
    RecordOpeningRepair(*repair);
    const Single diameter = Project.RudderData.DSto(1);
    ASSERT_TRUE(StoreStockNumber(StockNumber::Diameter, 1, diameter + 0.01f));
    const QString label = UndoLabel;
    const TY_Rudder edited = Project;
    Compute();
    EXPECT_TRUE(ui.errorList.filter("The computation updated").isEmpty()) << qPrintable(ui.errorList.join('\n'));
    EXPECT_TRUE(Project == edited);
    EXPECT_EQ(UndoLabel, label);
    UndoProjectChange();
    EXPECT_EQ(Project.RudderData.DSto(1), diameter);
    const TY_Rudder undone = Project;
    Compute();
    EXPECT_TRUE(Project == undone);
    EXPECT_TRUE(ui.errorList.filter("The computation updated").isEmpty()) << qPrintable(ui.errorList.join('\n'));
}

// Every fixture: a run right after the opening changes nothing a save
// writes; were it to, it would mark the project modified and name what.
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

namespace {

// A file of the fixture with its stiffener at Z = 2.8 m moved to 2.6 m:
// six of its twelve stored plates fit no zone the blade gives. The torsion
// lever of its first horn section is left 0, as a file written before the
// levers were derived holds it.
QString FileWhosePlatesDoNotFit(const QTemporaryDir& folder)
{
    QFile fixture(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(QStringLiteral("semispade_cargo_120m.rud")));
    EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
    QByteArray bytes = fixture.readAll();
    for (const auto& [from, to] : {std::pair<QByteArray, QByteArray>{"\r\n 1 \t 2.8 \t 0 ", "\r\n 1 \t 2.6 \t 0 "},
                                   {" 5 \t .9 \t .5276935 \t 2.35 ", " 5 \t .9 \t 0 \t 2.35 "}}) {
        EXPECT_TRUE(bytes.contains(from)) << from.toStdString();
        bytes.replace(from, to);
    }
    const QString path = folder.filePath(QStringLiteral("plates.rud"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

}  // namespace

// A message that says Undo brings plate data back stays true whatever steps
// the program then takes on its own: a run that brings held values up to
// date (the file's torsion lever, held with the plates as the file stores
// them), a Print Data or the plate page join the step promised, and one
// Undo gives back the project as it was before it.
TEST_F(ProjectComputationTest, TheUndoAMessagePromisedSurvivesTheProgramsOwnSteps)
{
    QTemporaryDir folder;
    const QString spoiled = FileWhosePlatesDoNotFit(folder);
    const struct {
        const char* promise;
        std::function<void()> make;  // shows the promise
        bool runUpdates;             // a run then brings a held value up to date
    } promises[] = {
        {"a stiffener deleted",
         [] {
             Project.RudderData.Blade.CurStiffener = 1;
             ASSERT_TRUE(DeleteCurrentStiffener(std::nullopt));
         },
         false},
        {"the opening of a file whose plates do not fit",
         [&] {
             std::optional<OpeningRepair> repair;
             ASSERT_GT(OpenRudderFile(spoiled, Project, &repair), 0.0f);
             UndoLabel.clear();
             ASSERT_TRUE(repair.has_value());
             RecordOpeningRepair(*repair);
         },
         false},
        {"Print Data rebuilding plates held as the file stores them",
         [&] {
             std::optional<OpeningRepair> repair;
             ASSERT_GT(OpenRudderFile(spoiled, Project, &repair), 0.0f);
             Project = repair->asStored;
             UndoLabel.clear();
             ASSERT_GT(RebuildProjectPlates(), 0);
         },
         true},
    };
    const std::pair<const char*, std::function<void()>> followers[] = {
        {"a run", [this] { Compute(); }},
        {"Print Data and a run", [this] { RebuildProjectPlates(); Compute(); }},
        {"the plate page and a run", [this] { OpenPlatesPage(); Compute(); }},
    };
    for (const auto& promise : promises) {
        for (const auto& [steps, follow] : followers) {
            SCOPED_TRACE(std::string(promise.promise) + ", then " + steps);
            Open("semispade_cargo_120m.rud");
            ui.boxes.clear();
            promise.make();
            ASSERT_FALSE(ui.boxes.empty());
            EXPECT_TRUE(std::any_of(ui.boxes.begin(), ui.boxes.end(),
                                    [](const FakeUi::Box& box) { return box.text.contains("Undo brings them back"); }));
            const TY_Rudder promised = UndoCopy;
            follow();
            EXPECT_EQ(ui.errorList.join('\n').contains("The computation updated the torsion lever"), promise.runUpdates)
                << "the run takes a step of its own";
            UndoProjectChange();
            EXPECT_TRUE(Project == promised);
        }
    }
}

// A linked value a unit of the seventh digit off what its source gives is
// the same value: the opening says nothing and the run updates nothing. One
// off in the fifth digit is brought up to date and told.
TEST_F(ProjectComputationTest, AValueOffInItsSeventhDigitIsTheSameValue)
{
    for (const QString& fixture : FixtureFileNames()) {
        TY_Rudder opened;
        ASSERT_TRUE(LoadFixture(fixture, opened));
        for (const DCModelRow& row : DCModelRows(opened.RudderData.eRudderType)) {
            if (row.valueName.isEmpty() || LinkedValueOrigin(opened, row.kind) != ValueOrigin::Source
                || !IsDCValueLinked(opened.RudderData.DC, row.kind))
                continue;
            // The value the source gives, unrounded.
            TY_Rudder derived = opened;
            ClearFollowedValues(derived.RudderData.DC, derived.RudderData.eRudderType);
            FollowLinkedValues(derived);
            const Single value = DCRowValue(derived.RudderData.DC, row.kind);
            const double digit = std::pow(10.0, std::floor(std::log10(std::abs(value))));
            for (const int place : {7, 5}) {
                SCOPED_TRACE(fixture.toStdString() + " " + row.valueName.toStdString() + " off in digit "
                             + std::to_string(place));
                QTemporaryDir folder;
                TY_Rudder spoiled = opened;
                TY_DCData& dc = spoiled.RudderData.DC;
                Single& stored = IsHornValueKind(row.kind)   ? HornValueOf(dc, row.kind).Value
                                 : IsStockBeamKind(row.kind) ? StockBeamOf(dc, row.kind).Inertia
                                                             : BladeBeamOf(dc, row.kind).Inertia;
                stored = Single(value + digit * std::pow(10.0, 1 - place));
                QString path = folder.filePath(QStringLiteral("off.rud"));
                ASSERT_TRUE(CreateRudderFile(path));
                ASSERT_TRUE(SaveRudderFile(path, spoiled, kFalse));

                std::optional<OpeningRepair> repair;
                ASSERT_GT(OpenRudderFile(path, Project, &repair), 0.0f);
                IsModified = kFalse;
                UndoLabel.clear();
                EXPECT_EQ(repair.has_value(), place == 5);
                if (repair) {
                    RecordOpeningRepair(*repair);
                    EXPECT_TRUE(ui.errorList.join('\n').contains("Opening the file updated " + row.valueName));
                    continue;
                }
                ui.errorList.clear();
                Compute();
                EXPECT_FALSE(ui.errorList.join('\n').contains(row.valueName + " from")) << qPrintable(ui.errorList.join('\n'));
            }
        }
    }
}
