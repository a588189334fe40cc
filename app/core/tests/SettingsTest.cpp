#include "FileSizeLimit.h"
#include "SettingsFolder.h"

#include <QDir>

namespace {

using SettingsTest = SettingsFolderTest;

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
    EXPECT_EQ(ReadIni(), "[Config]\nx=1\n[Print Data]\nUser=Ann\n");
}

TEST_F(SettingsTest, CarriageReturnLineEndingsAreKept)
{
    WriteIni("[Config]\r\nWork_Path=/a/\r\n");
    ASSERT_TRUE(WriteProfileString("Config", "BAKFile", "-1", "Zodoze.ini"));
    ASSERT_TRUE(WriteProfileString("Config", "Work_Path", "/b/", "Zodoze.ini"));
    EXPECT_EQ(ReadIni(), "[Config]\r\nWork_Path=/b/\r\nBAKFile=-1\r\n");
}

TEST_F(SettingsTest, ReadsMatchWithoutRegardToCase)
{
    WriteIni(kMixedFile);
    EXPECT_EQ(ReadProfileString("CONFIG", "current_db", "", "Zodoze.ini"), "/home/u/ships/a.rud");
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
    for (const rlim_t room : {rlim_t(0), rlim_t(100)}) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
        WriteIni(kMixedFile);
        QString error;
        bool written = true;
        {
            const FileSizeLimit full(room);
            written = WriteProfileString("Print Data", "Left Margin", "3.5", "Zodoze.ini", &error);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error, "File too large");
        EXPECT_EQ(ReadIni(), kMixedFile);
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
