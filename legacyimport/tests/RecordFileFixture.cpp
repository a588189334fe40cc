/*
 * Builds the files the tests read and damages them on request. CreateEmptyRecordFile lays out the
 * directory by hand, WriteKey sends TestRecords through the library's writer, and WriteProject
 * joins the two into a full sample project. The sample values are computed from record, part and
 * position, so a test can work out what belongs in a given place. The patch and truncate helpers
 * change a file on disk behind the library's back, so a RecordFile should be opened after them.
 */
#include "RecordFileFixture.h"

#include "LittleEndian.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ledrin::testing {

TempFolder::TempFolder()
{
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the name is
    // taken from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "ledrin-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    folder_ = pattern;
}

TempFolder::~TempFolder()
{
    // The overload with an error code does not report a failed removal by throwing, which in a
    // destructor would end the program.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

// Lengths come from the vectors, but matrix sizes from the separate row and column fields. A test
// that sets these must fill the matrix vector with rows * columns values.
RecordHeader TestRecord::Header() const
{
    RecordHeader h;
    h.Word1 = word1;
    h.NReal1 = int16_t(real1.size());
    h.NReal2 = int16_t(real2.size());
    h.NReal3 = int16_t(real3.size());
    h.RealRowsA = int16_t(realRowsA);
    h.RealColsA = int16_t(realColsA);
    h.RealRowsB = int16_t(realRowsB);
    h.RealColsB = int16_t(realColsB);
    h.NInt1 = int16_t(int1.size());
    h.NInt2 = int16_t(int2.size());
    h.NInt3 = int16_t(int3.size());
    h.IntRowsA = int16_t(intRowsA);
    h.IntColsA = int16_t(intColsA);
    h.IntRowsB = int16_t(intRowsB);
    h.IntColsB = int16_t(intColsB);
    h.NChars = int16_t(chars.size());
    return h;
}

// The parts refer to the vectors and copy nothing: the record must outlive them, and no vector may
// be resized while they are in use. The leading dimension is at least 1, even for a matrix without
// rows.
RecordParts TestRecord::Parts()
{
    return {.Real1 = real1,
            .Real2 = real2,
            .Real3 = real3,
            .RealA = {realA, std::max(realRowsA, 1)},
            .RealB = {realB, std::max(realRowsB, 1)},
            .Int1 = int1,
            .Int2 = int2,
            .Int3 = int3,
            .IntA = {intA, std::max(intRowsA, 1)},
            .IntB = {intB, std::max(intRowsB, 1)},
            .Chars = {chars.data(), chars.size()}};
}

TestRecord RealsRecord(int count)
{
    TestRecord record;
    // Values start at 1, so none equals the 0 of an untouched array.
    for (int k = 1; k <= count; ++k)
        record.real1.push_back(float(k));
    return record;
}

void CreateEmptyRecordFile(const std::string& path, int chainSize, int keyCapacity)
{
    RecordFile file(path);
    file.DafCreate();
    ASSERT_EQ(file.ErrorFlag(), 0);

    // The image ends with the first block of the chain table. Entries for later blocks are not
    // stored; loading the directory rebuilds them, as the high-water mark of 1 allows.
    std::vector<uint8_t> bytes(size_t(kChainTableBlock) * kBlockSize, 0);
    // Directory words are numbered from 1, so word w lies at byte 2 * (w - 1).
    auto word = [&bytes](int w, int value) { PutInt16(&bytes[size_t(2 * (w - 1))], int16_t(value)); };
    word(kFirstDataBlock, kFirstBlockAfterDirectory);
    word(kChainSize, chainSize);
    word(kBlockBytes, kBlockSize);
    word(kKeyCapacity, keyCapacity);
    word(kFreeHead, kFirstBlockAfterDirectory);
    word(kKeyCount, 0);
    word(kFreeCount, chainSize - 1);
    word(kChainHighWater, 1);
    // The first chain block: every block is followed by the next one.
    const size_t chainBlock = size_t(kChainTableBlock - 1) * kBlockSize;
    // Block numbers stay below chainSize: with 10, entry 8 gives 9 and entry 9 gives 0, the end.
    // With 400, the 64th entry points on to 65.
    for (int j = 1; j <= 64; ++j)
        PutInt16(&bytes[chainBlock + size_t(2 * (j - 1))], int16_t(j + 1 < chainSize ? j + 1 : 0));
    WriteWholeFile(path, bytes);
}

void WriteKey(RecordFile& file, int16_t key, std::vector<TestRecord*> records)
{
    // Kept across the calls, since DafRecordIO takes it by reference and an append follows the
    // record before.
    int recNo = 0;
    for (size_t k = 0; k < records.size(); ++k) {
        RecordHeader header = records[k]->Header();
        file.DafRecordIO(key, kModeWriteCommit, k == 0 ? kHowFirst : kHowAppend, recNo, header,
                         records[k]->Parts());
        ASSERT_EQ(file.ErrorFlag(), 0) << "key " << key << " record " << k + 1;
    }
}

float SampleReal(int record, int part, int k)
{
    // Value 42 of part 3 in record 2 is 23042. Numbers this small are exact in a float, so tests
    // can compare for equality.
    return float(record * 10000 + part * 1000 + k);
}

float SampleMatrix(int record, int part, int i, int j)
{
    // Distinct as long as a matrix has fewer than ten columns: row 20, column 6 adds 206.
    return float(record * 10000 + part * 1000 + 10 * i + j);
}

int16_t SampleInt(int record, int part, int k)
{
    // Value 10 of part 2 in record 3 is 3210. Six records stay well within 16 bits.
    return int16_t(record * 1000 + part * 100 + k);
}

namespace {

std::vector<float> Reals(int record, int part, int count)
{
    std::vector<float> values;
    for (int k = 1; k <= count; ++k)
        values.push_back(SampleReal(record, part, k));
    return values;
}

std::vector<float> RealMatrix(int record, int part, int rows, int columns)
{
    std::vector<float> values;
    // Columns form the outer loop because storage is column by column, as the leading dimension
    // set in Parts() expects.
    for (int j = 1; j <= columns; ++j)
        for (int i = 1; i <= rows; ++i)
            values.push_back(SampleMatrix(record, part, i, j));
    return values;
}

std::vector<int16_t> Ints(int record, int part, int count)
{
    std::vector<int16_t> values;
    for (int k = 1; k <= count; ++k)
        values.push_back(SampleInt(record, part, k));
    return values;
}

// Fills every part to the extent given: the one-dimensional lengths, the
// rows and columns of A and B, and the 16-bit lengths.
TestRecord SampleRecord(int r, std::vector<int> reals, std::vector<int> ints, std::string chars)
{
    TestRecord t;
    t.word1 = int16_t(r);
    t.real1 = Reals(r, 1, reals[0]);
    t.real2 = Reals(r, 2, reals[1]);
    t.real3 = Reals(r, 3, reals[2]);
    // The list holds three lengths, then rows and columns of A, then those of B.
    t.realRowsA = reals[3];
    t.realColsA = reals[4];
    t.realA = RealMatrix(r, 4, reals[3], reals[4]);
    t.realRowsB = reals[5];
    t.realColsB = reals[6];
    t.realB = RealMatrix(r, 5, reals[5], reals[6]);
    t.int1 = Ints(r, 1, ints[0]);
    t.int2 = Ints(r, 2, ints[1]);
    t.int3 = Ints(r, 3, ints[2]);
    t.intRowsA = 1;
    t.intColsA = 2;
    // With a single row, the two columns lie next to each other, so the order of storage is plain.
    t.intA = {SampleInt(r, 4, 1), SampleInt(r, 4, 2)};
    t.intRowsB = 1;
    t.intColsB = 2;
    t.intB = {SampleInt(r, 5, 1), SampleInt(r, 5, 2)};
    t.chars = std::move(chars);
    return t;
}

}  // namespace

SampleProject MakeSampleProject()
{
    // Byte 255 parts the text fields; two in a row leave an empty field between YARD and JOB 42.
    const std::string sep(1, char(255));
    SampleProject p;
    // These counts must stay equal to the extents of the import's arrays: the header test adds one
    // to each and expects a refusal.
    p.general = SampleRecord(1, {30, 2, 2, 3, 2, 10, 4}, {20, 20, 5},
                             "MV SAMPLE" + sep + "YARD" + sep + sep + "JOB 42" + sep + "LINE 5");
    p.rudder1 = SampleRecord(2, {6, 2, 42, 20, 4, 12, 2}, {10, 9, 2},
                             "A3 07.95 RUDDER FOR MV SAMPLE" + sep + "more");
    p.rudder2 = SampleRecord(3, {11, 20, 5, 20, 6, 10, 4}, {20, 10, 3}, "second");
    p.rudder3 = SampleRecord(4, {3, 20, 20, 1, 3, 1, 1}, {3, 9, 4}, "third");
    p.further1 = SampleRecord(5, {6, 7, 3, 20, 2, 20, 2}, {2, 2, 2}, "fourth");
    p.further2 = SampleRecord(6, {20, 10, 3, 20, 2, 5, 2}, {6, 2, 2}, "fifth");
    return p;
}

void WriteProject(const std::string& path, SampleProject& project, KeysToWrite keys)
{
    // The order of the keys decides the block numbers. With general data written, key 1000 gets
    // entry 1 and relative block 1, which the damage tests rely on.
    CreateEmptyRecordFile(path, 400);
    RecordFile file(path);
    file.DafDirectory(0);
    ASSERT_EQ(file.ErrorFlag(), 0);
    if (keys.general)
        WriteKey(file, 1000, {&project.general});
    if (keys.rudder)
        WriteKey(file, 1010, {&project.rudder1, &project.rudder2, &project.rudder3});
    if (keys.further)
        WriteKey(file, 1020, {&project.further1, &project.further2});
    // Saves the directory once after the keys, since WriteKey leaves that to its caller.
    file.DafDirectory(1);
    ASSERT_EQ(file.ErrorFlag(), 0);
}

int64_t FirstRecordOffset(const std::string& path, int16_t key)
{
    RecordFile file(path);
    file.DafDirectory(0);
    const int index = file.DafFindKey(key);
    if (file.ErrorFlag() != 0 || index == 0)
        throw std::runtime_error("no such key");
    // Both numbers count from 1, hence - 2: data from block 440 and relative block 1 give 439
    // blocks of 128 bytes, offset 56192.
    return int64_t(file.Word(kFirstDataBlock) + file.FirstBlockAt(index) - 2) * kBlockSize;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    // A file that cannot be opened gives an empty vector and no error; the patch and read helpers
    // then throw at their offset check.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

namespace {

void CheckTwoBytesAt(const std::vector<uint8_t>& bytes, int64_t offset)
{
    // The sign is tested first, because a negative offset cast to size_t would become a huge
    // number.
    if (offset < 0 || size_t(offset) + 2 > bytes.size())
        throw std::out_of_range("offset " + std::to_string(offset) + " outside the file");
}

}  // namespace

void PatchInt16(const std::string& path, int64_t offset, int16_t value)
{
    std::vector<uint8_t> bytes = ReadWholeFile(path);
    CheckTwoBytesAt(bytes, offset);
    PutInt16(&bytes[size_t(offset)], value);
    WriteWholeFile(path, bytes);
}

int16_t ReadInt16At(const std::string& path, int64_t offset)
{
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    CheckTwoBytesAt(bytes, offset);
    return GetInt16(&bytes[size_t(offset)]);
}

void TruncateFile(const std::string& path, int64_t size)
{
    // A size beyond the present end lengthens the file with zeros; failure throws.
    std::filesystem::resize_file(path, uintmax_t(size));
}

}  // namespace ledrin::testing
