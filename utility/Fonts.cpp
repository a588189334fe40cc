/*
 * Reads the full name from a TrueType file by walking its table directory, and installs font files
 * for the user. InstallTrueType uses the reader only as a format test: any value passes, even an
 * empty name. The copy, the registration in the running program and the rebuild of the font cache
 * follow in that order, since the last two need the file in place.
 */
#include "Fonts.h"

#include "LibraryMessage.h"
#include "Processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdint>
#include <fstream>

namespace tamsil::fonts {

namespace {

constexpr const char* kCaption = "Font Installation";
constexpr int kMaxTables = 40;

uint32_t BigEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int k = 0; k < count; ++k)
        value = (value << 8) | bytes[k];
    return value;
}

bool ReadAt(std::ifstream& file, uint64_t offset, unsigned char* bytes, std::streamsize count)
{
    // A short read leaves the stream in a failed state in which the seek would not work, so the
    // state is cleared first.
    file.clear();
    file.seekg(std::streamoff(offset));
    return file.read(reinterpret_cast<char*>(bytes), count).gcount() == count;
}

}  // namespace

std::optional<std::string> ReadTrueTypeFullName(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[12];
    if (!file || !ReadAt(file, 0, header, sizeof header))
        return std::nullopt;
    const uint32_t tables = BigEndian(header + 4, 2);

    std::optional<uint32_t> nameTable;
    // The directory starts at byte 12 with 16 bytes an entry: the tag comes first and the table's
    // offset at byte 8. The search ends at the first "name" table or after kMaxTables entries.
    for (uint32_t k = 0; k < tables && k < kMaxTables && !nameTable; ++k) {
        unsigned char entry[16];
        if (!ReadAt(file, 12 + 16 * uint64_t(k), entry, sizeof entry))
            return std::nullopt;
        if (std::string(reinterpret_cast<char*>(entry), 4) == "name")
            nameTable = BigEndian(entry + 8, 4);
    }
    unsigned char tableHeader[6];
    if (!nameTable || !ReadAt(file, *nameTable, tableHeader, sizeof tableHeader))
        return std::nullopt;
    const uint32_t records = BigEndian(tableHeader + 2, 2);
    const uint32_t strings = BigEndian(tableHeader + 4, 2);

    // The last Macintosh full-name record wins.
    std::string fullName;
    for (uint32_t k = 0; k < records; ++k) {
        unsigned char record[12];
        // A truncated record list ends the search but keeps a name found before.
        if (!ReadAt(file, *nameTable + 6 + 12 * uint64_t(k), record, sizeof record))
            break;
        const uint32_t platform = BigEndian(record, 2);
        const uint32_t nameId = BigEndian(record + 6, 2);
        if (platform != 1 || nameId != 4)
            continue;
        const uint32_t length = BigEndian(record + 8, 2);
        std::string text(length, '\0');
        // A string's offset counts from the table's string area, which itself counts from the
        // start of the table.
        if (ReadAt(file, uint64_t(*nameTable) + strings + BigEndian(record + 10, 2),
                   reinterpret_cast<unsigned char*>(text.data()), length))
            fullName = text;
    }
    return fullName;
}

bool InstallTrueType(const std::string& path)
{
    if (!ReadTrueTypeFullName(path)) {
        ShowLibraryMessage("Not a valid TrueType font file", kCaption, MessageIcon::None);
        return false;
    }
    const QString source = QFile::decodeName(QByteArray::fromStdString(path));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/fonts");
    const QString target = folder + QLatin1Char('/') + QFileInfo(source).fileName();
    // A file already in the font folder must skip the copy, because removing the target would
    // delete the source.
    const bool inPlace = QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    if (!inPlace) {
        // QFile::copy does not overwrite, so an older copy has to go first.
        QFile::remove(target);
        if (!QDir().mkpath(folder) || !QFile::copy(source, target)) {
            ShowLibraryMessage("Can not copy the font file to " + QFile::encodeName(target).toStdString(),
                               kCaption, MessageIcon::None);
            return false;
        }
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QFontDatabase::addApplicationFont(target);
    const QString cacheTool = QStandardPaths::findExecutable(QStringLiteral("fc-cache"));
    if (!cacheTool.isEmpty())
        processes::RunAndWait({cacheTool, folder}, false);
    // Once the file is in place the result is true, whatever the registration and the cache tool
    // gave.
    return true;
}

}  // namespace tamsil::fonts
