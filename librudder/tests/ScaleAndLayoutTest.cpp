// Window scaling, the printed layout of each view and the title block.
#include <gtest/gtest.h>

#include "DrawingFixture.h"

namespace {

TEST(ScaleWindow, MapsTheWorldRectangleOntoTheWholeArea)
{
    RecordingDevice device(300, 600);
    QPainter painter(&device);
    EXPECT_NE(ScaleWindow(&device, &painter, 0, 0, 6, 12, 200), 0);
    EXPECT_EQ(painter.window(), QRect(0, 2400, 1200, -2400));
    EXPECT_EQ(painter.window().height(), -2400);
    const QTransform t = painter.combinedTransform();
    EXPECT_EQ(t.map(QPointF(0, 2400)), QPointF(0, 0));       // world (0, 12)
    EXPECT_EQ(t.map(QPointF(1200, 0)), QPointF(300, 600));  // world (6, 0)
}

TEST(ScaleWindow, EmptyRectangleLeavesTheMappingAlone)
{
    RecordingDevice device(300, 600);
    QPainter painter(&device);
    ScaleWindow(&device, &painter, 0, 0, 6, 12, 200);
    EXPECT_EQ(ScaleWindow(&device, &painter, 1, 0, 1, 12, 200), 0);
    EXPECT_EQ(painter.window(), QRect(0, 2400, 1200, -2400));
    EXPECT_EQ(ScaleWindow(&device, nullptr, 0, 0, 6, 12, 200), 0);
}

struct Printed {
    Long result = 0;
    std::vector<Primitive> primitives;
    QRect windowAfter;
    QRect viewportAfter;
    QColor background;
};

// Prints a coupling with the axes on, so the drawing's mapping is recorded.
Printed PrintCoupling(TY_TraceInfo options, int pageX, int pageY, Single size1, Long areaWidth,
                      Long areaHeight, Long type)
{
    TY_Rudder project = BuildRealisticRudder();
    options.ShowAxes = kTrue;
    RecordingDevice device(1000, 1000);
    QPainter painter(&device);
    Printed printed;
    printed.result = PrintDrawingData(&painter, &project.RudderData, &options, nullptr, pageX, pageY, size1, 0,
                                      areaWidth, areaHeight, type);
    printed.windowAfter = painter.window();
    printed.viewportAfter = painter.viewport();
    printed.background = painter.background().color();
    painter.end();
    printed.primitives = device.Primitives();
    return printed;
}

TEST(PrintDrawingData, CouplingBoxIsCentredOnTheStock)
{
    const Printed p = PrintCoupling(MakeOptions(), 0, 0, 0.05f, 0, 0, 6);
    EXPECT_EQ(p.result, 1);
    ASSERT_FALSE(p.primitives.empty());
    EXPECT_EQ(p.primitives.front().window, QRect(-10, 10, 20, -20));
    EXPECT_EQ(p.primitives.front().viewport, QRect(0, 0, 1000, 1000));
    // Mapping put back, background left white.
    EXPECT_EQ(p.windowAfter, QRect(0, 0, 1000, 1000));
    EXPECT_EQ(p.viewportAfter, QRect(0, 0, 1000, 1000));
    EXPECT_EQ(p.background, QColor(Qt::white));
}

TEST(PrintDrawingData, AreaKeepsNineTenthsOfItsHeightAndEqualScales)
{
    const Printed p = PrintCoupling(MakeOptions(), 1, 2, 1.0f, 1000, 1000, 6);
    ASSERT_FALSE(p.primitives.empty());
    // 1000 x 900: the width is widened by 1000 / 900 about the centre.
    EXPECT_EQ(p.primitives.front().window, QRect(-111, 100, 222, -200));
    EXPECT_EQ(p.primitives.front().viewport, QRect(30, 50, 1000, 900));
}

TEST(PrintDrawingData, ZeroAreaWidthUsesTheWholePage)
{
    const Printed p = PrintCoupling(MakeOptions(), 0, 0, 1.0f, 0, 500, 6);
    ASSERT_FALSE(p.primitives.empty());
    EXPECT_EQ(p.primitives.front().viewport, QRect(0, 0, 1000, 1000));
    EXPECT_EQ(p.primitives.front().window, QRect(-100, 100, 200, -200));
}

TEST(PrintDrawingData, BladeSectionBoxStartsBeforeTheStock)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = MakeOptions();
    options.ShowAxes = kTrue;
    RecordingDevice device(1000, 1000);
    QPainter painter(&device);
    PrintDrawingData(&painter, &project.RudderData, &options, nullptr, 0, 0, 1.0f, 0, 0, 0, 4);
    painter.end();
    ASSERT_FALSE(device.Primitives().empty());
    // 3 m wide from 1.95 m before the stock axis, 3 m high about the chord.
    EXPECT_EQ(device.Primitives().front().window, QRect(-390, 300, 600, -600));
}

TEST(PrintDrawingData, BladeBoxHoldsBladeAndBearingsWithAMargin)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = MakeOptions();
    options.ShowAxes = kTrue;
    options.Style.DrawingUnit = 0.1f / 12;
    RecordingDevice device(1000, 1000);
    QPainter painter(&device);
    PrintDrawingData(&painter, &project.RudderData, &options, nullptr, 0, 0, 4.0f, 6.0f, 0, 0, 2);
    painter.end();
    ASSERT_FALSE(device.Primitives().empty());
    const QRect window = device.Primitives().front().window;
    // Height 0 .. 8 m plus 1000 x f / 20 = 0.4167 m above; below, room for
    // the axis at a tenth of the height and a twentieth more above it:
    // 0.15 / 0.85 x 8.4167 = 1.485 m. The narrower width is widened to the
    // same scale.
    EXPECT_EQ(window.y(), 1683);
    EXPECT_EQ(window.y() + window.height(), -297);
    EXPECT_NEAR(window.width(), -window.height(), 1);
}

// A blade printed with graduations whose box is laid out on a value far
// beyond the blade: a box beyond the logical coordinates is not drawn at
// all; one that still fits draws a bounded number of graduations.
TEST(PrintDrawingData, AFarLevelDrawsAtOnce)
{
    for (const Single level : {1e6f, 1e30f, -1e30f}) {
        TY_Rudder project = BuildRealisticRudder();
        project.RudderData.ZMid(2) = level;
        TY_TraceInfo options = MakeOptions();
        options.ShowAxes = kTrue;
        options.Style.ShowGraduations = kTrue;
        options.Style.ForPrinter = kTrue;
        options.Style.DrawingScale = 400;
        RecordingDevice device(1000, 1000);
        QPainter painter(&device);
        EXPECT_EQ(PrintDrawingData(&painter, &project.RudderData, &options, nullptr, 0, 0, 4.0f, 6.0f, 0, 0, 2),
                  1);
        painter.end();
        // Some thousands of graduations at most: a tick a metre across a
        // million metres would be a million.
        EXPECT_LT(device.Primitives().size(), size_t(50000)) << level;
        if (level != 1e6f) {
            EXPECT_TRUE(device.Primitives().empty()) << level;
        }
    }
}

TEST(PrintDrawingData, WithoutColourTableDrawsNothing)
{
    TY_TraceInfo options = MakeOptions();
    options.Colours.First.Erase();
    const Printed p = PrintCoupling(options, 0, 0, 1.0f, 0, 0, 6);
    EXPECT_EQ(p.result, 1);
    EXPECT_TRUE(p.primitives.empty());
}

TEST(PrintDrawingData, UnknownTypeDrawsNothingAndRestores)
{
    const Printed p = PrintCoupling(MakeOptions(), 0, 0, 1.0f, 0, 0, 3);
    EXPECT_TRUE(p.primitives.empty());
    EXPECT_EQ(p.windowAfter, QRect(0, 0, 1000, 1000));
}

TitleBlock FilledTitleBlock()
{
    TitleBlock block;
    block.Margin = 15;
    block.FontHeight = 50;
    SetText(block.FontFace, u"Times New Roman");
    SetText(block.Texts(1), u"Drawing 12");
    SetText(block.Texts(3), u"Zodoze v.1.0");
    SetText(block.Texts(4), u"14/12/2026");
    SetText(block.Texts(6), u"Ship Name: Aurora");
    SetText(block.Texts(7), u"File: aurora.rud");
    return block;
}

TEST(Cartouche, FramesThePageAndWritesItsTexts)
{
    const TitleBlock block = FilledTitleBlock();
    RecordingDevice device(800, 1100);
    QPainter painter(&device);
    EXPECT_EQ(Cartouche(&painter, &block, 0, 0, 0, 0), 1);
    EXPECT_FALSE(painter.viewTransformEnabled());
    painter.end();
    ASSERT_EQ(device.Of(Primitive::Rect).size(), 1u);
    // Tenths of a millimetre: the frame stands 10 x 15 - 25 units in.
    const QRectF frame = device.Of(Primitive::Rect).front().rect;
    EXPECT_EQ(frame.left(), 125);
    EXPECT_EQ(frame.top(), 125 - 10 * device.heightMM());
    EXPECT_EQ(device.Of(Primitive::Line).size(), 2u);
    const std::vector<QString> texts = device.Texts();
    EXPECT_EQ(texts, (std::vector<QString>{"Zodoze v.1.0", "14/12/2026", "Ship Name: Aurora",
                                            "File: aurora.rud", "Drawing 12"}));
}

TEST(Cartouche, TextNoDrawsNothing)
{
    TitleBlock block = FilledTitleBlock();
    SetText(block.Texts(3), u"NO");
    RecordingDevice device(800, 1100);
    QPainter painter(&device);
    Cartouche(&painter, &block, 0, 0, 400, 300);
    EXPECT_FALSE(painter.viewTransformEnabled());
    painter.end();
    EXPECT_TRUE(device.Primitives().empty());
}

}  // namespace
