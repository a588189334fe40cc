// The blade and coupling drawing window in the real main window: the rudder
// drawn beside the stock form, the pointer read in metres in the status
// panel, picking, redrawing on request only, and the fixed-picture window.
#include "DrawingPixels.h"
#include "MainWindowFixture.h"

#include "../BladeDrawingWindow.h"
#include "../FixedPictureWindow.h"
#include "../InputFormArea.h"
#include "../PictureBox.h"

#include "forms/InputForm.h"
#include "graphics/tests/GraphicsFixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {

class BladeDrawingWindowTest : public MainWindowFixture {
protected:
    void OpenStock(const QString& fixture)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        // The size of a small desktop, wider than the offscreen screen.
        window->showNormal();
        window->resize(1280, 800);
        ChooseObject(2);
        QApplication::processEvents();
        ASSERT_TRUE(Drawing()->isVisible());
    }

    FM_Graph_Type1* Drawing() const
    {
        return dynamic_cast<FM_Graph_Type1*>(window->FormArea()->Graph(kGraphBlade));
    }
    PictureBox* Picture() const { return Drawing()->Picture(); }
    QString Coordinates() const { return Control<QLabel>("PAN_yz")->text(); }
    QString ObjectName() const { return Control<QLabel>("PAN_Object")->text(); }

    // The position in the picture where a point of the drawing (m) lies.
    QPointF PixelOf(Single x, Single y) const { return ::PixelOf(Picture()->Picture(), x, y); }

    static void ExpectNear(const QRect& placed, const QRectF& expected)
    {
        EXPECT_NEAR(placed.x(), expected.x(), 1);
        EXPECT_NEAR(placed.y(), expected.y(), 1);
        EXPECT_NEAR(placed.width(), expected.width(), 1);
        EXPECT_NEAR(placed.height(), expected.height(), 1);
    }

    void MovePointer(QPointF pixel)
    {
        QMouseEvent move(QEvent::MouseMove, pixel, Picture()->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Picture(), &move);
    }
};

}  // namespace

TEST_F(BladeDrawingWindowTest, TheStockFormStandsBesideTheDrawnRudder)
{
    OpenStock("spade_container_200m.rud");
    const QImage& image = Picture()->Picture().Image();
    EXPECT_EQ(image.size(), Picture()->size());
    EXPECT_GT(InkedPixels(image), 2000);

    // The pointer reads in metres: the blade's top corner at the stock axis.
    MovePointer(PixelOf(0, 8.2f));
    const QStringList xy = Coordinates().split(", ");
    ASSERT_EQ(xy.size(), 2) << Coordinates().toStdString();
    EXPECT_NEAR(xy[0].toDouble(), 0, 0.03);
    EXPECT_NEAR(xy[1].toDouble(), 8.2, 0.03);
    // The stock form picks nothing.
    EXPECT_EQ(ObjectName(), "");
}

// The view is drawn when the program asks, not when the system repaints
// it; neither changes the project.
TEST_F(BladeDrawingWindowTest, TheDrawingIsMadeWhenAskedNotWhenItIsRepainted)
{
    OpenStock("spade_container_200m.rud");
    const QImage drawn = Picture()->Picture().Image();
    Project.RudderData.X += 1;
    Project.ShipData.GrHeight = 0.5f;
    const TY_Rudder before = Project;
    Picture()->repaint();
    EXPECT_TRUE(Picture()->Picture().Image() == drawn);
    window->RefreshCurrentGraphic();
    EXPECT_FALSE(Picture()->Picture().Image() == drawn);
    EXPECT_TRUE(Project == before);
}

TEST_F(BladeDrawingWindowTest, AResizeDrawsAgainAtTheNewSize)
{
    OpenStock("spade_container_200m.rud");
    window->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(Picture()->Picture().Image().size(), Picture()->size());
}

// A form shown draws its drawing once, at the size the layout gives it, and
// a resize once more; not at the sizes the window passes through.
TEST_F(BladeDrawingWindowTest, EachShowAndResizeDrawsOnceAtTheLaidOutSize)
{
    OpenStock("semispade_cargo_120m.rud");
    QApplication::processEvents();
    EXPECT_EQ(Picture()->DrawingsMade(), 1);
    for (const int object : {3, 8}) {
        ChooseObject(1);
        const int before = Picture()->DrawingsMade();
        ChooseObject(object);
        QApplication::processEvents();
        EXPECT_EQ(Picture()->DrawingsMade(), before + 1) << "object " << object;
    }
    const int before = Picture()->DrawingsMade();
    window->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(Picture()->Picture().Image().size(), Picture()->size());
    EXPECT_EQ(Picture()->DrawingsMade(), before + 1);
}

TEST_F(BladeDrawingWindowTest, ThePointerOverANodeOfTheBladeGeometryNamesIt)
{
    OpenStock("spade_container_200m.rud");
    TraceInfo.CurrentObject = 3;
    Drawing()->RefreshGraphic();
    MovePointer(PixelOf(0, 8.2f));
    EXPECT_EQ(ObjectName(), "Node 5 ");
    MovePointer(PixelOf(2.5f, 4));
    EXPECT_EQ(ObjectName(), "");
}

TEST_F(BladeDrawingWindowTest, TheCouplingIsDrawnSeenFromAbove)
{
    OpenStock("semispade_cargo_120m.rud");
    TraceInfo.CurrentObject = 8;
    Drawing()->RefreshGraphic();
    const UserScale s = Picture()->Picture().Scale();
    // The square of 1.125 m fitted into the picture.
    EXPECT_NEAR(std::min(s.ScaleWidth, -s.ScaleHeight), 1.125f, 1e-4);
    EXPECT_EQ(TraceInfo.Style.LabelSize, 40);
    EXPECT_GT(InkedPixels(Picture()->Picture().Image()), 500);

    const TY_PointUV bolt = Project.RudderData.Coupling.Flange.Bolts.Nodexy(3);
    MovePointer(PixelOf(bolt.u, bolt.v));
    EXPECT_EQ(ObjectName(), "Bolt 3 ");
}

TEST_F(BladeDrawingWindowTest, AClickCommitsTheTypingFirst)
{
    OpenStock("spade_container_200m.rud");
    TypeInto(Control<Valuna>("TX_BLow_2"), "1.45", Qt::Key_unknown);
    EXPECT_NE(Project.RudderData.HBear(1), 1.45f);
    QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, PixelOf(2.5f, 4).toPoint());
    EXPECT_EQ(Project.RudderData.HBear(1), 1.45f);
}

// The stiffening drawing derives nothing: a damaged list is drawn as the
// project holds it, and the project is left as it was.
TEST_F(BladeDrawingWindowTest, ADamagedStiffenerListIsDrawnAsTheProjectHoldsIt)
{
    OpenStock("spade_container_200m.rud");
    TraceInfo.CurrentObject = 4;
    Project.RudderData.Blade.Stiffeners.ReDim(5, 5);  // not numbered from 1
    const TY_Rudder before = Project;
    Drawing()->RefreshGraphic();
    EXPECT_GT(InkedPixels(Picture()->Picture().Image()), 0);
    auto* errors = window->findChild<QComboBox*>("CB_Error");
    EXPECT_EQ(errors->count(), 0);
    EXPECT_TRUE(Project == before);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(BladeDrawingWindowTest, TheFixedPictureStaysFittedInItsWindow)
{
    ASSERT_FALSE(Start(""));
    EXPECT_NE(dynamic_cast<FM_Graph_FixedPicture*>(window->FormArea()->Graph(kGraphFixedPicture)), nullptr);
    auto fixed = std::make_unique<FM_Graph_FixedPicture>();
    fixed->resize(400, 300);
    fixed->show();
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    fixed->ShowPicture(picture, 0.95, 0.95);
    // 3:2 in 380 x 285: the width decides; centred.
    ExpectNear(fixed->Picture()->geometry(), QRectF(10, 23.3, 380, 253.3));
    // Resized, it is fitted again: in 285 x 380 the width decides too.
    fixed->resize(300, 400);
    ExpectNear(fixed->Picture()->geometry(), QRectF(7.5, 105, 285, 190));
    // A low window: the height decides.
    fixed->resize(600, 200);
    ExpectNear(fixed->Picture()->geometry(), QRectF(157.5, 5, 285, 190));
}
