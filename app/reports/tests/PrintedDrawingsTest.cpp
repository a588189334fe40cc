// The drawings of the data pages as they print, read from the PDF file:
// their scales stand below the rudder and clear of its numbers, and they
// read on a monochrome printer, with no hairline and with webs darker than
// half grey.
#include "DataPagesFixture.h"
#include "ReportPdf.h"

#include "reports/PrintItems.h"

#include "kernel/BladePreparation.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const char* const kFixtures[] = {"coaster_3bearing_ice.rud",    "inland_cargo_110m.rud",
                                 "semispade_bulk_180m.rud",     "semispade_bulk_ice_225m.rud",
                                 "semispade_cargo_120m.rud",    "spade_container_200m.rud",
                                 "yacht_spade_42m.rud"};

// A pixel a monochrome printer prints black: darker than half grey.
constexpr int kHalfGrey = 128;

// A page of the PDF file with a drawing: between the bottom of its heading
// and the top of its footer, in points.
struct DrawingPage {
    int page = 0;
    double top = 0;
    double bottom = 0;
};

// The pages whose heading holds the word, in page order.
QList<DrawingPage> DrawingPages(const QList<PdfWord>& words, const QString& headingWord)
{
    QList<DrawingPage> pages;
    for (const PdfWord& heading : FindWords(words, headingWord))
        for (const PdfWord& footer : FindWords(words, QStringLiteral("Page")))
            if (footer.page == heading.page)
                pages << DrawingPage{heading.page, heading.yMax, footer.yMin};
    return pages;
}

// The labels a drawing prints: the numbers of its scale, the row of
// numbers that holds 0, and the others, node numbers and web names ("W2").
struct DrawingLabels {
    QList<PdfWord> scale;
    QList<PdfWord> others;
};

DrawingLabels LabelsOf(const QList<PdfWord>& words, const DrawingPage& page)
{
    static const QRegularExpression kLabel(QStringLiteral("^(-?\\d+|W\\d+)$"));
    QMap<long, QList<PdfWord>> rows;
    for (const PdfWord& word : words)
        if (word.page == page.page && word.yMin > page.top && word.yMax < page.bottom
            && kLabel.match(word.text).hasMatch())
            rows[std::lround(word.yMin)] << word;
    DrawingLabels labels;
    for (const QList<PdfWord>& row : rows) {
        const bool scale = std::any_of(row.begin(), row.end(), [](const PdfWord& w) { return w.text == u"0"; });
        (scale ? labels.scale : labels.others) << row;
    }
    return labels;
}

// The longest run of pixels a monochrome printer prints black in the row,
// between the columns.
int LongestBlackRun(const QImage& image, int y, int left, int right)
{
    int longest = 0;
    int run = 0;
    for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x) {
        run = qGray(image.pixel(x, y)) < kHalfGrey ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The row of the page image above the level (pixels) where the scale's
// axis runs: black across half the width between the columns.
int AxisRowAbove(const QImage& image, int level, int left, int right)
{
    int y = level;
    while (y > 0 && LongestBlackRun(image, y, left, right) < (right - left) / 2)
        --y;
    return y;
}

class PrintedDrawings : public DataPagesFixture {
protected:
    // The items printed into the file, the stiffeners' cut lines computed
    // first, as Print Data does; all the sections.
    static QList<PdfWord> Print(TY_Rudder& project, const QList<int>& items, const QString& path)
    {
        ComputeCutLines(project.RudderData.Blade);
        ReportOptions options;
        options.pdfPath = path;
        options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
        options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
        PrintDataReportPdf(project, items, options);
        return PdfWords(path);
    }

    QTemporaryDir dir;
};

class PrintedBlade : public PrintedDrawings, public testing::WithParamInterface<const char*> {};

// On screen the blade's x axis and its scale lie below the blade; the
// printed blade keeps them there too: the scale's numbers below every node
// number, and just above the axis nothing of the blade, only the stock's
// axis crossing it.
TEST_P(PrintedBlade, TheScaleRunsBelowTheBladeAndItsNodeNumbers)
{
    TY_Rudder project = FixtureProject(QString::fromLatin1(GetParam()));
    const QString path = dir.filePath(QStringLiteral("blade.pdf"));
    const QList<PdfWord> words = Print(project, {kDataBladeGeometry}, path);
    const QList<DrawingPage> pages = DrawingPages(words, QStringLiteral("geometry:"));
    ASSERT_EQ(pages.size(), 1);
    const DrawingLabels labels = LabelsOf(words, pages[0]);
    ASSERT_GE(labels.scale.size(), 2);
    ASSERT_FALSE(labels.others.isEmpty());
    const double scaleTop = labels.scale.first().yMin;
    for (const PdfWord& node : labels.others)
        EXPECT_LT(node.yMax, scaleTop) << "node number " << node.text << " beside the scale";

    constexpr int kDpi = 150;
    const double pixels = kDpi / 72.0;
    const QImage image = PdfPageImage(path, pages[0].page, kDpi);
    const int left = int(labels.scale.first().xMin * pixels);
    const int right = int(labels.scale.last().xMax * pixels);
    const int axis = AxisRowAbove(image, int(scaleTop * pixels), left, right);
    ASSERT_GT(axis, int(pages[0].top * pixels));
    // 3 mm above the axis: no line of the blade, no node mark.
    const int band = int(0.3 / 2.54 * kDpi);
    for (int y = axis - band; y < axis - 2; ++y)
        EXPECT_LT(LongestBlackRun(image, y, left, right), 4) << "the blade " << axis - y << " px above the axis";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PrintedBlade, testing::ValuesIn(kFixtures),
                         [](const auto& info) { return "Fixture" + std::to_string(info.index); });

class PrintedSections : public PrintedDrawings, public testing::WithParamInterface<const char*> {};

// Every blade and horn section drawing: the scale's numbers stand below the
// section, its node numbers and its webs' names, clear of the chord line.
TEST_P(PrintedSections, TheScaleNumbersStandBelowTheSectionClearOfTheChord)
{
    TY_Rudder project = FixtureProject(QString::fromLatin1(GetParam()));
    const QString path = dir.filePath(QStringLiteral("sections.pdf"));
    const QList<PdfWord> words = Print(project, {kDataBladeSections, kDataHornSections}, path);
    const QList<DrawingPage> pages = DrawingPages(words, QStringLiteral("geometry"));
    ASSERT_GE(pages.size(), project.RudderData.Blade.Sections.UBound());
    constexpr int kDpi = 100;
    const double pixels = kDpi / 72.0;
    for (const DrawingPage& page : pages) {
        SCOPED_TRACE("page " + std::to_string(page.page));
        const DrawingLabels labels = LabelsOf(words, page);
        ASSERT_GE(labels.scale.size(), 2);
        ASSERT_FALSE(labels.others.isEmpty());
        const double scaleTop = labels.scale.first().yMin;
        for (const PdfWord& label : labels.others)
            EXPECT_LT(label.yMax, scaleTop) << label.text << " beside or below the scale";

        // The chord line runs above the numbers, not through them.
        const QImage image = PdfPageImage(path, page.page, kDpi);
        const int chord = AxisRowAbove(image, int(labels.scale.last().yMax * pixels), 0, image.width() - 1);
        EXPECT_LT(chord, int(scaleTop * pixels)) << "the chord line strikes the numbers";
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PrintedSections, testing::ValuesIn(kFixtures),
                         [](const auto& info) { return "Fixture" + std::to_string(info.index); });

// Whether a line runs through the word's box as printed: a row of the box
// black across it and a little beyond on both sides, or such a column.
bool StruckThrough(const QImage& image, const PdfWord& word, double pixels)
{
    constexpr int kBeyond = 3;
    const int left = int(word.xMin * pixels) - kBeyond;
    const int right = int(word.xMax * pixels) + kBeyond;
    const int top = int(word.yMin * pixels) - kBeyond;
    const int bottom = int(word.yMax * pixels) + kBeyond;
    for (int y = top + kBeyond; y <= bottom - kBeyond; ++y)
        if (LongestBlackRun(image, y, left, right) > right - left)
            return true;
    for (int x = left + kBeyond; x <= right - kBeyond; ++x) {
        int run = 0;
        for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
            run = qGray(image.pixel(x, y)) < kHalfGrey ? run + 1 : 0;
        if (run > bottom - top)
            return true;
    }
    return false;
}

class DrawingNumbers : public PrintedDrawings, public testing::WithParamInterface<const char*> {};

// Every printed drawing, the blade, its plates, the sections and the
// coupling: the numbers of close nodes stand apart, and the coupling's
// origin stands clear of both axes that cross there.
TEST_P(DrawingNumbers, StandApartAndClearOfTheAxes)
{
    TY_Rudder project = FixtureProject(QString::fromLatin1(GetParam()));
    const QString path = dir.filePath(QStringLiteral("drawings.pdf"));
    const QList<PdfWord> words = Print(
        project, {kDataBladeGeometry, kDataBladeStiffening, kDataBladeSections, kDataHornSections, kDataCouplings},
        path);
    static const QRegularExpression kNumber(QStringLiteral("^(-?\\d+|W\\d+)$"));
    QList<PdfWord> numbers;
    for (const PdfWord& word : words)
        if (kNumber.match(word.text).hasMatch())
            numbers << word;
    EXPECT_EQ(OverlappingWords(numbers), QStringList());

    // The coupling prints last, from the page of its title on.
    const QList<PdfWord> title = FindWords(words, QStringLiteral("FLANGE"));
    if (title.isEmpty())
        return;
    constexpr int kDpi = 150;
    const QList<QImage> pages = PdfPageImages(path, kDpi);
    for (const PdfWord& zero : FindWords(words, QStringLiteral("0"))) {
        if (zero.page >= title.first().page && zero.page <= pages.size()) {
            EXPECT_FALSE(StruckThrough(pages[zero.page - 1], zero, kDpi / 72.0))
                << "the coupling's 0 on page " << zero.page;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DrawingNumbers, testing::ValuesIn(kFixtures),
                         [](const auto& info) { return "Fixture" + std::to_string(info.index); });

// The webs of the printed sections, blade and horn, on a monochrome
// printer: nearly all of each web's face, the ink the webs add to the
// drawing, prints black.
TEST_F(PrintedDrawings, SectionWebsPrintBlackOnAMonochromePrinter)
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_cargo_120m.rud"));
    TY_Rudder withoutWebs = project;
    for (TY_BladeSection& section : withoutWebs.RudderData.Blade.Sections)
        section.WebPos = {};
    for (TY_HornSectionH& section : withoutWebs.RudderData.Horn.HornSectH)
        section.WebPos = {};
    const QString withPath = dir.filePath(QStringLiteral("webs.pdf"));
    const QString withoutPath = dir.filePath(QStringLiteral("none.pdf"));
    const QString heading = QStringLiteral("geometry");
    const QList<int> items = {kDataBladeSections, kDataHornSections};
    const QList<DrawingPage> with = DrawingPages(Print(project, items, withPath), heading);
    const QList<DrawingPage> without = DrawingPages(Print(withoutWebs, items, withoutPath), heading);
    ASSERT_GE(with.size(), 2);
    ASSERT_EQ(without.size(), with.size());

    constexpr int kDpi = 200;
    for (qsizetype i = 0; i < with.size(); ++i) {
        // Where the webs are: what they darken on the page.
        const QImage webs = PdfPageImage(withPath, with[i].page, kDpi, false);
        const QImage none = PdfPageImage(withoutPath, without[i].page, kDpi, false);
        const QImage printed = Monochrome(webs);
        ASSERT_EQ(webs.size(), none.size());
        ASSERT_EQ(printed.size(), webs.size());
        int face = 0;
        int black = 0;
        for (int y = 0; y < webs.height(); ++y)
            for (int x = 0; x < webs.width(); ++x)
                if (qGray(webs.pixel(x, y)) < qGray(none.pixel(x, y)) - 32) {
                    ++face;
                    black += qGray(printed.pixel(x, y)) == 0 ? 1 : 0;
                }
        ASSERT_GT(face, 200) << "drawing " << i + 1 << ": no webs drawn";
        EXPECT_GT(black, 0.9 * face) << "drawing " << i + 1 << ": " << black << " of " << face
                                     << " pixels of the webs print black";
    }
}

// The lines of the printed blade, on a monochrome printer: each long line
// across the drawing (the axis, the outline's and the plating's horizontal
// edges) prints at least 0.12 mm thick, no hairline.
TEST_F(PrintedDrawings, NoLineOfTheBladeIsAHairline)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    const QString path = dir.filePath(QStringLiteral("blade.pdf"));
    const QList<DrawingPage> pages =
        DrawingPages(Print(project, {kDataBladeGeometry}, path), QStringLiteral("geometry:"));
    ASSERT_EQ(pages.size(), 1);
    constexpr int kDpi = 300;
    const double pixels = kDpi / 72.0;
    const QImage image = PdfPageImage(path, pages[0].page, kDpi, false);
    const int longLine = image.width() / 8;
    const int thinnest = int(std::ceil(0.12 / 25.4 * kDpi));
    int lines = 0;
    int thickness = 0;
    // Below the heading's rule, a report line of its own.
    const int drawingTop = int((pages[0].top + 0.45 * kPointsPerCm) * pixels);
    for (int y = drawingTop; y < int(pages[0].bottom * pixels); ++y) {
        if (LongestBlackRun(image, y, 0, image.width() - 1) >= longLine) {
            ++thickness;
            continue;
        }
        if (thickness > 0) {
            ++lines;
            EXPECT_GE(thickness, thinnest) << "a line " << thickness << " px thick above row " << y;
        }
        thickness = 0;
    }
    EXPECT_GE(lines, 3);
}

}  // namespace
