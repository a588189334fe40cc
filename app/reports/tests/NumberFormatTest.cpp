/*
 * Checks how numbers become report text through patterns such as "# ##0.00", which set the
 * decimals, the digit groups and an optional exponent. A table of value, pattern and expected text
 * runs through FormatNumber in one parameterized test. Separate tests cover values that are not
 * finite, texts passed in place of numbers, and the threshold from which an exponent is written.
 */
#include "reports/NumberFormat.h"
#include "PdfText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FormatCase {
    // A float literal in the table is widened here, so 2.675f arrives as about 2.67499995 and must
    // still print as "2.68".
    double value;
    const char* pattern;
    const char* text;
};

class NumberPatterns : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberPatterns, WriteTheValue)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " with \"" << c.pattern << '"';
}

// Rounding can carry into a new digit: 9.9996 gives "10.000", and in scientific notation
// -9.9996e-7 moves up one exponent to "-1.000 E-06". A negative value that rounds to zero loses
// its sign. Digits beyond the pattern's leftmost group stay together, so 1234567 with "### ##0"
// reads "1234 567".
INSTANTIATE_TEST_SUITE_P(
    Reports, NumberPatterns,
    ::testing::Values(
        // integers, at least one digit
        FormatCase{7, "##0", "7"}, FormatCase{0, "##0", "0"}, FormatCase{0.4, "##0", "0"},
        FormatCase{1234.5, "###0", "1235"}, FormatCase{-7, "##0", "-7"},
        // decimals, rounded with halves away from zero as the value reads
        FormatCase{12.5, "##0.000", "12.500"}, FormatCase{0.5, "#0.0", "0.5"}, FormatCase{2.675f, "#0.00", "2.68"},
        FormatCase{-2.675f, "##0.00", "-2.68"}, FormatCase{9.9996, "#0.000", "10.000"},
        FormatCase{0.0004, "#0.000", "0.000"}, FormatCase{-0.0004, "#0.000", "0.000"},
        FormatCase{123456, "###0.000", "123456.000"},
        // optional decimals
        FormatCase{1.5, "0.000##", "1.500"}, FormatCase{1.50021, "0.000##", "1.50021"},
        FormatCase{1.5002, "0.000##", "1.5002"},
        // grouped integer part
        FormatCase{3481512.5, "## ### ##0.00", "3 481 512.50"}, FormatCase{512.5, "## ### ##0.00", "512.50"},
        FormatCase{1512.5, "## ### ##0.00", "1 512.50"}, FormatCase{-1512.5, "# ##0.00", "-1 512.50"},
        FormatCase{0.25, "# ##0.00", "0.25"}, FormatCase{1234567, "### ##0", "1234 567"},
        FormatCase{123456789012.0, "### ### ### ##0", "123 456 789 012"},
        FormatCase{7654321.25, "### ### ##0.0", "7 654 321.3"},
        FormatCase{12345.6785, "### ##0.000", "12 345.679"},
        // grouped decimals and literal text
        FormatCase{40.69f, "##0.000 000", "40.690 000"}, FormatCase{0.1234567, "##0.000 000 000", "0.123 456 700"},
        FormatCase{1.2345674, "0.000 000 (m2)", "1.234 567 (m2)"},
        // scientific notation
        FormatCase{0.00123, "##0.000 E-", "1.230 E-03"}, FormatCase{123456.0, "##0.000 E-", "1.235 E05"},
        FormatCase{-9.9996e-7, "##0.000 E-", "-1.000 E-06"}, FormatCase{0, "##0.000 E-", "0.000 E00"}));

TEST(NumberFormat, AValueThatIsNoNumberIsMarked)
{
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "##0.00"), kNotANumberText);
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "##0.00"), kNotANumberText);
}

// A text that parses as a number, blanks around it allowed, is formatted like one; "12.500 *" does
// not parse and comes back unchanged.
TEST(NumberFormat, TextsThatAreNotNumbersStayAsTheyAre)
{
    EXPECT_EQ(FormatDefault(12.5), "12.500");
    EXPECT_EQ(FormatDefault(QStringLiteral(" 3.25 ")), "3.250");
    EXPECT_EQ(FormatDefault(QStringLiteral("12.500 *")), "12.500 *");
    EXPECT_EQ(FormatValue(QStringLiteral("--"), "##0.00"), "--");
}

TEST(NumberFormat, ExponentOnlyFromTheThreshold)
{
    // Zero and 5e-13 lie below the threshold and use the plain pattern. The magnitude is what
    // counts: -31.25 still gets its exponent.
    EXPECT_EQ(FormatExponent(0, 1e-12f, "##0.000"), "0.000");
    EXPECT_EQ(FormatExponent(5e-13, 1e-12f, "##0.000"), "0.000");
    EXPECT_EQ(FormatExponent(2.5e-5, 1e-12f, "##0.000"), "2.500 E-05");
    EXPECT_EQ(FormatExponent(-31.25, 1e-12f, "##0.000"), "-3.125 E01");
}

} // namespace
