// Print Data of a fixture project that holds a value far beyond what the
// drawings show, against the same project as it stands: every page with
// every drawing, into a PDF file. The drawings that would reach that far are
// left out, so the far projects print no slower than the fixture and their
// file is no larger (the counter pdf_kB).
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_far_value_print
#include "reports/PrintDrivers.h"
#include "reports/PrintItems.h"

#include "core/DrawingDefaults.h"
#include "core/Globals.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/RudderFlags.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using FarValue = std::function<void(TY_Rudder&)>;

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "bench_far_value_print";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The screen's drawing options as the program starts with them.
void StartTraceInfo()
{
    TraceInfo = TY_TraceInfo();
    TraceInfo.Style.DrawingScale = 200;
    InitDrawingColors(TraceInfo, kTrue);
    InitDrawingStyle(TraceInfo.Style);
}

ZArray<Integer> EverySection(int count)
{
    ZArray<Integer> selection;
    if (count > 0) {
        selection.ReDim(1, count);
        for (int i = 1; i <= count; ++i)
            selection(i) = kTrue;
    }
    return selection;
}

// Every data page of the project printed into the file.
void PrintData(TY_Rudder& project, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrintTarget target(printer);
    TY_PrintSettings settings;
    settings.FontName = QStringLiteral("Arial");
    settings.FontSize = 10;
    settings.PrintItems = QList<Integer>(kDataItemCount, kTrue);
    PrintDataItems(target, project, settings, EverySection(project.RudderData.Blade.Sections.UBound()),
                   EverySection(project.RudderData.Horn.HornSectH.UBound()));
}

void BM_PrintData(benchmark::State& state, const char* fixture, const FarValue& farValue)
{
    EnsureApplication();
    StartTraceInfo();
    TY_Rudder project;
    if (OpenRudderFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + QString::fromLatin1(fixture), project) == 0) {
        state.SkipWithError("fixture not readable");
        return;
    }
    farValue(project);
    SetRudderFlags(project.RudderData);
    ComputeCutLines(project.RudderData.Blade);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.pdf"));
    for (auto _ : state) {
        TY_Rudder printed = project;
        PrintData(printed, path);
    }
    state.counters["pdf_kB"] = double(QFileInfo(path).size()) / 1024;
}

TY_PointUV& FirstNode(ZArray<TY_PointUV>& nodes)
{
    return nodes(nodes.LBound());
}

}  // namespace

BENCHMARK_CAPTURE(BM_PrintData, AsItStands, "spade_container_200m.rud", [](TY_Rudder&) {})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintData, Z2AtMidspanMillion, "spade_container_200m.rud",
                  [](TY_Rudder& p) { p.RudderData.ZMid(2) = 1e6f; })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintData, BladeNodeHuge, "spade_container_200m.rud",
                  [](TY_Rudder& p) { FirstNode(p.RudderData.Blade.Contour.Nodes).v = 1e30f; })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintData, BladeNodeMinusHuge, "spade_container_200m.rud",
                  [](TY_Rudder& p) { FirstNode(p.RudderData.Blade.Contour.Nodes).u = -1e30f; })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintData, Z2AtMidspanHuge, "spade_container_200m.rud",
                  [](TY_Rudder& p) { p.RudderData.ZMid(2) = 1e30f; })
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
