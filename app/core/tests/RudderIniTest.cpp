/*
 * Checks how the print and path settings are read from and written to Zodoze.ini. Most tests put a
 * text in place with WriteIni, call one reader or writer, and compare the struct or, through
 * ReadIni, the bytes of the file. Readers replace missing or unusable values by defaults; for
 * folders this depends on what exists on disk, so those tests create real folders and redirect the
 * home folder. The last test makes writing fail and looks at the messages a FakeUi collected.
 */
#include "FakeUi.h"
#include "FileSizeLimit.h"
#include "PrivateDesktop.h"
#include "SettingsFolder.h"

#include "core/GeneralTools.h"
#include "core/RudderIni.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using RudderIniTest = SettingsFolderTest;

TEST_F(RudderIniTest, PrintDataDefaults)
{
    TY_PrintSettings settings;
    ReadPrintData("Zodoze.ini", settings);
    EXPECT_EQ(settings.LeftMargin, 2.8f);
    EXPECT_EQ(settings.FootMargin, 0.9f);
    EXPECT_EQ(settings.BottomMargin, 1.2f);
    EXPECT_EQ(settings.FontSize, 10);
    EXPECT_EQ(settings.FontName, "Arial");
    EXPECT_EQ(settings.PageNumber, 1);
    EXPECT_EQ(settings.SymbolFont, "Symbol");
    EXPECT_EQ(settings.User, "");
    // Reading falls back to the defaults without creating the file.
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(RudderIniTest, MarginsReadTheNumberAtTheStart)
{
    // "abc" has no number at its start and 0 is not taken as a margin, so both fall back to 2.8
    // and 0.9, while "3.5cm" is read up to the unit as 3.5. Blanks around the names are removed.
    WriteIni("[Print Data]\nLeft Margin=abc\nFoot Margin=0\nBottom Margin=3.5cm\n"
             "Font Name=Courier New\nUser=  Ann  \nOrganisation= Yard \n");
    TY_PrintSettings settings;
    ReadPrintData("Zodoze.ini", settings);
    EXPECT_EQ(settings.LeftMargin, 2.8f);
    EXPECT_EQ(settings.FootMargin, 0.9f);
    EXPECT_EQ(settings.BottomMargin, 3.5f);
    EXPECT_EQ(settings.FontName, "Courier New");
    EXPECT_EQ(settings.User, "Ann");
    EXPECT_EQ(settings.Organisation, "Yard");
}

TEST_F(RudderIniTest, PrintSettingsRoundTrip)
{
    TY_PrintSettings written;
    // The values differ from the defaults that PrintDataDefaults lists, so a key that is not read
    // back shows up as a difference.
    written.LeftMargin = 3.25f;
    written.FootMargin = 1.1f;
    written.BottomMargin = 0.7f;
    written.FontSize = 12;
    written.FontName = "DejaVu Sans";
    written.PageNumber = 17;
    written.User = "Ann Smith";
    written.Organisation = "North Yard";
    written.LastLogin = "asmith";
    written.SymbolFont = "OpenSymbol";
    WritePrintData("Zodoze.ini", written);

    TY_PrintSettings read;
    ReadPrintData("Zodoze.ini", read);
    EXPECT_EQ(read.LeftMargin, written.LeftMargin);
    EXPECT_EQ(read.FootMargin, written.FootMargin);
    EXPECT_EQ(read.BottomMargin, written.BottomMargin);
    EXPECT_EQ(read.FontSize, written.FontSize);
    EXPECT_EQ(read.FontName, written.FontName);
    EXPECT_EQ(read.PageNumber, written.PageNumber);
    EXPECT_EQ(read.User, written.User);
    EXPECT_EQ(read.Organisation, written.Organisation);
    EXPECT_EQ(read.SymbolFont, written.SymbolFont);

    // The bytes fix the names and order of the keys and the decimal point. Last Login is checked
    // only here, not in the struct read back.
    const QByteArray file = ReadIni();
    EXPECT_TRUE(file.startsWith("[Print Data]\nLeft Margin=3.25\nFoot Margin=1.1\nBottom Margin=0.7\n"
                                "Font Size=12\nFont Name=DejaVu Sans\nStart Page=17\nUser=Ann Smith\n"
                                "Organisation=North Yard\nLast Login=asmith\nSymbol Font Name=OpenSymbol\n"))
        << file.toStdString();
}

TEST_F(RudderIniTest, ConfigFallsBackToExistingFolders)
{
    // The reader keeps only paths that exist, so the work folder and the project file must really
    // be there.
    QTemporaryDir work;
    QFile project(work.filePath("a.rud"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.close();
    WriteIni(("[Config]\nWork_Path=" + work.path() + "\nLedrin_DB_Path=/no/such/folder\nCurrent_DB="
              + work.filePath("a.rud") + "\nBAKFile=0\n")
                 .toUtf8());
    TY_PathSettings paths;
    ReadRudderIniConfig("Zodoze.ini", paths);
    EXPECT_EQ(paths.RudderPath, DirWithSlash(ProgramFolder()));
    EXPECT_EQ(paths.WorkPath, work.path() + "/");
    // The database folder in the file does not exist, so the work folder takes its place. The
    // program folder above is used because no path for it is given.
    EXPECT_EQ(paths.DosDBPath, work.path() + "/");
    EXPECT_EQ(paths.CurrentDB, work.filePath("a.rud"));
    EXPECT_EQ(paths.BAKFile, 0);
}

// Without a work folder of its own, missing or not named at all, the user
// works in the documents folder, or in the home folder when there is none.
TEST_F(RudderIniTest, ConfigWithMissingFoldersAndFile)
{
    QTemporaryDir home;
    // Declared after the temporary folder, so it is destroyed first and the environment is
    // restored before the folder goes. It redirects the configuration folder as well, since Qt
    // looks there for a documents folder of the user's own choosing.
    const PrivateDesktop desktop(home.path());
    for (const QByteArray& ini : {QByteArray("[Config]\nWork_Path=/no/such/folder\nCurrent_DB=/no/such/file.rud\n"),
                                  QByteArray("[Config]\n")}) {
        SCOPED_TRACE(ini.toStdString());
        WriteIni(ini);
        // The order matters: the first pass needs a home without Documents, the second creates it.
        for (const bool withDocuments : {false, true}) {
            if (withDocuments) {
                ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
            }
            TY_PathSettings paths;
            ReadRudderIniConfig("Zodoze.ini", paths);
            const QString expected = withDocuments ? home.filePath("Documents/") : home.path() + "/";
            EXPECT_EQ(paths.WorkPath, expected);
            EXPECT_EQ(paths.DosDBPath, expected);
            EXPECT_EQ(paths.RudderPath, DirWithSlash(ProgramFolder()));
            EXPECT_EQ(paths.CurrentDB, "");
            EXPECT_EQ(paths.BAKFile, -1);
        }
        // Takes the folder away again, so the next settings text also starts without it and mkdir
        // can succeed.
        QDir(home.path()).rmdir("Documents");
    }
}

TEST_F(RudderIniTest, WriteWorkPathWritesOnlyThatKey)
{
    const QByteArray before = "[Config]\nWork_Path=/old/\nCurrent_DB=/x.rud\n";
    WriteIni(before);
    TY_PathSettings paths;
    paths.WorkPath = "/new work/";
    // A different project in the struct shows that only the work path is written: the file must
    // keep /x.rud.
    paths.CurrentDB = "/other.rud";
    WriteWorkPath(paths, "Zodoze.ini");
    EXPECT_EQ(ReadIni(), "[Config]\nWork_Path=/new work/\nCurrent_DB=/x.rud\n");
    EXPECT_EQ(ReadIniString("Config", "Work_Path", "", "Zodoze.ini"), "/new work/");
}

// Settings that cannot be written are reported once, with the reason, and
// the file keeps what it held.
TEST_F(RudderIniTest, UnwrittenSettingsAreReported)
{
    const QByteArray before = "[Config]\nWork_Path=/old/\n[Print Data]\nLeft Margin=2.8\n";
    WriteIni(before);
    FakeUi ui;
    TY_PathSettings paths;
    paths.WorkPath = "/new/";
    {
        // With a limit of 0 no byte can be written. The inner block ends the limit before the file
        // is read and compared.
        const FileSizeLimit full(0);
        WriteWorkPath(paths, "Zodoze.ini");
        WritePrintData("Zodoze.ini", TY_PrintSettings{});
    }
    EXPECT_EQ(ReadIni(), before);
    const QString reason = "The settings file :\r" + IniPath() + "\rwas not saved: File too large";
    // One box for each call, although the print settings have ten keys: the second names just the
    // first key that failed, Left Margin, instead of reporting each.
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, reason);
    EXPECT_EQ(ui.boxes[1].text, reason + " (Left Margin)");
}

} // namespace
