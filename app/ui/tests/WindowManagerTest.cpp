// The main window's kept place under a real window manager, which frames
// the window with a title bar only once it is shown: a private X server
// (Xvfb) of 1024 x 768 with openbox managing its windows. Where either
// cannot be started the tests are skipped, saying why.
#include "MainWindowFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace {

std::string RectText(const QRect& rect)
{
    return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", " + std::to_string(rect.width()) + " x "
           + std::to_string(rect.height());
}

// The window as the X server has it, in pixels of the screen: the frame
// the window manager put around it (the manager's window that holds it),
// and the window's own inside.
struct ServerPlace {
    QRect frame;
    QRect inside;
};

ServerPlace PlaceOnServer(const QWidget& widget)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto own = xcb_window_t(widget.winId());
    // The frame is the window's ancestor just below the root.
    xcb_window_t frame = own;
    xcb_window_t root = XCB_WINDOW_NONE;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr);
        if (!tree)
            return {};
        root = tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        frame = parent;
    }
    const auto size = [connection](xcb_window_t window) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        QSize result;
        if (geometry)
            result = QSize(geometry->width + 2 * geometry->border_width, geometry->height + 2 * geometry->border_width);
        std::free(geometry);
        return result;
    };
    const auto corner = [connection, root](xcb_window_t window) {
        xcb_translate_coordinates_reply_t* moved = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
        QPoint result;
        if (moved)
            result = QPoint(moved->dst_x, moved->dst_y);
        std::free(moved);
        return result;
    };
    return {QRect(corner(frame), size(frame)), QRect(corner(own), size(own))};
}

// A private X display managed by openbox, for the length of the test
// program.
class ManagedDisplay {
public:
    // Starts both; why not, when they could not be started.
    QString Start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty())
            return QStringLiteral("Xvfb or openbox is not installed (tools/install-deps.sh installs both)");
        // Xvfb picks a free display and writes its number once it is ready.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        if (!server_.waitForStarted(5000))
            return QStringLiteral("Xvfb could not be started");
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(10000))
            number += server_.readAllStandardOutput();
        if (!number.contains('\n'))
            return QStringLiteral("Xvfb gave no display");
        display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

        // openbox runs its start-up command once it manages the screen.
        const QString ready = folder_.filePath(QStringLiteral("ready"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        manager_.setProcessEnvironment(environment);
        manager_.start(openbox, {QStringLiteral("--startup"), QStringLiteral("touch ") + ready});
        if (!manager_.waitForStarted(5000))
            return QStringLiteral("openbox could not be started");
        for (int tries = 0; tries < 200 && !QFile::exists(ready); ++tries)
            QThread::msleep(50);
        if (!QFile::exists(ready))
            return QStringLiteral("openbox did not come up on ") + display_;
        return QString();
    }

    QString Display() const { return display_; }

    ~ManagedDisplay()
    {
        for (QProcess* process : {&manager_, &server_}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QProcess manager_;
    QString display_;
};

class WindowManagerTest : public MainWindowFixture {
protected:
    static void SetUpTestSuite()
    {
        display_ = std::make_unique<ManagedDisplay>();
        whyNot_ = display_->Start();
        if (!whyNot_.isEmpty())
            return;
        qputenv("DISPLAY", display_->Display().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        EnsureApplication();
    }

    static void TearDownTestSuite()
    {
        // The application goes before its display does: a display gone
        // under a running application ends the program.
        delete QApplication::instance();
        display_.reset();
    }

    void SetUp() override
    {
        if (!whyNot_.isEmpty())
            GTEST_SKIP() << whyNot_.toStdString();
        MainWindowFixture::SetUp();
    }

    void TearDown() override
    {
        if (whyNot_.isEmpty())
            MainWindowFixture::TearDown();
    }

    QByteArray ConfigLines() const { return "[Config]\r\nWork_Path=" + WorkFolder().toUtf8() + "/\r\n"; }

private:
    static inline std::unique_ptr<ManagedDisplay> display_;
    static inline QString whyNot_;
};

// A kept place that reaches the screen's edge opens with the whole window,
// its title bar and frame included, inside the screen's available area, so
// that it can be grabbed and moved.
struct ManagedPlace {
    const char* name;
    const char* keys;
};

void PrintTo(const ManagedPlace& place, std::ostream* os)
{
    *os << place.name;
}

class ManagedPlaceTest : public WindowManagerTest, public testing::WithParamInterface<ManagedPlace> {};

TEST_P(ManagedPlaceTest, TheFramedWindowOpensInsideTheScreen)
{
    WriteIni(ConfigLines() + "[Window]\r\n" + GetParam().keys + "Maximized=0\r\n");
    ASSERT_FALSE(StartWith({}));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The window manager frames the window once it is shown, and the window
    // may be placed again after: its place is judged once it has stood
    // still inside the screen for a while, 5 s at most.
    ServerPlace place;
    QElapsedTimer still;
    still.start();
    const bool settled = QTest::qWaitFor(
        [&] {
            const ServerPlace now = PlaceOnServer(*window);
            if (now.frame != place.frame || now.inside != place.inside) {
                place = now;
                still.restart();
            }
            return available.contains(place.frame) && still.elapsed() >= 500;
        },
        5000);
    EXPECT_TRUE(settled) << "the framed window did not stand still inside the screen";
    const QRect titleBar(place.frame.left(), place.frame.top(), place.frame.width(),
                         place.inside.top() - place.frame.top());
    EXPECT_FALSE(titleBar.isEmpty()) << "no title bar: frame " << RectText(place.frame) << ", inside "
                                     << RectText(place.inside);
    EXPECT_TRUE(available.contains(titleBar)) << "title bar " << RectText(titleBar) << " on " << RectText(available);
    EXPECT_TRUE(available.contains(place.frame))
        << "frame " << RectText(place.frame) << " on " << RectText(available);
    EXPECT_EQ(window->frameGeometry(), place.frame) << "as the window tells its frame";
    EXPECT_FALSE(window->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(
    Places, ManagedPlaceTest,
    testing::Values(ManagedPlace{"ReachingTheBottom", "Left=0\r\nTop=468\r\nWidth=700\r\nHeight=300\r\n"},
                    ManagedPlace{"PastTheBottomRight", "Left=500\r\nTop=600\r\nWidth=700\r\nHeight=300\r\n"},
                    ManagedPlace{"AsLargeAsTheScreen", "Left=0\r\nTop=0\r\nWidth=1024\r\nHeight=768\r\n"},
                    ManagedPlace{"LargerThanTheScreen", "Left=-40\r\nTop=-30\r\nWidth=1400\r\nHeight=1000\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
