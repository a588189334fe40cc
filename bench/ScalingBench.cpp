// How each step a user waits for grows with the size of the project: a
// fixture of tests/data made 1, 2, 4, 8, 16 and 32 times larger (every list
// multiplied as far as the ranges allow, ScaledProjects.h), and on each the
// opening of the file, the first show of every input form, a resize of the
// window beside the blade drawing, the commit of a blade node typed into the
// Blade Geometry form and of a stiffener moved in the Stiffening form,
// Compute, Save (from the window, on the Blade Geometry form), Print Data
// and Print Result (every item and section, into a PDF file). After the
// runs a table gives each step's cost at every size and its growth per
// doubling: a cost in proportion to the project grows 2 times per doubling.
//
// Every step is timed in processor time of the whole process (a first show
// in a process of its own, as bench_forms times it), which moves far less
// with the machine's load than the wall clock. The window runs on the
// session's display, or on Qt's offscreen platform when there is none.
//
// Run: build/bin/bench_scaling [--fixture=<name> | --generated=<name>]
// [--projects=<folder>] [Google Benchmark options]; the fixture is
// semispade_bulk_ice_225m unless named (semispade_cargo_120m for a flange
// coupling), or a rudder the tests make from a fixture
// (librudder/tests/GeneratedRudders.h: strips beside the stock axis and the
// edges, crowded nodes and corners, a small and a large blade) is made
// larger instead; the names are listed when an unknown one is given. With
// --benchmark_repetitions the table reads the medians. The larger projects
// are written into a temporary folder, or kept in the folder named, as
// "<fixture or rudder>_x<factor>.rud"; one form's first show on one of them
// is timed alone by build/bin/bench_scaling --first-show <object> <project>.
#include "GeneratedRudders.h"
#include "MainWindowSteps.h"
#include "ScaledProjects.h"

#include "graphics/tests/ScreenOptions.h"
#include "reports/PrintDrivers.h"
#include "reports/PrintItems.h"
#include "reports/tests/PdfText.h"
#include "ui/ApplicationSetup.h"

#include "core/Globals.h"
#include "core/results/TY_ResRudder.h"
#include "forms/FM_Nodes.h"
#include "forms/FM_Stiff.h"
#include "forms/PagedGrid.h"
#include "forms/UC_Grid.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ProjectOpening.h"
#include "kernel/RudderFlags.h"
#include "Valuna.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kFactors[] = {1, 2, 4, 8, 16, 32};
// The growth per doubling beyond which a step is not in proportion to the
// project.
constexpr double kLargestGrowth = 2.2;
constexpr QSize kWindowSize(1600, 1000);
// The resize goes back and forth between the two sizes.
constexpr QSize kResizedWindowSize(1500, 940);
// How long a started window is left to go idle before a first show.
constexpr int kIdleMs = 300;
constexpr const char* kFirstShowOption = "--first-show";
constexpr const char* kFixtureOption = "--fixture=";
constexpr const char* kGeneratedOption = "--generated=";
constexpr const char* kProjectsOption = "--projects=";
constexpr const char* kDefaultFixture = "semispade_bulk_ice_225m";
constexpr int kBladeGeometryObject = 3;
constexpr int kStiffeningObject = 4;
// How far the stiffener is moved, in metres.
constexpr double kStiffenerMove = 0.05;

struct FormCase {
    const char* name;
    int object;
};

constexpr FormCase kForms[] = {
    {"Stock", 2},         {"BladeGeometry", 3},     {"Stiffening", 4}, {"BladeSections", 5}, {"HornSections", 6},
    {"DirectCalculation", 7}, {"Coupling", 8}, {"Pintle", 9},
};

// Times the step in processor time as the iteration's time. Never inlined,
// so that callgrind can count the steps timed alone:
// --toggle-collect='*TimeIteration*'.
template <class Step>
__attribute__((noinline)) void TimeIteration(benchmark::State& state, Step step)
{
    const double start = ProcessSeconds();
    step();
    state.SetIterationTime(ProcessSeconds() - start);
}

TY_Rudder OpenedProject(benchmark::State& state, const QString& path)
{
    TY_Rudder project;
    if (OpenRudderFile(path, project) <= 0)
        state.SkipWithError("the project cannot be read");
    return project;
}

void BM_Open(benchmark::State& state, QString path)
{
    for (auto _ : state) {
        TY_Rudder project;
        TimeIteration(state, [&] { OpenRudderFile(path, project); });
    }
}

// The child process of a first show: starts the window on the project, lets
// it go idle, shows the object's form once and writes the processor time it
// took in seconds; non-zero when the form cannot be shown.
int TimeOneFirstShow(int object, const QString& path)
{
    StartedWindow started(path, kWindowSize);
    QAction* button = started.ObjectButton(object);
    if (!started.Started() || !button)
        return 1;
    Idle(kIdleMs);
    const double start = ProcessSeconds();
    started.Show(button);
    std::printf("%.9f\n", ProcessSeconds() - start);
    return 0;
}

void BM_FirstShow(benchmark::State& state, int object, QString path)
{
    for (auto _ : state) {
        const std::optional<double> seconds =
            SecondsOfChild({QString::fromLatin1(kFirstShowOption), QString::number(object), path});
        if (!seconds) {
            state.SkipWithError("the form was not shown");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}

// The window on the project, an input form (the Blade Geometry form unless
// told) shown beside the blade drawing.
class FormWindow {
public:
    FormWindow(benchmark::State& state, const QString& path, int object = kBladeGeometryObject)
        : started_(path, kWindowSize)
    {
        QAction* button = started_.ObjectButton(object);
        if (!started_.Started() || !button) {
            state.SkipWithError("the project does not show the form");
            return;
        }
        started_.Show(button);
        shown_ = true;
    }

    bool Shown() const { return shown_; }
    FM_Main& Window() { return started_.Window(); }

private:
    StartedWindow started_;
    bool shown_ = false;
};

void BM_Resize(benchmark::State& state, QString path)
{
    FormWindow window(state, path);
    if (!window.Shown())
        return;
    bool small = false;
    for (auto _ : state) {
        small = !small;
        TimeIteration(state, [&] { ResizeAsUser(window.Window(), small ? kResizedWindowSize : kWindowSize); });
    }
}

// The cell typed into as a user types and committed with Enter, going back
// and forth between its own text and the other, so that every commit
// changes the blade; each commit is timed with what follows it in the
// window (the outline, the plating zones and the drawing).
void TypeAndCommit(benchmark::State& state, Valuna* cell, const QString& other)
{
    const QString texts[] = {cell->text(), other};
    int typed = 0;
    for (auto _ : state) {
        typed = 1 - typed;
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, texts[typed]);
        TimeIteration(state, [&] {
            QTest::keyClick(cell, Qt::Key_Return);
            Settle();
        });
    }
}

// The second node's level typed into its cell and committed with Enter.
void BM_EditCommit(benchmark::State& state, QString path)
{
    FormWindow window(state, path);
    if (!window.Shown())
        return;
    auto* form = window.Window().findChild<FM_Nodes*>(QStringLiteral("FM_Nodes"));
    Valuna* level = form ? form->Grid()->Row(2)->Cell(CT_Z) : nullptr;
    if (!level) {
        state.SkipWithError("the blade node's cell is not shown");
        return;
    }
    TypeAndCommit(state, level, QStringLiteral("-0.001"));
}

// The first stiffener moved by a few centimetres in the Stiffening form:
// only the zones beside it change, so a placement in proportion places
// only their numbers again.
void BM_StiffenerCommit(benchmark::State& state, QString path)
{
    FormWindow window(state, path, kStiffeningObject);
    if (!window.Shown())
        return;
    auto* form = window.Window().findChild<FM_Stiff*>(QStringLiteral("FM_Stiff"));
    Valuna* position = form ? form->Grid()->Row(1)->Cell(CT_X) : nullptr;
    if (!position) {
        state.SkipWithError("the stiffener's cell is not shown");
        return;
    }
    bool read = false;
    const double moved = position->text().toDouble(&read) + kStiffenerMove;
    if (!read) {
        state.SkipWithError("the stiffener's position cannot be read");
        return;
    }
    TypeAndCommit(state, position, QString::number(moved, 'f', 3));
}

TY_ResRudder EveryAssessment()
{
    TY_ResRudder results;
    for (int flag = kAskStock; flag <= kAskPintles; ++flag)
        results.StatusFlags(flag) = kTrue;
    results.StatusFlags(kUseDirectCalculation) = kTrue;
    return results;
}

void BM_Compute(benchmark::State& state, QString path)
{
    TY_Rudder project = OpenedProject(state, path);
    for (auto _ : state) {
        TY_ResRudder results = EveryAssessment();
        TimeIteration(state, [&] { RunComputation(project, results); });
    }
}

void BM_Save(benchmark::State& state, QString path)
{
    FormWindow window(state, path);
    if (!window.Shown())
        return;
    for (auto _ : state)
        TimeIteration(state, [&] {
            window.Window().ME_Save_Click();
            Settle();
        });
}

TY_PrintSettings PrintAll(int itemCount)
{
    TY_PrintSettings settings;
    settings.FontName = QStringLiteral("Arial");
    settings.FontSize = 10;
    settings.PrintItems = QList<Integer>(itemCount, kTrue);
    return settings;
}

ZArray<Integer> AllOf(int count)
{
    ZArray<Integer> selection;
    if (count > 0) {
        selection.ReDim(1, count);
        for (Integer& chosen : selection)
            chosen = kTrue;
    }
    return selection;
}

// Every item of the report into a PDF file, every section chosen.
template <class Print>
void BM_Print(benchmark::State& state, const QString& path, Print print)
{
    TraceInfo = ScreenTraceInfo();
    TY_Rudder project = OpenedProject(state, path);
    SetRudderFlags(project.RudderData);
    TY_ResRudder results = EveryAssessment();
    RunComputation(project, results);
    const ZArray<Integer> blade = AllOf(project.RudderData.Blade.Sections.UBound());
    const ZArray<Integer> horn = AllOf(project.RudderData.Horn.HornSectH.UBound());
    const QTemporaryDir folder;
    const auto printReport = [&] {
        const std::unique_ptr<QPrinter> printer = PdfPrinter(folder.filePath(QStringLiteral("report.pdf")));
        PrintTarget target(*printer);
        print(target, project, results, blade, horn);
    };
    // Once untimed: the first print of the process finds the fonts.
    printReport();
    for (auto _ : state)
        TimeIteration(state, printReport);
}

void BM_PrintData(benchmark::State& state, QString path)
{
    BM_Print(state, path,
             [](PrintTarget& target, const TY_Rudder& project, const TY_ResRudder&, const ZArray<Integer>& blade,
                const ZArray<Integer>& horn) {
                 TY_PrintSettings settings = PrintAll(kDataItemCount);
                 PrintDataItems(target, project, settings, blade, horn);
             });
}

void BM_PrintResult(benchmark::State& state, QString path)
{
    BM_Print(state, path,
             [](PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results,
                const ZArray<Integer>& blade, const ZArray<Integer>& horn) {
                 TY_PrintSettings settings = PrintAll(kResultItemCount);
                 PrintResultItems(target, project, results, settings, blade, horn);
             });
}

// The step and the factor of a benchmark named "<step>/x<factor>".
struct StepAndFactor {
    std::string step;
    int factor = 0;
};

StepAndFactor SplitName(const std::string& name)
{
    const size_t slash = name.rfind("/x");
    if (slash == std::string::npos)
        return {name, 0};
    return {name.substr(0, slash), std::atoi(name.c_str() + slash + 2)};
}

// The console's report, and after it the table of each step's cost by
// factor and its growth per doubling, read from the medians when the runs
// are repeated.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(single || median))
                continue;
            const StepAndFactor name = SplitName(run.run_name.function_name + run.run_name.args);
            if (name.factor > 0)
                costs_[name.step][name.factor] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nProcessor time (ms) by size, and its growth per doubling (above %.1f marked *)\n", kLargestGrowth);
        std::printf("%-28s", "step");
        for (int factor : kFactors)
            std::printf("%10s", ("x" + std::to_string(factor)).c_str());
        std::printf("   growth per doubling\n");
        for (const auto& [step, costs] : costs_) {
            std::printf("%-28s", step.c_str());
            for (int factor : kFactors)
                costs.contains(factor) ? std::printf("%10.2f", costs.at(factor)) : std::printf("%10s", "-");
            std::printf("  ");
            for (int factor : kFactors)
                if (costs.contains(factor) && costs.contains(2 * factor) && costs.at(factor) > 0) {
                    const double growth = costs.at(2 * factor) / costs.at(factor);
                    std::printf(" %5.2f%s", growth, factor >= 2 && growth > kLargestGrowth ? "*" : " ");
                }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, std::map<int, double>> costs_;
};

// The value of the option (taken out of the arguments), or the default.
QString TakeOption(int& argc, char** argv, const char* option, const QString& otherwise)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], option, std::strlen(option)) == 0) {
            const QString value = QString::fromLocal8Bit(argv[i] + std::strlen(option));
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return value;
        }
    return otherwise;
}

template <class Function, class... Arguments>
void Register(const std::string& name, Function function, Arguments... arguments)
{
    benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

// The benchmarks of every step on the project made `factor` times larger.
void RegisterSteps(int factor, const QString& path)
{
    const std::string size = "/x" + std::to_string(factor);
    Register("Open" + size, BM_Open, path);
    for (const FormCase& form : kForms)
        benchmark::RegisterBenchmark((std::string("FirstShow/") + form.name + size).c_str(), BM_FirstShow,
                                     form.object, path)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    Register("Resize" + size, BM_Resize, path);
    Register("EditCommit" + size, BM_EditCommit, path);
    Register("StiffenerCommit" + size, BM_StiffenerCommit, path);
    Register("Compute" + size, BM_Compute, path);
    Register("Save" + size, BM_Save, path);
    Register("PrintData" + size, BM_PrintData, path);
    Register("PrintResult" + size, BM_PrintResult, path);
}

// The project the larger ones are made from: a fixture, or a rudder made
// from one.
struct ScaledSource {
    TY_Rudder project;
    QString fixturePath;
    QString name;
};

QString FixturePath(const std::string& fixture)
{
    return QStringLiteral(ZODOZE_TEST_DATA_DIR "/%1.rud").arg(QString::fromStdString(fixture));
}

std::optional<ScaledSource> FixtureSource(const QString& fixture)
{
    ScaledSource source{{}, FixturePath(fixture.toStdString()), fixture};
    if (OpenRudderFile(source.fixturePath, source.project) <= 0) {
        std::fprintf(stderr, "%s cannot be read\n", qPrintable(source.fixturePath));
        return std::nullopt;
    }
    return source;
}

std::optional<ScaledSource> GeneratedSource(const std::string& name)
{
    for (const GeneratedRudder& rudder : GeneratedRudders())
        if (rudder.name == name) {
            ScaledSource source{{}, FixturePath(rudder.fixture), QString::fromStdString(name)};
            if (!MakeGeneratedRudder(rudder, source.project)) {
                std::fprintf(stderr, "%s cannot be read\n", qPrintable(source.fixturePath));
                return std::nullopt;
            }
            return source;
        }
    std::fprintf(stderr, "No rudder is made under the name %s; the names are:\n", name.c_str());
    for (const GeneratedRudder& rudder : GeneratedRudders())
        std::fprintf(stderr, "  %s (from %s)\n", rudder.name.c_str(), rudder.fixture.c_str());
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenWithoutDisplay();
    const bool firstShow = argc == 4 && std::strcmp(argv[1], kFirstShowOption) == 0;
    // Settings of their own, which the first shows' processes share.
    std::optional<QTemporaryDir> settings;
    if (!firstShow) {
        settings.emplace();
        if (!UseBenchSettings(*settings))
            return 1;
    }
    QApplication application(argc, argv);
    SetUpApplication();
    QuietPlatformNotes();
    if (firstShow)
        return TimeOneFirstShow(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));

    const QString fixture = TakeOption(argc, argv, kFixtureOption, QString::fromLatin1(kDefaultFixture));
    const QString generated = TakeOption(argc, argv, kGeneratedOption, QString());
    const QTemporaryDir temporary;
    const QString projects = TakeOption(argc, argv, kProjectsOption, temporary.path());
    QDir().mkpath(projects);
    const std::optional<ScaledSource> source =
        generated.isEmpty() ? FixtureSource(fixture) : GeneratedSource(generated.toStdString());
    if (!source)
        return 1;
    for (int factor : kFactors) {
        const QString path = WriteScaledProject(source->project, source->fixturePath, source->name, factor, projects);
        if (path.isEmpty()) {
            std::fprintf(stderr, "%s cannot be made %d times larger\n", qPrintable(source->name), factor);
            return 1;
        }
        RegisterSteps(factor, path);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
