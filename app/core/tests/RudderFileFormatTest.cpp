/*
 * Checks the text form of a rudder file in both directions. Numbers are written by ValueForm,
 * PointForm and PointToText and read by SplitValues; texts are written by TextLineOf and
 * AnsiFromText and read by TextOfLine. The first characters of a line decide whether it is a
 * comment or a section header, so the writer of texts must keep clear of those patterns. The
 * locale belongs to the whole process, and the test that changes it puts it back.
 */
#include "core/RudderFileFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace rudfile;

TEST(RudderFileFormat, NumberForms)
{
    struct Row {
        Single value;
        const char* valueForm;
    };
    // A number has a blank or a minus in front, no zero before the point, and a blank behind.
    // Seven significant digits are kept: 1234567 is written whole, 12345678 becomes 1.234568E+07,
    // and 0.1f + 0.2f rounds to .3. Negative zero loses its sign and NaN is written as 0.
    const Row rows[] = {
        {0.2f, " .2 "},         {-0.35f, "-.35 "},     {12, " 12 "},          {0, " 0 "},
        {-0.0f, " 0 "},         {128000000, " 1.28E+08 "}, {1234567, " 1234567 "}, {12345678, " 1.234568E+07 "},
        {0.001f, " .001 "},     {0.00001f, " 1E-05 "}, {-9999999, "-9999999 "}, {5.6f, " 5.6 "},
        {0.1f + 0.2f, " .3 "},  {2.35f, " 2.35 "},     {4.2e8f, " 4.2E+08 "},  {NAN, " 0 "},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ValueForm(row.value), row.valueForm) << row.value;
        // The point form is the value form without the blank behind it, so the expected text is
        // cut from the same row.
        const std::string point = row.valueForm;
        EXPECT_EQ(PointForm(row.value), point.substr(0, point.size() - 1)) << row.value;
    }
    EXPECT_EQ(ValueForm(-1), "-1 ");
    // Whole numbers keep all their digits; passing through a Single would round this one to seven.
    EXPECT_EQ(ValueForm(2147483647), " 2147483647 ");
    EXPECT_EQ(PointToText({1.5f, -0.35f}), " 1.5\t-.35\t");
}

// A value written and read back is the same Single, and writing it again
// gives the same text.
TEST(RudderFileFormat, ValueFormReadsBackStably)
{
    const Single values[] = {0.1f, 1.0f / 3, 9.999999f, 123456.7f, 16777215, 3.4e38f, 1.2e-38f, 0.0001234567f};
    for (Single value : values) {
        const std::string text = ValueForm(value);
        const std::vector<Token> tokens = SplitValues(text);
        ASSERT_EQ(tokens.size(), 1u) << text;
        ASSERT_TRUE(tokens[0].isNumber) << text;
        EXPECT_EQ(ValueForm(Single(tokens[0].value)), text);
        // Seven digits may not hold the last bit: 16777215 is written as 1.677722E+07 and reads
        // back as 16777220, off by about 3e-7 of its value. The text is stable all the same.
        EXPECT_LE(std::fabs(Single(tokens[0].value) - value), std::fabs(value) * 1e-6f) << text;
    }
}

TEST(RudderFileFormat, SplitValues)
{
    struct Row {
        const char* line;
        std::vector<double> numbers;  // NAN where the token is not a number
    };
    // Blanks, TABs, commas, semicolons and equals signs separate values, and a run of them makes
    // no empty token. What is not a number, such as "$", keeps its place as a token, so later
    // values do not shift. "nan", "inf" and the overflowing 1e999 are not numbers here, though C's
    // own parsing knows the first two.
    const Row rows[] = {
        {" .2 ", {0.2}},
        {"-.35 \t 1.28E+08 ", {-0.35, 1.28e8}},
        {" 200 \t 11.5 \t 22 \t 11 \t$", {200, 11.5, 22, 11, NAN}},
        {" .3 -1 ", {0.3, -1}},                      // a flag glued to the value before it
        {" 12  15 ", {12, 15}},
        {"1,2;3=4  5\t\t6", {1, 2, 3, 4, 5, 6}},
        {"+7 1e3 1e-2", {7, 1000, 0.01}},
        {"abc 1x nan inf 1e999 ++1 - .", {NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN}},
        {"", {}},
        {" \t ", {}},
    };
    for (const Row& row : rows) {
        const std::vector<Token> tokens = SplitValues(row.line);
        // The loop indexes both lists by k, so a difference in length has to end the test first.
        ASSERT_EQ(tokens.size(), row.numbers.size()) << row.line;
        for (size_t k = 0; k < tokens.size(); ++k) {
            if (std::isnan(row.numbers[k])) {
                EXPECT_FALSE(tokens[k].isNumber) << row.line << " token " << k;
            } else {
                EXPECT_TRUE(tokens[k].isNumber) << row.line << " token " << k;
                EXPECT_DOUBLE_EQ(tokens[k].value, row.numbers[k]) << row.line;
            }
        }
    }
}

// Numbers use "." whatever the user's locale says.
TEST(RudderFileFormat, NumbersIgnoreTheLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        FAIL() << "no locale with a decimal comma is installed (tools/install-deps.sh generates de_DE.UTF-8)";
    EXPECT_EQ(ValueForm(2.5f), " 2.5 ");
    const std::vector<Token> tokens = SplitValues(" 2.5 ");
    // Restored before the assertion, which leaves the test when it fails and would otherwise leave
    // the comma locale set.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_DOUBLE_EQ(tokens[0].value, 2.5);
}

TEST(RudderFileFormat, AnsiCodePage)
{
    const QString text = QString::fromUtf8("Müller & Søn – 5 € œ");
    const QByteArray bytes = AnsiFromText(text);
    // The dash, the euro sign and œ lie between 0x80 and 0x9F, where Latin-1 has control codes, so
    // a Latin-1 conversion could not give these bytes.
    EXPECT_EQ(bytes, QByteArray("M\xFCller & S\xF8n \x96 5 \x80 \x9C"));
    EXPECT_EQ(TextFromAnsi(std::string_view(bytes.constData(), size_t(bytes.size()))), text);
    // Outside the code page: one "?" per character, also for a surrogate pair.
    EXPECT_EQ(AnsiFromText(QString::fromUtf8("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
    // Every byte reads back to itself, the five without a character included.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(AnsiFromText(TextFromAnsi(std::string_view(all.constData(), size_t(all.size())))), all);
}

TEST(RudderFileFormat, LineKinds)
{
    EXPECT_TRUE(IsCommentLine("*"));
    EXPECT_TRUE(IsCommentLine("*FLANGE:"));
    EXPECT_FALSE(IsCommentLine(" *"));
    EXPECT_FALSE(IsCommentLine(""));
    // Six dashes at the very start make a header whatever follows them. Fewer do not, which keeps
    // a negative value such as "-.35 " a value.
    EXPECT_TRUE(IsSectionHeader("------------------ STOCK ------------------"));
    EXPECT_TRUE(IsSectionHeader("------"));
    EXPECT_TRUE(IsSectionHeader("------xyz"));
    EXPECT_FALSE(IsSectionHeader(" ------"));
    EXPECT_FALSE(IsSectionHeader("-----"));
    EXPECT_FALSE(IsSectionHeader("-.35 "));
}

// A text that would read as a comment or a header gets a blank in front,
// which the reader's trimming takes away again.
TEST(RudderFileFormat, TextLines)
{
    const char* texts[] = {"*Star of the Sea", "------ divider ------", "Plain name", "", "  padded  "};
    for (const char* text : texts) {
        const QByteArray line = AnsiFromText(TextLineOf(QString::fromLatin1(text)));
        const std::string_view view(line.constData(), size_t(line.size()));
        EXPECT_FALSE(IsCommentLine(view)) << text;
        EXPECT_FALSE(IsSectionHeader(view)) << text;
        // Trimming also takes blanks the user typed: "  padded  " comes back as "padded".
        EXPECT_EQ(TextOfLine(view), QString::fromLatin1(text).trimmed()) << text;
    }
    // CR and LF become one blank each, hence two. Left in, they would split the text over two
    // lines of the file.
    EXPECT_EQ(TextLineOf(QStringLiteral("two\r\nlines")), QStringLiteral("two  lines"));
    // A TAB, which separates the values of a value line, as a blank.
    EXPECT_EQ(TextLineOf(QStringLiteral("Baltic\tTrader\t")), QStringLiteral("Baltic Trader "));
}
