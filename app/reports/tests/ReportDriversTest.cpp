#include "ReportPdf.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/Globals.h"
#include "core/tests/FakeUi.h"
#include "reports/PrintItems.h"

#include <gtest/gtest.h>

namespace {

class ReportDrivers : public ::testing::Test {
protected:
    void SetUp() override
    {
        project = FixtureProject("spade_container_200m.rud");
        PathSettings.CurrentDB = QStringLiteral("/work/ships/spade_container_200m.rud");
    }
    void TearDown() override { PathSettings = TY_PathSettings(); }

    // The coupling item of a continuous stock prints nothing but its page's
    // header and footer: the tests' item of one page.
    void CouplingWithoutCheck() { project.RudderData.eCouplingType = codes::kContinuousStock; }

    FakeUi ui;
    TY_Rudder project;
    TY_ResRudder results;
};

TEST_F(ReportDrivers, FrontPageAloneHasNoHeaderNorFooter)
{
    for (const bool data : {true, false}) {
        const QStringList pages = data ? PrintDataReportPdf(project, {kDataFrontPage})
                                       : PrintResultReportPdf(project, results, {kResultFrontPage});
        ASSERT_EQ(pages.size(), 1) << data;
        const QString& page = pages[0];
        EXPECT_TRUE(HasText(page, "ZODOZE")) << page;
        EXPECT_TRUE(HasText(page, data ? "- DATA -" : "- RESULTS -")) << page;
        EXPECT_FALSE(HasText(page, data ? "RESULTS" : "DATA")) << page;
        EXPECT_TRUE(HasText(page, "Ship Name:    Nordic Horizon")) << page;
        EXPECT_TRUE(HasText(page, "User: Test User")) << page;
        EXPECT_TRUE(HasText(page, "Organisation: Test Organisation")) << page;
        EXPECT_TRUE(HasText(page, "File: /work/ships/spade_container_200m.rud")) << page;
        EXPECT_FALSE(HasText(page, "Login:")) << page;
        EXPECT_FALSE(HasText(page, "Page ")) << page;
        EXPECT_FALSE(HasText(page, "Zodoze v.")) << page;
    }
}

TEST_F(ReportDrivers, TextsTheUserTypedPrintAsTyped)
{
    CouplingWithoutCheck();
    SetText(project.ShipData.ShipName, u"M_V Aurora");
    ReportOptions options;
    options.settings.User = QStringLiteral("A~B");
    options.settings.LastLogin = QStringLiteral("j_doe^2");
    const QStringList pages = PrintResultReportPdf(project, results, {kResultFrontPage, kResultCoupling}, options);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(HasText(pages[0], "Ship Name: M_V Aurora")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "User: A~B")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "Login: j_doe^2")) << pages[0];
    EXPECT_TRUE(HasText(pages[1], "Ship Name: M_V Aurora")) << pages[1];
}

TEST_F(ReportDrivers, DataItemsEachEndWithAFooterAndANewPage)
{
    const QStringList pages = PrintDataReportPdf(project, {kDataDirectCalculation, kDataPintles});
    ASSERT_EQ(pages.size(), 2);
    // The first page carries the header though no front page came before it.
    EXPECT_TRUE(HasText(pages[0], "Ship Name: Nordic Horizon")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "File: /work/ships/spade_container_200m.rud")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "Page 2")) << pages[0];
    EXPECT_TRUE(HasText(pages[1], "Ship Name: Nordic Horizon")) << pages[1];
    EXPECT_TRUE(HasText(pages[1], "Page 3")) << pages[1];
}

TEST_F(ReportDrivers, ResultItemsBreakPagesWithAFooterAndEndWithOne)
{
    CouplingWithoutCheck();
    const QStringList pages =
        PrintResultReportPdf(project, results, {kResultFrontPage, kResultBladePlating, kResultCoupling});
    ASSERT_EQ(pages.size(), 3);
    EXPECT_FALSE(HasText(pages[0], "Page "));
    EXPECT_TRUE(HasText(pages[1], "Page 2")) << pages[1];
    EXPECT_TRUE(HasText(pages[2], "Page 3")) << pages[2];
}

TEST_F(ReportDrivers, ASectionItemWithoutSectionsLeavesThePageToTheNextItem)
{
    struct Case {
        bool data;
        bool sectionsChosen;
        int pages;
    };
    CouplingWithoutCheck();
    // One section chosen: its data page and its drawing's, or one result
    // page; then the coupling item's page.
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 3}, Case{false, false, 1}, Case{false, true, 2}}) {
        ReportOptions options;
        if (c.sectionsChosen)
            options.blade = AllSections(1);
        const QStringList pages =
            c.data ? PrintDataReportPdf(project, {kDataBladeSections, kDataCouplings}, options)
                   : PrintResultReportPdf(project, results, {kResultBladeSections, kResultCoupling}, options);
        EXPECT_EQ(pages.size(), c.pages) << "data " << c.data << ", sections chosen " << c.sectionsChosen;
    }
}

} // namespace
