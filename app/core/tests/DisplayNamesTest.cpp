/*
 * Checks the texts that numeric codes and data records are shown as: ship types, ice classes,
 * materials, rudder parts, section labels and pintles. Some texts depend on the global inland
 * flag, so those tests hold a guard object that sets the flag and puts it back when its scope
 * ends. Other tests build ship or rudder records by hand, because a label combines a record's
 * name, height and place in its list. Codes and counts outside the known range are tried as well,
 * since each look-up has its own answer for them.
 */
#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralDataLists.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Sets the inland flag for one test and puts it back.
class InlandRules {
public:
    // The old flag is saved in the initialiser list, before the body overwrites it. Swapping the
    // two would make the destructor restore the test's own setting and leak it into later tests.
    explicit InlandRules(bool inland) : old_(IsInlandRules) { IsInlandRules = ToBoolean(inland); }
    ~InlandRules() { IsInlandRules = old_; }

private:
    Boolean old_;
};

// Wraps a bare type code in a material, since the material name look-ups take a whole CMat and not
// the code.
CMat MaterialOfType(Long type)
{
    CMat material;
    material.SetMatType(type);
    return material;
}

}  // namespace

TEST(DisplayNames, ShipTypes)
{
    {
        // The inner block ends this guard before the inland one below is made, so both save the
        // flag as the test found it.
        InlandRules sea(false);
        EXPECT_EQ(ShipTypeName(1), "Cargo ship");
        EXPECT_EQ(ShipTypeName(24), "Charter Yacht");
        // Code 0 is not a listed service and gives a fallback text, not an empty one.
        EXPECT_EQ(ShipTypeName(0), "Unknown serv. not.");
    }
    InlandRules inland(true);
    // Code 1 was "Cargo ship" under the sea rules above. The flag alone changes the wording, so a
    // text fetched before a switch of rules is out of date.
    EXPECT_EQ(ShipTypeName(1), "Cargo vessel");
    EXPECT_EQ(ShipTypeName(7), "Bulk cargo");
    EXPECT_EQ(ShipTypeName(12), "Hopper dredger/barge");
    EXPECT_EQ(ShipTypeName(13), "Split hopper barge");
    EXPECT_EQ(ShipTypeName(18), "Tug / Pusher");
}

// The service notations and stiffener orientations the code tables name
// are the entries their lists show under those names.
TEST(DisplayNames, NamedCodesShowTheirNames)
{
    InlandRules sea(false);
    const std::pair<Long, const char*> notations[] = {
        {codes::kBulkCarrier, "Bulk carrier"},          {codes::kYacht, "Yacht"},
        {codes::kTug, "Tug"},                           {codes::kBulkCarrierCsr, "Bulk carrier CSR"},
        {codes::kIcebreaker, "Icebreaker"},             {codes::kCharterYacht, "Charter Yacht"},
    };
    // Compares through the named constants, so renumbering a constant without its list, or the
    // list without the constant, fails here with the code printed.
    for (const auto& [code, name] : notations)
        EXPECT_EQ(ShipTypeName(code), name) << code;
    const std::pair<Long, const char*> orientations[] = {{codes::kHorizontalStiffener, "Horizontal"},
                                                         {codes::kVerticalStiffener, "Vertical"},
                                                         {codes::kAlmostVerticalStiffener, "Almost vertical"}};
    for (const auto& [code, name] : orientations)
        EXPECT_EQ(StiffenerPositionName(code), name) << code;
}

TEST(DisplayNames, IceClasses)
{
    {
        InlandRules sea(false);
        EXPECT_EQ(IceClassName(0), "No ICE notation");
        EXPECT_EQ(IceClassName(3), "ICE CLASS IB");
        EXPECT_EQ(IceClassName(8), "POLAR CLASS  3");
        EXPECT_EQ(IceClassName(13), "ICEBREAKER  1");
        EXPECT_EQ(IceClassName(30), "ICE CLASS Res #0");
    }
    InlandRules inland(true);
    EXPECT_EQ(IceClassName(1), "ICE");
    EXPECT_EQ(IceClassName(22), "ICE-40+");
    // Code 5 has no inland text and comes back empty, unlike the fallback texts that other
    // look-ups return.
    EXPECT_EQ(IceClassName(5), "");
}

TEST(DisplayNames, PlainLookUps)
{
    EXPECT_EQ(NavigationName(4), "Coastal area");
    EXPECT_EQ(NavigationName(9), "Unknown nav. not.");
    EXPECT_EQ(MaterialName(MaterialOfType(3)), "Aluminium rolled");
    EXPECT_EQ(MaterialShortName(MaterialOfType(4)), "ALEXT");
    EXPECT_EQ(MaterialShortName(MaterialOfType(0)), "No material");
    EXPECT_EQ(BearingMaterialName(1), "Lignum vitae");
    // Ties two codes to one text without fixing the text itself, so the wording may change as long
    // as both change together.
    EXPECT_EQ(RudderTypeName(11), RudderTypeName(6));
    EXPECT_EQ(ReinforcementName(9), "Next to solid part linked to pintle /at boundary openings");
    EXPECT_EQ(ReinforcementName(12), "Res #0");
    EXPECT_EQ(BladeProfileName(6), "Single plate");
    EXPECT_EQ(BladeLocationName(3), "other case");
    EXPECT_EQ(BladeTypeName(2), "Stiffened single plate rudder");
    EXPECT_EQ(CouplingTypeName(2), "Cone couplings");
    EXPECT_EQ(StiffenerPositionName(3), "Almost vertical");
    EXPECT_EQ(SectionKindName(3), "In way of recess");
}

TEST(DisplayNames, ShipTypeGroupsAndIceClassAdaptation)
{
    // ShipTypeGroup maps a service to the code that represents its group. Service 23 is the
    // exception to keep in mind: its representative is 1, yet the next check shows that it does
    // not count as being in the same group as 1.
    EXPECT_EQ(ShipTypeGroup(23), 1);
    EXPECT_FALSE(IsSameShipTypeGroup(1, 23));
    EXPECT_TRUE(IsSameShipTypeGroup(10, 21));
    EXPECT_EQ(ShipTypeGroup(11), 11);
    EXPECT_TRUE(IsSameShipTypeGroup(11, 11));
    // The inland list holds every group's representative: a steel-ships
    // service switched to the inland rules is one a run takes.
    const std::vector<Long> inland = ServiceNotationCodes(codes::kInland);
    for (const Long service : ServiceNotationCodes(codes::kSteelShips)) {
        EXPECT_NE(std::find(inland.begin(), inland.end(), ShipTypeGroup(service)), inland.end()) << service;
        // Both sides are truth values: a service must match its own representative, except 23,
        // where the answer must be false.
        EXPECT_EQ(IsSameShipTypeGroup(ShipTypeGroup(service), service), service != 23) << service;
    }

    // The second argument is the service to adapt to: 13 is a class that service 23 offers, and 3
    // is not. The pair 8 and 15 converts in both directions, the -1 in the last place turns the
    // class into 0, and a change between services 2 and 1 leaves class 4 alone.
    EXPECT_EQ(AdaptIceClass(3, 23, 1, 0), 13);
    EXPECT_EQ(AdaptIceClass(8, 23, 1, 0), 15);
    EXPECT_EQ(AdaptIceClass(15, 1, 23, 0), 8);
    EXPECT_EQ(AdaptIceClass(15, 1, 23, -1), 0);
    EXPECT_EQ(AdaptIceClass(4, 2, 1, 0), 4);
}

TEST(DisplayNames, MaterialComboTexts)
{
    TY_ShipData ship;
    // The yields are chosen for the number format: 95 is padded to "095", 1000 keeps its four
    // digits, and 354.5 becomes 355, where rounding halves to even would give 354.
    const struct {
        Long type;
        Single yield;
        const char* text;
    } materials[] = {
        {kMatSteel, 235, "ST235"},      {kMatStainless, 1000, "SS1000"}, {kMatAluRolled, 100, "AL100ROL"},
        {kMatAluExtruded, 95, "AL095EXT"}, {kMatSteel, 354.5f, "ST355"},
    };
    // The materials are added in table order, so their positions in the ship match the rows the
    // next loop compares.
    for (const auto& m : materials)
        ship.Materials->Add(m.type)->SetYield(m.yield);
    // Material positions count from 1 and the table from 0, hence the i - 1.
    for (Long i = 1; i <= Long(std::size(materials)); ++i)
        EXPECT_EQ(MaterialComboText(i, ship), QString::fromLatin1(materials[i - 1].text)) << i;
    // The ship holds five materials, so 0 and 9 fall on either side of the valid positions and
    // give "000".
    EXPECT_EQ(MaterialComboText(0, ship), "000");
    EXPECT_EQ(MaterialComboText(9, ship), "000");
}

TEST(DisplayNames, SectionLabels)
{
    EXPECT_EQ(SectionLabel(2, 7.6f, "Rudder"), "S 2 - Rudder ( Z = 7.600m )");
    // Blanks around the name are trimmed, and passing false switches the capital Z to a small one.
    EXPECT_EQ(SectionLabel(12, -0.25f, "  Horn root ", false), "S 12 - Horn root ( z = -0.250m )");
    // An empty name keeps the separators around it, which leaves two blanks before the bracket.
    EXPECT_EQ(SectionLabel(1, 0.0f, ""), "S 1 -  ( Z = 0.000m )");
    EXPECT_EQ(SectionShortLabel(3, " Lower "), "S 3 - Lower");
}

TEST(DisplayNames, SectionListsOfEachKind)
{
    TY_RudderData rudder;
    // The arrays must be given their bounds before an element is written; sections count from 1.
    rudder.Blade.Sections.ReDim(1, 2);
    SetText(rudder.Blade.Sections(1).Name, u"Upper");
    rudder.Blade.Sections(1).z = 5.5f;
    // The explicit length of 10 covers "Lower", the NUL and "junk". Without it the view would stop
    // at the NUL and the test would not show that labels cut a name there.
    SetText(rudder.Blade.Sections(2).Name, std::u16string_view(u"Lower\0junk", 10));
    rudder.Blade.Sections(2).z = 1.25f;
    // A horizontal horn section listed after a vertical one is the second
    // of the horn's section list.
    TY_HornData& horn = rudder.Horn;
    horn.HornSectH.ReDim(1, 1);
    SetText(horn.HornSectH(1).Name, u"Root");
    horn.HornSectH(1).ZLoc = 0.8f;
    horn.HornSectV.ReDim(1, 1);
    horn.SectionIndex.ReDim(1, 2);
    // Each entry holds an index into one of the two horn arrays and a flag that is true for the
    // horizontal one. Both indexes are 1, so the flag alone tells the two sections apart.
    horn.SectionIndex(1) = {1, kFalse};
    horn.SectionIndex(2) = {1, kTrue};

    EXPECT_EQ(SectionListLabels(SectionKind::Blade, rudder, 2),
              (QStringList{"S 1 - Upper ( Z = 5.500m )", "S 2 - Lower ( Z = 1.250m )"}));
    EXPECT_EQ(SectionListLabels(SectionKind::HornHorizontal, rudder, 1), QStringList{"S 2 - Root ( z = 0.800m )"});
    // The argument is the index in HornSectH, while the number in the label is the position in
    // SectionIndex: horizontal section 1 is the second entry and so reads "S 2".
    EXPECT_EQ(HornSectionShortLabel(horn, 1), "S 2 - Root");
    // A count beyond the record lists what there is.
    EXPECT_EQ(SectionListLabels(SectionKind::HornHorizontal, rudder, 3).size(), 1);
    // A fresh record has no sections, so a count of 2 must give an empty list and not blank
    // labels.
    EXPECT_TRUE(SectionListLabels(SectionKind::Blade, TY_RudderData(), 2).isEmpty());
}

TEST(DisplayNames, PintleNamesFromTheTop)
{
    EXPECT_EQ(PintleNames(3), (QStringList{"Upper Pintle", "Middle Pintle", "Lower Pintle"}));
    EXPECT_EQ(PintleNames(2), (QStringList{"Upper Pintle", "Lower Pintle"}));
    // Names exist for two and three pintles; the counts on either side of those give an empty
    // list.
    for (int count : {-1, 0, 1, 4})
        EXPECT_TRUE(PintleNames(count).isEmpty()) << count;
}
