// The blade and coupling drawing without its window: what each input object
// draws, the blank and failing drawings, the pointer's texts and picking.
#include "graphics/BladeView.h"
#include "graphics/DrawingFit.h"
#include "graphics/ViewPicture.h"

#include "core/CodeTables.h"
#include "core/DrawingDefaults.h"
#include "core/Globals.h"
#include "core/RudderFile.h"
#include "core/tests/FakeUi.h"

#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BladeViewTest : public ViewTest {
protected:
    void Paint(Long object, Integer page = 0)
    {
        TraceInfo.CurrentObject = object;
        PaintBladeView(picture, project, TraceInfo, page);
    }

    QPointF Pointer(Single x, Single y) const { return PointerAt(picture, x, y); }

    ViewPicture picture{QStringLiteral("PIC_Rudder"), QSize(500, 700)};
};

TEST_F(BladeViewTest, TheStockViewDrawsTheWholeBladeInMetres)
{
    Open("spade_container_200m.rud");
    project.ShipData.GrHeight = 0.5f;
    Paint(2);
    EXPECT_EQ(project.ShipData.GrHeight, 0.5f) << "drawing leaves the project as it is";
    EXPECT_GT(InkedPixels(picture.Image()), 2000);
    EXPECT_TRUE(ui.errorList.isEmpty()) << ui.errorList.join(" | ").toStdString();
    // The window holds the blade (u 0 to 5.4 m, z 0 to 8.2 m) with equal scales.
    const UserScale s = picture.Scale();
    EXPECT_LE(s.ScaleLeft, 0);
    EXPECT_GE(s.ScaleLeft + s.ScaleWidth, 5.4f);
    EXPECT_GE(s.ScaleTop, 8.2f);
    EXPECT_LE(s.ScaleTop + s.ScaleHeight, 0);
    EXPECT_NEAR(s.ScaleWidth / -s.ScaleHeight, 500.0 / 700.0, 1e-4);
}

TEST_F(BladeViewTest, TheCouplingIsDrawnWithLargeLabelsOnlyWhileItIsDrawn)
{
    Open("semispade_cargo_120m.rud");
    Single extent = 0;
    TraceInfo.CurrentObject = 8;
    FlangeViewExtent(project.RudderData, TraceInfo, extent);
    EXPECT_FLOAT_EQ(extent, 1.125f);

    picture.SetSize({400, 400});
    Paint(8);
    EXPECT_EQ(TraceInfo.Style.LabelSize, 40);
    EXPECT_GT(InkedPixels(picture.Image()), 500);
    EXPECT_FLOAT_EQ(picture.Scale().ScaleWidth, 1.125f);
    EXPECT_EQ(TraceInfo.ShowBolts, kTrue);
    EXPECT_TRUE(ui.errorList.isEmpty()) << ui.errorList.join(" | ").toStdString();
}

TEST_F(BladeViewTest, TheStiffeningViewShowsStiffenersOrPlatesByPage)
{
    Open("spade_container_200m.rud");
    Paint(4, kStiffenersPage);
    EXPECT_EQ(TraceInfo.ShowStiffenerNumbers, kTrue);
    EXPECT_EQ(TraceInfo.ShowPlates, kFalse);
    const QImage stiffeners = picture.Image();
    Paint(4, kPlatesPage);
    EXPECT_EQ(TraceInfo.ShowStiffenerNumbers, kFalse);
    EXPECT_EQ(TraceInfo.ShowPlates, kTrue);
    EXPECT_NE(picture.Image(), stiffeners);
    EXPECT_GT(InkedPixels(picture.Image()), 2000);
}

struct BlankCase {
    const char* what;
    Long object;
    int nodes;         // outline nodes kept
    Single breadth;    // drawing breadth
};

class BlankView : public BladeViewTest, public testing::WithParamInterface<BlankCase> {};

TEST_P(BlankView, LeavesThePictureWhiteWithoutAnError)
{
    const BlankCase& c = GetParam();
    Open("spade_container_200m.rud");
    project.RudderData.Blade.Contour.Nodes.ReDimPreserve(c.nodes);
    project.ShipData.GrBreadth = c.breadth;
    Paint(c.object);
    EXPECT_EQ(InkedPixels(picture.Image()), 0) << c.what;
    EXPECT_TRUE(ui.errorList.isEmpty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, BlankView,
                         testing::Values(BlankCase{"general data has no drawing here", 1, 6, 7},
                                         BlankCase{"blade sections have their own window", 5, 6, 7},
                                         BlankCase{"a blade without nodes", 3, 0, 7},
                                         BlankCase{"stiffening needs three nodes", 4, 2, 7},
                                         BlankCase{"a drawing extent over 500 m", 2, 6, 501}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The drawing shows the cut lines the project holds and derives nothing:
// a damaged list (its elements not numbered from 1) is drawn as it stands.
TEST_F(BladeViewTest, TheStiffeningIsDrawnAsTheProjectHoldsIt)
{
    Open("spade_container_200m.rud");
    ZArray<TY_Stiffener>& stiffeners = project.RudderData.Blade.Stiffeners;
    stiffeners.ReDim(5, 5);
    const TY_Rudder before = project;
    Paint(4);
    EXPECT_GT(InkedPixels(picture.Image()), 0);
    EXPECT_TRUE(ui.errorList.isEmpty());
    EXPECT_TRUE(project == before);
}

TEST_F(BladeViewTest, NothingIsDrawnWhileControlsAreFilled)
{
    Open("spade_container_200m.rud");
    Paint(2);
    const QImage drawn = picture.Image();
    project.ShipData.GrHeight = 0.5f;
    IsFillingControls = kTrue;
    Paint(4);
    EXPECT_EQ(picture.Image(), drawn);
    EXPECT_EQ(project.ShipData.GrHeight, 0.5f);
}

TEST_F(BladeViewTest, ThePointerNamesTheNodeUnderIt)
{
    Open("spade_container_200m.rud");
    Paint(3);
    // Node 5 is at (0, 8.2).
    const QPointF over = Pointer(0, 8.2f);
    BladeViewPointerMoved(project.RudderData, Single(over.x()), Single(over.y()), 0);
    EXPECT_EQ(ui.objectName, "Node 5 ");
    BladeViewPointerMoved(project.RudderData, 2.5f, 4, 0);
    EXPECT_EQ(ui.objectName, "");
    EXPECT_EQ(ui.pointerPosition, "2.50, 4.00");
    BladeViewPointerMoved(project.RudderData, -0.001f, -12.346f, 0);
    EXPECT_EQ(ui.pointerPosition, "0.00, -12.35");
}

TEST_F(BladeViewTest, APickMakesTheItemCurrentAndTellsTheForm)
{
    Open("spade_container_200m.rud");
    RecordingForm form;
    TraceInfo.CurrentObject = 3;
    const PickedItem node = BladeViewClicked(project.RudderData, 0.05f, 8.15f, &form);
    EXPECT_EQ(node.kind, kBladeNode);
    EXPECT_EQ(project.RudderData.Blade.Contour.CurNode, 5);
    ASSERT_EQ(form.shown.size(), 1u);
    EXPECT_EQ(form.shown[0].index, 5);
    EXPECT_FALSE(ui.calls.contains("RefreshCurrentGraphic"));
}

TEST_F(BladeViewTest, APickedPlateEndsTheListSelectionAndIsDrawnHighlighted)
{
    Open("spade_container_200m.rud");
    Paint(4, kPlatesPage);
    RecordingForm form;
    form.page = kPlatesPage;
    TraceInfo.Style.UseSelection = kTrue;
    project.RudderData.Blade.CurPlate = 1;
    // Between the stiffeners at z 1 and 2.
    const PickedItem plate = BladeViewClicked(project.RudderData, 2.5f, 1.5f, &form);
    ASSERT_EQ(plate.kind, kPlate);
    EXPECT_EQ(project.RudderData.Blade.CurPlate, plate.index);
    EXPECT_NE(plate.index, 1);
    EXPECT_EQ(TraceInfo.Style.UseSelection, kFalse);
    ASSERT_EQ(form.shown.size(), 1u);
    EXPECT_EQ(form.fillingWhileShown, kTrue);
    EXPECT_EQ(IsFillingControls, kFalse);
    EXPECT_TRUE(ui.calls.contains("RefreshCurrentGraphic"));

    // A stiffener is not picked on the plates page, and the plate under it
    // neither.
    const PickedItem onStiffener = BladeViewClicked(project.RudderData, 2.5f, 2, &form);
    EXPECT_EQ(onStiffener.kind, kNothing);
    EXPECT_EQ(form.shown.size(), 1u);
}

TEST_F(BladeViewTest, BoltsArePickedOnAHorizontalFlangeOnly)
{
    Open("semispade_cargo_120m.rud");
    RecordingForm form;
    TraceInfo.CurrentObject = 8;
    const TY_PointUV bolt = project.RudderData.Coupling.Flange.Bolts.Nodexy(2);
    EXPECT_EQ(BladeViewClicked(project.RudderData, bolt.u, bolt.v, &form).kind, kBolt);
    EXPECT_EQ(project.RudderData.Coupling.Flange.Bolts.CurBolt, 2);

    project.RudderData.eCouplingType = codes::kVerticalFlange;
    project.RudderData.Coupling.Flange.Bolts.CurBolt = 1;
    EXPECT_EQ(BladeViewClicked(project.RudderData, bolt.u, bolt.v, &form).kind, kNothing);
    EXPECT_EQ(project.RudderData.Coupling.Flange.Bolts.CurBolt, 1);
    // It is still named under the pointer.
    BladeViewPointerMoved(project.RudderData, bolt.u, bolt.v, 0);
    EXPECT_EQ(ui.objectName, "Bolt 2 ");
}

}  // namespace
