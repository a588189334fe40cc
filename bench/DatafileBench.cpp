// Cost of reading and writing the largest rudder data file of tests/data:
// opening it whole (with the blade rebuilt), writing its content in memory,
// and saving it to disk with the safe replacement.
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"
#include "kernel/ProjectOpening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// QDir::Size sorts the largest file first, so first() is the one wanted. An empty path stands for
// a folder without .rud files, which the benchmarks test before they open anything.
QString LargestFixture()
{
    const QDir folder(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.rud")}, QDir::Files, QDir::Size);
    return files.isEmpty() ? QString() : files.first().filePath();
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One fixed stamp, built on first use, so that each pass writes the same name and date fields and
// no clock is read inside the timed loops.
const rudfile::FileStamp& Stamp()
{
    static const rudfile::FileStamp stamp{QStringLiteral("Bench"), QStringLiteral("Bench"), QString(),
                                          QDateTime(QDate(2024, 1, 1), QTime(0, 0))};
    return stamp;
}

// The path is looked up before the loop, so only the opening is timed. Each pass reads into the
// same project object. Passes times file size gives the bytes per second.
void BM_OpenRudderFile_LargestFixture(benchmark::State& state)
{
    const QString path = LargestFixture();
    if (path.isEmpty()) {
        state.SkipWithError("no data file in tests/data");
        return;
    }
    TY_Rudder project;
    for (auto _ : state) {
        const Single version = OpenRudderFile(path, project);
        benchmark::DoNotOptimize(version);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(path).size());
    state.SetLabel(QFileInfo(path).fileName().toStdString());
}

void BM_WriteRudderFileContent_LargestFixture(benchmark::State& state)
{
    const QString path = LargestFixture();
    TY_Rudder project;
    if (path.isEmpty() || OpenRudderFile(path, project) == 0) {
        state.SkipWithError("no readable data file in tests/data");
        return;
    }
    // The file's bytes are read once, ahead of the timing, since RudderFileContent takes the
    // existing content as well as the project. The throughput below counts these old bytes, not
    // those produced.
    const QByteArray old = ReadBytes(path);
    for (auto _ : state) {
        const QByteArray content = RudderFileContent(old, project, Stamp());
        benchmark::DoNotOptimize(content.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * old.size());
}

void BM_SaveRudderFile_LargestFixture(benchmark::State& state)
{
    const QString source = LargestFixture();
    TY_Rudder project;
    QTemporaryDir folder;
    if (source.isEmpty() || OpenRudderFile(source, project) == 0 || !folder.isValid()) {
        state.SkipWithError("no readable data file in tests/data");
        return;
    }
    // Saving goes to a temporary folder, which QTemporaryDir deletes at the end, so the fixture
    // itself is never overwritten. The copy lets the first save meet an existing file, as later
    // ones do.
    const QString path = folder.filePath(QStringLiteral("bench.rud"));
    QFile::copy(source, path);
    for (auto _ : state) {
        const bool saved = SaveRudderFile(path, project, kTrue, Stamp());
        benchmark::DoNotOptimize(saved);
    }
}

}  // namespace

BENCHMARK(BM_OpenRudderFile_LargestFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteRudderFileContent_LargestFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRudderFile_LargestFixture)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
