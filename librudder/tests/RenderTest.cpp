// Whole drawings of a realistic rudder on real targets: images and PDF.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "DrawingFixture.h"

namespace {

// Every show flag of the views on.
TY_TraceInfo AllShown()
{
    // The flags are set through their addresses, so a new show flag stays as MakeOptions leaves it
    // until it is added to this list.
    TY_TraceInfo o = MakeOptions();
    for (Boolean* flag : {&o.ShowAxes, &o.ShowNodeMarks, &o.ShowNodeNumbers, &o.ShowBearingMarks, &o.ShowConeMark,
                          &o.ShowStockLabel, &o.ShowOutline, &o.ShowStiffeners, &o.ShowStiffenerNumbers,
                          &o.ShowPlates, &o.ShowPlateNumbers, &o.ShowBladeLevels, &o.ShowBladeLevelLabels,
                          &o.ShowSectionNodes, &o.ShowSectionNodeNumbers, &o.ShowSectionWebs,
                          &o.ShowSectionWebNumbers, &o.ShowHornDimensions, &o.ShowHornLevels,
                          &o.ShowHornLevelLabels, &o.ShowHornNodes, &o.ShowHornNodeNumbers, &o.ShowHornWebs,
                          &o.ShowHornWebNumbers, &o.ShowFlangeNodes, &o.ShowFlangeNodeNumbers})
        *flag = kTrue;
    o.Style.ShowGraduations = kTrue;
    return o;
}

using Trace = Long (*)(QPainter*, const TY_RudderData*, Single, Single, TY_TraceInfo*);

// A view's function and the world rectangle, in metres, it is drawn in. ScaleWindow takes the
// sides themselves, the trace function only their differences.
struct ViewCase {
    const char* name;
    Trace trace;
    Single left, bottom, right, top;
};

// Counts the pixels that are not white.
int InkedPixels(const QImage& image)
{
    // Each comparison adds 0 or 1. White here has full alpha, as pixels of the RGB32 images used
    // below have.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return inked;
}

TEST(Render, EachViewOfARealisticRudderToPng)
{
    const TY_Rudder project = BuildRealisticRudder();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ViewCase views[] = {
        {"blade", TraceBlade, -2.5f, -1, 5.5f, 9},
        {"section", TraceBladeSect, -1, -0.8f, 2, 0.8f},
        {"coupling", TraceFlangeCoupling, -0.5f, -0.5f, 0.5f, 0.5f},
    };
    for (const ViewCase& v : views) {
        SCOPED_TRACE(v.name);
        TY_TraceInfo options = AllShown();
        // A new QImage holds undefined pixels, so it must be filled with white before ink can be
        // counted.
        QImage image(800, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The mapping must be set before the view is traced, and a failure ends the test, as
        // nothing after it would mean much. The blade's 8 x 10 m on 800 x 1000 pixels gives 100
        // pixels a metre.
        ASSERT_EQ(ScaleWindow(&image, &painter, v.left, v.bottom, v.right, v.top, 200), 1);
        EXPECT_EQ(v.trace(&painter, &project.RudderData, v.right - v.left, v.top - v.bottom, &options), 1);
        // Ended before the image is counted and saved, so that the painting is complete and the
        // image no longer in use.
        painter.end();
        EXPECT_GT(InkedPixels(image), 2000);
        const QString file = folder.filePath(QString("%1.png").arg(v.name));
        EXPECT_TRUE(image.save(file));
        // Reading the file back shows that it decodes as an image, beyond save reporting success.
        EXPECT_FALSE(QImage(file).isNull());
    }
}

TEST(Render, HornSectionToPng)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = AllShown();
    // The same function as the section view above, with this one flag off. The size passed on, 2.5
    // x 1, is that of the rectangle from -1 to 1.5 and -0.5 to 0.5.
    options.ShowSectionNodes = kFalse;
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ScaleWindow(&image, &painter, -1, -0.5f, 1.5f, 0.5f, 200);
    TraceBladeSect(&painter, &project.RudderData, 2.5f, 1, &options);
    painter.end();
    // The results of scaling and tracing are not looked at here; a blank image fails by its count
    // of 0.
    EXPECT_GT(InkedPixels(image), 1000);
}

TEST(Render, HighlightedPlateIsTintedOnTheImage)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = MakeOptions();
    options.ShowPlates = kTrue;
    QImage image(400, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // 8 x 10 m on 400 x 500 pixels: 50 pixels a metre both ways, with the world's left at -2 and
    // its top at 9. The points probed below use these numbers and must change with them.
    ScaleWindow(&image, &painter, -2, -1, 6, 9, 200);
    TraceBlade(&painter, &project.RudderData, 8, 10, &options);
    painter.end();
    // Plate 3 (-1.2 .. 0.8 m, 2 .. 4 m) masked with colour 11 over white;
    // plate 1 stays white.
    const QColor inside3 = image.pixelColor(QPointF((-0.2 + 2) * 50, (9 - 3) * 50).toPoint());
    // Read at pixel (90, 300). The match is exact, so the point must stay clear of lines and
    // numbers, whose ink would change the colour.
    EXPECT_EQ(inside3, TableColour(11));
    const QColor inside1 = image.pixelColor(QPointF((-0.2 + 2) * 50, (9 - 1) * 50).toPoint());
    EXPECT_EQ(inside1, QColor(Qt::white));
}

TEST(Render, PrintedViewsAndTitleBlockToPdf)
{
    const TY_Rudder project = BuildRealisticRudder();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("drawings.pdf");
    {
        // The painter is declared after the writer and so is destroyed first; both are gone at the
        // end of this block, which completes the file before its size is read.
        QPdfWriter writer(file);
        writer.setResolution(300);
        QPainter painter(&writer);
        TY_TraceInfo options = AllShown();
        options.Style.ForPrinter = kTrue;
        options.Style.DrawingUnit = 0.1f / 12;
        TitleBlock block;
        block.Margin = 15;
        block.FontHeight = 50;
        SetText(block.Texts(3), u"Zodoze v.1.0");
        SetText(block.Texts(6), u"Ship Name: Aurora");
        // One page for each type. The coupling, type 6, gets a smaller size than the others.
        for (Long type : {2, 4, 5, 6}) {
            const Single size = type == 6 ? 0.8f : 4.0f;
            EXPECT_EQ(PrintDrawingData(&painter, &project.RudderData, &options, &block, 0, 0, size, 6, 0, 0, type),
                      1);
            EXPECT_EQ(Cartouche(&painter, &block, 0, 0, 0, 0), 1);
            // A new page comes between drawings only, so that the file does not end on an empty
            // one: four types, four pages.
            if (type != 6)
                writer.newPage();
        }
    }
    // A file that is missing has size 0 and fails here too.
    EXPECT_GT(QFileInfo(file).size(), 1000);
}

}  // namespace
