// What a user waits for in the main window: the first show of each input
// form, a later show of a form already made, and the redraw after the window
// is resized. The real main window runs at 1600 x 1000 on the session's
// display (xvfb-run gives one), or on Qt's offscreen platform when there is
// none, on a fixture project of tests/data, as the program starts on it. A
// show is timed from the object button to the window settled: the form made
// and filled, its drawing drawn and the window painted.
//
// A first show is timed as a user meets it: in a process of its own that has
// started on the project, shown the general data and gone idle, and shown no
// other form; so it pays what the program pays at a first show (the form's
// code and data brought into memory, a fresh image for the drawing, the
// drawing's fonts). The benchmark starts one such process per first show:
// bench_forms --first-show <form>.
//
// The blade drawing's cost against the nodes it numbers: its paint beside the
// blade geometry form on the fixture of 15 contour nodes and on copies with
// the nodes doubled up to 897, 64 times the fixture's edges
// (BM_BladeGeometryPaint, with the time per node),
// and at 113 nodes a resize and an edit of a node's coordinate, each until
// the window is painted again.
#include "MainWindowSteps.h"

#include "ui/ApplicationSetup.h"

#include "core/Globals.h"
#include "core/RudderFile.h"
#include "forms/FM_Nodes.h"
#include "forms/PagedGrid.h"
#include "forms/UC_Grid.h"
#include "graphics/GraphWindow.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectOpening.h"
#include "ui/InputFormArea.h"

#include "Valuna.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr QSize kWindowSize(1600, 1000);
// The resize goes back and forth between the two sizes.
constexpr QSize kResizedWindowSize(1500, 940);
// How long a started window is left to go idle before a first show.
constexpr int kIdleMs = 300;
constexpr const char* kFirstShowOption = "--first-show";

struct FormCase {
    const char* name;
    int object;
    const char* fixture;
};

// The largest project of tests/data for every form; the coupling form also
// on a project with a flange coupling, whose form shows other parts.
constexpr FormCase kForms[] = {
    {"Stock", 2, "semispade_bulk_ice_225m"},
    {"BladeGeometry", 3, "semispade_bulk_ice_225m"},
    {"Stiffening", 4, "semispade_bulk_ice_225m"},
    {"BladeSections", 5, "semispade_bulk_ice_225m"},
    {"HornSections", 6, "semispade_bulk_ice_225m"},
    {"DirectCalculation", 7, "semispade_bulk_ice_225m"},
    {"CouplingCone", 8, "semispade_bulk_ice_225m"},
    {"CouplingFlange", 8, "semispade_cargo_120m"},
    {"Pintle", 9, "semispade_bulk_ice_225m"},
};

QString FixturePath(const char* fixture)
{
    return QStringLiteral(ZODOZE_TEST_DATA_DIR "/%1.rud").arg(QString::fromLatin1(fixture));
}

// The fixture of 15 contour nodes (the last closing the contour) that the
// blade drawing's benchmarks double, up to six times: 29, 57, 113, 225, 449
// and 897 nodes.
constexpr const char* kFifteenNodeFixture = "semispade_cargo_120m";
constexpr int kFixtureContourNodes = 15;
constexpr int kMostDoublings = 6;
constexpr int kNodesOfResizeAndEdit = 113;

// The contour nodes after doubling the fixture's the times: each edge cut
// in two.
int DoubledNodeCount(int doublings)
{
    return (kFixtureContourNodes - 1) * (1 << doublings) + 1;
}

// A node in the middle of every contour edge, to the millimetre: the same
// outline with twice the edges.
void DoubleContourNodes(ZArray<TY_PointUV>& nodes)
{
    ZArray<TY_PointUV> doubled;
    doubled.ReDim(1, 2 * nodes.UBound() - 1);
    for (int k = 1; k <= nodes.UBound(); ++k) {
        doubled(2 * k - 1) = nodes(k);
        if (k < nodes.UBound())
            doubled(2 * k) = {std::round((nodes(k).u + nodes(k + 1).u) * 500) / 1000,
                              std::round((nodes(k).v + nodes(k + 1).v) * 500) / 1000};
    }
    nodes = doubled;
}

// The fixture of 15 nodes saved with its contour nodes doubled the times,
// its plates rebuilt as an edit rebuilds them, in the folder; empty when it
// cannot be read or written.
QString WriteDoubledProject(int doublings, const QTemporaryDir& folder)
{
    const QString source = FixturePath(kFifteenNodeFixture);
    TY_Rudder project;
    QByteArray content;
    QString error;
    if (OpenRudderFile(source, project) <= 0 || !ReadWholeFile(source, content, error))
        return {};
    for (int k = 0; k < doublings; ++k)
        DoubleContourNodes(project.RudderData.Blade.Contour.Nodes);
    PrepareBladeForUse(project.RudderData);
    QFile file(folder.filePath(QStringLiteral("doubled_%1.rud").arg(doublings)));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(RudderFileContent(content, project, rudfile::CurrentFileStamp())) < 0)
        return {};
    return file.fileName();
}

// The doubled projects by their contour nodes, written once per process.
const std::map<int, QString>& DoubledProjects()
{
    static const QTemporaryDir folder;
    static const std::map<int, QString> projects = [] {
        std::map<int, QString> written;
        for (int doublings = 0; doublings <= kMostDoublings; ++doublings)
            written[DoubledNodeCount(doublings)] = WriteDoubledProject(doublings, folder);
        return written;
    }();
    return projects;
}

const FormCase* FormNamed(const char* name)
{
    for (const FormCase& form : kForms)
        if (std::strcmp(form.name, name) == 0)
            return &form;
    return nullptr;
}

// The child process of a first show: starts the window, lets it go idle,
// shows the form once and writes the time it took in seconds; non-zero
// when the form cannot be shown.
int TimeOneFirstShow(const char* name)
{
    const FormCase* form = FormNamed(name);
    if (!form)
        return 2;
    StartedWindow started(FixturePath(form->fixture), kWindowSize);
    QAction* button = started.ObjectButton(form->object);
    if (!started.Started() || !button)
        return 1;
    Idle(kIdleMs);
    std::printf("%.9f\n", started.Show(button));
    return 0;
}

void BM_FirstShow(benchmark::State& state, FormCase form)
{
    for (auto _ : state) {
        const std::optional<double> seconds =
            SecondsOfChild({QString::fromLatin1(kFirstShowOption), QString::fromLatin1(form.name)});
        if (!seconds) {
            state.SkipWithError("the form was not shown");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}

void BM_LaterShow(benchmark::State& state, FormCase form)
{
    StartedWindow started(FixturePath(form.fixture), kWindowSize);
    QAction* button = started.ObjectButton(form.object);
    QAction* generalData = started.ObjectButton(1);
    if (!started.Started() || !button) {
        state.SkipWithError("the project does not show this form");
        return;
    }
    started.Show(button);
    for (auto _ : state) {
        started.Show(generalData);
        state.SetIterationTime(started.Show(button));
    }
}

// Counts the pixels the widgets paint, each paint event's region once.
class PaintedArea : public QObject {
public:
    PaintedArea() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintedArea() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintedArea(const PaintedArea&) = delete;
    PaintedArea& operator=(const PaintedArea&) = delete;

    double Pixels() const { return pixels_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels_ += double(rect.width()) * rect.height();
        return QObject::eventFilter(watched, event);
    }

private:
    double pixels_ = 0;
};

// Shows the blade geometry form beside the blade drawing; false when the
// project leaves it disabled.
bool ShowBladeGeometry(StartedWindow& started)
{
    constexpr int kBladeGeometryButton = 3;
    QAction* button = started.ObjectButton(kBladeGeometryButton);
    if (!started.Started() || !button)
        return false;
    started.Show(button);
    return true;
}

// The blade geometry form beside the blade drawing; the window resized
// between two sizes as a user resizes it, each resize timed from the window
// system's resize to the window painted. The counter is the area the
// widgets paint in a resize, over the window's area (a widget and the
// widgets inside it each count their own paint).
void BM_ResizeRedraw(benchmark::State& state, const QString& path)
{
    StartedWindow started(path, kWindowSize);
    if (!ShowBladeGeometry(started)) {
        state.SkipWithError("the project does not show the blade geometry");
        return;
    }
    const PaintedArea painted;
    bool small = false;
    for (auto _ : state) {
        small = !small;
        QElapsedTimer timer;
        timer.start();
        ResizeAsUser(started.Window(), small ? kResizedWindowSize : kWindowSize);
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
    }
    const double windowPixels = double(kWindowSize.width()) * kWindowSize.height();
    state.counters["painted_share"] = painted.Pixels() / double(state.iterations()) / windowPixels;
}

// The drawing drawn again and the window painted; apart so that callgrind
// can count one: --toggle-collect='*RepaintDrawing*'.
__attribute__((noinline)) void RepaintDrawing(GraphWindow* drawing)
{
    drawing->RefreshGraphic();
    Settle();
}

// The blade drawing beside the blade geometry form drawn again and the
// window painted; the counter is the time per contour node (µs).
void BM_BladeGeometryPaint(benchmark::State& state, int nodes)
{
    StartedWindow started(DoubledProjects().at(nodes), kWindowSize);
    if (!ShowBladeGeometry(started)) {
        state.SkipWithError("the project does not show the blade geometry");
        return;
    }
    GraphWindow* drawing = started.Window().FormArea()->Graph(kGraphBlade);
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RepaintDrawing(drawing);
        const double paint = double(timer.nsecsElapsed()) * 1e-9;
        seconds += paint;
        state.SetIterationTime(paint);
    }
    state.counters["per_node_us"] = seconds / double(state.iterations()) / nodes * 1e6;
}

// A coordinate of node 3 typed into the blade geometry form and committed
// with Enter, timed from the key to the window painted again: the edit
// stored with its undo step, the plates rebuilt and the drawing drawn.
// The value goes back and forth, so that every commit changes the node.
// callgrind counts one commit with --toggle-collect='*CommitTyped*'.
__attribute__((noinline)) void CommitTyped(Valuna* cell)
{
    QTest::keyClick(cell, Qt::Key_Return);
    Settle();
}

void BM_EditRedraw(benchmark::State& state, int nodes)
{
    StartedWindow started(DoubledProjects().at(nodes), kWindowSize);
    if (!ShowBladeGeometry(started)) {
        state.SkipWithError("the project does not show the blade geometry");
        return;
    }
    auto* form = started.Window().findChild<FM_Nodes*>(QStringLiteral("FM_Nodes"));
    Valuna* x = form->Grid()->Row(3)->Cell(CT_X);
    const double kept = Project.RudderData.Blade.Contour.Nodes(3).u;
    bool moved = false;
    for (auto _ : state) {
        moved = !moved;
        x->setFocus();
        x->selectAll();
        QTest::keyClick(x, Qt::Key_Backspace);
        QTest::keyClicks(x, QString::number(moved ? kept + 0.01 : kept, 'f', 3));
        Settle();
        QElapsedTimer timer;
        timer.start();
        CommitTyped(x);
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
    }
}

void RegisterBenchmarks()
{
    for (const FormCase& form : kForms) {
        benchmark::RegisterBenchmark((std::string("BM_FirstShow/") + form.name).c_str(), BM_FirstShow, form)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark((std::string("BM_LaterShow/") + form.name).c_str(), BM_LaterShow, form)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    benchmark::RegisterBenchmark("BM_ResizeRedraw/BladeGeometry", BM_ResizeRedraw,
                                 FixturePath("semispade_bulk_ice_225m"))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    const std::string many = std::to_string(kNodesOfResizeAndEdit) + "_nodes";
    benchmark::RegisterBenchmark(("BM_ResizeRedraw/BladeGeometry_" + many).c_str(), BM_ResizeRedraw,
                                 DoubledProjects().at(kNodesOfResizeAndEdit))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark(("BM_EditRedraw/BladeGeometry_" + many).c_str(), BM_EditRedraw,
                                 kNodesOfResizeAndEdit)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    for (int doublings = 0; doublings <= kMostDoublings; ++doublings) {
        const int nodes = DoubledNodeCount(doublings);
        benchmark::RegisterBenchmark(("BM_BladeGeometryPaint/" + std::to_string(nodes) + "_nodes").c_str(),
                                     BM_BladeGeometryPaint, nodes)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenWithoutDisplay();
    const bool firstShow = argc == 3 && std::strcmp(argv[1], kFirstShowOption) == 0;
    // Settings of their own, which the first shows' processes share: a work
    // folder and no kept window place.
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
        return TimeOneFirstShow(argv[2]);

    RegisterBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
