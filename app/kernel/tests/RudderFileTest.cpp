/*
 * Tests the reading and writing of rudder files, with the stored fixture projects and with
 * MiniFile, a small file whose lines are changed one at a time. A typical test writes bytes into
 * its own temporary folder, opens them into a TY_Rudder and compares the record with an expected
 * one or with a second reading. FakeUi collects the messages for the user, so it has to exist
 * before the call whose messages are checked. Refusals go through ExpectRefused, which also checks
 * that the project kept its content. The saving tests compare the bytes on disk before and after,
 * also for saves that fail.
 */
#include "FixtureProjects.h"
#include "core/tests/FakeUi.h"
#include "core/tests/FileSizeLimit.h"
#include "core/tests/PrivateDesktop.h"

#include "core/CodeTables.h"
#include "core/Globals.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"
#include "core/RudderFileFormat.h"
#include "kernel/ProjectOpening.h"
#include "kernel/ProjectRecompute.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace rudfile;

namespace {

// One fixed user and time for all saves. The stamp is passed in instead of being taken from the
// clock, so two writes of the same project can be compared byte for byte.
const FileStamp& TestStamp()
{
    static const FileStamp stamp{QStringLiteral("Tester"), QStringLiteral("Test yard"), QStringLiteral("tester"),
                                 QDateTime(QDate(2024, 3, 1), QTime(12, 30))};
    return stamp;
}

// A file that cannot be opened gives empty bytes, the same as an empty file. Tests that care about
// the difference ask QFile::exists as well.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// ASSERT_ macros return from the function they stand in, which is why this helper returns void. A
// failure here ends the helper and marks the test as failed, but the calling test runs on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Accepts both kinds of line end: "a\r\nb\n" splits at the line feeds into "a\r", "b" and an empty
// rest, and comes back as "a", "b". Line k of the file is element k - 1, which the checks on line
// numbers rely on.
std::vector<QByteArray> SplitLines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line);
    }
    // The empty piece after the final line feed is no line. One piece at most is dropped, so an
    // empty last line of the file itself is kept: "a\n\n" gives "a" and "".
    if (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

// The inverse of SplitLines for the first count lines, used to cut a file short. Each line gets CR
// LF, the last one too, so a cut falls between lines and not within one. A count beyond the end
// gives the whole file, and 0 gives no bytes.
QByteArray JoinLines(const std::vector<QByteArray>& lines, size_t count)
{
    QByteArray bytes;
    for (size_t k = 0; k < count && k < lines.size(); ++k)
        bytes += lines[k] + "\r\n";
    return bytes;
}

// Sorted by name, so a test that takes the first path gets the same fixture on each run.
QStringList FixturePaths()
{
    const QDir folder(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// A project that a refused file must leave exactly as it is.
TY_Rudder Sentinel()
{
    TY_Rudder project;
    // The defaults alone would not do: a reader that reset the project before refusing the file
    // would then go unnoticed. The name, the material and X set below make such a reset visible.
    NewRudderDefaults(project);
    SetText(project.ShipData.ShipName, u"Untouched project");
    project.ShipData.Materials->Add(kMatSteel);
    project.RudderData.X = 1.25f;
    return project;
}

// The number (from 1) of the first line of the bytes that is the text.
int LineNumberOf(const QByteArray& bytes, const std::string& text)
{
    // The comparison is exact, blanks and tabs included, and the first match wins. A test that
    // looks for a changed line therefore needs a text that stands nowhere earlier in the file. 0
    // means not found, as real line numbers start at 1.
    const std::vector<QByteArray> lines = SplitLines(bytes);
    const auto found = std::find(lines.begin(), lines.end(), QByteArray::fromStdString(text));
    return found == lines.end() ? 0 : int(found - lines.begin()) + 1;
}

// The lines of a file that are not comments: what a save must reproduce.
std::vector<QByteArray> DataLines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    // Comment lines are left out because the header block carries the user and time of the save,
    // which differ between the stored fixture and a file written with TestStamp.
    for (const QByteArray& line : SplitLines(bytes))
        if (!line.startsWith('*'))
            lines.push_back(line);
    return lines;
}

// Reading a file must be refused: result 0, the project unchanged, one
// message naming the file.
void ExpectRefused(const QString& path, const QString& reasonPart, const std::string& context)
{
    // The FakeUi is not passed to the reader, yet its boxes are examined afterwards, so it must be
    // alive before the file is opened.
    FakeUi ui;
    TY_Rudder project = Sentinel();
    EXPECT_EQ(OpenRudderFile(path, project), 0.0f) << context;
    // Compared with a newly built Sentinel, not with a copy of the project, so the check does not
    // depend on how TY_Rudder is copied.
    EXPECT_TRUE(project == Sentinel()) << context;
    // An assertion, not an expectation: the next lines index boxes[0], which must not happen when
    // no message came.
    ASSERT_EQ(ui.boxes.size(), 1u) << context;
    EXPECT_TRUE(ui.boxes[0].text.contains(path)) << context;
    EXPECT_TRUE(ui.boxes[0].text.contains(reasonPart)) << context << "\n" << qPrintable(ui.boxes[0].text);
}

// A small complete file whose lines the tests change one by one.
struct MiniFile {
    // The fields hold the lines as they stand in a file, one string per line. Values are parted by
    // tabs and blanks, a number may start with its decimal point, and a minus sign takes the place
    // of the leading blank. A test replaces a whole line, so it has to repeat the values it does
    // not change.
    std::string version = " .2 ";
    std::string rules = "-1 \t 0 ";
    // Starts with length 100, draught 5 and ahead speed 12; the tests on ranges change these by
    // position.
    std::string dimensions = " 100 \t 5 \t 12 \t 6 \t$";
    // The third value is the ice class, the sixth the code of the navigation range, the seventh
    // its X and the eighth the flag for more than 36 passengers, where -1 is true. The version
    // tests depend on these places.
    std::string notations = " 2 \t 1 \t 3 \t 2 \t 3 \t 1 \t 1.5 \t-1 ";
    // Yield stress, Young modulus and butt weld coefficient are the second, third and fourth
    // values. This is the only material of the file, so 1 is the one material number that names
    // something.
    std::string material = " 1 \t 235 \t 206000 \t-9999999 \t 400 ";
    std::string extent = " 5 \t 3 ";
    std::string types = " 6 \t 1 \t 1 \t 1 ";
    std::string propeller = " 0 \t 0 \t 3 \t 0 ";
    std::string bladeMaterial = " 1 \t 0 \t 0 ";
    // The first two values are the centroid of the zone. The contour written in Bytes runs from
    // (0, 0) to (2, 3) without stiffeners, so there is one zone and its centroid is (1, 1.5). A
    // test that changes the contour has to move this point as well, or the plate data will not
    // find their zone.
    std::vector<std::string> reinforcement = {" 1\t 1.5\t 5 \t 12 \t 3 \t 10 "};
    std::vector<std::string> sections = {" 0 "};
    // X, the material number and the two stock diameters come first; the last value, 3.2, is read
    // as ZCCMid from version 0.16 on.
    std::string stock = " 1 \t 1 \t .3 \t .25 \t 3.5 \t 5 \t 3.2 ";
    std::vector<std::string> shaft = {" .2 \t 1 \t 2 \t 3 "};
    // The levels ZMidHornLow and ZMidHornUp, then d and e. After it come the counts of horizontal
    // and vertical horn sections, both 0, and the index line, which is empty because there is no
    // section to order.
    std::vector<std::string> horn = {" 1 \t 2 \t 3 \t 4 ", "* HornSectH", " 0 ", "* HornSectV", " 0 ", ""};
    // Tests address these lines by position: element 3 is blade beam 1 with its inertia and its
    // link to a section, element 7 is the horn beam, and elements 8 to 11 are the four beams that
    // files below 0.0103 do not have.
    std::vector<std::string> dc = {" 0 \t 0 ",        " .3 \t 397608 \t-1 \t-1 ", " .25 \t 191748 \t-1 \t-1 ",
                                   " 1000 \t 0 \t 0 ", " 2000 \t 0 \t 0 ",        " .3 \t 500 \t .15 \t-1 ",
                                   " 2 \t 3000 \t 0 \t 0 ", " 1E+08 \t 0 \t 0 ",  " 3000 \t 0 \t 0 ",
                                   " 11 \t 0 \t 0 ",  " 12 \t 0 \t 0 ",          " 13 \t 0 \t 0 "};
    // Element 1 is the flange line, whose last two values are IsCircular and Welded, element 3 the
    // flange diameter and element 5 the bolts: material, diameter in millimetres and number.
    std::vector<std::string> coupling = {"*FLANGE:", " 1 \t 0 \t-1 \t-1 ", "*Flange Dia", " .5 ",
                                         "*BOLTS:",  " 1 \t 40 \t 1 ",     "-1 \t .1 \t 0 \t .1 \t 0 "};
    // The count, then one line of twelve values per pintle. The diameter is the first, dU = 160
    // the fifth, tS = 200 the sixth, the gudgeon material the tenth, and ti = 210 and lc = 220 the
    // last two. They all differ where an older version falls back from one to another, so a test
    // can tell which was taken.
    std::vector<std::string> pintles = {" 1 ", " 150 \t 1 \t 180 \t 2 \t 160 \t 200 \t 140 \t 100 \t 250 \t 1 \t 210  220 "};
    std::vector<std::string> extra;  // lines appended at the end

    // Puts the fields together in the order a complete file has. Called after the changes of a
    // test, as it reads the fields at that moment; calling it twice without a change between gives
    // the same bytes.
    QByteArray Bytes() const
    {
        std::vector<std::string> lines = {
            "------------------ ZODOZE ------------------", "*",
            "------------------ VERSION ------------------", version,
            "------------------ BASIC SHIP DATA ------------------", "*", "Mini", "Builder", "Job",
            rules, dimensions, notations, " 1 ", material,
            extent};
        // Each section gets a comment line under its header, so the reader has to skip one in
        // every section before it finds the first value.
        const auto section = [&](const char* name, const std::vector<std::string>& body) {
            lines.push_back(std::string("------------------ ") + name + " ------------------");
            lines.push_back("*");
            lines.insert(lines.end(), body.begin(), body.end());
        };
        section("ZODOZE MAIN", {types, propeller});
        // The last node repeats the first, (0, 0), which closes the contour. An open one could not
        // be told from a closed one by the reader unless the repetition were in the file.
        section("BLADE GEOMETRY", {bladeMaterial, " 0\t 0\t", " 2\t 0\t", " 2\t 3\t", " 0\t 3\t", " 0\t 0\t"});
        section("BLADE STIFFENING", {});
        section("BLADE REINFORCEMENT", reinforcement);
        section("BLADE SECTION DATA", sections);
        std::vector<std::string> stockLines = {stock, " .4 \t .3 \t .31 \t .26 \t 3 "};
        stockLines.insert(stockLines.end(), shaft.begin(), shaft.end());
        section("STOCK", stockLines);
        section("BLADE HORN SECTION DATA", horn);
        section("DIRECT CALCULATION", dc);
        section("COUPLING DATA", coupling);
        section("PINTLES DATA", pintles);
        // Appended behind the last section, so that a test can give a section a second time.
        lines.insert(lines.end(), extra.begin(), extra.end());
        QByteArray bytes;
        for (const std::string& line : lines)
            bytes += QByteArray::fromStdString(line) + "\r\n";
        return bytes;
    }
};

// Gives each test a folder of its own: GoogleTest builds a new object for every TEST_F, and
// QTemporaryDir removes its folder when that object goes. Tests can therefore use the same file
// names without meeting each other's files.
class RudderFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Replaces a file of the same name, so loops can write their variants over each other. The
    // path is returned to be passed on directly to the reader.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Path(name);
        WriteBytes(path, bytes);
        return path;
    }

    // Opens the bytes as a file; the version read (0 when refused).
    Single Open(const QByteArray& bytes, TY_Rudder& project) const
    {
        // The name is fixed, and the test on values out of range looks for open.rud in the
        // warning. A second call overwrites the bytes of the first, but not the record read from
        // them.
        return OpenRudderFile(Write(QStringLiteral("open.rud"), bytes), project);
    }

    // Permissions a test takes away inside this folder have to be given back before the test ends,
    // or the folder cannot be removed.
    QTemporaryDir folder_;
};

}  // namespace

// ---- The fixture projects

TEST_F(RudderFileTest, FixturesCoverTheRudderTypesAndRuleSets)
{
    const QStringList paths = FixturePaths();
    // The five rudder types looked for below need at least five fixtures, as a file holds one
    // type. It also keeps an empty or wrong data folder from passing the loop without a check.
    ASSERT_GE(paths.size(), 5);
    std::vector<Long> types;
    bool ice = false, inland = false, yacht = false;
    for (const QString& path : paths) {
        FakeUi ui;
        TY_Rudder project;
        // The reader answers with the version of the file, which is above 0 for a file it accepts;
        // 0 means refused.
        ASSERT_GT(OpenRudderFile(path, project), 0.0f) << qPrintable(path);
        // A coherent blade: closed, crossing the stock axis as its type says.
        EXPECT_TRUE(ui.errorList.isEmpty()) << qPrintable(path) << qPrintable(ui.errorList.join('\n'));
        const TY_RudderData& r = project.RudderData;
        EXPECT_EQ(r.IsBladeClosed, kTrue) << qPrintable(path);
        EXPECT_GT(project.ShipData.Materials.Count(), 0) << qPrintable(path);
        EXPECT_GT(r.Blade.Sections.UBound(), 1) << qPrintable(path);
        EXPECT_GT(r.DSto(1), 0) << qPrintable(path);
        EXPECT_GT(r.ZMid(1), 0) << qPrintable(path);
        // Every zone found its plate data by centroid, also the zones whose
        // centroid lies outside them.
        ASSERT_GT(r.Blade.Plates.UBound(), 0) << qPrintable(path);
        // A zone that found no data line would keep a thickness of 0, so a positive Thick1 on
        // every plate shows that each zone was matched.
        for (const TY_Plate& plate : r.Blade.Plates)
            EXPECT_GT(plate.Thick1, 0) << qPrintable(path) << " zone at " << plate.CG.u << ", " << plate.CG.v;
        types.push_back(r.eRudderType);
        // The flags gather over all fixtures: one file with an ice class, one under rule set 1 and
        // one under rule set 3 are enough, and one file may serve for several.
        ice = ice || project.ShipData.IceClass != 0;
        inland = inland || project.ShipData.RuleSet == 1;
        yacht = yacht || project.ShipData.RuleSet == 3;
    }
    for (Long type : {2, 4, 6, 7, 11})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << "rudder type " << type;
    EXPECT_TRUE(ice);
    EXPECT_TRUE(inland);
    EXPECT_TRUE(yacht);
}

// Read, write, read again: the same record, and the second write gives the
// same bytes as the first. The fixture itself is such a written file.
TEST_F(RudderFileTest, FixturesReadWriteAndReadBackUnchanged)
{
    for (const QString& path : FixturePaths()) {
        FakeUi ui;
        const QByteArray fixture = ReadBytes(path);
        TY_Rudder first;
        ASSERT_GT(OpenRudderFile(path, first), 0.0f) << qPrintable(path);
        // The existing bytes are passed in because the header block of the file is carried over.
        // Only what follows from the project is written anew, and nothing on disk is touched.
        const QByteArray written = RudderFileContent(fixture, first, TestStamp());
        EXPECT_EQ(DataLines(written), DataLines(fixture)) << qPrintable(path);

        TY_Rudder second;
        ASSERT_GT(OpenRudderFile(Write(QStringLiteral("copy.rud"), written), second), 0.0f);
        EXPECT_TRUE(first == second) << qPrintable(path);
        // The text just written serves as the old content here. Equal bytes show that the header
        // block is not added a second time and that no number drifts when it is read and written
        // again.
        EXPECT_EQ(RudderFileContent(written, second, TestStamp()), written) << qPrintable(path);
    }
}

// The files in tests/data hold the projects the generator builds.
TEST_F(RudderFileTest, FixturesAreUpToDate)
{
    std::vector<FixtureProject> projects = AllFixtureProjects();
    // The equal counts catch a stored file that no project of the generator stands for. The loop
    // covers the other direction, as it opens one stored file for each project.
    ASSERT_EQ(int(projects.size()), FixturePaths().size());
    for (FixtureProject& fixture : projects) {
        FakeUi ui;
        QString path = Path(fixture.fileName);
        ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
        ASSERT_TRUE(SaveRudderFile(path, fixture.project, kFalse, TestStamp()));
        // Both records pass through the reader before they are compared, so data derived on
        // opening are present on both sides. The later comparison with fixture.project then shows
        // that the way through the file changed nothing.
        TY_Rudder built, stored;
        ASSERT_GT(OpenRudderFile(path, built), 0.0f);
        ASSERT_GT(OpenRudderFile(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(fixture.fileName), stored), 0.0f)
            << qPrintable(fixture.fileName) << ": run datafile_fixtures to write it";
        EXPECT_TRUE(built == stored) << qPrintable(fixture.fileName) << ": run datafile_fixtures to update it";
        // The numbers of the projects are written exactly: nothing is lost.
        EXPECT_TRUE(built == fixture.project) << qPrintable(fixture.fileName);
    }
}

// ---- Older data versions

TEST_F(RudderFileTest, OlderDataVersionsAreConverted)
{
    // change edits the lines of a fresh MiniFile, check looks at the record read from it. A row
    // sets the version and, where the older layout differs, the lines that have to be written in
    // that layout.
    struct Case {
        const char* name;
        std::function<void(MiniFile&)> change;
        std::function<void(const TY_Rudder&)> check;
    };
    // For rows where the version is the only change. The lambda keeps the pointer, not a copy of
    // the text, which holds because it is called with string literals.
    const auto version = [](const char* text) { return [text](MiniFile& f) { f.version = text; }; };
    // Switches the coupling from flange to cone: the second value of the type line becomes 2 and
    // the coupling lines are replaced. The cone line has fifteen values, with Ts = 280 as the
    // fifth, ti = 260 as the fourteenth and lc = 250 as the last, so each fallback gives a number
    // of its own.
    const auto cone = [](MiniFile& f) {
        f.types = " 6 \t 2 \t 1 \t 1 ";
        f.coupling = {"*CONE:", "*iMAt ...",
                      " 1 \t-1 \t 300 \t 50 \t 280 \t 270 \t 200 \t 300 \t 450 \t 0 \t 0 \t 0 \t 1 \t 260  250 "};
    };
    // The rows go down through the versions, and each changed format is tried on both sides of its
    // limit, for example .18 and .17 for ti of the pintle. To move a limit in the reader means to
    // change the rows on both sides of it.
    const Case cases[] = {
        {"0.2 takes the range and the flag as they stand", version(" .2 "),
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.ShipData.INRange, 1);
             // The code 1 and the X of 1.5 are the sixth and seventh values of the notations line,
             // taken over unchanged.
             EXPECT_EQ(p.ShipData.INXRange, 1.5f);
             EXPECT_EQ(p.ShipData.MoreThan36Pax, kTrue);
             EXPECT_EQ(p.ShipData.IceClass, 3);
             EXPECT_EQ(p.RudderData.ZCCMid, 3.2f);
             EXPECT_EQ(p.RudderData.Horn.ZMidHornUp, 2.0f);
             EXPECT_EQ(p.RudderData.DC.Jth.Value, 13.0f);
             EXPECT_EQ(p.RudderData.Pintle(1).PintleDia, 150.0f);
             EXPECT_EQ(p.RudderData.Pintle(1).ti, 210.0f);
             EXPECT_EQ(p.RudderData.Pintle(1).lc, 220.0f);
         }},
        {"a version above 0.2 reads like 0.2", version(" .3 "),
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.ShipData.INRange, 1);
             EXPECT_EQ(p.RudderData.Pintle(1).lc, 220.0f);
         }},
        {"below 0.2 the old range code 1 gives IN and 0.3",
         [](MiniFile& f) { f.version = " .19 "; },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.ShipData.INRange, 0);
             // The line still holds 1.5, but the old code 1 has a fixed X of 0.3, so the value in
             // the file is not used.
             EXPECT_EQ(p.ShipData.INXRange, 0.3f);
             EXPECT_EQ(p.ShipData.MoreThan36Pax, kTrue);  // from 0.19 on
             EXPECT_EQ(p.RudderData.Pintle(1).ti, 210.0f);
             EXPECT_EQ(p.RudderData.Pintle(1).lc, 200.0f);  // tS before 0.2
         }},
        {"below 0.2 the old range code 0 gives IN and 0.3",
         [](MiniFile& f) {
             f.version = " .18 ";
             f.notations = " 2 \t 1 \t 3 \t 2 \t 3 \t 0 \t 1.5 \t-1 ";
         },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.ShipData.INRange, 0);
             EXPECT_EQ(p.ShipData.INXRange, 0.3f);
             EXPECT_EQ(p.ShipData.MoreThan36Pax, kFalse);  // before 0.19
             EXPECT_EQ(p.RudderData.Pintle(1).ti, 210.0f);  // from 0.18 on
         }},
        {"below 0.2 the old range code 2 gives IN(X) with its value",
         [](MiniFile& f) {
             f.version = " .17 ";
             f.notations = " 2 \t 1 \t 3 \t 2 \t 3 \t 2 \t 1.5 \t-1 ";
         },
         [](const TY_Rudder& p) {
             // The old code 2 becomes the new code 1, and only here does X come from the file.
             // Codes 0 and 1 both became 0, so the new code alone does not tell the old one.
             EXPECT_EQ(p.ShipData.INRange, 1);
             EXPECT_EQ(p.ShipData.INXRange, 1.5f);
             EXPECT_EQ(p.RudderData.Pintle(1).ti, 200.0f);  // tS before 0.18
             EXPECT_EQ(p.RudderData.ZCCMid, 3.2f);          // from 0.16 on
         }},
        {"below 0.2 any other old range code gives 0 and 0",
         [](MiniFile& f) {
             f.version = " .15 ";
             f.notations = " 2 \t 1 \t 3 \t 2 \t 3 \t 3 \t 1.5 \t-1 ";
         },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.ShipData.INRange, 0);
             // An old code of 3 has no meaning to convert, so both the code and X become 0, though
             // the line holds 3 and 1.5.
             EXPECT_EQ(p.ShipData.INXRange, 0.0f);
             EXPECT_EQ(p.RudderData.ZCCMid, 0.0f);  // before 0.16
             EXPECT_EQ(p.RudderData.Pintle(1).PintleDia, 150.0f);  // from 0.15 on
         }},
        {"from 0.15 a zero pintle diameter becomes dU",
         [](MiniFile& f) {
             // The leading 0 stands for a diameter not given. The fifth value, dU = 160, takes its
             // place, although the version is the current one.
             f.pintles[1] = " 0 \t 1 \t 180 \t 2 \t 160 \t 200 \t 140 \t 100 \t 250 \t 1 \t 210  220 ";
         },
         [](const TY_Rudder& p) { EXPECT_EQ(p.RudderData.Pintle(1).PintleDia, 160.0f); }},
        {"below 0.15 the pintle diameter is dU", version(" .14 "),
         [](const TY_Rudder& p) { EXPECT_EQ(p.RudderData.Pintle(1).PintleDia, 160.0f); }},
        {"0.1 keeps rudder type 8",
         [](MiniFile& f) {
             // Exactly at the limit: type 8 stays from 0.1 on and turns into 7 at .09 in the next
             // row.
             f.version = " .1 ";
             f.types = " 8 \t 1 \t 1 \t 1 ";
         },
         [](const TY_Rudder& p) { EXPECT_EQ(p.RudderData.eRudderType, 8); }},
        {"below 0.1 rudder type 8 becomes 7",
         [](MiniFile& f) {
             f.version = " .09 ";
             f.types = " 8 \t 1 \t 1 \t 1 ";
         },
         [](const TY_Rudder& p) { EXPECT_EQ(p.RudderData.eRudderType, 7); }},
        {"0.0104 has the upper horn level", version(" .0104 "),
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.RudderData.Horn.ZMidHornUp, 2.0f);
             EXPECT_EQ(p.RudderData.Horn.d, 3.0f);
         }},
        {"up to 0.0103 the horn line has no upper level, and the last four beams exist",
         [](MiniFile& f) {
             f.version = " .0103 ";
             // Three values instead of four: without the upper level, d and e move up one place.
             // Read in the new layout, the 3 would land in ZMidHornUp.
             f.horn[0] = " 1 \t 3 \t 4 ";
         },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.RudderData.Horn.ZMidHornLow, 1.0f);
             EXPECT_EQ(p.RudderData.Horn.ZMidHornUp, 0.0f);
             EXPECT_EQ(p.RudderData.Horn.d, 3.0f);
             EXPECT_EQ(p.RudderData.Horn.e, 4.0f);
             EXPECT_EQ(p.RudderData.DC.BBlad(3).Inertia, 3000.0f);
             EXPECT_EQ(p.RudderData.DC.J1h.Value, 11.0f);
         }},
        {"below 0.0103 the last four beams are absent",
         [](MiniFile& f) {
             f.version = " .0102 ";
             // Keeps elements 0 to 7, up to the horn beam. The four lines of the last beams are
             // dropped, as an older file does not hold them, and a reader that asked for them
             // would run into the next section header.
             f.dc.resize(8);
         },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.RudderData.DC.HornBeam.Value, 1e8f);
             EXPECT_EQ(p.RudderData.DC.BBlad(3).Inertia, 0.0f);
             EXPECT_EQ(p.RudderData.DC.Jth.Value, 0.0f);
             EXPECT_EQ(p.RudderData.Blade.Plates(1).ReinfType1, 5);  // from 0.0102 on
         }},
        {"below 0.0102 the reinforcement codes are the old ones",
         [](MiniFile& f) { f.version = " .0101 "; },
         [](const TY_Rudder& p) {
             // Asserted first because plate 1 is indexed next. The rectangle without stiffeners is
             // one zone, so there has to be exactly one plate.
             ASSERT_EQ(p.RudderData.Blade.Plates.UBound(), 1);
             EXPECT_EQ(p.RudderData.Blade.Plates(1).ReinfType1, 4);  // 5 was 4
             EXPECT_EQ(p.RudderData.Blade.Plates(1).Thick1, 12.0f);
             EXPECT_EQ(p.RudderData.Blade.Plates(1).ReinfType2, 0);  // 3 was 0
         }},
        {"0.0100 keeps ice class 5", [](MiniFile& f) {
             f.version = " .01 ";
             f.notations = " 2 \t 1 \t 5 \t 2 \t 3 \t 1 \t 1.5 \t-1 ";
         },
         [](const TY_Rudder& p) { EXPECT_EQ(p.ShipData.IceClass, 5); }},
        {"up to 0.0099 ice class 5 becomes 4, and the flange has Welded",
         [](MiniFile& f) {
             f.version = " .0099 ";
             f.notations = " 2 \t 1 \t 5 \t 2 \t 3 \t 1 \t 1.5 \t-1 ";
         },
         [](const TY_Rudder& p) {
             // The 5 in the file is mapped to 4 up to this version only; the row before, with .01,
             // keeps it.
             EXPECT_EQ(p.ShipData.IceClass, 4);
             EXPECT_EQ(p.RudderData.Coupling.Flange.Welded, kTrue);
             EXPECT_EQ(p.RudderData.Coupling.Flange.Bolts.DiaB, 40.0f);
         }},
        {"below 0.0097 the flange has no Welded and the bolt diameter is in metres",
         [](MiniFile& f) {
             f.version = " .0096 ";
             // The flange line is one value shorter. The last -1 is now IsCircular and not Welded,
             // which is why the check below wants the first true and the second false.
             f.coupling[1] = " 1 \t 0 \t-1 ";
             f.coupling[5] = " 1 \t .04 \t 1 ";
         },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.RudderData.Coupling.Flange.Welded, kFalse);
             EXPECT_EQ(p.RudderData.Coupling.Flange.IsCircular, kTrue);
             EXPECT_EQ(p.RudderData.Coupling.Flange.FlangeDia, 0.5f);
             // The .04 m of the file is converted to millimetres. 0.04 has no exact binary form,
             // so the product may miss 40 in the last digit, and an exact comparison would be too
             // strict here.
             EXPECT_FLOAT_EQ(p.RudderData.Coupling.Flange.Bolts.DiaB, 40.0f);
             EXPECT_EQ(p.RudderData.Coupling.Flange.Bolts.BoltsNb, 1);
         }},
        {"a cone of 0.2 takes ti and lc as they stand",
         [&](MiniFile& f) { cone(f); },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.RudderData.Coupling.Cone.ti, 260.0f);
             EXPECT_EQ(p.RudderData.Coupling.Cone.lc, 250.0f);
             EXPECT_EQ(p.RudderData.Coupling.Cone.iKeyMat, 1);
         }},
        {"a cone of 0.17 under the steel rules has ti, lc is Ts",
         [&](MiniFile& f) {
             cone(f);
             f.version = " .17 ";
         },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.RudderData.Coupling.Cone.ti, 260.0f);
             // lc is 280, the fifth value of the line, and not the 250 at its end: for lc the
             // change came with 0.2, for ti earlier.
             EXPECT_EQ(p.RudderData.Coupling.Cone.lc, 280.0f);
         }},
        {"a cone of 0.17 under the inland rules has no ti",
         [&](MiniFile& f) {
             cone(f);
             f.version = " .17 ";
             // Rule set 1 is the second value of the line. The cone is the same as in the row
             // before, so the different ti comes from the rules alone: 280 from Ts instead of 260.
             f.rules = "-1 \t 1 ";
         },
         [](const TY_Rudder& p) {
             EXPECT_EQ(p.ShipData.RuleSet, 1);
             EXPECT_EQ(p.RudderData.Coupling.Cone.ti, 280.0f);
         }},
        {"a cone of 0.16 under the steel rules has no ti",
         [&](MiniFile& f) {
             cone(f);
             f.version = " .16 ";
         },
         [](const TY_Rudder& p) { EXPECT_EQ(p.RudderData.Coupling.Cone.ti, 280.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new file, interface and project for each row. Values left over from an earlier row
        // could otherwise hide a line that was not read.
        MiniFile file;
        c.change(file);
        FakeUi ui;
        TY_Rudder project;
        ASSERT_GT(Open(file.Bytes(), project), 0.0f) << (ui.boxes.empty() ? "" : qPrintable(ui.boxes[0].text));
        c.check(project);
    }
}

// ---- What a reader must not lose

TEST_F(RudderFileTest, TextsShaftAndLinksSurviveASave)
{
    FakeUi ui;
    // value(0) gives an empty string when there is no fixture, and the assertion below then fails
    // instead of the index running out of bounds.
    const QString source = FixturePaths().value(0);
    TY_Rudder project;
    ASSERT_GT(OpenRudderFile(source, project), 0.0f);
    // The texts are chosen to look like other kinds of line: one starting with "*" like a comment,
    // one starting with dashes like a section header, and an empty one. Taken for what they look
    // like, they would shift the lines that follow or vanish.
    SetText(project.ShipData.ShipName, u"*Star of the Sea");
    SetText(project.ShipData.Builder, u"------ Yard ------");
    SetText(project.ShipData.JobDescription, u"");
    SetText(project.RudderData.Blade.Sections(1).Name, u"* first section");
    // Four different values, so that two of them exchanged on the way through the file would be
    // noticed.
    project.RudderData.Shaft = {0.35f, 1.2f, 0.8f, 2.5f};

    QString path = Path(QStringLiteral("texts.rud"));
    ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
    ASSERT_TRUE(SaveRudderFile(path, project, kFalse, TestStamp()));
    TY_Rudder back;
    ASSERT_GT(OpenRudderFile(path, back), 0.0f);
    EXPECT_EQ(TextOf(back.ShipData.ShipName), u"*Star of the Sea");
    EXPECT_EQ(TextOf(back.ShipData.Builder), u"------ Yard ------");
    EXPECT_EQ(TextOf(back.ShipData.JobDescription), u"");
    EXPECT_EQ(TextOf(back.RudderData.Blade.Sections(1).Name), u"* first section");
    EXPECT_TRUE(back.RudderData.Shaft == project.RudderData.Shaft);
    EXPECT_TRUE(back == project);
}

// The stored plate data find their zones by centroid whatever the order of
// the lines.
TEST_F(RudderFileTest, PlateDataFollowTheirZonesByCentroid)
{
    for (const QString& path : FixturePaths()) {
        FakeUi ui;
        TY_Rudder original;
        ASSERT_GT(OpenRudderFile(path, original), 0.0f);
        std::vector<QByteArray> lines = SplitLines(ReadBytes(path));
        // Found by the exact text of the header, so the iterators below stay within this one
        // section. They point into lines, which must not grow or shrink before the reversal is
        // done.
        const auto header = std::find(lines.begin(), lines.end(),
                                      QByteArray("------------------ BLADE REINFORCEMENT ------------------"));
        ASSERT_NE(header, lines.end());
        auto first = header + 3;  // header, "*", key line
        // The plate lines have no count: the section ends where the next header starts.
        auto last = std::find_if(first, lines.end(), [](const QByteArray& l) { return l.startsWith("------"); });
        // Turns the order of the data lines round and leaves everything else in place. A reader
        // that gave the first line to the first zone would now mix up the plates of any blade with
        // several different zones.
        std::reverse(first, last);
        TY_Rudder reordered;
        ASSERT_GT(Open(JoinLines(lines, lines.size()), reordered), 0.0f);
        // The plates stand in the order of the zones, which follows from the geometry, so the
        // lists have to agree element by element and not only as sets.
        EXPECT_TRUE(reordered.RudderData.Blade.Plates == original.RudderData.Blade.Plates) << qPrintable(path);
    }
}

// Comment lines may stand anywhere, also between the lines of a count or
// before a text; sections may come in any order.
TEST_F(RudderFileTest, CommentsAndSectionOrderDoNotMatter)
{
    for (const QString& path : FixturePaths()) {
        FakeUi ui;
        TY_Rudder original;
        ASSERT_GT(OpenRudderFile(path, original), 0.0f);
        const std::vector<QByteArray> lines = SplitLines(ReadBytes(path));

        std::vector<QByteArray> commented;
        for (const QByteArray& line : lines) {
            commented.push_back(line);
            // The remark follows every line that is no header, so one also stands between a count
            // and its items and right behind a text.
            if (!line.startsWith("------"))
                commented.push_back("*   a remark of the user");
        }
        TY_Rudder withComments;
        ASSERT_GT(Open(JoinLines(commented, commented.size()), withComments), 0.0f) << qPrintable(path);
        EXPECT_TRUE(withComments == original) << qPrintable(path);

        // BLADE REINFORCEMENT and STOCK moved to the end of the file.
        std::vector<QByteArray> reordered, moved;
        // Set anew at each header and kept until the next one, so a section moves together with
        // all its lines. " STOCK " is searched with its blanks, to match the word as it stands
        // alone in the header.
        bool moving = false;
        for (const QByteArray& line : lines) {
            if (line.startsWith("------"))
                moving = line.contains("BLADE REINFORCEMENT") || line.contains(" STOCK ");
            (moving ? moved : reordered).push_back(line);
        }
        // The moved sections keep their order among themselves. The reinforcement is now read last
        // but one, long after the geometry it belongs to, and must still reach its zones.
        reordered.insert(reordered.end(), moved.begin(), moved.end());
        TY_Rudder movedRecord;
        ASSERT_GT(Open(JoinLines(reordered, reordered.size()), movedRecord), 0.0f) << qPrintable(path);
        EXPECT_TRUE(movedRecord == original) << qPrintable(path);
    }
}

// A material number beyond the project's materials would be taken as no
// material without a word: it is kept as read, so that the user sees which
// part named which material, and named in the warning on values out of range.
TEST_F(RudderFileTest, AMaterialNumberThatNamesNoMaterialIsKeptWithAWarning)
{
    MiniFile file;
    file.types = " 2 \t 1 \t 1 \t 1 ";  // a rudder with a pintle
    // The second value is the material number: 3, while the file has one material. The bolts get 2
    // and the gudgeon 4, so each warning can be told by its number.
    file.stock = " 1 \t 3 \t .3 \t .25 \t 3.5 \t 5 \t 3.2 ";
    file.coupling[5] = " 2 \t 40 \t 1 ";
    file.pintles[1] = " 150 \t 1 \t 180 \t 2 \t 160 \t 200 \t 140 \t 100 \t 250 \t 4 \t 210  220 ";
    const QByteArray bytes = file.Bytes();
    FakeUi ui;
    TY_Rudder project;
    ASSERT_GT(Open(bytes, project), 0.0f);
    const TY_RudderData& r = project.RudderData;
    EXPECT_EQ(r.iMat, 3);
    EXPECT_EQ(r.Coupling.Flange.Bolts.iMat, 2);
    EXPECT_EQ(r.Pintle(1).GudgeonMat, 4);
    // The flange and the pintle itself name material 1, which exists. They show that valid numbers
    // on the same lines or beside them are left alone.
    EXPECT_EQ(r.Coupling.Flange.iMat, 1);
    EXPECT_EQ(r.Pintle(1).PintleMat, 1);
    // Three wrong numbers give one box: the warnings are gathered and shown together.
    ASSERT_EQ(ui.boxes.size(), 1u);
    const QString& text = ui.boxes[0].text;
    const QString range = QStringLiteral(", not in its list: 1");
    // The line number is worked out from the bytes and not written down here, so the test still
    // holds when lines are added to MiniFile further up.
    EXPECT_TRUE(text.contains(QStringLiteral("line %1: Material of stock = 3").arg(LineNumberOf(bytes, file.stock))
                              + range))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("line %1: Material of the bolts = 2")
                                  .arg(LineNumberOf(bytes, file.coupling[5]))
                              + range))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("line %1: Coupling's massive part (gudgeon) material of pintle 1 = 4")
                                  .arg(LineNumberOf(bytes, file.pintles[1]))
                              + range))
        << qPrintable(text);
}

// A value outside the range its form takes is kept as the file holds it:
// the file opens, and one warning names the value with its line, field and
// range. Under the rules and rudder type that do not use it, a value is
// kept without a word.
TEST_F(RudderFileTest, ValuesOutOfRangeAreKeptWithAWarning)
{
    // changedLine gives the text of the line that the warning has to point to, and value reads the
    // field from the record, where expected must stand unaltered. An empty warning means that no
    // message at all may appear.
    struct Case {
        const char* name;
        std::function<void(MiniFile&)> change;
        std::function<std::string(const MiniFile&)> changedLine;
        std::function<double(const TY_Rudder&)> value;
        double expected;
        const char* warning;  // what the warning says after "line n: "; empty for none
    };
    const auto dimensions = [](const MiniFile& f) { return f.dimensions; };
    const auto stock = [](const MiniFile& f) { return f.stock; };
    const auto material = [](const MiniFile& f) { return f.material; };
    const auto notations = [](const MiniFile& f) { return f.notations; };
    const auto propeller = [](const MiniFile& f) { return f.propeller; };
    const auto pintleLine = [](const MiniFile& f) { return f.pintles[1]; };
    const auto pintleDiameter = [](const TY_Rudder& p) { return double(p.RudderData.Pintle(1).PintleDia); };
    // Most rows change one value of one line. Rows in pairs keep the value and change the rules,
    // the material, the profile or the rudder type, to show that the warning depends on whether
    // the value is used.
    const Case cases[] = {
        {"negative draught", [](MiniFile& f) { f.dimensions = " 100 \t-5 \t 12 \t 6 \t$"; }, dimensions,
         [](const TY_Rudder& p) { return p.ShipData.Draught; }, -5, "Draught = -5, outside its range: above 0 and at most 100 m"},
        {"stock diameter of kilometres", [](MiniFile& f) { f.stock = " 1 \t 1 \t 3000 \t .25 \t 3.5 \t 5 \t 3.2 "; },
         stock, [](const TY_Rudder& p) { return p.RudderData.DSto(1); }, 3000,
         "Stock diameter at Z1 = 3 000, outside its range: above 0 and at most 5 m"},
        {"stock diameter in millimetres", [](MiniFile& f) { f.stock = " 1 \t 1 \t .3 \t 250 \t 3.5 \t 5 \t 3.2 "; },
         stock, [](const TY_Rudder& p) { return p.RudderData.DSto(2); }, 250,
         "Stock diameter at Z2 = 250, outside its range: above 0 and at most 5 m"},
        {"Young modulus in kN/mm2", [](MiniFile& f) { f.material = " 3 \t 100 \t 70 \t .4 \t 400 "; }, material,
         [](const TY_Rudder& p) { return p.ShipData.Materials.Item(1)->Young(); }, 70,
         "Young Modulus of material 1 = 70, outside its range: from 1 000 to 500 000 N/mm2"},
        {"yield stress with a digit too many",
         [](MiniFile& f) { f.material = " 1 \t 2350 \t 206000 \t-9999999 \t 400 "; }, material,
         [](const TY_Rudder& p) { return p.ShipData.Materials.Item(1)->Yield(); }, 2350,
         "Yield Stress of material 1 = 2 350, outside its range: above 0 and at most 2 000 N/mm2"},
        {"butt weld coefficient above 1", [](MiniFile& f) { f.material = " 3 \t 100 \t 70000 \t 4 \t 400 "; },
         material, [](const TY_Rudder& p) { return p.ShipData.Materials.Item(1)->BWCoef(); }, 4,
         "Butt Weld Coefficient of material 1 = 4, outside its range: above 0 and at most 1"},
        {"butt weld coefficient above 1 of a steel, which does not use it",
         [](MiniFile& f) { f.material = " 1 \t 235 \t 206000 \t 4 \t 400 "; }, material,
         [](const TY_Rudder& p) { return p.ShipData.Materials.Item(1)->BWCoef(); }, 4, ""},
        {"web thicker than any ship",
         [](MiniFile& f) {
             // One section with one web, written out in full because MiniFile has none. 1E+38
             // still fits into a Single, so it is a value out of range and not one that makes the
             // file unreadable, as 1e39 would be.
             f.sections = {" 1 ", "S1", " 2 \t 1 ", " 2 ", " 0 \t 0 ", " 1 \t .1 ",
                           " 10 \t 0 ", " 1 ", " .5 \t 1E+38 \t 0 "};
         },
         [](const MiniFile&) { return std::string(" .5 \t 1E+38 \t 0 "); },
         [](const TY_Rudder& p) { return p.RudderData.Blade.Sections(1).WebThick(1); }, double(1E+38f),
         "Thickness of web 1 of blade section S 1 = 1E+38, outside its range: from 0 to 10 000 mm"},
        {"ship of a kilometre", [](MiniFile& f) { f.dimensions = " 1000 \t 5 \t 12 \t 6 \t$"; }, dimensions,
         [](const TY_Rudder& p) { return p.ShipData.Length; }, 1000, "Length = 1 000, outside its range: above 0 and at most 500 m"},
        {"speed of 1E30 knots", [](MiniFile& f) { f.dimensions = " 100 \t 5 \t 1E+30 \t 6 \t$"; }, dimensions,
         [](const TY_Rudder& p) { return p.ShipData.AhSpeed; }, double(1E+30f),
         "Maximum ahead service speed = 1E+30, outside its range: from 0 to 100 knots"},
        {"graphical height of 1E30", [](MiniFile& f) { f.extent = " 1E+30 \t 3 "; },
         [](const MiniFile& f) { return f.extent; }, [](const TY_Rudder& p) { return p.ShipData.GrHeight; },
         double(1E+30f), "Height of the graphical bounds = 1E+30, outside its range: from 0 to 1 000 m"},
        {"inland X of 3 m",
         [](MiniFile& f) {
             // Rule set 1 puts the X of 3 to use, so it is checked against 0.3 to 2 m. The next
             // row leaves the steel rules in place and the same 3 passes without a word.
             f.rules = "-1 \t 1 ";
             f.notations = " 2 \t 1 \t 3 \t 2 \t 3 \t 1 \t 3 \t-1 ";
         },
         notations, [](const TY_Rudder& p) { return p.ShipData.INXRange; }, 3,
         "X of the navigation range IN(X) = 3, outside its range: from 0.3 to 2 m"},
        {"inland X of 3 m under the steel rules",
         [](MiniFile& f) { f.notations = " 2 \t 1 \t 3 \t 2 \t 3 \t 1 \t 3 \t-1 "; }, notations,
         [](const TY_Rudder& p) { return p.ShipData.INXRange; }, 3, ""},
        {"r2 of 50 typed",
         [](MiniFile& f) {
             // The last value of the type line and the second of the propeller line change
             // together, so that r2 is one typed by the user. With the usual profile the same 50
             // is kept in silence.
             f.types = " 6 \t 1 \t 1 \t 7 ";
             f.propeller = " 50 \t 1 \t 3 \t 0 ";
         },
         propeller, [](const TY_Rudder& p) { return p.RudderData.R2Ahead; }, 50, "r2 (ahead) = 50, outside its range: from 0 to 10"},
        {"r2 of 50 of a profile with its own", [](MiniFile& f) { f.propeller = " 50 \t 0 \t 3 \t 0 "; }, propeller,
         [](const TY_Rudder& p) { return p.RudderData.R2Ahead; }, 50, ""},
        {"negative horn area", [](MiniFile& f) { f.propeller = " 0 \t 0 \t 3 \t-2 "; }, propeller,
         [](const TY_Rudder& p) { return p.RudderData.AreaHP; }, -2,
         "Area of rudder post or rudder horn = -2, outside its range: from 0 to 1 000 m2"},
        {"negative pintle diameter",
         [](MiniFile& f) {
             // Rudder type 2 has a pintle, so the negative diameter is reported. The last row has
             // the same pintle line under type 6 and expects no message.
             f.types = " 2 \t 1 \t 1 \t 1 ";
             f.pintles[1] = "-150 \t 1 \t 180 \t 2 \t 160 \t 200 \t 140 \t 100 \t 250 \t 1 \t 210  220 ";
         },
         pintleLine, pintleDiameter, -150, "dU of pintle 1, its contact diameter = -150, outside its range: from 0 to 10 000 mm"},
        {"a pintle of a rudder without pintles",
         [](MiniFile& f) {
             f.pintles[1] = "-150 \t 1 \t 180 \t 2 \t 160 \t 200 \t 140 \t 100 \t 250 \t 1 \t 210  220 ";
         },
         pintleLine, pintleDiameter, -150, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniFile file;
        c.change(file);
        const QByteArray bytes = file.Bytes();
        FakeUi ui;
        TY_Rudder project;
        ASSERT_GT(Open(bytes, project), 0.0f) << (ui.boxes.empty() ? "" : qPrintable(ui.boxes[0].text));
        // An exact comparison: the value may not be clipped to its range. The large expected
        // values are written as double(1E+38f) because the record holds a Single, whose nearest
        // value is not the double 1E+38.
        EXPECT_EQ(c.value(project), c.expected);
        if (*c.warning == 0) {
            // The text behind << is evaluated only when the expectation fails, that is when there
            // is a box, so boxes[0] is not read from an empty list.
            EXPECT_TRUE(ui.boxes.empty()) << qPrintable(ui.boxes[0].text);
            continue;
        }
        ASSERT_EQ(ui.boxes.size(), 1u);
        // Joins the line number to the text of the row. The search uses the changed file, since
        // LineNumberOf needs the line as it was written.
        const QString named = QStringLiteral("line %1: ").arg(LineNumberOf(bytes, c.changedLine(file)))
                              + QString::fromUtf8(c.warning);
        EXPECT_TRUE(ui.boxes[0].text.contains(named)) << qPrintable(ui.boxes[0].text) << "\nnot " << qPrintable(named);
        EXPECT_TRUE(ui.boxes[0].text.contains(Path(QStringLiteral("open.rud")))) << qPrintable(ui.boxes[0].text);
    }
}

TEST_F(RudderFileTest, ALinkToAMissingSectionIsCut)
{
    MiniFile file;
    file.dc[3] = " 1000 \t 3 \t-1 ";  // blade beam 1 linked to blade section 3 of none
    FakeUi ui;
    TY_Rudder project;
    ASSERT_GT(Open(file.Bytes(), project), 0.0f);
    // The link is undone on both sides, number and flag, while the inertia of the same line stays.
    // The beam goes on with its typed value instead of one taken from a section.
    EXPECT_EQ(project.RudderData.DC.BBlad(1).idSec, 0);
    EXPECT_EQ(project.RudderData.DC.BBlad(1).isLink, kFalse);
    EXPECT_EQ(project.RudderData.DC.BBlad(1).Inertia, 1000.0f);
    ASSERT_EQ(ui.errorList.size(), 1);
    EXPECT_TRUE(ui.errorList[0].contains(QStringLiteral("blade section 3"))) << qPrintable(ui.errorList[0]);
}

// A rudder section the file lacks keeps the values of a new project, with
// one warning naming it; a section given twice is read again over the
// first, with a warning. The rest of the file is read as usual.
TEST_F(RudderFileTest, MissingAndRepeatedSectionsAreReadWithAWarning)
{
    TY_Rudder complete;
    {
        // In a block of its own, so this FakeUi is gone before the loop makes its own and the two
        // do not overlap.
        FakeUi ui;
        ASSERT_GT(Open(MiniFile().Bytes(), complete), 0.0f);
        ASSERT_TRUE(ui.errorList.isEmpty());
    }
    TY_Rudder defaults;
    NewRudderDefaults(defaults);
    struct Case {
        const char* section;
        std::function<Single(const TY_RudderData&)> probe;  // a value the section sets
    };
    const Case cases[] = {
        {"ZODOZE MAIN", [](const TY_RudderData& r) { return Single(r.eRudderType); }},
        {"BLADE GEOMETRY", [](const TY_RudderData& r) { return Single(r.Blade.Contour.Nodes.UBound()); }},
        {"BLADE REINFORCEMENT",
         [](const TY_RudderData& r) { return r.Blade.Plates.IsDim() ? r.Blade.Plates(1).Thick1 : 0.0f; }},
        {"STOCK", [](const TY_RudderData& r) { return r.X; }},
        {"BLADE HORN SECTION DATA", [](const TY_RudderData& r) { return r.Horn.ZMidHornLow; }},
        {"DIRECT CALCULATION", [](const TY_RudderData& r) { return r.DC.BStock(1).Diam; }},
        {"COUPLING DATA", [](const TY_RudderData& r) { return r.Coupling.Flange.FlangeDia; }},
        {"PINTLES DATA", [](const TY_RudderData& r) { return r.Pintle(1).PintleDia; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const QByteArray header = QByteArray("------------------ ") + c.section + " ------------------";
        std::vector<QByteArray> lines = SplitLines(MiniFile().Bytes());
        auto first = std::find(lines.begin(), lines.end(), header);
        ASSERT_NE(first, lines.end());
        // Erases from the header up to the next one. For the last section there is no next one,
        // and find_if gives the end of the file. The first + 1 is needed, or the search would stop
        // at the header itself.
        lines.erase(first, std::find_if(first + 1, lines.end(), [](const QByteArray& l) { return l.startsWith("------"); }));
        FakeUi ui;
        TY_Rudder project;
        ASSERT_GT(Open(JoinLines(lines, lines.size()), project), 0.0f);
        // Checks the probe before it is used: if the section held the same value as a new project,
        // the next comparison would pass whether the section was read or not.
        EXPECT_NE(c.probe(complete.RudderData), c.probe(defaults.RudderData));
        EXPECT_EQ(c.probe(project.RudderData), c.probe(defaults.RudderData));
        // The ship data come before the section taken out, and the name shows that they were still
        // read.
        EXPECT_TRUE(TextOf(project.ShipData.ShipName) == u"Mini");
        // (A new project's rudder type may not fit the blade: that is said too.)
        const QStringList warnings = ui.errorList.filter(QStringLiteral("is missing"));
        ASSERT_EQ(warnings.size(), 1) << qPrintable(ui.errorList.join('|'));
        EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Warning:")));
        EXPECT_TRUE(warnings[0].contains(QStringLiteral("the section \"") + QString::fromLatin1(header)
                                         + QStringLiteral("\" is missing")))
            << qPrintable(warnings[0]);
    }

    // Given twice, the second reading stands, also where it lists nothing.
    MiniFile twice;
    // The second STOCK differs from the first in X, 2 instead of 1, which shows which reading
    // stands. The second PINTLES DATA announces no pintle, so the one read before has to be given
    // up too.
    twice.extra = {"------------------ STOCK ------------------", "*", " 2 \t 1 \t .3 \t .25 \t 3.5 \t 5 \t 3.2 ",
                   " .4 \t .3 \t .31 \t .26 \t 3 ", " .2 \t 1 \t 2 \t 3 ",
                   "------------------ PINTLES DATA ------------------", " 0 "};
    FakeUi ui;
    TY_Rudder project;
    ASSERT_GT(Open(twice.Bytes(), project), 0.0f);
    EXPECT_EQ(project.RudderData.X, 2.0f);
    EXPECT_EQ(project.RudderData.NbPintles, 0);
    // One warning for each repeated section, in the order in which they come in the file.
    ASSERT_EQ(ui.errorList.size(), 2);
    EXPECT_TRUE(ui.errorList[0].contains(QStringLiteral("STOCK ------------------\" appears again")));
    EXPECT_TRUE(ui.errorList[1].contains(QStringLiteral("PINTLES DATA ------------------\" appears again")));
}

// ---- Files that cannot be read whole

TEST_F(RudderFileTest, DamagedFilesAreRefused)
{
    struct Case {
        const char* name;
        std::function<void(MiniFile&)> change;
        const char* reason;
    };
    // Two horizontal horn sections and no vertical one, so the index line at the end has to order
    // two. It holds a pair for each: the number of the section and a flag, -1 for horizontal and 0
    // for vertical. The valid numbers are 1 and 2 with -1, and the rows break this in one way
    // each.
    const auto twoHornSections = [](MiniFile& f, const char* index) {
        f.horn = {" 1 \t 2 \t 3 \t 4 ", " 2 ", "H1", " 1 \t .5 \t 0 \t 1 ", " 0 ", " 0 ",
                  "H2", " 1 \t .9 \t 0 \t 1 ", " 0 ", " 0 ", " 0 ", index};
    };
    // Each row does one kind of damage, and reason is a part of the message that must name it.
    // Several rows make a count and its lines disagree; the reader then meets a section header
    // where it wants values, and that is what it reports.
    const Case cases[] = {
        {"version not a number", [](MiniFile& f) { f.version = "abc"; }, "not a number"},
        {"version zero", [](MiniFile& f) { f.version = " 0 "; }, "not a positive number"},
        {"version missing", [](MiniFile& f) { f.version = "------------------ JUNK ------------------"; },
         "section header"},
        {"four pintles", [](MiniFile& f) { f.pintles[0] = " 4 "; }, "outside 0 to 3"},
        {"negative section count", [](MiniFile& f) { f.sections = {"-1 "}; }, "outside 0 to 32767"},
        {"too many sections announced", [](MiniFile& f) { f.sections = {" 3 ", "S1", " 2 \t 1 ", " 0 ", " 0 "}; },
         "section header"},
        {"node count too large", [](MiniFile& f) { f.sections = {" 1 ", "S1", " 2 \t 1 ", " 40000 "}; },
         "outside 0 to 32767"},
        {"value beyond a Single", [](MiniFile& f) { f.stock = " 1e39 \t 1 \t .3 \t .25 \t 3.5 \t 5 \t 3.2 "; },
         "too large"},
        {"code beyond a Long", [](MiniFile& f) { f.types = " 6e12 \t 1 \t 1 \t 1 "; }, "too large"},
        {"negative material index", [](MiniFile& f) { f.bladeMaterial = "-1 \t 0 \t 0 "; }, "negative index"},
        {"a value that is no number", [](MiniFile& f) { f.stock = " 1 \t 1 \t .3 \t x \t 3.5 \t 5 \t 3.2 "; },
         "value 4 of the stock line is not a number"},
        {"too few values", [](MiniFile& f) { f.pintles[1] = " 150 \t 1 \t 180 \t 2 \t 160 \t 200 "; },
         "6 values instead of 12"},
        {"shaft line missing", [](MiniFile& f) { f.shaft.clear(); }, "where the shaft line is expected"},
        {"horn index names no section", [&](MiniFile& f) { twoHornSections(f, " 1 \t-1 \t 3 \t-1 \t"); },
         "names no existing section"},
        {"horn index names a vertical section of none", [&](MiniFile& f) { twoHornSections(f, " 1 \t-1 \t 1 \t 0 \t"); },
         "names no existing section"},
        {"horn index names a section twice", [&](MiniFile& f) { twoHornSections(f, " 1 \t-1 \t 1 \t-1 \t"); },
         "names a section twice"},
        {"horn index too short", [&](MiniFile& f) { twoHornSections(f, " 2 \t-1 \t"); }, "2 values instead of 4"},
        {"header in place of values", [](MiniFile& f) { f.types = "------------------ OTHER ------------------"; },
         "a section header stands where the rudder type line is expected"},
    };
    // Every row goes through the same file name and a new MiniFile, so the damage of one row does
    // not reach the next.
    for (const Case& c : cases) {
        MiniFile file;
        c.change(file);
        ExpectRefused(Write(QStringLiteral("damaged.rud"), file.Bytes()), QString::fromLatin1(c.reason), c.name);
    }

    // Files without a section at all.
    MiniFile file;
    QByteArray bytes = file.Bytes();
    // QByteArray::replace changes the array it is called on, so a copy is taken to keep bytes
    // whole for the next case. Only the header goes; the version value stays behind without a
    // section.
    ExpectRefused(Write(QStringLiteral("noversion.rud"),
                        QByteArray(bytes).replace("------------------ VERSION ------------------\r\n", "")),
                  QStringLiteral("has no \"------------------ VERSION"), "no VERSION section");
    ExpectRefused(Write(QStringLiteral("noship.rud"), QByteArray(bytes).replace("BASIC SHIP DATA", "SHIP")),
                  QStringLiteral("has no"), "no BASIC SHIP DATA section");
}

// A field holds 0 until it is given: a new project, saved at once, opens
// again, although its length of 0 is no length a user may type.
TEST_F(RudderFileTest, ANewProjectOpensAgain)
{
    FakeUi ui;
    TY_Rudder project;
    NewRudderDefaults(project);
    const QString path = Path(QStringLiteral("new.rud"));
    QString created = path;
    ASSERT_TRUE(CreateRudderFile(created, TestStamp()));
    ASSERT_TRUE(SaveRudderFile(created, project, kFalse, TestStamp()));
    TY_Rudder back;
    ASSERT_GT(OpenRudderFile(created, back), 0.0f) << qPrintable(ui.errorList.join('|'));
    // 0 is outside the range that a typed length must have, yet it has to come back as 0 and the
    // file must not be refused for it.
    EXPECT_EQ(back.ShipData.Length, 0);
    EXPECT_EQ(back.ShipData.INXRange, 0);
}

namespace {

bool IsRudderHeader(const QByteArray& line)
{
    // The text "ZODOZE ---" with its dashes means the first line of the file only. The section
    // "ZODOZE MAIN" does not contain it and so counts as a rudder section, as it should.
    return line.startsWith("------") && !line.contains("ZODOZE ---") && !line.contains("VERSION")
           && !line.contains("BASIC SHIP DATA");
}

// True when the first count lines end where a rudder section would begin.
// The lists of contour nodes, stiffeners and plates end only at the next
// header, so a file that ends after one of them was cut inside it.
bool CutBetweenSections(const std::vector<QByteArray>& lines, size_t count)
{
    // A reverse iterator made from cut points to the line before it, so the search runs from the
    // last line that is kept back to the header it belongs to. With a count of 0 there is nothing
    // to search and the result is rend.
    const auto cut = lines.begin() + qsizetype(count);
    const auto lastHeader = std::find_if(std::make_reverse_iterator(cut), lines.rend(),
                                         [](const QByteArray& line) { return line.startsWith("------"); });
    if (lastHeader != lines.rend()
        && (lastHeader->contains("BLADE GEOMETRY") || lastHeader->contains("BLADE STIFFENING")
            || lastHeader->contains("BLADE REINFORCEMENT")))
        return false;
    // Comment lines at the cut do not matter. For example, a cut before the header of STOCK counts
    // as between sections, but one right after that header does not, as the next line with content
    // is a value.
    const auto next = std::find_if(cut, lines.end(), [](const QByteArray& line) { return !line.startsWith('*'); });
    return next != lines.end() && IsRudderHeader(*next);
}

}  // namespace

// Cut after any line inside a section, a fixture is refused with a message
// and nothing changes. Cut where a rudder section would begin, it reads as a
// file without the sections that follow, each named in a warning.
TEST_F(RudderFileTest, TruncatedFixturesAreRefused)
{
    for (const QString& path : FixturePaths()) {
        const std::vector<QByteArray> lines = SplitLines(ReadBytes(path));
        // Starts at 0, an empty file, and stops one line short of the whole file, which would be
        // no cut.
        for (size_t count = 0; count < lines.size(); ++count) {
            const QString truncated = Write(QStringLiteral("truncated.rud"), JoinLines(lines, count));
            const std::string context =
                QFileInfo(path).fileName().toStdString() + " cut after line " + std::to_string(count);
            if (!CutBetweenSections(lines, count)) {
                // With no line left there is not even the first header, so the file is not
                // recognised at all. From one line on the message has to speak of a line.
                ExpectRefused(truncated, count == 0 ? QStringLiteral("is not a Zodoze database") : QStringLiteral("line"),
                              context);
                continue;
            }
            FakeUi ui;
            TY_Rudder project;
            EXPECT_GT(OpenRudderFile(truncated, project), 0.0f) << context;
            // Counts the headers from the cut to the end, so a file cut before its last two
            // sections has to give two warnings, and a section read in full gives none.
            const auto missing = std::count_if(lines.begin() + qsizetype(count), lines.end(), IsRudderHeader);
            EXPECT_EQ(ui.errorList.filter(QStringLiteral("is missing")).size(), missing) << context;
        }
    }
}

// Any one number replaced by garbage: refused with a message naming the
// line, nothing changes.
TEST_F(RudderFileTest, GarbageValuesAreRefused)
{
    for (const QString& path : FixturePaths()) {
        const std::vector<QByteArray> lines = SplitLines(ReadBytes(path));
        for (size_t k = 0; k < lines.size(); ++k) {
            const QByteArray& line = lines[k];
            const std::string_view view(line.constData(), size_t(line.size()));
            if (IsCommentLine(view) || IsSectionHeader(view))
                continue;
            const std::vector<Token> tokens = SplitValues(view);
            // Picks the lines made of numbers, with "$" allowed among them. A name or description
            // is skipped, since garbage in a text is still a valid text.
            const bool valueLine = !tokens.empty() && std::all_of(tokens.begin(), tokens.end(), [](const Token& t) {
                return t.isNumber || t.text == "$";
            });
            if (!valueLine)
                continue;
            for (const Token& token : tokens) {
                if (!token.isNumber)
                    continue;
                // A new copy for each token, so the file holds one wrong number at a time and the
                // line in the message can only come from that one.
                std::vector<QByteArray> changed = lines;
                // The token's text points into view, so the difference of the two pointers is its
                // place in the line. The offset is valid for changed[k] as well, because that copy
                // still has the same bytes. "1.2.3" has two decimal points and so is no number.
                changed[k].replace(qsizetype(token.text.data() - view.data()), qsizetype(token.text.size()), "1.2.3");
                const QString damaged = Write(QStringLiteral("garbage.rud"), JoinLines(changed, changed.size()));
                // k counts from 0, the lines in the message from 1.
                ExpectRefused(damaged, QStringLiteral("line %1").arg(k + 1),
                              QFileInfo(path).fileName().toStdString() + " line " + std::to_string(k + 1) + ": "
                                  + changed[k].toStdString());
            }
        }
    }
}

// ---- Opening

TEST_F(RudderFileTest, OnlyRudderFilesAreOpened)
{
    MiniFile file;
    QByteArray bytes = file.Bytes();
    {
        FakeUi ui;
        TY_Rudder project = Sentinel();
        // The first line that is not a comment decides, whatever its case and the blanks around
        // it. It takes the place of the file's own first line, which the mid below cuts off after
        // its line feed.
        const QByteArray lower = "* comment first\r\n  ------------------ zodoze ------------------  \r\n";
        EXPECT_EQ(Open(lower + bytes.mid(bytes.indexOf('\n') + 1), project), 0.2f);
        EXPECT_EQ(TextOf(project.ShipData.ShipName), u"Mini");
    }
    // A complete file follows the foreign line, so the refusal comes from the first line alone and
    // not from missing content.
    ExpectRefused(Write(QStringLiteral("other.rud"), "* comment\r\nsomething else\r\n" + bytes),
                  QStringLiteral("is not a Zodoze database"), "another first line");
    ExpectRefused(Write(QStringLiteral("empty.rud"), QByteArray()), QStringLiteral("is not a Zodoze database"),
                  "empty file");
    ExpectRefused(Path(QStringLiteral("missing.rud")), QStringLiteral("is not a Zodoze database"), "missing file");
    EXPECT_TRUE(IsRudderFile(Write(QStringLiteral("mini.rud"), bytes)));
    EXPECT_FALSE(IsRudderFile(Path(QStringLiteral("missing.rud"))));
}

TEST_F(RudderFileTest, RuleSetFlagsFollowTheFile)
{
    FakeUi ui;
    TY_Rudder project;
    // The flags are global. They start on yachts here, which neither of the two files asks for, so
    // it shows whether a file changed them.
    SetRuleFlags(codes::kYachts);
    MiniFile file;
    QByteArray bytes = file.Bytes();
    file.rules = "-1 \t 7 ";
    ASSERT_GT(Open(file.Bytes(), project), 0.0f);
    EXPECT_EQ(IsYachtRules, kTrue);  // an unknown rule set leaves the flags
    file.rules = "-1 \t 1 ";
    ASSERT_GT(Open(file.Bytes(), project), 0.0f);
    EXPECT_EQ(IsInlandRules, kTrue);
    EXPECT_EQ(IsYachtRules, kFalse);
    // The flags outlive the test, so they are put back to the steel rules for the tests that run
    // after it in the same process.
    SetRuleFlags(codes::kSteelShips);
}

// ---- Saving

TEST_F(RudderFileTest, CreateThenSaveKeepsTheHeaderBlockOnce)
{
    FakeUi ui;
    QString path = Path(QStringLiteral("new.rud"));
    ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
    // The header block as it stands before the first save. The two saves below have to keep these
    // bytes and put the version right behind them.
    const QByteArray header = ReadBytes(path);
    EXPECT_TRUE(header.startsWith("------------------ ZODOZE ------------------\r\n*\r\n* Helvora text data base\r\n"));
    EXPECT_TRUE(header.endsWith("* Login : tester\r\n*\r\n"));
    TY_Rudder project;
    NewRudderDefaults(project);
    ASSERT_TRUE(SaveRudderFile(path, project, kFalse, TestStamp()));
    // Saved twice on purpose: the second save finds a file that already has sections, and must
    // replace them and not add to them. The counts below would be 2 otherwise.
    ASSERT_TRUE(SaveRudderFile(path, project, kFalse, TestStamp()));
    const QByteArray saved = ReadBytes(path);
    EXPECT_TRUE(saved.startsWith(header + "------------------ VERSION ------------------\r\n .2 \r\n"));
    EXPECT_EQ(saved.count("ZODOZE ---"), 1);
    EXPECT_EQ(saved.count("VERSION ---"), 1);
    EXPECT_EQ(ui.statusTexts.first(), QStringLiteral("Writing Zodoze file ") + path);
    // The last status text is empty, so the note about writing does not stay on the screen after
    // the save.
    EXPECT_TRUE(ui.statusTexts.last().isEmpty());
    TY_Rudder back;
    ASSERT_GT(OpenRudderFile(path, back), 0.0f);
    // Opening derives the project's derived data.
    RecomputeDerived(project, nullptr);
    EXPECT_TRUE(back == project);
}

TEST_F(RudderFileTest, SavingIntoAFileWithoutVersionKeepsItsContent)
{
    FakeUi ui;
    // Without a VERSION section there is no place where the old data would start, so the whole
    // text is kept as if it were a header block. The line ends are mixed to show that both come
    // out as CR LF.
    const QString path = Write(QStringLiteral("notes.rud"), "first line\nsecond line\r\n");
    TY_Rudder project;
    NewRudderDefaults(project);
    ASSERT_TRUE(SaveRudderFile(path, project, kFalse, TestStamp()));
    EXPECT_TRUE(ReadBytes(path).startsWith("first line\r\nsecond line\r\n------------------ VERSION"));
}

TEST_F(RudderFileTest, BackupKeepsThePreviousContent)
{
    FakeUi ui;
    // The dot in the folder's name is the point of the test. For "fleet.v2/proj", which has no
    // suffix, a backup name made by cutting the path at its last dot would be "fleet.bak", and the
    // last expectation looks for just that file.
    QDir(folder_.path()).mkdir(QStringLiteral("fleet.v2"));
    for (const QString& name : {QStringLiteral("fleet.v2/proj.rud"), QStringLiteral("fleet.v2/proj")}) {
        QString path = Path(name);
        ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
        const QByteArray before = ReadBytes(path);
        // An older backup is already there and has to be replaced by the content the file had just
        // before this save.
        WriteBytes(Path(QStringLiteral("fleet.v2/proj.bak")), "old backup");
        TY_Rudder project;
        NewRudderDefaults(project);
        ASSERT_TRUE(SaveRudderFile(path, project, kTrue, TestStamp()));
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("fleet.v2/proj.bak"))), before) << qPrintable(name);
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("fleet.bak"))));
    }
}

// A save that cannot be completed leaves the old file as it was, reports
// and answers false.
TEST_F(RudderFileTest, FailedSavesLeaveTheOldFile)
{
    // Points the desktop into the test's folder, so the recovery copies of failed saves end up
    // there and not on the desktop of whoever runs the tests. It has to live as long as saves are
    // made.
    const PrivateDesktop desktop(folder_.path());

    TY_Rudder project;
    NewRudderDefaults(project);
    SetText(project.ShipData.ShipName, u"New content");

    {
        // The backup cannot be made: a folder holds its name.
        FakeUi ui;
        QString path = Path(QStringLiteral("guarded.rud"));
        ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
        const QByteArray before = ReadBytes(path);
        // The folder gets another one inside it, as an empty folder might simply be removed to
        // make room for the backup.
        QDir(folder_.path()).mkpath(QStringLiteral("guarded.bak/inside"));
        EXPECT_FALSE(SaveRudderFile(path, project, kTrue, TestStamp()));
        EXPECT_EQ(ReadBytes(path), before);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_TRUE(ui.boxes[0].text.contains(QStringLiteral("was not saved: its backup copy could not be made: ")))
            << qPrintable(ui.boxes[0].text);
    }
    {
        // The folder of the target is a file: nothing can be written there.
        FakeUi ui;
        WriteBytes(Path(QStringLiteral("plainfile")), "not a folder");
        QString path = Path(QStringLiteral("plainfile/plain.rud"));
        EXPECT_FALSE(CreateRudderFile(path, TestStamp()));
        EXPECT_FALSE(SaveRudderFile(path, project, kFalse, TestStamp()));
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("plainfile"))), QByteArray("not a folder"));
        // One message for each of the two calls: creating the file and saving it fail and report
        // separately.
        EXPECT_EQ(ui.boxes.size(), 2u);
    }
    {
        // The file vanishes once the save has begun.
        class VanishingUi : public FakeUi {
        public:
            QString victim;
            void ShowStatusText(const QString& text) override
            {
                // The text is recorded first and the file removed afterwards. The text starting
                // with "Writing" comes at the beginning of the save, so the file is there when the
                // save starts and gone when it is needed.
                FakeUi::ShowStatusText(text);
                if (text.startsWith(QStringLiteral("Writing")))
                    QFile::remove(victim);
            }
        } ui;
        QString path = Path(QStringLiteral("vanishing.rud"));
        ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
        // Set only after the file has been created. Until then victim is empty and no status text
        // can remove anything.
        ui.victim = path;
        EXPECT_FALSE(SaveRudderFile(path, project, kTrue, TestStamp()));
        // The save must not leave a new or partly written file under the name of the one that
        // vanished.
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(ui.boxes.size(), 1u);
    }}

TEST_F(RudderFileTest, SavingIntoAReadOnlyFolderLeavesTheOldFile)
{
    // File permissions do not hold back root, so the save below would succeed and the test would
    // fail for no reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder; FailedSavesLeaveTheOldFile covers a folder that takes no files";
    const PrivateDesktop desktop(folder_.path());
    TY_Rudder project;
    NewRudderDefaults(project);
    FakeUi ui;
    QDir(folder_.path()).mkdir(QStringLiteral("locked"));
    QString path = Path(QStringLiteral("locked/proj.rud"));
    ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
    const QByteArray before = ReadBytes(path);
    // Reading and entering the folder stay allowed, so the old file can still be read. What is
    // missing is the right to make, rename or remove files in it.
    QFile::setPermissions(Path(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(SaveRudderFile(path, project, kFalse, TestStamp()));
    // Given back before the results are looked at, so that a failed check cannot leave the folder
    // locked and keep the temporary folder from being removed.
    QFile::setPermissions(Path(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Desktop/proj.rud"))));  // the recovery copy
}

// ---- Saving as, and saves that find no place to write

namespace {

// A line from the header block of the fixtures. Finding it in a saved file shows that the block
// came from the fixture, as a new block would carry the data of TestStamp.
const QByteArray kFixtureHeader = "* User : Zodoze test data, Fixture generator, 15 Jan 2024 09:00:00\r\n";

// The path of a fixture project, and the project it holds.
QString OpenFixture(TY_Rudder& project)
{
    const QString path = QStringLiteral(ZODOZE_TEST_DATA_DIR "/semispade_cargo_120m.rud");
    // A FakeUi of its own, so that messages from this opening are not counted among those of the
    // save under test.
    FakeUi ui;
    EXPECT_GT(OpenRudderFile(path, project), 0.0f);
    return path;
}

// The path the message names after the words before it, up to the next ";".
QString PathAfter(const QString& text, const QString& words)
{
    // For words "to " and a text "written to /a/b.rud; the rest", the result is "/a/b.rud".
    // Without the words the result is empty, which the caller has to check before it opens the
    // path.
    const qsizetype start = text.indexOf(words);
    if (start < 0)
        return QString();
    const qsizetype from = start + words.size();
    return text.mid(from, text.indexOf(QLatin1Char(';'), from) - from);
}

}  // namespace

// Save as into a folder that takes no file: nothing is saved there, and the
// recovery copy on the desktop holds the whole project, not only a header
// block, under the name the message gives.
TEST_F(RudderFileTest, SaveAsWhereNoFileCanBeWrittenLeavesAWholeRecoveryCopy)
{
    const PrivateDesktop desktop(folder_.path());
    TY_Rudder project;
    const QString fixture = OpenFixture(project);
    WriteBytes(Path(QStringLiteral("plainfile")), "not a folder");
    QDir(folder_.path()).mkdir(QStringLiteral("locked"));
    QFile::setPermissions(Path(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct Case {
        const char* name;
        QString path;
        bool asUserOnly;  // root writes into any folder
    };
    const Case cases[] = {
        {"a file in the folder's place", Path(QStringLiteral("plainfile/ship.rud")), false},
        {"a read-only folder", Path(QStringLiteral("locked/ship.rud")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the row that relies on permissions is passed over for root; the file in the
        // folder's place stops root as well.
        if (c.asUserOnly && geteuid() == 0)
            continue;
        // Once with a file to take the header block from and once with none. The recovery copy has
        // to be whole in both cases, and only the first may hold the line of the fixture's header.
        for (const QString& headerFile : {fixture, QString()}) {
            FakeUi ui;
            // The table is const, so the call gets a copy of the path, and c.path still says where
            // no file may appear.
            QString path = c.path;
            EXPECT_FALSE(SaveRudderFileAs(path, headerFile, project, kTrue, TestStamp()));
            EXPECT_FALSE(QFile::exists(c.path));
            const QString recovery = Path(QStringLiteral("Desktop/ship.rud"));
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_TRUE(ui.boxes[0].text.contains(QStringLiteral("recovery copy has been saved onto your desktop: ")
                                                  + recovery + QChar(13)))
                << qPrintable(ui.boxes[0].text);
            TY_Rudder back;
            ASSERT_GT(OpenRudderFile(recovery, back), 0.0f);
            EXPECT_TRUE(back == project);
            EXPECT_EQ(ReadBytes(recovery).contains(kFixtureHeader), !headerFile.isEmpty());
            // Removed so that the next round cannot open this copy in place of its own, and finds
            // the name free.
            QFile::remove(recovery);
        }
    }
    QFile::setPermissions(Path(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Without a desktop folder the project stays whole in the temporary file the
// message names; with no room anywhere the message says that nothing was
// written. The old file stays as it was.
TEST_F(RudderFileTest, ASaveThatFindsNoPlaceSaysWhereTheProjectIs)
{
    const PrivateDesktop desktop(folder_.path());
    // rmdir takes away an empty folder only, so this has to come before any save has left a copy
    // on the desktop.
    QDir(folder_.path()).rmdir(QStringLiteral("Desktop"));
    TY_Rudder project;
    OpenFixture(project);
    {
        FakeUi ui;
        QString path = Path(QStringLiteral("plainfile/ship.rud"));
        WriteBytes(Path(QStringLiteral("plainfile")), "not a folder");
        EXPECT_FALSE(SaveRudderFileAs(path, QString(), project, kFalse, TestStamp()));
        ASSERT_EQ(ui.boxes.size(), 1u);
        // The path of the temporary file is not known beforehand; the message is the only place to
        // learn it, just as for the user.
        const QString kept = PathAfter(ui.boxes[0].text, QStringLiteral("The whole project has been written to "));
        ASSERT_FALSE(kept.isEmpty()) << qPrintable(ui.boxes[0].text);
        TY_Rudder back;
        ASSERT_GT(OpenRudderFile(kept, back), 0.0f);
        EXPECT_TRUE(back == project);
        // The file was kept on purpose by the save, so the test has to remove it itself.
        QFile::remove(kept);
    }
    {
        FakeUi ui;
        QString path = Path(QStringLiteral("ship.rud"));
        ASSERT_TRUE(CreateRudderFile(path, TestStamp()));
        const QByteArray before = ReadBytes(path);
        // Declared outside the block to carry the answer out of it. It starts as true, so the
        // check for false can only pass through the result of the save.
        bool saved = true;
        {
            // No file may grow beyond 0 bytes while this object lives. The block around it is kept
            // to the save alone, so the limit is gone before files are read and results are
            // reported.
            const FileSizeLimit full(0);
            saved = SaveRudderFile(path, project, kTrue, TestStamp());
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadBytes(path), before);
        ASSERT_EQ(ui.boxes.size(), 1u);
        // The whole text is compared, not a part of it: the reason from the system, "File too
        // large", and the statement that no copy exists. The lines are parted by "\r".
        EXPECT_EQ(ui.boxes[0].text, QStringLiteral("The file :\r") + path
                                        + QStringLiteral("\rwas not saved: File too large\rNo copy of the project "
                                                         "could be written anywhere; it is still open, unsaved."));
    }
}

// Saving under a new name what came from another file (Save as, or a save
// redirected from a read-only file): the new file is written whole and
// takes the header block of the file the project came from, which stays as
// it was.
TEST_F(RudderFileTest, SaveAsKeepsTheHeaderOfTheFileTheProjectCameFrom)
{
    FakeUi ui;
    TY_Rudder project;
    const QString original = Path(QStringLiteral("original.rud"));
    // Works on a copy, since the permissions of the original are changed below and the stored
    // fixture must stay as it is.
    ASSERT_TRUE(QFile::copy(OpenFixture(project), original));
    QFile::setPermissions(original, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QByteArray before = ReadBytes(original);
    SetText(project.ShipData.ShipName, u"Renamed");

    QString path = Path(QStringLiteral("new name.rud"));
    ASSERT_TRUE(SaveRudderFileAs(path, original, project, kTrue, TestStamp()));
    // The save takes the path as a variable. The name, with its blank, has to be the same
    // afterwards, as nothing forced the save to go elsewhere.
    EXPECT_EQ(path, Path(QStringLiteral("new name.rud")));
    EXPECT_EQ(ReadBytes(original), before);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("new name.bak"))));  // there was no old content to keep
    const QByteArray saved = ReadBytes(path);
    EXPECT_TRUE(saved.contains(kFixtureHeader));
    EXPECT_EQ(saved.count("ZODOZE ---"), 1);
    TY_Rudder back;
    ASSERT_GT(OpenRudderFile(path, back), 0.0f);
    EXPECT_TRUE(back == project);

    // Saved as again over itself: its own header stays, its old content goes to the backup.
    ASSERT_TRUE(SaveRudderFileAs(path, path, project, kTrue, TestStamp()));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("new name.bak"))), saved);
    EXPECT_EQ(ReadBytes(path).count("ZODOZE ---"), 1);
    // Makes the copy writable again, so that it can be removed with the folder on platforms where
    // a read-only file cannot.
    QFile::setPermissions(original, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
