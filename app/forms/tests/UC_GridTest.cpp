// The grid row: its cells laid out by its shape, cells enabled by the list,
// the walk from cell to cell with Enter and the arrows, the row's events and
// a disabled row showing nothing.
#include "forms/UC_Grid.h"

#include "Valuna.h"

#include "FormsTestApplication.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

GridShape Shape(std::array<Long, 5> kinds, std::array<Long, 5> widths, Long listType = 0)
{
    GridShape shape;
    shape.Ctrl = kinds;
    shape.CtW = widths;
    shape.ListType = listType;
    return shape;
}

// The rows of the forms.
const GridShape kNodeRow = Shape({CT_X, CT_Z}, {1325, 1305, 100, 100, 100});
const GridShape kSectionNodeRow = Shape({CT_X, CT_Z, CT_TH}, {970, 990, 900, 100, 100}, kListYesNo);
const GridShape kStiffenerRow = Shape({CT_CB, CT_X, CT_TH}, {1400, 780, 780, 100, 100}, kListStiffener);
const GridShape kBoltRow = Shape({CT_CB, CT_X, CT_Y, CT_Z, CT_TH}, {780, 800, 800, 800, 800}, kListXYPolar);

int Pixels(const QWidget* widget, Long twips)
{
    return int(double(twips) * widget->logicalDpiX() / 1440.0 + 0.5);
}

class UC_GridTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureFormsTestApplication(); }

    // A row on a shown, active window, with a box before it to take the
    // focus from.
    UC_Grid* Row(const GridShape& shape)
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        outside = new Valuna(window.get());
        layout->addWidget(outside);
        auto* row = new UC_Grid(shape, window.get());
        layout->addWidget(row);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return row;
    }

    // Presses and releases the key in the cell that has the focus.
    static void Key(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    std::unique_ptr<QWidget> window;
    Valuna* outside = nullptr;
};

}  // namespace

TEST_F(UC_GridTest, CellsFollowTheShapeUpToTheFirstEmptySlot)
{
    // Slots after the first empty one play no part.
    UC_Grid* row = Row(Shape({CT_X, CT_Z, CT_NONE, CT_TH, CT_Y}, {1325, 1305, 100, 100, 100}));
    QTest::qWait(10);
    const auto* label = row->findChild<QLabel*>("LB_Index");
    Valuna* x = row->Cell(CT_X);
    Valuna* z = row->Cell(CT_Z);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(row->Cell(CT_TH), nullptr);
    EXPECT_EQ(row->Cell(CT_Y), nullptr);
    EXPECT_EQ(row->findChildren<Valuna*>().size(), 2);
    EXPECT_EQ(row->List(), nullptr);

    // The row number takes the design's width, or what a number of three
    // digits needs.
    EXPECT_GE(label->width(), Pixels(row, 350));
    EXPECT_EQ(x->x(), label->x() + label->width());
    EXPECT_EQ(x->width(), Pixels(row, 1325));
    EXPECT_EQ(z->x(), x->x() + x->width());
    EXPECT_EQ(z->width(), Pixels(row, 1305));
    EXPECT_EQ(row->CT2i(CT_Z), 2);
    EXPECT_EQ(row->CT2i(CT_CB), 0);
}

TEST_F(UC_GridTest, CellsNarrowerThanTheirLongestItemAreWidened)
{
    // A design of 100 twips (7 px) a cell: the list takes its longest item,
    // each box a value of a sign, three digits and three decimals.
    UC_Grid* row = Row(Shape({CT_CB, CT_X, CT_TH}, {100, 100, 100, 100, 100}, kListStiffener));
    QComboBox* list = row->List();
    EXPECT_GE(row->CellWidth(1), list->sizeHint().width());
    EXPECT_EQ(list->width(), row->CellWidth(1));
    for (Long kind : {CT_X, CT_TH}) {
        Valuna* box = row->Cell(kind);
        box->SetSingleValue(-123.456f);
        EXPECT_EQ(box->Text(), "-123.456");
        EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->Text())) << kind;
        EXPECT_EQ(box->width(), row->CellWidth(row->CT2i(kind))) << kind;
    }
    // Where the design's width is enough, it stays.
    UC_Grid* nodes = Row(kNodeRow);
    EXPECT_EQ(nodes->CellWidth(1), Pixels(nodes, 1325));
}

TEST_F(UC_GridTest, TheShapeCannotChangeOnceMade)
{
    UC_Grid* row = Row(kStiffenerRow);
    EXPECT_FALSE(row->SetCtrl(1, CT_Y));
    EXPECT_FALSE(row->SetCtW(2, 500));
    EXPECT_FALSE(row->SetListType(kListYesNo));
    EXPECT_EQ(row->Ctrl(1), CT_CB);
    EXPECT_EQ(row->CtW(2), 780);
    EXPECT_EQ(row->ListType(), kListStiffener);
    EXPECT_EQ(row->List()->count(), 3);
}

TEST_F(UC_GridTest, ValuesByKind)
{
    UC_Grid* row = Row(kNodeRow);
    row->SetX(1.25f);
    row->SetZ(-3.5f);
    row->SetY(7);  // no Y cell: nothing happens
    EXPECT_EQ(row->X(), 1.25f);
    EXPECT_EQ(row->Z(), -3.5f);
    EXPECT_EQ(row->Y(), 0);
    EXPECT_EQ(row->Th(), 0);
    EXPECT_EQ(row->Cell(CT_X)->Text(), "1.250");

    row->SetInd(12);
    EXPECT_EQ(row->findChild<QLabel*>("LB_Index")->text(), "12");
    row->SetCellNames(QStringLiteral("node"), {QStringLiteral("X (m)"), QStringLiteral("Z (m)")});
    EXPECT_EQ(row->Cell(CT_Z)->accessibleName(), "Z (m) of node 12");
    row->SetInd(13);
    EXPECT_EQ(row->Cell(CT_X)->accessibleName(), "X (m) of node 13");
}

TEST_F(UC_GridTest, TheListEnablesTheCells)
{
    struct Case {
        const GridShape* shape;
        int item;
        bool x, y, z, th;
    };
    const Case cases[] = {
        {&kBoltRow, -1, false, false, false, false},
        {&kBoltRow, 0, true, true, false, false},  // XY
        {&kBoltRow, 1, false, false, true, true},  // Polar
        {&kStiffenerRow, -1, false, false, false, false},
        {&kStiffenerRow, 0, true, false, false, false},  // Horizontal
        {&kStiffenerRow, 1, true, false, false, false},  // Vertical
        {&kStiffenerRow, 2, true, false, false, true},   // Almost vertical
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape->ListType * 10 + c.item);
        UC_Grid* row = Row(*c.shape);
        QSignalSpy clicks(row, &UC_Grid::Click);
        // From another item, so that the choice changes.
        row->SetListIndex(c.item == 0 ? 1 : 0);
        row->SetListIndex(c.item);
        EXPECT_EQ(clicks.count(), 2);
        EXPECT_EQ(row->ListIndex(), c.item);
        const auto enabled = [row](Long kind) { return row->Cell(kind) && row->Cell(kind)->isEnabled(); };
        EXPECT_EQ(enabled(CT_X), c.x);
        EXPECT_EQ(enabled(CT_Y), c.y);
        EXPECT_EQ(enabled(CT_Z), c.z);
        EXPECT_EQ(enabled(CT_TH), c.th);
    }
}

TEST_F(UC_GridTest, ADisabledRowShowsNothing)
{
    UC_Grid* row = Row(kBoltRow);
    row->SetListIndex(1);
    row->SetZ(0.4f);
    row->SetTh(30);
    row->SetEnabled(false);
    EXPECT_EQ(row->ListIndex(), -1);
    for (Valuna* box : row->findChildren<Valuna*>()) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_TRUE(box->Text().isEmpty()) << box->objectName().toStdString();
    }
    EXPECT_FALSE(row->List()->isEnabled());

    // Enabled again: the list is back, but with no item chosen the boxes
    // stay disabled until one is.
    row->SetEnabled(true);
    EXPECT_TRUE(row->List()->isEnabled());
    EXPECT_FALSE(row->Cell(CT_X)->isEnabled());
    row->SetListIndex(0);
    EXPECT_TRUE(row->Cell(CT_X)->isEnabled());

    // A row without a list is enabled whole.
    UC_Grid* nodes = Row(kNodeRow);
    nodes->SetX(2);
    nodes->SetEnabled(false);
    EXPECT_TRUE(nodes->Cell(CT_X)->Text().isEmpty());
    nodes->SetEnabled(true);
    EXPECT_TRUE(nodes->Cell(CT_X)->isEnabled());
    EXPECT_TRUE(nodes->Cell(CT_Z)->isEnabled());
}

TEST_F(UC_GridTest, EnterWalksTheEnabledCellsThenLeavesTheRow)
{
    UC_Grid* row = Row(kSectionNodeRow);
    row->Cell(CT_Z)->setEnabled(false);
    QSignalSpy enter(row, &UC_Grid::EnterKey);
    ASSERT_TRUE(row->FocusOnCell(1));
    Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), row->Cell(CT_TH));  // over the disabled one
    EXPECT_EQ(enter.count(), 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), row->Cell(CT_TH));
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(row->IndexCur, 3);

    EXPECT_FALSE(row->FocusOnCell(2));  // disabled
    EXPECT_FALSE(row->FocusOnCell(4));  // past the row
}

TEST_F(UC_GridTest, TheArrowsMoveWhenTheyComeUp)
{
    UC_Grid* row = Row(kBoltRow);
    row->SetListIndex(1);  // Polar: Z and Th enabled
    ASSERT_TRUE(row->FocusOnCell(5));

    // Down in box 5: the column is known before the row says so.
    Integer columnAtDown = 0;
    QObject::connect(row, &UC_Grid::ArrowDown, row, [&] { columnAtDown = row->IndexCur; });
    QSignalSpy up(row, &UC_Grid::ArrowUp);
    Key(Qt::Key_Down);
    EXPECT_EQ(columnAtDown, 5);
    Key(Qt::Key_Up);
    EXPECT_EQ(up.count(), 1);

    // Left passes the disabled X and Y and reaches the list; Left in the
    // list does not leave it.
    Key(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), row->Cell(CT_Z));
    Key(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), row->List());
    Key(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), row->List());

    // Right in box 4 moves on to box 5 and keeps the column it came from
    // until box 5 raises an event.
    ASSERT_TRUE(row->FocusOnCell(4));
    Key(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), row->Cell(CT_TH));
    EXPECT_EQ(row->IndexCur, 4);
    Key(Qt::Key_Right);  // the end of the row: the focus stays
    EXPECT_EQ(QApplication::focusWidget(), row->Cell(CT_TH));
    EXPECT_EQ(row->IndexCur, 5);
}

TEST_F(UC_GridTest, GotFocusWhenTheFocusComesIntoTheRow)
{
    UC_Grid* row = Row(kSectionNodeRow);
    QSignalSpy gotFocus(row, &UC_Grid::GotFocus);
    outside->setFocus();
    row->FocusOnCell(1);
    EXPECT_EQ(gotFocus.count(), 1);
    row->FocusOnCell(2);  // within the row
    EXPECT_EQ(gotFocus.count(), 1);
    outside->setFocus();
    row->FocusOnCell(3);
    EXPECT_EQ(gotFocus.count(), 2);
}

TEST_F(UC_GridTest, ACommittedEditIsTheRowsChange)
{
    UC_Grid* row = Row(kNodeRow);
    QSignalSpy change(row, &UC_Grid::Change);
    ASSERT_TRUE(row->FocusOnCell(2));
    QTest::keyClicks(row->Cell(CT_Z), "4.5");
    Key(Qt::Key_Tab);  // the box commits as it loses the focus
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(row->IndexCur, 2);
    EXPECT_EQ(row->Z(), 4.5f);
}
