/*
 * Exercises the services that reach into the system: parsing, names, files, processes, library
 * loading, dialogs, images, fonts and file types. The tests check return codes together with the
 * buffers and files a call leaves behind. Strings the library returns pass through a helper that
 * frees them. Font and file type tests run on the isolated fixture, so what one call writes there
 * can be read back by the next. Changes to the locale or the probe's environment variable are
 * undone within the test that makes them.
 */
#include "IsolatedDesktop.h"
#include "MessageCapture.h"
#include "Tamsil.h"

#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

using namespace tamsil;

namespace {

// Takes a string the library returned and releases it.
std::string Taken(char* text)
{
    // A fatal assertion needs a function returning void, so this one only records the failure. The
    // lines after it must therefore cope with null: the value becomes empty, and free accepts
    // null.
    EXPECT_NE(text, nullptr);
    const std::string value = text ? text : "";
    std::free(text);
    return value;
}

std::string PasswordName()
{
    // The entry lies in storage owned by the C library and may be overwritten by a later call, so
    // the name is copied out at once. A user without an entry gives an empty string, which the
    // caller has to check.
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_name : "";
}

}  // namespace

TEST(TamsilGetValsC, ReadsNumbersBetweenAnySeparator)
{
    char text[] = "1.5, 2;3=4";
    double values[10] = {};
    // The limit of 3 ends the parse before the fourth number, although the array has room for ten.
    EXPECT_EQ(GetValsC(text, values, 3), 3);
    EXPECT_EQ(values[0], 1.5);
    EXPECT_EQ(values[1], 2.0);
    EXPECT_EQ(values[2], 3.0);
    EXPECT_EQ(text[3], '\0');  // the tokenizer writes into the text

    // A fresh copy is needed because the first call has already cut the other text at its
    // separators.
    char again[] = "1.5, 2;3=4";
    EXPECT_EQ(GetValsC(again, values, 10), 4);
    EXPECT_EQ(values[3], 4.0);
}

TEST(TamsilGetValsC, TokensThatAreNoNumbersAndEdgeArguments)
{
    // A token without a number still counts and gives 0, and a number is read up to the first
    // character that does not fit: 2.5e3x gives 2500. Runs of separators make no empty tokens, so
    // the count is 3 and values[3] keeps its 9.
    char text[] = "abc\t2.5e3x -7 \t ;;";
    double values[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(GetValsC(text, values, 5), 3);
    EXPECT_EQ(values[0], 0.0);
    EXPECT_EQ(values[1], 2500.0);
    EXPECT_EQ(values[2], -7.0);
    EXPECT_EQ(values[3], 9.0);
    char empty[] = " ,;=\t";
    EXPECT_EQ(GetValsC(empty, values, 5), 0);
    EXPECT_EQ(GetValsC(nullptr, values, 5), 0);
    char one[] = "1";
    EXPECT_EQ(GetValsC(one, nullptr, 5), 0);
    EXPECT_EQ(GetValsC(one, values, 0), 0);
}

TEST(TamsilGetValsC, PointIsTheDecimalSeparatorWhateverTheLocale)
{
    // The pointer returned by setlocale may not survive the next call to it, so the name is copied
    // before the locale changes.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // Under a locale with a decimal point the test would pass without proving anything, so the
    // absence of a suitable one is a failure.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        FAIL() << "no locale with a decimal comma is installed (tools/install-deps.sh generates de_DE.UTF-8)";
    char text[] = "1.5;2.25";
    double values[2] = {};
    const Long count = GetValsC(text, values, 2);
    // The foreign locale is in force for the parse alone. A parser that followed it would stop at
    // the point and read 1 from 1.5.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values[0], 1.5);
    EXPECT_EQ(values[1], 2.25);
}

TEST(TamsilZarnStrTok, PositionsAreOneBased)
{
    // The tokens start at indexes 0, 3 and 6, which are reported as 1, 4 and 7.
    char text[] = "a, bb ccc";
    Long positions[5] = {};
    EXPECT_EQ(ZarnStrTok(text, positions, 5), 3);
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[1], 4);
    EXPECT_EQ(positions[2], 7);
    char twice[] = "a, bb ccc";
    EXPECT_EQ(ZarnStrTok(twice, positions, 2), 2);
}

TEST(TamsilRegionalSettings, NumbersNeedNoSystemChange)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(IsRegionalOK(), kTrue);
    EXPECT_EQ(SetRegionalOK(), kTrue);
    // The query for LC_ALL describes the categories together, so a change to one of them would
    // show here.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(TamsilNames, UserAndComputer)
{
    const std::string user = PasswordName();
    ASSERT_FALSE(user.empty());
    EXPECT_EQ(Taken(LoginName()), user);

    char buffer[256];
    // The size goes in as the capacity and comes back as the length with its terminator: a name of
    // five letters gives 6. Here 0 means that the buffer was too small and -1 means success.
    Long size = 1;
    EXPECT_EQ(NetGetUser(buffer, &size), 0);  // too small: the size needed
    EXPECT_EQ(size, Long(user.size() + 1));
    size = sizeof buffer;
    EXPECT_EQ(NetGetUser(buffer, &size), -1);
    EXPECT_EQ(std::string(buffer), user);
    EXPECT_EQ(size, Long(user.size() + 1));

    // A host name cut to fit may come back without a terminator. Zeroing the buffer and holding
    // back its last byte keeps it a valid string.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(Taken(ComputerName()), std::string(host));
}

TEST(TamsilNames, GeneratedIdentifiers)
{
    const std::string id = Taken(GenerateID());
    // The middle group is open because a computer name may itself contain points. The eight
    // hexadecimal digits in front and the six digit groups of fixed width at the end mark where it
    // starts and stops.
    const std::regex form(R"(([0-9A-F]{8})\.(.+)\.(\d{4})\.(\d{2})\.(\d{2})\.(\d{2})\.(\d{2})\.(\d{2}))");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(id, parts, form)) << id;
    EXPECT_EQ(parts[2].str(), Taken(ComputerName()) + "." + PasswordName());
    EXPECT_NE(Taken(GenerateID()), id);  // the random part differs (same second or not)
}

TEST(TamsilSystemVersion, MajorDotMinor)
{
    char buffer[24];
    const Long length = WindowsVersion(buffer);
    // The length returned leaves out the terminator, unlike the sizes for the user name.
    EXPECT_EQ(length, Long(std::strlen(buffer)));
    EXPECT_TRUE(std::regex_match(buffer, std::regex(R"(\d+\.\d+)"))) << buffer;

    // The buffer starts non-empty to show that a file without version information clears it as
    // well as returning 0.
    char version[8] = "x";
    EXPECT_EQ(ZarnGetFileVersion("/bin/sh", version), 0);
    EXPECT_STREQ(version, "");
}

TEST(TamsilFiles, DeleteAndCompare)
{
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("gone.txt"));
    // Opening for writing creates the file, and the temporary object closes it at the end of the
    // statement, before the deletion.
    QFile(folder.filePath("gone.txt")).open(QIODevice::WriteOnly);
    EXPECT_EQ(DelFile(path.constData()), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("gone.txt")));
    EXPECT_EQ(DelFile(path.constData()), -1);
    EXPECT_EQ(DelFile(QFile::encodeName(folder.path()).constData()), -1);  // not a folder
    EXPECT_TRUE(QFileInfo::exists(folder.path()));

    const char a[] = "abcdef", b[] = "abcxef";
    // Here -1 means equal, whereas for the deletion above it means failure. The texts first differ
    // at the fourth byte, so a length of 3 finds them equal and 4 does not; a length of 0 compares
    // nothing and counts as equal.
    EXPECT_EQ(AreSameStruct(a, b, 3), -1);
    EXPECT_EQ(AreSameStruct(a, b, 4), 0);
    EXPECT_EQ(AreSameStruct(a, b, 0), -1);
}

TEST(TamsilShellAndWait, RunsWithoutShellAndWaits)
{
    // A result of 0 means that no program was started; null and empty commands are treated the
    // same way.
    EXPECT_EQ(ShellAndWait("no-such-program-for-tamsil", 0), 0);
    EXPECT_EQ(ShellAndWait("", 0), 0);
    EXPECT_EQ(ShellAndWait(nullptr, 0), 0);

    // A quoted argument stays one word, and nothing is interpreted by a shell.
    QTemporaryDir folder;
    const std::string target = QFile::encodeName(folder.filePath("one file;two")).toStdString();
    EXPECT_NE(ShellAndWait(("touch \"" + target + "\"").c_str(), 0), 0);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("one file;two")));
    // Splitting the name at its space or semicolon would leave other files behind, so the count
    // matters as well as the name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    // The call returns only once the program has ended.
    const auto start = std::chrono::steady_clock::now();
    // The steady clock is unaffected by changes to the system time, so the interval measured is
    // real.
    EXPECT_NE(ShellAndWait("sleep 0.3", 0), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST(TamsilComponentRegistration, LoadsAndCallsTheEntry)
{
    EXPECT_EQ(RegisterFennicFactory("/no/such/library.so"), 1);
    EXPECT_EQ(RegisterFennicFactory(""), 1);
    EXPECT_EQ(RegisterFennicFactory(nullptr), 1);
    EXPECT_EQ(RegisterFennicFactory(TAMSIL_LIBRARY), 2);

    QTemporaryDir folder;
    const QByteArray mark = QFile::encodeName(folder.filePath("registered"));
    // The probe reads this variable when its entry is called, so it must be set before the
    // registration. The file it creates proves that the entry ran, which the return value alone
    // would not.
    qputenv("TAMSIL_PROBE_FILE", mark);
    EXPECT_EQ(RegisterFennicFactory(TAMSIL_PROBE_LIBRARY), 0);
    qunsetenv("TAMSIL_PROBE_FILE");
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("registered")));
}

TEST(TamsilEventPump, NothingToDoWithoutApplication)
{
    EXPECT_EQ(ZarnDoEvents(), 0);
}

TEST(TamsilDialogs, WithoutApplicationNothingIsChosenAndFilterHoldsNuls)
{
    // The bars are replaced by nulls in place, so the array must be writable. The text keeps its
    // 21 characters: 14 for the description, 5 for the pattern and 2 for the bars.
    char filter[] = "Zodoze (*.rud)|*.rud|";
    char buffer[64] = "start.rud";
    EXPECT_EQ(TamsilPromptForName("rud", filter, buffer, sizeof buffer, kTrue, "Save"), kFalse);
    // Both strings are built with explicit lengths, because a comparison of C strings would end at
    // the first null.
    EXPECT_EQ(std::string(filter, sizeof filter - 1), std::string("Zodoze (*.rud)\0*.rud\0", 21));
    EXPECT_STREQ(buffer, "start.rud");

    char face[32] = "Serif";
    Integer size = 10;
    EXPECT_EQ(TamsilChooseFont(face, &size), kFalse);
    EXPECT_STREQ(face, "Serif");
    EXPECT_EQ(size, 10);
    Long colour = 255;
    EXPECT_EQ(TamsilChooseColor(&colour), kFalse);
    EXPECT_EQ(colour, 255);
}

TEST(TamsilDevices, ColoursOfImages)
{
    // These colours hold red in the lowest byte, then green (255 x 256 = 65280), then blue (255 x
    // 65536 = 16711680). qRgb places red and blue the other way round, so the two forms cannot be
    // mixed.
    const Long red = 255, green = 65280, blue = 16711680;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixel(1, 1, qRgb(0, 0, 255));
    // The result is the width passed in, not a count of pixels: five pixels change here, yet it is
    // 2. The clipped call and the one without an image also return their argument.
    EXPECT_EQ(AffectSysColor(&image, 2, 3, red, green), 2);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(1, 2), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));  // another colour
    EXPECT_EQ(image.pixel(2, 0), qRgb(255, 0, 0));  // outside the width given
    // By now only the pixel at (1, 1) is blue, so it is the one this call turns red.
    EXPECT_EQ(AffectSysColor(&image, 100, 100, blue, red), 100);  // clipped to the image
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(AffectSysColor(nullptr, 5, 5, red, blue), 5);

    // An image without a palette reports 2^24 - 1, while the indexed formats report their palette
    // capacity: 2^8 = 256 and 2^1 = 2.
    EXPECT_EQ(GetDeviceNumColors(&image), 16777215);
    QImage indexed(2, 2, QImage::Format_Indexed8);
    EXPECT_EQ(GetDeviceNumColors(&indexed), 256);
    QImage mono(2, 2, QImage::Format_Mono);
    EXPECT_EQ(GetDeviceNumColors(&mono), 2);
    EXPECT_EQ(GetDeviceNumColors(nullptr), 0);
    EXPECT_EQ(GetListItemHeight(nullptr), 0);
}

// A valid TrueType file needs no more than its "name" table for this purpose.
QByteArray MinimalTrueType(const QByteArray& fullName)
{
    // TrueType stores numbers with the high byte first whatever the machine, so the bytes are
    // written one by one: 18 becomes 0x00 0x12.
    auto be16 = [](QByteArray& out, int v) { out.append(char(v >> 8)).append(char(v & 0xFF)); };
    auto be32 = [&](QByteArray& out, int v) { be16(out, v >> 16); be16(out, v & 0xFFFF); };
    QByteArray font;
    be32(font, 0x00010000);  // version
    be16(font, 1);           // one table
    // The search fields follow from the number of tables; for a single table they are 16, 0 and 0.
    be16(font, 16), be16(font, 0), be16(font, 0);
    font.append("name");
    be32(font, 0);   // checksum
    // The table follows the 12 bytes of the file header and the 16 bytes of its one directory
    // record, hence 28.
    be32(font, 28);  // offset of the table
    // The length covers the table's header of 6 bytes, one record of 12 and the name. For "Zodoze
    // Test", with 11 characters, that is 29, and the whole file has 57 bytes.
    be32(font, 6 + 12 + fullName.size());
    be16(font, 0), be16(font, 1), be16(font, 18);  // format, one record, strings at 18
    be16(font, 1), be16(font, 0), be16(font, 0), be16(font, 4);  // Macintosh full name
    // The length is in bytes, which equals the characters because this encoding uses one byte for
    // each. The offset counts from the start of the strings, not of the table.
    be16(font, int(fullName.size())), be16(font, 0);
    font.append(fullName);
    return font;
}

using TamsilFonts = IsolatedDesktop;

TEST_F(TamsilFonts, InstallCopiesTheFontForTheUser)
{
    WriteText("source/zodoze-test.ttf", MinimalTrueType("Zodoze Test"));
    char baseName[] = "zodoze-test.ttf";
    EXPECT_EQ(InstallTrueType(QFile::encodeName(Path("source/zodoze-test.ttf")).constData(), baseName), kTrue);
    // The caller's base name is turned to upper case in place, so it must be a writable array. The
    // installed file is still found under the lower-case name.
    EXPECT_STREQ(baseName, "ZODOZE-TEST.TTF");
    EXPECT_EQ(ReadText("data/fonts/zodoze-test.ttf"), MinimalTrueType("Zodoze Test"));
}

TEST_F(TamsilFonts, NotATrueTypeFileIsRefused)
{
    WriteText("source/broken.ttf", "not a font at all");
    char baseName[] = "broken.ttf";
    // Starting from kTrue shows that the refusal is really returned. The result leaves the lambda
    // by reference, because the capture hands back only the message.
    Boolean result = kTrue;
    const std::string message = MessageShownBy([&] {
        result = InstallTrueType(QFile::encodeName(Path("source/broken.ttf")).constData(), baseName);
    });
    EXPECT_EQ(result, kFalse);
    EXPECT_EQ(message, "Font Installation: Not a valid TrueType font file\n");
    EXPECT_FALSE(QFileInfo::exists(Path("data/fonts/broken.ttf")));
}

using TamsilFileTypes = IsolatedDesktop;

TEST_F(TamsilFileTypes, AssociationIsWrittenTheFreedesktopWay)
{
    // The key keeps its case in the file names but is lowered in the MIME type, where it follows
    // application/x-. The description must be escaped for XML, and the quoted "%1" becomes the
    // desktop entry's own %f.
    AssociateExtensions("ZodozeTest.File", "Zodoze test & file", "/bin/sh", "open", "\"%1\"", ".zzt");
    const QByteArray package = ReadText("data/mime/packages/ZodozeTest.File.xml");
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-zodozetest.file\">")) << package.constData();
    EXPECT_TRUE(package.contains("<comment>Zodoze test &amp; file</comment>")) << package.constData();
    EXPECT_TRUE(package.contains("<glob pattern=\"*.zzt\"/>")) << package.constData();
    const QByteArray entry = ReadText("data/applications/ZodozeTest.File.desktop");
    // The leading line break ties the match to the start of a line, so a longer key ending in Exec
    // would not satisfy it.
    EXPECT_TRUE(entry.contains("\nExec=\"/bin/sh\" %f\n")) << entry.constData();
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-zodozetest.file;\n")) << entry.constData();

    // The document's program is now found through them.
    WriteText("work/project.zzt", "data");
    char program[kTamsilPathCapacity] = {};
    // The lookup goes from the extension through the glob to the MIME type, then to the desktop
    // entry naming that type, and returns the program from its Exec line without quotes or
    // arguments.
    EXPECT_EQ(MyFindExecutable(QFile::encodeName(Path("work/project.zzt")).constData(), program), kTrue);
    EXPECT_STREQ(program, "/bin/sh");
}

TEST_F(TamsilFileTypes, NothingOrOnlyInsideTheDataFolder)
{
    AssociateExtensions(nullptr, "x", "/bin/sh", "open", "%1", ".zzt");
    AssociateExtensions("", "x", "/bin/sh", "open", "%1", ".zzt");
    // Even the data folder must be absent, so a null or empty key has to be turned away before any
    // folder is created.
    EXPECT_FALSE(QFileInfo::exists(Path("data")));
    // A key naming other folders still writes inside the user's data folder.
    AssociateExtensions("../../escape", "x", "", "", "", "zzt");
    // The slashes become hyphens and the leading dots are dropped, so ../../escape turns into the
    // plain file name -..-escape.
    EXPECT_TRUE(QFileInfo::exists(Path("data/mime/packages/-..-escape.xml")));
    EXPECT_FALSE(QFileInfo::exists(Path("data/applications")));  // no program: no entry
}

TEST_F(TamsilFileTypes, DefaultApplicationOfADocument)
{
    // The user's list names a desktop entry by its file name, and the entry itself is looked up in
    // the applications folder. Both files must exist before the query.
    WriteText("config/mimeapps.list", "[Default Applications]\ntext/plain=zodoze-viewer.desktop;\n");
    WriteText("data/applications/zodoze-viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=sh -c true %f\nIcon=viewer\n");
    WriteText("work/notes.txt", "text");
    char program[kTamsilPathCapacity] = {};
    EXPECT_EQ(MyFindExecutable(QFile::encodeName(Path("work/notes.txt")).constData(), program), kTrue);
    // The Exec line gives only sh, so the result is its full path as found through the search
    // path, without the arguments.
    EXPECT_EQ(QString::fromLocal8Bit(program), QStandardPaths::findExecutable("sh"));

    // The prefilled text shows that a failed lookup leaves the caller's buffer alone.
    char none[kTamsilPathCapacity] = "untouched";
    EXPECT_EQ(MyFindExecutable(QFile::encodeName(Path("work/missing.txt")).constData(), none), kFalse);
    EXPECT_STREQ(none, "untouched");
    // Without a GUI application there is no icon to give.
    EXPECT_EQ(GetDocumentIcon(QFile::encodeName(Path("work/notes.txt")).constData(), kTrue), nullptr);
}
