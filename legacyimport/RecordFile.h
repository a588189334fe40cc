// The record file: a keyed direct-access file of 128-byte blocks.
//
// Block n (from 1) starts at byte (n - 1) * 128; numbers are little-endian
// 16-bit integers and 32-bit floats. The directory lies at fixed blocks: the
// header words in block 1, the key table in blocks 10 to 19 (320 entries of
// key and first relative data block), the chain table in blocks 340 to 439
// (6400 entries: the relative block that follows each block in its chain, 0
// at the end). Relative data block r is block FirstDataBlock + r - 1.
//
// A logical record is a 16-word header and three streams (4-byte values,
// 16-bit values, characters) laid over a chain of data blocks; a key owns
// one chain holding its records one after the other. Blocks no key owns form
// the free list, in ascending order.
//
// Every count, size and block number read from the file is checked before it
// is used: a damaged file sets the error flag and nothing outside the
// caller's arrays is touched.
#pragma once

#include "BlockDistribution.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ledrin {

// Record operation modes.
enum RecordMode : int {
    kModeRead = 0,
    kModeWrite = 1,           // write without committing the allocated blocks
    kModeWriteCommitSave = 2, // write, commit and save the directory
    kModeWriteCommit = 3,     // write and commit
};

// Which record of a key a record operation works on.
enum RecordHow : int {
    kHowFirst = 0,  // the key's first record (a write releases the key first)
    kHowAt = 1,     // the record at RecNo
    kHowNext = 2,   // the record that follows the block RecNo
    kHowAppend = 3, // write only: a new record after the block RecNo
};

inline constexpr int kBlockSize = 128;
// The byte offset of a block, numbered from 1.
inline int64_t BlockOffset(int block)
{
    return int64_t(block - 1) * kBlockSize;
}
inline constexpr int kMaxKeys = 320;
inline constexpr int kMaxChainSize = 6401;
inline constexpr int kKeyTableBlock = 10;
inline constexpr int kKeyTableBlocks = 10;
inline constexpr int kChainTableBlock = 340;
inline constexpr int kChainTableBlocks = 100;
// The first block behind the directory: data blocks start here or later.
inline constexpr int kFirstBlockAfterDirectory = kChainTableBlock + kChainTableBlocks;

// Directory header words (block 1), numbered from 1.
enum DirectoryWord : int {
    kFirstDataBlock = 1,
    kChainSize = 2,
    kBlockBytes = 4,
    kKeyCapacity = 5,
    kFreeHead = 17,
    kKeyCount = 20,
    kFreeCount = 21,
    kChainHighWater = 23,
    kSavedKeyCount = 24,
    kSavedChainHighWater = 25,
    kDirectoryWords = 33,
};

class RecordFile {
public:
    explicit RecordFile(std::string name);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // 1 after a failed open, a short transfer or a damaged directory, chain
    // or record; the routines never clear it.
    int16_t ErrorFlag() const { return errorFlag_; }

    // Mode 0 loads the directory from the file, mode 1 saves it.
    void DafDirectory(int mode);

    // Reads (mode 0) or writes (modes 1 to 3) one logical record of the key.
    // RecNo is the relative block the operation starts from and, on return,
    // the record's last block. A read of an absent key reads nothing.
    void DafRecordIO(int16_t key, int mode, int how, int& recNo, RecordHeader& header,
                     const RecordParts& parts);

    // The position (from 1) of the key's first entry, 0 when absent.
    int DafFindKey(int16_t key) const;

    // Releases the key's chain into the free list and removes its entry;
    // with mode 1 a new entry for the key is added at the free head.
    void DafFreeKey(int16_t key, int mode);

    // -1000 when the file is too full for the work mode names, else 0.
    int DafSpaceCheck(int mode) const;

    // Creates the file, or empties an existing one.
    void DafCreate();

    // The directory in memory: header words 1 to 33, key table entries 1 to
    // 320, chain table entries 1 to 6400.
    int16_t Word(int word) const { return words_.at(size_t(word)); }
    int16_t KeyAt(int index) const { return keys_.at(size_t(index)); }
    int16_t FirstBlockAt(int index) const { return firstBlocks_.at(size_t(index)); }
    int16_t ChainEntry(int block) const { return chain_.at(size_t(block)); }

private:
    int16_t& Words(int word) { return words_.at(size_t(word)); }
    int FreeHeadBlock() const { return Word(kFreeHead) - Word(kFirstDataBlock) + 1; }
    bool IsDataBlock(int block) const { return block >= 1 && block < Word(kChainSize); }
    bool DirectoryIsSound() const;
    void RebuildFreeTail(int entriesLoaded);

    void OPENDAF(bool forWriting);
    void DafClose();
    void Fail(const std::string& message);
    void FailDamaged(const std::string& what);

    // Opens the file, runs the work unless the error flag is set, closes it.
    template <class Work>
    void WithOpenFile(bool forWriting, Work work)
    {
        OPENDAF(forWriting);
        if (errorFlag_ == 0)
            work();
        DafClose();
    }

    bool ReadBytes(int64_t offset, void* data, size_t count);
    bool WriteBytes(int64_t offset, const void* data, size_t count);
    void DafReadBlock(int block, const BlockShare& share, uint8_t* bytes);
    void DafWriteBlock(int block, const BlockShare& share, const uint8_t* bytes);
    void LoadDirectoryBlocks();
    void SaveDirectoryBlocks();
    void ReadKeyRecord(int16_t key, int how, int& recNo, RecordHeader& header,
                       const RecordParts& parts);
    bool WriteKeyRecord(int16_t key, int mode, int how, int& recNo, const RecordHeader& header,
                        const RecordParts& parts);

    // Reads the record that starts at relative block recNo; recNo ends on
    // the record's last block.
    void DafReadRecord(int& recNo, RecordHeader& header, const RecordParts& parts);
    // Writes a record from relative block recNo along the existing chain; a
    // chain too short for the record refuses the write.
    void DafWriteRecord(int& recNo, const RecordHeader& header, const RecordParts& parts);
    void AddKeyEntry(int16_t key);
    void RemoveKeyEntry(int index);

    // Moves recNo to the block that follows it; false (and a message) when
    // either block lies outside the chain table or, with walked given, the
    // next block was walked before.
    bool NextInChain(int& recNo, std::vector<bool>* walked = nullptr);

    // The blocks of the chain from start to its end; false (and a message)
    // when a step leaves the table or returns to a block already walked.
    bool WalkChain(int start, std::vector<int>& blocks);
    bool FreeHeadIsSound();
    bool ChainHasRoom(int start, size_t blocksNeeded);
    std::vector<int> MergeIntoFreeList(const std::vector<int>& freeBlocks,
                                       const std::vector<int>& released);
    void LowerHighWater(const std::vector<int>& freeList);
    void CommitRecord(int recNo);

    std::string name_;
    int handle_ = -1;
    int16_t errorFlag_ = 0;
    std::array<int16_t, kDirectoryWords + 1> words_{};
    std::array<int16_t, kMaxKeys + 1> keys_{};
    std::array<int16_t, kMaxKeys + 1> firstBlocks_{};
    std::array<int16_t, kMaxChainSize> chain_{};
};

}  // namespace ledrin
