// The main window's kept place under a real window manager, which frames
// the window with a title bar only once it is shown: a private X server
// (Xvfb) of 1024 x 768 with openbox managing its windows. Where either
// cannot be started the tests are skipped, saying why.
#include "MainWindowFixture.h"

#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <ostream>
#include <string>

namespace {

std::string RectText(const QRect& rect)
{
    return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", " + std::to_string(rect.width()) + " x "
           + std::to_string(rect.height());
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
    // The window manager frames the window once it is shown, and the place
    // may be set after: waited for, 3 s at most.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->frameGeometry() != window->geometry() && available.contains(window->frameGeometry()); },
        3000));
    QTest::qWait(100);
    const QRect frame = window->frameGeometry();
    EXPECT_NE(frame, window->geometry()) << "no frame: " << RectText(frame);
    EXPECT_TRUE(available.contains(frame)) << "frame " << RectText(frame) << " on " << RectText(available);
    EXPECT_FALSE(window->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(
    Places, ManagedPlaceTest,
    // A place as large as the screen is left out: openbox at times gives
    // such a window a frame that Qt reports with sides below zero, whatever
    // place the window asked.
    testing::Values(ManagedPlace{"ReachingTheBottom", "Left=0\r\nTop=468\r\nWidth=700\r\nHeight=300\r\n"},
                    ManagedPlace{"PastTheBottomRight", "Left=500\r\nTop=600\r\nWidth=700\r\nHeight=300\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
