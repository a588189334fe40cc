#include "SafeWrite.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every byte straight to the file descriptor. Qt's own buffer is flushed
// only when the file is committed, and that commit answers true even when
// the flush failed (a full disk then left an empty or cut file in place of
// the old one), so Qt's buffer is not used at all.
bool WriteAll(int descriptor, const QByteArray& content, QString& error)
{
    const char* data = content.constData();
    size_t left = size_t(content.size());
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = SystemReason(written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        left -= size_t(written);
    }
    // A file system may accept the bytes and fail only when it stores them.
    if (::fsync(descriptor) != 0) {
        error = SystemReason(errno);
        return false;
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const QString& path, const QByteArray& content, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (!WriteAll(file.handle(), content, error)) {
        // Not committed: the temporary file goes, the target stays as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool CopyWholeFile(const QString& source, const QString& target, QString& error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    const QByteArray content = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        error = in.errorString();
        return false;
    }
    return WriteWholeFile(target, content, error);
}
