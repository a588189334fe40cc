// The stock coupling form in the real window: the cone panel by rule set and
// cone type beside the cone picture; the flange with its contour nodes and
// the bolts beside the drawing; the dialog that generates a circle of bolts;
// each edit one undo step.
#include "MainWindowFixture.h"

#include "../InputFormArea.h"

#include "forms/FM_BoltWizard.h"
#include "forms/FM_Coupling.h"
#include "forms/PagedGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

class CouplingFormTest : public MainWindowFixture {
protected:
    void OpenCoupling(const QString& fixture)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        window->showNormal();
        window->resize(1280, 800);
        Activate();
        ChooseObject(8);
        QApplication::processEvents();
        ASSERT_NE(Form(), nullptr);
        ASSERT_TRUE(Form()->isVisible());
    }

    FM_Coupling* Form() const { return window->findChild<FM_Coupling*>("FM_Coupling"); }
    Valuna* ConeBox(ConeDimension which) const
    {
        return Control<Valuna>(QStringLiteral("FTX_ConeGeo_%1").arg(int(which)));
    }
    QComboBox* List(const QString& name) const { return Control<QComboBox>(name); }
    QTabWidget* Tabs() const { return Control<QTabWidget>("SSTabFlange"); }
    PagedGrid* Nodes() const { return Form()->NodeGrid(); }
    PagedGrid* BoltTable() const { return Form()->BoltGrid(); }
    UC_Grid* BoltRow(int i) const { return BoltTable()->Row(i); }
    static TY_Flange& Flange() { return Project.RudderData.Coupling.Flange; }
    static TY_Bolts& Bolts() { return Flange().Bolts; }
    static TY_Cone& Cone() { return Project.RudderData.Coupling.Cone; }
    GraphWindow* Graph(GraphTag tag) const { return window->findChild<InputFormArea*>()->Graph(tag); }

    // Chooses the item as the user does: the list takes it and says so.
    static void Choose(QComboBox* list, const QString& item)
    {
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
        QApplication::processEvents();
    }

    static int VisibleRows(const PagedGrid* grid)
    {
        int rows = 0;
        for (int i = 1; i <= grid->NbRows(); ++i)
            rows += grid->Row(i)->isVisible() ? 1 : 0;
        return rows;
    }

    void OpenBoltsPage()
    {
        Tabs()->tabBar()->setCurrentIndex(FM_Coupling::kBoltsPage);
        QApplication::processEvents();
    }

    // Opens the circle dialog, lets act fill it, and waits for it to close.
    void RunWizard(std::function<void(FM_BoltWizard*)> act)
    {
        WhenShown<FM_BoltWizard>(Watches(), "FM_BoltWizard", act);
        // Clicked as the user clicks it, so it takes the focus.
        QTest::mouseClick(Control<QPushButton>("BT_CircWizard"), Qt::LeftButton);
        QApplication::processEvents();
        // The window is active again once the dialog has gone, as on a
        // desktop.
        Activate();
    }
};

}  // namespace

TEST_F(CouplingFormTest, HydraulicConeHasNoKeyAndShowsTheLengthsOfItsRuleSet)
{
    OpenCoupling("spade_container_200m.rud");
    EXPECT_TRUE(Control<QGroupBox>("FR_Coupl_Geo")->isVisible());
    EXPECT_FALSE(Tabs()->isVisible());
    EXPECT_TRUE(Graph(kGraphFixedPicture)->isVisible()) << "the cone picture stands beside the form";
    EXPECT_FALSE(Graph(kGraphBlade)->isVisible());

    EXPECT_EQ(List("CB_ConeGeo_CSR")->currentText(), "0 - with hydraulic arrangements");
    EXPECT_FALSE(List("CB_KeyMat")->isEnabled());
    EXPECT_EQ(List("CB_KeyMat")->currentIndex(), -1);
    EXPECT_EQ(ConeBox(kConeTi)->Text(), "1000.00");
    EXPECT_EQ(ConeBox(kConeLc)->Text(), "1000.00");
    EXPECT_TRUE(ConeBox(kConeTi)->isVisible());
    EXPECT_FALSE(ConeBox(kConeTs)->isVisible()) << "ts is the CSR's";
    for (ConeDimension moment : {kConeMF, kConeMT}) {
        EXPECT_FALSE(ConeBox(moment)->isEnabled());
        EXPECT_EQ(ConeBox(moment)->Text(), "");
    }
    EXPECT_EQ(Cone().WithKey, kFalse);
    EXPECT_TRUE(UndoLabel.isEmpty()) << "showing is no edit";
}

TEST_F(CouplingFormTest, KeyedCsrConeKeepsItsKeyMaterialAcrossTheTypes)
{
    OpenCoupling("semispade_bulk_180m.rud");
    QComboBox* type = List("CB_ConeGeo_CSR");
    QComboBox* key = List("CB_KeyMat");
    EXPECT_EQ(type->currentText(), "1 - with key");
    EXPECT_TRUE(key->isEnabled());
    EXPECT_EQ(key->currentText(), "ST450");
    EXPECT_EQ(ConeBox(kConeTs)->Text(), "500.00");
    EXPECT_TRUE(ConeBox(kConeTs)->isVisible());
    EXPECT_FALSE(ConeBox(kConeTi)->isVisible());
    EXPECT_FALSE(ConeBox(kConeLc)->isVisible());

    Choose(type, "0 - with hydraulic arrangements");
    EXPECT_FALSE(key->isEnabled());
    EXPECT_EQ(key->currentIndex(), -1);
    EXPECT_EQ(Cone().WithLockKey, kTrue);
    EXPECT_EQ(Cone().WithKey, kFalse);
    Choose(type, "1 - with key");
    EXPECT_TRUE(key->isEnabled());
    EXPECT_EQ(key->currentText(), "ST450");
    EXPECT_EQ(Cone().WithKey, kTrue);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Cone data changes");
}

TEST_F(CouplingFormTest, ConeValuesAreStoredAsOneUndoStepEach)
{
    OpenCoupling("spade_container_200m.rud");
    TypeInto(ConeBox(kConeTn), "185");
    EXPECT_EQ(Cone().Tn, 185);
    EXPECT_EQ(UndoLabel, "Cone data changes");
    EXPECT_EQ(UndoCopy.RudderData.Coupling.Cone.Tn, 170);

    // An emptied box stores 0; a minus sign is not taken.
    TypeInto(ConeBox(kConeDg), "");
    EXPECT_EQ(Cone().Dg, 0);
    EXPECT_EQ(ConeBox(kConeDg)->Text(), "0.00");
    TypeInto(ConeBox(kConeDn), "-5");
    EXPECT_EQ(Cone().Dn, 5);

    // Enter walks the panel in its order.
    TypeInto(ConeBox(kConeDu), "990");
    EXPECT_EQ(Cone().DStoCou, 990);
    EXPECT_EQ(QApplication::focusWidget(), ConeBox(kConeD0));
}

TEST_F(CouplingFormTest, InformationIconsExplainTheirValue)
{
    OpenCoupling("spade_container_200m.rud");
    Control<QToolButton>("PIC_dU_Info")->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Stock diameter above cone coupling");
    EXPECT_EQ(boxes[0].title, "Zodoze - Cone Coupling");
    EXPECT_EQ(boxes[0].icon, MsgIcon::Information);
    Control<QToolButton>("PIC_dE_Info")->click();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].text.startsWith("Minimum outer dimension"));
}

TEST_F(CouplingFormTest, CircularGeometryEmptiesTheNodeTableUntilUndo)
{
    OpenCoupling("semispade_cargo_120m.rud");
    EXPECT_TRUE(Tabs()->isVisible());
    EXPECT_FALSE(Control<QGroupBox>("FR_Coupl_Geo")->isVisible());
    EXPECT_TRUE(Graph(kGraphBlade)->isVisible()) << "the flange is drawn beside the form";
    EXPECT_FALSE(Graph(kGraphFixedPicture)->isVisible());
    ASSERT_EQ(Flange().FlangeNodes.UBound(), 9);
    EXPECT_EQ(VisibleRows(Nodes()), 5);
    EXPECT_TRUE(Nodes()->ScrollBar()->isVisible());
    EXPECT_EQ(Nodes()->ScrollBar()->maximum(), 5);
    EXPECT_FALSE(Control<Valuna>("FTX_Dia")->isEnabled());

    Choose(List("CB_Geo"), "2 - circular");
    EXPECT_EQ(VisibleRows(Nodes()), 0);
    EXPECT_FALSE(Nodes()->ScrollBar()->isVisible());
    EXPECT_FALSE(Nodes()->AddButton()->isEnabled());
    EXPECT_FALSE(Nodes()->DeleteButton()->isEnabled());
    EXPECT_TRUE(Control<Valuna>("FTX_Dia")->isEnabled());
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Flange data changes");

    Action("ME_EditUndo")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Flange().FlangeNodes.UBound(), 9);
    EXPECT_EQ(List("CB_Geo")->currentText(), "1 - polygon");
    EXPECT_EQ(VisibleRows(Nodes()), 5);
}

TEST_F(CouplingFormTest, NodeCellsAddAndTabAfterTheWeldingList)
{
    OpenCoupling("semispade_cargo_120m.rud");
    const TY_PointUV second = Flange().FlangeNodes(2);
    TypeInto(Nodes()->Row(2)->Cell(CT_X), "0.5");
    EXPECT_EQ(Flange().FlangeNodes(2), (TY_PointUV{0.5f, second.v}));
    EXPECT_EQ(UndoLabel, "Flange data changes");

    Nodes()->AddButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(Flange().FlangeNodes.UBound(), 10);
    EXPECT_EQ(Flange().CurFlangeNode, 3);
    EXPECT_EQ(Flange().FlangeNodes(3), Flange().FlangeNodes(2));
    EXPECT_EQ(UndoLabel, "Nodes flange data changes");

    List("CB_FlWeld")->setFocus();
    QTest::keyClick(List("CB_FlWeld"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Nodes()->Row(1)->Cell(CT_X));

    // A polygon without nodes: back to the material.
    Choose(List("CB_Geo"), "2 - circular");
    Choose(List("CB_Geo"), "1 - polygon");
    EXPECT_EQ(VisibleRows(Nodes()), 0);
    EXPECT_TRUE(Nodes()->AddButton()->isEnabled());
    List("CB_FlWeld")->setFocus();
    QTest::keyClick(List("CB_FlWeld"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), List("CB_FlangeMat"));
}

TEST_F(CouplingFormTest, BoltRowsShowBothFormsAndKeepTheCircleOnlyWhenTheFormChanges)
{
    OpenCoupling("semispade_cargo_120m.rud");
    OpenBoltsPage();
    EXPECT_EQ(Bolts().CurBolt, 1) << "the page opens on its first bolt";
    RunWizard([](FM_BoltWizard* wizard) {
        TypeInto(wizard->BoltCountBox(), "4");
        TypeInto(wizard->StartAngleBox(), "0");
        TypeInto(wizard->DiameterBox(), "0.5");
        EXPECT_EQ(QApplication::focusWidget(), wizard->OkButton()) << "Enter in the diameter goes to OK";
        wizard->OkButton()->click();
    });
    ASSERT_EQ(Bolts().Nodexy.UBound(), 4);
    EXPECT_EQ(Bolts().BoltsByCount, kTrue);
    EXPECT_EQ(Bolts().CurBolt, 0);
    EXPECT_EQ(VisibleRows(BoltTable()), 4);
    // Bolt 2 at 90 degrees: its row shows both forms, the polar pair open.
    EXPECT_EQ(BoltRow(2)->ListIndex(), 1);
    EXPECT_EQ(BoltRow(2)->Cell(CT_X)->Text(), "0.000");
    EXPECT_EQ(BoltRow(2)->Cell(CT_Y)->Text(), "0.250");
    EXPECT_EQ(BoltRow(2)->Cell(CT_Z)->Text(), "0.250");
    EXPECT_EQ(BoltRow(2)->Cell(CT_TH)->Text(), "90.000");
    EXPECT_FALSE(BoltRow(2)->Cell(CT_X)->isEnabled());
    EXPECT_TRUE(BoltRow(2)->Cell(CT_Z)->isEnabled());

    BoltRow(2)->List()->setCurrentIndex(0);  // "XY"
    QApplication::processEvents();
    EXPECT_EQ(Bolts().PolarCoordinates(2), kFalse);
    EXPECT_EQ(Bolts().BoltsByCount, kTrue) << "the bolt has not moved";
    EXPECT_TRUE(BoltRow(2)->Cell(CT_X)->isEnabled());

    TypeInto(BoltRow(3)->Cell(CT_Z), "0.3");
    EXPECT_NEAR(Bolts().Nodexy(3).u, -0.3f, 1e-6);
    EXPECT_EQ(Bolts().BoltsByCount, kFalse);
    EXPECT_EQ(UndoLabel, "Flange data changes");
}

TEST_F(CouplingFormTest, WizardTakesAWholeCountAndAddKeepsTheCircle)
{
    OpenCoupling("semispade_cargo_120m.rud");
    OpenBoltsPage();
    RunWizard([](FM_BoltWizard* wizard) {
        TypeInto(wizard->BoltCountBox(), "150");
        EXPECT_EQ(Bolts().BoltsNb, 100);
        // A count takes no decimal point: "2.5" types as 25.
        TypeInto(wizard->BoltCountBox(), "2.5");
        EXPECT_EQ(Bolts().BoltsNb, 25);
        TypeInto(wizard->BoltCountBox(), "2");
        EXPECT_EQ(Bolts().BoltsNb, 2);
        EXPECT_EQ(wizard->BoltCountBox()->Text(), "2");
        wizard->CancelButton()->click();
    });
    EXPECT_EQ(Bolts().Nodexy.UBound(), 8) << "Cancel keeps the bolts";
    EXPECT_EQ(Bolts().BoltsNb, 2) << "and the values committed";

    RunWizard([](FM_BoltWizard* wizard) {
        EXPECT_EQ(wizard->BoltCountBox()->Text(), "2") << "shown again";
        TypeInto(wizard->BoltCountBox(), "4");
        TypeInto(wizard->DiameterBox(), "0.5");
        wizard->OkButton()->click();
    });
    ASSERT_EQ(Bolts().Nodexy.UBound(), 4);
    BoltTable()->AddButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(Bolts().Nodexy.UBound(), 5);
    EXPECT_EQ(Bolts().NodeRT(4).v, 90 * 3 + Bolts().StartAngle);
    EXPECT_EQ(Bolts().CurBolt, 5);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Bolts data changes");
}

TEST_F(CouplingFormTest, PickedBoltBringsItsPageAndRow)
{
    OpenCoupling("semispade_cargo_120m.rud");
    ASSERT_EQ(Tabs()->currentIndex(), FM_Coupling::kFlangePage);
    SetCurrentBolt(7);
    Form()->ShowPickedItem(kBolt, 7);
    QApplication::processEvents();
    EXPECT_EQ(Tabs()->currentIndex(), FM_Coupling::kBoltsPage);
    EXPECT_EQ(Bolts().CurBolt, 7);
    ASSERT_NE(BoltTable()->CurrentRow(), nullptr);
    EXPECT_EQ(BoltTable()->CurrentRow()->Ind(), 7);
    EXPECT_TRUE(BoltTable()->CurrentRow()->isAncestorOf(QApplication::focusWidget()));

    SetCurrentFlangeNode(8);
    Form()->ShowPickedItem(kFlangeNode, 8);
    QApplication::processEvents();
    EXPECT_EQ(Tabs()->currentIndex(), FM_Coupling::kFlangePage);
    EXPECT_EQ(Nodes()->CurrentRow()->Ind(), 8);
}

TEST_F(CouplingFormTest, ComputationsKeyFlagReachesTheShownKeyList)
{
    OpenCoupling("semispade_bulk_180m.rud");
    ASSERT_TRUE(List("CB_KeyMat")->isEnabled());
    // A run sets the key flag from the type stored meanwhile and has the
    // window show it.
    Cone().WithLockKey = kTrue;
    window->AffectConeKeyVals();
    EXPECT_EQ(Cone().WithKey, kFalse);
    EXPECT_FALSE(List("CB_KeyMat")->isEnabled());
    EXPECT_TRUE(UndoLabel.isEmpty()) << "showing the key is no edit";
}
