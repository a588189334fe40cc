#include "graphics/PictureMemory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype kBytesPerPixel = 4;

struct Block {
    std::unique_ptr<uchar[]> data;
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

qsizetype BytesFor(QSize size)
{
    return qsizetype(size.width()) * size.height() * kBytesPerPixel;
}

// A new block, touched so that its pages are in memory. Free blocks smaller
// than it go: they would serve no image the new one cannot.
Block& NewBlock(qsizetype bytes)
{
    auto& blocks = Blocks();
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                                [bytes](const auto& block) { return !block->inUse && block->bytes < bytes; }),
                 blocks.end());
    auto block = std::make_unique<Block>();
    block->data.reset(new uchar[size_t(bytes)]);
    std::memset(block->data.get(), 0xff, size_t(bytes));
    block->bytes = bytes;
    blocks.push_back(std::move(block));
    return *blocks.back();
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
    Block* block = FreeBlock(bytes);
    if (!block)
        block = &NewBlock(bytes);
    block->inUse = true;
    return QImage(block->data.get(), size.width(), size.height(), size.width() * kBytesPerPixel, format, ReleaseBlock,
                  block);
}

void ReservePictureMemory(QSize size, int count)
{
    const qsizetype bytes = BytesFor(size);
    int free = 0;
    for (const auto& block : Blocks())
        if (!block->inUse && block->bytes >= bytes)
            ++free;
    for (; free < count; ++free)
        NewBlock(bytes);
}

qsizetype KeptPictureMemory()
{
    qsizetype bytes = 0;
    for (const auto& block : Blocks())
        bytes += block->bytes;
    return bytes;
}
