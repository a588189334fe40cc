#include "PdfTargetFixture.h"

#include "reports/PageFlow.h"
#include "reports/PageWidth.h"
#include "reports/TextPrimitives.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PageFlow : public PdfTargetFixture {
protected:
    void SetUp() override
    {
        PdfTargetFixture::SetUp();
        settings.HeaderTexts(2) = QStringLiteral("Zodoze v.1.0");
        settings.HeaderTexts(3) = QStringLiteral("File: /work/ship.rud");
        settings.HeaderTexts(5) = QStringLiteral("Ship Name: M_V Aurora");
        settings.HeaderTexts(6) = QStringLiteral("2024-05-01");
    }

    // Puts the print position so that a block of `room` lines still fits.
    void LeaveRoomFor(double room)
    {
        target->CurrentY = target->ScaleHeight() - settings.BottomMargin - room * target->LineHeight();
    }
};

TEST_F(PageFlow, SetUpFollowsTheSettings)
{
    EXPECT_EQ(target->ScaleLeft(), -2.8f);
    EXPECT_EQ(target->FontName(), "Arial");
    EXPECT_EQ(target->FontSize(), 10.0);
    EXPECT_EQ(target->SymbolFontName, "Symbol");

    // A size of 0 becomes 10 in the settings; empty faces keep what was.
    settings.FontSize = 0;
    settings.FontName.clear();
    settings.SymbolFont = QStringLiteral("Standard Symbols PS");
    InitPrintTarget(*target, settings);
    settings.SymbolFont.clear();
    InitPrintTarget(*target, settings);
    EXPECT_EQ(settings.FontSize, 10);
    EXPECT_EQ(target->FontName(), "Arial");
    EXPECT_EQ(target->SymbolFontName, "Standard Symbols PS");
}

TEST_F(PageFlow, ABlockBreaksThePageOnlyWhenItDoesNotFit)
{
    LeaveRoomFor(5.5);
    EXPECT_FALSE(NewPageIfNeeded(*target, 5, true));
    // The footer's line counts too.
    EXPECT_FALSE(NewPageIfNeeded(*target, 4));
    EXPECT_TRUE(NewPageIfNeeded(*target, 5));
    EXPECT_GT(target->CurrentY, 0.0);  // under the new page's header
    EXPECT_LT(target->CurrentY, 6 * target->LineHeight());
    EXPECT_EQ(settings.PageNumber, 2);
    EXPECT_EQ(Pages().size(), 2);
}

TEST_F(PageFlow, FitsOnPageCountsLinesAboveTheBottomMargin)
{
    target->CurrentY = 10;
    const double room = target->ScaleHeight() - 10 - 3 * target->LineHeight();
    EXPECT_TRUE(FitsOnPage(*target, room - 0.001, 3));
    EXPECT_FALSE(FitsOnPage(*target, room + 0.001, 3));
    EXPECT_TRUE(FitsOnPage(*target, room + 0.001));
}

TEST_F(PageFlow, ForcedBreakPrintsFooterThenHeader)
{
    PrintAtColumn(*target, 1, "first page");
    NewPageIfNeeded(*target, kForcePageBreak);
    PrintAtColumn(*target, 1, "second page");
    NewPageIfNeeded(*target, kForcePageBreak, true);
    PrintAtColumn(*target, 1, "third page");
    PrintPageFooter(*target);

    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("Page 2"));
    EXPECT_FALSE(pages[0].contains("Ship Name"));
    EXPECT_TRUE(pages[1].contains("Zodoze v.1.0"));
    EXPECT_TRUE(pages[1].contains("File: /work/ship.rud"));
    EXPECT_TRUE(HasText(pages[1], "Ship Name: M_V Aurora"));  // as typed, not marked up
    EXPECT_TRUE(pages[1].contains("2024-05-01"));
    EXPECT_FALSE(pages[1].contains("Page "));  // broken without a footer
    EXPECT_TRUE(pages[2].contains("Page 3"));
    EXPECT_EQ(settings.PageNumber, 3);
}

// The header holds the file's path and the ship's name, as long as the
// user made them: a text that leaves no room for the one beside it takes
// lines of its own, inside the printable width, and no two words overlap.
TEST_F(PageFlow, LongHeaderTextsTakeLinesOfTheirOwn)
{
    settings.HeaderTexts(3) = QStringLiteral("File: /home/engineer/") + QStringLiteral("rudder-projects/").repeated(8)
                              + QStringLiteral("ship.rud");
    QString name = QStringLiteral("Ship Name:");
    for (int k = 1; name.size() < 140; ++k)
        name += QStringLiteral(" Aurora%1").arg(k);
    settings.HeaderTexts(5) = name;
    PrintPageHeader(*target);
    const double headerEnd = target->CurrentY;
    const QList<PdfWord> words = Words();
    ASSERT_FALSE(words.isEmpty());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        EXPECT_GE(a.xMin, PageX(0) - 0.5) << a.text;
        EXPECT_LE(a.xMax, PageX(target->RightEdge()) + 0.5) << a.text;
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const PdfWord& b = words[j];
            const bool overlap = a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
            EXPECT_FALSE(overlap) << a.text << " over " << b.text;
        }
    }
    EXPECT_FALSE(FindWords(words, QStringLiteral("Aurora%1").arg(name.split(u' ').size() - 2)).isEmpty());
    EXPECT_FALSE(FindWords(words, "2024-05-01").isEmpty());
    // The page goes on below the taller header.
    EXPECT_GT(headerEnd, 5 * target->LineHeight());
}

TEST_F(PageFlow, FooterSitsOnTheFootMarginCentredOnThePage)
{
    PrintPageFooter(*target);
    const double footerLine = target->ScaleHeight() - settings.FootMargin;
    const QList<PdfWord> words = Words();
    const QList<PdfWord> page = FindWords(words, "Page");
    const QList<PdfWord> number = FindWords(words, "2");
    ASSERT_EQ(page.size(), 1);
    ASSERT_EQ(number.size(), 1);
    EXPECT_LT(page[0].yMax, PageY(footerLine) + 0.5);
    EXPECT_GT(page[0].yMin, PageY(footerLine) - 20);
    // Centred between the left margin and the right edge.
    const double middle = (page[0].xMin + number[0].xMax) / 2;
    EXPECT_NEAR(middle, (PageX(0) + PageX(target->RightEdge())) / 2, 1.0);
}

// The login name is read from the system once for a document, and every
// footer prints it.
TEST_F(PageFlow, EveryFooterPrintsTheLoginReadForTheDocument)
{
    EXPECT_EQ(target->LoginName, GetLoginName());
    target->LoginName = QStringLiteral("read_once");
    PrintPageFooter(*target);
    target->NewPage();
    PrintPageFooter(*target);
    EXPECT_EQ(FindWords(Words(), "read_once").size(), 2);
}

// On a small paper a long project file would run over the date on the
// header's third line: it is shortened in its middle, keeping the file's
// name, and ends before the date.
TEST(PageHeader, ALongProjectFileEndsBeforeTheDate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("header.pdf"));
    TY_PrintSettings settings = ReportTestSettings();
    settings.HeaderTexts(2) = QStringLiteral("Zodoze v.1.0");
    settings.HeaderTexts(3) =
        QStringLiteral("File: /home/naval/projects/coastal-tankers/series-b/hull-4711/rudder/aft-rudder-final.rud");
    settings.HeaderTexts(5) = QStringLiteral("Ship Name: Aurora");
    settings.HeaderTexts(6) = QStringLiteral("15 Dec 2026");
    {
        const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
        printer->setPageSize(QPageSize(QPageSize::A5));
        settings.FontSize = Integer(LargestFittingFontSize(*printer, settings.FontName, settings.LeftMargin));
        ASSERT_GE(settings.FontSize, kSmallestFontSize);
        PrintTarget target(*printer);
        InitPrintTarget(target, settings);
        PrintPageHeader(target);
    }
    const QList<PdfWord> words = PdfWords(path);
    const QList<PdfWord> day = FindWords(words, QStringLiteral("15"));
    ASSERT_EQ(day.size(), 1);
    QStringList fileLine;
    for (const PdfWord& word : words) {
        if (word.yMax <= day[0].yMin || word.yMin >= day[0].yMax || word.xMin >= day[0].xMin)
            continue;
        fileLine << word.text;
        EXPECT_LT(word.xMax, day[0].xMin) << word.text << " runs over the date";
    }
    ASSERT_EQ(fileLine.size(), 2) << fileLine.join(u' ');
    EXPECT_EQ(fileLine[0], "File:");
    EXPECT_TRUE(fileLine[1].startsWith("/home/")) << fileLine[1];
    EXPECT_TRUE(fileLine[1].endsWith("/aft-rudder-final.rud")) << fileLine[1];
    EXPECT_EQ(FindWords(words, QStringLiteral("2026")).size(), 1);
}

TEST_F(PageFlow, RuleLinesAndLineSteps)
{
    const double line = target->LineHeight();
    target->CurrentX = 5;
    PrintRuleLine(*target);
    EXPECT_NEAR(target->CurrentY, 2 * line / 3, 1e-9);
    EXPECT_EQ(target->CurrentX, 0.0);
    AdvanceLine(*target, -2);
    EXPECT_NEAR(target->CurrentY, line / 6, 1e-9);
    AdvanceLine(*target, 1);
    EXPECT_NEAR(target->CurrentY, 7 * line / 6, 1e-9);
}

} // namespace
