// The record a DOS-era rudder project (".rul" file) is read into.
//
// The legacy import library fills it from the file's keys 1000 (general
// data), 1010 (rudder data, three records) and 1020 (further rudder data, two
// records); the program maps the fields it still uses into the project
// record. Its layout is a binary interface between the two: 3104 bytes,
// little-endian 16-bit integers and 32-bit floats, texts of single-byte
// characters padded with blanks and without terminator, arrays indexed from 1
// and two-dimensional arrays stored column by column. Fields marked unused
// are never written.
//
// The names say where a field comes from when the program does not use it:
// General = key 1000, Rudder/Rudder2/Rudder3 = the three records of key 1010,
// Further1/Further2 = the two records of key 1020; then the part of the
// record (Real or Int, part 1, 2, 3, A or B) and, for single values, the
// value's number within its part.
#pragma once

#include "RecordTypes.h"

#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "the legacy record is laid out little-endian");

// A text of N single-byte characters, padded with blanks.
template <int N>
struct LegacyText {
    char c[N] = {};
    std::string_view View() const { return {c, size_t(N)}; }
    bool operator==(const LegacyText&) const = default;
};

// A two-dimensional array indexed (1..Rows, 1..Cols), stored column by column
// (element (i, j) is item[(j - 1) * Rows + i - 1]). Index errors throw.
template <class T, int Rows, int Cols>
struct FixedMatrix {
    static_assert(Rows > 0 && Cols > 0);
    T item[Rows * Cols] = {};

    T& operator()(int i, int j) { return item[Checked(i, j)]; }
    const T& operator()(int i, int j) const { return item[Checked(i, j)]; }
    bool operator==(const FixedMatrix&) const = default;

private:
    static int Checked(int i, int j)
    {
        if (i < 1 || i > Rows || j < 1 || j > Cols)
            throw std::out_of_range("matrix index (" + std::to_string(i) + ", " +
                                    std::to_string(j) + ")");
        return (j - 1) * Rows + (i - 1);
    }
};

// How the legacy import library ended; the values cross the library call.
enum class LegacyImportStatus : Integer {
    Done = 0,           // all three keys read
    ReadError = 1,      // the file could not be opened or read, or it is damaged
    NoGeneralData = 2,  // key 1000 missing
    NoRudderData = 3,   // key 1010 or 1020 missing
    FileMissing = 4,    // no file of that name: nothing read
};

struct LegacyRudderRecord {
    // General data: lines 1 ship name, 2 builder, 4 job description.
    Fixed<LegacyText<30>, 1, 5> GeneralLine;
    // General codes: 1 service notation, 2 navigation, 10 ice class.
    Fixed<Integer, 1, 20> GeneralCode;
    Integer Unused190 = 0;
    Fixed<Integer, 1, 20> GeneralInt2;
    // General reals: 1 length, 6 draught, 10 ahead speed, 21 astern speed.
    Fixed<Single, 1, 30> GeneralReal;
    FixedMatrix<Single, 10, 4> GeneralRealB;
    Fixed<Integer, 1, 3> GeneralInt3;      // values 1 to 3 of the part
    Fixed<Integer, 1, 2> GeneralInt3Tail;  // values 4 and 5 of the part
    Integer Unused522 = 0;
    Fixed<Single, 1, 2> GeneralReal3;
    FixedMatrix<Single, 3, 2> GeneralRealA;
    Fixed<Single, 1, 2> GeneralReal2;

    // Rudder data.
    LegacyText<50> ProjectTitle;
    Integer LegacyRudderType = 0;  // 1 to 8
    Integer BladeTypeCode = 0;
    Integer PropellerCode = 0;     // rudder location behind the propeller
    Fixed<Single, 1, 6> RudderReal1;
    Integer CouplingCode = 0;      // 1 to 3
    Integer Unused646 = 0;
    Fixed<Single, 1, 2> StockReal;     // A(1): stock position
    Fixed<Single, 1, 42> BearingReal;  // B(1), B(2): bearing levels
    Integer ContourCount = 0;          // rows of Contour in use
    Integer Unused826 = 0;
    FixedMatrix<Single, 20, 4> Contour;  // columns 1 and 2: u and v of the blade contour nodes
    Fixed<Single, 1, 16> Unused1148;
    Integer EntryCount = 0;  // entries in use of EntryCode and EntryReal
    Fixed<Integer, 1, 2> RudderInt3;
    Integer RudderCode5 = 0;
    Fixed<Integer, 1, 20> EntryCode;  // codes 1 and 2 exchanged for older files
    Single Rudder2Value1 = 0;
    Fixed<Single, 1, 20> EntryReal;
    FixedMatrix<Single, 20, 6> Rudder2RealA;
    Single Rudder2Value10 = 0;
    Single Rudder2Value11 = 0;
    Integer Further2Real2Count = 0;
    Integer Unused1834 = 0;
    Fixed<Single, 1, 10> Further2Real2;
    Integer RudderCode6 = 0;
    Integer Rudder2Real3Count = 0;
    Fixed<Single, 1, 5> Rudder2Real3;
    Single Rudder2Value2 = 0;
    Fixed<Integer, 1, 3> Rudder3Int1;
    Integer Rudder3Real2Count = 0;
    Fixed<Single, 1, 3> Rudder3Real1;
    Fixed<Single, 1, 20> Rudder3Real2;
    Fixed<Single, 1, 20> Rudder3Real3;
    Integer RudderCode7 = 0;
    Integer RudderRealBRows = 0;
    Integer RudderCode8 = 0;
    Integer Unused2090 = 0;
    Single Rudder2Value3 = 0;
    FixedMatrix<Single, 12, 2> RudderRealB;

    // Further rudder data.
    Fixed<Single, 1, 6> Further1Real1;
    Fixed<Single, 1, 7> Further1Real2;
    Fixed<Integer, 1, 2> Further1Int1;
    FixedMatrix<Single, 20, 2> Further1RealA;
    FixedMatrix<Single, 20, 2> Further1RealB;
    Integer Further2Real1Count = 0;
    Integer Unused2570 = 0;
    Fixed<Single, 1, 20> Further2Real1;
    FixedMatrix<Single, 20, 2> Further2RealA;
    Integer Further2RealBRows = 0;
    Integer Unused2814 = 0;
    Fixed<Single, 1, 3> Further1Real3;
    FixedMatrix<Single, 5, 2> Further2RealB;
    Integer RudderCode9 = 0;
    Integer Unused2870 = 0;
    Single Rudder2Value4 = 0;
    Single Rudder2Value5 = 0;
    Fixed<Single, 1, 4> ShaftReal;  // shaft a, b, l, d
    Integer MaterialCount = 0;
    Fixed<Integer, 1, 10> MaterialType;
    Fixed<Integer, 1, 3> Rudder2Int3;
    // One row a material: columns 1 yield, 2 Young's modulus, 3 butt-weld
    // coefficient, 4 tensile strength.
    FixedMatrix<Single, 10, 4> MaterialValue;
    Fixed<Integer, 1, 10> RudderInt1;

    bool operator==(const LegacyRudderRecord&) const = default;
};

static_assert(sizeof(LegacyRudderRecord) == 3104);
static_assert(std::is_standard_layout_v<LegacyRudderRecord>);
static_assert(std::is_trivially_copyable_v<LegacyRudderRecord>);
static_assert(offsetof(LegacyRudderRecord, GeneralCode) == 150);
static_assert(offsetof(LegacyRudderRecord, GeneralInt2) == 192);
static_assert(offsetof(LegacyRudderRecord, GeneralReal) == 232);
static_assert(offsetof(LegacyRudderRecord, GeneralRealB) == 352);
static_assert(offsetof(LegacyRudderRecord, GeneralInt3) == 512);
static_assert(offsetof(LegacyRudderRecord, GeneralInt3Tail) == 518);
static_assert(offsetof(LegacyRudderRecord, GeneralReal3) == 524);
static_assert(offsetof(LegacyRudderRecord, GeneralRealA) == 532);
static_assert(offsetof(LegacyRudderRecord, GeneralReal2) == 556);
static_assert(offsetof(LegacyRudderRecord, ProjectTitle) == 564);
static_assert(offsetof(LegacyRudderRecord, LegacyRudderType) == 614);
static_assert(offsetof(LegacyRudderRecord, BladeTypeCode) == 616);
static_assert(offsetof(LegacyRudderRecord, PropellerCode) == 618);
static_assert(offsetof(LegacyRudderRecord, RudderReal1) == 620);
static_assert(offsetof(LegacyRudderRecord, CouplingCode) == 644);
static_assert(offsetof(LegacyRudderRecord, StockReal) == 648);
static_assert(offsetof(LegacyRudderRecord, BearingReal) == 656);
static_assert(offsetof(LegacyRudderRecord, ContourCount) == 824);
static_assert(offsetof(LegacyRudderRecord, Contour) == 828);
static_assert(offsetof(LegacyRudderRecord, Unused1148) == 1148);
static_assert(offsetof(LegacyRudderRecord, EntryCount) == 1212);
static_assert(offsetof(LegacyRudderRecord, RudderInt3) == 1214);
static_assert(offsetof(LegacyRudderRecord, RudderCode5) == 1218);
static_assert(offsetof(LegacyRudderRecord, EntryCode) == 1220);
static_assert(offsetof(LegacyRudderRecord, Rudder2Value1) == 1260);
static_assert(offsetof(LegacyRudderRecord, EntryReal) == 1264);
static_assert(offsetof(LegacyRudderRecord, Rudder2RealA) == 1344);
static_assert(offsetof(LegacyRudderRecord, Rudder2Value10) == 1824);
static_assert(offsetof(LegacyRudderRecord, Rudder2Value11) == 1828);
static_assert(offsetof(LegacyRudderRecord, Further2Real2Count) == 1832);
static_assert(offsetof(LegacyRudderRecord, Further2Real2) == 1836);
static_assert(offsetof(LegacyRudderRecord, RudderCode6) == 1876);
static_assert(offsetof(LegacyRudderRecord, Rudder2Real3Count) == 1878);
static_assert(offsetof(LegacyRudderRecord, Rudder2Real3) == 1880);
static_assert(offsetof(LegacyRudderRecord, Rudder2Value2) == 1900);
static_assert(offsetof(LegacyRudderRecord, Rudder3Int1) == 1904);
static_assert(offsetof(LegacyRudderRecord, Rudder3Real2Count) == 1910);
static_assert(offsetof(LegacyRudderRecord, Rudder3Real1) == 1912);
static_assert(offsetof(LegacyRudderRecord, Rudder3Real2) == 1924);
static_assert(offsetof(LegacyRudderRecord, Rudder3Real3) == 2004);
static_assert(offsetof(LegacyRudderRecord, RudderCode7) == 2084);
static_assert(offsetof(LegacyRudderRecord, RudderRealBRows) == 2086);
static_assert(offsetof(LegacyRudderRecord, RudderCode8) == 2088);
static_assert(offsetof(LegacyRudderRecord, Rudder2Value3) == 2092);
static_assert(offsetof(LegacyRudderRecord, RudderRealB) == 2096);
static_assert(offsetof(LegacyRudderRecord, Further1Real1) == 2192);
static_assert(offsetof(LegacyRudderRecord, Further1Real2) == 2216);
static_assert(offsetof(LegacyRudderRecord, Further1Int1) == 2244);
static_assert(offsetof(LegacyRudderRecord, Further1RealA) == 2248);
static_assert(offsetof(LegacyRudderRecord, Further1RealB) == 2408);
static_assert(offsetof(LegacyRudderRecord, Further2Real1Count) == 2568);
static_assert(offsetof(LegacyRudderRecord, Further2Real1) == 2572);
static_assert(offsetof(LegacyRudderRecord, Further2RealA) == 2652);
static_assert(offsetof(LegacyRudderRecord, Further2RealBRows) == 2812);
static_assert(offsetof(LegacyRudderRecord, Further1Real3) == 2816);
static_assert(offsetof(LegacyRudderRecord, Further2RealB) == 2828);
static_assert(offsetof(LegacyRudderRecord, RudderCode9) == 2868);
static_assert(offsetof(LegacyRudderRecord, Rudder2Value4) == 2872);
static_assert(offsetof(LegacyRudderRecord, Rudder2Value5) == 2876);
static_assert(offsetof(LegacyRudderRecord, ShaftReal) == 2880);
static_assert(offsetof(LegacyRudderRecord, MaterialCount) == 2896);
static_assert(offsetof(LegacyRudderRecord, MaterialType) == 2898);
static_assert(offsetof(LegacyRudderRecord, Rudder2Int3) == 2918);
static_assert(offsetof(LegacyRudderRecord, MaterialValue) == 2924);
static_assert(offsetof(LegacyRudderRecord, RudderInt1) == 3084);
