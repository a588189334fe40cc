/*
 * Prints the curves page of a spade rudder's beam into a temporary PDF, then reads the words and
 * their positions back to check what the page says and where it stands. The fixture holds the
 * rudder, its spans and the curve state, which Print passes on with the global PrintSettings. A
 * test changes the project before Print, and reads the file or the printable area only after it,
 * as the printer exists from then on. The picture layout is also tested alone, on plain rectangles
 * without a PDF.
 */
#include "PdfText.h"

#include "core/GeneralTools.h"
#include "graphics/tests/CurveFixtures.h"
#include "reports/CurvesPage.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace curvefixture;

namespace {

class CurvesPageTest : public ::testing::Test {
protected:
    // Runs once before the first test, since Qt's fonts and printers need an application object.
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The settings are global: starting from the defaults, and restoring them in TearDown,
        // keeps the tests independent of each other.
        PrintSettings = TY_PrintSettings();
        PrintSettings.LeftMargin = 2.5f;
        PrintSettings.FontName = QStringLiteral("Arial");
        SetText(project_.ShipData.ShipName, u"Nordic Horizon");
    }

    void TearDown() override { PrintSettings = TY_PrintSettings(); }

    // The curves page of the spade rudder's beam printed into the PDF file.
    void Print()
    {
        // The printer is a member because PaintRect asks for its layout after the local target is
        // gone.
        printer_ = PdfPrinter(Path());
        // Set before the target is made, so that the page is landscape from its start.
        printer_->setPageOrientation(QPageLayout::Landscape);
        PrintTarget target(*printer_);
        ASSERT_TRUE(target.IsActive());
        const CurveSource source{state_, rudder_, spans_, QString()};
        PrintCurvePages(target, PrintSettings, project_, source);
    }

    QString Path() const { return dir_.filePath(QStringLiteral("curves.pdf")); }

    // The printable area in points on the PDF page.
    QRectF PaintRect() const { return printer_->pageLayout().paintRect(QPageLayout::Point); }

    TY_Rudder project_;
    TY_RudderData rudder_ = SpadeRudder();
    ZArray<BeamSpan> spans_ = SpadeBeam();
    // Built from spans_, so it must stay declared after it: members are initialised in the order
    // of declaration.
    CurveState state_ = SpadeState(spans_);
    std::unique_ptr<QPrinter> printer_;

private:
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(CurvesPageTest, OneLandscapePageWithHeaderAndMaxima)
{
    Print();
    const QStringList pages = PdfPages(Path());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_GT(PaintRect().width(), PaintRect().height());
    const QString& page = pages.front();
    EXPECT_TRUE(HasText(page, "DC CURVES - " + ApplicationTitle())) << page;
    EXPECT_TRUE(HasText(page, "Ship Name: Nordic Horizon")) << page;
    EXPECT_TRUE(HasText(page, "Prmax = 30000 (N/m)")) << page;
    EXPECT_TRUE(HasText(page, "Mbmax = 266667 (N.m)")) << page;
    EXPECT_TRUE(HasText(page, "Qrmax = 133333 (N)")) << page;
    for (const char* label : {"X(m)", "Pr(N/m)", "Mb(N.m)", "Qr(N)"})
        EXPECT_TRUE(HasText(page, label)) << label;
}

TEST_F(CurvesPageTest, EverythingStandsInsideTheFrameAndThePicturesBetweenTheRules)
{
    Print();
    const QList<PdfWord> words = PdfWords(Path());
    ASSERT_FALSE(words.isEmpty());
    // The frame keeps a twentieth of the printable area free on each side.
    const QRectF area = PaintRect();
    // For a printable area of 800 by 500 points the frame is 40 points in from the left and right
    // and 25 from the top and bottom.
    const QRectF frame = area.adjusted(0.05 * area.width(), 0.05 * area.height(), -0.05 * area.width(),
                                       -0.05 * area.height());
    for (const PdfWord& word : words) {
        EXPECT_GE(word.xMin, frame.left()) << word.text;
        EXPECT_LE(word.xMax, frame.right()) << word.text;
        EXPECT_GE(word.yMin, frame.top()) << word.text;
        EXPECT_LE(word.yMax, frame.bottom() + 1) << word.text;
    }
    // The four pictures' labels lie between the header and the maxima.
    const QList<PdfWord> title = FindWords(words, "CURVES");
    const QList<PdfWord> maxima = FindWords(words, "Prmax");
    ASSERT_FALSE(title.isEmpty());
    ASSERT_FALSE(maxima.isEmpty());
    // Counted, so that a page without labels cannot pass by skipping the checks in the loop.
    int labels = 0;
    for (const PdfWord& word : words) {
        if (word.text != "Z(m)")
            continue;
        ++labels;
        EXPECT_GT(word.yMin, title.front().yMax);
        EXPECT_LT(word.yMax, maxima.front().yMin);
    }
    EXPECT_EQ(labels, 4);
}

// The title holds the ship's name, which may be longer than the header: it
// takes more lines, clear of the date and inside the frame, and the
// pictures stand below them.
TEST_F(CurvesPageTest, ALongShipNameTakesMoreLinesInsideTheFrame)
{
    QString name = QStringLiteral("Nordic");
    // The number makes each word of the name unique, so each can be found exactly once below. The
    // loop ends with Horizon21, at 207 characters.
    for (int k = 1; name.size() < 200; ++k)
        name += QStringLiteral(" Horizon%1").arg(k);
    SetText(project_.ShipData.ShipName, name.toStdU16String());
    Print();
    const QList<PdfWord> words = PdfWords(Path());
    const QRectF area = PaintRect();
    const QRectF frame = area.adjusted(0.05 * area.width(), 0.05 * area.height(), -0.05 * area.width(),
                                       -0.05 * area.height());
    // The date is read from the page itself, as the last word of its first line, so the test
    // depends on neither the day nor the date format.
    const QString date = PdfPages(Path()).value(0).split(u'\n').value(0).trimmed().split(u' ').last();
    const QList<PdfWord> dates = FindWords(words, date);
    ASSERT_EQ(dates.size(), 1) << date;
    double titleBottom = 0;
    for (const QString& part : name.split(u' ')) {
        const QList<PdfWord> found = FindWords(words, part);
        ASSERT_EQ(found.size(), 1) << part;
        const PdfWord& word = found.front();
        EXPECT_GE(word.xMin, frame.left()) << word.text;
        EXPECT_LE(word.xMax, frame.right()) << word.text;
        // A word may stand beside the date if it ends to the left of it; otherwise it must lie
        // wholly below.
        EXPECT_TRUE(word.xMax < dates.front().xMin || word.yMin > dates.front().yMax) << word.text;
        titleBottom = std::max(titleBottom, word.yMax);
    }
    EXPECT_GT(titleBottom, dates.front().yMax) << "the title takes more than one line";
    for (const PdfWord& word : FindWords(words, QStringLiteral("Z(m)")))
        EXPECT_GT(word.yMin, titleBottom);
}

TEST(CurvePicturePlaces, SideBySideInsideTheSpaceWithoutOverlap)
{
    // One space is wide and low, the other narrow and tall, so the places must fit in both
    // directions.
    for (const QRectF& space : {QRectF(100, 200, 8000, 3000), QRectF(0, 0, 1000, 5000)}) {
        const std::array<QRectF, 4> places = CurvePicturePlaces(space);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_TRUE(space.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(places[k])) << k;
            EXPECT_DOUBLE_EQ(places[k].height(), places[0].height());
            // Place 0 is the sketch with a width of its own; places 1 to 3 are the curves and
            // share one width.
            if (k > 0) {
                EXPECT_GT(places[k].left(), places[k - 1].right()) << k;
                EXPECT_DOUBLE_EQ(places[k].width(), places[1].width());
            }
        }
        // The sketch is narrower than a curve, as in the window.
        EXPECT_NEAR(places[0].width() / places[1].width(), 1785.0 / 3000.0, 1e-9);
        // Equal blanks at the left and right: the row is centred in the space.
        EXPECT_NEAR(places[0].left() - space.left(), space.right() - places[3].right(), 1e-6);
    }
}
