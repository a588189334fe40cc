// Data files holding a value outside the range its form takes: the fixture
// projects edited to each kind of bound, at the bound and just past it. Each
// file opens and keeps the value as read; past the bound one warning names
// the value with its line, field and range, and a run refuses to start,
// naming it; a save of the file opened writes the same bytes.
#include "DriverTestSupport.h"
#include "GeneratedProjects.h"
#include "core/tests/FakeUi.h"

#include "core/CodeTables.h"
#include "core/Globals.h"
#include "core/RudderFile.h"
#include "core/RudderFileFormat.h"
#include "kernel/BladePreparation.h"
#include "kernel/BoundedValues.h"
#include "kernel/ComputationDriver.h"
#include "kernel/BladeSectionEdits.h"
#include "kernel/DCDataEdits.h"
#include "kernel/LinkedValues.h"
#include "kernel/ProjectOpening.h"
#include "kernel/RunInputChecks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace rudfile;

namespace {

const FileStamp& TestStamp()
{
    static const FileStamp stamp{QStringLiteral("Tester"), QStringLiteral("Test yard"), QStringLiteral("tester"),
                                 QDateTime(QDate(2024, 3, 1), QTime(12, 30))};
    return stamp;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString FixturePath(const QString& name)
{
    return QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(name);
}

// A fixture as another program would write it after changing it: loaded,
// changed, saved into the folder as `name`. `loaded` gets the fixture as it
// was read.
QString SavedChangedFixture(const QTemporaryDir& folder, const QString& fixture, const QString& name,
                            const std::function<void(TY_Rudder&)>& change, TY_Rudder* loaded = nullptr)
{
    TY_Rudder project;
    {
        FakeUi ui;
        if (!LoadFixture(fixture, project))
            return {};
    }
    if (loaded)
        *loaded = project;
    change(project);
    QString path = folder.filePath(name);
    if (!CreateRudderFile(path, TestStamp()) || !SaveRudderFile(path, project, kFalse, TestStamp()))
        return {};
    return path;
}

// A run of the open project completes; the project is closed after it.
void ExpectARunCompletesAndClose(const FakeUi& ui)
{
    RunComputation(Project, Results);
    EXPECT_TRUE(ui.boxes.back().text.startsWith(QStringLiteral("Computation SUCCESSFULLY completed!")))
        << qPrintable(ui.boxes.back().text) << qPrintable(ui.errorList.join('\n'));
    Project = TY_Rudder();
    Results = TY_ResRudder();
}

// A field of the project: a number or a code.
struct Field {
    Single* real = nullptr;
    Long* code = nullptr;
    double Get() const { return real ? double(*real) : double(*code); }
    void Set(double value) const
    {
        if (real)
            *real = Single(value);
        else
            *code = Long(value);
    }
};

Field Real(Single& value)
{
    return {&value, nullptr};
}

Field Code(Long& value)
{
    return {nullptr, &value};
}

struct Edit {
    const char* fixture;
    const char* field;  // as the warning names it
    const char* range;  // as the warning gives it, after the value
    std::function<Field(TY_Rudder&)> place;
    double atBound;
    double pastBound;
    // What the field needs to be used (a value typed rather than linked, a
    // stiffener that leans); none when empty.
    std::function<void(TY_Rudder&)> prepare = {};
};

void PrintTo(const Edit& edit, std::ostream* out)
{
    *out << edit.field << " of " << edit.fixture;
}

void Unlink(TY_BeamBlade& beam)
{
    beam.isLink = kFalse;
    beam.idSec = 0;
}

void Lean(TY_Rudder& p)
{
    p.RudderData.Blade.Stiffeners(1).Orientation = 3;
}

const Edit kEdits[] = {
    {"coaster_3bearing_ice.rud", "Length", "outside its range: above 0 and at most 500 m", [](TY_Rudder& p) { return Real(p.ShipData.Length); }, 500,
     500.1},
    {"coaster_3bearing_ice.rud", "Draught", "outside its range: above 0 and at most 100 m", [](TY_Rudder& p) { return Real(p.ShipData.Draught); }, 100,
     100.01},
    {"coaster_3bearing_ice.rud", "Maximum ahead service speed", "outside its range: from 0 to 100 knots",
     [](TY_Rudder& p) { return Real(p.ShipData.AhSpeed); }, 100, 100.1},
    {"coaster_3bearing_ice.rud", "Breadth of the graphical bounds", "outside its range: from 0 to 1 000 m",
     [](TY_Rudder& p) { return Real(p.ShipData.GrBreadth); }, 1000, 1000.1},
    {"inland_cargo_110m.rud", "X of the navigation range IN(X)", "outside its range: from 0.3 to 2 m",
     [](TY_Rudder& p) { return Real(p.ShipData.INXRange); }, 2, 2.01},
    {"inland_cargo_110m.rud", "X of the navigation range IN(X)", "outside its range: from 0.3 to 2 m",
     [](TY_Rudder& p) { return Real(p.ShipData.INXRange); }, 0.3, 0.29},
    {"yacht_spade_42m.rud", "r2 (ahead)", "outside its range: from 0 to 10", [](TY_Rudder& p) { return Real(p.RudderData.R2Ahead); }, 10,
     10.1},
    {"coaster_3bearing_ice.rud", "Area of rudder post or rudder horn", "outside its range: from 0 to 1 000 m2",
     [](TY_Rudder& p) { return Real(p.RudderData.AreaHP); }, 1000, 1000.1},
    {"coaster_3bearing_ice.rud", "Z of blade section S 1", "outside its range: from -1 000 to 1 000 m",
     [](TY_Rudder& p) { return Real(p.RudderData.Blade.Sections(1).z); }, 1000, 1000.1},
    {"coaster_3bearing_ice.rud", "Y of node 2 of blade section S 1", "outside its range: from -500 to 500 m",
     [](TY_Rudder& p) { return Real(p.RudderData.Blade.Sections(1).Nodes(2).v); }, 500, 500.1},
    {"coaster_3bearing_ice.rud", "Location of blade section S 2", "not in its list: 1 to 3",
     [](TY_Rudder& p) { return Code(p.RudderData.Blade.Sections(2).Loc); }, 3, 4},
    {"coaster_3bearing_ice.rud", "Stock diameter at Z1", "outside its range: above 0 and at most 5 m",
     [](TY_Rudder& p) { return Real(p.RudderData.DSto(1)); }, 5, 5.1},
    {"coaster_3bearing_ice.rud", "Material of bearing", "not in its list: 1 to 4",
     [](TY_Rudder& p) { return Code(p.RudderData.BearMat); }, 4, 5},
    {"coaster_3bearing_ice.rud", "Material of stock", "not in its list: 1 to 5",
     [](TY_Rudder& p) { return Code(p.RudderData.iMat); }, 5, 6},
    {"coaster_3bearing_ice.rud", "dU of pintle 1", "outside its range: from 0 to 10 000 mm",
     [](TY_Rudder& p) { return Real(p.RudderData.Pintle(1).dU); }, 10000, 10000.1},
    {"coaster_3bearing_ice.rud", "Position of stiffener 1", "not in its list: 1 to 3",
     [](TY_Rudder& p) { return Code(p.RudderData.Blade.Stiffeners(1).Orientation); }, 3, 4},
    {"coaster_3bearing_ice.rud", "Position of stiffener 1", "not in its list: 1 to 3",
     [](TY_Rudder& p) { return Code(p.RudderData.Blade.Stiffeners(1).Orientation); }, 0, 8},
    {"coaster_3bearing_ice.rud", "Angle of stiffener 1", "outside its range: above -90 and below 90 degrees",
     [](TY_Rudder& p) { return Real(p.RudderData.Blade.Stiffeners(1).Angle); }, -89.9, -90, Lean},
    {"coaster_3bearing_ice.rud", "Angle of stiffener 1", "outside its range: above -90 and below 90 degrees",
     [](TY_Rudder& p) { return Real(p.RudderData.Blade.Stiffeners(1).Angle); }, 89.9, 1E+30, Lean},
    {"coaster_3bearing_ice.rud", "First reinforcement of plate 1", "not in its list: 0 to 11",
     [](TY_Rudder& p) { return Code(p.RudderData.Blade.Plates(1).ReinfType1); }, 11, 12},
    {"coaster_3bearing_ice.rud", "First reinforcement of plate 1", "not in its list: 0 to 11",
     [](TY_Rudder& p) { return Code(p.RudderData.Blade.Plates(1).ReinfType1); }, 0, -3},
    {"coaster_3bearing_ice.rud", "Second reinforcement choice of plate 2", "not in its list: 0 to 11",
     [](TY_Rudder& p) { return Code(p.RudderData.Blade.Plates(2).ReinfType2); }, 11, 40,
     [](TY_Rudder& p) { p.RudderData.Blade.Plates(2).Thick2 = 12; }},
    {"coaster_3bearing_ice.rud", "J50 of the direct calculation", "outside its range: from 1 to 1 000 000 000 000 cm4",
     [](TY_Rudder& p) { return Real(p.RudderData.DC.SoleBeam.Inertia); }, 1, 0.001},
    {"coaster_3bearing_ice.rud", "J10 of the direct calculation", "outside its range: from 1 to 1 000 000 000 000 cm4",
     [](TY_Rudder& p) { return Real(p.RudderData.DC.BBlad(1).Inertia); }, 1e12, 1.1e12,
     [](TY_Rudder& p) { Unlink(p.RudderData.DC.BBlad(1)); }},
    {"coaster_3bearing_ice.rud", "J10 of the direct calculation", "outside its range: from 1 to 1 000 000 000 000 cm4",
     [](TY_Rudder& p) { return Real(p.RudderData.DC.BBlad(1).Inertia); }, 1, 0.001,
     [](TY_Rudder& p) { Unlink(p.RudderData.DC.BBlad(1)); }},
    {"semispade_cargo_120m.rud", "Spring of the direct calculation", "outside its range: from 1 to 10 000 000 000 000 N/m",
     [](TY_Rudder& p) { return Real(p.RudderData.DC.HornBeam.Value); }, 1e13, 1.1e13,
     [](TY_Rudder& p) { p.RudderData.DC.HornBeam.isLink = kFalse; }},
    {"spade_container_200m.rud", "C1 of the direct calculation", "outside its range: from 0 to 1 000 m",
     [](TY_Rudder& p) { return Real(p.RudderData.DC.C1); }, 0, -4.55},
    {"spade_container_200m.rud", "Bending moment of the cone coupling", "outside its range: at least 0 N.m",
     [](TY_Rudder& p) { return Real(p.RudderData.Coupling.Cone.MF); }, 0, -1,
     [](TY_Rudder& p) { p.RudderData.eProfilType = codes::kHighLiftProfile; }},
    {"semispade_cargo_120m.rud", "d of the horn", "outside its range: from 0 to 1 000 m", [](TY_Rudder& p) { return Real(p.RudderData.Horn.d); },
     1000, 1000.1},
};

class OutOfRangeFilesTest : public ::testing::TestWithParam<Edit> {
protected:
    // The fixture with the field set to the value, written as the program
    // writes a project: the plates rebuilt from the stiffeners first, as a
    // save leaves them.
    QByteArray EditedFile(const Edit& edit, double value)
    {
        FakeUi ui;
        const QByteArray fixture = ReadBytes(FixturePath(QString::fromLatin1(edit.fixture)));
        TY_Rudder project;
        EXPECT_GT(OpenRudderFile(FixturePath(QString::fromLatin1(edit.fixture)), project), 0.0f);
        if (edit.prepare)
            edit.prepare(project);
        edit.place(project).Set(value);
        DeriveAsOpened(project);
        return RudderFileContent(fixture, project, TestStamp());
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};

// The line of the bytes a warning names: "line n: ...".
QByteArray NamedLine(const QByteArray& bytes, const QString& warning)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("line (\\d+): ")).match(warning);
    const QList<QByteArray> lines = bytes.split('\n');
    const int line = match.hasMatch() ? match.captured(1).toInt() : 0;
    return line >= 1 && line <= lines.size() ? lines[line - 1] : QByteArray();
}

}  // namespace

TEST_P(OutOfRangeFilesTest, OpensKeepsWarnsAndSavesTheSameBytes)
{
    const Edit& edit = GetParam();
    for (const double value : {edit.atBound, edit.pastBound}) {
        const bool past = value == edit.pastBound;
        SCOPED_TRACE(std::string(edit.field) + " = " + std::to_string(value));
        const QByteArray edited = EditedFile(edit, value);
        const QString path = Path(QStringLiteral("edited.rud"));
        ASSERT_TRUE(WriteBytes(path, edited));

        FakeUi ui;
        TY_Rudder project;
        std::optional<OpeningRepair> repair;
        ASSERT_GT(OpenRudderFile(path, project, &repair), 0.0f);
        EXPECT_EQ(edit.place(project).Get(), double(Single(value)));

        const QString named = QStringLiteral("%1 = %2, %3")
                                  .arg(QString::fromUtf8(edit.field))
                                  .arg(MessageNumber(double(Single(value))))
                                  .arg(QString::fromUtf8(edit.range));
        const QStringList faults = OutOfRangeFaults(project);
        if (past) {
            ASSERT_EQ(ui.boxes.size(), 1u);
            const QStringList lines = ui.boxes[0].text.split(QChar(13));
            ASSERT_EQ(lines.filter(QStringLiteral("line ")).size(), 1) << qPrintable(ui.boxes[0].text);
            const QString warning = lines.filter(QStringLiteral("line ")).first();
            EXPECT_TRUE(warning.endsWith(named)) << qPrintable(warning) << "\nnot " << qPrintable(named);
            EXPECT_TRUE(NamedLine(edited, warning).contains(QByteArray::fromStdString(PointForm(Single(value)))))
                << qPrintable(warning);
            ASSERT_EQ(faults.size(), 1);
            EXPECT_EQ(faults[0], named + QStringLiteral(": correct it to compute!"));
        } else {
            // A value at its bound may give a linked value beyond that
            // value's own range: such a value alone is named, with its source
            // (held by the project, or as the source would give it).
            const auto derivedOnly = [](const QStringList& lines) {
                const QStringList named = lines.filter(QStringLiteral(", outside "));
                return std::all_of(named.begin(), named.end(), [](const QString& line) {
                    return line.contains(QStringLiteral(" (from ")) || line.contains(QStringLiteral(" would be "));
                });
            };
            for (const FakeUi::Box& box : ui.boxes)
                EXPECT_TRUE(derivedOnly(box.text.split(QChar(13)))) << qPrintable(box.text);
            EXPECT_TRUE(derivedOnly(faults)) << qPrintable(faults.join('\n'));
        }

        // Nothing changed but the values linked to a source within its
        // range, which follow it (a value out of range gives nothing): a save
        // writes the file as it was, or as it was once the repair is undone.
        if (repair.has_value()) {
            EXPECT_FALSE(past);
            EXPECT_EQ(repair->platesLost, 0);
            EXPECT_FALSE(repair->valuesUpdated.isEmpty());
        }
        const QString copy = Path(QStringLiteral("saved.rud"));
        ASSERT_TRUE(WriteBytes(copy, edited));
        ASSERT_TRUE(SaveRudderFile(copy, repair ? repair->asStored : project, kFalse, TestStamp()));
        EXPECT_TRUE(ReadBytes(copy) == edited);
    }
}

INSTANTIATE_TEST_SUITE_P(EachBound, OutOfRangeFilesTest, ::testing::ValuesIn(kEdits));

// Every fixture opens without a value outside its range, and a save of it
// as opened (with the stamp it was written with) writes the same bytes.
TEST(OutOfRangeFixturesTest, EveryFixtureOpensWithoutAWarningAndSavesTheSameBytes)
{
    const FileStamp generator{QStringLiteral("Zodoze test data"), QStringLiteral("Fixture generator"), QString(),
                              QDateTime(QDate(2024, 1, 15), QTime(9, 0))};
    QTemporaryDir folder;
    for (const QString& name : FixtureFileNames()) {
        const QByteArray fixture = ReadBytes(FixturePath(name));
        const QString path = folder.filePath(name);
        ASSERT_TRUE(WriteBytes(path, fixture)) << qPrintable(name);
        FakeUi ui;
        TY_Rudder project;
        ASSERT_GT(OpenRudderFile(path, project), 0.0f) << qPrintable(name);
        EXPECT_TRUE(ui.boxes.empty()) << qPrintable(name) << ": " << qPrintable(ui.boxes[0].text);
        EXPECT_TRUE(OutOfRangeFaults(project).isEmpty()) << qPrintable(name);
        ASSERT_TRUE(SaveRudderFile(path, project, kFalse, generator)) << qPrintable(name);
        EXPECT_TRUE(ReadBytes(path) == fixture) << qPrintable(name);
    }
}

// The spade rudder with a negative C1 computed "SUCCESSFULLY", with a
// stock bending moment of 41.4 instead of 17.3 MN.m: the run now refuses to
// start and names C1; corrected on its form, the project computes.
TEST(OutOfRangeFixturesTest, ARunRefusesAValueOutOfRangeUntilItIsCorrected)
{
    QTemporaryDir folder;
    const QString path = SavedChangedFixture(folder, QStringLiteral("spade_container_200m.rud"),
                                             QStringLiteral("negative_c1.rud"),
                                             [](TY_Rudder& p) { p.RudderData.DC.C1 = -4.55f; });
    ASSERT_FALSE(path.isEmpty());

    FakeUi ui;
    ASSERT_GT(OpenRudderFile(path, Project), 0.0f);
    ChooseAllAssessments(Results);
    RunComputation(Project, Results);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, QStringLiteral("Computation failed!"));
    EXPECT_EQ(ui.errorList,
              QStringList{QStringLiteral(
                  "Error:  C1 of the direct calculation = -4.55, outside its range: from 0 to 1 000 m: correct it to "
                  "compute!")});
    EXPECT_EQ(Results.StatusFlags(kFlagStockBeamModel), kFalse);

    ASSERT_TRUE(StoreDCInput({DCInput::C1}, 4.55f));
    ExpectARunCompletesAndClose(ui);
}

// A value within its range may give a linked value outside the linked
// value's own: a blade section node at X = 999 m gives J10 beyond 1E+12 cm4,
// a horn plate of 1E-30 mm a spring below 1 N/m; a horn of d 1E-30 m gives
// no finite spring, one without its d none at all. The project never holds
// such a value: the file's is kept, out of date, the opening names what the
// source would give with the value of the source that gives it, the run
// refuses it, and a save of the project as opened writes the file's bytes.
TEST(OutOfRangeFixturesTest, ALinkedValueOutOfItsRangeIsNamedWithItsSourceAndRefused)
{
    const struct {
        const char* fixture;
        std::function<void(TY_RudderData&)> change;
        const char* named;
    } cases[] = {
        {"stale-links/inland_cargo_110m.rud", [](TY_RudderData& r) { r.Blade.Sections(2).Nodes(2).u = 999; },
         "J10 of the direct calculation would be 58 697 120 000 000 cm4 from blade section S 2 (X of node 2 of blade "
         "section S 2 = 999 m), outside its range: from 1 to 1 000 000 000 000 cm4"},
        {"semispade_cargo_120m.rud", [](TY_RudderData& r) { r.Horn.HornSectH(1).Thick(1) = 1e-30f; },
         "Spring of the direct calculation would be 9.724051E-23 N/m from horizontal horn section S 1 (Thickness "
         "of node 2 of horizontal horn section S 1 = 1E-30 mm), outside its range: from 1 to "},
        {"semispade_cargo_120m.rud", [](TY_RudderData& r) { r.Horn.d = 1e-30f; },
         "Spring of the direct calculation would be inf N/m from horizontal horn section S 1 (d of the horn = "
         "1E-30 m), outside its range: from 1 to "},
        {"semispade_cargo_120m.rud", [](TY_RudderData& r) { r.Horn.d = 0; },
         "Spring of the direct calculation cannot be derived from horizontal horn section S 1 while d of the horn is "
         "0"},
        // Held as the source gives it: the value itself is named.
        {"semispade_cargo_120m.rud",
         [](TY_RudderData& r) {
             r.Horn.d = 0;
             r.DC.HornBeam.Value = 0;
         },
         "Spring of the direct calculation (from horizontal horn section S 1) = 0, outside its range: from 1 to "},
        {"semispade_bulk_180m.rud", [](TY_RudderData& r) { r.DSto(1) = 1e-30f; },
         "J30 of the direct calculation would be 0 cm4 from a diameter of 1E-30 m, outside its range: "},
        {"semispade_cargo_120m.rud", [](TY_RudderData& r) { r.Horn.HornSectH(1).Nodes.Erase(); },
         "Spring of the direct calculation cannot be derived from horizontal horn section S 1, which cannot be "
         "calculated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        QTemporaryDir folder;
        TY_Rudder project;
        const QString path =
            SavedChangedFixture(folder, QString::fromLatin1(c.fixture), QStringLiteral("derived.rud"),
                                [&](TY_Rudder& p) {
                                    c.change(p.RudderData);
                                    project = p;
                                });
        ASSERT_FALSE(path.isEmpty());
        const QRegularExpression named(QStringLiteral(" \\(from | would be | cannot be "));
        const QString value = QString::fromUtf8(c.named).section(named, 0, 0);
        for (const OutOfRangeValue& outside : ValuesOutOfRange(project.ShipData, project.RudderData))
            ASSERT_TRUE(outside.field.startsWith(value)) << "the source is within range: " << qPrintable(outside.field);
        const QByteArray bytes = ReadBytes(path);

        FakeUi ui;
        TY_Rudder opened;
        std::optional<OpeningRepair> repair;
        ASSERT_GT(OpenRudderFile(path, opened, &repair), 0.0f);
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_TRUE(ui.boxes.front().text.contains(QString::fromUtf8(c.named))) << qPrintable(ui.boxes.front().text);
        // The file's value is kept; a repair brings up to date only what else
        // follows the source (a horn section's torsion lever).
        if (repair.has_value()) {
            EXPECT_TRUE(repair->valuesUpdated.filter(value).isEmpty()) << qPrintable(repair->valuesUpdated.join('\n'));
        }
        TY_ResRudder results;
        ChooseAllAssessments(results);
        RunComputation(opened, results);
        EXPECT_EQ(ui.boxes.back().text, QStringLiteral("Computation failed!"));
        EXPECT_FALSE(ui.errorList.filter(QString::fromUtf8(c.named)).isEmpty()) << qPrintable(ui.errorList.join('\n'));
        EXPECT_EQ(ui.errorList.filter(value).size(), 1) << qPrintable(ui.errorList.join('\n'));
        ASSERT_TRUE(SaveRudderFile(path, repair ? repair->asStored : opened, kFalse, TestStamp()));
        EXPECT_TRUE(ReadBytes(path) == bytes) << "a save writes the file's bytes, once a repair is undone";
    }
}

// The file with J10 linked to a blade section whose node lies at X = 999 m:
// J10 is kept as the file holds it and shows as out of date; the run
// refuses it; once the node is corrected on its form, J10 follows the
// section and the project computes.
TEST(OutOfRangeFixturesTest, ALinkedValueKeptOutOfDateFollowsOnceItsSourceIsCorrected)
{
    QTemporaryDir folder;
    TY_Rudder project;
    const QString path =
        SavedChangedFixture(folder, QStringLiteral("inland_cargo_110m.rud"), QStringLiteral("far_node.rud"),
                            [](TY_Rudder& p) { p.RudderData.Blade.Sections(2).Nodes(2).u = 999; }, &project);
    ASSERT_FALSE(path.isEmpty());
    const TY_PointUV node = project.RudderData.Blade.Sections(2).Nodes(2);
    const Single j10 = project.RudderData.DC.BBlad(1).Inertia;

    FakeUi ui;
    ASSERT_GT(OpenRudderFile(path, Project), 0.0f);
    EXPECT_EQ(Project.RudderData.DC.BBlad(1).Inertia, j10);
    EXPECT_TRUE((LinkedValueOrigin(Project, kLinkBlade1) == ValueOrigin::OutOfDate));
    ChooseAllAssessments(Results);
    RunComputation(Project, Results);
    EXPECT_EQ(ui.boxes.back().text, QStringLiteral("Computation failed!"));

    Project.RudderData.Blade.CurSection = 2;
    SectionNodeValues values = SectionNodeValuesOf(Project.RudderData.Blade.Sections(2), 2);
    values.X = node.u;
    ASSERT_TRUE(StoreSectionNodeValues(2, values));
    EXPECT_TRUE((LinkedValueOrigin(Project, kLinkBlade1) == ValueOrigin::Source));
    EXPECT_TRUE(IsSameLinkedValue(Project.RudderData.DC.BBlad(1).Inertia, j10));
    ExpectARunCompletesAndClose(ui);
}

// Every value the beam model reads is checked as its field: a horn spring
// written 0, not linked, beside values taken from their sections, is named
// at the opening and by the run, which never ends on the beam model's
// general message for it; a run with the beam model takes no value of it as
// not given, even in a model given nowhere.
TEST(OutOfRangeFixturesTest, ASpringOfZeroIsNamedAtOpeningAndByTheRun)
{
    const QString spring = QStringLiteral("Spring of the direct calculation = 0, outside its range: from 1 to ");
    QTemporaryDir folder;
    const QString path = SavedChangedFixture(folder, QStringLiteral("semispade_cargo_120m.rud"),
                                             QStringLiteral("spring.rud"),
                                             [](TY_Rudder& p) { p.RudderData.DC.HornBeam = {0, 0, kFalse}; });
    ASSERT_FALSE(path.isEmpty());

    FakeUi ui;
    TY_Rudder opened;
    ASSERT_GT(OpenRudderFile(path, opened), 0.0f);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.contains(spring)) << qPrintable(ui.boxes[0].text);
    TY_ResRudder results;
    ChooseAllAssessments(results);
    RunComputation(opened, results);
    EXPECT_EQ(ui.boxes.back().text, QStringLiteral("Computation failed!"));
    EXPECT_FALSE(ui.errorList.filter(spring).isEmpty()) << qPrintable(ui.errorList.join('\n'));
    EXPECT_TRUE(ui.errorList.filter(QStringLiteral("A problem was found with the Beam Model")).isEmpty());

    // A model given nowhere opens without a word; a run with the beam model
    // names each of its values.
    opened.RudderData.DC = TY_DCData{};
    ui.errorList.clear();
    EXPECT_TRUE(OutOfRangeFaults(opened).isEmpty());
    RunComputation(opened, results);
    EXPECT_FALSE(ui.errorList.filter(spring).isEmpty()) << qPrintable(ui.errorList.join('\n'));
    EXPECT_TRUE(ui.errorList.filter(QStringLiteral("A problem was found with the Beam Model")).isEmpty());
}

// A horn of d 1E-30 m, within d's range, with a spring the user typed: the
// horn sections give springs beyond any number. The run ends partly, and
// names d and the horn sections, never a field of the results record.
TEST(OutOfRangeFixturesTest, AHornOfTinyDIsNamedWithEachHornSectionItLeavesWithoutASpring)
{
    QTemporaryDir folder;
    TY_Rudder project;
    const QString path = SavedChangedFixture(folder, QStringLiteral("semispade_cargo_120m.rud"),
                                             QStringLiteral("tiny_d.rud"), [&](TY_Rudder& p) {
                                                 p.RudderData.DC.HornBeam.isLink = kFalse;
                                                 p.RudderData.Horn.d = 1e-30f;
                                                 project = p;
                                             });
    ASSERT_FALSE(path.isEmpty());
    const int sections = project.RudderData.Horn.HornSectH.UBound();
    ASSERT_GT(sections, 0);

    FakeUi ui;
    TY_Rudder opened;
    ASSERT_GT(OpenRudderFile(path, opened), 0.0f);
    EXPECT_TRUE(ui.boxes.empty()) << "d lies within its range";
    TY_ResRudder results;
    ChooseAllAssessments(results);
    RunComputation(opened, results);
    EXPECT_TRUE(ui.boxes.back().text.startsWith(QStringLiteral("Computation PARTIALLY completed!")));
    QStringList expected;
    for (int position = 1; position <= sections; ++position)
        expected << QStringLiteral("Error:  Horizontal horn section S %1 not calculable: with d of the horn = "
                                   "1E-30 m, a result is not a finite number!")
                        .arg(position);
    EXPECT_EQ(ui.errorList.filter(QStringLiteral("finite")), expected) << qPrintable(ui.errorList.join('\n'));
}

// A typed span of the beam model (the solepiece's L50, the solepiece pintle
// beam's L20) that another tool wrote 0, or shorter than its box shows, on
// every project of a rudder with a solepiece: the opening names it with its
// field and range, and the run refuses it by that name, never ending on the
// beam model's message for the spans the levels give.
TEST(OutOfRangeFixturesTest, ATypedSpanOfNoLengthIsNamedAtOpeningAndByTheRun)
{
    QTemporaryDir folder;
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QString& name : FixtureFileNames())
        files.push_back({name, ReadBytes(FixturePath(name))});
    for (const GeneratedProject& generated : GeneratedProjects())
        files.push_back({QString::fromLatin1(generated.name), GeneratedFile(generated)});
    const char* const spans[] = {"L50", "L20"};
    int named = 0;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        QString path = folder.filePath(QStringLiteral("project.rud"));
        ASSERT_TRUE(WriteBytes(path, bytes));
        TY_Rudder project;
        {
            FakeUi ui;
            ASSERT_GT(OpenRudderFile(path, project), 0.0f);
        }
        if (!codes::RudderTypeHasSolepiece(project.RudderData.eRudderType))
            continue;
        for (const char* span : spans) {
            for (const Single length : {0.0f, 0.0004f}) {
                SCOPED_TRACE(std::string(span) + " = " + std::to_string(length));
                TY_Rudder changed = project;
                TY_DCData& dc = changed.RudderData.DC;
                (QByteArray(span) == "L50" ? dc.SoleBeam.Length : dc.SoleBeamPintle.Length) = length;
                ASSERT_TRUE(CreateRudderFile(path, TestStamp()) && SaveRudderFile(path, changed, kFalse, TestStamp()));
                const QString field = QStringLiteral("%1 of the direct calculation = %2, outside its range: from "
                                                     "0.001 to 1 000 m")
                                          .arg(QLatin1String(span), MessageNumber(length));
                FakeUi ui;
                TY_Rudder opened;
                ASSERT_GT(OpenRudderFile(path, opened), 0.0f);
                ASSERT_EQ(ui.boxes.size(), 1u) << "the opening names it";
                EXPECT_TRUE(ui.boxes[0].text.contains(field)) << qPrintable(ui.boxes[0].text);
                TY_ResRudder results;
                ChooseAllAssessments(results);
                RunComputation(opened, results);
                EXPECT_EQ(ui.boxes.back().text, QStringLiteral("Computation failed!"));
                EXPECT_TRUE(ui.errorList.contains(QStringLiteral("Error:  ") + field
                                                  + QStringLiteral(": correct it to compute!")))
                    << qPrintable(ui.errorList.join('\n'));
                EXPECT_TRUE(ui.errorList.filter(QStringLiteral("has a length of")).isEmpty())
                    << qPrintable(ui.errorList.join('\n'));
                EXPECT_TRUE(ui.errorList.filter(QStringLiteral("A problem was found with the Beam Model")).isEmpty());
                ++named;
            }
        }
    }
    EXPECT_GE(named, 2 * 2 * 2) << "two fixtures with a solepiece, each span at two lengths";
}

// A file with many such values names the first ones and counts the rest,
// so that the warning stays on the screen.
TEST(OutOfRangeFixturesTest, AWarningNamesTheFirstValuesAndCountsTheRest)
{
    QTemporaryDir folder;
    TY_Rudder project;
    {
        FakeUi ui;
        ASSERT_TRUE(LoadFixture(QStringLiteral("semispade_cargo_120m.rud"), project));
    }
    ZArray<TY_Plate>& plates = project.RudderData.Blade.Plates;
    for (TY_Plate& plate : plates) {
        plate.ReinfType1 = 40;
        plate.Thick2 = 12;
        plate.ReinfType2 = 40;
    }
    const int count = 2 * plates.UBound();
    ASSERT_GT(count, kNamedOutOfRange);
    QString path = folder.filePath(QStringLiteral("plates.rud"));
    ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
    ASSERT_TRUE(SaveRudderFile(path, project, kFalse, TestStamp()));

    FakeUi ui;
    TY_Rudder opened;
    ASSERT_GT(OpenRudderFile(path, opened), 0.0f);
    ASSERT_EQ(ui.boxes.size(), 1u);
    const QStringList lines = ui.boxes[0].text.split(QChar(13));
    EXPECT_EQ(lines.filter(QStringLiteral(" = 40, not in its list: 0 to 11")).size(), kNamedOutOfRange);
    EXPECT_EQ(lines.last(), QStringLiteral("and %1 more.").arg(count - kNamedOutOfRange));
}

namespace {

// The fixture's bytes with one number replaced, as another program or a
// text editor would change it: the number `token` (from 0) of the line that
// follows the first line starting with `marker` by `offset` lines.
QByteArray FixtureWithNumber(const char* fixture, const QByteArray& marker, int offset, int token,
                             const QByteArray& number)
{
    QList<QByteArray> lines = ReadBytes(FixturePath(QString::fromLatin1(fixture))).split('\n');
    int line = 0;
    while (line < lines.size() && !lines[line].startsWith(marker))
        ++line;
    line += offset;
    if (line >= lines.size())
        return QByteArray();
    const bool carriageReturn = lines[line].endsWith('\r');
    QList<QByteArray> parts = lines[line].chopped(carriageReturn ? 1 : 0).split('\t');
    int found = -1;
    for (QByteArray& part : parts) {
        if (part.trimmed().isEmpty() || ++found != token)
            continue;
        // As the program writes a number: a blank or its sign, then a blank.
        part = (number.startsWith('-') ? QByteArray() : QByteArray(" ")) + number + ' ';
        break;
    }
    lines[line] = parts.join('\t') + (carriageReturn ? "\r" : "");
    return lines.join('\n');
}

struct FileValueCase {
    const char* what;
    const char* fixture;
    QByteArray marker;
    int offset;
    int token;
    QByteArray number;
    QStringList named;  // as the warning and the run name them
};

void PrintTo(const FileValueCase& c, std::ostream* out)
{
    *out << c.what;
}

// The material line k of a data file follows the column line and the count.
const QByteArray kMaterialColumns = "* eMaterialType";

const FileValueCase kFileValueCases[] = {
    // The beam model takes a steel's modulus for every span.
    {"steel Young modulus of 2", "semispade_cargo_120m.rud", kMaterialColumns, 2, 2, "2",
     {"Young Modulus of material 1 = 2, outside its range: from 1 000 to 500 000 N/mm2"}},
    {"steel Young modulus of 0", "semispade_cargo_120m.rud", kMaterialColumns, 2, 2, "0",
     {"Young Modulus of material 1 = 0, outside its range: from 1 000 to 500 000 N/mm2"}},
    // The code decides which values are checked: it is checked itself.
    {"material type 5", "spade_container_200m.rud", kMaterialColumns, 3, 0, "5",
     {"Material type of material 2 = 5, not in its list: 1 to 4"}},
    {"material type -1", "spade_container_200m.rud", kMaterialColumns, 3, 0, "-1",
     {"Material type of material 2 = -1, not in its list: 1 to 4"}},
    {"yield stress of 0", "spade_container_200m.rud", kMaterialColumns, 3, 1, "0",
     {"Yield Stress of material 2 = 0, outside its range: above 0 and at most 2 000 N/mm2"}},
    {"negative yield stress", "spade_container_200m.rud", kMaterialColumns, 3, 1, "-1",
     {"Yield Stress of material 2 = -1, outside its range: above 0 and at most 2 000 N/mm2"}},
    {"negative tensile strength", "spade_container_200m.rud", kMaterialColumns, 3, 4, "-400",
     {"Tensile Strength of material 2 = -400, outside its range: above 0 and at most 2 000 N/mm2"}},
    // A run reads the service notation under every rule set.
    {"service notation 99", "spade_container_200m.rud", "* Service Notations", 1, 0, "99",
     {"Service = 99, not in its list: 1 to 24"}},
    {"service notation 0", "spade_container_200m.rud", "* Service Notations", 1, 0, "0",
     {"Service = 0, not in its list: 1 to 24"}},
    {"rule set 7", "spade_container_200m.rud", "* Is Zodoze data", 1, 1, "7",
     {"Rule Set = 7, not in its list: 0 to 3"}},
    // A model given elsewhere needs every value.
    {"direct-calculation inertia of 0", "coaster_3bearing_ice.rud", "* Solepiece Beam", 2, 1, "0",
     {"J50 of the direct calculation = 0, outside its range: from 1 to 1 000 000 000 000 cm4"}},
    // A bolt entered by radius and angle: the angle, which its x and y
    // follow.
    {"polar bolt's angle", "coaster_3bearing_ice.rud", "*PolarCoordinates", 1, 4, "1E+09",
     {"Alpha of bolt 1 = 1 000 000 000, outside its range: from -720 to 720 degrees"}},
};

class FileValueChecksTest : public ::testing::TestWithParam<FileValueCase> {};

}  // namespace

// Each value opens kept as the file holds it and named in the warning, and
// a run refuses to start, naming it; a save writes the file back unchanged.
TEST_P(FileValueChecksTest, AFileValueTheFormsRefuseIsNamedAndRefusedByARun)
{
    const FileValueCase& c = GetParam();
    const QByteArray edited = FixtureWithNumber(c.fixture, c.marker, c.offset, c.token, c.number);
    ASSERT_FALSE(edited.isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edited.rud"));
    ASSERT_TRUE(WriteBytes(path, edited));

    FakeUi ui;
    ASSERT_GT(OpenRudderFile(path, Project), 0.0f);
    ASSERT_EQ(ui.boxes.size(), 1u) << "no warning at open";
    for (const QString& named : c.named)
        EXPECT_TRUE(ui.boxes[0].text.contains(named)) << qPrintable(ui.boxes[0].text) << "\nnot " << qPrintable(named);

    const QString saved = folder.filePath(QStringLiteral("saved.rud"));
    ASSERT_TRUE(WriteBytes(saved, edited));
    const FileStamp generator{QStringLiteral("Zodoze test data"), QStringLiteral("Fixture generator"), QString(),
                              QDateTime(QDate(2024, 1, 15), QTime(9, 0))};
    ASSERT_TRUE(SaveRudderFile(saved, Project, kFalse, generator));
    const QList<QByteArray> savedLines = ReadBytes(saved).split('\n');
    const QList<QByteArray> editedLines = edited.split('\n');
    ASSERT_EQ(savedLines.size(), editedLines.size());
    for (int k = 0; k < savedLines.size(); ++k)
        EXPECT_EQ(savedLines[k], editedLines[k]) << "line " << k + 1;

    ChooseAllAssessments(Results);
    RunComputation(Project, Results);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, QStringLiteral("Computation failed!"));
    for (const QString& named : c.named)
        EXPECT_TRUE(ui.errorList.contains(QStringLiteral("Error:  ") + named + QStringLiteral(": correct it to compute!")))
            << qPrintable(ui.errorList.join('\n'));
    Project = TY_Rudder();
    Results = TY_ResRudder();
}

INSTANTIATE_TEST_SUITE_P(EachCase, FileValueChecksTest, ::testing::ValuesIn(kFileValueCases));

// A yield stress near 0 lies within the range, but the rules' factor then
// falls back to that of the reference material: the run names the parts it
// computed so in the warning line of parts without a material.
TEST(FileValueChecksTest, APartWhoseYieldFallsBackToTheReferenceIsNamed)
{
    const QByteArray edited = FixtureWithNumber("spade_container_200m.rud", kMaterialColumns, 3, 1, "1E-04");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edited.rud"));
    ASSERT_TRUE(WriteBytes(path, edited));
    FakeUi ui;
    ASSERT_GT(OpenRudderFile(path, Project), 0.0f);
    EXPECT_TRUE(ui.boxes.empty());
    ChooseAllAssessments(Results);
    RunComputation(Project, Results);
    EXPECT_FALSE(ui.errorList.filter(QStringLiteral("with the reference factor k = 1: stock (the yield stress of "
                                                    "material 2 is near 0)"))
                     .isEmpty())
        << qPrintable(ui.errorList.join('\n'));
    Project = TY_Rudder();
    Results = TY_ResRudder();
}
