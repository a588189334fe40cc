// A print target on a fresh PDF file, set up with plain print settings; the
// file is finished and read back on demand.
#pragma once

#include "ReportPdf.h"

#include "core/UtilityWrappers.h"
#include "reports/PageFlow.h"
#include "reports/PrintTarget.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

// A result the run could not compute.
inline constexpr Single kNaN = std::numeric_limits<Single>::quiet_NaN();

// Prints with the function on a fresh PDF file with the settings.
inline void PrintPdf(const QString& path, const std::function<void(PrintTarget&)>& print,
                     TY_PrintSettings settings = ReportTestSettings())
{
    const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
    PrintTarget target(*printer);
    EXPECT_TRUE(target.IsActive());
    InitPrintTarget(target, settings);
    print(target);
    target.EndDoc();
}

// What the function prints: the text of every page, one after the other.
inline QString PrintedText(const std::function<void(PrintTarget&)>& print)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    PrintPdf(path, print);
    return PdfPages(path).join(u'\n');
}

// Prints a report page once for every start a whole number of lines below
// the page header, each start on a page of its own, so that every block of
// the page falls near the bottom of some page.
inline void PrintFromEveryLine(PrintTarget& target, const std::function<void(PrintTarget&)>& page)
{
    const int lines = int(target.ScaleHeight() / target.LineHeight());
    for (int start = 0; start < lines; ++start) {
        if (start > 0)
            target.NewPage();
        PrintPageHeader(target);
        target.CurrentY += start * target.LineHeight();
        page(target);
        PrintPageFooter(target);
    }
}

// The page printed from every line (PrintFromEveryLine): the words of the
// page that reach into the footer of their page (none when every block
// breaks the page in time).
inline QStringList WordsInTheFooter(const std::function<void(PrintTarget&)>& page)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("starts.pdf"));
    PrintPdf(path, [&page](PrintTarget& target) { PrintFromEveryLine(target, page); });
    // Each page ends with its footer: "Page" and the number, the login name
    // at its left.
    const QList<PdfWord> words = PdfWords(path);
    const QString login = GetLoginName();
    QStringList inFooter;
    for (qsizetype end = 0; end < words.size();) {
        qsizetype next = end;
        while (next < words.size() && words[next].page == words[end].page)
            ++next;
        qsizetype footer = next - 1;
        while (footer > end && words[footer].text != u"Page")
            --footer;
        for (qsizetype i = end; i < footer; ++i)
            if (words[i].yMax > words[footer].yMin && words[i].text != login)
                inFooter << QStringLiteral("page %1: %2").arg(words[i].page).arg(words[i].text);
        end = next;
    }
    return inFooter;
}

// The page printed from every line (PrintFromEveryLine) at the font size:
// the pages with anything drawn, text or picture, between the bottom margin
// and the footer. The footer is put at the bottom edge of the printable
// area, out of the way of the band checked.
inline QList<int> PagesDrawnPastTheBottomMargin(const std::function<void(PrintTarget&)>& page, int fontSize)
{
    constexpr int kDpi = 30;
    constexpr double kFooterHeight = 0.8;  // cm, the footer's text at the bottom edge
    TY_PrintSettings settings = ReportTestSettings();
    settings.FontSize = Integer(fontSize);
    settings.BottomMargin = 3;
    settings.FootMargin = 0;
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("starts.pdf"));
    double top = 0;
    double bottom = 0;
    PrintPdf(
        path,
        [&](PrintTarget& target) {
            const double paintTop = target.Printer().pageLayout().paintRect(QPageLayout::Point).top();
            top = paintTop + (target.ScaleHeight() - settings.BottomMargin) * kPointsPerCm;
            bottom = paintTop + (target.ScaleHeight() - kFooterHeight) * kPointsPerCm;
            PrintFromEveryLine(target, page);
        },
        settings);
    QList<int> pages;
    const QList<QImage> images = PdfPageImages(path, kDpi);
    for (qsizetype i = 0; i < images.size(); ++i)
        if (HasInk(images[i], kDpi, 0, top, 1000, bottom))
            pages << int(i + 1);
    return pages;
}

class PdfTargetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        printer_ = PdfPrinter(PdfPath());
        settings = ReportTestSettings();
        target = std::make_unique<PrintTarget>(*printer_);
        ASSERT_TRUE(target->IsActive());
        InitPrintTarget(*target, settings);
    }

    void TearDown() override { target.reset(); }

    QString PdfPath() const { return dir_.filePath(QStringLiteral("page.pdf")); }

    // Ends the document and reads its pages back.
    QStringList Pages()
    {
        target->EndDoc();
        return PdfPages(PdfPath());
    }
    QList<PdfWord> Words()
    {
        target->EndDoc();
        return PdfWords(PdfPath());
    }

    // Where a point of the target lies on the PDF page, in points.
    double PageX(double x) const
    {
        return printer_->pageLayout().paintRect(QPageLayout::Point).left() + (x - target->ScaleLeft()) * kPointsPerCm;
    }
    double PageY(double y) const
    {
        return printer_->pageLayout().paintRect(QPageLayout::Point).top() + y * kPointsPerCm;
    }

    TY_PrintSettings settings;
    std::unique_ptr<PrintTarget> target;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QPrinter> printer_;
};
