// The blade and coupling drawing without its window: what each input object
// draws, the blank and failing drawings, the pointer's texts and picking.
#include "graphics/BladeView.h"
#include "graphics/DrawingFit.h"
#include "graphics/ViewPicture.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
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

// The column of the image with the most grey pixels (the stock axis's dashes
// are grey, the outline near black, the nodes and their numbers blue).
int GreyestColumn(const QImage& image)
{
    int greyest = -1;
    int most = 0;
    for (int x = 0; x < image.width(); ++x) {
        int grey = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            grey += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qGray(pixel) > 80
                        && qGray(pixel) < 230
                    ? 1
                    : 0;
        }
        if (grey > most) {
            most = grey;
            greyest = x;
        }
    }
    return greyest;
}

// A blade reaching the window's right side whose right edge holds 20 nodes
// 2 cm apart: their numbers go to the callout, which finds no room beside
// the blade, and the view is drawn on a wider window to leave it room. The
// pointer reads the blade where it is drawn: the stock axis under it reads
// at the stock's abscissa. A plain blade keeps the window it is fitted to.
TEST_F(BladeViewTest, AViewWidenedForItsCalloutReadsThePointerWhereItIsDrawn)
{
    for (const bool crowded : {true, false}) {
        SCOPED_TRACE(crowded ? "crowded edge" : "plain blade");
        Open("spade_container_200m.rud");
        const Single x = project.RudderData.X;
        picture.SetSize({320, 700});
        std::vector<TY_PointUV> outline = {{0, 0}, {5.4f, 0}};
        for (int k = 0; crowded && k < 20; ++k)
            outline.push_back({5.4f, 4 + 0.02f * Single(k)});
        outline.insert(outline.end(), {{5.4f, 8.2f}, {0, 8.2f}, {0, 0}});
        project.RudderData.Blade.Contour.Nodes = ArrayOf(outline);
        ViewPicture fitted(picture.Name(), picture.Size());
        Single width = 0;
        Single height = 0;
        ASSERT_TRUE(FitDrawingToPicture(fitted, TraceInfo, project, project.ShipData.GrBreadth,
                                        DrawingHeight(project.ShipData), width, height));
        Paint(3);
        const UserScale fit = fitted.Scale();
        const UserScale drawn = picture.Scale();
        if (crowded)
            EXPECT_GT(drawn.ScaleWidth, fit.ScaleWidth);
        else
            EXPECT_EQ(drawn.ScaleWidth, fit.ScaleWidth);
        const int axis = GreyestColumn(picture.Image());
        ASSERT_GE(axis, 0);
        const double metresAPixel = drawn.ScaleWidth / picture.Size().width();
        EXPECT_NEAR(picture.ToUser(QPointF(axis + 0.5, 350)).x(), x, 2 * metresAPixel);
    }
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
