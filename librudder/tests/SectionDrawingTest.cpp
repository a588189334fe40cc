// The section view: half contours mirrored about the chord, webs, the horn
// section named by the section index.
#include <gtest/gtest.h>

#include "DrawingFixture.h"

namespace {

// A canvas whose scale makes expected points easy to work out: 600 by 400 over spans of 3 and 2 is
// 200 units per model unit both ways, so 0.2 lands at 40 and 1 at 200. A canvas is drawn on once;
// tests that draw twice make a second one.
struct SectionCanvas : Canvas {
    SectionCanvas() : Canvas(600, 400, -1, -1, 2, 1) {}
    void Draw(const TY_RudderData& rudder, TY_TraceInfo& options)
    {
        // The return value is kept so that a test can tell a finished call from an empty drawing.
        result = TraceBladeSect(painter.get(), &rudder, 3, 2, &options);
        Finish();
    }
    Long result = 0;
};

// Section 1 of a rudder: five nodes along the chord, plates 10, 10, 0, 10 mm.
TY_RudderData OneSection()
{
    // Five nodes bound four segments, so the plate, mirror and arc lists hold four values; segment
    // i runs from node i to node i + 1. The zero thickness makes segment 3 the one without a
    // plate.
    TY_RudderData rudder;
    TY_BladeSection s;
    s.Nodes = List<TY_PointUV>({{0, 0}, {0.2f, 0.1f}, {0.5f, 0.15f}, {0.9f, 0.1f}, {1.2f, 0}});
    s.Thick = List<Single>({10, 10, 0, 10});
    s.Sym = List<Boolean>({kTrue, kTrue, kTrue, kTrue});
    s.ArcCoef = List<Single>({-0.5f, 0, 0, 0});
    rudder.Blade.Sections = List<TY_BladeSection>({s});
    rudder.Blade.CurSection = 1;
    return rudder;
}

TY_TraceInfo SectionOptions()
{
    TY_TraceInfo options = MakeOptions();
    options.ShowSectionNodes = kTrue;
    return options;
}

TEST(SectionView, PlatedSegmentsAreDrawnOnBothSidesOfTheChord)
{
    TY_RudderData rudder = OneSection();
    TY_TraceInfo options = SectionOptions();
    SectionCanvas canvas;
    canvas.Draw(rudder, options);
    const auto lines = canvas.device.WithPen(Primitive::Line, kNearBlack);
    // Segments 1, 2 and 4, twenty pieces each, above and below.
    ASSERT_EQ(lines.size(), 120u);
    // Segment 3 runs from 0.5 to 0.9, which is 100 to 180 on the canvas. The strict bounds let
    // pass the pieces of segment 2 that end at 100 and those of segment 4 that start at 180.
    for (const Primitive& p : lines)
        EXPECT_FALSE(p.points[0].x() > 100 && p.points[1].x() < 180) << "segment 3 drawn";
    // The lower half is the upper half mirrored about the chord.
    for (size_t i = 0; i < 60; ++i) {
        // The sum of the two heights is twice the midpoint's, so this says that no piece of the
        // first half lies below the chord on average.
        EXPECT_GE(lines[i].points[0].y() + lines[i].points[1].y(), 0);
        // Pairing i with i + 60 also fixes the order: the whole upper half is drawn before the
        // lower one.
        EXPECT_EQ(lines[i + 60].points, QTransform::fromScale(1, -1).map(lines[i].points)) << i;
    }
    // Squares at every node but the last, and at their mirror images.
    EXPECT_EQ(canvas.device.Of(Primitive::Rect).size(), 4u + 4u);
}

TEST(SectionView, MirrorFlagLimitsTheLowerHalf)
{
    TY_RudderData rudder = OneSection();
    // Just segment 1 keeps its mirror image. Above the chord the three plated segments give 60
    // pieces, below it segment 1 gives 20.
    rudder.Blade.Sections(1).Sym = List<Boolean>({kTrue, kFalse, kFalse, kFalse});
    TY_TraceInfo options = SectionOptions();
    SectionCanvas canvas;
    canvas.Draw(rudder, options);
    EXPECT_EQ(canvas.device.WithPen(Primitive::Line, kNearBlack).size(), 60u + 20u);
}

TEST(SectionView, SegmentEndingAtTheCurrentNodeIsHighlighted)
{
    TY_RudderData rudder = OneSection();
    // The highlight goes to the segment that ends at the current node, not the one that starts
    // there.
    rudder.Blade.Sections(1).CurNode = 3;
    TY_TraceInfo options = SectionOptions();
    SectionCanvas canvas;
    canvas.Draw(rudder, options);
    // Segment 2 (nodes 2 to 3) above and below.
    EXPECT_EQ(canvas.device.WithPen(Primitive::Line, TableColour(3)).size(), 40u);
}

TEST(SectionView, StraightSegmentInTwentyPiecesAndVerticalOneInOne)
{
    TY_RudderData rudder = OneSection();
    TY_BladeSection& s = rudder.Blade.Sections(1);
    // The first segment keeps u at 0 and is vertical; the second keeps v at 0.2 and is level. With
    // no mirroring that makes 1 + 20 = 21 lines.
    s.Nodes = List<TY_PointUV>({{0, 0}, {0, 0.2f}, {1, 0.2f}});
    s.Thick = List<Single>({10, 10});
    s.Sym = List<Boolean>({kFalse, kFalse});
    // The arc value on the vertical segment must have no effect: it is still expected as one
    // straight line from 0 to 40.
    s.ArcCoef = List<Single>({0.7f, 0});
    TY_TraceInfo options = SectionOptions();
    SectionCanvas canvas;
    canvas.Draw(rudder, options);
    const auto lines = canvas.device.WithPen(Primitive::Line, kNearBlack);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0].points, QPolygonF({QPointF(0, 0), QPointF(0, 40)}));
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].points[0].y(), 40);
        EXPECT_EQ(lines[i].points[1].y(), 40);
    }
    // The last piece has to end on the node exactly, with no rounding left over from twenty steps.
    EXPECT_EQ(lines.back().points[1].x(), 200);
}

TEST(SectionView, WebIsDrawnTwiceAsWideAsItIsThick)
{
    TY_RudderData rudder = OneSection();
    TY_BladeSection& s = rudder.Blade.Sections(1);
    s.WebPos = List<Single>({0.5f});
    s.WebThick = List<Single>({12});
    s.WebFaceY1 = List<Single>({0.15f});
    s.WebFaceY2 = List<Single>({0.14f});
    s.WebHole = List<Single>({0});
    TY_TraceInfo options = MakeOptions();
    options.ShowSectionNodes = kTrue;
    options.ShowSectionWebs = kTrue;
    SectionCanvas canvas;
    canvas.Draw(rudder, options);
    const auto webs = canvas.device.Of(Primitive::Polygon);
    ASSERT_EQ(webs.size(), 1u);
    // The web stands at 0.5, or 100 on the canvas. Twice 12 mm is 0.024, so the edges fall 0.012,
    // or 2.4 units, to either side: 97.6 and 102.4, recorded as 97 and 102. The left edge takes
    // its half height from WebFaceY1 (0.15 gives 30), the right from WebFaceY2 (0.14 gives 28).
    EXPECT_EQ(webs[0].points, QPolygonF({QPointF(97, -30), QPointF(97, 30), QPointF(102, 28), QPointF(102, -28)}));
    EXPECT_EQ(webs[0].brush.color(), QColor(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(webs[0].pen.color(), TableColour(6));
}

TEST(SectionView, WebWithAHoleIsDrawnAboveAndBelowIt)
{
    TY_RudderData rudder = OneSection();
    TY_BladeSection& s = rudder.Blade.Sections(1);
    s.WebPos = List<Single>({0.5f});
    s.WebThick = List<Single>({12});
    s.WebFaceY1 = List<Single>({0.3f});
    s.WebFaceY2 = List<Single>({0.28f});
    // The hole's full height, centred on the chord: 0.2 leaves 0.1 either side, so the two pieces
    // stop at 20 and -20.
    s.WebHole = List<Single>({0.2f});
    s.CurWeb = 1;
    TY_TraceInfo options = MakeOptions();
    options.ShowSectionNodes = kTrue;
    // The numbers flag is set without ShowSectionWebs, and the webs are still expected.
    options.ShowSectionWebNumbers = kTrue;
    SectionCanvas canvas;
    canvas.Draw(rudder, options);
    const auto webs = canvas.device.Of(Primitive::Polygon);
    ASSERT_EQ(webs.size(), 2u);
    EXPECT_EQ(webs[0].points, QPolygonF({QPointF(97, 20), QPointF(97, 60), QPointF(102, 56), QPointF(102, 20)}));
    EXPECT_EQ(webs[1].points,
              QPolygonF({QPointF(97, -60), QPointF(97, -20), QPointF(102, -20), QPointF(102, -56)}));
    // The current web, labelled and highlighted.
    EXPECT_EQ(webs[0].pen.color(), TableColour(8));
    EXPECT_EQ(canvas.device.Texts(), (std::vector<QString>{"W1"}));
}

TEST(SectionView, EmptyNodeListStillLeavesTheWebs)
{
    TY_RudderData rudder = OneSection();
    TY_BladeSection& s = rudder.Blade.Sections(1);
    // Bounds 1 to 0 make an empty list, while the plate, mirror and arc lists keep their four
    // values. WebHole isn't filled either, and the web still comes out in one piece.
    s.Nodes.ReDim(1, 0);
    s.WebPos = List<Single>({0.5f});
    s.WebThick = List<Single>({12});
    s.WebFaceY1 = List<Single>({0.15f});
    s.WebFaceY2 = List<Single>({0.14f});
    TY_TraceInfo options = SectionOptions();
    options.ShowSectionWebs = kTrue;
    SectionCanvas canvas;
    canvas.Draw(rudder, options);
    EXPECT_EQ(canvas.device.Of(Primitive::Polygon).size(), 1u);
}

TEST(SectionView, HornSectionIsTheHorizontalOneTheIndexNames)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_TraceInfo options = MakeOptions();
    options.ShowHornNodes = kTrue;
    options.ShowHornWebNumbers = kTrue;
    {
        SectionCanvas canvas;
        canvas.Draw(project.RudderData, options);
        // Three segments on both sides, every one drawn; two webs.
        EXPECT_EQ(canvas.device.Of(Primitive::Line).size(), 120u);
        EXPECT_EQ(canvas.device.Of(Primitive::Polygon).size(), 2u);
    }
    // The same data with its index entry marked as not horizontal must leave the canvas empty, so
    // the flag decides and not just the section number.
    project.RudderData.Horn.SectionIndex(1).IsHorizontal = kFalse;
    SectionCanvas canvas;
    canvas.Draw(project.RudderData, options);
    EXPECT_TRUE(canvas.device.Primitives().empty());
}

TEST(SectionView, IndexesOutsideTheirListsDrawNothing)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_RudderData& r = project.RudderData;
    // Here the blade index and the section number inside the horn's index entry are too large.
    // Below, the horn's current index itself is out of range and the blade index is negative.
    r.Blade.CurSection = 5;
    r.Horn.SectionIndex(1).Section = 9;
    TY_TraceInfo options = MakeOptions();
    options.ShowSectionNodes = kTrue;
    options.ShowHornNodes = kTrue;
    SectionCanvas canvas;
    canvas.Draw(r, options);
    // The call returns 1 although nothing was drawn, so its result can't be used to detect an
    // empty view.
    EXPECT_EQ(canvas.result, 1);
    EXPECT_TRUE(canvas.device.Primitives().empty());

    r.Horn.CurHornSection = 3;
    r.Blade.CurSection = -1;
    SectionCanvas again;
    again.Draw(r, options);
    EXPECT_TRUE(again.device.Primitives().empty());
}

// The numbers of a section's nodes keep clear of its contour, its webs and
// the stock's axis: a web and the axis beside a node, on paper and on
// screen, blade and horn sections.
TEST(SectionView, NodeNumbersKeepClearOfTheLinesAndWebs)
{
    TY_Rudder project = BuildRealisticRudder();
    TY_RudderData& r = project.RudderData;
    // Moves a web of the blade section, and on the next line one of the horn section, to bring it
    // beside a node.
    r.Blade.Sections(2).WebPos(2) = 0.25f;
    r.Horn.HornSectH(1).WebPos(2) = 0.45f;
    for (const bool printer : {true, false}) {
        SCOPED_TRACE(printer ? "printer" : "screen");
        TY_TraceInfo options = MakeOptions();
        options.Style.ForPrinter = printer ? kTrue : kFalse;
        options.ShowAxes = options.ShowStockAxis = kTrue;
        options.ShowSectionNodes = options.ShowSectionNodeNumbers = kTrue;
        options.ShowSectionWebs = options.ShowSectionWebNumbers = kTrue;
        options.ShowHornNodes = options.ShowHornNodeNumbers = kTrue;
        options.ShowHornWebs = options.ShowHornWebNumbers = kTrue;
        SectionCanvas canvas;
        canvas.Draw(r, options);
        // Guards the check below, which would also pass if no numbers had been drawn at all.
        ASSERT_GE(canvas.device.Texts().size(), 9u);
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // texts that touch a line.
        EXPECT_EQ(canvas.device.TextsTouched(), std::vector<std::string>());
    }
}

}  // namespace
