// The data and result reports of the fixture projects of tests/data as text,
// every item and every section printed, so that a change of a printed page
// shows as a change of text. The reviewed texts are kept in golden/; a test
// compares every report with them, and fixture_reports rewrites them.
#pragma once

#include <QString>
#include <QStringList>

enum class FixtureReport { Data, Result };

// The fixture projects of tests/data, by file name.
QStringList FixtureReportProjects();

// The report of the fixture printed to a PDF file (pdfPath, or a temporary
// file when empty) and read back as pdftotext lays it out. What changes from
// one run to the next is replaced: the day in the page header reads "<date>"
// and the user's login in the footers "<login>".
QString FixtureReportText(const QString& fixtureFile, FixtureReport report, const QString& pdfPath = {});

// "<fixture>-data.txt" or "<fixture>-result.txt".
QString FixtureReportFileName(const QString& fixtureFile, FixtureReport report);

// The folder of the reviewed texts in the source tree.
QString FixtureReportGoldenFolder();
