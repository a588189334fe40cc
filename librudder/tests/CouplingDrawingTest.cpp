// The flange coupling seen from above.
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawingFixture.h"

namespace {

// One metre square on 400 by 400 pixels: 200 logical units a side, so two pixels for each unit,
// with the flange's centre in the middle.
struct CouplingCanvas : Canvas {
    CouplingCanvas() : Canvas(400, 400, -0.5f, -0.5f, 0.5f, 0.5f) {}
    // Ends the painter after the trace, so a canvas takes one drawing. The single size serves as
    // both width and height.
    void Draw(const TY_RudderData& rudder, TY_TraceInfo& options, Single size = 1)
    {
        result = TraceFlangeCoupling(painter.get(), &rudder, size, size, &options);
        Finish();
    }
    Long result = 0;
};

// The bolts' fill is a fixed colour outside the options' table. It tells a bolt's circle from the
// flange's, which is filled with the background.
const QColor kBoltFill(0x55, 0xFF, 0xFF);

TEST(CouplingView, CircularFlangeIsFilledWithTheBackground)
{
    TY_Rudder project = BuildRealisticRudder();
    // Without bolt positions the flange is the one ellipse left, so the count of one holds.
    project.RudderData.Coupling.Flange.Bolts.Nodexy.Erase();
    TY_TraceInfo options = MakeOptions();
    CouplingCanvas canvas;
    canvas.painter->setBackground(QColor(1, 2, 3));
    canvas.Draw(project.RudderData, options);
    const auto circles = canvas.device.Of(Primitive::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    // A diameter of 0.6 m is 120 logical units, centred on the origin and so starting at -60.
    EXPECT_EQ(circles[0].rect, QRectF(-60, -60, 120, 120));
    EXPECT_EQ(circles[0].brush.color(), QColor(1, 2, 3));
    EXPECT_EQ(circles[0].pen.color(), kNearBlack);
}

TEST(CouplingView, CircularFlangeOfNoDiameterIsLeftOut)
{
    TY_Rudder project = BuildRealisticRudder();
    // Bolts and flange are drawn independently, so both have to be removed before an empty drawing
    // can be expected.
    project.RudderData.Coupling.Flange.FlangeDia = 0;
    project.RudderData.Coupling.Flange.Bolts.Nodexy.Erase();
    TY_TraceInfo options = MakeOptions();
    CouplingCanvas canvas;
    canvas.Draw(project.RudderData, options);
    EXPECT_TRUE(canvas.device.Primitives().empty());
}

TEST(CouplingView, BoltsAreFilledCirclesWithCrosses)
{
    TY_Rudder project = BuildRealisticRudder();
    // Leaves out the flange's circle, so that the bolts are what remains to be examined.
    project.RudderData.Coupling.Flange.FlangeDia = 0;
    TY_TraceInfo options = MakeOptions();
    CouplingCanvas canvas;
    canvas.Draw(project.RudderData, options);
    const auto bolts = canvas.device.WithBrush(Primitive::Ellipse, kBoltFill);
    ASSERT_EQ(bolts.size(), 6u);
    for (const Primitive& bolt : bolts) {
        EXPECT_EQ(bolt.rect.width(), 8);  // 40 mm at 200 units a metre
        EXPECT_EQ(bolt.rect.height(), 8);
    }
    // 0.22 m is 44 units, and half the bolt's 8 units is 4, so the square around it starts at (40,
    // -4).
    EXPECT_EQ(bolts[0].rect, QRectF(40, -4, 8, 8));  // bolt 1 at (0.22, 0)
    // Six crosses of two lines are twelve. CurBolt is 2, so that bolt's two lines are in colour 3
    // and ten remain in colour 10.
    EXPECT_EQ(canvas.device.WithPen(Primitive::Line, TableColour(10)).size(), 10u);
    EXPECT_EQ(canvas.device.WithPen(Primitive::Line, TableColour(3)).size(), 2u);
    // Bolt 1's cross: arms of three quarters of the radius.
    const auto crosses = canvas.device.WithPen(Primitive::Line, TableColour(10));
    // The radius is 4 units, so an arm is 3 and the cross at (44, 0) reaches from 41 to 47.
    EXPECT_EQ(crosses[0].points, QPolygonF({QPointF(41, 0), QPointF(47, 0)}));
    EXPECT_EQ(crosses[1].points, QPolygonF({QPointF(44, 3), QPointF(44, -3)}));
}

TEST(CouplingView, BoltsCountedToNoneAreLeftOut)
{
    TY_Rudder project = BuildRealisticRudder();
    // Nodexy still holds six positions: with BoltsByCount set, a count of zero is enough to
    // suppress them.
    project.RudderData.Coupling.Flange.Bolts.BoltsNb = 0;
    TY_TraceInfo options = MakeOptions();
    CouplingCanvas canvas;
    canvas.Draw(project.RudderData, options);
    EXPECT_TRUE(canvas.device.WithBrush(Primitive::Ellipse, kBoltFill).empty());
}

TEST(CouplingView, NodeFlangeIsMarkedAtEveryNodeButTheClosingOne)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_Flange& flange = project.RudderData.Coupling.Flange;
    flange.IsCircular = kFalse;
    // The fifth node repeats the first. Four sides are drawn between the five nodes, and four
    // marks, as the closing node would otherwise be marked twice.
    flange.FlangeNodes = List<TY_PointUV>({{-0.3f, -0.2f}, {0.3f, -0.2f}, {0.3f, 0.2f}, {-0.3f, 0.2f}, {-0.3f, -0.2f}});
    flange.Bolts.Nodexy.Erase();
    TY_TraceInfo options = MakeOptions();
    options.ShowFlangeNodes = kTrue;
    CouplingCanvas canvas;
    canvas.Draw(project.RudderData, options);
    EXPECT_EQ(canvas.device.WithPen(Primitive::Line, kNearBlack).size(), 4u);
    EXPECT_EQ(canvas.device.Of(Primitive::Rect).size(), 4u);
}

TEST(CouplingView, AxesComeLastAndAreNumberedEveryMetreInASmallView)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = MakeOptions();
    options.ShowAxes = kTrue;
    options.Style.ShowGraduations = kTrue;
    Canvas canvas(400, 400, -3, -3, 3, 3);
    TraceFlangeCoupling(canvas.painter.get(), &project.RudderData, 0.8f, 0.8f, &options);
    canvas.Finish();
    const auto& all = canvas.device.Primitives();
    // Searches from the end, so it finds the last ellipse drawn, whether flange or bolt.
    const auto lastFill = std::find_if(all.rbegin(), all.rend(), [](const Primitive& p) {
        return p.kind == Primitive::Ellipse;
    });
    // Without this check a drawing with no ellipse would pass over to the next line, where the
    // reversed end's base is the list's beginning, and the whole drawing would count as coming
    // after the fills.
    ASSERT_NE(lastFill, all.rend());
    // The base of a reverse iterator is the element after the one it refers to, so the copy starts
    // just past the last ellipse.
    const auto afterFills = std::vector<Primitive>(lastFill.base(), all.end());
    const auto isAxisText = [](const QString& t) { return t == "x" || t == "y"; };
    EXPECT_EQ(std::count_if(afterFills.begin(), afterFills.end(),
                            [&](const Primitive& p) { return p.kind == Primitive::Text && isAxisText(p.text); }),
              2);
    std::vector<QString> numbers;
    for (const QString& t : canvas.device.Texts())
        if (!isAxisText(t))
            numbers.push_back(t);
    // Along x 1, 2, -1, -2, along y 1, 2, -1, -2, and last the origin's 0
    // below and left of the crossing of both axes.
    EXPECT_EQ(numbers, (std::vector<QString>{"1", "2", "-1", "-2", "1", "2", "-1", "-2", "0"}));
}

}  // namespace
