// What the general data's lists offer under each rule set.
#include "core/GeneralDataLists.h"

#include "core/CodeTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Tells whether a list holds a code at any position, for checks that do not depend on the order.
bool Offers(const std::vector<Long>& list, Long code)
{
    return std::find(list.begin(), list.end(), code) != list.end();
}

TEST(GeneralDataListsTest, ServiceNotationsByRuleSet)
{
    const std::vector<Long> steel = ServiceNotationCodes(codes::kSteelShips);
    // Stops the test on a wrong size, because the ranges taken below would run past the end of a
    // shorter list.
    ASSERT_EQ(steel.size(), 24u);
    // "Bulk carrier CSR", ore and combination carriers follow "Bulk carrier";
    // the icebreaker comes last.
    EXPECT_EQ(std::vector<Long>(steel.begin() + 6, steel.begin() + 10), (std::vector<Long>{7, 22, 20, 21}));
    EXPECT_EQ(steel.back(), 23);

    EXPECT_EQ(ServiceNotationCodes(codes::kInland), (std::vector<Long>{1, 2, 3, 5, 7, 10, 11, 12, 13, 15, 18}));
    EXPECT_EQ(ServiceNotationCodes(codes::kYachts), (std::vector<Long>{17, 24}));
    const std::vector<Long> csr = ServiceNotationCodes(codes::kCsrBulk);
    // The 24 steel-ship services less 17 and 24, the two that the yacht rules offer, leave 22.
    EXPECT_EQ(csr.size(), 22u);
    EXPECT_FALSE(Offers(csr, 17));
    EXPECT_FALSE(Offers(csr, 24));
    // An unknown rule set falls back to the steel-ships list and not to an empty one.
    EXPECT_EQ(ServiceNotationCodes(9), steel);
}

TEST(GeneralDataListsTest, IceClassesByServiceAndRuleSet)
{
    // The icebreaker's list has no code 0, so "no ice notation" cannot be chosen for it, unlike in
    // the two lists below.
    EXPECT_EQ(IceClassCodes(23, codes::kSteelShips), (std::vector<Long>{13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(IceClassCodes(1, codes::kInland), (std::vector<Long>{0, 1, 20, 21, 22}));
    const std::vector<Long> steel = IceClassCodes(1, codes::kSteelShips);
    // Thirteen entries starting at 0 and ending at 12; the icebreaker codes from 13 upwards are
    // not among them.
    ASSERT_EQ(steel.size(), 13u);
    EXPECT_EQ(steel.front(), 0);
    EXPECT_EQ(steel.back(), 12);
}

TEST(GeneralDataListsTest, ProfilesByRuleSet)
{
    // Code 8 is listed before 7, so a row number in this list must not be taken for the code. The
    // inland list has no 8 at all.
    EXPECT_EQ(ProfileCodes(codes::kSteelShips), (std::vector<Long>{1, 2, 3, 4, 5, 6, 8, 7}));
    EXPECT_EQ(ProfileCodes(codes::kInland), (std::vector<Long>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
