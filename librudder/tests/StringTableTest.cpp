// Every text of the string table, by id, exactly as the program expects it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "RudderExports.h"

namespace {

// One expected row. The text is UTF-16, like the buffer the loader fills, so the two compare unit
// by unit.
struct TextCase {
    Long id;
    std::u16string text;
};

// Ids rise but have gaps, and the gaps count: 524 and 533, for example, are checked below to have
// no text. Several ids may share one text, as 606 to 608 do, so a text doesn't identify its id.
const TextCase kTable[] = {
    {100, u"Zodoze (*.rud)|*.rud|"},
    {101, u"Copy of ¤.¤"},
    {102, u"Copy of ¤ (¤).¤"},
    {103, u"New rudder file ¤.¤"},
    {104, u"New rudder file ¤ (¤).¤"},
    {105, u"File ¤ is read only !"},
    {106, u"Writing Zodoze file ¤"},
    {107, u"Save changes in file :²¤ ?"},
    {108, u"The file :\n¤\nis not a Zodoze database"},
    {109, u"Reading Zodoze file ¤"},
    {200, u"*"},
    {201, u" Helvora text data base"},
    {202, u" Software version : "},
    {203, u" Data version : "},
    {204, u"User"},
    {205, u"ddddd"},
    {206, u"ttttt"},
    {207, u" Login : "},
    {208, u"* Ship name"},
    {209, u"* Builder"},
    {210, u"* Job description"},
    {211, u"* Is Zodoze data§Rule Set"},
    {212, u"* Length§Draught§Ah Speed§As Speed"},
    {213, u"* Number of materials"},
    {214, u"* eMaterialType§Yield§Young§Butt weld§Tensile str."},
    {215, u"* Gr. Height§Gr. Breadth"},
    {216, u"* eRudderType§eCouplingType§eBladType§eProfilType§"},
    {217, u"* R2Ahead§R2Astern§Propeller§.AreaHP"},
    {218, u"* iMat§ZCutLow§ZCutUp"},
    {219, u"* Nodes u§v"},
    {220, u"* Horiz§Z/X§X§Angle"},
    {221, u"* CG u§CG v§ReinfType1§Thick1§ReinfType2§Thick2"},
    {222, u"* General Blade Section Data"},
    {223, u"* Name"},
    {224, u"* Loc§z"},
    {225, u"* Nodes of Blade Section"},
    {226, u"* Webs of Blade Section"},
    {227, u"* X§iMat§DSto(1)§DSto(2)§ZMid(1)§ZMid(2)§ZCCMid"},
    {228, u"* HBear(1)§.HBear(2)§DiBear(1)§DiBear(2)§BearMat"},
    {229, u"* Shaft d§a§b§l"},
    {230, u"* ZMidHornLow§ZMidHornUp§d§e"},
    {231, u"* HornSectH"},
    {232, u"* HornSectV"},
    {233, u"* C1§C2"},
    {234, u"* Stock Beam (1: low part; 2: up part)"},
    {235, u"* Diam§Inertia§isLink"},
    {236, u"* Blade Beam (1: low part; 2: up part)"},
    {237, u"* Inertia§idSec§isLink"},
    {238, u"* Solepiece pintle Beam"},
    {239, u"* Solepiece Beam"},
    {240, u"* Length§Inertia§idSec§isLink"},
    {241, u"* Horn Beam"},
    {242, u"* Spring§idSec§isLink§d§e"},
    {243, u"* iMat§WithLockKey§IsCircular§Welded"},
    {244, u"*x node§y node"},
    {245, u"*iMat§DiaB§NbBolts"},
    {246, u"*PolarCoordinates§Nodexy.u§Nodexy.v§NodeRT.u§NodeRT.v"},
    {247, u"* Service Notations"},
    {300, u"------------------ ZODOZE ------------------"},
    {301, u"------------------ VERSION ------------------"},
    {302, u"------------------ BASIC SHIP DATA ------------------"},
    {303, u"------------------ ZODOZE MAIN ------------------"},
    {304, u"------------------ BLADE GEOMETRY ------------------"},
    {305, u"------------------ STOCK ------------------"},
    {306, u"------------------ DIRECT CALCULATION ------------------"},
    {307, u"------------------ BLADE STIFFENING ------------------"},
    {308, u"------------------ BLADE REINFORCEMENT ------------------"},
    {309, u"------------------ BLADE SECTION DATA ------------------"},
    {310, u"------------------ BLADE HORN SECTION DATA ------------------"},
    {311, u"------------------ SOLEPIECE SECTION DATA ------------------"},
    {312, u"------------------ COUPLING DATA ------------------"},
    {313, u"------------------ PINTLES DATA ------------------"},
    {400, u"Unknown nav. not."},
    {401, u"Unrestricted navigation"},
    {402, u"Summer zone"},
    {403, u"Tropical zone"},
    {404, u"Coastal area"},
    {405, u"Sheltered waters"},
    {500, u"Unknown serv. not."},
    {501, u"Cargo ship"},
    {502, u"Container ship"},
    {503, u"Ro-ro cargo ship"},
    {504, u"Ro-ro passenger ship"},
    {505, u"Passenger ship"},
    {506, u"Oil tanker (and easy chemical)"},
    {507, u"Bulk carrier"},
    {508, u"Liquefied gas carrier"},
    {509, u"Chemical tanker"},
    {510, u"Tanker"},
    {511, u"Dredger"},
    {512, u"Hopper dredger/barge"},
    {513, u"Split hopper dredger/barge"},
    {514, u"Fishing vessel"},
    {515, u"Launch"},
    {516, u"Sea going launch"},
    {517, u"Yacht"},
    {518, u"Tug"},
    {519, u"Supply vessel"},
    {520, u"Ore carrier"},
    {521, u"Combination carrier"},
    {522, u"Bulk carrier CSR"},
    {523, u"Icebreaker"},
    {525, u"No ICE notation"},
    {526, u"IA SUPER"},
    {527, u"IA"},
    {528, u"IB"},
    {529, u"IC"},
    {530, u"ID"},
    {531, u"POLAR CLASS"},
    {532, u"ICEBREAKER"},
    {534, u"No material"},
    {535, u"Steel"},
    {536, u"Stainless steel"},
    {537, u"Aluminium rolled"},
    {538, u"Aluminium extruded"},
    {539, u"ST"},
    {540, u"SS"},
    {541, u"ALROL"},
    {542, u"ALEXT"},
    {550, u"Lignum vitae"},
    {551, u"White metal, oil lubrificated"},
    {552, u"Synthetic material with hardness greater than 60 Shore D"},
    {553, u"Steel, bronze and hot-pressed bronze-graphite materials"},
    {600, u"4 bearing rudder (1 stock bearing)"},
    {601, u"3 bearing rudder (1 stock bearing)"},
    {602, u"3 bearing rudder (with simplex rudder shaft)"},
    {603, u"3 bearing semi-spade rudder (1 stock bearing)"},
    {604, u"3 bearing rudder (2 stock bearings)"},
    {605, u"2 bearing spade rudder (2 stock bearing)"},
    {606, u"3 bearing semi-spade rudder (2 stock bearings)"},
    {607, u"3 bearing semi-spade rudder (2 stock bearings)"},
    {608, u"3 bearing semi-spade rudder (2 stock bearings)"},
    {630, u"NACA-00 Goettingen profiles"},
    {631, u"Hollow profiles"},
    {632, u"Flat side profiles"},
    {633, u"High lift profiles"},
    {634, u"Fish tail"},
    {635, u"Single plate"},
    {636, u"User defined"},
    {637, u"Mixed profiles (e.g. HSVA)"},
    {650, u"Horizontal flange couplings"},
    {651, u"Cone couplings"},
    {652, u"Vertical flange couplings"},
    {653, u"Continuous rudder stock"},
    {670, u"Double plated rudder"},
    {671, u"Stiffened single plate rudder"},
    {672, u"Non-stiffened single plate rudder"},
    {680, u"Rudder outside the propeller jet"},
    {681, u"Rudder behind a fixed propeller nozzle"},
    {682, u"other case"},
    {700, u"Horizontal"},
    {701, u"Vertical"},
    {702, u"Almost vertical"},
    {708, u"Next to solid part linked to pintle /at boundary openings"},
    {709, u"Next to solid part linked to pintle /without openings"},
    {710, u"No reinforcement"},
    {711, u"Lower pintle zone (semi-spade)"},
    {712, u"Rudder nose"},
    {713, u"Under the solid part /at boundary openings"},
    {714, u"Under the solid part /without openings"},
    {715, u"Under the rudder coupling flange /at boundary openings"},
    {716, u"Under the rudder coupling flange /without openings"},
    {717, u"Main vert. web: upper part - pintle housing (semi-spade)"},
    {718, u"Next to solid part linked to stock /at boundary openings"},
    {719, u"Next to solid part linked to stock /without openings"},
    {720, u"Section around stock housing"},
    {721, u"Other section"},
    {722, u"In way of recess"},
    {723, u"Charter Yacht"},
    {2000, u"Nothing to print!"},
};

// Fetches one text as a string. The capacity counts UTF-16 units, not bytes, and the default
// leaves ample room, since a buffer that is too small yields nothing.
std::u16string Load(Long id, Long capacity = 3000)
{
    // Filled with a marker that shows up in the comparison if the loader reports more units than
    // it wrote.
    std::u16string buffer(size_t(capacity), u'#');
    const Long n = DLL_LoadRudderString(id, buffer.data(), capacity);
    // The returned count sets the length, not a terminator. An id without text returns 0 and so
    // gives an empty string.
    return buffer.substr(0, size_t(n));
}

TEST(StringTable, ServesEveryTextExactly)
{
    // Pins the number of rows. Without it, a row lost from the table would just mean one
    // comparison fewer and the test would still pass.
    EXPECT_EQ(std::size(kTable), 170u);
    for (const TextCase& c : kTable) {
        // Adds the id to a failure message, as the compared texts alone don't tell which row
        // failed.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Load(c.id), c.text);
    }
}

// Checks absent ids in two ways: a few chosen values with a look at the buffer, then a sweep over
// the whole range the table uses.
TEST(StringTable, IdsWithoutTextGiveZeroAndWriteNothing)
{
    std::set<Long> listed;
    for (const TextCase& c : kTable)
        listed.insert(c.id);
    // Chosen around the edges: negative and zero, 99 just below the first id, 1999 and 2001 on
    // either side of 2000. The last value, 65636, has the same low 16 bits as the listed id 100
    // but is a different id without text.
    for (Long id : {-1, 0, 1, 99, 999, 1000, 1999, 2001, 65536 + 100}) {
        std::array<char16_t, 8> buffer;
        buffer.fill(u'#');
        EXPECT_EQ(DLL_LoadRudderString(id, buffer.data(), Long(buffer.size())), 0) << id;
        // The first unit must still hold the marker, so not even a terminator may be written for a
        // missing id.
        EXPECT_EQ(buffer[0], u'#') << id;
    }
    // Starts below the first listed id and runs past the last, 2000, so a text added to the
    // library without a row in the table fails here.
    for (Long id = 0; id <= 2100; ++id) {
        if (listed.count(id))
            continue;
        // Large on purpose: a zero caused by a short buffer would look the same as a zero for a
        // missing text.
        std::u16string buffer(3000, u'#');
        ASSERT_EQ(DLL_LoadRudderString(id, buffer.data(), 3000), 0) << id;
    }
}

TEST(StringTable, TextsKeepTheirBlanksAndMarks)
{
    // The leading blank here, and both the leading and trailing ones of the next text, belong to
    // the data and must not be trimmed.
    EXPECT_EQ(Load(201), u" Helvora text data base");
    EXPECT_EQ(Load(207), u" Login : ");
    const std::u16string notFile = Load(108);
    // The count is 10 for the first line, 1 for the mark, 24 for the last line and 2 for the line
    // breaks: 37. Breaks stored as carriage return plus line feed would make it 39.
    EXPECT_EQ(notFile.size(), 37u);
    EXPECT_EQ(std::count(notFile.begin(), notFile.end(), u'\n'), 2);
    // This text ends in a separator with nothing after it, which must survive loading.
    EXPECT_EQ(Load(216).back(), u'\u00A7');
    EXPECT_EQ(Load(2000), u"Nothing to print!");
    // The marks are written as escapes here and as plain characters in the table. Escapes don't
    // depend on how the source file's encoding is read, so a misread table shows up as a
    // difference.
    EXPECT_EQ(Load(101), std::u16string(u"Copy of \u00A4.\u00A4"));
    EXPECT_EQ(Load(107), std::u16string(u"Save changes in file :\u00B2\u00A4 ?"));
}

// A text is delivered whole or not at all: there is no shortened copy, and the caller gets the
// same 0 as for an unknown id.
TEST(StringTable, TooSmallBufferGivesZeroAndWritesNothing)
{
    std::u16string buffer(5, u'#');
    EXPECT_EQ(DLL_LoadRudderString(300, buffer.data(), 5), 0);
    // All five units are compared, so a partial copy would be noticed wherever it stopped.
    EXPECT_EQ(buffer, u"#####");
    // The null buffer comes with a large capacity and the negative capacity with a real buffer, so
    // either fault alone must be enough to give 0.
    EXPECT_EQ(DLL_LoadRudderString(300, nullptr, 3000), 0);
    EXPECT_EQ(DLL_LoadRudderString(300, buffer.data(), -1), 0);
}

// The lower limit of the rule above: 17 units of text fit a buffer of 17. No room is left for a
// terminator, so callers must go by the returned count.
TEST(StringTable, BufferOfExactLengthIsEnough)
{
    const std::u16string expected = u"Nothing to print!";
    std::u16string buffer(expected.size(), u'#');
    EXPECT_EQ(DLL_LoadRudderString(2000, buffer.data(), Long(buffer.size())), Long(expected.size()));
    EXPECT_EQ(buffer, expected);
}

// Checks the value and then its bit pattern, which shows that the version is held in single
// precision.
TEST(DataVersion, IsTheSingleNearestToZeroPointTwo)
{
    const Single version = GetRudderDataVersion();
    // The f suffix matters: 0.2 as a double is a slightly different number, and the comparison
    // would fail.
    EXPECT_EQ(version, 0.2f);
    uint32_t bits = 0;
    // Copying the bytes is the defined way to read a float's bits; going through a pointer of
    // another type is not.
    std::memcpy(&bits, &version, sizeof bits);
    // In IEEE 754 terms the exponent field is 124, which stands for 2 to the power -3, and the
    // fraction gives about 1.6: 1.6 times 0.125 is 0.2.
    EXPECT_EQ(bits, 0x3E4CCCCDu);
}

}  // namespace
