/*
 * Checks how the command-line arguments are parsed and how the version required of a library is
 * compared with the one it answers. The comparison is driven by small queries that return a number
 * or throw LibraryError, and its outcome is followed as a list of message parts, as a message box
 * with the answer to end, and as an exception at first use. The last tests turn to the real
 * libraries and to a freshly written project, tying the required numbers to those in use.
 */
#include "FakeUi.h"

#include "core/Dll_Rudder.h"
#include "core/GeneralTools.h"
#include "core/LibraryBinding.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"
#include "core/RudderFileReader.h"
#include "core/Startup.h"

#include <gtest/gtest.h>


// The program's arguments: the debug switch anywhere, the first other
// argument taken whole.
TEST(ParseArguments, SwitchAndFirstWord)
{
    struct Case {
        const char* name;
        QStringList arguments;
        Boolean debug;
        QString firstWord;
    };
    // The switch counts only as a whole argument, in small letters or capitals: neither /dx nor
    // /d/ships/A.rud turns debugging on. A path is never split at blanks or stripped of quotes.
    const Case cases[] = {
        {"none", {}, kFalse, ""},
        {"path with a blank, then the switch", {"/home/ann/My Ships/A.rud", "/d"}, kTrue, "/home/ann/My Ships/A.rud"},
        {"quotes of both kinds in a path", {"/home/ann/\"Ann's\" ship.rud"}, kFalse, "/home/ann/\"Ann's\" ship.rud"},
        {"switch in capitals, first", {"/D", "ship.rud"}, kTrue, "ship.rud"},
        {"switch followed by a letter", {"ship.rud", "/dx"}, kFalse, "ship.rud"},
        {"two words", {"one.rud", "two.rud"}, kFalse, "one.rud"},
        {"a folder named like the switch", {"/d/ships/A.rud"}, kFalse, "/d/ships/A.rud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a ParseArguments that left debug untouched would
        // fail.
        Boolean debug = 99;
        EXPECT_EQ(ParseArguments(c.arguments, debug), c.firstWord);
        EXPECT_EQ(debug, c.debug);
    }
}

namespace {

LibraryVersionQuery Answering(const char* name, Single required, Single answer)
{
    return {name, required, [answer] { return answer; }};
}

LibraryVersionQuery Missing(const char* name, Single required)
{
    // The error comes out of the answer function, so building the query succeeds and the code that
    // asks for the version has to deal with the exception.
    return {name, required, []() -> Single { throw LibraryError("libLedrin.so: cannot open shared object file"); }};
}

}  // namespace

TEST(LibraryVersions, AllEqualPass)
{
    EXPECT_FALSE(LibraryVersionMismatch({Answering("librudder.so", 0.2f, 0.2f), Answering("libStavik.so", 0.9f, 0.9f),
                                         Answering("libLedrin.so", 1.1f, 1.1f)}));
}

TEST(LibraryVersions, FirstMismatchIsReported)
{
    // libLedrin.so differs too, but the search ends at the first mismatch. Versions are reported
    // as short decimal text, so 0.9001f comes out as 0.9001 without the further digits of its
    // binary value. The last part stays empty because no error occurred.
    const auto mismatch = LibraryVersionMismatch({Answering("librudder.so", 0.2f, 0.2f),
                                                  Answering("libStavik.so", 0.9f, 0.9001f),
                                                  Answering("libLedrin.so", 1.1f, 2.0f)});
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(*mismatch, (QVariantList{"libStavik.so", "0.9001", "0.9", ""}));
}

TEST(LibraryVersions, MissingLibraryGivesUnknownVersionAndTheError)
{
    const auto mismatch =
        LibraryVersionMismatch({Answering("libStavik.so", 0.9f, 0.9f), Missing("libLedrin.so", 1.1f)});
    ASSERT_TRUE(mismatch);
    // A text takes the place of the version number, and the error begins with a carriage return so
    // that it starts a new line when joined to the message.
    EXPECT_EQ(*mismatch, (QVariantList{"libLedrin.so", "Unknown ver.", "1.1",
                                       QChar(13) + QString("libLedrin.so: cannot open shared object file")}));
}

TEST(LibraryVersions, MismatchShowsTheMessageAndAsksToEnd)
{
    FakeUi ui;
    EXPECT_FALSE(CheckLibraryVersions({Answering("libStavik.so", 0.9f, 0.8f)}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              QString("Program extension 'libStavik.so' version is 0.8 instead of 0.9") + QChar(13) + "Must end! ");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.errorList.size(), 1);

    // The fake keeps collecting boxes, so the one from the mismatch is removed before checking
    // that a match shows none.
    ui.boxes.clear();
    EXPECT_TRUE(CheckLibraryVersions({Answering("libStavik.so", 0.9f, 0.9f)}));
    EXPECT_TRUE(ui.boxes.empty());
}

// At its first use a library missing or of another version stops the
// command with the message; the program goes on.
TEST(LibraryVersions, FirstUseRefusesAMissingLibraryOrAnotherVersion)
{
    EXPECT_NO_THROW(RequireLibraryVersion(Answering("libStavik.so", 0.9f, 0.9f)));
    struct Case {
        const char* name;
        LibraryVersionQuery library;
        QString message;
    };
    const Case cases[] = {
        {"another version", Answering("libStavik.so", 0.9f, 0.8f),
         "Program extension 'libStavik.so' version is 0.8 instead of 0.9"},
        {"missing", Missing("libLedrin.so", 1.1f),
         "Program extension 'libLedrin.so' version is Unknown ver. instead of 1.1" + QString(QChar(13))
             + "libLedrin.so: cannot open shared object file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            RequireLibraryVersion(c.library);
            // Reached only if nothing was thrown; without it, a call that accepts the library
            // would pass the case unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const LibraryError& error) {
            EXPECT_EQ(QString::fromLocal8Bit(error.what()), c.message);
        }
    }
}

TEST(LibraryVersions, TheProgramsLibrariesAnswerTheRequiredVersions)
{
    EXPECT_FALSE(LibraryVersionMismatch({RudderLibraryVersion(), BeamSolverVersion(), LegacyImportVersion()}));
}

// The data version a saved file holds, the one start-up requires of the
// rudder library and the one that library reports are one number: a program
// that wrote one version and checked another would refuse to start, or
// write files its own reader takes for an older layout.
TEST(DataVersion, WrittenRequiredAndReportedAgree)
{
    FakeUi ui;
    TY_Rudder project;
    NewRudderDefaults(project);
    const QByteArray saved = RudderFileContent(QByteArray(), project, rudfile::FileStamp{});
    RudderFileReader reader(saved);
    const Single written = reader.ReadDataVersion();

    const Single required = RudderLibraryVersion().required;
    // Compared exactly, without a tolerance, because a small difference already means another
    // version: 0.9001 against 0.9 is a mismatch in the tests above.
    EXPECT_EQ(written, required);
    EXPECT_EQ(dll::GetRudderDataVersion(), required);
}
