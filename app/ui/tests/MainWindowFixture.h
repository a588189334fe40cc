// The main window under test: a fresh window for each test, installed as the
// user-interface services, with its own settings folder and work folder, the
// program's globals reset, and message boxes answered by the test.
#pragma once

#include "../MainWindow.h"
#include "../ProgramStart.h"
#include "../SingleInstance.h"

#include "Valuna.h"
#include "graphics/GraphWindow.h"
#include "core/Globals.h"
#include "core/tests/SettingsFolder.h"
#include "core/tests/TextPrinting.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <memory>
#include <optional>
#include <vector>


// Shows in turn every page the visible tabs of the form offer, and checks
// each with what the page's number says.
inline void ForEachTabPage(QWidget* form, const std::function<void(const std::string& page)>& check)
{
    std::vector<QTabWidget*> tabs;
    for (QTabWidget* t : form->findChildren<QTabWidget*>())
        if (t->isVisible())
            tabs.push_back(t);
    for (QTabWidget* t : tabs) {
        for (int page = 0; page < t->count(); ++page) {
            if (!t->isTabVisible(page))
                continue;
            t->setCurrentIndex(page);
            check(", page " + std::to_string(page));
        }
    }
}

inline void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "zodoze_ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

inline void ResetProgramGlobals()
{
    Project = TY_Rudder();
    UndoCopy = TY_Rudder();
    Results = TY_ResRudder();
    UndoLabel.clear();
    PathSettings = TY_PathSettings();
    TraceInfo = TY_TraceInfo();
    IsModified = kFalse;
    IsInlandRules = kFalse;
    IsCSRRules = kFalse;
    IsYachtRules = kFalse;
    IsFillingControls = kFalse;
    DebugMode = kFalse;
    MouseMode = kMouseNormal;
}

// Calls act with the first visible top-level widget of type T whose object
// name is name (any name when empty), as soon as one is shown; a dialog that
// act leaves open is then closed (unless act closes it later itself), so
// that no test waits for the user. The watch ends with its owner.
template <class T>
void WhenShown(QObject* owner, const QString& name, std::function<void(T*)> act, bool closeAfter = true)
{
    auto* poll = new QTimer(owner);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, name, act, tries, closeAfter] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* found = qobject_cast<T*>(widget);
            if (!found || !found->isVisible() || (!name.isEmpty() && found->objectName() != name))
                continue;
            poll->stop();
            poll->deleteLater();
            act(found);
            if (auto* dialog = qobject_cast<QDialog*>(widget); closeAfter && dialog && dialog->isVisible())
                dialog->reject();
            return;
        }
        if (++*tries > 500) {
            ADD_FAILURE() << "No window " << name.toStdString() << " was shown";
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

class MainWindowFixture : public SettingsFolderTest {
protected:
    struct Box {
        QString text;
        QString title;
        MsgButtons buttons;
        MsgIcon icon;
    };

    static void SetUpTestSuite() { EnsureApplication(); }

    void SetUp() override
    {
        SettingsFolderTest::SetUp();
        ASSERT_TRUE(work_.isValid());
        startFolder_ = QDir::currentPath();
        ResetProgramGlobals();
        watches_ = std::make_unique<QObject>();
        WriteIni("[Config]\nWork_Path=" + WorkFolder().toUtf8() + "/\n");
        window = std::make_unique<FM_Main>();
        InstallUi(window.get());
        window->SetBoxAnswerer([this](const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) {
            boxes.push_back({text, title, buttons, icon});
            if (answers.empty())
                return DefaultAnswer(buttons);
            const MsgAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }

    void TearDown() override
    {
        watches_.reset();
        InstallUi(nullptr);
        window.reset();
        QDir::setCurrent(startFolder_);
        ResetProgramGlobals();
        SettingsFolderTest::TearDown();
    }

    // Starts the program on the window with these arguments.
    std::optional<int> StartWith(const QStringList& arguments,
                                 const std::vector<LibraryVersionQuery>& libraries = StartLibraryQueries())
    {
        SingleInstance instance(QStringLiteral("zodoze-test-") + QUuid::createUuid().toString(QUuid::Id128));
        return Main(*window, instance, arguments, libraries);
    }
    // The same with the arguments written as a shell's command line
    // ("\"/my ships/a.rud\" /d"), split as the shell would.
    std::optional<int> Start(const QString& commandLine,
                             const std::vector<LibraryVersionQuery>& libraries = StartLibraryQueries())
    {
        return StartWith(QProcess::splitCommand(commandLine), libraries);
    }

    QString WorkFolder() const { return work_.path(); }
    // The owner of this test's watches for windows: none outlives the test.
    QObject* Watches() const { return watches_.get(); }

    // A copy of a data file of tests/data in the work folder.
    QString CopyFixture(const QString& name, const QString& copyName = QString())
    {
        const QString target = QDir(WorkFolder()).filePath(copyName.isEmpty() ? name : copyName);
        QDir().mkpath(QFileInfo(target).absolutePath());
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + name, target)) << target.toStdString();
        return target;
    }

    QAction* Action(const char* name) const
    {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Computes the stock with the beam model, as the user asks for it in the
    // computation dialog: the window then holds every result command and
    // the curves.
    void ComputeStockWithBeamModel()
    {
        WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
            dialog->findChild<QCheckBox*>("OP_SelOp_1")->setChecked(true);
            dialog->findChild<QPushButton*>("BT_Compute")->click();
        });
        Action("SS_RUN_0")->trigger();
        ASSERT_TRUE(Action("ME_ViewDCcurves")->isEnabled());
    }

    // Answers the next file dialogs, one after the other, with the files
    // (relative names in the work folder), cancelling a dialog for an empty
    // name; records the titles, the filters and the names the dialogs
    // proposed. A name is accepted only once the dialog has kept it for a
    // moment: the dialog may still be filling its name box from the folder
    // it has just read.
    void AnswerFileDialogs(QStringList files)
    {
        if (files.isEmpty())
            return;
        WhenShown<QFileDialog>(Watches(), {}, [this, files](QFileDialog* dialog) mutable {
            dialogTitles << dialog->windowTitle();
            dialogFilters.push_back(dialog->nameFilters());
            proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
            const QString file = files.takeFirst();
            QObject::connect(dialog, &QDialog::finished, Watches(), [this, files] { AnswerFileDialogs(files); });
            if (file.isEmpty()) {
                dialog->reject();
                return;
            }
            const QFileInfo chosen(QDir(WorkFolder()).filePath(file));
            // The name goes straight into the name box: the dialog does not
            // take a selection while that box has the focus. A file still
            // selected in the list (the initial name, when it exists) would
            // be taken instead of the name typed, so the selection goes.
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameBox, nullptr);
            const auto enterName = [dialog, nameBox, chosen] {
                for (auto* view : dialog->findChildren<QAbstractItemView*>())
                    view->clearSelection();
                nameBox->setText(chosen.fileName());
            };
            dialog->setDirectory(chosen.absolutePath());
            enterName();
            auto* settle = new QTimer(dialog);
            auto steady = std::make_shared<int>(0);
            auto tries = std::make_shared<int>(0);
            QObject::connect(settle, &QTimer::timeout, dialog, [dialog, enterName, chosen, steady, tries] {
                if (++*tries > 250) {
                    ADD_FAILURE() << "The file dialog did not take " << chosen.filePath().toStdString() << ", it holds "
                                  << dialog->selectedFiles().join('|').toStdString();
                    dialog->reject();
                } else if (dialog->selectedFiles().value(0) != chosen.absoluteFilePath()) {
                    *steady = 0;
                    enterName();
                } else if (++*steady >= 3) {
                    static_cast<QDialog*>(dialog)->accept();
                }
            });
            settle->start(20);
        }, /*closeAfter=*/false);
    }
    void AnswerFileDialog(const QString& file) { AnswerFileDialogs({file}); }

    // Saves the project with Save, then opens the saved file again with
    // Open, as the user would to see what was kept. Returns the bytes saved.
    QByteArray SaveAndOpenAgain()
    {
        EXPECT_TRUE(window->ME_Save_Click());
        const QString path = PathSettings.CurrentDB;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray saved = file.readAll();
        file.close();
        // Nothing of the project in memory can pass for what was read.
        Project = TY_Rudder();
        AnswerFileDialog(QDir(WorkFolder()).relativeFilePath(path));
        Action("ME_Load")->trigger();
        EXPECT_EQ(PathSettings.CurrentDB, path);
        EXPECT_EQ(IsModified, kFalse);
        return saved;
    }

    // ---- Input forms

    // Makes the window the active one, so that keys and the focus reach it.
    void Activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Chooses the input object (1 to 9) with its button.
    void ChooseObject(int object) { Action(qPrintable(QStringLiteral("SS_Objects_%1").arg(object - 1)))->trigger(); }

    // A control of the window by its name.
    template <class T>
    T* Control(const QString& name) const
    {
        auto* control = window->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    // Types the text over the box's text, then presses the key (Enter
    // commits; Qt::Key_unknown leaves the typing pending).
    static void TypeInto(Valuna* box, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        if (key != Qt::Key_unknown)
            QTest::keyClick(box, key);
    }

    // Types the text as a keyboard of its country gives it, one key a
    // character whatever its script, and commits it with Enter.
    static void TypeCharacters(Valuna* box, const QString& text)
    {
        TypeInto(box, QString(), Qt::Key_unknown);
        for (QChar character : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // What assistive technology reads of a control: its name and its value.
    static QString AccessibleText(QWidget* control, QAccessible::Text kind)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible ? accessible->text(kind) : QString();
    }
    // The text of the label that assistive technology reads for a control
    // (a list's name on Linux is its current item; its label comes so).
    static QString AccessibleLabel(QWidget* control)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible)
            return QString();
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }

    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const Box& box : boxes)
            texts << box.text;
        return texts;
    }

    std::unique_ptr<FM_Main> window;
    std::vector<Box> boxes;
    std::deque<MsgAnswer> answers;
    QStringList dialogTitles;
    std::vector<QStringList> dialogFilters;
    QStringList proposed;

private:
    QTemporaryDir work_;
    QString startFolder_;
    std::unique_ptr<QObject> watches_;
};

// Whether the widget is on the screen: shown, and not on a page of a tab
// widget that another page covers.
inline bool OnScreen(const QWidget* widget)
{
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

// A drawing window that counts its redraws.
class CountingGraph : public GraphWindow {
public:
    void RefreshGraphic() override { ++redraws; }
    int redraws = 0;
};
