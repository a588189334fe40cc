/*
 * Checks the general helpers: paths, file moves, number and text handling, version text, mail
 * links and the calls to the user interface. The file-move tests matter most, since they fix what
 * survives when a save fails: the old target, the source, and a recovery copy on the desktop if
 * one can be written. They run against a temporary home folder, so the real desktop is not
 * touched. Tests that change something process-wide, such as the current folder, the environment
 * or the debug flag, put it back. Message boxes and opened links go to a fake user interface that
 * records them.
 */
#include "FakeUi.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Returns nothing because ASSERT_TRUE needs a void function. A failed open leaves only this
// helper, not the calling test. The file is flushed and closed when the QFile goes out of scope.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// ---- Paths

struct PathCase {
    // The expected extension is in lower case and without its dot; stripped is the trimmed path
    // without the extension and its dot.
    QString path;
    QString extension;
    QString stripped;
};

class ExtensionTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(ExtensionTable, LooksAtTheFileNameOnly)
{
    // Only a dot in the last part of the path counts: "/proj.v2/ship" has no extension, and
    // stripping must not cut it at the folder's dot. Of several dots in a file name the last one
    // decides, as "/work/a.b.c" shows.
    EXPECT_EQ(FileExtension(GetParam().path), GetParam().extension) << GetParam().path.toStdString();
    EXPECT_EQ(StripExtension(GetParam().path), GetParam().stripped) << GetParam().path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExtensionTable,
    ::testing::Values(PathCase{"/work/ship.RUD", "rud", "/work/ship"},
                      PathCase{" /work/ship.rud ", "rud", "/work/ship"},
                      PathCase{"/work/ship", "", "/work/ship"},
                      PathCase{"/work/ship.", "", "/work/ship"},
                      PathCase{"/work/a.b.c", "c", "/work/a.b"},
                      PathCase{"/proj.v2/ship", "", "/proj.v2/ship"},
                      PathCase{"/proj.v2/ship.bak", "bak", "/proj.v2/ship"},
                      PathCase{"ship.rul", "rul", "ship"}));

TEST(GeneralTools, FolderPaths)
{
    EXPECT_EQ(DirWithSlash(""), "");
    EXPECT_EQ(DirWithSlash("/a/b"), "/a/b/");
    EXPECT_EQ(DirWithSlash(" /a/b/ "), "/a/b/");
    // One slash at the end is enough to leave the path alone; doubled slashes are not tidied up.
    EXPECT_EQ(DirWithSlash("/a/b//"), "/a/b//");
    EXPECT_EQ(TrimTrailingSlash("/a/b/"), "/a/b");
    EXPECT_EQ(PathOfFile("/a/b/ship.rud"), "/a/b/");
    // A bare file name stands for the current folder, which comes back without the slash that the
    // case above ends with.
    EXPECT_EQ(PathOfFile("ship.rud"), QDir::currentPath());
    EXPECT_EQ(FileNameOfPath("/a/b/ship.rud"), "ship.rud");
    EXPECT_EQ(FileNameOfPath("ship.rud"), "ship.rud");
    EXPECT_EQ(CutAtNul(QString("abc") + QChar(0) + "def"), "abc");
    EXPECT_EQ(CutAtNul("abc"), "abc");
}

TEST(GeneralTools, FilesExistAndAreKilled)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.rud");
    EXPECT_FALSE(FileExist(file));
    WriteAll(file, "x");
    EXPECT_TRUE(FileExist(file));
    // A folder is not a file here, even though the path exists.
    EXPECT_FALSE(FileExist(dir.path()));
    EXPECT_TRUE(IsDirectory(dir.path()));
    EXPECT_FALSE(IsDirectory(file));
    ExKill(file);
    EXPECT_FALSE(QFile::exists(file));
    ExKill(file);  // nothing left to delete: no error
}

TEST(GeneralTools, TempFileNameIsNewAndUnused)
{
    const QString first = TempFileName();
    const QString second = TempFileName();
    // The first name was never turned into a file, so the names must differ by more than a check
    // of what is on the disk.
    EXPECT_NE(first, second);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(FileNameOfPath(first).startsWith("Zod"));
    EXPECT_EQ(PathOfFile(first), DirWithSlash(QDir::tempPath()));
}

TEST(GeneralTools, ChangeDirectoryToAFolderWithSlash)
{
    const QString before = QDir::currentPath();
    QTemporaryDir dir;
    ChangeDirectory(dir.path() + "/");
    // The temporary folder may be reached through a symbolic link, while the current folder is
    // reported resolved, so the expected path is resolved too.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    ChangeDirectory(dir.path() + "/missing");  // ignored
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    // The current folder belongs to the whole process. Going back also leaves the temporary folder
    // before it is deleted at the end of the test.
    ChangeDirectory(before);
}

// ---- Safe file move

class SafeMoveTest : public ::testing::Test {
protected:
    // Each test starts with a source file beside the work folder and an older target inside it, so
    // the folder can be locked without affecting the source.
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        oldHome_ = qgetenv("HOME");
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.path().toUtf8());
        // Qt looks for the desktop's location in a settings file under this folder. Redirecting
        // HOME alone could still lead to the user's real desktop.
        qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toUtf8());
        QDir(home_.path()).mkpath("Desktop");
        folder_ = home_.filePath("work");
        QDir().mkpath(folder_);
        source_ = home_.filePath("new.tmp");
        target_ = folder_ + "/ship.rud";
        WriteAll(source_, "new content\n");
        WriteAll(target_, "old content\n");
    }
    void TearDown() override
    {
        // One test takes away the write permission. Without it the temporary home could not delete
        // the files in this folder when the fixture is destroyed.
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", oldHome_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }

    QTemporaryDir home_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
    QString folder_;
    QString source_;
    QString target_;
};

TEST_F(SafeMoveTest, ReplacesTheTargetAndRemovesTheSource)
{
    FakeUi ui;
    EXPECT_TRUE(SafeFileMove(source_, target_));
    EXPECT_EQ(ReadAll(target_), "new content\n");
    EXPECT_FALSE(QFile::exists(source_));
    // Comparing the complete listing also catches a leftover file under any other name.
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList{"ship.rud"});  // no temporary left
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SafeMoveTest, CreatesAMissingTarget)
{
    QFile::remove(target_);
    EXPECT_TRUE(SafeFileMove(source_, target_));
    EXPECT_EQ(ReadAll(target_), "new content\n");
}

TEST_F(SafeMoveTest, MovingAFileOntoItselfKeepsIt)
{
    // With one file as both source and target, replacing it and then removing the source would
    // delete the only copy.
    EXPECT_TRUE(SafeFileMove(target_, target_));
    EXPECT_EQ(ReadAll(target_), "old content\n");
}

TEST_F(SafeMoveTest, ReadOnlyFolderKeepsTheTargetAndSavesARecoveryCopy)
{
    ASSERT_TRUE(QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner));
    // A user such as root can write despite the permissions, and the move would then succeed. The
    // probe finds that out, and is removed before the test is skipped.
    QFile probe(folder_ + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    FakeUi ui;
    Integer attempts = 0;
    EXPECT_FALSE(SafeFileMove(source_, target_, &attempts));
    // The optional third argument reports how often the move was tried: ten times before it gave
    // up.
    EXPECT_EQ(attempts, 10);
    EXPECT_EQ(ReadAll(target_), "old content\n");
    // The source stays although a recovery copy was made, so the new content exists twice after a
    // failed save.
    EXPECT_EQ(ReadAll(source_), "new content\n");
    EXPECT_EQ(ReadAll(home_.filePath("Desktop/ship.rud")), "new content\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Zodoze - Error during save");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Critical);
    // The lines of the message are separated by a carriage return alone, without a line feed.
    const QChar cr(13);
    EXPECT_EQ(ui.boxes[0].text, "An error occured while saving file: " + target_ + cr + "Permission denied" + cr
                                    + "A local recovery copy has been saved onto your desktop: "
                                    + home_.filePath("Desktop/ship.rud") + cr
                                    + "It is hightly recommended you close the application and fetch the recovery.");
}

TEST_F(SafeMoveTest, MissingSourceKeepsTheTargetAndThrows)
{
    FakeUi ui;
    QFile::remove(source_);
    // With no source there is nothing to move and nothing to copy to the desktop, so the failure
    // is thrown instead of being returned as false.
    EXPECT_THROW(SafeFileMove(source_, target_), std::runtime_error);
    EXPECT_EQ(ReadAll(target_), "old content\n");
    EXPECT_TRUE(ui.boxes.empty());  // no box claims a recovery copy that does not exist
}

TEST_F(SafeMoveTest, MissingTargetFolderKeepsTheSource)
{
    FakeUi ui;
    EXPECT_FALSE(SafeFileMove(source_, folder_ + "/gone/ship.rud"));
    EXPECT_EQ(ReadAll(source_), "new content\n");
    EXPECT_EQ(ReadAll(home_.filePath("Desktop/ship.rud")), "new content\n");
    EXPECT_EQ(ui.boxes.size(), 1u);
}

// The recovery copy goes beside a file of its name on the desktop, never
// over it, and the message names the copy.
TEST_F(SafeMoveTest, RecoveryCopyKeepsAFileOnTheDesktop)
{
    FakeUi ui;
    WriteAll(home_.filePath("Desktop/ship.rud"), "the user's own file\n");
    // The plain name and number 2 are both taken, so the search for a free name has to go on to 3.
    WriteAll(home_.filePath("Desktop/ship (2).rud"), "an older recovery\n");
    EXPECT_FALSE(SafeFileMove(source_, folder_ + "/gone/ship.rud"));
    EXPECT_EQ(ReadAll(home_.filePath("Desktop/ship.rud")), "the user's own file\n");
    EXPECT_EQ(ReadAll(home_.filePath("Desktop/ship (2).rud")), "an older recovery\n");
    EXPECT_EQ(ReadAll(home_.filePath("Desktop/ship (3).rud")), "new content\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.contains(home_.filePath("Desktop/ship (3).rud")));
}

// A disk that fills up while the target is written: the target keeps its
// old content, the source stays, and with no room for a recovery copy
// either, the failure reaches the caller instead of a message that claims
// a copy.
TEST_F(SafeMoveTest, FullDiskKeepsTheTarget)
{
    FakeUi ui;
    const QByteArray content(10000, 'n');
    WriteAll(source_, content);
    {
        // The 10000 bytes were written before the limit applies. A copy then fails after 4096
        // bytes, that is, partway through and not at the start. The inner block lifts the limit
        // before the checks.
        const FileSizeLimit full(4096);
        EXPECT_THROW(SafeFileMove(source_, target_), std::runtime_error);
    }
    EXPECT_EQ(ReadAll(target_), "old content\n");
    EXPECT_EQ(ReadAll(source_), content);
    // The recovery copy meets the same limit, and the part that did fit must not stay on the
    // desktop looking like a whole file.
    EXPECT_FALSE(QFile::exists(home_.filePath("Desktop/ship.rud")));
    EXPECT_TRUE(ui.boxes.empty());
}

// ---- Numbers and values

TEST(GeneralTools, MaxOfAndMinOf)
{
    EXPECT_EQ(MaxOf(3, {7.5, 2}), 7.5);
    EXPECT_EQ(MinOf(3, {7.5, 2}), 2);
    EXPECT_EQ(MaxOf(QVariant(3), {QVariant(7.5f), QVariant(Integer(2))}).toDouble(), 7.5);
    EXPECT_EQ(MinOf(QVariant(3), {QVariant(7.5), QVariant(2)}).toDouble(), 2);
    // The text is compared as a number: as text, "10" would sort before "3". Text that is no
    // number, as in the next check, makes the whole result invalid instead of being passed over.
    EXPECT_EQ(MaxOf(QVariant(3), {QVariant(QString("10"))}).toDouble(), 10);
    EXPECT_FALSE(MaxOf(QVariant(3), {QVariant(QString("abc"))}).isValid());
}

TEST(GeneralTools, IsNearZeroIsStrict)
{
    // A value equal to the default tolerance is not near zero. The sign is ignored, and a second
    // argument replaces the tolerance.
    EXPECT_FALSE(IsNearZero(0.001f));
    EXPECT_TRUE(IsNearZero(-0.0005f));
    EXPECT_TRUE(IsNearZero(0.04f, 0.05f));
}

TEST(GeneralTools, RoundToDigitsRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(RoundToDigits(2.5f, 0), 3.0f);
    EXPECT_EQ(RoundToDigits(-2.5f, 0), -3.0f);
    // 0.125 is exact in binary and so a true half, unlike 1.005 below.
    EXPECT_EQ(RoundToDigits(0.125f, 2), 0.13f);
    EXPECT_EQ(RoundToDigits(1234.5678f, 1), 1234.6f);
    EXPECT_EQ(RoundToDigits(9.96f, 1), 10.0f);
    EXPECT_EQ(RoundToDigits(-0.0004f, 3), 0.0f);
    // 1.005 is held as 1.00499999..., so it rounds down.
    EXPECT_EQ(RoundToDigits(1.005f, 2), 1.0f);
}

TEST(GeneralTools, SortSinglesSortsWholeArrays)
{
    // Covers sorted, reversed, repeated, single and negative values.
    const std::vector<std::vector<Single>> cases = {
        {3, 1, 2}, {1, 2, 3}, {3, 2, 1}, {2, 2, 1, 2}, {5, -1}, {7}, {4, 4, 4}, {0.5f, -2, 9, 3, 3, -7, 1}};
    for (const auto& values : cases) {
        ZArray<Single> a;
        // The array counts from 1 and the vector from 0, hence the shift by one when copying.
        a.ReDim(1, int32_t(values.size()));
        for (size_t i = 0; i < values.size(); ++i)
            a(int32_t(i) + 1) = values[i];
        SortSingles(a);
        std::vector<Single> expected = values;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(std::vector<Single>(a.begin(), a.end()), expected);
    }
    ZArray<Single> empty;
    // An array that was never given bounds must pass through without an error and without gaining
    // any.
    SortSingles(empty);
    EXPECT_FALSE(empty.IsDim());
}

TEST(GeneralTools, ToIntegerArrayIsOneBased)
{
    ZArray<Integer> columns;
    // The old bounds 0 to 9 are there to be replaced: five values must give 1 to 5, with nothing
    // left of the earlier size.
    columns.ReDim(0, 9);
    ToIntegerArray(columns, {1, 40, 60, 80, 100});
    EXPECT_EQ(columns.LBound(), 1);
    EXPECT_EQ(columns.UBound(), 5);
    EXPECT_EQ(columns(1), 1);
    EXPECT_EQ(columns(5), 100);
}

TEST(GeneralTools, ReplaceCharsScansOnePositionAtATime)
{
    QString text = "a-b-c";
    ReplaceChars(text, "-", "_");
    EXPECT_EQ(text, "a_b_c");
    QString overlapping = "aaa";
    // At the first position "aa" becomes "ab" and the text reads "aba"; the next position then
    // sees "ba", which does not match.
    ReplaceChars(overlapping, "aa", "ab");
    EXPECT_EQ(overlapping, "aba");
}

TEST(GeneralTools, MenuCaptionText)
{
    // A single & marks the shortcut letter and is dropped along with the trailing dots, while a
    // doubled one stands for a real & and leaves one.
    EXPECT_EQ(MenuCaptionText("Sa&ve as..."), "Save as");
    EXPECT_EQ(MenuCaptionText("&Open..."), "Open");
    EXPECT_EQ(MenuCaptionText("Print && Preview"), "Print & Preview");
}

TEST(GeneralTools, LeadingNumberReadsThePointedStart)
{
    EXPECT_EQ(LeadingNumber("3.5cm"), 3.5);
    EXPECT_EQ(LeadingNumber(" -1.25"), -1.25);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    // Only the point is a decimal sign, so reading stops at the comma whatever the user's locale.
    EXPECT_EQ(LeadingNumber("2,5"), 2);
    EXPECT_EQ(LeadingNumber(".5"), 0.5);
    // An exponent belongs to the number: "1e2" is read as 100 and the x ends it.
    EXPECT_EQ(LeadingNumber("1e2x"), 100);
}

// ---- Version text and mail link

class VersionTextTest : public ::testing::Test {
protected:
    // Runs after a failed check too, so the debug flag cannot leak into later tests.
    void TearDown() override { DebugMode = kFalse; }
};

TEST_F(VersionTextTest, VersionNumbers)
{
    EXPECT_EQ(VersionText(1.1f), "1.1");
    EXPECT_EQ(VersionText(0.2f), "0.2");
    EXPECT_EQ(VersionText(2.0f), "2.0");
    EXPECT_EQ(VersionText(0.9f), "0.9");
    // At most four decimals are kept, and a whole number such as 2.0 still shows one. Zero means
    // that no version is known.
    EXPECT_EQ(VersionText(0.12345f), "0.1235");
    EXPECT_EQ(VersionText(0.0f), "Unknown ver.");
}

TEST_F(VersionTextTest, ProgramVersion)
{
    const QString plain = QString("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
    EXPECT_EQ(VersionText(), plain);
    DebugMode = kTrue;
    EXPECT_EQ(VersionText(), plain + QString(" (r%1)").arg(kVersionRevision));
}

TEST(GeneralTools, MailLinkEncodesSubjectAndBody)
{
    // An empty body leaves out the body field altogether.
    EXPECT_EQ(MailLink("Request for assistance", "help@example.org", ""),
              "mailto:help@example.org?subject=Request%20for%20assistance");
    // The & in the subject must be encoded, or a mail program would take what follows as another
    // field. The line break becomes %0D%0A.
    EXPECT_EQ(MailLink("a&b", "help@example.org", "x=1\r\ny?"),
              "mailto:help@example.org?subject=a%26b&body=x%3D1%0D%0Ay%3F");
}

TEST(GeneralTools, SendMailOpensTheLink)
{
    FakeUi ui;
    EXPECT_TRUE(SendMail("Request for assistance", "help@example.org", ""));
    EXPECT_EQ(ui.calls, QStringList{"OpenUrl: mailto:help@example.org?subject=Request%20for%20assistance"});
}

TEST(GeneralTools, CursorsAndWaitingGoThroughTheUi)
{
    FakeUi ui;
    CursorHourglass();
    CursorDefault();
    WaitSeconds(0.03);
    // Only the first two calls are compared exactly, because the number of DoEvents calls during
    // the wait depends on timing.
    EXPECT_EQ(ui.calls.mid(0, 2), (QStringList{"SetCursorShape: hourglass", "SetCursorShape: default"}));
    EXPECT_TRUE(ui.calls.contains("DoEvents"));
    Boolean flag = kFalse;
    // The result is the flag's value from before the call, which tells the caller whether an
    // update was already under way.
    EXPECT_EQ(BeginUpdating(flag), kFalse);
    EXPECT_EQ(flag, kTrue);
}

} // namespace
