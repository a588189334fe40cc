/*
 * Checks one page of the result report by the text read back from its PDF. A project and a results
 * record go through PrintPage, and each expected row is found by its label and compared by how its
 * line ends, so the dot leaders between them do not matter. One test computes a fixture project
 * first; the table of cases prints a made-up record whose figures are picked so that a value from
 * the wrong force set shows.
 */
#include "ReportPdf.h"

#include "core/CodeTables.h"
#include "core/tests/FakeUi.h"
#include "reports/PrintItems.h"

#include <gtest/gtest.h>

namespace {

QString PrintPage(TY_Rudder& project, const TY_ResRudder& results)
{
    const QStringList pages = PrintResultReportPdf(project, results, {kResultBladeGeometryForces});
    EXPECT_EQ(pages.size(), 1);
    // value(0) gives an empty text when no page was printed, so the checks that follow fail
    // instead of reading past the list.
    return pages.value(0);
}

TEST(BladeGeometryForcesPage, SpadeRudderAfterAFullRun)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("spade_container_200m.rud");
    const TY_ResRudder results = ComputeProject(project);
    const QString page = PrintPage(project, results);

    EXPECT_TRUE(HasText(page, "BLADE - GEOMETRY & FORCES")) << page;
    // Digits are grouped in threes on both sides of the point: an area of 40.69 reads "40.690
    // 000", a force "3 481 512.50". After the area come the mean height and the mean width, with
    // "--" where there is none.
    EXPECT_TRUE(LineOf(page, "Area A (full blade)").endsWith("40.690 000 8.200 4.800")) << page;
    EXPECT_TRUE(LineOf(page, "Area AF (afore the stock axis)").endsWith("12.810 000 -- --")) << page;
    EXPECT_TRUE(LineOf(page, "Area AT = A + rudder post or horn area").endsWith("40.690 000 (m2)")) << page;
    EXPECT_TRUE(LineOf(page, "Lever r (m)").endsWith("0.48 1.66")) << page;
    EXPECT_TRUE(LineOf(page, "speed").endsWith("22.00 11.00")) << page;
    EXPECT_TRUE(LineOf(page, "Rudder force CR acting on full blade (N)").endsWith("3 481 512.50 633 002.25"))
        << page;
    EXPECT_TRUE(HasText(page, "Page 2")) << page;
}

// A results record whose normal and ice values differ everywhere.
TY_ResRudder SyntheticResults(bool horn, bool iceGoverns)
{
    TY_ResRudder results;
    results.RuleData.HornFlag = ToBoolean(horn);
    results.IceGoverns = ToBoolean(iceGoverns);
    // By the expected rows, the first pair is printed with the normal forces, 20 and 10, and the
    // second with the ice forces, 14 and 7.
    results.RuleData.RuleSpeeds = {20, 10, 14, 7};
    BladeGeoResult& geometry = results.BladeGeoResult;
    geometry.A = 12.5f;
    geometry.AT = 13.25f;
    geometry.Hmean = 5;
    geometry.Bmean = 2.5f;
    geometry.AF = 3.125f;
    geometry.APart(1) = 8;
    geometry.APart(2) = 4.5f;
    geometry.AFPart(1) = 1.5f;
    geometry.AFPart(2) = 0.75f;
    geometry.HmeanPart(1) = 3;
    geometry.BmeanPart(1) = 2.75f;
    geometry.BmeanPart(2) = 2.25f;  // part 2 without a mean height
    // Both sets get the same figures, the ice set doubled: Lever is 0.25 and 1.5 in one, 0.5 and 3
    // in the other. A row therefore tells which set the page printed.
    for (ForceSet* set : {&results.NormalForces, &results.IceForces}) {
        const Single scale = set == &results.IceForces ? 2 : 1;
        set->NavCoef = 0.8f * scale;
        set->K3 = 1.15f * scale;
        set->K1(1) = set->K1(2) = 1.25f * scale;
        set->K2(1) = 1.1f * scale;
        set->K2(2) = 0.8f * scale;
        set->CR(1) = 1111.25f * scale;
        set->CR(2) = 555.5f * scale;
        set->Lever(1) = 0.25f * scale;
        set->Lever(2) = 1.5f * scale;
        set->CR1(1) = 700 * scale;
        set->CR1(2) = 300 * scale;
        set->CR2(1) = 400 * scale;
        set->CR2(2) = 200 * scale;
        set->Lever1(1) = 0.5f * scale;
        set->Lever1(2) = 1.25f * scale;
        set->Lever2(1) = 0.75f * scale;
        set->Lever2(2) = 1.75f * scale;
        // Not the rule speeds times a factor: the page prints what the run used.
        set->Speed(1) = 17.25f * scale;
        set->Speed(2) = 8.75f * scale;
    }
    return results;
}

struct PageCase {
    const char* what;
    Long ruleSet;
    bool horn;
    bool ice;
    std::vector<std::pair<const char*, const char*>> rows;  // label, how the line ends
    std::vector<const char*> absent;
};

// googletest shows a failing case by its name through this, not as raw bytes.
std::ostream& operator<<(std::ostream& os, const PageCase& c)
{
    return os << c.what;
}

class BladeGeometryForcesCases : public ::testing::TestWithParam<PageCase> {};

TEST_P(BladeGeometryForcesCases, PrintsTheRowsOfItsRudder)
{
    const PageCase& c = GetParam();
    TY_Rudder project;
    project.ShipData.RuleSet = c.ruleSet;
    const QString page = PrintPage(project, SyntheticResults(c.horn, c.ice));
    for (const auto& [label, end] : c.rows) {
        // A label that is not on the page gives an empty line, which fails against an expected end
        // that is not empty. The checks do not stop the test, so each wrong row is reported.
        const QString line = LineOf(page, label);
        EXPECT_TRUE(line.endsWith(QString::fromUtf8(end))) << c.what << ": \"" << label << "\" reads \"" << line
                                                           << "\"\n" << page;
    }
    for (const char* text : c.absent)
        EXPECT_FALSE(HasText(page, text)) << c.what << ": " << text << "\n" << page;
}

// The inland label ends with the first leader dot, which tells "n" from "nR". "APPLIED FORCES" is
// also expected as the end of its own line, which the ice heading would fail. The ice case bars "1
// 111.25", the normal CR, while its own second value is 1 111.00, twice 555.5. The yacht cases
// expect the rule speeds and, only without ice, a further row with the force set's own speeds,
// 17.25 and 8.75.
INSTANTIATE_TEST_SUITE_P(
    Reports, BladeGeometryForcesCases,
    ::testing::Values(
        PageCase{"one-part blade",
                 codes::kSteelShips,
                 false,
                 false,
                 {{"Area A (full blade)", "12.500 000 5.000 2.500"},
                  {"Area AF (afore the stock axis)", "3.125 000 -- --"},
                  {"Area AT", "13.250 000 (m2)"},
                  {"Lever r (m)", "0.25 1.50"},
                  {"APPLIED FORCES", "APPLIED FORCES"},
                  {"navigation coefficient nR", "0.80"},
                  {"coefficient r3", "1.15"},
                  {"speed", "20.00 10.00"},
                  {"coefficient r1", "1.25 1.25"},
                  {"coefficient r2", "1.10 0.80"},
                  {"Rudder force CR acting on full blade (N)", "1 111.25 555.50"}},
                 {"Area A1", "Lever r1", "CR1", "ICE", "speed used for CR"}},
        PageCase{"blade in two parts",
                 codes::kSteelShips,
                 true,
                 false,
                 {{"Area A (full blade)", "12.500 000 5.000 2.500"},
                  {"Area A1 ", "8.000 000 3.000 2.750"},
                  {"Area A2 ", "4.500 000 -- 2.250"},
                  {"Area A1F", "1.500 000 -- --"},
                  {"Area A2F", "0.750 000 -- --"},
                  {"Lever r1 (m)", "0.50 1.25"},
                  {"Lever r2 (m)", "0.75 1.75"},
                  {"Rudder force CR1, acting on part A1 (N)", "700.00 300.00"},
                  {"Rudder force CR2, acting on part A2 (N)", "400.00 200.00"}},
                 {"Area AF", "Lever r (m)", "full blade (N)"}},
        PageCase{"ice force set governing",
                 codes::kSteelShips,
                 false,
                 true,
                 {{"APPLIED FORCES", "APPLIED FORCES - ICE STRENGTHENING"},
                  {"Lever r (m)", "0.50 3.00"},
                  {"navigation coefficient nR", "1.60"},
                  {"speed", "14.00 7.00"},
                  {"Rudder force CR acting on full blade (N)", "2 222.50 1 111.00"}},
                 {"1 111.25"}},
        PageCase{"inland rules",
                 codes::kInland,
                 false,
                 false,
                 {{"navigation coefficient n .", "0.80"}},
                 {"coefficient nR", "speed used for CR"}},
        PageCase{"yacht rules",
                 codes::kYachts,
                 false,
                 false,
                 {{"speed", "20.00 10.00"}, {"speed used for CR", "17.25 8.75"}},
                 {}},
        PageCase{"yacht rules with the ice force set governing",
                 codes::kYachts,
                 false,
                 true,
                 {{"speed", "14.00 7.00"}},
                 {"speed used for CR"}}));

} // namespace
