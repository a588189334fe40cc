// The main window's size as a user meets it: it opens where it was closed,
// or over the screen's available area on the first start, keeps its place
// in the settings file without touching the file's other lines, and in a
// small window every form leaves its drawing at least 400 px and cuts none
// of its texts.
#include "MainWindowFixture.h"

#include "../InputFormArea.h"

#include "forms/InputForm.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <ostream>
#include <sstream>

// Failure messages show sizes and rectangles as numbers.
static void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << " x " << size.height();
}
static void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

namespace {

std::string Text(const QRect& rect)
{
    std::ostringstream text;
    PrintTo(rect, &text);
    return text.str();
}

class WindowSizeTest : public MainWindowFixture {
protected:
    QByteArray ConfigLines() const { return "[Config]\r\nWork_Path=" + WorkFolder().toUtf8() + "/\r\n"; }

    // The visible form, made the current object's.
    InputForm* ShownForm() const
    {
        // Forms are told apart by their class, which the meta-object does
        // not know.
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (auto* form = dynamic_cast<InputForm*>(widget); form && form->isVisible())
                return form;
        return nullptr;
    }
};

// The texts of the form's labels, buttons, group boxes and tabs on the
// screen that are narrower than their text needs.
QStringList CutTexts(QWidget* form)
{
    QStringList cut;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (OnScreen(label) && !label->wordWrap() && !label->text().isEmpty()
            && label->width() < label->minimumSizeHint().width())
            cut << label->text();
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        if (OnScreen(button) && button->width() < button->fontMetrics().horizontalAdvance(text) + margin)
            cut << text;
    }
    for (QGroupBox* frame : form->findChildren<QGroupBox*>())
        if (OnScreen(frame) && frame->width() < frame->minimumSizeHint().width())
            cut << frame->title();
    for (QTabBar* tabs : form->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (OnScreen(tabs) && tabs->isTabVisible(i) && !tabs->rect().contains(tabs->tabRect(i)))
                cut << tabs->tabText(i);
    return cut;
}

}  // namespace

TEST_F(WindowSizeTest, TheFirstStartFillsTheScreensAvailableArea)
{
    ASSERT_FALSE(StartWith({}));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Waited for (the window system may place the window later); QTRY_COMPARE
    // would not fail a gtest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().size() == available.size(); }));
    EXPECT_EQ(window->frameGeometry().size(), available.size());
    EXPECT_TRUE(window->isMaximized());
}

TEST_F(WindowSizeTest, TheWindowOpensWhereItWasClosed)
{
    WriteIni(ConfigLines() + "[Window]\r\nLeft=30\r\nTop=40\r\nWidth=700\r\nHeight=500\r\nMaximized=0\r\n");
    ASSERT_FALSE(StartWith({}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == QRect(30, 40, 700, 500); }));
    EXPECT_EQ(window->geometry(), QRect(30, 40, 700, 500));
    EXPECT_FALSE(window->isMaximized());
}

// A kept place that does not fit the screen (a larger screen's, or one
// partly off the area) opens with the whole window, its frame and title bar
// included, inside the screen's available area: the larger one fills it.
struct KeptPlace {
    const char* name;
    const char* keys;
    bool fillsTheArea;
};

void PrintTo(const KeptPlace& place, std::ostream* os)
{
    *os << place.name;
}

class KeptPlaceTest : public WindowSizeTest, public testing::WithParamInterface<KeptPlace> {};

TEST_P(KeptPlaceTest, TheWindowWithItsFrameOpensInsideTheScreen)
{
    WriteIni(ConfigLines() + "[Window]\r\n" + GetParam().keys + "Maximized=0\r\n");
    ASSERT_FALSE(StartWith({}));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Waited for: the window system may place the window later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(window->frameGeometry()); }));
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "frame " << Text(frame) << " on " << Text(available);
    if (GetParam().fillsTheArea) {
        EXPECT_TRUE(frame == available) << "frame " << Text(frame) << " on " << Text(available);
    }
    EXPECT_FALSE(window->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(
    Places, KeptPlaceTest,
    testing::Values(KeptPlace{"LargerThanTheScreen", "Left=-40\r\nTop=-30\r\nWidth=4000\r\nHeight=3000\r\n", true},
                    KeptPlace{"PastTheBottomRight", "Left=300\r\nTop=400\r\nWidth=700\r\nHeight=500\r\n", false},
                    KeptPlace{"AtTheTopLeft", "Left=0\r\nTop=0\r\nWidth=700\r\nHeight=500\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowSizeTest, AWindowClosedMaximisedOpensMaximised)
{
    WriteIni(ConfigLines() + "[Window]\r\nLeft=30\r\nTop=40\r\nWidth=700\r\nHeight=500\r\nMaximized=1\r\n");
    ASSERT_FALSE(StartWith({}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }));
    EXPECT_EQ(window->normalGeometry(), QRect(30, 40, 700, 500));
}

TEST_F(WindowSizeTest, ClosingKeepsThePlaceAndEveryOtherLineOfTheSettings)
{
    const QByteArray before = "; the user's own note\r\n" + ConfigLines() + "BAKFile=0\r\n\r\n"
                              "[Print Data]\r\nFont Name=Caf\xe9 Sans\r\nUser=  Ann  \r\n";
    WriteIni(before);
    ASSERT_FALSE(StartWith({}));
    window->showNormal();
    window->setGeometry(25, 35, 640, 480);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == QRect(25, 35, 640, 480); }));
    EXPECT_EQ(window->geometry(), QRect(25, 35, 640, 480));
    ASSERT_TRUE(window->close());
    EXPECT_EQ(ReadIni(), before + "[Window]\r\nLeft=25\r\nTop=35\r\nWidth=640\r\nHeight=480\r\nMaximized=0\r\n");
}

// Each form of three projects (a horn with a flange coupling, a cone
// coupling, three bearings) at 1024 x 768 and 1024 x 700.
TEST_F(WindowSizeTest, ASmallWindowLeavesEveryDrawingItsRoomAndCutsNoText)
{
    for (const char* fixture : {"semispade_cargo_120m.rud", "spade_container_200m.rud", "coaster_3bearing_ice.rud"}) {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"')) << fixture;
        window->showNormal();
        for (const QSize size : {QSize(1024, 768), QSize(1024, 700)}) {
            window->resize(size);
            for (int object = 1; object <= 9; ++object) {
                std::ostringstream what;
                what << fixture << ", object " << object << ", " << size.width() << " x " << size.height();
                if (!Action(qPrintable(QStringLiteral("SS_Objects_%1").arg(object - 1)))->isEnabled())
                    continue;
                ChooseObject(object);
                InputForm* form = ShownForm();
                ASSERT_NE(form, nullptr) << what.str();
                const auto expectRoomAndWholeTexts = [&](const std::string& where) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == size; })) << where;
                    EXPECT_EQ(window->size(), size) << where;
                    EXPECT_GE(form->height(), form->minimumSizeHint().height()) << where;
                    if (GraphWindow* drawing = window->FormArea()->Graph(form->Tag())) {
                        EXPECT_GE(drawing->width(), 400) << where;
                    }
                    EXPECT_EQ(CutTexts(form), QStringList()) << where;
                };
                expectRoomAndWholeTexts(what.str());
                ForEachTabPage(form, [&](const std::string& page) { expectRoomAndWholeTexts(what.str() + page); });
            }
            // The buttons at the left show their whole texts.
            for (QToolBar* bar : window->findChildren<QToolBar*>()) {
                for (QAction* action : bar->actions()) {
                    if (QWidget* button = bar->widgetForAction(action)) {
                        EXPECT_TRUE(button->isVisible() && button->width() >= button->sizeHint().width())
                            << action->text().toStdString();
                    }
                }
            }
        }
        window->hide();
    }
}
