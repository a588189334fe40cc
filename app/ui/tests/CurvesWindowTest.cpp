/*
 * Checks the direct calculation curves window against the beam model that the computation leaves
 * behind. Each test computes the stock of a fixture project, opens the window on the result and
 * drives it by mouse, keys or typing. What the window shows is compared with values worked out
 * from the global `GoverningBeamModel`, `Project` and `Results`, so these must be set before the
 * window opens. The last tests empty the beam model to see the blank pictures, and print the
 * curves to a PDF that the poppler tools read back.
 */
#include "MainWindowFixture.h"

#include "../CurvesWindow.h"

#include "Valuna.h"
#include "graphics/CurveDrawing.h"
#include "kernel/ComputationDriver.h"
#include "kernel/DCResults.h"
#include "reports/NumberFormat.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

class CurvesWindowTest : public MainWindowFixture {
protected:
    // The project opened and its stock computed with the beam model.
    void ComputeStock(const QString& fixture)
    {
        // A fatal assertion leaves only the function it stands in and needs one that returns void,
        // so the opening of the project is checked here and not in a helper that returns a value.
        ASSERT_FALSE(Start(CopyFixture(fixture)));
        ComputeStockWithBeamModel();
    }

    // The window as the main window opens it, shown for the test.
    std::unique_ptr<FM_Curves> Open()
    {
        // The caller owns the window. Held in a local of the test body, it is destroyed before the
        // fixture and the main window it was built on.
        auto curves = std::make_unique<FM_Curves>(window.get());
        curves->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(curves.get()));
        return curves;
    }

    template <class T>
    static T* Child(const QWidget& parent, const char* name)
    {
        // The function returns a value, so it can only use EXPECT: a wrong name is reported and
        // null goes back to the caller.
        auto* child = parent.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Reads a value by name whichever way it is shown: a label is looked for first, and the name
    // is taken as a line edit only if there is none.
    static QString Text(const QWidget& parent, const char* name)
    {
        if (auto* label = parent.findChild<QLabel*>(QString::fromLatin1(name)))
            return label->text();
        return Child<QLineEdit>(parent, name)->text();
    }

    // A press of the left button at the level z (m) of a picture.
    static void ClickAtLevel(FM_Curves& curves, const char* picture, CurveKind kind, Single z)
    {
        QWidget* widget = Child<QWidget>(curves, picture);
        // The scale is built from the same state, spans and widget rectangle as the window has
        // now, so the level falls where the picture has it. The scale works in mm: z = 5 m is
        // passed as 5000. A blank picture has no scale, and the click then goes to (5, 5) so that
        // the widget still gets a press.
        const CurveSource source{curves.State(), Project.RudderData, GoverningBeamModel.Spans, QString()};
        const std::optional<PictureScale> scale = CurvePictureScale(kind, QRectF(widget->rect()), source);
        const QPointF at = scale ? QPointF(widget->width() / 2.0, scale->DeviceY(z * 1000)) : QPointF(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

    // Lets events run for a while: a stepping that did not stop would go on.
    static void Hold(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        // Events must keep running here, as a plain sleep would also hold up the timers and hide a
        // stepping that goes on.
        while (clock.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

// The expected maximum, taken straight from the spans without regard to sign: moments of -300 and
// 200 give 300, and no spans give 0.
Single LargestSpanMoment()
{
    Single m = 0;
    for (const BeamSpan& span : GoverningBeamModel.Spans)
        m = std::max(m, std::fabs(span.MMax));
    return m;
}

// As for the moment, but the shear is looked at only at the two ends of each span.
Single LargestSpanShear()
{
    Single v = 0;
    for (const BeamSpan& span : GoverningBeamModel.Spans)
        v = std::max({v, std::fabs(span.VStart), std::fabs(span.VEnd)});
    return v;
}

}  // namespace

TEST_F(CurvesWindowTest, MenuItemAndFileButtonOpenTheWindow)
{
    ComputeStock("spade_container_200m.rud");
    for (const char* opener : {"ME_ViewDCcurves", "SS_File_3"}) {
        // Declared inside the loop, so an opener that shows no window leaves it empty and fails
        // instead of passing on the title of the one before. The watch has to be set before the
        // trigger, and it fills the title before the trigger returns.
        QString title;
        WhenShown<QDialog>(Watches(), "FM_Curves", [&title](QDialog* dialog) {
            EXPECT_TRUE(dialog->isModal());
            title = dialog->windowTitle();
        });
        Action(opener)->trigger();
        EXPECT_EQ(title, "Direct Calculation Curves") << opener;
    }
}

TEST_F(CurvesWindowTest, SpadeRudderRangeMaximaAndStep)
{
    ComputeStock("spade_container_200m.rud");
    ASSERT_TRUE(GoverningBeamModel.Spans.IsDim());
    const auto curves = Open();
    EXPECT_EQ(Text(*curves, "LB_zMax"), "12.400");
    EXPECT_EQ(Text(*curves, "LB_zMin"), "0.000");
    EXPECT_EQ(Text(*curves, "TXT_MbMax"), FormatNumber(LargestSpanMoment(), "### ### ##0"));
    EXPECT_EQ(Text(*curves, "TXT_QrMax"), FormatNumber(LargestSpanShear(), "### ### ##0"));
    // Keeps the comparisons above from passing on an empty result, where both sides would read 0.
    EXPECT_GT(LargestSpanMoment(), 1e5f);
    // The step is in mm, while CurrentZ is in m: one step moves the location by 0.012.
    EXPECT_EQ(LocationStep(curves->State()), 12);
    EXPECT_EQ(curves->State().CurrentZ, 0);
    EXPECT_TRUE(Child<QPushButton>(*curves, "BT_Print")->isEnabled());
}

TEST_F(CurvesWindowTest, AClickInAPictureShowsTheValuesAtThatLevel)
{
    ComputeStock("spade_container_200m.rud");
    const auto curves = Open();
    ClickAtLevel(*curves, "PIC_DC_Mb", CurveKind::Moment, 5.0f);
    const Single z = curves->State().CurrentZ;
    // The level goes to a position in the picture and back, so it is not compared exactly. The
    // tolerance of 0.1 mm holds only because the click carries fractions of a pixel.
    EXPECT_NEAR(z, 5.0f, 1e-4f);
    Single M = 0, V = 0, R = 0;
    BeamResultsAtZ(z, curves->State().StartZ, GoverningBeamModel.Spans, M, V, R);
    EXPECT_NE(M, 0);
    EXPECT_EQ(Text(*curves, "TXT_Mb"), FormatNumber(M, "### ### ##0"));
    EXPECT_EQ(Text(*curves, "TXT_Qr"), FormatNumber(V, "### ### ##0"));
    EXPECT_EQ(Child<Valuna>(*curves, "LB_Loc")->text(), "5.000");

    // A click in the margins changes nothing.
    ClickAtLevel(*curves, "PIC_DC_Load", CurveKind::Load, 13.0f);
    // The range is 0 to 12.4 m, so 13 lies above it and -0.5 below. Unlike a typed location, a
    // click outside is ignored and not moved to the nearest end.
    ClickAtLevel(*curves, "PIC_DC_beam", CurveKind::Sketch, -0.5f);
    EXPECT_EQ(curves->State().CurrentZ, z);
}

TEST_F(CurvesWindowTest, ATypedLocationIsHeldWithinTheRange)
{
    ComputeStock("spade_container_200m.rud");
    const auto curves = Open();
    Valuna* location = Child<Valuna>(*curves, "LB_Loc");
    location->setFocus();
    // Selecting first makes the typing replace the old value; Return then commits it.
    location->selectAll();
    QTest::keyClicks(location, "20");
    QTest::keyClick(location, Qt::Key_Return);
    EXPECT_EQ(location->text(), "12.400");
    EXPECT_FLOAT_EQ(curves->State().CurrentZ, 12.4f);

    location->selectAll();
    QTest::keyClicks(location, "3.5");
    QTest::keyClick(location, Qt::Key_Return);
    EXPECT_FLOAT_EQ(curves->State().CurrentZ, 3.5f);
    EXPECT_EQ(Text(*curves, "TXT_Pr"), FormatNumber(LoadAtHeight(3.5f, 0, GoverningBeamModel.Spans), "### ### ##0"));
}

TEST_F(CurvesWindowTest, HoldingDownAtTheLowEndDisablesDownAtOnce)
{
    ComputeStock("spade_container_200m.rud");
    const auto curves = Open();
    QPushButton* down = Child<QPushButton>(*curves, "BT_Next_0");
    QPushButton* up = Child<QPushButton>(*curves, "BT_Next_1");
    // A press without release, since the button has to be disabled on the press itself. The window
    // opens at 0, the low end, so there is no step to take.
    QTest::mousePress(down, Qt::LeftButton);
    EXPECT_FALSE(down->isEnabled());
    EXPECT_EQ(curves->State().CurrentZ, 0);
    QTest::mouseRelease(down, Qt::LeftButton);

    // Up steps 12 mm at once and opens Down again.
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_FLOAT_EQ(curves->State().CurrentZ, 0.012f);
    EXPECT_TRUE(down->isEnabled());
    // Held, it goes on stepping, however slowly the steps come; let go,
    // it stops.
    EXPECT_TRUE(QTest::qWaitFor([&] { return curves->State().CurrentZ > 0.03f; })) << curves->State().CurrentZ;
    QTest::mouseRelease(up, Qt::LeftButton);
    const Single reached = curves->State().CurrentZ;
    Hold(100);
    EXPECT_EQ(curves->State().CurrentZ, reached);
}

TEST_F(CurvesWindowTest, TheArrowKeysStepWhileHeld)
{
    ComputeStock("spade_container_200m.rud");
    const auto curves = Open();
    Child<Valuna>(*curves, "LB_Loc")->setFocus();
    QTest::keyPress(curves.get(), Qt::Key_Up);
    EXPECT_FLOAT_EQ(curves->State().CurrentZ, 0.012f);
    // Repeats of the held key start no second stepping.
    QTest::keyPress(curves.get(), Qt::Key_Up, Qt::NoModifier, -1);
    // The last argument marks the event as an auto-repeat, as the desktop sends for a held key;
    // the press before it is a second plain one.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(curves.get(), &repeat);
    EXPECT_TRUE(QTest::qWaitFor([&] { return curves->State().CurrentZ > 0.012f; })) << curves->State().CurrentZ;
    QTest::keyRelease(curves.get(), Qt::Key_Up);
    const Single reached = curves->State().CurrentZ;
    Hold(100);
    EXPECT_EQ(curves->State().CurrentZ, reached);

    QTest::keyPress(curves.get(), Qt::Key_Down);
    QTest::keyRelease(curves.get(), Qt::Key_Down);
    // Released at once, the key gives just its first step: from 0.036 it would go to 0.024.
    EXPECT_FLOAT_EQ(curves->State().CurrentZ, reached - 0.012f);
}

TEST_F(CurvesWindowTest, RudderWithoutBeamModel)
{
    ComputeStock("spade_container_200m.rud");
    // Rudder type 1 has no beam model: the computation leaves none.
    Project.RudderData.eRudderType = 1;
    // The model is emptied after the computation, which fills the results the uniform load is
    // taken from, and before the window opens and reads it.
    GoverningBeamModel = BeamInput();
    const auto curves = Open();
    const TY_BladeContour& blade = Project.RudderData.Blade.Contour;
    const Single load = UniformBladeLoad(Project.RudderData, Results);
    EXPECT_GT(load, 0);
    EXPECT_EQ(curves->State().MaxLoad, load);
    EXPECT_EQ(Text(*curves, "TXT_FMax"), FormatNumber(load, "### ### ##0"));
    EXPECT_FALSE(Child<QPushButton>(*curves, "BT_Print")->isEnabled());
    for (const char* name : {"TXT_Mb", "TXT_Qr", "TXT_Pr"}) {
        const QLineEdit* box = Child<QLineEdit>(*curves, name);
        EXPECT_FALSE(box->isEnabled()) << name;
        // Text in the colour of its background: whatever the box holds cannot be read.
        EXPECT_EQ(box->palette().color(QPalette::Text), box->palette().color(QPalette::Base)) << name;
    }

    // The pictures: moment and shear greyed and blank, the load uniform on the blade.
    const QImage moment = Child<QWidget>(*curves, "PIC_DC_Mb")->grab().toImage();
    const QRgb face = curves->palette().color(QPalette::Button).rgb();
    EXPECT_EQ(moment.pixel(moment.width() / 2, moment.height() / 2), face);
    EXPECT_EQ(moment.pixel(5, 5), face);
    QWidget* loadPicture = Child<QWidget>(*curves, "PIC_DC_Load");
    const QImage image = loadPicture->grab().toImage();
    const CurveSource source{curves->State(), Project.RudderData, GoverningBeamModel.Spans, QString()};
    const std::optional<PictureScale> scale = CurvePictureScale(CurveKind::Load, QRectF(loadPicture->rect()), source);
    ASSERT_TRUE(scale.has_value());
    const QRgb green = QColor::fromRgb(kLoadColour).rgb();
    // The widest green run near the level: a strip's outline may cross it.
    auto greenIn = [&](Single z) {
        int widest = 0;
        // Five rows are tried: a level at 200.7 looks at rows 198 to 202, and the best of them
        // counts.
        for (int row = int(scale->DeviceY(z * 1000)) - 2; row <= int(scale->DeviceY(z * 1000)) + 2; ++row) {
            int count = 0;
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, row) == green;
            widest = std::max(widest, count);
        }
        return widest;
    };
    const Single middle = (blade.ZMin + blade.ZMax) / 2;
    EXPECT_GT(greenIn(middle), 10);
    // Equal widths near the bottom and at the middle show a uniform load. The 0.3 m keeps the rows
    // looked at clear of the blade's edges, and above the top there must be no green at all.
    EXPECT_EQ(greenIn(blade.ZMin + 0.3f), greenIn(middle));
    EXPECT_EQ(greenIn(blade.ZMax + 0.3f), 0);

    // A click in a blank picture changes nothing.
    ClickAtLevel(*curves, "PIC_DC_Mb", CurveKind::Moment, 5.0f);
    EXPECT_EQ(curves->State().CurrentZ, 0);
}

namespace {

// The output of a poppler tool on the file.
QString PdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    // Runs of spaces and line breaks become single spaces, so callers can match text without
    // regard to the layout. A tool that does not start gives an empty string, which fails their
    // checks.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Answers the print dialog with a PDF file, accepting or cancelling it.
void AnswerPrintDialog(QObject* watches, const QString& pdf, bool accept)
{
    // Has to be called before the click that opens the dialog. The callback closes the dialog
    // itself, hence closeAfter is false.
    WhenShown<QPrintDialog>(watches, {}, [pdf, accept](QPrintDialog* dialog) {
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        file->setText(pdf);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    }, /*closeAfter=*/false);
}

}  // namespace

TEST_F(CurvesWindowTest, PrintingIntoAPdfFileGivesOneLandscapePage)
{
    ComputeStock("spade_container_200m.rud");
    const auto curves = Open();
    const QString pdf = QDir(WorkFolder()).filePath("curves.pdf");
    QPushButton* print = Child<QPushButton>(*curves, "BT_Print");

    // Cancelling comes first, while the path is still free: after a real print the file would
    // exist either way.
    AnswerPrintDialog(Watches(), pdf, false);
    print->click();
    EXPECT_FALSE(QFile::exists(pdf));

    AnswerPrintDialog(Watches(), pdf, true);
    print->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = PdfTool("pdfinfo", {pdf});
    // The space after the 1 matters: without it 10 or 12 pages would match too.
    EXPECT_TRUE(info.contains("Pages: 1 ")) << info.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size: ([\d.]+) x ([\d.]+) pts)").match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // Wider than high means landscape, as in 842 x 595 points.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QString text = PdfTool("pdftotext", {"-layout", pdf, "-"});
    for (const char* expected : {"DC CURVES", "Ship Name: Nordic Horizon", "Prmax =", "Mbmax =", "Qrmax ="})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " in " << text.toStdString();
}
