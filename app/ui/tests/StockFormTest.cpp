// The stock form in the real window: frames by rudder type and coupling,
// edits stored as one undo step, the material lists, Enter walking the
// fields, labels read by assistive technology, and typing committed before
// the commands that read the project.
#include "MainWindowFixture.h"

#include "../InputFormArea.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/RudderFile.h"
#include "kernel/ProjectOpening.h"
#include "forms/InputForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

class StockFormTest : public MainWindowFixture {
protected:
    // Opens the fixture project and chooses Stock.
    void OpenStock(const QString& fixture)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        ChooseObject(2);
        ASSERT_NE(Form(), nullptr);
    }

    InputForm* Form() const { return window->findChild<InputForm*>("FM_Stock"); }
    Valuna* Box(const QString& name) const { return Control<Valuna>(name); }
    QComboBox* List(const QString& name) const { return Control<QComboBox>(name); }
    QGroupBox* Frame(const QString& name) const { return Control<QGroupBox>(name); }
};

}  // namespace

TEST_F(StockFormTest, OneStockBearingShowsOneFrame)
{
    OpenStock("semispade_cargo_120m.rud");
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_EQ(Frame("FR_LowBear")->title(), "Rudder stock bearing");
    EXPECT_FALSE(Frame("FR_UpBear")->isVisible());
    EXPECT_FALSE(Control<QLabel>("LB_Coment")->isVisible());
}

TEST_F(StockFormTest, FramesFollowTheRudderTypeAndTheCoupling)
{
    OpenStock("spade_container_200m.rud");
    EXPECT_EQ(Frame("FR_LowBear")->title(), "Lower rudder stock bearing");
    EXPECT_TRUE(Frame("FR_UpBear")->isVisible());
    EXPECT_EQ(Frame("FR_StckCC_CSR")->title(), "Cone coupling between stock/blade");
    EXPECT_TRUE(Frame("FR_StckCC_CSR")->isVisible());
    EXPECT_EQ(Box("TX_StckCC")->Text(), "7.700");
    EXPECT_EQ(Box("TX_BUp_0")->Text(), "12.400");

    // Rudder type 9: the lower level is the upper horn bearing's.
    Project.RudderData.eRudderType = 9;
    Project.RudderData.eCouplingType = codes::kHorizontalFlange;
    ChooseObject(1);
    ChooseObject(2);
    EXPECT_EQ(AccessibleText(Box("TX_BLow_0"), QAccessible::Name), "Z1 at midspan (**):");
    EXPECT_TRUE(Control<QLabel>("LB_Coment")->isVisible());
    EXPECT_EQ(Control<QLabel>("LB_Coment")->text(), "(**) Z at mid-height of the upper rudder horn bearing");
    EXPECT_FALSE(Frame("FR_StckCC_CSR")->isVisible());
}

TEST_F(StockFormTest, ATypedBearingHeightIsOneUndoStep)
{
    OpenStock("spade_container_200m.rud");
    auto* drawing = new CountingGraph;
    window->FormArea()->SetGraphWindow(kGraphBlade, drawing);

    TypeInto(Box("TX_BLow_2"), "1,45");
    EXPECT_EQ(Project.RudderData.HBear(1), 1.45f);
    EXPECT_EQ(Box("TX_BLow_2")->Text(), "1.450");
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Stock data changes");
    EXPECT_TRUE(window->windowTitle().contains(" *"));
    EXPECT_EQ(drawing->redraws, 1);

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.HBear(1), 1.3f);
    EXPECT_EQ(Box("TX_BLow_2")->Text(), "1.300");

    // A list choice is stored too, without a redraw.
    const int redraws = drawing->redraws;
    Activate();
    List("CB_BMat")->setFocus();
    QTest::keyClick(List("CB_BMat"), Qt::Key_Down);
    EXPECT_EQ(Project.RudderData.BearMat, 4);
    EXPECT_EQ(UndoLabel, "Stock data changes");
    EXPECT_EQ(drawing->redraws, redraws);
}

TEST_F(StockFormTest, TheMaterialListShowsTheProjectsMaterials)
{
    OpenStock("coaster_3bearing_ice.rud");
    QComboBox* list = List("CB_SMat");
    const Long count = Project.ShipData.Materials.Count();
    ASSERT_GT(count, 1);
    ASSERT_EQ(list->count(), count);
    for (Long k = 1; k <= count; ++k)
        EXPECT_EQ(list->itemText(int(k - 1)), MaterialComboText(k, Project.ShipData)) << k;
    EXPECT_EQ(list->currentIndex(), Project.RudderData.iMat - 1);

    // No stock material and no bearing material select nothing and stay
    // none through an edit of another value.
    Project.RudderData.iMat = 0;
    Project.RudderData.BearMat = 0;
    ChooseObject(1);
    ChooseObject(2);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(List("CB_BMat")->currentIndex(), -1);
    // An edit of another field leaves the materials as they are.
    TypeInto(Box("TX_BLow_1"), "0.5");
    EXPECT_EQ(Project.RudderData.DSto(1), 0.5f);
    EXPECT_EQ(Project.RudderData.iMat, 0);
    EXPECT_EQ(Project.RudderData.BearMat, 0);
}

// A value with more decimals than the boxes show (a DOS-era import) is not
// rounded by an edit of another field.
TEST_F(StockFormTest, AnEditStoresOnlyTheFieldItChanges)
{
    OpenStock("spade_container_200m.rud");
    TY_RudderData& rudder = Project.RudderData;
    rudder.DSto(1) = 0.40012f;
    rudder.HBear(2) = 1.23456f;
    rudder.ZCCMid = 7.70049f;
    ChooseObject(1);
    ChooseObject(2);
    EXPECT_EQ(Box("TX_BLow_1")->Text(), "0.400");
    TY_RudderData expected = rudder;

    TypeInto(Box("TX_X"), "3.7");
    expected.X = 3.7f;
    EXPECT_EQ(rudder.X, 3.7f);
    EXPECT_EQ(rudder.DSto(1), 0.40012f);
    EXPECT_EQ(rudder.HBear(2), 1.23456f);
    EXPECT_EQ(rudder.ZCCMid, 7.70049f);

    Activate();
    List("CB_BMat")->setFocus();
    QTest::keyClick(List("CB_BMat"), Qt::Key_Up);
    EXPECT_EQ(rudder.BearMat, expected.BearMat - 1);
    EXPECT_EQ(rudder.DSto(1), 0.40012f);
    EXPECT_EQ(rudder.HBear(2), 1.23456f);
}

// An emptied box is refused with one message naming the field, and shows
// the stored value again; a stock diameter of 0 is never taken unasked.
TEST_F(StockFormTest, AnEmptiedBoxIsRefusedAndShowsTheStoredValue)
{
    OpenStock("spade_container_200m.rud");
    const TY_Rudder before = Project;
    TypeInto(Box("TX_BLow_1"), "");
    ASSERT_EQ(BoxTexts(), QStringList{"Stock diameter at Z1 cannot be left empty: it keeps 1.020."});
    EXPECT_EQ(Box("TX_BLow_1")->Text(), "1.020");
    EXPECT_TRUE(Project == before);
    EXPECT_FALSE(IsModified);

    // So is typing left pending when a command reads the project.
    boxes.clear();
    TypeInto(Box("TX_BUp_3"), "", Qt::Key_unknown);
    ASSERT_TRUE(window->ME_Save_Click());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Project == before);
    EXPECT_FALSE(Box("TX_BUp_3")->Text().isEmpty());

    // A value outside the data file's range names the field and the range.
    boxes.clear();
    TypeInto(Box("TX_BUp_1"), "1500");
    ASSERT_EQ(BoxTexts(), QStringList{"Stock diameter at Z2 must be a number above 0 and at most 5 m."});
    EXPECT_EQ(Project.RudderData.DSto(2), before.RudderData.DSto(2));
}

// A diameter or bearing height once given is never 0, and a size typed in
// millimetres is no size in metres: each is refused with its range, and the
// saved file keeps the sizes as they were.
TEST_F(StockFormTest, SizesOfTheStockAreAbove0AndInMetres)
{
    OpenStock("spade_container_200m.rud");
    const TY_Rudder before = Project;
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"TX_BLow_1", "0", "Stock diameter at Z1 must be a number above 0 and at most 5 m."},
        {"TX_BLow_2", "0", "Bearing height (Lower rudder stock bearing) must be a number above 0 and at most 5 m."},
        {"TX_BUp_3", "0", "Bearing inner diameter (Upper rudder stock bearing) must be a number above 0 and at most 5 m."},
        {"TX_BUp_1", "560", "Stock diameter at Z2 must be a number above 0 and at most 5 m."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.clear();
        TypeInto(Box(c.box), c.typed);
        EXPECT_EQ(BoxTexts(), QStringList{c.message});
    }
    EXPECT_TRUE(Project == before);
    ASSERT_TRUE(window->ME_Save_Click());
    TY_Rudder saved;
    ASSERT_GT(OpenRudderFile(PathSettings.CurrentDB, saved), 0);
    EXPECT_EQ(saved.RudderData.DSto(1), 1.02f);
    EXPECT_EQ(saved.RudderData.DSto(2), 0.56f);
    EXPECT_EQ(saved.RudderData.HBear(1), 1.30f);
    EXPECT_EQ(saved.RudderData.DiBear(2), 0.58f);
}

TEST_F(StockFormTest, EnterWalksTheFieldsAndWraps)
{
    OpenStock("spade_container_200m.rud");
    Activate();
    Box("TX_X")->setFocus();
    QStringList walked;
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, QStringList({"CB_SMat", "TX_BLow_0", "TX_BLow_1", "TX_BLow_2", "TX_BLow_3", "TX_BUp_0",
                                   "TX_BUp_1", "TX_BUp_2", "TX_BUp_3", "CB_BMat", "TX_StckCC", "TX_X", "CB_SMat",
                                   "TX_BLow_0"}));
    EXPECT_FALSE(IsModified);
}

TEST_F(StockFormTest, EveryInputIsReadByItsLabel)
{
    OpenStock("spade_container_200m.rud");
    const QList<QWidget*> inputs = Form()->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* input : inputs) {
        auto* box = qobject_cast<Valuna*>(input);
        auto* list = qobject_cast<QComboBox*>(input);
        if (!box && !list)
            continue;
        QString caption;
        for (QLabel* label : Form()->findChildren<QLabel*>())
            if (label->buddy() == input)
                caption = label->text();
        SCOPED_TRACE(input->objectName().toStdString());
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_EQ(AccessibleLabel(input), caption);
        EXPECT_EQ(AccessibleText(input, QAccessible::Value), box ? box->Text() : list->currentText());
        if (box) {
            EXPECT_EQ(AccessibleText(box, QAccessible::Name), caption);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::EditableText);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 12);
}

// The message names the field as its range message does: each bearing's
// height by its level, not by the caption both frames share.
TEST_F(StockFormTest, TextThatIsNotANumberIsRefusedAndChangesNothing)
{
    OpenStock("spade_container_200m.rud");
    const struct {
        const char* box;
        const char* message;
    } cases[] = {
        {"TX_X", "X coordinate of the stock axis must be a number: \"1.2.3\" is not one; it keeps %1."},
        {"TX_BLow_2", "Bearing height (Lower rudder stock bearing) must be a number: \"1.2.3\" is not one; it keeps %1."},
        {"TX_BUp_2", "Bearing height (Upper rudder stock bearing) must be a number: \"1.2.3\" is not one; it keeps %1."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString kept = Box(c.box)->Text();
        boxes.clear();
        TypeInto(Box(c.box), "1.2.3");
        EXPECT_EQ(Box(c.box)->Text(), kept);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QString::fromLatin1(c.message).arg(kept));
    }
    EXPECT_EQ(Project.RudderData.X, before.RudderData.X);
    EXPECT_EQ(Project.RudderData.HBear(1), before.RudderData.HBear(1));
    EXPECT_EQ(Project.RudderData.HBear(2), before.RudderData.HBear(2));
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_FALSE(IsModified);
}

TEST_F(StockFormTest, PendingTypingIsCommittedBeforeSaveAndSwitchAndDroppedByUndo)
{
    OpenStock("spade_container_200m.rud");
    TypeInto(Box("TX_BLow_1"), "0.9", Qt::Key_unknown);
    ASSERT_TRUE(window->ME_Save_Click());
    TY_Rudder saved;
    ASSERT_GT(OpenRudderFile(PathSettings.CurrentDB, saved), 0);
    EXPECT_EQ(saved.RudderData.DSto(1), 0.9f);
    EXPECT_FALSE(IsModified);

    TypeInto(Box("TX_BUp_1"), "0.45", Qt::Key_unknown);
    ChooseObject(3);
    EXPECT_EQ(Project.RudderData.DSto(2), 0.45f);
    // The stock form is kept, hidden, while the next object is shown.
    EXPECT_FALSE(Form()->isVisible());
    ChooseObject(2);
    EXPECT_TRUE(Form()->isVisible());

    TypeInto(Box("TX_BUp_1"), "0.7", Qt::Key_unknown);
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.DSto(2), 0.56f);
    EXPECT_EQ(Box("TX_BUp_1")->Text(), "0.560");
    EXPECT_FALSE(Box("TX_BUp_1")->IsEdited());
}
