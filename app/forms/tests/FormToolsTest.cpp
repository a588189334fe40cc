// The forms' shared tools: numbered list items, enabling, the Enter walk
// through a form, window placement, stored values in numeric boxes and the
// typing that commands commit or drop.
#include "forms/FormTools.h"

#include "Valuna.h"
#include "core/Globals.h"
#include "core/tests/FakeUi.h"

#include "FormsTestApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormToolsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureFormsTestApplication(); }

    // Each test gets its own list of three items without numbers, so a choice made in one test
    // does not reach the next.
    void SetUp() override
    {
        list = std::make_unique<QComboBox>();
        for (const char* text : {"ST235", "ST355", "AL100ROL"})
            list->addItem(QString::fromLatin1(text));
    }

    std::unique_ptr<QComboBox> list;
};

TEST_F(FormToolsTest, SetListIndexSelectsOnlyAnExistingItem)
{
    // Each pair is the index asked for and the index expected after it. Index 3 is one past the
    // last item, and -1 means no choice.
    for (const auto& [index, selected] : {std::pair{0, 0}, {2, 2}, {-1, -1}, {3, -1}, {-2, -1}, {7, -1}}) {
        // Starting from 1, which no pair expects, shows a call that left the choice alone as a
        // failure.
        list->setCurrentIndex(1);
        SetListIndex(list.get(), index);
        EXPECT_EQ(list->currentIndex(), selected) << index;
    }
}

TEST_F(FormToolsTest, ItemsCarryTheirNumbers)
{
    // The numbers differ from the positions (4 sits at index 1, 8 at index 2), so mixing up the
    // two would be noticed.
    QComboBox profiles;
    AddItemData(&profiles, "NACA", 1);
    AddItemData(&profiles, "HSVA", 4);
    AddItemData(&profiles, "User defined", 8);

    SelectItemData(&profiles, 4);
    EXPECT_EQ(profiles.currentIndex(), 1);
    EXPECT_EQ(GetItemData(&profiles).toInt(), 4);
    EXPECT_EQ(FindItemData(&profiles, 8), 2);

    // A number no item carries selects nothing; then there is no data.
    SelectItemData(&profiles, 5);
    EXPECT_EQ(profiles.currentIndex(), -1);
    EXPECT_FALSE(GetItemData(&profiles).isValid());
    // Items added without a number never match one.
    EXPECT_EQ(FindItemData(list.get(), 0), -1);
}

TEST_F(FormToolsTest, DisabledInputsShowNoValue)
{
    Valuna box;
    // Both inputs start with something to lose, a value and a chosen item, so the blanks below
    // come from the disabling.
    box.SetSingleValue(3);
    list->setCurrentIndex(1);
    EnableInput(&box, false);
    EnableInput(list.get(), false);
    EXPECT_EQ(box.Text(), "");
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(list->isEnabled());

    EnableInput(&box);
    EXPECT_TRUE(box.isEnabled());
}

TEST_F(FormToolsTest, NextFocusWalksTheInputsThatCanTakeItAndWraps)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* outside = new QLineEdit;
    auto* form = new QWidget;
    layout->addWidget(form);
    layout->addWidget(outside);
    auto* inner = new QVBoxLayout(form);
    // Of the five, 1 is disabled, 2 read-only and 4 hidden, which leaves 0 and 3 as the stops of
    // the walk.
    QLineEdit* inputs[5];
    for (QLineEdit*& input : inputs) {
        input = new QLineEdit;
        inner->addWidget(input);
    }
    inputs[1]->setEnabled(false);
    inputs[2]->setReadOnly(true);
    inputs[4]->hide();
    window.show();
    window.activateWindow();
    // A widget has the focus only while its window is active, so without this the focus checks
    // below would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    inputs[0]->setFocus();
    NextFocus(form);
    EXPECT_TRUE(inputs[3]->hasFocus());
    // After the last input the walk goes on from the first; the field
    // outside the form is never reached.
    NextFocus(form);
    EXPECT_TRUE(inputs[0]->hasFocus());

    // With 3 disabled too, 0 is the only stop left, and the walk must come back to it instead of
    // losing the focus.
    inputs[3]->setEnabled(false);
    NextFocus(form);
    EXPECT_TRUE(inputs[0]->hasFocus());
}

TEST_F(FormToolsTest, AFittedListFollowsItsItemsBeforeAndAfterItsFirstShow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* fitted = new QComboBox;
    FitListToItems(fitted);
    fitted->addItem(QStringLiteral("ST235"));
    // The left alignment keeps the layout from stretching the list to the window's width, so its
    // width follows its items.
    layout->addWidget(fitted, 0, Qt::AlignLeft);
    const QString longest = QStringLiteral("Aluminium alloy, extruded and rolled");
    fitted->addItem(longest);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int shownWithLongest = fitted->width();
    EXPECT_GE(shownWithLongest, fitted->fontMetrics().horizontalAdvance(longest));

    // Items that come and go after the show resize the list both ways.
    fitted->removeItem(1);
    // The new width may arrive only after the event loop has run, so the test waits for it instead
    // of reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fitted->width() < shownWithLongest; }));
    fitted->addItem(longest + longest);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fitted->width() > shownWithLongest; }));
    fitted->clear();
    fitted->addItem(QStringLiteral("ST235"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fitted->width() < shownWithLongest; }));
}

TEST_F(FormToolsTest, WindowsAreCentredOnTheirScreen)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    const QRect screen = window.screen()->availableGeometry();
    // The size with the title bar and borders, read after the show because the window system adds
    // them then.
    const QSize size = window.frameGeometry().size();

    CenterForm(&window);
    EXPECT_EQ(window.frameGeometry().center().x(), screen.center().x()) << "width " << size.width();
    EXPECT_EQ(window.frameGeometry().top(), screen.top() + (screen.height() - size.height()) / 2);

    CenterFormHigh(&window);
    // The high placement centres in the upper three quarters of the screen: for a height of 1000
    // and a window of 300 the top lies at (750 - 300) / 2 = 225, against 350 when centred.
    EXPECT_EQ(window.frameGeometry().top(), screen.top() + (screen.height() * 3 / 4 - size.height()) / 2);
}

TEST_F(FormToolsTest, OnlyTheNoValueMarkEmptiesABox)
{
    // The box has no parent to delete it, so the unique_ptr below owns it.
    Valuna* box = NewNumericBox(nullptr, 2, 0);
    std::unique_ptr<Valuna> owner(box);
    ShowValueOrBlank(box, 1.5f);
    EXPECT_EQ(box->Text(), "1.50");
    ShowValueOrBlank(box, kNoValue);
    EXPECT_EQ(box->Text(), "");
    ShowValueOrBlank(box, -9999998);
    EXPECT_EQ(box->Text(), "-9999998.00");  // shown as it is, below the lower bound
    // The alignment also holds vertical flags; the mask leaves only the horizontal part to
    // compare.
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(FormToolsTest, CommandsCommitOrDropPendingTyping)
{
    FakeUi ui;
    // Sends the boxes' refusals to the program's message box, which FakeUi records in ui.boxes.
    InstallRefusalMessages();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    Valuna* first = NewNumericBox(&window);
    Valuna* second = NewNumericBox(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    // The refusal message below names the field by this text without its colon.
    first->setAccessibleName("Bearing height:");
    int changes = 0;
    QObject::connect(first, &Valuna::Change, [&changes] { ++changes; });
    first->SetSingleValue(1);
    second->SetSingleValue(2);

    // With the old text selected the typed 5 replaces it. The count of 1 after the commit also
    // shows that SetSingleValue, called with the counter connected, raised no Change.
    first->selectAll();
    QTest::keyClicks(first, "5");
    CommitPendingInput(&window);
    EXPECT_EQ(first->Text(), "5.000");
    EXPECT_EQ(changes, 1);

    QTest::keyClicks(second, "9");
    DiscardPendingInput(&window);
    EXPECT_EQ(second->Text(), "2.000");

    // A refused text is reported in the program's warning box.
    first->SetText("1.0");
    QTest::keyClicks(first, ".5");
    CommitPendingInput(&window);
    EXPECT_EQ(first->Text(), "1.0");
    // Exactly one box also shows that the commit and the discard above reported nothing; the lines
    // below need it to exist.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Bearing height must be a number: \"1.0.5\" is not one; it keeps 1.0.");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
    // The reporter is shared by the whole class and outlives this test, so it is emptied before
    // the next one.
    Valuna::SetRefusalReporter({});
}

}  // namespace
