#include "PdfTargetFixture.h"

#include "reports/TextPrimitives.h"
#include "reports/TextWrap.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr double kTolerance = 1e-9;

class TextPrimitives : public PdfTargetFixture {};

TEST_F(TextPrimitives, ColumnsFollowTheFontSize)
{
    // The average of running text: 4.41 points for Arial (or a font of its
    // widths) at 10 points, whatever average the font file states.
    EXPECT_NEAR(target->ColumnWidth(), 4.414 / kPointsPerCm, 0.002);
    const double normal = TabX(*target, 11);
    EXPECT_NEAR(normal, 10 * target->ColumnWidth(), kTolerance);
    EXPECT_EQ(TabX(*target, 0), 0.0);
    target->SetFontSize(20);
    EXPECT_GT(TabX(*target, 11), 1.8 * normal);
    // TabX leaves the print position where it was.
    target->CurrentX = 3;
    target->CurrentY = 4;
    TabX(*target, 2);
    EXPECT_EQ(target->CurrentX, 3);
    EXPECT_EQ(target->CurrentY, 4);
}

TEST_F(TextPrimitives, AColumnLeftOfThePrintPositionIsReachedOnTheNextLine)
{
    const double line = target->LineHeight();
    target->CurrentX = TabX(*target, 30);
    PrintAtColumn(*target, 5, QStringLiteral("x"));
    EXPECT_NEAR(target->CurrentY, line, kTolerance);

    // Centred values stay on their line whatever the print position.
    target->CurrentX = TabX(*target, 30);
    PrintCentered(*target, 5, QStringLiteral("x"));
    EXPECT_NEAR(target->CurrentY, line, kTolerance);
}

TEST_F(TextPrimitives, ValuesAlignOnTheirColumn)
{
    const double column = TabX(*target, 40);
    PrintDecimalAligned(*target, 40, 12.5, QStringLiteral("##0.000"));
    EXPECT_NEAR(target->CurrentX, column - target->TextWidth("12") + target->TextWidth("12.500"), kTolerance);

    target->EndLine();
    PrintDecimalAligned(*target, 40, 7, QStringLiteral("##0"));
    EXPECT_NEAR(target->CurrentX, column, kTolerance);

    target->EndLine();
    PrintRightAligned(*target, 40, QStringLiteral("abc"));
    EXPECT_NEAR(target->CurrentX, column, kTolerance);

    target->EndLine();
    PrintCentered(*target, 40, QStringLiteral("abcd"));
    EXPECT_NEAR(target->CurrentX, column + target->TextWidth("abcd") / 2, kTolerance);

    target->EndLine();
    PrintDotLeaderRight(*target, 40, QStringLiteral("9.25"));
    EXPECT_NEAR(target->CurrentX, column, kTolerance);

    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(HasText(pages[0], "12.500"));
    // Leaders run from the line start up to the value.
    const QStringList lines = pages[0].split(u'\n');
    const auto leaders = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("9.25"); });
    ASSERT_NE(leaders, lines.end());
    EXPECT_TRUE(QString(*leaders).remove(u' ').startsWith(".....")) << pages[0];
}

TEST_F(TextPrimitives, MarkedCharactersAreSmallerAndMeasuredSo)
{
    const double plain = target->TextWidth("P") + target->TextWidth(" (Min)");
    target->SetFontSize(7);
    const double small = target->TextWidth("Req");
    target->SetFontSize(10);
    // Each marked character is measured alone.
    EXPECT_NEAR(MarkedTextWidth(*target, "P_R_e_q (Min)"), plain + small, 0.01);
    EXPECT_NEAR(MarkedTextWidth(*target, "a^^b"), target->TextWidth("a^b"), kTolerance);
    EXPECT_NEAR(MarkedTextWidth(*target, "end_"), target->TextWidth("end"), kTolerance);
    EXPECT_EQ(MarkedTextWidth(*target, ""), 0.0);
    // Measuring prints nothing and leaves the position.
    EXPECT_EQ(target->CurrentX, 0.0);
}

TEST_F(TextPrimitives, SubscriptsAreLoweredAndSuperscriptsRaised)
{
    target->CurrentY = 2;
    PrintMarkedText(*target, "A _B ^C a^^b end_");
    EXPECT_EQ(target->CurrentY, 2.0);
    const QList<PdfWord> words = Words();
    const QList<PdfWord> a = FindWords(words, "A");
    const QList<PdfWord> b = FindWords(words, "B");
    const QList<PdfWord> c = FindWords(words, "C");
    ASSERT_EQ(a.size(), 1);
    ASSERT_EQ(b.size(), 1);
    ASSERT_EQ(c.size(), 1);
    EXPECT_GT(b[0].yMax, a[0].yMax + 1);
    EXPECT_LT(b[0].yMax - b[0].yMin, a[0].yMax - a[0].yMin);
    EXPECT_LT(c[0].yMin, a[0].yMin - 1);
    EXPECT_LT(c[0].yMax - c[0].yMin, a[0].yMax - a[0].yMin);
    EXPECT_EQ(FindWords(words, "a^b").size(), 1);
    EXPECT_EQ(FindWords(words, "end").size(), 1);
}

TEST_F(TextPrimitives, TitlesAreCentredAndNeverStartLeftOfTheMargin)
{
    const QString wide = QString("WIDE TITLE ").repeated(12).trimmed();
    target->CurrentY = 1;
    PrintTitle(*target, "CENTRED", 10.0, 1);
    PrintTitle(*target, wide);
    // A little wider than the line: the text the user typed is broken into
    // lines, each centred inside the margin and the right edge.
    PrintPlainTitle(*target, "PLAIN" + QString("WIDE TITLE ").repeated(7).trimmed());
    PrintTitle(*target, "START", std::nullopt, 0);
    EXPECT_EQ(target->FontSize(), 10.0);
    EXPECT_FALSE(target->Bold());

    const QList<PdfWord> words = Words();
    const QList<PdfWord> centred = FindWords(words, "CENTRED");
    ASSERT_EQ(centred.size(), 1);
    EXPECT_NEAR((centred[0].xMin + centred[0].xMax) / 2, PageX(5.0), 1.0);
    ASSERT_FALSE(FindWords(words, "WIDE").isEmpty());
    EXPECT_NEAR(FindWords(words, "WIDE")[0].xMin, PageX(0), 1.0);
    ASSERT_EQ(FindWords(words, "PLAINWIDE").size(), 1);
    const PdfWord plain = FindWords(words, "PLAINWIDE")[0];
    EXPECT_GE(plain.xMin, PageX(0));
    double lastLine = plain.yMin;
    for (const PdfWord& word : words) {
        if (word.yMin < plain.yMin - 1 || word.text == "START")
            continue;
        EXPECT_GE(word.xMin, PageX(0)) << word.text;
        EXPECT_LE(word.xMax, PageX(target->RightEdge())) << word.text;
        lastLine = std::max(lastLine, word.yMin);
    }
    EXPECT_GT(lastLine, plain.yMin + 5) << "the plain title takes two lines";
    ASSERT_EQ(FindWords(words, "START").size(), 1);
    EXPECT_NEAR(FindWords(words, "START")[0].xMin, PageX(0), 1.0);
}

// A text the user typed is broken at blanks, a word wider than the width
// inside it, never between the two halves of a character outside the basic
// plane; the lines keep every character and none is wider than the width,
// unless a single character is.
TEST_F(TextPrimitives, WrappedLinesKeepInsideTheWidth)
{
    const double width = 4;  // cm
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"words", QStringLiteral("Section under the flange of the upper stock bearing, port side")},
        {"one long word", QStringLiteral("/home/engineer/rudder-projects/").repeated(3)},
        {"characters outside the basic plane", QStringLiteral(u"🚢").repeated(40)},
        {"words and a long word", QStringLiteral("Copy of 'WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW'")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = WrappedLines(*target, c.text, width);
        EXPECT_GT(lines.size(), 1);
        for (const QString& line : lines) {
            EXPECT_LE(target->TextWidth(line), width) << line;
            EXPECT_FALSE(line.isEmpty());
            EXPECT_FALSE(line.front().isLowSurrogate()) << line;
        }
        EXPECT_EQ(lines.join(QString()).remove(u' '), QString(c.text).remove(u' '));
    }
    // A text that fits stays as it is; a width narrower than one character
    // still gives a character a line.
    EXPECT_EQ(WrappedLines(*target, QStringLiteral(" Rudder"), width), QStringList{" Rudder"});
    EXPECT_EQ(WrappedLines(*target, QStringLiteral("ab"), 0), (QStringList{"a", "b"}));
    EXPECT_EQ(WrappedLines(*target, QString(), 0), QStringList{QString()});
}

TEST_F(TextPrimitives, SubtitleIsUnderlinedAndEndsOneAndAHalfLinesLower)
{
    const double line = target->LineHeight();
    target->CurrentY = 3;
    PrintSubtitle(*target, 1, "GEOMETRY RESULTS");
    EXPECT_NEAR(target->CurrentY, 3 + 1.5 * line, 1e-6);
    EXPECT_EQ(target->CurrentX, 0.0);
}

// Leaders drawn as one run of glyphs print as the dots drawn one " ." at a
// time did: the same text, raw and laid out, the same word boxes, the same
// pixels and the same print position after them, in every face, size and
// style and from any start; and the file is smaller.
TEST(DotLeaders, OneRunPrintsAsTheDotsOneAtATime)
{
    struct Face {
        const char* name;
        double size;
        bool bold;
        bool italic;
    };
    const Face faces[] = {{"Arial", 10, false, false}, {"Arial", 6, false, true}, {"Times New Roman", 15, true, false},
                          {"Courier New", 8, false, false}, {"DejaVu Sans", 12.5, true, true}};
    const QTemporaryDir dir;
    const auto print = [&faces](const QString& path, bool asOneRun) {
        QList<double> ends;
        PrintPdf(path, [&](PrintTarget& target) {
            for (const Face& face : faces) {
                target.SetFontName(QString::fromLatin1(face.name));
                target.SetFontSize(face.size);
                target.SetBold(face.bold);
                target.SetItalic(face.italic);
                for (const double start : {0.0, 0.37, 1.0 / 3}) {
                    target.CurrentX = start;
                    target.Print(QStringLiteral("Label"));
                    if (asOneRun)
                        target.PrintLeaders(37);
                    else
                        for (int k = 0; k < 37; ++k)
                            target.Print(PrintTarget::Leader());
                    ends << target.CurrentX;
                    target.Print(QStringLiteral("12.500"));
                    target.EndLine();
                }
            }
        });
        return ends;
    };
    const QString runs = dir.filePath(QStringLiteral("runs.pdf"));
    const QString dots = dir.filePath(QStringLiteral("dots.pdf"));
    EXPECT_EQ(print(runs, true), print(dots, false));

    EXPECT_EQ(PdfRawText(runs), PdfRawText(dots));
    EXPECT_EQ(PdfLayoutText(runs), PdfLayoutText(dots));
    const QList<PdfWord> runWords = PdfWords(runs);
    const QList<PdfWord> dotWords = PdfWords(dots);
    ASSERT_EQ(runWords.size(), dotWords.size());
    for (qsizetype k = 0; k < runWords.size(); ++k) {
        const PdfWord& a = runWords[k];
        const PdfWord& b = dotWords[k];
        EXPECT_TRUE(a.text == b.text && a.page == b.page && a.xMin == b.xMin && a.yMin == b.yMin && a.xMax == b.xMax
                    && a.yMax == b.yMax)
            << "word " << k << ": " << a.text << " against " << b.text;
    }
    EXPECT_TRUE(PdfPageImages(runs, 300) == PdfPageImages(dots, 300));
    EXPECT_LT(QFileInfo(runs).size(), QFileInfo(dots).size());
}

TEST(PrintFlags, AllZeroFromTheFirstIndex)
{
    EXPECT_FALSE(IsAllZero(QList<Integer>{0, 0, 1}));
    EXPECT_TRUE(IsAllZero(QList<Integer>{0, 0, 1}, 3));
    EXPECT_TRUE(IsAllZero(QList<Integer>{-1, 0, 0}, 1));
    EXPECT_TRUE(IsAllZero(QList<Integer>{}));
    ZArray<Integer> flags;
    EXPECT_TRUE(IsAllZero(flags));
    flags.ReDim(1, 3);
    flags(2) = -1;
    EXPECT_FALSE(IsAllZero(flags));
    EXPECT_TRUE(IsAllZero(flags, 3));
}

TEST(PrintColumns, NearestColumnHalvesToEven)
{
    EXPECT_EQ(NearestColumn(60 + 2.5), 62);
    EXPECT_EQ(NearestColumn(60 + 3.5), 64);
    EXPECT_EQ(NearestColumn(40 + 1.51), 42);
}

} // namespace
