// The data items "Blade Geometry" and "Blade Stiffening & Reinforcement"
// printed from the fixture projects, with their drawings on pages of their
// own.
#include "DataPagesFixture.h"
#include "PdfTargetFixture.h"
#include "ReportPdf.h"

#include "graphics/tests/ImageInk.h"
#include "reports/PrBladeGeometryData.h"
#include "reports/PrBladeStiffeningData.h"
#include "reports/PrintItems.h"

#include "kernel/BladePreparation.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test loads its own project, since Print may change the one it gets, alters it where the
// case needs it, and checks what Print returns: one string per page, so an index into the list is
// a page and a missing or extra page shows in its size.
class BladeDataPages : public DataPagesFixture {
protected:
    // The pages of the item, as Print Data prints them (the stiffeners' cut
    // lines computed first, as the command does).
    QStringList Print(TY_Rudder& project, int item, const QString& pdfPath = QString(), int fontSize = 10)
    {
        ComputeCutLines(project.RudderData.Blade);
        ReportOptions options;
        options.pdfPath = pdfPath;
        options.settings.FontSize = Integer(fontSize);
        return PrintDataReportPdf(project, {item}, options);
    }
};

// The table and the drawing take a page each: the captions are looked for on the first, the
// drawing's heading on the second.
TEST_F(BladeDataPages, BladeGeometryOfASpadeRudderWithTwoStockBearings)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    const QStringList pages = Print(project, kDataBladeGeometry);
    ASSERT_EQ(pages.size(), 2) << pages.join("\f");
    const QString data = WithoutLeaders(pages[0]);
    for (const char* text : {"BLADE GEOMETRY", "Nodes description", "Node nb.", "(*) in the user reference system",
                             "Stock Data", "Lower rudder stock bearing", "Upper rudder stock bearing"})
        EXPECT_TRUE(HasText(data, text)) << text << "\n" << data;
    // The capital R matters: "Lower rudder stock bearing" holds the same words with a small r, so
    // this finds only the caption used for a single bearing.
    EXPECT_FALSE(HasText(data, "Rudder stock bearing"));
    // PageOf counts from 0, so 1 is the second page.
    EXPECT_EQ(PageOf(pages, "Blade geometry:"), 1);
    EXPECT_FALSE(HasText(pages[1], "Node nb."));
}

// The counterpart of the test before: one bearing is captioned without "Lower" or "Upper".
TEST_F(BladeDataPages, BladeGeometryOfARudderWithOneStockBearing)
{
    TY_Rudder project = FixtureProject(QStringLiteral("coaster_3bearing_ice.rud"));
    // Joining the pages makes the absence checks below cover the whole item, not just its first
    // page.
    const QString data = WithoutLeaders(Print(project, kDataBladeGeometry).join("\f"));
    EXPECT_TRUE(HasText(data, "Rudder stock bearing")) << data;
    EXPECT_FALSE(HasText(data, "Lower rudder stock bearing"));
    EXPECT_FALSE(HasText(data, "Upper rudder stock bearing"));
}

// The X values of the nodes end on one column, placed by the width of the
// caption: a larger font moves it right.
TEST_F(BladeDataPages, NodeValuesEndOnAColumnThatMovesWithTheFont)
{
    // The same page is printed at 10 and at 12 pt; ends[0] and ends[1] take the right edge of the
    // column at each size.
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    QTemporaryDir dir;
    double ends[2] = {};
    int k = 0;
    for (int fontSize : {10, 12}) {
        const QString path = dir.filePath(QStringLiteral("font%1.pdf").arg(fontSize));
        Print(project, kDataBladeGeometry, path, fontSize);
        const QList<PdfWord> words = PdfWords(path);
        // Values of X alone among the nodes of the fixture.
        QList<double> right;
        for (const char* value : {"4.700", "4.950", "5.400"}) {
            const QList<PdfWord> found = FindWords(words, value);
            // The value must occur once only, or found[0] could be a number from another column;
            // stopping here also keeps an empty list from being indexed.
            ASSERT_EQ(found.size(), 1) << value;
            right << found[0].xMax;
        }
        // Values of equal length could share a left edge as well, so it is the right edges that
        // are compared, to half a point.
        EXPECT_NEAR(right[1], right[0], 0.5) << fontSize;
        EXPECT_NEAR(right[2], right[0], 0.5) << fontSize;
        ends[k++] = right[0];
    }
    // The edges are in points: the larger font must move the column by more than 5 of them, well
    // beyond the tolerance above.
    EXPECT_GT(ends[1], ends[0] + 5);
}

// With no nodes the message replaces the table, and the drawing is left out with its heading
// instead of taking an empty page.
TEST_F(BladeDataPages, ABladeWithoutNodesHasNoDrawingPage)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    project.RudderData.Blade.Contour.Nodes = {};
    const QStringList pages = Print(project, kDataBladeGeometry);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(HasText(pages[0], "No input for nodes!"));
    EXPECT_FALSE(HasText(pages[0], "Node nb."));
    EXPECT_FALSE(HasText(pages[0], "Blade geometry:"));
}

TEST_F(BladeDataPages, StiffeningWithAnAdditionalReinforcementChoice)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    const QStringList pages = Print(project, kDataBladeStiffening);
    const QString all = WithoutLeaders(pages.join("\f"));
    for (const char* text : {"BLADE STIFFENING & REINFORCEMENT", "Stiffening", "Stiffener nb.",
                             "Blade Scantling - Reinforcement", "Main Reinforcement", "Plate nb.",
                             "Additional reinforcement choice"})
        EXPECT_TRUE(HasText(all, text)) << text << "\n" << all;
    const int drawing = PageOf(pages, "Blade plates arrangement:");
    // PageOf gives -1 for a missing heading and 0 for the first page. Both fail here, before the
    // result is used as an index.
    ASSERT_GT(drawing, 0);
    // The drawing is the last page however many pages the tables take: with three pages in all,
    // its index is 2.
    EXPECT_EQ(drawing, pages.size() - 1);
    EXPECT_FALSE(HasText(pages[drawing], "Plate nb."));
}

TEST_F(BladeDataPages, StiffeningWithoutAnAdditionalReinforcementChoice)
{
    TY_Rudder project = FixtureProject(QStringLiteral("coaster_3bearing_ice.rud"));
    const QString all = Print(project, kDataBladeStiffening).join("\f");
    EXPECT_TRUE(HasText(all, "Stiffener nb.")) << all;
    EXPECT_TRUE(HasText(all, "Blade plates arrangement:"));
    EXPECT_FALSE(HasText(all, "Additional reinforcement choice"));
}

// Both tables are emptied at once: each leaves its own message, and the heads, the footnote mark
// and the drawing page go.
TEST_F(BladeDataPages, NoStiffenerAndNoPlate)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    project.RudderData.Blade.Stiffeners = {};
    project.RudderData.Blade.Plates = {};
    const QStringList pages = Print(project, kDataBladeStiffening);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(HasText(pages[0], "No stiffening input!"));
    EXPECT_TRUE(HasText(pages[0], "No reinforcement input!"));
    EXPECT_FALSE(HasText(pages[0], "Stiffener nb."));
    EXPECT_FALSE(HasText(pages[0], "(**)"));
    EXPECT_FALSE(HasText(pages[0], "Plate nb."));
}

TEST_F(BladeDataPages, PlateRowsShowEachPlatesOwnCentroidOrNone)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    ZArray<TY_Plate>& plates = project.RudderData.Blade.Plates;
    // Two points enclose no area, so plate 3 has no centroid and its row is expected with dashes
    // for both coordinates.
    plates(3).Polygon.ReDimPreserve(2);
    // A second thickness gives plate 5 an additional row. It takes the type of the main choice, so
    // the two rows differ in thickness alone.
    plates(5).Thick2 = 10;
    plates(5).ReinfType2 = plates(5).ReinfType1;
    ZArray<TY_Stiffener>& stiffeners = project.RudderData.Blade.Stiffeners;
    // Orientation 0 prints as "No position" with dashes for the angle; stiffener 2, with
    // orientation 3, must show its angle and the minus sign.
    stiffeners(1).Orientation = 0;
    stiffeners(2).Orientation = 3;
    stiffeners(2).Angle = -4.5f;
    const QString all = WithoutLeaders(Print(project, kDataBladeStiffening).join("\f"));

    EXPECT_TRUE(LineOf(all, "3 --").startsWith("3 -- -- 18.000")) << all;
    // Plate 5's rows: its main choice, then its additional one with the
    // same centroid.
    QStringList rows;
    for (const QString& line : all.split(u'\n'))
        if (line.trimmed().startsWith("5 0."))
            rows << line.trimmed();
    // Checked before the indexing below; a count other than two means that the additional row is
    // missing or that another table's row begins alike.
    ASSERT_EQ(rows.size(), 2) << all;
    // Fields 1 and 2, counted from 0, are the coordinates: "5 a b 18.000 ..." gives "a b". Taken
    // from the first row, they make the second row prove that it repeats the same centroid.
    const QString centroid = rows[0].section(u' ', 1, 2);
    EXPECT_EQ(rows[0], "5 " + centroid + " 18.000 No reinforcement");
    EXPECT_EQ(rows[1], "5 " + centroid + " 10.000 No reinforcement");
    EXPECT_EQ(LineOf(all, "1 No position"), "1 No position 1.000 --");
    EXPECT_TRUE(LineOf(all, "2 ").endsWith("2.000 -4.500")) << LineOf(all, "2 ");
}

// The centroid printed is the one the rebuild of the zones stored, not one
// worked out again by the page.
TEST_F(BladeDataPages, PlateRowsPrintTheStoredCentroid)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    // The test before finds plate 5's first coordinate below 1, so 1.234 cannot come from the
    // plate's own outline, only from this field.
    project.RudderData.Blade.Plates(5).CG = {1.234f, 5.678f};
    const QString all = WithoutLeaders(Print(project, kDataBladeStiffening).join("\f"));
    EXPECT_TRUE(LineOf(all, "5 1.234").startsWith("5 1.234 5.678 ")) << all;
}

// Rows that do not fit go on the next page under their table's head, so
// no row runs into the footer from wherever the page begins.
TEST_F(BladeDataPages, LongTablesBreakThePageAndRepeatTheirHeads)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    TY_Blade& blade = project.RudderData.Blade;
    std::vector<TY_PointUV> nodes;
    // A zigzag between 0 and 5 that rises by 0.1 a step, up to 6.9 for the last node: 70 different
    // points, more rows than a page holds.
    for (int i = 0; i < 70; ++i)
        nodes.push_back({Single(i % 2) * 5, Single(i) * 0.1f});
    // The project's arrays count from 1 and the vector from 0, hence the i - 1 in the copy.
    blade.Contour.Nodes.ReDim(1, int32_t(nodes.size()));
    for (int i = 1; i <= blade.Contour.Nodes.UBound(); ++i)
        blade.Contour.Nodes(i) = nodes[size_t(i - 1)];
    // Read before the array grows, so that only the new places are filled, with copies of
    // stiffener 1, and the fixture's own stiffeners stay.
    const int stiffeners = blade.Stiffeners.UBound();
    blade.Stiffeners.ReDimPreserve(70);
    for (int i = stiffeners + 1; i <= 70; ++i)
        blade.Stiffeners(i) = blade.Stiffeners(1);

    const QStringList geometry = Print(project, kDataBladeGeometry);
    // filter keeps the pages that hold the head, so two or more mean that the table went on under
    // a repeated head.
    EXPECT_GE(geometry.filter(QStringLiteral("Node nb.")).size(), 2);
    const QStringList stiffening = Print(project, kDataBladeStiffening);
    EXPECT_GE(stiffening.filter(QStringLiteral("Stiffener nb.")).size(), 2);

    // The page functions are called directly here, without the step that computes the cut lines;
    // the stiffening page relies on the Print call above having done it for this project.
    EXPECT_EQ(WordsInTheFooter([&](PrintTarget& target) { PrintBladeGeometryData(target, project, TraceInfo); }),
              QStringList());
    EXPECT_EQ(WordsInTheFooter([&](PrintTarget& target) { PrintBladeStiffeningData(target, project, TraceInfo); }),
              QStringList());
}

// The blade drawing's ink: below its heading, above the bottom margin.
TEST_F(BladeDataPages, TheDrawingLiesBetweenItsHeadingAndTheBottomMargin)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    QTemporaryDir dir;
    for (int item : {kDataBladeGeometry, kDataBladeStiffening}) {
        const QString path = dir.filePath(QStringLiteral("item%1.pdf").arg(item));
        // The number of pages is also the number of the last page, as PdfWord counts pages from 1.
        const int last = int(Print(project, item, path).size());
        const QList<PdfWord> words = PdfWords(path);
        const QString heading = item == kDataBladeGeometry ? "geometry:" : "arrangement:";
        const QList<PdfWord> found = FindWords(words, heading);
        ASSERT_EQ(found.size(), 1);
        ASSERT_EQ(found[0].page, last);
        double footerTop = 0;
        for (const PdfWord& word : words)
            if (word.page == last && word.text == u"Page")
                footerTop = word.yMin;
        // 0 stands for no "Page" word found on the last page; the crop below would then have no
        // lower edge.
        ASSERT_GT(footerTop, 0);

        constexpr int kDpi = 100;
        const QImage page = PdfPageImage(path, last, kDpi);
        // Word positions are in points and the image in pixels: 100 / 72 is about 1.39 pixels a
        // point, so a heading that ends at 72 points ends at pixel 100 and the crop starts at 104.
        const double pixelsPerPoint = kDpi / 72.0;
        // The ink between the heading's rule and the footer.
        const int top = int(found[0].yMax * pixelsPerPoint) + 4;
        const int bottom = int(footerTop * pixelsPerPoint) - 1;
        // The box is measured within the crop, so top is added again before it is compared with
        // the page.
        const QRect drawing = InkBox(page.copy(0, top, page.width(), bottom - top));
        ASSERT_FALSE(drawing.isEmpty()) << item;
        // This printer is made for its page layout alone; nothing is printed to the file.
        const QRectF paper = PdfPrinter(dir.filePath(QStringLiteral("layout.pdf")))->pageLayout().paintRect(QPageLayout::Point);
        const double bottomMargin =
            (paper.bottom() - ReportTestSettings().BottomMargin * kPointsPerCm) * pixelsPerPoint;
        EXPECT_LT(top + drawing.bottom(), bottomMargin) << item;
        // 200 pixels at 100 dpi are two inches: a stray line or label is not enough to pass as the
        // drawing.
        EXPECT_GT(drawing.height(), 200) << item;
    }
}

}  // namespace
