/*
 * Drives the print commands of the main window through their dialogs and checks what they leave
 * behind: the PDF file, the messages shown, the mouse mode and the page counter in the settings
 * file. An action on a dialog is registered first and the command triggered afterwards, so the
 * action runs while the command is still at work. What the action sees is caught by reference in
 * locals of the test and compared once the command has returned. Results, MouseMode, the current
 * printer and the collected message boxes are shared state, so the computation helpers clear the
 * boxes before a print command adds its own. The last test prints nothing and looks at the window
 * icon and the About box.
 */
#include "MainWindowFixture.h"

#include "../AboutBox.h"
#include "../PrerunDialog.h"

#include "core/Settings.h"
#include "reports/PrinterChoice.h"
#include "reports/tests/PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Starts each test with a project open and no results computed by the fixture. Tests of the result
// report call one of the two computation helpers first; tests of the data report go straight to
// the print command.
class PrintCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The printer choice lives outside the fixture, so it is put back to its default here;
        // otherwise the PDF choice made by one test could still stand in the next.
        CurrentPrinter() = PrinterChoice{};
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // without its project.
        ASSERT_FALSE(Start(CopyFixture("spade_container_200m.rud")));
    }

    // A computation of the assessments ticked and then unticked, through
    // the computation dialog.
    void Compute(std::vector<int> ticked, std::vector<int> unticked)
    {
        // The lists are copied into the action because it runs later, from inside the trigger
        // below. Ticking comes before unticking, so an assessment named in both lists ends up
        // unticked.
        WhenShown<QDialog>(Watches(), "FM_Prerun", [ticked, unticked](QDialog* dialog) {
            auto* run = static_cast<FM_Prerun*>(dialog);
            for (int assessment : ticked)
                run->Box(assessment)->setChecked(true);
            for (int assessment : unticked)
                run->Box(assessment)->setChecked(false);
            run->Compute();
        });
        Action("SS_RUN_0")->trigger();
        // Any message will do here, as a partial run is not required to report full success; the
        // caller checks the status flags it needs. A failure returns from this helper alone, not
        // from the test that called it.
        ASSERT_FALSE(boxes.empty());
        boxes.clear();
    }
    void ComputeAll()
    {
        WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
            dialog->findChild<QPushButton*>("BT_Checkall")->click();
            dialog->findChild<QPushButton*>("BT_Compute")->click();
        });
        Action("SS_RUN_0")->trigger();
        // value(0) gives an empty string when no box was shown, so a silent run fails the check
        // instead of reading past the end of the list.
        ASSERT_TRUE(BoxTexts().value(0).startsWith("Computation SUCCESSFULLY completed!")) << BoxTexts().join("|");
        // Later checks expect exact lists of messages or none at all, so the success message must
        // not remain among them.
        boxes.clear();
    }

    // Runs act on the print dialog of the command.
    void WithPrintDialog(std::function<void(QDialog*)> act)
    {
        // Has to be called before the command is triggered. An act that captures by reference
        // needs its locals to live until the trigger returns.
        WhenShown<QDialog>(Watches(), "FM_Print", std::move(act));
    }

    // Adds ticks and removes none, so repeated calls on the same dialog add up.
    static void Tick(QDialog* dialog, const QStringList& names)
    {
        auto* items = dialog->findChild<QListWidget*>("LI_Print");
        for (const QString& name : names) {
            const QList<QListWidgetItem*> found = items->findItems(name, Qt::MatchExactly);
            // The name must match one item exactly: none or two of them is a failure. The
            // assertion returns from Tick only, leaving the remaining names unticked while the
            // calling action carries on.
            ASSERT_EQ(found.size(), 1) << name;
            found[0]->setCheckState(Qt::Checked);
        }
    }
    static void Type(QDialog* dialog, const char* box, const QString& text)
    {
        dialog->findChild<QLineEdit*>(box)->setText(text);
    }
    void ToPdf(QDialog* dialog)
    {
        auto* printers = dialog->findChild<QComboBox*>("CB_Printer");
        // The PDF file is the last entry of the list, so counting from the end finds it however
        // many printers the machine has.
        printers->setCurrentIndex(printers->count() - 1);
        Type(dialog, "TX_PdfFile", PdfPath());
    }
    // Goes through the button's own click, so a disabled button does nothing, as for a user. The
    // names are matched with case: the print dialog has BT_Ok, the section list BT_OK.
    static void Click(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

    // What the preview's page setup does when a paper is chosen there: the
    // paper set on the printer, then the pages drawn again in the
    // orientation the page setup left. (The page setup serves printers
    // only; the test writes a PDF file.)
    static void ChoosePaperInPageSetup(QPrintPreviewDialog* preview, QPageSize::PageSizeId paper)
    {
        preview->printer()->setPageSize(QPageSize(paper));
        preview->findChild<QPrintPreviewWidget*>()->setPortraitOrientation();
    }
    // What the preview's print button does once its print dialog is
    // accepted.
    static void PrintFromPreview(QPrintPreviewDialog* preview)
    {
        preview->findChild<QPrintPreviewWidget*>()->print();
        // Accepting is asked for even when the print was refused; the test of a refused print
        // relies on the preview staying open in spite of it.
        preview->accept();
    }
    // The paper of the PDF file's first page, as pdftoppm renders it.
    static QSize PaperInPoints(const QString& path)
    {
        // At 72 dots per inch one pixel is one point, so the image size is the paper size: A4, 210
        // by 297 mm, gives 595 by 842, and Letter, 8.5 by 11 inches, gives 612 by 792.
        return PdfPageImage(path, 1, 72).size();
    }

    // One fixed name in the work folder, so a test can take the absence of this file as the sign
    // that nothing was printed.
    QString PdfPath() const { return QDir(WorkFolder()).filePath("report.pdf"); }
    static QString StartPage()
    {
        return ReadProfileString("Print Data", "Start Page", "<none>", "Zodoze.ini");
    }
};

TEST_F(PrintCommandsTest, PrintResultToAPdfFile)
{
    ComputeAll();
    QString caption;
    Long modeInDialog = 0;
    WithPrintDialog([&](QDialog* dialog) {
        caption = dialog->windowTitle();
        // The mode has to be caught while the dialog is open, because the command sets it back to
        // normal before it returns.
        modeInDialog = MouseMode;
        Tick(dialog, {"Front Page", "Blade - Geometry & Forces"});
        ToPdf(dialog);
        Click(dialog, "BT_Ok");
    });
    Action("ME_PrintResult")->trigger();

    EXPECT_EQ(caption, "Print Result");
    EXPECT_EQ(modeInDialog, kMousePrintResult);
    EXPECT_EQ(MouseMode, kMouseNormal);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().join("|");
    const QStringList pages = PdfPages(PdfPath());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(HasText(pages[0], "ZODOZE"));
    EXPECT_TRUE(HasText(pages[0], " - RESULTS -"));
    EXPECT_TRUE(HasText(pages[0], "Ship Name:    Nordic Horizon"));
    EXPECT_FALSE(HasText(pages[0], "Page "));
    EXPECT_TRUE(HasText(pages[1], "Page 2")) << pages[1];
    EXPECT_TRUE(HasText(pages[1], "40.690 000")) << pages[1];
    EXPECT_TRUE(HasText(pages[1], "3 481 512.50")) << pages[1];
    // The counter starts at 1 and ends at 2 although the file has two pages: a report with a front
    // page moves it by one page less than it prints.
    EXPECT_EQ(StartPage(), "2");
}

TEST_F(PrintCommandsTest, CouplingPrintsAfterAFullRun)
{
    ComputeAll();
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Coupling"});
        ToPdf(dialog);
        Click(dialog, "BT_Ok");
    });
    Action("ME_PrintResult")->trigger();

    EXPECT_TRUE(boxes.empty()) << BoxTexts().join("|");
    const QStringList pages = PdfPages(PdfPath());
    // The single item ticked fills two pages, the coupling itself and then the table of its
    // massive part and nut.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(HasText(pages[0], "CONE COUPLINGS")) << pages[0];
    EXPECT_TRUE(HasText(pages[0], "75.37* 61.63")) << pages[0];
    EXPECT_TRUE(HasText(pages[1], "Dimensions massive part & slogging nut")) << pages[1];
}

// A rudder with a horizontal flange and two pintles.
class PrintFlangeAndPintlesTest : public PrintCommandsTest {
protected:
    void SetUp() override
    {
        // Calls the base fixture's SetUp and not the parent class's, which would first open the
        // spade rudder project. The printer reset therefore has to be repeated here.
        MainWindowFixture::SetUp();
        CurrentPrinter() = PrinterChoice{};
        ASSERT_FALSE(Start(CopyFixture("coaster_3bearing_ice.rud")));
    }
};

TEST_F(PrintFlangeAndPintlesTest, CouplingAndPintlesPrintAfterAFullRun)
{
    ComputeAll();
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Coupling", "Pintles"});
        ToPdf(dialog);
        Click(dialog, "BT_Ok");
    });
    Action("ME_PrintResult")->trigger();

    EXPECT_TRUE(boxes.empty()) << BoxTexts().join("|");
    // The pages are joined so that the texts are found on whichever page they fall.
    const QString report = PdfPages(PdfPath()).join(u'\n');
    EXPECT_TRUE(HasText(report, "HORIZONTAL COUPLING FLANGE")) << report;
    EXPECT_TRUE(HasText(report, "49.51"));
    EXPECT_TRUE(HasText(report, "PINTLES"));
    EXPECT_TRUE(HasText(report, "Upper Pintle"));
    EXPECT_TRUE(HasText(report, "Lower Pintle"));
    // The pintles begin on a page of their own.
    const QStringList pages = PdfPages(PdfPath());
    // The joined report was seen to hold the pintles; with two pages or more, their absence from
    // the first shows that they begin on a later one.
    ASSERT_GE(pages.size(), 2);
    EXPECT_FALSE(HasText(pages[0], "PINTLES"));
}

TEST_F(PrintCommandsTest, FileBarButtonsRunTheCommands)
{
    ComputeAll();
    struct Case {
        const char* button;
        const char* caption;
        Long mode;
    };
    for (const Case& c : {Case{"SS_File_1", "Print Data", kMousePrintData},
                          Case{"SS_File_2", "Print Result", kMousePrintResult}}) {
        // Made anew in each round, so a button that opens no dialog leaves an empty caption and
        // zeros, which fail the checks, instead of the values of the round before.
        QString caption;
        Long mode = 0;
        int items = 0;
        WithPrintDialog([&](QDialog* dialog) {
            caption = dialog->windowTitle();
            mode = MouseMode;
            items = dialog->findChild<QListWidget*>("LI_Print")->count();
            Click(dialog, "BT_Cancel");
        });
        Action(c.button)->trigger();
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(mode, c.mode);
        // The caption is wrapped in a QString because comparing two plain character pointers would
        // compare addresses, not text. The data dialog offers nine items, the result dialog eight.
        EXPECT_EQ(items, QString(c.caption) == "Print Data" ? 9 : 8);
        EXPECT_EQ(MouseMode, kMouseNormal);
    }
}

TEST_F(PrintCommandsTest, SettingsAreReadBeforeAndWrittenAfterACancel)
{
    // Written after the project was opened in SetUp, so the dialog can show 3.3 and 7 only if the
    // command reads the settings when it runs.
    WriteIni("[Config]\nWork_Path=" + WorkFolder().toUtf8() + "/\n[Print Data]\nLeft Margin=3.3\nStart Page=7\n");
    QString shown;
    WithPrintDialog([&](QDialog* dialog) {
        shown = dialog->findChild<QLineEdit*>("TX_Margin_0")->text() + " "
                + dialog->findChild<QLineEdit*>("TX_StartPage")->text();
        Type(dialog, "TX_User_0", "Ann");
        Click(dialog, "BT_Cancel");
    });
    Action("ME_PrintData")->trigger();
    EXPECT_EQ(shown, "3.3 7");
    // The font name was not in the text written above, so finding it now proves that the command
    // wrote the settings although the dialog was cancelled.
    EXPECT_EQ(ReadProfileString("Print Data", "Font Name", "<none>", "Zodoze.ini"), "Arial");
    // A cancelled command prints no page, so the counter keeps the 7 it was given.
    EXPECT_EQ(StartPage(), "7");
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

TEST_F(PrintCommandsTest, RefusedInputKeepsTheDialogOpen)
{
    QStringList stillOpen;
    WithPrintDialog([&](QDialog* dialog) {
        Click(dialog, "BT_Ok");  // nothing ticked
        stillOpen << QString::number(dialog->isVisible());
        Tick(dialog, {"Front Page"});
        // A bottom margin of 0.8 under a foot margin of 0.9 brings up the question whether to
        // continue; the Cancel queued below is the answer to it.
        Type(dialog, "TX_Margin_1", "0.8");
        Type(dialog, "TX_Margin_2", "0.9");
        answers = {MsgAnswer::Cancel};
        Click(dialog, "BT_Ok");
        stillOpen << QString::number(dialog->isVisible());
        // The margins of 0.8 and 0.9 still stand, yet this click yields only the message about the
        // number: unreadable input is refused before the margins are compared.
        Type(dialog, "TX_Margin_0", "abc");
        Click(dialog, "BT_Ok");
        stillOpen << QString::number(dialog->isVisible());
        // The refusals left the dialog open, so it is closed here to let the command end.
        Click(dialog, "BT_Cancel");
    });
    Action("ME_PrintData")->trigger();
    EXPECT_EQ(stillOpen, (QStringList{"1", "1", "1"}));
    EXPECT_EQ(BoxTexts(), (QStringList{"Please choose an item to print",
                                       "Bottom margin should be greater than foot margin.\rContinue ?",
                                       "\"Left (cm)\" must be a number from 0 to 10."}));
}

TEST_F(PrintCommandsTest, ResultsNotComputedAreDroppedWithAWarning)
{
    Compute({FM_Prerun::kBladePlating}, {FM_Prerun::kStockDiameter, FM_Prerun::kPintles});
    // Checks the starting point: with the stock computed no warning would be due, and the plating
    // flag shows that the run did compute something.
    ASSERT_EQ(Results.StatusFlags(kAskStock), kFalse);
    ASSERT_EQ(Results.StatusFlags(kFlagPlating), kTrue);
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Stock Diameter"});
        ToPdf(dialog);
        Click(dialog, "BT_Ok");
    });
    Action("ME_PrintResult")->trigger();
    // The order matters: the item without results is dropped first, and only then is the list
    // found empty.
    EXPECT_EQ(BoxTexts(), (QStringList{"Stock diameter not computed: Associated results cannot be printed!",
                                       "Nothing to print!"}));
    EXPECT_EQ(window->findChild<QComboBox*>("CB_Error")->currentText(), "Nothing to print!");
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

TEST_F(PrintCommandsTest, CancelInASectionListEndsTheCommand)
{
    int lists = 0;
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Front Page", "Blade Sections", "Horn / Solepiece Sections"});
        ToPdf(dialog);
        Click(dialog, "BT_Ok");
        // Registered after the click on OK and still in time, because the section list opens once
        // this action on the print dialog is over.
        WhenShown<QDialog>(Watches(), "Fm_ListElement", [&](QDialog* list) {
            ++lists;
            EXPECT_EQ(list->findChild<QLabel*>("LB_Selection")->text(), "Select blade sections:");
            EXPECT_EQ(list->findChild<QListWidget*>("LI_Element")->count(), 3);
            Click(list, "BT_Cancel");
        });
    });
    Action("ME_PrintData")->trigger();
    // Two section lists were ticked. A count of one shows that Cancel in the blade list ends the
    // whole command, without going on to ask for the horn sections.
    EXPECT_EQ(lists, 1);
    EXPECT_FALSE(QFile::exists(PdfPath()));
    EXPECT_EQ(StartPage(), "1");
}

TEST_F(PrintCommandsTest, ChosenSectionsReachTheReport)
{
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Blade Sections", "Couplings"});
        ToPdf(dialog);
        Click(dialog, "BT_Ok");
        WhenShown<QDialog>(Watches(), "Fm_ListElement", [](QDialog* list) {
            // Items count from 0, so item 1 is the second section, S 2 in the report.
            list->findChild<QListWidget*>("LI_Element")->item(1)->setSelected(true);
            Click(list, "BT_OK");
        });
    });
    Action("ME_PrintData")->trigger();
    // The second section alone, its drawing on a page of its own; the
    // coupling on a new page.
    const QStringList pages = PdfPages(PdfPath());
    // Three pages from two items: the data of S 2, its drawing, and the coupling.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(HasText(pages[0], "Blade section S 2 -")) << pages[0];
    EXPECT_FALSE(HasText(pages[0], "Blade section S 1 -")) << pages[0];
    EXPECT_TRUE(HasText(pages[1], "Blade section geometry")) << pages[1];
    EXPECT_TRUE(HasText(pages[2], "CONE COUPLINGS")) << pages[2];
}

TEST_F(PrintCommandsTest, PreviewMovesThePageCounterOnlyWhenPrinted)
{
    ComputeAll();
    // The round without a print must come first. The counter and the PDF file carry over between
    // rounds, so after a print the file would exist and the counter would no longer be 1.
    for (const bool printed : {false, true}) {
        WithPrintDialog([&](QDialog* dialog) {
            Tick(dialog, {"Front Page", "Blade - Geometry & Forces"});
            ToPdf(dialog);
            Click(dialog, "BT_Preview");
        });
        QString caption;
        WhenShown<QPrintPreviewDialog>(Watches(), "FM_PrintScreen", [&](QPrintPreviewDialog* preview) {
            caption = preview->windowTitle();
            if (printed) {
                // What the preview's print button does for a PDF file, without
                // asking for the file's name again.
                preview->findChild<QPrintPreviewWidget*>()->print();
                preview->accept();
            }
        });
        Action("ME_PrintResult")->trigger();
        EXPECT_EQ(caption, "Print Result");
        EXPECT_EQ(StartPage(), printed ? "2" : "1");
        EXPECT_EQ(QFile::exists(PdfPath()), printed);
    }
}

// The page setup of the preview offers every paper: one on which the
// pages' columns do not fit at the font size is refused with the print
// dialog's message, and the preview, and a print from it, keep the paper
// that fitted.
TEST_F(PrintCommandsTest, ThePreviewsPageSetupRefusesAPaperThePagesDoNotFit)
{
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Rudder General Data"});
        ToPdf(dialog);
        Click(dialog, "BT_Preview");
    });
    QPageLayout paper;
    WhenShown<QPrintPreviewDialog>(Watches(), "FM_PrintScreen", [&](QPrintPreviewDialog* preview) {
        ChoosePaperInPageSetup(preview, QPageSize::A5);
        // Read between the refusal and the print, so it shows the paper the preview went back to,
        // not one the print might have set.
        paper = preview->printer()->pageLayout();
        PrintFromPreview(preview);
    });
    Action("ME_PrintData")->trigger();

    // Exactly one message: the refusal of A5 gives it, and the print that follows on the restored
    // A4 must add none. The assertion also guards the access to the first text below.
    ASSERT_EQ(BoxTexts().size(), 1) << BoxTexts().join("|");
    EXPECT_TRUE(BoxTexts()[0].startsWith("The pages do not fit the paper at font size 10: in Arial, 6 is the "
                                         "largest size that fits"))
        << BoxTexts()[0];
    EXPECT_EQ(paper.pageSize().id(), QPageSize::A4);
    ASSERT_TRUE(QFile::exists(PdfPath()));
    EXPECT_EQ(PaperInPoints(PdfPath()), QSize(595, 842));
    // The layout caught in the preview gives the printable area against which the words of the
    // file are measured.
    EXPECT_EQ(OutsideThePrintableArea(PdfPath(), paper), QStringList());
    EXPECT_TRUE(HasText(WithoutLeaders(PdfPages(PdfPath()).join(u'\n')), "Length 200.000 (m)"));
}

// Landscape on a paper the pages do not fit even so is refused: the
// preview goes back to the portrait page that fitted, and its buttons say
// so.
TEST_F(PrintCommandsTest, ARefusedLandscapeLeavesThePortraitButtonPressed)
{
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Rudder General Data"});
        ToPdf(dialog);
        Click(dialog, "BT_Preview");
    });
    // Left empty until the buttons are read. With a plain false the check of the landscape button
    // would pass even if the preview never opened.
    std::optional<bool> portraitPressed;
    std::optional<bool> landscapePressed;
    QPageLayout paper;
    WhenShown<QPrintPreviewDialog>(Watches(), "FM_PrintScreen", [&](QPrintPreviewDialog* preview) {
        QAction* portrait = nullptr;
        QAction* landscape = nullptr;
        for (QAction* action : preview->findChildren<QAction*>()) {
            // The page setup actions are found by the English text they show, so this depends on
            // the preview's labels not being translated.
            if (action->text() == "Portrait")
                portrait = action;
            if (action->text() == "Landscape")
                landscape = action;
        }
        ASSERT_TRUE(portrait && landscape);
        // Landscape A6 is 148 mm wide, the same as portrait A5, which the other tests see refused
        // at this font size; turning the page therefore cannot help. The size alone is set here,
        // and the trigger below has the pages drawn.
        preview->printer()->setPageSize(QPageSize(QPageSize::A6));
        landscape->trigger();
        portraitPressed = portrait->isChecked();
        landscapePressed = landscape->isChecked();
        paper = preview->printer()->pageLayout();
    });
    Action("ME_PrintData")->trigger();

    // One message for the refused landscape; going back to portrait must not raise a second.
    ASSERT_EQ(BoxTexts().size(), 1) << BoxTexts().join("|");
    EXPECT_TRUE(BoxTexts()[0].startsWith("The pages do not fit the paper at font size 10:")) << BoxTexts()[0];
    EXPECT_EQ(paper.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(paper.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(portraitPressed, true);
    EXPECT_EQ(landscapePressed, false);
}

// A print asked from the preview on a paper the pages do not fit prints
// nothing and leaves the preview open with the message; on a paper they
// fit it prints, every word inside the printable area.
TEST_F(PrintCommandsTest, APrintFromThePreviewOnAPaperThePagesDoNotFitIsRefused)
{
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Rudder General Data"});
        ToPdf(dialog);
        Click(dialog, "BT_Preview");
    });
    // Both flags start at the value that fails, so the test cannot pass if the action on the
    // preview never runs.
    bool openAfterRefusal = false;
    bool writtenWhenRefused = true;
    QPageLayout paper;
    WhenShown<QPrintPreviewDialog>(Watches(), "FM_PrintScreen", [&](QPrintPreviewDialog* preview) {
        // The paper the print dialog behind the print button chose.
        preview->printer()->setPageSize(QPageSize(QPageSize::A5));
        // The pages were not drawn again after the paper changed, so the refusal has to come from
        // the print itself.
        PrintFromPreview(preview);
        openAfterRefusal = preview->isVisible();
        writtenWhenRefused = QFile::exists(PdfPath());
        preview->printer()->setPageSize(QPageSize(QPageSize::Letter));
        // Taken before the print, since accepting ends the preview whose printer is asked.
        paper = preview->printer()->pageLayout();
        PrintFromPreview(preview);
    });
    Action("ME_PrintData")->trigger();

    EXPECT_TRUE(openAfterRefusal);
    EXPECT_FALSE(writtenWhenRefused);
    ASSERT_EQ(BoxTexts().size(), 1) << BoxTexts().join("|");
    EXPECT_TRUE(BoxTexts()[0].startsWith("The pages do not fit the paper at font size 10:")) << BoxTexts()[0];
    ASSERT_TRUE(QFile::exists(PdfPath()));
    EXPECT_EQ(PaperInPoints(PdfPath()), QSize(612, 792));
    EXPECT_EQ(OutsideThePrintableArea(PdfPath(), paper), QStringList());
    // Without a front page every printed page counts: starting from 1, a report of n pages leaves
    // the counter at 1 + n.
    EXPECT_EQ(StartPage(), QString::number(1 + PdfPages(PdfPath()).size()));
}

// The PDF file is written on the paper the print dialog names; a paper the
// pages do not fit at the font size is refused there.
TEST_F(PrintCommandsTest, ThePdfFileIsWrittenOnThePaperChosen)
{
    QStringList stillOpen;
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Rudder General Data"});
        ToPdf(dialog);
        auto* papers = dialog->findChild<QComboBox*>("CB_Paper");
        ASSERT_NE(papers, nullptr);
        EXPECT_TRUE(papers->isEnabled());
        // findText gives -1 for a name that is not in the list, which would leave no paper
        // selected, so the names must be spelled as the dialog shows them.
        papers->setCurrentIndex(papers->findText("A5"));
        Click(dialog, "BT_Ok");
        stillOpen << QString::number(dialog->isVisible());
        papers->setCurrentIndex(papers->findText("Letter / ANSI A"));
        Click(dialog, "BT_Ok");
        stillOpen << QString::number(dialog->isVisible());
    });
    Action("ME_PrintData")->trigger();

    // A5 keeps the dialog open, Letter closes it: the refusal loses neither the ticked item nor
    // the PDF file, as neither is set again.
    EXPECT_EQ(stillOpen, (QStringList{"1", "0"}));
    ASSERT_EQ(BoxTexts().size(), 1) << BoxTexts().join("|");
    EXPECT_TRUE(BoxTexts()[0].startsWith("The pages do not fit the paper at font size 10:")) << BoxTexts()[0];
    ASSERT_TRUE(QFile::exists(PdfPath()));
    EXPECT_EQ(PaperInPoints(PdfPath()), QSize(612, 792));
}

TEST_F(PrintCommandsTest, StockPlatingAndTheChosenBladeSectionsPrint)
{
    ComputeAll();
    WithPrintDialog([&](QDialog* dialog) {
        Tick(dialog, {"Stock Diameter", "Blade Plating", "Blade Sections"});
        ToPdf(dialog);
        Click(dialog, "BT_Ok");
        WhenShown<QDialog>(Watches(), "Fm_ListElement", [](QDialog* list) {
            auto* sections = list->findChild<QListWidget*>("LI_Element");
            sections->item(1)->setSelected(true);
            // Needs a list that allows several selections; in a single-selection list this would
            // replace the section chosen on the line before.
            sections->item(2)->setSelected(true);
            Click(list, "BT_OK");
        });
    });
    Action("ME_PrintResult")->trigger();
    EXPECT_TRUE(boxes.empty()) << BoxTexts().join("|");
    const QString report = PdfPages(PdfPath()).join(u'\n');
    EXPECT_TRUE(HasText(report, "RUDDER STOCK DIAMETER\n\n - Direct Calculation -")) << report;
    // Compares the end of the line only, so the filling between the label and its four values does
    // not matter.
    EXPECT_TRUE(LineOf(report, "Rule Stock Diameter (1)").endsWith("999.82 436.35 573.32 373.59")) << report;
    EXPECT_TRUE(HasText(report, "BLADE PLATING")) << report;
    EXPECT_TRUE(LineOf(report, "Material factor k . .").endsWith("0.720")) << report;
    EXPECT_TRUE(HasText(report, "Blade section S 2 - ")) << report;
    EXPECT_TRUE(HasText(report, "Blade section S 3 - ")) << report;
    // Searches for less than the full heading, so the first section may not appear under any other
    // wording that ends this way either.
    EXPECT_FALSE(HasText(report, "S 1 - ")) << report;
}

TEST_F(PrintCommandsTest, TheLogoIsTheWindowIconAndInTheAboutBox)
{
    EXPECT_FALSE(StartWith({}));
    EXPECT_FALSE(window->windowIcon().isNull());
    // Built but not shown, so the logo must already be in place once the dialog is constructed.
    FM_AboutRud about(window.get());
    auto* logo = about.findChild<QLabel*>("IM_Zarn");
    ASSERT_NE(logo, nullptr);
    // A label can exist and still hold no picture, for instance when the image fails to load, so
    // the pixmap is checked as well.
    EXPECT_FALSE(logo->pixmap().isNull());
}

}  // namespace
