// The drawing pages of every fixture project, and of rudders made from them
// that the fixtures are not (GeneratedRudders.h), as they print, read from
// the PDF file, each page rendered twice, as printed and without its text
// (its dashed lines drawn solid, so that a text in a dash's gap is still
// seen crossed):
// - on every paper the print dialog offers, at the largest font size it
//   accepts there (and for the made rudders at the smallest too, the font
//   setting the room the drawings take), every text of a drawing, node,
//   zone and scale numbers, web names and the axes' labels, stays clear of
//   the lines, marks, axes and scales of its drawing and of the other texts:
//   what the text adds is each word's ink, and whatever the drawing inks
//   within its box touches it; the densest drawings also in a wide and a
//   serif face, each printed in the face named (the PDF's fonts), never in
//   one the system gives in its place;
// - on A4 the drawings without their texts are the reviewed images of
//   drawing-lines/, to the pixel: moving a number moves nothing else;
// - on a paper smaller than A4 the texts shrink with the drawing.
//
// After a reviewed change of a drawing's lines, run the tests with
// ZODOZE_UPDATE_REFERENCES=1 to write the new images, then look at each one
// before committing it.
#include "GeneratedRudders.h"
#include "ReportPdf.h"

#include "reports/PageWidth.h"
#include "reports/PrintItems.h"
#include "reports/PrinterChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

const char* const kFixtures[] = {"coaster_3bearing_ice",    "inland_cargo_110m", "semispade_bulk_180m",
                                 "semispade_bulk_ice_225m", "semispade_cargo_120m", "spade_container_200m",
                                 "yacht_spade_42m"};

// Rendered finely enough for a hair line to be a pixel of its own, at 7 pt
// a digit some 20 pixels tall.
constexpr int kDpi = 200;
// A pixel inked: darker than this grey.
constexpr int kInked = 160;
// The drawings without their texts are compared at this resolution.
constexpr int kLinesDpi = 100;

// The printer's paper of the size, with the margins of a PDF printer.
QPageLayout Paper(QPageSize::PageSizeId size)
{
    QTemporaryDir dir;
    QPageLayout layout = PdfPrinter(dir.filePath(QStringLiteral("paper.pdf")))->pageLayout();
    layout.setPageSize(QPageSize(size));
    return layout;
}

// The report font the fixtures print in.
const char* const kReportFont = "Arial";

// The largest size of the font the print dialog accepts for the paper.
int LargestAcceptedSize(const QPageLayout& paper, const QString& font, double leftMargin)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(paper);
    return LargestFittingFontSize(printer, font, leftMargin);
}

// A drawing page: its number from 1 and the band between the bottom of its
// heading and the top of its footer, in points.
struct DrawingPage {
    int page = 0;
    double top = 0;
    double bottom = 0;
};

// The pages whose heading names a drawing, in page order.
QList<DrawingPage> DrawingPages(const QList<PdfWord>& words)
{
    static const QRegularExpression kHeading(QStringLiteral("^(geometry:?|arrangement:)$"));
    QList<DrawingPage> pages;
    for (const PdfWord& heading : words)
        for (const PdfWord& footer : FindWords(words, QStringLiteral("Page")))
            if (footer.page == heading.page && kHeading.match(heading.text).hasMatch())
                pages << DrawingPage{heading.page, heading.yMax, footer.yMin};
    return pages;
}

// The numbers written on the page's drawing: node, zone and scale numbers
// and web names.
QList<PdfWord> DrawingNumbers(const QList<PdfWord>& words, const DrawingPage& page)
{
    static const QRegularExpression kNumber(QStringLiteral("^(-?\\d+|W\\d+)$"));
    QList<PdfWord> numbers;
    for (const PdfWord& word : words)
        if (word.page == page.page && word.yMin > page.top && word.yMax < page.bottom
            && kNumber.match(word.text).hasMatch())
            numbers << word;
    return numbers;
}

// Every word written on the page's drawing: its numbers and its labels.
QList<PdfWord> DrawingTexts(const QList<PdfWord>& words, const DrawingPage& page)
{
    QList<PdfWord> texts;
    for (const PdfWord& word : words)
        if (word.page == page.page && word.yMin > page.top && word.yMax < page.bottom)
            texts << word;
    return texts;
}

// A fixture's drawings printed into a PDF file, and the file again without
// its texts.
struct PrintedDrawings {
    QTemporaryDir dir;
    QString path;
    QString withoutText;  // as printed
    QString solidLines;   // dashed lines solid
    QList<PdfWord> words;
    int fontSize = 0;
};

// The font size the drawings are printed with: the smallest the print
// dialog accepts, or the largest it accepts on the paper.
enum class FontEnd { Smallest, Largest };

void PrintDrawings(const TY_Rudder& project, const QPageLayout& paper, PrintedDrawings& printed,
                   const char* font = kReportFont, FontEnd end = FontEnd::Largest)
{
    ReportOptions options;
    options.paper = paper;
    options.settings.FontName = QString::fromLatin1(font);
    options.settings.FontSize =
        Integer(end == FontEnd::Smallest
                    ? kSmallestFontSize
                    : LargestAcceptedSize(paper, options.settings.FontName, options.settings.LeftMargin));
    options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
    options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
    options.pdfPath = printed.dir.filePath(QStringLiteral("drawings.pdf"));
    PrintDataReportPdf(
        project, {kDataBladeGeometry, kDataBladeStiffening, kDataBladeSections, kDataHornSections, kDataCouplings},
        options);
    printed.path = options.pdfPath;
    printed.withoutText = printed.dir.filePath(QStringLiteral("lines.pdf"));
    ASSERT_TRUE(WritePdfWithoutText(printed.path, printed.withoutText));
    printed.solidLines = printed.dir.filePath(QStringLiteral("solid.pdf"));
    ASSERT_TRUE(WritePdfWithoutText(printed.path, printed.solidLines, PdfLines::DashesSolid));
    printed.words = PdfWords(printed.path);
    printed.fontSize = options.settings.FontSize;
}

void PrintDrawings(const char* fixture, const QPageLayout& paper, PrintedDrawings& printed,
                   const char* font = kReportFont)
{
    PrintDrawings(FixtureProject(QString::fromLatin1(fixture) + QStringLiteral(".rud")), paper, printed, font);
}

bool IsInked(const QImage& image, int x, int y)
{
    return image.valid(x, y) && qGray(image.pixel(x, y)) < kInked;
}

// A word's box on the page image (pixels whose middle lies in it).
QRect WordBox(const PdfWord& word)
{
    const double pixels = kDpi / 72.0;
    return QRect(QPoint(int(std::lround(word.xMin * pixels)), int(std::lround(word.yMin * pixels))),
                 QPoint(int(std::lround(word.xMax * pixels)) - 1, int(std::lround(word.yMax * pixels)) - 1));
}

// The band of a word's box its capitals and figures stand in: below the
// room the font keeps above its capitals, above the room it keeps below its
// base line.
QRect GlyphBand(const QRect& box)
{
    return box.adjusted(0, box.height() * 17 / 100, 0, -box.height() * 19 / 100);
}

// What the text inks within the word's box: inked as printed, not without
// the text. A word's box reaches above its capitals and below its base
// line, over a neighbour's glyphs: a pixel also within the box of another
// of the words is the word's where it lies in the word's glyph band and not
// in the other's, or in both or neither and nearer the middle of the
// word's box.
QList<QPoint> TextPixels(const QImage& printed, const QImage& drawing, const PdfWord& word,
                         const QList<PdfWord>& words)
{
    const QRect box = WordBox(word);
    const QRect band = GlyphBand(box);
    const auto squaredDistance = [](const QPoint& a, const QPoint& b) {
        const QPoint d = a - b;
        return qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
    };
    QList<QRect> neighbours;
    for (const PdfWord& other : words) {
        const QRect otherBox = WordBox(other);
        if (otherBox != box && otherBox.intersects(box))
            neighbours << otherBox;
    }
    QList<QPoint> pixels;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (!IsInked(printed, x, y) || IsInked(drawing, x, y))
                continue;
            const QPoint pixel(x, y);
            const qint64 own = squaredDistance(pixel, box.center());
            const bool inBand = band.contains(pixel);
            const bool theirs = std::any_of(neighbours.begin(), neighbours.end(), [&](const QRect& other) {
                if (!other.contains(pixel))
                    return false;
                const bool inTheirBand = GlyphBand(other).contains(pixel);
                if (inBand != inTheirBand)
                    return inTheirBand;
                return squaredDistance(pixel, other.center()) < own;
            });
            if (!theirs)
                pixels << pixel;
        }
    return pixels;
}

// The boxes of the word's ink, one for each text pdftotext took together
// into the word: the ink split where a few blank columns part runs that
// stand at different heights (two numbers, one higher than the other); the
// digits of a number stand at one height and stay together.
QList<QRect> TextInks(const QImage& printed, const QImage& drawing, const PdfWord& word,
                      const QList<PdfWord>& words)
{
    constexpr int kApart = 3;   // blank columns between two texts
    constexpr int kHeights = 2; // pixels their tops or feet differ by
    const QList<QPoint> pixels = TextPixels(printed, drawing, word, words);
    if (pixels.isEmpty())
        return {WordBox(word)};
    // The runs of inked columns, left to right (the pixels come column by
    // column).
    QList<QRect> runs;
    for (const QPoint& pixel : pixels) {
        const QRect dot(pixel, QSize(1, 1));
        if (!runs.isEmpty() && pixel.x() <= runs.last().right() + 1)
            runs.last() |= dot;
        else
            runs << dot;
    }
    QList<QRect> inks = {runs.first()};
    for (qsizetype k = 1; k < runs.size(); ++k) {
        const QRect& run = runs[k];
        QRect& last = inks.last();
        const bool apart = run.left() - last.right() > kApart;
        const bool otherHeight =
            std::abs(run.top() - last.top()) > kHeights || std::abs(run.bottom() - last.bottom()) > kHeights;
        if (apart && otherHeight)
            inks << run;
        else
            last |= run;
    }
    return inks;
}

bool DrawingInksWithin(const QImage& drawing, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInked(drawing, x, y))
                return true;
    return false;
}

// The words of the drawing pages (counted) that something touches, each
// named with its page, "(text)" where another word's ink meets its ink.
QStringList TouchedWords(const PrintedDrawings& printed,
                         const std::function<QList<PdfWord>(const QList<PdfWord>&, const DrawingPage&)>& wordsOf,
                         int& count)
{
    QStringList touched;
    for (const DrawingPage& page : DrawingPages(printed.words)) {
        const QImage withText = PdfPageImage(printed.path, page.page, kDpi, false);
        const QImage drawing = PdfPageImage(printed.solidLines, page.page, kDpi, false);
        EXPECT_EQ(withText.size(), drawing.size());
        QList<QPair<QString, QRect>> inks;
        const QList<PdfWord> words = wordsOf(printed.words, page);
        for (const PdfWord& word : words) {
            ++count;
            for (const QRect& ink : TextInks(withText, drawing, word, words))
                inks.append({word.text, ink});
        }
        for (const QPair<QString, QRect>& word : inks) {
            const QRect& ink = word.second;
            const bool byWord = std::count_if(inks.begin(), inks.end(), [&](const auto& other) {
                                    return other.second.intersects(ink);
                                }) > 1;
            if (byWord || DrawingInksWithin(drawing, ink))
                touched << QStringLiteral("page %1: %2%3").arg(page.page).arg(word.first, byWord ? " (text)" : "");
        }
    }
    return touched;
}

struct PaperCase {
    const char* fixture;
    QPageSize::PageSizeId paper;
    const char* font = kReportFont;
};

void PrintTo(const PaperCase& c, std::ostream* os)
{
    *os << c.fixture << " on " << QPageSize::name(c.paper).toStdString() << " in " << c.font;
}

class PrintedNumbers : public testing::TestWithParam<PaperCase> {};

TEST_P(PrintedNumbers, TouchNothingOnTheDrawingPages)
{
    const PaperCase& c = GetParam();
    PrintedDrawings printed;
    PrintDrawings(c.fixture, Paper(c.paper), printed, c.font);
    // Printed in the face named, not in one the system gives in its place,
    // whose numbers would take other room.
    if (c.font != std::string(kReportFont)) {
        const QString face = QString::fromLatin1(c.font).remove(' ');
        const QStringList fonts = PdfFontNames(printed.path);
        EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [&](const QString& font) { return font.startsWith(face); }))
            << "printed in " << fonts.join(", ") << ", not in " << c.font << ": tools/install-deps.sh installs it";
    }
    int numbers = 0;
    const QStringList touched = TouchedWords(printed, DrawingNumbers, numbers);
    EXPECT_GT(numbers, 0);
    EXPECT_EQ(touched.join(", ").toStdString(), "") << printed.fontSize << " pt";
}

std::vector<PaperCase> EveryFixtureOnEveryPaper()
{
    std::vector<PaperCase> cases;
    for (const char* fixture : kFixtures)
        for (QPageSize::PageSizeId paper : kPdfPapers)
            cases.push_back({fixture, paper});
    // The densest drawings on the smallest paper in a wide font and in a
    // serif one: a number's room is measured in its own font.
    for (const char* fixture : {"semispade_bulk_ice_225m", "semispade_cargo_120m"})
        for (const char* font : {"DejaVu Sans Mono", "URW Bookman"})
            cases.push_back({fixture, QPageSize::A5, font});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PrintedNumbers, testing::ValuesIn(EveryFixtureOnEveryPaper()),
                         [](const auto& info) {
                             std::string name = std::string(info.param.fixture) + "_"
                                                + QPageSize::key(info.param.paper).toStdString();
                             if (info.param.font != std::string(kReportFont))
                                 name += "_" + QString::fromLatin1(info.param.font).remove(' ').toStdString();
                             return name;
                         });

struct GeneratedCase {
    const GeneratedRudder* rudder;
    QPageSize::PageSizeId paper;
    FontEnd end;
};

void PrintTo(const GeneratedCase& c, std::ostream* os)
{
    *os << c.rudder->name << " on " << QPageSize::name(c.paper).toStdString() << " at the "
        << (c.end == FontEnd::Smallest ? "smallest" : "largest") << " font";
}

class PrintedTexts : public testing::TestWithParam<GeneratedCase> {};

// Rudders the fixtures are not: every word of their drawings, numbers and
// labels, clear.
TEST_P(PrintedTexts, OfMadeRuddersTouchNothingOnTheDrawingPages)
{
    const GeneratedCase& c = GetParam();
    TY_Rudder project;
    ASSERT_TRUE(MakeGeneratedRudder(*c.rudder, project));
    PrintedDrawings printed;
    PrintDrawings(project, Paper(c.paper), printed, kReportFont, c.end);
    int texts = 0;
    const QStringList touched = TouchedWords(printed, DrawingTexts, texts);
    EXPECT_GT(texts, 0);
    EXPECT_EQ(touched.join(", ").toStdString(), "") << printed.fontSize << " pt";
}

std::vector<GeneratedCase> EveryMadeRudderOnEveryPaper()
{
    std::vector<GeneratedCase> cases;
    for (const GeneratedRudder& rudder : GeneratedRudders())
        for (QPageSize::PageSizeId paper : kPdfPapers)
            for (FontEnd end : {FontEnd::Smallest, FontEnd::Largest})
                cases.push_back({&rudder, paper, end});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Generated, PrintedTexts, testing::ValuesIn(EveryMadeRudderOnEveryPaper()),
                         [](const auto& info) {
                             return info.param.rudder->name + "_" + QPageSize::key(info.param.paper).toStdString()
                                    + (info.param.end == FontEnd::Smallest ? "_smallest" : "_largest");
                         });

bool UpdatingReferences()
{
    return qEnvironmentVariableIntValue("ZODOZE_UPDATE_REFERENCES") == 1;
}

class PrintedLines : public testing::TestWithParam<const char*> {};

// Every drawing page on A4, without its texts, is its reviewed image.
TEST_P(PrintedLines, AreTheReviewedOnes)
{
    PrintedDrawings printed;
    PrintDrawings(GetParam(), Paper(QPageSize::A4), printed);
    const QDir references(QStringLiteral(ZODOZE_DRAWING_LINES_DIR));
    const QList<DrawingPage> pages = DrawingPages(printed.words);
    ASSERT_FALSE(pages.isEmpty());
    for (qsizetype k = 0; k < pages.size(); ++k) {
        const QString name = QStringLiteral("%1-%2.png").arg(QString::fromLatin1(GetParam())).arg(k + 1);
        SCOPED_TRACE(name.toStdString());
        const QImage lines = PdfPageImage(printed.withoutText, pages[k].page, kLinesDpi, false);
        if (UpdatingReferences()) {
            EXPECT_TRUE(lines.save(references.filePath(name)));
            continue;
        }
        const QImage reference(references.filePath(name));
        ASSERT_FALSE(reference.isNull()) << "no reviewed image " << references.filePath(name).toStdString();
        EXPECT_TRUE(lines.convertToFormat(reference.format()) == reference)
            << "drawn otherwise than " << references.filePath(name).toStdString();
    }
    // No image of a page the fixture no longer prints.
    EXPECT_TRUE(UpdatingReferences()
                || !QFileInfo::exists(references.filePath(
                    QStringLiteral("%1-%2.png").arg(QString::fromLatin1(GetParam())).arg(pages.size() + 1))));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PrintedLines, testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param); });

// The height of the node numbers of the blade geometry page (points).
double NodeNumberHeight(const PrintedDrawings& printed)
{
    const QList<DrawingPage> pages = DrawingPages(printed.words);
    EXPECT_FALSE(pages.isEmpty());
    const QList<PdfWord> numbers = pages.isEmpty() ? QList<PdfWord>() : DrawingNumbers(printed.words, pages[0]);
    EXPECT_FALSE(numbers.isEmpty());
    return numbers.isEmpty() ? 0 : numbers[0].yMax - numbers[0].yMin;
}

// The drawings are laid out for A4: on a smaller paper they shrink with its
// printable area and their texts with them, on a larger one they keep their
// size, whatever way up the paper is.
TEST(PrintedTexts, FollowTheDrawingDownOnASmallerPaper)
{
    PrintedDrawings a4;
    PrintDrawings("semispade_bulk_180m", Paper(QPageSize::A4), a4);
    const double a4Height = NodeNumberHeight(a4);
    const QSizeF a4Area = Paper(QPageSize::A4).paintRect(QPageLayout::Point).size();
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
    };
    const Case cases[] = {{QPageSize::A5, QPageLayout::Portrait},
                          {QPageSize::A3, QPageLayout::Portrait},
                          {QPageSize::A4, QPageLayout::Landscape},
                          {QPageSize::Letter, QPageLayout::Portrait}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QPageSize::name(c.paper).toStdString() + (c.orientation == QPageLayout::Landscape ? " across" : ""));
        QPageLayout paper = Paper(c.paper);
        paper.setOrientation(c.orientation);
        PrintedDrawings printed;
        PrintDrawings("semispade_bulk_180m", paper, printed);
        const QSizeF area = paper.paintRect(QPageLayout::Point).size();
        const double shrink = std::min({1.0, area.width() / a4Area.width(), area.height() / a4Area.height()});
        EXPECT_NEAR(NodeNumberHeight(printed) / a4Height, shrink, 0.05);
    }
}

}  // namespace
