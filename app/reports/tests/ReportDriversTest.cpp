/*
 * Prints data and result reports to PDF with chosen lists of items and checks the text and number
 * of the pages that come back. Most tests share a fixture that loads one project and sets the
 * global file path; a test then adjusts the project or the options, prints, and looks for headers,
 * footers and typed texts. The last test instead prints the global project, to show that printing
 * leaves it unchanged.
 */
#include "ReportPdf.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/Globals.h"
#include "core/tests/FakeUi.h"
#include "reports/PrintItems.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a freshly loaded project of its own, but the path settings are global, so they
// are set before and reset after every test.
class ReportDrivers : public ::testing::Test {
protected:
    void SetUp() override
    {
        project = FixtureProject("spade_container_200m.rud");
        // The front page and the page headers print this path after "File:", and the tests look
        // for it there.
        PathSettings.CurrentDB = QStringLiteral("/work/ships/spade_container_200m.rud");
    }
    void TearDown() override { PathSettings = TY_PathSettings(); }

    // The coupling item of a continuous stock prints nothing but its page's
    // header and footer: the tests' item of one page.
    void CouplingWithoutCheck() { project.RudderData.eCouplingType = codes::kContinuousStock; }

    // Declared first, so it exists before the project and is destroyed after it.
    FakeUi ui;
    TY_Rudder project;
    // Left default-constructed unless a test computes it: the items printed with it are checked
    // for their pages and header texts, not for calculated values.
    TY_ResRudder results;
};

TEST_F(ReportDrivers, FrontPageAloneHasNoHeaderNorFooter)
{
    for (const bool data : {true, false}) {
        const QStringList pages = data ? PrintDataReportPdf(project, {kDataFrontPage})
                                       : PrintResultReportPdf(project, results, {kResultFrontPage});
        // An ASSERT, since pages[0] is read next; a failure also ends the test before the other
        // report is tried.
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
        // The footer's text is "Page " and a number, so finding none shows that the front page has
        // no footer.
        EXPECT_FALSE(HasText(page, "Page ")) << page;
        EXPECT_FALSE(HasText(page, "Zodoze v.")) << page;
    }
}

TEST_F(ReportDrivers, TextsTheUserTypedPrintAsTyped)
{
    // The second page then holds only its header and footer, so the ship name found there must
    // come from the header.
    CouplingWithoutCheck();
    SetText(project.ShipData.ShipName, u"M_V Aurora");
    ReportOptions options;
    // Together the three texts hold the markup characters: an underscore in the ship name, a tilde
    // here, and an underscore and a caret in the login.
    options.settings.User = QStringLiteral("A~B");
    options.settings.LastLogin = QStringLiteral("j_doe^2");
    const QStringList pages = PrintResultReportPdf(project, results, {kResultFrontPage, kResultCoupling}, options);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(HasText(pages[0], "Ship Name: M_V Aurora")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "User: A~B")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "Login: j_doe^2")) << pages[0];
    EXPECT_TRUE(HasText(pages[1], "Ship Name: M_V Aurora")) << pages[1];
}

// Every text the user typed, each holding the three markup characters,
// prints as typed wherever the whole data and result reports print it. A
// word of each text that markup would leave as it is shows where the text
// printed: there, the whole text must stand.
TEST_F(ReportDrivers, EveryTypedTextPrintsAsTypedInBothReports)
{
    struct Typed {
        QString text;
        QString word;    // printed alike with or without markup
        bool inResults;  // the result report prints it too
    };
    // This test needs a project with horn sections: without one the horn section's text would
    // print nowhere and its count of zero would fail.
    project = FixtureProject("semispade_bulk_180m.rud");
    // Each word must appear nowhere else in the reports, or it would be counted more often than
    // its text.
    const Typed ship{QStringLiteral("Aurora_7 Borealis^2 ~a"), QStringLiteral("Borealis"), true};
    const Typed builder{QStringLiteral("Kvaerner_Y Shipyard^3 ~b"), QStringLiteral("Shipyard"), false};
    const Typed job{QStringLiteral("Refit_2 Retrofit^4 ~c"), QStringLiteral("Retrofit"), false};
    // The word leaves out the "h" after the underscore and the "2" after the caret, the characters
    // markup would change.
    const Typed bladeSection{QStringLiteral("Stock_housing x^2 ~d"), QStringLiteral("ousing x"), true};
    const Typed hornSection{QStringLiteral("Horn_B Tiller^2 ~e"), QStringLiteral("Tiller"), true};
    const Typed user{QStringLiteral("Tester_Q Quentin^5 ~f"), QStringLiteral("Quentin"), true};
    const Typed organisation{QStringLiteral("Zarn_Y Nautica^6 ~g"), QStringLiteral("Nautica"), true};
    const Typed login{QStringLiteral("j_d Jones^7 ~h"), QStringLiteral("Jones"), true};
    const Typed file{QStringLiteral("/work/ships/rudder_8 Keelson^2 ~i.rud"), QStringLiteral("Keelson"), true};
    const auto setText = [](ZText& field, const QString& text) { SetText(field, text.toStdU16String()); };
    setText(project.ShipData.ShipName, ship.text);
    setText(project.ShipData.Builder, builder.text);
    setText(project.ShipData.JobDescription, job.text);
    // All sections get the same name, so it does not matter which of them a page prints.
    for (TY_BladeSection& section : project.RudderData.Blade.Sections)
        setText(section.Name, bladeSection.text);
    for (TY_HornSectionH& section : project.RudderData.Horn.HornSectH)
        setText(section.Name, hornSection.text);
    PathSettings.CurrentDB = file.text;
    ReportOptions options;
    options.settings.User = user.text;
    options.settings.Organisation = organisation.text;
    options.settings.LastLogin = login.text;
    // Section items print pages only for chosen sections, so all are chosen to bring every section
    // name into the reports.
    options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
    options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
    results = ComputeProject(project);

    const QString data = PrintDataReportPdf(project, EveryDataItem(), options).join(u'\n');
    const QString result = PrintResultReportPdf(project, results, EveryResultItem(), options).join(u'\n');

    for (const Typed& typed : {ship, builder, job, bladeSection, hornSection, user, organisation, login, file}) {
        // Without this check, a text that is missing altogether would pass the next comparison as
        // 0 against 0.
        EXPECT_GT(data.count(typed.text), 0) << typed.text;
        // If a text stands in five places and markup alters one of them, the word still counts 5
        // but the whole text 4, and the test fails.
        EXPECT_EQ(data.count(typed.word), data.count(typed.text)) << typed.text << "\n" << data;
        // Fails both ways: when an expected text is missing, and when the builder or the job
        // description turns up in the result report.
        EXPECT_EQ(result.count(typed.text) > 0, typed.inResults) << typed.text;
        EXPECT_EQ(result.count(typed.word), result.count(typed.text)) << typed.text << "\n" << result;
    }
}

TEST_F(ReportDrivers, DataItemsEachEndWithAFooterAndANewPage)
{
    const QStringList pages = PrintDataReportPdf(project, {kDataDirectCalculation, kDataPintles});
    ASSERT_EQ(pages.size(), 2);
    // The first page carries the header though no front page came before it.
    EXPECT_TRUE(HasText(pages[0], "Ship Name: Nordic Horizon")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "File: /work/ships/spade_container_200m.rud")) << pages[0];
    // Numbering starts at 2 even when the front page is not printed, as if that page had been
    // counted.
    EXPECT_TRUE(HasText(pages[0], "Page 2")) << pages[0];
    EXPECT_TRUE(HasText(pages[1], "Ship Name: Nordic Horizon")) << pages[1];
    EXPECT_TRUE(HasText(pages[1], "Page 3")) << pages[1];
}

TEST_F(ReportDrivers, ResultItemsBreakPagesWithAFooterAndEndWithOne)
{
    CouplingWithoutCheck();
    const QStringList pages =
        PrintResultReportPdf(project, results, {kResultFrontPage, kResultBladePlating, kResultCoupling});
    // Exactly one page for each item: the footer that ends the last one must not open an empty
    // fourth page.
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
        // Otherwise the options keep their default, which chooses no section.
        if (c.sectionsChosen)
            options.blade = AllSections(1);
        const QStringList pages =
            c.data ? PrintDataReportPdf(project, {kDataBladeSections, kDataCouplings}, options)
                   : PrintResultReportPdf(project, results, {kResultBladeSections, kResultCoupling}, options);
        // With no section chosen only the coupling page is left; a second page would mean that the
        // section item had begun one for nothing.
        EXPECT_EQ(pages.size(), c.pages) << "data " << c.data << ", sections chosen " << c.sectionsChosen;
    }
}

// Printing only reads the project, the program's own included: every page
// of both reports of every fixture, with every section chosen and the
// cone's key flag out of step with its lock key, leaves it as it was.
TEST(ReportsReadTheProject, EveryPageOfEveryFixtureLeavesItAsItWas)
{
    FakeUi ui;
    for (const char* fixture : {"coaster_3bearing_ice.rud", "inland_cargo_110m.rud", "semispade_bulk_180m.rud",
                                "semispade_bulk_ice_225m.rud", "semispade_cargo_120m.rud", "spade_container_200m.rud",
                                "yacht_spade_42m.rud"}) {
        // The global project itself is printed, so a change made through the global and not
        // through the parameter shows as well.
        Project = FixtureProject(fixture);
        const TY_ResRudder results = ComputeProject(Project);
        TY_Cone& cone = Project.RudderData.Coupling.Cone;
        cone.WithKey = ToBoolean(cone.WithLockKey != kFalse);
        ReportOptions options;
        options.blade = AllSections(Project.RudderData.Blade.Sections.UBound());
        options.horn = AllSections(Project.RudderData.Horn.HornSectH.UBound());
        // Copied after the computation and the change to the cone, so that only printing lies
        // between the copy and the comparison.
        const TY_Rudder before = Project;
        // A report without pages would leave the project unchanged too and prove nothing.
        EXPECT_FALSE(PrintDataReportPdf(Project, EveryDataItem(), options).isEmpty()) << fixture;
        EXPECT_FALSE(PrintResultReportPdf(Project, results, EveryResultItem(), options).isEmpty()) << fixture;
        EXPECT_TRUE(Project == before) << fixture;
    }
    // Keeps the last fixture from reaching later tests; the checks above are EXPECTs, so this line
    // runs even when one fails.
    Project = TY_Rudder();
}

} // namespace
