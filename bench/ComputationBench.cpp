// Cost of a whole computation run on each fixture project of tests/data,
// and on a project larger than all of them, every assessment chosen and the
// stock computed with the beam model, as the computation dialog starts it.
// Nothing is shown: the silent user-interface services answer every message
// box.
#include "core/CodeTables.h"
#include "core/RudderFile.h"
#include "core/UiServices.h"
#include "kernel/BladePreparation.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ProjectOpening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The heaviest fixture, which the larger project is made from.
const char* const kHeaviestFixture = "semispade_bulk_ice_225m.rud";

template <class T>
void Append(ZArray<T>& array, const T& value)
{
    const int n = array.UBound();
    array.ReDimPreserve(n + 1);
    array(n + 1) = value;
}

// Every contour edge longer than 2 m gets a node at its middle (to the
// millimetre): more nodes on the same outline.
void SplitLongContourEdges(ZArray<TY_PointUV>& nodes)
{
    ZArray<TY_PointUV> split;
    for (int k = 1; k <= nodes.UBound(); ++k) {
        if (k > 1) {
            const TY_PointUV& a = nodes(k - 1);
            const TY_PointUV& b = nodes(k);
            if (std::hypot(b.u - a.u, b.v - a.v) > 2.0f)
                Append(split, {std::round((a.u + b.u) * 500) / 1000, std::round((a.v + b.v) * 500) / 1000});
        }
        Append(split, nodes(k));
    }
    nodes = split;
}

TY_Stiffener Stiffener(Long orientation, Single position)
{
    TY_Stiffener stiffener;
    stiffener.Orientation = orientation;
    stiffener.Position = position;
    return stiffener;
}

TY_BladeSection SectionCopy(const TY_BladeSection& source, Single z, std::u16string_view name)
{
    TY_BladeSection section = source;
    section.z = z;
    section.Loc = 2;  // in the blade's plain part
    SetText(section.Name, name);
    return section;
}

TY_HornSectionH HornSectionCopy(const TY_HornSectionH& source, Single zLoc, Single xOrigin,
                                std::u16string_view name)
{
    TY_HornSectionH section = source;
    section.ZLoc = zLoc;
    section.XOrigin = xOrigin;
    SetText(section.Name, name);
    return section;
}

// The heaviest fixture made larger in every list the run walks: contour
// nodes (SplitLongContourEdges), three more horizontal stiffeners and one
// more vertical one (so more plating zones, the new ones without plate
// data), two more blade sections with their webs (copies of two sections at
// other levels of the same chord) and two more horizontal horn sections
// (copies between the existing ones). Its rudder type keeps its one pintle.
// The plating zones are rebuilt, as an edit of the blade would.
void Enlarge(TY_RudderData& rudder)
{
    TY_Blade& blade = rudder.Blade;
    SplitLongContourEdges(blade.Contour.Nodes);
    for (Single z : {0.50f, 1.50f, 2.50f})
        Append(blade.Stiffeners, Stiffener(codes::kHorizontalStiffener, z));
    Append(blade.Stiffeners, Stiffener(codes::kVerticalStiffener, 0.60f));
    const ZArray<TY_BladeSection> sections = blade.Sections;
    Append(blade.Sections, SectionCopy(sections(2), 7.50f, u"Section z = 7.50 m"));
    Append(blade.Sections, SectionCopy(sections(4), 2.90f, u"Section z = 2.90 m"));

    TY_HornData& horn = rudder.Horn;
    const ZArray<TY_HornSectionH> hornSections = horn.HornSectH;
    Append(horn.HornSectH, HornSectionCopy(hornSections(1), 2.10f, 3.95f, u"Horn section 2.10 m above the pintle"));
    Append(horn.HornSectH, HornSectionCopy(hornSections(2), 3.50f, 4.05f, u"Horn section 3.50 m above the pintle"));
    for (Integer k : {Integer(hornSections.UBound() + 1), Integer(hornSections.UBound() + 2)})
        Append(horn.SectionIndex, TY_HornSectionRef{k, kTrue});
    PrepareBladeForUse(rudder);
}

// The larger project saved beside the heaviest fixture's header and opened
// again, so that it holds what a user's saved project holds. Empty when the
// fixture cannot be read or the copy written.
QString WriteLargerProject(const QDir& fixtures, const QTemporaryDir& scratch)
{
    const QString source = fixtures.filePath(QLatin1String(kHeaviestFixture));
    TY_Rudder project;
    QByteArray content;
    QString error;
    if (OpenRudderFile(source, project) <= 0 || !ReadWholeFile(source, content, error))
        return {};
    Enlarge(project.RudderData);
    QFile file(scratch.filePath(QStringLiteral("larger_than_fixtures.rud")));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(RudderFileContent(content, project, rudfile::CurrentFileStamp())) < 0)
        return {};
    return file.fileName();
}

void BM_RunComputation(benchmark::State& state, const QString& path)
{
    TY_Rudder project;
    if (path.isEmpty() || OpenRudderFile(path, project) <= 0) {
        state.SkipWithError("the data file cannot be read");
        return;
    }
    TY_ResRudder results;
    long errorLines = 0;
    for (auto _ : state) {
        for (int flag = kAskStock; flag <= kAskPintles; ++flag)
            results.StatusFlags(flag) = kTrue;
        results.StatusFlags(kUseDirectCalculation) = kTrue;
        const long before = Ui().ErrorLinesPosted();
        RunComputation(project, results);
        errorLines = Ui().ErrorLinesPosted() - before;
        benchmark::DoNotOptimize(results.StatusFlags(kFlagBladeGeometry));
    }
    if (!results.StatusFlags(kFlagBladeGeometry))
        state.SkipWithError("the computation failed");
    state.counters["error_lines"] = double(errorLines);
}

void Register(const std::string& name, const QString& path)
{
    benchmark::RegisterBenchmark(("BM_RunComputation_EveryAssessment/" + name).c_str(), BM_RunComputation, path)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv)
{
    const QDir folder(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name))
        Register(QFileInfo(name).completeBaseName().toStdString(), folder.filePath(name));
    const QTemporaryDir scratch;
    Register("larger_than_fixtures", WriteLargerProject(folder, scratch));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
