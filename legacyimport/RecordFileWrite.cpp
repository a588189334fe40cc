// The write path of the record file: creating a file, writing records along
// a key's chain, committing them, releasing keys, saving the directory and
// the fill test. A write that does not find enough blocks is refused before
// anything changes.
#include "RecordFile.h"

#include "FixedText.h"
#include "LittleEndian.h"
#include "Messages.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace ledrin {

namespace {

// The first eight 4-byte units of a record are its header.
void DafPackReals(uint8_t* bytes, int count, const std::vector<float*>& slots, size_t& next,
                  const uint8_t* headerBytes)
{
    // next counts through the whole record while k starts again in each block, so packing carries
    // on where the previous block stopped. A null slot stands for a header unit, copied byte for
    // byte: with next at 3 it is header bytes 12 to 15.
    for (int k = 0; k < count; ++k, ++next) {
        if (const float* slot = slots[next])
            PutFloat(bytes + 4 * k, *slot);
        else
            std::copy_n(headerBytes + 4 * next, 4, bytes + 4 * k);
    }
}

void DafPackIntegers(uint8_t* bytes, int count, const std::vector<int16_t*>& slots, size_t& next)
{
    for (int k = 0; k < count; ++k)
        PutInt16(bytes + 2 * k, *slots[next++]);
}

}  // namespace

// pwrite may take fewer bytes than asked, so the loop sends the rest: after 100 of 128 bytes the
// next call writes 28 from offset + 100. An interrupted call is repeated; a result of 0 ends the
// loop, which could otherwise spin for ever.
bool RecordFile::WriteBytes(int64_t offset, const void* data, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(handle_, static_cast<const char*>(data) + done, count - done,
                                   off_t(offset + int64_t(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return done == count;
}

// The parts lie back to back from the start of the block: 10 reals, 20 ints and 8 chars start at
// bytes 0, 40 and 80, and bytes 88 to 127 are not written. A failed part does not stop the next
// one.
void RecordFile::DafWriteBlock(int block, const BlockShare& share, const uint8_t* bytes)
{
    const int64_t offset = BlockOffset(block);
    const size_t realBytes = size_t(4 * share.reals);
    const size_t intBytes = size_t(2 * share.ints);
    if (share.reals > 0 && !WriteBytes(offset, bytes, realBytes))
        Fail("WCorvelRec 1");
    if (share.ints > 0 && !WriteBytes(offset + int64_t(realBytes), bytes + realBytes, intBytes))
        Fail("WCorvelRec 2");
    if (share.chars > 0 && !WriteBytes(offset + int64_t(realBytes + intBytes),
                                       bytes + realBytes + intBytes, size_t(share.chars)))
        Fail("WCorvelRec 3");
}

void RecordFile::DafCreate()
{
    handle_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (handle_ < 0)
        Fail("hFile = " + FormatIntegerField(handle_, 4) + " cree " + name_);
    DafClose();
}

bool RecordFile::FreeHeadIsSound()
{
    // The header word holds a file block, not a relative one. With the first data block at 440, a
    // word of 444 gives relative block 5, and 439 gives 0, the mark of an empty list.
    const int head = FreeHeadBlock();
    if (head == 0 || IsDataBlock(head))
        return true;
    FailDamaged("free list");
    return false;
}

// Collects the blocks in chain order. On a bad step the vector keeps those found so far, so it is
// of use only when the result is true. No block is entered twice, so a looping chain also ends the
// walk.
bool RecordFile::WalkChain(int start, std::vector<int>& blocks)
{
    blocks.clear();
    if (start == 0)
        return true;
    std::vector<bool> walked(size_t(Word(kChainSize)));
    for (int block = start; block != 0; block = chain_[size_t(block)]) {
        if (!IsDataBlock(block) || walked[size_t(block)]) {
            FailDamaged("chain");
            return false;
        }
        walked[size_t(block)] = true;
        blocks.push_back(block);
    }
    return true;
}

// True when the chain from start holds the blocks a record needs; a chain
// that ends too soon means the file is full.
bool RecordFile::ChainHasRoom(int start, size_t blocksNeeded)
{
    std::vector<bool> walked(size_t(Word(kChainSize)));
    int block = start;
    // Looks at no more blocks than the record takes. The test for 0 comes first, or an ended chain
    // would be reported as damage: for 3 blocks and the chain 5, 6, 0 the third pass refuses the
    // write as full.
    for (size_t k = 0; k < blocksNeeded; ++k) {
        if (block == 0) {
            Fail("Record file full, write refused: " + name_);
            return false;
        }
        if (!IsDataBlock(block) || walked[size_t(block)]) {
            FailDamaged("chain");
            return false;
        }
        walked[size_t(block)] = true;
        block = chain_[size_t(block)];
    }
    return true;
}

// real, integer and character count through the whole record, and each share says how much of the
// three streams goes into one block. recNo is left on the last block written, where CommitRecord
// cuts the chain.
void RecordFile::DafWriteRecord(int& recNo, const RecordHeader& header, const RecordParts& parts)
{
    const std::optional<StreamSlots> slots = SlotsOf(header, parts);
    if (!slots) {
        Fail("Record header does not match its arrays: " + name_);
        return;
    }
    const std::vector<BlockShare> shares =
        DistributeRecord(int(slots->reals.size()), int(slots->ints.size()), slots->chars);
    // The loop below follows chain_ without testing a link, because this check has been over the
    // same blocks.
    if (!ChainHasRoom(recNo, shares.size()))
        return;

    uint8_t headerBytes[kHeaderBytes];
    EncodeHeader(header, headerBytes);
    uint8_t bytes[kBlockSize];
    size_t real = 0, integer = 0, character = 0;
    for (size_t b = 0; b < shares.size(); ++b) {
        if (b > 0)
            recNo = chain_[size_t(recNo)];
        const BlockShare& share = shares[b];
        DafPackReals(bytes, share.reals, slots->reals, real, headerBytes);
        DafPackIntegers(bytes + 4 * share.reals, share.ints, slots->ints, integer);
        std::copy_n(parts.Chars.begin() + ptrdiff_t(character), share.chars,
                    bytes + 4 * share.reals + 2 * share.ints);
        character += size_t(share.chars);
        DafWriteBlock(Word(kFirstDataBlock) + recNo - 1, share, bytes);
        if (share.Bytes() > 0)
            --Words(kFreeCount);
    }
}

// How 0 releases the key and starts a new chain at the free head; How 3
// links a new block from the free head behind the block RecNo. The room is
// checked before the directory changes. Modes 2 and 3 commit the record;
// true when the directory is to be saved.
bool RecordFile::WriteKeyRecord(int16_t key, int mode, int how, int& recNo, const RecordHeader& header,
                                const RecordParts& parts)
{
    // DafWriteRecord works out the same slots and shares again; here they give the block count
    // before a key is released or a link set.
    const std::optional<StreamSlots> slots = SlotsOf(header, parts);
    if (!slots) {
        Fail("Record header does not match its arrays: " + name_);
        return false;
    }
    const size_t needed =
        DistributeRecord(int(slots->reals.size()), int(slots->ints.size()), slots->chars).size();
    if (!FreeHeadIsSound())
        return false;

    if (how == kHowFirst) {
        std::vector<int> freeBlocks, keyBlocks;
        const int index = DafFindKey(key);
        if (!WalkChain(FreeHeadBlock(), freeBlocks) ||
            (index != 0 && !WalkChain(firstBlocks_[size_t(index)], keyBlocks)))
            return false;
        // The key's old blocks count as room because the release frees them: with 2 free and 2 in
        // the old chain, a record of 3 blocks fits.
        if (freeBlocks.size() + keyBlocks.size() < needed) {
            Fail("Record file full, write refused: " + name_);
            return false;
        }
        DafFreeKey(key, 1);
        // The release can still fail after both walks, when a block lies on both lists or the key
        // table is full.
        if (errorFlag_ != 0)
            return false;
        recNo = FreeHeadBlock();
    } else if (how == kHowAppend) {
        if (!IsDataBlock(recNo)) {
            FailDamaged("chain");
            return false;
        }
        if (!ChainHasRoom(FreeHeadBlock(), needed))
            return false;
        // The new record is written along the free list itself, now hanging behind recNo;
        // CommitRecord later cuts it off after the record's last block.
        chain_[size_t(recNo)] = int16_t(FreeHeadBlock());
        recNo = FreeHeadBlock();
    }

    DafWriteRecord(recNo, header, parts);
    // A failed block write sets the error flag as well, so a record not written whole is not
    // committed.
    if (errorFlag_ != 0 || mode == kModeWrite)
        return false;
    CommitRecord(recNo);
    return mode == kModeWriteCommitSave;
}

// The record's chain ends at its last block; the free list goes on behind it.
void RecordFile::CommitRecord(int recNo)
{
    // The link has to be read before the next line clears it. With the first data block at 440, a
    // link to block 8 stores 447; a link of 0 stores 439, which FreeHeadBlock turns back into 0.
    Words(kFreeHead) = int16_t(Word(kFirstDataBlock) + chain_[size_t(recNo)] - 1);
    chain_[size_t(recNo)] = 0;
    Words(kChainHighWater) = int16_t(std::max<int>(Word(kChainHighWater), recNo + 1));
}

// Both chains are walked and compared before the directory changes, so damage leaves it as it was
// and adds no entry.
void RecordFile::DafFreeKey(int16_t key, int mode)
{
    const int index = DafFindKey(key);
    if (index != 0) {
        std::vector<int> keyBlocks, freeBlocks;
        if (!FreeHeadIsSound() || !WalkChain(firstBlocks_[size_t(index)], keyBlocks) ||
            !WalkChain(FreeHeadBlock(), freeBlocks))
            return;
        // A block on both lists would be added to the free count although it is free already.
        std::vector<bool> inKey(size_t(Word(kChainSize)));
        for (int block : keyBlocks)
            inKey[size_t(block)] = true;
        if (std::any_of(freeBlocks.begin(), freeBlocks.end(),
                        [&inKey](int block) { return inKey[size_t(block)]; })) {
            FailDamaged("free list");
            return;
        }
        Words(kFreeCount) = int16_t(Word(kFreeCount) + int(keyBlocks.size()));
        const std::vector<int> freeList = MergeIntoFreeList(freeBlocks, keyBlocks);
        RemoveKeyEntry(index);
        LowerHighWater(freeList);
    }
    // The entry is added last so that it starts at the new free head: free blocks 7 and 8 and
    // released blocks 3 and 4 give 3, 4, 7, 8, and the key starts at 3.
    if (mode == 1)
        AddKeyEntry(key);
}

// Both lists ascend by block number; the merged list is the new free list.
std::vector<int> RecordFile::MergeIntoFreeList(const std::vector<int>& freeBlocks,
                                   const std::vector<int>& released)
{
    std::vector<int> merged;
    std::merge(freeBlocks.begin(), freeBlocks.end(), released.begin(), released.end(),
               std::back_inserter(merged));
    for (size_t k = 0; k + 1 < merged.size(); ++k)
        chain_[size_t(merged[k])] = int16_t(merged[k + 1]);
    chain_[size_t(merged.back())] = 0;
    Words(kFreeHead) = int16_t(Word(kFirstDataBlock) + merged.front() - 1);
    return merged;
}

// Freed blocks directly below the high-water mark lower it.
void RecordFile::LowerHighWater(const std::vector<int>& freeList)
{
    for (;;) {
        // With the mark at 12 and the free list 5, 9, 10, 11, 12, 13, the mark falls to 11, 10 and
        // 9 and stops there, as 8 is not free. A mark that is not on the list stays.
        const auto at = std::find(freeList.begin(), freeList.end(), int(Word(kChainHighWater)));
        if (at == freeList.end() || at == freeList.begin() || *(at - 1) != *at - 1)
            return;
        Words(kChainHighWater) = int16_t(*at - 1);
    }
}

// The entries behind it move down; the vacated last entry is cleared.
void RecordFile::RemoveKeyEntry(int index)
{
    const int keyCount = Word(kKeyCount);
    for (int k = index; k < keyCount; ++k) {
        keys_[size_t(k)] = keys_[size_t(k + 1)];
        firstBlocks_[size_t(k)] = firstBlocks_[size_t(k + 1)];
    }
    keys_[size_t(keyCount)] = 0;
    firstBlocks_[size_t(keyCount)] = 0;
    Words(kKeyCount) = int16_t(keyCount - 1);
}

void RecordFile::AddKeyEntry(int16_t key)
{
    const int keyCount = Word(kKeyCount);
    if (keyCount >= kMaxKeys) {
        Fail("Record file key table full: " + name_);
        return;
    }
    Words(kKeyCount) = int16_t(keyCount + 1);
    keys_[size_t(keyCount + 1)] = key;
    firstBlocks_[size_t(keyCount + 1)] = int16_t(FreeHeadBlock());
}

void RecordFile::SaveDirectoryBlocks()
{
    // Entries dropped since the last save must be overwritten in the file too. With 33 keys saved
    // and 32 now, the larger count makes the loop write the second table block, which clears the
    // old entry 33.
    const int keysToWrite = std::max(Word(kSavedKeyCount), Word(kKeyCount));
    const int chainToWrite = std::max(Word(kSavedChainHighWater), Word(kChainHighWater));

    uint8_t bytes[kBlockSize] = {};
    for (int w = 1; w <= kDirectoryWords; ++w) {
        // The file gets 0 in these two words, while memory takes this save's counts below for the
        // next save to compare with.
        const bool storedAsZero = w == kSavedKeyCount || w == kSavedChainHighWater;
        PutInt16(bytes + 2 * (w - 1), storedAsZero ? int16_t(0) : Word(w));
    }
    if (!WriteBytes(0, bytes, 2 * kDirectoryWords)) {
        Fail("WCorvelRec 2");
        return;
    }
    Words(kSavedKeyCount) = Word(kKeyCount);
    Words(kSavedChainHighWater) = Word(kChainHighWater);

    for (int b = 0; b < kKeyTableBlocks && 32 * b < keysToWrite; ++b) {
        for (int k = 0; k < 32; ++k) {
            PutInt16(bytes + 4 * k, keys_[size_t(32 * b + k + 1)]);
            PutInt16(bytes + 4 * k + 2, firstBlocks_[size_t(32 * b + k + 1)]);
        }
        if (!WriteBytes(BlockOffset(kKeyTableBlock + b), bytes, kBlockSize)) {
            Fail("WCorvelRec 2");
            return;
        }
    }
    for (int b = 0; b < kChainTableBlocks && 64 * b < chainToWrite; ++b) {
        for (int k = 0; k < 64; ++k)
            PutInt16(bytes + 2 * k, chain_[size_t(64 * b + k + 1)]);
        if (!WriteBytes(BlockOffset(kChainTableBlock + b), bytes, kBlockSize)) {
            Fail("WCorvelRec 2");
            return;
        }
    }
}

// With a chain size of 6401, mode 0 reports a full file from 960 free blocks down (0.15 * 6401 =
// 960.15), the other modes from 320 down. Mode 0 also refuses above nine tenths of the key
// capacity and mode 1 at the capacity itself; further modes ignore the keys.
int RecordFile::DafSpaceCheck(int mode) const
{
    const float keys = Word(kKeyCount);
    const float capacity = Word(kKeyCapacity);
    const float free = Word(kFreeCount);
    const float chainSize = Word(kChainSize);
    bool full;
    if (mode == 0)
        full = keys > 0.9f * capacity || free < 0.15f * chainSize;
    else if (mode == 1)
        full = free < 0.05f * chainSize || keys >= capacity;
    else
        full = free < 0.05f * chainSize;
    return full ? -1000 : 0;
}

}  // namespace ledrin
