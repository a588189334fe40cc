#include "FixtureReportTexts.h"

#include "ReportPdf.h"

#include "core/UtilityWrappers.h"
#include "kernel/RudderFlags.h"
#include "reports/PrintItems.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The day printed in the page header, right-aligned: the blanks before it
// depend on its length, so they go with it.
QString WithoutDate(QString text)
{
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    text.replace(QRegularExpression(QStringLiteral(" +") + QRegularExpression::escape(today) + QStringLiteral("$"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral(" <date>"));
    return text;
}

// The footer starts with the login of whoever prints.
QString WithoutLogin(QString text)
{
    const QString login = GetLoginName();
    if (login.isEmpty())
        return text;
    text.replace(QRegularExpression(QStringLiteral("^ *") + QRegularExpression::escape(login) +
                                        QStringLiteral(" +(Page \\d+)"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("<login> \\1"));
    return text;
}

} // namespace

QStringList FixtureReportProjects()
{
    const QDir fixtures(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    return fixtures.entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name);
}

QString FixtureReportText(const QString& fixtureFile, FixtureReport report, const QString& pdfPath)
{
    QTemporaryDir dir;
    TY_Rudder project = FixtureProject(fixtureFile);
    // The program sets the rudder's flags before it enables its print
    // commands; without them the direct-calculation data page is not printed.
    SetRudderFlags(project.RudderData);
    ReportOptions options;
    options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
    options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
    options.pdfPath = pdfPath.isEmpty() ? dir.filePath(QStringLiteral("report.pdf")) : pdfPath;
    if (report == FixtureReport::Data) {
        PrintDataReportPdf(project, EveryDataItem(), options);
    } else {
        const TY_ResRudder results = ComputeProject(project);
        PrintResultReportPdf(project, results, EveryResultItem(), options);
    }
    return WithoutLogin(WithoutDate(PdfLayoutText(options.pdfPath)));
}

QString FixtureReportFileName(const QString& fixtureFile, FixtureReport report)
{
    const QString suffix = report == FixtureReport::Data ? QStringLiteral("-data.txt") : QStringLiteral("-result.txt");
    return QFileInfo(fixtureFile).completeBaseName() + suffix;
}

QString FixtureReportGoldenFolder()
{
    return QStringLiteral(ZODOZE_REPORT_GOLDEN_DIR);
}
