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
#include "MainWindowSteps.h"

#include "ui/ApplicationSetup.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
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

// The blade geometry form beside the blade drawing; the window resized
// between two sizes as a user resizes it, each resize timed from the window
// system's resize to the window painted. The counter is the area the
// widgets paint in a resize, over the window's area (a widget and the
// widgets inside it each count their own paint).
void BM_ResizeRedraw(benchmark::State& state)
{
    StartedWindow started(FixturePath("semispade_bulk_ice_225m"), kWindowSize);
    QAction* button = started.ObjectButton(3);
    if (!started.Started() || !button) {
        state.SkipWithError("the project does not show the blade geometry");
        return;
    }
    started.Show(button);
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
    benchmark::RegisterBenchmark("BM_ResizeRedraw/BladeGeometry", BM_ResizeRedraw)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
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
