/*
 * Gives driver tests their common path from a fixture name to comparable text. A project is read
 * from the test data folder, has its assessment flags set and is computed under a recording user
 * interface; the results record and what the user was shown then become the lines of a golden
 * file. Separate helpers strip a project back to its stored form and compare two saves line by
 * line.
 */
#include "DriverTestSupport.h"

#include "ResultsDump.h"
#include "core/RudderFile.h"
#include "core/RudderFileWriter.h"
#include "core/tests/FakeUi.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ProjectOpening.h"
#include "kernel/ProjectRecompute.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QStringList FixtureFileNames()
{
    // Subfolders are not searched, so stale-links/inland_cargo_110m.rud is not listed, though
    // LoadFixture can open it by that relative path.
    return QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name);
}

bool LoadFixture(const QString& fileName, TY_Rudder& project)
{
    return OpenRudderFile(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(fileName), project) > 0;
}

int DeriveAsOpened(TY_Rudder& project)
{
    for (TY_Plate& plate : project.RudderData.Blade.Plates)
        plate.Polygon.Erase();
    project.RudderData.Blade.PlatesFitBlade = false;
    return RecomputeDerived(project, nullptr, WaitingPlates::Rebuild).platesLost;
}

QByteArray SavedText(const TY_Rudder& project)
{
    QByteArray text;
    RudderFileWriter writer(text);
    writer.WriteShipData(project.ShipData);
    writer.WriteRudderSections(project.RudderData);
    return text;
}

QString SavedTextDifference(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return QString();
    // Past its end a text yields empty lines, so the longer text's extra lines still count. "a"
    // against "a\n" finds no differing line this way and reaches the general answer at the end.
    const QList<QByteArray> is = actual.split('\n');
    const QList<QByteArray> was = expected.split('\n');
    for (qsizetype k = 0; k < std::max(is.size(), was.size()); ++k)
        if (is.value(k) != was.value(k))
            return QStringLiteral("line %1 is \"%2\", not \"%3\"")
                .arg(k + 1)
                .arg(QString::fromLatin1(is.value(k).trimmed()), QString::fromLatin1(was.value(k).trimmed()));
    return QStringLiteral("the texts differ");
}

const MaterialValueField* MaterialValueOf(const ValueField* field)
{
    // Matched by address, not content: a copy of a table's field gives null.
    for (const MaterialValueField& material : MaterialValueFields())
        if (field == &material.field)
            return &material;
    return nullptr;
}

void ChooseAllAssessments(TY_ResRudder& results)
{
    for (int i = kAskStock; i <= kAskPintles; ++i)
        results.StatusFlags(i) = kTrue;
    results.StatusFlags(kUseDirectCalculation) = kTrue;
}

bool ComputeFixture(const QString& fileName, TY_Rudder& project, TY_ResRudder& results, RunRecord& record)
{
    if (!LoadFixture(fileName, project))
        return false;
    // The flags must be set before the run reads them.
    ChooseAllAssessments(results);
    // Created after the load, so boxes shown while opening the file are not recorded.
    FakeUi ui;
    RunComputation(project, results);
    record.outcome = ui.boxes.empty() ? QString() : ui.boxes.back().text;
    record.errorLines = ui.errorList;
    return true;
}

QString GoldenFilePath(const QString& fileName)
{
    return QDir(QStringLiteral(ZODOZE_DRIVER_GOLDEN_DIR)).filePath(QFileInfo(fileName).completeBaseName()
                                                                    + QStringLiteral(".txt"));
}

QStringList GoldenText(const QString& fileName, const TY_ResRudder& results, const RunRecord& record)
{
    QStringList lines;
    lines << QStringLiteral("# Results of a computation of tests/data/%1, every assessment chosen.").arg(fileName)
          << QStringLiteral("# Written by driver_golden; review every changed value before committing.");
    // Copied because replace works in place; "A\rB" becomes "A|B", keeping the box on one comment
    // line.
    QString outcome = record.outcome;
    lines << QStringLiteral("# box: ") + outcome.replace(QChar(13), QLatin1Char('|'));
    for (const QString& line : record.errorLines)
        lines << QStringLiteral("# error: ") + line;
    lines << DumpResults(results);
    return lines;
}
