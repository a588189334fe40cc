#include "RudderFile.h"

#include "GeneralTools.h"
#include "Globals.h"
#include "KeptFilePlates.h"
#include "Messages.h"
#include "ProjectDefaults.h"
#include "RudderFileReader.h"
#include "RudderFileWriter.h"
#include "SafeWrite.h"
#include "UiServices.h"
#include "UtilityWrappers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <optional>
#include "MessageTexts.h"

using namespace rudfile;

namespace {


}  // namespace

FileStatusLine::FileStatusLine(long id, const QString& path)
{
    ShowStatus(id, {path});
}

FileStatusLine::~FileStatusLine()
{
    Ui().ShowStatusText(QString());
}

bool ReadWholeFile(const QString& path, QByteArray& content, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

namespace {

bool IsReadOnlyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isWritable();
}

// The save dialog offered when the chosen file is read-only; the empty text
// when the user cancels.
QString AskOtherName(const QString& path)
{
    ShowMessage(int(kReadOnlyMessage), {path});
    try {
        return AskFileName(QStringLiteral("rud"), path, QStringLiteral("Save as..."), FileText(kFileFilter), true);
    } catch (const std::exception& error) {
        ShowMessage(MessageText(Message::kFileNotSaved), {path, QString::fromLocal8Bit(error.what())});
        return QString();
    }
}

// Puts the content on disk as the file at path: written completely to a
// temporary file first, then moved over the target, so the target keeps its
// old content when anything fails. The backup of the file's old content,
// when asked for, is made just before the move. Reports a failure, saying
// where a complete copy of the project was left, if anywhere, and returns
// false.
bool ReplaceFileContent(const QString& path, const QByteArray& content, bool backup)
{
    QString temporary;
    QString error;
    try {
        temporary = TempFileName();
    } catch (const std::exception& failure) {
        error = QString::fromLocal8Bit(failure.what());
    }
    if (temporary.isEmpty() || !WriteWholeFile(temporary, content, error)) {
        ShowMessage(MessageText(Message::kFileNotSavedNowhere), {path, error});
        return false;
    }
    if (backup && QFileInfo::exists(path) && !BackupRudderFile(path, QStringLiteral(".bak"), &error)) {
        QFile::remove(temporary);
        ShowMessage(MessageText(Message::kFileNotSaved), {path, MessageText(Message::kBackupNotMade).arg(error)});
        return false;
    }
    try {
        if (SafeFileMove(temporary, path))
            return true;
        // The move told the user where its recovery copy is.
        QFile::remove(temporary);
        return false;
    } catch (const std::exception& failure) {
        // Even the recovery copy failed: the temporary file holds the project.
        ShowMessage(MessageText(Message::kFileNotSavedKeptIn),
                    {path, QString::fromLocal8Bit(failure.what()), temporary});
        return false;
    }
}

// The lines of the old content before its VERSION header, each ended by CR LF.
void CopyFileHeader(const QByteArray& oldContent, RudderFileWriter& writer)
{
    const QByteArray version = AnsiFromText(FileText(kHeaderVersion));
    qsizetype start = 0;
    while (start < oldContent.size()) {
        qsizetype end = oldContent.indexOf('\n', start);
        if (end < 0)
            end = oldContent.size();
        QByteArray line = oldContent.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line == version)
            return;
        writer.Line(line);
        start = end + 1;
    }
}

}  // namespace

bool IsRudderFile(const QString& path)
{
    QByteArray content;
    QString error;
    if (!ReadWholeFile(path, content, error))
        return false;
    try {
        return RudderFileReader(content).StartsWithZodozeHeader();
    } catch (const std::exception&) {
        return false;
    }
}

Single ReadProjectRecords(RudderFileReader& reader, TY_Rudder& scratch)
{
    NewRudderDefaults(scratch);
    const Single version = reader.ReadDataVersion();
    reader.ReadShipData(scratch.ShipData, version);
    reader.ReadRudderSections(scratch.RudderData, version, scratch.ShipData.RuleSet);
    return version;
}

bool ReadStoredPlates(const QString& path, ZArray<TY_Plate>& plates)
{
    if (KeptFilePlates(path, plates))
        return true;
    QByteArray content;
    QString error;
    if (!IsRudderFile(path) || !ReadWholeFile(path, content, error))
        return false;
    try {
        RudderFileReader reader(content);
        TY_Rudder scratch;
        ReadProjectRecords(reader, scratch);
        plates = reader.StoredPlates();
    } catch (const RudderFileError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

namespace {

// The stamp of the present user and time; nothing, with the failure
// reported, when it cannot be formed.
std::optional<FileStamp> StampFor(const QString& path)
{
    try {
        return CurrentFileStamp();
    } catch (const std::exception& error) {
        ShowMessage(MessageText(Message::kFileNotSaved), {path, QString::fromLocal8Bit(error.what())});
        return std::nullopt;
    }
}

// A new file's header block.
QByteArray HeaderBlock(const FileStamp& stamp)
{
    QByteArray content;
    RudderFileWriter(content).WriteHeaderBlock(stamp);
    return content;
}

// Writes the project into path after the lines of oldContent before its
// VERSION header.
bool WriteProject(const QString& path, const QByteArray& oldContent, const TY_Rudder& project, Boolean backup,
                  const FileStamp& stamp)
{
    TabSep = QStringLiteral("\t");
    QByteArray content;
    try {
        content = RudderFileContent(oldContent, project, stamp);
    } catch (const std::exception& failure) {
        ShowMessage(MessageText(Message::kFileNotSaved), {path, QString::fromLocal8Bit(failure.what())});
        return false;
    }
    if (!ReplaceFileContent(path, content, backup != kFalse))
        return false;
    KeepFilePlates(path, StoredPlatesOf(project.RudderData.Blade));
    return true;
}

}  // namespace

bool CreateRudderFile(QString& path)
{
    const std::optional<FileStamp> stamp = StampFor(path);
    return stamp && CreateRudderFile(path, *stamp);
}

bool CreateRudderFile(QString& path, const FileStamp& stamp)
{
    if (path.isEmpty())
        return false;
    if (IsReadOnlyFile(path)) {
        path = AskOtherName(path);
        return CreateRudderFile(path, stamp);
    }
    QByteArray content;
    try {
        content = HeaderBlock(stamp);
    } catch (const std::exception& error) {
        ShowMessage(MessageText(Message::kFileNotSaved), {path, QString::fromLocal8Bit(error.what())});
        return false;
    }
    return ReplaceFileContent(path, content, false);
}

QByteArray RudderFileContent(const QByteArray& oldContent, const TY_Rudder& project, const FileStamp& stamp)
{
    QByteArray content;
    RudderFileWriter writer(content);
    CopyFileHeader(oldContent, writer);
    writer.WriteVersionSection(stamp);
    writer.WriteShipData(project.ShipData);
    writer.WriteRudderSections(project.RudderData);
    return content;
}

bool SaveRudderFile(const QString& path, const TY_Rudder& project, Boolean backup)
{
    const std::optional<FileStamp> stamp = StampFor(path);
    return stamp && SaveRudderFile(path, project, backup, *stamp);
}

bool SaveRudderFile(const QString& path, const TY_Rudder& project, Boolean backup, const FileStamp& stamp)
{
    if (path.isEmpty())
        return false;
    if (IsReadOnlyFile(path)) {
        // The new file takes the read-only file's header block, as a copy of it would.
        QString other = AskOtherName(path);
        return SaveRudderFileAs(other, path, project, backup, stamp);
    }
    FileStatusLine status(kWritingStatus, path);
    QByteArray oldContent;
    QString error;
    if (!ReadWholeFile(path, oldContent, error)) {
        ShowMessage(MessageText(Message::kFileNotSaved), {path, error});
        return false;
    }
    return WriteProject(path, oldContent, project, backup, stamp);
}

bool SaveRudderFileAs(QString& path, const QString& headerFile, const TY_Rudder& project, Boolean backup)
{
    const std::optional<FileStamp> stamp = StampFor(path);
    return stamp && SaveRudderFileAs(path, headerFile, project, backup, *stamp);
}

bool SaveRudderFileAs(QString& path, const QString& headerFile, const TY_Rudder& project, Boolean backup,
                      const FileStamp& stamp)
{
    if (path.isEmpty())
        return false;
    if (IsReadOnlyFile(path)) {
        path = AskOtherName(path);
        return SaveRudderFileAs(path, headerFile, project, backup, stamp);
    }
    FileStatusLine status(kWritingStatus, path);
    QByteArray header;
    QString error;
    try {
        if (headerFile.isEmpty() || !QFileInfo::exists(headerFile))
            header = HeaderBlock(stamp);
        else if (!ReadWholeFile(headerFile, header, error)) {
            ShowMessage(MessageText(Message::kFileNotSaved), {path, error});
            return false;
        }
    } catch (const std::exception& failure) {
        ShowMessage(MessageText(Message::kFileNotSaved), {path, QString::fromLocal8Bit(failure.what())});
        return false;
    }
    return WriteProject(path, header, project, backup, stamp);
}

bool BackupRudderFile(const QString& path, const QString& extension, QString* error)
{
    // Only the file name's own extension is replaced, never a dot in a folder name.
    const QFileInfo info(path.trimmed());
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QChar('.'));
    const QString backup =
        info.dir().filePath((dot >= 0 ? name.left(dot) : name) + extension);
    QString reason;
    return CopyWholeFile(path, backup, error ? *error : reason);
}
