// Every page of both reports stays inside the printable area at the font
// sizes the print dialog accepts, read from the printed file: no ink and no
// word in the unprintable band along an edge of the paper, however long the
// texts the user typed.
#include "ReportPdf.h"

#include "core/Globals.h"
#include "core/tests/FakeUi.h"
#include "reports/PageWidth.h"
#include "reports/PrintItems.h"
#include "reports/PrinterChoice.h"

#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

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

// Both reports of the project, every item and section, printed on the
// paper at the size; what of each lies outside the printable area, and the
// text of all their pages.
struct Printed {
    QStringList data;
    QStringList results;
    QString text;
};

Printed PrintBothReports(TY_Rudder& project, QPageSize::PageSizeId paper, int fontSize,
                         const TY_PrintSettings& settings = ReportTestSettings())
{
    FakeUi ui;
    const TY_ResRudder results = ComputeProject(project);
    QTemporaryDir dir;
    ReportOptions options;
    options.settings = settings;
    options.paper = TestPaper(paper);
    options.settings.LeftMargin = kLeftMargin;
    options.settings.FontSize = Integer(fontSize);
    options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
    options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
    Printed printed;
    options.pdfPath = dir.filePath(QStringLiteral("data.pdf"));
    printed.text = PrintDataReportPdf(project, EveryDataItem(), options).join(u'\n');
    printed.data = OutsideThePrintableArea(options.pdfPath, *options.paper);
    options.pdfPath = dir.filePath(QStringLiteral("results.pdf"));
    printed.text += PrintResultReportPdf(project, results, EveryResultItem(), options).join(u'\n');
    printed.results = OutsideThePrintableArea(options.pdfPath, *options.paper);
    return printed;
}

Printed PrintBothReports(const char* fixture, QPageSize::PageSizeId paper, int fontSize)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject(QString::fromLatin1(fixture) + QStringLiteral(".rud"));
    return PrintBothReports(project, paper, fontSize);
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

// ---- Words apart

struct PaperSize {
    QPageSize::PageSizeId paper;
    int fontSize;  // kLargestAccepted: the largest size the dialog accepts
};

void PrintTo(const PaperSize& c, std::ostream* os)
{
    *os << QPageSize::name(c.paper).toStdString() << " at ";
    if (c.fontSize == kLargestAccepted)
        *os << "the largest size accepted";
    else
        *os << c.fontSize << " pt";
}

// The font size of the case: the largest the dialog accepts on its paper,
// or the size named.
int FontSizeOf(const PaperSize& c)
{
    return c.fontSize == kLargestAccepted ? LargestAcceptedSize(c.paper) : c.fontSize;
}

// The case's paper and font size, at the tests' left margin, printed to the file.
ReportOptions OptionsFor(const PaperSize& c, const QString& pdfPath)
{
    ReportOptions options;
    options.paper = TestPaper(c.paper);
    options.settings.LeftMargin = kLeftMargin;
    options.settings.FontSize = Integer(FontSizeOf(c));
    options.pdfPath = pdfPath;
    return options;
}

std::string PaperSizeName(const ::testing::TestParamInfo<PaperSize>& info)
{
    return QPageSize::key(info.param.paper).toStdString()
           + (info.param.fontSize == kLargestAccepted ? "Largest" : "Smallest");
}

std::vector<PaperSize> EveryPaperAtBothEndsOfTheSizes()
{
    std::vector<PaperSize> cases;
    for (const QPageSize::PageSizeId paper : kPdfPapers)
        for (const int size : {kLargestAccepted, kSmallestFontSize})
            cases.push_back({paper, size});
    return cases;
}

class WordsApart : public ::testing::TestWithParam<PaperSize> {};

// On every paper the print dialog offers, at the largest size it accepts
// there and at the smallest, the tables of the result report keep their
// headings and values apart, and a label leaves room before its value:
// "Area AF (afore the stock axis) . . . 11.914 800", never "axis)11.914".
TEST_P(WordsApart, NoTwoWordsOfTheResultReportOverlap)
{
    const PaperSize& c = GetParam();
    const int size = FontSizeOf(c);
    ASSERT_GT(size, 0);
    FakeUi ui;
    // A rudder with a horn and ice class, and a spade rudder.
    for (const char* fixture : {"semispade_bulk_180m", "spade_container_200m"}) {
        TY_Rudder project = FixtureProject(QString::fromLatin1(fixture) + QStringLiteral(".rud"));
        const TY_ResRudder results = ComputeProject(project);
        QTemporaryDir dir;
        ReportOptions options = OptionsFor(c, dir.filePath(QStringLiteral("results.pdf")));
        options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
        options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
        const QString text =
            WithoutLeaders(PrintResultReportPdf(project, results, EveryResultItem(), options).join(u'\n'));
        EXPECT_EQ(OverlappingWords(PdfWords(options.pdfPath)), QStringList()) << fixture << " at " << size << " pt";
        const QRegularExpression valueOnLabel(QStringLiteral("[A-Za-z)][0-9]+\\.[0-9]+"));
        EXPECT_EQ(valueOnLabel.match(text).captured(), QString()) << fixture << " at " << size << " pt";
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, WordsApart, ::testing::ValuesIn(EveryPaperAtBothEndsOfTheSizes()),
                         PaperSizeName);

// The words in a smaller font than another's (the lowered "Req" of "PReq")
// whose box runs into that word's box, on the same page: "page 3: Req over
// (MPa)".
QStringList SmallerWordsOverOthers(const QList<PdfWord>& words)
{
    constexpr double kTrace = 0.3;  // points
    const auto height = [](const PdfWord& w) { return w.yMax - w.yMin; };
    QStringList over;
    for (const PdfWord& small : words)
        for (const PdfWord& other : words)
            if (other.page == small.page && height(small) < 0.9 * height(other)
                && small.xMin + kTrace < other.xMax && other.xMin + kTrace < small.xMax
                && small.yMin + kTrace < other.yMax && other.yMin + kTrace < small.yMax)
                over << QStringLiteral("page %1: %2 over %3").arg(small.page).arg(small.text, other.text);
    return over;
}

class LoweredLettersApart : public ::testing::TestWithParam<PaperSize> {};

// On every paper the print dialog offers, at the largest size it accepts
// there and at the smallest, the cone coupling's pressures heading keeps
// the lowered letters of "PReq (Min)" and "PPerm (Max)" clear of the units
// written below them.
TEST_P(LoweredLettersApart, OnTheConeCouplingPage)
{
    const PaperSize& c = GetParam();
    const int size = FontSizeOf(c);
    ASSERT_GT(size, 0);
    FakeUi ui;
    // A keyed cone and a cone with hydraulic arrangements.
    for (const char* fixture : {"semispade_bulk_180m", "spade_container_200m"}) {
        TY_Rudder project = FixtureProject(QString::fromLatin1(fixture) + QStringLiteral(".rud"));
        const TY_ResRudder results = ComputeProject(project, {kAskStock, kAskCoupling});
        QTemporaryDir dir;
        const ReportOptions options = OptionsFor(c, dir.filePath(QStringLiteral("coupling.pdf")));
        const QString text = PrintResultReportPdf(project, results, {kResultCoupling}, options).join(u'\n');
        ASSERT_TRUE(text.contains(QStringLiteral("Push-up pressure"))) << fixture;
        EXPECT_EQ(SmallerWordsOverOthers(PdfWords(options.pdfPath)), QStringList())
            << fixture << " at " << size << " pt";
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, LoweredLettersApart, ::testing::ValuesIn(EveryPaperAtBothEndsOfTheSizes()),
                         PaperSizeName);

// ---- Texts the user typed

// A text of the words, as long as the length.
QString WordsOf(const QString& first, int length)
{
    QString text = first;
    for (int k = 1; text.size() < length; ++k)
        text += QStringLiteral(" word%1").arg(k);
    return text.left(length);
}

class LongUserTexts : public ::testing::TestWithParam<QPageSize::PageSizeId> {
protected:
    void SetUp() override { keptFile_ = PathSettings.CurrentDB; }
    void TearDown() override { PathSettings.CurrentDB = keptFile_; }

private:
    QString keptFile_;
};

// The texts a user types reach the pages whole, however long: the ship's
// name and the file's path in the titles and the page header, the builder
// and the job in the general data, the sections' names in the titles of
// their pages and in the rows that name them, the user and the
// organisation on the front page. Each takes as many lines as keep it
// inside the printable area; a word longer than a line, such as a path, is
// broken too.
TEST_P(LongUserTexts, StayInsideThePrintableArea)
{
    const QPageSize::PageSizeId paper = GetParam();
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_bulk_180m.rud"));
    TY_ShipData& ship = project.ShipData;
    const QString shipName = WordsOf(QStringLiteral("Shipname"), 137);
    SetText(ship.ShipName, shipName.toStdU16String());
    SetText(ship.Builder, WordsOf(QStringLiteral("Builder"), 137).toStdU16String());
    SetText(ship.JobDescription, WordsOf(QStringLiteral("Job"), 200).toStdU16String());
    // Every section so named: the direct calculation's rows name those it
    // takes its values from.
    const QString bladeName = WordsOf(QStringLiteral("Bladesection"), 137);
    for (int i = 1; i <= project.RudderData.Blade.Sections.UBound(); ++i)
        SetText(project.RudderData.Blade.Sections(i).Name, bladeName.toStdU16String());
    const QString hornName = QStringLiteral("Horn") + QString(133, u'W');
    for (int i = 1; i <= project.RudderData.Horn.HornSectH.UBound(); ++i)
        SetText(project.RudderData.Horn.HornSectH(i).Name, hornName.toStdU16String());
    PathSettings.CurrentDB = QStringLiteral("/home/engineer/") + QStringLiteral("projects-of-the-yard/").repeated(8)
                             + QStringLiteral("semispade_bulk_180m.rud");
    TY_PrintSettings settings = ReportTestSettings();
    settings.User = WordsOf(QStringLiteral("User"), 137);
    settings.Organisation = WordsOf(QStringLiteral("Organisation"), 137);

    const int size = LargestAcceptedSize(paper);
    ASSERT_GT(size, 0);
    const Printed printed = PrintBothReports(project, paper, size, settings);
    EXPECT_EQ(printed.data, QStringList()) << size << " pt";
    EXPECT_EQ(printed.results, QStringList()) << size << " pt";
    // Printed in full: every word, the last one of each text included.
    for (const QString& text : {shipName, bladeName, settings.Organisation})
        for (const QString& word : text.split(u' '))
            EXPECT_TRUE(printed.text.contains(word)) << word;
    EXPECT_TRUE(printed.text.contains(QStringLiteral("Horn") + QString(10, u'W')));
}

// The narrowest paper, the usual ones and A3, each at the largest size the
// dialog accepts on it: the smallest print on A5, the largest titles on A3.
INSTANTIATE_TEST_SUITE_P(Papers, LongUserTexts,
                         ::testing::Values(QPageSize::A5, QPageSize::A4, QPageSize::Letter, QPageSize::A3),
                         [](const ::testing::TestParamInfo<QPageSize::PageSizeId>& info) {
                             return QPageSize::key(info.param).toStdString();
                         });

} // namespace
