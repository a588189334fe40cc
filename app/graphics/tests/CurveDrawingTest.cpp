/*
 * Draws the four curve pictures into small white images and reads the pixels back to see what was
 * painted and where. The fixture holds a spade rudder, its beam and the state; a test changes
 * these, brings the state up to date where needed, and draws. A level is turned into an image row
 * through the picture's own scale, and the pixels of one colour along that row measure the width
 * of what is drawn there.
 */
#include "graphics/CurveDrawing.h"

#include "CurveFixtures.h"
#include "GraphicsFixtures.h"
#include "graphics/DrawingTools.h"

#include <QImage>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

using namespace curvefixture;

namespace {

// The size of a curve picture on the screen.
const QRectF kPicture(0, 0, 200, 307);

class CurveDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    // The picture drawn on white into an image of the given size.
    QImage Draw(CurveKind kind, const QRectF& area = kPicture, QSize size = kPicture.size().toSize()) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawCurvePicture(painter, area, kind, Source());
        return image;
    }

    // Built afresh at each call, so that a change a test makes to the members reaches the next
    // drawing.
    CurveSource Source() const { return {state, rudder, spans, QString()}; }

    // The image row of the level z (m) in the picture.
    int Row(CurveKind kind, Single z) const
    {
        // The row holds only for images drawn into kPicture, as the scale is fitted to that area.
        // Without a scale the test fails, and row 0 keeps the empty optional from being read.
        const std::optional<PictureScale> scale = CurvePictureScale(kind, kPicture, Source());
        EXPECT_TRUE(scale.has_value());
        return scale ? int(scale->DeviceY(z * 1000)) : 0;
    }

    static int CountInRow(const QImage& image, int row, QRgb colour)
    {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, row) == colour;
        return count;
    }

    static bool IsBlank(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            if (CountInRow(image, y, qRgb(255, 255, 255)) != image.width())
                return false;
        return true;
    }

    TY_RudderData rudder = SpadeRudder();
    ZArray<BeamSpan> spans = SpadeBeam();
    CurveState state = SpadeState(spans);
};

// fromRgb makes the colour opaque whatever the constant's alpha, which is how the pixels of an
// RGB32 image read.
const QRgb kGreen = QColor::fromRgb(kLoadColour).rgb();
const QRgb kRed = QColor::fromRgb(kLocationColour).rgb();

}  // namespace

TEST_F(CurveDrawingTest, AFallingLoadIsDrawnFalling)
{
    const QImage image = Draw(CurveKind::Load);
    // The strip across 0.5 m ends at 0.522 m with about 27400 N/m, the one across 3.5 m at 3.652 m
    // with about 11700. The ratio is 2.3, so a factor of 2 leaves some room for rounding to
    // pixels.
    const int low = CountInRow(image, Row(CurveKind::Load, 0.5f), kGreen);
    const int high = CountInRow(image, Row(CurveKind::Load, 3.5f), kGreen);
    EXPECT_GT(high, 5);
    EXPECT_GT(low, 2 * high);
    // The stock above the blade carries no load.
    EXPECT_EQ(CountInRow(image, Row(CurveKind::Load, 4.5f), kGreen), 0);
}

TEST_F(CurveDrawingTest, MomentAndShearAreFilledInTheirColours)
{
    for (auto [kind, colour] : {std::pair{CurveKind::Moment, kMomentColour}, {CurveKind::Shear, kShearColour}}) {
        const QImage image = Draw(kind);
        EXPECT_GT(CountInRow(image, Row(kind, 4.6f), QColor::fromRgb(colour).rgb()), 20) << int(kind);
    }
}

TEST_F(CurveDrawingTest, ZeroMomentsLeaveTheMomentPictureBlank)
{
    for (BeamSpan& span : spans)
        span.MStart = span.MEnd = span.MMax = span.VStart = span.VEnd = 0;
    // The maxima in the state come from the spans, so it is rebuilt after the change. With maxima
    // of 0 there is no range to scale by, and not even the location line is drawn.
    state = SpadeState(spans);
    EXPECT_TRUE(IsBlank(Draw(CurveKind::Moment)));
    EXPECT_TRUE(IsBlank(Draw(CurveKind::Shear)));
    EXPECT_FALSE(IsBlank(Draw(CurveKind::Load)));
}

// A kept value far beyond what the drawings show, in the stock's upper
// bearing or in the blade's breadth: every picture stays blank.
TEST_F(CurveDrawingTest, AFarValueLeavesEveryPictureBlank)
{
    const std::function<void(TY_RudderData&, Single)> setters[] = {
        [](TY_RudderData& r, Single v) { r.ZMid(2) = v; },
        [](TY_RudderData& r, Single v) { r.Blade.Contour.XMax = v; },
        [](TY_RudderData& r, Single v) { r.Blade.Contour.XMin = v; },
    };
    for (const auto& set : setters)
        for (const Single value : {1e6f, 1e30f, -1e30f}) {
            // A fresh rudder keeps one case from spoiling the next. With ZMid(2) at -1e30 the
            // highest level is still 5 m and the height valid, so a check of the height range
            // alone would not leave that picture blank.
            rudder = SpadeRudder();
            set(rudder, value);
            SetZRange(state, rudder);
            for (CurveKind kind : {CurveKind::Sketch, CurveKind::Load, CurveKind::Moment, CurveKind::Shear}) {
                EXPECT_TRUE(IsBlank(Draw(kind))) << value << " " << int(kind);
                EXPECT_FALSE(CurvePictureScale(kind, kPicture, Source()).has_value());
            }
        }
}

TEST_F(CurveDrawingTest, WithoutHeightEveryPictureIsBlank)
{
    // The start meets the upper bearing at 7 m, so the range shrinks to a single level.
    state.StartZ = 7;
    SetZRange(state, rudder);
    for (CurveKind kind : {CurveKind::Sketch, CurveKind::Load, CurveKind::Moment, CurveKind::Shear}) {
        EXPECT_TRUE(IsBlank(Draw(kind))) << int(kind);
        EXPECT_FALSE(CurvePictureScale(kind, kPicture, Source()).has_value());
    }
}

TEST_F(CurveDrawingTest, TheLocationLineCrossesEveryPictureEvenInTheMargin)
{
    state.CurrentZ = -0.35f;  // in the lower margin
    for (CurveKind kind : {CurveKind::Sketch, CurveKind::Load, CurveKind::Moment, CurveKind::Shear}) {
        const QImage image = Draw(kind);
        EXPECT_GT(CountInRow(image, Row(kind, state.CurrentZ), kRed), 190) << int(kind);
    }
}

TEST_F(CurveDrawingTest, SketchShowsTheBeamAndItsSupports)
{
    const QImage image = Draw(CurveKind::Sketch);
    EXPECT_GT(CountInRow(image, Row(CurveKind::Sketch, 2), QColor::fromRgb(kBeamColour).rgb()), 5);
    // The spade rudder's two stock bearings, grey.
    const QRgb grey = qRgb(128, 128, 128);
    // Image rows grow downwards: the lower bearing is looked for three rows, about 80 mm, below
    // its level, and the upper one as far above.
    EXPECT_GT(CountInRow(image, Row(CurveKind::Sketch, 5) + 3, grey), 3);
    EXPECT_GT(CountInRow(image, Row(CurveKind::Sketch, 7) - 3, grey), 3);
    EXPECT_EQ(CountInRow(image, Row(CurveKind::Sketch, 2), grey), 0);
}

TEST_F(CurveDrawingTest, RudderWithoutBeamModelCarriesAUniformLoadOnTheBlade)
{
    rudder.eRudderType = 1;
    rudder.Blade.Contour.ZMin = 1;
    spans = ZArray<BeamSpan>();
    state = CurveState();
    SetZRange(state, rudder);
    // Set only after the state has been replaced, which would drop it. The moment maximum stays at
    // 0, hence the blank moment picture at the end.
    state.MaxLoad = 2000;
    const QImage image = Draw(CurveKind::Load);
    const int width = CountInRow(image, Row(CurveKind::Load, 1.5f), kGreen);
    EXPECT_GT(width, 20);
    EXPECT_EQ(CountInRow(image, Row(CurveKind::Load, 3.5f), kGreen), width);
    EXPECT_EQ(CountInRow(image, Row(CurveKind::Load, 0.5f), kGreen), 0);
    EXPECT_EQ(CountInRow(image, Row(CurveKind::Load, 4.5f), kGreen), 0);
    EXPECT_TRUE(IsBlank(Draw(CurveKind::Moment)));
}

TEST_F(CurveDrawingTest, NothingIsDrawnOutsideThePicture)
{
    const QRectF area(50, 40, 200, 307);
    state.CurrentZ = 100;  // far above: the line falls outside the picture
    for (CurveKind kind : {CurveKind::Sketch, CurveKind::Load, CurveKind::Moment, CurveKind::Shear}) {
        QImage image = Draw(kind, area, QSize(300, 400));
        EXPECT_FALSE(IsBlank(image)) << int(kind);
        QPainter painter(&image);
        // With the picture's own area painted over, a pixel that is still coloured must lie
        // outside it.
        painter.fillRect(area, Qt::white);
        painter.end();
        EXPECT_TRUE(IsBlank(image)) << int(kind);
    }
}

TEST_F(CurveDrawingTest, APointOfThePictureReadsBackAsItsLevel)
{
    const QRectF area(10, 20, 200, 307);
    const std::optional<PictureScale> scale = CurvePictureScale(CurveKind::Moment, area, Source());
    ASSERT_TRUE(scale.has_value());
    // The picture's top is the range's upper end plus the margin, and its bottom, 20 + 307 = 327,
    // the lower end less the margin.
    EXPECT_DOUBLE_EQ(scale->DeviceY(state.ZUp + state.ZMargin), 20);
    EXPECT_DOUBLE_EQ(scale->DeviceY(state.ZLow - state.ZMargin), 327);
    EXPECT_NEAR(scale->UserY(scale->DeviceY(5000)), 5000, 1e-6);
    EXPECT_DOUBLE_EQ(scale->DeviceX(0), 110);  // the moment axis in the middle
}

TEST(DrawRectangle, FourSidesWithThePen)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::red);
    // The right side is given before the left, so the corners may come in either order. The red
    // brush would show in the middle if the rectangle were filled.
    DrawRectangle(painter, 15, 2, 4, 12);
    painter.end();
    for (int i = 4; i <= 15; ++i) {
        EXPECT_EQ(image.pixel(i, 2), qRgb(0, 0, 0)) << i;
        EXPECT_EQ(image.pixel(i, 12), qRgb(0, 0, 0)) << i;
    }
    for (int j = 2; j <= 12; ++j) {
        EXPECT_EQ(image.pixel(4, j), qRgb(0, 0, 0)) << j;
        EXPECT_EQ(image.pixel(15, j), qRgb(0, 0, 0)) << j;
    }
    EXPECT_EQ(image.pixel(9, 7), qRgb(255, 255, 255));  // lines only, never filled
}
