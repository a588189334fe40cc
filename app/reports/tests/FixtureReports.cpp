// Prints the data and result reports of every fixture project of tests/data,
// every item and every section, and keeps their text (FixtureReportTexts.h).
// Without an argument it rewrites the reviewed texts in golden/, which the
// test ReportGoldenTest compares with: review every changed line before
// committing them. With a folder it writes <fixture>-data.pdf and .txt and
// <fixture>-result.pdf and .txt there, to look at the pages.
#include "FixtureReportTexts.h"

#include "PdfText.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "usage: fixture_reports [folder]\n");
        return 2;
    }
    EnsureGuiApplication();
    const bool golden = argc == 1;
    const QDir folder(golden ? FixtureReportGoldenFolder() : QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const QString& fixture : FixtureReportProjects()) {
        for (FixtureReport report : {FixtureReport::Data, FixtureReport::Result}) {
            const QString text = folder.filePath(FixtureReportFileName(fixture, report));
            QString pdf;
            if (!golden)
                pdf = text.chopped(4) + QStringLiteral(".pdf");
            if (!WriteText(text, FixtureReportText(fixture, report, pdf))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(text));
                return 1;
            }
        }
    }
    return 0;
}
