/*
 * Checks how a record is cut into 128-byte blocks, how header counts are matched to the caller's
 * arrays, and how the header is laid out in bytes. The expected shares follow from the block size:
 * 32 four-byte units, of which the header takes eight in the first block, then 16-bit values, then
 * characters. The SlotsOf tests compare addresses, not values, because its result points into the
 * caller's storage.
 */
#include "BlockDistribution.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace ledrin;

namespace {

struct Share {
    int reals, ints, chars;
};

// A size mismatch has to end the helper here, since the loop indexes both vectors by the same b.
void ExpectShares(const std::vector<BlockShare>& actual, const std::vector<Share>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t b = 0; b < actual.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(actual[b].reals, expected[b].reals);
        EXPECT_EQ(actual[b].ints, expected[b].ints);
        EXPECT_EQ(actual[b].chars, expected[b].chars);
    }
}

}  // namespace

// The 4-byte counts include the eight header units.
TEST(DistributeRecord, HeaderOnlyTakesOneBlock)
{
    ExpectShares(DistributeRecord(8, 0, 0), {{8, 0, 0}});
}

TEST(DistributeRecord, ValuesEndingAtABlockEndWithoutCharactersTakeAnEmptyBlock)
{
    // 32 units of 4 bytes are 128 bytes, and 8 units plus 48 values of 2 bytes are 32 + 96 = 128
    // as well. The empty share still counts as a block of the record, so a reader has to step over
    // it.
    ExpectShares(DistributeRecord(32, 0, 0), {{32, 0, 0}, {0, 0, 0}});
    ExpectShares(DistributeRecord(8, 48, 0), {{8, 48, 0}, {0, 0, 0}});
}

TEST(DistributeRecord, SixteenBitValuesFollowInTheBlockWhereFourByteValuesEnd)
{
    // 30 units use 120 bytes; the 8 left hold four 16-bit values, and the other six open the next
    // block.
    ExpectShares(DistributeRecord(30, 10, 0), {{30, 4, 0}, {0, 6, 0}});
}

TEST(DistributeRecord, CharactersEndingAtABlockEndAddNoBlock)
{
    // 32 header bytes and 96 characters fill the block exactly, yet no empty block follows, unlike
    // a record that ends in numbers.
    ExpectShares(DistributeRecord(8, 0, 96), {{8, 0, 96}});
    ExpectShares(DistributeRecord(8, 0, 97), {{8, 0, 96}, {0, 0, 1}});
}

TEST(DistributeRecord, FullFourByteBlockPutsCharactersInTheNext)
{
    ExpectShares(DistributeRecord(40, 2, 5), {{32, 0, 0}, {8, 2, 5}});
    ExpectShares(DistributeRecord(32, 0, 5), {{32, 0, 0}, {0, 0, 5}});
}

TEST(SlotsOf, MatrixGoesRowByRowIntoColumnMajorStorage)
{
    // Two rows are used of a leading dimension of 3, so neighbours in a row lie three elements
    // apart: A(1,2) is storage[3], not storage[2].
    std::array<float, 6> storage{};  // 3 x 2, leading dimension 3
    RecordParts parts;
    parts.RealA = {storage, 3};
    RecordHeader header;
    header.RealRowsA = 2;
    header.RealColsA = 2;
    const auto slots = SlotsOf(header, parts);
    ASSERT_TRUE(slots);
    ASSERT_EQ(slots->reals.size(), 8u + 4u);
    // The header's eight units have slots too, but null ones: they belong to no array of the
    // caller.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(slots->reals[size_t(k)], nullptr);
    // A(1,1), A(1,2), A(2,1), A(2,2)
    EXPECT_EQ(slots->reals[8], &storage[0]);
    EXPECT_EQ(slots->reals[9], &storage[3]);
    EXPECT_EQ(slots->reals[10], &storage[1]);
    EXPECT_EQ(slots->reals[11], &storage[4]);
}

TEST(SlotsOf, RefusesCountsBeyondTheExtentsOrNegative)
{
    std::array<float, 6> matrix{};
    std::array<float, 3> reals{};
    std::array<int16_t, 2> ints{};
    std::array<char, 10> chars{};
    RecordParts parts;
    parts.Real1 = reals;
    parts.RealA = {matrix, 3};
    parts.Int2 = ints;
    parts.Chars = chars;

    struct Case {
        const char* what;
        void (*set)(RecordHeader&);
        bool fits;
    };
    // Rows and columns are judged separately. 4 x 1 is four elements in room for six, but exceeds
    // the leading dimension; -1 x -1 has the harmless-looking product 1.
    const Case cases[] = {
        {"at the extents", [](RecordHeader& h) { h.NReal1 = 3, h.RealRowsA = 3, h.RealColsA = 2, h.NInt2 = 2, h.NChars = 10; }, true},
        {"one value too many", [](RecordHeader& h) { h.NReal1 = 4; }, false},
        {"one row too many", [](RecordHeader& h) { h.RealRowsA = 4, h.RealColsA = 1; }, false},
        {"one column too many", [](RecordHeader& h) { h.RealRowsA = 1, h.RealColsA = 3; }, false},
        {"zero rows with many columns", [](RecordHeader& h) { h.RealRowsA = 0, h.RealColsA = 99; }, true},
        {"a part the caller has no room for", [](RecordHeader& h) { h.NInt1 = 1; }, false},
        {"negative count", [](RecordHeader& h) { h.NReal1 = -1; }, false},
        {"negative rows", [](RecordHeader& h) { h.RealRowsA = -1, h.RealColsA = -1; }, false},
        {"too many characters", [](RecordHeader& h) { h.NChars = 11; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordHeader header;
        c.set(header);
        EXPECT_EQ(SlotsOf(header, parts).has_value(), c.fits);
    }
}

TEST(RecordHeader, EncodesWordsInOrderLittleEndian)
{
    RecordHeader header;
    header.Word1 = 0x0102;
    header.NReal2 = -2;
    header.NChars = 300;
    uint8_t bytes[kHeaderBytes];
    EncodeHeader(header, bytes);
    // Word w starts at byte 2 * (w - 1): NReal2 is word 3, at byte 4, and NChars is word 16, at
    // byte 30.
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[4], 0xFE);
    EXPECT_EQ(bytes[5], 0xFF);
    EXPECT_EQ(bytes[30], 300 & 0xFF);
    EXPECT_EQ(bytes[31], 300 >> 8);
    EXPECT_EQ(DecodeHeader(bytes), header);
}
