#include "KeptFilePlates.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

struct FilePlates {
    QString path;  // absolute, empty while none are kept
    // The file as it was when its plates were kept: another program that
    // writes it changes one of these, and its plates are read again.
    qint64 size = -1;
    QDateTime modified;
    ZArray<TY_Plate> plates;
};

FilePlates& Kept()
{
    static FilePlates kept;
    return kept;
}

// The same file names the same path, however it was written.
QString AbsolutePath(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

void KeepFilePlates(const QString& path, const ZArray<TY_Plate>& plates)
{
    const QFileInfo file(path);
    Kept() = {AbsolutePath(path), file.size(), file.lastModified(), plates};
}

bool KeptFilePlates(const QString& path, ZArray<TY_Plate>& plates)
{
    const FilePlates& kept = Kept();
    if (kept.path.isEmpty() || kept.path != AbsolutePath(path))
        return false;
    const QFileInfo file(path);
    if (!file.exists() || file.size() != kept.size || file.lastModified() != kept.modified)
        return false;
    plates = kept.plates;
    return true;
}
