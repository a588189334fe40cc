/*
 * Checks the array, power, text conversion and version exports through the same surface that
 * callers use. Most array tests build a small ZArray, pass its Ref() to an export, and then look
 * at the result, the bounds and the elements; the tests of several dimensions fill in a descriptor
 * by hand instead. Refused calls run inside MessageShownBy, which gives back the message they
 * show, and the array is then compared with its old contents.
 */
#include "MessageCapture.h"
#include "Tamsil.h"
#include "TY_Rudder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using namespace tamsil;

namespace {

ZArray<Long> Letters()  // [A, B, C] as 65, 66, 67, bounds 1 to 3
{
    ZArray<Long> a;
    a.ReDim(1, 3);
    a(1) = 'A';
    a(2) = 'B';
    a(3) = 'C';
    return a;
}

std::vector<Long> Elements(const ZArray<Long>& a)
{
    return std::vector<Long>(a.begin(), a.end());
}

}  // namespace

TEST(TamsilArrayBounds, DimensionedOneToThree)
{
    ZArray<Long> a = Letters();
    EXPECT_EQ(ZarnUBound(a.Ref()), 3);
    EXPECT_EQ(IsDimArray(a.Ref()), kTrue);
    EXPECT_EQ(NotDim(a.Ref()), kFalse);
    // The indexes 0 and 4 lie just outside the bounds. INT_MIN and INT_MAX are there because a
    // check that subtracts a bound from the index could overflow on them.
    const struct {
        Long index;
        Boolean inside;
    } cases[] = {{0, kFalse}, {1, kTrue}, {3, kTrue}, {4, kFalse}, {INT_MIN, kFalse}, {INT_MAX, kFalse}};
    for (const auto& c : cases)
        EXPECT_EQ(InBounds(a.Ref(), c.index), c.inside) << "index " << c.index;
}

TEST(TamsilArrayBounds, NullReferenceAndEmptyDescriptorAreNotDimensioned)
{
    // Two ways of having no elements: never keeps a null reference, while empty has a descriptor
    // with bounds 1 to 0, which is 0 - 1 + 1 = 0 elements. The exports must answer alike for both.
    ZArray<Long> never;
    ZArray<Long> empty;
    empty.ReDim(1, 0);
    for (ZArray<Long>* a : {&never, &empty}) {
        EXPECT_EQ(IsDimArray(a->Ref()), kFalse);
        EXPECT_EQ(NotDim(a->Ref()), kTrue);
        EXPECT_EQ(ZarnUBound(a->Ref()), 0);
        EXPECT_EQ(InBounds(a->Ref(), 1), kFalse);
        EXPECT_EQ(ZarnUBoundMat(a->Ref(), 1), 0);
        EXPECT_EQ(InBoundsMat(a->Ref(), 1, 1), kFalse);
    }
    EXPECT_EQ(IsDimArray(nullptr), kFalse);
    EXPECT_EQ(ZarnUBound(nullptr), 0);
}

TEST(TamsilArrayBounds, ZeroToZeroIsDimensionedWithUpperBoundZero)
{
    ZArray<Long> a;
    a.ReDim(0, 0);
    // An upper bound of 0 is also the answer for an array that is not dimensioned, so ZarnUBound
    // alone cannot tell the two apart; IsDimArray can.
    EXPECT_EQ(ZarnUBound(a.Ref()), 0);
    EXPECT_EQ(IsDimArray(a.Ref()), kTrue);
    EXPECT_EQ(InBounds(a.Ref(), 0), kTrue);
}

TEST(TamsilArrayBounds, TwoDimensionsAreStoredLastFirst)
{
    // Dimensioned (1 to 4, 0 to 9).
    ZArrayDesc desc{};
    desc.cDims = 2;
    desc.cbElements = 4;
    // Each entry is an element count and a lower bound, and the last dimension comes first. Entry
    // 0 is therefore dimension 2, with upper bound 0 + 10 - 1 = 9, and entry 1 is dimension 1,
    // with 1 + 4 - 1 = 4.
    desc.rgsabound[0] = {10, 0};
    desc.rgsabound[1] = {4, 1};
    ZArrayRef ref = &desc;
    EXPECT_EQ(ZarnUBoundMat(&ref, 1), 4);
    EXPECT_EQ(ZarnUBoundMat(&ref, 2), 9);
    // Dimensions are numbered from 1, so 0 and 3 do not exist here and give 0.
    EXPECT_EQ(ZarnUBoundMat(&ref, 0), 0);
    EXPECT_EQ(ZarnUBoundMat(&ref, 3), 0);
    EXPECT_EQ(InBoundsMat(&ref, 4, 1), kTrue);
    EXPECT_EQ(InBoundsMat(&ref, 5, 1), kFalse);
    EXPECT_EQ(InBoundsMat(&ref, 0, 2), kTrue);
    EXPECT_EQ(InBoundsMat(&ref, 10, 2), kFalse);
    EXPECT_EQ(InBoundsMat(&ref, 1, 3), kFalse);
}

TEST(TamsilInsertElement, AtEachPositionOfTheArray)
{
    const struct {
        Long index;
        std::vector<Long> after;
    } cases[] = {
        {1, {0, 'A', 'B', 'C'}},
        {2, {'A', 0, 'B', 'C'}},
        {3, {'A', 'B', 0, 'C'}},
        {4, {'A', 'B', 'C', 0}},  // one past the end appends
    };
    for (const auto& c : cases) {
        // A new array for each case, since the insertion changes it.
        ZArray<Long> a = Letters();
        EXPECT_EQ(InsertElement(a.Ref(), c.index), kTrue) << "index " << c.index;
        EXPECT_EQ(a.LBound(), 1);
        EXPECT_EQ(a.UBound(), 4);
        EXPECT_EQ(Elements(a), c.after) << "index " << c.index;
    }
}

TEST(TamsilInsertElement, NewRecordIsAllZeroBytes)
{
    // A record of two Singles shows that elements are moved by their full size, not as single
    // numbers.
    ZArray<TY_PointUV> points;
    points.ReDim(1, 2);
    points(1) = {1, 2};
    points(2) = {3, 4};
    ASSERT_EQ(InsertElement(points.Ref(), 2), kTrue);
    EXPECT_EQ(points(1), (TY_PointUV{1, 2}));
    EXPECT_EQ(points(2), (TY_PointUV{0, 0}));
    EXPECT_EQ(points(3), (TY_PointUV{3, 4}));
}

TEST(TamsilInsertElement, IntoEmptyDescriptorMakesTheFirstElement)
{
    ZArray<Long> a;
    // Bounds 5 to 4 hold no element but keep the lower bound, so index 5 is the one place to
    // append at.
    a.ReDim(5, 4);
    ASSERT_EQ(InsertElement(a.Ref(), 5), kTrue);
    EXPECT_EQ(a.LBound(), 5);
    EXPECT_EQ(a.UBound(), 5);
    EXPECT_EQ(a(5), 0);
}

TEST(TamsilInsertElement, RefusesOutsideTheArrayAndLeavesItAlone)
{
    // 5 is the first index refused above: 4 is one past the end and would append.
    for (Long index : {0, 5, INT_MIN, INT_MAX}) {
        ZArray<Long> a = Letters();
        // Starts as kTrue, so that kFalse below can only have come from the call.
        Boolean result = kTrue;
        const std::string message = MessageShownBy([&] { result = InsertElement(a.Ref(), index); });
        EXPECT_EQ(result, kFalse) << "index " << index;
        EXPECT_NE(message.find("out of bounds in InsertElem"), std::string::npos) << message;
        EXPECT_EQ(Elements(a), (std::vector<Long>{'A', 'B', 'C'}));
    }
}

TEST(TamsilInsertElement, NullReferenceShowsMessage)
{
    ZArray<Long> a;
    Boolean result = kTrue;
    const std::string message = MessageShownBy([&] { result = InsertElement(a.Ref(), 1); });
    EXPECT_EQ(result, kFalse);
    EXPECT_EQ(message, "Can not InsertElem in not dim array\n");
    // The refused insertion must not create an array behind the null reference.
    EXPECT_TRUE(a.IsNull());
    EXPECT_EQ(InsertElement(nullptr, 1), kFalse);
}

// The fixed-size flag makes the resize fail although the index is valid, which reaches the failure
// path without running out of memory. The flag is cleared at the end, before the array goes out of
// scope.
TEST(TamsilInsertElement, FixedArrayIsRefusedUnchanged)
{
    ZArray<Long> a = Letters();
    (*a.Ref())->fFeatures |= kZArrayFixedSize;
    Boolean result = kTrue;
    const std::string message = MessageShownBy([&] { result = InsertElement(a.Ref(), 2); });
    EXPECT_EQ(result, kFalse);
    EXPECT_EQ(message, "SafeArrayRedim failed in InsertElem\n");
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_EQ(Elements(a), (std::vector<Long>{'A', 'B', 'C'}));
    (*a.Ref())->fFeatures = 0;
}

TEST(TamsilRemoveElement, AtEachPositionOfTheArray)
{
    const struct {
        Long index;
        std::vector<Long> after;
    } cases[] = {
        {1, {'B', 'C'}},
        {2, {'A', 'C'}},
        {3, {'A', 'B'}},
    };
    for (const auto& c : cases) {
        ZArray<Long> a = Letters();
        EXPECT_EQ(RemoveElement(a.Ref(), c.index), kTrue) << "index " << c.index;
        EXPECT_EQ(a.LBound(), 1);
        EXPECT_EQ(a.UBound(), 2);
        EXPECT_EQ(Elements(a), c.after) << "index " << c.index;
    }
}

TEST(TamsilRemoveElement, LastRemainingElementLeavesNullReference)
{
    ZArray<Long> a = Letters();
    // Index 1 is valid each time because the remaining elements move down: B, then C, takes the
    // first place. The third removal takes the last element and the descriptor with it.
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(RemoveElement(a.Ref(), 1), kTrue);
    EXPECT_TRUE(a.IsNull());
    EXPECT_EQ(NotDim(a.Ref()), kTrue);
    EXPECT_EQ(ZarnUBound(a.Ref()), 0);
    // The program dimensions it afresh by inserting again.
    a.ReDim(1, 0);
    EXPECT_EQ(InsertElement(a.Ref(), 1), kTrue);
    EXPECT_EQ(ZarnUBound(a.Ref()), 1);
}

TEST(TamsilRemoveElement, RefusesOutsideTheArrayAndLeavesItAlone)
{
    // 4 is refused here though InsertElement accepts it: there is no element one past the end to
    // remove.
    for (Long index : {0, 4, INT_MIN, INT_MAX}) {
        ZArray<Long> a = Letters();
        Boolean result = kTrue;
        const std::string message = MessageShownBy([&] { result = RemoveElement(a.Ref(), index); });
        EXPECT_EQ(result, kFalse) << "index " << index;
        EXPECT_NE(message.find("out of bounds in RemoveElement"), std::string::npos) << message;
        EXPECT_EQ(Elements(a), (std::vector<Long>{'A', 'B', 'C'}));
    }
}

TEST(TamsilRemoveElement, NotDimensionedShowsMessage)
{
    ZArray<Long> never;
    ZArray<Long> empty;
    empty.ReDim(1, 0);
    for (ZArray<Long>* a : {&never, &empty}) {
        Boolean result = kTrue;
        const std::string message = MessageShownBy([&] { result = RemoveElement(a->Ref(), 1); });
        EXPECT_EQ(result, kFalse);
        EXPECT_EQ(message, "Can not RemoveElem in not dim array\n");
    }
    EXPECT_TRUE(never.IsNull());
}

TEST(TamsilRemoveElement, FailedResizeLeavesTheArrayExactlyAsItWas)
{
    // Each position matters, as removing 1 or 2 involves moving later elements and removing 3 does
    // not. If anything was moved before the resize failed, it has to be back in place.
    for (Long index : {1, 2, 3}) {
        ZArray<Long> a = Letters();
        (*a.Ref())->fFeatures |= kZArrayFixedSize;
        Boolean result = kTrue;
        const std::string message = MessageShownBy([&] { result = RemoveElement(a.Ref(), index); });
        EXPECT_EQ(result, kFalse);
        EXPECT_EQ(message, "SafeArrayRedim failed in RemoveElement\n");
        EXPECT_EQ(Elements(a), (std::vector<Long>{'A', 'B', 'C'})) << "index " << index;
        (*a.Ref())->fFeatures = 0;
    }
    // Removing the only element would leave a null reference instead of a smaller array, so the
    // fixed-size flag is checked for that case separately.
    ZArray<Long> single;
    single.ReDim(1, 1);
    single(1) = 7;
    (*single.Ref())->fFeatures |= kZArrayFixedSize;
    EXPECT_EQ(MessageShownBy([&] { EXPECT_EQ(RemoveElement(single.Ref(), 1), kFalse); }),
              "SafeArrayRedim failed in RemoveElement\n");
    EXPECT_EQ(single(1), 7);
    (*single.Ref())->fFeatures = 0;
}

TEST(TamsilCopyMat, CopiesOnlyBetweenArraysOfTheSameShape)
{
    // Two arrays of 3 x 4 Singles, stored last dimension first.
    Single source[12], target[12];
    for (int k = 0; k < 12; ++k) {
        source[k] = Single(k + 1);
        target[k] = 0;
    }
    // Two dimensions, no feature flags, 4 bytes an element; then the bounds, 4 columns before 3
    // rows, both from 1.
    ZArrayDesc from{2, 0, 4, source, {{4, 1}, {3, 1}}};
    ZArrayDesc to{2, 0, 4, target, {{4, 1}, {3, 1}}};
    ZArrayRef fromRef = &from, toRef = &to;
    // The result of a copy is its size in bytes: 12 elements of 4 bytes make 48.
    EXPECT_EQ(CopyMat(&toRef, &fromRef), 48);
    EXPECT_EQ(std::memcmp(source, target, sizeof source), 0);

    std::fill(target, target + 12, 0.0f);
    // The element counts still agree; a different lower bound alone is enough to prevent the copy,
    // with result 0.
    to.rgsabound[1].lLbound = 0;
    EXPECT_EQ(CopyMat(&toRef, &fromRef), 0);
    EXPECT_EQ(target[0], 0.0f);

    // The bounds match again, so that the element size is the only difference; it has its own
    // result, 2.
    to.rgsabound[1].lLbound = 1;
    to.cbElements = 8;
    EXPECT_EQ(CopyMat(&toRef, &fromRef), 2);
    EXPECT_EQ(target[0], 0.0f);

    ZArrayRef none = nullptr;
    EXPECT_EQ(CopyMat(&none, &fromRef), -1);
    EXPECT_EQ(CopyMat(&toRef, &none), -1);
}

TEST(TamsilPowerOf2, ShiftsModulo32)
{
    const struct {
        Long n, result;
    } cases[] = {{0, 1}, {10, 1024}, {31, INT_MIN}, {32, 1}, {33, 2}, {-1, INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(PowerOf2(c.n), c.result) << "n " << c.n;
}

TEST(TamsilConvertStringToUnicode, WritesUtf16UnitsWithinCapacity)
{
    // The two accented letters take two bytes each, so 12 bytes become 10 UTF-16 units. The test
    // needs UTF-8 as the local encoding.
    const char* text = "Zodoze \xC3\xA9t\xC3\xA9";  // "Zodoze été"
    EXPECT_EQ(Tamsil_ConvertStringtoUnicode(text, nullptr, 0), 10);
    char16_t buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(Tamsil_ConvertStringtoUnicode(text, buffer, 16), 10);
    EXPECT_EQ(std::u16string(buffer, 10), u"Zodoze été");
    EXPECT_EQ(buffer[10], u'#');  // no terminator

    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // One unit short: the text is refused whole rather than cut off, and the buffer keeps its
    // filling.
    EXPECT_EQ(Tamsil_ConvertStringtoUnicode(text, buffer, 9), 0);
    EXPECT_EQ(buffer[0], u'#');
}

TEST(TamsilConvertStringToUnicode, TextOfAnyLength)
{
    const std::string text(10000, 'x');
    std::vector<char16_t> buffer(text.size());
    EXPECT_EQ(Tamsil_ConvertStringtoUnicode(text.c_str(), buffer.data(), Long(buffer.size())), 10000);
    EXPECT_EQ(buffer.back(), u'x');
}

TEST(TamsilVersion, Is376)
{
    EXPECT_EQ(GetTamsilVersion(), 3.76f);
}
