// The two-line table heads of the data pages, placed on their columns.
#include "PdfTargetFixture.h"

#include "graphics/tests/ImageInk.h"
#include "reports/TableHeads.h"
#include "reports/TextPrimitives.h"

#include <gtest/gtest.h>

namespace {

class TableHeads : public PdfTargetFixture {};

TEST_F(TableHeads, AThreeColumnHeadCentresItsCaptionsAndRulesBeyondItsColumns)
{
    target->CurrentY = 5;
    const double line = target->LineHeight();
    PrintThreeColumnHeader(*target, 11, 60, 80, "Node nb.", "X (*)", "Z (*)", "(m)", "(m)");
    const double ruleY = 5 + 2 * line + line / 3;
    EXPECT_NEAR(target->CurrentY, ruleY + line / 3, 1e-9);
    EXPECT_EQ(target->CurrentX, 0);
    const double column1 = TabX(*target, 1);
    const double column11 = TabX(*target, 11);
    const double column60 = TabX(*target, 60);
    const double column90 = TabX(*target, 90);
    const QString path = PdfPath();
    const QList<PdfWord> words = Words();

    // Words in reading order: "X", "(*)", "Z", "(*)"; "Node", "nb.", "(m)", "(m)".
    const QList<PdfWord> x = FindWords(words, "X");
    const QList<PdfWord> marks = FindWords(words, "(*)");
    const QList<PdfWord> node = FindWords(words, "Node");
    const QList<PdfWord> nb = FindWords(words, "nb.");
    const QList<PdfWord> units = FindWords(words, "(m)");
    ASSERT_EQ(x.size(), 1);
    ASSERT_EQ(marks.size(), 2);
    ASSERT_EQ(node.size(), 1);
    ASSERT_EQ(nb.size(), 1);
    ASSERT_EQ(units.size(), 2);
    EXPECT_NEAR((x[0].xMin + marks[0].xMax) / 2, PageX(column60), 1);
    EXPECT_NEAR((node[0].xMin + nb[0].xMax) / 2, PageX(column11), 1);
    EXPECT_NEAR((units[0].xMin + units[0].xMax) / 2, PageX(column60), 1);
    // The caption of the number column is level with the units, under the
    // captions of the values.
    EXPECT_NEAR(node[0].yMin, units[0].yMin, 0.5);
    EXPECT_GT(node[0].yMin, x[0].yMax);

    // The rule runs from column 1 to column 90.
    constexpr int kDpi = 144;
    const QImage page = PdfPageImage(path, 1, kDpi);
    const int row = int(PageY(ruleY) * kDpi / 72.0);
    const QRect rule = InkBox(page.copy(0, row - 2, page.width(), 5));
    EXPECT_NEAR(rule.left(), PageX(column1) * kDpi / 72.0, 2);
    EXPECT_NEAR(rule.right(), PageX(column90) * kDpi / 72.0, 2);
}

}  // namespace
