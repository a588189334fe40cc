// Every page of the fixture projects' reports prints as reviewed: the text of
// each report, as pdftotext lays it out, equals its reviewed text in
// golden/. A change meant to alter pages rewrites them with
// build/bin/fixture_reports; review every changed line before committing.
#include "FixtureReportTexts.h"

#include "PdfText.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct ReportCase {
    QString fixture;
    FixtureReport report;
};

void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << FixtureReportFileName(c.fixture, c.report).toStdString();
}

std::vector<ReportCase> AllReports()
{
    std::vector<ReportCase> cases;
    for (const QString& fixture : FixtureReportProjects())
        for (FixtureReport report : {FixtureReport::Data, FixtureReport::Result})
            cases.push_back({fixture, report});
    return cases;
}

QString GoldenText(const QString& fileName)
{
    QFile file(FixtureReportGoldenFolder() + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The first line where the two texts differ, with both versions, so that a
// failure says what moved.
std::string FirstDifference(const QString& printed, const QString& reviewed)
{
    const QStringList a = printed.split(QLatin1Char('\n'));
    const QStringList b = reviewed.split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < qMax(a.size(), b.size()); ++line) {
        const QString now = line < a.size() ? a[line] : QStringLiteral("<end of text>");
        const QString then = line < b.size() ? b[line] : QStringLiteral("<end of text>");
        if (now != then)
            return "line " + std::to_string(line + 1) + "\n  printed:  " + now.toStdString() +
                   "\n  reviewed: " + then.toStdString();
    }
    return {};
}

class ReportGoldenTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportGoldenTest, PrintsAsReviewed)
{
    EnsureGuiApplication();
    const ReportCase& c = GetParam();
    const QString fileName = FixtureReportFileName(c.fixture, c.report);
    const QString reviewed = GoldenText(fileName);
    ASSERT_FALSE(reviewed.isEmpty()) << "no reviewed text " << fileName.toStdString()
                                     << "; build/bin/fixture_reports writes it";
    const QString printed = FixtureReportText(c.fixture, c.report);
    EXPECT_TRUE(printed == reviewed) << fileName.toStdString() << " differs at " << FirstDifference(printed, reviewed)
                                     << "\nIf the change is meant, rewrite the texts with build/bin/fixture_reports "
                                        "and review them.";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReportGoldenTest, testing::ValuesIn(AllReports()),
                         [](const testing::TestParamInfo<ReportCase>& info) {
                             QString name = QFileInfo(info.param.fixture).completeBaseName();
                             name += info.param.report == FixtureReport::Data ? QStringLiteral("_data")
                                                                               : QStringLiteral("_result");
                             return name.toStdString();
                         });

} // namespace
