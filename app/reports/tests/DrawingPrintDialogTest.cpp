// The drawing print dialog, opened by the test as no command does: its view
// options, its preview and its answer.
#include "ReportPdf.h"

#include "graphics/tests/ImageInk.h"
#include "graphics/tests/ScreenOptions.h"
#include "reports/DrawingPrintDialog.h"
#include "reports/PrinterChoice.h"

#include "core/DrawingDefaults.h"
#include "core/Globals.h"
#include "core/tests/FakeUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the print dialog on a fixture project and checks its controls, its preview and what it
// leaves behind. Ticking a view option writes to the global PrintTraceInfo, while the screen's
// TraceInfo has to come out unchanged. The fixture saves both globals and the current printer
// before each test and puts them back afterwards, so the tests don't depend on their order. Two
// plain tests at the end call the option functions directly, without a dialog.
class DrawingPrintDialog : public testing::Test {
protected:
    void SetUp() override
    {
        savedScreen_ = TraceInfo;
        savedPrint_ = PrintTraceInfo;
        savedPrinter_ = CurrentPrinter();
        // Set before the dialog is built, so that it can't start from options an earlier test left
        // behind.
        TraceInfo = ScreenTraceInfo();
        project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
        dialog = std::make_unique<FM_Cartouche>(project);
    }

    void TearDown() override
    {
        // The dialog goes first: anything its destruction wrote to the globals is then overwritten
        // by the saved values.
        dialog.reset();
        TraceInfo = savedScreen_;
        PrintTraceInfo = savedPrint_;
        CurrentPrinter() = savedPrinter_;
    }

    template <class T>
    T* Control(const QString& name)
    {
        auto* control = dialog->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QCheckBox* View(int i) { return Control<QCheckBox>(QStringLiteral("OP_View_%1").arg(i)); }
    // A click on the box itself, at the left of its caption.
    void Tick(int i) { QTest::mouseClick(View(i), Qt::LeftButton, {}, QPoint(6, View(i)->height() / 2)); }

    FakeUi ui;
    TY_Rudder project;
    std::unique_ptr<FM_Cartouche> dialog;

private:
    TY_TraceInfo savedScreen_;
    TY_TraceInfo savedPrint_;
    PrinterChoice savedPrinter_;
};

TEST_F(DrawingPrintDialog, OffersSixViewOptionsThePlatesDisabled)
{
    EXPECT_EQ(dialog->windowTitle(), "Print");
    const char* captions[] = {"X axis - Stock ", "Nodes", "Nodes numbers", "Stiffeners", "Stiffeners numbers",
                              "Plates"};
    for (int i = 1; i <= 6; ++i) {
        // Fatal, because Control only records a missing box and returns null, and the checks below
        // dereference it.
        ASSERT_NE(View(i), nullptr);
        EXPECT_EQ(View(i)->text(), captions[i - 1]);
        EXPECT_EQ(View(i)->isEnabled(), i != 6) << i;
        EXPECT_FALSE(View(i)->isChecked()) << i;
    }
    // The ampersand marks the shortcut key in Qt and is part of text(), though the button doesn't
    // show it.
    EXPECT_EQ(Control<QPushButton>("BT_Ok")->text(), "Next  &>>");
    EXPECT_TRUE(Control<QPushButton>("BT_Ok")->isDefault());
    EXPECT_GT(Control<QComboBox>("CB_Printer")->count(), 0);
}

TEST_F(DrawingPrintDialog, AViewOptionTickedIsListedAndRedrawsThePreview)
{
    dialog->show();
    const QImage before = dialog->PreviewImage();
    EXPECT_GT(InkedPixels(before), 500);
    auto* text = Control<QLineEdit>("TX_Print_1");
    EXPECT_EQ(text->text(), "");

    Tick(3);
    EXPECT_EQ(text->text(), " Nodes numbers -");
    EXPECT_EQ(PrintTraceInfo.ShowNodeNumbers, kTrue);
    EXPECT_NE(dialog->PreviewImage(), before);

    // Ticked after option 3 yet listed before it: the text follows a fixed order, not the order of
    // the clicks.
    Tick(1);
    EXPECT_EQ(text->text(), "X axis and Stock -  Nodes numbers -");
}

TEST_F(DrawingPrintDialog, NextAnswersOkWithThePrinterChosenAndLeavesTheScreenOptions)
{
    const TY_TraceInfo screen = TraceInfo;
    // Without this the later check that the dialog is no longer visible would pass even if Next
    // did nothing.
    dialog->show();
    Tick(2);
    Tick(4);
    EXPECT_EQ(PrintTraceInfo.ShowNodeMarks, kTrue);
    EXPECT_EQ(PrintTraceInfo.ShowStiffeners, kTrue);
    auto* printers = Control<QComboBox>("CB_Printer");
    // The last entry is expected to be the PDF file, which the IsPdfFile check below relies on.
    printers->setCurrentIndex(printers->count() - 1);
    QTest::mouseClick(Control<QPushButton>("BT_Ok"), Qt::LeftButton);
    EXPECT_EQ(dialog->answer(), FM_Cartouche::Answer::Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(CurrentPrinter().IsPdfFile());
    // Destroyed before the comparison, so a change to the screen options made on closing would be
    // caught too.
    dialog.reset();
    EXPECT_EQ(TraceInfo, screen);
}

TEST(DrawingPrintOptions, ListTheViewOptionsShown)
{
    TY_TraceInfo options;
    EXPECT_EQ(ViewOptionsText(options), "");
    options.ShowAxes = options.ShowNodeMarks = options.ShowNodeNumbers = kTrue;
    options.ShowStiffeners = options.ShowStiffenerNumbers = options.ShowPlates = kTrue;
    EXPECT_EQ(ViewOptionsText(options),
              "X axis and Stock -  Nodes - Nodes numbers - Stiffeners - Stiffeners numbers - Plates -");
}

TEST(DrawingPrintOptions, StartFromTheScreenWithTheDefaultStyleAndScreenColours)
{
    TY_TraceInfo screen;
    InitDrawingColors(screen, kTrue);
    // Distinct colours show which slot each one lands in: screen slot 8 goes to print slot 6, and
    // 10 to 3.
    screen.Colours.First(8) = RgbColour(1, 2, 3);
    screen.Colours.First(10) = RgbColour(4, 5, 6);
    // Differs from the 9 expected below, so a style copied from the screen would fail.
    screen.Style.TextSize1 = 30;
    screen.ShowPlates = kTrue;
    TY_TraceInfo print;
    StartPrintTraceInfo(print, screen);
    EXPECT_EQ(print.Style.TextSize1, 9);
    EXPECT_EQ(print.ShowPlates, kTrue);
    EXPECT_EQ(print.Colours.First(6), RgbColour(1, 2, 3));
    EXPECT_EQ(print.Colours.First(3), RgbColour(4, 5, 6));
}

}  // namespace
