#include "Startup.h"

#include "Dll_Ledrin.h"
#include "Dll_Rudder.h"
#include "Dll_Stavik.h"
#include "GeneralTools.h"
#include "Globals.h"
#include "Messages.h"
#include "RudderIni.h"
#include "UiServices.h"

#include <exception>

namespace {

constexpr QChar kBlank(' ');
constexpr QChar kDoubleQuote('"');
constexpr QChar kSingleQuote('\'');

// Removes blanks (only blanks) at both ends.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == kBlank)
        ++first;
    while (last > first && text.at(last - 1) == kBlank)
        --last;
    return text.mid(first, last - first);
}

// Overwrites count characters from position with blanks.
void Blank(QString& text, qsizetype position, qsizetype count)
{
    text.replace(position, count, QString(count, kBlank));
}

// Takes the quoted words out of s, in the order found.
void TakeQuotedWords(QString& s, QStringList& words)
{
    for (;;) {
        qsizetype open = s.indexOf(kDoubleQuote);
        if (open < 0)
            open = s.indexOf(kSingleQuote);
        if (open < 0)
            return;
        qsizetype close = s.indexOf(kDoubleQuote, open + 1);
        if (close < 0)
            close = s.indexOf(kSingleQuote, open + 1);
        if (close < 0) {
            words << s.mid(open + 1);
            Blank(s, open, s.size() - open);
        } else {
            words << s.mid(open + 1, close - open - 1);
            Blank(s, open, close - open + 1);
        }
        s = TrimBlanks(s);
    }
}

// Takes the blank-separated words out of s, left to right.
void TakePlainWords(QString& s, QStringList& words)
{
    while (!s.isEmpty()) {
        const qsizetype blank = s.indexOf(kBlank);
        if (blank < 0) {
            words << s;
            s.clear();
        } else {
            words << s.left(blank);
            Blank(s, 0, blank + 1);
            s = TrimBlanks(s);
        }
    }
}

}  // namespace

bool ExtractSwitch(QString& text, const QString& switchText)
{
    if (switchText.isEmpty())
        return false;
    // A path holds "/" between its folders, so the switch must stand as a
    // word of its own: at the start of the text or after a blank.
    qsizetype at = text.indexOf(switchText, 0, Qt::CaseInsensitive);
    while (at > 0 && text.at(at - 1) != kBlank)
        at = text.indexOf(switchText, at + 1, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    const qsizetype end = at + switchText.size();
    if (end < text.size() && text.at(end) != kBlank)
        return false;
    Blank(text, at, switchText.size());
    text = TrimBlanks(text);
    return true;
}

QString ParseCommandLine(const QString& commandLine, Boolean& debugFlag, QStringList* further)
{
    QString s = TrimBlanks(commandLine);
    debugFlag = ToBoolean(ExtractSwitch(s, QStringLiteral("/d")));
    QStringList words;
    TakeQuotedWords(s, words);
    TakePlainWords(s, words);
    if (further)
        for (qsizetype k = 0; k < further->size(); ++k)
            (*further)[k] = words.value(k + 1);
    return words.value(0);
}

QString CommandLineText(const QStringList& arguments)
{
    QStringList parts;
    for (const QString& argument : arguments) {
        if (argument.contains(kBlank) || argument.contains(kSingleQuote))
            parts << kDoubleQuote + argument + kDoubleQuote;
        else
            parts << argument;
    }
    return parts.join(kBlank);
}

std::vector<LibraryVersionQuery> ProgramLibraryQueries()
{
    return {
        {QStringLiteral("Zodoze Data"), 0.2f, [] { return dll::GetRudderDataVersion(); }},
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
            failure = QChar(13) + QString::fromLocal8Bit(error.what());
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
