// Print Data of a fixture project that holds a value far beyond what the
// drawings show, against the same project as it stands: every page with
// every drawing, into a PDF file. The drawings that would reach that far are
// left out, so the far projects print no slower than the fixture and their
// file is no larger (the counter pdf_kB).
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_far_value_print
#include "ReportPdf.h"
#include "graphics/tests/ScreenOptions.h"

#include "reports/PrintDrivers.h"
#include "reports/PrintItems.h"

#include "core/Globals.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/RudderFlags.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using FarValue = std::function<void(TY_Rudder&)>;

// Every data page of the project printed into the file.
void PrintData(TY_Rudder& project, const QString& path)
{
    const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
    PrintTarget target(*printer);
    TY_PrintSettings settings;
    settings.FontName = QStringLiteral("Arial");
    settings.FontSize = 10;
    settings.PrintItems = QList<Integer>(kDataItemCount, kTrue);
    PrintDataItems(target, project, settings, AllSections(project.RudderData.Blade.Sections.UBound()),
                   AllSections(project.RudderData.Horn.HornSectH.UBound()));
}

void BM_PrintData(benchmark::State& state, const char* fixture, const FarValue& farValue)
{
    EnsureGuiApplication();
    TraceInfo = ScreenTraceInfo();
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
