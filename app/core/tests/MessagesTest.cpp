/*
 * Checks how message templates become finished text and how that text reaches the user. The
 * expansion tests compare plain return values. The others create a FakeUi first, since the
 * functions under test take no user interface as an argument, then read back the boxes, list lines
 * and calls it recorded. Whether a number is a string table id or mere text depends on its type
 * and on the function called, and several tests hold that difference. DebugMode is global, so the
 * tests that set it share a fixture that resets it.
 */
#include "FakeUi.h"

#include "core/Globals.h"
#include "core/MessageTexts.h"
#include "core/Messages.h"

#include <gtest/gtest.h>

namespace {

// What the marks ² and § turn into when a template is expanded.
const QString CR(QChar(13));
const QString TAB(QChar(9));

struct ExpandCase {
    const char16_t* templateText;
    QVariantList args;
    QString expected;
};

class ExpandMessageTable : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandMessageTable, Expands)
{
    const ExpandCase& c = GetParam();
    EXPECT_EQ(ExpandMessage(QString::fromUtf16(c.templateText), c.args), c.expected);
}

// Arguments fill the ¤ marks from left to right, and any left over are appended, each after a
// blank: "Line¤§¤" with 1, 2, 3 gives "Line1", a TAB, "2" and then " 3". A doubled ² or § stands
// for the character itself and pairs are taken from the left, so "²²²" is one ² and a line break.
// ¤ has no such doubling: "¤¤" with 5 gives "5¤", a mark without an argument being left as it is.
INSTANTIATE_TEST_SUITE_P(
    Templates, ExpandMessageTable,
    ::testing::Values(
        ExpandCase{u"", {}, ""},
        ExpandCase{u"", {1, 2}, " 1 2"},
        ExpandCase{u"Line¤§¤", {1, 2, 3}, "Line1" + TAB + "2 3"},
        ExpandCase{u"a²²b", {}, QString::fromUtf16(u"a²b")},
        ExpandCase{u"end²", {}, "end" + CR},
        ExpandCase{u"²²²", {}, QString::fromUtf16(u"²") + CR},
        ExpandCase{u"§§§", {}, QString::fromUtf16(u"§") + TAB},
        ExpandCase{u"¤¤", {5}, QString::fromUtf16(u"5¤")},
        ExpandCase{u"x¤y", {}, QString::fromUtf16(u"x¤y")},
        ExpandCase{u"¤ and ¤", {QString("one"), QString("two"), QString("three")},
                   "one and two three"},
        ExpandCase{u"v=¤", {0.1f}, "v=0.1"},
        ExpandCase{u"v=¤", {2.5}, "v=2.5"},
        ExpandCase{u"v=¤", {-3}, "v=-3"},
        ExpandCase{u"Program extension '¤' version is ¤ instead of ¤²Must end!",
                   {QString("libLedrin.so"), QString("Unknown ver."), QString("1.1"), CR + "gone"},
                   "Program extension 'libLedrin.so' version is Unknown ver. instead of 1.1" + CR
                       + "Must end! " + CR + "gone"}));

TEST(Messages, ExpandLineBreaksTreatsEveryMark)
{
    // Unlike in a full template, ² is not paired here: two marks give two line breaks, and §
    // stays.
    EXPECT_EQ(ExpandLineBreaks(QString::fromUtf16(u"a²²b§")), "a" + CR + CR + QString::fromUtf16(u"b§"));
}

TEST(Messages, GeneralFormatIsShortestWithPoint)
{
    EXPECT_EQ(GeneralFormat(QVariant(0.2f)), "0.2");
    // The shortest digits that still identify the Single. Widened to double first, the same value
    // would print a longer tail.
    EXPECT_EQ(GeneralFormat(QVariant(1.0f / 3.0f)), "0.33333334");
    EXPECT_EQ(GeneralFormat(QVariant(100.0)), "100");
    EXPECT_EQ(GeneralFormat(QVariant(QString("text"))), "text");
}

TEST(Messages, FormatRudderTextLoadsOnlyIntegerIds)
{
    // The type decides, not the value: a plain integer comes out as its digits, while a StringId
    // is looked up. An id without a text gives "Res #" and the number, so the message is never
    // empty.
    EXPECT_EQ(FormatRudderText(QVariant(int32_t(100))), "100");
    EXPECT_EQ(FormatRudderText(StringId(106), {QString("/p/a.rud")}), "Writing Zodoze file /p/a.rud");
    EXPECT_EQ(FormatRudderText(StringId(1999)), "Res #1999");
}

TEST(Messages, ShowMessagePostsAndWarns)
{
    FakeUi ui;
    ShowMessage(QString("Database file on command line or in Zodoze.ini invalid"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Database file on command line or in Zodoze.ini invalid");
    EXPECT_EQ(ui.boxes[0].title, "Zodoze");
    EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.errorList, QStringList{"Database file on command line or in Zodoze.ini invalid"});
}

TEST(Messages, ShowMessageTakesANumericTextAsStringId)
{
    FakeUi ui;
    // ShowMessage reads a text made of digits as an id, so "106" loads the same text as
    // StringId(106) and takes the arguments.
    ShowMessage(QString("106"), {QString("/p/a.rud")});
    EXPECT_EQ(ui.errorList, QStringList{"Writing Zodoze file /p/a.rud"});
    ShowMessage(999);
    EXPECT_EQ(ui.errorList.last(), "Res #999");
}

TEST(Messages, ShowMessageKeepsTheLineBreakInTheListLine)
{
    FakeUi ui;
    ShowMessage(QString::fromUtf16(u"one²two"));
    // The error list shows a carriage return as a blank; the box breaks the line.
    EXPECT_EQ(ui.errorList.last(), "one" + CR + "two");
    EXPECT_EQ(ui.boxes.back().text, "one" + CR + "two");
}

TEST(Messages, ShowStatusExpandsTheStringTableText)
{
    FakeUi ui;
    ShowStatus(106, {QString("/p/a.rud")});
    EXPECT_EQ(ui.statusTexts, QStringList{"Writing Zodoze file /p/a.rud"});
}

TEST(Messages, PostErrorZeroClearsAndAddsNothing)
{
    FakeUi ui;
    ui.errorList = {"old"};
    // The number 0 is a command to empty the list. Its argument is dropped, and the single
    // recorded call shows that no blank line is added.
    PostError(0, {QString("ignored")});
    EXPECT_TRUE(ui.errorList.isEmpty());
    EXPECT_EQ(ui.calls, QStringList{"ClearErrorList"});
}

TEST(Messages, PostErrorAppendsArgumentsToThePrefix)
{
    FakeUi ui;
    // The prefix has no ¤, so the argument is appended after a blank of its own, which gives two
    // blanks after the colon.
    PostError(QString("Error: "), {QString("Material missing")});
    PostError(QString(""), {QString("a"), QString("b")});
    PostError(StringId(109), {QString("/p/b.rud")});
    // A bare integer is posted as its digits, where the StringId of the same number loads the
    // text.
    PostError(int32_t(109));
    EXPECT_EQ(ui.errorList,
              (QStringList{"Error:  Material missing", " a b", "Reading Zodoze file /p/b.rud", "109"}));
}

class ReportErrorTest : public ::testing::Test {
protected:
    // Without this reset a test that turns debug mode on would change how later tests in the
    // process report errors.
    void TearDown() override { DebugMode = kFalse; }
};

TEST_F(ReportErrorTest, SilentOutsideDebugMode)
{
    FakeUi ui;
    DebugMode = kFalse;
    ReportError("ExKill /x", RuntimeError{75, "Path/File access error", {}, 0});
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(ReportErrorTest, AsksToContinueInDebugMode)
{
    FakeUi ui;
    DebugMode = kTrue;
    // The answers are used in order: Yes to the first box lets the program go on, No to the second
    // ends it, so endProgramCalls goes from 0 to 1.
    ui.boxAnswers = {MsgAnswer::Yes, MsgAnswer::No};
    ReportError("ExKill /x", RuntimeError{75, "Path/File access error", {}, 12});
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "Error 75 : " + CR + "Path/File access error" + CR + "in ExKill /x line 12" + CR + "Continue ?");
    EXPECT_EQ(ui.boxes[0].title, "Zodoze error");
    EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.endProgramCalls, 0);

    // A standard exception carries neither number nor line, so the box shows error 0 and leaves
    // out the "line" part that the RuntimeError above had.
    ReportError("NextFocus form : Stock", std::runtime_error("bad"));
    EXPECT_EQ(ui.boxes[1].text, "Error 0 : " + CR + "bad" + CR + "in NextFocus form : Stock" + CR + "Continue ?");
    EXPECT_EQ(ui.endProgramCalls, 1);
}

} // namespace

// The program runs on Linux: no message sends the user to another
// platform's settings, such as the decimal symbol's "Windows Regional
// Settings", where the system's locale settings are meant.
TEST(MessageTexts, NoMessageNamesAnotherPlatformsSettings)
{
    for (const QString& text : AllMessageTexts() + AllStatusTexts())
        for (const char* other : {"Windows", "Regional Settings", "Control Panel"})
            EXPECT_FALSE(text.contains(QString::fromLatin1(other), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(MessageText(Message::kLocaleSymbols).contains(QStringLiteral("the system's locale settings")));
}
