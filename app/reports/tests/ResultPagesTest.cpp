/*
 * Checks the printed result pages of computed fixture projects against reviewed numbers, titles
 * and marks. A test computes a project, may then alter the project or its results to reach a
 * special case, prints chosen items and looks for rows in the page text. The fixture holds the
 * project and results between these steps, so changes made after the computation show up in print
 * without being recomputed. Further tests print the blocks directly to see that none runs into the
 * footer, and compare the shortened reinforcement names.
 */
#include "PdfTargetFixture.h"
#include "ReportPdf.h"

#include "core/tests/FakeUi.h"
#include "reports/PrBladePlating.h"
#include "reports/PrBladeSectionsResults.h"
#include "reports/PrHornSectionsResults.h"
#include "reports/PrStockResults.h"
#include "reports/PrintItems.h"

#include <gtest/gtest.h>

namespace {

// The stock, plating and section pages of a fixture project after a full
// run, read back from the PDF file.
class ResultPages : public ::testing::Test {
protected:
    // Replaces both project and results. A test that needs a changed input must load the project
    // itself and compute after the change.
    void Compute(const QString& fileName)
    {
        project = FixtureProject(fileName);
        results = ComputeProject(project);
    }

    // Without section choices the section items have nothing selected, which suits the items that
    // do not depend on sections.
    QStringList Print(const QList<int>& items, ZArray<Integer> blade = {}, ZArray<Integer> horn = {})
    {
        ReportOptions options;
        options.blade = std::move(blade);
        options.horn = std::move(horn);
        return PrintResultReportPdf(project, results, items, options);
    }
    // The section counts come from the project, not from the results, so sections that lack
    // results are still asked for. The pages are joined into one text, so a search covers them
    // all.
    QString PrintAll(const QList<int>& items)
    {
        return Print(items, AllSections(project.RudderData.Blade.Sections.UBound()),
                     AllSections(project.RudderData.Horn.HornSectH.UBound()))
            .join(u'\n');
    }

    // Declared first, so it exists before the project and results are made and outlasts them.
    FakeUi ui;
    TY_Rudder project;
    TY_ResRudder results;
};

// The line below the first line that starts with the text.
QString LineAfter(const QString& page, const QString& start)
{
    // The loop stops one line early because a match on the last line has no line below it; that
    // case, like no match at all, gives an empty string.
    const QStringList lines = page.split(u'\n');
    for (qsizetype k = 0; k + 1 < lines.size(); ++k)
        if (lines[k].trimmed().startsWith(start))
            return lines[k + 1].trimmed();
    return {};
}

TEST_F(ResultPages, SpadeRudderStockDiameter)
{
    Compute("spade_container_200m.rud");
    const QString page = PrintAll({kResultStockDiameter});

    EXPECT_TRUE(HasText(page, "RUDDER STOCK DIAMETER\n\n - Direct Calculation -")) << page;
    EXPECT_TRUE(LineOf(page, "Stock material (Yield / Tensile)").endsWith("400 / 600 (N/mm2)")) << page;
    EXPECT_TRUE(LineOf(page, "Stock standard material (Yield)").endsWith("235 (N/mm2)")) << page;
    EXPECT_TRUE(LineOf(page, "Material factor k1").endsWith(". 0.67")) << page;
    // A spade rudder (type 6) has no blade moment, shear or upper support row.
    EXPECT_TRUE(LineOf(page, "Bending moment MB (N.m)").endsWith("17 349 244.00 3 154 408.00")) << page;
    EXPECT_TRUE(LineOf(page, "Support force FA2 (N)").endsWith("8 903 152.00 1 618 754.80")) << page;
    // Texts that must be missing altogether, the ice class ones included, as this project prints
    // no ice set.
    for (const char* absent : {"Bending moment MR", "Shear force QR", "Support force FA1", "ICE CLASS", "k11"})
        EXPECT_FALSE(HasText(page, absent)) << absent;
    EXPECT_TRUE(LineOf(page, "Rudder torque (N.m)").endsWith("1 671 126.10 1 048 800.60")) << page;
    EXPECT_TRUE(LineOf(page, "Rule Stock Diameter (1)").endsWith("999.82 436.35 573.32 373.59")) << page;
    // Actual diameter first, then the rule value: 999.82 / 1 020.00 is about 0.98, below 1, so no
    // star stands between them.
    EXPECT_TRUE(LineOf(page, "Stock diameter at the lower bearing level").endsWith("1 020.00 999.82")) << page;
    // The bearing rows of this same page carry stars, yet the note must be missing: it goes with
    // the stock diameter, which passes here.
    EXPECT_FALSE(HasText(page, "not allowable")) << page;

    // The bearings are named as the stock form's frames title them.
    EXPECT_TRUE(HasText(page, "Lower rudder stock bearing")) << page;
    EXPECT_TRUE(HasText(page, "Upper rudder stock bearing")) << page;
    // Lower bearing: too short for its diameter and overloaded ahead.
    EXPECT_TRUE(LineOf(page, "Length/diameter ratio of the bearing surface").endsWith("1.24* 1.20")) << page;
    // One allowable pressure serves both columns: 6.522 exceeds 5.500 and takes the star, 1.186
    // does not.
    EXPECT_TRUE(LineOf(page, "Mean Bearing Pressure (N/mm2)").endsWith("6.522* 1.186 5.500")) << page;
    EXPECT_TRUE(LineOf(page, "Rule bearing clearance (non-metallic supports)").endsWith("1.50 (mm)")) << page;
}

TEST_F(ResultPages, SpadeRudderPlatingAndBladeSections)
{
    Compute("spade_container_200m.rud");
    const QString plating = PrintAll({kResultBladePlating});
    EXPECT_TRUE(HasText(plating, "BLADE PLATING")) << plating;
    EXPECT_TRUE(LineOf(plating, "Blade material (Yield / Tensile)").endsWith("355 / 490 (N/mm2)")) << plating;
    EXPECT_TRUE(LineOf(plating, "Material factor k . .").endsWith(". 0.720")) << plating;
    // The plate's 18.000 is below the rule thickness 20.248, hence the star; 23.417 is the (t0)
    // value, before the material correction.
    EXPECT_TRUE(HasText(plating, "1 18.000 * 20.248 23.417 No reinforcement 20.248 23.417")) << plating;
    EXPECT_TRUE(HasText(plating, " * not allowable value")) << plating;
    EXPECT_TRUE(HasText(plating, "(t0) thickness values without the material correction")) << plating;
    EXPECT_TRUE(HasText(plating, "Note 1: Top and bottom plate are not checked in Zodoze")) << plating;
    EXPECT_TRUE(HasText(plating, "Additional Reinforcement - second choice\n")) << plating;

    // Printed apart from the plating, so that the row searches below see section pages alone.
    const QString sections = PrintAll({kResultBladeSections});
    EXPECT_TRUE(HasText(sections, "Blade section S 1 - Section z = 7.60 m, stock housing")) << sections;
    // About the section's centroid: 3.647 about the profile's nose.
    EXPECT_TRUE(LineOf(sections, "Moment of Inertia / Gy axis").endsWith("0.784 027 100 (m4)")) << sections;
    // The allowable stress comes first: 148.67 and 27.03 both stay under 152.78, so the row ends
    // without a mark.
    EXPECT_TRUE(LineOf(sections, "Bending stress").endsWith("152.78 148.67 27.03")) << sections;
    EXPECT_TRUE(HasText(sections, "Forces - direct calculation")) << sections;
}

TEST_F(ResultPages, IceClassCoasterWithOneStockBearing)
{
    Compute("coaster_3bearing_ice.rud");
    const QString page = PrintAll({kResultStockDiameter, kResultBladeSections});

    const qsizetype basic = page.indexOf("BASIC RESULTS (NO ICE CLASS):");
    const qsizetype ice = page.indexOf("ICE CLASS RESULTS:");
    // Stops here if the title is missing: indexOf would give -1, and the order check below would
    // then pass for an ice title at any place.
    ASSERT_GE(basic, 0) << page;
    EXPECT_GT(ice, basic) << page;
    // Once for the basic set and once for the ice set.
    EXPECT_EQ(page.count("Direct Calculation Results"), 2) << page;
    EXPECT_TRUE(LineOf(page, "Rule ICE CLASS Stock Diameter (1)").endsWith("211.07 210.77 147.10 147.07")) << page;
    // The ice set governs ahead; astern the normal set's diameter is no less.
    EXPECT_TRUE(LineOf(page, "Rule Stock Diameter . .").endsWith("211.07 210.77 147.10 147.07")) << page;
    EXPECT_TRUE(LineOf(page, "Stock diameter at the lower level").endsWith("300.00 211.07")) << page;
    // The count is case-sensitive, so it would not see "Lower rudder stock bearing"; the next
    // check rules that title out.
    EXPECT_EQ(page.count("Rudder stock bearing"), 1) << page;
    EXPECT_FALSE(HasText(page, "Lower rudder stock bearing")) << page;
    EXPECT_TRUE(HasText(page, "in way of the recess")) << page;
    EXPECT_TRUE(HasText(page, "Check in way of recess")) << page;
}

TEST_F(ResultPages, BulkCarrierRulesComputeNoIceSetWhateverTheIceClass)
{
    project = FixtureProject("semispade_bulk_180m.rud");
    // Set between reading and computing, which is why Compute is not used: an ice class set
    // afterwards would not reach the results.
    project.ShipData.IceClass = 2;
    results = ComputeProject(project);
    const QString page =
        PrintAll({kResultStockDiameter, kResultBladePlating, kResultBladeSections, kResultHornSections});

    EXPECT_FALSE(HasText(page, "ICE CLASS")) << page;
    // A single set of results, where the ice class coaster prints two.
    EXPECT_EQ(page.count("Direct Calculation Results"), 1) << page;
    EXPECT_TRUE(HasText(page, "HORN SECTIONS")) << page;
    EXPECT_TRUE(HasText(page, "Horizontal horn section S 1 - Horn section 1.20 m above the pintle")) << page;
    EXPECT_TRUE(LineOf(page, "Spring constant Zp").endsWith("32 249.776 (1E+03)(N/m)")) << page;
    // The dashes stand where other stress rows show their allowable value; torsion has none.
    EXPECT_TRUE(LineOf(page, "Torsional stress").endsWith("-- 16.22 2.95")) << page;
    EXPECT_TRUE(LineOf(page, "Enclosed area").endsWith("0.800 615 (m2)")) << page;
    EXPECT_TRUE(LineOf(page, "Mean sectional area").endsWith("0.800 615 (m2)")) << page;
}

TEST_F(ResultPages, InlandRulesNameTheirFactorAndCheckNoBladeSection)
{
    Compute("inland_cargo_110m.rud");
    const QString page = PrintAll({kResultBladePlating, kResultBladeSections});
    EXPECT_EQ(page.count("Material factor k0*k"), 2) << page;
    // Shows that the section itself was printed, so the missing strength checks below are not just
    // the sign of an empty page.
    EXPECT_TRUE(HasText(page, "Blade section S 1 - ")) << page;
    EXPECT_FALSE(HasText(page, "Strength checks")) << page;
}

// The row is compared whole, so a filled rule cell would add a number and fail. For plate 1 the
// spacings are 0.399 and 0.600, each followed directly by its two thicknesses, 5.070 and 5.070.
TEST_F(ResultPages, YachtRulesGiveNoRuleSpacing)
{
    Compute("yacht_spade_42m.rud");
    const QString page = PrintAll({kResultBladePlating});
    EXPECT_TRUE(LineOf(page, "Material factor k").endsWith(". 0.800")) << page;
    // Spacings and web thicknesses only: the rule spacing cells stay empty.
    EXPECT_EQ(LineAfter(page, "spacX rule t rul (t0) spacZ rule"), "1 0.399 5.070 5.070 0.600 5.070 5.070") << page;
}

TEST_F(ResultPages, ChosenSectionsPrintUnderTheirOwnNumbersOneToAPage)
{
    Compute("spade_container_200m.rud");
    ZArray<Integer> chosen = AllSections(3);
    // Drops the first section but keeps the array at three entries, so the others must print as S
    // 2 and S 3 rather than be numbered anew from 1.
    chosen(1) = 0;
    const QStringList pages = Print({kResultBladeSections}, chosen);
    // Has to stop the test on a wrong count, since both pages are indexed below.
    ASSERT_EQ(pages.size(), 2) << pages.join(u'\n');
    EXPECT_TRUE(HasText(pages[0], "BLADE SECTIONS")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "Blade section S 2 - ")) << pages[0];
    EXPECT_TRUE(HasText(pages[1], "Blade section S 3 - ")) << pages[1];
    EXPECT_FALSE(pages.join(u'\n').contains("S 1 - ")) << pages.join(u'\n');
}

TEST_F(ResultPages, WhatTheResultsLackIsSaidNotReached)
{
    Compute("semispade_bulk_180m.rud");
    // Cut after the computation: the project still has its further sections and PrintAll still
    // asks for them, so S 2 prints its title with a line saying that nothing was computed.
    results.SectionResults.ReDimPreserve(1);
    results.HornResults.ReDimPreserve(1);
    // A material number the project's collection does not hold; the row must say so in place of
    // the strengths.
    project.RudderData.Horn.HornSectH(1).iMat = 99;
    // Here it is the project that is cut while the plating results stay whole, so the page must
    // follow the shorter of the two and print no row for plate 3.
    project.RudderData.Blade.Plates.ReDimPreserve(2);
    const QString page =
        PrintAll({kResultBladePlating, kResultBladeSections, kResultHornSections});

    EXPECT_TRUE(HasText(page, "Blade section S 2 - ")) << page;
    EXPECT_TRUE(HasText(page, "No Blade section computed")) << page;
    EXPECT_TRUE(HasText(page, "Horizontal horn section S 2 - ")) << page;
    EXPECT_TRUE(HasText(page, "No Horn section computed")) << page;
    EXPECT_TRUE(LineOf(page, "Horn section material (Yield / Tensile)").endsWith("No material!")) << page;
    // The plate fields the blade still has, and no more.
    EXPECT_TRUE(LineAfter(page, "Plate nb. Xg Zg").startsWith("1 ")) << page;
    EXPECT_FALSE(HasText(page, "\n 3 ")) << page;
}

TEST_F(ResultPages, NoPlatingResultsLeaveTheTitleAndALine)
{
    Compute("spade_container_200m.rud");
    // An empty result stands for a plating assessment that was never run.
    results.PlatingResult = PlatingResult{};
    const QStringList pages = Print({kResultBladePlating});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(HasText(pages[0], "BLADE PLATING\n\n No computation was made for blade plating!")) << pages[0];
    EXPECT_FALSE(HasText(pages[0], "Blade material")) << pages[0];
}

// Where the last line of a block fell into the footer: the first word of
// each page's run of words there.
QStringList FirstWords(const QStringList& inFooter)
{
    // Takes the text before the first colon as the page: "2:a", "2:b", "3:c" gives "2:a", "3:c".
    // Only neighbours are compared, so the words of one page must stand together. An empty list
    // stays empty, which is what the footer test expects.
    QStringList first;
    QString page;
    for (const QString& word : inFooter) {
        const QString at = word.section(u':', 0, 0);
        if (at != page)
            first << word;
        page = at;
    }
    return first;
}

// One fixture per test, so that the long prints of every start run side by
// side.
class ResultPagesOfFixture : public ResultPages, public testing::WithParamInterface<const char*> {};

// Calls the printing functions directly instead of going through the item list, so each block is
// tried alone and a failure names the block at fault by its line.
TEST_P(ResultPagesOfFixture, NoBlockRunsIntoTheFooterWhereverThePageStarts)
{
    Compute(GetParam());
    // Every section is chosen, so that blocks of each length the fixture offers are tried.
    const ZArray<Integer> blade = AllSections(project.RudderData.Blade.Sections.UBound());
    const ZArray<Integer> horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
    EXPECT_EQ(FirstWords(WordsInTheFooter([this](PrintTarget& target) { PrintStockResults(target, project, results); })),
              QStringList());
    EXPECT_EQ(FirstWords(WordsInTheFooter([this](PrintTarget& target) {
                  PrintBladePlating(target, project, results.PlatingResult);
              })),
              QStringList());
    EXPECT_EQ(FirstWords(WordsInTheFooter([&](PrintTarget& target) {
                  PrintBladeSectionsResults(target, project, results, blade);
              })),
              QStringList());
    EXPECT_EQ(FirstWords(WordsInTheFooter([&](PrintTarget& target) {
                  PrintHornSectionsResults(target, project, results, horn);
              })),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ResultPagesOfFixture,
                         testing::Values("coaster_3bearing_ice.rud", "semispade_bulk_180m.rud",
                                         "spade_container_200m.rud"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // name is cut at the dot: "coaster_3bearing_ice.rud" becomes
                             // "coaster_3bearing_ice".
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// A rudder with one stock bearing has no second bearing block: the page
// does not break for it, so the item ends on the page of the bearing
// rather than on an empty one.
TEST_F(ResultPages, OneStockBearingEndsOnThePageOfTheBearing)
{
    Compute("semispade_cargo_120m.rud");
    const QStringList pages = Print({kResultStockDiameter});
    // Taking the last page of an empty list is not allowed, so the test ends here if nothing was
    // printed.
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(HasText(pages.last(), "Rule minimum thickness of liner and bush")) << pages.join(u'\n');
}

// Marks at and just beyond each limit of the stock page, on a computed
// project whose stored ratios are then set.
struct StockMarkCase {
    // Names the case in failure messages.
    const char* what;
    Single diameterRatio;   // rule over actual, lower bearing level
    Single pressureRatio;   // allowable over pressure, ahead
    Single lengthRatio;     // length over diameter
    // How the three rows must end, marks included.
    const char* diameterEnd;
    const char* pressureEnd;
    const char* lengthEnd;
    // Whether the page explains the star with "* not allowable".
    bool notAllowable;
};

TEST_F(ResultPages, StockMarksAtAndBeyondTheirLimits)
{
    // One computation serves both cases, as each case sets the same fields anew before printing.
    Compute("spade_container_200m.rud");
    // The marks follow the stored ratios, not the printed numbers: 1 020.00 and 999.82 stay as
    // computed in both cases, and only the ratio of 1.001 brings the star. The length ratio is
    // itself printed, so its text changes from 1.20 to 1.21.
    const StockMarkCase cases[] = {
        {"at the limits", 1.0f, 1.0f, 1.2f, "1 020.00 999.82", "6.522 1.186 5.500", "1.20 1.20", false},
        {"beyond them", 1.001f, 0.999f, 1.21f, "1 020.00 * 999.82", "6.522* 1.186 5.500", "1.21* 1.20", true},
    };
    for (const StockMarkCase& c : cases) {
        StockResult& stock = results.StockNormalMat;
        stock.RatioBendDC = c.diameterRatio;
        stock.BearLow(1).Ratio = c.pressureRatio;
        // Twice the pressure is allowed in the second column, so 1.186 stays unmarked in both
        // cases.
        stock.BearLow(2).Ratio = 2;
        stock.LenDiaRatio(1) = c.lengthRatio;
        const QString page = Print({kResultStockDiameter}).join(u'\n');
        EXPECT_TRUE(LineOf(page, "Stock diameter at the lower bearing level").endsWith(c.diameterEnd)) << c.what;
        EXPECT_TRUE(LineOf(page, "Mean Bearing Pressure").endsWith(c.pressureEnd)) << c.what;
        EXPECT_TRUE(LineOf(page, "Length/diameter ratio").endsWith(c.lengthEnd)) << c.what;
        EXPECT_EQ(HasText(page, "* not allowable"), c.notAllowable) << c.what << "\n" << page;
    }
}

TEST(ShortPlateTypeName, LongReinforcementNamesAreShortened)
{
    // Compared exactly, so the blank that ends some names belongs to the expected text.
    const std::pair<Long, const char*> cases[] = {
        {0, "No reinforcement"},
        {1, "Lower pintle zone "},
        {3, "Under solid part /bound. openings"},
        {6, "Under rudder coupl.flange /no openings"},
        {8, "Next to solid part  - stock /no openings"},
        {11, "Main vert. web: upper part - pintle housing "},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(ShortPlateTypeName(code), name) << code;
}

} // namespace
