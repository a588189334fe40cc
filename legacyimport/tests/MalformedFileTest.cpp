// Damaged record files: every one ends the import with status 1, without a
// crash, a hang or a touch of memory outside the import's arrays. Built with
// the address and undefined-behaviour sanitizers.
#include "BlockDistribution.h"
#include "LegacyRudderRecord.h"
#include "Messages.h"
#include "RecordFile.h"
#include "RecordFileFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Declared by hand, so the parameter list has to match the definition exactly: C linkage carries
// no parameter types, and a mismatch would still link.
extern "C" int32_t importrudder(const char* path, LegacyRudderRecord* record, int16_t* status);

using namespace ledrin;
using namespace ledrin::testing;

namespace {

LegacyImportStatus Import(const std::string& path)
{
    auto record = std::make_unique<LegacyRudderRecord>();
    // Starts at a value other than ReadError, so a call that stored no status could not pass for a
    // refused file.
    int16_t status = -1;
    importrudder(path.c_str(), record.get(), &status);
    return static_cast<LegacyImportStatus>(status);
}

// File offset of the chain entry of a relative block, counted from 1. Entries are 2 bytes, 64 to a
// block: entry 64 is at byte 126 of the first table block, entry 65 at byte 0 of the second.
int64_t ChainEntryOffset(int relative)
{
    return BlockOffset(kChainTableBlock + (relative - 1) / 64) + 2 * ((relative - 1) % 64);
}

// A sample project in a fresh file: its records lie one behind the other
// from relative block 1 on.
class MalformedFile : public ::testing::Test {
protected:
    // Writes the sound project and works out where each record starts by summing the block counts
    // from DistributeRecord. The general record has 88 four-byte units, 49 16-bit values and 29
    // characters, which take four blocks, so rudder1 starts at relative block 5. This holds
    // because a new file hands out its blocks in ascending order.
    void SetUp() override
    {
        SetMessageSink([](const std::string&) {});
        WriteProject(path, project);
        int next = 1;
        for (TestRecord* record : Records()) {
            const RecordHeader h = record->Header();
            const int reals = kHeaderUnits + h.NReal1 + h.NReal2 + h.NReal3 +
                              h.RealRowsA * h.RealColsA + h.RealRowsB * h.RealColsB;
            const int ints = h.NInt1 + h.NInt2 + h.NInt3 + h.IntRowsA * h.IntColsA +
                             h.IntRowsB * h.IntColsB;
            firstBlocks.push_back(next);
            next += int(DistributeRecord(reals, ints, h.NChars).size());
        }
        // The undamaged file must import, or the refusals expected by the tests would prove
        // nothing. A fatal failure here keeps the test body from running.
        ASSERT_EQ(Import(path), LegacyImportStatus::Done);
    }
    void TearDown() override { SetMessageSink({}); }

    // The order must be that in which WriteProject writes the records, since firstBlocks is filled
    // and indexed by it.
    std::vector<TestRecord*> Records()
    {
        return {&project.general, &project.rudder1, &project.rudder2,
                &project.rudder3, &project.further1, &project.further2};
    }
    // Relative block 1 is the first block after the directory, hence the - 1.
    int64_t RecordOffset(size_t record) const
    {
        return BlockOffset(kFirstBlockAfterDirectory + firstBlocks[record] - 1);
    }

    // Must stay declared before path, whose initializer uses it.
    TempFolder folder;
    std::string path = folder.Path("damaged.rul");
    SampleProject project = MakeSampleProject();
    std::vector<int> firstBlocks;  // relative block of each record
};

}  // namespace

TEST_F(MalformedFile, TruncatedAnywhereGivesStatusOne)
{
    const std::vector<uint8_t> whole = ReadWholeFile(path);
    std::vector<int64_t> cuts;
    // 61 shares no factor with the block size of 128, so these cuts fall at changing places within
    // a block, odd offsets included, which split a 16-bit value. The second loop adds the cuts
    // exactly between blocks.
    for (int64_t cut = 0; cut < int64_t(whole.size()); cut += 61)
        cuts.push_back(cut);
    for (int64_t cut = 0; cut < int64_t(whole.size()); cut += kBlockSize)
        cuts.push_back(cut);
    cuts.push_back(int64_t(whole.size()) - 1);
    for (int64_t cut : cuts) {
        SCOPED_TRACE(cut);
        // The whole file is put back first: resizing a shortened file to a larger size would fill
        // it with zeros instead of its data.
        WriteWholeFile(path, whole);
        TruncateFile(path, cut);
        EXPECT_EQ(Import(path), LegacyImportStatus::ReadError);
    }
}

// Every count of every record header, one beyond its part's extent (or
// beyond the 1200 characters), negative, or huge.
TEST_F(MalformedFile, HeaderCountsBeyondTheirLimitsGiveStatusOne)
{
    const std::vector<uint8_t> whole = ReadWholeFile(path);
    for (size_t record = 0; record < Records().size(); ++record) {
        // Starts at word 2 because word 1 is no count.
        for (int word = 2; word <= 16; ++word) {
            const int64_t offset = RecordOffset(record) + 2 * (word - 1);
            // Restored before the original count is read, since the round before leaves its last
            // damaged value in the file.
            WriteWholeFile(path, whole);
            const int16_t original = ReadInt16At(path, offset);
            // One more than the original is enough because the sample records fill their parts to
            // the extent. The sample texts are far shorter than 1200 characters, so word 16 gets
            // its limit plus one.
            const int16_t beyond = word == 16 ? int16_t(1201) : int16_t(original + 1);
            for (int16_t value : {beyond, int16_t(-1), int16_t(32767), int16_t(-32768)}) {
                SCOPED_TRACE("record " + std::to_string(record + 1) + " word " +
                             std::to_string(word) + " = " + std::to_string(value));
                WriteWholeFile(path, whole);
                PatchInt16(path, offset, value);
                EXPECT_EQ(Import(path), LegacyImportStatus::ReadError);
            }
        }
    }
}

TEST_F(MalformedFile, DirectoryOutsideTheFormatGivesStatusOne)
{
    struct Case {
        int word;
        int16_t value;
    };
    // Several values lie just past a limit of the sample file: 321 keys for a capacity of 320,
    // high-water mark 401 for a chain size of 400, first data block 439 where the directory still
    // reaches. A chain size of 1 would leave no usable block.
    const Case cases[] = {
        {kBlockBytes, 256},       {kBlockBytes, 64},        {kBlockBytes, 0},
        {kChainSize, 0},          {kChainSize, 1},          {kChainSize, 6402},
        {kChainSize, -5},         {kKeyCount, -1},          {kKeyCount, 321},
        {kKeyCount, 32767},       {kFirstDataBlock, 0},     {kFirstDataBlock, -1},
        {kFirstDataBlock, 439},   {kChainHighWater, -1},    {kChainHighWater, 401},
        {kChainHighWater, 32767},
    };
    const std::vector<uint8_t> whole = ReadWholeFile(path);
    for (const Case& c : cases) {
        SCOPED_TRACE("word " + std::to_string(c.word) + " = " + std::to_string(c.value));
        WriteWholeFile(path, whole);
        PatchInt16(path, 2 * (c.word - 1), c.value);
        EXPECT_EQ(Import(path), LegacyImportStatus::ReadError);
    }
}

TEST_F(MalformedFile, KeyPointingOutsideTheChainTableGivesStatusOne)
{
    const std::vector<uint8_t> whole = ReadWholeFile(path);
    // A key entry is the key followed by its first block, 2 bytes each, so + 2 skips the key. Key
    // 1000 is written first and therefore owns entry 1 and relative block 1.
    const int64_t firstBlockOfKey1000 = BlockOffset(kKeyTableBlock) + 2;
    ASSERT_EQ(ReadInt16At(path, firstBlockOfKey1000), 1);
    // A chain size of 400 gives usable blocks 1 to 399, so 400 is the first number outside.
    for (int16_t value : {int16_t(0), int16_t(-1), int16_t(400), int16_t(32767)}) {
        SCOPED_TRACE(value);
        WriteWholeFile(path, whole);
        PatchInt16(path, firstBlockOfKey1000, value);
        EXPECT_EQ(Import(path), LegacyImportStatus::ReadError);
    }
}

// Chain steps inside a record and between the records of a key, to a block
// outside the table, to the end of the chain, or back to a block walked.
TEST_F(MalformedFile, BrokenOrLoopingChainsGiveStatusOne)
{
    const int general = firstBlocks[0];
    const int rudder1 = firstBlocks[1];
    const int rudder2 = firstBlocks[2];
    // The case that damages entry general + 1 needs that block to lie inside the record with
    // another one to follow.
    ASSERT_GE(firstBlocks[1] - firstBlocks[0], 3);
    struct Case {
        const char* what;
        int entry;
        int value;
    };
    // An entry holds the block that follows; 0 ends the chain. rudder2 - 1 is the last block of
    // rudder1, so its entry is the link between two records of key 1010. In the sample, rudder1
    // takes blocks 5 to 10 and rudder2 starts at 11.
    const Case cases[] = {
        {"end inside a record", general, 0},
        {"beyond the table", general, 400},
        {"negative", general, -3},
        {"onto itself", general, general},
        {"back to the record's first block", general + 1, general},
        {"from the first record of a key beyond the table", rudder2 - 1, 9999},
        {"from the first record of a key to the chain end", rudder2 - 1, 0},
        {"from the second record back to the first", rudder2, rudder1},
    };
    const std::vector<uint8_t> whole = ReadWholeFile(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(path, whole);
        PatchInt16(path, ChainEntryOffset(c.entry), int16_t(c.value));
        EXPECT_EQ(Import(path), LegacyImportStatus::ReadError);
    }
}

// A write onto a damaged free list or key chain is refused too.
TEST_F(MalformedFile, WritesOntoDamagedChainsAreRefused)
{
    const std::vector<uint8_t> whole = ReadWholeFile(path);
    RecordFile sound(path);
    sound.DafDirectory(0);
    // The directory holds the free head as a block number of the file; the chain is indexed by
    // relative blocks, so it is converted.
    const int freeHead = sound.Word(kFreeHead) - sound.Word(kFirstDataBlock) + 1;
    // The first loop lies in the chain of key 1000, the second one step into the free list.
    for (int entry : {firstBlocks[0], freeHead + 1}) {
        SCOPED_TRACE(entry);
        WriteWholeFile(path, whole);
        PatchInt16(path, ChainEntryOffset(entry), int16_t(entry));  // a loop
        // 24 values and the header fill a block exactly, so this record needs two blocks.
        TestRecord record = RealsRecord(24);
        RecordHeader header = record.Header();
        int recNo = 0;
        RecordFile writer(path);
        writer.DafDirectory(0);
        // Loading the directory does not walk the chains, so the damage must not show before the
        // write.
        ASSERT_EQ(writer.ErrorFlag(), 0);
        writer.DafRecordIO(1000, kModeWriteCommitSave, kHowFirst, recNo, header, record.Parts());
        EXPECT_EQ(writer.ErrorFlag(), 1);

        // Works on the file as the refused write left it. Freeing must refuse the damaged free
        // list as well, though that loop is outside the key's own chain.
        RecordFile releaser(path);
        releaser.DafDirectory(0);
        releaser.DafFreeKey(1000, 0);
        EXPECT_EQ(releaser.ErrorFlag(), 1);
    }
}
