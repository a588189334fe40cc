#include "graphics/PictureMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

namespace {

constexpr qsizetype kBytesPerPixel = 4;

// Fresh memory costs a page fault at its first touch for every page of
// 4 kB, and on a virtual machine a fault costs more than the drawing's use
// of the page. A block of a large page or more is asked for in large pages
// where the system offers them on request (transparent huge pages), a fault
// for every 2 MB: touching two drawings of a full-screen window then takes
// a few milliseconds (some tens when the system must first gather large
// pages) instead of a hundred or more.
constexpr size_t kLargePageBytes = size_t(2) << 20;

struct FreeBlockMemory {
    void operator()(uchar* data) const { std::free(data); }
};

struct Block {
    std::unique_ptr<uchar, FreeBlockMemory> data;
    qsizetype bytes = 0;
    bool inUse = false;
};

// The blocks kept. Never destroyed: an image may be released after the
// program's statics.
std::vector<std::unique_ptr<Block>>& Blocks()
{
    static auto* blocks = new std::vector<std::unique_ptr<Block>>;
    return *blocks;
}

// The blocks being touched on their own thread, if any. Never destroyed: a
// program that ends meanwhile must not wait for them.
std::future<std::vector<std::unique_ptr<Block>>>& ReservedBlocks()
{
    static auto* reserved = new std::future<std::vector<std::unique_ptr<Block>>>;
    return *reserved;
}

// Adds the blocks touched ahead to those kept, once they are ready.
void TakeReservedBlocks()
{
    auto& reserved = ReservedBlocks();
    if (!reserved.valid())
        return;
    for (auto& block : reserved.get())
        Blocks().push_back(std::move(block));
}

qsizetype BytesFor(QSize size)
{
    return qsizetype(size.width()) * size.height() * kBytesPerPixel;
}

// Memory for a block of the bytes, in large pages when it spans one.
uchar* NewBlockMemory(size_t bytes)
{
    void* memory = nullptr;
    if (bytes >= kLargePageBytes) {
        const size_t whole = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
        memory = std::aligned_alloc(kLargePageBytes, whole);
        if (memory)
            madvise(memory, whole, MADV_HUGEPAGE);
    } else {
        memory = std::malloc(bytes);
    }
    if (!memory)
        throw std::bad_alloc();
    return static_cast<uchar*>(memory);
}

// A block touched so that its pages are in memory; touches nothing shared.
std::unique_ptr<Block> TouchedBlock(qsizetype bytes)
{
    auto block = std::make_unique<Block>();
    block->data.reset(NewBlockMemory(size_t(bytes)));
    std::memset(block->data.get(), 0xff, size_t(bytes));
    block->bytes = bytes;
    return block;
}

// Free blocks smaller than the bytes go: they would serve no image a block
// of the bytes cannot.
void DropFreeBlocksBelow(qsizetype bytes)
{
    auto& blocks = Blocks();
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                                [bytes](const auto& block) { return !block->inUse && block->bytes < bytes; }),
                 blocks.end());
}

Block& NewBlock(qsizetype bytes)
{
    DropFreeBlocksBelow(bytes);
    Blocks().push_back(TouchedBlock(bytes));
    return *Blocks().back();
}

// The smallest free block of at least the bytes, or null.
Block* FreeBlock(qsizetype bytes)
{
    Block* found = nullptr;
    for (const auto& block : Blocks())
        if (!block->inUse && block->bytes >= bytes && (!found || block->bytes < found->bytes))
            found = block.get();
    return found;
}

void ReleaseBlock(void* block)
{
    static_cast<Block*>(block)->inUse = false;
}

}  // namespace

QImage NewPictureImage(QSize size, QImage::Format format)
{
    Q_ASSERT(QImage::toPixelFormat(format).bitsPerPixel() == 8 * kBytesPerPixel);
    const qsizetype bytes = BytesFor(size);
    if (size.isEmpty())
        return QImage(size, format);
    TakeReservedBlocks();
    Block* block = FreeBlock(bytes);
    if (!block)
        block = &NewBlock(bytes);
    block->inUse = true;
    return QImage(block->data.get(), size.width(), size.height(), size.width() * kBytesPerPixel, format, ReleaseBlock,
                  block);
}

void ReservePictureMemory(QSize size, int count)
{
    TakeReservedBlocks();
    const qsizetype bytes = BytesFor(size);
    int free = 0;
    for (const auto& block : Blocks())
        if (!block->inUse && block->bytes >= bytes)
            ++free;
    if (free >= count)
        return;
    DropFreeBlocksBelow(bytes);
    // Without a thread to touch it, the drawings touch their memory when
    // they first need it.
    try {
        ReservedBlocks() = std::async(std::launch::async, [bytes, missing = count - free] {
            std::vector<std::unique_ptr<Block>> touched;
            for (int i = 0; i < missing; ++i)
                touched.push_back(TouchedBlock(bytes));
            return touched;
        });
    } catch (const std::system_error&) {
    }
}

qsizetype KeptPictureMemory()
{
    TakeReservedBlocks();
    qsizetype bytes = 0;
    for (const auto& block : Blocks())
        bytes += block->bytes;
    return bytes;
}
