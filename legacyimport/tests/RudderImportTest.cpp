// The import of a DOS-era rudder project through the library's exports.
#include "LegacyRudderRecord.h"
#include "Messages.h"
#include "RecordFileFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstring>
#include <memory>
#include <span>
#include <string>

// Declared by hand with C linkage, so the linker matches the name alone. A change to the
// parameters in the library must be repeated here, as no build error would point it out.
extern "C" int32_t importrudder(const char* path, LegacyRudderRecord* record, int16_t* status);
extern "C" float getledrinversion();

using namespace ledrin;
using namespace ledrin::testing;

namespace {

// One byte of value 255, which divides the texts inside a record's characters.
const std::string kSeparator(1, char(255));

// The result of one import. The record lives on the heap and belongs to this struct, so it can be
// returned by moving a pointer.
struct Imported {
    std::unique_ptr<LegacyRudderRecord> record = std::make_unique<LegacyRudderRecord>();
    LegacyImportStatus status = LegacyImportStatus::Done;
};

// Runs one import into a zeroed record. The export is expected to return 0 even when the import
// fails, since the failure tests come through here too; the outcome is in the status alone.
Imported Import(const std::string& path)
{
    Imported result;
    // Zeroing first lets the tests tell fields the import wrote from those it left alone, and it
    // clears padding bytes as well, which IsZero also looks at.
    std::memset(static_cast<void*>(result.record.get()), 0, sizeof(LegacyRudderRecord));
    // Starts at -1 and not 0, so a status that was never written cannot pass for success.
    int16_t status = -1;
    EXPECT_EQ(importrudder(path.c_str(), result.record.get(), &status), 0);
    result.status = static_cast<LegacyImportStatus>(status);
    return result;
}

// Compares raw bytes, so a write anywhere in the record is noticed, even in a field no test names.
// It relies on Import having zeroed the record.
bool IsZero(const LegacyRudderRecord& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return std::all_of(bytes, bytes + sizeof record, [](unsigned char b) { return b == 0; });
}

// Cuts trailing spaces only: "YARD  " has its last other character at 3 and keeps 4. Zero bytes
// stay, so a field the import never filled does not compare equal to an empty text.
std::string Trimmed(std::string_view text)
{
    const size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// Values 1 to count of the sample part, zero behind them.
void ExpectReals(std::span<const float> field, int r, int p, int count)
{
    // Walks the whole field and not just count values, so leftovers behind the data fail too.
    // Sample values are numbered from 1, hence k + 1; a count of 0 asks for a field of zeros.
    for (size_t k = 0; k < field.size(); ++k)
        EXPECT_EQ(field[k], int(k) < count ? SampleReal(r, p, int(k) + 1) : 0.0f)
            << "record " << r << " part " << p << " value " << k + 1;
}

// As ExpectReals, with first as the number of the sample value the field starts at. It serves a
// part split over two fields: with first 4 and count 2, the field must hold values 4 and 5.
void ExpectInts(std::span<const int16_t> field, int r, int p, int count, int first = 1)
{
    for (size_t k = 0; k < field.size(); ++k)
        EXPECT_EQ(field[k], int(k) < count ? SampleInt(r, p, int(k) + first) : 0)
            << "record " << r << " part " << p << " value " << k + first;
}

// The field is stored column by column, lead elements to a column. With lead 20, k = 23 gives row
// 23 % 20 + 1 = 4 and column 23 / 20 + 1 = 2. Elements outside rows by columns must be zero.
void ExpectMatrix(std::span<const float> field, int lead, int r, int p, int rows, int columns)
{
    for (size_t k = 0; k < field.size(); ++k) {
        const int i = int(k) % lead + 1;
        const int j = int(k) / lead + 1;
        EXPECT_EQ(field[k], i <= rows && j <= columns ? SampleMatrix(r, p, i, j) : 0.0f)
            << "record " << r << " part " << p << " element " << i << ", " << j;
    }
}

void ExpectGeneralData(const LegacyRudderRecord& rec)
{
    EXPECT_EQ(Trimmed(rec.GeneralLine(1).View()), "MV SAMPLE");
    EXPECT_EQ(Trimmed(rec.GeneralLine(2).View()), "YARD");
    // Compared untrimmed, because an empty line must be 30 spaces and not zero bytes.
    EXPECT_EQ(rec.GeneralLine(3).View(), std::string(30, ' '));
    EXPECT_EQ(Trimmed(rec.GeneralLine(4).View()), "JOB 42");
    EXPECT_EQ(Trimmed(rec.GeneralLine(5).View()), "LINE 5");
    ExpectInts(rec.GeneralCode.item, 1, 1, 20);
    ExpectInts(rec.GeneralInt2.item, 1, 2, 20);
    ExpectReals(rec.GeneralReal.item, 1, 1, 30);
    ExpectMatrix(rec.GeneralRealB.item, 10, 1, 5, 10, 4);
    ExpectInts(rec.GeneralInt3.item, 1, 3, 3);
    // The third integer part is split: values 1 to 3 are in GeneralInt3, and 4 and 5 here.
    ExpectInts(rec.GeneralInt3Tail.item, 1, 3, 2, 4);
    ExpectReals(rec.GeneralReal3.item, 1, 3, 2);
    ExpectMatrix(rec.GeneralRealA.item, 3, 1, 4, 3, 2);
    ExpectReals(rec.GeneralReal2.item, 1, 2, 2);
}

// The sample numbers its records through the whole project, with the general data as 1. The rudder
// records 1 to 3 therefore appear as 2 to 4 in the calls, and the further data as 5 and 6. Parts 4
// and 5 are the two matrices.
void ExpectRudderData(const LegacyRudderRecord& rec)
{
    // Record 1.
    EXPECT_EQ(Trimmed(rec.ProjectTitle.View()), "RUDDER FOR MV SAMPLE");
    // These codes are separate fields in the record but one integer part in the file. Gathering
    // them in file order lets one call check all nine, and a swapped pair would show.
    const Integer codes[] = {rec.LegacyRudderType, rec.BladeTypeCode, rec.PropellerCode,
                             rec.CouplingCode,     rec.RudderCode5,   rec.RudderCode6,
                             rec.RudderCode7,      rec.RudderCode8,   rec.RudderCode9};
    ExpectInts(codes, 2, 2, 9);
    ExpectReals(rec.RudderReal1.item, 2, 1, 6);
    ExpectReals(rec.StockReal.item, 2, 2, 2);
    ExpectReals(rec.BearingReal.item, 2, 3, 42);
    EXPECT_EQ(rec.ContourCount, 20);
    ExpectMatrix(rec.Contour.item, 20, 2, 4, 20, 4);
    ExpectMatrix(rec.RudderRealB.item, 12, 2, 5, 12, 2);
    EXPECT_EQ(rec.RudderRealBRows, 12);
    ExpectInts(rec.RudderInt1.item, 2, 1, 10);
    ExpectInts(rec.RudderInt3.item, 2, 3, 2);
    // Record 2.
    const float values[] = {rec.Rudder2Value1, rec.Rudder2Value2, rec.Rudder2Value3,
                            rec.Rudder2Value4, rec.Rudder2Value5, rec.ShaftReal(1),
                            rec.ShaftReal(2),  rec.ShaftReal(3),  rec.ShaftReal(4),
                            rec.Rudder2Value10, rec.Rudder2Value11};
    // Values 6 to 9 of this part land in ShaftReal, the others in single fields.
    ExpectReals(values, 3, 1, 11);
    EXPECT_EQ(rec.EntryCount, 20);
    ExpectInts(rec.EntryCode.item, 3, 1, 20);
    ExpectReals(rec.EntryReal.item, 3, 2, 20);
    ExpectMatrix(rec.Rudder2RealA.item, 20, 3, 4, 20, 6);
    EXPECT_EQ(rec.Rudder2Real3Count, 5);
    ExpectReals(rec.Rudder2Real3.item, 3, 3, 5);
    EXPECT_EQ(rec.MaterialCount, 10);
    ExpectInts(rec.MaterialType.item, 3, 2, 10);
    ExpectInts(rec.Rudder2Int3.item, 3, 3, 3);
    ExpectMatrix(rec.MaterialValue.item, 10, 3, 5, 10, 4);
    // Record 3.
    ExpectInts(rec.Rudder3Int1.item, 4, 1, 3);
    EXPECT_EQ(rec.Rudder3Real2Count, 20);
    ExpectReals(rec.Rudder3Real1.item, 4, 1, 3);
    ExpectReals(rec.Rudder3Real2.item, 4, 2, 20);
    ExpectReals(rec.Rudder3Real3.item, 4, 3, 20);
}

void ExpectFurtherData(const LegacyRudderRecord& rec)
{
    ExpectReals(rec.Further1Real1.item, 5, 1, 6);
    ExpectReals(rec.Further1Real2.item, 5, 2, 7);
    ExpectInts(rec.Further1Int1.item, 5, 1, 2);
    ExpectMatrix(rec.Further1RealA.item, 20, 5, 4, 20, 2);
    ExpectMatrix(rec.Further1RealB.item, 20, 5, 5, 20, 2);
    ExpectReals(rec.Further1Real3.item, 5, 3, 3);
    EXPECT_EQ(rec.Further2Real1Count, 20);
    ExpectReals(rec.Further2Real1.item, 6, 1, 20);
    EXPECT_EQ(rec.Further2Real2Count, 10);
    ExpectReals(rec.Further2Real2.item, 6, 2, 10);
    ExpectMatrix(rec.Further2RealA.item, 20, 6, 4, 20, 2);
    EXPECT_EQ(rec.Further2RealBRows, 5);
    ExpectMatrix(rec.Further2RealB.item, 5, 6, 5, 5, 2);
}

// Checks that the import writes nothing into the gaps between the fields. This works only because
// Import zeroes the record beforehand.
void ExpectUnusedBytesZero(const LegacyRudderRecord& rec)
{
    EXPECT_EQ(rec.Unused190, 0);
    EXPECT_EQ(rec.Unused522, 0);
    EXPECT_EQ(rec.Unused646, 0);
    EXPECT_EQ(rec.Unused826, 0);
    // The count of 0 makes each element's expected value zero, so the record and part numbers only
    // appear in a failure's text.
    ExpectReals(rec.Unused1148.item, 0, 0, 0);
    EXPECT_EQ(rec.Unused1834, 0);
    EXPECT_EQ(rec.Unused2090, 0);
    EXPECT_EQ(rec.Unused2570, 0);
    EXPECT_EQ(rec.Unused2814, 0);
    EXPECT_EQ(rec.Unused2870, 0);
}

class RudderImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this fixture, so TearDown must take it away again before the messages
        // vector is gone.
        SetMessageSink([this](const std::string& text) { messages.push_back(text); });
    }
    void TearDown() override { SetMessageSink({}); }

    TempFolder folder;
    std::string path = folder.Path("project.rul");
    // GoogleTest builds a new fixture for each test, so a test may change the sample before
    // writing it without affecting the others.
    SampleProject project = MakeSampleProject();
    std::vector<std::string> messages;
};

}  // namespace

TEST(LedrinVersion, IsSinglePrecisionOnePointOne)
{
    // Compared exactly and with a float literal: 1.1 as a double is a different value and would
    // not be equal.
    EXPECT_EQ(getledrinversion(), 1.1f);
    EXPECT_EQ(getledrinversion(), 1.1f);
}

TEST_F(RudderImport, ProjectWrittenByTheWriterImportsWithItsValues)
{
    WriteProject(path, project);
    const Imported imported = Import(path);
    // Stops here on a failed import, as otherwise nearly every field comparison below would fail
    // as well and bury the cause.
    ASSERT_EQ(imported.status, LegacyImportStatus::Done);
    ExpectGeneralData(*imported.record);
    ExpectRudderData(*imported.record);
    ExpectFurtherData(*imported.record);
    ExpectUnusedBytesZero(*imported.record);
    // A successful import must also be silent.
    EXPECT_TRUE(messages.empty());
}

// A missing file has a status separate from ReadError, so a caller can tell it from a damaged one.
// An empty path counts as missing too.
TEST_F(RudderImport, MissingFileIsAFailureOfItsOwnAndLeavesTheRecordAlone)
{
    const Imported imported = Import(folder.Path("nothing-here.rul"));
    EXPECT_EQ(imported.status, LegacyImportStatus::FileMissing);
    EXPECT_TRUE(IsZero(*imported.record));
    EXPECT_EQ(Import("").status, LegacyImportStatus::FileMissing);
}

TEST_F(RudderImport, FileThatIsNotARecordFileGivesStatusOne)
{
    const std::string text = "not a record file\n";
    WriteWholeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
    const Imported imported = Import(path);
    EXPECT_EQ(imported.status, LegacyImportStatus::ReadError);
    EXPECT_TRUE(IsZero(*imported.record));
    // The status only says that reading failed; at least one message must go to the sink as well.
    EXPECT_FALSE(messages.empty());
}

TEST_F(RudderImport, MissingGeneralDataGivesStatusTwo)
{
    WriteProject(path, project, {.general = false});
    const Imported imported = Import(path);
    EXPECT_EQ(imported.status, LegacyImportStatus::NoGeneralData);
    // Without general data the import stops before storing anything, so no rudder data may be in
    // the record either.
    EXPECT_TRUE(IsZero(*imported.record));
}

// General data is stored before the rudder data is looked for, and a later failure does not take
// it back. Callers can therefore get a partly filled record with this status.
TEST_F(RudderImport, MissingRudderDataGivesStatusThreeAfterTheGeneralData)
{
    WriteProject(path, project, {.rudder = false});
    const Imported imported = Import(path);
    EXPECT_EQ(imported.status, LegacyImportStatus::NoRudderData);
    ExpectGeneralData(*imported.record);
    EXPECT_EQ(imported.record->ContourCount, 0);
    // Zero bytes, not spaces: the title was never written. A title that is imported but empty is
    // 50 spaces.
    EXPECT_EQ(imported.record->ProjectTitle.View(), std::string(50, '\0'));
}

// The status is the same as for missing rudder data, so it does not tell the two apart. Here the
// rudder fields are filled and only the further ones are still zero.
TEST_F(RudderImport, MissingFurtherDataGivesStatusThreeAfterTheRudderData)
{
    WriteProject(path, project, {.further = false});
    const Imported imported = Import(path);
    EXPECT_EQ(imported.status, LegacyImportStatus::NoRudderData);
    ExpectGeneralData(*imported.record);
    ExpectRudderData(*imported.record);
    EXPECT_EQ(imported.record->Further1Real1(1), 0.0f);
    EXPECT_EQ(imported.record->Further2Real1Count, 0);
}

// Both imports run in one process on the same path, so an error left over from the first would
// spoil the second.
TEST_F(RudderImport, SoundFileImportsAfterAFailedImport)
{
    WriteWholeFile(path, std::vector<uint8_t>(10, 1));
    ASSERT_EQ(Import(path).status, LegacyImportStatus::ReadError);
    WriteProject(path, project);
    EXPECT_EQ(Import(path).status, LegacyImportStatus::Done);
}

// Files stamped up to "A2 07.93" hold entry codes 1 and 2 the other way
// round; the stamp is compared byte by byte as unsigned characters.
TEST_F(RudderImport, OldStampsExchangeEntryCodesOneAndTwo)
{
    struct Case {
        std::string stamp;
        // Length given to the second real part of the record. It sets how many entry codes are
        // open to the exchange.
        int count;
        bool exchanged;
    };
    // With five entries, codes 1 2 3 1 2 1 become 2 1 3 2 1 1: the sixth lies beyond the count and
    // stays, and 3 is not touched. With none, nothing changes. Byte C1 is 193 unsigned and sorts
    // after "A", which is 65, so that stamp is too new; as a signed character it would be negative
    // and count as old. Its literal is split because the 2 would otherwise join the hex escape.
    const Case cases[] = {
        {"A2 07.93", 5, true},      {"A1 07.93", 5, true},  {"A2 07.92", 5, true},
        {"A3 07.93", 5, false},     {"A2 07.94", 5, false}, {"A2 07.93", 0, false},
        {"\xC1" "2 07.93", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp + " n=" + std::to_string(c.count));
        // Eight characters of stamp and a space, so the title begins at character ten.
        project.rudder1.chars = c.stamp + " TITLE";
        project.rudder2.int1 = {1, 2, 3, 1, 2, 1};
        project.rudder2.real2.assign(size_t(c.count), 0.5f);
        WriteProject(path, project);
        const Imported imported = Import(path);
        ASSERT_EQ(imported.status, LegacyImportStatus::Done);
        const std::vector<int16_t> expected =
            c.exchanged ? std::vector<int16_t>{2, 1, 3, 2, 1, 1} : std::vector<int16_t>{1, 2, 3, 1, 2, 1};
        EXPECT_EQ(std::vector<int16_t>(imported.record->EntryCode.item,
                                       imported.record->EntryCode.item + 6),
                  expected);
        // Six codes were written, so the seventh must still be zero.
        EXPECT_EQ(imported.record->EntryCode(7), 0);
    }
}

// Two separators in a row, or one at the start, give an empty line and do not shift the later
// texts up. A text of 35 characters is cut to 30, and the other five are dropped without running
// into the next line.
TEST_F(RudderImport, GeneralLinesAreTheTextsBetweenSeparators)
{
    struct Case {
        std::string chars;
        std::string lines[5];
    };
    const Case cases[] = {
        {"FIRST" + kSeparator + kSeparator + "SECOND", {"FIRST", "", "SECOND", "", ""}},
        {std::string(35, 'L') + kSeparator + "B", {std::string(30, 'L'), "B", "", "", ""}},
        {kSeparator + "X", {"", "X", "", "", ""}},
        {"", {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chars);
        project.general.chars = c.chars;
        WriteProject(path, project);
        const Imported imported = Import(path);
        ASSERT_EQ(imported.status, LegacyImportStatus::Done);
        for (int line = 1; line <= 5; ++line) {
            std::string expected = c.lines[line - 1];
            // Lines are padded with spaces to their full width, so the comparison covers all 30
            // characters.
            expected.resize(30, ' ');
            EXPECT_EQ(imported.record->GeneralLine(line).View(), expected) << "line " << line;
        }
    }
}

// The first nine characters are passed over, and at most 50 are kept, so 60 become 50. Text that
// ends before character ten, like the five of "A3 07", gives a blank title and still a successful
// import.
TEST_F(RudderImport, TitleRunsFromCharacterTenToTheSeparator)
{
    const std::string sixty(60, 'T');
    struct Case {
        std::string chars;
        std::string title;
    };
    const Case cases[] = {
        {"A3 07.95 " + sixty, sixty.substr(0, 50)},
        {"A3 07.95 " + kSeparator + "REST", ""},
        {"A3 07", ""},
        {"A3 07.95 SHORT" + kSeparator, "SHORT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chars);
        project.rudder1.chars = c.chars;
        WriteProject(path, project);
        const Imported imported = Import(path);
        ASSERT_EQ(imported.status, LegacyImportStatus::Done);
        std::string expected = c.title;
        expected.resize(50, ' ');
        EXPECT_EQ(imported.record->ProjectTitle.View(), expected);
    }
}

// The file is only read, so a file the user may not write imports. The
// import runs in a child process that cannot write the file, even when the
// tests run with root's rights.
TEST_F(RudderImport, ReadOnlyFileImports)
{
    WriteProject(path, project);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // The child may run as another user, who needs to be able to enter the folder to reach the
    // file.
    ASSERT_EQ(chmod(folder.Folder().c_str(), 0755), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is given up first, because a process that has given up root's user id may no
        // longer change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(100);
        if (open(path.c_str(), O_RDWR) >= 0)
            _exit(101);  // the file is writable after all: the test proves nothing
        LegacyRudderRecord record{};
        int16_t status = -1;
        importrudder(path.c_str(), &record, &status);
        // The child reports through its exit code, since a failed EXPECT would be recorded only in
        // its own copy of the test state. _exit also skips the exit handlers inherited from the
        // test program. Codes 100, 101 and 102 tell which step failed.
        _exit(status == 0 && record.ContourCount == 20 ? 0 : 102);
    }
    int wait = 0;
    ASSERT_EQ(waitpid(child, &wait, 0), child);
    // A child killed by a signal has no exit code, so this has to hold before the code is read.
    ASSERT_TRUE(WIFEXITED(wait));
    EXPECT_EQ(WEXITSTATUS(wait), 0);
}
