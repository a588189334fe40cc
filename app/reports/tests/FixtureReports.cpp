// Prints the whole data report and the whole result report of every fixture
// project of tests/data, every section chosen, into PDF files of a folder:
// <fixture>-data.pdf and <fixture>-result.pdf. A change that must leave the
// printed pages as they were is checked by printing them before and after
// and comparing their text (tools/fixture-report-texts.sh).
#include "ReportPdf.h"

#include "reports/PrintItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>

#include <cstdio>

namespace {

QList<int> Items(int count)
{
    QList<int> items;
    for (int item = 0; item < count; ++item)
        items << item;
    return items;
}

void PrintFixture(const QString& fileName, const QDir& folder)
{
    const QString name = QFileInfo(fileName).completeBaseName();
    TY_Rudder project = FixtureProject(fileName);
    ReportOptions options;
    options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
    options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
    options.pdfPath = folder.filePath(name + QStringLiteral("-data.pdf"));
    PrintDataReportPdf(project, Items(kDataItemCount), options);

    const TY_ResRudder results = ComputeProject(project);
    options.pdfPath = folder.filePath(name + QStringLiteral("-result.pdf"));
    PrintResultReportPdf(project, results, Items(kResultItemCount), options);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fixture_reports <folder>\n");
        return 2;
    }
    EnsureGuiApplication();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const QDir fixtures(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    for (const QString& fileName : fixtures.entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name))
        PrintFixture(fileName, folder);
    return 0;
}
