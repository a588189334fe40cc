// A view of the rudder printed at the print position: where its ink lies on
// the page at different printer resolutions, where the print position goes,
// and that the screen's options are the same afterwards.
#include "ReportPdf.h"

#include "graphics/tests/ImageInk.h"
#include "graphics/tests/ScreenOptions.h"
#include "graphics/tests/ViewCaseName.h"
#include "reports/PageFlow.h"
#include "reports/PrintTarget.h"
#include "reports/ReportDrawing.h"

#include "core/Globals.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The page images are rendered at this resolution.
constexpr int kImageDpi = 100;
constexpr double kPixelsPerCm = kImageDpi / 2.54;

// One view printed alone on a page, starting the lines below the top of
// the printable area.
struct PrintedView {
    QImage image;   // the page at kImageDpi
    QRectF room;    // from the print position to the printable right edge and the bottom margin, in pixels
    double lines = 0;  // how far the print position went, in text lines
    double currentX = -1;
};

PrintedView PrintView(TY_Rudder& project, ReportViewType type, Integer element, int printerDpi, int startLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("view.pdf"));
    const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
    printer->setResolution(printerDpi);
    PrintedView view;
    {
        PrintTarget target(*printer);
        TY_PrintSettings settings = ReportTestSettings();
        InitPrintTarget(target, settings);
        const double start = startLines * target.LineHeight();
        target.CurrentY = start;
        DrawViewInReport(target, element, TraceInfo, type, project);
        view.lines = (target.CurrentY - start) / target.LineHeight();
        view.currentX = target.CurrentX;

        const QRectF paper = printer->pageLayout().paintRect(QPageLayout::Inch);
        const double left = paper.left() * kImageDpi + settings.LeftMargin * kPixelsPerCm;
        const double top = paper.top() * kImageDpi + start * kPixelsPerCm;
        const double right = (paper.left() + paper.width()) * kImageDpi;
        const double bottom = paper.top() * kImageDpi + (target.ScaleHeight() - settings.BottomMargin) * kPixelsPerCm;
        view.room = QRectF(QPointF(left, top), QPointF(right, bottom));
        target.EndDoc();
    }
    view.image = PdfPageImage(path, 1, kImageDpi);
    return view;
}

class ReportDrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = TraceInfo;
        TraceInfo = ScreenTraceInfo();
    }
    void TearDown() override { TraceInfo = saved_; }

private:
    TY_TraceInfo saved_;
};

struct ResolutionCase {
    const char* fixture;
    ReportViewType type;
    Integer element;
    int startLines;
};

class ViewOnThePage : public ReportDrawingTest, public testing::WithParamInterface<ResolutionCase> {};

TEST_P(ViewOnThePage, LiesBelowThePrintPositionAndAboveTheBottomMarginAtAnyResolution)
{
    const ResolutionCase& c = GetParam();
    TY_Rudder project = FixtureProject(QString::fromLatin1(c.fixture));
    QRect inks[2];
    int k = 0;
    for (int dpi : {300, 1200}) {
        const PrintedView view = PrintView(project, c.type, c.element, dpi, c.startLines);
        ASSERT_FALSE(view.image.isNull());
        const QRect ink = InkBox(view.image);
        ASSERT_FALSE(ink.isEmpty()) << dpi;
        // A pixel of anti-aliasing either side.
        EXPECT_TRUE(view.room.adjusted(-1, -1, 1, 1).contains(ink))
            << dpi << " dpi: ink " << ink.left() << "," << ink.top() << " to " << ink.right() << ","
            << ink.bottom();
        EXPECT_DOUBLE_EQ(view.lines, 31) << dpi;
        EXPECT_EQ(view.currentX, 0) << dpi;
        inks[k++] = ink;
    }
    // The drawing is the same on paper, but for the dashes of the stock
    // axis, which may end a drawing at its top.
    EXPECT_NEAR(inks[0].top(), inks[1].top(), 5);
    EXPECT_NEAR(inks[0].left(), inks[1].left(), 2);
    EXPECT_NEAR(inks[0].bottom(), inks[1].bottom(), 3);
    EXPECT_NEAR(inks[0].right(), inks[1].right(), 3);
}

INSTANTIATE_TEST_SUITE_P(ReportDrawing, ViewOnThePage,
                         testing::Values(ResolutionCase{"spade_container_200m.rud", kReportBladeView, 0, 4},
                                         ResolutionCase{"spade_container_200m.rud", kReportStiffeningView, 0, 30},
                                         ResolutionCase{"spade_container_200m.rud", kReportBladeSectionView, 1, 4},
                                         ResolutionCase{"semispade_cargo_120m.rud", kReportHornSectionView, 1, 4},
                                         ResolutionCase{"semispade_cargo_120m.rud", kReportCouplingView, 0, 4}),
                         ViewCaseName<ResolutionCase>);

TEST_F(ReportDrawingTest, EveryViewLeavesTheScreenOptionsAndTheProjectsCurrentItemsAsTheyWere)
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_cargo_120m.rud"));
    TY_RudderData& rudder = project.RudderData;
    rudder.Blade.CurSection = 1;
    rudder.Horn.CurHornSection = 1;
    const TY_TraceInfo before = TraceInfo;
    const Single x = rudder.X;
    const std::pair<ReportViewType, Integer> views[] = {{kReportBladeView, 0},
                                                        {kReportStiffeningView, 0},
                                                        {kReportBladeSectionView, 2},
                                                        {kReportHornSectionView, 1},
                                                        {kReportCouplingView, 0}};
    for (const auto& [type, element] : views) {
        const PrintedView view = PrintView(project, type, element, 600, 4);
        EXPECT_GT(InkedPixels(view.image), 1000) << type;
        EXPECT_EQ(TraceInfo, before) << type;
        EXPECT_EQ(rudder.X, x) << type;
        EXPECT_EQ(rudder.Blade.CurSection, 1) << type;
        EXPECT_EQ(rudder.Horn.CurHornSection, 1) << type;
    }
}

}  // namespace
