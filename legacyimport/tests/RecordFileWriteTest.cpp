// Writing record files: allocation from the free list, commits, key
// releases, directory saves and the fill test.
#include "Messages.h"
#include "RecordFile.h"
#include "RecordFileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace ledrin;
using namespace ledrin::testing;

namespace {

// The free list from its head, as relative block numbers (at most limit).
std::vector<int> FreeList(const RecordFile& file, size_t limit = 8)
{
    std::vector<int> blocks;
    // The header holds an absolute block number, so the first data block counts as 1. A head one
    // below it, as the append test has when no block is left, gives 0 and an empty list.
    int block = file.Word(kFreeHead) - file.Word(kFirstDataBlock) + 1;
    // A chain entry of 0 ends the list. The limit keeps a long list short for comparing and ends
    // the walk even if the entries form a loop.
    while (block != 0 && blocks.size() < limit) {
        blocks.push_back(block);
        block = file.ChainEntry(block);
    }
    return blocks;
}

// Writes one record as the key's only record and commits it; returns the
// record's last block.
int WriteOnly(RecordFile& file, int16_t key, TestRecord record)
{
    RecordHeader header = record.Header();
    int recNo = 0;
    // The record number goes in as 0 and is set by the call, which is how the caller learns the
    // record's last block. Errors show only in the file's error flag, so callers check that
    // themselves.
    file.DafRecordIO(key, kModeWriteCommit, kHowFirst, recNo, header, record.Parts());
    return recNo;
}

class RecordFileWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed.
        SetMessageSink([this](const std::string& text) { messages.push_back(text); });
    }
    void TearDown() override { SetMessageSink({}); }

    RecordFile& EmptyFile(int chainSize, int keyCapacity = 320)
    {
        // The file must exist on disk before it is opened, and the directory must be loaded before
        // a test reads header words or writes keys. The error check is an EXPECT because ASSERT
        // macros need a function returning void.
        CreateEmptyRecordFile(path, chainSize, keyCapacity);
        file = std::make_unique<RecordFile>(path);
        file->DafDirectory(0);
        EXPECT_EQ(file->ErrorFlag(), 0);
        return *file;
    }

    // Declared first because path is built from it. Members are destroyed in reverse, so the
    // record file goes before its folder does.
    TempFolder folder;
    std::string path = folder.Path("write.rul");
    std::unique_ptr<RecordFile> file;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(RecordFileWrite, RecordFillingABlockTakesTwoBlocksButCountsOne)
{
    RecordFile& f = EmptyFile(400);
    const int freeBefore = f.Word(kFreeCount);
    EXPECT_EQ(WriteOnly(f, 9, RealsRecord(24)), 2);
    ASSERT_EQ(f.ErrorFlag(), 0);
    // The free list moves on by two blocks, from 1 to 3, yet the free count drops by only one.
    EXPECT_EQ(f.Word(kFreeCount), freeBefore - 1);
    EXPECT_EQ(FreeList(f, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(f.ChainEntry(1), 2);
    EXPECT_EQ(f.ChainEntry(2), 0);
    EXPECT_EQ(f.Word(kChainHighWater), 3);
    EXPECT_EQ(f.FirstBlockAt(f.DafFindKey(9)), 1);
}

TEST_F(RecordFileWrite, RecordsWrittenAndSavedReadBack)
{
    RecordFile& f = EmptyFile(400);
    SampleProject project = MakeSampleProject();
    WriteKey(f, 1010, {&project.rudder1, &project.rudder2});
    f.DafDirectory(1);
    ASSERT_EQ(f.ErrorFlag(), 0);

    // A second object on the same path has only what reached the disk, so this fails if either the
    // records or the directory stayed in memory.
    RecordFile reader(path);
    reader.DafDirectory(0);
    TestRecord copy = project.rudder2;
    // The copy keeps its lengths but loses its values, so the comparisons below pass only if the
    // read fills them in again.
    std::fill(copy.realA.begin(), copy.realA.end(), 0.0f);
    std::fill(copy.int1.begin(), copy.int1.end(), int16_t(0));
    std::string chars(1200, '?');
    RecordParts parts = copy.Parts();
    parts.Chars = {chars.data(), chars.size()};
    RecordHeader header;
    int recNo = 0;
    TestRecord first = project.rudder1;
    RecordParts firstParts = first.Parts();
    // Both reads share one text buffer. Finding "second " at its start shows that the second
    // record's text ended up there.
    firstParts.Chars = {chars.data(), chars.size()};
    reader.DafRecordIO(1010, kModeRead, kHowFirst, recNo, header, firstParts);
    // Reading the next record relies on the record number left by the read before it.
    reader.DafRecordIO(1010, kModeRead, kHowNext, recNo, header, parts);
    ASSERT_EQ(reader.ErrorFlag(), 0);
    EXPECT_EQ(header, project.rudder2.Header());
    EXPECT_EQ(copy.realA, project.rudder2.realA);
    EXPECT_EQ(copy.int1, project.rudder2.int1);
    EXPECT_EQ(chars.substr(0, 7), "second ");
}

TEST_F(RecordFileWrite, ReleasingTheOnlyKeyReturnsItsBlocksAndLowersTheHighWater)
{
    RecordFile& f = EmptyFile(400);
    TestRecord threeBlocks = RealsRecord(24);  // block 1 full of 4-byte values
    threeBlocks.int1.assign(64, 1);             // block 2 full of 16-bit values
    threeBlocks.chars = "x";                    // block 3
    EXPECT_EQ(WriteOnly(f, 9, threeBlocks), 3);
    ASSERT_EQ(FreeList(f, 2), (std::vector<int>{4, 5}));
    ASSERT_EQ(f.Word(kChainHighWater), 4);
    const int freeBefore = f.Word(kFreeCount);

    f.DafFreeKey(9, 0);
    EXPECT_EQ(f.ErrorFlag(), 0);
    EXPECT_EQ(FreeList(f, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    // The release gives back each of the three blocks in the count, and the high water falls from
    // 4 to 1.
    EXPECT_EQ(f.Word(kFreeCount), freeBefore + 3);
    EXPECT_EQ(f.Word(kChainHighWater), 1);
    EXPECT_EQ(f.Word(kKeyCount), 0);
}

TEST_F(RecordFileWrite, ReleasedChainMergesIntoTheFreeListInOrder)
{
    RecordFile& f = EmptyFile(400);
    WriteOnly(f, 1, RealsRecord(24));  // blocks 1, 2
    WriteOnly(f, 2, RealsRecord(0));   // block 3
    WriteOnly(f, 3, RealsRecord(0));   // block 4
    WriteOnly(f, 4, RealsRecord(24));  // blocks 5, 6
    WriteOnly(f, 5, RealsRecord(0));   // block 7
    f.DafFreeKey(2, 0);
    ASSERT_EQ(FreeList(f, 3), (std::vector<int>{3, 8, 9}));

    f.DafFreeKey(4, 0);
    EXPECT_EQ(f.ErrorFlag(), 0);
    // Blocks 5 and 6 go between 3 and 8, so the list stays in ascending order instead of taking
    // the released chain at its head.
    EXPECT_EQ(FreeList(f, 5), (std::vector<int>{3, 5, 6, 8, 9}));
    // Block 7 is still held by key 5, so the high water stays at 8. The remaining keys close up to
    // places 1 to 3.
    EXPECT_EQ(f.Word(kChainHighWater), 8);
    EXPECT_EQ(f.Word(kKeyCount), 3);
    EXPECT_EQ(f.KeyAt(1), 1);
    EXPECT_EQ(f.KeyAt(2), 3);
    EXPECT_EQ(f.KeyAt(3), 5);
    EXPECT_EQ(f.KeyAt(4), 0);
}

TEST_F(RecordFileWrite, SaveAfterAReleaseClearsTheVacatedKeyEntry)
{
    RecordFile& f = EmptyFile(400);
    for (int16_t key = 1; key <= 33; ++key)
        WriteOnly(f, key, RealsRecord(0));
    f.DafDirectory(1);
    // Byte offset of the key table's second block, which begins with the 33rd key.
    const int64_t secondKeyBlock = int64_t(kKeyTableBlock) * kBlockSize;
    ASSERT_EQ(ReadInt16At(path, secondKeyBlock), 33);

    f.DafFreeKey(5, 0);
    f.DafDirectory(1);
    ASSERT_EQ(f.ErrorFlag(), 0);
    // Key 33 has moved up to place 32, so the second block holds no key any more. The save must
    // still write it, or the old entry would stay on disk.
    EXPECT_EQ(ReadInt16At(path, secondKeyBlock), 0);
    EXPECT_EQ(ReadInt16At(path, secondKeyBlock + 2), 0);

    RecordFile reader(path);
    reader.DafDirectory(0);
    EXPECT_EQ(reader.Word(kKeyCount), 32);
    EXPECT_EQ(reader.DafFindKey(5), 0);
    EXPECT_EQ(reader.DafFindKey(33), 32);
}

TEST_F(RecordFileWrite, SpaceCheck)
{
    RecordFile& f = EmptyFile(400, 2);
    EXPECT_EQ(f.DafSpaceCheck(1), 0);
    WriteOnly(f, 1, RealsRecord(0));
    EXPECT_EQ(f.DafSpaceCheck(1), 0);
    WriteOnly(f, 2, RealsRecord(0));
    EXPECT_EQ(f.DafSpaceCheck(1), -1000);
    EXPECT_EQ(f.DafSpaceCheck(0), -1000);  // 2 keys > 0.9 x 2
    // The key table is still full here, so this mode does not refuse on the number of keys.
    EXPECT_EQ(f.DafSpaceCheck(2), 0);
}

// Three usable blocks: the free list ends at block 3. A write that needs
// more is refused before anything changes, instead of running off the end
// of the free list onto the block in front of the data blocks.
TEST_F(RecordFileWrite, WriteIsRefusedWhenTheFreeListIsExhausted)
{
    RecordFile& f = EmptyFile(4);
    ASSERT_EQ(WriteOnly(f, 1, RealsRecord(24)), 2);
    ASSERT_EQ(f.ErrorFlag(), 0);
    f.DafDirectory(1);
    const std::vector<uint8_t> before = ReadWholeFile(path);
    const int freeHead = f.Word(kFreeHead);

    // The record needs two blocks and only block 3 is free.
    WriteOnly(f, 2, RealsRecord(24));
    EXPECT_EQ(f.ErrorFlag(), 1);
    // An ASSERT, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("full"), std::string::npos);
    EXPECT_EQ(f.Word(kFreeHead), freeHead);
    EXPECT_EQ(f.Word(kKeyCount), 1);
    EXPECT_EQ(ReadWholeFile(path), before);
}

TEST_F(RecordFileWrite, AppendIsRefusedWhenNoBlockIsFree)
{
    RecordFile& f = EmptyFile(4);
    TestRecord one = RealsRecord(0);
    TestRecord two = RealsRecord(24);
    WriteKey(f, 1, {&one, &two});  // blocks 1, then 2 and 3
    ASSERT_EQ(f.Word(kFreeHead), f.Word(kFirstDataBlock) - 1);
    const std::vector<uint8_t> before = ReadWholeFile(path);

    // Block 3 ends the key's last record, and the append starts from there. After the refusal the
    // number and the chain's end at block 3 must both be unchanged.
    int recNo = 3;
    TestRecord three = RealsRecord(0);
    RecordHeader header = three.Header();
    f.DafRecordIO(1, kModeWriteCommit, kHowAppend, recNo, header, three.Parts());
    EXPECT_EQ(f.ErrorFlag(), 1);
    EXPECT_EQ(recNo, 3);
    EXPECT_EQ(f.ChainEntry(3), 0);
    EXPECT_EQ(ReadWholeFile(path), before);
}

TEST_F(RecordFileWrite, CreateEmptiesAnExistingFile)
{
    WriteWholeFile(path, std::vector<uint8_t>(1000, 7));
    // Opened directly and not through EmptyFile, so the 1000 bytes are still there when DafCreate
    // runs.
    RecordFile f(path);
    f.DafCreate();
    EXPECT_EQ(f.ErrorFlag(), 0);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}
