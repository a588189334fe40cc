// The blade geometry form in the real window: fifteen nodes paged ten at a
// time, a node picked on the drawing shown in its row, edits, insertions and
// deletions each one undo step, Enter and the arrows moving the current
// node, and Insert After switched off for drawings too large to show.
#include "DrawingPixels.h"
#include "MainWindowFixture.h"

#include "../BladeDrawingWindow.h"
#include "../InputFormArea.h"
#include "../PictureBox.h"

#include "forms/FM_Nodes.h"
#include "forms/PagedGrid.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace {

class NodesFormTest : public MainWindowFixture {
protected:
    // Opens the fixture project (fifteen nodes, the last one closing the
    // contour on the first) and chooses Blade Geometry.
    void OpenNodes(const QString& fixture = QStringLiteral("semispade_cargo_120m.rud"))
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        window->showNormal();
        window->resize(1280, 800);
        Activate();
        ChooseObject(3);
        QApplication::processEvents();
        ASSERT_NE(Form(), nullptr);
        ASSERT_TRUE(Form()->isVisible());
    }

    FM_Nodes* Form() const { return window->findChild<FM_Nodes*>("FM_Nodes"); }
    PagedGrid* Grid() const { return Form()->Grid(); }
    UC_Grid* Row(int i) const { return Grid()->Row(i); }
    Valuna* X(int i) const { return Row(i)->Cell(CT_X); }
    Valuna* Z(int i) const { return Row(i)->Cell(CT_Z); }
    QScrollBar* Scroll() const { return Grid()->ScrollBar(); }
    static TY_BladeContour& Contour() { return Project.RudderData.Blade.Contour; }
    static Valuna* Focused() { return qobject_cast<Valuna*>(QApplication::focusWidget()); }

    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // The node numbers the shown rows show.
    std::vector<int> ShownNodes() const
    {
        std::vector<int> shown;
        for (int i = 1; i <= Grid()->NbRows(); ++i)
            if (Row(i)->isVisible())
                shown.push_back(Row(i)->Ind());
        return shown;
    }
    static std::vector<int> Range(int first, int last)
    {
        std::vector<int> range;
        for (int k = first; k <= last; ++k)
            range.push_back(k);
        return range;
    }
};

}  // namespace

TEST_F(NodesFormTest, FifteenNodesTenAtATime)
{
    OpenNodes();
    ASSERT_EQ(Contour().Nodes.UBound(), 15);
    EXPECT_TRUE(window->FormArea()->Graph(kGraphBlade)->isVisible());
    EXPECT_TRUE(Scroll()->isVisible());
    EXPECT_EQ(Scroll()->maximum(), 6);
    EXPECT_EQ(ShownNodes(), Range(1, 10));
    EXPECT_EQ(X(2)->Text(), "3.100");
    EXPECT_EQ(Z(3)->Text(), "0.400");
    EXPECT_EQ(Contour().CurNode, 1);
    EXPECT_EQ(Grid()->ArrowRow(), 1);
    EXPECT_TRUE(Grid()->AddButton()->isEnabled());
    EXPECT_TRUE(Grid()->DeleteButton()->isEnabled());
    EXPECT_EQ(AccessibleText(Z(3), QAccessible::Name), "Z (m) of node 3");

    // Scrolling to the end shows nodes 6 to 15; the current node comes
    // along onto the page, at its top.
    Scroll()->setValue(6);
    EXPECT_EQ(ShownNodes(), Range(6, 15));
    EXPECT_EQ(Contour().CurNode, 6);
    EXPECT_EQ(Grid()->ArrowRow(), 1);
}

TEST_F(NodesFormTest, APickedNodeIsShownInItsRow)
{
    OpenNodes();
    auto* drawing = dynamic_cast<FM_Graph_Type1*>(window->FormArea()->Graph(kGraphBlade));
    ASSERT_NE(drawing, nullptr);
    const TY_PointUV node = Contour().Nodes(12);
    QTest::mouseClick(drawing->Picture(), Qt::LeftButton, Qt::NoModifier,
                      PixelOf(drawing->Picture()->Picture(), node.u, node.v).toPoint());
    EXPECT_EQ(Contour().CurNode, 12);
    EXPECT_EQ(Scroll()->value(), 6);
    EXPECT_EQ(Row(7)->Ind(), 12);
    EXPECT_EQ(Grid()->ArrowRow(), 7);
    EXPECT_EQ(Focused(), X(7));
}

TEST_F(NodesFormTest, ACommittedCoordinateIsOneUndoStep)
{
    OpenNodes();
    const TY_PointUV before = Contour().Nodes(3);
    const ZArray<TY_Plate> plates = Project.RudderData.Blade.Plates;
    TypeInto(X(3), "3.45");
    EXPECT_EQ(Contour().CurNode, 3);
    EXPECT_EQ(Contour().Nodes(3), (TY_PointUV{3.45f, before.v}));
    EXPECT_EQ(UndoLabel, "Nodes data changes");
    EXPECT_FLOAT_EQ(Contour().XMax, 3.45f);
    EXPECT_EQ(Focused(), Z(3));  // Enter moved on to Z
    // The plates follow in the same step. The aft plate between Z = 0.85
    // and 2.8 m, whose centroid lies in the cut-out beside it, changes
    // shape and cannot keep its data: told at once.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("reinforcements of 1 plate. Undo brings them back")) << qPrintable(boxes[0].text);
    boxes.clear();

    // An emptied cell is refused, and shows the stored value again.
    TypeInto(Z(3), "");
    ASSERT_EQ(BoxTexts(), QStringList{"Z of node 3 must be a number from -1 000 to 1 000 m."});
    EXPECT_EQ(Contour().Nodes(3).v, before.v);
    EXPECT_EQ(Z(3)->Text(), "0.400");
    EXPECT_EQ(UndoLabel, "Nodes data changes");
    EXPECT_EQ(UndoCopy.RudderData.Blade.Contour.Nodes(3), before);

    // Undo brings back the node, the extents derived from it, the plates
    // and the row.
    const Single xMaxBefore = UndoCopy.RudderData.Blade.Contour.XMax;
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Contour().Nodes(3), before);
    EXPECT_FLOAT_EQ(Contour().XMax, xMaxBefore);
    EXPECT_TRUE(Project.RudderData.Blade.Plates == plates);
    EXPECT_EQ(X(3)->Text(), "3.400");
}

TEST_F(NodesFormTest, InsertAfterCopiesTheCurrentNodeAsOneUndoStep)
{
    OpenNodes();
    X(3)->setFocus();
    const TY_PointUV node3 = Contour().Nodes(3);
    Grid()->AddButton()->click();
    ASSERT_EQ(Contour().Nodes.UBound(), 16);
    EXPECT_EQ(Contour().CurNode, 4);
    EXPECT_EQ(Contour().Nodes(4), node3);
    EXPECT_EQ(UndoLabel, "Node section data changes");
    EXPECT_EQ(Grid()->ArrowRow(), 4);
    EXPECT_EQ(Focused(), X(4));
    EXPECT_EQ(Scroll()->maximum(), 7);

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Contour().Nodes.UBound(), 15);
    EXPECT_EQ(ShownNodes(), Range(1, 10));

    // Typing not yet committed in the current row goes in with the
    // insertion, in the same step.
    TypeInto(Z(5), "0.6", Qt::Key_unknown);
    Grid()->AddButton()->click();
    EXPECT_EQ(Contour().Nodes(5).v, 0.6f);
    EXPECT_EQ(Contour().Nodes(6).v, 0.6f);
    EXPECT_EQ(UndoCopy.RudderData.Blade.Contour.Nodes(5).v, 1.7f);
}

TEST_F(NodesFormTest, DeleteKeepsTheListInView)
{
    OpenNodes();
    Scroll()->setValue(6);  // node 6 current, nodes 6 to 15 shown
    X(10)->setFocus();      // node 15
    Grid()->DeleteButton()->click();
    EXPECT_EQ(Contour().Nodes.UBound(), 14);
    EXPECT_EQ(Contour().CurNode, 14);
    EXPECT_EQ(Scroll()->maximum(), 5);
    EXPECT_EQ(ShownNodes(), Range(5, 14));
    EXPECT_EQ(Grid()->ArrowRow(), 10);
    EXPECT_EQ(UndoLabel, "Node section data changes");
}

TEST_F(NodesFormTest, NothingIsInsertedOrDeletedOutOfSight)
{
    OpenNodes();
    // Undo can leave the current node off the page: the arrow stands
    // pinned at the page's edge on its side, and the buttons do nothing.
    Contour().CurNode = 12;
    Form()->RefreshControls();
    EXPECT_EQ(Grid()->ArrowRow(), 10);
    Grid()->DeleteButton()->click();
    Grid()->AddButton()->click();
    EXPECT_EQ(Contour().Nodes.UBound(), 15);
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_EQ(Grid()->ArrowRow(), 10);
}

TEST_F(NodesFormTest, EnterAndTheArrowsMoveTheCurrentNode)
{
    OpenNodes();
    ASSERT_TRUE(Row(9)->FocusOnCell(2));
    Key(Qt::Key_Return);  // into row 10
    EXPECT_EQ(Focused(), X(10));
    EXPECT_EQ(Contour().CurNode, 10);
    Key(Qt::Key_Down);  // past the page: it scrolls by one
    EXPECT_EQ(Scroll()->value(), 2);
    EXPECT_EQ(Contour().CurNode, 11);
    EXPECT_EQ(Focused(), X(10));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);  // Enter in the last cell of row 10 scrolls again
    EXPECT_EQ(Scroll()->value(), 3);
    EXPECT_EQ(Contour().CurNode, 12);
    EXPECT_EQ(Focused(), X(10));

    ASSERT_TRUE(Row(1)->FocusOnCell(2));  // node 3
    Key(Qt::Key_Up);
    EXPECT_EQ(Scroll()->value(), 2);
    EXPECT_EQ(Contour().CurNode, 2);
    EXPECT_EQ(Focused(), Z(1));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);  // at the top of the list
    EXPECT_EQ(Scroll()->value(), 1);
    EXPECT_EQ(Contour().CurNode, 1);

    // Down and Enter on the last node do nothing.
    Scroll()->setValue(6);
    ASSERT_TRUE(Row(10)->FocusOnCell(1));
    Key(Qt::Key_Down);
    ASSERT_TRUE(Row(10)->FocusOnCell(2));
    Key(Qt::Key_Return);
    EXPECT_EQ(Contour().CurNode, 15);
    EXPECT_EQ(Focused(), Z(10));
}

TEST_F(NodesFormTest, WithoutNodesInsertAfterMakesTheFirst)
{
    OpenNodes();
    Contour().Nodes.Erase();
    Contour().CurNode = 0;
    ChooseObject(2);
    ChooseObject(3);
    EXPECT_EQ(ShownNodes(), std::vector<int>{});
    EXPECT_FALSE(Scroll()->isVisible());
    EXPECT_EQ(Grid()->ArrowRow(), 1);
    EXPECT_FALSE(Grid()->DeleteButton()->isEnabled());

    Grid()->AddButton()->click();
    ASSERT_EQ(Contour().Nodes.UBound(), 1);
    EXPECT_EQ(Contour().Nodes(1), (TY_PointUV{0, 0}));
    EXPECT_EQ(Contour().CurNode, 1);
    EXPECT_EQ(ShownNodes(), std::vector<int>{1});
    EXPECT_TRUE(Grid()->DeleteButton()->isEnabled());

    Grid()->DeleteButton()->click();
    EXPECT_EQ(ShownNodes(), std::vector<int>{});
    EXPECT_FALSE(Grid()->DeleteButton()->isEnabled());
}

TEST_F(NodesFormTest, ADrawingTooLargeToShowTakesNoNewNodes)
{
    OpenNodes();
    Project.ShipData.GrHeight = 500.01f;
    Form()->RefreshControls();
    EXPECT_FALSE(Grid()->AddButton()->isEnabled());
    EXPECT_TRUE(Grid()->DeleteButton()->isEnabled());
    Project.ShipData.GrHeight = 500;
    Form()->RefreshControls();
    EXPECT_TRUE(Grid()->AddButton()->isEnabled());
}

TEST_F(NodesFormTest, ShowingTheFormTurnsBackToNodeOne)
{
    OpenNodes();
    Scroll()->setValue(4);
    X(5)->setFocus();  // node 8
    ASSERT_EQ(Contour().CurNode, 8);
    // A refill keeps the page.
    Form()->RefreshControls();
    EXPECT_EQ(Scroll()->value(), 4);
    ChooseObject(2);
    ChooseObject(3);
    EXPECT_EQ(Scroll()->value(), 1);
    EXPECT_EQ(Contour().CurNode, 1);
    EXPECT_EQ(Grid()->ArrowRow(), 1);
}
