// A logical record of the record file: its header, the caller's arrays it is
// read into or written from, and how its three streams lie in the blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ledrin {

// The 16 words that head every logical record.
struct RecordHeader {
    int16_t Word1 = 0;  // carried for the caller
    int16_t NReal1 = 0, NReal2 = 0, NReal3 = 0;
    int16_t RealRowsA = 0, RealColsA = 0;
    int16_t RealRowsB = 0, RealColsB = 0;
    int16_t NInt1 = 0, NInt2 = 0, NInt3 = 0;
    int16_t IntRowsA = 0, IntColsA = 0;
    int16_t IntRowsB = 0, IntColsB = 0;
    int16_t NChars = 0;
    bool operator==(const RecordHeader&) const = default;
};

inline constexpr int kHeaderBytes = 32;
inline constexpr int kHeaderUnits = kHeaderBytes / 4;

RecordHeader DecodeHeader(const uint8_t* bytes);
void EncodeHeader(const RecordHeader& header, uint8_t* bytes);

// A two-dimensional part as the caller holds it: stored column by column,
// with its declared number of rows as leading dimension.
template <class T>
struct MatrixPart {
    std::span<T> data;
    int lead = 1;
    int Columns() const { return lead > 0 ? int(data.size()) / lead : 0; }
};

// The caller's arrays for one logical record, each as long as its extent.
struct RecordParts {
    std::span<float> Real1, Real2, Real3;
    MatrixPart<float> RealA, RealB;
    std::span<int16_t> Int1, Int2, Int3;
    MatrixPart<int16_t> IntA, IntB;
    std::span<char> Chars;
};

// Where each value of the record's streams lies in the caller's arrays, in
// stream order. The first eight 4-byte units are the header itself (null).
struct StreamSlots {
    std::vector<float*> reals;
    std::vector<int16_t*> ints;
    int chars = 0;
};

// The slots of a record; none when a count of the header is negative or
// goes beyond the extent of its part.
std::optional<StreamSlots> SlotsOf(const RecordHeader& header, const RecordParts& parts);

// How many values of each stream one block carries.
struct BlockShare {
    int reals = 0;
    int ints = 0;
    int chars = 0;
    int Bytes() const { return 4 * reals + 2 * ints + chars; }
};

// The blocks of a record, in chain order. Each block is filled as far as it
// goes: 4-byte values, then 16-bit values behind the last 4-byte value, then
// characters behind the last 16-bit value. A record whose values end exactly
// at the end of a block and that has no characters owns one further, empty
// block.
std::vector<BlockShare> DistributeRecord(int reals, int ints, int chars);

}  // namespace ledrin
