#include "MainWindowFixture.h"

#include "core/DisplayState.h"
#include "core/RudderFile.h"

#include "RecordFileFixture.h"
#include "core/tests/FileSizeLimit.h"
#include "core/tests/PrivateDesktop.h"
#include "kernel/BladeNodeEdits.h"
#include "kernel/BladePreparation.h"
#include "kernel/PlateEdits.h"
#include "kernel/ProjectOpening.h"
#include "kernel/StiffenerEdits.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QString kFixture = "semispade_cargo_120m.rud";

class FileCommandsTest : public MainWindowFixture {
protected:
    QString ShipName() const { return QString::fromStdU16String(TextOf(Project.ShipData.ShipName)); }

    void WriteFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

};

// Counts the paint events of some widgets and the widgets inside them while
// it watches.
class PaintsInside : public QObject {
public:
    explicit PaintsInside(std::vector<const QWidget*> watched) : watched_(std::move(watched))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~PaintsInside() override { QApplication::instance()->removeEventFilter(this); }
    PaintsInside(const PaintsInside&) = delete;
    PaintsInside& operator=(const PaintsInside&) = delete;
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget
            && std::any_of(watched_.begin(), watched_.end(),
                           [widget](const QWidget* w) { return w == widget || w->isAncestorOf(widget); }))
            ++count_;
        return false;
    }

private:
    std::vector<const QWidget*> watched_;
    int count_ = 0;
};

void LetEventsRun()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

}  // namespace

// A save writes the project the form and its drawing show: they are not
// drawn again, by Save or Save as; the caption loses its " *" and Undo goes.
// Only when the save's rebuild of the plates changed the project (they no
// longer fitted the blade) are the form and its drawing shown again.
TEST_F(FileCommandsTest, ASaveDrawsTheFormAgainOnlyWhenItChangedTheProject)
{
    struct Case {
        const char* name;
        bool saveAs;
        bool platesRebuilt;
    };
    for (const Case& c : {Case{"Save", false, false}, Case{"Save as", true, false},
                          Case{"Save with the plates rebuilt", false, true},
                          Case{"Save as with the plates rebuilt", true, true}}) {
        SCOPED_TRACE(c.name);
        ResetProgramGlobals();
        ASSERT_FALSE(StartWith({CopyFixture(kFixture, QString::fromLatin1(c.name) + ".rud")}));
        ChooseObject(4);
        DataChanged(QStringLiteral("Blade material"));
        if (c.platesRebuilt)
            Project.RudderData.Blade.PlatesFitBlade = false;
        LetEventsRun();
        ASSERT_TRUE(window->windowTitle().contains(" *"));

        // The drawing and the form's pages; not the lists, which the pointer
        // passing over them as the window settles paints.
        const PaintsInside paints({window->findChild<QWidget*>("PIC_Rudder"), window->findChild<QWidget*>("SSTab1")});
        if (c.saveAs)
            AnswerFileDialog(QString::fromLatin1(c.name) + " saved.rud");
        ASSERT_TRUE(c.saveAs ? window->ME_SaveAs_Click() : window->ME_Save_Click());
        LetEventsRun();

        EXPECT_EQ(paints.Count() > 0, c.platesRebuilt) << paints.Count() << " paints";
        EXPECT_FALSE(window->windowTitle().contains(" *"));
        EXPECT_FALSE(Action("ME_EditUndo")->isEnabled());
    }
}

TEST_F(FileCommandsTest, SaveAsProposesTheNextFreeName)
{
    ASSERT_FALSE(StartWith({CopyFixture(kFixture, "Ship A.rud")}));
    WriteFile(QDir(WorkFolder()).filePath("Copy of Ship A.rud"), "taken");
    AnswerFileDialog("Copy of Ship A (2).rud");
    EXPECT_TRUE(window->ME_SaveAs_Click());
    EXPECT_EQ(proposed, QStringList{"Copy of Ship A (2).rud"});
    EXPECT_EQ(dialogTitles, QStringList{"Save as"});

    const QString saved = QDir(WorkFolder()).filePath("Copy of Ship A (2).rud");
    EXPECT_EQ(PathSettings.CurrentDB, saved);
    EXPECT_TRUE(IsRudderFile(saved));
    EXPECT_EQ(IsModified, kFalse);
    EXPECT_TRUE(window->windowTitle().startsWith("Zodoze - Copy of Ship A (2).rud - Sea Mistral     "));
    // The new file keeps the old file's header block.
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Fixture generator, 15 Jan 2024"));
}

TEST_F(FileCommandsTest, ProposedNamesWithAndWithoutAFile)
{
    const QString folder = WorkFolder();
    EXPECT_EQ(ProposedSaveAsName("/x/Ship A.rud", folder), "Copy of Ship A.rud");
    EXPECT_EQ(ProposedSaveAsName("", folder), "New rudder file .rud");
    WriteFile(QDir(folder).filePath("New rudder file .rud"), "taken");
    WriteFile(QDir(folder).filePath("New rudder file  (2).rud"), "taken");
    EXPECT_EQ(ProposedSaveAsName("", folder), "New rudder file  (3).rud");
}

TEST_F(FileCommandsTest, SaveWithoutFileIsSaveAs)
{
    ASSERT_FALSE(StartWith({}));
    DataChanged("Main data changes");
    AnswerFileDialog("first.rud");
    Action("ME_Save")->trigger();
    EXPECT_EQ(PathSettings.CurrentDB, QDir(WorkFolder()).filePath("first.rud"));
    EXPECT_EQ(IsModified, kFalse);
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_FALSE(Action("ME_EditUndo")->isEnabled());
}

TEST_F(FileCommandsTest, FailedSaveKeepsTheModifiedMark)
{
    ASSERT_FALSE(StartWith({CopyFixture(kFixture)}));
    DataChanged("Main data changes");
    // The current file's name now names a folder: it cannot be written.
    QFile::remove(PathSettings.CurrentDB);
    ASSERT_TRUE(QDir().mkpath(PathSettings.CurrentDB));
    EXPECT_FALSE(window->ME_Save_Click());
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_EQ(UndoLabel, "Main data changes");
}

TEST_F(FileCommandsTest, CancelledSaveAsKeepsNewFromLosingEdits)
{
    ASSERT_FALSE(StartWith({}));
    SetText(Project.ShipData.ShipName, u"Unsaved");
    DataChanged("Main data changes");
    answers = {MsgAnswer::Yes};
    AnswerFileDialog("");
    Action("ME_New")->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Save changes in file :" + QString(QChar(13)) + " ?");
    EXPECT_EQ(boxes[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(dialogTitles, QStringList{"Save as"});
    EXPECT_EQ(ShipName(), "Unsaved");
    EXPECT_EQ(IsModified, kTrue);
}

TEST_F(FileCommandsTest, CancelledSaveAsKeepsTheWindowOpen)
{
    ASSERT_FALSE(StartWith({}));
    DataChanged("Main data changes");
    answers = {MsgAnswer::Yes};
    AnswerFileDialog("");
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(window->close());

    answers = {MsgAnswer::No};
    EXPECT_TRUE(window->close());
}

TEST_F(FileCommandsTest, NewAfterNoStartsAFreshProject)
{
    const QString path = CopyFixture(kFixture);
    ASSERT_FALSE(StartWith({path}));
    DataChanged("Main data changes");
    TraceInfo.CurrentObject = 4;
    answers = {MsgAnswer::No};
    Action("ME_New")->trigger();
    EXPECT_TRUE(PathSettings.CurrentDB.isEmpty());
    EXPECT_EQ(ShipName(), "");
    EXPECT_EQ(IsModified, kFalse);
    EXPECT_EQ(TraceInfo.CurrentObject, 1);
    EXPECT_TRUE(Action("SS_Objects_0")->isChecked());
    EXPECT_FALSE(Action("ME_PrintResult")->isEnabled());
}

TEST_F(FileCommandsTest, OpenReadsADataFile)
{
    ASSERT_FALSE(StartWith({}));
    CopyFixture(kFixture);
    AnswerFileDialog(kFixture);
    Action("ME_Load")->trigger();
    EXPECT_EQ(dialogTitles, QStringList{"Open"});
    EXPECT_EQ(PathSettings.CurrentDB, QDir(WorkFolder()).filePath(kFixture));
    EXPECT_EQ(ShipName(), "Sea Mistral");
    EXPECT_EQ(IsModified, kFalse);
    EXPECT_EQ(IsFillingControls, kFalse);
    EXPECT_TRUE(boxes.empty());

    // Nothing to rebuild: a save writes back every line but the comments'
    // stamp.
    const auto dataLines = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        lines.removeIf([](const QByteArray& line) { return line.startsWith('*'); });
        return lines;
    };
    ASSERT_TRUE(window->ME_Save_Click());
    EXPECT_EQ(dataLines(PathSettings.CurrentDB), dataLines(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + kFixture));
}

TEST_F(FileCommandsTest, OpenOffersDataFilesFirst)
{
    ASSERT_FALSE(StartWith({}));
    AnswerFileDialog("");
    Action("ME_Load")->trigger();
    ASSERT_EQ(dialogFilters.size(), 1u);
    EXPECT_EQ(dialogFilters[0], (QStringList{"Zodoze (*.rud)", "Dos Database (*.rul)", "All files (*)"}));
}

TEST_F(FileCommandsTest, ReadOnlyProjectIsOpened)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "no file is read-only for root";
    ASSERT_FALSE(StartWith({}));
    const QString path = CopyFixture(kFixture);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    AnswerFileDialog(kFixture);
    Action("ME_Load")->trigger();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().join("|").toStdString();
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_EQ(ShipName(), "Sea Mistral");
}

TEST_F(FileCommandsTest, ForeignFileIsRefusedAndTheProjectKept)
{
    const QString path = CopyFixture(kFixture);
    ASSERT_FALSE(StartWith({path}));
    WriteFile(QDir(WorkFolder()).filePath("letter.rud"), "Dear Sir,\n");
    AnswerFileDialog("letter.rud");
    Action("ME_Load")->trigger();
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_EQ(ShipName(), "Sea Mistral");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("is not a Zodoze database"));
    EXPECT_EQ(IsFillingControls, kFalse);
}

TEST_F(FileCommandsTest, LegacyProjectIsImportedAndSavedAtOnce)
{
    const QString path = CopyFixture(kFixture);
    ASSERT_FALSE(StartWith({path}));
    ledrin::testing::SampleProject legacy = ledrin::testing::MakeSampleProject();
    legacy.general.int1 = {3, 2, 0, 0, 0, 0, 0, 0, 0, 5};
    legacy.general.real1.assign(30, 0.0f);
    legacy.general.real1[0] = 120.5f;
    legacy.rudder1.int2 = {8, 2, 1, 2, 0, 0, 0, 0, 0};
    legacy.rudder1.realRowsA = 3;
    legacy.rudder1.realColsA = 2;
    legacy.rudder1.realA = {0, 1, 1, 0, 0, 2};
    const QString legacyPath = QDir(WorkFolder()).filePath("R1.rul");
    ledrin::testing::WriteProject(legacyPath.toStdString(), legacy);

    AnswerFileDialogs({"R1.rul", "R1.rud"});
    Action("ME_Load")->trigger();
    EXPECT_EQ(dialogTitles, (QStringList{"Open", "Save as"}));
    EXPECT_EQ(proposed.value(1), "R1.rud");
    const QString imported = QDir(WorkFolder()).filePath("R1.rud");
    EXPECT_EQ(PathSettings.CurrentDB, imported);
    EXPECT_TRUE(IsRudderFile(imported));
    EXPECT_TRUE(ShipName().startsWith("MV SAMPLE"));
    EXPECT_EQ(Project.ShipData.Length, 120.5f);
    EXPECT_EQ(IsModified, kFalse);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().join("|").toStdString();

    // The file written holds the imported project.
    TY_Rudder reread;
    EXPECT_GT(OpenRudderFile(imported, reread), 0);
    EXPECT_EQ(reread.ShipData.Length, 120.5f);
    // The blade's extents and cut-out levels in memory are those opening
    // the file gives.
    const auto derived = [](const TY_Rudder& project) {
        const TY_BladeContour& c = project.RudderData.Blade.Contour;
        return std::vector<Single>{c.ZMax, c.ZMin, c.XMin, c.XMax, c.ZCutLow, c.ZCutUp, c.HCutLow, c.HCutUp};
    };
    EXPECT_EQ(derived(Project), derived(reread));
    EXPECT_NE(Project.RudderData.Blade.Contour.ZMax, 0);
}

TEST_F(FileCommandsTest, FailedImportWritesNothingAndKeepsTheProject)
{
    const QString path = CopyFixture(kFixture);
    ASSERT_FALSE(StartWith({path}));
    const QString damaged = QDir(WorkFolder()).filePath("bad.rul");
    WriteFile(damaged, QByteArray(300, 'A'));

    AnswerFileDialogs({"bad.rul", "bad.rud"});
    Action("ME_Load")->trigger();
    EXPECT_EQ(BoxTexts(), QStringList{"Error reading file " + damaged + "!"});
    EXPECT_FALSE(QFile::exists(QDir(WorkFolder()).filePath("bad.rud")));
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_EQ(ShipName(), "Sea Mistral");
    EXPECT_EQ(IsFillingControls, kFalse);
}

TEST_F(FileCommandsTest, CancelledOpenChangesNothing)
{
    const QString path = CopyFixture(kFixture);
    ASSERT_FALSE(StartWith({path}));
    const QString before = QDir::currentPath();
    AnswerFileDialog("");
    Action("ME_Load")->trigger();
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(IsFillingControls, kFalse);
}

// ---- Saves that cannot be written where the user asked

// Save as into a folder the user cannot write: the one message names the
// recovery copy, which holds the whole project; the project stays open
// under its old name, still marked modified.
TEST_F(FileCommandsTest, SaveAsIntoAReadOnlyFolderNamesAWholeRecoveryCopy)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder; RudderFileTest.SaveAsWhereNoFileCanBeWrittenLeavesAWholeRecoveryCopy "
                        "and SaveAsOntoAFullDiskKeepsTheProjectModified cover the failure as root";
    QTemporaryDir home;
    const PrivateDesktop desktop(home.path());
    const QString path = CopyFixture(kFixture);
    ASSERT_FALSE(StartWith({path}));
    DataChanged("Main data changes");
    const QString locked = QDir(WorkFolder()).filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    AnswerFileDialog("locked/ship.rud");
    const bool saved = window->ME_SaveAs_Click();
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(saved);
    const QString recovery = QDir(home.path()).filePath("Desktop/ship.rud");
    ASSERT_EQ(boxes.size(), 1u) << BoxTexts().join("|").toStdString();
    EXPECT_EQ(boxes[0].title, "Zodoze - Error during save");
    EXPECT_TRUE(boxes[0].text.contains("onto your desktop: " + recovery + QChar(13)));
    TY_Rudder copy;
    ASSERT_GT(OpenRudderFile(recovery, copy), 0);
    EXPECT_EQ(QString::fromStdU16String(TextOf(copy.ShipData.ShipName)), "Sea Mistral");
    EXPECT_EQ(copy.RudderData.Blade.Sections.UBound(), Project.RudderData.Blade.Sections.UBound());
    EXPECT_EQ(copy.RudderData.Pintle(1).PintleDia, Project.RudderData.Pintle(1).PintleDia);
    EXPECT_FALSE(QFile::exists(QDir(locked).filePath("ship.rud")));
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_EQ(IsModified, kTrue);
}

// With no room for the project anywhere, the message says so plainly and
// the project stays open, marked modified, under its old name.
TEST_F(FileCommandsTest, SaveAsOntoAFullDiskKeepsTheProjectModified)
{
    const QString path = CopyFixture(kFixture);
    ASSERT_FALSE(StartWith({path}));
    DataChanged("Main data changes");
    AnswerFileDialog("other.rud");
    bool saved = true;
    {
        const FileSizeLimit full(0);
        saved = window->ME_SaveAs_Click();
    }
    EXPECT_FALSE(saved);
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().text.endsWith("No copy of the project could be written anywhere; it is still open, unsaved."))
        << BoxTexts().join("|").toStdString();
    EXPECT_FALSE(QFile::exists(QDir(WorkFolder()).filePath("other.rud")));
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_TRUE(window->windowTitle().contains(" *"));
}

// Save of a project whose file is read-only: the file writer says so and
// asks for another name; the project is saved there, with the old file's
// header block, and the old file stays as it was.
TEST_F(FileCommandsTest, ReadOnlyProjectIsSavedUnderANewName)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only files; RudderFileTest.SaveAsKeepsTheHeaderOfTheFileTheProjectCameFrom "
                        "covers the save under a new name as root";
    const QString path = CopyFixture(kFixture);
    ASSERT_FALSE(StartWith({path}));
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    SetText(Project.ShipData.ShipName, u"Renamed");
    DataChanged("Main data changes");
    AnswerFileDialog("renamed.rud");
    EXPECT_TRUE(window->ME_Save_Click());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    EXPECT_EQ(BoxTexts(), QStringList{"File " + path + " is read only !"});
    EXPECT_EQ(dialogTitles, QStringList{"Save as..."});
    const QString renamed = QDir(WorkFolder()).filePath("renamed.rud");
    TY_Rudder saved;
    ASSERT_GT(OpenRudderFile(renamed, saved), 0);
    EXPECT_EQ(QString::fromStdU16String(TextOf(saved.ShipData.ShipName)), "Renamed");
    QFile file(renamed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Fixture generator, 15 Jan 2024"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    EXPECT_EQ(PathSettings.CurrentDB, path);
    EXPECT_EQ(IsModified, kFalse);
}

// ---- A contour closed while the project is read

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

// The lines of the file's section under the header, up to the next header.
QList<QByteArray> SectionOf(const QByteArray& bytes, const char* name)
{
    const QList<QByteArray> lines = bytes.split('\n');
    QList<QByteArray> section;
    qsizetype k = lines.indexOf(QByteArray("------------------ ") + name + " ------------------\r");
    EXPECT_GE(k, 0) << name;
    while (++k < lines.size() && !lines[k].startsWith("------"))
        section << lines[k];
    return section;
}

}  // namespace

// A copy of the fixture whose blade contour lacks its closing node.
QString WriteOpenContourProject(const QString& folder)
{
    QFile fixture(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + kFixture);
    EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = fixture.readAll().split('\n');
    const qsizetype header = lines.indexOf("------------------ BLADE GEOMETRY ------------------\r");
    qsizetype end = header + 1;
    while (end < lines.size() && !lines[end].startsWith("------"))
        ++end;
    EXPECT_EQ(lines[end - 1], lines[header + 5]);  // the closing node repeats the first
    lines.removeAt(end - 1);
    const QString path = QDir(folder).filePath("open contour.rud");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
    return path;
}

// Answering Yes to close the contour makes the project modified, with an
// undo step back to the open contour, so that quitting asks to save it;
// answering No leaves the project as the file holds it, unmodified.
TEST_F(FileCommandsTest, ContourClosedWhileReadingIsAChangeToSave)
{
    const QString path = WriteOpenContourProject(WorkFolder());
    TY_Rudder asInFile;
    {
        answers = {MsgAnswer::No};
        ASSERT_GT(OpenRudderFile(path, asInFile), 0);
    }
    const int openNodes = asInFile.RudderData.Blade.Contour.Nodes.UBound();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"the command line", [&] { ASSERT_FALSE(StartWith({path})); }},
        {"the Open command",
         [&] {
             ASSERT_FALSE(StartWith({}));
             AnswerFileDialog("open contour.rud");
             Action("ME_Load")->trigger();
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
            ResetProgramGlobals();
            boxes.clear();
            answers = {answer};
            open();
            ASSERT_EQ(PathSettings.CurrentDB, path);
            ASSERT_FALSE(boxes.empty());
            EXPECT_TRUE(boxes[0].text.startsWith("The edges of the Blade profile do not form a closed contour!"));
            if (answer == MsgAnswer::No) {
                EXPECT_EQ(IsModified, kFalse);
                EXPECT_EQ(Project.RudderData.Blade.Contour.Nodes.UBound(), openNodes);
                continue;
            }
            EXPECT_EQ(IsModified, kTrue);
            EXPECT_EQ(Project.RudderData.Blade.Contour.Nodes.UBound(), openNodes + 1);
            EXPECT_TRUE(window->windowTitle().contains(" *"));
            EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Blade contour closed");
            EXPECT_TRUE(Action("ME_EditUndo")->isEnabled());

            boxes.clear();
            answers = {MsgAnswer::Cancel};
            EXPECT_FALSE(window->close());
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].text.startsWith("Save changes in file :"));

            Action("ME_EditUndo")->trigger();
            EXPECT_EQ(Project.RudderData.Blade.Contour.Nodes.UBound(), openNodes);
        }
    }
}

// Left open, the outline cannot be cut into plates: the plates are kept as
// the file stores them, and a save that leaves the outline open writes them
// back as they were read.
TEST_F(FileCommandsTest, AnOutlineLeftOpenKeepsThePlatesTheFileStores)
{
    const QString path = WriteOpenContourProject(WorkFolder());
    answers = {MsgAnswer::No};
    ASSERT_FALSE(StartWith({path}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(IsModified, kFalse);
    boxes.clear();
    answers = {MsgAnswer::No};

    EXPECT_TRUE(window->ME_Save_Click());

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("The edges of the Blade profile do not form a closed contour!"));
    const QList<QByteArray> stored =
        SectionOf(ReadFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + kFixture), "BLADE REINFORCEMENT");
    ASSERT_EQ(stored.size(), 2 + 12);
    EXPECT_EQ(SectionOf(ReadFile(path), "BLADE REINFORCEMENT"), stored);
}

// ---- Plates stored in a file that no longer fit its blade

namespace {

// The fixture without its horizontal stiffener at Z = 2.8 m: in each of its
// three columns the two plates either side of that line become one, which
// holds both stored centroids, so that the six lose their data.
const QByteArray kLineAt28 = " 1 \t 2.8 \t 0 \r\n";

QString WriteProjectWithoutLineAt28(const QString& folder)
{
    QByteArray bytes = ReadFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + kFixture);
    EXPECT_TRUE(bytes.contains(kLineAt28));
    bytes.replace(kLineAt28, "");
    const QString path = QDir(folder).filePath("without 2.8.rud");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

int PlatesWithThickness()
{
    const ZArray<TY_Plate>& plates = Project.RudderData.Blade.Plates;
    return int(std::count_if(plates.begin(), plates.end(), [](const TY_Plate& plate) { return plate.Thick1 > 0; }));
}

}  // namespace

TEST_F(FileCommandsTest, PlatesThatNoLongerFitAreToldAtOpenAndOneUndoAway)
{
    const QString path = WriteProjectWithoutLineAt28(WorkFolder());
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"the command line", [&] { ASSERT_FALSE(StartWith({path})); }},
        {"the Open command",
         [&] {
             ASSERT_FALSE(StartWith({}));
             AnswerFileDialog("without 2.8.rud");
             Action("ME_Load")->trigger();
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        ResetProgramGlobals();
        boxes.clear();
        open();
        ASSERT_EQ(PathSettings.CurrentDB, path);

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.contains("dropped the thicknesses and reinforcements of 6 plates. Undo brings them "
                                           "back"))
            << qPrintable(boxes[0].text);
        EXPECT_EQ(PlatesWithThickness(), 6);
        EXPECT_EQ(IsModified, kTrue);
        EXPECT_TRUE(window->windowTitle().contains(" *"));
        EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Plates rebuilt");

        Action("ME_EditUndo")->trigger();
        EXPECT_EQ(PlatesWithThickness(), 12) << "the plates as the file stores them";
        EXPECT_EQ(Project.RudderData.Blade.Stiffeners.UBound(), 4);
    }
}

// What a save asks before it writes the plates without the data of six.
const QString kSaveWithoutSixPlatesQuestion =
    "Saving writes the plates without the thicknesses and reinforcements of 6 plates, which no longer fit the blade "
    "outline and stiffeners.\r\rSave the plates without these data?";

// Given back by Undo, the plates wait for the blade they were made for: a
// save that would drop their data asks first, and No writes nothing and
// leaves them as they are, save after save; once the stiffener is back the
// save writes them all.
TEST_F(FileCommandsTest, PlatesGivenBackAtOpenAreSavedWhenTheStiffenerIsBack)
{
    const QString path = WriteProjectWithoutLineAt28(WorkFolder());
    ASSERT_FALSE(StartWith({path}));
    const QByteArray opened = ReadFile(path);
    Action("ME_EditUndo")->trigger();
    const TY_Rudder givenBack = Project;

    for (const char* save : {"the first save", "the second save"}) {
        SCOPED_TRACE(save);
        boxes.clear();
        answers = {MsgAnswer::No};
        EXPECT_FALSE(window->ME_Save_Click());

        EXPECT_EQ(BoxTexts(), QStringList{kSaveWithoutSixPlatesQuestion});
        EXPECT_EQ(ReadFile(path), opened) << "nothing written";
        EXPECT_EQ(PlatesWithThickness(), 12);
        EXPECT_TRUE(Project == givenBack) << "nothing dropped in memory";
        EXPECT_EQ(IsModified, kTrue);
    }

    SetCurrentStiffener(1);
    ASSERT_TRUE(InsertStiffener(std::nullopt));
    ASSERT_TRUE(StoreStiffener(2, {kHorizontalStiffener, 2.8f, 0}));
    boxes.clear();
    EXPECT_TRUE(window->ME_Save_Click());

    EXPECT_TRUE(boxes.empty());
    const QByteArray fixture = ReadFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + kFixture);
    EXPECT_EQ(SectionOf(ReadFile(path), "BLADE STIFFENING"), SectionOf(fixture, "BLADE STIFFENING"));
    EXPECT_EQ(SectionOf(ReadFile(path), "BLADE REINFORCEMENT"), SectionOf(fixture, "BLADE REINFORCEMENT"));
}

// The loss a save writes is the one it asked about: Yes writes the nine
// plates of the blade as it is, six of them with their data.
TEST_F(FileCommandsTest, ASaveWritesDroppedPlateDataOnlyAtTheUsersWord)
{
    const QString path = WriteProjectWithoutLineAt28(WorkFolder());
    ASSERT_FALSE(StartWith({path}));
    Action("ME_EditUndo")->trigger();
    boxes.clear();
    answers = {MsgAnswer::Yes};

    EXPECT_TRUE(window->ME_Save_Click());

    EXPECT_EQ(BoxTexts(), QStringList{kSaveWithoutSixPlatesQuestion});
    EXPECT_EQ(IsModified, kFalse);
    EXPECT_EQ(SectionOf(ReadFile(path), "BLADE REINFORCEMENT").size(), 2 + 9);
    EXPECT_EQ(PlatesWithThickness(), 6);
}

// Given back by Undo, plates that the computation's rebuild drops stay one
// Undo away: the run that follows computes with the lever the section gives
// where the file holds 0 (given back by the same Undo), says so, and changes
// nothing, so that the Undo the rebuild's warning promised gives back the
// plates and the values as they were, and the next save asks before it
// writes the loss.
TEST_F(FileCommandsTest, ComputeKeepsTheUndoItsRebuildPromised)
{
    const QString path = WriteProjectWithoutLineAt28(WorkFolder());
    {
        QByteArray bytes = ReadFile(path);
        const QByteArray lever = " 5 \t .9 \t .5276935 \t 2.35 ";
        ASSERT_TRUE(bytes.contains(lever));
        bytes.replace(lever, " 5 \t .9 \t 0 \t 2.35 ");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_FALSE(StartWith({path}));
    const QByteArray opened = ReadFile(path);
    Action("ME_EditUndo")->trigger();
    const TY_Rudder givenBack = Project;
    boxes.clear();

    WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
        dialog->findChild<QPushButton*>("BT_Checkall")->click();
        dialog->findChild<QPushButton*>("BT_Compute")->click();
    });
    Action("SS_RUN_0")->trigger();

    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes[0].text.contains("of 6 plates. Undo brings them back")) << qPrintable(boxes[0].text);
    auto* errors = window->findChild<QComboBox*>("CB_Error");
    ASSERT_NE(errors, nullptr);
    QStringList lines;
    for (int row = 0; row < errors->count(); ++row)
        lines << errors->itemText(row);
    EXPECT_TRUE(lines.contains("The computation used the torsion lever of horizontal horn section S 1 = 0.5276935 m, "
                               "not 0 m as the project keeps it."))
        << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines.filter("The computation updated").isEmpty()) << qPrintable(lines.join('\n'));
    EXPECT_EQ(PlatesWithThickness(), 6);
    EXPECT_EQ(Project.RudderData.Horn.HornSectH(1).HornSecValue3, 0.0f);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Plates rebuilt");

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(PlatesWithThickness(), 12);
    EXPECT_TRUE(Project.RudderData == givenBack.RudderData) << "the plates and the values as they were";

    boxes.clear();
    answers = {MsgAnswer::No};
    EXPECT_FALSE(window->ME_Save_Click());
    EXPECT_EQ(BoxTexts(), QStringList{kSaveWithoutSixPlatesQuestion});
    EXPECT_EQ(ReadFile(path), opened);
}

// A file written before the torsion levers were derived (each 0): the user
// takes back the opening's update, types a stock diameter into the Stock
// form and computes. The run says it computed with the levers the sections
// give, changes nothing, and Undo gives the diameter back; a save then
// writes the file as it was.
TEST_F(FileCommandsTest, AnEditKeepsItsUndoThroughCompute)
{
    const QString path = CopyFixture(QStringLiteral("stale-levers/semispade_bulk_180m.rud"), QStringLiteral("bulk.rud"));
    const QByteArray asWritten = ReadFile(path);
    ASSERT_FALSE(StartWith({path}));
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Values brought up to date");
    Action("ME_EditUndo")->trigger();
    Activate();
    ChooseObject(2);
    auto* diameter = Control<Valuna>(QStringLiteral("TX_BLow_1"));
    ASSERT_NE(diameter, nullptr);
    const QString shown = diameter->Text();
    TypeInto(diameter, QStringLiteral("0.61"));
    ASSERT_EQ(Project.RudderData.DSto(1), 0.61f);
    const QString edit = Action("ME_EditUndo")->text();
    ASSERT_NE(edit, "Undo ");

    WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
        dialog->findChild<QPushButton*>("BT_Checkall")->click();
        dialog->findChild<QPushButton*>("BT_Compute")->click();
    });
    Action("SS_RUN_0")->trigger();
    auto* errors = window->findChild<QComboBox*>("CB_Error");
    ASSERT_NE(errors, nullptr);
    QStringList lines;
    for (int row = 0; row < errors->count(); ++row)
        lines << errors->itemText(row);
    EXPECT_EQ(lines.filter("The computation used the torsion lever of horizontal horn section S ").size(), 3)
        << qPrintable(lines.join('\n'));
    EXPECT_EQ(Action("ME_EditUndo")->text(), edit);

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(diameter->Text(), shown);
    Action("ME_Save")->trigger();
    EXPECT_EQ(SectionOf(ReadFile(path), "DIRECT CALCULATION"), SectionOf(asWritten, "DIRECT CALCULATION"));
    EXPECT_EQ(SectionOf(ReadFile(path), "BLADE HORN SECTION DATA"), SectionOf(asWritten, "BLADE HORN SECTION DATA"));
}

// However the plates lost the data the file holds for six of them (the
// opening's repair kept, the plate page or a Compute after its Undo, each
// told with an Undo at the time), the save that would write the loss asks
// first: No writes nothing, Yes writes the nine plates of the blade as it is.
TEST_F(FileCommandsTest, EverySaveThatWritesALossOfPlateDataAsksFirst)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"the opening's repair kept", [] {}},
        {"the plate page after Undo",
         [this] {
             Action("ME_EditUndo")->trigger();
             OpenPlatesPage();
         }},
        {"a Compute after Undo",
         [this] {
             Action("ME_EditUndo")->trigger();
             WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
                 dialog->findChild<QPushButton*>("BT_Checkall")->click();
                 dialog->findChild<QPushButton*>("BT_Compute")->click();
             });
             Action("SS_RUN_0")->trigger();
         }},
    };
    for (const auto& [way, lose] : ways) {
        SCOPED_TRACE(way);
        ResetProgramGlobals();
        const QString path = WriteProjectWithoutLineAt28(WorkFolder());
        ASSERT_FALSE(StartWith({path}));
        const QByteArray opened = ReadFile(path);
        lose();
        ASSERT_EQ(PlatesWithThickness(), 6);

        boxes.clear();
        answers = {MsgAnswer::No};
        EXPECT_FALSE(window->ME_Save_Click());
        EXPECT_EQ(BoxTexts(), QStringList{kSaveWithoutSixPlatesQuestion});
        EXPECT_EQ(ReadFile(path), opened) << "nothing written";

        boxes.clear();
        answers = {MsgAnswer::Yes};
        EXPECT_TRUE(window->ME_Save_Click());
        EXPECT_EQ(BoxTexts(), QStringList{kSaveWithoutSixPlatesQuestion});
        EXPECT_EQ(SectionOf(ReadFile(path), "BLADE REINFORCEMENT").size(), 2 + 9);

        boxes.clear();
        EXPECT_TRUE(window->ME_Save_Click());
        EXPECT_TRUE(boxes.empty()) << "the file holds what is saved again";
    }
}

// ---- A value the plates are cut from, out of its range in the file

// The file opens with the one warning that names the value, and its plates
// wait as it stores them: a plain save writes them back as read, and the
// value corrected on its form back to what it was gives every plate back.
TEST_F(FileCommandsTest, CorrectingAValueTheOpeningNamedGivesThePlatesBack)
{
    struct Case {
        const char* value;
        QByteArray from, to;
        std::function<bool()> correct;
    };
    const Case cases[] = {
        {"a stiffener's orientation 4", " 2 \t 1 \t 0 \r\n", " 4 \t 1 \t 0 \r\n",
         [] { return StoreStiffener(4, {kVerticalStiffener, 1, 0}); }},
        {"a stiffener's lean of 90 degrees", " 2 \t 1 \t 0 \r\n", " 3 \t 1 \t 90 \r\n",
         [] { return StoreStiffener(4, {kVerticalStiffener, 1, 0}); }},
        {"a node's X of 2950 m", " 2.95\t 5.6\t\r\n", " 2950\t 5.6\t\r\n",
         [] { return StoreBladeNode(13, {2.95f, 5.6f}); }},
    };
    const QByteArray fixture = ReadFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + kFixture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ResetProgramGlobals();
        QByteArray bytes = fixture;
        ASSERT_TRUE(bytes.contains(c.from));
        bytes.replace(c.from, c.to);
        const QString path = QDir(WorkFolder()).filePath("out of range.rud");
        WriteFile(path, bytes);
        boxes.clear();
        ASSERT_FALSE(StartWith({path}));

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.contains("holds values outside the ranges of their forms")) << qPrintable(boxes[0].text);
        EXPECT_EQ(IsModified, kFalse);
        EXPECT_FALSE(Action("ME_EditUndo")->isEnabled());
        boxes.clear();
        EXPECT_TRUE(window->ME_Save_Click());
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(SectionOf(ReadFile(path), "BLADE REINFORCEMENT"), SectionOf(fixture, "BLADE REINFORCEMENT"))
            << "the plates written as read";

        ASSERT_TRUE(c.correct());
        EXPECT_TRUE(window->ME_Save_Click());

        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(PlatesWithThickness(), 12);
        for (const char* section : {"BLADE GEOMETRY", "BLADE STIFFENING", "BLADE REINFORCEMENT"})
            EXPECT_EQ(SectionOf(ReadFile(path), section), SectionOf(fixture, section)) << section;
    }
}
