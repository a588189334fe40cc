// Report pages checked as they print: a fixture project of tests/data is
// read and computed, chosen items of its data or result report are printed
// to a PDF file, and the text of each page comes back (PdfText.h), so that a
// page test is a few lines:
//
//     TY_Rudder project = FixtureProject("spade_container_200m.rud");
//     const TY_ResRudder results = ComputeProject(project);
//     const QStringList pages = PrintResultReportPdf(project, results, {kResultBladeGeometryForces});
//     const QStringList sections = PrintDataReportPdf(project, {kDataBladeSections}, {.blade = AllSections(3)});
//     EXPECT_TRUE(HasText(pages[0], "Area A (full blade) 40.690 000"));
//
// The report is printed with ReportTestSettings (start page 1, so the first
// page after a front page is "Page 2"). Give a pdfPath to keep the file and
// look at it (pdftoppm -png).
#pragma once

#include "PdfText.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "ZArray.h"
#include "core/PrintSettings.h"
#include "core/results/TY_ResRudder.h"
#include "reports/PrintTarget.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// A project of tests/data, read with the program's reader.
TY_Rudder FixtureProject(const QString& fileName);

// The results of a computation of the project with the assessments asked
// (StatusFlags indexes, kAskStock to kAskPintles), with the direct
// calculation; all six by default.
TY_ResRudder ComputeProject(TY_Rudder& project, std::initializer_list<int> asked = {kAskStock, kAskPlating,
                                                                                      kAskSections, kAskHornSections,
                                                                                      kAskCoupling, kAskPintles});

// Every section 1 to count chosen.
ZArray<Integer> AllSections(int count);

// Every item of the data report, and of the result report (PrintItems.h).
QList<int> EveryDataItem();
QList<int> EveryResultItem();

// Arial 10, margins left 2.8, bottom 1.2, foot 0.9 cm, start page 1, user
// "Test User" of "Test Organisation".
TY_PrintSettings ReportTestSettings();

struct ReportOptions {
    ZArray<Integer> blade;  // the sections chosen; none by default
    ZArray<Integer> horn;
    TY_PrintSettings settings = ReportTestSettings();
    QString pdfPath;        // where to keep the file; a temporary file when empty
    std::optional<QPageLayout> paper;  // the printer's paper and printable area; A4 by default
    QList<PrintedBlock>* blocks = nullptr;  // where to keep the blocks printed (ReportBlock.h)
};

// The chosen items (PrintItems.h) printed to PDF; the text of each page.
QStringList PrintResultReportPdf(const TY_Rudder& project, const TY_ResRudder& results, const QList<int>& items,
                                 const ReportOptions& options = {});
QStringList PrintDataReportPdf(const TY_Rudder& project, const QList<int>& items, const ReportOptions& options = {});
