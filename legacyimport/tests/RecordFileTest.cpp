// Reading record files: the directory, key lookup and record reads, on
// files built byte by byte.
#include "LittleEndian.h"
#include "Messages.h"
#include "RecordFile.h"
#include "RecordFileFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string_view>

using namespace ledrin;
using namespace ledrin::testing;

namespace {

// A record file laid out by hand: blocks of 128 bytes, numbered from 1.
class GoldenFile {
public:
    // Everything starts as zero, so a header word, key entry or chain link that a test leaves out
    // reads as 0.
    explicit GoldenFile(int blocks) : bytes_(size_t(blocks) * kBlockSize, 0) {}

    void Int16(int block, int offset, int value)
    {
        PutInt16(At(block, offset), int16_t(value));
    }
    void Float(int block, int offset, float value) { PutFloat(At(block, offset), value); }
    void Text(int block, int offset, std::string_view text)
    {
        // At checks the start position, so the text itself has to end within the file.
        std::copy(text.begin(), text.end(), At(block, offset));
    }
    void Word(int word, int value) { Int16(1, 2 * (word - 1), value); }
    void Key(int entry, int key, int firstBlock)
    {
        // 32 entries of 4 bytes fill a key block: entry 33 opens the second block, and entry 40
        // lies at its byte 28.
        const int block = kKeyTableBlock + (entry - 1) / 32;
        Int16(block, 4 * ((entry - 1) % 32), key);
        Int16(block, 4 * ((entry - 1) % 32) + 2, firstBlock);
    }
    void Chain(int relative, int next)
    {
        // 64 links of 2 bytes fill a chain block: relative block 128 is the last link of the
        // second block, 129 the first of the third.
        Int16(kChainTableBlock + (relative - 1) / 64, 2 * ((relative - 1) % 64), next);
    }
    // Keeps only the bytes up to the end of the given block.
    void EndAfter(int block) { bytes_.resize(size_t(block) * kBlockSize); }
    void Save(const std::string& path) const { WriteWholeFile(path, bytes_); }

private:
    // Uses at() so that a wrong block number in a test throws instead of writing outside the
    // buffer.
    uint8_t* At(int block, int offset) { return &bytes_.at(size_t(block - 1) * kBlockSize + size_t(offset)); }
    std::vector<uint8_t> bytes_;
};

// A directory with data from block 440 and the given chain size.
GoldenFile WithDirectory(int chainSize, int keyCount, int highWater)
{
    // Free head and free count stay 0, which is enough for files that are read and not written.
    GoldenFile file(kFirstBlockAfterDirectory + 10);
    file.Word(kFirstDataBlock, kFirstBlockAfterDirectory);
    file.Word(kChainSize, chainSize);
    file.Word(kBlockBytes, kBlockSize);
    file.Word(kKeyCapacity, 320);
    file.Word(kKeyCount, keyCount);
    file.Word(kChainHighWater, highWater);
    return file;
}

// Room for three parts; the other parts stay empty, so a record with values for them does not fit.
// Parts() refers to these arrays, so the object must live through the read.
struct ReadArrays {
    std::array<float, 30> real1{};
    std::array<int16_t, 10> int1{};
    std::array<char, 1200> chars{};
    RecordParts Parts()
    {
        RecordParts parts;
        parts.Real1 = real1;
        parts.Int1 = int1;
        parts.Chars = chars;
        return parts;
    }
};

}  // namespace

// A record of 24 values of its own fills its first block exactly and owns an
// empty second block; the key's next record begins behind that one.
TEST(RecordFileRead, RecordFillingABlockExactlyIsFollowedByAnEmptyBlock)
{
    TempFolder folder;
    GoldenFile golden = WithDirectory(10, 1, 4);
    // The key starts at relative block 1 and its chain is 1, 2, 3. The first record owns 1 and 2,
    // the second owns 3.
    golden.Key(1, 7, 1);
    golden.Chain(1, 2);
    golden.Chain(2, 3);
    golden.Chain(3, 0);
    const int data = kFirstBlockAfterDirectory;
    golden.Int16(data, 0, 77);       // Word1
    golden.Int16(data, 2, 24);       // NReal1
    // Values start behind the 32 header bytes; the 24th lies at byte 124 and ends the block.
    for (int k = 1; k <= 24; ++k)
        golden.Float(data, 32 + 4 * (k - 1), 1.5f * float(k));
    // Relative block 2 holds nothing; relative block 3 holds the next record.
    golden.Int16(data + 2, 16, 3);   // NInt1
    golden.Int16(data + 2, 30, 5);   // NChars
    golden.Int16(data + 2, 32, -1);
    golden.Int16(data + 2, 34, 2);
    golden.Int16(data + 2, 36, 300);
    golden.Text(data + 2, 38, "ABCDE");
    // The file ends with the last block in use, so the read has to manage without a block behind
    // it.
    golden.EndAfter(data + 2);
    const std::string path = folder.Path("golden.rul");
    golden.Save(path);

    RecordFile file(path);
    file.DafDirectory(0);
    ASSERT_EQ(file.ErrorFlag(), 0);

    ReadArrays first;
    RecordHeader header;
    int recNo = 0;
    file.DafRecordIO(7, kModeRead, kHowFirst, recNo, header, first.Parts());
    ASSERT_EQ(file.ErrorFlag(), 0);
    EXPECT_EQ(header.Word1, 77);
    EXPECT_EQ(header.NReal1, 24);
    // recNo comes back as the last block the record owns, the empty one included. The next read
    // goes on from there, so a 1 here would make it take the empty block for a record.
    EXPECT_EQ(recNo, 2);
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(first.real1[size_t(k - 1)], 1.5f * float(k));
    // Elements beyond the record's count are left as they were.
    EXPECT_EQ(first.real1[24], 0.0f);

    ReadArrays second;
    file.DafRecordIO(7, kModeRead, kHowNext, recNo, header, second.Parts());
    ASSERT_EQ(file.ErrorFlag(), 0);
    EXPECT_EQ(recNo, 3);
    EXPECT_EQ(header.NReal1, 0);
    EXPECT_EQ(second.int1[0], -1);
    EXPECT_EQ(second.int1[1], 2);
    EXPECT_EQ(second.int1[2], 300);
    EXPECT_EQ(std::string_view(second.chars.data(), 7), "ABCDE  ");
    // Characters are padded with blanks through the whole part of 1200, unlike the numeric parts.
    EXPECT_EQ(second.chars[1199], ' ');
}

TEST(RecordFileRead, KeysComeFromSeveralKeyBlocksAndTheFreeTailIsRebuilt)
{
    TempFolder folder;
    // With 40 keys, entries 33 to 40 come from the second key block. A high-water mark of 100 lies
    // in the second chain block, so links 1 to 128 are taken from the file and those behind are
    // rebuilt.
    GoldenFile golden = WithDirectory(400, 40, 100);
    for (int entry = 1; entry <= 40; ++entry)
        golden.Key(entry, 2000 + entry, entry);
    golden.Chain(1, 5);
    golden.Chain(128, 1234);
    golden.Chain(129, 4321);  // behind the high-water mark's chain blocks
    const std::string path = folder.Path("keys.rul");
    golden.Save(path);

    RecordFile file(path);
    file.DafDirectory(0);
    ASSERT_EQ(file.ErrorFlag(), 0);
    EXPECT_EQ(file.DafFindKey(2001), 1);
    EXPECT_EQ(file.DafFindKey(2040), 40);
    EXPECT_EQ(file.FirstBlockAt(40), 40);
    EXPECT_EQ(file.DafFindKey(2041), 0);
    EXPECT_EQ(file.ChainEntry(1), 5);
    EXPECT_EQ(file.ChainEntry(128), 1234);
    // The stored 4321 is ignored: a rebuilt link points to the following block. The last usable
    // block of a chain size of 400 is 399, whose link is 0.
    EXPECT_EQ(file.ChainEntry(129), 130);
    EXPECT_EQ(file.ChainEntry(398), 399);
    EXPECT_EQ(file.ChainEntry(399), 0);
}

TEST(RecordFileRead, FirstEntryOfADuplicatedKeyCounts)
{
    TempFolder folder;
    GoldenFile golden = WithDirectory(10, 3, 1);
    golden.Key(1, 5, 1);
    golden.Key(2, 6, 2);
    golden.Key(3, 6, 3);
    const std::string path = folder.Path("dup.rul");
    golden.Save(path);
    RecordFile file(path);
    file.DafDirectory(0);
    // The result is the entry number, not the block: entries 2 and 3 both hold key 6, and the
    // lower one wins.
    EXPECT_EQ(file.DafFindKey(6), 2);
}

TEST(RecordFileRead, AbsentKeyReadsNothingAndIsNoError)
{
    TempFolder folder;
    const std::string path = folder.Path("empty.rul");
    CreateEmptyRecordFile(path, 10);
    RecordFile file(path);
    file.DafDirectory(0);
    ASSERT_EQ(file.ErrorFlag(), 0);

    ReadArrays arrays;
    // Arrays, count and recNo get marks beforehand, so that a read which cleared or padded them
    // without finding the key would show.
    arrays.real1.fill(9.0f);
    arrays.chars.fill('x');
    RecordHeader header;
    header.NReal1 = 5;
    int recNo = 4;
    file.DafRecordIO(1000, kModeRead, kHowFirst, recNo, header, arrays.Parts());
    EXPECT_EQ(file.ErrorFlag(), 0);
    EXPECT_EQ(recNo, 4);
    EXPECT_EQ(header.NReal1, 5);
    EXPECT_EQ(arrays.real1[0], 9.0f);
    EXPECT_EQ(arrays.chars[0], 'x');
}

TEST(RecordFileRead, FailedOpenShowsItsMessageAndSetsTheErrorFlag)
{
    TempFolder folder;
    std::vector<std::string> shown;
    SetMessageSink([&shown](const std::string& text) { shown.push_back(text); });
    RecordFile file(folder.Path("absent.rul"));
    file.DafDirectory(0);
    // The sink refers to the local vector, so it is taken away before the assertions, one of which
    // can leave the test.
    SetMessageSink({});
    EXPECT_EQ(file.ErrorFlag(), 1);
    ASSERT_EQ(shown.size(), 1u);
    // The handle is written in a field of four, so -1 brings two blanks of its own after the one
    // behind the equals sign.
    EXPECT_EQ(shown[0], "OPENDAF hFile =   -1 open " + folder.Path("absent.rul"));
}

// The name is used whole: a path longer than the old 127-character limit
// opens the file it names, not one named by its first 127 characters.
TEST(RecordFileRead, LongPathOpensTheFileItNames)
{
    TempFolder folder;
    std::string directory = folder.Folder();
    // Adds 41 characters a round through nested folders, because a single name of that total
    // length could exceed what file systems allow for one name.
    while (directory.size() < 200)
        directory += "/" + std::string(40, 'd');
    std::filesystem::create_directories(directory);
    const std::string path = directory + "/project-with-a-long-name.rul";
    ASSERT_GT(path.size(), 200u);
    CreateEmptyRecordFile(path, 10);

    RecordFile file(path);
    file.DafDirectory(0);
    EXPECT_EQ(file.ErrorFlag(), 0);
    // The chain size given at creation shows that the directory read is that of the file just
    // made.
    EXPECT_EQ(file.Word(kChainSize), 10);
}
