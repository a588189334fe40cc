#include "KeptFilePlates.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct FilePlates {
    QString path;  // absolute, empty while none are kept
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
    Kept() = {AbsolutePath(path), plates};
}

bool KeptFilePlates(const QString& path, ZArray<TY_Plate>& plates)
{
    const FilePlates& kept = Kept();
    if (kept.path.isEmpty() || kept.path != AbsolutePath(path))
        return false;
    plates = kept.plates;
    return true;
}
