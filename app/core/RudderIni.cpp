/*
 * Fills the path and print settings from the settings file and writes them back one key at a time,
 * through the profile functions of Settings. Text keys pass through ReadIniString, which cuts them
 * at a NUL; whole numbers come straight from ReadProfileInt. Each read brings its own default, so
 * a missing file or key gives that default instead of an error. A failed write, or an exception
 * while the paths are read, reaches the user as a message and not the caller as a result.
 */
#include "RudderIni.h"

#include "GeneralTools.h"
#include "LibraryBinding.h"
#include "Messages.h"
#include "Settings.h"
#include "UtilityWrappers.h"

#include <exception>
#include <utility>
#include "MessageTexts.h"

namespace {

const QString kConfig = QStringLiteral("Config");
const QString kPrintData = QStringLiteral("Print Data");

// A margin in cm: the number at the start of the text; a text that reads as
// 0, or does not start with a number, gives the default.
Single ReadMargin(const QString& key, const QString& defaultText, const QString& fileName)
{
    // The default comes back here only when the key is absent. A key that is there but empty or
    // not a number gets past this line and is caught by the test for 0 below. A stored margin of 0
    // therefore cannot be kept: "Left Margin=0" reads as 2.8.
    const QString text = ReadIniString(kPrintData, key, defaultText, fileName);
    Single margin = Single(LeadingNumber(text));
    if (margin == 0)
        margin = Single(LeadingNumber(defaultText));
    return margin;
}

void ReportUnsavedSettings(const QString& fileName, const QString& error)
{
    ShowMessage(MessageText(Message::kSettingsNotSaved), {SettingsFilePath(fileName), error});
}

} // namespace

QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& fileName)
{
    return CutAtNul(ReadProfileString(section, key, defaultValue, fileName));
}

void ReadRudderIniConfig(const QString& fileName, TY_PathSettings& paths)
{
    try {
        const QString programFolder = ProgramFolder();
        // The program's folder wins when the library file is in it; only otherwise is the key
        // asked, with the program's folder again as its default.
        paths.RudderPath = DirWithSlash(programFolder);
        if (!FileExist(paths.RudderPath + QString::fromLatin1(kRudderLibrary)))
            paths.RudderPath =
                DirWithSlash(ReadIniString(kConfig, QStringLiteral("Dodari_Reri"), programFolder, fileName));

        // The program's own folder is not the user's to write: without a
        // work folder of its own the user works in the documents folder.
        const QString documents = DocumentsFolder();
        paths.WorkPath = DirWithSlash(ReadIniString(kConfig, QStringLiteral("Work_Path"), documents, fileName));
        if (!IsDirectory(paths.WorkPath))
            paths.WorkPath = DirWithSlash(documents);

        // Must come after the work folder is settled: WorkPath is both this key's default and the
        // fallback when the stored folder does not exist.
        paths.DosDBPath =
            DirWithSlash(ReadIniString(kConfig, QStringLiteral("Ledrin_DB_Path"), paths.WorkPath, fileName));
        if (!IsDirectory(paths.DosDBPath))
            paths.DosDBPath = paths.WorkPath;

        // The path of a project file that has since been moved or deleted is dropped, so a path
        // left here named an existing file at this moment.
        paths.CurrentDB = ReadIniString(kConfig, QStringLiteral("Current_DB"), QString(), fileName);
        if (!FileExist(paths.CurrentDB))
            paths.CurrentDB.clear();

        // A missing or empty key gives -1, which can be told from a stored 0.
        paths.BAKFile = Integer(ReadProfileInt(kConfig, QStringLiteral("BAKFile"), -1, fileName));
    } catch (const std::exception& error) {
        ShowMessage(MessageText(Message::kSettingsReadError),
                    {QString::fromLocal8Bit(error.what()), QStringLiteral("ReadRudderIniConfig")});
    }
}

void WriteWorkPath(const TY_PathSettings& paths, const QString& fileName)
{
    QString error;
    if (!WriteProfileString(kConfig, QStringLiteral("Work_Path"), paths.WorkPath, fileName, &error))
        ReportUnsavedSettings(fileName, error);
}

void ReadPrintData(const QString& fileName, TY_PrintSettings& settings)
{
    settings.LeftMargin = ReadMargin(QStringLiteral("Left Margin"), QStringLiteral("2.8"), fileName);
    settings.FootMargin = ReadMargin(QStringLiteral("Foot Margin"), QStringLiteral("0.9"), fileName);
    settings.BottomMargin = ReadMargin(QStringLiteral("Bottom Margin"), QStringLiteral("1.2"), fileName);
    settings.FontSize = Integer(ReadProfileInt(kPrintData, QStringLiteral("Font Size"), 10, fileName));
    settings.FontName = ReadIniString(kPrintData, QStringLiteral("Font Name"), QStringLiteral("Arial"), fileName);
    settings.PageNumber = Integer(ReadProfileInt(kPrintData, QStringLiteral("Start Page"), 1, fileName));
    ReadUserInfo(fileName, settings.User, settings.Organisation, settings.LastLogin);
    settings.SymbolFont =
        ReadIniString(kPrintData, QStringLiteral("Symbol Font Name"), QStringLiteral("Symbol"), fileName);
}

void WritePrintData(const QString& fileName, const TY_PrintSettings& settings)
{
    const std::pair<QString, QString> keys[] = {
        {QStringLiteral("Left Margin"), GeneralFormat(settings.LeftMargin)},
        {QStringLiteral("Foot Margin"), GeneralFormat(settings.FootMargin)},
        {QStringLiteral("Bottom Margin"), GeneralFormat(settings.BottomMargin)},
        {QStringLiteral("Font Size"), QString::number(settings.FontSize)},
        {QStringLiteral("Font Name"), settings.FontName},
        {QStringLiteral("Start Page"), QString::number(settings.PageNumber)},
        {QStringLiteral("User"), settings.User},
        {QStringLiteral("Organisation"), settings.Organisation},
        {QStringLiteral("Last Login"), settings.LastLogin},
        {QStringLiteral("Symbol Font Name"), settings.SymbolFont},
    };
    // Every key is tried; one message tells of the first that failed.
    QString firstError;
    // Each pass reads the whole settings file and writes it back, so the keys written before or
    // after a failing one stay saved.
    for (const auto& [key, value] : keys) {
        QString error;
        if (!WriteProfileString(kPrintData, key, value, fileName, &error) && firstError.isEmpty())
            firstError = QStringLiteral("%1 (%2)").arg(error, key);
    }
    if (!firstError.isEmpty())
        ReportUnsavedSettings(fileName, firstError);
}

void ReadUserInfo(const QString& fileName, QString& user, QString& organisation, QString& login)
{
    user = ReadIniString(kPrintData, QStringLiteral("User"), QString(), fileName).trimmed();
    organisation = ReadIniString(kPrintData, QStringLiteral("Organisation"), QString(), fileName).trimmed();
    login = GetLoginName();
}
