/*
 * Exercises the reading and writing of an ini settings file through real files in a temporary
 * folder. Many tests put raw bytes in place with WriteIni, call WriteProfileString and compare the
 * whole file from ReadIni with the expected bytes, so that a change outside the addressed line
 * shows up. Others read single values back as text or integers. The last test works without the
 * fixture and checks the path taken from the environment.
 */
#include "FileSizeLimit.h"
#include "SettingsFolder.h"

#include <QDir>

namespace {

using SettingsTest = SettingsFolderTest;

// The irregular parts, such as comment lines, blanks around an equals sign, a semicolon after a
// value and empty lines between sections, would get lost in a writer that parsed the file and
// wrote it out anew.
const QByteArray kMixedFile =
    "; Zodoze settings\n"
    "[Config]\n"
    "Work_Path=/home/u/ships/\n"
    "; the last file\n"
    "Current_DB = /home/u/ships/a.rud\n"
    "Window=3 ; kept as written\n"
    "\n"
    "[Print Data]\n"
    "Left Margin=2.8\n"
    "Custom Key=keep me\n"
    "\n"
    "[Other]\n"
    "x=1\n";

TEST_F(SettingsTest, WritingOneKeyChangesOnlyItsLine)
{
    WriteIni(kMixedFile);
    ASSERT_TRUE(WriteProfileString("print data", "LEFT MARGIN", "3.5", "Zodoze.ini"));
    QByteArray expected = kMixedFile;
    expected.replace("Left Margin=2.8\n", "Left Margin=3.5\n");
    EXPECT_EQ(ReadIni(), expected);
}

TEST_F(SettingsTest, ANewKeyGoesAtTheEndOfItsSection)
{
    WriteIni(kMixedFile);
    ASSERT_TRUE(WriteProfileString("Config", "BAKFile", "0", "Zodoze.ini"));
    QByteArray expected = kMixedFile;
    // The new line follows the last line with content in [Config], ahead of the blank line that
    // separates it from [Print Data].
    expected.replace("kept as written\n", "kept as written\nBAKFile=0\n");
    EXPECT_EQ(ReadIni(), expected);
}

TEST_F(SettingsTest, ANewSectionIsAppendedWithNamesAsGiven)
{
    ASSERT_TRUE(WriteProfileString("Print Data", "Left Margin", "2.8", "Zodoze.ini"));
    ASSERT_TRUE(WriteProfileString("Print Data", "Font Name", "Courier New", "Zodoze.ini"));
    EXPECT_EQ(ReadIni(), "[Print Data]\nLeft Margin=2.8\nFont Name=Courier New\n");
    WriteIni("[Config]\nx=1");  // no final line break
    ASSERT_TRUE(WriteProfileString("Print Data", "User", "Ann", "Zodoze.ini"));
    // The line x=1 first gets the break it lacked; otherwise the new section header would run on
    // in it.
    EXPECT_EQ(ReadIni(), "[Config]\nx=1\n[Print Data]\nUser=Ann\n");
}

TEST_F(SettingsTest, CarriageReturnLineEndingsAreKept)
{
    WriteIni("[Config]\r\nWork_Path=/a/\r\n");
    ASSERT_TRUE(WriteProfileString("Config", "BAKFile", "-1", "Zodoze.ini"));
    ASSERT_TRUE(WriteProfileString("Config", "Work_Path", "/b/", "Zodoze.ini"));
    EXPECT_EQ(ReadIni(), "[Config]\r\nWork_Path=/b/\r\nBAKFile=-1\r\n");
}

// Files as older set-ups left them: names in Windows-1252, CR LF or mixed
// line ends, a last line without one.
const QByteArray kAnsiFile =
    "[Print Data]\r\n"
    "User=J\xF6rg\r\n"
    "Organisation=Schiffswerft M\xFCller & S\xF6hne\r\n"
    "Font Name=Arial\r\n"
    "\r\n"
    "[Config]\r\n"
    "Work_Path=/home/j\xF6rg/ships/\r\n";

// Organisation is held in Windows-1252 and User in UTF-8, LF and CR LF alternate, and the last
// line has no end. One encoding or line end applied to the whole file would therefore alter some
// line.
const QByteArray kMixedEndingsFile =
    "; Einstellungen f\xFCr Zodoze\n"
    "[Config]\r\n"
    "Work_Path=/home/u/\n"
    "[Print Data]\r\n"
    "Organisation=Schiffswerft M\xFCller & S\xF6hne\n"
    "User=J\xC3\xBCrgen\r\n"
    "Last Login=x";

struct KeptLinesCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    const char* value;
    QByteArray before;  // the file's bytes the write replaces ...
    QByteArray after;   // ... by these; every other byte stays
};

// Writing the name a line already holds leaves its Windows-1252 bytes alone, so that case expects
// no change. A different name is stored as UTF-8 on its own line, which keeps its CR LF, while the
// lines around it stay in the old encoding.
const KeptLinesCase kKeptLinesCases[] = {
    {"work folder after an Open", kAnsiFile, "Config", "Work_Path", "/home/u/new/",
     "Work_Path=/home/j\xF6rg/ships/\r\n", "Work_Path=/home/u/new/\r\n"},
    {"new key", kAnsiFile, "Print Data", "Last Login", "today",
     "Font Name=Arial\r\n", "Font Name=Arial\r\nLast Login=today\r\n"},
    {"same name written again", kAnsiFile, "Print Data", "User", "Jörg", "", ""},
    {"new name in UTF-8", kAnsiFile, "Print Data", "User", "Jürgen Müller",
     "User=J\xF6rg\r\n", "User=J\xC3\xBCrgen M\xC3\xBCller\r\n"},
    {"mixed ends, work folder", kMixedEndingsFile, "Config", "Work_Path", "/srv/",
     "Work_Path=/home/u/\n", "Work_Path=/srv/\n"},
    {"mixed ends, last line", kMixedEndingsFile, "Print Data", "Last Login", "y",
     "Last Login=x", "Last Login=y"},
    {"mixed ends, new section", kMixedEndingsFile, "Other", "k", "v",
     "Last Login=x", "Last Login=x\n[Other]\nk=v\n"},
};

TEST_F(SettingsTest, AWriteKeepsEveryOtherLineByteForByte)
{
    for (const KeptLinesCase& c : kKeptLinesCases) {
        SCOPED_TRACE(c.name);
        WriteIni(c.file);
        ASSERT_TRUE(WriteProfileString(c.section, c.key, c.value, "Zodoze.ini"));
        QByteArray expected = c.file;
        if (!c.before.isEmpty())
            expected.replace(c.before, c.after);
        EXPECT_EQ(ReadIni(), expected);
        EXPECT_EQ(ReadProfileString(c.section, c.key, "", "Zodoze.ini"), QString::fromUtf8(c.value));
        EXPECT_EQ(ReadProfileString("Print Data", "Organisation", "", "Zodoze.ini"),
                  QString::fromUtf8("Schiffswerft Müller & Söhne"));
    }
}

TEST_F(SettingsTest, LinesReadAsUtf8OrElseWindows1252)
{
    // The bytes 0x80, 0x96 and 0xE9 do not form valid UTF-8 here, so the first value is read as
    // Windows-1252: euro sign, en dash, e acute. The second spells the same text in UTF-8. Both
    // stand in one file, so the encoding has to be chosen line by line.
    WriteIni("[A]\nansi=\x80 5 \x96 \xE9t\xE9\nutf8=\xE2\x82\xAC 5 \xE2\x80\x93 \xC3\xA9t\xC3\xA9\n");
    EXPECT_EQ(ReadProfileString("A", "ansi", "", "Zodoze.ini"), QString::fromUtf8("€ 5 – été"));
    EXPECT_EQ(ReadProfileString("A", "utf8", "", "Zodoze.ini"), QString::fromUtf8("€ 5 – été"));
}

TEST_F(SettingsTest, ReadsMatchWithoutRegardToCase)
{
    WriteIni(kMixedFile);
    EXPECT_EQ(ReadProfileString("CONFIG", "current_db", "", "Zodoze.ini"), "/home/u/ships/a.rud");
    // A semicolon starts a comment only at the beginning of a line; after a value it is part of
    // the value.
    EXPECT_EQ(ReadProfileString("Config", "Window", "", "Zodoze.ini"), "3 ; kept as written");
    EXPECT_EQ(ReadProfileString("Config", "x", "none", "Zodoze.ini"), "none");  // x is in [Other]
    EXPECT_EQ(ReadProfileString("Missing", "x", "dflt", "Zodoze.ini"), "dflt");
    EXPECT_EQ(ReadProfileString("Config", "; the last file", "dflt", "Zodoze.ini"), "dflt");
}

TEST_F(SettingsTest, QuotedValuesLoseTheirQuotes)
{
    WriteIni("[A]\nq=\"  spaced  \"\nh=\"half\n");
    EXPECT_EQ(ReadProfileString("A", "q", "", "Zodoze.ini"), "  spaced  ");
    EXPECT_EQ(ReadProfileString("A", "h", "", "Zodoze.ini"), "\"half");
}

TEST_F(SettingsTest, IntegersAreReadFromTheStartOfTheValue)
{
    WriteIni("[A]\nneg=-1\nunit=12pt\ntext=abc\nempty=\n");
    // A leading number counts and the rest is dropped, so 12pt gives 12. Text without a leading
    // number gives 0, not the default, while an empty value is treated like a missing key and
    // gives the default 5.
    EXPECT_EQ(ReadProfileInt("A", "neg", 5, "Zodoze.ini"), -1);
    EXPECT_EQ(ReadProfileInt("A", "unit", 5, "Zodoze.ini"), 12);
    EXPECT_EQ(ReadProfileInt("A", "text", 5, "Zodoze.ini"), 0);
    EXPECT_EQ(ReadProfileInt("A", "empty", 5, "Zodoze.ini"), 5);
    EXPECT_EQ(ReadProfileInt("A", "missing", 5, "Zodoze.ini"), 5);
}

TEST_F(SettingsTest, AMissingFileGivesDefaultsAndIsNotCreated)
{
    EXPECT_EQ(ReadProfileString("Config", "Work_Path", "dflt", "Zodoze.ini"), "dflt");
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(SettingsTest, LineBreaksAndBadNamesAreRefused)
{
    WriteIni(kMixedFile);
    // Written as given, this value would end its line and open a section of its own. An equals
    // sign in a key or a bracket in a section name would likewise be read back as something else.
    EXPECT_FALSE(WriteProfileString("Config", "Work_Path", "/a\n[Evil]\nx=1", "Zodoze.ini"));
    EXPECT_FALSE(WriteProfileString("Config", "a=b", "1", "Zodoze.ini"));
    EXPECT_FALSE(WriteProfileString("Con]fig", "a", "1", "Zodoze.ini"));
    EXPECT_FALSE(WriteProfileString("", "a", "1", "Zodoze.ini"));
    EXPECT_EQ(ReadIni(), kMixedFile);
}

// A disk that is full, or fills up part way through the file: the write
// fails with the system's reason and the file stays whole, as it was.
TEST_F(SettingsTest, AFullDiskLeavesTheFileAsItWas)
{
    // With no room the first byte already fails; with 100 bytes the limit falls inside kMixedFile,
    // which is longer, so the failure comes part way through.
    for (const rlim_t room : {rlim_t(0), rlim_t(100)}) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
        WriteIni(kMixedFile);
        QString error;
        bool written = true;
        {
            // The inner block ends the limit before the next round's WriteIni, which would
            // otherwise run into it too.
            const FileSizeLimit full(room);
            written = WriteProfileString("Print Data", "Left Margin", "3.5", "Zodoze.ini", &error);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error, "File too large");
        EXPECT_EQ(ReadIni(), kMixedFile);
        // Hidden files are listed as well, so a temporary file left behind by the failed write
        // would show up.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zodoze.ini"});
    }
}

TEST_F(SettingsTest, TheFolderIsCreatedByTheFirstWrite)
{
    const QString nested = dir_.filePath("deeper/Zodoze");
    qputenv(kConfigDirVariable, nested.toUtf8());
    EXPECT_EQ(SettingsFilePath("Zodoze.ini"), nested + "/Zodoze.ini");
    ASSERT_TRUE(WriteProfileString("Config", "Work_Path", "/w/", "Zodoze.ini"));
    EXPECT_EQ(ReadProfileString("Config", "Work_Path", "", "Zodoze.ini"), "/w/");
}

TEST(SettingsLocation, FollowsXdgConfigHomeWithoutOverride)
{
    const QByteArray oldOverride = qgetenv(kConfigDirVariable);
    const bool hadOverride = qEnvironmentVariableIsSet(kConfigDirVariable);
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    // With the override gone, the path can come only from XDG_CONFIG_HOME; both variables were
    // saved above because no fixture restores them here.
    qunsetenv(kConfigDirVariable);
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-test-config");
    EXPECT_EQ(SettingsFilePath("Zodoze.ini"), "/tmp/xdg-test-config/Zodoze/Zodoze.ini");
    if (hadXdg)
        qputenv("XDG_CONFIG_HOME", oldXdg);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (hadOverride)
        qputenv(kConfigDirVariable, oldOverride);
}

} // namespace
