/*
 * Pins down the helpers for blank-padded text with positions counted from 1, and the message
 * output that trims such text before the sink gets it.
 */
#include "FixedText.h"
#include "Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ledrin;

TEST(FixedText, TrimmedLengthIgnoresBlanksAndNuls)
{
    // The explicit length keeps the NULs; built from the bare literal, the string would end at the
    // first one.
    EXPECT_EQ(TrimmedLength(std::string("  \0 \0", 5)), 0);
    EXPECT_EQ(TrimmedLength("OPENDAF hFile = "), 15);
    EXPECT_EQ(TrimmedLength(""), 0);
}

TEST(FixedText, FindCharacter)
{
    struct Case {
        const char* text;
        int from, to, expected;
    };
    const Case cases[] = {
        {"ab#cd#", 1, 6, 3},   // first match wins
        {"ab#cd#", 4, 6, 6},   // search starts at from
        {"abcdef", 1, 6, 7},   // none: to + 1
        {"abcdef", 10, 9, 10}, // to < from: from
        {"ab#", 1, 50, 3},     // positions past the text never match
        {"abc", 1, 50, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindCharacter(c.text, '#', c.from, c.to), c.expected);
    }
}

TEST(FixedText, CopySubstringPadsCutsOrLeavesTarget)
{
    // The target keeps its length of 5: three characters are padded, eleven are cut, and an empty
    // range changes nothing.
    std::string target = "xxxxx";
    CopySubstring("hello world", 7, 9, target);
    EXPECT_EQ(target, "wor  ");
    CopySubstring("hello world", 1, 11, target);
    EXPECT_EQ(target, "hello");
    CopySubstring("hello world", 5, 4, target);  // last = first - 1
    EXPECT_EQ(target, "hello");
}

TEST(FixedText, FormatIntegerFieldRightAligns)
{
    EXPECT_EQ(FormatIntegerField(-1, 4), "  -1");
    // A number wider than its field is written whole, not cut.
    EXPECT_EQ(FormatIntegerField(12345, 4), "12345");
}

TEST(Messages, GoToTheSinkWithoutTrailingBlanks)
{
    std::vector<std::string> shown;
    SetMessageSink([&shown](const std::string& text) { shown.push_back(text); });
    ShowTextMessage(std::string("RCorvelRec 1   \0\0", 17));
    // The sink refers to the local vector, so it is removed before an assertion can leave the
    // test.
    SetMessageSink({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "RCorvelRec 1");
}
