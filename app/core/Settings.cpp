/*
 * Reads and writes single keys of an INI file held as a list of lines. A read goes through
 * FindValue, which loads the file anew, finds the section's header and then the key inside that
 * section; nothing is cached between calls. WriteProfileString checks the names, loads the lines,
 * changes or adds one key and hands the whole content to WriteWholeFile, so a failed write leaves
 * the old file in place. Section and key names match without regard to case, and the first match
 * counts.
 */
#include "Settings.h"

#include "RudderFileFormat.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// One line of the file: its text, to find sections and keys by, and its
// bytes and line ending as stored, so that a line a write does not change
// goes back exactly as it was, whatever its encoding.
struct Line {
    QString text;
    QByteArray bytes;
    QByteArray ending;
};

// A line is read as UTF-8 when it is valid UTF-8, else in Windows-1252, as
// older set-ups wrote names such as "Müller".
QString DecodeLine(const QByteArray& bytes)
{
    // The decoder keeps its error state, so hasError has a meaning only after the bytes have been
    // decoded.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return rudfile::TextFromAnsi(std::string_view(bytes.constData(), size_t(bytes.size())));
}

// A line the write makes, stored in UTF-8.
Line NewLine(const QString& text, const QByteArray& ending)
{
    return {text, text.toUtf8(), ending};
}

// Splits at LF and counts a CR just before it as part of the ending: "a=1\r\nb=2" gives "a=1" with
// ending CR LF and "b=2" with an empty ending. Joining bytes and endings again gives back the same
// content.
std::vector<Line> SplitLines(const QByteArray& content)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype lf = content.indexOf('\n', start);
        if (lf < 0) {
            const QByteArray bytes = content.mid(start);
            lines.push_back({DecodeLine(bytes), bytes, QByteArray()});
            break;
        }
        qsizetype end = lf;
        if (end > start && content.at(end - 1) == '\r')
            --end;
        const QByteArray bytes = content.mid(start, end - start);
        lines.push_back({DecodeLine(bytes), bytes, content.mid(end, lf + 1 - end)});
        start = lf + 1;
    }
    return lines;
}

// The section name of a "[name]" line.
std::optional<QString> SectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    // A header without its "]" still counts, with the rest of the line as its name. For "[Config]"
    // the bracket is at 7, so six characters are taken from position 1.
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

bool IsComment(const QString& line)
{
    return line.trimmed().startsWith(QLatin1Char(';'));
}

// The key name of a "key=value" line.
std::optional<QString> KeyOf(const QString& line)
{
    if (IsComment(line) || SectionOf(line))
        return std::nullopt;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return line.left(equals).trimmed();
}

QString ValueOf(const QString& line)
{
    // Only the first "=" divides key from value, so "a=b=c" has the value "b=c". One pair of
    // matching quotes is removed; the size test keeps a lone quote character from being taken for
    // both ends.
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value;
}

bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The index of the section's header line, or -1.
qsizetype FindSection(const std::vector<Line>& lines, const QString& section)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = SectionOf(lines[i].text);
        if (name && SameName(*name, section))
            return qsizetype(i);
    }
    return -1;
}

// The index of the line after the section's last line.
qsizetype SectionEnd(const std::vector<Line>& lines, qsizetype header)
{
    // A section runs to the next header of whatever name, or to the end of the file.
    qsizetype i = header + 1;
    while (i < qsizetype(lines.size()) && !SectionOf(lines[size_t(i)].text))
        ++i;
    return i;
}

qsizetype FindKey(const std::vector<Line>& lines, qsizetype header, const QString& key)
{
    const qsizetype end = SectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const std::optional<QString> name = KeyOf(lines[size_t(i)].text);
        if (name && SameName(*name, key))
            return i;
    }
    return -1;
}

// No value means the file could not be opened; an empty file gives an empty list, and callers tell
// the two apart.
std::optional<std::vector<Line>> ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SplitLines(file.readAll());
}

// The raw value of the key, when the file has it.
std::optional<QString> FindValue(const QString& section, const QString& key, const QString& fileName)
{
    const std::optional<std::vector<Line>> lines = ReadLines(SettingsFilePath(fileName));
    if (!lines)
        return std::nullopt;
    const qsizetype header = FindSection(*lines, section);
    if (header < 0)
        return std::nullopt;
    const qsizetype at = FindKey(*lines, header, key);
    if (at < 0)
        return std::nullopt;
    return ValueOf((*lines)[size_t(at)].text);
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Refuses what would not read back as the same key: a line break would start a new line, "]" would
// end the section name early, "=" would cut the key short, and a leading ";" or "[" would turn the
// line into a comment or a header.
bool CanWrite(const QString& section, const QString& key, const QString& value)
{
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    if (s.isEmpty() || k.isEmpty())
        return false;
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return false;
    if (s.contains(QLatin1Char(']')) || k.contains(QLatin1Char('=')))
        return false;
    return !k.startsWith(QLatin1Char(';')) && !k.startsWith(QLatin1Char('['));
}

// The line ending the file already uses, "\n" for a new file.
QByteArray FileLineEnding(const std::vector<Line>& lines)
{
    for (const Line& line : lines)
        if (!line.ending.isEmpty())
            return line.ending;
    return QByteArrayLiteral("\n");
}

bool WriteLines(const QString& path, const std::vector<Line>& lines, QString& error)
{
    QByteArray content;
    for (const Line& line : lines)
        content += line.bytes + line.ending;
    return WriteWholeFile(path, content, error);
}

} // namespace

QString SettingsFolder()
{
    const QString overridden = qEnvironmentVariable(kConfigDirVariable);
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Zodoze");
}

QString SettingsFilePath(const QString& fileName)
{
    return SettingsFolder() + QLatin1Char('/') + fileName;
}

QString ReadProfileString(const QString& section, const QString& key, const QString& defaultValue,
                          const QString& fileName)
{
    return FindValue(section, key, fileName).value_or(defaultValue);
}

// A missing or empty value gives the default, but a text without leading digits gives 0. After an
// optional sign the digits are read up to the first other character, so "12pt" gives 12, and
// 3000000000 is held to 2147483647.
Long ReadProfileInt(const QString& section, const QString& key, Long defaultValue, const QString& fileName)
{
    const std::optional<QString> value = FindValue(section, key, fileName);
    if (!value || value->isEmpty())
        return defaultValue;
    qsizetype i = 0;
    QString number;
    if (i < value->size() && (value->at(i) == QLatin1Char('-') || value->at(i) == QLatin1Char('+')))
        number += value->at(i++);
    while (i < value->size() && value->at(i).isDigit() && value->at(i).unicode() < 128)
        number += value->at(i++);
    bool ok = false;
    const qlonglong parsed = number.toLongLong(&ok);
    if (!ok)
        return 0;
    return Long(qBound(qlonglong(INT32_MIN), parsed, qlonglong(INT32_MAX)));
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& fileName, QString* error)
{
    QString reason;
    // The caller may pass no error pointer; the reason then goes into the local string.
    QString& failure = error ? *error : reason;
    if (!CanWrite(section, key, value)) {
        failure = QStringLiteral("a line break, an empty name or a bracket or \"=\" in a name");
        return false;
    }
    const QString path = SettingsFilePath(fileName);
    std::vector<Line> lines;
    // An existing file that cannot be opened must end the call here. Treated as empty, it would be
    // replaced by a file holding just this one key.
    if (QFile::exists(path)) {
        std::optional<std::vector<Line>> read = ReadLines(path);
        if (!read) {
            failure = QStringLiteral("it cannot be read");
            return false;
        }
        lines = std::move(*read);
    } else if (!QDir().mkpath(SettingsFolder())) {
        failure = QStringLiteral("its folder %1 cannot be made").arg(SettingsFolder());
        return false;
    }
    const QByteArray eol = FileLineEnding(lines);
    const QString keyText = key.trimmed();
    const QString keyLine = keyText + QLatin1Char('=') + value;

    const qsizetype header = FindSection(lines, section);
    if (header < 0) {
        // Without this a last line lacking its line ending would run into the new header, as in
        // "a=1[Config]".
        if (!lines.empty() && lines.back().ending.isEmpty())
            lines.back().ending = eol;
        lines.push_back(NewLine(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'), eol));
        lines.push_back(NewLine(keyLine, eol));
        return WriteLines(path, lines, failure);
    }

    const qsizetype at = FindKey(lines, header, keyText);
    if (at >= 0) {
        // Keep the key as the file spells it; only the value changes. A line
        // that reads the same keeps its bytes.
        Line& line = lines[size_t(at)];
        // Spaces around the key and the "=" are dropped: " Work_Path = /a" set to "/b" becomes
        // "Work_Path=/b".
        const QString text = line.text.left(line.text.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + value;
        if (text != line.text)
            line = NewLine(text, line.ending);
        return WriteLines(path, lines, failure);
    }

    // A new key goes after the section's last non-blank line, so blank lines
    // that separate it from the next section stay where they are.
    qsizetype insertAt = SectionEnd(lines, header);
    // Stops at the header, so in a section of blank lines only the key goes directly below the
    // header.
    while (insertAt - 1 > header && lines[size_t(insertAt - 1)].text.trimmed().isEmpty())
        --insertAt;
    Line& previous = lines[size_t(insertAt - 1)];
    if (previous.ending.isEmpty())
        previous.ending = eol;
    // The insertion may move the lines in memory, so the reference "previous" must not be used
    // after it.
    lines.insert(lines.begin() + insertAt, NewLine(keyLine, eol));
    return WriteLines(path, lines, failure);
}
