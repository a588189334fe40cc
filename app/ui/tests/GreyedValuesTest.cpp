// Values shown greyed (derived, or taken from elsewhere) or in red (a
// negative length, a value out of date, a hint, an error) are still read: as
// the window draws them, their text stands out from its background as much
// as the accessibility guidelines ask of running text, 4.5 : 1.
#include "MainWindowFixture.h"

#include "core/ColourContrast.h"
#include "forms/FM_BladeSec.h"
#include "forms/FM_Coupling.h"
#include "forms/InputForm.h"
#include "forms/PagedGrid.h"
#include "forms/UC_Grid.h"
#include "kernel/StockEdits.h"

#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

Long ColourValue(QRgb pixel)
{
    return Long(qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel));
}

// The contrast of the text the widget draws, as the window shows it over
// whatever lies beneath (a group box's shaded inside): its darkest pixel
// against the colour most of the widget's inside has. The frame is left
// out.
double DrawnContrast(QWidget* widget)
{
    QWidget* window = widget->window();
    const QImage image = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    QHash<QRgb, int> counts;
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ++counts[pixel];
            if (RelativeLuminance(ColourValue(pixel)) < RelativeLuminance(ColourValue(darkest)))
                darkest = pixel;
        }
    }
    QRgb background = darkest;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    return ContrastRatio(ColourValue(darkest), ColourValue(background));
}

class GreyedValuesTest : public MainWindowFixture {
protected:
    void Open(const QString& fixture, int object)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        window->showNormal();
        window->resize(1600, 1000);
        ChooseObject(object);
        QApplication::processEvents();
    }

    // Checks each widget that shows a value: greyed, and readable as drawn.
    static void ExpectReadable(const std::vector<QWidget*>& values)
    {
        ASSERT_FALSE(values.empty());
        for (QWidget* value : values) {
            EXPECT_GE(DrawnContrast(value), 4.5) << value->objectName().toStdString();
        }
    }

    // Checks a text shown in red: still red, and readable as drawn.
    static void ExpectReadableRed(QWidget* text, QPalette::ColorRole role)
    {
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->isVisible()) << text->objectName().toStdString();
        const QColor colour = text->palette().color(role);
        EXPECT_GT(colour.red(), 2 * std::max(colour.green(), colour.blue()))
            << text->objectName().toStdString() << " is " << colour.name().toStdString();
        EXPECT_GE(DrawnContrast(text), 4.5) << text->objectName().toStdString();
    }
};

// The numeric boxes under the widget that are greyed and show a value.
std::vector<QWidget*> GreyedBoxes(const QWidget* parent)
{
    std::vector<QWidget*> boxes;
    for (Valuna* box : parent->findChildren<Valuna*>())
        if (box->isVisible() && !box->isEnabled() && !box->Text().isEmpty())
            boxes.push_back(box);
    return boxes;
}

}  // namespace

TEST_F(GreyedValuesTest, TheDirectCalculationsLengthsAndLinkedValuesAreReadable)
{
    Open("coaster_3bearing_ice.rud", 7);
    QWidget* form = window->GetInputForm();
    std::vector<QWidget*> lengths;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->objectName().startsWith("LB_L") && label->isVisible())
            lengths.push_back(label);
    ExpectReadable(lengths);
    // J40 follows the stock diameter.
    ExpectReadable(GreyedBoxes(form));
}

TEST_F(GreyedValuesTest, TheBoltsDerivedCoordinatesAreReadable)
{
    // The bolts are entered by radius and angle; their x and y follow.
    Open("coaster_3bearing_ice.rud", 8);
    auto* form = window->findChild<FM_Coupling*>("FM_Coupling");
    ASSERT_NE(form, nullptr);
    window->findChild<QTabWidget*>("SSTabFlange")->tabBar()->setCurrentIndex(FM_Coupling::kBoltsPage);
    QApplication::processEvents();
    ExpectReadable(GreyedBoxes(form->BoltGrid()));
}

TEST_F(GreyedValuesTest, ANegativeLengthOfTheDirectCalculationIsReadable)
{
    Open("coaster_3bearing_ice.rud", 7);
    // A middle level of 1 m makes L40 negative.
    ASSERT_TRUE(StoreStockNumber(StockNumber::Level, 1, 1));
    auto* form = window->findChild<InputForm*>("FM_DirectCal");
    ASSERT_NE(form, nullptr);
    form->RefreshControls();
    QApplication::processEvents();
    auto* length = form->findChild<QLabel*>("LB_L40");
    ASSERT_NE(length, nullptr);
    ASSERT_TRUE(length->text().startsWith('-')) << length->text().toStdString();
    ExpectReadableRed(length, QPalette::WindowText);
}

TEST_F(GreyedValuesTest, ALinkedValueOutOfDateIsCalledSoReadably)
{
    // The file's J10 no longer follows its section: Undo after opening gives
    // it back, out of date.
    Open("stale-links/inland_cargo_110m.rud", 7);
    Action("ME_EditUndo")->trigger();
    QApplication::processEvents();
    ExpectReadableRed(window->findChild<QLabel*>("LB_J10_OutOfDate"), QPalette::WindowText);
}

TEST_F(GreyedValuesTest, TheWebsHintIsReadable)
{
    Open("semispade_cargo_120m.rud", 5);
    window->findChild<FM_BladeSec*>("FM_BladeSec")->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(
        FM_BladeSec::kWebsPage);
    QApplication::processEvents();
    ExpectReadableRed(window->findChild<QLabel*>("Label2"), QPalette::WindowText);
}

TEST_F(GreyedValuesTest, TheErrorListIsReadable)
{
    Open("coaster_3bearing_ice.rud", 7);
    window->PostErrorLine(QStringLiteral("Rudder: the stock diameter is below the rule's least"));
    QApplication::processEvents();
    ExpectReadableRed(window->findChild<QComboBox*>("CB_Error"), QPalette::ButtonText);
}
