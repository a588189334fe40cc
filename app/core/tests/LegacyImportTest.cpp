// The import of DOS-era projects: the mapping of the legacy record into the
// project record, and the whole import through the legacy import library.
#include "core/LegacyImport.h"
#include "core/ProjectDefaults.h"

#include "LegacyRudderRecord.h"
#include "RecordFileFixture.h"

#include "core/tests/TextPrinting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>

using ledrin::testing::MakeSampleProject;
using ledrin::testing::SampleProject;
using ledrin::testing::TempFolder;
using ledrin::testing::WriteProject;
using ledrin::testing::WriteWholeFile;

namespace {

// Each test fills in just the fields it is about and relies on 0 in the others. Texts are then NUL
// bytes, not spaces. The cast to void* keeps compilers from warning about memset on a class type.
std::unique_ptr<LegacyRudderRecord> ZeroRecord()
{
    auto record = std::make_unique<LegacyRudderRecord>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof(LegacyRudderRecord));
    return record;
}

// Writes exactly 30 bytes with no terminating NUL: shorter text is filled up with spaces, longer
// text is cut. The bytes are stored as given, one per character.
void SetLine(LegacyRudderRecord& record, int line, const std::string& text)
{
    std::string padded = text;
    padded.resize(30, ' ');
    std::memcpy(record.GeneralLine(line).c, padded.data(), 30);
}

TY_Rudder NewProject()
{
    TY_Rudder rudder;
    NewRudderDefaults(rudder);
    return rudder;
}

// Builds the expected side of a text comparison: mapped texts keep the trailing spaces of the
// record, so a plain literal would not compare equal.
std::u16string Padded(const std::u16string& text, size_t length)
{
    std::u16string padded = text;
    padded.resize(length, u' ');
    return padded;
}

}  // namespace

// The field starts at 3, a value that codes 1 to 6 do not produce, so the cases 0 and -1 show that
// an unknown code leaves the project's value alone.
TEST(LegacyMapping, NavigationCodes)
{
    const struct {
        Integer code;
        Long navigation;
    } cases[] = {{1, 1}, {2, 4}, {3, 5}, {4, 4}, {5, 4}, {6, 5}, {7, 3}, {0, 3}, {-1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh record and project for each case, so that no result can be left over from the
        // case before.
        auto legacy = ZeroRecord();
        legacy->GeneralCode(2) = c.code;
        TY_Rudder rudder = NewProject();
        rudder.ShipData.Navigation = 3;
        MapLegacyRecord(*legacy, rudder);
        EXPECT_EQ(rudder.ShipData.Navigation, c.navigation);
    }
}

// The legacy numbering is not the project's: legacy 8 becomes 3, legacy 3 to 5 move up by one, and
// 6 and 7 both become 7. Codes without a counterpart, such as 9 and 0, keep the value set
// beforehand.
TEST(LegacyMapping, RudderAndCouplingTypes)
{
    const struct {
        Integer legacy;
        Long rudderType;
    } rudderCases[] = {{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 7}, {8, 3}, {9, 10}, {0, 10}};
    for (const auto& c : rudderCases) {
        SCOPED_TRACE(c.legacy);
        auto legacy = ZeroRecord();
        legacy->LegacyRudderType = c.legacy;
        TY_Rudder rudder = NewProject();
        // No listed code maps to 10, so finding 10 afterwards means that the field was not
        // written.
        rudder.RudderData.eRudderType = 10;
        MapLegacyRecord(*legacy, rudder);
        EXPECT_EQ(rudder.RudderData.eRudderType, c.rudderType);
    }
    const struct {
        Integer code;
        Long couplingType;
    } couplingCases[] = {{1, 1}, {2, 2}, {3, 4}, {4, 3}, {0, 3}};
    for (const auto& c : couplingCases) {
        SCOPED_TRACE(c.code);
        auto legacy = ZeroRecord();
        legacy->CouplingCode = c.code;
        TY_Rudder rudder = NewProject();
        // The preset that code 0 has to leave in place. Codes 3 and 4 change places on the way
        // into the project.
        rudder.RudderData.eCouplingType = 3;
        MapLegacyRecord(*legacy, rudder);
        EXPECT_EQ(rudder.RudderData.eCouplingType, c.couplingType);
    }
}

TEST(LegacyMapping, IceClassFiveIsNoIceClass)
{
    // Code 4 is the counter-check: it passes through unchanged, so just the 5 is turned into 0.
    for (Integer code : {5, 4}) {
        auto legacy = ZeroRecord();
        legacy->GeneralCode(10) = code;
        TY_Rudder rudder = NewProject();
        MapLegacyRecord(*legacy, rudder);
        EXPECT_EQ(rudder.ShipData.IceClass, code == 5 ? 0 : 4);
    }
}

// Gives each source field its own value, so that a mapping from the wrong index shows up. The
// numbers are exact in binary, which lets the test compare floats with EXPECT_EQ.
TEST(LegacyMapping, ShipDataAndStockPosition)
{
    auto legacy = ZeroRecord();
    // The record holds one byte per character; byte E9 has to arrive as U+00E9. The escape ends
    // before the T because T is not a hexadecimal digit.
    SetLine(*legacy, 1, "MV NORTH \xE9TOILE");
    SetLine(*legacy, 2, "YARD");
    SetLine(*legacy, 3, "not used");
    SetLine(*legacy, 4, "JOB 7");
    legacy->GeneralCode(1) = 18;
    legacy->GeneralReal(1) = 120.5f;
    legacy->GeneralReal(6) = 7.25f;
    legacy->GeneralReal(10) = 14.0f;
    legacy->GeneralReal(21) = 7.0f;
    legacy->BladeTypeCode = 2;
    legacy->PropellerCode = 3;
    legacy->StockReal(1) = 0.75f;
    legacy->BearingReal(1) = 2.0f;
    legacy->BearingReal(2) = 5.0f;
    for (int k = 1; k <= 4; ++k)
        legacy->ShaftReal(k) = float(k) / 8;

    TY_Rudder rudder = NewProject();
    // Two fields that the mapping must leave alone, and a flag that it must turn on, each preset
    // to a value that tells the two outcomes apart.
    rudder.ShipData.RuleSet = 2;
    rudder.RudderData.eProfilType = 5;
    rudder.ShipData.IsRudderData = kFalse;
    MapLegacyRecord(*legacy, rudder);

    const TY_ShipData& ship = rudder.ShipData;
    EXPECT_EQ(ship.IsRudderData, kTrue);
    EXPECT_EQ(TextOf(ship.ShipName), Padded(u"MV NORTH \u00E9TOILE", 30));
    EXPECT_EQ(TextOf(ship.Builder), Padded(u"YARD", 30));
    EXPECT_EQ(TextOf(ship.JobDescription), Padded(u"JOB 7", 30));
    EXPECT_EQ(ship.ServiceNotation, 18);
    EXPECT_EQ(ship.Length, 120.5f);
    EXPECT_EQ(ship.Draught, 7.25f);
    EXPECT_EQ(ship.AhSpeed, 14.0f);
    EXPECT_EQ(ship.AsSpeed, 7.0f);

    const TY_RudderData& data = rudder.RudderData;
    EXPECT_EQ(data.eBladType, 2);
    EXPECT_EQ(data.Propeller, 3);
    EXPECT_EQ(data.X, 0.75f);
    // Both heights are a tenth of the second bearing value, 5 / 10 = 0.5, and the two middles lie
    // that whole value apart, 7.5 - 2.5 = 5.
    EXPECT_EQ(data.HBear(1), 0.5f);
    EXPECT_EQ(data.HBear(2), 0.5f);
    EXPECT_EQ(data.ZMid(1), 2.5f);
    EXPECT_EQ(data.ZMid(2), 7.5f);
    EXPECT_EQ(data.Shaft.a, 0.125f);
    EXPECT_EQ(data.Shaft.b, 0.25f);
    EXPECT_EQ(data.Shaft.l, 0.375f);
    EXPECT_EQ(data.Shaft.d, 0.5f);

    // Fields the mapping does not name keep their values.
    EXPECT_EQ(ship.RuleSet, 2);
    EXPECT_EQ(data.eProfilType, 5);
}

// Values no rudder can have would make a data file that the program refuses
// to read back: the import sets each to 0 and names it.
TEST(LegacyMapping, ValuesNoRudderCanHaveAreClearedAndNamed)
{
    auto legacy = ZeroRecord();
    legacy->GeneralReal(1) = 120.5f;
    // Below the range, while the next value lies above its own range. The length and the bearings
    // are valid and must survive.
    legacy->GeneralReal(6) = -5.0f;
    legacy->StockReal(1) = 22001.0f;
    legacy->BearingReal(1) = 2.0f;
    legacy->BearingReal(2) = 5.0f;
    legacy->ContourCount = 2;
    // Only the first coordinate of node 2 is out of range; its second one, 3, has to be kept.
    legacy->Contour(2, 1) = 5000.0f;
    legacy->Contour(2, 2) = 3.0f;

    TY_Rudder rudder = NewProject();
    MapLegacyRecord(*legacy, rudder);
    // The mapping copies values unchecked, and this second step clears them in the project, so it
    // has to run after MapLegacyRecord.
    const QStringList warnings = ClearValuesOutOfRange(rudder);
    // The whole list is compared, so the order, the wording and the space between thousands count,
    // and an extra warning would fail the test too.
    EXPECT_EQ(warnings,
              (QStringList{"Draught = -5, outside its range: above 0 and at most 100 m; it is set to 0.",
                           "X coordinate of the stock axis = 22 001, outside its range: from -1 000 to 1 000 m; it is "
                           "set to 0.",
                           "X of node 2 = 5 000, outside its range: from -1 000 to 1 000 m; it is set to 0."}));
    EXPECT_EQ(rudder.ShipData.Draught, 0);
    EXPECT_EQ(rudder.RudderData.X, 0);
    EXPECT_EQ(rudder.RudderData.Blade.Contour.Nodes(2), (TY_PointUV{0, 3}));
    EXPECT_EQ(rudder.ShipData.Length, 120.5f);
    EXPECT_EQ(rudder.RudderData.ZMid(2), 7.5f);
}

// The import keeps the bounds of the general-data form and of the data
// file: a speed of 1E30 knots, a ship of a kilometre, a bearing of 10 m, a
// material value out of its range, or a shaft or material value that is not
// a number would be saved and then refused, or read back as another value.
TEST(LegacyMapping, ValuesAShipCannotHaveOrThatAreNotNumbersAreClearedAndNamed)
{
    // Infinity and NaN need their own treatment: NaN fails every comparison with a bound, and
    // neither can be shown as a usable number. Both are reported as "not a number".
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto legacy = ZeroRecord();
    legacy->GeneralReal(1) = 1000;
    legacy->GeneralReal(6) = 7.25f;
    legacy->GeneralReal(10) = 1e30f;
    legacy->GeneralReal(21) = nan;
    legacy->ShaftReal(2) = inf;
    // Entry 1 is the material of the stock, entry 2 that of the blade. The values are yield, Young
    // modulus, a third one left at 0 here, and tensile strength.
    legacy->MaterialType(1) = kMatStainless;
    legacy->MaterialValue(1, 1) = 300;
    legacy->MaterialValue(1, 2) = inf;
    legacy->MaterialType(2) = kMatSteel;
    legacy->MaterialValue(2, 1) = 355;
    legacy->MaterialValue(2, 2) = 2.06e7f;
    legacy->MaterialValue(2, 4) = 4900;
    // Bearings of 10 m: a size no stock has.
    legacy->BearingReal(2) = 100;

    TY_Rudder rudder = NewProject();
    MapLegacyRecord(*legacy, rudder);
    const QStringList warnings = ClearValuesOutOfRange(rudder);
    // A bad material value is replaced by the default of its type, not by 0 as the other fields
    // are: 4 900 becomes 400 for steel.
    EXPECT_EQ(warnings,
              (QStringList{"Length = 1 000, outside its range: above 0 and at most 500 m; it is set to 0.",
                           "Maximum ahead service speed = 1E+30, outside its range: from 0 to 100 knots; it is set to "
                           "0.",
                           "Maximum astern speed is not a number; it is set to 0.",
                           "Bearing height (Rudder stock bearing) = 10, outside its range: above 0 and at most 5 m; it is set to 0.",
                           "Bearing height (Upper rudder stock bearing) = 10, outside its range: above 0 and at most 5 m; it is set to 0.",
                           "the shaft's b inf is not a number; it is set to 0.",
                           "Young Modulus of material 1 is not a number; its type's value 206 000 is taken.",
                           "Young Modulus of material 2 = 20 600 000, outside its range: from 1 000 to 500 000 N/mm2; "
                           "its type's value 206 000 is taken.",
                           "Tensile Strength of material 2 = 4 900, outside its range: above 0 and at most 2 000 "
                           "N/mm2; its type's value 400 is taken."}));
    const TY_ShipData& ship = rudder.ShipData;
    EXPECT_EQ(ship.Length, 0);
    EXPECT_EQ(ship.Draught, 7.25f);
    EXPECT_EQ(ship.AhSpeed, 0);
    EXPECT_EQ(ship.AsSpeed, 0);
    EXPECT_EQ(rudder.RudderData.Shaft.b, 0);
    // Materials are reached through the indexes the mapping stored, the stock's in RudderData and
    // the blade's in the contour. The valid yields, 300 and 355, must still be there beside the
    // replaced values.
    const CMat& stock = *ship.Materials.Item(rudder.RudderData.iMat);
    EXPECT_EQ(stock.MatType(), kMatStainless);
    EXPECT_EQ(stock.Yield(), 300);
    EXPECT_EQ(stock.Young(), 206000);
    const CMat& blade = *ship.Materials.Item(rudder.RudderData.Blade.Contour.iMat);
    EXPECT_EQ(blade.Yield(), 355);
    EXPECT_EQ(blade.Young(), 206000);
    EXPECT_EQ(blade.Tensile(), 400);
    EXPECT_EQ(rudder.RudderData.HBear(1), 0);
    EXPECT_EQ(rudder.RudderData.HBear(2), 0);

    // A record of zeros, as a file the library could not read leaves it, is
    // a new project's zeros: nothing to clear.
    TY_Rudder zeros = NewProject();
    MapLegacyRecord(*ZeroRecord(), zeros);
    // A 0 passes even where the range reads "above 0", as for the length; it counts as a value not
    // filled in.
    EXPECT_TRUE(ClearValuesOutOfRange(zeros).isEmpty());
}

// The count is limited to 0 to 20 before nodes are read, so 25 gives 20 and -3 gives none. One
// more node repeats the first to close the outline: 3 nodes make an array of 1 to 4.
TEST(LegacyMapping, ContourIsClosedAndHoldsAtMostTwentyNodes)
{
    const struct {
        Integer count;
        int nodes;
    } cases[] = {{3, 3}, {20, 20}, {25, 20}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto legacy = ZeroRecord();
        legacy->ContourCount = c.count;
        for (int i = 1; i <= 20; ++i) {
            legacy->Contour(i, 1) = float(i);
            legacy->Contour(i, 2) = float(-i);
            // The third column does not belong to the point; 99 would give it away if it were
            // taken for a coordinate.
            legacy->Contour(i, 3) = 99.0f;
        }
        TY_Rudder rudder = NewProject();
        MapLegacyRecord(*legacy, rudder);
        const auto& nodes = rudder.RudderData.Blade.Contour.Nodes;
        // ASSERT rather than EXPECT, because the checks below index the array by these bounds.
        ASSERT_EQ(nodes.LBound(), 1);
        ASSERT_EQ(nodes.UBound(), c.nodes + 1);
        for (int i = 1; i <= c.nodes; ++i)
            EXPECT_EQ(nodes(i), (TY_PointUV{float(i), float(-i)}));
        EXPECT_EQ(nodes(c.nodes + 1), nodes(1));
        // With no nodes the closing node is node 1 itself, and the comparison above holds for any
        // value. This pins it to the origin.
        if (c.nodes == 0) {
            EXPECT_EQ(nodes(1), (TY_PointUV{0, 0}));
        }
    }
}

// A material is searched for by type and values before a new one is added, so equal entries share
// one index and repeated imports do not make the list grow.
TEST(LegacyMapping, MaterialsAreFoundOrAdded)
{
    auto legacy = ZeroRecord();
    for (int entry : {1, 2}) {
        legacy->MaterialType(entry) = 1;
        legacy->MaterialValue(entry, 1) = 355;
        legacy->MaterialValue(entry, 2) = 206000;
        legacy->MaterialValue(entry, 3) = 0;  // matches the steel default "no value"
        legacy->MaterialValue(entry, 4) = 490;
    }
    TY_Rudder rudder = NewProject();
    // A different material in place 1, so that the match is expected at 2 and cannot be confused
    // with simply taking the first.
    FindOrAddMaterial(rudder.ShipData.Materials.Get(), 3, 0, 0, 0, 0);
    // Equal to both record entries except for the third value, which is kNoValue here and 0 there;
    // the two have to count as the same.
    FindOrAddMaterial(rudder.ShipData.Materials.Get(), 1, 355, 206000, kNoValue, 490);

    MapLegacyRecord(*legacy, rudder);
    EXPECT_EQ(rudder.RudderData.iMat, 2);
    EXPECT_EQ(rudder.RudderData.Blade.Contour.iMat, 2);
    EXPECT_EQ(rudder.ShipData.Materials.Count(), 2);

    // Changes the blade's entry alone. The first mapping adds it as material 3, the second has to
    // find it again, so the count stays at 3.
    legacy->MaterialValue(2, 1) = 235;
    MapLegacyRecord(*legacy, rudder);
    MapLegacyRecord(*legacy, rudder);
    EXPECT_EQ(rudder.RudderData.iMat, 2);
    EXPECT_EQ(rudder.RudderData.Blade.Contour.iMat, 3);
    EXPECT_EQ(rudder.ShipData.Materials.Count(), 3);
    EXPECT_EQ(rudder.ShipData.Materials.Item(3)->Yield(), 235.0f);
}

// What an unfilled record maps to: NUL texts, zero values, the coded
// fields unchanged, one material of type 0 and a one-node contour.
TEST(LegacyMapping, ZeroRecord)
{
    auto legacy = ZeroRecord();
    TY_Rudder rudder = NewProject();
    rudder.ShipData.Navigation = 2;
    rudder.RudderData.eRudderType = 4;
    rudder.RudderData.eCouplingType = 3;
    MapLegacyRecord(*legacy, rudder);
    // The NULs come over as they are; they are neither turned into spaces nor cut off.
    EXPECT_EQ(TextOf(rudder.ShipData.ShipName), std::u16string(30, u'\0'));
    EXPECT_EQ(rudder.ShipData.ServiceNotation, 0);
    EXPECT_EQ(rudder.ShipData.Navigation, 2);
    EXPECT_EQ(rudder.RudderData.eRudderType, 4);
    EXPECT_EQ(rudder.RudderData.eCouplingType, 3);
    EXPECT_EQ(rudder.RudderData.eBladType, 0);
    EXPECT_EQ(rudder.ShipData.Materials.Count(), 1);
    EXPECT_EQ(rudder.ShipData.Materials.Item(1)->MatType(), 0);
    // Stock and blade both ask for the same type 0 material, so the second search finds what the
    // first one added.
    EXPECT_EQ(rudder.RudderData.iMat, 1);
    EXPECT_EQ(rudder.RudderData.Blade.Contour.iMat, 1);
    EXPECT_EQ(rudder.RudderData.Blade.Contour.Nodes.UBound(), 1);
}

// GoogleTest builds a new fixture for each test, so each gets its own folder and a path where no
// file exists until the test writes one. The folder must be declared before the path, whose
// initializer uses it.
class ImportRulFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.Path("OLD PROJECT.rul");
};

// A project file written in the old format imports through the library
// loaded from the program's folder.
TEST_F(ImportRulFileTest, ProjectFileImports)
{
    SampleProject project = MakeSampleProject();
    // Zero-based here, one-based in the record: the first entry is the service notation 3, the
    // second is navigation code 2, which becomes 4, and the tenth is ice class code 5, which
    // becomes 0.
    project.general.int1 = {3, 2, 0, 0, 0, 0, 0, 0, 0, 5};
    project.general.real1.assign(30, 0.0f);
    project.general.real1[0] = 120.5f;
    // The leading 8 is the legacy rudder type and has to arrive as 3.
    project.rudder1.int2 = {8, 2, 1, 2, 0, 0, 0, 0, 0};
    project.rudder1.real2 = {1.25f, 0.0f};
    project.rudder1.real3 = {2.0f, 5.0f};
    // Three rows of two columns, stored column by column: u = 0, 1, 1 and v = 0, 0, 2 give the
    // nodes (0,0), (1,0) and (1,2). Reading by rows would mix the coordinates.
    project.rudder1.realRowsA = 3;
    project.rudder1.realColsA = 2;
    project.rudder1.realA = {0, 1, 1, 0, 0, 2};  // u column, then v column
    project.rudder2.real1 = {0, 0, 0, 0, 0, 0.1f, 0.2f, 0.3f, 0.4f, 0, 0};
    project.rudder2.int2 = {1, 3};
    project.rudder2.realRowsB = 2;
    project.rudder2.realColsB = 4;
    // Also stored by columns, with stock and blade alternating: the stock is 355, 206000, 0, 490
    // and the blade is 100, 70000, 0.4, 400. The third column arrives as BWCoef.
    project.rudder2.realB = {355, 100, 206000, 70000, 0, 0.4f, 490, 400};
    WriteProject(path, project);

    TY_Rudder rudder = NewProject();
    ASSERT_EQ(ImportRulFile(QString::fromStdString(path), rudder), LegacyImportStatus::Done);
    EXPECT_EQ(TextOf(rudder.ShipData.ShipName), Padded(u"MV SAMPLE", 30));
    EXPECT_EQ(rudder.ShipData.ServiceNotation, 3);
    EXPECT_EQ(rudder.ShipData.Navigation, 4);
    EXPECT_EQ(rudder.ShipData.IceClass, 0);
    EXPECT_EQ(rudder.ShipData.Length, 120.5f);
    EXPECT_EQ(rudder.RudderData.eRudderType, 3);
    EXPECT_EQ(rudder.RudderData.eCouplingType, 2);
    EXPECT_EQ(rudder.RudderData.X, 1.25f);
    EXPECT_EQ(rudder.RudderData.ZMid(2), 7.5f);
    EXPECT_EQ(rudder.RudderData.Shaft.d, 0.4f);
    const auto& nodes = rudder.RudderData.Blade.Contour.Nodes;
    // Three nodes from the file and the closing one; the test stops here if the count is wrong,
    // since the next lines index up to 4.
    ASSERT_EQ(nodes.UBound(), 4);
    EXPECT_EQ(nodes(2), (TY_PointUV{1, 0}));
    EXPECT_EQ(nodes(3), (TY_PointUV{1, 2}));
    EXPECT_EQ(nodes(4), nodes(1));
    const CMat* stock = rudder.ShipData.Materials.Item(rudder.RudderData.iMat);
    const CMat* blade = rudder.ShipData.Materials.Item(rudder.RudderData.Blade.Contour.iMat);
    // Stops the test before the pointers are used if an index leads to no material.
    ASSERT_TRUE(stock && blade);
    EXPECT_EQ(stock->MatType(), 1);
    EXPECT_EQ(stock->Yield(), 355.0f);
    EXPECT_EQ(blade->MatType(), 3);
    EXPECT_EQ(blade->Young(), 70000.0f);
    EXPECT_EQ(blade->BWCoef(), 0.4f);
}

// No file of that name: a failure of its own, and the project is not touched
// (it would otherwise be saved as an empty project).
TEST_F(ImportRulFileTest, MissingFileLeavesTheProjectAlone)
{
    TY_Rudder rudder = NewProject();
    // Makes the project differ from a new one, so that a failed import that reset it to the
    // defaults would be noticed.
    SetText(rudder.ShipData.ShipName, u"KEEP ME");
    const TY_Rudder before = rudder;
    EXPECT_EQ(ImportRulFile(QString::fromStdString(path), rudder), LegacyImportStatus::FileMissing);
    // Compares the whole record with the copy, not just the name, so a change to another field is
    // caught as well.
    EXPECT_EQ(rudder, before);
}

// The file exists but is no project, so the status must be ReadError and not FileMissing. The 300
// equal bytes stand for damaged content. What the project holds afterwards is not checked here.
TEST_F(ImportRulFileTest, DamagedFileIsAFailure)
{
    WriteWholeFile(path, std::vector<uint8_t>(300, 0x41));
    TY_Rudder rudder = NewProject();
    EXPECT_EQ(ImportRulFile(QString::fromStdString(path), rudder), LegacyImportStatus::ReadError);
}
