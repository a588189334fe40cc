// The horn-section form in the real window, beside the section drawing
// window: the horn's data by rudder type, the section list with add, copy
// and delete and Undo, the direct-calculation link following a deletion,
// the node and web tables with the mistyping check, and the sketch that
// highlights the section chosen.
#include "SectionFormFixture.h"

#include "DrawingPixels.h"

#include "../InputFormArea.h"
#include "../PictureBox.h"
#include "../SectionDrawingWindow.h"

#include "core/DisplayNames.h"
#include "forms/FM_HornSec.h"
#include "forms/PagedGrid.h"
#include "forms/UC_Grid.h"
#include "kernel/ProjectOpening.h"
#include "graphics/tests/GraphicsFixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

class HornSectionFormTest : public SectionFormFixture {
protected:
    HornSectionFormTest() : SectionFormFixture("FM_HornSec") {}

    void OpenHorn(const QString& fixture) { OpenForm(fixture, 6); }

    FM_HornSec* Form() const { return window->findChild<FM_HornSec*>("FM_HornSec"); }

    static TY_HornData& Horn() { return Project.RudderData.Horn; }
};

}  // namespace

TEST_F(HornSectionFormTest, TheListAndTheBearingRowsOfARudderWithAPintleBearing)
{
    OpenHorn("semispade_bulk_180m.rud");
    const QStringList sections = Items(List("CB_Sec"));
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[0], "S 1 - Horn section 1.20 m above the pintle");
    EXPECT_EQ(sections[3], "S 4 - Horn side wall");
    EXPECT_EQ(List("CB_Sec")->currentIndex(), 0);
    EXPECT_EQ(AccessibleLabel(Box("TX_LowerBear")), "Z at mid-height of Pintle bearing (*)");
    EXPECT_EQ(Box("TX_LowerBear")->Text(), "3.625");
    EXPECT_FALSE(Box("TX_UpperBear")->isVisible());
    EXPECT_EQ(Box("TX_Main_1")->Text(), "4.900");
    EXPECT_EQ(Own<QLabel>("LB_Title")->text(), "Horizontal horn section");
    EXPECT_EQ(Box("TX_Name")->Text(), "Horn section 1.20 m above the pintle");
    EXPECT_EQ(Box("TX_X_0")->Text(), "1.200");
    EXPECT_EQ(AccessibleLabel(Box("TX_X_0")), "Z location of section from the mid-height of bearing");
    EXPECT_TRUE(Pages()->isTabVisible(FM_HornSec::kNodesPage));
    EXPECT_EQ(Pages()->tabText(FM_HornSec::kNodesPage), "Nodes");

    // The vertical section: its curves, and no X origin.
    ChooseSection(4);
    EXPECT_EQ(Own<QLabel>("LB_Title")->text(), "Vertical horn section");
    EXPECT_EQ(Pages()->tabText(FM_HornSec::kNodesPage), "External curve");
    EXPECT_EQ(Pages()->tabText(FM_HornSec::kWebsPage), "Internal curve");
    EXPECT_FALSE(Box("TX_X_1")->isVisible());
    Pages()->setCurrentIndex(FM_HornSec::kNodesPage);
    EXPECT_TRUE(Nodes()->Row(5)->isVisible());
    EXPECT_FALSE(Nodes()->Row(2)->Cell(CT_TH)->isVisible());
    EXPECT_FALSE(Nodes()->AddButton()->isEnabled());
    EXPECT_EQ(Nodes()->Row(3)->Y(), 4.6f);

    // The drawing beside the form shows the section and the levels.
    auto* drawing = dynamic_cast<FM_Graph_Type2*>(window->FormArea()->Graph(kGraphSection));
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->isVisible());
}

// The form is filled after its drawing window is first laid out: the bearing
// caption the rudder type names must not change the form's width, else both
// drawings are made a second time at the new size.
TEST_F(HornSectionFormTest, TheFirstShowDrawsEachDrawingOnce)
{
    OpenHorn("semispade_bulk_ice_225m.rud");
    QApplication::processEvents();
    auto* drawing = dynamic_cast<FM_Graph_Type2*>(window->FormArea()->Graph(kGraphSection));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->Maxi()->DrawingsMade(), 1);
    EXPECT_EQ(drawing->Mini()->DrawingsMade(), 1);
}

// A horizontal section without a material shows none: the list offers no
// choice that the section does not hold.
TEST_F(HornSectionFormTest, ASectionWithoutAMaterialShowsNoChoice)
{
    OpenHorn("semispade_bulk_180m.rud");
    EXPECT_EQ(List("CB_Mat")->currentIndex(), int(Horn().HornSectH(1).iMat) - 1);
    Horn().HornSectH(1).iMat = 0;
    ChooseObject(1);
    ChooseObject(6);
    EXPECT_EQ(List("CB_Mat")->currentIndex(), -1);
    EXPECT_EQ(Horn().HornSectH(1).iMat, 0);
}

TEST_F(HornSectionFormTest, TheUpperHornBearingIsEditedForTypeFour)
{
    OpenHorn("semispade_cargo_120m.rud");
    ASSERT_TRUE(Box("TX_UpperBear")->isVisible());
    EXPECT_TRUE(Box("TX_UpperBear")->isEnabled());
    EXPECT_EQ(Box("TX_UpperBear")->Text(), "3.725");
    EXPECT_EQ(AccessibleLabel(Box("TX_LowerBear")), "Z at mid-height of Lower bearing (*)");
    TypeInto(Box("TX_UpperBear"), "3.8");
    EXPECT_EQ(Horn().ZMidHornUp, 3.8f);
}

TEST_F(HornSectionFormTest, HornDataAfterAComputationIsAnUndoStepThatSwitchesTheResultsOff)
{
    OpenHorn("semispade_bulk_180m.rud");
    WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
        dialog->findChild<QPushButton*>("BT_Checkall")->click();
        dialog->findChild<QPushButton*>("BT_Compute")->click();
    });
    Action("SS_RUN_0")->trigger();
    // The run updated the horn spring it takes from its section: saved, the
    // project has no change left.
    Action("ME_Save")->trigger();
    ASSERT_TRUE(Action("ME_PrintResult")->isEnabled());
    ASSERT_FALSE(window->windowTitle().contains(" *"));

    TypeInto(Box("TX_Main_1"), "5.0");
    EXPECT_EQ(Horn().d, 5.0f);
    EXPECT_EQ(Horn().e, 1.1f) << "e is kept";
    EXPECT_TRUE(window->windowTitle().contains(" *"));
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Horn data changes");
    EXPECT_FALSE(Action("ME_PrintResult")->isEnabled());

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Box("TX_Main_1")->Text(), "4.900");

    // A value no horn can have is refused with a message.
    boxes.clear();
    TypeInto(Box("TX_Main_2"), "-1");
    EXPECT_EQ(Horn().e, 1.1f);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Box("TX_Main_2")->Text(), "1.100");
}

TEST_F(HornSectionFormTest, AddCopyAndAClearedName)
{
    OpenHorn("semispade_bulk_180m.rud");
    Form()->AddSectionMenu()->actions().first()->trigger();
    ASSERT_EQ(List("CB_Sec")->count(), 5);
    EXPECT_EQ(List("CB_Sec")->currentText(), "S 5 - To be entered");
    EXPECT_EQ(Pages()->currentIndex(), FM_HornSec::kSectionDataPage);
    EXPECT_EQ(Box("TX_Name")->Text(), "To be entered");
    EXPECT_FALSE(Form()->AddSectionMenu()->actions().last()->isEnabled());
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(List("CB_Sec")->count(), 4);

    ChooseSection(1);
    Button("BT_CopySec")->click();
    ASSERT_EQ(Horn().HornSectH.UBound(), 4);
    EXPECT_EQ(List("CB_Sec")->currentText(), "S 5 - Copy of 'Horn section 1.20 m above the pintle'");
    EXPECT_EQ(Box("TX_Name")->Text(), "Copy of 'Horn section 1.20 m above the pintle'");
    EXPECT_EQ(Horn().HornSectH(4).Nodes.UBound(), 10);
    EXPECT_EQ(Horn().HornSectH(4).Thick.UBound(), 9);
    EXPECT_EQ(Horn().HornSectH(4).WebPos.UBound(), 2);

    ChooseSection(4);
    Button("BT_CopySec")->click();
    ASSERT_EQ(Horn().HornSectV.UBound(), 2);
    EXPECT_EQ(Own<QLabel>("LB_Title")->text(), "Vertical horn section");
    EXPECT_EQ(Horn().HornSectV(2).Nodes.UBound(), 5);
    EXPECT_EQ(Horn().HornSectV(2).Webs.UBound(), 2);

    ChooseSection(3);
    TypeInto(Box("TX_Name"), "");
    EXPECT_EQ(RecordText(Horn().HornSectH(3).Name), "Section nb. 3");
    EXPECT_EQ(List("CB_Sec")->itemText(2), "S 3 - Section nb. 3");
}

TEST_F(HornSectionFormTest, TheHornSpringsLinkFollowsADeletion)
{
    OpenHorn("semispade_bulk_180m.rud");
    const TY_BeamLink& spring = Project.RudderData.DC.HornBeam;
    ASSERT_EQ(spring.idSec, 2);
    struct Case {
        int position;
        Long idSec;
        Boolean linked;
    };
    for (const Case& c : {Case{1, 1, kTrue}, Case{2, 0, kFalse}, Case{4, 2, kTrue}}) {
        SCOPED_TRACE(c.position);
        ChooseSection(c.position);
        Button("BT_DelSec")->click();
        EXPECT_EQ(List("CB_Sec")->count(), 3);
        EXPECT_EQ(spring.idSec, c.idSec);
        EXPECT_EQ(spring.isLink, c.linked);
        Action("ME_EditUndo")->trigger();
        EXPECT_EQ(spring.idSec, 2);
    }
}

TEST_F(HornSectionFormTest, TheNodeTableShowsTheSegmentThicknessesFromTheSecondNode)
{
    OpenHorn("semispade_bulk_180m.rud");
    Pages()->setCurrentIndex(FM_HornSec::kNodesPage);
    EXPECT_EQ(Horn().HornSectH(1).CurNode, 1) << "the page opens on its first node";
    EXPECT_TRUE(Nodes()->ScrollBar()->isVisible());
    EXPECT_EQ(Nodes()->ScrollBar()->maximum(), 6);
    EXPECT_FALSE(Nodes()->Row(1)->Cell(CT_TH)->isVisible());
    EXPECT_EQ(Nodes()->Row(3)->Cell(CT_TH)->Text(), "33.000");
    EXPECT_EQ(Nodes()->Row(4)->Cell(CT_TH)->Text(), "28.000");
    EXPECT_EQ(AccessibleText(Nodes()->Row(3)->Cell(CT_TH), QAccessible::Name), "Thickness (mm) of node 3");
}

TEST_F(HornSectionFormTest, AMistypedNodeIsRefusedAndShowsTheStoredValues)
{
    OpenHorn("semispade_bulk_180m.rud");
    ChooseSection(2);
    Pages()->setCurrentIndex(FM_HornSec::kNodesPage);
    UC_Grid* row = Nodes()->Row(4);
    row->FocusOnCell(1);
    ASSERT_EQ(Horn().HornSectH(2).CurNode, 4);
    const TY_PointUV stored = Horn().HornSectH(2).Nodes(4);
    TypeInto(row->Cell(CT_X), "1000.5");
    EXPECT_EQ(Errors()->currentText(), "Some mistyping has been made for node 4 of horizontal horn section S 2");
    EXPECT_EQ(Horn().HornSectH(2).Nodes(4), stored);
    EXPECT_EQ(row->X(), stored.u) << "the row shows the stored X again";
    EXPECT_EQ(row->Y(), stored.v);
    EXPECT_TRUE(UndoLabel.isEmpty());

    TypeInto(row->Cell(CT_X), "1000");
    EXPECT_EQ(Horn().HornSectH(2).Nodes(4).u, 1000);
    TypeInto(row->Cell(CT_Y), "500");
    EXPECT_EQ(Horn().HornSectH(2).Nodes(4).v, 500);
    EXPECT_EQ(UndoLabel, "Node section data changes");
}

TEST_F(HornSectionFormTest, InsertingAtNodeOneAndTheDownKeyOnTheLastWeb)
{
    OpenHorn("semispade_bulk_180m.rud");
    ChooseSection(2);
    Pages()->setCurrentIndex(FM_HornSec::kNodesPage);
    Nodes()->Row(1)->FocusOnCell(1);
    Nodes()->AddButton()->click();
    const TY_HornSectionH& section = Horn().HornSectH(2);
    ASSERT_EQ(section.Nodes.UBound(), 11);
    EXPECT_EQ(section.Nodes(1), section.Nodes(2));
    EXPECT_EQ(section.Thick(1), 0);
    EXPECT_EQ(section.CurNode, 2);
    EXPECT_EQ(UndoLabel, "Node section data changed");
    EXPECT_EQ(Nodes()->ArrowRow(), 2);

    Pages()->setCurrentIndex(FM_HornSec::kWebsPage);
    UC_Grid* last = Webs()->Row(2);
    last->FocusOnCell(1);
    ASSERT_EQ(section.CurWeb, 2);
    QTest::keyClick(last->Cell(CT_X), Qt::Key_Down);
    EXPECT_EQ(section.CurWeb, 2);
    EXPECT_EQ(Webs()->ArrowRow(), 2);
}

TEST_F(HornSectionFormTest, WithoutSectionsOnlyTheSectionDataPageRemainsAndItsFieldsAreOff)
{
    OpenHorn("semispade_bulk_180m.rud");
    for (int k = 0; k < 4; ++k)
        Button("BT_DelSec")->click();
    ASSERT_FALSE(Horn().SectionIndex.IsDim());
    EXPECT_EQ(List("CB_Sec")->count(), 0);
    EXPECT_FALSE(Pages()->isTabVisible(FM_HornSec::kNodesPage));
    EXPECT_FALSE(Pages()->isTabVisible(FM_HornSec::kWebsPage));
    for (const char* name : {"TX_Name", "TX_X_0", "TX_X_1"}) {
        EXPECT_FALSE(Box(name)->isEnabled()) << name;
        EXPECT_TRUE(Box(name)->Text().isEmpty()) << name;
    }
    EXPECT_FALSE(List("CB_Mat")->isEnabled());
    EXPECT_FALSE(Button("BT_DelSec")->isEnabled());
    EXPECT_FALSE(Button("BT_CopySec")->isEnabled());
    EXPECT_TRUE(Button("BT_AddSec")->isEnabled());

    // The first section added makes the pages come back.
    Form()->AddSectionMenu()->actions().first()->trigger();
    EXPECT_TRUE(Pages()->isTabVisible(FM_HornSec::kNodesPage));
    EXPECT_TRUE(Box("TX_Name")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Box("TX_Name"));
}

TEST_F(HornSectionFormTest, ANodePickedOnTheDrawingComesIntoItsTable)
{
    OpenHorn("semispade_bulk_180m.rud");
    Pages()->setCurrentIndex(FM_HornSec::kNodesPage);
    auto* drawing = dynamic_cast<FM_Graph_Type2*>(window->FormArea()->Graph(kGraphSection));
    ASSERT_NE(drawing, nullptr);
    drawing->RefreshGraphic();
    PictureBox* picture = drawing->Maxi();
    const TY_HornSectionH& section = Horn().HornSectH(1);
    const TY_PointUV node = section.Nodes(9);
    const QPointF at = PointerAt(picture->Picture(), node.u, node.v);
    const UserScale s = picture->Picture().Scale();
    const QPointF pixel((at.x() - s.ScaleLeft) / s.ScaleWidth * picture->width(),
                        (at.y() - s.ScaleTop) / s.ScaleHeight * picture->height());
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, pixel.toPoint());
    EXPECT_EQ(section.CurNode, 9);
    // Ten nodes, five rows: node 9 stands in row 4 of the last page.
    EXPECT_EQ(Nodes()->FirstShown(), 6);
    EXPECT_EQ(Nodes()->ArrowRow(), 4);
}

TEST_F(HornSectionFormTest, EnterWalksFromTheSectionsFieldsThroughTheHornDataToTheList)
{
    OpenHorn("semispade_cargo_120m.rud");
    Box("TX_Name")->setFocus();
    TypeInto(Box("TX_Name"), "Lower horn");
    EXPECT_EQ(QApplication::focusWidget(), List("CB_Mat"));
    Box("TX_X_1")->setFocus();
    TypeInto(Box("TX_X_1"), "2.35");
    EXPECT_EQ(QApplication::focusWidget(), Box("TX_X_0"));
    TypeInto(Box("TX_X_0"), "0.9");
    EXPECT_EQ(QApplication::focusWidget(), Box("TX_LowerBear"));
    Box("TX_Main_2")->setFocus();
    TypeInto(Box("TX_Main_2"), "0.85");
    EXPECT_EQ(QApplication::focusWidget(), List("CB_Sec"));
    EXPECT_EQ(RecordText(Horn().HornSectH(1).Name), "Lower horn");
}

// The section list counts the vertical sections too. With one between the
// horizontal ones, the section chosen in the list is the one highlighted
// on the horn sketch, and a vertical one highlights nothing and says so in
// the status panel.
TEST_F(HornSectionFormTest, TheSketchHighlightsTheSectionChosenInTheList)
{
    OpenHorn("semispade_bulk_180m.rud");
    // H1, H2, the side wall, then H3 (the horn root at 3.60 m).
    Horn().SectionIndex(3) = {1, kFalse};
    Horn().SectionIndex(4) = {3, kTrue};
    Form()->RefreshControls();
    const QStringList sections = Items(List("CB_Sec"));
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[2], "S 3 - Horn side wall");
    EXPECT_EQ(sections[3], "S 4 - Horn root 3.60 m above the pintle");

    auto* drawing = dynamic_cast<FM_Graph_Type2*>(window->FormArea()->Graph(kGraphSection));
    ASSERT_NE(drawing, nullptr);
    PictureBox* sketchBox = drawing->Mini();
    // The highlight's screen colour (entry 8), as the screen scheme made it
    // stand out on the white picture.
    const Long colour = TraceInfo.Colours.First(8);
    const QRgb highlight = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    // The longest run of highlighted pixels along the rows about a level
    // (z in m), or along any row of the sketch: a level line, not the
    // upright of the current level's dimension.
    const auto highlightedRun = [sketchBox, highlight](std::optional<Single> z) {
        // The sketch as last asked for.
        ViewPicture& sketch = sketchBox->Picture();
        const QImage image = sketch.Image();
        const int row = z ? int(PixelOf(sketch, 0, *z).y()) : 0;
        const int first = z ? std::max(row - 3, 0) : 0;
        const int last = z ? std::min(row + 3, image.height() - 1) : image.height() - 1;
        int longest = 0;
        for (int y = first; y <= last; ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                run = image.pixel(x, y) == highlight ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    };
    const QLabel* status = Control<QLabel>("PAN_Help");

    ChooseSection(4);
    EXPECT_GT(highlightedRun(Horn().HornSectH(3).ZLoc), 50);
    EXPECT_LT(highlightedRun(Horn().HornSectH(2).ZLoc), 5);
    EXPECT_EQ(status->text(), "");

    ChooseSection(3);
    EXPECT_EQ(highlightedRun(std::nullopt), 0);
    EXPECT_EQ(status->text(), "S 3 is a vertical section: no level to show...");

    ChooseSection(2);
    EXPECT_GT(highlightedRun(Horn().HornSectH(2).ZLoc), 50);
    EXPECT_EQ(status->text(), "");
}

// A name is stored as the data file gives it back: one with characters the
// file cannot hold is refused (it would be saved as "? ??????"), and the
// blanks around a name are dropped.
TEST_F(HornSectionFormTest, ANameIsStoredAsTheFileGivesItBack)
{
    OpenHorn("semispade_bulk_180m.rud");
    const TY_Rudder before = Project;
    TypeCharacters(Box("TX_Name"), QStringLiteral(u"Ψ Секция"));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral(u"The horn section name holds characters that the project "
                                                     "file cannot store: ΨСекция. Please write them otherwise.")});
    EXPECT_TRUE(Project == before);

    TypeInto(Box("TX_Name"), "  Horn root ");
    EXPECT_EQ(Box("TX_Name")->Text(), "Horn root");
    EXPECT_EQ(List("CB_Sec")->itemText(0), "S 1 - Horn root");
    ASSERT_TRUE(window->ME_Save_Click());
    TY_Rudder saved;
    ASSERT_GT(OpenRudderFile(PathSettings.CurrentDB, saved), 0);
    EXPECT_EQ(RecordText(saved.RudderData.Horn.HornSectH(1).Name), "Horn root");
    EXPECT_EQ(RecordText(Project.RudderData.Horn.HornSectH(1).Name), RecordText(saved.RudderData.Horn.HornSectH(1).Name));
}
