// The stock coupling form in the real window: the cone panel by rule set and
// cone type beside the cone picture; the flange with its contour nodes and
// the bolts beside the drawing; the dialog that generates a circle of bolts;
// each edit one undo step.
#include "ForeignIconTheme.h"
#include "MainWindowFixture.h"

#include "graphics/MessageIcons.h"

#include "../InputFormArea.h"

#include "core/CodeTables.h"
#include "forms/FM_BoltWizard.h"
#include "forms/FM_Coupling.h"
#include "forms/PagedGrid.h"
#include "kernel/CouplingEdits.h"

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

    // A saved file without the lines a save stamps (who saved it, and when).
    static QByteArray WithoutSaveStamp(const QByteArray& saved)
    {
        QList<QByteArray> lines = saved.split('\n');
        lines.removeIf([](const QByteArray& line) { return line.startsWith("* User") || line.startsWith("* Login"); });
        return lines.join('\n');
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
    EXPECT_EQ(window->findChild<QTabWidget*>("SSTabFlange"), nullptr) << "no flange pages for a cone";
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

// A rule set outside 0 to 3 (a file may hold one) sizes no cone length: the
// cone shows neither ti and lc nor tS, as the pintles and the pages do.
TEST_F(CouplingFormTest, AnUnknownRuleSetShowsNoConeLength)
{
    OpenCoupling("spade_container_200m.rud");
    Project.ShipData.RuleSet = 4;
    Form()->RefreshControls();
    EXPECT_FALSE(ConeBox(kConeTi)->isVisible());
    EXPECT_FALSE(ConeBox(kConeLc)->isVisible());
    EXPECT_FALSE(ConeBox(kConeTs)->isVisible());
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

// The form makes the panel of a coupling type when it first shows one:
// none for a type the project does not have.
TEST_F(CouplingFormTest, EachPanelIsMadeWhenItsCouplingTypeIsFirstShown)
{
    OpenCoupling("semispade_cargo_120m.rud");
    ASSERT_EQ(window->findChild<QGroupBox*>("FR_Coupl_Geo"), nullptr);

    ChooseObject(1);
    Project.RudderData.eCouplingType = codes::kCone;
    ChooseObject(8);
    QApplication::processEvents();
    EXPECT_TRUE(Control<QGroupBox>("FR_Coupl_Geo")->isVisible());
    EXPECT_FALSE(Tabs()->isVisible());
    EXPECT_TRUE(Graph(kGraphFixedPicture)->isVisible());

    ChooseObject(1);
    Project.RudderData.eCouplingType = codes::kHorizontalFlange;
    ChooseObject(8);
    QApplication::processEvents();
    EXPECT_TRUE(Tabs()->isVisible());
    EXPECT_FALSE(Control<QGroupBox>("FR_Coupl_Geo")->isVisible());
    EXPECT_TRUE(UndoLabel.isEmpty()) << "showing is no edit";
}

TEST_F(CouplingFormTest, ConeValuesAreStoredAsOneUndoStepEach)
{
    OpenCoupling("spade_container_200m.rud");
    TypeInto(ConeBox(kConeTn), "185");
    EXPECT_EQ(Cone().Tn, 185);
    EXPECT_EQ(UndoLabel, "Cone data changes");
    EXPECT_EQ(UndoCopy.RudderData.Coupling.Cone.Tn, 170);

    // An emptied box is refused and keeps its value; a minus sign, once
    // dropped so that -5 stored 5, reaches the size's check and is refused.
    const Single dg = Cone().Dg;
    TypeInto(ConeBox(kConeDg), "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("cannot be left empty")) << boxes[0].text.toStdString();
    EXPECT_EQ(Cone().Dg, dg);
    EXPECT_NE(ConeBox(kConeDg)->Text(), "");
    const Single dn = Cone().Dn;
    TypeInto(ConeBox(kConeDn), "-5");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "dn of the cone coupling must be a number from 0 to 10 000 mm.");
    EXPECT_EQ(Cone().Dn, dn);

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

// The information icons are the program's own, whatever icon theme the
// desktop offers: the form's first show does not search it.
TEST_F(CouplingFormTest, InformationIconsAreTheProgramsWhateverTheDesktopsTheme)
{
    const ForeignIconTheme theme;
    ASSERT_TRUE(ForeignIconTheme::Offers("dialog-information"));
    OpenCoupling("spade_container_200m.rud");
    const QImage programs = MessageIcon(MsgIcon::Information).pixmap(16, 16).toImage();
    for (const char* name : {"PIC_dU_Info", "PIC_dE_Info"})
        EXPECT_EQ(Control<QToolButton>(name)->icon().pixmap(16, 16).toImage(), programs) << name;
}

TEST_F(CouplingFormTest, CircularGeometryEmptiesTheNodeTableUntilUndo)
{
    OpenCoupling("semispade_cargo_120m.rud");
    EXPECT_TRUE(Tabs()->isVisible());
    EXPECT_EQ(window->findChild<QGroupBox*>("FR_Coupl_Geo"), nullptr) << "no cone panel for a flange";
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
        // The dialog's own focus: the desktop may not have activated it yet.
        EXPECT_EQ(wizard->focusWidget(), wizard->OkButton()) << "Enter in the diameter goes to OK";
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

// A bolt's angle keeps to two turns either way, which every angle of a
// generated circle keeps to: beyond it the single the file keeps shows
// digits never typed, and puts the bolt elsewhere than the angle says. An
// angle within it puts the bolt where it says, and the file keeps it so.
TEST_F(CouplingFormTest, ABoltAngleBeyondTwoTurnsIsRefusedAndAnAngleWithinIsKept)
{
    OpenCoupling("semispade_cargo_120m.rud");
    OpenBoltsPage();
    RunWizard([](FM_BoltWizard* wizard) {
        TypeInto(wizard->BoltCountBox(), "4");
        TypeInto(wizard->StartAngleBox(), "0");
        TypeInto(wizard->DiameterBox(), "0.5");
        wizard->OkButton()->click();
    });
    ASSERT_EQ(BoltRow(2)->ListIndex(), 1) << "bolt 2 is given by radius and angle";
    const TY_Bolts before = Bolts();
    for (const char* typed : {"1E+09", "123456789012345678901234567890", "720.5", "-800"}) {
        SCOPED_TRACE(typed);
        boxes.clear();
        TypeInto(BoltRow(2)->Cell(CT_TH), QString::fromLatin1(typed));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().text, "Alpha of bolt 2 must be a number from -720 to 720 degrees.");
        EXPECT_EQ(BoltRow(2)->Cell(CT_TH)->Text(), "90.000");
    }
    EXPECT_TRUE(Bolts().NodeRT == before.NodeRT && Bolts().Nodexy == before.Nodexy);

    TypeInto(BoltRow(2)->Cell(CT_TH), "-90");
    EXPECT_EQ(Bolts().NodeRT(2), (TY_PointUV{0.25f, -90}));
    EXPECT_EQ(Bolts().Nodexy(2), (TY_PointUV{0, -0.25f}));
    SaveAndOpenAgain();
    EXPECT_EQ(Bolts().NodeRT(2), (TY_PointUV{0.25f, -90}));
    EXPECT_EQ(Bolts().Nodexy(2), (TY_PointUV{0, -0.25f}));
    OpenBoltsPage();
    EXPECT_EQ(BoltRow(2)->Cell(CT_TH)->Text(), "-90.000");
    EXPECT_EQ(BoltRow(2)->Cell(CT_Y)->Text(), "-0.250");
}

// The file keeps no circle: after Open the dialog reads it off the bolts,
// Cancel changes nothing, and OK without a change stores nothing (it once
// stacked them all at the axis, and later moved them in their last digits
// from the rounded values shown). A new circle, then Add, keeps the
// circle's pitch.
TEST_F(CouplingFormTest, WizardOpensOnTheCircleOfTheBoltsAndAddKeepsIt)
{
    OpenCoupling("semispade_cargo_120m.rud");
    OpenBoltsPage();
    const TY_Bolts before = Bolts();
    RunWizard([](FM_BoltWizard* wizard) {
        EXPECT_EQ(wizard->BoltCountBox()->Text(), "8");
        EXPECT_EQ(wizard->StartAngleBox()->Text(), "22.45");
        EXPECT_EQ(wizard->DiameterBox()->Text(), "0.660");
        TypeInto(wizard->DiameterBox(), "0.7");
        wizard->CancelButton()->click();
    });
    EXPECT_TRUE(Bolts().Nodexy == before.Nodexy && Bolts().NodeRT == before.NodeRT) << "Cancel keeps the bolts";
    EXPECT_TRUE(UndoLabel.isEmpty()) << "and records nothing";

    RunWizard([](FM_BoltWizard* wizard) {
        EXPECT_EQ(wizard->DiameterBox()->Text(), "0.660") << "the bolts' circle again";
        wizard->OkButton()->click();
    });
    EXPECT_TRUE(Bolts().Nodexy == before.Nodexy && Bolts().NodeRT == before.NodeRT &&
                Bolts().PolarCoordinates == before.PolarCoordinates)
        << "OK on the circle the bolts form keeps them as they are";
    EXPECT_TRUE(UndoLabel.isEmpty()) << "and records nothing";
    EXPECT_FALSE(IsModified);

    RunWizard([](FM_BoltWizard* wizard) {
        TypeInto(wizard->BoltCountBox(), "4");
        TypeInto(wizard->DiameterBox(), "0.5");
        wizard->OkButton()->click();
    });
    ASSERT_EQ(Bolts().Nodexy.UBound(), 4);
    BoltTable()->AddButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(Bolts().Nodexy.UBound(), 5);
    // The start angle left as shown keeps the bolts' own, not its rounded
    // text.
    EXPECT_EQ(Bolts().StartAngle, BoltCircleValuesOf(before).startAngle);
    EXPECT_FLOAT_EQ(Bolts().NodeRT(4).v, 90 * 3 + Bolts().StartAngle);
    EXPECT_EQ(Bolts().CurBolt, 5);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Bolts data changes");
}

// Bolts that lie on no circle: the dialog shows their number alone. A value
// its field does not take is refused as its box delivers it, with what the
// box made of the typing, and the box shows the value before; OK refuses
// values that give no circle with a message and stays open; the bolts stay
// where they are.
TEST_F(CouplingFormTest, WizardRefusesValuesThatGiveNoCircle)
{
    OpenCoupling("semispade_cargo_120m.rud");
    OpenBoltsPage();
    TypeInto(BoltRow(1)->Cell(CT_X), "0.4");
    const TY_Bolts before = Bolts();
    const QString undo = UndoLabel;
    RunWizard([this](FM_BoltWizard* wizard) {
        EXPECT_EQ(wizard->BoltCountBox()->Text(), "8");
        EXPECT_EQ(wizard->StartAngleBox()->Text(), "");
        EXPECT_EQ(wizard->DiameterBox()->Text(), "");
        const QString count = QStringLiteral("Number of bolts must be a whole number from 1 to 100.");
        const QString diameter = QStringLiteral("Bolts arrangement diameter must be a number above 0 and at most "
                                                "1 000 m.");
        const struct {
            Valuna* box;
            const char* typed;
            QString message;
        } refused[] = {
            {wizard->BoltCountBox(), "0", count},
            {wizard->BoltCountBox(), "150", count},
            // A point and a sign reach the boxes: 2.5 once gave 25 bolts and
            // -1 a circle of 1 m.
            {wizard->BoltCountBox(), "2.5", count},
            {wizard->DiameterBox(), "-1", diameter},
            {wizard->DiameterBox(), "0", diameter},
            {wizard->DiameterBox(), "0.0004", diameter + " The field keeps 3 decimals: 0.0004 was rounded to 0.000."},
            // Far from 0 the angles of a single stack the bolts.
            {wizard->StartAngleBox(), "1e9",
             "Start angle between the center of the first bolt and 0x axis must be a number from -360 to 360 "
             "degrees."},
        };
        for (const auto& c : refused) {
            SCOPED_TRACE(c.typed);
            const QString shown = c.box->Text();
            boxes.clear();
            TypeInto(c.box, QString::fromLatin1(c.typed));
            ASSERT_EQ(boxes.size(), 1u) << c.message.toStdString();
            EXPECT_EQ(boxes.front().text, c.message);
            EXPECT_EQ(c.box->Text(), shown) << "the value before";
        }

        // The values each box takes, which give no circle.
        const struct {
            const char* angle;
            const char* diameter;
            QString message;
        } noCircle[] = {
            {"0", "", diameter},
            {"0", "0.002",
             "The bolts arrangement diameter is too small for 8 bolts: they would lie less than 1 mm apart. "
             "A diameter of 0.008 m or more keeps them apart."},
        };
        for (const auto& c : noCircle) {
            boxes.clear();
            TypeInto(wizard->StartAngleBox(), QString::fromLatin1(c.angle));
            if (*c.diameter)
                TypeInto(wizard->DiameterBox(), QString::fromLatin1(c.diameter));
            ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
            wizard->OkButton()->click();
            ASSERT_EQ(boxes.size(), 1u) << c.message.toStdString();
            EXPECT_EQ(boxes.front().text, c.message);
            EXPECT_TRUE(wizard->isVisible()) << "the dialog stays open";
        }
        wizard->CancelButton()->click();
    });
    EXPECT_TRUE(Bolts().Nodexy == before.Nodexy && Bolts().NodeRT == before.NodeRT);
    EXPECT_EQ(UndoLabel, undo);

    SaveAndOpenAgain();
    EXPECT_TRUE(Bolts().Nodexy == before.Nodexy) << "the saved file holds the bolts as they were";
}

// OK on the circle the wizard opened with leaves the saved file as it was:
// it once rewrote bolt coordinates in their seventh digit.
TEST_F(CouplingFormTest, WizardOkWithTheValuesItOpenedWithLeavesTheFileAsItWas)
{
    OpenCoupling("semispade_cargo_120m.rud");
    QFile fixture(PathSettings.CurrentDB);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    fixture.close();
    OpenBoltsPage();
    RunWizard([](FM_BoltWizard* wizard) { wizard->OkButton()->click(); });
    EXPECT_EQ(WithoutSaveStamp(SaveAndOpenAgain()), WithoutSaveStamp(original));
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

TEST_F(CouplingFormTest, TheKeyListFollowsTheLockKey)
{
    OpenCoupling("semispade_bulk_180m.rud");
    ASSERT_TRUE(List("CB_KeyMat")->isEnabled());
    const Boolean held = Cone().WithKey;
    // The key list follows the lock key stored meanwhile, whatever key flag
    // the record keeps.
    Cone().WithLockKey = kTrue;
    window->AffectConeKeyVals();
    EXPECT_FALSE(List("CB_KeyMat")->isEnabled());
    EXPECT_TRUE(UndoLabel.isEmpty()) << "showing the key is no edit";

    // The form shows the key by the cone's type and leaves the flag as the
    // record holds it.
    Cone().WithLockKey = kFalse;
    window->AffectConeKeyVals();
    EXPECT_TRUE(List("CB_KeyMat")->isEnabled());
    EXPECT_EQ(Cone().WithKey, held);
}

// A coupling part without a material shows a list without a choice and
// keeps none, however often the form is shown; a choice is one edit.
TEST_F(CouplingFormTest, APartWithoutAMaterialShowsNoChoiceUntilOneIsChosen)
{
    ASSERT_FALSE(Start('"' + CopyFixture("semispade_cargo_120m.rud") + '"'));
    Flange().iMat = 0;
    Bolts().iMat = 0;
    Cone().iMAt = 0;
    Cone().iKeyMat = 0;
    ChooseObject(8);
    OpenBoltsPage();
    window->RefreshActiveForm();
    for (const Long material : {Flange().iMat, Bolts().iMat, Cone().iMAt, Cone().iKeyMat})
        EXPECT_EQ(material, 0);
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_EQ(List("CB_FlangeMat")->currentIndex(), -1);
    EXPECT_EQ(List("CB_BoltMat")->currentIndex(), -1);

    Choose(List("CB_FlangeMat"), List("CB_FlangeMat")->itemText(1));
    EXPECT_EQ(Flange().iMat, 2);
    EXPECT_EQ(Bolts().iMat, 0);
    EXPECT_EQ(Cone().iMAt, 0);
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Flange().iMat, 0);
    EXPECT_EQ(List("CB_FlangeMat")->currentIndex(), -1);
}
