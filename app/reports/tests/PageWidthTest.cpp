// Every page of both reports stays inside the printable area at the font
// sizes the print dialog accepts, read from the printed file: no ink and no
// word in the unprintable band along an edge of the paper.
#include "ReportPdf.h"

#include "core/tests/FakeUi.h"
#include "reports/PageWidth.h"
#include "reports/PrintItems.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The test printer's paper: an unprintable band along each edge, wide at
// the right, where a page running past the printable width leaves its ink.
QPageLayout TestPaper(QPageSize::PageSizeId size)
{
    return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(5, 5, 20, 5), QPageLayout::Millimeter);
}

// With this left margin the default 10 pt is the largest size the dialog
// accepts on A4 inside the wide band.
constexpr float kLeftMargin = 1.0f;

// The largest font size the print dialog accepts for the paper.
int LargestAcceptedSize(QPageSize::PageSizeId size)
{
    EnsureGuiApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(TestPaper(size));
    return LargestFittingFontSize(printer, QStringLiteral("Arial"), kLeftMargin);
}

// Both reports of the fixture, every item and section, printed on the
// paper at the size; what of each lies outside the printable area.
struct Printed {
    QStringList data;
    QStringList results;
};

Printed PrintBothReports(const char* fixture, QPageSize::PageSizeId paper, int fontSize)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject(QString::fromLatin1(fixture) + QStringLiteral(".rud"));
    const TY_ResRudder results = ComputeProject(project);
    QTemporaryDir dir;
    ReportOptions options;
    options.paper = TestPaper(paper);
    options.settings.LeftMargin = kLeftMargin;
    options.settings.FontSize = Integer(fontSize);
    options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
    options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
    QList<int> dataItems;
    for (int item = kDataFrontPage; item < kDataItemCount; ++item)
        dataItems << item;
    QList<int> resultItems;
    for (int item = kResultFrontPage; item < kResultItemCount; ++item)
        resultItems << item;
    Printed printed;
    options.pdfPath = dir.filePath(QStringLiteral("data.pdf"));
    PrintDataReportPdf(project, dataItems, options);
    printed.data = OutsideThePrintableArea(options.pdfPath, *options.paper);
    options.pdfPath = dir.filePath(QStringLiteral("results.pdf"));
    PrintResultReportPdf(project, results, resultItems, options);
    printed.results = OutsideThePrintableArea(options.pdfPath, *options.paper);
    return printed;
}

constexpr int kLargestAccepted = 0;

struct AreaCase {
    QPageSize::PageSizeId paper;
    int fontSize;  // kLargestAccepted: the largest size the dialog accepts
    const char* fixture;
};

void PrintTo(const AreaCase& c, std::ostream* os)
{
    *os << c.fixture << " on " << QPageSize::name(c.paper).toStdString() << " at ";
    if (c.fontSize == kLargestAccepted)
        *os << "the largest size accepted";
    else
        *os << c.fontSize << " pt";
}

class PrintableArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PrintableArea, HoldsEveryPageOfBothReports)
{
    const AreaCase& c = GetParam();
    const int size = c.fontSize == kLargestAccepted ? LargestAcceptedSize(c.paper) : c.fontSize;
    ASSERT_LE(size, LargestAcceptedSize(c.paper)) << "a size the dialog refuses";
    const Printed printed = PrintBothReports(c.fixture, c.paper, size);
    EXPECT_EQ(printed.data, QStringList()) << size << " pt";
    EXPECT_EQ(printed.results, QStringList()) << size << " pt";
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PrintableArea,
    // Every fixture at the largest size accepted on A4, the size people
    // print at; the largest on A3 for the rudders with a horn, ice class or
    // the most sections, and on A5 and Letter; the smallest size, and 14 pt
    // on A3.
    ::testing::Values(AreaCase{QPageSize::A4, kLargestAccepted, "coaster_3bearing_ice"},
                      AreaCase{QPageSize::A4, kLargestAccepted, "inland_cargo_110m"},
                      AreaCase{QPageSize::A4, kLargestAccepted, "semispade_bulk_180m"},
                      AreaCase{QPageSize::A4, kLargestAccepted, "semispade_cargo_120m"},
                      AreaCase{QPageSize::A4, kLargestAccepted, "spade_container_200m"},
                      AreaCase{QPageSize::A4, kLargestAccepted, "yacht_spade_42m"},
                      AreaCase{QPageSize::A4, kSmallestFontSize, "semispade_bulk_180m"},
                      AreaCase{QPageSize::A3, kLargestAccepted, "coaster_3bearing_ice"},
                      AreaCase{QPageSize::A3, kLargestAccepted, "semispade_bulk_180m"},
                      AreaCase{QPageSize::A3, kLargestAccepted, "spade_container_200m"},
                      AreaCase{QPageSize::A3, 14, "semispade_cargo_120m"},
                      AreaCase{QPageSize::A5, kLargestAccepted, "semispade_bulk_180m"},
                      AreaCase{QPageSize::Letter, kLargestAccepted, "coaster_3bearing_ice"}));

// The default size prints on A4, and the limit is no wider than it must
// be: one size more runs past the printable width.
TEST(PrintableArea, OneSizeAboveTheLargestAcceptedRunsPastTheEdge)
{
    EXPECT_GE(LargestAcceptedSize(QPageSize::A4), 10);
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::A3}) {
        const Printed printed = PrintBothReports("semispade_bulk_180m", paper, LargestAcceptedSize(paper) + 1);
        EXPECT_NE(printed.data + printed.results, QStringList()) << QPageSize::name(paper);
    }
}

} // namespace
