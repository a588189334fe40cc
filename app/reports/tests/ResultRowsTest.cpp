/*
 * Checks the building blocks that result pages share: the limit tests with their marks, the
 * material strength texts and the strength check table. The first two are tested as plain
 * functions, while the table is printed to a PDF target and read back as page text. The table
 * tests build their stresses from one helper, in which a single bending stress decides whether a
 * mark appears.
 */
#include "PdfTargetFixture.h"

#include "reports/ResultRows.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct MarkCase {
    // Compared with the limit as it is; which side fails depends on the function called.
    Single ratio;
    Single limit;
    bool above;  // fails where above the limit is not allowable
    bool below;  // fails where below the limit is not allowable
};

TEST(ResultMarks, ARatioAtItsLimitPassesAndANumberThatIsNoneFails)
{
    // A ratio equal to its limit passes both ways. NaN must fail both ways, although every
    // ordering comparison with NaN is false: a plain "ratio > limit" would let it through
    // unmarked.
    const MarkCase cases[] = {
        {1.0f, 1.0f, false, false},   {1.001f, 1.0f, true, false}, {0.999f, 1.0f, false, true},
        {0.0f, 1.0f, false, true},    {9999.0f, 1.0f, true, false}, {1.2f, 1.2f, false, false},
        {1.21f, 1.2f, true, false},   {kNaN, 1.0f, true, true},
    };
    for (const MarkCase& c : cases) {
        EXPECT_EQ(IsAboveLimit(c.ratio, c.limit), c.above) << c.ratio << " against " << c.limit;
        EXPECT_EQ(IsBelowLimit(c.ratio, c.limit), c.below) << c.ratio << " against " << c.limit;
    }
    // Marked or not, the text keeps its width, two characters here and one for the narrow mark, so
    // the columns after it do not shift.
    EXPECT_EQ(WideMark(true), " *");
    EXPECT_EQ(WideMark(false), "  ");
    EXPECT_EQ(NarrowMark(true), "*");
    EXPECT_EQ(NarrowMark(false), " ");
}

TEST(ResultMaterials, AMaterialTheCollectionDoesNotHoldReadsAsNoMaterial)
{
    MaterialsRef materials;
    EXPECT_EQ(YieldTensileText(StrengthsOf(materials, 1)), "No material!");  // no collection at all
    // The argument is the material's type, while lookups go by position, counted from 1 in the
    // order of adding.
    CMat* steel = materials->Add(1);
    steel->SetYield(355);
    steel->SetTensile(490);
    materials->Add(0);  // a material of no known type has no strengths

    EXPECT_EQ(YieldTensileText(StrengthsOf(materials, 1), " (N/mm2)"), "355 / 490 (N/mm2)");
    EXPECT_EQ(YieldTensileText(StrengthsOf(materials, 1)), "355 / 490");
    // Position 2 is held but has no strengths; the others lie outside the collection. The unit is
    // passed in each time and must not follow "No material!".
    for (Long position : {0, -1, 2, 3, 99})
        EXPECT_EQ(YieldTensileText(StrengthsOf(materials, position), " (N/mm2)"), "No material!") << position;
    EXPECT_EQ(StandardYieldText(), "235 (N/mm2)");
}

class StrengthCheckPrint : public PdfTargetFixture {
protected:
    // Every stress at half its allowable value but one bending stress.
    static SectionChecks ChecksWithBendingRatio(Single ratio)
    {
        SectionChecks checks;
        for (Fixed<StressCheck, 1, 2>* check : {&checks.Bending, &checks.Shear, &checks.Equivalent})
            for (int j = 1; j <= 2; ++j)
                (*check)(j) = {50, 100, 0.5f};
        // Stress, allowable and ratio agree: 1.001 gives 100.1 against 100. This is the only entry
        // that can exceed its limit.
        checks.Bending(2) = {100 * ratio, 100, ratio};
        return checks;
    }
};

TEST_F(StrengthCheckPrint, AStressAboveItsAllowableIsMarkedAndNoted)
{
    const SectionChecks passing = ChecksWithBendingRatio(1.0f);
    const SectionChecks failing = ChecksWithBendingRatio(1.001f);
    // Both tables go to the same page, so the single "not allowable" counted below also proves
    // that the passing table adds no note.
    PrintStrengthChecks(*target, {passing, false, false}, 1, 60);
    PrintStrengthChecks(*target, {failing, true, false}, 1, 60);
    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];

    EXPECT_TRUE(HasText(page, "Strength checks\n")) << page;
    EXPECT_TRUE(HasText(page, "Bending stress . . .")) << page;
    EXPECT_TRUE(HasText(page, "100.00 50.00 100.00\n")) << page;  // at the allowable: no mark
    EXPECT_TRUE(HasText(page, "Strength checks - direct calculation")) << page;
    // Allowable value first, then the two stresses; 100.10 is above 100.00 and takes the star.
    EXPECT_TRUE(HasText(page, "100.00 50.00 100.10 *\n")) << page;
    EXPECT_EQ(page.count("not allowable"), 1) << page;
    EXPECT_TRUE(HasText(page, "* not allowable")) << page;
}

TEST_F(StrengthCheckPrint, AHornTableStartsWithTheTorsionalStressesUnderItsMethod)
{
    const SectionChecks checks = ChecksWithBendingRatio(0.5f);
    const Fixed<Single, 1, 2> torsion{{12.5f, 7.25f}};
    // Giving torsional stresses adds their row and also changes the title to the simplified
    // method; the tables without them do not name it.
    PrintStrengthChecks(*target, {checks, false, false, &torsion}, 1, 60);
    PrintStrengthChecks(*target, {checks, false, true}, 1, 60);
    // Gives an empty text if no page was printed, so the checks below fail instead of reading past
    // the list.
    const QString page = Pages().value(0);

    EXPECT_TRUE(HasText(page, "Strength checks - simplified method")) << page;
    EXPECT_TRUE(HasText(page, "Torsional stress . . .")) << page;
    EXPECT_TRUE(HasText(page, "-- 12.50 7.25")) << page;
    EXPECT_TRUE(page.indexOf("Torsional stress") < page.indexOf("Bending stress")) << page;
    EXPECT_TRUE(HasText(page, "Check in way of recess")) << page;
    EXPECT_FALSE(page.contains("not allowable")) << page;
}

} // namespace
