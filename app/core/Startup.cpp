/*
 * Splits the argument list into a debug flag and a project file name, then checks the library
 * versions. CheckLibraryVersions reads the global DebugMode, so the arguments must be parsed and
 * that flag set before it runs.
 */
#include "Startup.h"

#include "GeneralTools.h"
#include "Globals.h"
#include "Messages.h"
#include "RudderIni.h"
#include "UiServices.h"
#include "MessageTexts.h"

QString ParseArguments(const QStringList& arguments, Boolean& debugFlag)
{
    debugFlag = kFalse;
    QStringList words;
    for (const QString& argument : arguments) {
        if (argument.compare(QStringLiteral("/d"), Qt::CaseInsensitive) == 0)
            debugFlag = kTrue;
        else
            words << argument;
    }
    // value(0) gives an empty text for an empty list, so a start without a file needs no test. "/D
    // a b" sets the flag and returns "a"; "b" is dropped.
    return words.value(0);
}

std::vector<LibraryVersionQuery> StartLibraryQueries()
{
    return {RudderLibraryVersion()};
}

bool CheckLibraryVersions(const std::vector<LibraryVersionQuery>& libraries)
{
    if (DebugMode) {
        const QString folder = ReadIniString(QStringLiteral("Config"), QStringLiteral("Dodari_Reri"),
                                             PathSettings.RudderPath, QString::fromLatin1(kSettingsFileName));
        Ui().MessageBox(MessageText(Message::kDebugFolder).arg(folder), ApplicationTitle(),
                        MsgButtons::Ok, MsgIcon::None);
        ChangeDirectory(folder);
    }
    const std::optional<QVariantList> mismatch = LibraryVersionMismatch(libraries);
    if (!mismatch)
        return true;
    ShowMessage(LibraryVersionTemplate() + MessageText(Message::kMustEnd), *mismatch);
    return false;
}
