// The record file: opening, block transfer, the directory load and the read
// path. The write path is in RecordFileWrite.cpp.
#include "RecordFile.h"

#include "FixedText.h"
#include "LittleEndian.h"
#include "Messages.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace ledrin {

namespace {

// The cursor next runs on from block to block. A null slot, a unit of the header, still uses up
// its 4 bytes but stores nothing.
void DafUnpackReals(const uint8_t* bytes, int count, const std::vector<float*>& slots,
                    size_t& next)
{
    for (int k = 0; k < count; ++k)
        if (float* slot = slots[next++])
            *slot = GetFloat(bytes + 4 * k);
}

void DafUnpackIntegers(const uint8_t* bytes, int count, const std::vector<int16_t*>& slots,
                       size_t& next)
{
    // No null check here: SlotsOf puts null entries in the 4-byte stream alone.
    for (int k = 0; k < count; ++k)
        *slots[next++] = GetInt16(bytes + 2 * k);
}

}  // namespace

RecordFile::RecordFile(std::string name) : name_(std::move(name)) {}

RecordFile::~RecordFile()
{
    DafClose();
}

// Reports without throwing, so callers must return or go on by themselves; DafReadRecord looks at
// the flag to stop copying.
void RecordFile::Fail(const std::string& message)
{
    ShowTextMessage(message);
    errorFlag_ = 1;
}

void RecordFile::FailDamaged(const std::string& what)
{
    Fail("Damaged record file (" + what + "): " + name_);
}

// A file that is only read is opened read-only, so a write-protected file
// can be imported.
void RecordFile::OPENDAF(bool forWriting)
{
    handle_ = ::open(name_.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (handle_ < 0)
        Fail("OPENDAF hFile = " + FormatIntegerField(handle_, 4) + " open " + name_);
}

// Resetting the handle makes a second call harmless, such as the one from the destructor.
void RecordFile::DafClose()
{
    if (handle_ >= 0)
        ::close(handle_);
    handle_ = -1;
}

// pread may deliver less than asked, so the loop continues behind what has arrived and retries
// after a signal. End of file or an error before count bytes gives false, with the bytes read so
// far left in data.
bool RecordFile::ReadBytes(int64_t offset, void* data, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(handle_, static_cast<char*>(data) + done, count - done,
                                  off_t(offset + int64_t(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return done == count;
}

// The block's parts lie one behind the other: 4-byte values, 16-bit values,
// characters. A short part is reported and the transfer goes on.
void RecordFile::DafReadBlock(int block, const BlockShare& share, uint8_t* bytes)
{
    // With 2 reals, 3 ints and 5 chars the parts start at bytes 0, 8 and 14, both in the file and
    // in the buffer.
    const int64_t offset = BlockOffset(block);
    const size_t realBytes = size_t(4 * share.reals);
    const size_t intBytes = size_t(2 * share.ints);
    if (share.reals > 0 && !ReadBytes(offset, bytes, realBytes))
        Fail("RCorvelRec 1");
    if (share.ints > 0 && !ReadBytes(offset + int64_t(realBytes), bytes + realBytes, intBytes))
        Fail("RCorvelRec 2");
    if (share.chars > 0 && !ReadBytes(offset + int64_t(realBytes + intBytes),
                                      bytes + realBytes + intBytes, size_t(share.chars)))
        Fail("RCorvelRec 3");
}

// These limits must hold before the counts steer any loop or index: the chain needs at least two
// entries, and neither keys nor high-water mark may exceed their tables.
bool RecordFile::DirectoryIsSound() const
{
    const int chainSize = Word(kChainSize);
    const int keyCount = Word(kKeyCount);
    const int highWater = Word(kChainHighWater);
    return Word(kBlockBytes) == kBlockSize && chainSize >= 2 && chainSize <= kMaxChainSize &&
           keyCount >= 0 && keyCount <= kMaxKeys && highWater >= 0 && highWater <= chainSize &&
           Word(kFirstDataBlock) >= kFirstBlockAfterDirectory;
}

// The never-used blocks from the high-water mark upwards need not be stored:
// they follow each other in ascending order up to the last block.
void RecordFile::RebuildFreeTail(int entriesLoaded)
{
    // With a chain size of 10 and 4 entries loaded, entries 5 to 8 become 6 to 9 and entry 9, the
    // last, becomes 0 to end the list.
    const int last = Word(kChainSize) - 1;
    for (int j = entriesLoaded + 1; j <= last; ++j)
        chain_[size_t(j)] = int16_t(j + 1);
    chain_[size_t(last)] = 0;
}

void RecordFile::LoadDirectoryBlocks()
{
    uint8_t bytes[kBlockSize];
    if (!ReadBytes(0, bytes, 2 * kDirectoryWords)) {
        Fail("RCorvelRec 2");
        return;
    }
    for (int w = 1; w <= kDirectoryWords; ++w)
        words_[size_t(w)] = GetInt16(bytes + 2 * (w - 1));
    // Must come before the tables are read, since the key count and high-water mark decide how
    // many blocks are loaded.
    if (!DirectoryIsSound()) {
        FailDamaged("directory");
        return;
    }
    Words(kSavedKeyCount) = Word(kKeyCount);
    Words(kSavedChainHighWater) = Word(kChainHighWater);

    // A block holds 32 pairs of key and first block. 40 keys need two blocks, which fill entries 1
    // to 64; entry 0 stays unused.
    for (int b = 0; b < kKeyTableBlocks && 32 * b < Word(kKeyCount); ++b) {
        if (!ReadBytes(BlockOffset(kKeyTableBlock + b), bytes, kBlockSize)) {
            Fail("RCorvelRec 2");
            return;
        }
        for (int k = 0; k < 32; ++k) {
            keys_[size_t(32 * b + k + 1)] = GetInt16(bytes + 4 * k);
            firstBlocks_[size_t(32 * b + k + 1)] = GetInt16(bytes + 4 * k + 2);
        }
    }

    int chainBlocks = 0;
    // 64 links to a block: a high-water mark of 70 loads two blocks, and the free tail is rebuilt
    // from entry 129.
    for (; chainBlocks < kChainTableBlocks && 64 * chainBlocks < Word(kChainHighWater);
         ++chainBlocks) {
        if (!ReadBytes(BlockOffset(kChainTableBlock + chainBlocks), bytes, kBlockSize)) {
            Fail("RCorvelRec 2");
            return;
        }
        for (int k = 0; k < 64; ++k)
            chain_[size_t(64 * chainBlocks + k + 1)] = GetInt16(bytes + 2 * k);
    }
    if (64 * chainBlocks >= Word(kChainHighWater))
        RebuildFreeTail(64 * chainBlocks);
}

void RecordFile::DafDirectory(int mode)
{
    if (mode == 0)
        WithOpenFile(false, [this] { LoadDirectoryBlocks(); });
    else
        WithOpenFile(true, [this] { SaveDirectoryBlocks(); });
}

// Entries count from 1, which leaves 0 free to mean that the key is absent. Of duplicate keys the
// first one wins.
int RecordFile::DafFindKey(int16_t key) const
{
    for (int index = 1; index <= Word(kKeyCount); ++index)
        if (keys_[size_t(index)] == key)
            return index;
    return 0;
}

// Moves recNo one link on, and leaves it unchanged on failure. Both the current block and its
// successor must be data blocks before they serve as an index; walked, if given, catches a chain
// that returns to a block already visited.
bool RecordFile::NextInChain(int& recNo, std::vector<bool>* walked)
{
    if (!IsDataBlock(recNo) || !IsDataBlock(chain_[size_t(recNo)])) {
        FailDamaged("chain");
        return false;
    }
    const int next = chain_[size_t(recNo)];
    if (walked) {
        if ((*walked)[size_t(next)]) {
            FailDamaged("chain loop");
            return false;
        }
        (*walked)[size_t(next)] = true;
    }
    recNo = next;
    return true;
}

void RecordFile::DafRecordIO(int16_t key, int mode, int how, int& recNo, RecordHeader& header,
                             const RecordParts& parts)
{
    // DafDirectory goes through WithOpenFile itself, so the directory is saved after this call has
    // finished instead of nested inside it.
    bool commitAndSave = false;
    WithOpenFile(mode != kModeRead, [&] {
        if (how == kHowNext && !NextInChain(recNo))
            return;
        if (mode == kModeRead)
            ReadKeyRecord(key, how, recNo, header, parts);
        else
            commitAndSave = WriteKeyRecord(key, mode, how, recNo, header, parts);
    });
    if (commitAndSave)
        DafDirectory(1);
}

void RecordFile::ReadKeyRecord(int16_t key, int how, int& recNo, RecordHeader& header,
                               const RecordParts& parts)
{
    // An unknown key is not an error: header and parts stay as they were and the flag is not
    // raised.
    const int index = DafFindKey(key);
    if (index == 0)
        return;
    // For kHowNext, DafRecordIO has already moved recNo on to the block to read.
    if (how == kHowFirst)
        recNo = firstBlocks_[size_t(index)];
    DafReadRecord(recNo, header, parts);
}

// The header is read first to learn the record's size; then every block of
// the record is read in full, the first one again. After a short transfer
// the remaining blocks are still read but nothing more is copied.
void RecordFile::DafReadRecord(int& recNo, RecordHeader& header, const RecordParts& parts)
{
    // Blanked before anything can fail, so characters beyond the stored count, or of a record that
    // cannot be read, come back as blanks.
    std::fill(parts.Chars.begin(), parts.Chars.end(), ' ');
    if (!IsDataBlock(recNo)) {
        FailDamaged("chain");
        return;
    }
    uint8_t bytes[kBlockSize];
    const int firstDataBlock = Word(kFirstDataBlock);
    // Chain entries count from 1: recNo 1 is the first data block itself.
    if (!ReadBytes(BlockOffset(firstDataBlock + recNo - 1), bytes, kHeaderBytes)) {
        Fail("RCorvelRec 1");
        return;
    }
    header = DecodeHeader(bytes);
    // The counts come from the file; SlotsOf rejects those that would reach past the caller's
    // arrays before any address is used.
    const std::optional<StreamSlots> slots = SlotsOf(header, parts);
    if (!slots) {
        FailDamaged("record header");
        return;
    }
    const std::vector<BlockShare> shares =
        DistributeRecord(int(slots->reals.size()), int(slots->ints.size()), slots->chars);

    // The first block is marked too, so a link back to it is caught as a loop.
    std::vector<bool> walked(size_t(Word(kChainSize)));
    walked[size_t(recNo)] = true;
    size_t real = 0, integer = 0, character = 0;
    for (size_t b = 0; b < shares.size(); ++b) {
        // recNo is the caller's variable and ends on the record's last block. A later kHowNext
        // steps from there to the first block of the following record.
        if (b > 0 && !NextInChain(recNo, &walked))
            return;
        const BlockShare& share = shares[b];
        DafReadBlock(firstDataBlock + recNo - 1, share, bytes);
        if (errorFlag_ != 0)
            continue;
        // The three cursors carry on over the blocks, since a stream may be split between them.
        DafUnpackReals(bytes, share.reals, slots->reals, real);
        DafUnpackIntegers(bytes + 4 * share.reals, share.ints, slots->ints, integer);
        std::copy_n(bytes + 4 * share.reals + 2 * share.ints, share.chars,
                    parts.Chars.begin() + ptrdiff_t(character));
        character += size_t(share.chars);
    }
}

}  // namespace ledrin
