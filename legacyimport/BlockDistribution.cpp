/*
 * Maps a logical record between the caller's arrays and the byte layout of the blocks. The header
 * is decoded first; SlotsOf then checks its counts against the caller's extents and lists the
 * address of every 4-byte and 16-bit value in stream order. The lengths of those lists are what
 * DistributeRecord cuts into blocks, so the order in which parts are added is the file format
 * itself.
 */
#include "BlockDistribution.h"

#include "LittleEndian.h"
#include "RecordFile.h"

#include <algorithm>

namespace ledrin {

namespace {

// Visits the header words in their stored order.
template <class Header, class Visit>
void ForEachWord(Header& h, Visit visit)
{
    // Decoding and encoding share this one list, so they cannot drift apart. Its order fixes the
    // stored layout: 16 words of 2 bytes, the 32 of kHeaderBytes.
    for (auto* word : {&h.Word1, &h.NReal1, &h.NReal2, &h.NReal3, &h.RealRowsA, &h.RealColsA,
                       &h.RealRowsB, &h.RealColsB, &h.NInt1, &h.NInt2, &h.NInt3, &h.IntRowsA,
                       &h.IntColsA, &h.IntRowsB, &h.IntColsB, &h.NChars})
        visit(*word);
}

template <class T>
bool AddLinear(std::vector<T*>& slots, std::span<T> part, int count)
{
    if (count < 0 || size_t(count) > part.size())
        return false;
    for (int k = 0; k < count; ++k)
        slots.push_back(&part[size_t(k)]);
    return true;
}

// A matrix part goes row by row; element (row, column) is stored at
// (column - 1) * lead + row. A part without rows or columns adds nothing.
template <class T>
bool AddRowByRow(std::vector<T*>& slots, const MatrixPart<T>& part, int rows, int columns)
{
    if (rows < 0 || columns < 0)
        return false;
    if (rows == 0 || columns == 0)
        return true;
    // Bounding rows by lead keeps an element from running into the next column. With lead 4, row 2
    // of column 3 is element (3 - 1) * 4 + 2 - 1 = 9 of data.
    if (rows > part.lead || columns > part.Columns())
        return false;
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            slots.push_back(&part.data[size_t((column - 1) * part.lead + row - 1)]);
    return true;
}

}  // namespace

RecordHeader DecodeHeader(const uint8_t* bytes)
{
    RecordHeader header;
    ForEachWord(header, [&bytes](int16_t& word) {
        word = GetInt16(bytes);
        bytes += 2;
    });
    return header;
}

void EncodeHeader(const RecordHeader& header, uint8_t* bytes)
{
    ForEachWord(header, [&bytes](const int16_t& word) {
        PutInt16(bytes, word);
        bytes += 2;
    });
}

std::optional<StreamSlots> SlotsOf(const RecordHeader& h, const RecordParts& parts)
{
    StreamSlots slots;
    // The header takes up the first units of the 4-byte stream, so it must count towards the
    // blocks' sizes although no array receives it.
    slots.reals.assign(kHeaderUnits, nullptr);
    const bool fits = AddLinear(slots.reals, parts.Real1, h.NReal1) &&
                      AddLinear(slots.reals, parts.Real2, h.NReal2) &&
                      AddLinear(slots.reals, parts.Real3, h.NReal3) &&
                      AddRowByRow(slots.reals, parts.RealA, h.RealRowsA, h.RealColsA) &&
                      AddRowByRow(slots.reals, parts.RealB, h.RealRowsB, h.RealColsB) &&
                      AddLinear(slots.ints, parts.Int1, h.NInt1) &&
                      AddLinear(slots.ints, parts.Int2, h.NInt2) &&
                      AddLinear(slots.ints, parts.Int3, h.NInt3) &&
                      AddRowByRow(slots.ints, parts.IntA, h.IntRowsA, h.IntColsA) &&
                      AddRowByRow(slots.ints, parts.IntB, h.IntRowsB, h.IntColsB);
    if (!fits || h.NChars < 0 || size_t(h.NChars) > parts.Chars.size())
        return std::nullopt;
    slots.chars = h.NChars;
    return slots;
}

// With blocks of 128 bytes, 33 reals, 3 ints and 5 chars give two blocks: 32 reals fill the first,
// the second takes 1 real, 3 ints and 5 chars.
std::vector<BlockShare> DistributeRecord(int reals, int ints, int chars)
{
    std::vector<BlockShare> blocks;
    for (;;) {
        BlockShare share;
        int room = kBlockSize;
        share.reals = std::min(reals, room / 4);
        reals -= share.reals;
        room -= 4 * share.reals;
        if (reals == 0) {
            share.ints = std::min(ints, room / 2);
            ints -= share.ints;
            room -= 2 * share.ints;
            if (ints == 0) {
                share.chars = std::min(chars, room);
                chars -= share.chars;
                room -= share.chars;
            }
        }
        blocks.push_back(share);
        const bool allPlaced = reals == 0 && ints == 0 && chars == 0;
        // An exactly full block ends the record only if it carries characters; otherwise the loop
        // runs once more and adds the empty block.
        if (allPlaced && (room > 0 || share.chars > 0))
            return blocks;
    }
}

}  // namespace ledrin
