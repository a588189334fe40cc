// The section drawings without their window: the extents and windows of the
// two pictures, what each draws, the stock abscissa kept through a horn
// section's drawing, the pointer's texts and picking of nodes, webs and
// levels.
#include "graphics/SectionView.h"

#include "graphics/DrawingFit.h"
#include "graphics/ViewPicture.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/InputObjects.h"
#include "kernel/PolygonTools.h"

#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

namespace {

// A blade outline u from 0 to the breadth, 4 m high.
ZArray<TY_PointUV> Outline(Single breadth)
{
    return ArrayOf<TY_PointUV>({{0, 0}, {breadth, 0}, {breadth, 4}, {0, 4}, {0, 0}});
}

class SectionViewTest : public ViewTest {
protected:
    void PaintMaxi(Long object)
    {
        TraceInfo.CurrentObject = object;
        PaintSectionMaxi(maxi, project, TraceInfo);
    }
    void PaintMini(Long object)
    {
        TraceInfo.CurrentObject = object;
        PaintSectionMini(mini, project, TraceInfo);
    }

    // A click or a move over a point of the drawing, at the pixel the
    // pointer would be on.
    PickedItem Click(SectionPicture which, Single x, Single y)
    {
        const QPointF at = PointerAt(which == SectionPicture::Maxi ? maxi : mini, x, y);
        return SectionViewClicked(project.RudderData, which, Single(at.x()), Single(at.y()), &form);
    }
    void Move(SectionPicture which, Single x, Single y)
    {
        const QPointF at = PointerAt(which == SectionPicture::Maxi ? maxi : mini, x, y);
        SectionViewPointerMoved(project.RudderData, which, Single(at.x()), Single(at.y()), form.page);
    }

    ViewPicture maxi{QStringLiteral("PIC_Rudd_Maxi"), QSize(600, 420)};
    ViewPicture mini{QStringLiteral("PIC_Rudd_Mini"), QSize(600, 300)};
    RecordingForm form;
};

TEST_F(SectionViewTest, TheEnlargedViewsExtentFollowsTheBladesBreadth)
{
    const struct {
        Single breadth;
        Integer kind;
        Single extent;
    } cases[] = {
        {1.2f, kBladeSectionView, 3},  {1.3f, kBladeSectionView, 1.326f}, {2, kBladeSectionView, 2.04f},
        {2, kHornSectionView, 2},      {0.8f, kHornSectionView, 3},       {1, kHornSectionView, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SectionViewExtent(Outline(c.breadth), 9, c.kind), c.extent)
            << "breadth " << c.breadth << ", kind " << c.kind;
    EXPECT_TRUE(ui.errorList.isEmpty());
}

TEST_F(SectionViewTest, WithoutABladeOutlineTheExtentsWarnAndFallBack)
{
    const ZArray<TY_PointUV> twoNodes = ArrayOf<TY_PointUV>({{0, 0}, {1, 0}});
    EXPECT_EQ(SectionViewExtent(twoNodes, 2.5f, kBladeSectionView), 2.5f);
    EXPECT_EQ(ui.errorList, QStringList{"Warning: no input for blade geometry!"});
    EXPECT_EQ(SectionViewExtent({}, 0, kHornSectionView), 3);
    EXPECT_EQ(ui.errorList, QStringList{"Warning: no input for blade geometry and for rudder breadth!"})
        << "the list is cleared first";

    EXPECT_FLOAT_EQ(MiniViewExtent(0.5f, {}, 7), 0.6f);
    EXPECT_EQ(ui.errorList, QStringList{"Warning: no input for blade geometry!"});
    EXPECT_EQ(MiniViewExtent(0, Outline(2), 7), 2);
}

TEST_F(SectionViewTest, TheHornSketchWindowIsWidenedToThePicturesProportions)
{
    // d = 0.5 m gives the extent 0.6 m.
    const ViewWindow w = MiniSketchWindow(0.6f, 0.1f, true);
    EXPECT_FLOAT_EQ(w.left, -0.33f);
    EXPECT_FLOAT_EQ(w.right, 0.33f);
    EXPECT_FLOAT_EQ(w.top, 0.66f);
    EXPECT_FLOAT_EQ(w.bottom, -0.18f);
    EXPECT_FLOAT_EQ(MiniSketchWindow(0.6f, 0.1f, false).bottom, -0.12f);

    // The sketch is 0.66 by 0.84 m, counted as 1 by 1 m for the drawing: on
    // a picture twice as wide as high it keeps its height and is widened
    // about its centre to equal scales.
    TraceInfo.Style.DrawingUnit = 0.1f;
    mini.SetSize({600, 300});
    Single width = 0;
    Single height = 0;
    ASSERT_TRUE(ScalePictureMini(mini, 0.6f, TraceInfo, true, width, height));
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
    const UserScale s = mini.Scale();
    EXPECT_FLOAT_EQ(s.ScaleTop, 0.66f);
    EXPECT_FLOAT_EQ(s.ScaleTop + s.ScaleHeight, -0.18f);
    EXPECT_NEAR(s.ScaleLeft, -0.84f, 1e-5);
    EXPECT_NEAR(s.ScaleWidth, 1.68f, 1e-5);

    // A picture without size keeps its window.
    mini.SetSize({0, 0});
    EXPECT_FALSE(ScalePictureMini(mini, 2, TraceInfo, true, width, height));
    EXPECT_FLOAT_EQ(mini.Scale().ScaleTop, 0.66f);
}

TEST_F(SectionViewTest, TheCurrentBladeSectionIsDrawnEnlargedWithItsNodesAndWebs)
{
    Open("semispade_cargo_120m.rud");
    TY_Blade& blade = project.RudderData.Blade;
    EXPECT_TRUE(blade.Sections(1).WebFaceY1.IsDim()) << "the web faces that drawing and picking read";
    blade.CurSection = 0;
    PaintMaxi(kBladeSectionObject);
    EXPECT_EQ(blade.CurSection, 0) << "no current section reads as the first, and stays none";
    EXPECT_GT(InkedPixels(maxi.Image()), 1000);
    EXPECT_TRUE(ui.errorList.isEmpty()) << ui.errorList.join(" | ").toStdString();
    EXPECT_EQ(TraceInfo.ShowSectionNodes, kTrue);
    EXPECT_EQ(TraceInfo.ShowSectionWebNumbers, kTrue);

    // The window holds the section and the stock axis, with equal scales.
    const UserScale s = maxi.Scale();
    const Single maxU = PolygonExtremePoint(blade.Sections(1).Nodes, kHighestU).u;
    EXPECT_LE(s.ScaleLeft, -1);
    EXPECT_GE(s.ScaleLeft + s.ScaleWidth, std::max(maxU, project.RudderData.X));
    EXPECT_NEAR(s.ScaleWidth / -s.ScaleHeight, 600.0 / 420.0, 1e-4);
}

TEST_F(SectionViewTest, AHornSectionIsDrawnAboutItsOriginAndTheStockAbscissaIsKept)
{
    Open("semispade_cargo_120m.rud");
    TY_RudderData& rudder = project.RudderData;
    const Single x = rudder.X;
    ASSERT_NE(rudder.Horn.HornSectH(2).XOrigin, 0);
    rudder.Horn.CurHornSection = 2;
    PaintMaxi(kHornSectionObject);
    EXPECT_GT(InkedPixels(maxi.Image()), 1000);
    EXPECT_EQ(rudder.X, x);
    EXPECT_EQ(TraceInfo.ShowHornNodes, kTrue);
    EXPECT_EQ(TraceInfo.HornCrossingsReady, kTrue);
    EXPECT_TRUE(ui.errorList.isEmpty()) << ui.errorList.join(" | ").toStdString();

    // A vertical section current: no section is drawn.
    rudder.Horn.HornSectV.ReDim(1, 1);
    rudder.Horn.SectionIndex.ReDimPreserve(3);
    rudder.Horn.SectionIndex(3) = {1, kFalse};
    rudder.Horn.CurHornSection = 3;
    PaintMaxi(kHornSectionObject);
    EXPECT_EQ(InkedPixels(maxi.Image()), 0);
    EXPECT_EQ(rudder.X, x);
}

TEST_F(SectionViewTest, AFailingDrawingLeavesABlankPictureAndOneErrorLine)
{
    Open("semispade_cargo_120m.rud");
    PaintMaxi(kBladeSectionObject);
    ASSERT_GT(InkedPixels(maxi.Image()), 0);
    // A damaged list: its sections are not numbered from 1.
    project.RudderData.Blade.Sections.ReDim(5, 5);
    project.RudderData.Blade.CurSection = 2;
    PaintMaxi(kBladeSectionObject);
    EXPECT_EQ(InkedPixels(maxi.Image()), 0);
    ASSERT_EQ(ui.errorList.size(), 1);
    EXPECT_TRUE(ui.errorList[0].startsWith("Error:")) << ui.errorList[0].toStdString();
}

TEST_F(SectionViewTest, TheSmallViewShowsTheBladeWithItsSectionLevels)
{
    Open("semispade_cargo_120m.rud");
    PaintMini(kBladeSectionObject);
    EXPECT_GT(InkedPixels(mini.Image()), 1000);
    EXPECT_EQ(TraceInfo.ShowBladeLevels, kFalse) << "cleared after the drawing";
    EXPECT_TRUE(ui.errorList.isEmpty()) << ui.errorList.join(" | ").toStdString();
    // The window holds the drawing height.
    const UserScale s = mini.Scale();
    EXPECT_GE(s.ScaleTop, project.ShipData.GrHeight);

    // The horn sketch: its flags do not outlive it.
    PaintMini(kHornSectionObject);
    EXPECT_GT(InkedPixels(mini.Image()), 200);
    EXPECT_EQ(TraceInfo.ShowHornDimensions, kFalse);
    EXPECT_EQ(TraceInfo.ShowHornLevels, kFalse);

    // A drawing extent over 500 m leaves the picture blank.
    project.ShipData.GrHeight = 501;
    PaintMini(kBladeSectionObject);
    EXPECT_EQ(InkedPixels(mini.Image()), 0);
}

// Drawing changes nothing in the project: neither the current section it
// shows while none is current, nor the stock abscissa a horn section is
// drawn about, nor the shapes it draws.
TEST_F(SectionViewTest, EveryPictureLeavesTheProjectAsItIs)
{
    for (const char* fixture : {"semispade_cargo_120m.rud", "semispade_bulk_180m.rud", "spade_container_200m.rud"}) {
        SCOPED_TRACE(fixture);
        Open(fixture);
        project.RudderData.Blade.CurSection = 0;
        project.RudderData.Horn.CurHornSection = 0;
        const TY_Rudder before = project;
        for (const Long object : {kBladeSectionObject, kHornSectionObject}) {
            PaintMaxi(object);
            PaintMini(object);
        }
        EXPECT_TRUE(project == before);
    }
}

// Where the horn's upper bearing sits at the stock (types 8 to 10), the
// sketch draws it at the stock's level and leaves the project as it is.
TEST_F(SectionViewTest, TheHornSketchLeavesTheProjectAsItIs)
{
    Open("semispade_cargo_120m.rud");
    TY_RudderData& rudder = project.RudderData;
    for (const Long type : {codes::kRudderType8, codes::kRudderType9, codes::kRudderType10}) {
        SCOPED_TRACE(type);
        rudder.eRudderType = type;
        rudder.Horn.ZMidHornUp = rudder.ZMid(1) + 0.75f;
        const TY_Rudder before = project;
        PaintMini(kHornSectionObject);
        EXPECT_GT(InkedPixels(mini.Image()), 200);
        EXPECT_EQ(rudder.Horn.ZMidHornUp, before.RudderData.Horn.ZMidHornUp);
        EXPECT_TRUE(project.RudderData == before.RudderData);
    }
}

TEST_F(SectionViewTest, PickingALevelOnTheSmallViewMakesItsSectionCurrent)
{
    Open("semispade_cargo_120m.rud");
    project.RudderData.Blade.CurSection = 1;
    PaintMini(kBladeSectionObject);
    const PickedItem level = Click(SectionPicture::Mini, 1.5f, 2.80f);
    EXPECT_EQ(level.kind, kSectionLevel);
    EXPECT_EQ(project.RudderData.Blade.CurSection, 2);
    ASSERT_EQ(form.shown.size(), 1u);
    EXPECT_EQ(form.shown[0].index, 2);
    EXPECT_TRUE(ui.calls.contains("RefreshCurrentGraphic"));

    Move(SectionPicture::Mini, 1.5f, 1.875f);
    EXPECT_EQ(ui.objectName, "Section z = 1.875 m, lower pintle recess");
    Move(SectionPicture::Mini, 1.5f, 4.0f);
    EXPECT_EQ(ui.objectName, "");
    // Nothing picked between the levels.
    EXPECT_EQ(Click(SectionPicture::Mini, 1.5f, 4.0f).kind, kNothing);
    EXPECT_EQ(project.RudderData.Blade.CurSection, 2);
}

// While no section is current the views show the first: the pointer reads
// it there, and a pick makes it current.
TEST_F(SectionViewTest, WhileNoSectionIsCurrentTheShownOneIsPicked)
{
    Open("semispade_cargo_120m.rud");
    TY_Blade& blade = project.RudderData.Blade;
    blade.CurSection = 0;
    PaintMaxi(kBladeSectionObject);
    const TY_PointUV node = blade.Sections(1).Nodes(3);
    form.page = kSectionNodesPage;
    Move(SectionPicture::Maxi, node.u, node.v);
    EXPECT_EQ(ui.objectName, "Node 3 ");
    EXPECT_EQ(Click(SectionPicture::Maxi, node.u, node.v).kind, kSectionNode);
    EXPECT_EQ(blade.CurSection, 1);
    EXPECT_EQ(blade.Sections(1).CurNode, 3);

    // A level on the small picture.
    blade.CurSection = 0;
    PaintMini(kBladeSectionObject);
    EXPECT_EQ(Click(SectionPicture::Mini, 1.5f, 2.80f).kind, kSectionLevel);
    EXPECT_EQ(blade.CurSection, 2);

    // The first horn section.
    TY_HornData& horn = project.RudderData.Horn;
    horn.CurHornSection = 0;
    PaintMaxi(kHornSectionObject);
    ASSERT_TRUE(horn.SectionIndex(1).IsHorizontal);
    const TY_HornSectionH& first = horn.HornSectH(horn.SectionIndex(1).Section);
    const TY_PointUV hornNode = first.Nodes(2);
    EXPECT_EQ(Click(SectionPicture::Maxi, hornNode.u, hornNode.v).kind, kHornSectionNode);
    EXPECT_EQ(horn.CurHornSection, 1);
}

TEST_F(SectionViewTest, AHornLevelIsPickedAsItsEntryInTheSectionList)
{
    Open("semispade_cargo_120m.rud");
    TY_HornData& horn = project.RudderData.Horn;
    // A vertical section listed first: horizontal section 2 is entry 3.
    horn.HornSectV.ReDim(1, 1);
    horn.SectionIndex.ReDim(1, 3);
    horn.SectionIndex(1) = {1, kFalse};
    horn.SectionIndex(2) = {1, kTrue};
    horn.SectionIndex(3) = {2, kTrue};
    horn.CurHornSection = 2;
    EXPECT_EQ(HornListPosition(horn, 2), 3);
    EXPECT_EQ(HornListPosition(horn, 3), 0);

    PaintMini(kHornSectionObject);
    const Single z = horn.HornSectH(2).ZLoc;
    const PickedItem level = Click(SectionPicture::Mini, 0, z);
    EXPECT_EQ(level.kind, kSectionLevel);
    EXPECT_EQ(horn.CurHornSection, 3);
    ASSERT_EQ(form.shown.size(), 1u);
    EXPECT_EQ(form.shown[0].index, 3);
    Move(SectionPicture::Mini, 0, z);
    EXPECT_EQ(ui.objectName, RecordText(horn.HornSectH(2).Name).trimmed());

    // A horizontal section the list does not name is not picked.
    horn.SectionIndex(2) = {1, kFalse};
    EXPECT_EQ(Click(SectionPicture::Mini, 0, horn.HornSectH(1).ZLoc).kind, kNothing);
    EXPECT_EQ(horn.CurHornSection, 3);
    EXPECT_EQ(form.shown.size(), 1u);
}

TEST_F(SectionViewTest, NodesAndWebsArePickedOnTheEnlargedViewByTheFormsPage)
{
    Open("semispade_cargo_120m.rud");
    TY_Blade& blade = project.RudderData.Blade;
    blade.CurSection = 2;
    PaintMaxi(kBladeSectionObject);
    const TY_PointUV node = blade.Sections(2).Nodes(3);

    form.page = kSectionNodesPage;
    Move(SectionPicture::Maxi, node.u, node.v);
    EXPECT_EQ(ui.objectName, "Node 3 ");
    const PickedItem picked = Click(SectionPicture::Maxi, node.u, node.v);
    EXPECT_EQ(picked.kind, kSectionNode);
    EXPECT_EQ(blade.Sections(2).CurNode, 3);
    ASSERT_EQ(form.shown.size(), 1u);
    EXPECT_EQ(form.shown[0].kind, kSectionNode);

    // On the "Section Data" page nothing is picked.
    form.page = 0;
    blade.Sections(2).CurNode = 1;
    EXPECT_EQ(Click(SectionPicture::Maxi, node.u, node.v).kind, kNothing);
    EXPECT_EQ(blade.Sections(2).CurNode, 1);

    // A web: the line through its position, between the section's faces.
    form.page = kSectionWebsPage;
    const Single web = blade.Sections(2).WebPos(2);
    Move(SectionPicture::Maxi, web, 0);
    EXPECT_EQ(ui.objectName, "Web 2 ");
    EXPECT_EQ(Click(SectionPicture::Maxi, web, 0).kind, kSectionWeb);
    EXPECT_EQ(blade.Sections(2).CurWeb, 2);
}

}  // namespace
