/*
 * Pins down the array's behaviour state by state: never dimensioned, empty, resized, copied,
 * assigned to and holding text. The tests share no data; each builds its own arrays. Plain numbers
 * serve for bounds and kept values, while TY_Stiffener records, whose CutPoints member is itself
 * an array, show whether a copy reaches nested arrays.
 */
#include "ZArray.h"
#include "TY_Rudder.h"

#include <gtest/gtest.h>

TEST(ZArray, NotDimensionedReadsAsEmpty)
{
    ZArray<Single> a;
    EXPECT_TRUE(a.IsNull());
    EXPECT_FALSE(a.IsDim());
    EXPECT_EQ(a.UBound(), 0);
    EXPECT_EQ(a.Count(), 0);
    EXPECT_FALSE(a.InBounds(0));
    EXPECT_THROW(a(1), std::out_of_range);
}

TEST(ZArray, OneBasedBoundsAndChecks)
{
    ZArray<Single> a;
    a.ReDim(1, 3);
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_EQ(a.ElementSize(), 4u);
    EXPECT_FALSE(a.InBounds(0));
    EXPECT_TRUE(a.InBounds(3));
    EXPECT_FALSE(a.InBounds(4));
    EXPECT_EQ(a(2), 0.0f);
    a(3) = 7;
    a.ReDimPreserve(5);
    EXPECT_EQ(a(3), 7.0f);
    EXPECT_EQ(a(5), 0.0f);
    a.ReDimPreserve(2);
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_THROW(a(3), std::out_of_range);
}

TEST(ZArray, EmptyDescriptorIsNotDimensioned)
{
    ZArray<Integer> a;
    a.ReDim(1, 0);
    // Bounds 1 to 0 hold no element, yet the array is no longer null: IsNull and IsDim are not
    // opposites.
    EXPECT_FALSE(a.IsNull());
    EXPECT_FALSE(a.IsDim());
    EXPECT_EQ(a.UBound(), 0);
}

TEST(ZArray, ZeroToZeroIsDimensioned)
{
    ZArray<Integer> a;
    a.ReDim(0, 0);
    // UBound is 0 here as in the empty array above, but 0 to 0 holds one element; IsDim tells the
    // two apart.
    EXPECT_TRUE(a.IsDim());
    EXPECT_EQ(a.UBound(), 0);
}

TEST(ZArray, CopyOfRecordsIsDeep)
{
    ZArray<TY_Stiffener> a;
    a.ReDim(1, 2);
    a(2).CutPoints.ReDim(1, 1);
    a(2).CutPoints(1) = {1, 2};
    ZArray<TY_Stiffener> b = a;
    b(2).CutPoints(1).u = 9;
    EXPECT_EQ(a(2).CutPoints(1).u, 1.0f);
    EXPECT_FALSE(a == b);
    b(2).CutPoints(1).u = 1;
    EXPECT_TRUE(a == b);
}

// Assigned an array of its shape, an array keeps its memory: a reference to
// an element stays valid and sees the new value. Another shape, or a null
// array, gives a copy of its own.
TEST(ZArray, AssignmentOfTheSameShapeKeepsTheElementsWhereTheyAre)
{
    ZArray<TY_Stiffener> a;
    a.ReDim(1, 2);
    const TY_Stiffener& second = a(2);
    ZArray<TY_Stiffener> b = a;
    b(2).Position = 4;
    b(2).CutPoints.ReDim(1, 3);
    a = b;
    EXPECT_EQ(&a(2), &second);
    EXPECT_EQ(second.Position, 4.0f);
    EXPECT_EQ(second.CutPoints.UBound(), 3);
    EXPECT_TRUE(a == b);
    b(2).CutPoints(1).u = 9;
    EXPECT_EQ(a(2).CutPoints(1).u, 0.0f) << "still a copy";

    b.ReDimPreserve(3);
    a = b;
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_TRUE(a == b);

    const ZArray<TY_Stiffener> none;
    a = none;
    EXPECT_TRUE(a.IsNull());
}

TEST(ZArray, TextRoundTripsAsUtf16Bytes)
{
    ZText t;
    SetText(t, u"Times New Roman");
    // 15 characters of two bytes each give 30 elements, numbered 0 to 29, with no terminator
    // counted.
    EXPECT_EQ(t.Count(), 30);
    EXPECT_EQ(t.LBound(), 0);
    EXPECT_EQ(TextOf(t), u"Times New Roman");
    SetText(t, u"");
    EXPECT_TRUE(t.IsNull());
    EXPECT_EQ(TextOf(t), u"");
}
