// Record files for the tests: empty files, logical records held in plain
// vectors, and a whole DOS-era rudder project written with the library's
// own writer.
#pragma once

#include "BlockDistribution.h"
#include "RecordFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ledrin::testing {

// A temporary folder, removed with everything in it at the end of its scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

// One logical record as a test writes it. Matrices are stored column by
// column with their row count as leading dimension.
struct TestRecord {
    int16_t word1 = 0;
    std::vector<float> real1, real2, real3;
    std::vector<float> realA, realB;
    int realRowsA = 0, realColsA = 0, realRowsB = 0, realColsB = 0;
    std::vector<int16_t> int1, int2, int3;
    std::vector<int16_t> intA, intB;
    int intRowsA = 0, intColsA = 0, intRowsB = 0, intColsB = 0;
    std::string chars;

    // The header that describes the vectors.
    RecordHeader Header() const;
    // The vectors as the writer takes them.
    RecordParts Parts();
};

// A record whose 4-byte part 1 holds the given number of values 1, 2, 3...
TestRecord RealsRecord(int count);

// Creates an empty record file: data from block 440, chainSize - 1 usable
// blocks, all free, the given key capacity.
void CreateEmptyRecordFile(const std::string& path, int chainSize, int keyCapacity = 320);

// Writes the records as the key's records one after the other, committing
// each; the directory is saved by the caller.
void WriteKey(RecordFile& file, int16_t key, std::vector<TestRecord*> records);

// The six records of a DOS-era rudder project, every part filled to its
// extent with distinct values: value k of 4-byte part p of record r is
// r * 10000 + p * 1000 + k; element (i, j) of a matrix part is
// r * 10000 + p * 1000 + 10 * i + j (parts 1, 2, 3, A = 4, B = 5; records
// 1 general, 2, 3, 4 rudder, 5, 6 further). 16-bit values likewise from
// r * 100 + p * 10 + k.
struct SampleProject {
    TestRecord general, rudder1, rudder2, rudder3, further1, further2;
};
SampleProject MakeSampleProject();
float SampleReal(int record, int part, int k);
float SampleMatrix(int record, int part, int i, int j);
int16_t SampleInt(int record, int part, int k);

struct KeysToWrite {
    bool general = true;
    bool rudder = true;
    bool further = true;
};
// Writes the project's keys 1000, 1010 and 1020 into a new file.
void WriteProject(const std::string& path, SampleProject& project, KeysToWrite keys = {});

// The file offset of the key's first record.
int64_t FirstRecordOffset(const std::string& path, int16_t key);
void PatchInt16(const std::string& path, int64_t offset, int16_t value);
int16_t ReadInt16At(const std::string& path, int64_t offset);
void TruncateFile(const std::string& path, int64_t size);
std::vector<uint8_t> ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace ledrin::testing
