// The blade section form in the real window, beside the section drawing
// window: the section list and its locations, add, copy and delete with
// Undo, the node and web tables with the mistyping check, picking on the
// drawing, and the focus walking the fields.
#include "SectionFormFixture.h"

#include "../InputFormArea.h"
#include "../PictureBox.h"
#include "../SectionDrawingWindow.h"

#include "core/DisplayNames.h"
#include "forms/FM_BladeSec.h"
#include "forms/PagedGrid.h"
#include "forms/UC_Grid.h"
#include "kernel/ProjectOpening.h"
#include "graphics/tests/GraphicsFixtures.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Drives the blade section form and the drawing beside it through their widgets, and checks each
// action twice over: in the global Project and in what the controls show. A test first opens a
// project with OpenSections, since Blade() reads whatever Project holds at that moment. It then
// types, clicks or picks, and compares the stored section with the box texts, lists, error line
// and Undo label. Sections, nodes and webs are numbered from 1, but the entries of the combo boxes
// from 0.
class BladeSectionFormTest : public SectionFormFixture {
protected:
    BladeSectionFormTest() : SectionFormFixture("FM_BladeSec") {}

    // A null string opens a new project, which has no section yet.
    void OpenSections(const QString& fixture) { OpenForm(fixture, 5); }

    FM_BladeSec* Form() const { return window->findChild<FM_BladeSec*>("FM_BladeSec"); }
    // Gives null when the window registered for the section drawing is of another type, so the
    // first test asserts it before use.
    FM_Graph_Type2* Drawing() const
    {
        return dynamic_cast<FM_Graph_Type2*>(window->FormArea()->Graph(kGraphSection));
    }

    // A click on a point of a picture of the drawing window (m).
    void ClickAt(PictureBox* picture, Single x, Single y)
    {
        // The point is first expressed in the units of the picture's scale, then as a fraction of
        // the scale's width and height, then in pixels: a point a quarter of ScaleWidth right of
        // ScaleLeft lands at x = 100 in a picture 400 pixels wide. With a negative ScaleHeight (y
        // pointing up) the difference to ScaleTop is negative too, so the fraction still grows
        // from top to bottom.
        const QPointF at = PointerAt(picture->Picture(), x, y);
        const UserScale s = picture->Picture().Scale();
        const QPointF pixel((at.x() - s.ScaleLeft) / s.ScaleWidth * picture->width(),
                            (at.y() - s.ScaleTop) / s.ScaleHeight * picture->height());
        // The click takes whole pixels, so it can fall up to half a pixel beside the point in each
        // direction.
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, pixel.toPoint());
    }

    // A reference into the global project: tests also write through it to set values that the form
    // did not enter.
    static TY_Blade& Blade() { return Project.RudderData.Blade; }
};

}  // namespace

TEST_F(BladeSectionFormTest, TheSectionListAndTheLocationsTheRulesOffer)
{
    OpenSections("semispade_cargo_120m.rud");
    const QStringList sections = Items(List("CB_Sec"));
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[0], "S 1 - Section z = 5.20 m, under the flange");
    // Entry 0 of the list is section 1.
    EXPECT_EQ(List("CB_Sec")->currentIndex(), 0);
    EXPECT_EQ(Items(List("CB_Loc")),
              (QStringList{"Section around stock housing", "In way of recess", "Other section"}));
    EXPECT_EQ(List("CB_Loc")->currentText(), "Section around stock housing");
    EXPECT_EQ(Box("TX_Z")->Text(), "5.200");
    EXPECT_TRUE(Pages()->isTabVisible(FM_BladeSec::kNodesPage));
    EXPECT_EQ(AccessibleLabel(List("CB_Sec")), "Blade Section:");
    EXPECT_EQ(AccessibleText(Box("TX_Name"), QAccessible::Name), "Name:");

    // The drawing beside the form shows the section and the levels.
    ASSERT_NE(Drawing(), nullptr);
    EXPECT_TRUE(Drawing()->isVisible());
    // A lower bound on the inked pixels tells a drawing from an empty picture without fixing its
    // exact look.
    EXPECT_GT(InkedPixels(Drawing()->Maxi()->Picture().Image()), 1000);
    EXPECT_GT(InkedPixels(Drawing()->Mini()->Picture().Image()), 1000);
}

TEST_F(BladeSectionFormTest, InlandRulesOfferNoRecessLocation)
{
    OpenSections("inland_cargo_110m.rud");
    // The whole list is compared, so an additional entry or another order fails as well.
    EXPECT_EQ(Items(List("CB_Loc")), (QStringList{"Section around stock housing", "Other section"}));
}

TEST_F(BladeSectionFormTest, DeletingASectionMovesTheBeamLinksAndUndoBringsThemBack)
{
    OpenSections("semispade_cargo_120m.rud");
    ChooseSection(2);
    EXPECT_EQ(Blade().CurSection, 2);
    // The section is drawn when the window is painted; the drawing derives
    // the section's thickness at its webs.
    QApplication::processEvents();
    // Taken after the painting, so that the thickness derived by the drawing is already in it.
    // Taken earlier, the comparison after Undo could fail for that value alone.
    const TY_Rudder before = Project;
    Button("DelSec")->click();

    EXPECT_EQ(List("CB_Sec")->count(), 3);
    EXPECT_EQ(Blade().CurSection, 1);
    EXPECT_EQ(List("CB_Sec")->currentIndex(), 0);
    const TY_DCData& dc = Project.RudderData.DC;
    // The numbers close up behind the deleted section 2: a link that now reads 3 means the former
    // section 4. The link to the deleted section reads 0 and is no longer marked as a link, while
    // section 1 keeps its number.
    EXPECT_EQ(dc.BBlad(1).idSec, 3);
    EXPECT_EQ(dc.BBlad(2).idSec, 0);
    EXPECT_EQ(dc.BBlad(2).isLink, kFalse);
    EXPECT_EQ(dc.BBlad(3).idSec, 1);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Section data changes");

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(List("CB_Sec")->count(), 4);
    // Only the sections and the DC data are compared. CurSection lies outside Sections, so Undo is
    // not held here to bringing back the former choice.
    EXPECT_TRUE(Project.RudderData.Blade.Sections == before.RudderData.Blade.Sections);
    EXPECT_TRUE(Project.RudderData.DC == before.RudderData.DC);
}

TEST_F(BladeSectionFormTest, PickingALevelOnTheSmallViewMakesItsSectionCurrent)
{
    OpenSections("semispade_cargo_120m.rud");
    // Section 2 of this project lies at z = 2.80 m, so the height of the click decides which
    // section is picked.
    ClickAt(Drawing()->Mini(), 1.5f, 2.80f);
    EXPECT_EQ(Blade().CurSection, 2);
    EXPECT_EQ(List("CB_Sec")->currentIndex(), 1);
    EXPECT_EQ(Box("TX_Z")->Text(), "2.800");
    EXPECT_EQ(Pages()->currentIndex(), FM_BladeSec::kSectionDataPage);
}

TEST_F(BladeSectionFormTest, ANewProjectAddsItsFirstSection)
{
    OpenSections(QString());
    EXPECT_FALSE(Pages()->isTabVisible(FM_BladeSec::kNodesPage));
    EXPECT_FALSE(Pages()->isTabVisible(FM_BladeSec::kWebsPage));
    EXPECT_TRUE(Label("Lab_Help")->isVisible());
    EXPECT_EQ(Label("Lab_Help")->text(), "Add a section to show data!");
    EXPECT_FALSE(Box("TX_Name")->isEnabled());
    EXPECT_FALSE(Button("DelSec")->isEnabled());
    EXPECT_FALSE(Button("CopySec")->isEnabled());

    // The first section gets the default name, location and level, the hidden pages appear, and
    // the focus goes to the name, ready for typing.
    Button("AddSec")->click();
    EXPECT_EQ(Items(List("CB_Sec")), QStringList{"S 1 - To be entered"});
    EXPECT_EQ(List("CB_Loc")->currentText(), "Other section");
    EXPECT_EQ(Box("TX_Z")->Text(), "0.000");
    EXPECT_TRUE(Pages()->isTabVisible(FM_BladeSec::kNodesPage));
    EXPECT_FALSE(Label("Lab_Help")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Box("TX_Name"));
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Section data changes");

    // An empty name is stored as "To be entered"; a name typed is the
    // section's.
    TypeInto(Box("TX_Name"), "A");
    EXPECT_EQ(RecordText(Blade().Sections(1).Name), "A");
    TypeInto(Box("TX_Name"), "");
    EXPECT_EQ(RecordText(Blade().Sections(1).Name), "To be entered");
}

// An edit of the name or the location stores that field only: a level with
// more decimals than its box shows keeps them. An emptied Z is refused.
TEST_F(BladeSectionFormTest, AnEditOfTheNameOrLocationKeepsTheLevelAsStored)
{
    OpenSections("semispade_cargo_120m.rud");
    // Written past the form, because the box shows three decimals only. If an edit of another
    // field read every box back, this level would turn into 3.142, which the exact comparisons
    // below would catch.
    Blade().Sections(2).z = 3.14159f;
    ChooseSection(2);
    EXPECT_EQ(Box("TX_Z")->Text(), "3.142");

    TypeInto(Box("TX_Name"), "B");
    EXPECT_EQ(RecordText(Blade().Sections(2).Name), "B");
    EXPECT_EQ(Blade().Sections(2).z, 3.14159f);

    // Looked up by its data and not by position, since the entries depend on the rules: without
    // the recess location this one moves up from index 2 to 1.
    const int other = List("CB_Loc")->findData(QVariant(Long(kOtherSection)));
    ASSERT_GE(other, 0);
    List("CB_Loc")->setCurrentIndex(other);
    // In Qt, setCurrentIndex does not send activated, which stands for a choice by the user, so
    // the test sends it itself.
    emit List("CB_Loc")->activated(other);
    EXPECT_EQ(Blade().Sections(2).Loc, kOtherSection);
    EXPECT_EQ(Blade().Sections(2).z, 3.14159f);

    // Emptied so that the comparison below sees only the message about Z.
    boxes.clear();
    TypeInto(Box("TX_Z"), "");
    EXPECT_EQ(BoxTexts(), QStringList{"Z of blade section S 2 cannot be left empty: it keeps 3.142."});
    // The message quotes the rounded 3.142 of the box, but the record keeps all its decimals.
    EXPECT_EQ(Blade().Sections(2).z, 3.14159f);
    TypeInto(Box("TX_Z"), "3.2");
    EXPECT_EQ(Blade().Sections(2).z, 3.2f);
}

TEST_F(BladeSectionFormTest, ACopyTakesTheSectionsNodesAndWebsAndBecomesCurrent)
{
    OpenSections("semispade_cargo_120m.rud");
    ChooseSection(2);
    TypeInto(Box("TX_Name"), "A");
    Button("CopySec")->click();
    ASSERT_EQ(List("CB_Sec")->count(), 5);
    // The copy goes to the end of the list, as section 5, and not next to section 2 from which it
    // was taken.
    EXPECT_EQ(List("CB_Sec")->currentText(), "S 5 - Copy of 'A'");
    EXPECT_EQ(Blade().CurSection, 5);
    EXPECT_TRUE(Blade().Sections(5).Nodes == Blade().Sections(2).Nodes);
    EXPECT_TRUE(Blade().Sections(5).Thick == Blade().Sections(2).Thick);
    EXPECT_TRUE(Blade().Sections(5).WebPos == Blade().Sections(2).WebPos);
    EXPECT_EQ(Box("TX_Name")->Text(), "Copy of 'A'");
}

TEST_F(BladeSectionFormTest, AMistypedNodeBeepsAndShowsTheStoredValues)
{
    OpenSections("semispade_cargo_120m.rud");
    ChooseSection(2);
    Pages()->setCurrentIndex(FM_BladeSec::kNodesPage);
    UC_Grid* row = Nodes()->Row(3);
    // A copy and not a reference, so that it still holds the old values after the typing.
    const TY_PointUV stored = Blade().Sections(2).Nodes(3);
    row->Cell(CT_X)->setFocus();
    TypeInto(row->Cell(CT_X), "1000.5");
    EXPECT_EQ(Errors()->currentText(), "Some mistyping has been made for node 3 of blade section S 2");
    EXPECT_EQ(Blade().Sections(2).Nodes(3), stored);
    EXPECT_EQ(row->X(), stored.u) << "the row shows the stored X again";
    // A refused entry must leave no Undo step.
    EXPECT_TRUE(UndoLabel.isEmpty());

    // The two entries bracket the upper limit: 1000.5 is refused, 1000 is stored.
    TypeInto(row->Cell(CT_X), "1000");
    EXPECT_EQ(Blade().Sections(2).Nodes(3).u, 1000);
    EXPECT_EQ(Blade().Sections(2).Nodes(3).v, stored.v) << "only the cell typed in is read";
    EXPECT_EQ(UndoLabel, "Node section data changes");
}

// Text that is not a number names the field as its range message does.
TEST_F(BladeSectionFormTest, TextThatIsNotANumberInZNamesTheLevelOfTheSection)
{
    OpenSections("semispade_cargo_120m.rud");
    const QString kept = Box("TX_Z")->Text();
    // The level is kept beside its text, because the text is rounded: a refusal that wrote the
    // shown text back could alter the record and still leave the box looking right.
    const Single z = Blade().Sections(1).z;
    TypeInto(Box("TX_Z"), "1.2.3");
    EXPECT_EQ(BoxTexts(), QStringList{"Z of blade section S 1 must be a number: \"1.2.3\" is not one; it keeps "
                                      + kept + "."});
    EXPECT_EQ(Box("TX_Z")->Text(), kept);
    EXPECT_EQ(Blade().Sections(1).z, z);
}

TEST_F(BladeSectionFormTest, TheSegmentLineAndItsSymmetryFollowTheCurrentNode)
{
    OpenSections("semispade_cargo_120m.rud");
    Pages()->setCurrentIndex(FM_BladeSec::kNodesPage);
    EXPECT_EQ(Blade().Sections(1).CurNode, 1) << "a page opens on its first element";
    EXPECT_FALSE(Label("Lab_CurNodeNb")->isVisible());
    EXPECT_FALSE(List("CB_Sym")->isEnabled());
    // A thickness belongs to the segment between a node and the one before it. Node 1 has none
    // before it, so its cell is hidden, and row 2 carries the first segment.
    EXPECT_FALSE(Nodes()->Row(1)->Cell(CT_TH)->isVisible());
    EXPECT_TRUE(Nodes()->Row(2)->Cell(CT_TH)->isVisible());

    Nodes()->Row(3)->FocusOnCell(1);
    EXPECT_EQ(Blade().Sections(1).CurNode, 3);
    EXPECT_EQ(Label("Lab_PrevNodeNb")->text(), "2");
    EXPECT_EQ(Label("Lab_CurNodeNb")->text(), "3");
    EXPECT_EQ(List("CB_Sym")->currentText(), "0 - Yes");
    List("CB_Sym")->setCurrentIndex(1);
    emit List("CB_Sym")->activated(1);
    // The segment from node 2 to node 3 has number 2, one less than the current node.
    EXPECT_EQ(Blade().Sections(1).Sym(2), kFalse);
    EXPECT_EQ(UndoLabel, "Node section data changes");
}

TEST_F(BladeSectionFormTest, InsertAfterCopiesTheCurrentWebAndUndoTakesItBack)
{
    OpenSections("semispade_cargo_120m.rud");
    Pages()->setCurrentIndex(FM_BladeSec::kWebsPage);
    Webs()->Row(2)->FocusOnCell(1);
    const int webs = Blade().Sections(1).WebPos.UBound();
    Webs()->AddButton()->click();
    EXPECT_EQ(Blade().Sections(1).WebPos.UBound(), webs + 1);
    // The new web follows web 2 and becomes the current one, so the hole breadth typed next
    // belongs to web 3.
    EXPECT_EQ(Blade().Sections(1).CurWeb, 3);
    EXPECT_EQ(UndoLabel, "Web section data changes");

    // The hole breadth of the current web.
    TypeInto(Box("TX_WH"), "0.25");
    EXPECT_EQ(Blade().Sections(1).WebHole(3), 0.25f);
    TypeInto(Box("TX_WH"), "-0.1");
    EXPECT_EQ(Blade().Sections(1).WebHole(3), 0.25f);
    EXPECT_TRUE(Errors()->currentText().startsWith("Hole breadth of web 3")) << Errors()->currentText().toStdString();
    EXPECT_EQ(Box("TX_WH")->Text(), "0.250");

    Action("ME_EditUndo")->trigger();
    // Had the refused -0.1 made an Undo step of its own, this single Undo would still show 0.25.
    EXPECT_EQ(Blade().Sections(1).WebHole(3), 0);
}

TEST_F(BladeSectionFormTest, InsertAfterStoresTheTypingInTheRowFirstInTheSameStep)
{
    OpenSections("semispade_cargo_120m.rud");
    Pages()->setCurrentIndex(FM_BladeSec::kNodesPage);
    const TY_BladeSection before = Blade().Sections(1);
    UC_Grid* row = Nodes()->Row(3);
    // Key_unknown leaves the typing in the cell without committing it, so the button has to store
    // it first.
    TypeInto(row->Cell(CT_TH), "21", Qt::Key_unknown);
    ASSERT_EQ(Blade().Sections(1).CurNode, 3);
    Nodes()->AddButton()->click();
    // Row 3 edits Thick(2), the segment from node 2 to 3. The inserted node 4 brings segment 3,
    // which receives the same 21.
    EXPECT_EQ(Blade().Sections(1).Thick(2), 21);
    EXPECT_EQ(Blade().Sections(1).Thick(3), 21) << "the copy takes the typed thickness";
    EXPECT_EQ(Blade().Sections(1).CurNode, 4);

    Action("ME_EditUndo")->trigger();
    // One Undo takes back both the insertion and the typed thickness, since they form one step.
    EXPECT_TRUE(Blade().Sections(1).Nodes == before.Nodes);
    EXPECT_TRUE(Blade().Sections(1).Thick == before.Thick);
}

TEST_F(BladeSectionFormTest, ANodePickedOnTheDrawingComesIntoItsTable)
{
    OpenSections("semispade_cargo_120m.rud");
    Pages()->setCurrentIndex(FM_BladeSec::kNodesPage);
    // ClickAt computes the pixel from the scale the picture has at that moment, so the drawing is
    // made before the click.
    Drawing()->RefreshGraphic();
    const TY_PointUV node = Blade().Sections(1).Nodes(9);
    ClickAt(Drawing()->Maxi(), node.u, node.v);
    EXPECT_EQ(Blade().Sections(1).CurNode, 9);
    // Ten nodes, five rows: node 9 stands in row 4 of the last page.
    EXPECT_EQ(Nodes()->FirstShown(), 6);
    // The last page starts at 10 - 5 + 1 = 6, which puts node 9 in row 9 - 6 + 1 = 4.
    EXPECT_EQ(Nodes()->ArrowRow(), 4);
    EXPECT_EQ(Label("Lab_CurNodeNb")->text(), "9");
}

TEST_F(BladeSectionFormTest, AfterZTheFocusReturnsToTheSectionList)
{
    OpenSections("semispade_cargo_120m.rud");
    Box("TX_Name")->setFocus();
    TypeInto(Box("TX_Name"), "Upper");
    EXPECT_EQ(QApplication::focusWidget(), List("CB_Loc"));
    TypeInto(Box("TX_Z"), "5.25");
    EXPECT_EQ(Blade().Sections(1).z, 5.25f);
    // The last field leads back to the list, where the next section can be chosen.
    EXPECT_EQ(QApplication::focusWidget(), List("CB_Sec"));
    // A level beyond the data file's range is refused with a message.
    TypeInto(Box("TX_Z"), "1200");
    EXPECT_EQ(Blade().Sections(1).z, 5.25f);
    EXPECT_EQ(Box("TX_Z")->Text(), "5.250");
}

TEST_F(BladeSectionFormTest, OpeningAProjectTurnsTheTablesBackToTheirFirstPage)
{
    OpenSections("semispade_cargo_120m.rud");
    Pages()->setCurrentIndex(FM_BladeSec::kNodesPage);
    Nodes()->ShowElement(9);
    EXPECT_EQ(Nodes()->FirstShown(), 6);
    // The answer is prepared before the command, which opens the dialog. The file is a copy of the
    // same project, so the table turns back because a project was opened, not because its number
    // of nodes changed.
    AnswerFileDialog(CopyFixture("semispade_cargo_120m.rud", "again.rud"));
    Action("ME_Load")->trigger();
    EXPECT_EQ(Nodes()->FirstShown(), 1);
}

TEST_F(BladeSectionFormTest, EnterPastTheWebPageBringsTheNextWebToTheTop)
{
    OpenSections("semispade_cargo_120m.rud");
    Pages()->setCurrentIndex(FM_BladeSec::kWebsPage);
    Webs()->Row(2)->FocusOnCell(1);
    for (int k = 0; k < 6; ++k)
        Webs()->AddButton()->click();
    // Two webs and six insertions make eight. Each insertion makes the new web current, so the
    // last one ends on web 8.
    ASSERT_EQ(Blade().Sections(1).WebPos.UBound(), 8);
    EXPECT_EQ(Blade().Sections(1).CurWeb, 8);

    // Web 5 in row 5 of the first page: Enter brings web 6 up, on the
    // last page (webs 4 to 8).
    Webs()->ScrollBar()->setValue(1);
    // Scrolling back to webs 1 to 5 leaves web 8 off the page, and the current web becomes 5, in
    // the last row.
    ASSERT_EQ(Blade().Sections(1).CurWeb, 5);
    ASSERT_TRUE(Webs()->Row(5)->FocusOnCell(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Blade().Sections(1).CurWeb, 6);
    // Web 6 cannot stand in the top row: with eight webs the last page starts at 8 - 5 + 1 = 4. It
    // stands in row 6 - 4 + 1 = 3, where the focus goes to its first cell.
    EXPECT_EQ(Webs()->FirstShown(), 4);
    EXPECT_EQ(QApplication::focusWidget(), Webs()->Row(3)->Cell(CT_X));

    // Enter in the last cell of the last web starts its row again.
    ASSERT_TRUE(Webs()->Row(5)->FocusOnCell(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Blade().Sections(1).CurWeb, 8);
    EXPECT_EQ(QApplication::focusWidget(), Webs()->Row(5)->Cell(CT_X));
}

// A name is stored as the data file gives it back: one with characters the
// file cannot hold is refused (it would be saved as "? ??????"), and the
// blanks around a name are dropped.
TEST_F(BladeSectionFormTest, ANameIsStoredAsTheFileGivesItBack)
{
    OpenSections("semispade_cargo_120m.rud");
    const TY_Rudder before = Project;
    TypeCharacters(Box("TX_Name"), QStringLiteral(u"Ψ Секция"));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral(u"The blade section name holds characters that the project "
                                                     "file cannot store: ΨСекция. Please write them otherwise.")});
    // The whole project is compared, so a refused name may not change anything else either.
    EXPECT_TRUE(Project == before);
    EXPECT_EQ(Box("TX_Name")->Text(), "Section z = 5.20 m, under the flange");

    TypeInto(Box("TX_Name"), "  Rudder root ");
    EXPECT_EQ(Box("TX_Name")->Text(), "Rudder root");
    EXPECT_EQ(List("CB_Sec")->itemText(0), "S 1 - Rudder root");
    ASSERT_TRUE(window->ME_Save_Click());
    TY_Rudder saved;
    // Read into a record of its own, so that the name comes from the saved file and not from the
    // project in memory.
    ASSERT_GT(OpenRudderFile(PathSettings.CurrentDB, saved), 0);
    EXPECT_EQ(RecordText(saved.RudderData.Blade.Sections(1).Name), "Rudder root");
    EXPECT_EQ(RecordText(Project.RudderData.Blade.Sections(1).Name), RecordText(saved.RudderData.Blade.Sections(1).Name));

    // A TAB pasted into the name is stored as a blank, as a line break is:
    // it was kept inside the name's line of the data file.
    QApplication::clipboard()->setText("Rudder\troot");
    Box("TX_Name")->setFocus();
    // With everything selected, the pasted text replaces the name instead of being added to it.
    Box("TX_Name")->selectAll();
    QTest::keyClick(Box("TX_Name"), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Box("TX_Name"), Qt::Key_Return);
    EXPECT_EQ(Box("TX_Name")->Text(), "Rudder root");
    EXPECT_EQ(RecordText(Project.RudderData.Blade.Sections(1).Name), "Rudder root");
    const QByteArray file = SaveAndOpenAgain();
    // The line breaks on both sides show that the name fills a line of its own, with no blanks
    // around it.
    EXPECT_TRUE(file.contains("\r\nRudder root\r\n"));
    EXPECT_FALSE(file.contains("Rudder\troot"));
}
