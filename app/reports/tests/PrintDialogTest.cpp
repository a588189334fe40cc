/*
 * Drives the print dialog through its widgets, found by object name, and checks what it reads
 * back, what it refuses and which message boxes it raises. Each fixture test starts from a new
 * dialog with three unticked items, fills in boxes, then calls GetControls, Ok or Preview. A
 * refusal shows as one more box in the FakeUi with result() still 0; acceptance shows in answer().
 * What the dialog accepts lands outside it, in the settings it was built on and in the global
 * CurrentPrinter(), so SetUp fills both before building it. The closing test covers the section
 * list and its global selection array.
 */
#include "ReportPdf.h"

#include "core/Globals.h"
#include "core/tests/FakeUi.h"
#include "reports/PrintDialog.h"
#include "reports/PrinterChoice.h"
#include "reports/SectionListDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PrintDialog : public ::testing::Test {
protected:
    // Runs before the first fixture object is constructed, so the application exists before any
    // widget is made.
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    void SetUp() override
    {
        // A failure here ends SetUp with no dialog made; gtest then skips the test body, so
        // nothing dereferences the null pointer.
        ASSERT_TRUE(folder.isValid());
        settings = ReportTestSettings();
        // Set before the dialog is built, so that it starts from this printer and not from one an
        // earlier test left in the global.
        CurrentPrinter() = PrinterChoice{QString(), folder.filePath("report.pdf")};
        dialog = std::make_unique<FM_Print>(settings);
        for (int item = 0; item < 3; ++item)
            dialog->AddItem(QStringLiteral("Item %1").arg(item), item);
    }

    // Finds a child by type and object name. A wrong name or type is reported with the name and
    // gives null; EXPECT is used because the ASSERT macros cannot stand in a function that returns
    // a value.
    template <class T>
    T* Control(const char* name)
    {
        auto* control = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Rows count from 0 in the order the items were added, so Tick(2) ticks "Item 2".
    void Tick(int row) { Control<QListWidget>("LI_Print")->item(row)->setCheckState(Qt::Checked); }
    // setText replaces the whole content and, unlike typed keys, is not held back by a validator,
    // so any text reaches the dialog's own checks.
    void Type(const char* box, const QString& text) { Control<QLineEdit>(box)->setText(text); }
    // Relies on the PDF entry being the last of the list, after however many printers the system
    // has.
    void ChoosePdfFile()
    {
        auto* printers = Control<QComboBox>("CB_Printer");
        printers->setCurrentIndex(printers->count() - 1);
    }
    // The boxes pile up over the whole test, in the order raised; nothing here clears them between
    // two calls of Ok.
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const FakeUi::Box& box : ui.boxes)
            texts << box.text;
        return texts;
    }

    // An answer put in boxAnswers serves one box; the tests count on the next question being
    // answered Ok or Yes.
    FakeUi ui;
    QTemporaryDir folder;
    TY_PrintSettings settings;
    // Declared last, so destroyed first, while the settings it writes to still exist.
    std::unique_ptr<FM_Print> dialog;
};

TEST_F(PrintDialog, ShowsTheSettingsAndReadsThemBack)
{
    // Margin boxes 0, 1 and 2 are left, bottom and foot, in centimetres, as the range messages
    // further down name them.
    EXPECT_EQ(Control<QLineEdit>("TX_Margin_0")->text(), "2.8");
    EXPECT_EQ(Control<QLineEdit>("TX_Margin_1")->text(), "1.2");
    EXPECT_EQ(Control<QLineEdit>("TX_Margin_2")->text(), "0.9");
    EXPECT_EQ(Control<QLineEdit>("TX_StartPage")->text(), "1");
    EXPECT_EQ(Control<QLineEdit>("TX_FontSize")->text(), "10");
    EXPECT_EQ(Control<QLineEdit>("TX_User_0")->text(), "Test User");
    EXPECT_EQ(Control<QComboBox>("CB_Printer")->currentText(), kPdfFileEntry);
    EXPECT_TRUE(Control<QLineEdit>("TX_PdfFile")->isEnabled());
    EXPECT_EQ(Control<QComboBox>("CB_Paper")->currentText(), "A4");

    Tick(2);
    // Spaces around a number or a name are dropped, and a page number is rounded: 12.6 is read as
    // 13. 3.5 is exact in binary, so the float can be compared with EXPECT_EQ.
    Type("TX_Margin_0", " 3.5 ");
    Type("TX_StartPage", "12.6");
    Type("TX_FontSize", "9");
    Type("TX_User_1", "  Yard  ");
    auto* papers = Control<QComboBox>("CB_Paper");
    papers->setCurrentIndex(papers->findText("Legal"));
    ASSERT_TRUE(dialog->GetControls());
    EXPECT_EQ(CurrentPrinter().pdfPaper, QPageSize::Legal);
    EXPECT_EQ(settings.PrintItems, (QList<Integer>{kFalse, kFalse, kTrue}));
    EXPECT_EQ(settings.LeftMargin, 3.5f);
    EXPECT_EQ(settings.PageNumber, 13);
    EXPECT_EQ(settings.FontSize, 9);
    EXPECT_EQ(settings.Organisation, "Yard");
    EXPECT_EQ(settings.FontName, "Arial");
}

struct NumberBoxCase {
    const char* box;
    const char* text;
    const char* message;
};

class PrintDialogNumberBox : public PrintDialog, public ::testing::WithParamInterface<NumberBoxCase> {};

TEST_P(PrintDialogNumberBox, RefusesTextAndValuesOutOfRange)
{
    const NumberBoxCase& c = GetParam();
    // With an item ticked, the number box is the only thing left to refuse.
    Tick(0);
    Type(c.box, c.text);
    // A copy taken before Ok: a refused box must leave all settings as they were, including those
    // read from the valid boxes.
    const TY_PrintSettings before = settings;
    dialog->Ok();
    EXPECT_EQ(BoxTexts(), QStringList{c.message});
    EXPECT_EQ(dialog->result(), 0);  // still open
    EXPECT_TRUE(settings == before) << "nothing is read";
}

// Most values lie just outside a limit, such as 10.5 over 10 or 5 under 6. "12pt" is refused
// although 12 is in range: the whole text must be a number.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PrintDialogNumberBox,
    ::testing::Values(NumberBoxCase{"TX_Margin_0", "abc", "\"Left (cm)\" must be a number from 0 to 10."},
                      NumberBoxCase{"TX_Margin_1", "10.5", "\"Bottom (cm)\" must be a number from 0 to 10."},
                      NumberBoxCase{"TX_Margin_2", "-0.1", "\"Foot (cm)\" must be a number from 0 to 10."},
                      NumberBoxCase{"TX_Margin_2", "", "\"Foot (cm)\" must be a number from 0 to 10."},
                      NumberBoxCase{"TX_StartPage", "32001", "\"Start page\" must be a number from 0 to 32 000."},
                      NumberBoxCase{"TX_FontSize", "5", "\"Font size\" must be a number from 6 to 36."},
                      NumberBoxCase{"TX_FontSize", "12pt", "\"Font size\" must be a number from 6 to 36."}));

TEST_F(PrintDialog, NothingTickedIsRefused)
{
    dialog->Ok();
    dialog->Preview();
    EXPECT_EQ(BoxTexts(), (QStringList{"Please choose an item to print", "Please choose an item to print"}));
    EXPECT_EQ(dialog->result(), 0);
    // All, then None: if the second click left a tick standing, Ok would not raise the third box.
    dialog->findChild<QPushButton*>("BT_All_0")->click();
    dialog->findChild<QPushButton*>("BT_All_1")->click();
    dialog->Ok();
    EXPECT_EQ(ui.boxes.size(), 3u);
}

TEST_F(PrintDialog, BottomMarginUnderTheFootMarginAsksToGoOn)
{
    Tick(0);
    Type("TX_Margin_1", "0.8");
    Type("TX_Margin_2", "0.9");
    ui.boxAnswers = {MsgAnswer::Cancel};
    dialog->Ok();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, QString("Bottom margin should be greater than foot margin.") + QChar(13) + "Continue ?");
    EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(dialog->result(), 0);

    // Going on prints; a preview asks nothing.
    dialog->Ok();
    EXPECT_EQ(dialog->answer(), FM_Print::Answer::Ok);
    // The second Ok asked the same question again and got the go-ahead, which makes two boxes; the
    // preview after it must not add a third.
    EXPECT_EQ(ui.boxes.size(), 2u);
    dialog->Preview();
    EXPECT_EQ(dialog->answer(), FM_Print::Answer::Preview);
    EXPECT_EQ(ui.boxes.size(), 2u);
}

TEST_F(PrintDialog, MarginsInsideTheUnprintableAreaAskToGoOn)
{
    Tick(0);
    // Both margins are 0, so the bottom one is not under the foot one, and the question raised is
    // the one about the printer's unprintable area.
    Type("TX_Margin_1", "0");
    Type("TX_Margin_2", "0");
    ui.boxAnswers = {MsgAnswer::Cancel};
    dialog->Ok();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.startsWith("Foot and bottom margin should be greater than ")) << ui.boxes[0].text;
    EXPECT_EQ(dialog->result(), 0);
}

// The pages are 100 text columns and the units after them wide: at 14 pt
// they run past the printable width of the paper, so the size is refused
// with the largest that fits, for printing and for the preview alike.
TEST_F(PrintDialog, RefusesAFontSizeWhosePagesDoNotFitThePaper)
{
    Tick(0);
    // 14 lies within the 6 to 36 the box allows, so it is the width of the pages that refuses it.
    Type("TX_FontSize", "14");
    const TY_PrintSettings before = settings;
    dialog->Ok();
    dialog->Preview();
    ASSERT_EQ(ui.boxes.size(), 2u);
    for (const FakeUi::Box& box : ui.boxes)
        EXPECT_TRUE(box.text.startsWith("The pages do not fit the paper at font size 14: in Arial, 10 is the largest "
                                        "size that fits the printable width right of the left margin ("))
            << box.text;
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(settings == before) << "nothing is read";

    // The left margin takes its share of the width.
    Type("TX_Margin_0", "10");
    // 8 would fit at the 2.8 cm margin, where 10 is the largest; with 10 cm taken on the left the
    // largest falls to 6.
    Type("TX_FontSize", "8");
    dialog->Ok();
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_TRUE(ui.boxes[2].text.startsWith("The pages do not fit the paper at font size 8: in Arial, 6 is the "))
        << ui.boxes[2].text;

    Type("TX_Margin_0", "2.8");
    // Exactly the largest size named in the first message: the limit itself is accepted.
    Type("TX_FontSize", "10");
    dialog->Ok();
    EXPECT_EQ(dialog->answer(), FM_Print::Answer::Ok);
    EXPECT_EQ(settings.FontSize, 10);
}

TEST_F(PrintDialog, ThePdfFileMustBeWritableAndIsReplacedOnlyWhenAgreed)
{
    Tick(0);
    ChoosePdfFile();
    Type("TX_PdfFile", folder.filePath("missing/report.pdf"));
    dialog->Ok();
    // value(0) gives an empty text if no box was raised, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(BoxTexts().value(0), "The PDF file cannot be written:" + QString(QChar(13)) + folder.filePath("missing/report.pdf"));
    EXPECT_EQ(dialog->result(), 0);

    const QString existing = folder.filePath("old.pdf");
    // Leaves an empty file behind; the temporary QFile closes it at the end of the statement.
    QFile(existing).open(QIODevice::WriteOnly);
    Type("TX_PdfFile", existing);
    ui.boxAnswers = {MsgAnswer::No};
    dialog->Ok();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, "The file " + existing + " exists already." + QChar(13) + "Replace it?");
    EXPECT_EQ(dialog->result(), 0);

    dialog->Ok();  // Yes this time
    EXPECT_EQ(dialog->answer(), FM_Print::Answer::Ok);
    EXPECT_EQ(CurrentPrinter().pdfFile, existing);
    EXPECT_TRUE(CurrentPrinter().IsPdfFile());
}

// Every text of the dialog that may carry an access key: labels, buttons,
// frames and tabs.
QStringList KeyTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    // Takes in every kind of button; one without text has no access key and drops out in the test
    // below.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        texts << box->title();
    for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    return texts;
}

TEST_F(PrintDialog, EveryAccessKeyIsUnique)
{
    QMap<QString, QString> owners;  // key: the first text holding it
    for (const QString& text : KeyTexts(*dialog)) {
        // The key follows the single ampersand, so "&Ok" gives Alt+O; a text without one gives an
        // empty sequence.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        const QString name = key.toString();
        EXPECT_FALSE(owners.contains(name))
            << name << " is held by \"" << owners.value(name) << "\" and \"" << text << '"';
        // On a clash this replaces the earlier owner, leaving the map one short, so the count
        // below fails too.
        owners.insert(name, text);
    }
    // Ok, Preview and Cancel, All and None, eleven labels and Browse.
    EXPECT_EQ(owners.size(), 17) << QStringList(owners.values()).join(", ");
    // The font's label and the tabs have none.
    EXPECT_EQ(Control<QLabel>("LB_Font")->text(), "Font :");
    EXPECT_TRUE(KeyTexts(*dialog).contains("Options"));
    EXPECT_TRUE(KeyTexts(*dialog).contains("Miscellaneous"));
}

TEST_F(PrintDialog, AltOPrintsAndAltBGoesToTheBottomMargin)
{
    Tick(0);
    dialog->show();
    dialog->activateWindow();
    // Access keys work only in the active window, so the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(dialog.get(), Qt::Key_B, Qt::AltModifier);
    // The focus moves through the event loop, hence the wait instead of a direct check.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Control<QLineEdit>("TX_Margin_1")->hasFocus(); }));
    QTest::keyClick(dialog.get(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }));
    EXPECT_EQ(dialog->answer(), FM_Print::Answer::Ok);
    EXPECT_TRUE(ui.boxes.empty()) << BoxTexts().join(u'\n');
}

TEST(SectionList, SelectionOfTheEntriesChosen)
{
    EnsureGuiApplication();
    Fm_ListElement list;
    list.SetEntries({"S 1 - A", "S 2 - B", "S 3 - C"});
    EXPECT_TRUE(list.List()->selectedItems().isEmpty());
    // List rows count from 0 but ElementSelection from 1, so row 1 is element 2.
    list.List()->item(1)->setSelected(true);
    list.GetElement();
    ASSERT_EQ(ElementSelection.UBound(), 3);
    EXPECT_EQ(ElementSelection(1), kFalse);
    EXPECT_EQ(ElementSelection(2), kTrue);
    EXPECT_EQ(ElementSelection(3), kFalse);

    ZArray<Integer> copy;
    CopySelection(copy, ElementSelection);
    EXPECT_EQ(copy, ElementSelection);

    list.List()->clearSelection();
    // With nothing selected the global array ends up without dimensions, not filled with kFalse.
    list.GetElement();
    EXPECT_FALSE(ElementSelection.IsDim());
    CopySelection(copy, ElementSelection);  // nothing chosen: the copy stays
    EXPECT_EQ(copy.UBound(), 3);
}

} // namespace
