/*
 * Fills a LegacyRudderRecord from the records stored under keys 1000, 1010 and 1020 of a record
 * file. ImportRudder checks the path and loads the directory, then ImportRudderRecords looks up
 * each key and reads its records in that order, stopping at the first missing key or read error.
 * Each reader lays arrays of the target, or local ones, under the streams of a logical record, so
 * much of the data lands in place and the rest is copied afterwards. The block number, the header
 * and the character buffer are reused from read to read, which fixes the order of the steps. An
 * early stop leaves the target partly filled.
 */
#include "RudderImport.h"

#include "FixedText.h"
#include "RecordFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <span>
#include <string_view>

namespace ledrin {

namespace {

constexpr int16_t kGeneralKey = 1000;
constexpr int16_t kRudderKey = 1010;
constexpr int16_t kFurtherKey = 1020;

// Texts within a record's characters end at this character.
constexpr char kSeparator = char(255);
// Files stamped up to this one hold codes 1 and 2 of the entry codes the
// other way round.
constexpr char kReferenceStamp[] = "A2 07.93";
constexpr int kStampLength = 8;
// Counted from 1: the stamp fills characters 1 to 8, character 9 is passed over and the title
// starts at 10.
constexpr int kTitleStart = 10;

// One buffer serves all the reads in turn, so a text has to be taken out before the next read.
constexpr int kCharBufferSize = 1200;
using CharBuffer = std::array<char, kCharBufferSize>;

// Rows is deduced from the member's type, so the row count handed to the read cannot differ from
// the member's declaration.
template <class T, int Rows, int Cols>
MatrixPart<T> Matrix(FixedMatrix<T, Rows, Cols>& matrix)
{
    return {matrix.item, Rows};
}

// recNo goes in as the block to start from and comes back as the record's last block, so a
// kHowNext call must get the value the call before it left. True means just that the error flag is
// clear: a read of an absent key reads nothing, which is why the key is looked up beforehand.
bool ReadLogical(RecordFile& file, int16_t key, int how, int& recNo, RecordHeader& header,
                 const RecordParts& parts)
{
    file.DafRecordIO(key, kModeRead, how, recNo, header, parts);
    return file.ErrorFlag() == 0;
}

// The general lines are the texts between separators; a line the characters
// do not reach stays blank.
void SplitGeneralLines(std::string_view chars, int nChars, LegacyRudderRecord& record)
{
    int p = 1;
    for (int line = 1; line <= 5; ++line) {
        const std::span<char> target(record.GeneralLine(line).c);
        std::fill(target.begin(), target.end(), ' ');
        const int s = FindCharacter(chars, kSeparator, p, nChars);
        if (s != p)
            CopySubstring(chars, p, s - 1, target);
        p = s + 1;
    }
}

// The title runs from character 10 to the next separator.
void TakeProjectTitle(std::string_view chars, int nChars, LegacyRudderRecord& record)
{
    const std::span<char> title(record.ProjectTitle.c);
    std::fill(title.begin(), title.end(), ' ');
    const int s = FindCharacter(chars, kSeparator, kTitleStart, nChars);
    if (s > kTitleStart)
        CopySubstring(chars, kTitleStart, s - 1, title);
}

// The stamps are compared as 8 bytes, without the constant's closing zero. A stamp equal to the
// reference counts as old and has its codes exchanged. EntryCount must already be set.
void ExchangeOldCodes(const char* stamp, LegacyRudderRecord& record)
{
    if (std::memcmp(stamp, kReferenceStamp, kStampLength) > 0)
        return;
    // The count comes from a record header, so it is held to the array's bounds before it serves
    // as an index.
    const int count = std::clamp<int>(record.EntryCount, 0, decltype(record.EntryCode)::UBound());
    for (int k = 1; k <= count; ++k) {
        Integer& code = record.EntryCode(k);
        // The two tests exclude each other; as separate ifs they would turn 1 into 2 and straight
        // back into 1.
        if (code == 1)
            code = 2;
        else if (code == 2)
            code = 1;
    }
}

bool ReadGeneralRecord(RecordFile& file, LegacyRudderRecord& record, CharBuffer& chars)
{
    // These streams do not match one member each, so they pass through local arrays. int3 holds
    // five values: the first three go to GeneralInt3 and the last two to GeneralInt3Tail. What
    // lands in intA and intB is dropped.
    float real3[2] = {};
    Integer int3[5] = {};
    Integer intA[2] = {}, intB[2] = {};
    const RecordParts parts{.Real1 = record.GeneralReal.item,
                            .Real2 = record.GeneralReal2.item,
                            .Real3 = real3,
                            .RealA = Matrix(record.GeneralRealA),
                            .RealB = Matrix(record.GeneralRealB),
                            .Int1 = record.GeneralCode.item,
                            .Int2 = record.GeneralInt2.item,
                            .Int3 = int3,
                            .IntA = {intA, 1},
                            .IntB = {intB, 1},
                            .Chars = chars};
    RecordHeader header;
    int recNo = 0;
    if (!ReadLogical(file, kGeneralKey, kHowFirst, recNo, header, parts))
        return false;
    std::copy_n(real3, 2, record.GeneralReal3.item);
    std::copy_n(int3, 3, record.GeneralInt3.item);
    std::copy_n(int3 + 3, 2, record.GeneralInt3Tail.item);
    SplitGeneralLines({chars.data(), chars.size()}, header.NChars, record);
    return true;
}

// Key 1010 holds three records, read one after the other through the same recNo. The header is
// overwritten by each read, so the counts of a record are copied before the next one is read. A
// false result can leave members from earlier records filled.
bool ReadRudderRecord(RecordFile& file, LegacyRudderRecord& record, CharBuffer& chars)
{
    RecordHeader header;
    int recNo = 0;
    Integer intA[2] = {}, intB[2] = {};

    Integer codes[9] = {};
    const RecordParts first{.Real1 = record.RudderReal1.item,
                            .Real2 = record.StockReal.item,
                            .Real3 = record.BearingReal.item,
                            .RealA = Matrix(record.Contour),
                            .RealB = Matrix(record.RudderRealB),
                            .Int1 = record.RudderInt1.item,
                            .Int2 = codes,
                            .Int3 = record.RudderInt3.item,
                            .IntA = {intA, 1},
                            .IntB = {intB, 1},
                            .Chars = chars};
    if (!ReadLogical(file, kRudderKey, kHowFirst, recNo, header, first))
        return false;
    record.LegacyRudderType = codes[0];
    record.BladeTypeCode = codes[1];
    record.PropellerCode = codes[2];
    record.CouplingCode = codes[3];
    record.RudderCode5 = codes[4];
    record.RudderCode6 = codes[5];
    record.RudderCode7 = codes[6];
    record.RudderCode8 = codes[7];
    record.RudderCode9 = codes[8];
    record.ContourCount = header.RealRowsA;
    record.RudderRealBRows = header.RealRowsB;
    // The stamp is needed after the second read, which uses the same character buffer, so it is
    // copied out here.
    char stamp[kStampLength];
    std::copy_n(chars.data(), kStampLength, stamp);
    TakeProjectTitle({chars.data(), chars.size()}, header.NChars, record);

    float values[11] = {};
    const RecordParts second{.Real1 = values,
                             .Real2 = record.EntryReal.item,
                             .Real3 = record.Rudder2Real3.item,
                             .RealA = Matrix(record.Rudder2RealA),
                             .RealB = Matrix(record.MaterialValue),
                             .Int1 = record.EntryCode.item,
                             .Int2 = record.MaterialType.item,
                             .Int3 = record.Rudder2Int3.item,
                             .IntA = {intA, 1},
                             .IntB = {intB, 1},
                             .Chars = chars};
    if (!ReadLogical(file, kRudderKey, kHowNext, recNo, header, second))
        return false;
    record.Rudder2Value1 = values[0];
    record.Rudder2Value2 = values[1];
    record.Rudder2Value3 = values[2];
    record.Rudder2Value4 = values[3];
    record.Rudder2Value5 = values[4];
    // values[5] to values[8] go to ShaftReal, between the five single members before them and the
    // two after.
    std::copy_n(values + 5, 4, record.ShaftReal.item);
    record.Rudder2Value10 = values[9];
    record.Rudder2Value11 = values[10];
    // This count has to be set before ExchangeOldCodes runs, since it limits the codes that are
    // exchanged.
    record.EntryCount = header.NReal2;
    record.Rudder2Real3Count = header.NReal3;
    record.MaterialCount = header.RealRowsB;
    ExchangeOldCodes(stamp, record);

    // Of the third record, the streams laid over these arrays and over intA and intB are read but
    // not kept.
    float realA[3] = {}, realB[1] = {};
    Integer int2[9] = {}, int3[4] = {};
    const RecordParts third{.Real1 = record.Rudder3Real1.item,
                            .Real2 = record.Rudder3Real2.item,
                            .Real3 = record.Rudder3Real3.item,
                            .RealA = {realA, 1},
                            .RealB = {realB, 1},
                            .Int1 = record.Rudder3Int1.item,
                            .Int2 = int2,
                            .Int3 = int3,
                            .IntA = {intA, 1},
                            .IntB = {intB, 1},
                            .Chars = chars};
    if (!ReadLogical(file, kRudderKey, kHowNext, recNo, header, third))
        return false;
    record.Rudder3Real2Count = header.NReal2;
    return true;
}

bool ReadKey1020Record(RecordFile& file, LegacyRudderRecord& record, CharBuffer& chars)
{
    RecordHeader header;
    int recNo = 0;
    // Both records of the key use these four arrays as a place for streams that are not kept, so
    // the second read may overwrite them.
    Integer int2[2] = {}, int3[2] = {}, intA[2] = {}, intB[2] = {};

    const RecordParts first{.Real1 = record.Further1Real1.item,
                            .Real2 = record.Further1Real2.item,
                            .Real3 = record.Further1Real3.item,
                            .RealA = Matrix(record.Further1RealA),
                            .RealB = Matrix(record.Further1RealB),
                            .Int1 = record.Further1Int1.item,
                            .Int2 = int2,
                            .Int3 = int3,
                            .IntA = {intA, 1},
                            .IntB = {intB, 1},
                            .Chars = chars};
    if (!ReadLogical(file, kFurtherKey, kHowFirst, recNo, header, first))
        return false;

    float real3[3] = {};
    Integer int1[6] = {};
    const RecordParts second{.Real1 = record.Further2Real1.item,
                             .Real2 = record.Further2Real2.item,
                             .Real3 = real3,
                             .RealA = Matrix(record.Further2RealA),
                             .RealB = Matrix(record.Further2RealB),
                             .Int1 = int1,
                             .Int2 = int2,
                             .Int3 = int3,
                             .IntA = {intA, 1},
                             .IntB = {intB, 1},
                             .Chars = chars};
    if (!ReadLogical(file, kFurtherKey, kHowNext, recNo, header, second))
        return false;
    // The header now describes the second record; no count of the first one is kept.
    record.Further2Real2Count = header.NReal2;
    record.Further2Real1Count = header.NReal1;
    record.Further2RealBRows = header.RealRowsB;
    return true;
}

}  // namespace

LegacyImportStatus ImportRudderRecords(RecordFile& file, LegacyRudderRecord& record)
{
    CharBuffer chars;
    // The lookup tells a missing key from a failed read, which ReadLogical alone cannot do.
    if (file.DafFindKey(kGeneralKey) == 0)
        return LegacyImportStatus::NoGeneralData;
    if (!ReadGeneralRecord(file, record, chars))
        return LegacyImportStatus::ReadError;
    if (file.DafFindKey(kRudderKey) == 0)
        return LegacyImportStatus::NoRudderData;
    if (!ReadRudderRecord(file, record, chars))
        return LegacyImportStatus::ReadError;
    // A missing key 1020 gives the same status as a missing key 1010, though by now the general
    // and rudder members are filled.
    if (file.DafFindKey(kFurtherKey) == 0)
        return LegacyImportStatus::NoRudderData;
    if (!ReadKey1020Record(file, record, chars))
        return LegacyImportStatus::ReadError;
    return LegacyImportStatus::Done;
}

LegacyImportStatus ImportRudder(const char* path, LegacyRudderRecord& record)
{
    std::error_code error;
    // Only a path that does not exist counts as missing. Other trouble with the path goes on to
    // the directory load, where a failed open sets the error flag and ends as ReadError.
    if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found)
        return LegacyImportStatus::FileMissing;
    RecordFile file(path);
    // The key lookups work on the directory in memory, which starts out all zero, so it has to be
    // loaded first.
    file.DafDirectory(0);
    if (file.ErrorFlag() != 0)
        return LegacyImportStatus::ReadError;
    return ImportRudderRecords(file, record);
}

}  // namespace ledrin
