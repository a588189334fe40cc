/*
 * Checks how a material gets its values from its type, which values its setters refuse, and how a
 * collection numbers and reuses its materials. The first tests drive CMat alone; the later ones go
 * through ColMat, whose positions count from 1. Item hands out a pointer into the collection, so a
 * value set through it is there at the next call.
 */
#include "Materials.h"

#include <gtest/gtest.h>

TEST(Materials, TypeLoadsItsDefaults)
{
    struct Row {
        Long type;
        Single young, yield, bw, tensile;
    };
    const Row rows[] = {
        {1, 206000, 235, kNoValue, 400},
        {2, 206000, 235, kNoValue, 400},
        {3, 70000, 100, 0.4f, 400},
        {4, 70000, 100, 0.4f, 400},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        CMat m;
        m.SetMatType(row.type);
        EXPECT_EQ(m.Young(), row.young);
        EXPECT_EQ(m.Yield(), row.yield);
        EXPECT_EQ(m.BWCoef(), row.bw);
        EXPECT_EQ(m.Tensile(), row.tensile);
    }
}

TEST(Materials, SameTypeKeepsValuesUnknownTypeKeepsValues)
{
    CMat m;
    m.SetMatType(0);
    EXPECT_EQ(m.Yield(), 0.0f);
    m.SetMatType(1);
    // 355 is no default, so it shows when defaults are loaded: setting type 1 again keeps it, type
    // 2 replaces it with 235.
    m.SetYield(355);
    m.SetMatType(1);
    EXPECT_EQ(m.Yield(), 355.0f);
    m.SetMatType(2);
    EXPECT_EQ(m.Yield(), 235.0f);
    m.SetMatType(3);
    m.SetMatType(5);
    EXPECT_EQ(m.MatType(), 5);
    EXPECT_EQ(m.Young(), 70000.0f);
}

TEST(Materials, SettersTakeOnlyPositiveValues)
{
    CMat m;
    m.SetMatType(1);
    m.SetYield(-5);
    m.SetYield(0);
    // NaN fails every comparison, so the setter must accept on "greater than 0"; refusing on "0 or
    // less" would let it in.
    m.SetYield(std::nanf(""));
    EXPECT_EQ(m.Yield(), 235.0f);
}

TEST(Materials, CollectionPositions)
{
    ColMat col;
    col.Add(1);
    col.Add(3);
    EXPECT_EQ(col.Count(), 2);
    EXPECT_EQ(col.Item(0), nullptr);
    EXPECT_EQ(col.Item(3), nullptr);
    EXPECT_THROW(col.Item(-1), std::out_of_range);
    EXPECT_EQ(col.Item(2)->MatType(), 3);
    col.Item(2)->SetYield(120);
    EXPECT_EQ(col.Item(2)->Yield(), 120.0f);
    // Removal closes the gap: type 3 moves from position 2 to 1, and position 2 is then out of
    // range.
    col.Remove(1);
    EXPECT_EQ(col.Item(1)->MatType(), 3);
    EXPECT_THROW(col.Remove(2), std::out_of_range);
}

TEST(Materials, FindOrAddReusesAnEqualMaterial)
{
    ColMat col;
    EXPECT_EQ(FindOrAddMaterial(col, 1, 355, 206000, 0, 490), 1);
    EXPECT_EQ(FindOrAddMaterial(col, 1, 355, 206000, 0, 490), 1);
    EXPECT_EQ(col.Count(), 1);
    // A butt-weld coefficient of 0 leaves the steel's "no value".
    EXPECT_EQ(col.Item(1)->BWCoef(), kNoValue);
    EXPECT_EQ(FindOrAddMaterial(col, 3, 0, 0, 0, 0), 2);
    EXPECT_EQ(col.Item(2)->Yield(), 100.0f);
}
