// The one wording of a value out of its range, and the numbers in it written
// as the forms write them.
#include "core/ValueBounds.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ValueBounds, NumbersAreWrittenAsTheFormsWriteThem)
{
    // Digits are grouped in threes from 1 000 up and at most seven significant ones are kept, so
    // 123456789012345 becomes 123 456 800 000 000. The exponent form takes over at 1E+15, and for
    // small numbers somewhere below 0.0000000001, which is still written out. Negative zero loses
    // its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1000, "1 000"},
        {-1000, "-1 000"},
        {999, "999"},
        {10000, "10 000"},
        {500000, "500 000"},
        {1e12, "1 000 000 000 000"},
        {1e13, "10 000 000 000 000"},
        {0.3, "0.3"},
        {0.0004, "0.0004"},
        {double(185.2f), "185.2"},
        {123456789012345, "123 456 800 000 000"},
        {1e15, "1E+15"},
        {double(1.2345678e29f), "1.234568E+29"},
        {double(-1E+30f), "-1E+30"},
        {double(1E-30f), "1E-30"},
        {-1.5e-12, "-1.5E-12"},
        {0.0000000001, "0.0000000001"},
        {-12345.5, "-12 345.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageNumber(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(ValueBounds, OneWordingForEveryRange)
{
    // The two flags exclude the lower and the upper limit themselves: {0, 5, "", false, true}
    // reads "at least 0 and below 5", whereas two included limits read "from ... to". An upper
    // limit equal to the largest float is left unsaid, so the last range has only "above 0 m". An
    // empty unit adds no blank before the full stop.
    const struct {
        ValueRange range;
        const char* message;
    } cases[] = {
        {bounds::kLevel, "X must be a number from -1 000 to 1 000 m."},
        {bounds::kDraught, "X must be a number above 0 and at most 100 m."},
        {bounds::kMaterialStrength, "X must be a number above 0 and at most 2 000 N/mm2."},
        {bounds::kStiffenerLean, "X must be a number above -90 and below 90 degrees."},
        {{0, 5, "", false, true}, "X must be a number at least 0 and below 5."},
        {bounds::kFactor, "X must be a number from 0 to 10."},
        {bounds::kSpring, "X must be a number from 1 to 10 000 000 000 000 N/m."},
        {bounds::kMoment, "X must be a number at least 0 N.m."},
        {{0, std::numeric_limits<float>::max(), "m", true}, "X must be a number above 0 m."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutOfRangeMessage(QStringLiteral("X"), c.range), QString::fromLatin1(c.message));
}

}  // namespace
