// The rudder is called a rudder: every text a person reads names the object
// as what it is, and the program's name stands only where the program is
// meant. Walked here: the string table, the tables of the program's own
// messages and status texts, every window as the user meets it (each form
// and each of its pages on every fixture project, the menus and bars,
// every dialog) and both reports of every fixture project, printed to PDF
// and read back. Each occurrence of the name must stand in one of the
// program's own uses listed below; any other fails with where it stands.
#include "FixtureReportTexts.h"
#include "MainWindowFixture.h"
#include "ProgramDialogs.h"

#include "core/Dll_Rudder.h"
#include "core/MessageTexts.h"
#include "forms/InputForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

#include <map>
#include <string>

namespace {

// The program's own uses of its name, each a phrase the name stands in. The
// name alone is the program's title, where a title stands: a window's
// caption and the title of a printed report.
struct ProgramNameUse {
    const char* phrase;
    const char* where;
};

const ProgramNameUse kProgramNameUses[] = {
    {"Zodoze - ", "the main window's caption and the titles of the program's messages"},
    {"About Zodoze", "the Help menu"},
    {"Zodoze v", "the program's version, in the page head and the About box"},
    {"in Zodoze", "what the program does not check, under the plating tables"},
    {"Zodoze (*.rud)", "the file dialogs' filter of project files"},
    {"Zodoze file", "the status while a project file is read or written"},
    {"ZODOZE software", "the note that the steering nozzle is no longer shown"},
    {"Zodoze database", "a file refused as no project file"},
    {"Zodoze.ini", "the settings file"},
    {"zodoze.org", "the support address"},
    // The project file's own lines, which stay byte for byte.
    {"------------------ ZODOZE -", "the project file's header"},
    {"ZODOZE MAIN", "the section of the rudder's main data in the project file"},
    {"Is Zodoze data", "the key line of the project file's rule set"},
};

const QString kName = QStringLiteral("zodoze");

// Whether the name found at position at of the text stands in one of the
// program's uses.
bool IsProgramUse(const QString& text, qsizetype at)
{
    for (const ProgramNameUse& use : kProgramNameUses) {
        const QString phrase = QString::fromUtf8(use.phrase);
        const qsizetype offset = phrase.indexOf(kName, 0, Qt::CaseInsensitive);
        if (at >= offset && QStringView(text).mid(at - offset).startsWith(phrase))
            return true;
    }
    return false;
}

enum class TextKind { Text, Title };

// "where: text" for each occurrence of the name in the text that is not one
// of the program's uses. Access-key marks do not count.
QStringList Misnamed(const QString& where, const QString& shown, TextKind kind = TextKind::Text)
{
    const QString text = QString(shown).remove(QLatin1Char('&'));
    if (kind == TextKind::Title && text.trimmed().compare(kName, Qt::CaseInsensitive) == 0)
        return {};
    QStringList found;
    for (qsizetype at = text.indexOf(kName, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(kName, at + 1, Qt::CaseInsensitive))
        if (!IsProgramUse(text, at))
            found << where + ": \"" + shown + "\"";
    return found;
}

// The heads and the items of a list or a table.
QStringList ViewTexts(const QAbstractItemView* view)
{
    QStringList texts;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->headerData(row, Qt::Vertical).toString();
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
    }
    return texts;
}

// The texts of one widget that a person reads besides its window title: its
// own kind's texts (a caption, the items of a list, a table's heads and
// cells, tab titles) and those every widget may carry (tips, what assistive
// technology reads).
QStringList WidgetTexts(const QWidget* widget)
{
    QStringList texts{widget->toolTip(), widget->statusTip(), widget->whatsThis(), widget->accessibleName(),
                      widget->accessibleDescription()};
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts << button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        texts << frame->title();
    if (const auto* menu = qobject_cast<const QMenu*>(widget))
        texts << menu->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        texts << edit->placeholderText();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
        texts << ViewTexts(view);
    return texts;
}

// The form or window a widget belongs to, by name.
QString OwnerName(const QWidget* widget)
{
    while (!widget->isWindow() && !dynamic_cast<const InputForm*>(widget))
        widget = widget->parentWidget();
    return widget->objectName();
}

QString WidgetName(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The misnamed texts of the window and of everything in it, shown or not
// (what is hidden now shows on another project): its widgets and the items
// of its menus and bars, each named by its form or window and its own name.
QStringList MisnamedIn(QWidget* root)
{
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (const QWidget* widget : widgets) {
        const QString where = OwnerName(widget) + ", " + WidgetName(widget);
        found << Misnamed(where, widget->windowTitle(), TextKind::Title);
        for (const QString& text : WidgetTexts(widget))
            found << Misnamed(where, text);
    }
    for (const QAction* action : root->findChildren<QAction*>()) {
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        for (const QString& text : {action->text(), action->toolTip(), action->statusTip()})
            found << Misnamed(root->objectName() + ", item " + name, text);
    }
    return found;
}

// Each text once, with the first project that showed it.
class MisnamedTexts {
public:
    void Add(const QStringList& misnamed, const QString& project)
    {
        for (const QString& text : misnamed)
            firstShown_.try_emplace(text, project);
    }
    std::string Listed() const
    {
        std::string listed;
        for (const auto& [text, project] : firstShown_)
            listed += (text + " (" + project + ")\n").toStdString();
        return listed;
    }

private:
    std::map<QString, QString> firstShown_;
};

std::string OneALine(QStringList misnamed)
{
    misnamed.removeDuplicates();
    return misnamed.join('\n').toStdString();
}

class ProgramNameTest : public MainWindowFixture {};

}  // namespace

TEST_F(ProgramNameTest, TheStringTableNamesTheProgramOnlyAsTheProgram)
{
    QStringList misnamed;
    for (Long id = 0; id <= 2100; ++id) {
        std::u16string text(3000, u'\0');
        const Long length = dll::DLL_LoadRudderString(id, text.data(), Long(text.size()));
        text.resize(size_t(length));
        misnamed << Misnamed(QStringLiteral("string table, text %1").arg(id), QString::fromStdU16String(text));
    }
    EXPECT_EQ(OneALine(misnamed), "");
}

TEST_F(ProgramNameTest, EveryPageOfEveryFormNamesTheProgramOnlyAsTheProgram)
{
    MisnamedTexts misnamed;
    for (const QString& fixture : FixtureReportProjects()) {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"')) << fixture.toStdString();
        for (int object = 1; object <= 9; ++object) {
            if (!Action(qPrintable(QStringLiteral("SS_Objects_%1").arg(object - 1)))->isEnabled())
                continue;
            ChooseObject(object);
            QApplication::processEvents();
            ForEachTabPage(window->GetInputForm(), [](const std::string&) { QApplication::processEvents(); });
        }
        // Each form holds what it showed of this project, on every page.
        misnamed.Add(MisnamedIn(window.get()), fixture);
    }
    EXPECT_EQ(misnamed.Listed(), "");
}

TEST_F(ProgramNameTest, TheMenusAndEveryDialogNameTheProgramOnlyAsTheProgram)
{
    ASSERT_FALSE(Start('"' + CopyFixture("semispade_cargo_120m.rud") + '"'));
    ComputeStockWithBeamModel();
    QStringList misnamed = MisnamedIn(window.get());
    ForEachDialog(window.get(), [&](QDialog& dialog) {
        dialog.show();
        misnamed << MisnamedIn(&dialog);
        ForEachTabPage(&dialog, [&](const std::string&) { misnamed << MisnamedIn(&dialog); });
        dialog.hide();
    });
    // The print dialog as each print command opens it, with its items.
    for (const char* command : {"ME_PrintData", "ME_PrintResult"}) {
        WhenShown<QDialog>(Watches(), "FM_Print", [&](QDialog* dialog) { misnamed << MisnamedIn(dialog); });
        Action(command)->trigger();
    }
    EXPECT_EQ(OneALine(misnamed), "");
}

// The status texts and the messages (boxes and error lines) the program
// writes itself, whole and as the words they are made of.
TEST_F(ProgramNameTest, TheMessagesAndStatusTextsNameTheProgramOnlyAsTheProgram)
{
    QStringList misnamed;
    const QStringList messages = AllMessageTexts();
    for (qsizetype k = 0; k < messages.size(); ++k)
        misnamed << Misnamed(QStringLiteral("message %1").arg(k), messages[k]);
    const QStringList statuses = AllStatusTexts();
    for (qsizetype k = 0; k < statuses.size(); ++k)
        misnamed << Misnamed(QStringLiteral("status text %1").arg(k), statuses[k]);
    EXPECT_EQ(OneALine(misnamed), "");
}

// Each report printed to a PDF file and read back as a reader's program
// lays it out; the first line is the report's title.
TEST_F(ProgramNameTest, BothReportsOfEveryFixtureNameTheProgramOnlyAsTheProgram)
{
    QStringList misnamed;
    for (const QString& fixture : FixtureReportProjects()) {
        for (FixtureReport report : {FixtureReport::Data, FixtureReport::Result}) {
            const QString name = FixtureReportFileName(fixture, report).chopped(4);
            const QStringList lines = FixtureReportText(fixture, report).split(QLatin1Char('\n'));
            ASSERT_GT(lines.size(), 1) << name.toStdString();
            for (qsizetype line = 0; line < lines.size(); ++line)
                misnamed << Misnamed(name + ", line " + QString::number(line + 1), lines[line].trimmed(),
                                     line == 0 ? TextKind::Title : TextKind::Text);
        }
    }
    EXPECT_EQ(OneALine(misnamed), "");
}

// The test's own judge: the name as the program passes, the name of the
// rudder fails.
TEST(ProgramNameJudge, TellsTheProgramFromTheRudder)
{
    for (const char* text : {"Zodoze v.1.0", "Settings are kept in Zodoze.ini", "About Zodoze", "rudder force"})
        EXPECT_TRUE(Misnamed("text", QString::fromUtf8(text)).isEmpty()) << text;
    for (const char* text : {"Zodoze force and torque", "Zodoze type should be 6 bis!", "Zodoze Main Data"})
        EXPECT_FALSE(Misnamed("text", QString::fromUtf8(text)).isEmpty()) << text;
    EXPECT_TRUE(Misnamed("title", QStringLiteral("ZODOZE"), TextKind::Title).isEmpty());
    EXPECT_FALSE(Misnamed("line", QStringLiteral("ZODOZE")).isEmpty());
}
