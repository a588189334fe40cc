#include "MainWindowFixture.h"

#include "../InputFormArea.h"

#include "core/LibraryBinding.h"
#include "forms/InputForm.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"

#include "RecordFileFixture.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace {

const QString kBlanks(30, ' ');
const QString kSteelShips = "ZARN RULES FOR STEEL SHIPS SELECTED";
const QString kStartFixture = "semispade_cargo_120m.rud";
const QString kFixtureCaption = "Zodoze - semispade_cargo_120m.rud - Sea Mistral" + kBlanks + kSteelShips;

class ProgramStartTest : public MainWindowFixture {};

// The file names of the shared objects the process has loaded.
QStringList LoadedObjects()
{
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            static_cast<QStringList*>(data)->append(QString::fromLocal8Bit(info->dlpi_name));
            return 0;
        },
        &names);
    return names;
}

// The shared objects loaded in this process whose file names hold one of
// the names.
QStringList LoadedOf(std::initializer_list<const char*> libraries)
{
    QStringList found;
    for (const QString& name : LoadedObjects())
        for (const char* library : libraries)
            if (name.contains(QLatin1String(library)))
                found << name;
    return found;
}

// Runs the check in a process of its own, started afresh for this test
// alone: a library that another test of this program loaded would stay
// loaded for the rest of the process. The check returns the problems it
// found; the test fails with them.
void CheckInFreshProcess(const std::function<QStringList()>& check)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const QStringList problems = check();
            std::fputs(qPrintable(problems.join('\n') + '\n'), stderr);
            std::fflush(stderr);
            std::_Exit(problems.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// Counts the paint events each widget receives while it watches.
class PaintCounter : public QObject {
public:
    PaintCounter() { QApplication::instance()->installEventFilter(this); }
    int Of(const QObject* widget) const { return counts_.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts_[watched];
        return false;
    }

private:
    QHash<const QObject*, int> counts_;
};

// Notes whether the application's pointer was overridden when the watched
// widget first showed.
class PointerAtShow : public QObject {
public:
    explicit PointerAtShow(QWidget* widget) { widget->installEventFilter(this); }
    bool Shown() const { return shown_; }
    bool Overridden() const { return overridden_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            overridden_ = QApplication::overrideCursor() != nullptr;
        }
        return false;
    }

private:
    bool shown_ = false;
    bool overridden_ = false;
};

}  // namespace

TEST_F(ProgramStartTest, FixtureOnTheCommandLineShowsItsCaption)
{
    const QString path = CopyFixture(kStartFixture);
    EXPECT_FALSE(StartWith({path}));
    EXPECT_EQ(window->windowTitle(), kFixtureCaption);
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TraceInfo.CurrentObject, 1);
    EXPECT_EQ(IsFillingControls, kFalse);
    EXPECT_EQ(IsModified, kFalse);
    EXPECT_EQ(DebugMode, kFalse);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().join("\n").toStdString();
}

TEST_F(ProgramStartTest, NoWordGivesANewProject)
{
    EXPECT_FALSE(StartWith({}));
    EXPECT_TRUE(PathSettings.CurrentDB.isEmpty());
    EXPECT_EQ(window->windowTitle(), "Zodoze - " + kBlanks + kSteelShips);
    EXPECT_EQ(Project.RudderData.eRudderType, 1);
}

// The command-line cases: the file opened and the debug flag.
TEST_F(ProgramStartTest, CommandLineCases)
{
    struct Case {
        QString name;
        QStringList arguments;
        QString opened;       // empty: a new project
        Boolean debug;
        QString startFolder;  // empty: the work folder
    };
    const QString spaced = CopyFixture(kStartFixture, "My Ships/A B.rud");
    const QString quoted = CopyFixture(kStartFixture, "My Ships/\"Ann's\" B.rud");
    const QString plain = CopyFixture(kStartFixture);
    const std::vector<Case> cases = {
        {"path with a blank, then /d", {spaced, "/d"}, spaced, kTrue, ""},
        {"path with both kinds of quote", {quoted}, quoted, kFalse, ""},
        {"/D in capitals, first", {"/D", plain}, plain, kTrue, ""},
        {"/dx is no switch", {plain, "/dx"}, plain, kFalse, ""},
        {"a .rul word is ignored", {QDir(WorkFolder()).filePath("old.rul")}, "", kFalse, ""},
        {"a relative name is taken from the start folder", {"A B.rud"}, spaced, kFalse,
         QDir(WorkFolder()).filePath("My Ships")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ResetProgramGlobals();
        boxes.clear();
        QDir::setCurrent(c.startFolder.isEmpty() ? WorkFolder() : c.startFolder);
        EXPECT_FALSE(StartWith(c.arguments));
        EXPECT_EQ(PathSettings.CurrentDB, c.opened);
        EXPECT_EQ(DebugMode, c.debug);
        EXPECT_EQ(QString::fromStdU16String(TextOf(Project.ShipData.ShipName)),
                  c.opened.isEmpty() ? "" : "Sea Mistral");
        // Debug mode shows the program's folder first.
        EXPECT_EQ(boxes.size(), c.debug ? 1u : 0u);
        if (c.debug && !boxes.empty()) {
            EXPECT_TRUE(boxes[0].text.startsWith("Debug : change dir to exe dir : "));
        }
    }
}

TEST_F(ProgramStartTest, LegacyWordLeavesTheProjectOfTheSettings)
{
    const QString path = CopyFixture(kStartFixture);
    WriteIni("[Config]\nWork_Path=" + WorkFolder().toUtf8() + "/\nCurrent_DB=" + path.toUtf8() + "\n");
    EXPECT_FALSE(StartWith({QDir(WorkFolder()).filePath("old.rul")}));
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_EQ(window->windowTitle(), kFixtureCaption);
}

TEST_F(ProgramStartTest, InvalidFileAsksForAnotherAndEndsWhenNoneIsChosen)
{
    const QString path = QDir(WorkFolder()).filePath("notes.rud");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a rudder project\n");
    file.close();

    QString title;
    WhenShown<QFileDialog>(Watches(), {}, [&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    const std::optional<int> exitCode = StartWith({path});
    ASSERT_TRUE(exitCode);
    EXPECT_NE(*exitCode, 0);
    EXPECT_EQ(title, "Select database");
    EXPECT_EQ(BoxTexts(), QStringList{"Database file on command line or in Zodoze.ini invalid"});
}

TEST_F(ProgramStartTest, InvalidFileReplacedByTheChosenOne)
{
    const QString bad = QDir(WorkFolder()).filePath("bad.rud");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("junk\n");
    file.close();
    const QString good = CopyFixture(kStartFixture);
    AnswerFileDialog(kStartFixture);
    EXPECT_FALSE(StartWith({bad}));
    EXPECT_EQ(PathSettings.CurrentDB, good);
    EXPECT_EQ(window->windowTitle(), kFixtureCaption);
}

TEST_F(ProgramStartTest, NozzleProjectStartsANewOneWithANotice)
{
    TY_Rudder nozzle;
    NewRudderDefaults(nozzle);
    nozzle.ShipData.IsRudderData = kFalse;
    QString path = QDir(WorkFolder()).filePath("nozzle.rud");
    ASSERT_TRUE(CreateRudderFile(path));
    ASSERT_TRUE(SaveRudderFile(path, nozzle, kFalse));

    EXPECT_FALSE(StartWith({path}));
    EXPECT_TRUE(PathSettings.CurrentDB.isEmpty());
    EXPECT_EQ(Project.ShipData.IsRudderData, kTrue);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Information note for Zodoze");
    EXPECT_TRUE(boxes[0].text.endsWith("The \"" + path + "\" database will not be open.")) << boxes[0].text.toStdString();
}

TEST_F(ProgramStartTest, LibraryOfAnotherVersionEndsTheProgram)
{
    std::vector<LibraryVersionQuery> libraries = StartLibraryQueries();
    ASSERT_EQ(libraries.size(), 1u);
    libraries[0].query = [] { return 0.1f; };
    const std::optional<int> exitCode = StartWith({}, libraries);
    ASSERT_TRUE(exitCode);
    EXPECT_NE(*exitCode, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Program extension 'librudder.so' version is 0.1 instead of 0.2" + QString(QChar(13)) + "Must end! ");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ProgramStartTest, MissingLibraryEndsTheProgram)
{
    std::vector<LibraryVersionQuery> libraries = StartLibraryQueries();
    ASSERT_EQ(libraries.size(), 1u);
    libraries[0].query = []() -> Single {
        throw LibraryError("librudder.so: cannot open shared object file: No such file or directory");
    };
    const std::optional<int> exitCode = StartWith({}, libraries);
    ASSERT_TRUE(exitCode);
    EXPECT_NE(*exitCode, 0);
    ASSERT_EQ(boxes.size(), 1u);
    const QString cr(QChar(13));
    EXPECT_EQ(boxes[0].text, "Program extension 'librudder.so' version is Unknown ver. instead of 0.2" + cr
                                 + "Must end! " + cr
                                 + "librudder.so: cannot open shared object file: No such file or directory");
}

TEST_F(ProgramStartTest, SecondStartBringsTheFirstToTheFront)
{
    const QString key = QStringLiteral("zodoze-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(key);
    int activations = 0;
    ASSERT_TRUE(first.Claim([&] { ++activations; }));

    SingleInstance second(key);
    EXPECT_FALSE(second.Claim([] {}));
    // Waited for with gtest's own check: QTRY_COMPARE would not fail a gtest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }));
    EXPECT_EQ(activations, 1);

    // Main ends at once for a second start.
    SingleInstance third(key);
    EXPECT_EQ(Main(*window, third, {}), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 2; }));
    EXPECT_EQ(activations, 2);
}

TEST_F(ProgramStartTest, LockLeftBehindDoesNotBlockTheStart)
{
    const QString key = QStringLiteral("zodoze-test-") + QUuid::createUuid().toString(QUuid::Id128);
    // The lock file and the pipe of a program that ended abruptly: nobody
    // holds the lock, the pipe is a plain file.
    QFile lock(QDir::temp().filePath(key + ".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("12345\n");
    lock.close();
    QFile pipe(QDir::temp().filePath(key + ".pipe"));
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
    pipe.close();

    SingleInstance instance(key);
    int activations = 0;
    ASSERT_TRUE(instance.Claim([&] { ++activations; }));
    SingleInstance second(key);
    EXPECT_FALSE(second.Claim([] {}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }));
    EXPECT_EQ(activations, 1);
}

TEST_F(ProgramStartTest, EndedInstanceLetsTheNextOneStart)
{
    const QString key = QStringLiteral("zodoze-test-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        SingleInstance first(key);
        ASSERT_TRUE(first.Claim([] {}));
    }
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(key + ".lock")));
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(key + ".pipe")));
    SingleInstance next(key);
    EXPECT_TRUE(next.Claim([] {}));
}

TEST_F(ProgramStartTest, StartBringsInNoNetworkLibrary)
{
    // The single-instance check and the rest of the start need no network:
    // its libraries (and the Kerberos and proxy ones they bring) would only
    // slow every start down.
    CheckInFreshProcess([this] {
        if (StartWith({}))
            return QStringList{"the start ended"};
        return LoadedOf({"libQt6Network", "libgssapi_krb5", "libproxy"});
    });
}

TEST_F(ProgramStartTest, BeamSolverAndImportLoadAtTheirFirstUse)
{
    // The first frame uses neither: a start, with a project, loads neither,
    // and the computation and the import load them when they need them.
    CheckInFreshProcess([this] {
        const char* beamSolver = "libStavik";
        const char* legacyImport = "libLedrin";
        if (StartWith({CopyFixture("spade_container_200m.rud")}))
            return QStringList{"the start ended"};
        QStringList problems;
        for (const QString& name : LoadedOf({beamSolver, legacyImport}))
            problems << "loaded by the start: " + name;

        WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
            dialog->findChild<QCheckBox*>("OP_SelOp_1")->setChecked(true);
            dialog->findChild<QPushButton*>("BT_Compute")->click();
        });
        Action("SS_RUN_0")->trigger();
        if (!Action("ME_ViewDCcurves")->isEnabled())
            problems << "the direct calculation gave no results";
        if (LoadedOf({beamSolver}).isEmpty())
            problems << "the computation did not load the beam solver";

        ledrin::testing::SampleProject legacy = ledrin::testing::MakeSampleProject();
        legacy.general.int1 = {3, 2, 0, 0, 0, 0, 0, 0, 0, 5};
        legacy.general.real1.assign(30, 0.0f);
        legacy.general.real1[0] = 120.5f;
        legacy.rudder1.int2 = {8, 2, 1, 2, 0, 0, 0, 0, 0};
        ledrin::testing::WriteProject(QDir(WorkFolder()).filePath("R1.rul").toStdString(), legacy);
        if (IsModified)
            answers.push_back(MsgAnswer::No);
        AnswerFileDialogs({"R1.rul", "R1.rud"});
        Action("ME_Load")->trigger();
        if (PathSettings.CurrentDB != QDir(WorkFolder()).filePath("R1.rud") || Project.ShipData.Length != 120.5f)
            problems << "the import did not give the project";
        if (LoadedOf({legacyImport}).isEmpty())
            problems << "the import did not load its library";
        return problems;
    });
}

TEST_F(ProgramStartTest, StartBuildsOnlyWhatTheFirstFrameShows)
{
    // The general data form, alone: the other forms and the drawing windows
    // are made when they are first shown.
    EXPECT_FALSE(StartWith({}));
    QList<InputForm*> forms;
    for (QWidget* child : window->FormArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* form = dynamic_cast<InputForm*>(child))
            forms << form;
    ASSERT_EQ(forms.size(), 1);
    EXPECT_EQ(forms[0]->objectName(), "FM_GenData");
    for (GraphTag tag : {kGraphBlade, kGraphSection, kGraphFixedPicture})
        EXPECT_EQ(window->FormArea()->Made(tag), nullptr) << tag;

    window->ObjectButtonPressed(1);
    EXPECT_NE(window->FormArea()->Made(kGraphBlade), nullptr) << "the stock form stands beside the blade drawing";
}

TEST_F(ProgramStartTest, FirstFrameShowsTheBarsAsTheProjectSetsThem)
{
    // A button the project enables or disables after the window's first
    // frame is painted a second time: the start would not end on its first
    // frame. A new project has no horn, so its button starts disabled.
    const PaintCounter paints;
    EXPECT_FALSE(StartWith({}));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QList<QToolButton*> buttons = window->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QToolButton* button : buttons) {
        if (!button->isVisible())
            continue;
        EXPECT_EQ(paints.Of(button), 1) << button->text().toStdString();
    }
}

TEST_F(ProgramStartTest, FirstFrameIsPaintedByTheEventLoop)
{
    // Painted while the start still runs (a form shown after the window
    // processes its events but holds back input), the first frame goes
    // ahead of the pointer's entry, and on X the question about the pointer
    // that the entry brings then waits until the display server has taken in
    // the whole frame: a start ready a third later.
    const PaintCounter paints;
    EXPECT_FALSE(StartWith({}));
    ASSERT_TRUE(window->isVisible());
    const QList<QWidget*> widgets = window->findChildren<QWidget*>() << window.get();
    const auto painted = [&] {
        return std::count_if(widgets.begin(), widgets.end(), [&](const QWidget* w) { return paints.Of(w) > 0; });
    };
    EXPECT_EQ(painted(), 0);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_GT(painted(), 0);
}

TEST_F(ProgramStartTest, WindowShowsWithTheNormalPointer)
{
    // Shown under the wait pointer, the window loads the animated pointer's
    // images for its first frame: a fifteenth of the start on X.
    const PointerAtShow pointer(window.get());
    EXPECT_FALSE(StartWith({}));
    ASSERT_TRUE(pointer.Shown());
    EXPECT_FALSE(pointer.Overridden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
