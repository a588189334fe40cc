/*
 * Checks the names of the printable items and the rule that decides whether a result item can be
 * printed. The names are read by index until "Cancel", which ends both lists. Availability is
 * worked out from the status flags of the results alone; a refusal also raises one warning box,
 * caught by a FakeUi that each of these tests creates before the call.
 */
#include "PdfText.h"

#include "core/tests/FakeUi.h"
#include "reports/PrintItems.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintItems, NamesEndWithCancel)
{
    QStringList data;
    // The loop stops only at "Cancel", so the position of a name in the expected list is also its
    // item number.
    for (int i = 0; DataPrintItemName(i) != "Cancel"; ++i)
        data << DataPrintItemName(i);
    EXPECT_EQ(data, (QStringList{"Front Page", "Rudder General Data", "Blade Geometry",
                                 "Blade Stiffening & Reinforcement", "Blade Sections", "Horn / Solepiece Sections",
                                 "Couplings", "Direct Calculation", "Pintles"}));
    QStringList result;
    for (int i = 0; ResultPrintItemName(i) != "Cancel"; ++i)
        result << ResultPrintItemName(i);
    EXPECT_EQ(result, (QStringList{"Front Page", "Blade - Geometry & Forces", "Stock Diameter", "Blade Plating",
                                   "Blade Sections", "Horn Sections", "Coupling", "Pintles"}));
    // An index below the list gets the same answer as one past its end.
    EXPECT_EQ(DataPrintItemName(-1), "Cancel");
}

struct AvailabilityCase {
    const char* what;
    std::vector<int> flagsSet;  // StatusFlags elements set
    int item;
    // The start of the box's text; the test adds the ending shared by all the warnings.
    const char* warning;        // empty: available
};

class ResultAvailability : public ::testing::TestWithParam<AvailabilityCase> {};

TEST_P(ResultAvailability, NeedsTheAssessmentAskedAndItsStepDone)
{
    const AvailabilityCase& c = GetParam();
    FakeUi ui;
    // Starts with no flag set, which the cases with an empty flag list rely on.
    TY_ResRudder results;
    for (int flag : c.flagsSet)
        results.StatusFlags(flag) = kTrue;
    const bool available = CheckResultAvailable(c.item, results);
    EXPECT_EQ(available, QString(c.warning).isEmpty()) << c.what;
    if (available) {
        EXPECT_TRUE(ui.boxes.empty()) << c.what;
    } else {
        // Stops the test when no box was raised, so boxes[0] is read only if it exists.
        ASSERT_EQ(ui.boxes.size(), 1u) << c.what;
        EXPECT_EQ(ui.boxes[0].text, QString(c.warning) + ": Associated results cannot be printed!") << c.what;
        EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
    }
}

// Two kinds of rule are covered. Stock diameter, plating and blade sections need the assessment
// asked for and its step done; forces, horn sections and pintles need only the asking. So
// kAskStock alone makes the forces available but not the stock diameter, which also needs
// kFlagStockBeamModel.
INSTANTIATE_TEST_SUITE_P(
    Reports, ResultAvailability,
    ::testing::Values(
        AvailabilityCase{"forces after a stock run", {kAskStock}, kResultBladeGeometryForces, ""},
        AvailabilityCase{"forces after a plating run", {kAskPlating, kFlagPlating}, kResultBladeGeometryForces,
                         "Rudder force not computed"},
        AvailabilityCase{"stock computed", {kAskStock, kFlagStockBeamModel}, kResultStockDiameter, ""},
        AvailabilityCase{"stock asked but failed", {kAskStock}, kResultStockDiameter, "Stock diameter not computed"},
        AvailabilityCase{"stock after a plating run", {kAskPlating, kFlagPlating}, kResultStockDiameter,
                         "Stock diameter not computed"},
        AvailabilityCase{"plating computed", {kAskPlating, kFlagPlating}, kResultBladePlating, ""},
        AvailabilityCase{"plating asked but failed", {kAskPlating}, kResultBladePlating, "Blade plating not computed"},
        AvailabilityCase{"sections computed", {kAskSections, kFlagSections}, kResultBladeSections, ""},
        AvailabilityCase{"sections asked but failed", {kAskSections}, kResultBladeSections,
                         "No Blade section computed"},
        AvailabilityCase{"horn sections", {kAskHornSections}, kResultHornSections, ""},
        AvailabilityCase{"horn sections not asked", {}, kResultHornSections, "No Horn section computed"},
        AvailabilityCase{"coupling not asked", {}, kResultCoupling, "Coupling not computed"},
        AvailabilityCase{"pintles", {kAskPintles}, kResultPintles, ""},
        AvailabilityCase{"pintles not asked", {kAskCoupling}, kResultPintles, "No Pintle computed"}));

TEST(PrintItems, UnknownItemsAreNeverAvailable)
{
    FakeUi ui;
    TY_ResRudder results;
    // With flags 0 to 20 all set, no missing step can be the reason for a refusal; only the item
    // itself can.
    for (int i = 0; i <= 20; ++i)
        results.StatusFlags(i) = kTrue;
    // The front page is refused although it stands in the list of result names, so a caller cannot
    // use this check to decide on printing it.
    EXPECT_FALSE(CheckResultAvailable(kResultFrontPage, results));
    EXPECT_FALSE(CheckResultAvailable(kResultItemCount, results));
}

} // namespace
