// Opening a file whose stored plates no longer fit its blade: the plates
// are rebuilt and keep their data by place, what cannot be kept is counted,
// and the project as the file holds it is given for the undo step that
// makes the loss a change still to be saved. A file with nothing to rebuild
// opens as it is.
#include "core/tests/FakeUi.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/RudderFile.h"
#include "kernel/BladePreparation.h"
#include "kernel/LinkedValues.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectOpening.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const QString kFixture = QStringLiteral("semispade_cargo_120m.rud");

QByteArray FixtureBytes(const QString& name)
{
    QFile file(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
    return file.readAll();
}

int PlatesWithData(const ZArray<TY_Plate>& plates)
{
    return int(std::count_if(plates.begin(), plates.end(), [](const TY_Plate& plate) {
        return plate.Thick1 != 0 || plate.ReinfType1 != 0 || plate.Thick2 != 0 || plate.ReinfType2 != 0;
    }));
}

class ProjectOpeningTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Project = TY_Rudder();
        UndoCopy = TY_Rudder();
        UndoLabel.clear();
        IsModified = kFalse;
    }

    // The fixture with one line replaced (removed when to is empty), written
    // to a file of its own.
    QString EditedFixture(const QByteArray& from, const QByteArray& to) const
    {
        QByteArray bytes = FixtureBytes(kFixture);
        EXPECT_TRUE(bytes.contains(from)) << from.toStdString();
        bytes.replace(from, to);
        const QString path = folder_.filePath(QStringLiteral("edited.rud"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder_;
    FakeUi ui;
};

// The fixture stores twelve plates, each with a thickness: three columns
// cut by horizontal stiffeners at Z = 0.85, 2.8 and 4.75 m. Without the
// line at 2.8 m each column's two plates between 0.85 and 4.75 m become one
// that holds both centroids, and the six lose their data.
TEST_F(ProjectOpeningTest, PlatesThatNoLongerFitAreCountedAndGivenForUndo)
{
    TY_Rudder original;
    ASSERT_GT(OpenRudderFile(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(kFixture), original), 0);
    const ZArray<TY_Plate>& stored = original.RudderData.Blade.Plates;
    ASSERT_EQ(PlatesWithData(stored), 12);
    TY_Rudder project;
    std::optional<OpeningRepair> repair;
    ASSERT_GT(OpenRudderFile(EditedFixture(" 1 \t 2.8 \t 0 \r\n", ""), project, &repair), 0);

    ASSERT_TRUE(repair.has_value());
    EXPECT_EQ(repair->platesLost, 6);
    EXPECT_EQ(PlatesWithData(project.RudderData.Blade.Plates), 6);
    // The undo step gives back the plates as the file stores them, each
    // with its centroid and data and no outline, and nothing else.
    const ZArray<TY_Plate>& given = repair->asStored.RudderData.Blade.Plates;
    ASSERT_EQ(given.UBound(), stored.UBound());
    for (int k = 1; k <= given.UBound(); ++k) {
        EXPECT_FALSE(given(k).Polygon.IsDim()) << k;
        EXPECT_EQ(given(k).Thick1, stored(k).Thick1) << k;
        EXPECT_EQ(given(k).ReinfType2, stored(k).ReinfType2) << k;
    }
    EXPECT_FALSE(repair->asStored.RudderData.Blade.PlatesFitBlade) << "given back, they wait for a rebuild";
    TY_Rudder withPlatesRebuilt = repair->asStored;
    withPlatesRebuilt.RudderData.Blade.Plates = project.RudderData.Blade.Plates;
    withPlatesRebuilt.RudderData.Blade.PlatesFitBlade = true;
    EXPECT_TRUE(withPlatesRebuilt == project);
}

TEST_F(ProjectOpeningTest, TheRepairIsOneUndoStepToldWithItsCount)
{
    TY_Rudder asStored;
    asStored.RudderData.Blade.Stiffeners.ReDim(1, 2);
    RecordOpeningRepair(OpeningRepair{asStored, 6});

    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoLabel, kPlatesRebuiltLabel);
    EXPECT_TRUE(UndoCopy == asStored);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "The plates stored in the file do not all fit its blade outline and stiffeners. Rebuilding the "
              "plates from the blade outline and the stiffeners dropped the thicknesses and reinforcements of 6 "
              "plates. Undo brings them back: they keep their data once the outline and stiffeners are as they "
              "were when these plates were made. The file keeps them until it is saved.");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);

    ui.boxes.clear();
    RecordOpeningRepair(OpeningRepair{asStored, 0});
    EXPECT_EQ(UndoLabel, kContourClosedLabel) << "an outline closed at the user's word alone";
    EXPECT_TRUE(ui.boxes.empty());
}

// A value the plates are cut from that lies outside its range (a
// stiffener's orientation, an almost vertical stiffener's lean, a node of
// the outline) cuts no plates: the run refuses it, and plates cut from it
// would drop or move the data the file holds. The file opens with the one
// warning that names the value, and its plates wait as it stores them.
TEST_F(ProjectOpeningTest, AValueThePlatesAreCutFromOutOfRangeKeepsThePlatesAsStored)
{
    struct Case {
        const char* file;
        QByteArray from, to;
    };
    const Case cases[] = {
        {"the vertical at X = 1 with orientation 4", " 2 \t 1 \t 0 \r\n", " 4 \t 1 \t 0 \r\n"},
        {"the vertical at X = 1 with orientation 8", " 2 \t 1 \t 0 \r\n", " 8 \t 1 \t 0 \r\n"},
        {"the vertical at X = 1 leaning 90 degrees", " 2 \t 1 \t 0 \r\n", " 3 \t 1 \t 90 \r\n"},
        {"the vertical at X = 1 leaning 1E+30 degrees", " 2 \t 1 \t 0 \r\n", " 3 \t 1 \t 1E+30 \r\n"},
        {"the top aft corner at X = 2950", " 2.95\t 5.6\t\r\n", " 2950\t 5.6\t\r\n"},
    };
    TY_Rudder original;
    ASSERT_GT(OpenRudderFile(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(kFixture), original), 0);
    const ZArray<TY_Plate>& stored = original.RudderData.Blade.Plates;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ui.boxes.clear();
        TY_Rudder project;
        std::optional<OpeningRepair> repair;
        ASSERT_GT(OpenRudderFile(EditedFixture(c.from, c.to), project, &repair), 0);

        EXPECT_FALSE(repair.has_value());
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_TRUE(ui.boxes[0].text.contains("holds values outside the ranges of their forms"));
        const ZArray<TY_Plate>& plates = project.RudderData.Blade.Plates;
        ASSERT_EQ(plates.UBound(), stored.UBound());
        for (int k = 1; k <= plates.UBound(); ++k) {
            EXPECT_FALSE(plates(k).Polygon.IsDim()) << k;
            // The file writes seven digits of the centroids the fixture's
            // outline gives.
            EXPECT_NEAR(plates(k).CG.u, stored(k).CG.u, 1e-5) << k;
            EXPECT_NEAR(plates(k).CG.v, stored(k).CG.v, 1e-5) << k;
            EXPECT_EQ(plates(k).Thick1, stored(k).Thick1) << k;
            EXPECT_EQ(plates(k).ReinfType2, stored(k).ReinfType2) << k;
        }
        EXPECT_FALSE(Project.RudderData.Blade.PlatesFitBlade);
    }
}

// A file whose J10, linked to blade section S 2, still holds 42 000 cm4
// where the section gives 168 668.9 cm4 (the fixture as it was once
// written): the opening brings it up to date, told, one Undo away, and a
// save writes what the form and the data page show.
TEST_F(ProjectOpeningTest, ALinkedValueOutOfDateFollowsItsSourceOneUndoAway)
{
    const QString line = QStringLiteral("Opening the file updated J10 from 42000 cm4 to 168668.9 cm4.");
    std::optional<OpeningRepair> repair;
    ASSERT_GT(OpenRudderFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/stale-links/inland_cargo_110m.rud"), Project,
                             &repair),
              0);
    ASSERT_TRUE(repair.has_value());
    EXPECT_EQ(repair->platesLost, 0);
    EXPECT_EQ(repair->valuesUpdated, QStringList{line});
    EXPECT_EQ(repair->asStored.RudderData.DC.BBlad(1).Inertia, 42000);
    EXPECT_TRUE(OutOfDateLinkedValues(Project).empty());
    EXPECT_TRUE(ui.boxes.empty()) << "told when the window records the repair";

    RecordOpeningRepair(*repair);
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoLabel, kValuesUpdatedLabel);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.contains(line)) << qPrintable(ui.boxes[0].text);
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(ui.errorList.contains(line));

    // Saved, it opens as the fixture written with its values up to date.
    const QString saved = folder_.filePath(QStringLiteral("saved.rud"));
    QString created = saved;
    ASSERT_TRUE(CreateRudderFile(created));
    ASSERT_TRUE(SaveRudderFile(saved, Project, kFalse));
    TY_Rudder reopened, fixture;
    std::optional<OpeningRepair> none;
    ASSERT_GT(OpenRudderFile(saved, reopened, &none), 0);
    EXPECT_FALSE(none.has_value());
    ASSERT_GT(OpenRudderFile(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath("inland_cargo_110m.rud"), fixture),
              0);
    EXPECT_TRUE(reopened.RudderData.DC == fixture.RudderData.DC);

    // Undo gives back the file's value, out of date.
    UndoDataChange();
    EXPECT_EQ(Project.RudderData.DC.BBlad(1).Inertia, 42000);
    EXPECT_TRUE((LinkedValueOrigin(Project, kLinkBlade1) == ValueOrigin::OutOfDate));
}

// Derived values a file keeps that no longer follow what they are derived
// from: a bolt entered by its radius and angle whose x lies 13 mm (or
// 1E+30 m) off them, a cartesian bolt whose R lies off its x and y, the
// torsion levers of a file written before they were derived (0). The
// opening brings each up to date, names it, and one Undo gives the file's
// back, which a save then writes as the file held it.
TEST_F(ProjectOpeningTest, KeptValuesTheOpeningBringsUpToDateAreNamedAndOneUndoAway)
{
    const struct {
        const char* name;
        QByteArray from, to;
        QStringList lines;
    } cases[] = {
        {"polar bolt 13 mm off", " 0 \t .305 \t .126 \t .33 \t 22.5 ", "-1 \t .318 \t .126 \t .33 \t 22.5 ",
         {"Opening the file updated X of bolt 1 from 0.318 m to 0.3048803 m.",
          "Opening the file updated Y of bolt 1 from 0.126 m to 0.1262855 m."}},
        {"polar bolt far off", " 0 \t .305 \t .126 \t .33 \t 22.5 ", "-1 \t-1E+30 \t .126 \t .33 \t 22.5 ",
         {"Opening the file updated X of bolt 1 from -1E+30 m to 0.3048803 m.",
          "Opening the file updated Y of bolt 1 from 0.126 m to 0.1262855 m."}},
        {"cartesian bolt's radius", " 0 \t .305 \t .126 \t .33 \t 22.5 ", " 0 \t .305 \t .126 \t .4 \t 22.5 ",
         {"Opening the file updated R of bolt 1 from 0.4 m to 0.3300015 m.",
          "Opening the file updated Alpha of bolt 1 from 22.5 degrees to 22.44625 degrees."}},
        {"lever not derived", " 5 \t .9 \t .5276935 \t 2.35 ", " 5 \t .9 \t 0 \t 2.35 ",
         {"Opening the file updated the torsion lever of horizontal horn section S 1 from 0 m to 0.5276935 m."}},
        // Kept to the millimetre, the lever is the same value.
        {"lever to the millimetre", " 5 \t .9 \t .5276935 \t 2.35 ", " 5 \t .9 \t .528 \t 2.35 ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        ui.boxes.clear();
        ui.errorList.clear();
        const QString path = EditedFixture(c.from, c.to);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        std::optional<OpeningRepair> repair;
        ASSERT_GT(OpenRudderFile(path, Project, &repair), 0);
        ASSERT_EQ(repair.has_value(), !c.lines.isEmpty());
        if (!repair)
            continue;
        EXPECT_EQ(repair->valuesUpdated, c.lines);
        RecordOpeningRepair(*repair);
        EXPECT_EQ(IsModified, kTrue);
        ASSERT_EQ(ui.boxes.size(), 1u);
        for (const QString& line : c.lines)
            EXPECT_TRUE(ui.boxes[0].text.contains(line)) << qPrintable(ui.boxes[0].text);

        UndoProjectChange();
        ASSERT_TRUE(SaveRudderFile(path, Project, kFalse, {QStringLiteral("Zodoze test data"),
                                                           QStringLiteral("Fixture generator"), QString(),
                                                           QDateTime(QDate(2024, 1, 15), QTime(9, 0))}));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        EXPECT_TRUE(saved == bytes) << "the save after Undo writes the file's bytes";
        file.close();
    }
}

// The fixtures' plates fit their blades: nothing to repair, nothing told.
TEST_F(ProjectOpeningTest, FixturesOpenWithNothingToRepair)
{
    const QDir folder(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*.rud")}, QDir::Files)) {
        TY_Rudder project;
        std::optional<OpeningRepair> repair;
        ASSERT_GT(OpenRudderFile(folder.filePath(name), project, &repair), 0) << qPrintable(name);
        EXPECT_FALSE(repair.has_value())
            << qPrintable(name) << ": " << qPrintable(repair ? repair->valuesUpdated.join(u'|') : QString());
    }
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
