#include "Startup.h"

#include "DataVersion.h"
#include "Dll_Ledrin.h"
#include "Dll_Rudder.h"
#include "Dll_Stavik.h"
#include "GeneralTools.h"
#include "Globals.h"
#include "Messages.h"
#include "RudderIni.h"
#include "UiServices.h"

#include <exception>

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
    return words.value(0);
}

std::vector<LibraryVersionQuery> ProgramLibraryQueries()
{
    return {
        {QStringLiteral("Zodoze Data"), kDataVersion, [] { return dll::GetRudderDataVersion(); }},
        {QStringLiteral("ZarnBeam"), 0.9f, [] { return dll::GetBeamVersion(); }},
        {QStringLiteral("Ledrin"), 1.1f, [] { return dll::getledrinversion(); }},
    };
}

QString LibraryVersionTemplate()
{
    return QStringLiteral(u"Program extension '¤.dll' version is ¤ instead of ¤²Must end!");
}

std::optional<QVariantList> LibraryVersionMismatch(const std::vector<LibraryVersionQuery>& libraries)
{
    for (const LibraryVersionQuery& library : libraries) {
        Single reported = 0;
        QString failure;
        try {
            reported = library.query();
        } catch (const std::exception& error) {
            failure = kCarriageReturn + QString::fromLocal8Bit(error.what());
        }
        if (failure.isEmpty() && reported == library.required)
            continue;
        return QVariantList{library.displayName, VersionText(reported), VersionText(library.required), failure};
    }
    return std::nullopt;
}

bool CheckLibraryVersions(const std::vector<LibraryVersionQuery>& libraries)
{
    if (DebugMode) {
        const QString folder = ReadIniString(QStringLiteral("Config"), QStringLiteral("Dodari_Reri"),
                                             PathSettings.RudderPath, QString::fromLatin1(kSettingsFileName));
        Ui().MessageBox(QStringLiteral("Debug : change dir to exe dir : ") + folder, ApplicationTitle(),
                        MsgButtons::Ok, MsgIcon::None);
        ChangeDirectory(folder);
    }
    const std::optional<QVariantList> mismatch = LibraryVersionMismatch(libraries);
    if (!mismatch)
        return true;
    ShowMessage(LibraryVersionTemplate(), *mismatch);
    return false;
}
