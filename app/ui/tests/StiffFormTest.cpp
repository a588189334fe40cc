// The blade stiffening form in the real window: the stiffeners paged five at
// a time and followed by keys, edited, inserted and deleted as undo steps
// that the plates follow; the plates selected one or several at a time,
// their reinforcements shown and stored; picks on the drawing.
#include "DrawingPixels.h"
#include "MainWindowFixture.h"

#include "../BladeDrawingWindow.h"
#include "../InputFormArea.h"
#include "../PictureBox.h"

#include "core/RudderFile.h"
#include "forms/FM_Stiff.h"
#include "forms/PagedGrid.h"
#include "kernel/BladePreparation.h"
#include "kernel/MaterialEdits.h"
#include "kernel/ProjectOpening.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Drives the blade stiffening form by clicks, keys and typed text, then checks the global Project,
// the widgets, the undo label and the recorded message boxes against each other. Most tests start
// with OpenStiffening; those that need a changed blade alter Project before the form is first
// chosen, because the form reads it when shown. Accessors look the widgets up afresh on each call
// and count rows, stiffeners and plates from 1. Replies to questions must be queued in answers
// before the action that asks.
class StiffFormTest : public MainWindowFixture {
protected:
    // Opens the fixture project (ten stiffeners: seven horizontal, three
    // vertical) and chooses Blade Stiffening.
    void OpenStiffening(const QString& fixture = QStringLiteral("spade_container_200m.rud"))
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        window->showNormal();
        window->resize(1280, 800);
        // Keyboard focus is given only in an active window, so the tests that call setFocus or
        // read Focused() depend on this.
        Activate();
        ChooseObject(4);
        QApplication::processEvents();
        ASSERT_NE(Form(), nullptr);
        ASSERT_TRUE(Form()->isVisible());
    }

    FM_Stiff* Form() const { return window->findChild<FM_Stiff*>("FM_Stiff"); }
    PagedGrid* Grid() const { return Form()->Grid(); }
    // Takes the row on the page, not the stiffener number. With the scroll bar at s, row i shows
    // stiffener s + i - 1: at 6, row 3 is stiffener 8.
    UC_Grid* Row(int i) const { return Grid()->Row(i); }
    Valuna* Position(int i) const { return Row(i)->Cell(CT_X); }
    Valuna* Angle(int i) const { return Row(i)->Cell(CT_TH); }
    QScrollBar* Scroll() const { return Grid()->ScrollBar(); }
    QTabWidget* Tabs() const { return Control<QTabWidget>("SSTab1"); }
    QListWidget* Plates() const { return Control<QListWidget>("LI_EPP"); }
    // 0 is the box of Thick1 and 1 that of Thick2; Reinforcement uses the same numbering for
    // ReinfType1 and ReinfType2.
    Valuna* Thickness(int which) const { return Control<Valuna>(QStringLiteral("TX_thick_%1").arg(which)); }
    QComboBox* Reinforcement(int which) const { return Control<QComboBox>(QStringLiteral("CB_Reinf%1").arg(which)); }
    // 0 steps to the previous plate, 1 to the next.
    QPushButton* Step(int which) const { return Control<QPushButton>(QStringLiteral("BT_IEPP_%1").arg(which)); }
    QLabel* Notice() const { return Control<QLabel>("Label4_4"); }
    // A reference into the global Project: what a test writes through it records no undo step and
    // does not refresh the form.
    static TY_Blade& Blade() { return Project.RudderData.Blade; }
    static QWidget* Focused() { return QApplication::focusWidget(); }

    // Opens the plate page as a click on its tab does.
    void OpenScantling()
    {
        Tabs()->tabBar()->setCurrentIndex(FM_Stiff::kScantlingPage);
        QApplication::processEvents();
    }

    // Clicks the plate's item; modifiers as the user holds them.
    void ClickPlate(int plate, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // List items count from 0 and plates from 1, so plate 14 is item 13.
        QListWidgetItem* item = Plates()->item(plate - 1);
        ASSERT_NE(item, nullptr) << plate;
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the list itself.
        const QRect place = Plates()->visualItemRect(item);
        QTest::mouseClick(Plates()->viewport(), Qt::LeftButton, modifiers, place.center());
    }

    // The stiffener numbers the shown rows show.
    std::vector<int> ShownStiffeners() const
    {
        std::vector<int> shown;
        // Rows beyond the last stiffener are hidden and must be skipped: with a single stiffener
        // the result is {1}, not five numbers.
        for (int i = 1; i <= Grid()->NbRows(); ++i)
            if (Row(i)->isVisible())
                shown.push_back(Row(i)->Ind());
        return shown;
    }

    // Writes straight into the project, so call it before OpenScantling for the form to show the
    // values.
    void SetPlate(int n, Single thick1, Long type1, Single thick2, Long type2)
    {
        TY_Plate& plate = Blade().Plates(n);
        plate.Thick1 = thick1;
        plate.ReinfType1 = type1;
        plate.Thick2 = thick2;
        plate.ReinfType2 = type2;
    }

    FM_Graph_Type1* Drawing() const
    {
        // Gives null if the window held for the blade graph is of another type.
        return dynamic_cast<FM_Graph_Type1*>(window->FormArea()->Graph(kGraphBlade));
    }
    // Takes blade coordinates in metres; PixelOf turns them into the pixel of the picture as now
    // drawn, so the click follows the window size and scale.
    void ClickDrawing(Single x, Single z)
    {
        PictureBox* picture = Drawing()->Picture();
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier,
                          PixelOf(picture->Picture(), x, z).toPoint());
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(StiffFormTest, TenStiffenersFiveAtATimeFollowedByTheArrowKeys)
{
    OpenStiffening();
    ASSERT_EQ(Blade().Stiffeners.UBound(), 10);
    EXPECT_EQ(Tabs()->currentIndex(), FM_Stiff::kStiffeningPage);
    EXPECT_TRUE(Scroll()->isVisible());
    // The scroll value is the first stiffener shown. With ten stiffeners and five rows the last
    // full page starts at 10 - 5 + 1 = 6.
    EXPECT_EQ(Scroll()->maximum(), 6);
    EXPECT_EQ(ShownStiffeners(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Row(1)->ListIndex(), 0) << "horizontal";
    EXPECT_EQ(Position(2)->Text(), "2.000");
    EXPECT_FALSE(Angle(2)->isEnabled()) << "a horizontal stiffener has no angle";
    EXPECT_EQ(Blade().CurStiffener, 1);
    EXPECT_EQ(Grid()->ArrowRow(), 1);
    EXPECT_EQ(AccessibleText(Position(2), QAccessible::Name), "X or Z (m) of stiffener 2");

    Position(5)->setFocus();
    EXPECT_EQ(Blade().CurStiffener, 5);
    // Down in the last row has no row below to go to, so the page moves on by one: it starts at 2,
    // and row 5 now shows stiffener 6.
    QTest::keyClick(Position(5), Qt::Key_Down);
    EXPECT_EQ(Blade().CurStiffener, 6);
    EXPECT_EQ(Scroll()->value(), 2);
    EXPECT_EQ(ShownStiffeners(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Focused(), Position(5)) << "the same column of the last row";
    EXPECT_EQ(Grid()->ArrowRow(), 5);

    // Up inside the page moves only the focus. The page still starts at 2, so row 4 is stiffener 2
    // + 4 - 1 = 5.
    QTest::keyClick(Position(5), Qt::Key_Up);
    EXPECT_EQ(Focused(), Position(4));
    EXPECT_EQ(Blade().CurStiffener, 5);
    EXPECT_TRUE(UndoLabel.isEmpty()) << "moving is no edit";
}

TEST_F(StiffFormTest, InsertCopiesTheCurrentStiffenerAsOneUndoStep)
{
    OpenStiffening();
    Position(3)->setFocus();
    ASSERT_EQ(Blade().CurStiffener, 3);
    // The copy goes in after the current stiffener and becomes current itself; the former
    // stiffeners 4 to 10 become 5 to 11.
    Grid()->AddButton()->click();

    ASSERT_EQ(Blade().Stiffeners.UBound(), 11);
    EXPECT_EQ(Blade().Stiffeners(4).Position, Blade().Stiffeners(3).Position);
    EXPECT_EQ(Blade().Stiffeners(4).Orientation, Blade().Stiffeners(3).Orientation);
    EXPECT_EQ(Blade().CurStiffener, 4);
    EXPECT_EQ(Grid()->ArrowRow(), 4);
    EXPECT_EQ(Row(4)->Ind(), 4);
    // Inserting and deleting carry the label with "section"; an edit of a cell is labelled "Stiff
    // data changes".
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Stiff section data changes");

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Blade().Stiffeners.UBound(), 10);
    EXPECT_EQ(ShownStiffeners(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(StiffFormTest, ANewStiffenersCellsFollowItsOrientation)
{
    ASSERT_FALSE(Start('"' + CopyFixture(QStringLiteral("spade_container_200m.rud")) + '"'));
    // The stiffeners are erased before the form is first chosen, which OpenStiffening would not
    // allow, so that the form opens on an empty table.
    Blade().Stiffeners.Erase();
    Blade().CurStiffener = 0;
    window->showNormal();
    window->resize(1280, 800);
    Activate();
    ChooseObject(4);
    QApplication::processEvents();
    EXPECT_TRUE(ShownStiffeners().empty());
    EXPECT_EQ(Grid()->ArrowRow(), 1);
    EXPECT_TRUE(Grid()->AddButton()->isEnabled());
    EXPECT_FALSE(Grid()->DeleteButton()->isEnabled());

    Grid()->AddButton()->click();
    ASSERT_EQ(Blade().Stiffeners.UBound(), 1);
    EXPECT_EQ(ShownStiffeners(), (std::vector<int>{1}));
    // A stiffener added to an empty table has nothing to copy and so no orientation. Until one is
    // chosen, neither position nor angle can be entered.
    EXPECT_EQ(Row(1)->ListIndex(), -1);
    EXPECT_FALSE(Position(1)->isEnabled());
    EXPECT_FALSE(Angle(1)->isEnabled());

    // The list index is the orientation less one: index 2 stores orientation 3, which is one that
    // has an angle.
    Row(1)->List()->setCurrentIndex(2);  // "Almost vertical"
    EXPECT_EQ(Blade().Stiffeners(1).Orientation, 3);
    EXPECT_TRUE(Position(1)->isEnabled());
    EXPECT_TRUE(Angle(1)->isEnabled());
    EXPECT_EQ(UndoLabel, "Stiff data changes");
    TypeInto(Angle(1), "12.5");
    EXPECT_EQ(Blade().Stiffeners(1).Angle, 12.5f);
}

TEST_F(StiffFormTest, APositionTypedOnALaterPageGoesToItsStiffener)
{
    OpenStiffening();
    // Stiffener 1 was current and is no longer on the page, so the first one shown takes over.
    Scroll()->setValue(4);
    EXPECT_EQ(Blade().CurStiffener, 4) << "the current stiffener comes onto the page";
    EXPECT_EQ(ShownStiffeners(), (std::vector<int>{4, 5, 6, 7, 8}));

    // Row 2 of a page starting at 4 is stiffener 4 + 2 - 1 = 5. Writing by row number would change
    // stiffener 2 instead.
    TypeInto(Position(2), "2.5");
    EXPECT_EQ(Blade().Stiffeners(5).Position, 2.5f);
    // Stiffener 5 is horizontal, its angle cell is disabled, and so the position is the last cell
    // Enter can stop at before the next row.
    EXPECT_EQ(Blade().CurStiffener, 6) << "Enter in the row's last enabled cell moves on";
    ASSERT_TRUE(Blade().Stiffeners(5).CutPoints.IsDim());
    EXPECT_EQ(Blade().Stiffeners(5).CutPoints(1).v, 2.5f) << "its cut line follows";
    EXPECT_EQ(Blade().Stiffeners(4).Position, 4) << "the stiffener in row 1";
    EXPECT_EQ(UndoLabel, "Stiff data changes");

    TypeInto(Position(3), "abc");
    EXPECT_EQ(Blade().Stiffeners(6).Position, 6) << "text that is no number is refused";
}

TEST_F(StiffFormTest, WithoutOutlineNodesNothingIsAddedOrDeleted)
{
    ASSERT_FALSE(Start('"' + CopyFixture(QStringLiteral("spade_container_200m.rud")) + '"'));
    // Without nodes there is no outline to stiffen, which must block both buttons but not hide the
    // stiffeners already stored.
    Blade().Contour.Nodes.Erase();
    ColMat& materials = Project.ShipData.Materials.Get();
    // The two loops bring the table to exactly five materials whatever the fixture holds, so that
    // number 7 surely names none.
    while (materials.Count() > 5)
        materials.Remove(materials.Count());
    while (materials.Count() < 5)
        materials.Add(kMatSteel);
    Blade().Contour.iMat = 7;
    window->showNormal();
    Activate();
    ChooseObject(4);
    QApplication::processEvents();

    EXPECT_FALSE(Grid()->AddButton()->isEnabled());
    EXPECT_FALSE(Grid()->DeleteButton()->isEnabled());
    EXPECT_EQ(ShownStiffeners(), (std::vector<int>{1, 2, 3, 4, 5})) << "still shown";
    auto* material = Control<QComboBox>("CB_BMat");
    // Five materials and one extra entry for the number that the table lacks.
    EXPECT_EQ(material->count(), 6);
    EXPECT_EQ(material->currentText(), "7 (not in the list)");
    EXPECT_EQ(Blade().Contour.iMat, 7) << "a material the table lacks shows its number, kept as it is";
    EXPECT_EQ(AccessibleLabel(material), "Blade material:");
}

TEST_F(StiffFormTest, AnAngleThatLaysTheStiffenerLevelIsRefusedNamingIt)
{
    OpenStiffening();
    Scroll()->setValue(6);
    ASSERT_EQ(Row(3)->Ind(), 8);
    Row(3)->List()->setCurrentIndex(2);  // "Almost vertical"
    ASSERT_EQ(Blade().Stiffeners(8).Orientation, 3);
    // Both limits are themselves excluded, and a huge number must be refused in the same way as
    // one just at the limit.
    for (const char* typed : {"90", "-90", "1E30"}) {
        // Emptied on each pass, so that the one box counted below belongs to this typed value.
        boxes.clear();
        TypeInto(Angle(3), typed);
        ASSERT_EQ(boxes.size(), 1u) << typed;
        // The message gives the stiffener's number, 8, and not its row on the page, 3.
        EXPECT_EQ(boxes[0].text, "Angle of stiffener 8 must be a number above -90 and below 90 degrees.");
        EXPECT_EQ(Blade().Stiffeners(8).Angle, 0) << typed;
    }
    TypeInto(Angle(3), "-12.5");
    EXPECT_EQ(Blade().Stiffeners(8).Angle, -12.5f);
}

TEST_F(StiffFormTest, PlatesAStiffenerEditDropsAreToldAtTheEditAndOneUndoAway)
{
    OpenStiffening();
    // Thicknesses run 12, 14, 10 and repeat, so plates next to each other in number differ and a
    // wrong order after Undo would show in the comparison.
    for (int n = 1; n <= Blade().Plates.UBound(); ++n)
        SetPlate(n, Single(10 + 2 * (n % 3)), 1, 0, 0);
    const ZArray<TY_Plate> entered = Blade().Plates;
    // Stiffener 8, the vertical at X = 1.5, goes: in each of the eight bands
    // between the horizontals the two plates either side of it become one.
    Scroll()->setValue(6);
    Position(3)->setFocus();
    ASSERT_EQ(Blade().CurStiffener, 8);
    Grid()->DeleteButton()->click();
    ASSERT_EQ(Blade().Stiffeners.UBound(), 9);

    ASSERT_EQ(boxes.size(), 1u) << "told at the edit";
    // Seven horizontals make eight bands, and in each the two plates that merge lose their data: 8
    // x 2 = 16.
    EXPECT_EQ(boxes[0].text,
              "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
              "reinforcements of 16 plates. Undo brings them back, with the outline and stiffeners as they were "
              "before this change.");
    // Two plates become one in each of the eight bands, so the count falls by 8, not by the 16
    // that lost data.
    EXPECT_EQ(Blade().Plates.UBound(), entered.UBound() - 8);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Stiff section data changes");

    Action("ME_EditUndo")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Blade().Stiffeners.UBound(), 10);
    EXPECT_TRUE(Blade().Plates == entered) << "one Undo brings back the stiffener and the plates";

    // The plates shown now are those given back, and stay so.
    OpenScantling();
    // Still the one box from the edit: opening the plate page after the Undo finds plates that fit
    // and drops nothing.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Plates()->count(), entered.UBound());
    EXPECT_TRUE(Blade().Plates == entered);
    // The deletion was the only step, and neither the rebuilding of the plates nor the opening of
    // the page may add another.
    EXPECT_FALSE(Action("ME_EditUndo")->isEnabled());
}

TEST_F(StiffFormTest, ASaveAfterAnEditThatDroppedPlateDataWritesThePlatesTheEditLeft)
{
    OpenStiffening();
    for (int n = 1; n <= Blade().Plates.UBound(); ++n)
        SetPlate(n, 12, 1, 0, 0);
    Scroll()->setValue(6);
    Position(3)->setFocus();
    Grid()->DeleteButton()->click();
    ASSERT_EQ(boxes.size(), 1u);
    // Taken after the deletion: these are the plates the file must hold.
    const ZArray<TY_Plate> left = Blade().Plates;
    // Queued before the save, which asks its question while it runs.
    answers = {MsgAnswer::Yes};

    EXPECT_TRUE(window->ME_Save_Click());

    // Told at the edit with its Undo, the loss is asked about again at the
    // save that writes it into the file.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].text.startsWith("Saving writes the plates without the thicknesses and reinforcements of "))
        << qPrintable(boxes[1].text);
    EXPECT_EQ(IsModified, kFalse);
    TY_Rudder saved;
    // Reads the file back from disk, so the comparison is with what was written and not with the
    // project in memory.
    ASSERT_GT(OpenRudderFile(PathSettings.CurrentDB, saved), 0);
    ASSERT_EQ(saved.RudderData.Blade.Plates.UBound(), left.UBound());
    for (int n = 1; n <= left.UBound(); ++n)
        EXPECT_EQ(saved.RudderData.Blade.Plates(n).Thick1, left(n).Thick1) << n;
}

TEST_F(StiffFormTest, ScantlingOfPlatesThatFitLeavesTheProjectAsItWas)
{
    OpenStiffening();
    // A fixed stamp keeps user and time out of the comparison: two contents can then differ only
    // through the project.
    const rudfile::FileStamp stamp{QStringLiteral("Tester"), QString(), QString(),
                                   QDateTime(QDate(2024, 3, 1), QTime(12, 30))};
    const QByteArray before = RudderFileContent(QByteArray(), Project, stamp);
    // Runs once with the plates marked as fitting and once with the mark cleared; the stored bytes
    // must come out the same either way.
    for (const bool upToDate : {true, false}) {
        Project.RudderData.Blade.PlatesFitBlade = upToDate;
        OpenScantling();
        EXPECT_EQ(RudderFileContent(QByteArray(), Project, stamp), before) << upToDate;
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(IsModified, kFalse);
        EXPECT_TRUE(UndoLabel.isEmpty());
        // Selecting the tab that is already current signals no change, so the next pass needs the
        // first page back to open the plates anew.
        Tabs()->tabBar()->setCurrentIndex(FM_Stiff::kStiffeningPage);
    }
}

// The blade's material removed from the table leaves the blade without
// one: the form shows no choice and the blade never takes the material
// that moved into its place. Choosing one is one edit.
TEST_F(StiffFormTest, ABladeWhoseMaterialWasRemovedShowsNoChoice)
{
    OpenStiffening();
    ASSERT_EQ(Blade().Contour.iMat, 1);
    // Removing number 1 moves the others down, so number 1 now names the former second material.
    // The blade must go to 0 and not keep its 1.
    ASSERT_TRUE(RemoveMaterial(1));
    // The removal bypassed the form; going to another object and back makes it show the project
    // again.
    ChooseObject(1);
    ChooseObject(4);
    QApplication::processEvents();
    auto* material = Control<QComboBox>("CB_BMat");
    EXPECT_EQ(Blade().Contour.iMat, 0);
    EXPECT_EQ(material->currentIndex(), -1);
    EXPECT_EQ(material->count(), Project.ShipData.Materials.Count());
    EXPECT_EQ(UndoLabel, "Main data changes") << "the removal is the last edit";

    material->setCurrentIndex(2);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit material->activated(2);
    EXPECT_EQ(Blade().Contour.iMat, 3);
    EXPECT_EQ(UndoLabel, "Stiff data changes");
    Action("ME_EditUndo")->trigger();
    // Undo takes back the choice alone: the blade is without a material again, as the removal left
    // it.
    EXPECT_EQ(Blade().Contour.iMat, 0);
    EXPECT_EQ(material->currentIndex(), -1);
}

TEST_F(StiffFormTest, ScantlingShowsAndStoresOneOrSeveralPlates)
{
    OpenStiffening();
    // A second reinforcement type with no second thickness, the state in which the notice shows.
    // Plate 2 shares both types but has other thicknesses, for the selection of several below.
    SetPlate(1, 8, 1, 0, 2);
    SetPlate(2, 10, 1, 5, 2);
    OpenScantling();

    ASSERT_EQ(Plates()->count(), Blade().Plates.UBound());
    EXPECT_EQ(Plates()->item(0)->text(), "Plate Nb. 1");
    EXPECT_EQ(Plates()->selectedItems().size(), 1);
    EXPECT_TRUE(Plates()->item(0)->isSelected());
    EXPECT_EQ(Blade().CurPlate, 1);
    EXPECT_EQ(Thickness(0)->Text(), "8.000");
    EXPECT_EQ(Focused(), Thickness(0));
    EXPECT_FALSE(Step(0)->isEnabled());
    EXPECT_TRUE(Step(1)->isEnabled());
    // No second thickness: its list is greyed, the notice asks for it.
    EXPECT_TRUE(Notice()->isVisible());
    EXPECT_FALSE(Reinforcement(1)->isEnabled());
    // Here the list index is the type itself, since the types start at 0; the orientation list is
    // one off.
    EXPECT_EQ(Reinforcement(1)->currentIndex(), 2);
    // Each list offers the reinforcement types 0 to 11.
    EXPECT_EQ(Reinforcement(0)->count(), 12);

    TypeInto(Thickness(1), "6");
    EXPECT_EQ(Blade().Plates(1).Thick2, 6);
    EXPECT_EQ(Blade().Plates(1).ReinfType2, 2) << "the type the list showed greyed";
    EXPECT_TRUE(Reinforcement(1)->isEnabled());
    EXPECT_FALSE(Notice()->isVisible());
    EXPECT_EQ(UndoLabel, "EPP data changes");

    // The plain click sets the anchor from which the Shift click then extends the selection.
    ClickPlate(1);
    ClickPlate(2, Qt::ShiftModifier);
    EXPECT_EQ(TraceInfo.Style.UseSelection, kTrue);
    EXPECT_TRUE(Thickness(0)->Text().isEmpty()) << "8 and 10 differ";
    EXPECT_EQ(Reinforcement(0)->currentIndex(), 1) << "the type they share";
    EXPECT_FALSE(Step(0)->isEnabled());
    EXPECT_FALSE(Step(1)->isEnabled());

    // Only the field typed in is stored, in both plates. The first thickness, shown empty because
    // 8 and 10 differ, must not overwrite either.
    TypeInto(Thickness(1), "12");
    EXPECT_EQ(Blade().Plates(1).Thick2, 12);
    EXPECT_EQ(Blade().Plates(2).Thick2, 12);
    EXPECT_EQ(Blade().Plates(1).Thick1, 8);
    EXPECT_EQ(Blade().Plates(2).Thick1, 10);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo EPP data changes");

    // Ctrl adds a plate without filling the gap: the selection is 1, 2 and 4, so its third entry
    // is plate 4.
    ClickPlate(4, Qt::ControlModifier);
    ASSERT_EQ(TraceInfo.Style.SelectedPlates.Count(), 3);
    EXPECT_EQ(TraceInfo.Style.SelectedPlates(3), 4);
}

TEST_F(StiffFormTest, PreviousAndNextStepThroughThePlates)
{
    OpenStiffening();
    OpenScantling();
    Step(1)->click();
    EXPECT_EQ(Blade().CurPlate, 2);
    EXPECT_TRUE(Plates()->item(1)->isSelected());
    EXPECT_EQ(Plates()->selectedItems().size(), 1);
    EXPECT_TRUE(Step(0)->isEnabled());
    Step(0)->click();
    EXPECT_EQ(Blade().CurPlate, 1);
    EXPECT_FALSE(Step(0)->isEnabled());
    EXPECT_TRUE(UndoLabel.isEmpty()) << "stepping is no edit";
}

TEST_F(StiffFormTest, BackOnTheStiffenersStiffenerOneIsCurrentAgain)
{
    OpenStiffening();
    Scroll()->setValue(6);
    ASSERT_EQ(Blade().CurStiffener, 6);
    OpenScantling();
    // The drawing must change page along with the form, since its page decides whether a click
    // picks a plate or a stiffener.
    EXPECT_EQ(Drawing()->Form()->PickPage(), kPlatesPage);

    Tabs()->tabBar()->setCurrentIndex(FM_Stiff::kStiffeningPage);
    EXPECT_EQ(Blade().CurStiffener, 1);
    EXPECT_EQ(Scroll()->value(), 1);
    EXPECT_EQ(Grid()->ArrowRow(), 1);

    // The form is left on the plate page, to check that coming back resets both its tab and the
    // drawing's pick page.
    OpenScantling();
    ChooseObject(2);
    ChooseObject(4);
    EXPECT_EQ(Tabs()->currentIndex(), FM_Stiff::kStiffeningPage) << "the form comes back on its first page";
    EXPECT_EQ(Drawing()->Form()->PickPage(), kStiffenersPage);
}

TEST_F(StiffFormTest, AnOpenOutlineIsOfferedToBeClosedAndNoLeavesThePlates)
{
    ASSERT_FALSE(Start('"' + CopyFixture(QStringLiteral("spade_container_200m.rud")) + '"'));
    // Without its last node the outline no longer closes.
    Blade().Contour.Nodes.ReDimPreserve(Blade().Contour.Nodes.UBound() - 1);
    // Marks the plates as out of date, so that opening the page has to rebuild them and meets the
    // open outline.
    Blade().PlatesFitBlade = false;
    const ZArray<TY_Plate> plates = Blade().Plates;
    window->showNormal();
    window->resize(1280, 800);
    Activate();
    ChooseObject(4);
    QApplication::processEvents();
    answers.push_back(MsgAnswer::No);
    OpenScantling();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("The edges of the Blade profile do not form a closed contour!"));
    // The answer No keeps the old plates, and the list still shows them all.
    EXPECT_TRUE(Blade().Plates == plates);
    EXPECT_EQ(Plates()->count(), plates.UBound());
}

TEST_F(StiffFormTest, UndoWhileTheScantlingShowsLeavesNoStalePlateItem)
{
    OpenStiffening();
    Position(3)->setFocus();
    Grid()->AddButton()->click();
    // The inserted copy lies on stiffener 3 until it is given a place of its own; at 3.5 it
    // divides a band and changes the number of plates.
    TypeInto(Position(4), "3.5");
    OpenScantling();
    const int rebuilt = Blade().Plates.UBound();
    ASSERT_EQ(Plates()->count(), rebuilt);

    Action("ME_EditUndo")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Plates()->count(), Blade().Plates.UBound());
    // Makes sure the Undo really changed the number of plates; otherwise the equal counts above
    // would prove nothing.
    EXPECT_NE(Blade().Plates.UBound(), rebuilt);
    OpenScantling();

    const TY_Rudder before = Project;
    const QString label = UndoLabel;
    // Each click loads a plate into the boxes. None may store anything back, as it would if an
    // item still stood for a plate from before the Undo.
    for (int plate = 1; plate <= Plates()->count(); ++plate)
        ClickPlate(plate);
    EXPECT_TRUE(Project.RudderData.Blade.Plates == before.RudderData.Blade.Plates);
    EXPECT_EQ(UndoLabel, label);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StiffFormTest, PlatesRebuiltBehindTheListAreNeverReadOrWritten)
{
    OpenStiffening();
    OpenScantling();
    const int shown = Plates()->count();
    // A save, print or run rebuilds the plates while the page stays open.
    Blade().Stiffeners.ReDimPreserve(2);
    // Rebuilds the plates in the project without telling the form, whose list keeps its old items.
    PrepareBladeForUse(Project.RudderData);
    // Guarantees that the last item of the list names a plate beyond the end of the array, the
    // case the click below tries.
    ASSERT_LT(Blade().Plates.UBound(), shown);
    const ZArray<TY_Plate> plates = Blade().Plates;

    ClickPlate(shown);
    EXPECT_EQ(Plates()->count(), Blade().Plates.UBound()) << "the list follows the plates";
    EXPECT_TRUE(Blade().Plates == plates);
    EXPECT_TRUE(UndoLabel.isEmpty());
}

TEST_F(StiffFormTest, PicksOnTheDrawingShowTheirStiffenerAndPlate)
{
    OpenStiffening();
    // Stiffener 8 is the vertical at X = 1.5, between the horizontals at
    // Z = 2 and 3.
    ClickDrawing(1.5f, 2.5f);
    // The height 2.5 lies midway between two horizontals, so only the vertical is near enough to
    // be meant.
    EXPECT_EQ(Blade().CurStiffener, 8);
    // The page scrolls to bring the picked stiffener into view: starting at 6, it shows stiffener
    // 8 in row 3.
    EXPECT_EQ(Scroll()->value(), 6);
    EXPECT_EQ(Grid()->ArrowRow(), 3);
    EXPECT_EQ(Focused(), Row(3)->List());

    OpenScantling();
    ClickPlate(1);
    // Selects plates 1 to 3 first, so that the pick has a multiple selection to end.
    ClickPlate(3, Qt::ShiftModifier);
    // The centre is taken from the plate itself, with u as X and v as Z, so the click falls well
    // away from the edges.
    const TY_PointUV centre = Blade().Plates(14).CG;
    ClickDrawing(centre.u, centre.v);
    EXPECT_EQ(Blade().CurPlate, 14);
    EXPECT_EQ(TraceInfo.Style.UseSelection, kFalse);
    ASSERT_EQ(Plates()->selectedItems().size(), 1);
    EXPECT_EQ(Plates()->selectedItems().front()->text(), "Plate Nb. 14");
    EXPECT_TRUE(UndoLabel.isEmpty());
}
