/*
 * Runs whole fixture projects through the calculation and checks the text of the coupling and
 * pintle items in the printed PDF report. PrintItems loads a fixture, computes it once and prints
 * each item by itself from the same results; the tests then look for rows and phrases in the two
 * texts. The expected numbers therefore depend on the calculation as well as on the page, and a
 * change in either can break them.
 */
#include "ReportPdf.h"

#include "core/tests/FakeUi.h"
#include "reports/PrintItems.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The item's pages after a full run of the fixture project, without their
// dot leaders.
struct ItemPages {
    QString coupling;
    QString pintles;
};

// Pages are joined with a line feed, so that the last row of one page and the first of the next
// stay separate lines for LineOf. The fake UI is not read here; it stands in for the user
// interface during the run.
ItemPages PrintItems(const QString& fixture)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject(fixture);
    const TY_ResRudder results = ComputeProject(project);
    return {WithoutLeaders(PrintResultReportPdf(project, results, {kResultCoupling}).join(u'\n')),
            WithoutLeaders(PrintResultReportPdf(project, results, {kResultPintles}).join(u'\n'))};
}

TEST(CouplingAndPintleItems, HydraulicConeOfASpadeRudder)
{
    const ItemPages pages = PrintItems("spade_container_200m.rud");
    EXPECT_TRUE(HasText(pages.coupling, "CONE COUPLINGS")) << pages.coupling;
    EXPECT_EQ(LineOf(pages.coupling, "Cone coupling type"), "Cone coupling type with hydraulic arrangements");
    EXPECT_EQ(LineOf(pages.coupling, "Taper on diameter"), "Taper on diameter 0.050 0.060 0.08333");
    EXPECT_TRUE(LineOf(pages.coupling, "Washer**").startsWith("Washer** ")) << pages.coupling;
    // 75.37 is above the permitted 61.63, a ratio of about 1.22, so this fixture also covers a
    // failing value and its note.
    EXPECT_TRUE(HasText(pages.coupling, "Push-up pressure 75.37* 61.63")) << pages.coupling;
    EXPECT_TRUE(HasText(pages.coupling, "* not allowable"));
    EXPECT_EQ(LineOf(pages.coupling, "Push-up length**"), "Push-up length**");
    EXPECT_TRUE(HasText(pages.pintles, "PINTLES"));
    EXPECT_TRUE(HasText(pages.pintles, "No pintle for this type of rudder")) << pages.pintles;
}

TEST(CouplingAndPintleItems, KeyedConeAndOnePintleUnderTheBulkCarrierRules)
{
    const ItemPages pages = PrintItems("semispade_bulk_180m.rud");
    EXPECT_TRUE(HasText(pages.coupling, "Key shear area**")) << pages.coupling;
    EXPECT_EQ(LineOf(pages.coupling, "Push-up length***"), "Push-up length***");
    EXPECT_TRUE(LineOf(pages.coupling, "tS").startsWith("tS ")) << pages.coupling;
    EXPECT_EQ(LineOf(pages.coupling, "ti"), "");

    EXPECT_TRUE(HasText(pages.pintles, "Minimum Yield Stress used in the Pintle massive part material"))
        << pages.pintles;
    EXPECT_FALSE(HasText(pages.pintles, "Pintle Corrosion Coefficient fC"));
    EXPECT_FALSE(HasText(pages.pintles, "Push-up length (mm)"));
    // One pintle has no name heading.
    EXPECT_EQ(LineOf(pages.pintles, "PINTLES"), "PINTLES");
    // MultilineOption lets ^ and $ match at each line; without it they would match only at the
    // ends of the whole joined text, and a heading would go unnoticed.
    EXPECT_FALSE(pages.pintles.contains(
        QRegularExpression(QStringLiteral("^ *Pintle *$"), QRegularExpression::MultilineOption)));
}

TEST(CouplingAndPintleItems, HorizontalFlangeAndTwoPintlesWithAnIceClass)
{
    const ItemPages pages = PrintItems("coaster_3bearing_ice.rud");
    EXPECT_TRUE(HasText(pages.coupling, "HORIZONTAL COUPLING FLANGE")) << pages.coupling;
    EXPECT_EQ(LineOf(pages.coupling, "Total number of bolts"), "Total number of bolts 6 6");
    // Only the last column, the rule diameter, is pinned.
    EXPECT_TRUE(LineOf(pages.coupling, "Bolt diameter (mm)").endsWith(" 49.51")) << pages.coupling;

    EXPECT_TRUE(HasText(pages.pintles, "Upper Pintle")) << pages.pintles;
    EXPECT_TRUE(HasText(pages.pintles, "Lower Pintle"));
    // The columns are lower limit, value and upper limit; 1.20 at the limit carries no mark.
    EXPECT_EQ(LineOf(pages.pintles, "Length/diameter ratio of the bearing surface"),
              "Length/diameter ratio of the bearing surface 1 1.20 1.2");
}

TEST(CouplingAndPintleItems, VerticalFlangeHasNoCouplingPage)
{
    const ItemPages pages = PrintItems("inland_cargo_110m.rud");
    EXPECT_FALSE(HasText(pages.coupling, "COUPLING")) << pages.coupling;
    EXPECT_FALSE(HasText(pages.coupling, "FLANGE"));
    EXPECT_TRUE(HasText(pages.pintles, "PINTLES"));
}

} // namespace

// A pintle without its material or bearing material is computed with the
// reference factor, and the page still says that it has none: the run no
// longer fills one in.
TEST(CouplingAndPintleItems, APintleComputedWithoutItsMaterialSaysSo)
{
    // PrintItems cannot serve here: the materials must be removed after loading and before
    // ComputeProject, and the UI must outlive the run so that its messages can be read.
    FakeUi ui;
    TY_Rudder project = FixtureProject("coaster_3bearing_ice.rud");
    project.RudderData.Pintle(1).PintleMat = 0;
    project.RudderData.Pintle(1).PintleBearMat = 0;
    const TY_ResRudder results = ComputeProject(project);
    const QString pintles = WithoutLeaders(PrintResultReportPdf(project, results, {kResultPintles}).join(u'\n'));
    EXPECT_TRUE(HasText(pintles, "Pintle material (Yield / Tensile) No material!")) << pintles;
    EXPECT_TRUE(HasText(pintles, "Pintle material factor k1 1.000")) << pintles;
    EXPECT_TRUE(HasText(pintles, "Pintle Bearing material No material!")) << pintles;
    // contains compares whole entries, so both sentences must arrive as one message.
    EXPECT_TRUE(ui.errorList.contains("Warning:  Computed without a material, with the reference factor k = 1: "
                                      "upper pintle. Without a bearing material, no allowable pressure: bearing "
                                      "of the upper pintle."))
        << ui.errorList.join(u'\n').toStdString();
}
