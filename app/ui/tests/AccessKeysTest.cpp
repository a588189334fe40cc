// Each access key leads to one place: Alt and a letter reaches one control
// of the window, and a letter in an open menu one item. Every window of the
// program is walked as the user meets it (the main window with each form and
// each of its pages on every fixture project, each level of its menus, and
// every dialog), and the keys it shows are listed.
#include "MainWindowFixture.h"
#include "ProgramDialogs.h"

#include "../PrerunDialog.h"

#include "forms/HornSectionMenu.h"
#include "forms/InputForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include <string>

namespace {

const char* const kKeyFixtures[] = {
    "coaster_3bearing_ice.rud",  "inland_cargo_110m.rud",    "semispade_bulk_180m.rud",
    "semispade_cargo_120m.rud",  "spade_container_200m.rud", "yacht_spade_42m.rud",
};

// The texts of the visible items of a menu or a menu bar.
QStringList ItemTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    return texts;
}

// The texts that give access keys to the controls the window shows now: the
// menu bar's titles, the captions of inputs (labels with a buddy), buttons,
// frames and tabs. A hidden control takes no key, and the controls of a
// child window belong to that window.
QStringList KeyTexts(QWidget* window)
{
    const auto shownHere = [window](const QWidget* widget) {
        return widget->isVisible() && widget->window() == window;
    };
    QStringList texts;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (shownHere(bar))
            texts << ItemTexts(bar->actions());
    for (QLabel* label : window->findChildren<QLabel*>())
        if (shownHere(label) && label->buddy())
            texts << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (shownHere(button))
            texts << button->text();
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        if (shownHere(frame))
            texts << frame->title();
    for (QTabBar* tabs : window->findChildren<QTabBar*>())
        if (shownHere(tabs))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    texts << tabs->tabText(i);
    return texts;
}

// Each key that two texts or more hold, with its texts:
// "Alt+S: &Ship Name | &Service".
QStringList Clashes(const QStringList& texts)
{
    QMap<QString, QStringList> holders;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            holders[key.toString()] << text;
    }
    QStringList clashes;
    for (auto it = holders.cbegin(); it != holders.cend(); ++it)
        if (it->size() > 1)
            clashes << it.key() + ": " + it->join(" | ");
    return clashes;
}

std::string Listed(const QStringList& clashes)
{
    return clashes.join("; ").toStdString();
}

// The clashes of the menu and of every menu it opens, each named after
// its menu.
QStringList MenuClashes(const QMenu* menu)
{
    QStringList clashes;
    for (const QString& clash : Clashes(ItemTexts(menu->actions())))
        clashes << menu->title() + " - " + clash;
    for (const QAction* action : menu->actions())
        if (action->menu())
            clashes << MenuClashes(action->menu());
    return clashes;
}

class AccessKeysTest : public MainWindowFixture {
protected:
    // The clashes of the dialog shown, on each page its tabs offer.
    static QStringList DialogClashes(QDialog& dialog)
    {
        dialog.show();
        QStringList clashes = Clashes(KeyTexts(&dialog));
        ForEachTabPage(&dialog, [&](const std::string& page) {
            for (const QString& clash : Clashes(KeyTexts(&dialog)))
                clashes << QString::fromStdString(page) + ": " + clash;
        });
        dialog.hide();
        return clashes;
    }

    // Opens the fixture and computes its stock, so that the window holds
    // every result command and the curves can be shown.
    void OpenComputed(const QString& fixture)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        ComputeStockWithBeamModel();
    }

    // Presses Alt and the key in the active window.
    static void PressAlt(QWidget* window, Qt::Key key)
    {
        QTest::keyClick(window, key, Qt::AltModifier);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(AccessKeysTest, EveryPageOfEveryFormGivesEachKeyOnePlace)
{
    for (const char* fixture : kKeyFixtures) {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"')) << fixture;
        for (int object = 1; object <= 9; ++object) {
            if (!Action(qPrintable(QStringLiteral("SS_Objects_%1").arg(object - 1)))->isEnabled())
                continue;
            ChooseObject(object);
            QApplication::processEvents();
            const std::string where = std::string(fixture) + ", object " + std::to_string(object);
            EXPECT_EQ(Listed(Clashes(KeyTexts(window.get()))), "") << where;
            ForEachTabPage(window->GetInputForm(), [&](const std::string& page) {
                QApplication::processEvents();
                EXPECT_EQ(Listed(Clashes(KeyTexts(window.get()))), "") << where << page;
            });
        }
    }
}

TEST_F(AccessKeysTest, EachMenuGivesEachKeyOneItem)
{
    OpenComputed("semispade_cargo_120m.rud");
    EXPECT_EQ(Listed(Clashes(ItemTexts(window->menuBar()->actions()))), "");
    for (const QAction* title : window->menuBar()->actions())
        EXPECT_EQ(Listed(MenuClashes(title->menu())), "") << title->text().toStdString();

    QWidget parent;
    QMenu* hornSections = NewHornSectionMenu(&parent, [](HornSectionKind) {});
    EXPECT_EQ(Listed(MenuClashes(hornSections)), "");
}

TEST_F(AccessKeysTest, EveryDialogGivesEachKeyOnePlace)
{
    OpenComputed("semispade_cargo_120m.rud");
    ForEachDialog(window.get(), [](QDialog& dialog) {
        EXPECT_EQ(Listed(DialogClashes(dialog)), "") << dialog.objectName().toStdString();
    });
}

// The keys the general data showed twice each reach their own input.
TEST_F(AccessKeysTest, TheGeneralDataKeysReachTheirOwnInputs)
{
    ASSERT_FALSE(Start('"' + CopyFixture("semispade_cargo_120m.rud") + '"'));
    Activate();
    const struct {
        Qt::Key key;
        const char* input;
    } keys[] = {{Qt::Key_S, "TX_Id_0"}, {Qt::Key_V, "CB_Serv"}, {Qt::Key_D, "TX_m_1"}, {Qt::Key_C, "TX_Id_2"}};
    for (const auto& [key, input] : keys) {
        // Twice: a key that two captions share takes the focus to each in turn.
        for (int press = 1; press <= 2; ++press) {
            PressAlt(window.get(), key);
            EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(input))
                << QKeySequence(key).toString().toStdString() << ", press " << press;
        }
    }
}

TEST_F(AccessKeysTest, AltCClosesTheComputationDialog)
{
    ASSERT_FALSE(Start('"' + CopyFixture("semispade_cargo_120m.rud") + '"'));
    bool couplingTicked = false;
    bool closed = false;
    WhenShown<QDialog>(Watches(), "FM_Prerun", [&](QDialog* dialog) {
        dialog->activateWindow();
        // The window the keys' shortcuts are matched against, which may still
        // be the main window a moment after the dialog's window took the focus.
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        // The coupling keeps a key of its own. Keys go to the control that
        // has the focus, as a keyboard's do.
        PressAlt(QApplication::focusWidget(), Qt::Key_L);
        // A key clicks its box as the mouse does, a moment after the press.
        QCheckBox* coupling = static_cast<FM_Prerun*>(dialog)->Box(FM_Prerun::kCoupling);
        couplingTicked = QTest::qWaitFor([coupling] { return coupling->isChecked(); }, 1000);
        PressAlt(QApplication::focusWidget(), Qt::Key_C);
        closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 1000);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    });
    Action("SS_RUN_0")->trigger();
    EXPECT_TRUE(couplingTicked);
    EXPECT_TRUE(closed);
}
