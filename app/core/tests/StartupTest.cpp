#include "FakeUi.h"

#include "core/GeneralTools.h"
#include "core/LibraryBinding.h"
#include "core/Startup.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    const char* name;
    QString commandLine;
    Boolean debug;
    QString firstWord;
    QStringList further;  // what a caller's list of three receives
};

const CommandLineCase kCommandLines[] = {
    {"Empty", "", kFalse, "", {"", "", ""}},
    {"QuotedPathWithBlankThenSwitch", "\"/home/ann/My Ships/A.rud\" /d", kTrue, "/home/ann/My Ships/A.rud",
     {"", "", ""}},
    {"SwitchInCapitals", "ship.rud /D", kTrue, "ship.rud", {"", "", ""}},
    {"SwitchFollowedByLetter", "ship.rud /dx", kFalse, "ship.rud", {"/dx", "", ""}},
    {"SwitchFirst", "/d ship.rud", kTrue, "ship.rud", {"", "", ""}},
    {"LegacyWord", "old.rul", kFalse, "old.rul", {"", "", ""}},
    {"UnclosedSingleQuote", "'my ship.rud", kFalse, "my ship.rud", {"", "", ""}},
    {"TwoPlainWords", "one.rud two", kFalse, "one.rud", {"two", "", ""}},
    {"RunsOfBlanks", "  one    two   ", kFalse, "one", {"two", "", ""}},
    {"QuotedWordsComeFirst", "plain \"quoted one\" 'quoted two'", kFalse, "quoted one",
     {"quoted two", "plain", ""}},
    {"EitherMarkClosesEitherQuote", "\"mixed' rest", kFalse, "mixed", {"rest", "", ""}},
    // A folder whose name starts with "D " holds "/D " inside the path: that
    // is not the switch.
    {"FolderNamedLikeTheSwitch", "\"/data/D Ships/A.rud\"", kFalse, "/data/D Ships/A.rud", {"", "", ""}},
    {"SwitchAfterPathLikeIt", "\"/data/D Ships/A.rud\" /d", kTrue, "/data/D Ships/A.rud", {"", "", ""}},
};

class ParseCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(ParseCommandLineTest, WordsAndDebugFlag)
{
    const CommandLineCase& c = GetParam();
    Boolean debug = 99;
    QStringList further(3, "stale");
    EXPECT_EQ(ParseCommandLine(c.commandLine, debug, &further), c.firstWord);
    EXPECT_EQ(debug, c.debug);
    EXPECT_EQ(further, c.further);
    // Without a list only the first word comes back.
    EXPECT_EQ(ParseCommandLine(c.commandLine, debug), c.firstWord);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseCommandLineTest, testing::ValuesIn(kCommandLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(ExtractSwitch, BlanksTheSwitchAndTrims)
{
    QString text = "a.rud /D  ";
    EXPECT_TRUE(ExtractSwitch(text, "/d"));
    EXPECT_EQ(text, "a.rud");

    text = "a.rud /dx";
    EXPECT_FALSE(ExtractSwitch(text, "/d"));
    EXPECT_EQ(text, "a.rud /dx");

    // Only the first place that stands as a word is examined.
    text = "/dx /d";
    EXPECT_FALSE(ExtractSwitch(text, "/d"));
    EXPECT_EQ(text, "/dx /d");
}

TEST(CommandLineText, ArgumentsComeBackAsTheyWere)
{
    const QStringList arguments{"/home/ann/My Ships/A B.rud", "/d", "Captain's.rud", "plain"};
    const QString line = CommandLineText(arguments);
    Boolean debug = kFalse;
    QStringList further(2);
    EXPECT_EQ(ParseCommandLine(line, debug, &further), arguments[0]);
    EXPECT_EQ(debug, kTrue);
    EXPECT_EQ(further, (QStringList{"Captain's.rud", "plain"}));
}

namespace {

LibraryVersionQuery Answering(const char* name, Single required, Single answer)
{
    return {name, required, [answer] { return answer; }};
}

LibraryVersionQuery Missing(const char* name, Single required)
{
    return {name, required, []() -> Single { throw LibraryError("libLedrin.so: cannot open shared object file"); }};
}

}  // namespace

TEST(LibraryVersions, AllEqualPass)
{
    EXPECT_FALSE(LibraryVersionMismatch({Answering("Zodoze Data", 0.2f, 0.2f), Answering("ZarnBeam", 0.9f, 0.9f),
                                         Answering("Ledrin", 1.1f, 1.1f)}));
}

TEST(LibraryVersions, FirstMismatchIsReported)
{
    const auto mismatch = LibraryVersionMismatch(
        {Answering("Zodoze Data", 0.2f, 0.2f), Answering("ZarnBeam", 0.9f, 0.9001f), Answering("Ledrin", 1.1f, 2.0f)});
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(*mismatch, (QVariantList{"ZarnBeam", "0.9001", "0.9", ""}));
}

TEST(LibraryVersions, MissingLibraryGivesUnknownVersionAndTheError)
{
    const auto mismatch = LibraryVersionMismatch({Answering("ZarnBeam", 0.9f, 0.9f), Missing("Ledrin", 1.1f)});
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(*mismatch, (QVariantList{"Ledrin", "Unknown ver.", "1.1",
                                       QChar(13) + QString("libLedrin.so: cannot open shared object file")}));
}

TEST(LibraryVersions, MismatchShowsTheMessageAndAsksToEnd)
{
    FakeUi ui;
    EXPECT_FALSE(CheckLibraryVersions({Answering("ZarnBeam", 0.9f, 0.8f)}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              QString("Program extension 'ZarnBeam.dll' version is 0.8 instead of 0.9") + QChar(13) + "Must end! ");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.errorList.size(), 1);

    ui.boxes.clear();
    EXPECT_TRUE(CheckLibraryVersions({Answering("ZarnBeam", 0.9f, 0.9f)}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(LibraryVersions, TheProgramsLibrariesAnswerTheRequiredVersions)
{
    EXPECT_FALSE(LibraryVersionMismatch(ProgramLibraryQueries()));
}
