// Fitting the drawings into their pictures: the world windows, equal scales
// on both axes, the pointer reading where the drawing is, and the extent of
// the flange-coupling view.
#include "graphics/DrawingFit.h"
#include "graphics/ViewPicture.h"

#include "core/CodeTables.h"
#include "core/Globals.h"

#include "GraphicsFixtures.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kClose = 1e-4f;

TY_TraceInfo ScreenOptions()
{
    TY_TraceInfo options;
    options.Style.DrawingUnit = 0.1f;
    return options;
}

// The window's corners: left, right, bottom, top.
struct Corners {
    double left, right, bottom, top;
};

Corners CornersOf(const ViewPicture& picture)
{
    const UserScale s = picture.Scale();
    return {s.ScaleLeft, s.ScaleLeft + s.ScaleWidth, s.ScaleTop + s.ScaleHeight, s.ScaleTop};
}

void ExpectCorners(const ViewPicture& picture, const Corners& expected, const char* what)
{
    const Corners w = CornersOf(picture);
    EXPECT_NEAR(w.left, expected.left, kClose) << what;
    EXPECT_NEAR(w.right, expected.right, kClose) << what;
    EXPECT_NEAR(w.bottom, expected.bottom, kClose) << what;
    EXPECT_NEAR(w.top, expected.top, kClose) << what;
}

// Equal scales: the window has the picture's proportions, y upwards.
void ExpectEqualScales(const ViewPicture& picture)
{
    const UserScale s = picture.Scale();
    EXPECT_LT(s.ScaleHeight, 0);
    EXPECT_NEAR(s.ScaleWidth / -s.ScaleHeight, double(picture.Size().width()) / picture.Size().height(), 1e-4);
}

// The blade between z 0.2 and 1.2, stock bearings at 1.0 and 1.5.
struct BladeCase {
    const char* what;
    const char* picture;
    Single breadth;
    Single height;
    Single x;
    double left;   // of the window before the aspect step
    double right;
    Single windowWidth;
    Single windowHeight;
};

class ComputeDrawingWindowTest : public testing::TestWithParam<BladeCase> {};

TEST_P(ComputeDrawingWindowTest, PutsTheStockAxisAt65PercentAndHoldsTheBlade)
{
    const BladeCase& c = GetParam();
    // A tall picture: the aspect step widens the height, the width stays.
    ViewPicture picture(c.picture, {50, 800});
    Single width = 0;
    Single height = 0;
    ASSERT_TRUE(ComputeDrawingWindow(picture, c.breadth, c.height, width, height, 1.0f, 1.5f, 1.2f, 0.2f, c.x,
                                     ScreenOptions()))
        << c.what;
    EXPECT_NEAR(CornersOf(picture).left, c.left, kClose) << c.what;
    EXPECT_NEAR(CornersOf(picture).right, c.right, kClose) << c.what;
    EXPECT_NEAR(width, c.windowWidth, kClose) << c.what;
    EXPECT_NEAR(height, c.windowHeight, kClose) << c.what;
    ExpectEqualScales(picture);
}

// Margins: 0.1 x 800 / 40 = 2 m on the whole-rudder picture, measured in
// pixels; 0.1 x 12 000 / 150 = 8 m on the miniature of the section window,
// which measures its 800 pixels as 12 000 twips at 96 dpi.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeDrawingWindowTest,
    testing::Values(BladeCase{"breadth 4", "PIC_Rudder", 4, 2, 0, -2.6, 1.4, 4, 5.3f},
                    BladeCase{"breadth 0.5 is taken as 1", "PIC_Rudder", 0.5f, 2, 0, -0.65, 0.35, 1, 5.3f},
                    BladeCase{"stock axis at 2", "PIC_Rudder", 4, 2, 2, -0.6, 3.4, 4, 5.3f},
                    BladeCase{"the whole rudder leaves the drawing height out", "PIC_Rudder", 4, 20, 0, -2.6, 1.4, 4,
                              5.3f},
                    BladeCase{"the miniature reaches the drawing height", "PIC_Rudd_Mini", 4, 20, 0, -2.6, 1.4, 4,
                              20.0f + 2 * 8.0f - 0.2f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ComputeDrawingWindow, TheMiniaturesMarginFollowsTheScreensResolution)
{
    // 800 pixels at 192 dpi are 6 000 twips: a margin of 4 m.
    ViewPicture picture("PIC_Rudd_Mini", {100, 800});
    picture.SetLogicalDpi(192, 192);
    Single width = 0;
    Single height = 0;
    ASSERT_TRUE(ComputeDrawingWindow(picture, 4, 20, width, height, 1.0f, 1.5f, 1.2f, 0.2f, 0, ScreenOptions()));
    EXPECT_NEAR(height, 20.0f + 2 * 4.0f - 0.2f, kClose);

    // The whole-rudder picture keeps its margin in pixels.
    ViewPicture rudder("PIC_Rudder", {100, 800});
    rudder.SetLogicalDpi(192, 192);
    ASSERT_TRUE(ComputeDrawingWindow(rudder, 4, 2, width, height, 1.0f, 1.5f, 1.2f, 0.2f, 0, ScreenOptions()));
    EXPECT_NEAR(height, 5.3f, kClose);
}

TEST(ComputeDrawingWindow, KeepsTheCentreWhenWideningTheHeight)
{
    ViewPicture picture("PIC_Rudder", {100, 800});
    Single width = 0;
    Single height = 0;
    ASSERT_TRUE(ComputeDrawingWindow(picture, 4, 2, width, height, 1.0f, 1.5f, 1.2f, 0.2f, 0, ScreenOptions()));
    const Corners c = CornersOf(picture);
    // Blade and bearings from -1.8 to 3.5 with the margins.
    EXPECT_NEAR((c.bottom + c.top) / 2, 0.85, kClose);
    EXPECT_NEAR(c.top - c.bottom, 4 * 8, kClose);
}

TEST(ComputeDrawingWindow, OtherPicturesAndPicturesWithoutSizeKeepTheirWindow)
{
    ViewPicture other("PIC_Other", {100, 800});
    Single width = 0;
    Single height = 0;
    EXPECT_FALSE(ComputeDrawingWindow(other, 4, 2, width, height, 1, 1.5f, 1.2f, 0.2f, 0, ScreenOptions()));
    EXPECT_EQ(CornersOf(other).right, 100);  // still its pixels

    ViewPicture rudder("PIC_Rudder", {100, 800});
    ASSERT_TRUE(ComputeDrawingWindow(rudder, 4, 2, width, height, 1, 1.5f, 1.2f, 0.2f, 0, ScreenOptions()));
    const Corners fitted = CornersOf(rudder);
    rudder.SetSize({0, 0});
    EXPECT_FALSE(ComputeDrawingWindow(rudder, 8, 2, width, height, 1, 1.5f, 1.2f, 0.2f, 0, ScreenOptions()));
    EXPECT_EQ(CornersOf(rudder).left, fitted.left);
    EXPECT_EQ(CornersOf(rudder).top, fitted.top);
}

TEST(FitDrawingToPicture, TakesTheBearingsBladeAndStockAxisOfTheProject)
{
    TY_Rudder project;
    project.RudderData.X = 2;
    project.RudderData.ZMid(1) = 1.0f;
    project.RudderData.ZMid(2) = 1.5f;
    project.RudderData.Blade.Contour.ZMax = 1.2f;
    project.RudderData.Blade.Contour.ZMin = 0.2f;
    ViewPicture picture("PIC_Rudder", {100, 800});
    Single width = 0;
    Single height = 0;
    ASSERT_TRUE(FitDrawingToPicture(picture, ScreenOptions(), project, 4, 2, width, height));
    EXPECT_NEAR(CornersOf(picture).left, -0.6, kClose);
    EXPECT_NEAR(height, 5.3f, kClose);
}

struct SquareCase {
    const char* what;
    Single extent;
    QSize size;
    Corners expected;
};

class FitSectionToPictureTest : public testing::TestWithParam<SquareCase> {};

TEST_P(FitSectionToPictureTest, CentresASquareOnTheOrigin)
{
    const SquareCase& c = GetParam();
    ViewPicture picture("PIC_Rudder", c.size);
    ASSERT_TRUE(FitSectionToPicture(picture, c.extent, c.size.width(), c.size.height())) << c.what;
    ExpectCorners(picture, c.expected, c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitSectionToPictureTest,
    testing::Values(SquareCase{"extent 1 in a square", 1, {200, 200}, {-0.5, 0.5, -0.5, 0.5}},
                    SquareCase{"extent 0.05 fits as 0.1", 0.05f, {200, 200}, {-0.05, 0.05, -0.05, 0.05}},
                    SquareCase{"a wide picture widens x", 1, {400, 200}, {-1, 1, -0.5, 0.5}},
                    SquareCase{"a tall picture widens y", 1, {200, 400}, {-0.5, 0.5, -1, 1}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct SectionCase {
    const char* what;
    Single x, maxU, minU, maxV;
    QSize size;
    Corners expected;
};

class FitHornSectionToPictureTest : public testing::TestWithParam<SectionCase> {};

TEST_P(FitHornSectionToPictureTest, HoldsTheSectionAndTheStockAxis)
{
    const SectionCase& c = GetParam();
    ViewPicture picture("PIC_Rudd_Maxi", c.size);
    // The section window measures its pictures in twips.
    const QSizeF twips = picture.SizeInTwips();
    ASSERT_TRUE(FitHornSectionToPicture(picture, c.x, Single(twips.width()), Single(twips.height()), c.maxU, c.minU,
                                        c.maxV, ScreenOptions()))
        << c.what;
    ExpectCorners(picture, c.expected, c.what);
    ExpectEqualScales(picture);
}

// Margins: width x 0.1 / 600 at the sides, height x 0.1 / 400 above and
// below, the sizes in twips (15 a pixel at 96 dpi): 1.5 m and 1.5 m on a
// picture of 600 by 400 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitHornSectionToPictureTest,
    testing::Values(
        SectionCase{"within 1 m: -1 to 1 without margin", 0.3f, 0.8f, -0.6f, 0.4f, {400, 400}, {-1, 1, -1, 1}},
        SectionCase{"within 1 m in a wide picture", 0.3f, 0.8f, -0.6f, 0.4f, {600, 400}, {-1.5, 1.5, -1, 1}},
        // x from -3.5 to 4.5 and y from -3 to 3, then widened in x.
        SectionCase{"a large section gets margins", 0.5f, 3, -2, 1.5f, {600, 400}, {-4, 5, -3, 3}},
        // x from -4 to 1 and y from -1 to 1, then widened in y.
        SectionCase{"the stock axis beyond the section", -2.5f, 0.5f, -0.5f, 0.5f, {600, 600},
                    {-4, 1, -2.5, 2.5}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The position of the first dark pixel of the image.
QPoint DarkPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return {x, y};
    return {-1, -1};
}

// Each drawing starts on a white picture, the last drawing's memory reused.
TEST(SyncScaleWindow, StartsOnAWhitePictureAndDrawsWhereThePointerReads)
{
    ViewPicture picture("PIC_Rudder", {300, 200});
    ASSERT_TRUE(FitSectionToPicture(picture, 2, 300, 200));
    picture.BeginDrawing();
    picture.Painter()->fillRect(QRect(0, 0, 300, 200), Qt::black);
    picture.EndDrawing();
    picture.BeginDrawing();
    QPainter& painter = *picture.Painter();
    SyncScaleWindow(picture);
    // A dot at (0.8, -0.4) m, in the logical units of the mapping (200 a metre).
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(160, -80, 2, 2));
    picture.EndDrawing();

    const QPoint dot = DarkPixel(picture.Image());
    ASSERT_NE(dot.x(), -1) << "nothing drawn";
    const QPointF read = picture.ToUser(QPointF(dot) + QPointF(0.5, 0.5));
    // One pixel is 3 / 300 m.
    EXPECT_NEAR(read.x(), 0.8, 0.02);
    EXPECT_NEAR(read.y(), -0.4, 0.02);
    // The black square of before is gone.
    EXPECT_EQ(picture.Image().pixel(0, 0), qRgb(255, 255, 255));
}

struct FlangeCase {
    const char* what;
    Long coupling;
    bool circular;
    Single diameter;
    std::vector<TY_PointUV> contour;
    std::vector<TY_PointUV> bolts;
    Single boltCircle;
    Single expected;
};

class FlangeViewExtentTest : public testing::TestWithParam<FlangeCase> {};

// No list at all for no values.
ZArray<TY_PointUV> FlangePoints(const std::vector<TY_PointUV>& list)
{
    return list.empty() ? ZArray<TY_PointUV>() : ArrayOf(list);
}

TEST_P(FlangeViewExtentTest, HoldsTheFlangeAndItsBolts)
{
    const FlangeCase& c = GetParam();
    TY_RudderData rudder;
    rudder.eCouplingType = c.coupling;
    TY_Flange& flange = rudder.Coupling.Flange;
    flange.IsCircular = ToBoolean(c.circular);
    flange.FlangeDia = c.diameter;
    flange.FlangeNodes = FlangePoints(c.contour);
    flange.Bolts.Nodexy = FlangePoints(c.bolts);
    flange.Bolts.ArrangementDia = c.boltCircle;
    TY_TraceInfo options;
    options.CurrentObject = 8;
    Single extent = 7;
    FlangeViewExtent(rudder, options, extent);
    EXPECT_NEAR(extent, c.expected, kClose) << c.what;
}

using codes::kCone;
using codes::kContinuousStock;
using codes::kHorizontalFlange;
using codes::kVerticalFlange;
const std::vector<TY_PointUV> kTwoBolts{{0.15f, 0}, {-0.15f, 0}};

INSTANTIATE_TEST_SUITE_P(
    Cases, FlangeViewExtentTest,
    testing::Values(
        FlangeCase{"small circular flange", kHorizontalFlange, true, 0.15f, {}, kTwoBolts, 0.05f, 0.175f},
        FlangeCase{"two bolts on a circle of 0.3", kHorizontalFlange, true, 0.15f, {}, kTwoBolts, 0.3f, 0.75f},
        FlangeCase{"large circular flange", kVerticalFlange, true, 0.5f, {}, kTwoBolts, 0.3f, 0.825f},
        FlangeCase{"fewer than two bolts", kHorizontalFlange, true, 0.5f, {}, {{0.1f, 0}}, 0.3f, 2},
        FlangeCase{"bolts without a circle", kHorizontalFlange, true, 0.15f, {}, {{0.3f, 0.1f}, {-0.2f, -0.3f}}, 0,
                   1.05f},
        FlangeCase{"bolts close together", kHorizontalFlange, true, 0.15f, {}, {{0.1f, 0}, {-0.1f, 0}}, 0, 1.75f},
        FlangeCase{"flange contour", kHorizontalFlange, false, 0, {{0.4f, 0.1f}, {-0.2f, 0.8f}, {0, -0.3f}},
                   kTwoBolts, 0.05f, 2.0f},
        FlangeCase{"small flange contour", kHorizontalFlange, false, 0, {{0.1f, 0.1f}, {-0.1f, -0.1f}}, kTwoBolts,
                   0.05f, 1.75f},
        FlangeCase{"cone coupling keeps the caller's extent", kCone, true, 0.5f, {}, kTwoBolts, 0.3f, 7},
        FlangeCase{"continuous stock keeps the caller's extent", kContinuousStock, true, 0.5f, {}, kTwoBolts, 0.3f,
                   7}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(FlangeViewExtent, OnlyForTheCouplingObjectOrWhilePrintDataRuns)
{
    TY_RudderData rudder;
    rudder.eCouplingType = codes::kHorizontalFlange;
    TY_TraceInfo options;
    options.CurrentObject = 2;
    Single extent = 7;
    FlangeViewExtent(rudder, options, extent);
    EXPECT_EQ(extent, 7);

    const Long mode = MouseMode;
    MouseMode = 3;
    FlangeViewExtent(rudder, options, extent);
    MouseMode = mode;
    EXPECT_EQ(extent, 2);  // no flange, no bolts
}

}  // namespace
