// Cost of a whole computation run on each fixture project of tests/data,
// every assessment chosen and the stock computed with the beam model, as the
// computation dialog starts it. Nothing is shown: the silent user-interface
// services answer every message box.
#include "core/RudderFile.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ProjectOpening.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

void BM_RunComputation(benchmark::State& state, const QString& path)
{
    TY_Rudder project;
    if (OpenRudderFile(path, project) <= 0) {
        state.SkipWithError("the data file cannot be read");
        return;
    }
    TY_ResRudder results;
    for (auto _ : state) {
        for (int flag = kAskStock; flag <= kAskPintles; ++flag)
            results.StatusFlags(flag) = kTrue;
        results.StatusFlags(kUseDirectCalculation) = kTrue;
        RunComputation(project.ShipData, project.RudderData, results);
        benchmark::DoNotOptimize(results.StatusFlags(kFlagBladeGeometry));
    }
    if (!results.StatusFlags(kFlagBladeGeometry))
        state.SkipWithError("the computation failed");
}

} // namespace

int main(int argc, char** argv)
{
    const QDir folder(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name))
        benchmark::RegisterBenchmark(("BM_RunComputation_EveryAssessment/" + QFileInfo(name).completeBaseName())
                                         .toStdString()
                                         .c_str(),
                                     BM_RunComputation, folder.filePath(name))
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
