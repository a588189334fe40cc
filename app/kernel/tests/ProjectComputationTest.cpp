// The program's Compute on its project: it computes with what each
// derivation gives, whatever value the project keeps, names each kept value
// that is not the same value with both values, and changes nothing stored
// but the plates it must rebuild, so that the Undo of the user's last change
// stays after any Compute.
#include "kernel/ProjectComputation.h"

#include "core/DisplayState.h"
#include "core/RudderFile.h"
#include "kernel/ConeKey.h"
#include "kernel/DCModelRows.h"
#include "kernel/LinkedValues.h"
#include "kernel/PlateEdits.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectOpening.h"
#include "kernel/StiffenerEdits.h"
#include "kernel/StockEdits.h"

#include "FixtureEditTest.h"
#include "ResultsDump.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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

// A derived value held otherwise than its derivation gives it (as an Undo of
// the opening's repair gives back what a file held): the run computes what
// it computes on the fixture as opened, names the value with both values,
// and changes nothing in the project; the Undo stays as it was.
TEST_F(ProjectComputationTest, ARunComputesWithTheDerivationAndNamesTheHeldValue)
{
    struct Case {
        QString fixture;
        std::function<void(TY_Rudder&)> change;
        QString line;
    };
    const Case cases[] = {
        {"semispade_cargo_120m.rud", [](TY_Rudder& p) { p.RudderData.DC.HornBeam.Value = 2.1e8f; },
         "The computation used Spring = 2.289311E+07 N/m, not 2.1E+08 N/m as the project keeps it."},
        {"semispade_cargo_120m.rud", [](TY_Rudder& p) { p.RudderData.Horn.HornSectH(1).HornSecValue3 = 0; },
         "The computation used the torsion lever of horizontal horn section S 1 = 0.5276935 m, not 0 m as the "
         "project keeps it."},
        {"inland_cargo_110m.rud", [](TY_Rudder& p) { p.RudderData.DC.BBlad(1).Inertia = 42000; },
         "The computation used J10 = 168668.9 cm4, not 42000 cm4 as the project keeps it."},
        {"coaster_3bearing_ice.rud", [](TY_Rudder& p) { p.RudderData.NbPintles = 1; },
         "The computation used the number of pintles = 2, the number of the rudder type, not 1 as the project "
         "keeps it."},
        {"spade_container_200m.rud",
         [](TY_Rudder& p) {
             TY_Cone& cone = p.RudderData.Coupling.Cone;
             cone.WithKey = ToBoolean(!HasConeKey(cone));
         },
         "The computation used the key of the cone coupling = NO, as its lock key gives, not YES as the project "
         "keeps it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture.toStdString());
        Open(c.fixture);
        Compute();
        const QStringList asOpened = DumpResults(results);
        ASSERT_TRUE(ui.errorList.filter("The computation used").isEmpty()) << qPrintable(ui.errorList.join('\n'));

        c.change(Project);
        const TY_Rudder before = Project;
        Compute();
        EXPECT_TRUE(ui.errorList.contains(c.line)) << qPrintable(c.line + "\nin\n" + ui.errorList.join('\n'));
        EXPECT_EQ(ui.errorList.filter("The computation used").size(), 1) << qPrintable(ui.errorList.join('\n'));
        EXPECT_EQ(DumpResults(results), asOpened);
        ExpectUnchanged(before);
        // The results stay available: the line tells, it is no fault.
        EXPECT_EQ(LastCall("RefreshMenuButt4Results"), "RefreshMenuButt4Results: -1|-1");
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

namespace {

// A copy of a file of tests/data, each text replaced, written into the
// folder.
QString ChangedCopy(const QTemporaryDir& folder, const char* fixture,
                    const std::vector<std::pair<QByteArray, QByteArray>>& changes)
{
    QFile original(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(QString::fromLatin1(fixture)));
    EXPECT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    for (const auto& [from, to] : changes) {
        EXPECT_TRUE(bytes.contains(from)) << from.toStdString();
        bytes.replace(from, to);
    }
    const QString path = folder.filePath(QStringLiteral("changed.rud"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The bulk carrier written before the torsion levers were derived (each 0),
// its J10 kept to the thousand (2030000 cm4 where blade section S 4 gives
// 2029526): the opening brings both up to date.
QString FileWithStaleLeversAndJ10(const QTemporaryDir& folder)
{
    return ChangedCopy(folder, "stale-levers/semispade_bulk_180m.rud",
                       {{" 2029526 \t 4 \t-1 \r\n", " 2030000 \t 4 \t-1 \r\n"}});
}

}  // namespace

// One Undo gives back every value the opening brought up to date, the
// levers and J10 alike; an edit of a stock diameter then leaves J10 (which
// follows a blade section) and the levers as the file keeps them, a run
// computes with what their sources give and changes nothing, and the
// edit's Undo gives back the diameter alone: the file's values stay.
TEST_F(ProjectComputationTest, HeldValuesStayThroughAnUnrelatedEditARunAndTheirUndo)
{
    QTemporaryDir folder;
    const QString path = FileWithStaleLeversAndJ10(folder);
    std::optional<OpeningRepair> repair;
    ASSERT_GT(OpenRudderFile(path, Project, &repair), 0.0f);
    ASSERT_TRUE(repair.has_value());
    const QStringList named = repair->valuesUpdated;
    EXPECT_EQ(named.filter("updated the torsion lever of horizontal horn section S ").size(), 3)
        << qPrintable(named.join('\n'));
    EXPECT_EQ(named.filter("updated J10 from 2030000 cm4 to 2029526 cm4").size(), 1) << qPrintable(named.join('\n'));
    RecordOpeningRepair(*repair);

    UndoProjectChange();
    EXPECT_EQ(Project.RudderData.DC.BBlad(1).Inertia, 2030000.0f);
    const QByteArray asFileKeepsIt = SavedText(Project);
    EXPECT_EQ(SavedTextDifference(asFileKeepsIt, SavedText(repair->asStored)), "");

    ui.errorList.clear();
    const Single diameter = Project.RudderData.DSto(1);
    ASSERT_TRUE(StoreStockNumber(StockNumber::Diameter, 1, diameter + 0.01f));
    EXPECT_TRUE(ui.errorList.filter("J10").isEmpty()) << qPrintable(ui.errorList.join('\n'));
    EXPECT_EQ(Project.RudderData.DC.BBlad(1).Inertia, 2030000.0f);
    for (int h = 1; h <= 3; ++h)
        EXPECT_EQ(Project.RudderData.Horn.HornSectH(h).HornSecValue3, 0.0f) << h;
    const QString label = UndoLabel;
    const TY_Rudder edited = Project;

    Compute();
    EXPECT_TRUE(Project == edited);
    EXPECT_EQ(UndoLabel, label);
    EXPECT_EQ(ui.errorList.filter(QRegularExpression("^The computation used J10 = 2029526 cm4, not 2030000 cm4 "))
                  .size(),
              1)
        << qPrintable(ui.errorList.join('\n'));
    EXPECT_EQ(ui.errorList.filter("The computation used the torsion lever").size(), 3);

    UndoProjectChange();
    EXPECT_EQ(Project.RudderData.DSto(1), diameter);
    EXPECT_EQ(SavedTextDifference(SavedText(Project), asFileKeepsIt), "");
}

// Every fixture: a run right after the opening, and a second one, change
// nothing in the project and record nothing.
TEST_F(ProjectComputationTest, ARunChangesNothingInTheProject)
{
    for (const QString& fixture : FixtureFileNames()) {
        SCOPED_TRACE(fixture.toStdString());
        Open(fixture);
        const TY_Rudder before = Project;
        Compute();
        ExpectUnchanged(before);
        EXPECT_TRUE(ui.errorList.filter(QStringLiteral("The computation u")).isEmpty())
            << qPrintable(ui.errorList.join('\n'));
        Compute();
        ExpectUnchanged(before);
    }
}

namespace {

// A file of the fixture with its stiffener at Z = 2.8 m moved to 2.6 m:
// six of its twelve stored plates fit no zone the blade gives. The torsion
// lever of its first horn section is left 0, as a file written before the
// levers were derived holds it.
QString FileWhosePlatesDoNotFit(const QTemporaryDir& folder)
{
    return ChangedCopy(folder, "semispade_cargo_120m.rud",
                       {{"\r\n 1 \t 2.8 \t 0 ", "\r\n 1 \t 2.6 \t 0 "},
                        {" 5 \t .9 \t .5276935 \t 2.35 ", " 5 \t .9 \t 0 \t 2.35 "}});
}

}  // namespace

// A message that says Undo brings plate data back stays true whatever steps
// the program then takes on its own: a run (which computes with the lever
// its section gives where the file's is held, and changes nothing), a Print
// Data or the plate page join the step promised, and one Undo gives back
// the project as it was before it.
TEST_F(ProjectComputationTest, TheUndoAMessagePromisedSurvivesTheProgramsOwnSteps)
{
    QTemporaryDir folder;
    const QString spoiled = FileWhosePlatesDoNotFit(folder);
    const struct {
        const char* promise;
        std::function<void()> make;  // shows the promise
        bool heldLever;              // the project then holds the file's lever of 0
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
            EXPECT_EQ(ui.errorList.join('\n').contains("The computation used the torsion lever"), promise.heldLever)
                << qPrintable(ui.errorList.join('\n'));
            EXPECT_TRUE(ui.errorList.filter("The computation updated").isEmpty());
            UndoProjectChange();
            EXPECT_TRUE(Project == promised);
        }
    }
}

// A linked value a unit of the seventh digit off what its source gives is
// the same value: the opening says nothing, and the run computes with what
// the source gives without a word. One off in the fifth digit is brought up
// to date and told.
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
                EXPECT_FALSE(ui.errorList.join('\n').contains("The computation used " + row.valueName + " "))
                    << qPrintable(ui.errorList.join('\n'));
            }
        }
    }
}
