// The services that need a widget application: dialogs, the event pump,
// pixmaps, list views and icons. The application runs on the offscreen
// platform; each dialog is answered from a timer while it is shown.
#include "IsolatedDesktop.h"
#include "Tamsil.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <string>

using namespace tamsil;

namespace {

// The one application of the test program; it lives until the program ends.
void EnsureApplication()
{
    // Qt allows one application object at a time, and both fixtures below call this.
    if (QApplication::instance())
        return;
    // QApplication keeps references to argc and argv, so they must live as long as it does; static
    // storage sees to that.
    static int argc = 1;
    static char name[] = "tamsil_gui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Calls answer with the dialog of type T as soon as it is shown.
template <class T>
void WhenShown(std::function<void(T*)> answer)
{
    // The export does not return until its dialog closes, so the answer has to be set up before
    // the call. This timer then fires inside the dialog's own event loop and looks through the
    // top-level widgets every 10 ms.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) {
                // Stopped before answering, because the answer may run events itself and the timer
                // must not answer a second time. deleteLater is needed since the timer's own
                // signal is still being delivered.
                poll->stop();
                poll->deleteLater();
                answer(dialog);
                // The answer may have closed widgets in the list, so the loop does not go on.
                return;
            }
    });
    poll->start(10);
}

// Presses the dialog's confirming button.
void Accept(QDialog* dialog)
{
    dialog->accept();
}

// Types a name into a file dialog, as the user would. The dialog ignores
// selectFile while its name field has the focus, so the focus goes first.
void TypeName(QFileDialog* dialog, const QString& name)
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    dialog->selectFile(name);
}

class TamsilGui : public testing::Test {
protected:
    // Widgets and pixmaps need the application to exist, so it is made before the first test of
    // the suite.
    static void SetUpTestSuite() { EnsureApplication(); }
};

template <class Call>
std::string MessageShownBy(Call call)
{
    // On the offscreen platform messages go to stderr, where this picks them up. Captures cannot
    // be nested, so call must not start one.
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST_F(TamsilGui, SaveDialogWithOneFilterAndOverwritePrompt)
{
    QTemporaryDir folder;
    char filter[] = "Zodoze (*.rud)|*.rud|";
    char buffer[400] = {};
    // The buffer works both ways: its path gives the dialog the starting folder, checked below,
    // and it later receives the choice.
    std::strcpy(buffer, QFile::encodeName(folder.filePath("start.rud")).constData());
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Zodoze (*.rud)"});
        EXPECT_EQ(dialog->defaultSuffix(), "rud");
        EXPECT_EQ(dialog->windowTitle(), "Select database");
        EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(folder.path()).absolutePath());
        // Typed without an extension; the default suffix makes it project.rud.
        TypeName(dialog, "project");
        Accept(dialog);
    });
    EXPECT_EQ(TamsilPromptForName("rud", filter, buffer, sizeof buffer, kTrue, "Select database"), kTrue);
    EXPECT_EQ(QFile::decodeName(buffer), folder.filePath("project.rud"));
    // The filter text has been split in place, with a NUL where each "|" was. The explicit length
    // of 21 is needed because a comparison of C strings would stop at the first NUL.
    EXPECT_EQ(std::string(filter, sizeof filter - 1), std::string("Zodoze (*.rud)\0*.rud\0", 21));
}

TEST_F(TamsilGui, FiltersWithoutTheirPatternAndCancel)
{
    // Neither description shows its pattern, so the dialog is expected to add it in brackets, with
    // blanks in place of semicolons.
    char filter[] = "Dos Database|*.rul|All|*.rud;*.rul|";
    char buffer[64] = "keep.rud";
    WhenShown<QFileDialog>([](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Dos Database (*.rul)", "All (*.rud *.rul)"}));
        dialog->reject();
    });
    EXPECT_EQ(TamsilPromptForName("rud", filter, buffer, sizeof buffer, kFalse, ""), kFalse);
    // Cancelling must leave the caller's text as it was.
    EXPECT_STREQ(buffer, "keep.rud");
}

TEST_F(TamsilGui, ChoiceLongerThanTheBufferIsRefused)
{
    QTemporaryDir folder;
    char filter[] = "Zodoze (*.rud)|*.rud|";
    // 12 bytes hold 11 and the NUL, which is the limit named in the message below.
    char buffer[12] = "a.rud";
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        // The starting name has no folder, so the dialog is moved to the temporary one.
        dialog->setDirectory(folder.path());
        TypeName(dialog, "a-long-project-name");
        Accept(dialog);
    });
    // Starts as kTrue so that the refusal has to come from the call.
    Boolean result = kTrue;
    const std::string message = MessageShownBy(
        [&] { result = TamsilPromptForName("rud", filter, buffer, sizeof buffer, kTrue, "Save"); });
    EXPECT_EQ(result, kFalse);
    EXPECT_NE(message.find("longer than 11 bytes"), std::string::npos) << message;
    EXPECT_NE(message.find("a-long-project-name.rud"), std::string::npos) << message;
    EXPECT_STREQ(buffer, "a.rud");
}

TEST_F(TamsilGui, SeveralFilesComeBackAsFolderAndNames)
{
    QTemporaryDir folder;
    // The dialog accepts existing files only, so both have to be there before it opens.
    for (const char* name : {"one.rud", "two.rud"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    char filter[] = "Zodoze (*.rud)|*.rud|";
    char buffer[400] = {};
    std::strcpy(buffer, QFile::encodeName(folder.filePath("")).constData());
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        dialog->setDirectory(folder.path());
        // Several names are typed in quotes with a blank between them.
        TypeName(dialog, "\"one.rud\" \"two.rud\"");
        Accept(dialog);
    });
    EXPECT_EQ(TamsilPromptForMultiName("rud", filter, buffer, sizeof buffer, "Open"), kTrue);
    // The folder comes first, then each name, each ended by a NUL, and one more NUL closes the
    // list. The literal is 18 bytes long: 1 + 7 + 1 + 7 + 2. Its length is given because it
    // contains NULs.
    const std::string expected = QFile::encodeName(QDir(folder.path()).absolutePath()).toStdString() +
                                 std::string("\0one.rud\0two.rud\0\0", 18);
    EXPECT_EQ(std::string(buffer, expected.size()), expected);
}

TEST_F(TamsilGui, FontDialogStartsFromAndReturnsFaceAndSize)
{
    // A family that is really installed, so that the dialog can give it back unchanged.
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty()) << "no font installed";
    char face[32] = "Initial Face";
    Integer size = 12;
    WhenShown<QFontDialog>([&](QFontDialog* dialog) {
        EXPECT_EQ(dialog->currentFont().pointSize(), 12);
        QFont chosen(family);
        chosen.setPointSize(17);
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    EXPECT_EQ(TamsilChooseFont(face, &size), kTrue);
    // The face buffer has 32 bytes, which leaves 31 for the name.
    EXPECT_EQ(QString::fromLocal8Bit(face), family.left(31));
    EXPECT_EQ(size, 17);
}

TEST_F(TamsilGui, ColourDialogStartsFromTheCallersColour)
{
    Long colour = 255 + 256 * 128;  // orange
    WhenShown<QColorDialog>([](QColorDialog* dialog) {
        EXPECT_EQ(dialog->currentColor(), QColor(255, 128, 0));
        // The last of the 16 custom colours is expected to be the button colour of the palette.
        EXPECT_EQ(QColorDialog::customColor(15), QApplication::palette().color(QPalette::Button));
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
    });
    EXPECT_EQ(TamsilChooseColor(&colour), kTrue);
    EXPECT_EQ(colour, 1 + 256 * 2 + 65536 * 3);

    WhenShown<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(TamsilChooseColor(&colour), kFalse);
    // Still the colour chosen in the first dialog: a cancelled one writes nothing.
    EXPECT_EQ(colour, 1 + 256 * 2 + 65536 * 3);
}

TEST_F(TamsilGui, MessagesNeverBlockOnTheOffscreenPlatform)
{
    ZArray<Long> a;
    a.ReDim(1, 2);
    // With bounds 1 to 2 an insertion is possible at 1, 2 or 3, so 9 is refused. The test can only
    // finish if no message box waits for a click.
    const std::string message = MessageShownBy([&] { EXPECT_EQ(InsertElement(a.Ref(), 9), kFalse); });
    EXPECT_EQ(message, "Index 9 out of bounds in InsertElem\n");
}

TEST_F(TamsilGui, EventPumpDeliversPendingEvents)
{
    QObject receiver;
    bool delivered = false;
    QTimer::singleShot(0, &receiver, [&] { delivered = true; });
    Long result = 0;
    // One call may handle other events first, so it is repeated, but at most 100 times so that a
    // lost event fails the test instead of hanging it.
    for (int k = 0; k < 100 && !delivered; ++k)
        result = ZarnDoEvents();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(result, 15);
    // Other events may still be waiting; the result drops to 0 when they have been used up.
    for (int k = 0; k < 1000 && result != 0; ++k)
        result = ZarnDoEvents();
    EXPECT_EQ(result, 0);  // once nothing is pending
}

TEST_F(TamsilGui, WaitingWithThePumpLetsEventsThrough)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(100);
    // The command lasts far longer than the 100 ms of the timer, so ticks can only stay at 0 if
    // the wait holds events back.
    EXPECT_NE(ShellAndWait("sleep 2.4", 1), 0);
    EXPECT_GT(ticks, 0);
}

TEST_F(TamsilGui, PixmapsAndListViews)
{
    QPixmap pixmap(3, 3);
    pixmap.fill(QColor(255, 0, 0));
    // Replaces red, 255, by blue, 65536 * 255. The result 3 is the width passed in.
    EXPECT_EQ(AffectSysColor(&pixmap, 3, 3, 255, 65536 * 255), 3);
    EXPECT_EQ(pixmap.toImage().pixel(2, 2), qRgb(0, 0, 255));

    QListWidget list;
    // An empty list has no row to measure and falls back to the height of its font; with a row,
    // the row's size hint counts. A widget that is no list gives 0.
    EXPECT_EQ(GetListItemHeight(&list), list.fontMetrics().height());
    list.addItem("first");
    EXPECT_EQ(GetListItemHeight(&list), list.sizeHintForRow(0));
    QPushButton button;
    EXPECT_EQ(GetListItemHeight(&button), 0);
}

class TamsilGuiDesktop : public IsolatedDesktop {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
};

TEST_F(TamsilGuiDesktop, IconOfTheDocumentsProgram)
{
    // Larger than both sizes asked for below, so the icon has to be scaled down.
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 0));
    ASSERT_TRUE(picture.save(Path("viewer.png")));
    // The icon is found in steps: the text file's type leads to the default program's desktop
    // entry, and its Icon line to the picture saved above. The fixture's own config and data
    // folders supply both entries.
    WriteText("config/mimeapps.list", "[Default Applications]\ntext/plain=zodoze-viewer.desktop;\n");
    WriteText("data/applications/zodoze-viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=sh %f\nIcon=" +
                  QFile::encodeName(Path("viewer.png")) + "\n");
    WriteText("work/notes.txt", "text");
    const QByteArray document = QFile::encodeName(Path("work/notes.txt"));
    for (const auto& [small, size] : {std::pair{kTrue, 16}, std::pair{kFalse, 32}}) {
        // The image belongs to the caller, and unique_ptr deletes it on each pass.
        std::unique_ptr<QImage> icon(GetDocumentIcon(document.constData(), small));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->width(), size);
        // The centre is compared because scaling could blend pixels at the edges.
        EXPECT_EQ(QColor(icon->pixel(size / 2, size / 2)), QColor(0, 128, 0));
    }
}
